#pragma once

// Small helpers shared by the windows and managers: file-dialog filter texts,
// path joining, the choice of a language variant, label alignment and box
// layouts. No state; the ones that make widgets belong to the GUI thread.

#include <QBoxLayout>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

class QComboBox;
class QFontMetrics;
class QLabel;
class QWidget;

class Utils {
public:
    Utils() = delete;

    // "*.stl *.obj" for {stl, obj}; empty for an empty list.
    static QString toQtFilter(const QStringList& exts);
    // Several filters joined by ";;": toQtFilter(&a, &b, nullptr).
    template <class... More>
    static QString toQtFilter(const QStringList* first, More... more)
    {
        return toQtFilterList(collect<const QStringList*>(first, more...));
    }
    // "(*.stl *.obj)", so that a description can stand before it.
    static QString toQtFilter2(const QStringList& exts);
    // One list of extensions per ";;"-separated filter; words of a
    // description stay in the list.
    static void fromQtFilter(const QString& filter, QVector<QStringList>& out);

    static bool isPathSeparator(char c);
    // a and b with one separator between them; an empty a gives b unchanged.
    static QString joinPath(const QString& a, const QString& b);
    static QString joinPath(const QString& a, const QString& b, const QString& c);
    // joinPath(&dir, "sub", "file.txt", nullptr): parts in UTF-8.
    template <class... More>
    static QString joinPath(const QString* first, More... more)
    {
        return joinPathList(first ? *first : QString(), collect<const char*>(more...));
    }

    // The absolute path of the best language variant "prefix<lang>suffix" in
    // folder, or a null string.
    static QString matchLanFile(const QString& folder, QString prefix, const QString& language,
                                const QString& suffix);
    // The same choice among names (tested by their part after the last "/").
    static QString matchLanStr(const QStringList& names, QString prefix, const QString& language,
                               const QString& suffix);

    // The width a text takes on one line: its ink or its advance, the wider.
    static int textWidth(const QFontMetrics& metrics, const QString& text);
    // Widens a combo box whose text field is narrower than its longest item:
    // its own size hint may fall a pixel short under the style sheet's padding.
    static void fitComboBox(QComboBox* box);
    // Gives every label the width of the widest text + 4.
    static void alignWgts(const QVector<QLabel*>& labels);
    template <class... More>
    static void alignWgts(QLabel* first, More... more)
    {
        const std::vector<QLabel*> list = collect<QLabel*>(first, more...);
        alignWgts(QVector<QLabel*>(list.begin(), list.end()));
    }

    // A framed box in a new layout of parent; returns the layout inside the frame.
    static QBoxLayout* makeFrame(QWidget* parent, QBoxLayout::Direction dir);
    static QBoxLayout* newWgtsLayout(QWidget* a, QWidget* b, QBoxLayout::Direction dir);
    static QBoxLayout* newWgtsLayout(QWidget* a, int spacing, QWidget* b, QBoxLayout::Direction dir);
    static QBoxLayout* newLblWgtsLayout(const QString& text, QWidget* w, QBoxLayout::Direction dir);
    static QBoxLayout* newCenterWgtsLayout(QWidget* w, QBoxLayout::Direction dir);

    // The application attributes the program selects before its application
    // object exists (the tests' platform selects the same): desktop OpenGL,
    // and raster windows around the 3D view, its only OpenGL window, so that
    // no other window searches an OpenGL visual when it is made.
    static void selectGuiAttributes();

private:
    static QString toQtFilterList(const std::vector<const QStringList*>& lists);
    static QString joinPathList(const QString& first, const std::vector<const char*>& parts);

    // The arguments up to the first null pointer.
    template <class P, class... Args>
    static std::vector<P> collect(Args... args)
    {
        std::vector<P> out;
        bool ended = false;
        auto take = [&](P p) {
            if (!p)
                ended = true;
            if (!ended)
                out.push_back(p);
        };
        (take(static_cast<P>(args)), ...);
        return out;
    }
};

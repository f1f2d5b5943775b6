/*
 * Builds file-dialog filter texts and reads them back, joins path parts, picks the best language
 * variant among file names or codes, sizes labels and combo boxes to their text, and makes box
 * layouts. The functions keep no state and do not call each other in any required order. The
 * variadic templates in the header gather their arguments up to the first null pointer and hand
 * them to toQtFilterList and joinPathList. matchLanFile and matchLanStr share one four-pass search
 * and differ only in where the names come from and which part of each name is tested.
 */
#include "AppUtils.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <algorithm>
#include <functional>

QString Utils::toQtFilter(const QStringList& exts)
{
    QString out;
    // Words are separated by one space and no space follows the last one, so {stl} gives "*.stl".
    for (int i = 0; i < exts.size(); ++i) {
        if (i > 0)
            out += ' ';
        out += "*." + exts[i];
    }
    return out;
}

QString Utils::toQtFilterList(const std::vector<const QStringList*>& lists)
{
    QString out;
    for (size_t i = 0; i < lists.size(); ++i) {
        if (i > 0)
            out += ";;";
        out += toQtFilter(*lists[i]);
    }
    return out;
}

QString Utils::toQtFilter2(const QStringList& exts)
{
    return QString("(%1)").arg(toQtFilter(exts));
}

// Parentheses are removed and every "*." is cut out of each word, so "Models (*.stl *.obj)" gives
// {Models, stl, obj}. Because empty parts are kept, an empty filter gives one list holding one
// empty string, and doubled spaces give empty entries.
void Utils::fromQtFilter(const QString& filter, QVector<QStringList>& out)
{
    out.clear();
    const QStringList parts = filter.split(";;", Qt::KeepEmptyParts);
    for (QString part : parts) {
        part.remove('(');
        part.remove(')');
        QStringList pieces = part.split(' ', Qt::KeepEmptyParts);
        for (QString& piece : pieces) piece.remove("*.");
        out.append(pieces);
    }
}

bool Utils::isPathSeparator(char c)
{
    // Only '/' counts as a separator; a backslash does not.
    return c == '/';
}

QString Utils::joinPath(const QString& a, const QString& b)
{
    // An empty first part has no folder to join to.
    if (a.isEmpty())
        return b;
    // A trailing '/' already separates, so "a/" and "b" give "a/b". Otherwise the native separator
    // from QDir::separator() is inserted.
    if (a.back() == QLatin1Char('/'))
        return a + b;
    return a + QDir::separator() + b;
}

QString Utils::joinPath(const QString& a, const QString& b, const QString& c)
{
    // The third part always gets a separator of its own, with no check for one already ending the
    // joined first two.
    return joinPath(a, b) + QDir::separator() + c;
}

QString Utils::joinPathList(const QString& first, const std::vector<const char*>& parts)
{
    QString out = first;
    for (size_t i = 0; i < parts.size(); ++i) {
        const QString part = QString::fromUtf8(parts[i]);
        // Only the first part is checked for an empty or '/'-ending start. Later parts always get
        // the native separator, so "docs/" with {sub, f.txt} gives "docs/sub" plus separator plus
        // "f.txt".
        if (i == 0 && (out.isEmpty() || out.back() == QLatin1Char('/')))
            out += part;
        else
            out += QDir::separator() + part;
    }
    return out;
}

namespace {

// The four passes of the language choice over names, in order; `nameOf`
// gives the file-name part that a pass tests. Returns the index or -1.
int matchLanguage(const QStringList& names, const QString& prefix, const QString& language,
                  const QString& suffix, const std::function<QString(const QString&)>& nameOf)
{
    // For prefix "lang_", language "pt_BR" and suffix ".qm" the candidates are "lang_pt_BR.qm",
    // "lang_pt_PT.qm", any base name starting "lang_pt_", and "lang_en_US.qm".
    const QString lang2 = language.left(2);
    const QString exact = QString("%1%2%3").arg(prefix, language, suffix);
    const QString main = QString("%1%2_%3%4").arg(prefix, lang2, lang2.toUpper(), suffix);
    const QString family = QString("%1%2_").arg(prefix, lang2);
    // After the first arg() fills %1, %3 is the lowest placeholder left, so the second arg() puts
    // the suffix there.
    const QString english = QString("%1en_US%3").arg(prefix).arg(suffix);

    const std::function<bool(const QString&)> passes[] = {
        [&](const QString& n) { return n == exact; },
        [&](const QString& n) { return n == main; },
        [&](const QString& n) { return QFileInfo(n).completeBaseName().startsWith(family, Qt::CaseSensitive); },
        [&](const QString& n) { return n == english; },
    };
    // Each pass scans every name before the next pass starts, so an exact match later in the list
    // beats an earlier main-variant match. Within one pass the first name in list order wins.
    for (const auto& pass : passes) {
        for (int i = 0; i < names.size(); ++i) {
            if (pass(nameOf(names[i])))
                return i;
        }
    }
    return -1;
}

} // namespace

QString Utils::matchLanFile(const QString& folder, QString prefix, const QString& language, const QString& suffix)
{
    const QDir dir(folder);
    // Only entries matching prefix*suffix are listed. names and entries share their indices, so
    // the index found maps straight back to its file.
    const QFileInfoList entries = dir.entryInfoList(QStringList{prefix + "*" + suffix});
    QStringList names;
    for (const QFileInfo& e : entries) names << e.fileName();
    const int i = matchLanguage(names, prefix, language, suffix, [](const QString& n) { return n; });
    return i < 0 ? QString() : entries[i].absoluteFilePath();
}

QString Utils::matchLanStr(const QStringList& names, QString prefix, const QString& language, const QString& suffix)
{
    const int i = matchLanguage(names, prefix, language, suffix,
                                [](const QString& n) { return n.mid(n.lastIndexOf('/') + 1); });
    return i < 0 ? QString() : names[i];
}

int Utils::textWidth(const QFontMetrics& metrics, const QString& text)
{
    // The ink of a text ending in a colon or a thin letter stops short of
    // where the label lays the text out: the advance. Either may be wider.
    return std::max(metrics.boundingRect(text).width(), metrics.horizontalAdvance(text));
}

void Utils::fitComboBox(QComboBox* box)
{
    // Cleared first, so a box whose items became shorter does not keep a wider minimum from an
    // earlier call.
    box->setMinimumWidth(0);
    const QSize hint = box->sizeHint();
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.rect = QRect(QPoint(), hint);
    opt.editable = box->isEditable();
    opt.frame = box->hasFrame();
    opt.subControls = QStyle::SC_All;
    // The room the style leaves for text inside a box of exactly its size hint.
    const int room =
        box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box).width();
    int need = 0;
    // The widest item is its text advance plus, for an item with an icon, the icon width and 4
    // pixels.
    for (int i = 0; i < box->count(); ++i)
        need = std::max(need, box->fontMetrics().horizontalAdvance(box->itemText(i)) +
                                  (box->itemIcon(i).isNull() ? 0 : box->iconSize().width() + 4));
    // The box only ever grows. For a hint of 120, room 90 and need 96, the minimum becomes 126.
    if (need > room)
        box->setMinimumWidth(hint.width() + need - room);
}

void Utils::alignWgts(const QVector<QLabel*>& labels)
{
    int width = 0;
    // With no labels nothing is set. Otherwise every label gets the same fixed width, which can
    // cut off a text that later becomes longer.
    for (QLabel* label : labels)
        width = std::max(width, textWidth(QFontMetrics(label->font()), label->text()) + 4);
    for (QLabel* label : labels) label->setFixedWidth(width);
}

QBoxLayout* Utils::makeFrame(QWidget* parent, QBoxLayout::Direction dir)
{
    // The frame is made without a parent and goes to parent when the outer layout, which is
    // installed on parent, takes it.
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::Box);
    frame->setFrameStyle(QFrame::StyledPanel);
    auto* outer = new QBoxLayout(dir, parent);
    outer->addWidget(frame);
    return new QBoxLayout(dir, frame);
}

QBoxLayout* Utils::newWgtsLayout(QWidget* a, QWidget* b, QBoxLayout::Direction dir)
{
    // The layout has no parent until the caller adds it to another layout, and the widgets get
    // their parent only at that point.
    auto* layout = new QBoxLayout(dir);
    layout->addWidget(a);
    layout->addWidget(b);
    return layout;
}

QBoxLayout* Utils::newWgtsLayout(QWidget* a, int spacing, QWidget* b, QBoxLayout::Direction dir)
{
    auto* layout = new QBoxLayout(dir);
    layout->setSpacing(spacing);
    layout->addWidget(a);
    layout->addWidget(b);
    return layout;
}

QBoxLayout* Utils::newLblWgtsLayout(const QString& text, QWidget* w, QBoxLayout::Direction dir)
{
    return newWgtsLayout(new QLabel(text), w, dir);
}

QBoxLayout* Utils::newCenterWgtsLayout(QWidget* w, QBoxLayout::Direction dir)
{
    auto* layout = new QBoxLayout(dir);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(w);
    return layout;
}

void Utils::selectGuiAttributes()
{
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
}

// Keeps the code and the picture bundle in step: every resource path the
// interface's sources and style sheets name must be in the bundle, and a
// path written without its slash (":name") is a fault, since it names no
// resource and the control would show nothing.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <vector>

#include "AppTestEnv.h"

namespace {

struct Ref {
    QString path; // as written, ":/name" or the faulty ":name"
    int line = 0;
    bool operator==(const Ref& o) const { return path == o.path && line == o.line; }
};

void PrintTo(const Ref& r, std::ostream* os)
{
    *os << r.line << ":" << r.path.toStdString();
}

int lineOf(const QString& text, int offset)
{
    return text.left(offset).count('\n') + 1;
}

// The resource paths named in a source or style sheet: string literals that
// are a path (":/name", or ":name" by mistake) and url(...) of style sheets.
// A literal that only starts a name built at run time (followed by "+", or
// holding "%1") is left out.
std::vector<Ref> resourceRefs(const QString& text)
{
    // By offset, so that url(":/name") counts once.
    std::map<int, QString> found;
    static const QRegularExpression literal(R"re("(:/?[A-Za-z_][^"\s\\]*)"(\s*\+)?)re");
    for (auto it = literal.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(2).isEmpty() && !m.captured(1).contains('%'))
            found[m.capturedStart(1)] = m.captured(1);
    }
    static const QRegularExpression url(R"re(url\(\s*['"]?(:/?[^)'"\s]*)['"]?\s*\))re");
    for (auto it = url.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        found[m.capturedStart(1)] = m.captured(1);
    }
    std::vector<Ref> refs;
    for (const auto& [offset, path] : found)
        refs.push_back({path, lineOf(text, offset)});
    return refs;
}

TEST(PictureRefs, FindsPathsInLiteralsAndStyleSheets)
{
    struct Case {
        const char* source;
        std::vector<Ref> refs;
    };
    const std::vector<Case> cases = {
        {R"(m_save->setIcon(QIcon(":/file-save"));)", {{":/file-save", 1}}},
        {R"(m_pref->setIcon(QIcon(":file-pref"));)", {{":file-pref", 1}}},
        {"logo->setStyleSheet(\"background: url(:/title-logo);\");", {{":/title-logo", 1}}},
        {"a\nb \"border-image:url(:/logo)\"", {{":/logo", 2}}},
        {"QSizeGrip { image: url(\":/grip\"); }", {{":/grip", 1}}},
        {"QSizeGrip { image: url(':/grip'); }", {{":/grip", 1}}},
        {"QCheckBox::indicator { image: url(:checkbox); }", {{":checkbox", 1}}},
        {R"(new ImgPushBtn(48, 48, ":/menu-ok", ":/menu-okPress", ":/menu-okHover", ":/menu-okHoverDisable");)",
         {{":/menu-ok", 1}, {":/menu-okPress", 1}, {":/menu-okHover", 1}, {":/menu-okHoverDisable", 1}}},
        // Not resource paths, or names made at run time.
        {R"(label->setText(caption + ":");)", {}},
        {R"(text += ": " + value;)", {}},
        {R"(QString remote = "0:/user/" + name;)", {}},
        {R"(sheet = "QCheckBox::indicator{width:16px}";)", {}},
        {R"(QPixmap(QString(":/status-%1").arg(id));)", {}},
        {R"(QPixmap(":/menu-" + name);)", {}},
        {R"(QUrl("http://example.org/a"))", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resourceRefs(c.source), c.refs) << c.source;
}

QStringList interfaceSources()
{
    QStringList files;
    for (const char* dir : {"src", "res"}) {
        QDirIterator it(QStringLiteral(ZQ_APP_SOURCE_DIR "/") + dir, {"*.cpp", "*.h", "*.qss"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    return files;
}

TEST(PictureRefs, EveryPathTheInterfaceNamesIsInTheBundle)
{
    const QStringList files = interfaceSources();
    ASSERT_FALSE(files.isEmpty()) << "no sources under " ZQ_APP_SOURCE_DIR;
    QStringList faults;
    QSet<QString> named;
    for (const QString& file : files) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(file);
        const QString where = QDir(ZQ_APP_SOURCE_DIR).relativeFilePath(file);
        for (const Ref& ref : resourceRefs(QString::fromUtf8(f.readAll()))) {
            const QString at = QString("app/%1:%2: ").arg(where).arg(ref.line);
            if (!ref.path.startsWith(":/"))
                faults << at + ref.path + " lacks the slash (\":/" + ref.path.mid(1) + "\")";
            else if (!QFile::exists(ref.path))
                faults << at + ref.path + " is not in the bundle";
            else
                named.insert(ref.path.mid(2));
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join("\n"));

    // Pictures nothing names yet (or names only through a name built at run
    // time) are listed, not failed: the windows land one by one.
    QStringList unused;
    for (const QString& name : QDir(":/").entryList(QDir::Files))
        if (QImageReader(":/" + name).canRead() && !named.contains(name))
            unused << name;
    std::cout << files.size() << " files scanned, " << named.size() << " pictures named, " << unused.size()
              << " not named by any literal:" << (unused.isEmpty() ? " none" : "") << "\n  "
              << qPrintable(unused.join(" ")) << "\n  named: " << qPrintable(QStringList(named.values()).join(" ")) << "\n";
}

} // namespace

/*
 * Tests that pin down the Utils helpers by example: filter text to and from extension lists, path
 * joining, the path separator, choosing a language file or name, label alignment, and the frame
 * and box layout builders. Most tests run a table of cases in a loop and stream the input into the
 * failure message, so a failing row names itself. The language file test writes empty files under
 * apptest::testTemp().
 */
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppUtils.h"

TEST(AppUtils, FilterTextFromExtensions)
{
    const QStringList meshes{"stl", "obj"};
    const QStringList projects{"qdx"};
    EXPECT_EQ(Utils::toQtFilter(meshes), "*.stl *.obj");
    EXPECT_EQ(Utils::toQtFilter(QStringList{}), "");
    EXPECT_EQ(Utils::toQtFilter2(meshes), "(*.stl *.obj)");
    // The pointer forms end at the null pointer and join each list's filter with ";;".
    EXPECT_EQ(Utils::toQtFilter(&meshes, &projects, nullptr), "*.stl *.obj;;*.qdx");
    EXPECT_EQ(Utils::toQtFilter(&meshes, nullptr), "*.stl *.obj");
}

TEST(AppUtils, FilterTextToExtensionLists)
{
    const struct {
        QString filter;
        QVector<QStringList> lists;
    } cases[] = {
        {"*.stl *.obj", {{"stl", "obj"}}},
        {"(*.stl *.obj)", {{"stl", "obj"}}},
        {"*.stl *.obj;;*.qdx", {{"stl", "obj"}, {"qdx"}}},
        {"*.stl;;;;*.qdx", {{"stl"}, {""}, {"qdx"}}},
        {"*.stl  *.obj", {{"stl", "", "obj"}}},
        {"STL Files (*.stl)", {{"STL", "Files", "stl"}}},
        {"", {{""}}},
    };
    // fromQtFilter splits groups at ";;" and entries at single spaces. It drops "*." and
    // parentheses but keeps other words. An empty group or a double space yields an empty entry,
    // and an empty filter gives one list holding one empty string.
    for (const auto& c : cases) {
        // The output starts non-empty, so the check also proves it is replaced rather than
        // appended to.
        QVector<QStringList> out{{"stale"}};
        Utils::fromQtFilter(c.filter, out);
        EXPECT_EQ(out, c.lists) << qPrintable(c.filter);
    }
}

TEST(AppUtils, JoinPath)
{
    const struct {
        QString a, b, joined;
    } two[] = {
        {"/a/", "b", "/a/b"},
        {"/a", "b", "/a/b"},
        {"/a", "/b", "/a//b"},
        {"", "b", "b"},
        {"", "/b", "/b"},
    };
    // A slash is added only when the first part lacks one. A leading slash on the second part is
    // kept, and an empty first part yields the second part unchanged.
    for (const auto& c : two) EXPECT_EQ(Utils::joinPath(c.a, c.b), c.joined) << qPrintable(c.a + "|" + c.b);

    EXPECT_EQ(Utils::joinPath("/a/", "b", "c"), "/a/b/c");
    // With three parts, a trailing slash on the middle part still gets another one: "b/" and "c"
    // join to "b//c".
    EXPECT_EQ(Utils::joinPath("/a", "b/", "c"), "/a/b//c");
    EXPECT_EQ(Utils::joinPath("", "b", "c"), "b/c");

    const QString root = "/home/u";
    const QString rootSlash = "/home/u/";
    const QString empty;
    // In the pointer form, the first part is passed by pointer and the rest end at nullptr. A
    // trailing slash on the root is not doubled, and non-ASCII names pass through.
    EXPECT_EQ(Utils::joinPath(&root, "Documents", "Quendralix", nullptr), "/home/u/Documents/Quendralix");
    EXPECT_EQ(Utils::joinPath(&rootSlash, "Dokumente", nullptr), "/home/u/Dokumente");
    EXPECT_EQ(Utils::joinPath(&root, "Bücher", "模型.stl", nullptr), QString::fromUtf8("/home/u/Bücher/模型.stl"));
    EXPECT_EQ(Utils::joinPath(&empty, "b", "c", nullptr), "b/c");
}

TEST(AppUtils, PathSeparator)
{
    EXPECT_TRUE(Utils::isPathSeparator('/'));
    EXPECT_FALSE(Utils::isPathSeparator('\\'));
    EXPECT_FALSE(Utils::isPathSeparator(':'));
}

TEST(AppUtils, LanguageFileInAFolder)
{
    const QString dir = apptest::testTemp() + "/lang";
    ASSERT_TRUE(QDir().mkpath(dir));
    // The files are empty because only their names matter; readme.txt lacks the prefix and suffix
    // and is never picked.
    auto touch = [&](const QString& name) {
        QFile f(dir + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    touch("language_en_US.qm");
    touch("language_zh_CN.qm");
    touch("readme.txt");

    const struct {
        // An exact name wins. zh_TW falls back to the other Chinese file, while fr_FR, en_GB and
        // the empty language fall back to en_US.
        QString language, file;
    } cases[] = {
        {"fr_FR", "language_en_US.qm"},
        {"zh_CN", "language_zh_CN.qm"},
        {"zh_TW", "language_zh_CN.qm"},
        {"en_GB", "language_en_US.qm"},
        {"", "language_en_US.qm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::matchLanFile(dir, "language_", c.language, ".qm"), dir + "/" + c.file)
            << qPrintable(c.language);

    // Among same-language files: with only de_CH present, that one is chosen; once de_DE exists it
    // wins over de_CH; and an exact de_AT wins over both.
    touch("language_de_CH.qm");
    EXPECT_EQ(Utils::matchLanFile(dir, "language_", "de_AT", ".qm"), dir + "/language_de_CH.qm");
    touch("language_de_DE.qm");
    EXPECT_EQ(Utils::matchLanFile(dir, "language_", "de_AT", ".qm"), dir + "/language_de_DE.qm");
    touch("language_de_AT.qm");
    EXPECT_EQ(Utils::matchLanFile(dir, "language_", "de_AT", ".qm"), dir + "/language_de_AT.qm");

    QFile::remove(dir + "/language_en_US.qm");
    // With no en_US, no same-language file, or no folder at all, the result is a null string.
    EXPECT_TRUE(Utils::matchLanFile(dir, "language_", "fr_FR", ".qm").isNull());
    EXPECT_TRUE(Utils::matchLanFile(dir + "/missing", "language_", "fr_FR", ".qm").isNull());
}

TEST(AppUtils, LanguageAmongNames)
{
    const QStringList names{"en_US", "zh_CN", "de_DE"};
    const struct {
        QStringList names;
        QString language, match;
    } cases[] = {
        {names, "de_AT", "de_DE"},
        {names, "zh_CN", "zh_CN"},
        {names, "ja_JP", "en_US"},
        {{"zh_CN", "de_DE"}, "ja_JP", QString()},
        {{"zh_CN", "zh_TW"}, "zh_HK", "zh_CN"},
        {{"en_US", "zh_TW", "zh_CN"}, "zh_HK", "zh_TW"},
        {{"docs/en_US", "docs/fr_FR"}, "fr_CA", "docs/fr_FR"},
    };
    for (const auto& c : cases) {
        const QString got = Utils::matchLanStr(c.names, "", c.language, "");
        EXPECT_EQ(got, c.match) << qPrintable(c.language);
        // Null is checked separately, since a null and an empty QString compare equal.
        EXPECT_EQ(got.isNull(), c.match.isNull()) << qPrintable(c.language);
    }
}

TEST(AppUtils, AlignedLabelsTakeTheWidestTextPlusFour)
{
    QWidget w;
    auto* a = new QLabel("Layer", &w);
    auto* b = new QLabel("Exposure time", &w);
    auto* c = new QLabel("Bottom exposure time (s)", &w);
    QFont big = c->font();
    big.setPointSize(big.pointSize() + 6);
    b->setFont(big);
    // The expected width is the widest text in each label's own font, by bounding box or advance,
    // plus 4, so the larger font on b counts.
    int widest = 0;
    for (QLabel* l : {a, b, c}) {
        const QFontMetrics fm(l->font());
        widest = std::max({widest, fm.boundingRect(l->text()).width() + 4, fm.horizontalAdvance(l->text()) + 4});
    }

    Utils::alignWgts(a, b, c, nullptr);
    for (QLabel* l : {a, b, c}) {
        EXPECT_EQ(l->minimumWidth(), widest);
        EXPECT_EQ(l->maximumWidth(), widest);
    }

    auto* d = new QLabel("x", &w);
    Utils::alignWgts(QVector<QLabel*>{d});
    EXPECT_EQ(d->minimumWidth(), Utils::textWidth(QFontMetrics(d->font()), "x") + 4);
    Utils::alignWgts(QVector<QLabel*>{});

    // A caption ending in a colon: its ink stops short of the room the label
    // lays it out in, which the width still gives, with the four pixels.
    for (const char* text : {"Layer Height:", "Schichthöhe:", "Způsob připojení:", "Hauteur de couche:"}) {
        auto* e = new QLabel(QString::fromUtf8(text), &w);
        Utils::alignWgts(e, nullptr);
        const QFontMetrics fm(e->font());
        EXPECT_GE(e->minimumWidth(), e->sizeHint().width()) << text;
        EXPECT_GE(e->minimumWidth(), fm.horizontalAdvance(e->text()) + 4) << text;
        EXPECT_GE(e->minimumWidth(), fm.boundingRect(e->text()).width() + 4) << text;
    }
}

TEST(AppUtils, FrameNestsABoxInTheParentsLayout)
{
    QWidget parent;
    QBoxLayout* inner = Utils::makeFrame(&parent, QBoxLayout::TopToBottom);
    // makeFrame gives the parent a box layout in the requested direction holding one QFrame, and
    // returns the frame's own layout.
    auto* outer = qobject_cast<QBoxLayout*>(parent.layout());
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->direction(), QBoxLayout::TopToBottom);
    ASSERT_EQ(outer->count(), 1);
    auto* frame = qobject_cast<QFrame*>(outer->itemAt(0)->widget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->frameStyle(), 6);
    EXPECT_EQ(frame->layout(), inner);
    EXPECT_EQ(inner->direction(), QBoxLayout::TopToBottom);

    auto* content = new QLabel("inside");
    inner->addWidget(content);
    EXPECT_EQ(content->parentWidget(), frame);
}

TEST(AppUtils, BoxLayoutsHoldTheirWidgetsInOrder)
{
    QWidget host;
    auto* a = new QLabel("a");
    auto* b = new QLabel("b");
    QBoxLayout* pair = Utils::newWgtsLayout(a, 12, b, QBoxLayout::LeftToRight);
    // The builders return layouts without a parent, ready to be nested with addLayout().
    EXPECT_EQ(pair->parent(), nullptr);
    ASSERT_EQ(pair->count(), 2);
    EXPECT_EQ(pair->itemAt(0)->widget(), a);
    EXPECT_EQ(pair->itemAt(1)->widget(), b);
    EXPECT_EQ(pair->spacing(), 12);

    auto* field = new QLabel("field");
    QBoxLayout* labelled = Utils::newLblWgtsLayout("Name", field, QBoxLayout::LeftToRight);
    ASSERT_EQ(labelled->count(), 2);
    auto* label = qobject_cast<QLabel*>(labelled->itemAt(0)->widget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Name");
    EXPECT_EQ(labelled->itemAt(1)->widget(), field);

    auto* centred = new QLabel("c");
    QBoxLayout* centre = Utils::newCenterWgtsLayout(centred, QBoxLayout::TopToBottom);
    EXPECT_EQ(centre->alignment(), Qt::AlignCenter);
    EXPECT_EQ(centre->itemAt(0)->widget(), centred);

    auto* top = new QBoxLayout(QBoxLayout::TopToBottom, &host);
    top->addLayout(pair);
    top->addLayout(labelled);
    top->addLayout(centre);
    top->addLayout(Utils::newWgtsLayout(new QLabel("x"), new QLabel("y"), QBoxLayout::LeftToRight));
    // Nesting the layouts under host's layout reparents their widgets, including the label that
    // newLblWgtsLayout made itself.
    EXPECT_EQ(a->parentWidget(), &host);
    EXPECT_EQ(label->parentWidget(), &host);
}

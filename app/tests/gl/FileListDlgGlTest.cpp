// The file list over the real scene facade: models loaded as the task
// thread loads them, picks made by clicks in the scene and by clicks on the
// list's check boxes, and its rectangle kept in the settings file.
#define QTEST_QPA_MOUSE_HANDLING

#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QSettings>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <thread>

#include "ConfigMgr.h"
#include "FileListDlg.h"
#include "GraphMgrTestKit.h"
#include "KitTestKit.h"
#include "PathMgr.h"
#include "TextMgr.h"
#include "TitleBar.h"
#include "UiStateMgr.h"
#include "WindowTestKit.h"

namespace {

using namespace facadetest;

// The main window's parts the list is placed by: a window with a menu bar.
struct MainStandIn {
    QMainWindow window;
    bool exposed = false;
    MainStandIn()
    {
        window.menuBar()->addMenu("File");
        window.menuBar()->addMenu("Help");
        window.setGeometry(100, 80, 900, 600);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }
};

class FileListDlgGl : public FacadeGl {
protected:
    // A model file loaded as the load task does: read on another thread,
    // entered into the scene when the GUI thread takes the result.
    bool load(const QString& path)
    {
        int result = -1;
        std::thread worker([&] { result = mgr->loadModel(path, nullptr, nullptr); });
        worker.join();
        wintest::settle();
        return result == 0;
    }

    // A box file in a folder of its own, so that two can share a name.
    QString boxIn(const QString& folder, const QString& name)
    {
        QDir(apptest::testTemp()).mkpath(folder);
        const QString path = QDir(apptest::testTemp()).filePath(folder + "/" + name + ".stl");
        return testkit::writeBinaryStl(path.toStdString(), testkit::box({0, 0, 0}, {10, 10, 10})) ? path
                                                                                                  : QString();
    }

    // Each row as "[x] name" or "[ ] name".
    static QStringList rows(FileListDlg& dlg)
    {
        auto* list = dlg.findChild<QListWidget*>("fileList");
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << (list->item(i)->checkState() == Qt::Checked ? "[x] " : "[ ] ") + list->item(i)->text();
        return out;
    }

    // A click on the row's check box, or beside it on the name.
    static void clickRow(FileListDlg& dlg, int row, bool onBox)
    {
        auto* list = dlg.findChild<QListWidget*>("fileList");
        QListWidgetItem* item = list->item(row);
        ASSERT_TRUE(item);
        QStyleOptionViewItem option;
        option.initFrom(list->viewport());
        option.rect = list->visualItemRect(item);
        option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = item->text();
        const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        const QPoint at = onBox ? box.center() : QPoint(option.rect.right() - 10, option.rect.center().y());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        wintest::settle();
    }

    // A drag of the mouse by `by` from `from`; the widget may move meanwhile.
    static void drag(QWidget* w, const QPoint& from, const QPoint& by)
    {
        const QPoint target = w->mapToGlobal(from) + by;
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(w, w->mapFromGlobal(target));
        wintest::settle();
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, w->mapFromGlobal(target));
        wintest::settle();
    }

    ModelPtrs modelList()
    {
        ModelPtrs models;
        mgr->getModelList(models);
        return models;
    }
};

using Rows = QStringList;

} // namespace

// The list shows the scene's models, checked while picked, and follows
// loads and picks made in the scene at once, shown or hidden.
TEST_F(FileListDlgGl, ListFollowsTheSceneAndItsPicks)
{
    MainStandIn main;
    ASSERT_TRUE(main.exposed);
    FileListDlg dlg(&main.window);
    EXPECT_TRUE(rows(dlg).isEmpty()) << "empty scene";

    ASSERT_TRUE(load(boxIn("a", "left")));
    ASSERT_TRUE(load(boxIn("b", "right")));
    EXPECT_EQ(rows(dlg), (Rows{"[ ] left.stl", "[ ] right.stl"})) << "filled while hidden";
    const ModelPtrs models = modelList();
    ASSERT_EQ(models.size(), 2u);
    placeAt(models[0], -20, 0);
    placeAt(models[1], 20, 0);

    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    ASSERT_TRUE(pick(models[1]));
    EXPECT_EQ(rows(dlg), (Rows{"[ ] left.stl", "[x] right.stl"})) << "a pick in the 3D view";
    apptest::saveScreen(&dlg, "picked");

    // Checking adds to the picks; unchecking takes only that model out.
    clickRow(dlg, 0, true);
    EXPECT_TRUE(models[0]->isPicked());
    EXPECT_TRUE(models[1]->isPicked());
    EXPECT_EQ(rows(dlg), (Rows{"[x] left.stl", "[x] right.stl"}));
    clickRow(dlg, 1, true);
    EXPECT_TRUE(models[0]->isPicked());
    EXPECT_FALSE(models[1]->isPicked());
    EXPECT_EQ(rows(dlg), (Rows{"[x] left.stl", "[ ] right.stl"}));

    mgr->deletePickedModel();
    EXPECT_EQ(rows(dlg), (Rows{"[ ] right.stl"})) << "after a deletion";
}

// Two models of one name: checking the first unchecked item picks the first
// unpicked model of the name; a click beside the box changes nothing, not
// even the other model of the name.
TEST_F(FileListDlgGl, ModelsSharingANameArePickedInOrder)
{
    MainStandIn main;
    ASSERT_TRUE(main.exposed);
    // A twin of the loaded model under its very name, as a project file may hold.
    ASSERT_TRUE(load(boxIn("one", "part")));
    const ModelPtr twin = modelList().at(0)->duplicate();
    ASSERT_TRUE(edit->addModel({twin}, graph::ET_SECOND, false));
    placeAt(twin, 30, 0);
    const ModelPtrs models = modelList();
    ASSERT_EQ(models.size(), 2u);
    FileListDlg dlg(&main.window);
    ASSERT_EQ(rows(dlg), (Rows{"[ ] part.stl", "[ ] part.stl"}));
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));

    clickRow(dlg, 0, true);
    EXPECT_TRUE(models[0]->isPicked());
    EXPECT_FALSE(models[1]->isPicked());
    EXPECT_EQ(rows(dlg), (Rows{"[x] part.stl", "[ ] part.stl"}));

    clickRow(dlg, 1, false);
    EXPECT_TRUE(models[0]->isPicked()) << "a click on the name of the unchecked item";
    EXPECT_FALSE(models[1]->isPicked());
    EXPECT_EQ(rows(dlg), (Rows{"[x] part.stl", "[ ] part.stl"}));

    clickRow(dlg, 1, true);
    EXPECT_TRUE(models[0]->isPicked());
    EXPECT_TRUE(models[1]->isPicked());
    EXPECT_EQ(rows(dlg), (Rows{"[x] part.stl", "[x] part.stl"}));
}

// Without a stored rectangle the list opens by the font size class at the
// main window's upper right; moved and resized by the user and closed, it
// opens at the same place and size in the next run, over the settings file.
TEST_F(FileListDlgGl, RectangleIsChosenByFontClassAndKeptAcrossRuns)
{
    Singleton<ConfigMgr>::instance()->m_fontSize = FS_MIDDLE;
    QRect left;
    {
        MainStandIn main;
        ASSERT_TRUE(main.exposed);
        FileListDlg dlg(&main.window);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        const int titleBar = main.window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
        const QRect first = dlg.geometry();
        EXPECT_EQ(first.size(), QSize(300, 360));
        EXPECT_EQ(first.right(), main.window.x() + main.window.width() - 9);
        EXPECT_EQ(first.top(), main.window.y() + 2 * titleBar + main.window.menuBar()->height() + 8);
        apptest::saveScreen(&dlg, "default");

        // Dragged by the title bar, then by the grip.
        auto* bar = dlg.findChild<TitleBar*>();
        ASSERT_TRUE(bar);
        drag(bar, QPoint(40, bar->height() / 2), QPoint(-60, 30));
        EXPECT_EQ(dlg.pos(), first.topLeft() + QPoint(-60, 30));
        auto* grip = dlg.findChild<QSizeGrip*>();
        ASSERT_TRUE(grip);
        EXPECT_EQ(grip->size(), QSize(14, 14));
        drag(grip, grip->rect().center(), QPoint(50, 70));
        EXPECT_EQ(dlg.size(), QSize(350, 430)) << "the grip resizes";
        left = dlg.geometry();
        apptest::saveScreen(&dlg, "resized");
        EXPECT_TRUE(dlg.close());
        EXPECT_FALSE(dlg.isVisible());
    }
    QSettings file(Singleton<PathMgr>::instance()->m_userDir + "/config", QSettings::IniFormat);
    EXPECT_EQ(file.value("history/fileListDlgRect").toRect(), left);

    // The next run reads the settings anew.
    Singleton<ConfigMgr>::resetInstance();
    MainStandIn main;
    ASSERT_TRUE(main.exposed);
    FileListDlg dlg(&main.window);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.geometry(), left);
}

// A language change retitles the window at once (no scene needed: the
// test's translations go in before the first manager).
TEST(FileListTitleGl, LanguageChangeRetitles)
{
    kittest::installTestTranslations();
    MainStandIn main;
    ASSERT_TRUE(main.exposed);
    FileListDlg dlg(&main.window);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "File List");
    kittest::switchLanguage("de_DE");
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.windowTitle(), "Dateiliste");
    apptest::saveScreen(&dlg, "german");
    kittest::switchLanguage("en_US");
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.windowTitle(), "File List");
}

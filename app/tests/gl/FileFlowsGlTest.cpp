// Opening and saving files by every route, over the real scene and the real
// task thread: STL files and projects written in the test's folder, read
// back, and dialogs answered as a user would. The 3D view is stood in for by
// a hidden OpenGL widget whose context the task thread shares.
#define QTEST_QPA_MOUSE_HANDLING

#include <QApplication>
#include <QDialogButtonBox>
#include <QAbstractProxyModel>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QTreeView>
#include <QLineEdit>
#include <QPushButton>
#include <QFileInfo>
#include <QGLWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "ConfigMgr.h"
#include "GraphFactory.h"
#include "GraphMgr.h"
#include "LoadDlgMgr.h"
#include "MainWndPtr.h"
#include "Model.h"
#include "ProjectManager.h"
#include "RecentMenu.h"
#include "SceneManager.h"
#include "TestMeshes.h"
#include "TextMgr.h"
#include "UiStateMgr.h"
#include "WindowTestKit.h"

using apptest::answerModal;
using apptest::clickButton;
using apptest::ModalSeen;
using wintest::waitFor;

namespace {

QString text(TextId id)
{
    return TextMgr::text(id);
}

// The item of `path` in the file dialog's visible view, once it is listed.
QModelIndex listedItem(QFileDialog* dialog, QAbstractItemView* view, const QString& path)
{
    auto* fsModel = dialog->findChild<QFileSystemModel*>();
    QModelIndex index;
    waitFor([&] {
        index = fsModel ? fsModel->index(path) : QModelIndex();
        if (auto* proxy = qobject_cast<QAbstractProxyModel*>(view->model()))
            index = proxy->mapFromSource(index);
        return index.isValid() && !view->visualRect(index).isEmpty();
    }, 5000);
    return index;
}

// Qt's own file dialog, answered as a user picks files: a double click on a
// sub-folder (when given) to go there, the files clicked in the list (with
// Ctrl after the first), then a click on the accept button.
apptest::ModalAction chooseFiles(const QString& subFolder, const QStringList& names)
{
    return [subFolder, names](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        auto* box = dialog->findChild<QDialogButtonBox*>("buttonBox");
        QAbstractItemView* view = dialog->findChild<QTreeView*>("treeView");
        if (!view || !view->isVisible())
            view = dialog->findChild<QListView*>("listView");
        if (!files || !box || !view) {
            ADD_FAILURE() << "not Qt's own file dialog";
            dialog->close();
            return;
        }
        if (!subFolder.isEmpty()) {
            const QString target = files->directory().absoluteFilePath(subFolder);
            const QModelIndex item = listedItem(files, view, target);
            ASSERT_TRUE(item.isValid()) << qPrintable(target);
            const QPoint at = view->visualRect(item).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            ASSERT_TRUE(waitFor([&] { return files->directory().absolutePath() == target; }, 5000));
        }
        bool first = true;
        for (const QString& name : names) {
            const QString path = files->directory().absoluteFilePath(name);
            const QModelIndex item = listedItem(files, view, path);
            ASSERT_TRUE(item.isValid()) << qPrintable(path);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, first ? Qt::NoModifier : Qt::ControlModifier,
                              view->visualRect(item).center());
            first = false;
        }
        QPushButton* accept = box->button(QDialogButtonBox::Open);
        ASSERT_TRUE(accept && accept->isEnabled());
        QTest::mouseClick(accept, Qt::LeftButton);
    };
}

// A name typed into Qt's own file dialog, accepted with its button.
apptest::ModalAction typeName(const QString& name)
{
    return [name](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        auto* box = dialog->findChild<QDialogButtonBox*>("buttonBox");
        if (!qobject_cast<QFileDialog*>(dialog) || !edit || !box) {
            ADD_FAILURE() << "not Qt's own file dialog";
            dialog->close();
            return;
        }
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, name);
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QPushButton* accept = box->button(QDialogButtonBox::Save);
        if (!accept)
            accept = box->button(QDialogButtonBox::Open);
        ASSERT_TRUE(accept && accept->isEnabled()) << qPrintable(edit->text());
        QTest::mouseClick(accept, Qt::LeftButton);
    };
}

class FileFlowsGl : public testing::Test {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    void SetUp() override
    {
        view = std::make_unique<QGLWidget>();
        if (!view->isValid())
            GTEST_SKIP() << "no OpenGL context on this display";
        view->makeCurrent();
        text(TI_0_CELSIUS); // texts are built on the GUI thread, as at start
        ui = Singleton<UiStateMgr>::instance();
        graph = Singleton<GraphMgr>::instance();
        project->clearProject();
        graph->setViewport(0, 0, kWidth, kHeight);
        graph->setHomeView();
        tasks = Singleton<TaskMgr>::instance();
        tasks->init(const_cast<QGLContext*>(view->context()));
        log = std::make_unique<wintest::TaskLog>(tasks);
        mgr = Singleton<LoadDlgMgr>::instance();
        config = Singleton<ConfigMgr>::instance();
        QObject::connect(mgr, &LoadDlgMgr::fileLoaded, &receiver, [this](const QString& f) { loaded << f; });
        window.resize(800, 600);
        window.move(20, 20);
        MainWndPtr::s_ptr = &window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        view->makeCurrent();
    }

    void TearDown() override
    {
        MainWndPtr::s_ptr = nullptr;
        if (tasks) {
            // The thread ends before the scene its task may still read.
            tasks->waitTask(30000);
            log.reset();
            Singleton<TaskMgr>::resetInstance();
        }
        if (graph) {
            view->makeCurrent();
            QCoreApplication::removePostedEvents(graph);
            project->clearProject();
            Singleton<GraphMgr>::resetInstance();
            sceneMgr->destroy();
        }
        view.reset();
    }

    QString tempPath(const QString& name) const { return QDir(apptest::testTemp()).filePath(name); }

    QString meshFile(const QString& name, const testkit::IndexedMesh& mesh) const
    {
        const QString path = tempPath(name);
        QDir().mkpath(QFileInfo(path).path());
        return testkit::writeBinaryStl(path.toStdString(), mesh) ? path : QString();
    }

    // A box standing on the plate's centre (the frame's origin).
    QString boxFile(const QString& name, double size = 10) const
    {
        return meshFile(name, testkit::box({-size / 2, -size / 2, 0}, {size / 2, size / 2, size}));
    }

    QString textFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = tempPath(name);
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? path : QString();
    }

    // Waits until `times` more tasks have stopped than before; the scene's
    // queued results were delivered first.
    bool waitTasks(int times = 1)
    {
        const int target = stopsSeen + times;
        const bool ok = log->waitStopped(target);
        stopsSeen = log->events.count("stoped");
        wintest::settle();
        return ok;
    }

    QStringList errors() const { return log->events.filter("errored"); }

    graph::ModelPtrs models() const
    {
        graph::ModelPtrs list;
        graph->getModelList(list);
        return list;
    }

    std::unique_ptr<QGLWidget> view;
    graph::GraphFactory factory;
    std::unique_ptr<graph::ProjectManager> project{factory.createProjectManager()};
    std::unique_ptr<graph::SceneManager> sceneMgr{factory.createSceneManager()};
    UiStateMgr* ui = nullptr;
    GraphMgr* graph = nullptr;
    TaskMgr* tasks = nullptr;
    std::unique_ptr<wintest::TaskLog> log;
    int stopsSeen = 0;
    LoadDlgMgr* mgr = nullptr;
    ConfigMgr* config = nullptr;
    QMainWindow window;
    QObject receiver;
    QStringList loaded;
};

// Which files may open together, by UI mode.
TEST_F(FileFlowsGl, AcceptedFilesFollowTheUiMode)
{
    struct Case {
        UiMode mode;
        QStringList input;
        QStringList accepted;
    };
    const std::vector<Case> cases = {
        {UM_EDIT_MODEL, {"/m/a.qdx"}, {"/m/a.qdx"}},
        {UM_EDIT_MODEL, {"/m/old.mgp"}, {"/m/old.mgp"}},
        {UM_EDIT_MODEL, {"/m/a.qdx", "/m/b.stl"}, {}},
        {UM_EDIT_MODEL, {"/m/b.stl", "/m/a.svgx"}, {}},
        {UM_EDIT_MODEL, {"/m/a.stl", "/m/b.stl", "/m/c.stl", "/m/d.slc"},
         {"/m/a.stl", "/m/b.stl", "/m/c.stl", "/m/d.slc"}},
        {UM_EDIT_MODEL, {"/m/a.stl", "/m/x.foo", "/m/b.obj", "/m/readme", "/m/c.3mf"},
         {"/m/a.stl", "/m/b.obj", "/m/c.3mf"}},
        {UM_EDIT_MODEL, {"/m/A.STL", "/m/B.Obj"}, {"/m/A.STL", "/m/B.Obj"}},
        {UM_EDIT_MODEL, {"/m/x.foo"}, {}},
        {UM_EDIT_MODEL, {"/m/print.svgx"}, {"/m/print.svgx"}},
        {UM_EDIT_MODEL, {"/m/layers.zlg"}, {"/m/layers.zlg"}},
        {UM_PREVIEW, {"/m/a.stl"}, {}},
        {UM_PREVIEW, {"/m/a.qdx"}, {}},
        {UM_PREVIEW, {"/m/layers.zlg"}, {"/m/layers.zlg"}},
        {UM_PREVIEW, {"/m/layers.ZLG"}, {"/m/layers.ZLG"}},
        {UM_PREVIEW, {"/m/layers.zlg", "/m/print.svgx"}, {}},
        {UM_SUPPORT, {"/m/a.stl"}, {}},
        {UM_SUPPORT, {"/m/layers.zlg"}, {}},
        {UM_MAKE_HOLE, {"/m/a.qdx"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("mode %1: %2").arg(c.mode).arg(c.input.join(" ")).toStdString());
        ui->m_uiMode = c.mode;
        EXPECT_EQ(mgr->getAcceptedFileList(c.input), c.accepted);
    }
}

// The open dialog: two STL files chosen together become two models, each
// reported once, and their folder is the next dialog's start.
TEST_F(FileFlowsGl, OpenDialogLoadsTheChosenFiles)
{
    config->m_autoLayout = true; // no placement question
    const QString a = boxFile("models/a.stl");
    const QString b = boxFile("models/b.stl", 8);
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    config->m_loadFileDir = apptest::testTemp();

    QString startDir;
    QStringList filters;
    auto seen = answerModal([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_TRUE(files);
        startDir = files->directory().absolutePath();
        filters = files->nameFilters();
        apptest::saveScreen(dialog, "open-dialog");
        chooseFiles("models", {"a.stl", "b.stl"})(dialog);
    });
    ASSERT_TRUE(mgr->loadFile());
    EXPECT_TRUE(seen->answered);
    EXPECT_EQ(seen->title, text(TI_24_SELECT_A_FILE_FOR));
    EXPECT_EQ(startDir, apptest::testTemp());
    EXPECT_EQ(filters, (QStringList{"*.qdx *.mgp *.stl *.obj *.3mf *.slc *.svgx *.zlg", "*.qdx *.mgp",
                                    "*.stl *.obj *.3mf *.slc", "*.svgx *.zlg"}));
    ASSERT_TRUE(waitTasks());
    EXPECT_TRUE(errors().isEmpty()) << qPrintable(log->events.join("\n"));
    EXPECT_EQ(graph->getModelCnt(), 2);
    EXPECT_EQ(loaded, (QStringList{a, b}));
    EXPECT_EQ(config->m_loadFileDir, QFileInfo(a).absolutePath());

    // In the sliced-file preview only the sliced files are offered.
    ui->m_uiMode = UM_PREVIEW;
    auto cancelled = answerModal([&](QWidget* dialog) {
        filters = qobject_cast<QFileDialog*>(dialog)->nameFilters();
        dialog->close();
    });
    EXPECT_FALSE(mgr->loadFile());
    EXPECT_TRUE(cancelled->answered);
    EXPECT_EQ(filters, QStringList{"*.svgx *.zlg"});
    EXPECT_EQ(loaded.size(), 2);
}

// A project chosen together with a model is refused with a warning; nothing loads.
TEST_F(FileFlowsGl, OpenDialogRefusesAProjectWithOtherFiles)
{
    const QString stl = boxFile("a.stl");
    const QString proj = textFile("p.qdx", "not read");
    config->m_loadFileDir = apptest::testTemp();
    answerModal(chooseFiles(QString(), {"p.qdx", "a.stl"}));
    auto warning = answerModal(clickButton(text(TI_126_OK)));
    EXPECT_FALSE(mgr->loadFile());
    EXPECT_TRUE(warning->answered);
    EXPECT_TRUE(warning->labels.contains(text(TI_332_NOT_SUPPORT_OPEN_MULTIPLE))) << qPrintable(warning->labels.join("|"));
    EXPECT_FALSE(tasks->isBusy());
    EXPECT_TRUE(loaded.isEmpty());
    EXPECT_EQ(log->events.count("started"), 0);
    EXPECT_EQ(graph->getModelCnt(), 0);
}

// A file that cannot be read is reported with its path; it still counts as
// handed over and the files after it still load. Files of kinds the loader
// does not know never reach it, and are not reported as opened.
TEST_F(FileFlowsGl, ListFormReportsOnlyFilesHandedToTheTask)
{
    config->m_autoLayout = true;
    RecentMenu menu(&window);
    const QString broken = textFile("broken.stl", "solid x\n facet garbage\n");
    const QString good = boxFile("good.stl");
    const QString notes = textFile("notes.foo", "no model\n");
    ASSERT_TRUE(mgr->loadFile(QStringList{broken, notes, good}));
    ASSERT_TRUE(waitTasks());
    EXPECT_EQ(errors(), QStringList{QString("errored %1 %2 %3").arg(int(TEC_LOAD)).arg(text(TI_331_LOAD_FILE_FAILED), broken)});
    EXPECT_EQ(graph->getModelCnt(), 1);
    EXPECT_EQ(loaded, (QStringList{broken, good}));
    EXPECT_EQ(config->m_recentFile, (QStringList{broken, good}));

    // Only unknown kinds, as the system's open-file event may bring: nothing
    // starts and nothing is recorded.
    const QStringList before = config->m_recentFile;
    EXPECT_FALSE(mgr->loadFile(notes));
    EXPECT_FALSE(mgr->loadFile(QStringList{notes, tempPath("readme")}));
    wintest::settle();
    EXPECT_EQ(log->events.count("started"), 1);
    EXPECT_EQ(loaded.size(), 2);
    EXPECT_EQ(config->m_recentFile, before);
    const QList<QAction*> entries = menu.actions();
    ASSERT_GE(entries.size(), 2);
    EXPECT_EQ(entries.at(0)->text(), good);
    EXPECT_EQ(entries.at(1)->text(), broken);
    EXPECT_TRUE(entries.at(2)->isSeparator());
}

// A new project asks a name and is written with its models; it reads back
// with the same models.
TEST_F(FileFlowsGl, SaveProjectAsksANameForANewProject)
{
    config->m_autoLayout = true;
    ASSERT_TRUE(mgr->loadFile(QStringList{boxFile("one.stl"), boxFile("two.stl", 6)}));
    ASSERT_TRUE(waitTasks());
    ASSERT_EQ(graph->getModelCnt(), 2);
    ASSERT_TRUE(graph->isProjNew());

    // Cancelling the name saves nothing.
    config->m_loadFileDir = apptest::testTemp();
    auto cancelled = answerModal(apptest::pressKey(Qt::Key_Escape));
    EXPECT_FALSE(mgr->saveProj());
    EXPECT_TRUE(cancelled->answered);
    EXPECT_EQ(cancelled->title, text(TI_26_SELECT_A_PATH_FOR));
    EXPECT_FALSE(tasks->isBusy());

    const QString name = tempPath("saved/scene.qdx");
    QDir().mkpath(QFileInfo(name).path());
    config->m_loadFileDir = QFileInfo(name).path();
    answerModal(typeName("scene.qdx"));
    ASSERT_TRUE(mgr->saveProj());
    ASSERT_TRUE(waitTasks());
    EXPECT_TRUE(errors().isEmpty()) << qPrintable(log->events.join("\n"));
    ASSERT_TRUE(QFileInfo(name).isFile());
    EXPECT_FALSE(graph->isProjNew());
    EXPECT_FALSE(graph->isDirty());
    EXPECT_EQ(config->m_loadFileDir, QFileInfo(name).absolutePath());
    EXPECT_EQ(QSettings(config->m_settings.fileName(), QSettings::IniFormat).value("history/loadFileDir").toString(),
              QFileInfo(name).absolutePath())
        << "written at once";

    graph->newProj();
    ASSERT_EQ(graph->getModelCnt(), 0);
    ASSERT_TRUE(mgr->loadFile(name));
    ASSERT_TRUE(waitTasks());
    EXPECT_TRUE(errors().isEmpty()) << qPrintable(log->events.join("\n"));
    EXPECT_EQ(graph->getModelCnt(), 2);
}

} // namespace

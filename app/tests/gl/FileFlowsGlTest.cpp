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
#include <QOpenGLContext>
#include <QSettings>
#include <QVariant>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "ConfigMgr.h"
#include "GlTestContext.h"
#include "GraphFactory.h"
#include "GraphMgr.h"
#include "GraphMgrTestKit.h"
#include "GraphSingleton.h"
#include "KitTestKit.h"
#include "MeshLoader.h"
#include "TestMeshConvert.h"
#include "_3mfParser.h"
#include "LoadDlgMgr.h"
#include "MainWndPtr.h"
#include "Model.h"
#include "ProjectManager.h"
#include "RecentMenu.h"
#include "BaseFrame.h"
#include "Scene.h"
#include "SceneManager.h"
#include "TestMeshes.h"
#include "TaskLoadFile.h"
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
            ASSERT_TRUE(waitFor([&] { return files->directory().absolutePath() == target; }));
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


// The mesh turned about the x axis by `degrees`.
testkit::IndexedMesh tiltedX(testkit::IndexedMesh mesh, double degrees)
{
    const double a = degrees * M_PI / 180.0;
    for (testkit::Vec3& v : mesh.vertices) {
        const double y = v[1] * std::cos(a) - v[2] * std::sin(a);
        const double z = v[1] * std::sin(a) + v[2] * std::cos(a);
        v[1] = y;
        v[2] = z;
    }
    return mesh;
}

graph::Scene* scene()
{
    return graph::Singleton<graph::Scene>::instance();
}

// The window point over a scene point.
QPoint at(const zqmesh::Vector3& p)
{
    const zqmesh::Vector3 w = scene()->sceneToViewport(p);
    return QPoint(int(w.x + 0.5f), int(w.y + 0.5f));
}

class FileFlowsGl : public testing::Test {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    // Before the first manager is made.
    virtual void beforeManagers() {}

    void SetUp() override
    {
        beforeManagers();
        view = std::make_unique<QGLWidget>();
        // In the OpenGL objects' group of the whole test program, where the
        // scene library keeps its programs from one test to the next.
        QOpenGLContext* group = testkit::GlTestContext::processContext();
        if (group)
            view->setContext(new QGLContext(view->format(), view.get()), QGLContext::fromOpenGLContext(group));
        if (!group || !view->isValid() || !view->isSharing())
            GTEST_SKIP() << "no shared OpenGL context on this display";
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

    // Hands the files over and waits for the load to end.
    void load(const QStringList& files)
    {
        ASSERT_TRUE(mgr->loadFile(files)) << qPrintable(files.join(" "));
        ASSERT_TRUE(waitTasks());
    }

    static float height(const graph::ModelPtr& m) { return m->aabb().max.z - m->aabb().min.z; }

    // The history group as the settings file holds it.
    QVariant storedHistory(const QString& key) const
    {
        return QSettings(config->m_settings.fileName(), QSettings::IniFormat).value("history/" + key);
    }

    QStringList tempFiles() const { return QDir(apptest::testTemp()).entryList(QDir::Files, QDir::Name); }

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
    EXPECT_EQ(errors(), QStringList{QString("errored %1 %2 %3\n%4")
                                        .arg(int(TEC_LOAD))
                                        .arg(text(TI_331_LOAD_FILE_FAILED), broken, text(TI_414_THE_FILE_IS_NOT).arg("STL"))});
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
    answerModal(wintest::typeFileName("scene.qdx"));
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


// While a task runs every open, save and repair entry only says so, and
// nothing starts, loads, is written or is recorded.
TEST_F(FileFlowsGl, BusyEntriesOnlyTellTheUser)
{
    config->m_autoLayout = true;
    const QString box = boxFile("box.stl");
    load({box});
    ASSERT_EQ(graph->getModelCnt(), 1);
    const QString project = textFile("p.qdx", "x");
    const QStringList filesBefore = tempFiles();

    wintest::HeldTask longTask(TI_163_LOADING_FILE);
    ASSERT_TRUE(tasks->doTask(&longTask));
    ASSERT_TRUE(waitFor([&] { return log->events.count("started") == 2; }));

    struct Entry {
        const char* what;
        std::function<bool()> run;
    };
    const std::vector<Entry> entries = {
        {"open dialog", [&] { return mgr->loadFile(); }},
        {"one file", [&] { return mgr->loadFile(box); }},
        {"a list", [&] { return mgr->loadFile(QStringList{box, box}); }},
        {"a project", [&] { return mgr->loadFile(project); }},
        {"save project", [&] { return mgr->saveProj(); }},
        {"save as", [&] { mgr->saveFileAs(); return false; }},
        {"repair", [&] { return mgr->repairModels(models()); }},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.what);
        auto seen = answerModal(clickButton(text(TI_126_OK)));
        EXPECT_FALSE(e.run());
        EXPECT_TRUE(seen->answered);
        EXPECT_EQ(seen->title, text(TI_17_INFORMATION));
        EXPECT_TRUE(seen->labels.contains(text(TI_362_LAST_TASK_IS_IN))) << qPrintable(seen->labels.join("|"));
        EXPECT_EQ(apptest::pendingModalAnswers(), 0) << "one message, no other dialog";
    }
    longTask.release();
    ASSERT_TRUE(waitTasks());
    EXPECT_EQ(log->events.count("started"), 2) << "nothing else started";
    EXPECT_EQ(graph->getModelCnt(), 1);
    EXPECT_EQ(loaded, QStringList{box});
    EXPECT_EQ(config->m_recentFile, QStringList());
    EXPECT_EQ(tempFiles(), filesBefore);
}

// A project opened over unsaved changes: Cancel keeps the scene, No loads,
// Yes saves first (a new project asks its name; without one nothing loads).
TEST_F(FileFlowsGl, ProjectOverUnsavedChangesAsksFirst)
{
    config->m_autoLayout = true;
    config->m_loadFileDir = apptest::testTemp();
    load({boxFile("a.stl"), boxFile("b.stl", 6)});
    answerModal(wintest::typeFileName("two.qdx"));
    ASSERT_TRUE(mgr->saveProj());
    ASSERT_TRUE(waitTasks());
    const QString two = tempPath("two.qdx");
    ASSERT_TRUE(QFileInfo(two).isFile());

    // A new scene with one unsaved model.
    const QString single = boxFile("single.stl", 12);
    auto dirtyScene = [&] {
        graph->newProj();
        load({single});
        ASSERT_EQ(graph->getModelCnt(), 1);
        ASSERT_TRUE(graph->isDirty());
        ASSERT_TRUE(graph->isProjNew());
    };
    dirtyScene();
    loaded.clear();

    auto cancel = answerModal(clickButton(text(TI_123_CANCEL)));
    EXPECT_FALSE(mgr->loadFile(two));
    EXPECT_TRUE(cancel->answered);
    EXPECT_TRUE(cancel->labels.contains(text(TI_348_SAVE_CHANGES_TO_THIS))) << qPrintable(cancel->labels.join("|"));
    EXPECT_EQ(cancel->buttons, (QStringList{text(TI_268_YES), text(TI_269_NO), text(TI_123_CANCEL)}));
    wintest::settle();
    EXPECT_EQ(graph->getModelCnt(), 1);
    EXPECT_TRUE(loaded.isEmpty());

    auto no = answerModal(clickButton(text(TI_269_NO)));
    load({two});
    EXPECT_TRUE(no->answered);
    EXPECT_EQ(graph->getModelCnt(), 2);
    EXPECT_EQ(loaded, QStringList{two});

    // Yes, then no name: nothing is saved and nothing loads.
    dirtyScene();
    loaded.clear();
    answerModal(clickButton(text(TI_268_YES)));
    auto noName = answerModal(apptest::pressKey(Qt::Key_Escape));
    EXPECT_FALSE(mgr->loadFile(two));
    EXPECT_TRUE(noName->answered);
    EXPECT_EQ(noName->title, text(TI_26_SELECT_A_PATH_FOR));
    wintest::settle();
    EXPECT_EQ(graph->getModelCnt(), 1);
    EXPECT_TRUE(loaded.isEmpty());

    // Yes with a name: the scene is written, then the project loads.
    answerModal(clickButton(text(TI_268_YES)));
    answerModal(wintest::typeFileName("one.qdx"));
    ASSERT_TRUE(mgr->loadFile(two));
    ASSERT_TRUE(waitTasks(2)) << "the save, then the load";
    EXPECT_TRUE(errors().isEmpty()) << qPrintable(log->events.join("\n"));
    EXPECT_EQ(graph->getModelCnt(), 2);
    const QString one = tempPath("one.qdx");
    ASSERT_TRUE(QFileInfo(one).isFile());

    graph->newProj();
    load({one});
    const graph::ModelPtrs back = models();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_NEAR(height(back.front()), 12, 1e-3);
    EXPECT_NEAR(back.front()->aabb().max.x - back.front()->aabb().min.x, 12, 1e-3);
}

// A save asked for before a project opens, that then fails: the project
// is not opened and the scene stays as it was.
TEST_F(FileFlowsGl, FailedSaveKeepsTheSceneBeforeAProject)
{
    config->m_autoLayout = true;
    const QString folder = tempPath("sub");
    QDir().mkpath(folder);
    config->m_loadFileDir = folder;
    load({boxFile("a.stl")});
    answerModal(wintest::typeFileName("p.qdx"));
    ASSERT_TRUE(mgr->saveProj());
    ASSERT_TRUE(waitTasks());
    const QString saved = QDir(folder).filePath("p.qdx");
    const QString other = tempPath("other.qdx");
    ASSERT_TRUE(QFile::copy(saved, other));

    // The project's folder gives way to a plain file: it cannot be written again.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_FALSE(textFile("sub", "in the way").isEmpty());
    load({boxFile("b.stl")});
    ASSERT_EQ(graph->getModelCnt(), 2);
    ASSERT_TRUE(graph->isDirty());
    ASSERT_FALSE(graph->isProjNew());
    loaded.clear();

    answerModal(clickButton(text(TI_268_YES)));
    EXPECT_FALSE(mgr->loadFile(other));
    wintest::settle();
    ASSERT_EQ(errors().size(), 1);
    EXPECT_TRUE(errors().first().startsWith(QString("errored %1 %2 ").arg(int(TEC_SAVE)).arg(text(TI_355_SAVE_FILE_FAILED))))
        << qPrintable(errors().first());
    EXPECT_EQ(graph->getModelCnt(), 2);
    EXPECT_TRUE(loaded.isEmpty());
    EXPECT_FALSE(tasks->isBusy());
}

// Save as a mesh format: drain holes are asked about first, then supports;
// any "No" writes nothing. Contour stacks can only go into a project.
TEST_F(FileFlowsGl, SaveAsAsksAboutHolesThenSupports)
{
    config->m_loadFileDir = apptest::testTemp();
    load({boxFile("box.stl", 20)});
    graph::ModelPtrs list = models();
    ASSERT_EQ(list.size(), 1u);
    const graph::ModelPtr box = list.front();
    box->translate(zqmesh::Vector3(0, 0, 5), true);

    graph->setRenderMode(graph::RENDER_HOLE);
    graph::HoleParam hole;
    hole.size = 3;
    hole.depth = 3;
    const QPoint top = at(zqmesh::Vector3(0, 0, box->aabb().max.z));
    ASSERT_TRUE(graph->addHole(top.x(), top.y(), hole, false));
    graph->setRenderMode(graph::RENDER_SUPPORT);
    graph->setBottomView();
    support::SupportParam param;
    ASSERT_EQ(graph->prepareSupport(nullptr, nullptr, param), 0);
    const QPoint under = at(zqmesh::Vector3(2, 3, 5));
    ASSERT_TRUE(graph->addSupport(under.x(), under.y(), param, false));
    graph->setRenderMode(graph::RENDER_MODEL);
    graph->setHomeView();
    ASSERT_EQ(graph->getHoleCnt(), 1);
    ASSERT_GT(graph->getModelSupportCnt(), 0);

    const QString holesText = text(TI_318_IF_THE_MODEL_WITH).arg("obj");
    const QString supportsText = text(TI_319_IF_THE_MODEL_WITH).arg("obj");
    const QString target = tempPath("scene.obj");
    struct Case {
        QStringList answers;
        QStringList asked;
        bool written;
    };
    const std::vector<Case> cases = {
        {{text(TI_269_NO)}, {holesText}, false},
        {{text(TI_268_YES), text(TI_269_NO)}, {holesText, supportsText}, false},
        {{text(TI_268_YES), text(TI_268_YES)}, {holesText, supportsText}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers.join(", ").toStdString());
        QStringList filters;
        answerModal([&](QWidget* dialog) {
            filters = qobject_cast<QFileDialog*>(dialog)->nameFilters();
            wintest::typeFileName("scene.obj")(dialog);
        });
        std::vector<std::shared_ptr<ModalSeen>> questions;
        for (const QString& a : c.answers)
            questions.push_back(answerModal(clickButton(a)));
        const int started = log->events.count("started");
        mgr->saveFileAs();
        EXPECT_EQ(filters, (QStringList{"*.qdx *.stl *.obj *.3mf", "*.qdx", "*.stl *.obj *.3mf"}));
        QStringList asked;
        for (const auto& q : questions)
            if (q->answered)
                asked << q->labels.value(q->labels.size() - 1);
        EXPECT_EQ(asked, c.asked);
        if (c.written) {
            ASSERT_TRUE(waitTasks());
        }
        wintest::settle();
        EXPECT_EQ(log->events.count("started"), started + (c.written ? 1 : 0));
        EXPECT_EQ(QFileInfo(target).isFile(), c.written);
    }
    EXPECT_TRUE(errors().isEmpty()) << qPrintable(log->events.join("\n"));

    // The project extension in capitals is still the project: no question,
    // and the holes and supports come back with it.
    answerModal(wintest::typeFileName("upper.QDX"));
    mgr->saveFileAs();
    ASSERT_TRUE(waitTasks());
    EXPECT_EQ(apptest::pendingModalAnswers(), 0);
    const QString upper = tempPath("upper.QDX");
    ASSERT_TRUE(QFileInfo(upper).isFile()) << qPrintable(tempFiles().join(" "));
    graph->newProj();
    load({upper});
    EXPECT_TRUE(errors().isEmpty()) << qPrintable(log->events.join("\n"));
    EXPECT_EQ(graph->getModelCnt(), 1);
    EXPECT_EQ(graph->getHoleCnt(), 1);
    EXPECT_GT(graph->getModelSupportCnt(), 0);

    // A contour stack in the scene: the project is the only choice.
    const QString stack = tempPath("stack.slc");
    auto data = std::make_shared<zqmesh::slc_data_t>();
    data->thickness = 0.5f;
    for (int layer = 0; layer < 8; ++layer)
        data->layers.push_back({{{0, 0}, {10, 0}, {10, 6}, {0, 6}, {0, 0}}});
    ASSERT_EQ(zqmesh::MeshLoader::saveSlcModel(data, stack.toStdString(), zqmesh::Matrix4::identity, nullptr, nullptr),
              0);
    graph->newProj();
    config->m_autoLayout = true;
    load({stack});
    ASSERT_TRUE(graph->hasSlc());
    QStringList filters;
    answerModal([&](QWidget* dialog) {
        filters = qobject_cast<QFileDialog*>(dialog)->nameFilters();
        dialog->close();
    });
    mgr->saveFileAs();
    EXPECT_EQ(filters, QStringList{"*.qdx"});
}

// A scene saved as STL reads back with the triangles it was made of.
TEST_F(FileFlowsGl, SaveAsStlReadsBack)
{
    config->m_autoLayout = true;
    config->m_loadFileDir = apptest::testTemp();
    const testkit::IndexedMesh mesh = testkit::gridBox({-5, -5, 0}, {5, 5, 10}, 3);
    load({meshFile("grid.stl", mesh)});
    ASSERT_EQ(graph->getModelCnt(), 1);
    answerModal(wintest::typeFileName("out.stl"));
    mgr->saveFileAs();
    ASSERT_TRUE(waitTasks());
    EXPECT_TRUE(errors().isEmpty()) << qPrintable(log->events.join("\n"));
    const QString out = tempPath("out.stl");
    EXPECT_EQ(facadetest::stlTriangles(out), long(mesh.triangleCount()));
    graph->newProj();
    load({out});
    EXPECT_EQ(graph->getModelCnt(), 1);
    EXPECT_TRUE(errors().isEmpty());
}

// Automatic layout: the models of one file are moved together clear of the
// models already there, as they were; a file of one model is also laid on
// its resting face.
TEST_F(FileFlowsGl, AutoLayoutArrangesAndLevelsAFileOfOneModel)
{
    config->m_autoLayout = true;
    const testkit::IndexedMesh tilted = tiltedX(testkit::box({-5, -5, 0}, {5, 5, 10}), 30);
    const double tiltedHeight = 10 * std::cos(M_PI / 6) + 10 * std::sin(M_PI / 6);

    load({boxFile("base.stl")});
    ASSERT_EQ(graph->getModelCnt(), 1);
    const graph::ModelPtr base = models().front();

    // Two tilted boxes in one file, over the first one.
    const QString pair = tempPath("pair.3mf");
    zqmesh::Matrix4 apart = zqmesh::Matrix4::identity;
    apart[0][3] = 20.0f;
    auto mesh = testkit::toMesh<zqmesh::Mesh>(tilted);
    mesh->generateNormal();
    mesh->updateBoundingBox();
    ASSERT_EQ(graph::_3mfParser().saveModels({{mesh, zqmesh::Matrix4::identity}, {mesh, apart}}, pair), 0);
    load({pair});
    graph::ModelPtrs all = models();
    ASSERT_EQ(all.size(), 3u);
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            const zqmesh::AABB& p = all[i]->aabb();
            const zqmesh::AABB& q = all[j]->aabb();
            EXPECT_TRUE(p.max.x <= q.min.x || q.max.x <= p.min.x || p.max.y <= q.min.y || q.max.y <= p.min.y)
                << "boxes " << i << " and " << j << " overlap";
        }
    }
    for (const graph::ModelPtr& m : all) {
        if (m != base) {
            EXPECT_NEAR(height(m), tiltedHeight, 1e-3) << "not laid flat";
        }
    }
    EXPECT_TRUE(graph->isModelListInPlatformOrCenter(all));

    graph->newProj();
    load({meshFile("tilted.stl", tilted)});
    graph::ModelPtrs one = models();
    ASSERT_EQ(one.size(), 1u);
    EXPECT_NEAR(height(one.front()), 10, 1e-3) << "laid on a face";
    EXPECT_TRUE(graph->isModelListInPlatformOrCenter(one));
}

// Without automatic layout a model off the platform brings a question: Yes
// puts it on the platform's centre, No leaves it where the file put it.
TEST_F(FileFlowsGl, ModelOffThePlatformIsOfferedItsPlace)
{
    config->m_autoLayout = false;
    const zqmesh::Vector3 frame = scene()->baseFrame()->size();
    const double x0 = frame.x; // beyond the plate's edge
    const QString far = meshFile("far.stl", testkit::box({x0, 0, 4}, {x0 + 10, 10, 14}));

    // In place already: no question.
    load({boxFile("near.stl")});
    EXPECT_EQ(graph->getModelCnt(), 1);

    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        graph->newProj();
        auto seen = answerModal([&](QWidget* dialog) {
            apptest::saveScreen(dialog, yes ? "question-yes" : "question-no");
            clickButton(text(yes ? TI_268_YES : TI_269_NO))(dialog);
        });
        load({far});
        EXPECT_TRUE(seen->answered);
        EXPECT_TRUE(seen->labels.contains(text(TI_338_THIS_MODEL_IS_OFF))) << qPrintable(seen->labels.join("|"));
        const graph::ModelPtrs list = models();
        ASSERT_EQ(list.size(), 1u);
        const zqmesh::AABB& box = list.front()->aabb();
        if (yes) {
            EXPECT_TRUE(graph->isModelListInPlatformOrCenter(list));
            EXPECT_NEAR(box.min.z, 0, 1e-3);
            EXPECT_LT(box.max.x, x0);
        } else {
            EXPECT_FALSE(graph->isModelListInPlatformOrCenter(list));
            EXPECT_NEAR(box.min.x, x0, 1e-3);
            EXPECT_NEAR(box.min.z, 4, 1e-3);
        }
    }
}

// The 3D view makes the scene facade after this manager may exist: models
// loaded by any task are still placed.
TEST_F(FileFlowsGl, FacadeMadeLaterIsFollowed)
{
    config->m_autoLayout = false;
    QCoreApplication::removePostedEvents(graph);
    project->clearProject();
    Singleton<GraphMgr>::resetInstance();
    sceneMgr->destroy();
    graph = Singleton<GraphMgr>::instance();
    graph->setViewport(0, 0, kWidth, kHeight);
    graph->setHomeView();

    const double x0 = scene()->baseFrame()->size().x;
    TaskLoadFile own;
    own.setFileList({meshFile("far.stl", testkit::box({x0, 0, 0}, {x0 + 10, 10, 10}))});
    auto seen = answerModal(clickButton(text(TI_268_YES)));
    ASSERT_TRUE(tasks->doTask(&own));
    ASSERT_TRUE(waitTasks());
    EXPECT_TRUE(seen->answered);
    EXPECT_TRUE(seen->labels.contains(text(TI_338_THIS_MODEL_IS_OFF)));
    EXPECT_TRUE(graph->isModelListInPlatformOrCenter(models()));
}

// A broken mesh repaired on the task thread, confirmed to the user.
TEST_F(FileFlowsGl, RepairConfirmsAndMendsTheMesh)
{
    config->m_autoLayout = true;
    testkit::IndexedMesh open = testkit::gridBox({-5, -5, 0}, {5, 5, 10}, 8);
    open.indices.resize(open.indices.size() - 3);
    load({meshFile("open.stl", open)});
    graph::ModelPtrs list = models();
    ASSERT_EQ(list.size(), 1u);
    ASSERT_TRUE(graph->isModelError(list.front()));

    auto seen = answerModal(clickButton(text(TI_126_OK)));
    ASSERT_TRUE(mgr->repairModels(list));
    ASSERT_TRUE(waitTasks());
    ASSERT_TRUE(waitFor([&] { return seen->answered; }, 10000));
    EXPECT_EQ(seen->title, text(TI_17_INFORMATION));
    EXPECT_TRUE(seen->labels.contains(text(TI_350_THE_MODEL_HAS_BEEN))) << qPrintable(seen->labels.join("|"));
    EXPECT_TRUE(errors().isEmpty()) << qPrintable(log->events.join("\n"));
    list = models();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FALSE(graph->isModelError(list.front()));
}


// The recent-files menu in the main window's menu bar, over the real load flow.
class RecentMenuGl : public FileFlowsGl {
protected:
    void beforeManagers() override { kittest::installTestTranslations(); }

    void SetUp() override
    {
        FileFlowsGl::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        config->m_autoLayout = true;
        menu = new RecentMenu(&window);
        menu->setTitle("Recent Files");
        window.menuBar()->addMenu(menu);
    }

    // The path entries, top to bottom.
    QStringList entries() const
    {
        QStringList out;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                break;
            out << a->text();
        }
        return out;
    }

    // Newest first, as the menu shows them.
    static QStringList reversed(QStringList list)
    {
        std::reverse(list.begin(), list.end());
        return list;
    }

    // Opens the menu from the menu bar and clicks the entry with this text.
    void clickEntry(const QString& entry, const QString& screen = QString())
    {
        QMenuBar* bar = window.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(waitFor([&] { return menu->isVisible(); }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        if (!screen.isEmpty())
            apptest::saveScreen(menu, screen);
        QAction* target = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == entry)
                target = a;
        ASSERT_TRUE(target) << qPrintable(entry);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(target).center());
        EXPECT_TRUE(waitFor([&] { return !menu->isVisible(); }));
    }

    RecentMenu* menu = nullptr;
};

// Sixteen files opened: the fifteen newest stay, newest first, in the menu
// and in the settings file.
TEST_F(RecentMenuGl, KeepsTheFifteenNewest)
{
    EXPECT_FALSE(menu->isEnabled()) << "nothing opened yet";
    QStringList files;
    for (int i = 0; i < 16; ++i)
        files << boxFile(QString("m%1.stl").arg(i, 2, 10, QChar('0')), 2);
    load(files);
    const QStringList kept = files.mid(1);
    EXPECT_EQ(config->m_recentFile, kept);
    EXPECT_EQ(storedHistory("recentFile").toStringList(), kept);
    EXPECT_EQ(entries(), reversed(kept));
    EXPECT_TRUE(menu->isEnabled());
    const QList<QAction*> all = menu->actions();
    ASSERT_EQ(all.size(), 17);
    EXPECT_TRUE(all.at(15)->isSeparator());
    EXPECT_EQ(all.at(16)->text(), text(TI_44_CLEAR_RECENT_FILES));

    // Choosing an entry opens that file again, and it moves to the top.
    const QString oldest = kept.first();
    clickEntry(oldest, "menu");
    ASSERT_TRUE(waitTasks());
    EXPECT_EQ(loaded.last(), oldest);
    EXPECT_EQ(entries().first(), oldest);
    EXPECT_EQ(entries().size(), 15);
    EXPECT_EQ(graph->getModelCnt(), 17);
}

// Opening the newest again changes and writes nothing; a lower entry moves to
// the top once; "\" separators name the same file as "/".
TEST_F(RecentMenuGl, ReopeningMovesTheEntryOnce)
{
    const QString a = boxFile("a.stl", 2);
    const QString b = boxFile("b.stl", 2);
    const QString c = boxFile("c.stl", 2);
    load({a, b, c});
    ASSERT_EQ(entries(), (QStringList{c, b, a}));

    // A history value changed in memory only shows whether the group is written.
    config->m_connectUsb = "not yet written";
    load({c});
    EXPECT_EQ(entries(), (QStringList{c, b, a}));
    EXPECT_NE(storedHistory("connectUsb").toString(), "not yet written") << "the newest again writes nothing";

    load({a});
    EXPECT_EQ(entries(), (QStringList{a, c, b}));
    EXPECT_EQ(config->m_recentFile, (QStringList{b, c, a}));
    EXPECT_EQ(storedHistory("recentFile").toStringList(), (QStringList{b, c, a}));

    // The same file named with "\": no such file here, but it is handed over,
    // reported, and matches the entry of b.
    QString backslashed = b;
    backslashed.replace('/', '\\');
    load({backslashed});
    EXPECT_EQ(loaded.last(), backslashed);
    EXPECT_EQ(errors().size(), 1);
    EXPECT_EQ(entries(), (QStringList{b, a, c}));
    EXPECT_EQ(config->m_recentFile, (QStringList{c, a, b}));

    // A file that is gone stays listed, and choosing it hands it over anyway.
    ASSERT_TRUE(QFile::remove(c));
    clickEntry(c);
    ASSERT_TRUE(waitTasks());
    EXPECT_EQ(loaded.last(), c);
    EXPECT_EQ(errors().size(), 2);
    EXPECT_EQ(entries(), (QStringList{c, b, a}));
}

// "Clear recent files" empties and disables the menu and the settings; the
// next file enables it. A language change re-texts only the clear entry.
TEST_F(RecentMenuGl, ClearAndLanguageChange)
{
    const QString a = boxFile("a.stl", 2);
    const QString b = boxFile("b.stl", 2);
    load({a, b});
    ASSERT_EQ(entries(), (QStringList{b, a}));

    kittest::switchLanguage("de_DE");
    const QString german = text(TI_44_CLEAR_RECENT_FILES);
    ASSERT_NE(german, "Clear recent files") << "the test translation is loaded";
    wintest::settle();
    EXPECT_EQ(menu->actions().last()->text(), german);
    EXPECT_EQ(entries(), (QStringList{b, a}));

    clickEntry(german, "menu-german");
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_EQ(menu->actions().size(), 2) << "the separator and the clear entry";
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_TRUE(config->m_recentFile.isEmpty());
    EXPECT_TRUE(storedHistory("recentFile").toStringList().isEmpty());
    EXPECT_TRUE(storedHistory("recentFile").isValid()) << "written, as an empty list";

    load({a});
    EXPECT_EQ(entries(), QStringList{a});
    EXPECT_TRUE(menu->isEnabled());

    // A menu made later lists what the settings hold.
    RecentMenu again(&window);
    QStringList listed;
    for (QAction* act : again.actions())
        if (!act->isSeparator() && act->text() != german)
            listed << act->text();
    EXPECT_EQ(listed, QStringList{a});
    EXPECT_TRUE(again.isEnabled());
}

} // namespace

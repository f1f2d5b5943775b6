// The load task on the task thread over the real scene: what it reports for
// each file, where the files go, and the print-file preview after a print file.

#include <memory>
#include <string>
#include <vector>

#include <QFile>
#include <QSignalSpy>

#include "AppTestPrinter.h"
#include "GraphMgrTestKit.h"
#include "MeshModel.h"
#include "SvgxFiles.h"
#include "TaskLoadFile.h"
#include "TestMeshes.h"
#include "TaskMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"
#include "ZlgTestFiles.h"

namespace {

using namespace facadetest;

class TaskLoadFileGl : public FacadeGl {
protected:
    void SetUp() override
    {
        FacadeGl::SetUp();
        ui = Singleton<UiStateMgr>::instance(); // on the GUI thread, as at start
        tasks = Singleton<TaskMgr>::instance();
        tasks->init(nullptr);
        task = std::make_unique<TaskLoadFile>();
        QObject::connect(tasks, &TaskMgr::taskUpdated, &receiver,
                         [this](TaskBase*, TaskStatus s) { updates.push_back(s); });
        QObject::connect(tasks, &TaskMgr::taskErrored, &receiver,
                         [this](TaskBase*, TaskError e) { errors.push_back(e); });
        QObject::connect(tasks, &TaskMgr::taskFinished, &receiver, [this] { ++finished; });
        QObject::connect(tasks, &TaskMgr::taskStoped, &receiver, [this] { ++stopped; });
    }

    void TearDown() override
    {
        Singleton<TaskMgr>::resetInstance(); // the thread goes before its task
        task.reset();
        Singleton<UiStateMgr>::resetInstance();
        FacadeGl::TearDown();
    }

    // Runs the task over `files` and waits for its end; the queued results
    // have arrived by then, since they were sent before it.
    void load(const QStringList& files)
    {
        updates.clear();
        errors.clear();
        finished = stopped = 0;
        task->setFileList(files);
        ASSERT_TRUE(tasks->doTask(task.get()));
        ASSERT_TRUE(apptest::waitFor([this] { return stopped == 1; }));
    }

    static QString loadFailed(const QString& path)
    {
        return TextMgr::text(TI_331_LOAD_FILE_FAILED) + " " + path;
    }

    // The first report of each file, in order.
    std::vector<std::pair<int, QString>> startReports() const
    {
        std::vector<std::pair<int, QString>> out;
        for (const TaskStatus& s : updates)
            if (s.progress == -1)
                out.emplace_back(s.progress, s.text);
        return out;
    }

    QString svgxFile(const QString& name, int layers)
    {
        const QString path = tempPath(name);
        svgxfiles::Params params;
        return writeBytes(path, QByteArray::fromStdString(svgxfiles::container(
                                    svgxfiles::stack(params, layers, {svgxfiles::square(0, 0, 10, 10)}, 1.0))))
                   ? path
                   : QString();
    }

    QString textFile(const QString& name, const QByteArray& text)
    {
        const QString path = tempPath(name);
        return writeBytes(path, text) ? path : QString();
    }

    UiStateMgr* ui = nullptr;
    TaskMgr* tasks = nullptr;
    std::unique_ptr<TaskLoadFile> task;
    QObject receiver;
    std::vector<TaskStatus> updates;
    std::vector<TaskError> errors;
    int finished = 0;
    int stopped = 0;
};

TEST_F(TaskLoadFileGl, DescribesItselfAsLoading)
{
    EXPECT_EQ(task->description(), TextMgr::text(TI_163_LOADING_FILE));
    EXPECT_FALSE(task->canAbort());
}

// Meshes by their lower-case extension; files of other kinds are skipped
// without a word; every file starts with a report without percentage.
TEST_F(TaskLoadFileGl, OpensMeshesAndSkipsOtherFiles)
{
    const QString upper = tempPath("BOX.STL");
    ASSERT_TRUE(QFile::rename(boxFile("box"), upper));
    const QString notes = textFile("notes.txt", "not a model\n");
    const QString plain = textFile("readme", "no extension\n");
    load({notes, upper, plain});
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(mgr->getModelCnt(), 1);
    const QString loading = TextMgr::text(TI_163_LOADING_FILE) + " ";
    EXPECT_EQ(startReports(), (std::vector<std::pair<int, QString>>{
                                  {-1, loading + notes}, {-1, loading + upper}, {-1, loading + plain}}));
    for (const TaskStatus& s : updates)
        EXPECT_TRUE(s.text.startsWith(loading)) << qPrintable(s.text);

    // Nothing to open at all still ends well.
    load({notes, plain});
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(mgr->getModelCnt(), 1);
}

// A failed file does not stop the others; the run ends with one report that
// names every failed file, each with its reason, in file order.
TEST_F(TaskLoadFileGl, FailuresLeaveTheOtherFilesLoaded)
{
    const QString bad1 = textFile("bad1.stl", "solid x\n facet garbage\n");
    const QString bad2 = textFile("bad2.obj", "");
    const QString good = boxFile("good");
    const QString failed1 = loadFailed(bad1) + "\n" + TextMgr::text(TI_414_THE_FILE_IS_NOT).arg("STL");
    const QString failed2 = loadFailed(bad2) + "\n" + TextMgr::text(TI_409_THE_FILE_IS_EMPTY);
    struct Case {
        QStringList files;
        QString text;
        int models;
    };
    const std::vector<Case> cases = {
        {{bad1, good}, failed1, 1},
        {{bad1, bad2}, failed1 + "\n\n" + failed2, 0},
        {{good, bad2, good}, failed2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.join(", ").toStdString());
        mgr->newProj();
        ASSERT_EQ(mgr->getModelCnt(), 0);
        load(c.files);
        EXPECT_EQ(finished, 0);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].code, int(TEC_LOAD));
        EXPECT_EQ(errors[0].text, c.text);
        EXPECT_EQ(mgr->getModelCnt(), c.models);
    }
}

// A file that loads only in part still loads; the run ends with one report
// naming it and what it lacks, a warning when nothing failed, an error naming
// both kinds in file order when something did.
TEST_F(TaskLoadFileGl, FilesLoadedInPartAreNamedAtTheEnd)
{
    const QString cut = tempPath("cut.stl");
    const auto sphere = testkit::uvSphere({0, 0, 5}, 5, 40, 20);
    ASSERT_TRUE(testkit::writeBinaryStl(cut.toStdString(), sphere));
    const size_t kept = 123;
    ASSERT_TRUE(QFile::resize(cut, qint64(84 + 50 * kept + 7)));
    const QString good = boxFile("good");
    const QString missing = tempPath("nope.stl");
    const QString inPart = TextMgr::text(TI_406_FILE_LOADED_ONLY_IN) + " " + cut + "\n" +
                           TextMgr::text(TI_416_THE_FILE_IS_DAMAGED)
                               .arg(QString::number(kept), QString::number(sphere.triangleCount()));
    const QString failed = loadFailed(missing) + "\n" + TextMgr::text(TI_407_THE_FILE_DOES_NOT);

    load({cut, good});
    EXPECT_EQ(finished, 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, int(TEC_LOAD_PARTIAL));
    EXPECT_EQ(errors[0].text, inPart);
    ASSERT_EQ(mgr->getModelCnt(), 2);
    graph::ModelPtrs list;
    mgr->getModelList(list);
    size_t triangles = 0;
    for (const auto& model : list) {
        auto* mesh = dynamic_cast<graph::MeshModel*>(model.get());
        ASSERT_TRUE(mesh && mesh->getModelMesh());
        triangles += mesh->getModelMesh()->triangleCount();
    }
    EXPECT_EQ(triangles, kept + 12) << "the part that is there, and the box";

    mgr->newProj();
    load({missing, cut});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, int(TEC_LOAD));
    EXPECT_EQ(errors[0].text, failed + "\n\n" + inPart);
    EXPECT_EQ(mgr->getModelCnt(), 1);
}

// A print file that loads is shown: the mode changes once its preview is in
// the scene, named after the task. A broken one, or a sliced-layer file,
// leaves the mode.
TEST_F(TaskLoadFileGl, PrintFileSwitchesToItsPreview)
{
    const QString good = svgxFile("part.svgx", 5);
    const QString broken = textFile("broken.svgx", "not a container");
    const QString layers = tempPath("layers.zlg");
    ASSERT_TRUE(writeBytes(layers, QByteArray::fromStdString(zlgfiles::threeDiscs().build())));
    ASSERT_FALSE(good.isEmpty());

    std::vector<QString> zlgPaths;
    QObject::connect(mgr, &GraphMgr::_zlgLoaded, &receiver,
                     [&](graph::ZlgModelPtr model, QString path) {
                         EXPECT_TRUE(model);
                         zlgPaths.push_back(path);
                     });
    bool previewShown = false;
    QSignalSpy modes(ui, &UiStateMgr::uiModeChanged);
    QObject::connect(ui, &UiStateMgr::uiModeChanged, &receiver,
                     [&] { previewShown = scene()->svgModel() != nullptr; });

    load({broken, layers});
    EXPECT_EQ(modes.count(), 0);
    EXPECT_EQ(ui->getUiMode(), UM_EDIT_MODEL);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, loadFailed(broken));
    EXPECT_EQ(zlgPaths, std::vector<QString>{layers});

    load({good});
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(modes.count(), 1);
    EXPECT_EQ(modes.at(0).at(0).toInt(), int(UM_PREVIEW));
    EXPECT_EQ(modes.at(0).at(1).toInt(), int(UM_EDIT_MODEL));
    EXPECT_EQ(modes.at(0).at(2).value<QObject*>(), task.get());
    EXPECT_TRUE(previewShown) << "the preview came first";
    EXPECT_EQ(mgr->getRenderMode(), graph::RENDER_PREVIEW);
    EXPECT_EQ(models->getGcodeLayerCount(), 5);
}

// A loader's result becomes the error report of the file being read, with
// the reason the loader or, failing that, the file system gives.
TEST_F(TaskLoadFileGl, ResultsBecomeErrorsNamingTheFile)
{
    const QString path = tempPath("huge.stl");
    QSignalSpy reports(task.get(), &TaskBase::errored);
    zqmesh::LoadReport cut;
    cut.setPartial(zqmesh::LoadReport::LF_CUT_SHORT, 1998, 501260);
    zqmesh::LoadReport package;
    package.set(zqmesh::LoadReport::LF_PACKAGE);
    package.detail = "No model node in XML Stream";
    const QString missing = "\n" + TextMgr::text(TI_407_THE_FILE_DOES_NOT);
    struct Case {
        int result;
        zqmesh::LoadReport report;
        bool ok;
        int code;
        QString text;
    };
    const std::vector<Case> cases = {
        {0, {}, true, 0, QString()},
        {1, {}, false, TEC_LOAD, loadFailed(path) + missing},
        {2, {}, false, TEC_LOAD, loadFailed(path) + "\n" + TextMgr::text(TI_345_OUT_OF_MEMORY_YOU)},
        {-3, {}, false, TEC_LOAD, loadFailed(path) + missing},
        {1, package, false, TEC_LOAD,
         loadFailed(path) + "\n" + TextMgr::text(TI_419_THE_3MF_PACKAGE_CANNOT).arg("No model node in XML Stream")},
        {0, cut, true, TEC_LOAD_PARTIAL,
         TextMgr::text(TI_406_FILE_LOADED_ONLY_IN) + " " + path + "\n" +
             TextMgr::text(TI_416_THE_FILE_IS_DAMAGED).arg("1998", "501260")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        task->setFileList({path});
        reports.clear();
        EXPECT_EQ(task->checkRet(c.result, c.report), c.ok);
        ASSERT_EQ(reports.count(), c.code == 0 ? 0 : 1);
        if (c.code != 0) {
            const TaskError e = reports.at(0).at(0).value<TaskError>();
            EXPECT_EQ(e.code, c.code);
            EXPECT_EQ(e.text, c.text);
        }
    }
    // Within one run each report repeats the ones before it, so the last
    // names them all; a failure makes the whole a failure.
    task->setFileList({path});
    reports.clear();
    EXPECT_TRUE(task->checkRet(0, cut));
    EXPECT_FALSE(task->checkRet(1));
    ASSERT_EQ(reports.count(), 2);
    const TaskError last = reports.at(1).at(0).value<TaskError>();
    EXPECT_EQ(last.code, int(TEC_LOAD));
    EXPECT_EQ(last.text, cases.back().text + "\n\n" + loadFailed(path) + missing);
}

} // namespace

// The slicing driver end to end: models loaded through the scene library's
// model manager from generated STL files, the real slicing program, the
// print file read back; and the failures, each leaving no temporary file.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Engine.h"
#include "EngineSingleton.h"
#include "EngineTestKit.h"
#include "GcodeConsume.h"
#include "GcodeParser.h"
#include "GlTestContext.h"
#include "GraphTestObjects.h"
#include "GraphFactory.h"
#include "MeshLoader.h"
#include "ModelManager.h"
#include "PrintFileWriters.h"
#include "RunnerTestKit.h"
#include "SlcStacks.h"
#include "Slicer.h"
#include "SlicerImpl.h"
#include "TempFileMgr.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"
#include "Utils.h"
#include "ZQEngine.h"
#include "ZlgParser.h"

namespace {

struct Progress {
    std::vector<int> values;
    static void record(int percent, void* user) { static_cast<Progress*>(user)->values.push_back(percent); }
    bool neverFalls() const
    {
        for (size_t i = 1; i < values.size(); ++i)
            if (values[i] < values[i - 1])
                return false;
        return true;
    }
};

class SlicerE2E : public testkit::GlTest {
protected:
    void SetUp() override
    {
        testkit::GlTest::SetUp();
        m_models = engine::Engine::processModelManager();
    }

    // A box model loaded from an STL file written into `folder`.
    graph::ModelPtrs boxPlate(const QString& folder, float size)
    {
        const QString path = folder + "/plate.stl";
        const auto mesh = testkit::toMesh<zqmesh::Mesh>(testkit::box({-size / 2, -size / 2, 0}, {size / 2, size / 2, size}));
        graph::ModelPtrs models;
        if (zqmesh::MeshLoader::saveMesh(path.toStdString(), {{mesh, zqmesh::Matrix4::identity}}, true, nullptr,
                                         nullptr) != 0)
            return models;
        bool meshError = false;
        m_models->loadModel(models, meshError, path, nullptr, nullptr);
        QFile::remove(path);
        return models;
    }

    // A contour stack of `layers` squares of `half` mm, loaded from an SLC
    // file written into `folder`.
    graph::ModelPtr squareStack(const QString& folder, float half, int layers)
    {
        const QString path = folder + "/stack.slc";
        const auto stack = graphtest::stackOf({graphtest::square(0, 0, half)}, layers);
        graph::ModelPtrs models;
        if (zqmesh::MeshLoader::saveSlcModel(stack, path.toStdString(), zqmesh::Matrix4::identity, nullptr, nullptr) !=
            0)
            return nullptr;
        bool meshError = false;
        m_models->loadModel(models, meshError, path, nullptr, nullptr);
        QFile::remove(path);
        return models.size() == 1 ? models[0] : nullptr;
    }

    graph::ModelManager* m_models = nullptr;
};

// Files of the run are those with a process id in their names.
QStringList runFiles(const QTemporaryDir& dir)
{
    QStringList left;
    for (const QString& f : enginetest::entries(dir))
        if (f.startsWith("ZQTemp"))
            left << f;
    return left;
}

} // namespace

TEST(SlicerDriver, ErrorTextsAndAStopWithoutSlice)
{
    std::unique_ptr<engine::Slicer> slicer(engine::EngineFactory().createSlicer());
    ASSERT_TRUE(slicer);
    EXPECT_EQ(slicer->stopSlice(), 0);
    const std::pair<int, const char*> texts[] = {{0, ""},
                                                 {1, ""},
                                                 {7, ""},
                                                 {-1, "Unknown Fail"},
                                                 {2, "Gcode Converter Fail"},
                                                 {3, "File Operation Fail"},
                                                 {4, "Process Operation Fail"},
                                                 {5, "Parse Config File Fail"}};
    for (const auto& t : texts) EXPECT_EQ(slicer->getErrorString(t.first), QString(t.second)) << t.first;
}

#ifdef ZQSLICER_DLP
TEST_F(SlicerE2E, CubePlateToZlgLeavesOnlyThePrintFile)
{
    QTemporaryDir dir;
    const graph::ModelPtrs plate = boxPlate(dir.path(), 10.0f);
    ASSERT_EQ(plate.size(), 1u);
    const engine::SliceProfile request = runnertest::requestIn(dir.path(), ZQSLICER_DLP);
    std::unique_ptr<engine::Slicer> slicer(engine::EngineFactory().createSlicer());
    Progress progress;
    const QString output = dir.path() + "/cube.ZLG";
    QImage preview(64, 48, QImage::Format_ARGB32);
    preview.fill(Qt::red);
    ASSERT_EQ(slicer->slice(output, plate, request, &preview, &preview, &Progress::record, &progress), 0);

    zqmesh::ZlgData zlg;
    ASSERT_EQ(zqmesh::ZlgParser::loadZlg(output.toStdString(), zlg), 0);
    EXPECT_EQ(zlg.layers.size(), 100u); // 10 mm at 0.1 mm
    ASSERT_FALSE(progress.values.empty());
    // The program's share runs from 1 to 60 (a fast program may start
    // above 1), then the conversion's 60 to 100.
    EXPECT_GE(progress.values.front(), 1);
    EXPECT_LE(progress.values.front(), 60);
    EXPECT_EQ(progress.values.back(), 100);
    EXPECT_TRUE(progress.neverFalls());
    EXPECT_NE(std::find(progress.values.begin(), progress.values.end(), 60), progress.values.end());
    EXPECT_TRUE(runFiles(dir).isEmpty()) << runFiles(dir).join(' ').toStdString();
}
#endif

// Every failure removes the run's files once the program has ended.
TEST_F(SlicerE2E, FailuresAnswerByCodeAndLeaveNoTemporaryFiles)
{
    QTemporaryDir dir;
    const graph::ModelPtrs plate = boxPlate(dir.path(), 10.0f);
    ASSERT_EQ(plate.size(), 1u);
    struct Case {
        const char* what;
        QString program;
        int code;
        const char* printed;
    };
    const Case cases[] = {
        {"a program that fails", runnertest::script(dir.path(), "fails.sh", "echo 'No Model To Slice'\nexit 255"), -1,
         "No Model To Slice"},
        {"a program that ends well but writes nothing", runnertest::script(dir.path(), "quiet.sh", "exit 0"), 2,
         "ZQConverter Fail!"},
        {"no program", dir.path() + "/missing-program", 4, "zqslicer Caller Start Fail!"},
    };
    for (const Case& c : cases) {
        const engine::SliceProfile request = runnertest::requestIn(dir.path(), c.program);
        std::unique_ptr<engine::Slicer> slicer(engine::EngineFactory().createSlicer());
        testing::internal::CaptureStdout();
        const int code = slicer->slice(dir.path() + "/out.zlg", plate, request, nullptr, nullptr, nullptr, nullptr);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, c.code) << c.what;
        EXPECT_NE(out.find(c.printed), std::string::npos) << c.what << ": " << out;
        EXPECT_TRUE(runFiles(dir).isEmpty()) << c.what << ": " << runFiles(dir).join(' ').toStdString();
        EXPECT_FALSE(QFile::exists(dir.path() + "/out.zlg")) << c.what;
    }
}

// A stop while the program runs, sent from another thread once the program
// has reported its first progress: 1 within about a second, the program
// killed, no 100, no output and no temporary files.
TEST_F(SlicerE2E, StopDuringTheProgramRun)
{
    QTemporaryDir dir;
    const graph::ModelPtrs plate = boxPlate(dir.path(), 10.0f);
    ASSERT_EQ(plate.size(), 1u);
    const QString slow = runnertest::script(dir.path(), "slow.sh", "echo 'progress: 0.2'\nsleep 30\nexit 0");
    const engine::SliceProfile request = runnertest::requestIn(dir.path(), slow);
    std::unique_ptr<engine::Slicer> slicer(engine::EngineFactory().createSlicer());
    struct Reports {
        Progress progress;
        std::mutex mutex;
        std::condition_variable seen;
        static void record(int percent, void* user)
        {
            auto* r = static_cast<Reports*>(user);
            std::lock_guard<std::mutex> lock(r->mutex);
            Progress::record(percent, &r->progress);
            r->seen.notify_all();
        }
    } reports;
    std::thread stopper([&] {
        std::unique_lock<std::mutex> lock(reports.mutex);
        // The program's 0.2 is 12 percent of the share up to 60.
        reports.seen.wait(lock, [&] {
            return !reports.progress.values.empty() && reports.progress.values.back() >= 12;
        });
        slicer->stopSlice();
    });
    const auto started = std::chrono::steady_clock::now();
    const int code = slicer->slice(dir.path() + "/out.zlg", plate, request, nullptr, nullptr, &Reports::record,
                                   &reports);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    stopper.join();
    const Progress& progress = reports.progress;
    EXPECT_EQ(code, 1);
    EXPECT_LT(seconds, 5.0);
    EXPECT_EQ(std::find(progress.values.begin(), progress.values.end(), 100), progress.values.end());
    EXPECT_FALSE(QFile::exists(dir.path() + "/out.zlg"));
    EXPECT_TRUE(runFiles(dir).isEmpty()) << runFiles(dir).join(' ').toStdString();
}

#ifdef ZQSLICER_DLP
namespace {

// A run of the program's kind that asks its driver to stop when it reaches
// one stage, as a stop from the GUI thread arriving at that moment would,
// and marks when the program has ended.
class StoppingRun : public engine::ZQEngine {
public:
    StoppingRun(engine::Slicer* driver, int stage, std::atomic<bool>* ended)
        : m_driver(driver), m_stage(stage), m_ended(ended)
    {
    }

protected:
    void reached(Stage stage) override
    {
        if (stage == Stage::ProgramEnded)
            *m_ended = true;
        if (int(stage) == m_stage)
            m_driver->stopSlice();
    }

private:
    engine::Slicer* m_driver;
    int m_stage;
    std::atomic<bool>* m_ended;
};

} // namespace

// A stop at each moment of a slice ends it with 1, no output, no 100 and
// no temporary file: while the driver makes its run, after the models are
// written (the program is then never started), once the program runs,
// between the two previews, once the program has ended, and while the
// output is converted (a layer file, and a container, which has no layers
// to stop between). The program here marks that it was started, then runs
// the real slicing program.
TEST_F(SlicerE2E, AStopAtAnyMomentEndsItStoppedWithoutFiles)
{
    QTemporaryDir dir;
    const graph::ModelPtrs plate = boxPlate(dir.path(), 10.0f);
    ASSERT_EQ(plate.size(), 1u);
    const QString marker = dir.path() + "/started";
    const QString program = runnertest::script(
        dir.path(), "marked.sh",
        "touch '" + marker.toStdString() + "'\nexec '" + std::string(ZQSLICER_DLP) + "' \"$@\"");
    const engine::SliceProfile request = runnertest::requestIn(dir.path(), program);
    QImage preview(64, 48, QImage::Format_ARGB32);
    preview.fill(Qt::red);
    using Stage = engine::ZQEngine::Stage;
    constexpr int kMaking = -1, kByReport = -2;
    const struct {
        const char* what;
        int stage;        // the stage whose arrival stops it, or kMaking / kByReport
        int stopAbove;    // kByReport: a report above this percent stops it, or
        int afterEnd;     // the report of this number after the program's end
        const char* out;
        bool started;     // false: the program must never have run
    } cases[] = {
        {"while the run is made", kMaking, 0, 0, "out.zlg", false},
        {"after the models are written", int(Stage::ModelsWritten), 0, 0, "out.zlg", false},
        {"once the program runs", int(Stage::ProgramStarted), 0, 0, "out.zlg", true},
        {"between the previews", int(Stage::PreviewWritten), 0, 0, "out.zlg", true},
        {"once the program has ended", int(Stage::ProgramEnded), 0, 0, "out.zlg", true},
        // The converter's first report (its 0), before any layer.
        {"as the conversion begins", kByReport, 0, 2, "out.zlg", true},
        {"while the layers are converted", kByReport, 60, 0, "out.zlg", true},
        {"while a container is written", kByReport, 0, 2, "out.svgx", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(marker);
        std::atomic<bool> ended{false};
        engine::Slicer* driver = nullptr;
        int made = 0;
        // The first run stops; the next is the program's own.
        std::unique_ptr<engine::Slicer> slicer(new engine::SlicerImpl([&]() -> std::shared_ptr<engine::Engine> {
            if (made++ > 0)
                return std::make_shared<engine::ZQEngine>();
            if (c.stage == kMaking)
                driver->stopSlice();
            return std::make_shared<StoppingRun>(driver, c.stage, &ended);
        }));
        driver = slicer.get();
        struct Stopper {
            engine::Slicer* driver;
            const std::atomic<bool>* ended;
            int above, afterEnd;
            std::vector<int> values;
            int sinceEnd = 0;
            static void record(int percent, void* user)
            {
                auto* s = static_cast<Stopper*>(user);
                s->values.push_back(percent);
                if (*s->ended)
                    ++s->sinceEnd;
                if ((s->above > 0 && percent > s->above) || (s->afterEnd > 0 && s->sinceEnd == s->afterEnd))
                    s->driver->stopSlice();
            }
        } stopper{driver, &ended, c.stopAbove, c.afterEnd, {}};
        const QString output = dir.path() + "/" + c.out;
        testing::internal::CaptureStdout();
        const int code = slicer->slice(output, plate, request, &preview, &preview, &Stopper::record, &stopper);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, 1);
        if (!c.started) { // a program killed at once may not have got as far as its mark
            EXPECT_FALSE(QFile::exists(marker));
        }
        EXPECT_FALSE(QFile::exists(output));
        if (c.stage != kByReport) { // the converter reports its end even after a stop
            EXPECT_EQ(std::count(stopper.values.begin(), stopper.values.end(), 100), 0)
                << testing::PrintToString(stopper.values);
        }
        EXPECT_TRUE(runFiles(dir).isEmpty()) << runFiles(dir).join(' ').toStdString();
        // The driver is whole again: its next slice is not stopped.
        EXPECT_EQ(slicer->slice(output, plate, runnertest::requestIn(dir.path(), ZQSLICER_DLP), nullptr, nullptr,
                                nullptr, nullptr),
                  0);
        EXPECT_TRUE(QFile::remove(output));
    }
}
#endif

// A preview that cannot be saved is a file failure, not a print file
// without previews.
TEST_F(SlicerE2E, APreviewThatCannotBeSavedIsAFileFailure)
{
    QTemporaryDir dir;
    const graph::ModelPtrs plate = boxPlate(dir.path(), 10.0f);
    ASSERT_EQ(plate.size(), 1u);
    const QString quick = runnertest::script(dir.path(), "quick.sh", "exit 0");
    const engine::SliceProfile request = runnertest::requestIn(dir.path(), quick);
    std::unique_ptr<engine::Slicer> slicer(engine::EngineFactory().createSlicer());
    const QImage empty; // no pixels: no image file can hold it
    testing::internal::CaptureStdout();
    const int code = slicer->slice(dir.path() + "/out.zlg", plate, request, &empty, nullptr, nullptr, nullptr);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 3);
    EXPECT_EQ(slicer->getErrorString(code), "File Operation Fail");
    EXPECT_TRUE(runFiles(dir).isEmpty()) << runFiles(dir).join(' ').toStdString();
}

// Mesh models go to one file per extruder: type 1 to "ZQTemp1", the others
// to "ZQTemp0"; a list without type-1 models writes no "ZQTemp1".
TEST_F(SlicerE2E, TemporaryModelFilesByExtruder)
{
    QTemporaryDir dir;
    graph::ModelPtrs models;
    for (int i = 0; i < 3; ++i) {
        const graph::ModelPtrs one = boxPlate(dir.path(), 4.0f + float(i));
        ASSERT_EQ(one.size(), 1u);
        models.push_back(one[0]);
    }
    m_models->setMeshExtruder(models[0], graph::ET_SECOND);
    m_models->setMeshExtruder(models[1], graph::ET_FIRST);
    m_models->setMeshExtruder(models[2], graph::ET_SECOND);
    engine::SliceProfile request = runnertest::requestIn(dir.path(), "unused");
    request.supportExtruder = 0;
    struct Case {
        const char* what;
        graph::ModelPtrs models;
        std::vector<QString> files;
        std::vector<size_t> triangles;
    };
    const Case cases[] = {
        {"two of type 2, one of type 1", models, {"ZQTemp0", "ZQTemp1"}, {24, 12}},
        {"type 2 only", {models[0], models[2]}, {"ZQTemp0"}, {24}},
        {"type 1 only", {models[1]}, {"ZQTemp1"}, {12}},
    };
    for (const Case& c : cases) {
        engine::ZQEngine run;
        engine::Singleton<engine::TempFileMgr>::getInstance()->setPath(dir.path());
        run.processTempFile(request);
        run.saveTempModel(c.models, request);
        ASSERT_EQ(run.tempModels().size(), c.files.size()) << c.what;
        for (size_t i = 0; i < c.files.size(); ++i) {
            const engine::ZQModel& m = run.tempModels()[i];
            EXPECT_EQ(m.type, engine::MT_MODEL) << c.what;
            EXPECT_TRUE(QFileInfo(m.path).fileName().startsWith(c.files[i] + "_")) << c.what;
            const zqmesh::MeshPtr mesh = zqmesh::MeshLoader::loadMesh(m.path.toStdString(), nullptr, nullptr);
            ASSERT_TRUE(mesh) << c.what;
            EXPECT_EQ(mesh->triangleCount(), c.triangles[i]) << c.what;
        }
        run.removeTempFile();
        EXPECT_TRUE(runFiles(dir).isEmpty()) << c.what;
    }
}

// Time and material of a "gx" file are those of the preview model of the
// same moves, tool 0 first; written back into its header they read again.
TEST_F(SlicerE2E, PrintTimeAndMaterialByTool)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/print.gx";
    ASSERT_TRUE(enginetest::writeBytes(path, testkit::gxFile(testkit::samplePrint(6, 0.2), 0, 0, 0)));

    graph::GcodeParser parser;
    std::vector<graph::LayerCommand> layers;
    ASSERT_EQ(parser.loadGcode(path.toStdString(), layers, nullptr, nullptr), 0);
    graph::GcodeConsume record(layers);
    const float tool0 = record.getExtrusionConsume(2), tool1 = record.getExtrusionConsume(1);
    ASSERT_GT(tool0, 0.0f);
    ASSERT_GT(tool1, 0.0f);
    ASSERT_NE(tool0, tool1); // so the order shows

    float minutes = -1, first = -1, second = -1;
    engine::Utils::getPrintTimeAndMaterial(path, minutes, first, second);
    EXPECT_FLOAT_EQ(minutes, record.getTimeConsume());
    EXPECT_FLOAT_EQ(first, tool0);
    EXPECT_FLOAT_EQ(second, tool1);

    ASSERT_EQ(engine::Utils::updatePrintTimeAndMaterial(path, minutes, first, second), 0);
    graph::GcodeParser again;
    ASSERT_EQ(again.loadGcode(path.toStdString(), layers, nullptr, nullptr), 0);
    EXPECT_NEAR(again.getPrintTime(), minutes, 1.0 / 60);
    EXPECT_NEAR(again.getExtrusionConsume(2), first, 0.001);
    EXPECT_NEAR(again.getExtrusionConsume(1), second, 0.001);

    // A file that cannot be read gives zeros.
    engine::Utils::getPrintTimeAndMaterial(dir.path() + "/none.gx", minutes, first, second);
    EXPECT_EQ(minutes, 0.0f);
    EXPECT_EQ(first, 0.0f);
    EXPECT_EQ(second, 0.0f);
}

#ifdef ZQSLICER_DLP
// Other outputs: the program's share runs to 99, then 100; ".svgx" holds
// the program's SVG. Two slices in a row leave only their outputs, and the
// first removes the files of an instance that no longer runs.
TEST_F(SlicerE2E, SvgxOutputsInARowAndFilesOfAnEndedInstance)
{
    QTemporaryDir dir;
    const graph::ModelPtrs plate = boxPlate(dir.path(), 10.0f);
    ASSERT_EQ(plate.size(), 1u);
    // Left by a process 999999 that ran before and crashed.
    ASSERT_TRUE(enginetest::writeBytes(dir.path() + "/ZQTemp_999999.svg", "<svg/>"));
    ASSERT_TRUE(enginetest::writeBytes(dir.path() + "/ZQTemp0_999999.zqm", "x"));
    const engine::SliceProfile request = runnertest::requestIn(dir.path(), ZQSLICER_DLP);
    std::unique_ptr<engine::Slicer> slicer(engine::EngineFactory().createSlicer());
    for (const char* name : {"first.svgx", "second.svgx"}) {
        Progress progress;
        const QString output = dir.path() + "/" + name;
        ASSERT_EQ(slicer->slice(output, plate, request, nullptr, nullptr, &Progress::record, &progress), 0) << name;
        const std::string bytes = enginetest::readBytes(output);
        EXPECT_EQ(bytes.compare(0, 10, "DLP-II 1.1"), 0) << name;
        EXPECT_NE(bytes.find("<svg"), std::string::npos) << name;
        EXPECT_NE(bytes.find("layer-99"), std::string::npos) << name; // 100 layers of 0.1 mm
        ASSERT_GE(progress.values.size(), 2u) << name;
        EXPECT_TRUE(progress.neverFalls()) << name;
        EXPECT_LE(progress.values.front(), 99) << name;
        EXPECT_EQ(progress.values.back(), 100) << name;
        EXPECT_NE(std::find(progress.values.begin(), progress.values.end(), 99), progress.values.end()) << name;
        EXPECT_TRUE(runFiles(dir).isEmpty()) << name << ": " << runFiles(dir).join(' ').toStdString();
    }
}
#endif

// A temporary folder that cannot be made (its parent is a file, which no
// rights get around): 3, "File Operation Fail", and no file written into
// another folder instead.
TEST_F(SlicerE2E, UnusableTemporaryFolderIsAFileFailure)
{
    QTemporaryDir dir;
    const graph::ModelPtrs plate = boxPlate(dir.path(), 10.0f);
    ASSERT_EQ(plate.size(), 1u);
    ASSERT_TRUE(enginetest::writeBytes(dir.path() + "/plain-file", "x"));
    engine::SliceProfile request = runnertest::requestIn(dir.path(), runnertest::script(dir.path(), "q.sh", "exit 0"));
    request.tempPath = dir.path() + "/plain-file/temp";
    std::unique_ptr<engine::Slicer> slicer(engine::EngineFactory().createSlicer());
    testing::internal::CaptureStdout();
    const int code = slicer->slice(dir.path() + "/out.zlg", plate, request, nullptr, nullptr, nullptr, nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 3);
    EXPECT_EQ(slicer->getErrorString(code), "File Operation Fail");
    EXPECT_NE(out.find("Fail To Make Temporary Folder!"), std::string::npos) << out;
    EXPECT_FALSE(QFile::exists(dir.path() + "/out.zlg"));
    // Nothing was written elsewhere instead (the working folder, say).
    EXPECT_TRUE(QDir::current().entryList({"ZQTemp*"}, QDir::Files).isEmpty());
}

// Supports and holes as temporary files: by the request's support extruder
// (0 none, 3 names with 1, else 0), only the kinds that occur, one hole
// file for the holes of every model, in the list order models, posts, tips,
// bottom tips, holes.
TEST_F(SlicerE2E, TemporarySupportAndHoleFiles)
{
    QTemporaryDir dir;
    const graph::ModelPtrs a = boxPlate(dir.path(), 10.0f);
    const graph::ModelPtrs b = boxPlate(dir.path(), 8.0f);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    graphtest::attachSupport(a[0], {{3, 3, 5}, {3, 3, 3}, {3, 3, 0}});
    graphtest::attachHole(a[0], {5, 0, 5}, {1, 0, 0});
    graphtest::attachHole(b[0], {4, 0, 4}, {1, 0, 0});
    int tips = 0, bottomTips = 0, posts = 0;
    m_models->getSupportPartCount(tips, bottomTips, posts, a[0]);
    ASSERT_GT(tips, 0);
    ASSERT_GT(posts, 0);
    ASSERT_EQ(bottomTips, 0); // a support standing on the plate
    // Posts without tips: a support ending neither on a model nor on the plate.
    const graph::ModelPtrs lone = boxPlate(dir.path(), 6.0f);
    ASSERT_EQ(lone.size(), 1u);
    const graph::SupportPtr bare = graphtest::makeSupport({{6, 0, 4}, {6, 0, 2}}, false, false);
    lone[0]->addSupport(bare);
    bare->setParentModel(lone[0], true);
    int bareTips = 0, bareBottomTips = 0, barePosts = 0;
    m_models->getSupportPartCount(bareTips, bareBottomTips, barePosts, lone[0]);
    ASSERT_EQ(bareTips, 0);
    ASSERT_EQ(bareBottomTips, 0);
    ASSERT_GT(barePosts, 0);
    struct Case {
        const char* what;
        int supportExtruder;
        std::vector<std::pair<QString, engine::ZQModelType>> files;
        graph::ModelPtrs models;
    };
    const graph::ModelPtrs both = {a[0], b[0]};
    const Case cases[] = {
        {"no support files",
         0,
         {{"ZQTemp0", engine::MT_MODEL}, {"ZQTempHole", engine::MT_MAKE_HOLE}},
         both},
        {"posts without tips give only the post file",
         1,
         {{"ZQTemp0", engine::MT_MODEL}, {"ZQTempSup0", engine::MT_POST_SUPPORT}},
         lone},
        {"supports named with 0",
         1,
         {{"ZQTemp0", engine::MT_MODEL},
          {"ZQTempSup0", engine::MT_POST_SUPPORT},
          {"ZQTempSupTip0", engine::MT_POST_SUPPORT_TIP},
          {"ZQTempHole", engine::MT_MAKE_HOLE}},
         both},
        {"supports named with 1",
         3,
         {{"ZQTemp0", engine::MT_MODEL},
          {"ZQTempSup1", engine::MT_POST_SUPPORT},
          {"ZQTempSupTip1", engine::MT_POST_SUPPORT_TIP},
          {"ZQTempHole", engine::MT_MAKE_HOLE}},
         both},
    };
    for (const Case& c : cases) {
        engine::SliceProfile request = runnertest::requestIn(dir.path(), "unused");
        request.supportExtruder = c.supportExtruder;
        engine::ZQEngine run;
        engine::Singleton<engine::TempFileMgr>::getInstance()->setPath(dir.path());
        run.processTempFile(request);
        run.saveTempModel(c.models, request);
        ASSERT_EQ(run.tempModels().size(), c.files.size()) << c.what;
        for (size_t i = 0; i < c.files.size(); ++i) {
            const engine::ZQModel& m = run.tempModels()[i];
            EXPECT_TRUE(QFileInfo(m.path).fileName().startsWith(c.files[i].first + "_")) << c.what << " " << i;
            EXPECT_EQ(m.type, c.files[i].second) << c.what << " " << i;
            EXPECT_TRUE(QFile::exists(m.path)) << c.what << " " << i;
        }
        EXPECT_EQ(runFiles(dir).size(), int(c.files.size())) << c.what;
        run.removeTempFile();
        EXPECT_TRUE(runFiles(dir).isEmpty()) << c.what;
    }
}

// Contour stacks go to files of their own, one each, numbered per extruder
// (type 1 "ZQTempSlcL", the others "ZQTempSlcR") in the list order and
// before the mesh files; each reads back with its layers.
TEST_F(SlicerE2E, ContourStacksAsTemporaryFiles)
{
    QTemporaryDir dir;
    const graph::ModelPtr first = squareStack(dir.path(), 3.0f, 20);
    const graph::ModelPtr second = squareStack(dir.path(), 2.0f, 30);
    const graph::ModelPtr other = squareStack(dir.path(), 1.0f, 40);
    ASSERT_TRUE(first && second && other);
    ASSERT_NE(m_models->getModelType(first), 0);
    const graph::ModelPtrs mesh = boxPlate(dir.path(), 5.0f);
    ASSERT_EQ(mesh.size(), 1u);
    m_models->setMeshExtruder(first, graph::ET_FIRST);
    m_models->setMeshExtruder(second, graph::ET_FIRST);
    m_models->setMeshExtruder(other, graph::ET_SECOND);
    m_models->setMeshExtruder(mesh[0], graph::ET_SECOND);
    struct File {
        QString name;
        engine::ZQModelType type;
        size_t layers; // contour stacks only
    };
    struct Case {
        const char* what;
        graph::ModelPtrs models;
        std::vector<File> files;
    };
    const Case cases[] = {
        {"two stacks of type 1",
         {first, second},
         {{"ZQTempSlcL0", engine::MT_SLC, 20}, {"ZQTempSlcL1", engine::MT_SLC, 30}}},
        {"stacks of both kinds and a mesh",
         {mesh[0], other, first, second},
         {{"ZQTempSlcR0", engine::MT_SLC, 40},
          {"ZQTempSlcL0", engine::MT_SLC, 20},
          {"ZQTempSlcL1", engine::MT_SLC, 30},
          {"ZQTemp0", engine::MT_MODEL, 0}}},
    };
    engine::SliceProfile request = runnertest::requestIn(dir.path(), "unused");
    request.supportExtruder = 0;
    for (const Case& c : cases) {
        engine::ZQEngine run;
        engine::Singleton<engine::TempFileMgr>::getInstance()->setPath(dir.path());
        run.processTempFile(request);
        run.saveTempModel(c.models, request);
        ASSERT_EQ(run.tempModels().size(), c.files.size()) << c.what;
        for (size_t i = 0; i < c.files.size(); ++i) {
            const engine::ZQModel& m = run.tempModels()[i];
            const QString name = QFileInfo(m.path).fileName();
            EXPECT_TRUE(name.startsWith(c.files[i].name + "_")) << c.what << ": " << name.toStdString();
            EXPECT_EQ(m.type, c.files[i].type) << c.what << " " << i;
            if (m.type != engine::MT_SLC)
                continue;
            EXPECT_TRUE(name.endsWith(".slc")) << c.what;
            const auto stack = zqmesh::MeshLoader::loadSlcModel(m.path.toStdString(), nullptr, nullptr);
            ASSERT_TRUE(stack) << c.what << " " << i;
            EXPECT_EQ(stack->layers.size(), c.files[i].layers) << c.what << " " << i;
        }
        run.removeTempFile();
        EXPECT_TRUE(runFiles(dir).isEmpty()) << c.what;
    }
}

#ifdef ZQSLICER_DLP
namespace {

struct SlicedLayer {
    float z = 0;
    double area = 0; // mm2, pixels at least half lit
};

// The layers of a print file: the top of each and its lit area.
std::vector<SlicedLayer> readLayers(const QString& path, const engine::SliceProfile& request)
{
    std::vector<SlicedLayer> out;
    zqmesh::ZlgData zlg;
    if (zqmesh::ZlgParser::loadZlg(path.toStdString(), zlg) != 0)
        return out;
    double full = 0;
    std::vector<std::vector<uint8_t>> images;
    for (size_t i = 0; i < zlg.layers.size(); ++i) {
        images.push_back(enginetest::decodeLayer(zlg, i));
        for (uint8_t v : images.back()) full = std::max(full, double(v));
    }
    const double pixel = double(request.projectionX) / request.resolutionX *
                         (double(request.projectionY) / request.resolutionY);
    for (size_t i = 0; i < zlg.layers.size(); ++i)
        out.push_back({zlg.layers[i].z, double(enginetest::litCount(images[i], full / 2)) * pixel});
    return out;
}

} // namespace

// Sliced plates read back layer by layer: a 10 mm cube has its layers at
// 0.1 mm steps with the cube's cross-section lit; with a support beside it
// the low layers light the post too, and a hole drilled into its side
// darkens the layers it crosses.
TEST_F(SlicerE2E, SlicedPlatesShowTheirPartsLayerByLayer)
{
    QTemporaryDir dir;
    const engine::SliceProfile request = runnertest::requestIn(dir.path(), ZQSLICER_DLP);
    const double pixel = double(request.projectionX) / request.resolutionX;
    const double cubeEdge = 0.5 * 40.0 * pixel; // half a pixel along the outline

    const graph::ModelPtrs cube = boxPlate(dir.path(), 10.0f);
    ASSERT_EQ(cube.size(), 1u);
    std::unique_ptr<engine::Slicer> slicer(engine::EngineFactory().createSlicer());
    ASSERT_EQ(slicer->slice(dir.path() + "/cube.zlg", cube, request, nullptr, nullptr, nullptr, nullptr), 0);
    const std::vector<SlicedLayer> plain = readLayers(dir.path() + "/cube.zlg", request);
    ASSERT_EQ(plain.size(), 100u);
    for (size_t i = 0; i < plain.size(); ++i) {
        EXPECT_NEAR(plain[i].z, 0.1 * double(i + 1), 1e-4) << "layer " << i;
        EXPECT_NEAR(plain[i].area, 100.0, cubeEdge + 0.01) << "layer " << i;
    }

    // The same cube with a post at x = 8 from 3 mm down to the plate and a
    // hole drilled at 7 mm.
    const graph::ModelPtrs dressed = boxPlate(dir.path(), 10.0f);
    ASSERT_EQ(dressed.size(), 1u);
    graphtest::attachSupport(dressed[0], {{8, 0, 3}, {8, 0, 1.5f}, {8, 0, 0}});
    graphtest::attachHole(dressed[0], {5, 0, 7}, {1, 0, 0});
    ASSERT_EQ(slicer->slice(dir.path() + "/dressed.zlg", dressed, request, nullptr, nullptr, nullptr, nullptr), 0);
    const std::vector<SlicedLayer> layers = readLayers(dir.path() + "/dressed.zlg", request);
    ASSERT_GE(layers.size(), plain.size());
    const double onePixel = pixel * pixel;
    for (size_t i = 0; i < plain.size(); ++i) {
        EXPECT_NEAR(layers[i].z, plain[i].z, 1e-4) << "layer " << i;
        const double z = plain[i].z;
        if (z < 2.0) {
            EXPECT_GT(layers[i].area, plain[i].area + onePixel) << "post missing at layer " << i;
        } else if (z > 6.9 && z < 7.1) {
            EXPECT_LT(layers[i].area, plain[i].area - onePixel) << "hole missing at layer " << i;
        } else if (z > 4.0 && z < 5.5) {
            EXPECT_NEAR(layers[i].area, plain[i].area, onePixel * 2) << "layer " << i;
        }
    }
    EXPECT_TRUE(runFiles(dir).isEmpty()) << runFiles(dir).join(' ').toStdString();
}

// A stop while the layers are converted: 1 at the next layer, no print
// file and no temporary files.
TEST_F(SlicerE2E, StopDuringTheConversion)
{
    QTemporaryDir dir;
    const graph::ModelPtrs plate = boxPlate(dir.path(), 10.0f);
    ASSERT_EQ(plate.size(), 1u);
    const engine::SliceProfile request = runnertest::requestIn(dir.path(), ZQSLICER_DLP);
    std::unique_ptr<engine::Slicer> slicer(engine::EngineFactory().createSlicer());
    struct Stopper {
        engine::Slicer* slicer;
        std::vector<int> values;
        static void record(int percent, void* user)
        {
            auto* s = static_cast<Stopper*>(user);
            s->values.push_back(percent);
            if (percent > 60) // the conversion's share
                s->slicer->stopSlice();
        }
    } stopper{slicer.get(), {}};
    const QString output = dir.path() + "/cube.zlg";
    testing::internal::CaptureStdout();
    const int code = slicer->slice(output, plate, request, nullptr, nullptr, &Stopper::record, &stopper);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 1);
    ASSERT_FALSE(stopper.values.empty());
    // The conversion's first step past 60 stopped it at the next layer;
    // the converter then reports the end of its range, as it does on every
    // path.
    const auto converting = std::count_if(stopper.values.begin(), stopper.values.end(),
                                          [](int v) { return v > 60 && v < 100; });
    EXPECT_EQ(converting, 1) << testing::PrintToString(stopper.values);
    EXPECT_FALSE(QFile::exists(output));
    EXPECT_TRUE(runFiles(dir).isEmpty()) << runFiles(dir).join(' ').toStdString();
}
#endif

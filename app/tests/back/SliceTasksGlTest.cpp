// The slice task on the real task thread: the plate of the real scene sliced
// by the real slicing program (or by small scripts standing in for it), the
// print file read back, and a stop or a failure as TaskMgr announces it.

#include <QDir>
#include <QFile>
#include <QImage>

#include <atomic>
#include <memory>
#include <thread>

#include "RunnerTestKit.h"
#include "SliceMgr.h"
#include "SlicerImpl.h"
#include "TaskRunGlKit.h"
#include "TaskSlice.h"
#include "ZQEngine.h"
#include "ZlgParser.h"

namespace {

using namespace facadetest;
using namespace tasktest;

QImage filled(int width, int height, Qt::GlobalColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Layers of a sliced-layer file, -1 when it does not read back.
long layerCount(const QString& path)
{
    zqmesh::ZlgData data;
    if (zqmesh::ZlgParser::loadZlg(path.toStdString(), data) != 0)
        return -1;
    return long(data.layers.size());
}

class SliceTasksGl : public TaskRunGl {
protected:
    // A request whose configuration and temporary files live in the test's
    // folder, run by `program`.
    engine::SliceProfile request(const QString& program) const
    {
        return runnertest::requestIn(apptest::testTemp(), program);
    }

    // An executable script in the test's folder standing in for the program.
    QString script(const QString& name, const std::string& body) const
    {
        return runnertest::script(apptest::testTemp(), name, body);
    }

    // A slice task set up for `program` writing `outFile`, with two empty
    // previews.
    TaskSlice* sliceTask(const QString& program, const QString& outFile)
    {
        auto* task = make<TaskSlice>();
        QImage none0, none1;
        task->setArgs(request(program), outFile, none0, none1);
        return task;
    }

    static void expectSlicingError(const Outcome& out)
    {
        EXPECT_TRUE(out.stopped);
        EXPECT_FALSE(out.finished);
        EXPECT_FALSE(out.aborted);
        ASSERT_EQ(out.errors.size(), 1u);
        EXPECT_EQ(out.errors.front().code, TEC_PROCESS);
        EXPECT_EQ(out.errors.front().text, TextMgr::text(TI_358_SOMETHING_WENT_WRONG_DURING));
        EXPECT_EQ(out.errors.front().text, QString("Something went wrong during slicing!"));
    }
};

} // namespace

#ifdef ZQSLICER_DLP
// A 10 mm cube becomes 100 layers of 0.1 mm whatever the case of the
// extension; progress rises from 0 to 100 under the task's text; the larger
// preview handed over is the one in the file (none for an empty picture),
// and the next setArgs gives the caller the previous run's pictures back.
TEST_F(SliceTasksGl, CubePlateBecomesALayerFileWhateverTheCase)
{
    const ModelPtr cube = addBox("cube", 0, 0);
    ASSERT_TRUE(cube);
    auto* task = make<TaskSlice>();
    const struct {
        const char* name;
        QSize small, large;
    } cases[] = {{"plate.zlg", {200, 125}, {400, 300}},
                 {"plate.ZLG", {44, 44}, {200, 240}},
                 {"no-preview.zlg", {0, 0}, {0, 0}}}; // the view drew no picture
    QImage previous0, previous1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = tempPath(c.name);
        const QImage small = filled(c.small.width(), c.small.height(), Qt::red);
        const QImage large = filled(c.large.width(), c.large.height(), Qt::blue);
        QImage thumb0 = small, thumb1 = large;
        const long held = cube.use_count();
        task->setArgs(request(ZQSLICER_DLP), out, thumb0, thumb1);
        EXPECT_EQ(thumb0, previous0) << "the caller holds the previous run's pictures";
        EXPECT_EQ(thumb1, previous1);

        const Outcome& result = run(task);
        expectFinished(result, TextMgr::text(TI_166_SLICING_MODEL));
        EXPECT_FALSE(result.aborted);
        EXPECT_EQ(result.progress.front().progress, 0);
        EXPECT_EQ(result.progress.back().progress, 100);
        EXPECT_TRUE(result.progressNeverFalls());
        for (const TaskStatus& s : result.progress)
            EXPECT_EQ(s.text, TextMgr::text(TI_166_SLICING_MODEL));
        EXPECT_EQ(layerCount(out), 100);
        zqmesh::ZlgData data;
        ASSERT_EQ(zqmesh::ZlgParser::loadZlg(out.toStdString(), data), 0);
        EXPECT_EQ(data.previewWidth, c.large.width());
        EXPECT_EQ(data.previewHeight, c.large.height());
        EXPECT_EQ(cube.use_count(), held) << "the task lets the models go";
        previous0 = small;
        previous1 = large;
    }
}

// A stop from the GUI thread while the task runs, once while the program
// runs (a script that would run for half a minute) and once while the
// layers are converted (the real program): aborted, no error, no result
// and no file. The converter reports its end of range even after a stop, so
// the outcome, not the progress, says whether the file was made.
TEST_F(SliceTasksGl, StopDuringTheSliceEndsAborted)
{
    ASSERT_TRUE(addBox("cube", 0, 0));
    const struct {
        const char* what;
        QString program;
        int stopFrom; // percent of the first report the stop follows
    } cases[] = {
        {"while the program runs", script("slow.sh", "echo 'progress: 0.2'\nexec sleep 30"), 1},
        {"while the layers are converted", ZQSLICER_DLP, 61},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString out = tempPath("stopped.zlg");
        TaskSlice* task = sliceTask(c.program, out);
        ProgressGate gate(task, false, c.stopFrom);
        Outcome* result = start(task);
        ASSERT_TRUE(result);
        ASSERT_TRUE(gate.waitInside());
        tasks->abortTask();
        gate.release();
        ASSERT_TRUE(apptest::waitFor([result] { return result->stopped; }));
        EXPECT_TRUE(result->aborted);
        EXPECT_FALSE(result->finished);
        EXPECT_TRUE(result->errors.empty());
        EXPECT_FALSE(QFile::exists(out));
    }
}

// A stop in the first moments of the task, before the driver has a run of
// this slice to stop: as the task begins (held at its first report), between
// the task's own look at the stop and the driver's call (a driver standing
// in that passes the stop on and then slices), and while the driver makes
// its run. Each ends aborted, with no error, no file and no temporary file.
TEST_F(SliceTasksGl, AStopBeforeTheDriverHasARunEndsAborted)
{
    ASSERT_TRUE(addBox("cube", 0, 0));
    // Stops the task, then slices with the real driver.
    struct StopFirst : engine::Slicer {
        std::unique_ptr<engine::Slicer> real{new engine::SlicerImpl};
        int slice(const QString& out, const graph::ModelPtrs& models, const engine::SliceProfile& request,
                  const QImage* p1, const QImage* p2, zqmesh::ProgressCallback callback, void* user) override
        {
            Singleton<TaskMgr>::instance()->abortTask();
            return real->slice(out, models, request, p1, p2, callback, user);
        }
        int stopSlice() override { return real->stopSlice(); }
        QString getErrorString(int code) override { return real->getErrorString(code); }
    };
    enum Moment { AsTheTaskBegins, BeforeTheDriver, WhileTheRunIsMade };
    const struct {
        const char* what;
        Moment moment;
    } cases[] = {
        {"as the task begins", AsTheTaskBegins},
        {"before the driver is called", BeforeTheDriver},
        {"while the driver makes its run", WhileTheRunIsMade},
    };
    SliceMgr* front = Singleton<SliceMgr>::instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<engine::Slicer> driver;
        if (c.moment == BeforeTheDriver)
            driver.reset(new StopFirst);
        else if (c.moment == WhileTheRunIsMade)
            driver.reset(new engine::SlicerImpl([] {
                Singleton<TaskMgr>::instance()->abortTask();
                return std::make_shared<engine::ZQEngine>();
            }));
        else
            driver.reset(new engine::SlicerImpl);
        std::unique_ptr<engine::Slicer> before = front->replaceSlicer(std::move(driver));
        const QString out = tempPath("stopped.zlg");
        TaskSlice* task = sliceTask(ZQSLICER_DLP, out);
        std::unique_ptr<ProgressGate> gate;
        if (c.moment == AsTheTaskBegins)
            gate.reset(new ProgressGate(task, false, 0));
        Outcome* result = start(task);
        ASSERT_TRUE(result);
        if (gate) {
            ASSERT_TRUE(gate->waitInside());
            tasks->abortTask();
            gate->release();
        }
        ASSERT_TRUE(apptest::waitFor([result] { return result->stopped; }));
        front->replaceSlicer(std::move(before));
        EXPECT_TRUE(result->aborted);
        EXPECT_FALSE(result->finished);
        EXPECT_TRUE(result->errors.empty());
        EXPECT_FALSE(QFile::exists(out));
        const QStringList left = QDir(apptest::testTemp()).entryList({"ZQTemp*"}, QDir::Files);
        EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
    }
}
#endif

// Every way the driver fails gives the same one error: no program, a
// program exiting with 255, and a program that ends well but writes no
// layers.
TEST_F(SliceTasksGl, DriverFailuresGiveOneSlicingError)
{
    ASSERT_TRUE(addBox("cube", 0, 0));
    const struct {
        const char* what;
        QString program;
        const char* printed; // what the driver prints for this failure
    } cases[] = {
        {"no program", tempPath("missing-program"), "zqslicer Caller Start Fail!"},
        {"exit 255", script("fails.sh", "echo 'No Model To Slice'\nexit 255"), "No Model To Slice"},
        {"no layers written", script("quiet.sh", "exit 0"), "ZQConverter Fail!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString out = tempPath("failed.zlg");
        testing::internal::CaptureStdout();
        const Outcome& result = run(sliceTask(c.program, out));
        const std::string printed = testing::internal::GetCapturedStdout();
        expectSlicingError(result);
        EXPECT_NE(printed.find(c.printed), std::string::npos) << printed;
        EXPECT_FALSE(QFile::exists(out));
    }
}

// Without a driver nothing is sliced and the caller hears of a failure;
// a stop has nothing to stop.
TEST(SliceFrontEnd, WithoutADriverSliceFailsAndStopDoesNothing)
{
    SliceMgr none(nullptr);
    none.abortSlice();
    std::vector<std::shared_ptr<graph::Model>> models;
    engine::SliceProfile profile;
    QString out = apptest::testTemp() + "/none.zlg";
    int calls = 0;
    const auto count = [](int, void* context) { ++*static_cast<int*>(context); };
    EXPECT_EQ(none.slice(models, profile, QImage(), QImage(), out, count, &calls), -1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(QFile::exists(out));
}

// The task thread's first slice and a stop from the GUI thread may make the
// front end at the same moment: both get the one instance.
TEST(SliceFrontEnd, FirstUseFromTwoThreadsGivesOneInstance)
{
    for (int round = 0; round < 50; ++round) {
        Singleton<SliceMgr>::resetInstance();
        std::atomic<int> ready{0};
        SliceMgr* seen[2] = {nullptr, nullptr};
        const auto use = [&](int k) {
            ++ready;
            while (ready.load() < 2) {
            }
            SliceMgr* mgr = Singleton<SliceMgr>::instance();
            if (k == 1)
                mgr->abortSlice();
            seen[k] = mgr;
        };
        std::thread taskThread(use, 0);
        std::thread guiThread(use, 1);
        taskThread.join();
        guiThread.join();
        ASSERT_TRUE(seen[0]) << "round " << round;
        EXPECT_EQ(seen[0], seen[1]) << "round " << round;
        EXPECT_EQ(Singleton<SliceMgr>::existing(), seen[0]) << "round " << round;
    }
}

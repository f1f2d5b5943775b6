// The slicing driver end to end: models loaded through the scene library's
// model manager from generated STL files, the real slicing program, the
// print file read back; and the failures, each leaving no temporary file.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "EngineTestKit.h"
#include "GlTestContext.h"
#include "GraphFactory.h"
#include "ModelManager.h"
#include "RunnerTestKit.h"
#include "Slicer.h"
#include "SlicerImpl.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"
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
        m_models = graph::GraphFactory().createModelManager();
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

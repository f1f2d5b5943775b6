// The runner driving the real slicing program on generated meshes.

#include <signal.h>

#include <cerrno>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "EngineTestKit.h"
#include "RunnerTestKit.h"
#include "ZQCaller.h"

using engine::SliceProfile;
using engine::ZQCaller;
using engine::ZQModel;
using namespace enginetest;
using namespace runnertest;

namespace {

// The program path comes from the ZQSLICER_DLP build definition.
const QString kProgram = QString::fromUtf8(ZQSLICER_DLP);

// The attributes of the layer SVG's print parameters; the whole document
// must be well-formed XML.
QXmlStreamAttributes printParams(const QString& svg, QString* error)
{
    QFile f(svg);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = "cannot open " + svg;
        return {};
    }
    QXmlStreamReader xml(&f);
    QXmlStreamAttributes params;
    // Reads the document to the end so that a syntax error after the parameters is still reported.
    // If printparams occurs more than once, the last one wins.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("printparams"))
            params = xml.attributes();
    }
    // error is only written on failure, so callers pass an empty string and test it afterwards.
    if (xml.hasError())
        *error = xml.errorString();
    return params;
}

struct Job {
    QString svg;
    QString command;
    std::vector<ZQModel> models;
};

// A cube of 20 x 20 x `height` mm standing on the plate, as a ZQM file in `folder`.
Job cubeJob(const QString& folder, double height)
{
    Job job;
    // Fixed names with id 1 inside the given folder.
    job.svg = folder + "/ZQTemp_1.svg";
    job.command = folder + "/ZQTempParam_1.cfg";
    job.models = {{folder + "/ZQTemp0_1.zqm", engine::MT_MODEL}};
    // A failed save is recorded as a test failure, but the job is still returned.
    EXPECT_TRUE(saveZqm(job.models[0].path, testkit::box({-10, -10, 0}, {10, 10, height})));
    return job;
}

} // namespace

TEST(ZQCallerE2E, SlicesCubeWithRisingProgress)
{
    QTemporaryDir dir;
    const Job job = cubeJob(dir.path(), 10.0);
    SliceProfile request = requestIn(dir.path(), kProgram);
    request.config.layerHeight = 0.05f;
    ZQCaller caller;
    ASSERT_EQ(caller.start(job.svg, job.command, job.models, request, 0), 0);
    const std::vector<float> seen = follow(caller);
    EXPECT_TRUE(caller.isNormalExit()) << caller.messages().join('\n').toStdString();
    // Progress must never fall from one turn to the next, and it must finish within 0.01 of 1.0.
    for (size_t k = 1; k < seen.size(); ++k) EXPECT_GE(seen[k], seen[k - 1]) << "turn " << k;
    EXPECT_NEAR(seen.back(), 1.0f, 0.01f);
    EXPECT_TRUE(caller.messages().isEmpty()) << caller.messages().join('\n').toStdString();

    QString error;
    const QXmlStreamAttributes params = printParams(job.svg, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // 10 mm in layers of 0.05 mm, as the written configuration says.
    EXPECT_EQ(params.value("layercount").toInt(), 200);
    EXPECT_FLOAT_EQ(params.value("layerheight").toFloat(), 0.05f);
    EXPECT_EQ(params.value("materialname").toString(), QString("resin"));
}

TEST(ZQCallerE2E, NamesThatNeedCare)
{
    QTemporaryDir dir;
    struct Row {
        const char* name;
        QString folder; // below the temporary folder
        QString material;
        QString expectedMaterial;
    };
    const Row rows[] = {
        {"non-ASCII folder and material", QString::fromUtf8("\xc3\xa9t\xc3\xa9 r\xc3\xa9sine"),
         QString::fromUtf8("R\xc3\xa9sine \xe7\x81\xb0"), QString::fromUtf8("R\xc3\xa9sine \xe7\x81\xb0")},
        {"markup in the material name", "plain", "grey \"7\" <b>&amp;", "grey  7   b  amp;"},
        {"empty material name", "empty", "", ""},
        {"material name like an option", "option", "--svg=/tmp/elsewhere.svg", "--svg=/tmp/elsewhere.svg"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString folder = dir.filePath(row.folder);
        ASSERT_TRUE(QDir().mkpath(folder));
        const Job job = cubeJob(folder, 2.0);
        SliceProfile request = requestIn(folder, kProgram);
        request.materialName = row.material;
        ZQCaller caller;
        ASSERT_EQ(caller.start(job.svg, job.command, job.models, request, 0), 0);
        follow(caller);
        EXPECT_TRUE(caller.isNormalExit()) << caller.messages().join('\n').toStdString();
        QString error;
        const QXmlStreamAttributes params = printParams(job.svg, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_EQ(params.value("materialname").toString(), row.expectedMaterial);
        // A 2 mm cube in 20 layers means the request's default layer height is 0.1 mm.
        EXPECT_EQ(params.value("layercount").toInt(), 20);
    }
}

TEST(ZQCallerE2E, TerminalEndsALongJobAtOnce)
{
    QTemporaryDir dir;
    Job job = cubeJob(dir.path(), 1.0);
    // A finely divided sphere in thin layers keeps the program busy for seconds.
    ASSERT_TRUE(saveZqm(job.models[0].path, testkit::uvSphere({0, 0, 30}, 30, 240, 120)));
    SliceProfile request = requestIn(dir.path(), kProgram);
    request.config.layerHeight = 0.01f;
    ZQCaller caller;
    caller.setLineWait(100);
    ASSERT_EQ(caller.start(job.svg, job.command, job.models, request, 0), 0);
    const qint64 pid = caller.processId();
    ASSERT_GT(pid, 0);
    // Stop once the program has shown it is at work.
    float p = 0;
    bool running = true;
    // Polls until progress moves off zero or the job ends.
    while ((running = caller.isRunning(p)) && p == 0.0f) {
    }
    ASSERT_TRUE(running) << "the job ended before it could be stopped";
    EXPECT_LT(p, 0.5f);
    EXPECT_EQ(caller.terminal(), 0);
    // Gone, reaped, not merely asked to go.
    EXPECT_NE(::kill(pid_t(pid), 0), 0);
    EXPECT_EQ(errno, ESRCH);
    EXPECT_FALSE(caller.isRunning(p));
    EXPECT_FALSE(caller.isNormalExit());
}

TEST(ZQCallerE2E, EngineFailureKeepsItsText)
{
    QTemporaryDir dir;
    const Job job = cubeJob(dir.path(), 2.0);
    // 300 bytes of 0x7f replace the model, so the program rejects its header, and its own message
    // must come through in messages().
    ASSERT_TRUE(writeBytes(job.models[0].path, std::string(300, '\x7f')));
    ZQCaller caller;
    ASSERT_EQ(caller.start(job.svg, job.command, job.models, requestIn(dir.path(), kProgram), 0), 0);
    follow(caller);
    EXPECT_FALSE(caller.isNormalExit());
    EXPECT_TRUE(caller.messages().contains("invalid zqm file header!")) << caller.messages().join('\n').toStdString();
}

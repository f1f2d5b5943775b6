// The runner's command file, read back as the bytes the program gets, and
// its reading of the program's output.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QTemporaryDir>

#include "ConfigParser.h"
#include "DiskFile.h"
#include "EngineTestKit.h"
#include "RunnerTestKit.h"
#include "ZQCaller.h"

using engine::SliceProfile;
using engine::ZQCaller;
using engine::ZQModel;
using namespace enginetest;
using namespace runnertest;

namespace {

// Exposes the runner's output assembly, which otherwise only a child feeds.
class FedCaller : public ZQCaller {
public:
    using ZQCaller::consumeOutput;
    float progress() const { return m_progress; }
};

QString utf8(const char* s) { return QString::fromUtf8(s); }

} // namespace

TEST(ZQCaller, CommandFileBytes)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    const QString program = QStandardPaths::findExecutable("true");
    ASSERT_FALSE(program.isEmpty());

    struct Row {
        const char* name;
        std::function<void(SliceProfile&, QString& svg, std::vector<ZQModel>&)> change;
        std::vector<std::string> present; // %D stands for the folder
        std::vector<std::string> absent;
        bool refused = false;
        bool legacyLocale = false;
        bool exact = false; // the one present fragment is the whole file
    };
    const std::vector<Row> rows = {
        {"whole line", [](SliceProfile&, QString&, std::vector<ZQModel>&) {},
         {"\"" + program.toStdString() + "\" -S \"%D/out.svg\" --config \"%D/run.cfg\" --maxsize 192x120x200 "
          "--material-name \"resin\" --model file:\"%D/m.zqm\"*type:model*format:zqm "
          "--model file:\"%D/s.slc\"*type:model*format:slc --model file:\"%D/p.zqm\"*type:post-support*format:zqm "
          "--model file:\"%D/t.zqm\"*type:post-support-tip*format:zqm "
          "--model file:\"%D/b.zqm\"*type:post-support-bottom*format:zqm "
          "--model file:\"%D/h.zqm\"*type:make-hole*format:zqm"},
         {},
         false,
         false,
         true},
        {"fractional size", [](SliceProfile& r, QString&, std::vector<ZQModel>&) { r.buildX = 192.5f; },
         {" --maxsize 192.5x120x200 "}, {}},
        {"small sizes", [](SliceProfile& r, QString&, std::vector<ZQModel>&) { r.buildY = 0.1f; r.buildZ = 1e7f; },
         {" --maxsize 192x0.1x1e+07 "}, {}},
        {"empty paths skipped",
         [](SliceProfile&, QString&, std::vector<ZQModel>& m) {
             m = {{"", engine::MT_MODEL}, {"", engine::MT_MAKE_HOLE}, {m[1].path, engine::MT_SLC}};
         },
         {"--material-name \"resin\" --model file:\"%D/s.slc\"*type:model*format:slc"}, {"m.zqm", "h.zqm"}},
        {"non-ASCII material",
         [](SliceProfile& r, QString&, std::vector<ZQModel>&) { r.materialName = utf8("R\xc3\xa9sine \xe7\x81\xb0"); },
         {"--material-name \"R\xc3\xa9sine \xe7\x81\xb0\""}, {}},
        {"non-ASCII folder, legacy locale",
         [](SliceProfile&, QString& svg, std::vector<ZQModel>& m) {
             svg = QFileInfo(svg).path() + utf8("/\xc3\xa9/out.svg");
             m[0].path = QFileInfo(m[0].path).path() + utf8("/\xc3\xa9/m.zqm");
         },
         {"-S \"%D/\xc3\xa9/out.svg\"", "file:\"%D/\xc3\xa9/m.zqm\""}, {"\xe9/", "?/"}, false, true},
        {"material name sanitised",
         [](SliceProfile& r, QString&, std::vector<ZQModel>&) { r.materialName = "a\"b<c&d>e\tf\ng"; },
         {"--material-name \"a b c d e f g\" --model"}, {"\"b", "<", "&", ">"}},
        {"empty material name left out",
         [](SliceProfile& r, QString&, std::vector<ZQModel>&) { r.materialName.clear(); },
         {"--maxsize 192x120x200 --model"}, {"--material-name"}},
        {"quote in output path",
         [](SliceProfile&, QString& svg, std::vector<ZQModel>&) { svg = QFileInfo(svg).path() + "/o\" -C /x.svg"; },
         {}, {}, true},
        {"quote in program path",
         [](SliceProfile& r, QString&, std::vector<ZQModel>&) { r.programPath = "/bin/tr\"ue"; }, {}, {}, true},
        {"control character in configuration path",
         [](SliceProfile& r, QString&, std::vector<ZQModel>&) { r.configPath += "\n--svg"; }, {}, {}, true},
        {"star in model path",
         [](SliceProfile&, QString&, std::vector<ZQModel>& m) { m[2].path += "*name:/etc/passwd"; }, {}, {}, true},
        {"empty output path", [](SliceProfile&, QString& svg, std::vector<ZQModel>&) { svg.clear(); }, {}, {}, true},
    };

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SliceProfile request = requestIn(d, program);
        request.config.layerHeight = 0.05f;
        QString svg = d + "/out.svg";
        std::vector<ZQModel> models = {{d + "/m.zqm", engine::MT_MODEL},
                                       {d + "/s.slc", engine::MT_SLC},
                                       {d + "/p.zqm", engine::MT_POST_SUPPORT},
                                       {"", engine::MT_POST_SUPPORT},
                                       {d + "/t.zqm", engine::MT_POST_SUPPORT_TIP},
                                       {d + "/b.zqm", engine::MT_POST_SUPPORT_BOTTOM},
                                       {d + "/h.zqm", engine::MT_MAKE_HOLE}};
        row.change(request, svg, models);
        const QString command = d + "/command.txt";
        QFile::remove(command);
        QFile::remove(request.configPath);

        ZQCaller caller;
        int result;
        testing::internal::CaptureStdout();
        {
            std::unique_ptr<LegacyLocale> legacy(row.legacyLocale ? new LegacyLocale : nullptr);
            result = caller.start(svg, command, models, request, 0);
        }
        const std::string printed = testing::internal::GetCapturedStdout();
        if (row.refused) {
            EXPECT_EQ(result, -1);
            EXPECT_NE(printed.find("refused"), std::string::npos) << printed;
            EXPECT_FALSE(QFile::exists(command));
            EXPECT_FALSE(QFile::exists(request.configPath));
            continue;
        }
        ASSERT_EQ(result, 0) << printed;
        caller.wait();
        EXPECT_TRUE(caller.isNormalExit());

        const std::string bytes = readBytes(command);
        for (std::string fragment : row.present) {
            for (size_t at; (at = fragment.find("%D")) != std::string::npos;) fragment.replace(at, 2, d.toStdString());
            if (row.exact)
                EXPECT_EQ(bytes, fragment);
            else
                EXPECT_NE(bytes.find(fragment), std::string::npos) << "missing " << fragment << "\nin " << bytes;
        }
        for (const std::string& fragment : row.absent)
            EXPECT_EQ(bytes.find(fragment), std::string::npos) << "unexpected " << fragment << "\nin " << bytes;

        // The settings went into the configuration the line names.
        zqslicer::slicer_config_t back;
        zqslicer::ConfigParser().load(std::make_shared<zqslicer::DiskFile>(request.configPath.toStdString()), back);
        EXPECT_FLOAT_EQ(back.layerHeight, 0.05f);
        EXPECT_FALSE(back.raft.enable);
    }
}

TEST(ZQCaller, StartFailuresReturnMinusOne)
{
    QTemporaryDir dir;
    const QString program = QStandardPaths::findExecutable("true");
    const SliceProfile request = requestIn(dir.path(), program);
    const std::vector<ZQModel> models = {{dir.filePath("m.zqm"), engine::MT_MODEL}};

    // The command file's folder does not exist.
    ZQCaller caller;
    testing::internal::CaptureStdout();
    EXPECT_EQ(caller.start(dir.filePath("out.svg"), dir.filePath("none/command.txt"), models, request, 0), -1);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("open file (" + dir.filePath("none/command.txt").toStdString() + ") fail"),
              std::string::npos)
        << printed;
    EXPECT_FALSE(caller.isNormalExit());

    // The configuration cannot be written: the file layer's exception leaves start.
    SliceProfile unwritable = request;
    unwritable.configPath = dir.filePath("none/run.cfg");
    EXPECT_THROW(caller.start(dir.filePath("out.svg"), dir.filePath("command.txt"), models, unwritable, 0),
                 std::runtime_error);
}

TEST(ZQCaller, ParseProgress)
{
    struct Row {
        const char* line;
        float before;
        float after;
        bool progressLine;
    };
    const Row rows[] = {
        {"progress: 0.25", 0.0f, 0.25f, true},
        {"progress:0.5", 0.25f, 0.5f, true},
        {"progress:abc", 0.5f, 0.0f, true},
        {"progress: 0.5:0.75", 0.0f, 0.75f, true},
        {"progress: 1e30", 0.0f, 1.0f, true},
        {"progress: -3", 0.5f, 0.0f, true},
        {"progress: nan", 0.5f, 0.0f, true},
        {"slice finished! 12ms", 0.4f, 0.4f, true},
        {"load start!", 0.4f, 0.4f, true},
        {"read stl failed!", 0.4f, 0.4f, false},
        {"", 0.4f, 0.4f, false},
        {"progres: 0.9", 0.4f, 0.4f, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        FedCaller caller;
        caller.beginParseProgress();
        if (row.before > 0)
            caller.parseProgress("progress: " + QByteArray::number(double(row.before)));
        EXPECT_EQ(caller.parseProgress(row.line), row.progressLine);
        EXPECT_FLOAT_EQ(caller.progress(), row.after);
    }
}

TEST(ZQCaller, FinishedStepIsLoggedWithItsTime)
{
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { logged << text; });
    FedCaller caller;
    caller.beginParseProgress();
    caller.parseProgress("progress: 0.3");
    caller.parseProgress("slice finished! 3ms");
    qInstallMessageHandler(previous);
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].startsWith("slice :")) << logged[0].toStdString();
    bool ok = false;
    EXPECT_GE(logged[0].mid(7).toLongLong(&ok), 0);
    EXPECT_TRUE(ok) << logged[0].toStdString();
    EXPECT_FLOAT_EQ(caller.progress(), 0.3f);
}

TEST(ZQCaller, OutputIsTakenInWholeLines)
{
    struct Row {
        const char* name;
        std::vector<QByteArray> chunks; // the last one ends the output
        std::vector<float> progress;    // after each chunk
        QStringList messages;
    };
    const QByteArray longLine(ZQCaller::kMaxLineBytes + 10, 'x');
    const Row rows[] = {
        {"split progress line", {"progress: 0.2", "5\nprogress: 0.", "5\n"}, {0.0f, 0.25f, 0.5f}, {}},
        {"carriage returns", {"progress: 0.5\r\n", "read zqm failed!\r\n"}, {0.5f, 0.5f}, {"read zqm failed!"}},
        {"unterminated end", {"progress: 0.5\nlast wo", "rds"}, {0.5f, 0.5f}, {"last words"}},
        {"blank lines", {"\n\n   \nprogress: 0.1\n", "\n"}, {0.1f, 0.1f}, {}},
        {"long line in pieces", {longLine, ""}, {0.0f, 0.0f},
         {QString(ZQCaller::kMaxLineBytes, 'x'), QString(10, 'x')}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FedCaller caller;
        caller.beginParseProgress();
        for (size_t k = 0; k < row.chunks.size(); ++k) {
            caller.consumeOutput(row.chunks[k], k + 1 == row.chunks.size());
            EXPECT_FLOAT_EQ(caller.progress(), row.progress[k]) << "after chunk " << k;
        }
        EXPECT_EQ(caller.messages(), row.messages);
    }
}

TEST(ZQCaller, KeepsTheLastMessagesOnly)
{
    FedCaller caller;
    QByteArray out;
    for (int k = 0; k < 100; ++k) out += "line " + QByteArray::number(k) + "\nprogress: 0.5\n";
    caller.consumeOutput(out, true);
    const QStringList kept = caller.messages();
    ASSERT_EQ(kept.size(), ZQCaller::kKeptMessages);
    EXPECT_EQ(kept.first(), QString("line %1").arg(100 - ZQCaller::kKeptMessages));
    EXPECT_EQ(kept.last(), QString("line 99"));
}

TEST(SliceProfile, CopiesShareNothing)
{
    SliceProfile original = requestIn("/tmp/a", "/opt/engine/zqslicer-dlp");
    original.config.printParam.color = "white";
    SliceProfile copy = original;
    copy.configPath = "/tmp/a/ZQTempConf_1.cfg";
    copy.config.printParam.color = "red";
    copy.materialName[0] = 'R';
    EXPECT_EQ(original.configPath, QString("/tmp/a/run.cfg"));
    EXPECT_EQ(original.config.printParam.color, "white");
    EXPECT_EQ(original.materialName, QString("resin"));
    SliceProfile assigned;
    assigned = copy;
    assigned.tempPath = "/elsewhere";
    EXPECT_EQ(copy.tempPath, QString("/tmp/a"));
    EXPECT_EQ(assigned.configPath, copy.configPath);
}

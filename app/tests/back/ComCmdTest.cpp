// Printer commands against a real network link on loopback to the simulated
// printer, and the priority queue of the printer thread.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegExp>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "BackTestKit.h"
#include "ComCmd.h"
#include "ComCmdQue.h"
#include "ComWifi.h"
#include "PathMgr.h"
#include "PrinterSimulator.h"
#include "TextMgr.h"

using comtest::PrinterSimulator;

namespace {

// Waits of the link that a healthy printer never reaches, shortened so that
// the failure paths cost milliseconds.
com::ComTiming fastTiming()
{
    com::ComTiming t;
    t.clear_ms = 30;
    t.handshake_ms = 1000;
    t.end_pause_ms = 0;
    t.send_wait_ms = 300;
    t.ack_wait_ms = 300;
    t.resend_pause_ms = 5;
    t.reconnect_pause_ms = 5;
    t.reconnect_timeout_ms = 300;
    t.progress_interval_ms = 5;
    return t;
}

std::string randomBytes(size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s)
        c = char(rng());
    return s;
}

// ---------------------------------------------------------------------------
// The queue

// A command that only records that it is gone.
class MarkCmd : public ComCmd {
public:
    // The counter is reached by pointer so a test can count the deletions of commands that only
    // the queue holds; a null pointer counts nothing.
    explicit MarkCmd(int id, std::atomic<int>* deleted = nullptr) : m_id(id), m_deleted(deleted) {}
    ~MarkCmd() override
    {
        if (m_deleted)
            ++*m_deleted;
    }
    // Ignores the link and hands back its own record, so the queue tests never need a printer.
    ComRet* exec(com::Com*) override { return &m_ret; }
    int m_id;
    std::atomic<int>* m_deleted;
    ComRet m_ret;
};

// What a queued command is, for comparing queue contents.
QString label(const QSharedPointer<ComCmd>& cmd)
{
    // Marks carry their id in the label, so the order of single marks can be compared; any other
    // type falls through to "?" and then fails the comparison.
    if (auto* m = dynamic_cast<MarkCmd*>(cmd.data()))
        return QString("m%1").arg(m->m_id);
    if (dynamic_cast<ComGetStatus*>(cmd.data()))
        return "status";
    if (dynamic_cast<ComGetTemp*>(cmd.data()))
        return "temp";
    return "?";
}

QStringList drain(ComCmdQue& que)
{
    QStringList out;
    // With a zero wait each pop returns at once, and a null pointer, which the queue gives once it
    // is empty, ends the loop.
    while (QSharedPointer<ComCmd> cmd = que.popFront(0))
        out << label(cmd);
    return out;
}

// One pushBack of a table case; unique asks the queue to drop the command when one of the same
// kind already waits.
struct Push {
    QString kind; // "m<id>", "status" or "temp"
    int priority;
    bool unique;
};

// Anything but "status" or "temp" is read as a mark, its id taken after the first character: "m12"
// gives 12, and a label with no number gives 0 through toInt.
QSharedPointer<ComCmd> make(const QString& kind)
{
    if (kind == "status")
        return QSharedPointer<ComCmd>(new ComGetStatus);
    if (kind == "temp")
        return QSharedPointer<ComCmd>(new ComGetTemp);
    return QSharedPointer<ComCmd>(new MarkCmd(kind.mid(1).toInt()));
}

TEST(ComCmdQue, OrderByPriorityThenArrivalAndUniqueKinds)
{
    struct Case {
        const char* name;
        std::vector<Push> pushes;
        QStringList taken;
    };
    // First case traced: m4 at priority 0 comes first, then the two 3s in arrival order (m2, m5),
    // then the 5s (m1, m3). In the fourth case the unique m2 is dropped while m1 waits, because
    // both are marks whatever their ids; in the third the unique status at priority 0 is dropped
    // although it would have gone first.
    const std::vector<Case> cases = {
        {"lower priorities first, arrival order among equals",
         {{"m1", 5, false}, {"m2", 3, false}, {"m3", 5, false}, {"m4", 0, false}, {"m5", 3, false}},
         {"m4", "m2", "m5", "m1", "m3"}},
        {"a unique poll while one of its kind waits is dropped",
         {{"status", 5, true}, {"temp", 5, true}, {"status", 5, true}},
         {"status", "temp"}},
        {"the kind is compared, not the priority",
         {{"status", 5, true}, {"m1", 3, false}, {"status", 0, true}},
         {"m1", "status"}},
        {"without the flag a second one is queued",
         {{"status", 5, true}, {"status", 5, false}, {"m1", 5, true}, {"m2", 5, true}},
         {"status", "status", "m1"}},
        {"a unique command with nothing of its kind waiting is queued",
         {{"m1", 3, false}, {"status", 5, true}, {"temp", 5, true}},
         {"m1", "status", "temp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComCmdQue que;
        for (const Push& p : c.pushes)
            que.pushBack(make(p.kind), p.priority, p.unique);
        // The size is checked before draining, so a dropped duplicate must never have entered the
        // queue.
        EXPECT_EQ(que.size(), c.taken.size());
        EXPECT_EQ(drain(que), c.taken);
        EXPECT_EQ(que.size(), 0);
    }
}

TEST(ComCmdQue, PopFrontWaitsEvenWhenCommandsWait)
{
    ComCmdQue que;
    QElapsedTimer clock;
    clock.start();
    // Empty queue: the pop waits out the whole 60 ms and gives null; 55 leaves 5 ms of slack for
    // the timer.
    EXPECT_TRUE(que.popFront(60).isNull());
    EXPECT_GE(clock.elapsed(), 55);

    // m1 is already queued, yet the pop below still takes the full wait before returning it.
    que.pushBack(make("m1"), 3, false);
    clock.restart();
    QSharedPointer<ComCmd> cmd = que.popFront(60);
    EXPECT_GE(clock.elapsed(), 55);
    EXPECT_EQ(label(cmd), "m1");
}

TEST(ComCmdQue, PushFromAnotherThreadWakesAWaitingPop)
{
    ComCmdQue que;
    std::atomic<bool> waiting{false};
    // The pusher only starts its 30 ms sleep once the main thread is about to pop, so the push
    // lands while the pop is waiting.
    std::thread pusher([&] {
        while (!waiting)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        que.pushBack(make("m7"), 5, false);
    });
    QElapsedTimer clock;
    clock.start();
    waiting = true;
    // A 60 s wait: a return well under 30 s shows that the push ended the wait, not the timeout.
    QSharedPointer<ComCmd> cmd = que.popFront(60000);
    const qint64 waited = clock.elapsed();
    pusher.join();
    EXPECT_EQ(label(cmd), "m7");
    EXPECT_LT(waited, 30000) << "the push did not wake the waiting pop";
}

TEST(ComCmdQue, PushesFromManyThreadsAreAllKeptInOrder)
{
    ComCmdQue que;
    std::vector<std::thread> threads;
    // Four threads push 250 marks each; the id t*1000+i encodes thread and index, and the priority
    // i%7 cycles from 0 to 6.
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&que, t] {
            for (int i = 0; i < 250; ++i)
                que.pushBack(make(QString("m%1").arg(t * 1000 + i)), i % 7, false);
        });
    }
    for (std::thread& t : threads)
        t.join();
    // 4 × 250 = 1000: no push is lost when they race.
    ASSERT_EQ(que.size(), 1000);
    // Priority never falls, and each thread's commands of one priority keep
    // the order they were queued in.
    int lastPriority = -1;
    std::vector<int> lastOfThread(4, -1);
    for (const QString& id : drain(que)) {
        // Decoding traced: "m2013" gives thread 2, index 13, priority 13 % 7 = 6.
        const int n = id.mid(1).toInt(), thread = n / 1000, i = n % 1000;
        const int priority = i % 7;
        ASSERT_GE(priority, lastPriority);
        // Order is only expected within one priority, so each thread's last index is forgotten
        // when the priority rises.
        if (priority != lastPriority)
            std::fill(lastOfThread.begin(), lastOfThread.end(), -1);
        // Within one priority a thread's indices rise, e.g. priority 0 of a thread comes as 0, 7,
        // 14, ...
        EXPECT_GT(i, lastOfThread[size_t(thread)]);
        lastOfThread[size_t(thread)] = i;
        lastPriority = priority;
    }
}

TEST(ComCmdQue, ClearDeletesWhatNoOneElseHolds)
{
    std::atomic<int> deleted{0};
    ComCmdQue que;
    QSharedPointer<ComCmd> kept(new MarkCmd(1, &deleted));
    que.pushBack(kept, 3, false);
    que.pushBack(QSharedPointer<ComCmd>(new MarkCmd(2, &deleted)), 5, false);
    que.pushBack(QSharedPointer<ComCmd>(new MarkCmd(3, &deleted)), 0, false);
    // A duplicate refused by the queue goes at once.
    que.pushBack(QSharedPointer<ComCmd>(new MarkCmd(4, &deleted)), 0, true);
    // Only mark 4 is gone so far, and the three others are queued.
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(que.size(), 3);

    // Clear drops the queue's references: marks 2 and 3 are deleted, but mark 1 lives on because
    // kept still holds it.
    que.clear();
    EXPECT_EQ(que.size(), 0);
    EXPECT_EQ(deleted, 3);
    EXPECT_EQ(label(kept), "m1");
    EXPECT_TRUE(que.popFront(0).isNull());
    // Releasing the last outside holder deletes mark 1, the fourth deletion.
    kept.reset();
    EXPECT_EQ(deleted, 4);
}

TEST(ComCmdQue, VisitSeesTheCommandInHandUntilItIsDone)
{
    ComCmdQue que;
    que.pushBack(make("m1"), 3, false);
    que.pushBack(make("m2"), 5, false);
    auto seen = [&] {
        QStringList ids;
        // The static_cast holds because only marks are queued in this test.
        que.visit([&](ComCmd* c) { ids << QString("m%1").arg(static_cast<MarkCmd*>(c)->m_id); });
        return ids;
    };
    EXPECT_EQ(seen(), (QStringList{"m1", "m2"}));
    QSharedPointer<ComCmd> inHand = que.popFront(0);
    // A popped command stays reachable through visit until takenDone is called.
    EXPECT_EQ(seen(), (QStringList{"m1", "m2"})); // taken, not yet run: still reachable
    que.takenDone();
    EXPECT_EQ(seen(), QStringList{"m2"});
    // A command dropped without takenDone is not reached either.
    inHand = que.popFront(0);
    // Resetting the only holder deletes m2; with m1 done, visit then finds nothing.
    inHand.reset();
    EXPECT_EQ(seen(), QStringList());
}

// ---------------------------------------------------------------------------
// Commands on a link to the simulated printer

class ComCmdE2E : public testing::Test {
protected:
    void SetUp() override
    {
        // Texts are built here, on the test's own thread, before any command
        // reads them on another.
        Singleton<TextMgr>::instance();
        // Each test gets a running simulator and a link connected to it on loopback, logging into
        // the path manager's temp dir.
        ASSERT_TRUE(sim.start());
        m_logDir = Singleton<PathMgr>::instance()->m_tempDir;
        link = std::make_unique<com::ComWifi>("127.0.0.1", sim.port(), m_logDir.toStdString(), true);
        link->set_timing(fastTiming());
        // The connect itself sends one ~M115, which the identity test counts.
        ASSERT_EQ(link->connect(1000, true), com::COM_SUCCESS);
    }
    // defTimeout is shared by every command and one test shortens it, so it is put back after each
    // test.
    void TearDown() override { ComCmd::defTimeout = ComCmd::kDefaultTimeout; }

    // Puts `lines` in place of the printer's reply to `code` ("M119").
    void replaceReply(const std::string& code, std::vector<std::string> lines)
    {
        // Read, change, write back: the script's other replacements and settings stay as they
        // were.
        PrinterSimulator::Script s = sim.script();
        s.replace[code] = std::move(lines);
        sim.set_script(s);
    }

    QString writeFile(const QString& name, const std::string& bytes)
    {
        // The file goes under the test temp dir; a failed write fails the test but the path is
        // still returned.
        const QString path = apptest::testTemp() + "/" + name;
        EXPECT_TRUE(backtest::writeFile(path, QByteArray(bytes.data(), int(bytes.size()))));
        return path;
    }

    PrinterSimulator sim;
    std::unique_ptr<com::ComWifi> link;
    QString m_logDir;
};

TEST_F(ComCmdE2E, IdentityGivesTheMachineOfTheReportedType)
{
    struct Case {
        std::string type;
        int ret;
        // ret is 0 with the expected machine id for a known type, or 1 with machineId 0 for an
        // unknown one.
        int machineId; // 0: left as it was
    };
    const std::vector<Case> cases = {
        {"Quorane Vandrel", 0, 1},
        {"Quorane Sembrot 6.0", 0, 2},
        {"Quorane Sembrot 8.9", 0, 3},
        {"Quorane Sembrot 8.9Pro", 0, 4},
        // Names are compared whole and case-sensitively.
        {"quorane vandrel", 1, 0},
        {"Quorane Sembrot 8.9\t", 1, 0},
        {"Quorane Sembrot 8.9\xc2\xa0", 1, 0},
        {"Quorane Sembrot", 1, 0},
        {"Quorane Sembrot 8.9Pro2", 1, 0},
        {"", 1, 0},
        // The link drops the trailing blanks of every value, so a padded
        // name arrives as the name itself.
        {"Quorane Sembrot 8.9 ", 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type \"" + c.type + "\"");
        PrinterSimulator::Identity id;
        id.type = c.type;
        id.name = "Werkstatt Ü";
        id.firmware = "V3.0.7";
        id.serial = "SN-77";
        id.x = 192;
        id.y = 120;
        id.z = 200;
        id.tools = 2;
        // Each case sets the whole identity anew, so an earlier case leaves nothing behind.
        sim.set_identity(id);
        ComGetInfo cmd;
        ComRet* ret = cmd.exec(link.get());
        ASSERT_EQ(ret, &cmd.m_ret);
        EXPECT_EQ(ret->ret, c.ret);
        EXPECT_EQ(cmd.m_ret.machineId, c.machineId);
        // The texts, the size and the tool count come with every answer.
        EXPECT_EQ(cmd.m_ret.type, QString::fromUtf8(c.type.c_str()).remove(QRegExp(" +$")));
        EXPECT_EQ(cmd.m_ret.name, QString::fromUtf8("Werkstatt Ü"));
        EXPECT_EQ(cmd.m_ret.firmware, "V3.0.7");
        EXPECT_EQ(cmd.m_ret.serial, "SN-77");
        EXPECT_EQ(cmd.m_ret.x, 192.0f);
        EXPECT_EQ(cmd.m_ret.y, 120.0f);
        EXPECT_EQ(cmd.m_ret.z, 200.0f);
        EXPECT_EQ(cmd.m_ret.toolCount, 2);
    }
    const std::vector<std::string> seen = sim.commands();
    // One ~M115 per exec plus the one from SetUp's connect.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "~M115"),
              long(cases.size()) + 1); // and once by the link's own connect
}

TEST_F(ComCmdE2E, StatusFollowsMachineStatusAndMoveMode)
{
    struct Case {
        const char* machineStatus;
        const char* moveMode;
        int state;
        const char* endstops;
        int s;
        bool x, y, z;
    };
    // The state comes from the pair: READY/HOMING gives CS_HOMING, BUILDING_FROM_SD/PAUSED gives
    // CS_PAUSED, ERROR gives CS_ERROR whatever the mode, and an unknown or lower-case text gives
    // CS_BUSY, or CS_PRINTING while building from SD. An endstop reads true only for the value 1
    // ("X-max:2" is false), min and max alike; statusS is true only for S:1.
    const std::vector<Case> cases = {
        {"READY", "READY", CS_READY, "X-max:0 Y-max:0 Z-max:1", 0, false, false, true},
        {"READY", "HOMING", CS_HOMING, "X-max:1 Y-max:1 Z-max:0", 0, true, true, false},
        {"READY", "MOVING", CS_BUSY, "X-min:1 Y-min:0 Z-min:0", 1, true, false, false},
        {"READY", "", CS_BUSY, "X-max:2 Y-max:0 Z-max:0", 0, false, false, false},
        {"ERROR", "READY", CS_ERROR, "X-max:0 Y-max:0 Z-max:0", 0, false, false, false},
        {"ERROR", "PAUSED", CS_ERROR, "X-max:0 Y-max:0 Z-max:0", 0, false, false, false},
        {"BUILDING_FROM_SD", "WAIT_ON_TOOL", CS_PREHEATING, "X-max:0 Y-max:0 Z-max:0", 1, false, false, false},
        {"BUILDING_FROM_SD", "WAIT_ON_PLATFORM", CS_PREHEATING, "X-max:0 Y-max:0 Z-max:0", 1, false, false, false},
        {"BUILDING_FROM_SD", "PAUSED", CS_PAUSED, "X-max:0 Y-max:0 Z-max:0", 0, false, false, false},
        {"BUILDING_FROM_SD", "MOVING", CS_PRINTING, "X-max:0 Y-max:0 Z-max:0", 1, false, false, false},
        {"BUILDING_FROM_SD", "", CS_PRINTING, "X-max:0 Y-max:0 Z-max:1", 1, false, false, true},
        {"BUILDING_FROM_SD", "paused", CS_PRINTING, "X-max:0 Y-max:0 Z-max:0", 1, false, false, false},
        {"BUILDING_ONBOARD", "HOMING", CS_HOMING, "X-max:0 Y-max:0 Z-max:0", 0, false, false, false},
        {"BUILDING_ONBOARD", "READY", CS_BUSY, "X-max:0 Y-max:0 Z-max:0", 0, false, false, false},
        {"PAUSED", "PAUSED", CS_BUSY, "X-max:0 Y-max:0 Z-max:0", 0, false, false, false},
        {"ready", "READY", CS_BUSY, "X-max:0 Y-max:0 Z-max:0", 0, false, false, false},
        {"SLEEPING", "HOMING", CS_BUSY, "X-max:0 Y-max:0 Z-max:0", 2, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.machineStatus) + " / " + c.moveMode);
        // The answer in the printer's order: acknowledgement, endstops, machine status, move mode,
        // status line, ok.
        replaceReply("M119", {"CMD M119 Received.", std::string("Endstop: ") + c.endstops,
                              std::string("MachineStatus: ") + c.machineStatus,
                              std::string("MoveMode: ") + c.moveMode,
                              "Status: S:" + std::to_string(c.s) + " L:0 J:0 F:0", "ok"});
        ComGetStatus cmd;
        ASSERT_EQ(cmd.exec(link.get())->ret, 0);
        EXPECT_EQ(cmd.m_ret.state, c.state);
        EXPECT_EQ(cmd.m_ret.endstopX, c.x);
        EXPECT_EQ(cmd.m_ret.endstopY, c.y);
        EXPECT_EQ(cmd.m_ret.endstopZ, c.z);
        EXPECT_EQ(cmd.m_ret.statusS, c.s == 1);
    }
}

TEST_F(ComCmdE2E, ProgressPercentOfBytes)
{
    struct Case {
        const char* line;
        int percent;
    };
    // The percent is whole bytes done over total, truncated: 2/3 gives 66, not 67. A zero or
    // negative count gives 0, and a done count above the total, up to INT_MAX, gives 100.
    const std::vector<Case> cases = {
        {"SD printing byte 1/3", 33},
        {"SD printing byte 2/3", 66},
        {"SD printing byte 50/0", 0},
        {"SD printing byte 0/0", 0},
        {"SD printing byte 0/1000", 0},
        {"SD printing byte 999/1000", 99},
        {"SD printing byte 1000/1000", 100},
        // Counts a printer should never send stay within the bar.
        {"SD printing byte 7/5", 100},
        {"SD printing byte 2147483647/1", 100},
        {"SD printing byte -5/10", 0},
        {"SD printing byte 5/-10", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        replaceReply("M27", {"CMD M27 Received.", c.line, "ok"});
        ComGetPrintInfo cmd;
        // Starting from -1 means a case that left percent untouched would fail rather than pass on
        // a default of 0.
        cmd.m_ret.percent = -1;
        ASSERT_EQ(cmd.exec(link.get())->ret, 0);
        EXPECT_EQ(cmd.m_ret.percent, c.percent);
    }
}

TEST_F(ComCmdE2E, TemperaturesPositionAndExtruderDistanceAsTheyAreAnswered)
{
    // With no replacement the simulator's default answers are read: extruder 25, bed 24, z 12.5.
    ComGetTemp plain;
    ASSERT_EQ(plain.exec(link.get())->ret, 0);
    EXPECT_EQ(plain.m_ret.extruder0Temp, 25);
    EXPECT_EQ(plain.m_ret.extruder0Target, 0);
    EXPECT_EQ(plain.m_ret.extruder1Temp, 0);
    EXPECT_EQ(plain.m_ret.extruder1Target, 0);
    EXPECT_EQ(plain.m_ret.bedTemp, 24);
    EXPECT_EQ(plain.m_ret.bedTarget, 0);

    // Each reading is current/target: T0 then T1 then the bed.
    replaceReply("M105", {"CMD M105 Received.", "T0:210/215 T1:190/200 B:60/65", "ok"});
    ComGetTemp two;
    ASSERT_EQ(two.exec(link.get())->ret, 0);
    EXPECT_EQ((std::vector<int>{two.m_ret.extruder0Temp, two.m_ret.extruder0Target, two.m_ret.extruder1Temp,
                                two.m_ret.extruder1Target, two.m_ret.bedTemp, two.m_ret.bedTarget}),
              (std::vector<int>{210, 215, 190, 200, 60, 65}));

    ComGetPos pos;
    ASSERT_EQ(pos.exec(link.get())->ret, 0);
    EXPECT_EQ((std::vector<float>{pos.m_ret.x, pos.m_ret.y, pos.m_ret.z, pos.m_ret.a, pos.m_ret.b}),
              (std::vector<float>{0, 0, 12.5f, 0, 0}));
    // Negative and fractional values are read as answered, for all five axes.
    replaceReply("M114", {"CMD M114 Received.", "X:-1.5 Y:2.25 Z:100 A:3 B:-4", "ok"});
    ComGetPos moved;
    ASSERT_EQ(moved.exec(link.get())->ret, 0);
    EXPECT_EQ((std::vector<float>{moved.m_ret.x, moved.m_ret.y, moved.m_ret.z, moved.m_ret.a, moved.m_ret.b}),
              (std::vector<float>{-1.5f, 2.25f, 100, 3, -4}));

    replaceReply("M650", {"CMD M650 Received.", "X:0.125 Y:-7.5", "ok"});
    ComGetExtruderDist dist;
    ASSERT_EQ(dist.exec(link.get())->ret, 0);
    EXPECT_EQ(dist.m_ret.x, 0.125f);
    EXPECT_EQ(dist.m_ret.y, -7.5f);
}

// Records the print start's signals in the order they come, whatever the
// thread that emits them.
class StartLog {
public:
    // The connections have no context object, so each lambda runs on the thread that emits; the
    // mutex guards the list when exec runs on another thread.
    explicit StartLog(ComStartPrint* cmd)
    {
        QObject::connect(cmd, &ComStartPrint::execAborted, [this] { add("aborted"); });
        QObject::connect(cmd, &ComStartPrint::execErrored, [this](QString text) { add("errored: " + text); });
        QObject::connect(cmd, &ComStartPrint::execStoped, [this] { add("stoped"); });
    }
    QStringList events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

private:
    void add(const QString& e)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events << e;
    }
    std::mutex m_mutex;
    QStringList m_events;
};

struct Percents {
    std::mutex mutex;
    std::vector<int> seen;
    // The progress callback: self is the pointer given to ComStartPrint, each call checks that the
    // speed is not negative, and the percent is kept under the lock because uploads report from
    // the thread running exec.
    static void add(int percent, float speed, void* self)
    {
        auto* p = static_cast<Percents*>(self);
        EXPECT_GE(speed, 0.0f);
        std::lock_guard<std::mutex> lock(p->mutex);
        p->seen.push_back(percent);
    }
};

TEST_F(ComCmdE2E, StartPrintOutcomes)
{
    const QString sendFailed = TextMgr::text(TI_357_SOMETHING_WENT_WRONG_DURING);
    const QString noSpace = TextMgr::text(TI_363_PRINTER_S_TF_CARD);
    // Events are compared as whole strings, so the text shown for a full card must match exactly.
    ASSERT_EQ(noSpace, "Printer's TF card is out of space.");
    struct Case {
        const char* name;
        size_t size;
        std::function<void(PrinterSimulator::Script&)> script;
        bool missingFile;
        int ret;
        QStringList events;
        bool stored;
    };
    // Every outcome ends in exactly one "stoped"; a failure puts "errored: <text>" before it. A 3
    // MiB file succeeds, a card with 1 MiB free refuses it with 16, a printer closing after block
    // 20 and refusing to reconnect gives an unknown error, and a missing path gives a file
    // failure.
    const std::vector<Case> cases = {
        {"stored and started", 3u << 20, [](PrinterSimulator::Script&) {}, false, 0, {"stoped"}, true},
        {"card full", 3u << 20, [](PrinterSimulator::Script& s) { s.free_space = 1 << 20; }, false, 16,
         {"errored: " + noSpace, "stoped"}, false},
        {"printer gone during the upload", 1u << 20,
         [](PrinterSimulator::Script& s) {
             s.close_after_block = 20;
             s.refuse_reconnect = true;
         },
         false, com::COM_UNKNOWN_ERROR, {"errored: " + sendFailed, "stoped"}, false},
        {"no such file", 0, [](PrinterSimulator::Script&) {}, true, com::COM_FILE_FAILURE,
         {"errored: " + sendFailed, "stoped"}, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh printer for each case: one of them closes for good.
        sim.stop();
        PrinterSimulator printer;
        ASSERT_TRUE(printer.start());
        PrinterSimulator::Script script;
        c.script(script);
        printer.set_script(script);
        com::ComWifi wifi("127.0.0.1", printer.port(), m_logDir.toStdString(), true);
        wifi.set_timing(fastTiming());
        ASSERT_EQ(wifi.connect(1000, true), com::COM_SUCCESS);

        // ++n gives each case its own seed and file name, so no case can find another's file.
        const std::string bytes = randomBytes(c.size, unsigned(++n));
        const QString name = QString("plate %1.zlg").arg(n);
        // The missing path is never written.
        const QString path = c.missingFile ? apptest::testTemp() + "/missing.zlg" : writeFile(name, bytes);
        Percents percents;
        ComStartPrint cmd(path, &Percents::add, &percents);
        StartLog log(&cmd);
        // m_executed is false before exec and true after it, whatever the outcome.
        EXPECT_FALSE(cmd.m_executed);
        ComRet* ret = cmd.exec(&wifi);
        EXPECT_TRUE(cmd.m_executed);
        ASSERT_EQ(ret, &cmd.m_ret);
        EXPECT_EQ(ret->ret, c.ret);
        EXPECT_EQ(log.events(), c.events);

        // The printer stores the upload under "0:/user/" plus the local file name.
        const std::string remote = "0:/user/" + name.toStdString();
        const auto files = printer.files();
        if (c.stored) {
            ASSERT_EQ(files.count(remote), 1u);
            // The whole stored content must equal what was sent.
            EXPECT_TRUE(files.at(remote) == bytes) << "stored bytes differ";
            EXPECT_EQ(printer.printing_file(), remote);
            EXPECT_EQ(printer.print_state(), PrinterSimulator::kPrinting);
            ASSERT_FALSE(percents.seen.empty());
            // Progress ends at 100 and never falls along the way.
            EXPECT_EQ(percents.seen.back(), 100);
            EXPECT_TRUE(std::is_sorted(percents.seen.begin(), percents.seen.end()));
        } else {
            EXPECT_TRUE(files.empty());
            EXPECT_EQ(printer.print_state(), PrinterSimulator::kIdle);
        }
    }
}

TEST_F(ComCmdE2E, StartPrintCancelledDuringTheUpload)
{
    PrinterSimulator::Script script;
    // 2 ms per block keeps the upload slow enough to be cancelled in the middle.
    script.block_delay_ms = 2;
    sim.set_script(script);
    const size_t size = 4u << 20; // 1024 blocks: seconds at the delay, never reached
    const QString path = writeFile("slow.zlg", randomBytes(size, 7));
    ComStartPrint cmd(path, nullptr, nullptr);
    StartLog log(&cmd);

    // exec runs on its own thread so this thread can cancel it during the upload.
    std::thread printer([&] { cmd.exec(link.get()); });
    // Waits for five blocks to arrive, or for exec to end first, so the loop cannot spin forever.
    while (sim.blocks_received() < 5 && !cmd.m_executed)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    cmd.cancel();
    printer.join();

    EXPECT_EQ(cmd.m_ret.ret, com::COM_CANCELED);
    EXPECT_EQ(log.events(), (QStringList{"aborted", "stoped"}));
    EXPECT_TRUE(sim.files().empty());
    // Fewer than all 1024 blocks arrived, so the upload really stopped early.
    EXPECT_LT(sim.blocks_received(), 1024);
    EXPECT_EQ(sim.print_state(), PrinterSimulator::kIdle);
    // The link works on after a cancelled upload.
    ComGetTemp temp;
    EXPECT_EQ(temp.exec(link.get())->ret, 0);
}

TEST_F(ComCmdE2E, StartPrintCancelledBeforeItRunsSendsNothing)
{
    const QString path = writeFile("early.zlg", randomBytes(100000, 8));
    ComStartPrint cmd(path, nullptr, nullptr);
    StartLog log(&cmd);
    // Cancelled before exec: exec then returns COM_CANCELED at once.
    cmd.cancel();
    EXPECT_TRUE(cmd.isCanceled());
    const size_t before = sim.commands().size();

    EXPECT_EQ(cmd.exec(link.get())->ret, com::COM_CANCELED);
    EXPECT_TRUE(cmd.m_executed);
    EXPECT_EQ(log.events(), (QStringList{"aborted", "stoped"}));
    // Not one command reached the printer, not even a query.
    EXPECT_EQ(sim.commands().size(), before);
    EXPECT_EQ(sim.blocks_received(), 0);
    EXPECT_TRUE(sim.partial_upload().empty());
}

TEST_F(ComCmdE2E, StartPrintEndsOnceWhetherItRanOrNot)
{
    const QString path = writeFile("once.zlg", randomBytes(5000, 9));
    const QString sendFailed = TextMgr::text(TI_357_SOMETHING_WENT_WRONG_DURING);
    {
        // Never run: refused for want of a printer, or dropped with the queue.
        auto* cmd = new ComStartPrint(path, nullptr, nullptr);
        StartLog log(cmd);
        ComCmdQue que;
        que.pushBack(QSharedPointer<ComCmd>(cmd), 3, false);
        EXPECT_TRUE(log.events().isEmpty());
        // Clearing the queue deletes the never-run command, and its destructor sends the
        // send-failure error and then "stoped".
        que.clear();
        EXPECT_EQ(log.events(), (QStringList{"errored: " + sendFailed, "stoped"}));
    }
    {
        // Run and then deleted: the destructor adds nothing.
        auto* cmd = new ComStartPrint(path, nullptr, nullptr);
        StartLog log(cmd);
        QSharedPointer<ComCmd> held(cmd);
        EXPECT_EQ(cmd->exec(link.get())->ret, 0);
        // The run already sent "stoped" during exec; deleting afterwards adds nothing, so it comes
        // only once.
        held.reset();
        EXPECT_EQ(log.events(), QStringList{"stoped"});
    }
}

TEST_F(ComCmdE2E, ControlCommandsChangeThePrintState)
{
    const QString path = writeFile("job.zlg", randomBytes(20000, 10));
    // A running print is needed for the pause, continue and abort steps to change anything.
    ComStartPrint start(path, nullptr, nullptr);
    ASSERT_EQ(start.exec(link.get())->ret, 0);
    ASSERT_EQ(sim.print_state(), PrinterSimulator::kPrinting);

    struct Step {
        std::function<ComCmd*()> make;
        const char* line;
        PrinterSimulator::PrintState after;
    };
    // The steps run in this order on one print; ~M112 leaves it printing.
    const std::vector<Step> steps = {
        {[] { return new ComPausePrint; }, "~M25", PrinterSimulator::kPaused},
        {[] { return new ComContinuePrint; }, "~M24", PrinterSimulator::kPrinting},
        {[] { return new ComStopJog; }, "~M112", PrinterSimulator::kPrinting},
        {[] { return new ComAbortPrint; }, "~M26", PrinterSimulator::kAborted},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.line);
        std::unique_ptr<ComCmd> cmd(s.make());
        ComRet* ret = cmd->exec(link.get());
        EXPECT_EQ(ret->ret, 0);
        const ComRet& record = *ret;
        // These commands give a plain ComRet record, not a derived one.
        EXPECT_EQ(typeid(record), typeid(ComRet));
        // This step's command is the last one the printer saw.
        EXPECT_EQ(sim.commands().back(), s.line);
        EXPECT_EQ(sim.print_state(), s.after);
    }
}

TEST_F(ComCmdE2E, FailedOperationsLeaveTheirCodeAndThrowNothing)
{
    struct Case {
        const char* code;
        std::function<ComCmd*()> make;
    };
    const std::vector<Case> cases = {
        {"M26", [] { return new ComAbortPrint; }},     {"M24", [] { return new ComContinuePrint; }},
        {"M25", [] { return new ComPausePrint; }},     {"M112", [] { return new ComStopJog; }},
        {"M650", [] { return new ComGetExtruderDist; }}, {"M115", [] { return new ComGetInfo; }},
        {"M114", [] { return new ComGetPos; }},        {"M27", [] { return new ComGetPrintInfo; }},
        {"M119", [] { return new ComGetStatus; }},     {"M105", [] { return new ComGetTemp; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // An acknowledgement of another command: the printer is not following.
        replaceReply(c.code, {"CMD M999 Received.", "ok"});
        std::unique_ptr<ComCmd> cmd(c.make());
        ComRet* ret = nullptr;
        // A failed command reports through its record and throws nothing.
        EXPECT_NO_THROW(ret = cmd->exec(link.get()));
        ASSERT_NE(ret, nullptr);
        EXPECT_EQ(ret->ret, com::COM_EXECUTE_FAILURE);
    }
    // A printer that does not answer in time.
    sim.set_script(PrinterSimulator::Script());
    // The default timeout drops to 50 ms, and the printer stalls 300 ms, so the query times out;
    // TearDown puts the default back.
    ComCmd::defTimeout = 50;
    PrinterSimulator::Script slow;
    slow.stall_ms = 300;
    sim.set_script(slow);
    ComGetStatus late;
    EXPECT_EQ(late.exec(link.get())->ret, com::COM_TIMEOUT);
    EXPECT_EQ(late.m_ret.state, CS_READY); // nothing mapped from a failed query
}

TEST_F(ComCmdE2E, ReconnectOpensANewConnectionWithControl)
{
    ComReconnect again(1000);
    // The timeout given is kept as it is.
    EXPECT_EQ(again.m_timeout, 1000);
    EXPECT_EQ(again.exec(link.get())->ret, 0);
    // The reconnect opens a second connection: "~M601 S1" is sent on each of the two and "~M602"
    // once.
    EXPECT_EQ(sim.connections(), 2);
    EXPECT_TRUE(sim.has_control());
    const std::vector<std::string> cmds = sim.commands();
    EXPECT_EQ(std::count(cmds.begin(), cmds.end(), "~M601 S1"), 2);
    EXPECT_EQ(std::count(cmds.begin(), cmds.end(), "~M602"), 1);
    ComGetTemp temp;
    // The new connection carries commands.
    EXPECT_EQ(temp.exec(link.get())->ret, 0);

    sim.stop();
    // With the simulator stopped, the reconnect fails within its 200 ms.
    ComReconnect gone(200);
    EXPECT_NE(gone.exec(link.get())->ret, 0);
}

TEST(ComCmd, SameKindIsTheDynamicType)
{
    ComGetStatus a, b;
    ComGetTemp t;
    ComStartPrint p1("a.zlg", nullptr, nullptr), p2("b.zlg", nullptr, nullptr);
    p1.m_executed = p2.m_executed = true; // not run, but nothing waits for them
    EXPECT_TRUE(a.isSameCmd(&b));
    EXPECT_FALSE(a.isSameCmd(&t));
    EXPECT_FALSE(t.isSameCmd(&a));
    // Two print starts with different files still count as the same kind.
    EXPECT_TRUE(p1.isSameCmd(&p2)); // arguments are not compared
    EXPECT_FALSE(p1.isSameCmd(&a));
    // Comparing with null gives false.
    EXPECT_FALSE(a.isSameCmd(nullptr));
}

TEST(ComCmd, RecordsAreRegisteredUnderTheirClassNames)
{
    // Registration must come before the type lookups below.
    registerComMetaTypes();
    for (const char* name : {"ComExtruderDist", "ComInfo", "ComPos", "ComPrintInfo", "ComStatus", "ComTemp"}) {
        SCOPED_TRACE(name);
        const int id = QMetaType::type(name);
        ASSERT_NE(id, QMetaType::UnknownType);
        // The name looked up and the name registered are the same.
        EXPECT_STREQ(QMetaType::typeName(id), name);
    }
    // A record survives the trip through a QVariant, as through a queued signal.
    ComInfo info;
    info.ret = 0;
    info.machineId = 3;
    info.type = "Quorane Sembrot 8.9";
    info.toolCount = 1;
    // The copy that comes back out of the QVariant keeps the fields set above.
    const ComInfo back = QVariant::fromValue(info).value<ComInfo>();
    EXPECT_EQ(back.machineId, 3);
    EXPECT_EQ(back.type, info.type);
    EXPECT_EQ(back.toolCount, 1);
}

} // namespace

// The printer thread and the print task, end to end: a real network link on
// loopback to the simulated printer (or the scripted USB layer where a USB
// link is the point), signals heard queued in this (GUI) thread.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <thread>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestPrinter.h"
#include "BackTestKit.h"
#include "ComMgr.h"
#include "ComUsb.h"
#include "PathMgr.h"
#include "FakeUsb.h"
#include "PrinterSimulator.h"
#include "TaskMgr.h"
#include "TaskStartPrint.h"
#include "TextMgr.h"

using comtest::FakeUsb;
using comtest::PrinterSimulator;

namespace {

// Runs the printer manager and the print task against a live simulated printer and checks three
// things in each test: the ordered string log of signals that ComLog and TaskLog build, the
// command lines and files the simulator recorded, and the manager's own state. The ComMgrE2E
// fixture starts a fresh simulator, takes the ComMgr singleton, installs short timings and only
// then attaches the log. Tests then connect, script replies or stalls, queue commands and wait
// with waitFor until the expected event or count shows up. TaskStartPrintE2E adds the TaskMgr
// singleton and one TaskStartPrint owned by the test, and both threads must end before that task
// is deleted. randomBytes fills n bytes from a Mersenne Twister seeded with seed, so a given seed
// always yields the same file content.
std::string randomBytes(size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s)
        c = char(rng());
    return s;
}

using apptest::waitFor;

// Counts entries equal to the whole line; on the simulator's command list each entry is one
// command as sent, such as "~M105".
long countOf(const std::vector<std::string>& lines, const std::string& line)
{
    return long(std::count(lines.begin(), lines.end(), line));
}

// What the GUI thread hears from the printer thread, in order.
class ComLog : public QObject {
public:
    // Each signal becomes one string, such as "status 6" or "connectDone 1", so a test can compare
    // the whole sequence with a QStringList literal.
    QStringList events;
    // The last record received, kept beside the event string so tests can read fields the string
    // leaves out.
    ComInfo info;
    ComStatus status;

    // The connections use this object as context, so they run in the thread that owns the log, and
    // the lambdas touch events without locking.
    explicit ComLog(ComMgr* mgr)
    {
        connect(mgr, &ComMgr::connectDone, this, [this](bool ok) { events << QString("connectDone %1").arg(ok); });
        connect(mgr, &ComMgr::connectChanged, this,
                [this](bool on) { events << QString("connectChanged %1").arg(on); });
        connect(mgr, &ComMgr::connectErrored, this, [this](QString msg) { events << "connectErrored " + msg; });
        connect(mgr, &ComMgr::comErrored, this, [this](QString msg) { events << "comErrored " + msg; });
        connect(mgr, &ComMgr::disconnectDone, this, [this] { events << "disconnectDone"; });
        connect(mgr, &ComMgr::extruderDistUpdated, this, [this](ComExtruderDist) { events << "dist"; });
        connect(mgr, &ComMgr::infoUpdated, this, [this](ComInfo i) {
            info = i;
            events << QString("info %1").arg(i.machineId);
        });
        connect(mgr, &ComMgr::posUpdated, this, [this](ComPos) { events << "pos"; });
        connect(mgr, &ComMgr::printInfoUpdated, this,
                [this](ComPrintInfo p) { events << QString("printInfo %1").arg(p.percent); });
        connect(mgr, &ComMgr::statusUpdated, this, [this](ComStatus s) {
            status = s;
            events << QString("status %1").arg(s.state);
        });
        connect(mgr, &ComMgr::tempUpdated, this, [this](ComTemp) { events << "temp"; });
    }
    // Polls with waitFor until an exact event string has been logged; 20 s by default, long enough
    // for a loaded machine.
    bool waitEvent(const QString& e, int ms = 20000)
    {
        return waitFor([&] { return events.contains(e); }, ms);
    }
    int count(const QString& e) const { return events.count(e); }
    // Counts by prefix, so "connect" matches connectDone, connectChanged and connectErrored alike.
    int countStarting(const QString& prefix) const
    {
        return int(std::count_if(events.begin(), events.end(), [&](const QString& s) { return s.startsWith(prefix); }));
    }
};

// Holds the printer thread until released: a printer busy with a long job.
class BlockCmd : public ComCmd {
public:
    explicit BlockCmd(std::shared_ptr<WaitEvent> release, std::shared_ptr<std::atomic<bool>> started)
        : m_release(std::move(release)), m_started(std::move(started))
    {
    }
    // Flags the start first, so the test knows the printer thread is inside the command, then
    // blocks it for up to 20 s or until released.
    ComRet* exec(com::Com*) override
    {
        *m_started = true;
        m_release->waitTrue(20000);
        return &m_ret;
    }
    std::shared_ptr<WaitEvent> m_release;
    std::shared_ptr<std::atomic<bool>> m_started;
    ComRet m_ret;
};

// A command that fails the way a full disk makes the link's log fail.
class ThrowCmd : public ComCmd {
public:
    explicit ThrowCmd(std::function<void()> thrower) : m_thrower(std::move(thrower)) {}
    // Whatever the thrower raises leaves exec on the printer thread, so the manager's own
    // exception handling is what gets tested.
    ComRet* exec(com::Com*) override
    {
        m_thrower();
        return &m_ret;
    }
    std::function<void()> m_thrower;
    ComRet m_ret;
};

class CountedCmd : public ComCmd {
public:
    // The counter is owned by the test and must outlive the command, because the manager may
    // delete it later on its own thread.
    explicit CountedCmd(std::atomic<int>* deleted) : m_deleted(deleted) {}
    // Counts destructor runs, which shows whether the manager deleted a command it took over.
    ~CountedCmd() override { ++*m_deleted; }
    ComRet* exec(com::Com*) override { return &m_ret; }
    std::atomic<int>* m_deleted;
    ComRet m_ret;
};

ComMgr::Timing fastTiming()
{
    return apptest::fastPrinterTiming();
}

class ComMgrE2E : public testing::Test {
protected:
    void SetUp() override
    {
        TextMgr::text(TI_0_CELSIUS); // texts are built on the GUI thread, as at start
        // Every test gets a fresh simulator, so commands, connections and files start empty.
        ASSERT_TRUE(sim.start());
        mgr = Singleton<ComMgr>::instance();
        // Timing goes in before the log attaches and before any connection, so the first link
        // already uses the short delays.
        mgr->setTiming(fastTiming());
        log = std::make_unique<ComLog>(mgr);
    }
    void TearDown() override
    {
        // The thread goes before the scripted USB layer and the printer it may use.
        Singleton<ComMgr>::resetInstance();
        // A connection changes the shared default command timeout (it is 1000 after connecting),
        // so it is restored for the next test.
        ComCmd::defTimeout = ComCmd::kDefaultTimeout;
    }

    // Starts from the fast timing each time, so one change never carries over a change made
    // earlier.
    void setTiming(const std::function<void(ComMgr::Timing&)>& change)
    {
        ComMgr::Timing t = fastTiming();
        change(t);
        mgr->setTiming(t);
    }
    void connectSim()
    {
        // Counts earlier successes first, so a second connection in the same test waits for its
        // own connectDone and not the old one.
        const int done = log->count("connectDone 1");
        ASSERT_TRUE(mgr->connect("127.0.0.1", sim.port()));
        ASSERT_TRUE(waitFor([&] { return log->count("connectDone 1") > done; })) << log->events.join(", ").toStdString();
        ASSERT_TRUE(mgr->isConnect());
    }
    // Copies the current script and replaces just one reply, so stalls or other replies already
    // set stay in place.
    void scriptReply(const std::string& code, std::vector<std::string> lines)
    {
        PrinterSimulator::Script s = sim.script();
        s.replace[code] = std::move(lines);
        sim.set_script(s);
    }
    QString writeFile(const QString& name, const std::string& bytes)
    {
        const QString path = apptest::testTemp() + "/" + name;
        EXPECT_TRUE(backtest::writeFile(path, QByteArray(bytes.data(), int(bytes.size()))));
        return path;
    }
    // Holds the printer thread with a long command until the returned event is set.
    std::shared_ptr<WaitEvent> holdThePrinterThread()
    {
        // Both objects are shared with the command, which may still use them on the printer thread
        // after this function returns.
        auto release = std::make_shared<WaitEvent>(false);
        auto started = std::make_shared<std::atomic<bool>>(false);
        // Priority 0 puts the blocker ahead of anything queued later, so everything the test
        // queues afterwards waits behind it.
        EXPECT_TRUE(mgr->putCmd(new BlockCmd(release, started), 0, false));
        // Returning only once exec has started guarantees the printer thread is busy, not just
        // that the command was queued.
        EXPECT_TRUE(waitFor([&] { return started->load(); }));
        return release;
    }

    PrinterSimulator sim;
    ComMgr* mgr = nullptr;
    std::unique_ptr<ComLog> log;
};

// The acknowledgement of another command, and nothing after it: the link
// keeps no stale line that would spoil the next exchange.
const std::vector<std::string> kWrongAck = {"CMD M999 Received."};

TEST_F(ComMgrE2E, ConnectReadsTheSixRecordsAndDisconnectReleasesTheLink)
{
    connectSim();
    ASSERT_TRUE(log->waitEvent("connectChanged 1"));
    // Connecting yields the six records, one for each initial query, then connectDone and last
    // connectChanged, which makes eight events in all; later tests skip these eight with mid(8).
    EXPECT_EQ(log->events, (QStringList{"dist", "info 2", "pos", "printInfo 0", "status 0", "temp", "connectDone 1",
                                        "connectChanged 1"}));
    EXPECT_EQ(log->info.type, "Quorane Sembrot 6.0");
    // Control comes first (M601 S1), then the identity (M115) and the six queries; M115 is sent
    // twice, once to check the type and once as a query.
    EXPECT_EQ(sim.commands(), (std::vector<std::string>{"~M601 S1", "~M115", "~M650", "~M115", "~M114", "~M27",
                                                        "~M119", "~M105"}));
    EXPECT_TRUE(sim.has_control());
    EXPECT_EQ(ComCmd::defTimeout, 1000);

    // While the network link is open: no USB link is reported and any further connect request,
    // network or USB, is refused.
    com::usb_dev dev{};
    EXPECT_FALSE(mgr->isConnectUsb(dev));
    EXPECT_FALSE(mgr->connect("127.0.0.1", sim.port()));
    EXPECT_FALSE(mgr->connect(dev));

    ASSERT_TRUE(mgr->disconnect());
    ASSERT_TRUE(log->waitEvent("connectChanged 0"));
    // After the first connection's eight events a disconnection adds only these two.
    EXPECT_EQ(log->events.mid(8), (QStringList{"disconnectDone", "connectChanged 0"}));
    EXPECT_FALSE(mgr->isConnect());
    EXPECT_FALSE(sim.has_control());
    EXPECT_EQ(sim.commands().back(), "~M602");
    // A second disconnect has no link to end and is refused.
    EXPECT_FALSE(mgr->disconnect());

    // The thread waits for the next request and serves it.
    connectSim();
    EXPECT_EQ(sim.connections(), 2);
}

TEST_F(ComMgrE2E, RefusedConnectionsLeaveNoLink)
{
    // Each case sets up its own simulator so that scripts never leak into the fixture's printer.
    struct Case {
        const char* name;
        std::function<void(PrinterSimulator&)> script;
        // Decides whether the control release "~M602" must be the last command the printer saw.
        bool released; // the printer was taken and given back
    };
    const std::vector<Case> cases = {
        {"a type this program does not know",
         [](PrinterSimulator& s) {
             PrinterSimulator::Identity id;
             // The identity is accepted at first, so control was taken and must be released when
             // the type is refused.
             id.type = "Quorane Sembrot 7.1";
             s.set_identity(id);
         },
         true},
        {"no control of the printer",
         [](PrinterSimulator& s) {
             PrinterSimulator::Script script;
             // Control is never granted here, so there is nothing to release and no M602 is
             // expected.
             script.wrong_control = true;
             s.set_script(script);
         },
         false},
        {"an initial query failing",
         [](PrinterSimulator& s) {
             PrinterSimulator::Script script;
             // M27 is one of the initial queries; its wrong acknowledgement fails the connection
             // after control was taken.
             script.replace["M27"] = kWrongAck;
             s.set_script(script);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrinterSimulator printer;
        ASSERT_TRUE(printer.start());
        c.script(printer);
        log->events.clear();
        ASSERT_TRUE(mgr->connect("127.0.0.1", printer.port()));
        ASSERT_TRUE(log->waitEvent("connectDone 0"));
        EXPECT_FALSE(mgr->isConnect());
        EXPECT_FALSE(printer.has_control());
        if (c.released) {
            EXPECT_EQ(printer.commands().back(), "~M602");
        }
        // A refused connection emits connectDone 0 and never connectChanged, so the GUI never
        // shows a link that did not exist.
        EXPECT_EQ(log->countStarting("connectChanged"), 0);
    }
    // Nobody listening.
    log->events.clear();
    const uint16_t port = sim.port();
    // The stopped simulator frees its port, so the connection attempt finds nobody listening.
    sim.stop();
    ASSERT_TRUE(mgr->connect("127.0.0.1", port));
    ASSERT_TRUE(log->waitEvent("connectDone 0"));
    EXPECT_EQ(log->events, QStringList{"connectDone 0"});

    // Without a link: refused, and a refused command is deleted at once.
    std::atomic<int> deleted{0};
    // putCmd takes ownership even when it refuses: without a link the command is deleted before
    // the call returns.
    EXPECT_FALSE(mgr->putCmd(new CountedCmd(&deleted), 3, false));
    EXPECT_EQ(deleted, 1);
    EXPECT_FALSE(mgr->disconnect());
}

TEST_F(ComMgrE2E, PollsComeEveryIntervalAndNeverPileUp)
{
    const int interval = 100;
    // Sets a 100 ms poll interval; a round of polls is M119, M105 and M27.
    setTiming([&](ComMgr::Timing& t) { t.pollMs = interval; });
    connectSim();
    // Rounds of the three polls, timed as the printer sees them.
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> seen;
    ASSERT_TRUE(waitFor([&] {
        // One M119 came with the connection, so polls are counted from zero; each poll seen since
        // the last check gets the current time.
        const long n = countOf(sim.commands(), "~M119") - 1; // one came with the connection
        while (long(seen.size()) < n)
            seen.push_back(clock.elapsed());
        return seen.size() >= 6;
    }));
    const std::vector<std::string> cmds = sim.commands();
    // Counts of the three kinds may differ by one, since the snapshot can fall inside a round.
    EXPECT_NEAR(countOf(cmds, "~M105"), countOf(cmds, "~M119"), 1);
    EXPECT_NEAR(countOf(cmds, "~M27"), countOf(cmds, "~M119"), 1);
    // Never sooner than the interval; "about" it on a machine under load.
    EXPECT_GE(seen[5] - seen[0], 5 * interval - 5);
    EXPECT_LT(seen[5] - seen[0], 5 * interval * 10);
    // Each M119 in the snapshot is answered with a status event; this waits for the queued signals
    // to arrive.
    EXPECT_TRUE(waitFor([&] { return log->count("status 0") == int(countOf(cmds, "~M119")); }));

    // A printer slower than the interval: polls wait, one of each kind at most.
    PrinterSimulator::Script slow;
    // If each reply is held 60 ms, one round of three polls takes about 180 ms, longer than the
    // 100 ms interval.
    slow.stall_ms = 60;
    sim.set_script(slow);
    int maxStatus = 0, maxTemp = 0, maxProgress = 0, busySamples = 0;
    QElapsedTimer sampling;
    sampling.start();
    // Samples the queue every 3 ms for 1.5 s and records, per poll kind, the most copies ever
    // waiting at the same time.
    while (sampling.elapsed() < 1500) {
        int status = 0, temp = 0, progress = 0;
        for (const QSharedPointer<ComCmd>& c : mgr->queuedCommands()) {
            status += dynamic_cast<ComGetStatus*>(c.data()) != nullptr;
            temp += dynamic_cast<ComGetTemp*>(c.data()) != nullptr;
            progress += dynamic_cast<ComGetPrintInfo*>(c.data()) != nullptr;
        }
        maxStatus = std::max(maxStatus, status);
        maxTemp = std::max(maxTemp, temp);
        maxProgress = std::max(maxProgress, progress);
        busySamples += status + temp + progress > 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    // No more than one waiting poll of each kind: a new poll is not queued while the previous one
    // of its kind is still waiting.
    EXPECT_EQ(maxStatus, 1);
    EXPECT_EQ(maxTemp, 1);
    EXPECT_EQ(maxProgress, 1);
    EXPECT_GT(busySamples, 0);
}

TEST_F(ComMgrE2E, ThreeFailuresThenASuccessReportNothing)
{
    connectSim();
    // Scripts the wrong acknowledgement, queues n temperature queries and waits until all n have
    // reached the printer.
    auto fail = [&](int n) {
        scriptReply("M105", kWrongAck);
        const long before = countOf(sim.commands(), "~M105");
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(mgr->putCmd(new ComGetTemp, 3, false));
        ASSERT_TRUE(waitFor([&] { return countOf(sim.commands(), "~M105") == before + n; }));
    };
    fail(3);
    sim.set_script(PrinterSimulator::Script());
    ASSERT_TRUE(mgr->putCmd(new ComGetTemp, 3, false));
    // Two temp events: one from the connection and one from the query that succeeded, which resets
    // the failure series.
    ASSERT_TRUE(waitFor([&] { return log->count("temp") == 2; }));
    // The series starts again: three more are still no reason to reconnect.
    fail(3);
    ASSERT_TRUE(mgr->putCmd(new ComGetPos, 3, false));
    // Two pos events for the same reason; the second needs the link to be alive after six failures
    // split three and three.
    ASSERT_TRUE(log->waitEvent("pos") && waitFor([&] { return log->count("pos") == 2; }));
    EXPECT_EQ(sim.connections(), 1);
    // Only the first connection's two connect events, so no reconnection and no error was
    // reported.
    EXPECT_EQ(log->countStarting("connect"), 2); // connectDone, connectChanged
    EXPECT_TRUE(mgr->isConnect());
}

TEST_F(ComMgrE2E, FourthFailureReconnectsAfterAPause)
{
    const int pause = 400;
    // A 400 ms pause gives the test a measurable gap before the reconnection.
    setTiming([&](ComMgr::Timing& t) { t.pauseMs = pause; });
    connectSim();
    scriptReply("M105", kWrongAck);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(mgr->putCmd(new ComGetTemp, 3, false));
    // Six M105 in all: one from the connection and the five queued.
    ASSERT_TRUE(waitFor([&] { return countOf(sim.commands(), "~M105") == 6; }));
    // Timed where the printer saw them: the fourth failing poll (one came
    // with the connection) and the reconnection's first line.
    const std::vector<std::string> cmds = sim.commands();
    const auto times = sim.command_times();
    ASSERT_EQ(times.size(), cmds.size());
    long seen105 = 0;
    size_t fourth = cmds.size(), reconnect = cmds.size();
    for (size_t i = 0; i < cmds.size(); ++i) {
        // The fifth M105 the printer saw is the fourth failing query, since the first came with
        // the connection.
        if (cmds[i] == "~M105" && ++seen105 == 5)
            fourth = i;
        // Only the first M602 counts; it can only be the release at the start of the reconnection,
        // as nothing disconnected before.
        if (cmds[i] == "~M602" && reconnect == cmds.size())
            reconnect = i;
    }
    ASSERT_LT(fourth, cmds.size());
    ASSERT_LT(reconnect, cmds.size());
    EXPECT_GT(reconnect, fourth);
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(times[reconnect] - times[fourth]).count();
    // Times come from the printer side, so the pause is measured between the fourth failure and
    // the release that begins the reconnection.
    EXPECT_GE(waited, pause - 5) << "no pause before the reconnection";
    // The reconnection (priority 0) went before the fifth waiting command.
    const std::vector<std::string> tail(cmds.end() - 5, cmds.end());
    // The reconnection sends only the release, control and identity, then the fifth queued query
    // runs on the new link.
    EXPECT_EQ(tail, (std::vector<std::string>{"~M105", "~M602", "~M601 S1", "~M115", "~M105"}));
    EXPECT_EQ(sim.connections(), 2);
    EXPECT_TRUE(mgr->isConnect());
    // A reconnection that succeeds is not reported to the GUI as an error.
    EXPECT_EQ(log->countStarting("connectErrored"), 0);
}

TEST_F(ComMgrE2E, RepeatedFailuresEndTheConnection)
{
    struct Case {
        const char* name;
        std::function<void(PrinterSimulator::Script&)> script;
        int commands;       // failing commands queued
        long polls;         // of them, sent to the printer
        // Counts include the first connection; the stalling case leaves both counts unchecked, as
        // −1 marks.
        int connections;    // at the printer, the first included (-1: not counted)
    };
    const std::vector<Case> cases = {
        {"every reconnection fails",
         [](PrinterSimulator::Script& s) {
             s.replace["M105"] = kWrongAck;
             // M601 answers "Control Failed.", so every reconnection ends at the control step and
             // sends no query.
             s.replace["M601"] = {"CMD M601 Received.", "Control Failed.", "ok"};
         },
         20, 4, 6},
        {"reconnections work, commands never",
         [](PrinterSimulator::Script& s) { s.replace["M105"] = kWrongAck; }, 40, 24, 6},
        {"the printer stops answering",
         [](PrinterSimulator::Script& s) { s.stall_ms = 1500; }, 20, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrinterSimulator printer;
        ASSERT_TRUE(printer.start());
        // Short command and handshake timeouts keep the stalled and failing cases within the 60 s
        // wait.
        setTiming([](ComMgr::Timing& t) {
            t.commandMs = 100;
            t.link.handshake_ms = 200;
        });
        log->events.clear();
        ASSERT_TRUE(mgr->connect("127.0.0.1", printer.port()));
        ASSERT_TRUE(log->waitEvent("connectChanged 1"));
        PrinterSimulator::Script script;
        c.script(script);
        // The script goes in after the connection, so the first link connects normally and only
        // later commands fail.
        printer.set_script(script);
        for (int i = 0; i < c.commands; ++i)
            ASSERT_TRUE(mgr->putCmd(new ComGetTemp, 3, false));
        ASSERT_TRUE(log->waitEvent("connectChanged 0", 60000));
        // After the first connection's eight events only the error and the change appear:
        // reconnections along the way emit nothing.
        EXPECT_EQ(log->events.mid(8), (QStringList{"connectErrored " + TextMgr::text(TI_323_NETWORK_ERROR),
                                                   "connectChanged 0"}));
        EXPECT_FALSE(mgr->isConnect());
        // Commands still queued when the connection gave up are dropped, not kept for a later
        // link.
        EXPECT_TRUE(mgr->queuedCommands().isEmpty());
        if (c.polls >= 0) {
            // Minus one for the query sent with the connection.
            EXPECT_EQ(countOf(printer.commands(), "~M105") - 1, c.polls);
        }
        if (c.connections >= 0) {
            EXPECT_EQ(printer.connections(), c.connections);
        }
    }
}

// The printer of the scripted USB layer answers the connection and the six
// first queries, then nothing.
struct UsbPrinter {
    FakeUsb usb;
    // The device the test connects to; its vendor, product and serial match the entry the scripted
    // layer lists.
    com::usb_dev dev{};

    UsbPrinter()
    {
        usb.devices.push_back({com::zq_vendor_id, 2, "Quorane", "Quorane Sembrot 6.0", "SN-USB"});
        std::strcpy(dev.serial_number, "SN-USB");
        dev.vendor_id = com::zq_vendor_id;
        dev.product_id = 2;
        using comtest::lines;
        // Seven replies: control, then M650, M115, M114, M27, M119 and M105, in the order the
        // connection sends them; after these the layer answers nothing.
        usb.in_chunks = {lines({"CMD M601 Received.", "Control Success.", "ok"}),
                         lines({"CMD M650 Received.", "X:0.000 Y:0.000", "ok"}),
                         lines({"CMD M115 Received.", "Machine Type: Quorane Sembrot 6.0", "Machine Name: U",
                                "Firmware: V1", "SN: SN-USB", "X: 120 Y: 68 Z: 150", "Tool Count: 1", "ok"}),
                         lines({"CMD M114 Received.", "X:0 Y:0 Z:0 A:0 B:0", "ok"}),
                         lines({"CMD M27 Received.", "SD printing byte 0/0", "ok"}),
                         lines({"CMD M119 Received.", "Endstop: X-max:0 Y-max:0 Z-max:0", "MachineStatus: READY",
                                "MoveMode: READY", "Status: S:0 L:0 J:0 F:0", "ok"}),
                         lines({"CMD M105 Received.", "T0:20/0 B:20/0", "ok"})};
    }
};

TEST_F(ComMgrE2E, UsbLinkEndsAtTheFourthFailure)
{
    UsbPrinter printer;
    // The manager uses the scripted layer instead of a real USB stack for its links.
    mgr->setUsbApi(printer.usb);
    ASSERT_TRUE(mgr->connect(printer.dev));
    ASSERT_TRUE(log->waitEvent("connectChanged 1"));
    com::usb_dev target{};
    EXPECT_TRUE(mgr->isConnectUsb(target));
    EXPECT_STREQ(target.serial_number, "SN-USB");
    EXPECT_EQ(log->info.machineId, 2);
    // With nothing left to answer, every query fails; of six queued, the fourth failure ends the
    // link.
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(mgr->putCmd(new ComGetTemp, 3, false));
    ASSERT_TRUE(log->waitEvent("connectChanged 0"));
    EXPECT_EQ(log->events.mid(8), (QStringList{"connectErrored " + TextMgr::text(TI_323_NETWORK_ERROR),
                                               "connectChanged 0"}));
    // Four commands went out and no second link was opened.
    const std::string sent = printer.usb.written_to(0x01) + printer.usb.written_to(0x02);
    size_t temps = 0;
    for (size_t at = sent.find("~M105"); at != std::string::npos; at = sent.find("~M105", at + 1))
        ++temps;
    // Five: the connection's own plus four failing ones; the fifth and sixth queued queries were
    // never sent.
    EXPECT_EQ(temps, 5u); // one came with the connection
    // A USB link ends at the fourth failure without a reconnection: it is opened once and closed
    // once.
    EXPECT_EQ(printer.usb.opens, 1);
    EXPECT_EQ(printer.usb.closes, 1);
}

TEST_F(ComMgrE2E, ExceptionInACommandFreesTheLink)
{
    struct Case {
        std::function<void()> thrower;
        QString message;
    };
    const std::vector<Case> cases = {
        {[] { throw std::runtime_error("open log file failure"); }, "open log file failure"},
        {[] { throw std::bad_alloc(); }, TextMgr::text(TI_344_OUT_OF_MEMORY)},
        {[] { throw 7; }, TextMgr::text(TI_364_UNKNOWN_ERROR)},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        connectSim();
        log->events.clear();
        // Holding the thread lets both commands be queued before either runs.
        const auto release = holdThePrinterThread();
        std::atomic<int> deleted{0};
        ASSERT_TRUE(mgr->putCmd(new ThrowCmd(c.thrower), 3, false));
        // Priority 5 puts this command after the throwing one at priority 3, so it is still queued
        // when the exception hits and is only deleted by the clearing.
        ASSERT_TRUE(mgr->putCmd(new CountedCmd(&deleted), 5, false));
        release->set(true);
        ASSERT_TRUE(log->waitEvent("comErrored " + c.message));
        // The link ends with connectChanged 0 and the error, without disconnectDone.
        EXPECT_EQ(log->events, (QStringList{"connectChanged 0", "comErrored " + c.message}));
        EXPECT_FALSE(mgr->isConnect());
        EXPECT_EQ(deleted, 1) << "the queue was not cleared";
        EXPECT_FALSE(sim.has_control()) << "the link was not released";
        // Each case reaches the printer by a new connection, and the exception opened no extra
        // one.
        EXPECT_EQ(sim.connections(), ++n);
    }
    connectSim(); // a new connection is accepted
}

TEST_F(ComMgrE2E, ExceptionDuringSetUpReportsTheFailedConnection)
{
    // The links refuse to log into a folder others may write to.
    const QString logDir = Singleton<PathMgr>::instance()->m_tempDir;
    // With these permissions the link refuses to open its log, so the failure comes while the
    // connection is being set up.
    ASSERT_TRUE(QFile::setPermissions(logDir, QFileDevice::Permissions(0x7777)));
    ASSERT_TRUE(mgr->connect("127.0.0.1", sim.port()));
    ASSERT_TRUE(log->waitEvent("comErrored open log file failure"));
    // A failure during set-up emits connectDone 0 before the error, and never connectChanged.
    EXPECT_EQ(log->events, (QStringList{"connectDone 0", "comErrored open log file failure"}));
    EXPECT_FALSE(mgr->isConnect());
    // No connection reached the printer, so the failure happens before the socket is opened.
    EXPECT_EQ(sim.connections(), 0);

    // Owner-only permissions let the next connection, here and in later tests, open its log.
    ASSERT_TRUE(QFile::setPermissions(logDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner));
    connectSim();
}

TEST_F(ComMgrE2E, DisconnectAskedOfAnEndingLinkDoesNotEndTheNext)
{
    connectSim();
    // The link ends by itself (a command throws) while a disconnection is asked.
    auto release = std::make_shared<WaitEvent>(false);
    auto started = std::make_shared<std::atomic<bool>>(false);
    // Priority 0 runs the command at once; it signals that it started, waits for the test and then
    // throws.
    ASSERT_TRUE(mgr->putCmd(new ThrowCmd([release, started] {
                                *started = true;
                                release->waitTrue(20000);
                                throw std::runtime_error("gone");
                            }),
                            0, false));
    ASSERT_TRUE(waitFor([&] { return started->load(); }));
    // The disconnection is asked while the link is still open, so it is accepted even though the
    // link then ends by the exception.
    ASSERT_TRUE(mgr->disconnect());
    release->set(true);
    ASSERT_TRUE(log->waitEvent("comErrored gone"));

    log->events.clear();
    connectSim();
    // For 300 ms the new link must stay open: a disconnect request left over from the old link
    // would end it.
    EXPECT_FALSE(waitFor([&] { return !mgr->isConnect(); }, 300)) << "the new link was closed at once";
    EXPECT_EQ(log->count("disconnectDone"), 0);
}

TEST_F(ComMgrE2E, ExitClosesAnOpenLinkFirst)
{
    connectSim();
    log->events.clear();
    // exit ends the link in order: control is released with M602 and the usual disconnection
    // signals are emitted.
    mgr->exit(100);
    ASSERT_TRUE(mgr->wait(10000));
    EXPECT_FALSE(mgr->isConnect());
    EXPECT_EQ(sim.commands().back(), "~M602");
    EXPECT_FALSE(sim.has_control());
    ASSERT_TRUE(log->waitEvent("connectChanged 0"));
    EXPECT_EQ(log->events, (QStringList{"disconnectDone", "connectChanged 0"}));
    // No connection after the end.
    EXPECT_TRUE(mgr->connect("127.0.0.1", sim.port()));
    EXPECT_FALSE(waitFor([&] { return sim.connections() > 1; }, 200));
}

TEST_F(ComMgrE2E, ExitOfAnIdleThread)
{
    // With no link open, exit stops the thread at once and nobody connects to the printer.
    EXPECT_TRUE(mgr->exit(100));
    EXPECT_TRUE(mgr->isFinished());
    EXPECT_EQ(sim.connections(), 0);
}

TEST_F(ComMgrE2E, PauseContinueAndAbortChangeThePrinterState)
{
    // A 30 ms poll shows each change of printer state quickly.
    setTiming([](ComMgr::Timing& t) { t.pollMs = 30; });
    connectSim();
    const QString path = writeFile("job.zlg", randomBytes(50000, 3));
    auto* start = new ComStartPrint(path, nullptr, nullptr);
    ASSERT_TRUE(mgr->putCmd(start, 3, false));
    ASSERT_TRUE(waitFor([&] { return sim.print_state() == PrinterSimulator::kPrinting; }));
    // Status 6 is the state shown once the printer prints; status 1 is the busy state shown before
    // the upload.
    ASSERT_TRUE(log->waitEvent("status 6"));
    // Before the upload the printer was shown busy, as no polls run during it.
    const int busy = log->events.indexOf("status 1");
    EXPECT_GT(busy, log->events.indexOf("connectChanged 1"));
    EXPECT_LT(busy, log->events.indexOf("status 6"));

    struct Step {
        std::function<ComCmd*()> make;
        PrinterSimulator::PrintState printer;
        QString status;
    };
    // Each step names the simulator state the command must cause and the status a later poll must
    // then report.
    const std::vector<Step> steps = {
        {[] { return new ComPausePrint; }, PrinterSimulator::kPaused, "status 4"},
        {[] { return new ComContinuePrint; }, PrinterSimulator::kPrinting, "status 6"},
        {[] { return new ComAbortPrint; }, PrinterSimulator::kAborted, "status 0"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.status.toStdString());
        ASSERT_TRUE(mgr->putCmd(s.make(), 3, false));
        ASSERT_TRUE(waitFor([&] { return sim.print_state() == s.printer; }));
        // Clearing and waiting for two status events skips a poll that may have begun before the
        // change.
        log->events.clear();
        ASSERT_TRUE(waitFor([&] { return log->countStarting("status") >= 2; }));
        EXPECT_EQ(log->events.filter("status").last(), s.status);
    }
}

TEST_F(ComMgrE2E, FirmwareGoesOverALinkOfItsOwn)
{
    EXPECT_EQ(ComMgr::firmwareName(1), "Quorane Vandrel.bin");
    EXPECT_EQ(ComMgr::firmwareName(4), "Quorane Sembrot 8.9Pro.bin");
    EXPECT_EQ(ComMgr::firmwareName(10), "Quorane Model 10.bin");
    // An empty name means no firmware file: 0 and 11 lie outside the names given, and 8 is the
    // model refused below.
    EXPECT_EQ(ComMgr::firmwareName(8), "");
    EXPECT_EQ(ComMgr::firmwareName(0), "");
    EXPECT_EQ(ComMgr::firmwareName(11), "");

    const QString fw = writeFile("fw.img", "abc");
    FakeUsb usb;
    usb.devices.push_back({com::zq_vendor_id, 2, "Quorane", "Quorane Sembrot 6.0", "S1"});
    mgr->setUsbApi(usb);
    using comtest::lines;
    // Replies for control, upload start, upload end, M600 and release; the layer gives them in
    // this order.
    usb.in_chunks = {lines({"CMD M601 Received.", "Control Success.", "ok"}),
                     lines({"CMD M28 Received.", "Writing to file: 0:/sys/Quorane Sembrot 6.0.bin", "ok"}),
                     lines({"CMD M29 Received.", "Done saving file.", "ok"}),
                     lines({"CMD M600 Received.", "succeed", "ok"}),
                     lines({"CMD M602 Received.", "Control Release.", "ok"})};
    std::vector<int> percents;
    // A lambda without captures converts to a plain function pointer; the vector goes through the
    // context argument.
    auto progress = [](int percent, float, void* ctx) { static_cast<std::vector<int>*>(ctx)->push_back(percent); };
    // 0 means the update went through; the refusals below return 1.
    EXPECT_EQ(mgr->updateFirmware(fw, 2, progress, &percents), 0);
    std::string commands;
    for (const FakeUsb::Out& o : usb.outs)
        if (o.endpoint == 0x01 || o.endpoint == 0x02)
            commands += o.bytes;
    // Commands go to endpoints 0x01 and 0x02; M28 carries the file size, 3, and the target path.
    EXPECT_NE(commands.find("~M28 3 0:/sys/Quorane Sembrot 6.0.bin\r\n"), std::string::npos) << commands;
    EXPECT_NE(commands.find("~M29 900150983cd24fb0d6963f7d28e17f72\r\n"), std::string::npos) << commands;
    // The file bytes go to endpoints 0x03 and 0x04, apart from the commands.
    EXPECT_EQ(usb.written_to(0x03) + usb.written_to(0x04), "abc");
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.back(), 100);
    // The firmware link is closed as often as it is opened, leaving nothing open afterwards.
    EXPECT_EQ(usb.opens, usb.closes);

    // Refused: a model without firmware, a file that cannot be read, a
    // printer link in use.
    usb.in_chunks = {lines({"CMD M601 Received.", "Control Success.", "ok"})};
    EXPECT_EQ(mgr->updateFirmware(fw, 8, nullptr, nullptr), 1);
    EXPECT_EQ(mgr->updateFirmware(apptest::testTemp() + "/none.img", 2, nullptr, nullptr), 1);
    connectSim();
    const size_t outs = usb.outs.size();
    EXPECT_EQ(mgr->updateFirmware(fw, 2, nullptr, nullptr), 1);
    // With the network link open the update is refused before anything is written over USB.
    EXPECT_EQ(usb.outs.size(), outs);
}

// ---------------------------------------------------------------------------
// The print task

// What the GUI thread hears from the task thread, in order.
class TaskLog : public QObject {
public:
    QStringList events;
    explicit TaskLog(TaskMgr* mgr)
    {
        connect(mgr, &TaskMgr::taskStarted, this, [this](TaskBase*) { events << "started"; });
        connect(mgr, &TaskMgr::taskUpdated, this, [this](TaskBase*, TaskStatus s) {
            // Progress and text go into one string, so tests can match their form with a regular
            // expression.
            events << QString("updated %1 %2").arg(s.progress).arg(s.text);
        });
        connect(mgr, &TaskMgr::taskErrored, this, [this](TaskBase*, TaskError e) {
            events << QString("errored %1 %2").arg(e.code).arg(e.text);
        });
        connect(mgr, &TaskMgr::taskAborted, this, [this](TaskBase*) { events << "aborted"; });
        connect(mgr, &TaskMgr::taskFinished, this, [this](TaskBase*) { events << "finished"; });
        connect(mgr, &TaskMgr::taskStoped, this, [this](TaskBase*) { events << "stoped"; });
    }
    bool waitStopped(int ms = 30000)
    {
        return waitFor([&] { return events.contains("stoped"); }, ms);
    }
    // The events but the progress reports.
    QStringList outcome() const
    {
        QStringList out;
        for (const QString& e : events)
            if (!e.startsWith("updated"))
                out << e;
        return out;
    }
};

class TaskStartPrintE2E : public ComMgrE2E {
protected:
    void SetUp() override
    {
        ComMgrE2E::SetUp();
        tasks = Singleton<TaskMgr>::instance();
        // With nullptr the task thread runs without an OpenGL context.
        tasks->init(nullptr); // a task thread without OpenGL
        // The test owns the task; TaskMgr only runs it.
        task = new TaskStartPrint;
        taskLog = std::make_unique<TaskLog>(tasks);
    }
    void TearDown() override
    {
        // Both threads end before the task they may still call back goes.
        Singleton<TaskMgr>::resetInstance();
        Singleton<ComMgr>::resetInstance();
        delete task;
        ComMgrE2E::TearDown();
    }
    void start(const QString& file)
    {
        task->setFile(file);
        ASSERT_TRUE(tasks->doTask(task));
    }
    bool queuedStart()
    {
        // Scans a snapshot of the printer queue for a waiting ComStartPrint.
        for (const QSharedPointer<ComCmd>& c : mgr->queuedCommands())
            if (dynamic_cast<ComStartPrint*>(c.data()))
                return true;
        return false;
    }

    TaskMgr* tasks = nullptr;
    TaskStartPrint* task = nullptr;
    std::unique_ptr<TaskLog> taskLog;
};

TEST_F(TaskStartPrintE2E, ProgressTextCarriesTheSpeed)
{
    const QString streaming = TextMgr::text(TI_165_STREAMING_PRINTING_FILE);
    ASSERT_EQ(streaming, "Streaming printing file...");
    EXPECT_EQ(task->description(), streaming);
    EXPECT_TRUE(task->canAbort());
    struct Case {
        float speed;
        const char* suffix;
    };
    // Positive speeds are rounded to one decimal: 12.34 gives 12.3, 12.36 gives 12.4, 0.06 gives
    // 0.1, and 0.01 still shows as 0.0.
    const std::vector<Case> cases = {
        {0.0f, ""},     {-1.0f, ""},   {12.34f, "(12.3KB/S)"}, {12.36f, "(12.4KB/S)"},
        {0.06f, "(0.1KB/S)"}, {1024.0f, "(1024.0KB/S)"}, {0.01f, "(0.0KB/S)"},
    };
    QStringList texts;
    // A direct connection records each update at once during updateCall, with no event loop
    // involved.
    QObject::connect(task, &TaskBase::updated, task, [&](TaskStatus s) { texts << QString::number(s.progress) + "|" + s.text; },
                     Qt::DirectConnection);
    for (const Case& c : cases)
        TaskStartPrint::updateCall(42, c.speed, task);
    QStringList expected;
    for (const Case& c : cases)
        expected << "42|" + streaming + " " + c.suffix;
    EXPECT_EQ(texts, expected);
}

TEST_F(TaskStartPrintE2E, SendsTheFileAndStartsThePrint)
{
    connectSim();
    // 5u << 20 is 5 242 880 bytes, large enough for the upload to report several speeds.
    const std::string bytes = randomBytes(5u << 20, 1);
    start(writeFile("plate.zlg", bytes));
    ASSERT_TRUE(taskLog->waitStopped());
    EXPECT_EQ(taskLog->outcome(), (QStringList{"started", "finished", "stoped"}));
    EXPECT_FALSE(tasks->isBusy());

    const auto files = sim.files();
    ASSERT_EQ(files.count("0:/user/plate.zlg"), 1u);
    // Compares the whole stored file with what was written, byte for byte.
    EXPECT_TRUE(files.at("0:/user/plate.zlg") == bytes) << "stored bytes differ";
    const std::vector<std::string> cmds = sim.commands();
    // M23 with the stored path is sent once, starting the print of the uploaded file.
    EXPECT_EQ(countOf(cmds, "~M23 0:/user/plate.zlg"), 1);
    EXPECT_EQ(sim.print_state(), PrinterSimulator::kPrinting);

    // Progress: first the bare description, then the speed with one decimal.
    const QString streaming = TextMgr::text(TI_165_STREAMING_PRINTING_FILE);
    const QStringList updates = taskLog->events.filter(QRegularExpression("^updated"));
    ASSERT_GE(updates.size(), 2);
    EXPECT_EQ(updates.first(), "updated 0 " + streaming + " ");
    // Every update is the description, a space and an optional speed such as "(12.3KB/S)"; the
    // second capture is that speed.
    const QRegularExpression form("^updated (\\d+) " + QRegularExpression::escape(streaming) +
                                  " (\\(\\d+\\.\\dKB/S\\))?$");
    int withSpeed = 0, last = -1;
    for (const QString& u : updates) {
        const QRegularExpressionMatch m = form.match(u);
        ASSERT_TRUE(m.hasMatch()) << u.toStdString();
        withSpeed += m.capturedLength(2) > 0;
        // Progress never goes back, and the last report is 100.
        EXPECT_GE(m.captured(1).toInt(), last);
        last = m.captured(1).toInt();
    }
    EXPECT_GT(withSpeed, 0);
    EXPECT_EQ(last, 100);
}

TEST_F(TaskStartPrintE2E, CancelDuringTheUpload)
{
    connectSim();
    PrinterSimulator::Script slow;
    // Slows each block by 2 ms so the test can cancel in the middle of the 4 MB upload.
    slow.block_delay_ms = 2;
    sim.set_script(slow);
    start(writeFile("slow.zlg", randomBytes(4u << 20, 2)));
    // Cancels only once five blocks have arrived, so the upload really has begun.
    ASSERT_TRUE(waitFor([&] { return sim.blocks_received() >= 5; }));
    tasks->abortTask();
    ASSERT_TRUE(taskLog->waitStopped());
    EXPECT_EQ(taskLog->outcome(), (QStringList{"started", "aborted", "stoped"}));
    // A cancelled upload leaves no file on the printer.
    EXPECT_TRUE(sim.files().empty());
    EXPECT_LT(sim.blocks_received(), 1024);
    EXPECT_FALSE(tasks->isBusy());
    // A cancelled upload is no link failure: the printer stays connected.
    EXPECT_TRUE(mgr->isConnect());
}

TEST_F(TaskStartPrintE2E, CancelWhileTheCommandWaits)
{
    connectSim();
    const auto release = holdThePrinterThread();
    // The start command waits behind the held printer thread, so the cancellation comes before any
    // upload.
    start(writeFile("queued.zlg", randomBytes(200000, 3)));
    ASSERT_TRUE(waitFor([&] { return queuedStart(); }));
    tasks->abortTask();
    release->set(true);
    ASSERT_TRUE(taskLog->waitStopped());
    EXPECT_EQ(taskLog->outcome(), (QStringList{"started", "aborted", "stoped"}));
    EXPECT_EQ(sim.blocks_received(), 0);
    // Neither an upload start (M28 with size 200000 and the path) nor any block reached the
    // printer.
    EXPECT_EQ(countOf(sim.commands(), "~M28 200000 0:/user/queued.zlg"), 0);
    EXPECT_TRUE(sim.files().empty());
}

TEST_F(TaskStartPrintE2E, FailuresEndTheTaskWithTheirText)
{
    const QString sendFailed = TextMgr::text(TI_357_SOMETHING_WENT_WRONG_DURING);
    const QString noSpace = TextMgr::text(TI_363_PRINTER_S_TF_CARD);
    struct Case {
        const char* name;
        std::function<void(PrinterSimulator::Script&)> script;
        QString text;
    };
    const std::vector<Case> cases = {
        {"card full", [](PrinterSimulator::Script& s) { s.free_space = 1000; }, noSpace},
        {"printer gone during the upload",
         [](PrinterSimulator::Script& s) {
             // The printer drops the link after the fifth block and refuses to reconnect, so the
             // upload fails with the general send text.
             s.close_after_block = 5;
             s.refuse_reconnect = true;
         },
         sendFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrinterSimulator printer;
        ASSERT_TRUE(printer.start());
        PrinterSimulator::Script script;
        c.script(script);
        printer.set_script(script);
        const int done = log->count("connectDone 1");
        ASSERT_TRUE(mgr->connect("127.0.0.1", printer.port()));
        ASSERT_TRUE(waitFor([&] { return log->count("connectDone 1") > done; }));
        taskLog->events.clear();
        start(writeFile("f.zlg", randomBytes(100000, 4)));
        ASSERT_TRUE(taskLog->waitStopped());
        // Both failures end the task with code 10 and their own text.
        EXPECT_EQ(taskLog->outcome(), (QStringList{"started", "errored 10 " + c.text, "stoped"}));
        EXPECT_FALSE(tasks->isBusy());
        EXPECT_TRUE(printer.files().empty());
        // Disconnecting and waiting for it lets the next case connect, since a connect is refused
        // while a link is open.
        mgr->disconnect();
        ASSERT_TRUE(waitFor([&] { return !mgr->isConnect(); }));
    }
}

TEST_F(TaskStartPrintE2E, NoPrinterEndsAtOnce)
{
    // No printer is connected, so the task ends with code 10 without reaching the printer at all.
    start(writeFile("f.zlg", "x"));
    ASSERT_TRUE(taskLog->waitStopped());
    EXPECT_EQ(taskLog->outcome(),
              (QStringList{"started", "errored 10 " + TextMgr::text(TI_357_SOMETHING_WENT_WRONG_DURING), "stoped"}));
    EXPECT_FALSE(tasks->isBusy());
    EXPECT_EQ(sim.connections(), 0);
}

TEST_F(TaskStartPrintE2E, ConnectionEndingWhileTheCommandWaits)
{
    connectSim();
    const auto release = holdThePrinterThread();
    start(writeFile("late.zlg", randomBytes(10000, 5)));
    ASSERT_TRUE(waitFor([&] { return queuedStart(); }));
    // The disconnection clears the queue, dropping the waiting start command before it ever runs.
    ASSERT_TRUE(mgr->disconnect());
    release->set(true);
    ASSERT_TRUE(taskLog->waitStopped());
    EXPECT_EQ(taskLog->outcome(),
              (QStringList{"started", "errored 10 " + TextMgr::text(TI_357_SOMETHING_WENT_WRONG_DURING), "stoped"}));
    EXPECT_FALSE(tasks->isBusy());
    EXPECT_EQ(sim.blocks_received(), 0);
    // The disconnection is seen by the GUI as well, after the task has ended.
    ASSERT_TRUE(log->waitEvent("connectChanged 0"));
}

// The connection ends, and its queue is cleared, in the moment between the
// queuing of the print start and the task's wait for it: the command then
// goes on the task thread itself, before the wait began. The task still ends.
TEST_F(TaskStartPrintE2E, ConnectionEndingJustAfterTheCommandWasQueued)
{
    connectSim();
    const auto release = holdThePrinterThread();
    bool dropped = false;
    // The hook runs when a command is queued; for the start command it asks for a disconnection,
    // frees the printer thread and waits until the queue is cleared, all before the task's wait
    // begins.
    mgr->setQueuedHook([&](ComCmd* cmd) {
        if (!dynamic_cast<ComStartPrint*>(cmd))
            return;
        mgr->disconnect();
        release->set(true);
        dropped = waitFor([&] { return !queuedStart(); });
    });
    start(writeFile("gone.zlg", randomBytes(10000, 6)));
    ASSERT_TRUE(taskLog->waitStopped());
    // Taken away before the test ends, since the hook captures locals of this test by reference.
    mgr->setQueuedHook(nullptr);
    // Proves the queue was cleared inside the hook, which is the timing this test is about.
    EXPECT_TRUE(dropped);
    EXPECT_EQ(taskLog->outcome(),
              (QStringList{"started", "errored 10 " + TextMgr::text(TI_357_SOMETHING_WENT_WRONG_DURING), "stoped"}));
    EXPECT_FALSE(tasks->isBusy());
    // The start command never ran, so no block reached the printer.
    EXPECT_EQ(sim.blocks_received(), 0);
}

} // namespace

// The printer state cache, fed by the real printer thread talking to the
// simulated printer on loopback.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QSettings>
#include <QStringList>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestPrinter.h"
#include "BackTestKit.h"
#include "ComDatMgr.h"
#include "ComMgr.h"
#include "PrinterSimulator.h"
#include "TaskMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

using apptest::waitFor;
using comtest::PrinterSimulator;

namespace {

// The printer's state answer for a state of the status table.
std::vector<std::string> statusReply(int state)
{
    struct Texts {
        const char* machine;
        const char* move;
    };
    // Gives the MachineStatus/MoveMode pair that ComGetStatus maps back to the state: CS_PRINTING
    // gives BUILDING_FROM_SD/MOVING, and any state not named gives READY/MOVING, read as busy.
    const Texts texts = state == CS_HOMING ? Texts{"READY", "HOMING"}
                        : state == CS_READY ? Texts{"READY", "READY"}
                        : state == CS_PRINTING ? Texts{"BUILDING_FROM_SD", "MOVING"}
                                               : Texts{"READY", "MOVING"}; // busy
    return {"CMD M119 Received.", "Endstop: X-max:0 Y-max:0 Z-max:0", std::string("MachineStatus: ") + texts.machine,
            std::string("MoveMode: ") + texts.move, "Status: S:0 L:0 J:0 F:0", "ok"};
}

long countOf(const std::vector<std::string>& lines, const std::string& line)
{
    // Counts exact whole-line matches only.
    return long(std::count(lines.begin(), lines.end(), line));
}

// Holds the task thread until released: a long scene operation.
class HoldTask : public TaskBase {
public:
    // Starts unset; run blocks until it is set or 20 s pass, so a release that never comes does
    // not hang the test.
    WaitEvent release{false};
    QString description() override { return "hold"; }
    void run() override { release.waitTrue(20000); }
};

class ComDatMgrE2E : public testing::Test {
protected:
    void SetUp() override
    {
        TextMgr::text(TI_0_CELSIUS); // texts are built on the GUI thread, as at start
        ASSERT_TRUE(sim.start());
        com = Singleton<ComMgr>::instance();
        // Shortened printer waits, so failure paths end quickly.
        com->setTiming(apptest::fastPrinterTiming());
        dat = Singleton<ComDatMgr>::instance();
        ui = Singleton<UiStateMgr>::instance();
        // Every connectChanged value is kept in order; receiver gives the connection a context
        // that goes with the fixture.
        QObject::connect(com, &ComMgr::connectChanged, &receiver, [this](bool on) { changes << on; });
    }
    void TearDown() override
    {
        // The threads go before the printer they talk to and the tasks they run.
        first.release.set(true);
        second.release.set(true);
        Singleton<ComDatMgr>::resetInstance();
        Singleton<TaskMgr>::resetInstance();
        Singleton<ComMgr>::resetInstance();
    }
    void connectTo(PrinterSimulator& printer)
    {
        // changes keeps every earlier value, so it waits for one more true than before, not for
        // any true.
        const int before = changes.count(true);
        ASSERT_TRUE(com->connect("127.0.0.1", printer.port()));
        ASSERT_TRUE(waitFor([&] { return changes.count(true) > before; }));
    }
    void disconnect()
    {
        const int before = changes.count(false);
        ASSERT_TRUE(com->disconnect());
        ASSERT_TRUE(waitFor([&] { return changes.count(false) > before; }));
    }
    void scriptStatus(PrinterSimulator& printer, int state)
    {
        PrinterSimulator::Script s = printer.script();
        s.replace["M119"] = statusReply(state);
        printer.set_script(s);
    }
    int machineInSettings()
    {
        // Reads the machine id as saved in the config file.
        return QSettings(backtest::configPath(), QSettings::IniFormat).value("history/machineId").toInt();
    }

    PrinterSimulator sim;
    ComMgr* com = nullptr;
    ComDatMgr* dat = nullptr;
    UiStateMgr* ui = nullptr;
    QObject receiver;
    QList<bool> changes;
    HoldTask first, second;
};

TEST_F(ComDatMgrE2E, BusyAndUnreportedUntilAPrinterHasSpokenThenKeptAfterIt)
{
    const std::vector<const ComRet*> records = {&dat->m_dist,   &dat->m_info,   &dat->m_pos,
                                                &dat->m_printInfo, &dat->m_status, &dat->m_temp};
    // Before any printer has answered, every record holds a nonzero ret.
    for (const ComRet* r : records)
        EXPECT_NE(r->ret, 0);
    EXPECT_EQ(dat->m_status.state, CS_BUSY) << "a print start must not go before a printer has told its state";

    QStringList heard;
    QObject::connect(dat, &ComDatMgr::extruderDistUpdated, &receiver, [&] { heard << "dist"; });
    QObject::connect(dat, &ComDatMgr::infoUpdated, &receiver, [&] { heard << "info"; });
    QObject::connect(dat, &ComDatMgr::posUpdated, &receiver, [&] { heard << "pos"; });
    QObject::connect(dat, &ComDatMgr::printInfoUpdated, &receiver, [&] { heard << "printInfo"; });
    QObject::connect(dat, &ComDatMgr::statusUpdated, &receiver, [&] { heard << "status"; });
    QObject::connect(dat, &ComDatMgr::tempUpdated, &receiver, [&] { heard << "temp"; });
    connectTo(sim);
    // The connect's set-up fills each record once, and its signals come in this order.
    EXPECT_EQ(heard, (QStringList{"dist", "info", "pos", "printInfo", "status", "temp"}));
    for (const ComRet* r : records)
        EXPECT_EQ(r->ret, 0);
    EXPECT_EQ(dat->m_status.state, CS_READY);
    EXPECT_EQ(dat->m_info.type, "Quorane Sembrot 6.0");
    EXPECT_EQ(dat->m_info.serial, "SIM000123");
    EXPECT_FLOAT_EQ(dat->m_pos.z, 12.5f);
    EXPECT_EQ(dat->m_temp.extruder0Temp, 25);

    disconnect();
    // A disconnect keeps the last records and state.
    EXPECT_EQ(dat->m_info.serial, "SIM000123");
    EXPECT_EQ(dat->m_status.ret, 0);
    EXPECT_EQ(dat->m_status.state, CS_READY);
}

TEST_F(ComDatMgrE2E, IdentitySetsTheMachineBeforeItIsAnnounced)
{
    ui->setMachineId(DM_SEMBROT_89, nullptr);
    // DM_SEMBROT_89 is saved as 3.
    ASSERT_EQ(machineInSettings(), 3);
    QStringList heard;
    QObject::connect(ui, &UiStateMgr::machineIdChanged, &receiver, [&](int id, QObject* source) {
        heard << QString("machine %1 %2").arg(id).arg(source == dat ? "by the cache" : "by someone else");
    });
    QObject::connect(dat, &ComDatMgr::infoUpdated, &receiver, [&] {
        heard << QString("info %1, current %2").arg(dat->m_info.machineId).arg(ui->getMachineId());
    });
    connectTo(sim);
    // The cache changes the machine before announcing the info, so an info handler already sees
    // the new machine.
    EXPECT_EQ(heard, (QStringList{"machine 2 by the cache", "info 2, current 2"}));
    EXPECT_EQ(machineInSettings(), 2);

    // The same printer again: the machine is already the current one.
    disconnect();
    heard.clear();
    connectTo(sim);
    // The same type again: no change signal, only the info.
    EXPECT_EQ(heard, (QStringList{"info 2, current 2"}));
}

TEST_F(ComDatMgrE2E, EndOfHomingAsksForThePositionOnce)
{
    struct Case {
        std::vector<int> states;
        long positionQueries;
    };
    // A position query is expected each time a homing state is followed by a state other than
    // homing: HOMING, HOMING, READY gives 1; HOMING to BUSY and HOMING to PRINTING give 2; READY
    // to HOMING gives none.
    const std::vector<Case> cases = {
        {{CS_HOMING, CS_HOMING, CS_READY}, 1},
        {{CS_HOMING, CS_HOMING}, 0},
        {{CS_READY, CS_HOMING}, 0},
        {{CS_HOMING, CS_BUSY, CS_HOMING, CS_PRINTING}, 2},
    };
    for (const Case& c : cases) {
        std::string name;
        for (int s : c.states)
            name += std::to_string(s) + " ";
        SCOPED_TRACE(name);
        // A fresh cache and printer per row: the cache keeps the last state
        // across connections.
        Singleton<ComDatMgr>::resetInstance();
        dat = Singleton<ComDatMgr>::instance();
        PrinterSimulator printer;
        ASSERT_TRUE(printer.start());
        int statuses = 0;
        QObject::connect(dat, &ComDatMgr::statusUpdated, &receiver, [&] { ++statuses; });
        scriptStatus(printer, c.states[0]);
        connectTo(printer); // its set-up reads the first state
        ASSERT_EQ(statuses, 1);
        for (size_t i = 1; i < c.states.size(); ++i) {
            scriptStatus(printer, c.states[i]);
            // One query per later state, each waited for until its status arrives.
            ASSERT_TRUE(com->putCmd(new ComGetStatus, 5, false));
            ASSERT_TRUE(waitFor([&] { return statuses == int(i) + 1; }));
            EXPECT_EQ(dat->m_status.state, c.states[i]);
        }
        // A position query asked for by the last state was queued before
        // this mark, so it has run once the mark has.
        const long temps = countOf(printer.commands(), "~M105");
        ASSERT_TRUE(com->putCmd(new ComGetTemp, 5, false));
        ASSERT_TRUE(waitFor([&] { return countOf(printer.commands(), "~M105") > temps; }));
        // The set-up's own position query is taken off before comparing.
        EXPECT_EQ(countOf(printer.commands(), "~M114") - 1, c.positionQueries) << "one came with the set-up";
        disconnect();
    }
}

TEST_F(ComDatMgrE2E, MachineChangeWaitsForTheRunningTasks)
{
    ui->setMachineId(DM_SEMBROT_89, nullptr);
    TaskMgr* tasks = Singleton<TaskMgr>::instance();
    tasks->init(nullptr);
    // The first task's end starts the second at once, as a flow of
    // several tasks does; the machine waits for both.
    QObject::connect(tasks, &TaskMgr::taskFinished, &receiver, [&](TaskBase* t) {
        if (t == &first) {
            EXPECT_TRUE(tasks->doTask(&second));
        }
    });
    int stopped = 0;
    QObject::connect(tasks, &TaskMgr::taskStoped, &receiver, [&] { ++stopped; });
    int announced = 0;
    QObject::connect(dat, &ComDatMgr::infoUpdated, &receiver, [&] {
        ++announced;
        EXPECT_EQ(ui->getMachineId(), DM_SEMBROT);
    });
    ASSERT_TRUE(tasks->doTask(&first));

    connectTo(sim);
    // The record takes the new id at once, but the current machine and the saved setting wait
    // while a task runs.
    EXPECT_EQ(dat->m_info.machineId, 2) << "the record itself is kept at once";
    EXPECT_EQ(ui->getMachineId(), DM_SEMBROT_89);
    EXPECT_EQ(machineInSettings(), 3);
    EXPECT_EQ(announced, 0);

    first.release.set(true);
    ASSERT_TRUE(waitFor([&] { return stopped == 1; }));
    // The second task started from the first one's end, so the manager is still busy.
    EXPECT_TRUE(tasks->isBusy());
    EXPECT_EQ(ui->getMachineId(), DM_SEMBROT_89) << "the second task runs";
    EXPECT_EQ(announced, 0);

    second.release.set(true);
    ASSERT_TRUE(waitFor([&] { return stopped == 2; }));
    // Only after both tasks end is the machine changed, saved and announced, once.
    EXPECT_EQ(ui->getMachineId(), DM_SEMBROT);
    EXPECT_EQ(machineInSettings(), 2);
    EXPECT_EQ(announced, 1);

    // Without a task the change is immediate.
    disconnect();
    // With no task running, the next connect changes the machine at once.
    ui->setMachineId(DM_SEMBROT_89, nullptr);
    connectTo(sim);
    EXPECT_EQ(ui->getMachineId(), DM_SEMBROT);
    EXPECT_EQ(announced, 2);
}

} // namespace

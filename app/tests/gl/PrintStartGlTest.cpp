// Sending a sliced file to the printer through the one print entry, on the
// real task and printer threads against the simulated printer on loopback:
// each refusal with what it tells the user, and an upload that starts the
// print, seen in the status bar. Dialogs are answered as a user would.
#define QTEST_QPA_MOUSE_HANDLING

#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "ComDatMgr.h"
#include "ComMgr.h"
#include "ConnectDlg.h"
#include "ConnectMgr.h"
#include "MachineId.h"
#include "MainWndPtr.h"
#include "PrintDlgMgr.h"
#include "PrintFlowKit.h"
#include "PrinterSimulator.h"
#include "StatusBar.h"
#include "TaskStartPrint.h"
#include "TextMgr.h"
#include "UiStateMgr.h"
#include "WindowTestKit.h"

using apptest::answerModal;
using apptest::clickButton;
using apptest::ModalAction;
using apptest::ModalSeen;
using comtest::PrinterSimulator;
using wintest::waitFor;

namespace {

QString text(TextId id)
{
    return TextMgr::text(id);
}

QByteArray randomBytes(int size, unsigned seed)
{
    std::mt19937 rng(seed);
    QByteArray bytes(size, '\0');
    for (char& c : bytes)
        c = char(rng());
    return bytes;
}

// Whether the printer was ever asked to take a file.
bool uploadBegun(PrinterSimulator& sim)
{
    for (const std::string& c : sim.commands()) {
        if (c.rfind("~M28", 0) == 0)
            return true;
    }
    return false;
}

// The main window as far as the print needs it: the status bar at its
// bottom and the connection dialog registered with the manager.
struct PrintHost {
    PrintHost()
    {
        auto* central = new QWidget;
        auto* rows = new QVBoxLayout(central);
        rows->setContentsMargins(0, 0, 0, 0);
        auto* view = new QWidget; // stands for the 3D view
        view->setMinimumSize(640, 240);
        rows->addWidget(view, 1);
        bar = new StatusBar(nullptr);
        rows->addWidget(bar);
        window.setCentralWidget(central);
        dialog = new ConnectDlg(&window);
        Singleton<ConnectMgr>::instance()->setConnectDlg(dialog);
        MainWndPtr::s_ptr = &window;
        window.move(40, 40);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        label = bar->findChild<QLabel*>();
        progress = bar->findChild<QProgressBar*>();
    }
    ~PrintHost() { MainWndPtr::s_ptr = nullptr; }

    QMainWindow window;
    StatusBar* bar = nullptr;
    ConnectDlg* dialog = nullptr;
    QLabel* label = nullptr;
    QProgressBar* progress = nullptr;
};

class PrintStartGl : public testing::Test {
protected:
    void SetUp() override
    {
        text(TI_0_CELSIUS); // texts are built on the GUI thread, as at start
        ASSERT_TRUE(sim.start());
        Singleton<UiStateMgr>::instance()->setMachineId(DM_SEMBROT, nullptr); // a Wi-Fi printer
        com = Singleton<ComMgr>::instance();
        com->setTiming(wintest::printerTiming());
        dat = Singleton<ComDatMgr>::instance();
        tasks = Singleton<TaskMgr>::instance();
        tasks->init(nullptr);
        log = std::make_unique<wintest::TaskLog>(tasks);
        host = std::make_unique<PrintHost>();
    }
    void TearDown() override
    {
        host.reset();
        log.reset();
        // The threads go before the printer they may be talking to.
        Singleton<ConnectMgr>::resetInstance();
        Singleton<ComDatMgr>::resetInstance();
        Singleton<TaskMgr>::resetInstance();
        Singleton<ComMgr>::resetInstance();
    }

    // The printer's state asked every 30 ms once connected.
    void pollStatus()
    {
        ComMgr::Timing t = wintest::printerTiming();
        t.pollMs = 30;
        com->setTiming(t);
    }

    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = apptest::testTemp() + "/" + name;
        EXPECT_TRUE(printflow::writeBytes(path, bytes)) << path.toStdString();
        return path;
    }

    // startPrint with the answers given for the dialogs it should open, in
    // order; one more answer waits for a dialog that must not come.
    bool startWith(const QString& path, const std::vector<ModalAction>& answers,
                   std::vector<std::shared_ptr<ModalSeen>>& seen, bool& extraDialog)
    {
        for (const ModalAction& a : answers)
            seen.push_back(answerModal(a));
        auto canary = answerModal(clickButton(text(TI_126_OK)));
        const bool started = Singleton<PrintDlgMgr>::instance()->startPrint(path);
        wintest::settle();
        extraDialog = canary->answered;
        apptest::clearModalAnswers();
        return started;
    }

    PrinterSimulator sim;
    ComMgr* com = nullptr;
    ComDatMgr* dat = nullptr;
    TaskMgr* tasks = nullptr;
    std::unique_ptr<wintest::TaskLog> log;
    std::unique_ptr<PrintHost> host;
};

// Every refusal, in the order the checks come: a running task, no printer
// after a cancelled connection dialog, a name over 36 UTF-8 bytes, a name
// with a control character (it would split the printer's command line) and
// a printer in any state but ready. Each says why (but the cancelled
// connection), starts no task and sends the printer no file.
TEST_F(PrintStartGl, RefusalsTellWhyAndSendNothing)
{
    const QByteArray bytes = randomBytes(4096, 1);
    // 16 two-byte letters and ".zlg": 36 bytes; one letter more: 37.
    const QString long37 = QString(16, QChar(0x14C)) + "a.zlg";
    ASSERT_EQ(long37.toUtf8().size(), 37);

    wintest::HeldTask held(TI_163_LOADING_FILE);
    struct Row {
        const char* what;
        QString name;
        std::function<void()> before;
        std::vector<ModalAction> answers;
        QString shown; // the message's text; empty: the connection dialog only
    };
    const QString controlWarning = PrintDlgMgr::tr(
        "The file name holds a line break or another control character, which the printer cannot take. "
        "Please rename the file before printing.");
    std::vector<Row> rows = {
        {"a task runs", "plate.zlg", [&] { ASSERT_TRUE(tasks->doTask(&held)); },
         {clickButton(text(TI_126_OK))}, text(TI_362_LAST_TASK_IS_IN)},
        {"no printer, the connection dialog cancelled", "plate.zlg",
         [&] {
             held.release();
             ASSERT_TRUE(log->waitStopped());
         },
         {apptest::pressKey(Qt::Key_Escape)}, QString()},
        // The connection dialog comes first: the printer is connected from here on.
        {"a name of 37 bytes", long37, [] {},
         {printflow::typeAddressAndConnect(sim.port()), clickButton(text(TI_126_OK))},
         text(TI_326_THE_NAME_LENGTH_OF).arg(long37)},
        {"a line break in the name", "two\nlines.zlg", [] {}, {clickButton(text(TI_126_OK))}, controlWarning},
        {"a tab in the name", "tab\tbed.zlg", [] {}, {clickButton(text(TI_126_OK))}, controlWarning},
        {"a delete character in the name", QString("del") + QChar(0x7F) + ".zlg", [] {},
         {clickButton(text(TI_126_OK))}, controlWarning},
    };
    for (int state : {CS_BUSY, CS_ERROR, CS_HOMING, CS_PAUSED, CS_PREHEATING, CS_PRINTING}) {
        rows.push_back({"printer not ready", "plate.zlg",
                        [this, state] {
                            ComStatus status;
                            status.state = state;
                            emit com->statusUpdated(status); // as the printer thread publishes it
                            ASSERT_TRUE(waitFor([&] { return dat->m_status.state == state; }));
                        },
                        {clickButton(text(TI_126_OK))}, text(TI_333_MACHINE_IS_BUSY_PENDING)});
    }

    for (Row& r : rows) {
        SCOPED_TRACE(r.what);
        SCOPED_TRACE(r.name.toStdString());
        r.before();
        const QStringList eventsBefore = log->events;
        std::vector<std::shared_ptr<ModalSeen>> seen;
        bool extra = false;
        EXPECT_FALSE(startWith(file(r.name, bytes), r.answers, seen, extra));
        for (const auto& s : seen)
            EXPECT_TRUE(s->answered);
        EXPECT_FALSE(extra) << "a dialog more than expected";
        if (r.shown.isEmpty()) {
            EXPECT_EQ(seen.front()->title, text(TI_9_CONNECT_MACHINE));
            EXPECT_FALSE(com->isConnect());
        } else {
            EXPECT_TRUE(seen.back()->labels.contains(r.shown)) << seen.back()->labels.join(" | ").toStdString();
        }
        EXPECT_EQ(r.what == std::string("a task runs"), tasks->isBusy());
        if (!tasks->isBusy()) {
            EXPECT_EQ(log->events, eventsBefore) << "no task started";
        }
    }
    EXPECT_TRUE(com->isConnect());
    EXPECT_FALSE(uploadBegun(sim));
    EXPECT_TRUE(sim.files().empty());
    EXPECT_EQ(sim.print_state(), PrinterSimulator::kIdle);
}

// No printer yet: the connection dialog opens, the address is typed, and the
// file of exactly 36 UTF-8 bytes goes up while the status bar shows the
// upload with its progress; the printer holds it byte for byte and prints
// it. Once the printer reports that it prints, the next file is refused.
TEST_F(PrintStartGl, PrintUploadsTheFileAndStartsIt)
{
    pollStatus();
    PrinterSimulator::Script slow;
    slow.block_delay_ms = 5;
    sim.set_script(slow);
    const QString name = QString(16, QChar(0x14C)) + ".zlg";
    ASSERT_EQ(name.toUtf8().size(), 36);
    const QByteArray bytes = randomBytes(1 << 20, 2);
    const QString path = file(name, bytes);

    std::vector<std::shared_ptr<ModalSeen>> seen;
    bool extra = false;
    ASSERT_TRUE(startWith(path, {printflow::typeAddressAndConnect(sim.port())}, seen, extra));
    EXPECT_TRUE(seen.front()->answered);
    EXPECT_FALSE(extra);
    EXPECT_TRUE(com->isConnect());
    ASSERT_TRUE(waitFor([&] { return host->progress->isVisible() && host->progress->value() > 10; }));
    EXPECT_TRUE(host->label->text().startsWith(text(TI_165_STREAMING_PRINTING_FILE)))
        << host->label->text().toStdString();
    EXPECT_EQ(text(TI_165_STREAMING_PRINTING_FILE), "Streaming printing file...");
    apptest::saveScreen(&host->window, "uploading");

    ASSERT_TRUE(log->waitStopped());
    EXPECT_EQ(log->events, (QStringList{"started", "finished", "stoped"}));
    const std::string remote = "0:/user/" + name.toStdString();
    const auto files = sim.files();
    ASSERT_EQ(files.count(remote), 1u);
    EXPECT_TRUE(files.at(remote) == bytes.toStdString()) << "the printer holds the file byte for byte";
    EXPECT_EQ(sim.print_state(), PrinterSimulator::kPrinting);
    EXPECT_EQ(sim.printing_file(), remote);

    // The printer's own report of printing, by its status poll, refuses the next file.
    ASSERT_TRUE(waitFor([&] { return dat->m_status.state == CS_PRINTING; }));
    seen.clear();
    EXPECT_FALSE(startWith(file("next.zlg", bytes), {clickButton(text(TI_126_OK))}, seen, extra));
    EXPECT_TRUE(seen.front()->labels.contains(text(TI_333_MACHINE_IS_BUSY_PENDING)));
    EXPECT_FALSE(extra);
    EXPECT_EQ(sim.files().size(), 1u);
}

// The status bar's Abort stops the upload of the program's one print task:
// the printer keeps no file and does not print; the next start sends again.
TEST_F(PrintStartGl, AbortedUploadLeavesThePrinterIdle)
{
    pollStatus();
    PrinterSimulator::Script slow;
    slow.block_delay_ms = 10;
    sim.set_script(slow);
    const QByteArray bytes = randomBytes(2 << 20, 3);
    const QString path = file("stopped.zlg", bytes);
    std::vector<std::shared_ptr<ModalSeen>> seen;
    bool extra = false;
    ASSERT_TRUE(startWith(path, {printflow::typeAddressAndConnect(sim.port())}, seen, extra));
    ASSERT_TRUE(waitFor([&] { return host->progress->isVisible() && host->progress->value() > 5; }));
    auto yes = answerModal(clickButton(text(TI_268_YES)));
    QTest::mouseClick(host->bar->findChild<QPushButton*>(), Qt::LeftButton);
    ASSERT_TRUE(yes->answered);
    ASSERT_TRUE(log->waitStopped());
    EXPECT_EQ(log->events, (QStringList{"started", "aborted", "stoped"}));
    EXPECT_TRUE(sim.files().empty());
    EXPECT_EQ(sim.print_state(), PrinterSimulator::kIdle);

    // The printer reads busy until it is asked again; then the file goes.
    sim.set_script(PrinterSimulator::Script());
    ASSERT_TRUE(waitFor([&] { return dat->m_status.state == CS_READY; }));
    seen.clear();
    ASSERT_TRUE(startWith(path, {}, seen, extra));
    ASSERT_TRUE(log->waitStopped(2));
    EXPECT_EQ(log->events.mid(3), (QStringList{"started", "finished", "stoped"}));
    EXPECT_EQ(sim.files().count("0:/user/stopped.zlg"), 1u);
}

} // namespace

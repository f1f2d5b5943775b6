// The printer windows on the display, driven as a person would, against the
// real printer thread talking to the simulated printer on loopback: the
// connection dialog with its manager and the Print menu's two entries, the
// status bar's printer button and the printer status panel.
#define QTEST_QPA_MOUSE_HANDLING

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "AppTestPrinter.h"
#include "ComCmd.h"
#include "ComDatMgr.h"
#include "ComMgr.h"
#include "ComUsb.h"
#include "ConfigMgr.h"
#include "ConnectDlg.h"
#include "ConnectMgr.h"
#include "FakeUsb.h"
#include "ImgPushBtn.h"
#include "Ip4Edit.h"
#include "MStatusBtn.h"
#include "MStatusDlg.h"
#include "MainWndPtr.h"
#include "PrintFlowKit.h"
#include "PrinterSimulator.h"
#include "StatusBar.h"
#include "TaskMgr.h"
#include "TaskStartPrint.h"
#include "TextMgr.h"
#include "UiStateMgr.h"
#include "WindowTestKit.h"

using apptest::answerModal;
using apptest::ModalSeen;
using apptest::pressKey;
using apptest::waitFor;
using comtest::FakeUsb;
using wintest::clickLater;
using comtest::PrinterSimulator;

namespace {

// Shorthand for TextMgr::text, so the labels these tests click or compare come from the same table
// the windows read theirs from.
QString text(TextId id)
{
    return TextMgr::text(id);
}

// The answer clicks only once the click can reach the button: a box just
// shown may not be on the screen yet.
apptest::ModalAction clickButton(const QString& text)
{
    // Every clickButton in this file resolves to this one, because apptest::clickButton is not
    // brought into scope here. Each answer that presses a box's button therefore waits until the
    // click can reach it.
    return wintest::clickButtonWhenReachable(text);
}

// Only visible buttons count, so a hidden button with the same label elsewhere in the dialog is
// passed over. The first match in findChildren order wins, and nullptr comes back when none
// matches.
QAbstractButton* buttonWithText(QWidget* dialog, const QString& label)
{
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
        if (b->isVisible() && b->text() == label)
            return b;
    }
    return nullptr;
}

// Item texts in index order. An empty combo gives an empty list, which the kinds test compares
// against {} for machines that offer no connection kind.
QStringList itemsOf(QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// The parts of the connection dialog a user looks at.
struct DialogView {
    // Everything is found by type among the dialog's children. QList::value gives nullptr rather
    // than failing when the dialog holds fewer combo boxes than asked for.
    explicit DialogView(QWidget* dialog)
    {
        const QList<QComboBox*> combos = dialog->findChildren<QComboBox*>();
        // Made in this order: the connection kinds, then the USB printers.
        modes = combos.value(0);
        usb = combos.value(1);
        // findChild takes the first Ip4Edit. fields holds its part editors, and fields[0] is the
        // one clicked before typing, so typing always starts in the first address part.
        address = dialog->findChild<Ip4Edit*>();
        fields = dialog->findChildren<_Ip4PartEdit*>();
        // The caption is matched against both colon-suffixed texts because the kinds test expects
        // one or the other, depending on the machine. If neither text appears, target stays
        // nullptr; if both do, the last one found is kept.
        for (QLabel* l : dialog->findChildren<QLabel*>()) {
            if (l->text() == TextMgr::get_append_colon(TI_171_IP_ADDRESS_PORT) ||
                l->text() == TextMgr::get_append_colon(TI_169_SELECT_MACHINE))
                target = l;
        }
    }
    // Types an address and port as a person does (an empty port is erased).
    void type(const QString& ip, const QString& port)
    {
        // The dialog's window is made active first so that the keys typeAddress sends to its focus
        // widget land where the click below has put the focus.
        QApplication::setActiveWindow(address->window());
        EXPECT_TRUE(wintest::clickWhenReachable(fields[0])) << "the address field could not be clicked";
        printflow::typeAddress(address->window(), ip, port);
    }

    QComboBox* modes = nullptr;
    QComboBox* usb = nullptr;
    Ip4Edit* address = nullptr;
    QList<_Ip4PartEdit*> fields;
    QLabel* target = nullptr;
};

// Which of the named pictures the widget shows now ("" for none of them):
// its painting compared with each picture drawn over its whole area.
QString shownPicture(QWidget* w, const QStringList& names)
{
    // Both images start transparent in the same premultiplied format so the comparison below is
    // pixel for pixel. A widget whose painting matches none of the names yields an empty string.
    QImage now(w->size(), QImage::Format_ARGB32_Premultiplied);
    now.fill(Qt::transparent);
    // DrawWindowBackground is left out of the flags, so only what the widget and its children
    // paint lands on the transparent image, like the reference that holds nothing but the picture.
    w->render(&now, QPoint(), QRegion(), QWidget::DrawChildren);
    for (const QString& n : names) {
        QImage drawn(w->size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter p(&drawn);
        // The comparison is exact, so the scaling hint used here decides whether a picture
        // stretched to the widget's size can match the widget's own drawing at all.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(QRect(QPoint(0, 0), w->size()), QPixmap(n));
        p.end();
        // On a match the picture's name is returned, so the tests compare against the resource
        // path itself, e.g. ":/status-vandrelConnectPress" when connected with the panel shown.
        if (now == drawn)
            return n;
    }
    return QString();
}

// The four pictures the printer button is checked against: one while disconnected and three while
// connected (plain, pressed and hover), as the connect test expects them in turn.
const QStringList kButtonPictures = {":/status-vandrelDisconnect", ":/status-vandrelConnect",
                                     ":/status-vandrelConnectPress", ":/status-vandrelConnectHover"};

// Counts the paint events of a widget.
class PaintCounter : public QObject {
public:
    // The filter is installed on construction and never removed. paints is read on the GUI thread
    // by the silent-printer test to show that the window kept painting while the connection wait
    // ran.
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // Returning false lets every event through, paint events included, so counting never stops
        // the widget from drawing.
        return false;
    }
};

// The main window as far as these windows need it: the panel where the
// overlay puts it, the status bar with the printer button, the Print menu's
// entries and the connection dialog registered with the manager.
struct Host {
    Host()
    {
        auto* central = new QWidget;
        auto* rows = new QVBoxLayout(central);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        auto* view = new QWidget; // stands for the 3D view
        view->setMinimumSize(520, 300);
        view->setAutoFillBackground(true);
        QPalette pal = view->palette();
        pal.setColor(QPalette::Window, QColor(150, 150, 150));
        view->setPalette(pal);
        auto* layout = new QVBoxLayout(view);
        panel = new MStatusDlg;
        layout->addWidget(panel, 0, Qt::AlignLeft | Qt::AlignTop);
        layout->addStretch();
        rows->addWidget(view, 1);
        statusBar = new StatusBar(panel);
        rows->addWidget(statusBar);
        // The printer button is the MStatusBtn the status bar made. The tests read its enabled and
        // checked states and its picture after each change of connection.
        button = statusBar->findChild<MStatusBtn*>();
        window.setCentralWidget(central);
        // A bare Print menu with just the two entries. ConnectMgr binds them below, and the tests
        // then expect their enabled states to follow the connection.
        printMenu = window.menuBar()->addMenu("Print");
        connectAction = printMenu->addAction(text(TI_9_CONNECT_MACHINE));
        disconnectAction = printMenu->addAction(text(TI_63_DISCONNECT));
        dialog = new ConnectDlg(&window);
        ConnectMgr* mgr = Singleton<ConnectMgr>::instance();
        mgr->setConnectDlg(dialog);
        mgr->bindMenuActions(connectAction, disconnectAction);
        // Set for code that reaches the main window through MainWndPtr. The destructor clears it
        // so the pointer never outlives this window into the next test.
        MainWndPtr::s_ptr = &window;
        window.move(40, 40);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    ~Host() { MainWndPtr::s_ptr = nullptr; }

    // Picks a Print menu entry with the mouse; a dialog it opens must have
    // its answers queued.
    void pick(QAction* action)
    {
        QMenuBar* bar = window.menuBar();
        // Other suites' windows on the shared test display may take the focus
        // and close the popup at once: activate and click again then.
        bool shown = false;
        for (int attempt = 0; attempt < 5 && !shown; ++attempt) {
            window.activateWindow();
            QApplication::setActiveWindow(&window);
            // The click lands on the centre of the Print title in the bar. With up to 2000 ms of
            // waiting after each of five tries, pick gives up after about ten seconds before
            // asserting.
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(printMenu->menuAction()).center());
            shown = waitFor([&] { return printMenu->isVisible(); }, 2000);
        }
        ASSERT_TRUE(shown);
        // The entry is clicked at its own geometry inside the open popup. A dialog it opens is
        // answered by the answers queued before pick, so callers always queue first.
        EXPECT_TRUE(wintest::clickWhenReachable(printMenu, printMenu->actionGeometry(action).center()))
            << "the menu entry could not be clicked";
    }
    QString panelState() const
    {
        // The panel's second label carries the state text, such as "Ready" or "Printing". An empty
        // string comes back when the panel holds fewer than two labels.
        const QList<QLabel*> labels = panel->findChildren<QLabel*>();
        return labels.value(1) ? labels[1]->text() : QString();
    }
    // The panel's rows: progress caption and value, controls caption, and
    // pause, continue, abort, each shown or not.
    QString panelRows() const
    {
        // Builds six characters of 1 and 0 from labels 2, 3 and 4, then buttons 0, 1 and 2, in
        // that order. A printing panel gives "111101": captions and value shown, pause shown,
        // continue hidden, abort shown. isVisibleTo(panel) keeps the answer independent of whether
        // the panel itself is on screen.
        const QList<QLabel*> labels = panel->findChildren<QLabel*>();
        const QList<ImgPushBtn*> buttons = panel->findChildren<ImgPushBtn*>();
        QString rows;
        for (QWidget* w : {static_cast<QWidget*>(labels[2]), static_cast<QWidget*>(labels[3]),
                           static_cast<QWidget*>(labels[4]), static_cast<QWidget*>(buttons[0]),
                           static_cast<QWidget*>(buttons[1]), static_cast<QWidget*>(buttons[2])})
            rows += w->isVisibleTo(panel) ? "1" : "0";
        return rows;
    }
    // Index 0 is pause, 1 continue and 2 abort, the same order panelRows uses for its last three
    // characters.
    ImgPushBtn* control(int i) const { return panel->findChildren<ImgPushBtn*>()[i]; }
    // Label 3 holds the progress value text, e.g. "42%" after a print report of 42 percent.
    QString progress() const { return panel->findChildren<QLabel*>()[3]->text(); }

    QMainWindow window;
    MStatusDlg* panel = nullptr;
    StatusBar* statusBar = nullptr;
    MStatusBtn* button = nullptr;
    QMenu* printMenu = nullptr;
    QAction* connectAction = nullptr;
    QAction* disconnectAction = nullptr;
    ConnectDlg* dialog = nullptr;
};

class PrinterWindows : public testing::Test {
protected:
    void SetUp() override
    {
        TextMgr::text(TI_0_CELSIUS); // texts are built on the GUI thread, as at start
        ASSERT_TRUE(sim.start());
        com = Singleton<ComMgr>::instance();
        // Fast timing is the base every test starts from; setTiming changes single fields of a
        // fresh copy of it.
        com->setTiming(apptest::fastPrinterTiming());
        com->setUsbApi(usb); // no USB printer unless a test lists one
        ui = Singleton<UiStateMgr>::instance();
        // Each connectChanged and connectDone value is appended in order through receiver's
        // context. Tests wait on counts, e.g. changes.count(true) == 2 after the second connection
        // in the same test.
        QObject::connect(com, &ComMgr::connectChanged, &receiver, [this](bool on) { changes << on; });
        QObject::connect(com, &ComMgr::connectDone, &receiver, [this](bool ok) { outcomes << ok; });
    }
    void TearDown() override
    {
        // The host goes first, before the singletons it registered its dialog and menu actions
        // with are reset.
        host.reset();
        // The threads go before the printers they may be talking to and the
        // task they may be running.
        Singleton<ConnectMgr>::resetInstance();
        Singleton<ComDatMgr>::resetInstance();
        Singleton<TaskMgr>::resetInstance();
        Singleton<ComMgr>::resetInstance();
        // The print task is deleted only after the task manager that may have run it has been
        // reset; it stays nullptr in tests that start no upload.
        delete printTask;
    }
    void makeHost(DMachineId machine)
    {
        // The machine is set before the host exists, so the dialog and panel are built with it
        // already current.
        ui->setMachineId(machine, nullptr);
        host = std::make_unique<Host>();
    }
    void setTiming(const std::function<void(ComMgr::Timing&)>& change)
    {
        // Each call starts again from the fast timing, so a change made by an earlier call does
        // not carry over. Only the fields the lambda touches differ.
        ComMgr::Timing t = apptest::fastPrinterTiming();
        change(t);
        com->setTiming(t);
    }
    // Connects through the dialog: the address typed, Connect pressed.
    void connectThroughTheDialog(uint16_t port)
    {
        // The true count is taken before and the wait is for one more, so this also works for a
        // second connection in the same test. The answer is queued before pick because the dialog
        // opens during the menu click.
        const int before = changes.count(true);
        auto seen = answerModal([port](QWidget* d) {
            DialogView v(d);
            v.type("127.0.0.1", QString::number(port));
            clickLater(buttonWithText(d, text(TI_124_CONNECT)));
        });
        host->pick(host->connectAction);
        ASSERT_TRUE(seen->answered);
        ASSERT_TRUE(waitFor([&] { return changes.count(true) > before; }));
    }
    QVariant setting(const QString& key)
    {
        // A fresh QSettings is opened on every call, so values the program has written since the
        // last read are seen.
        return QSettings(apptest::testHome() + "/.Quendralix/config", QSettings::IniFormat).value(key);
    }

    PrinterSimulator sim;
    FakeUsb usb;
    ComMgr* com = nullptr;
    UiStateMgr* ui = nullptr;
    std::unique_ptr<Host> host;
    // Context object of the fixture's signal connections; when it is destroyed with the fixture,
    // those connections end too.
    QObject receiver;
    QList<bool> changes;
    QList<bool> outcomes;
    TaskStartPrint* printTask = nullptr;
};

// Two names over the same fixture and setup, one for the dialog's tests and one for the status
// panel's.
class ConnectDlgGl : public PrinterWindows {};
class MStatusGl : public PrinterWindows {};

TEST_F(ConnectDlgGl, NetworkPrinterConnectsFromTheMenuAndTheWindowsFollow)
{
    makeHost(DM_SEMBROT);
    EXPECT_TRUE(host->connectAction->isEnabled());
    EXPECT_FALSE(host->disconnectAction->isEnabled());
    EXPECT_FALSE(host->button->isEnabled());
    EXPECT_EQ(shownPicture(host->button, kButtonPictures), ":/status-vandrelDisconnect");
    apptest::saveScreen(host->statusBar, "status-bar-disconnected");

    QStringList modes;
    bool addressShown = false, usbShown = true;
    QString restored;
    // Everything the dialog shows is captured inside the answer while it is open. After Connect it
    // is hidden, and the checks below run only once the modal loop has ended.
    auto seen = answerModal([&](QWidget* d) {
        DialogView v(d);
        modes = itemsOf(v.modes);
        addressShown = v.address->isVisible();
        usbShown = v.usb->isVisible();
        // Read before typing, so it holds what the dialog opened with on a fresh home.
        restored = v.address->text();
        v.type("127.0.0.1", QString::number(sim.port()));
        EXPECT_EQ(v.address->text(), QString("127.0.0.1:%1").arg(sim.port()));
        apptest::saveScreen(d, "dialog");
        clickLater(buttonWithText(d, text(TI_124_CONNECT)));
    });
    host->pick(host->connectAction);
    ASSERT_TRUE(seen->answered);
    EXPECT_EQ(seen->title, "Connect Machine");
    EXPECT_EQ(modes, QStringList{"Wi-Fi"});
    EXPECT_TRUE(addressShown);
    EXPECT_FALSE(usbShown);
    EXPECT_EQ(restored, "10.10.100.254:8899") << "the settings' default address";
    EXPECT_FALSE(host->dialog->isVisible());
    EXPECT_EQ(host->dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(com->isConnect());
    // Connect mode 1 is stored for the address connection; the USB test expects 0 for its kind.
    EXPECT_EQ(setting("history/connectMode").toInt(), 1);
    EXPECT_EQ(setting("history/connectIpPort").toString(), QString("127.0.0.1:%1").arg(sim.port()));

    ASSERT_TRUE(waitFor([&] { return changes.count(true) == 1; }));
    EXPECT_FALSE(host->connectAction->isEnabled());
    EXPECT_TRUE(host->disconnectAction->isEnabled());
    EXPECT_TRUE(host->button->isEnabled());
    EXPECT_TRUE(host->button->isChecked());
    EXPECT_TRUE(host->panel->isVisible());
    EXPECT_EQ(host->panelState(), "Ready");
    // All six rows hidden: a ready printer shows neither progress nor controls.
    EXPECT_EQ(host->panelRows(), "000000");
    EXPECT_EQ(shownPicture(host->button, kButtonPictures), ":/status-vandrelConnectPress");
    apptest::saveScreen(host->statusBar, "status-bar-connected");

    // The button hides and shows the panel; released under the mouse it
    // lights up.
    QTest::mouseClick(host->button, Qt::LeftButton);
    EXPECT_FALSE(host->panel->isVisible());
    EXPECT_EQ(shownPicture(host->button, kButtonPictures), ":/status-vandrelConnectHover");
    QTest::mouseClick(host->button, Qt::LeftButton);
    EXPECT_TRUE(host->panel->isVisible());
    EXPECT_EQ(shownPicture(host->button, kButtonPictures), ":/status-vandrelConnectPress");

    // Disconnect from the menu: the printer is let go and everything returns.
    host->pick(host->disconnectAction);
    EXPECT_FALSE(com->isConnect());
    EXPECT_FALSE(sim.has_control());
    ASSERT_TRUE(waitFor([&] { return changes.count(false) == 1; }));
    EXPECT_TRUE(host->connectAction->isEnabled());
    EXPECT_FALSE(host->disconnectAction->isEnabled());
    EXPECT_FALSE(host->button->isEnabled());
    EXPECT_FALSE(host->button->isChecked());
    EXPECT_FALSE(host->panel->isVisible());
    EXPECT_EQ(shownPicture(host->button, kButtonPictures), ":/status-vandrelDisconnect");

    // Connecting in the support mode presses the button in but keeps the
    // panel hidden until the mode is left; the dialog shows the last address.
    ui->setUiMode(UM_SUPPORT, nullptr);
    auto again = answerModal([&](QWidget* d) {
        restored = DialogView(d).address->text();
        clickLater(buttonWithText(d, text(TI_124_CONNECT)));
    });
    host->pick(host->connectAction);
    ASSERT_TRUE(again->answered);
    EXPECT_EQ(restored, QString("127.0.0.1:%1").arg(sim.port()));
    ASSERT_TRUE(waitFor([&] { return changes.count(true) == 2; }));
    EXPECT_TRUE(host->button->isChecked());
    EXPECT_FALSE(host->panel->isVisible());
    ui->setUiMode(UM_EDIT_MODEL, nullptr);
    EXPECT_TRUE(host->panel->isVisible());
    // Of the modes tried, only hole making and variable layer height hide the panel. Preview and
    // bracket show it again with the button still checked.
    for (UiMode mode : {UM_MAKE_HOLE, UM_VAR_LAYER_HEIGHT}) {
        ui->setUiMode(mode, nullptr);
        EXPECT_FALSE(host->panel->isVisible()) << mode;
    }
    for (UiMode mode : {UM_PREVIEW, UM_BRACKET}) {
        ui->setUiMode(mode, nullptr);
        EXPECT_TRUE(host->panel->isVisible()) << mode;
    }

    // Connected, doConnect asks nothing.
    EXPECT_TRUE(Singleton<ConnectMgr>::instance()->doConnect());
    // No answer is left queued, and none was given to this call, so doConnect returned true
    // without opening any dialog.
    EXPECT_EQ(apptest::pendingModalAnswers(), 0);
}

TEST_F(ConnectDlgGl, ConnectionKindsFollowTheMachine)
{
    makeHost(DM_SEMBROT);
    // The view is taken once from the registered dialog, which is never shown in this loop.
    // isVisibleTo reports what it would show, relative to the dialog.
    DialogView v(host->dialog);
    struct Step {
        DMachineId machine;
        QStringList modes;
        bool address;
    };
    // Each step from the one before: a kind the new machine offers is kept.
    const std::vector<Step> steps = {
        {DM_SEMBROT, {"Wi-Fi"}, true},
        {DM_SEMBROT_89, {"Ethernet"}, true},
        {DM_SEMBROT_89PRO, {}, false}, // no kind: behaves as USB
        {DM_VANDREL, {}, false},
        {DM_SEMBROT_89, {"Ethernet"}, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.machine);
        ui->setMachineId(s.machine, nullptr);
        EXPECT_EQ(itemsOf(v.modes), s.modes);
        if (!s.modes.isEmpty()) {
            // Whenever any kind is listed, the current item's data is expected to be 1, including
            // after switching from a machine with no kinds.
            EXPECT_EQ(v.modes->currentData().toInt(), 1);
        }
        EXPECT_EQ(v.address->isVisibleTo(host->dialog), s.address);
        EXPECT_EQ(v.usb->isVisibleTo(host->dialog), !s.address);
        EXPECT_EQ(v.target->text(), TextMgr::get_append_colon(s.address ? TI_171_IP_ADDRESS_PORT
                                                                          : TI_169_SELECT_MACHINE));
    }

    // A machine without any kind and no USB printer: Connect says so, asks
    // the printer thread nothing and leaves the dialog open.
    ui->setMachineId(DM_VANDREL, nullptr);
    // Starts non-empty, so an empty list afterwards proves the answer ran and found no USB
    // printer.
    QStringList usbItems{"unset"};
    bool stillOpen = false;
    // Three answers are consumed in order: the dialog presses Connect, the warning box is
    // dismissed, then the dialog, still open, is closed with Escape so that doConnect can return.
    answerModal([&](QWidget* d) {
        usbItems = itemsOf(DialogView(d).usb);
        clickLater(buttonWithText(d, text(TI_124_CONNECT)));
    });
    auto warning = answerModal(clickButton(text(TI_126_OK)));
    answerModal([&](QWidget* d) {
        stillOpen = d->isVisible();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_FALSE(Singleton<ConnectMgr>::instance()->doConnect());
    EXPECT_TRUE(usbItems.isEmpty());
    ASSERT_TRUE(warning->answered);
    EXPECT_EQ(warning->title, text(TI_31_WARNING));
    EXPECT_EQ(warning->labels.value(1), "No machine available.");
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(outcomes.isEmpty());
    // The simulator saw no connection at all: the refusal happened before the printer thread was
    // asked anything.
    EXPECT_EQ(sim.connections(), 0);
}

TEST_F(ConnectDlgGl, UsbPrinterIsListedChosenAndRemembered)
{
    using comtest::lines;
    // Two printers are listed in this order; one Down key in the dialog moves the choice from the
    // first to the second, so the link must be to "SN-B".
    usb.devices.push_back({com::zq_vendor_id, 3, "Quorane", "Quorane Sembrot 8.9", "SN-A"});
    usb.devices.push_back({com::zq_vendor_id, 2, "Quorane", "Quorane Sembrot 6.0", "SN-B"});
    // The second printer answers the connection and the six first queries.
    usb.in_chunks = {lines({"CMD M601 Received.", "Control Success.", "ok"}),
                     lines({"CMD M650 Received.", "X:0.000 Y:0.000", "ok"}),
                     lines({"CMD M115 Received.", "Machine Type: Quorane Sembrot 6.0", "Machine Name: U",
                            "Firmware: V1", "SN: SN-B", "X: 120 Y: 68 Z: 150", "Tool Count: 1", "ok"}),
                     lines({"CMD M114 Received.", "X:0 Y:0 Z:0 A:0 B:0", "ok"}),
                     lines({"CMD M27 Received.", "SD printing byte 0/0", "ok"}),
                     lines({"CMD M119 Received.", "Endstop: X-max:0 Y-max:0 Z-max:0", "MachineStatus: READY",
                            "MoveMode: READY", "Status: S:0 L:0 J:0 F:0", "ok"}),
                     lines({"CMD M105 Received.", "T0:20/0 B:20/0", "ok"}),
                     lines({"CMD M602 Received.", "Control Release.", "ok"})};
    makeHost(DM_VANDREL);
    QStringList listed;
    answerModal([&](QWidget* d) {
        DialogView v(d);
        listed = itemsOf(v.usb);
        apptest::saveScreen(d, "usb");
        QApplication::setActiveWindow(d);
        v.usb->setFocus();
        // The combo is given the focus directly so the key press changes its current item before
        // Connect is clicked.
        QTest::keyClick(v.usb, Qt::Key_Down);
        clickLater(buttonWithText(d, text(TI_124_CONNECT)));
    });
    EXPECT_TRUE(Singleton<ConnectMgr>::instance()->doConnect());
    EXPECT_EQ(listed, (QStringList{"Quorane Sembrot 8.9", "Quorane Sembrot 6.0"}));
    com::usb_dev linked{};
    EXPECT_TRUE(com->isConnectUsb(linked));
    EXPECT_STREQ(linked.serial_number, "SN-B");
    EXPECT_EQ(setting("history/connectMode").toInt(), 0);
    EXPECT_EQ(setting("history/connectUsb").toString(), "Quorane Sembrot 6.0");
    // The printer's identity made its machine the current one.
    ASSERT_TRUE(waitFor([&] { return ui->getMachineId() == DM_SEMBROT; }));
    EXPECT_EQ(itemsOf(DialogView(host->dialog).modes), QStringList{"Wi-Fi"});
    EXPECT_TRUE(Singleton<ConnectMgr>::instance()->doDisconnect());
    ASSERT_TRUE(waitFor([&] { return changes.count(false) == 1; }));

    // Reopened on the machine without kinds: the stored printer is chosen
    // again; a stored name no printer has leaves the first one chosen.
    ui->setMachineId(DM_VANDREL, nullptr);
    QString chosen;
    const auto look = [&](QWidget* d) {
        chosen = DialogView(d).usb->currentText();
        QTest::keyClick(d, Qt::Key_Escape);
    };
    // Escape cancels the dialog, so doConnect returns false; only the choice it opened with is of
    // interest here.
    answerModal(look);
    EXPECT_FALSE(Singleton<ConnectMgr>::instance()->doConnect());
    EXPECT_EQ(chosen, "Quorane Sembrot 6.0");
    // A trailing space makes the stored name match no listed printer exactly, so the dialog keeps
    // its first entry chosen.
    Singleton<ConfigMgr>::instance()->m_connectUsb = "Quorane Sembrot 6.0 ";
    answerModal(look);
    EXPECT_FALSE(Singleton<ConnectMgr>::instance()->doConnect());
    EXPECT_EQ(chosen, "Quorane Sembrot 8.9");
}

TEST_F(ConnectDlgGl, FailedConnectionsSaySoAndKeepTheDialog)
{
    // A simulator started and stopped at once leaves a port number with nobody listening on it.
    PrinterSimulator gone;
    ASSERT_TRUE(gone.start());
    const uint16_t closedPort = gone.port();
    gone.stop();
    PrinterSimulator liar;
    ASSERT_TRUE(liar.start());
    PrinterSimulator::Script wrong;
    wrong.wrong_identity = true;
    liar.set_script(wrong);
    PrinterSimulator stranger;
    ASSERT_TRUE(stranger.start());
    PrinterSimulator::Identity other;
    other.type = "Quorane Lithor 2";
    stranger.set_identity(other);

    makeHost(DM_SEMBROT);
    struct Case {
        const char* name;
        QString port;
        PrinterSimulator* printer;
    };
    const std::vector<Case> cases = {
        {"nobody listens", QString::number(closedPort), nullptr},
        {"empty port", "", nullptr},
        {"wrong identity answer", QString::number(liar.port()), &liar},
        {"a printer of another type", QString::number(stranger.port()), &stranger},
    };
    QString lastTyped = "10.10.100.254:8899";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = outcomes.size();
        QString restored;
        bool stillOpen = false;
        answerModal([&](QWidget* d) {
            DialogView v(d);
            restored = v.address->text();
            v.type("127.0.0.1", c.port);
            clickLater(buttonWithText(d, text(TI_124_CONNECT)));
        });
        auto failed = answerModal(clickButton(text(TI_126_OK)));
        answerModal([&](QWidget* d) {
            stillOpen = d->isVisible();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        EXPECT_FALSE(Singleton<ConnectMgr>::instance()->doConnect());
        EXPECT_EQ(restored, lastTyped);
        ASSERT_TRUE(failed->answered);
        EXPECT_EQ(failed->title, text(TI_148_ERROR));
        EXPECT_EQ(failed->labels.value(1), "Connect failed!");
        EXPECT_TRUE(stillOpen);
        // Exactly one false outcome per case: each failed Connect gives one connectDone.
        EXPECT_EQ(outcomes.mid(before), QList<bool>{false});
        EXPECT_FALSE(com->isConnect());
        if (c.printer) {
            // Where a simulator was reached, it saw one connection, so that case failed on the
            // printer's answers and not on an unreachable port.
            EXPECT_EQ(c.printer->connections(), 1);
        }
        lastTyped = "127.0.0.1:" + c.port;
        // The typed address is stored even though the connection failed.
        EXPECT_EQ(setting("history/connectIpPort").toString(), lastTyped);
    }
    EXPECT_FALSE(host->button->isEnabled());
    // connectChanged never fired over all four failures, and the button stayed disabled.
    EXPECT_TRUE(changes.isEmpty());
}

// The printer thread not answering within the wait: the dialog says the
// connection failed, and the windows paint all the while.
TEST_F(ConnectDlgGl, SilentPrinterEndsTheWaitAtItsBound)
{
    PrinterSimulator silent;
    ASSERT_TRUE(silent.start());
    PrinterSimulator::Script stall;
    stall.stall_ms = 2500; // longer than the wait, shorter than the printer thread's own
    silent.set_script(stall);
    setTiming([](ComMgr::Timing& t) { t.link.handshake_ms = 2000; });
    makeHost(DM_SEMBROT);
    // The dialog's wait is bounded at 300 ms, far below the 2000 ms handshake and the 2500 ms
    // stall, so it runs out first.
    Singleton<ConnectMgr>::instance()->setWaitBounds(300, -1);

    PaintCounter painted(host->button);
    // The button is asked to repaint every 10 ms, so paints only grow while the event loop keeps
    // running. At least five paints between the click and the failure box is what the test
    // accepts.
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, host->button, [&] { host->button->update(); });
    ticker.start(10);
    int paintsAtClick = -1, paintsAtFailure = -1;
    // Starts as {true}, so an empty list afterwards proves it was copied when the failure box
    // appeared.
    QList<bool> outcomesAtFailure{true};
    answerModal([&](QWidget* d) {
        DialogView(d).type("127.0.0.1", QString::number(silent.port()));
        QAbstractButton* connect = buttonWithText(d, text(TI_124_CONNECT));
        // Deferred so that the answer returns and the dialog's own loop performs the click.
        // paintsAtClick is taken just before it.
        QTimer::singleShot(0, [&, connect] {
            EXPECT_TRUE(waitFor([&] { return wintest::clickReaches(connect); }));
            paintsAtClick = painted.paints;
            EXPECT_TRUE(wintest::clickWhenReachable(connect));
        });
    });
    auto failed = answerModal([&](QWidget* box) {
        paintsAtFailure = painted.paints;
        outcomesAtFailure = outcomes;
        clickButton(text(TI_126_OK))(box);
    });
    bool stillOpen = false;
    answerModal([&](QWidget* d) {
        stillOpen = d->isVisible();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_FALSE(Singleton<ConnectMgr>::instance()->doConnect());
    ASSERT_TRUE(failed->answered);
    EXPECT_EQ(failed->labels.value(1), "Connect failed!");
    EXPECT_TRUE(outcomesAtFailure.isEmpty()) << "the printer thread was still setting up";
    EXPECT_GE(paintsAtFailure - paintsAtClick, 5) << "the window kept painting during the wait";
    EXPECT_TRUE(stillOpen);

    // The printer thread's own answer comes later and opens nothing.
    ASSERT_TRUE(waitFor([&] { return outcomes.size() == 1; }));
    EXPECT_EQ(outcomes, QList<bool>{false});
    // For 200 ms after the late false outcome, no modal window appears.
    EXPECT_FALSE(waitFor([] { return QApplication::activeModalWidget() != nullptr; }, 200));

    // The next try is judged by its own answer.
    Singleton<ConnectMgr>::instance()->setWaitBounds(-1, -1);
    // With the bounds reset, a normal connection to the main simulator has to succeed.
    connectThroughTheDialog(sim.port());
    EXPECT_TRUE(com->isConnect());
}

// A printer that answers after the wait has run out: the dialog has said it
// failed, and closes once the printer is connected after all.
TEST_F(ConnectDlgGl, LatePrinterClosesTheDialogWhenItConnects)
{
    PrinterSimulator late;
    ASSERT_TRUE(late.start());
    PrinterSimulator::Script slow;
    // Eight answers at 150 ms each take about 1200 ms, well past the 300 ms wait, so the failure
    // box comes first.
    slow.stall_ms = 150; // each of the set-up's eight answers
    late.set_script(slow);
    makeHost(DM_SEMBROT);
    Singleton<ConnectMgr>::instance()->setWaitBounds(300, -1);
    answerModal([&](QWidget* d) {
        DialogView(d).type("127.0.0.1", QString::number(late.port()));
        clickLater(buttonWithText(d, text(TI_124_CONNECT)));
    });
    auto failed = answerModal(clickButton(text(TI_126_OK)));
    // doConnect still returns true: once the late connection comes through, the dialog ends
    // accepted.
    EXPECT_TRUE(Singleton<ConnectMgr>::instance()->doConnect());
    ASSERT_TRUE(failed->answered);
    EXPECT_EQ(failed->labels.value(1), "Connect failed!");
    EXPECT_EQ(host->dialog->result(), QDialog::Accepted);
    EXPECT_EQ(outcomes, QList<bool>{true});
}

// The printer thread busy with a printer that has stopped answering:
// Disconnect returns after its bound, and the connection ends later by itself.
TEST_F(ConnectDlgGl, DisconnectWaitEndsAtItsBound)
{
    makeHost(DM_SEMBROT);
    connectThroughTheDialog(sim.port());
    // The second bound is set to 200 ms, below the 1500 ms stall, so Disconnect returns before the
    // printer thread has finished.
    Singleton<ConnectMgr>::instance()->setWaitBounds(-1, 200);
    bool closed = false;
    QObject::connect(com, &ComMgr::disconnectDone, &receiver, [&] { closed = true; });
    PrinterSimulator::Script stall;
    stall.stall_ms = 1500; // longer than a command's and the goodbye's waits
    sim.set_script(stall);
    const size_t before = sim.commands().size();
    // A temperature query is queued so the printer thread is busy waiting on the stalled simulator
    // when Disconnect is picked.
    ASSERT_TRUE(com->putCmd(new ComGetTemp, 3, false));
    ASSERT_TRUE(waitFor([&] { return sim.commands().size() > before; })) << "the command is under way";

    host->pick(host->disconnectAction);
    // The disconnect signal has not come yet when pick returns, which shows the wait ended on its
    // bound.
    EXPECT_FALSE(closed) << "the wait ended before the printer thread";
    EXPECT_TRUE(host->disconnectAction->isEnabled()) << "the menu follows the connection, not the wait";
    ASSERT_TRUE(waitFor([&] { return closed && changes.count(false) == 1; }));
    EXPECT_FALSE(com->isConnect());
    EXPECT_TRUE(host->connectAction->isEnabled());
    EXPECT_FALSE(host->disconnectAction->isEnabled());
    // The stalled printer reads the goodbye only once its late reply is out,
    // which under load may come after the printer thread has given up on it.
    EXPECT_TRUE(waitFor([&] {
        const std::vector<std::string> seen = sim.commands();
        return !seen.empty() && seen.back() == "~M602";
    })) << "last command at the printer: " << sim.commands().back();
}

// A print file on its way: Disconnect asks whether to abort it; "No" keeps
// both, "Yes" stops the upload, then the printer is let go.
TEST_F(ConnectDlgGl, DisconnectDuringAnUploadAsksFirst)
{
    makeHost(DM_SEMBROT);
    TaskMgr* tasks = Singleton<TaskMgr>::instance();
    tasks->init(nullptr); // a task thread without OpenGL
    QStringList taskEnds;
    // Every way a task can end is recorded, so the expected single "aborted" also proves that no
    // other ending came with it.
    QObject::connect(tasks, &TaskMgr::taskAborted, &receiver, [&] { taskEnds << "aborted"; });
    QObject::connect(tasks, &TaskMgr::taskErrored, &receiver, [&] { taskEnds << "errored"; });
    QObject::connect(tasks, &TaskMgr::taskFinished, &receiver, [&] { taskEnds << "finished"; });
    connectThroughTheDialog(sim.port());
    PrinterSimulator::Script slow;
    slow.block_delay_ms = 10;
    sim.set_script(slow);
    const QString file = apptest::testTemp() + "/big.zlg";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A 4 MiB file with slow blocks keeps the upload running through both Disconnect picks.
        f.write(QByteArray(4 << 20, 'z'));
    }
    printTask = new TaskStartPrint;
    printTask->setFile(file);
    ASSERT_TRUE(tasks->doTask(printTask));
    // Three blocks received show the upload under way before Disconnect is first picked.
    ASSERT_TRUE(waitFor([&] { return sim.blocks_received() >= 3; }));

    auto no = answerModal(clickButton(text(TI_269_NO)));
    host->pick(host->disconnectAction);
    ASSERT_TRUE(no->answered);
    EXPECT_EQ(no->labels.value(1), "Print task is in progress, do you want to abort it?");
    EXPECT_TRUE(com->isConnect());
    EXPECT_TRUE(tasks->isBusy());
    const int blocks = sim.blocks_received();
    // More than two further blocks after "No" show that the upload carried on.
    ASSERT_TRUE(waitFor([&] { return sim.blocks_received() > blocks + 2; })) << "the upload goes on";

    auto yes = answerModal(clickButton(text(TI_268_YES)));
    host->pick(host->disconnectAction);
    ASSERT_TRUE(yes->answered);
    EXPECT_EQ(taskEnds, QStringList{"aborted"}) << "stopped before the disconnection";
    ASSERT_TRUE(waitFor([&] { return changes.count(false) == 1; }));
    EXPECT_FALSE(com->isConnect());
    EXPECT_TRUE(sim.files().empty());
    // The last command the printer saw is the same "~M602" that DisconnectWaitEndsAtItsBound waits
    // for after its disconnection.
    EXPECT_EQ(sim.commands().back(), "~M602");
    EXPECT_FALSE(host->button->isChecked());
}

TEST_F(MStatusGl, PanelFollowsThePrintAndItsButtonsControlIt)
{
    // Polling every 30 ms lets state and progress reach the panel quickly.
    setTiming([](ComMgr::Timing& t) { t.pollMs = 30; });
    makeHost(DM_SEMBROT);
    connectThroughTheDialog(sim.port());
    ASSERT_TRUE(host->panel->isVisible());

    // Seeded, so the file's bytes are the same on each run.
    std::mt19937 rng(7);
    std::string bytes(200000, '\0');
    for (char& c : bytes)
        c = char(rng());
    const QString file = apptest::testTemp() + "/plate.zlg";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), qint64(bytes.size()));
    }
    // The print is started by a printer command directly, with no task, so only the panel and its
    // buttons are under test.
    ASSERT_TRUE(com->putCmd(new ComStartPrint(file, nullptr, nullptr), 3, false));
    ComDatMgr* dat = Singleton<ComDatMgr>::instance();
    ASSERT_TRUE(waitFor([&] { return host->panelState() == "Printing" && dat->m_printInfo.percent > 0; }));
    EXPECT_EQ(host->panelRows(), "111101");
    ASSERT_TRUE(waitFor([&] { return host->progress() == QString("%1%").arg(dat->m_printInfo.percent); }));
    apptest::saveScreen(host->panel, "printing");
    apptest::saveScreen(&host->window, "window-printing");

    // Counts exact command lines seen by the simulator, so each click is shown to have sent its
    // command once.
    const auto sent = [&](const std::string& line) {
        const std::vector<std::string> c = sim.commands();
        return long(std::count(c.begin(), c.end(), line));
    };
    // Pause: one "~M25" is sent and the rows become "111011", with pause hidden and continue
    // shown.
    QTest::mouseClick(host->control(0), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return host->panelState() == "Paused"; }));
    EXPECT_EQ(sent("~M25"), 1);
    EXPECT_EQ(host->panelRows(), "111011");
    QTest::mouseClick(host->control(1), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return host->panelState() == "Printing"; }));
    EXPECT_EQ(sent("~M24"), 1);

    // Abort asks first; "No" sends nothing.
    auto no = answerModal(clickButton(text(TI_269_NO)));
    QTest::mouseClick(host->control(2), Qt::LeftButton);
    ASSERT_TRUE(no->answered);
    EXPECT_EQ(no->labels.value(1), "Do you want to abort printing?");
    const size_t seenSoFar = sim.commands().size();
    // Six further commands are awaited, which the note counts as two rounds of polls, before
    // checking that "No" sent no "~M26".
    ASSERT_TRUE(waitFor([&] { return sim.commands().size() >= seenSoFar + 6; })) << "two rounds of polls";
    EXPECT_EQ(sent("~M26"), 0);
    EXPECT_EQ(sim.print_state(), PrinterSimulator::kPrinting);
    auto yes = answerModal(clickButton(text(TI_268_YES)));
    QTest::mouseClick(host->control(2), Qt::LeftButton);
    ASSERT_TRUE(yes->answered);
    ASSERT_TRUE(waitFor([&] { return host->panelState() == "Ready"; }));
    EXPECT_EQ(sent("~M26"), 1);
    EXPECT_EQ(sim.print_state(), PrinterSimulator::kAborted);
    EXPECT_EQ(host->panelRows(), "000000");
}

TEST_F(MStatusGl, EveryStateShowsItsTextAndRows)
{
    makeHost(DM_SEMBROT);
    struct Row {
        int state;
        const char* text;
        const char* rows; // progress caption, value, controls caption, pause, continue, abort
    };
    // States 7 and -1 read "Busy" with no rows, like 1. Only 4, 5 and 6 show progress and
    // controls, and 4 shows continue in place of pause.
    const std::vector<Row> rows = {
        {0, "Ready", "000000"},   {1, "Busy", "000000"},    {2, "Error", "000000"},
        {3, "Homing", "000000"},  {4, "Paused", "111011"},  {5, "Preheat", "111101"},
        {6, "Printing", "111101"}, {7, "Busy", "000000"},   {-1, "Busy", "000000"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.state);
        ComStatus status;
        status.state = r.state;
        emit com->statusUpdated(status); // as the printer thread publishes it
        ASSERT_TRUE(waitFor([&] { return Singleton<ComDatMgr>::instance()->m_status.state == r.state; }));
        EXPECT_EQ(host->panelState(), r.text);
        EXPECT_EQ(host->panelRows(), r.rows);
    }
    // A progress report of 42 reaches the panel's value label as "42%".
    ComPrintInfo info;
    info.percent = 42;
    emit com->printInfoUpdated(info);
    ASSERT_TRUE(waitFor([&] { return host->progress() == "42%"; }));
}

TEST_F(MStatusGl, LostLinkReleasesTheButtonAndShowsOneError)
{
    setTiming([](ComMgr::Timing& t) { t.pollMs = 30; });
    makeHost(DM_SEMBROT);
    connectThroughTheDialog(sim.port());
    ASSERT_TRUE(host->button->isChecked());
    ASSERT_TRUE(host->panel->isVisible());

    // Two answers are queued, and the second must stay unused, which proves that the lost link
    // opens only one box.
    auto error = answerModal(clickButton(text(TI_126_OK)));
    auto second = answerModal(clickButton(text(TI_126_OK)));
    // Stopping the simulator drops the connection from the printer's side while it is being polled
    // every 30 ms.
    sim.stop();
    ASSERT_TRUE(waitFor([&] { return error->answered && changes.count(false) == 1; }));
    EXPECT_EQ(error->title, text(TI_148_ERROR));
    EXPECT_EQ(error->labels.value(1), "Network error!");
    EXPECT_FALSE(waitFor([&] { return second->answered; }, 300)) << "one box only";
    EXPECT_FALSE(host->button->isEnabled());
    EXPECT_FALSE(host->button->isChecked());
    EXPECT_FALSE(host->panel->isVisible());
    EXPECT_TRUE(host->connectAction->isEnabled());
    EXPECT_FALSE(host->disconnectAction->isEnabled());
}

TEST_F(MStatusGl, FontClassSizesTheControlsAndTheDialog)
{
    makeHost(DM_SEMBROT);
    struct Row {
        FontSize size;
        int button;
        int minWidth;
    };
    // Each font class has its control edge and least dialog width: large 32 px and 640, middle 24
    // and 480, small 16 and 320.
    for (const Row& r : {Row{FS_LARGE, 32, 640}, Row{FS_MIDDLE, 24, 480}, Row{FS_SMALL, 16, 320}}) {
        SCOPED_TRACE(r.size);
        ui->setFontSize(r.size, nullptr);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(host->control(i)->size(), QSize(r.button, r.button));
        QSize dialogSize;
        answerModal([&](QWidget* d) {
            dialogSize = d->size();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        // exec runs the dialog modally. The queued answer reads its size and closes it with
        // Escape, so exec returns.
        host->dialog->exec();
        EXPECT_GE(dialogSize.width(), r.minWidth);
        if (r.size == FS_SMALL) {
            // The small font comes last, after the larger ones, so a width under 480 shows the
            // dialog shrank back with the font.
            EXPECT_LT(dialogSize.width(), 480) << "the dialog shrinks back with the font";
        }
    }
}

} // namespace

// The main window's online services and printer entries on the display,
// driven as a person would: Help's update check and feedback form, the
// silent update check and the advertisement after the first show, and the
// Print menu's connection entries with the printer panel over the 3D view.
#define QTEST_QPA_MOUSE_HANDLING

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "AdDlg.h"
#include "AdMgr.h"
#include "AdTestKit.h"
#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "ComDatMgr.h"
#include "ComMgr.h"
#include "ConfigMgr.h"
#include "ConnectMgr.h"
#include "GraphFactory.h"
#include "GraphMgr.h"
#include "GraphicsView.h"
#include "ImgPushBtn.h"
#include "MStatusBtn.h"
#include "MStatusDlg.h"
#include "MainWindow.h"
#include "OnlineTestKit.h"
#include "PrinterSimulator.h"
#include "ProjectManager.h"
#include "SceneManager.h"
#include "ScreenGrab.h"
#include "SmtpTestServer.h"
#include "TaskMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"
#include "UpdateTestKit.h"
#include "UrlMgr.h"
#include "WindowTestKit.h"

using apptest::answerModal;
using apptest::clickButton;
using onlinetest::ScopedDeploy;
using wintest::waitFor;

namespace {

QString text(TextId id)
{
    return TextMgr::text(id);
}

QString configPath()
{
    return apptest::testHome() + "/.Quendralix/config";
}

// Settings values written before any manager reads them.
void storeSettings(const QList<QPair<QString, QVariant>>& values)
{
    wintest::storeCurrentSettings();
    QSettings file(configPath(), QSettings::IniFormat);
    for (const auto& v : values)
        file.setValue(v.first, v.second);
    file.sync();
}

// The window as it shows with a dialog over it. A dialog of the first show
// comes before the view has drawn at its size.
QImage windowWith(MainWindow* window, QWidget* dialog)
{
    wintest::settle();
    return apptest::grabScreenWith(window, dialog);
}

// A local advertisement copy as an earlier fetch cycle left it: one item
// with a 1600 × 900 picture.
void storeLocalAdvertisement(int id)
{
    QDir().mkpath(adtest::adDir());
    const QString picture = QString("0_%1.png").arg(id);
    adtest::writeFile(adtest::adDir() + "/" + picture, adtest::adPicture(1600, 900));
    adtest::writeFile(adtest::adDir() + "/adInfo",
                      "version=2.0\nupdateTime=2024-01-01T00:00:00\nitemCount=1\n[item0]\nid=" +
                          QByteArray::number(id) + "\nbeginTime=" + adtest::isoDays(-1).toUtf8() +
                          "\nendTime=" + adtest::isoDays(1).toUtf8() +
                          "\nshowInterval=3600\ncanDisable=true\nurl_en_US=http://example.org/resin\nimg_en_US=" +
                          picture.toUtf8() + "\n");
}

void clickCloseButton(QWidget* dialog)
{
    ImgPushBtn* close = dialog->findChild<ImgPushBtn*>();
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
}

// Leaves a dialog that closes by itself.
void leave(QWidget*) {}

class ServicesWindowGl : public testing::Test {
protected:
    void TearDown() override
    {
        apptest::clearModalAnswers();
        wintest::dropWindow(window, *project, *sceneMgr);
        // The threads go before the printer they may be talking to.
        Singleton<ConnectMgr>::resetInstance();
        Singleton<ComDatMgr>::resetInstance();
        Singleton<TaskMgr>::resetInstance();
        Singleton<AdMgr>::resetInstance();
        Singleton<ComMgr>::resetInstance();
        Singleton<UrlMgr>::resetInstance();
    }
    // Built as the program does, after the deployment and settings files of
    // the test are in place; shown at once.
    void makeWindow()
    {
        window = std::make_unique<MainWindow>();
        window->move(20, 20);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Picks a menu entry with the mouse; a dialog it opens must have its
    // answers queued.
    void pick(QMenu* menu, int entry)
    {
        QMenuBar* bar = window->menuBar();
        // Other programs' windows on the shared test display may take the
        // focus and close the popup at once: activate and click again then.
        bool shown = false;
        for (int attempt = 0; attempt < 5 && !shown; ++attempt) {
            window->activateWindow();
            QApplication::setActiveWindow(window.get());
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
            shown = waitFor([&] { return menu->isVisible(); }, 2000);
        }
        ASSERT_TRUE(shown);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(window->action(entry)).center());
    }

    std::unique_ptr<MainWindow> window;
    graph::GraphFactory factory;
    std::unique_ptr<graph::ProjectManager> project{factory.createProjectManager()};
    std::unique_ptr<graph::SceneManager> sceneMgr{factory.createSceneManager()};
};

// Help > Check for Updates: "Checking for Updates..." until the server's
// answer, then the result; without update servers one box says so and
// nothing is contacted.
TEST_F(ServicesWindowGl, HelpCheckForUpdatesReportsTheServersAnswer)
{
    updatetest::UpdateServer server("1.2.3");
    server.appInfo("mac64Ver=1.2.3\nmac64Url=http://example.org/get\nintroUrl=\n", 300);
    ScopedDeploy deploy(server.deploy());
    storeSettings({{"general_/autoCheckUpdate", false}}); // no silent check at start
    makeWindow();
    const QByteArray appInfo = updatetest::kBase + "appInfo";

    // The result closes the checking box itself.
    auto checking = answerModal(leave);
    auto result = answerModal(clickButton(text(TI_126_OK)));
    pick(window->helpMenu(), TI_10_CHECK_FOR_UPDATES);
    ASSERT_TRUE(waitFor([&] { return result->answered; }));
    EXPECT_EQ(checking->title, text(TI_10_CHECK_FOR_UPDATES));
    EXPECT_TRUE(checking->labels.join("|").contains(text(TI_297_CHECKING_FOR_UPDATES)))
        << checking->labels.join("|").toStdString();
    EXPECT_EQ(result->title, text(TI_17_INFORMATION));
    EXPECT_TRUE(result->labels.contains(text(TI_359_YOU_ARE_RUNNING_THE))) << result->labels.join("|").toStdString();
    EXPECT_EQ(server.http.count(appInfo), 1);
    wintest::settle();
    EXPECT_FALSE(window->checkUpdateDlg()->isVisible());

    server.http.clearRequests();
    ScopedDeploy none("[update]\n");
    auto notConfigured = answerModal(clickButton(text(TI_126_OK)));
    pick(window->helpMenu(), TI_10_CHECK_FOR_UPDATES);
    ASSERT_TRUE(notConfigured->answered);
    EXPECT_EQ(notConfigured->labels.value(1), "The update service is not configured.");
    wintest::settle();
    EXPECT_EQ(apptest::pendingModalAnswers(), 0);
    EXPECT_FALSE(window->checkUpdateDlg()->isVisible());
    EXPECT_TRUE(server.http.requests().isEmpty());
}

// With the setting on, the check runs silently as the window is built and
// offers a newer version over the window, with its change log and the
// button that skips it.
TEST_F(ServicesWindowGl, TheSilentCheckAtStartOffersANewerVersionOverTheWindow)
{
    updatetest::UpdateServer server("1.2.4");
    ScopedDeploy deploy(server.deploy());
    storeSettings({{"general_/autoCheckUpdate", true}});
    const QString skipped = Singleton<ConfigMgr>::instance()->m_imaginaryVer;
    QImage shot;
    QWidget* parent = nullptr;
    auto offer = answerModal([&](QWidget* d) {
        parent = d->parentWidget();
        if (window)
            shot = windowWith(window.get(), d);
        clickButton(text(TI_269_NO))(d);
    });
    makeWindow();
    ASSERT_TRUE(waitFor([&] { return offer->answered; }));
    EXPECT_EQ(offer->className, "UpdateInfoDlg");
    EXPECT_EQ(parent, window.get());
    EXPECT_TRUE(offer->buttons.contains(text(TI_130_SKIP_THIS_VERSION))) << offer->buttons.join("|").toStdString();
    EXPECT_TRUE(offer->labels.join("|").contains("log en_US")) << offer->labels.join("|").toStdString();
    ASSERT_FALSE(shot.isNull());
    apptest::saveScreenImage(shot, "update-offer-over-the-window");
    EXPECT_EQ(Singleton<ConfigMgr>::instance()->m_imaginaryVer, skipped) << "No skips nothing";
}

// Help > Feedback with no mailbox in the deployment settings: one box says
// so, and no mail server is contacted.
TEST_F(ServicesWindowGl, HelpFeedbackWithoutAMailboxSaysSo)
{
    apptest::SmtpTestServer smtp;
    ScopedDeploy deploy("[feedback]\nhost=127.0.0.1\nport=" + QByteArray::number(smtp.port()) + "\n");
    storeSettings({});
    makeWindow();
    auto box = answerModal(clickButton(text(TI_126_OK)));
    pick(window->helpMenu(), TI_29_FEEDBACK);
    ASSERT_TRUE(box->answered);
    EXPECT_EQ(box->labels.value(1), "Feedback is not configured.");
    wintest::settle();
    EXPECT_FALSE(window->feedbackDlg()->isVisible());
    EXPECT_EQ(smtp.connections(), 0);
}

// Help > Feedback with a mailbox: the connection check first, then the
// window's own feedback form over it.
TEST_F(ServicesWindowGl, HelpFeedbackChecksTheServerAndOpensTheForm)
{
    apptest::SmtpTestServer smtp;
    // A greeting that takes a moment, so the checking box is seen.
    smtp.setReply("greeting", apptest::smtpSplit("220", " mail.example.org ESMTP\r\n", 300));
    ScopedDeploy deploy("[feedback]\nmailbox=feedback@example.org\npassword=pw\nhost=127.0.0.1\nport=" +
                        QByteArray::number(smtp.port()) + "\nallowPlainLogin=true\n");
    storeSettings({});
    makeWindow();
    QWidget* form = nullptr;
    QImage shot;
    auto checking = answerModal(leave);
    auto shown = answerModal([&](QWidget* d) {
        form = d;
        shot = windowWith(window.get(), d);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    pick(window->helpMenu(), TI_29_FEEDBACK);
    ASSERT_TRUE(waitFor([&] { return shown->answered; }));
    EXPECT_TRUE(checking->labels.join("|").contains(text(TI_288_CHECKING_NETWORK_CONNECTION)))
        << checking->labels.join("|").toStdString();
    EXPECT_EQ(form, window->feedbackDlg());
    EXPECT_EQ(shown->title, text(TI_29_FEEDBACK));
    EXPECT_EQ(smtp.connections(), 1);
    wintest::settle();
    EXPECT_FALSE(window->feedbackDlg()->isVisible());
    apptest::saveScreenImage(shot, "form-over-the-window");
}

// Settings of this version: the advertisement of the local copy shows over
// the window right after its first show, fitted into the window's
// rectangle shrunk by a fiftieth on every side, and centred there.
TEST_F(ServicesWindowGl, TheAdvertisementShowsOverTheWindowAfterTheFirstShow)
{
    adtest::AdTiming timing;
    ScopedDeploy deploy("[update]\n"); // nothing fetched: the local copy shows
    storeSettings({});
    storeLocalAdvertisement(11);
    QRect ad;
    QRect main;
    QImage shot;
    auto seen = answerModal([&](QWidget* d) {
        ad = d->geometry();
        main = window->geometry();
        shot = windowWith(window.get(), d);
        clickCloseButton(d);
    });
    makeWindow();
    ASSERT_TRUE(waitFor([&] { return seen->answered; }));
    EXPECT_EQ(seen->className, "AdDlg");
    const QRect inner = main.adjusted(main.width() / 50, main.height() / 50, -main.width() / 50, -main.height() / 50);
    EXPECT_TRUE(inner.adjusted(-1, -1, 1, 1).contains(ad)) << "inside the shrunk window";
    // Fitted: as wide or as high as the shrunk window, with the picture's shape.
    EXPECT_TRUE(std::abs(ad.width() - inner.width()) <= 1 || std::abs(ad.height() - inner.height()) <= 1);
    EXPECT_NEAR(double(ad.width()) / ad.height(), 1600.0 / 900.0, 0.01);
    EXPECT_LE((ad.center() - inner.center()).manhattanLength(), 2);
    EXPECT_TRUE(Singleton<ConfigMgr>::instance()->m_lastShowTimeMap.contains(11));
    ASSERT_FALSE(shot.isNull());
    apptest::saveScreenImage(shot, "advertisement-over-the-window");
}

// Settings of another version: the machine type question comes first; the
// advertisement only once it is answered.
TEST_F(ServicesWindowGl, AfterAVersionChangeTheAdvertisementWaitsForTheMachineQuestion)
{
    adtest::AdTiming timing;
    ScopedDeploy deploy("[update]\n");
    storeSettings({{"version", "1.0.0"}});
    storeLocalAdvertisement(12);
    bool adWhileAsked = true;
    auto machine = answerModal([&](QWidget* d) {
        adWhileAsked = window->adDlg()->isVisible() ||
                       Singleton<ConfigMgr>::instance()->m_lastShowTimeMap.contains(12);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    auto ad = answerModal(clickCloseButton);
    makeWindow();
    ASSERT_TRUE(waitFor([&] { return ad->answered; }));
    EXPECT_EQ(machine->title, "Select type of Machine");
    EXPECT_FALSE(adWhileAsked);
    EXPECT_EQ(ad->className, "AdDlg");
    EXPECT_TRUE(Singleton<ConfigMgr>::instance()->m_lastShowTimeMap.contains(12));
}

// Print > Connect Machine on the program's window, with the address the
// dialog remembers: the entries swap, the status bar's button is pressed in
// and the printer panel shows "Ready" over the 3D view; Print > Disconnect
// lets the printer go. Connected again, the close of the window lets the
// printer go before the printer thread ends.
TEST_F(ServicesWindowGl, PrintMenuConnectsAndTheCloseLetsThePrinterGo)
{
    comtest::PrinterSimulator sim; // reports "Quorane Sembrot 6.0"
    ASSERT_TRUE(sim.start());
    storeSettings({{"history/machineId", int(DM_SEMBROT)},
                   {"history/connectMode", 1},
                   {"history/connectIpPort", QString("127.0.0.1:%1").arg(sim.port())}});
    ComMgr* com = Singleton<ComMgr>::instance();
    com->setTiming(wintest::printerTiming());
    makeWindow();
    QList<bool> changes;
    QObject receiver; // goes before the list it fills
    QObject::connect(com, &ComMgr::connectChanged, &receiver, [&](bool on) { changes << on; });
    QAction* connectAct = window->action(TI_9_CONNECT_MACHINE);
    QAction* disconnectAct = window->action(TI_63_DISCONNECT);
    MStatusBtn* button = window->statusBar()->findChild<MStatusBtn*>();
    MStatusDlg* panel = window->overlayMenu()->mStatusDlg();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(connectAct->isEnabled());
    EXPECT_FALSE(disconnectAct->isEnabled());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(panel->isVisible());

    auto dialog = answerModal([](QWidget* d) {
        for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) {
            if (b->isVisible() && b->text() == text(TI_124_CONNECT)) {
                QPointer<QAbstractButton> connect(b);
                QTimer::singleShot(0, [connect] {
                    if (connect)
                        QTest::mouseClick(connect, Qt::LeftButton);
                });
                return;
            }
        }
        ADD_FAILURE() << "no Connect button";
        d->close();
    });
    pick(window->printMenu(), TI_9_CONNECT_MACHINE);
    ASSERT_TRUE(dialog->answered);
    EXPECT_EQ(dialog->title, text(TI_9_CONNECT_MACHINE));
    ASSERT_TRUE(waitFor([&] { return changes.contains(true); }));
    EXPECT_TRUE(com->isConnect());
    EXPECT_TRUE(sim.has_control());
    EXPECT_FALSE(connectAct->isEnabled());
    EXPECT_TRUE(disconnectAct->isEnabled());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(button->isChecked());
    EXPECT_TRUE(panel->isVisible());
    // On the overlay over the 3D view, inside it.
    OverlayMenu* overlay = window->overlayMenu();
    ASSERT_TRUE(overlay->isAncestorOf(panel));
    EXPECT_EQ(overlay->size(), window->view()->size());
    EXPECT_TRUE(overlay->rect().contains(QRect(panel->mapTo(overlay, QPoint(0, 0)), panel->size())))
        << "panel outside the view";
    const QList<QLabel*> labels = panel->findChildren<QLabel*>();
    ASSERT_GE(labels.size(), 2);
    EXPECT_EQ(labels[1]->text(), MStatusDlg::stateText(0));
    wintest::settle();
    apptest::saveScreenImage(windowWith(window.get(), nullptr), "connected");

    pick(window->printMenu(), TI_63_DISCONNECT);
    ASSERT_TRUE(waitFor([&] { return changes.contains(false); }));
    EXPECT_FALSE(com->isConnect());
    EXPECT_FALSE(sim.has_control());
    EXPECT_TRUE(connectAct->isEnabled());
    EXPECT_FALSE(disconnectAct->isEnabled());
    EXPECT_FALSE(button->isChecked());
    EXPECT_FALSE(panel->isVisible());

    // Connected again; the close asks nothing and releases the printer.
    auto again = answerModal(clickButton(text(TI_124_CONNECT)));
    pick(window->printMenu(), TI_9_CONNECT_MACHINE);
    ASSERT_TRUE(again->answered);
    ASSERT_TRUE(waitFor([&] { return changes.count(true) == 2; }));
    ASSERT_TRUE(sim.has_control());
    const size_t before = sim.commands().size();
    auto asked = answerModal(apptest::pressKey(Qt::Key_Escape));
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(asked->answered) << asked->title.toStdString();
    EXPECT_TRUE(waitFor([&] { return com->isFinished(); }));
    ASSERT_TRUE(waitFor([&] { return !sim.has_control(); })) << "the printer was left in the program's control";
    const std::vector<std::string> after = sim.commands();
    EXPECT_NE(std::find(after.begin() + before, after.end(), std::string("~M602")), after.end())
        << "no goodbye before the thread ended";
}

} // namespace

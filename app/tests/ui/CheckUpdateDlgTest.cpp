// The update check as a user meets it: the silent check at start, Help's
// check with its boxes, the offer and its buttons, answered as a user would.
#define QTEST_QPA_MOUSE_HANDLING

#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QPushButton>
#include <QSettings>
#include <QApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include "AppTestModal.h"
#include "AppTestUrls.h"
#include "CheckUpdateDlg.h"
#include "ConfigMgr.h"
#include "TextMgr.h"
#include "UpdateInfoDlg.h"
#include "UpdateTestKit.h"
#include "UiStateMgr.h"
#include "UrlMgr.h"

using apptest::answerModal;
using apptest::clickButton;
using apptest::ModalSeen;
using onlinetest::ScopedDeploy;
using namespace updatetest;

namespace {

QString text(TextId id)
{
    // The expected strings come from the same table the dialogs use, so the checks hold for the
    // current language.
    return TextMgr::text(id);
}

// Waits until the dialog's worker reported `n` results and they were taken.
bool waitResults(CheckUpdateDlg& dlg, QSignalSpy& spy, int n)
{
    Q_UNUSED(dlg);
    // waitUntil polls for up to 10 s until the spy holds n signals; processEvents then runs the
    // queued handling of those results. The comma makes the expression true only once both are
    // done.
    return onlinetest::waitUntil([&] { return spy.size() >= n; }, 10000) &&
           (QCoreApplication::processEvents(), true);
}

// The change log as the offer shows it, in plain text.
QString shownLog(QWidget* offer)
{
    // "(no change log)" comes back when the dialog has no scroll area or no label in it, so any
    // comparison with a real log fails.
    auto* area = offer->findChild<QScrollArea*>();
    auto* label = area ? qobject_cast<QLabel*>(area->widget()) : nullptr;
    if (!label)
        return "(no change log)";
    QTextDocument doc;
    doc.setHtml(label->text());
    // toPlainText turns each <br/> into U+2028, which is mapped back to '\n' so logs compare as
    // ordinary text.
    return doc.toPlainText().replace(QChar(0x2028), '\n');
}

// The version file of the server as it offers its version (1.2.4, English).
QByteArray offerOf(UpdateServer& s)
{
    // Offers 1.2.4 with a download address and the English change log, both on listener 0.
    return "mac64Ver=1.2.4\nmac64Url=" + s.http.url(0, "/get/Quendralix.dmg").toUtf8() + "\nintroUrl=" +
           s.http.url(0, "/intro/Quendralix_1.2.4_en_US.intro").toUtf8() + "\n";
}

// Nothing to do: the box closes by itself.
void leave(QWidget*) {}

} // namespace

TEST(CheckUpdateDlg, ManualCheckOfTheSameVersionSaysItIsTheLatest)
{
    // The 300 ms delay keeps the checking box open long enough for the first answer to capture it.
    // The second answer closes the result box with OK.
    UpdateServer server("1.2.3");
    server.appInfo("mac64Ver=1.2.3\nmac64Url=http://a/b\nintroUrl=x\n", 300); // the box stays a moment
    ScopedDeploy deploy(server.deploy());
    Singleton<ConfigMgr>::instance()->m_autoCheckUpdate = false;
    CheckUpdateDlg dlg(nullptr);

    auto checking = answerModal([](QWidget* box) { apptest::saveScreen(box, "checking"); });
    auto result = answerModal(clickButton(text(TI_126_OK)));
    dlg.exec();
    EXPECT_EQ(checking->className, "CheckUpdateDlg");
    EXPECT_EQ(checking->title, text(TI_10_CHECK_FOR_UPDATES));
    EXPECT_TRUE(checking->labels.join("|").contains(text(TI_297_CHECKING_FOR_UPDATES)));
    ASSERT_TRUE(result->answered);
    // The second label holds the message; the first is left out of the check.
    EXPECT_EQ(result->labels.value(1), text(TI_359_YOU_ARE_RUNNING_THE));
    EXPECT_EQ(server.http.count(kBase + "appInfo"), 1);
}

TEST(CheckUpdateDlg, SilentCheckOfTheSameVersionShowsNothing)
{
    // With the automatic check on, constructing the dialog starts the check without exec. The spy
    // on checkDone shows when it has ended.
    UpdateServer server("1.2.3");
    ScopedDeploy deploy(server.deploy());
    Singleton<ConfigMgr>::instance()->m_autoCheckUpdate = true;
    CheckUpdateDlg dlg(nullptr);
    QSignalSpy spy(dlg.m_thd, &CheckUpdateThd::checkDone);
    ASSERT_TRUE(waitResults(dlg, spy, 1));
    // The same version leaves nothing open and no answer used.
    EXPECT_EQ(apptest::pendingModalAnswers(), 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(server.http.count(kBase + "appInfo"), 1);
}

// The silent check offers 1.2.4 with the skip button; skipping stores the
// version, so the next silent check stays quiet, while Help's check still
// offers it, without the button.
TEST(CheckUpdateDlg, SkippingAVersionSilencesOnlyTheSilentCheck)
{
    UpdateServer server("1.2.4");
    ScopedDeploy deploy(server.deploy());
    ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    cfg->m_autoCheckUpdate = true;
    cfg->m_language = "en_US";
    // Checks the shown log and skips the version from inside the offer, which the silent check
    // opens by itself.
    auto offer = answerModal([](QWidget* d) {
        apptest::saveScreen(d, "offer");
        EXPECT_EQ(shownLog(d), "log en_US");
        clickButton(text(TI_130_SKIP_THIS_VERSION))(d);
    });
    {
        CheckUpdateDlg dlg(nullptr);
        // There is no exec here, so the test waits for the offer that the silent check raised.
        ASSERT_TRUE(onlinetest::waitUntil([&] { return offer->answered; }, 10000));
        EXPECT_EQ(offer->className, "UpdateInfoDlg");
        // Button order as the offer lays it out: No, Yes, and Skip only for the silent check.
        EXPECT_EQ(offer->buttons, (QStringList{text(TI_269_NO), text(TI_268_YES), text(TI_130_SKIP_THIS_VERSION)}));
        EXPECT_TRUE(offer->labels.contains(text(TI_360_A_NEW_VERSION_OF)));
        // The offer must be closed before the dialog is destroyed at the end of the scope.
        ASSERT_TRUE(onlinetest::waitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
    }
    EXPECT_EQ(cfg->m_imaginaryVer, "1.2.4");
    // Read back through a separate QSettings on the same file, so the skipped version is stored in
    // the settings under "general_/imaginaryVer", not only in memory.
    EXPECT_EQ(QSettings(cfg->m_settings.fileName(), QSettings::IniFormat).value("general_/imaginaryVer").toString(),
              "1.2.4");

    {
        CheckUpdateDlg next(nullptr); // the next start
        QSignalSpy spy(next.m_thd, &CheckUpdateThd::checkDone);
        ASSERT_TRUE(waitResults(next, spy, 1));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

        // The 300 ms delay lets the checking box be answered before the offer.
        server.appInfo(offerOf(server), 300); // the box stays a moment
        auto checking = answerModal(leave);
        auto manual = answerModal(clickButton(text(TI_269_NO)));
        next.exec();
        ASSERT_TRUE(manual->answered);
        EXPECT_EQ(manual->className, "UpdateInfoDlg");
        // From Help the skipped version is still offered, but without the skip button.
        EXPECT_EQ(manual->buttons, (QStringList{text(TI_269_NO), text(TI_268_YES)}));
    }
    // Neither skip nor No opens a download address.
    EXPECT_TRUE(apptest::openedUrls().isEmpty());
}

TEST(CheckUpdateDlg, YesOpensTheDownloadAddress)
{
    UpdateServer fresh("1.2.4");
    // The encoded space in the download path must reach the opened address unchanged.
    fresh.appInfo("mac64Ver=1.2.4\nmac64Url=" + fresh.http.url(0, "/get/Quendralix%201.2.4.dmg").toUtf8() +
                      "\nintroUrl=" + fresh.http.url(0, "/intro/Quendralix_1.2.4_en_US.intro").toUtf8() + "\n",
                  300);
    ScopedDeploy deploy(fresh.deploy());
    Singleton<ConfigMgr>::instance()->m_autoCheckUpdate = false;
    CheckUpdateDlg dlg(nullptr);
    // The checking box is left to close by itself.
    answerModal(leave);
    auto offer = answerModal(clickButton(text(TI_268_YES)));
    dlg.exec();
    ASSERT_TRUE(offer->answered);
    EXPECT_EQ(apptest::openedUrls(), QList<QUrl>{QUrl(fresh.http.url(0, "/get/Quendralix%201.2.4.dmg"))});
}

TEST(CheckUpdateDlg, ManualCheckReportsEveryFailure)
{
    // Short timings, so the row whose server never answers ends within the test; they are reset
    // after the loop.
    CheckUpdateThd::setTiming({300, 1000});
    struct Row {
        const char* name;
        std::function<void(UpdateServer&)> spoil;
    };
    const Row rows[] = {
        {"no version key", [](UpdateServer& s) { s.appInfo("mac64Url=http://a/b\nintroUrl=http://a/c\n", 200); }},
        {"no change log for the language",
         [](UpdateServer& s) {
             s.appInfo("mac64Ver=1.2.4\nmac64Url=http://a/b\nintroUrl=" +
                           s.http.url(0, "/intro/Quendralix_1.2.4_fr_FR.intro").toUtf8() + "\n",
                       200);
         }},
        {"change log without its head",
         [](UpdateServer& s) {
             s.http.route(-1, "/intro/Quendralix_1.2.4_en_US.intro", apptest::httpBody("APP_INTRO:x", 200));
         }},
        {"version file 404", [](UpdateServer& s) { s.http.route(-1, kBase + "appInfo", apptest::httpStatus(404, 200)); }},
        {"download address of a local file",
         [](UpdateServer& s) {
             s.appInfo("mac64Ver=1.2.4\nmac64Url=file:///etc/passwd\nintroUrl=" +
                           s.http.url(0, "/intro/Quendralix_1.2.4_en_US.intro").toUtf8() + "\n",
                       200);
         }},
        {"a server that never answers",
         [](UpdateServer& s) {
             apptest::HttpRoute never;
             never.mode = apptest::HttpRoute::Silent;
             s.http.route(-1, kBase + "appInfo", never);
         }},
    };
    // German is asked for while the server has only the English log. The row that spoils the
    // English file expects an error, so that file is the one read.
    Singleton<ConfigMgr>::instance()->m_language = "de_DE";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UpdateServer server("1.2.4", {"en_US"});
        row.spoil(server);
        ScopedDeploy deploy(server.deploy());
        Singleton<ConfigMgr>::instance()->m_autoCheckUpdate = false;
        CheckUpdateDlg dlg(nullptr);
        answerModal(leave);
        auto box = answerModal(clickButton(text(TI_126_OK)));
        dlg.exec();
        ASSERT_TRUE(box->answered);
        EXPECT_EQ(box->labels.value(1), text(TI_309_AN_ERROR_OCCURRED_WHILE));
        EXPECT_EQ(box->title, text(TI_31_WARNING));
        EXPECT_TRUE(apptest::openedUrls().isEmpty());
        // The worker must end before the next row builds its own server, and the URL manager is
        // reset so that row starts fresh.
        EXPECT_TRUE(dlg.exitThread(1000));
        Singleton<UrlMgr>::resetInstance();
    }
    CheckUpdateThd::setTiming({});
}

// The change log keeps its line breaks and shows markup as text: no picture,
// no link.
TEST(CheckUpdateDlg, ChangeLogShowsItsLinesAndNoMarkup)
{
    UpdateServer server("1.2.4", {"en_US"});
    const QString log = "Fixes:\n- faster slicing\r\n- <img src=\"http://evil/x.png\"> & <a href=\"http://evil\">link</a>\nEnd";
    // intro() wraps the log in the change-log head, so only the markup and the line endings are
    // under test.
    server.http.route(-1, "/intro/Quendralix_1.2.4_en_US.intro", apptest::httpBody(intro(log.toUtf8()), 200));
    ScopedDeploy deploy(server.deploy());
    Singleton<ConfigMgr>::instance()->m_autoCheckUpdate = false;
    Singleton<ConfigMgr>::instance()->m_language = "en_US";
    CheckUpdateDlg dlg(nullptr);
    QString shown;
    QString html;
    answerModal(leave);
    answerModal([&](QWidget* d) {
        shown = shownLog(d);
        html = qobject_cast<QLabel*>(d->findChild<QScrollArea*>()->widget())->text();
        apptest::saveScreen(d, "markup-as-text");
        clickButton(text(TI_269_NO))(d);
    });
    dlg.exec();
    // "\r\n" shows as a single line break, and the markup shows as its literal text.
    EXPECT_EQ(shown, QString(log).replace("\r\n", "\n"));
    EXPECT_FALSE(html.contains("<img"));
    EXPECT_FALSE(html.contains("<a "));
    // Three line breaks in the log, after "Fixes:", after "slicing" and after the link, give three
    // <br/>.
    EXPECT_EQ(html.count("<br/>"), 3);
}

// A Help-menu check made while the silent one runs keeps its own flags: the
// silent one stays quiet about the skipped version, the Help one offers it.
TEST(CheckUpdateDlg, ACheckRequestedWhileOneRunsKeepsItsOwnFlags)
{
    UpdateServer server("1.2.4");
    // Lists an English and a German change log, and delays the answer by 400 ms so the Help check
    // is asked for while the silent one still waits.
    server.appInfo("mac64Ver=1.2.4\nmac64Url=" + server.http.url(0, "/get/Quendralix.dmg").toUtf8() +
                       "\nintroUrl=" + server.http.url(0, "/intro/Quendralix_1.2.4_en_US.intro").toUtf8() + ", " +
                       server.http.url(0, "/intro/Quendralix_1.2.4_de_DE.intro").toUtf8() + "\n",
                   400);
    ScopedDeploy deploy(server.deploy());
    ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    cfg->m_autoCheckUpdate = true;
    cfg->m_imaginaryVer = "1.2.4";
    cfg->m_language = "en_US";
    CheckUpdateDlg dlg(nullptr);
    // Two requests have reached the server, so the silent check is already under way with English
    // as its language.
    ASSERT_TRUE(server.http.waitForRequests(2, 5000)); // the silent check is fetching
    // The Help check starts after this change, so it reads the German log.
    cfg->m_language = "de_DE";
    QString shown;
    answerModal(leave);
    auto offer = answerModal([&](QWidget* d) {
        shown = shownLog(d);
        clickButton(text(TI_269_NO))(d);
    });
    dlg.exec();
    ASSERT_TRUE(offer->answered);
    EXPECT_EQ(offer->buttons, (QStringList{text(TI_269_NO), text(TI_268_YES)}));
    EXPECT_EQ(shown, "log de_DE");
    // Each check fetches the version file once. The silent one, finding the skipped version,
    // fetches no log, which is why the English log count is 0.
    EXPECT_EQ(server.http.count(kBase + "appInfo"), 2);
    EXPECT_EQ(server.http.count("/intro/Quendralix_1.2.4_en_US.intro"), 0);
}

TEST(CheckUpdateDlg, WithoutUpdateServersNothingIsContacted)
{
    UpdateServer server("1.2.4");
    // Hosts present but empty count as no update service. exec returns 0 after the information
    // box, and the server sees no request.
    ScopedDeploy deploy("[update]\nhost1=\nhost2=\n");
    Singleton<ConfigMgr>::instance()->m_autoCheckUpdate = true;
    CheckUpdateDlg dlg(nullptr);
    auto box = answerModal(clickButton(text(TI_126_OK)));
    EXPECT_EQ(dlg.exec(), 0);
    ASSERT_TRUE(box->answered);
    EXPECT_EQ(box->labels.value(1), "The update service is not configured.");
    EXPECT_EQ(box->title, text(TI_17_INFORMATION));
    EXPECT_TRUE(dlg.exitThread(1000));
    EXPECT_TRUE(server.http.requests().isEmpty());
}

TEST(CheckUpdateDlg, ExitThreadEndsAHungCheckAndTheDialogGoesCleanly)
{
    UpdateServer server("1.2.4");
    apptest::HttpRoute never;
    never.mode = apptest::HttpRoute::Silent;
    server.http.route(-1, kBase + "appInfo", never);
    ScopedDeploy deploy(server.deploy());
    Singleton<ConfigMgr>::instance()->m_autoCheckUpdate = true;
    // The dialog is on the heap so that it can be deleted only after exitThread has ended its
    // worker.
    auto* dlg = new CheckUpdateDlg(nullptr);
    ASSERT_TRUE(server.http.waitForRequests(2, 5000));
    QElapsedTimer clock;
    clock.start();
    // exitThread must end the hung request well inside one second, and leave the worker finished.
    EXPECT_TRUE(dlg->exitThread(100));
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_TRUE(dlg->m_thd->isFinished());
    delete dlg;
}

TEST(UpdateInfoDlg, ScrollAreaFollowsTheFontSizeAndTheSkipButtonTheVersion)
{
    for (int font : {0, 1, 2}) {
        Singleton<UiStateMgr>::instance()->setFontSize(FontSize(font), nullptr);
        for (const char* ver : {"", "1.2.4"}) {
            QString log = "one\ntwo";
            // The constructor rewrites the log passed to it, turning '\n' into "<br/>".
            UpdateInfoDlg dlg(nullptr, log, ver);
            EXPECT_EQ(log, "one<br/>two");
            const QScrollArea* area = dlg.findChild<QScrollArea*>();
            // Font size 0 gets a 480x250 area; sizes 1 and 2 get 640x375.
            EXPECT_EQ(area->size(), font == 0 ? QSize(480, 250) : QSize(640, 375));
            EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            const auto* label = qobject_cast<const QLabel*>(area->widget());
            const int pixels = Singleton<UiStateMgr>::instance()->getFontPixels()[0];
            // The line height is 1.5 times the first font pixel size, using integer division; 13
            // pixels gives 19px.
            EXPECT_TRUE(label->text().startsWith(QString("<p style='line-height:%1px'>").arg(pixels * 3 / 2)));
            int skips = 0;
            for (const QPushButton* b : dlg.findChildren<QPushButton*>())
                skips += b->text() == text(TI_130_SKIP_THIS_VERSION) && !b->isHidden();
            // The skip button is shown only when a version is given.
            EXPECT_EQ(skips, QString(ver).isEmpty() ? 0 : 1);
        }
    }
}

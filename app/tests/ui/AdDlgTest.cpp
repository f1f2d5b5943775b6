// The advertisement window and the start-up request, answered as a user
// would: size and place, presses on the picture, the close button, the
// switch-off box, and the first start that shows a fresh copy only in time.
#define QTEST_QPA_MOUSE_HANDLING

#include <QApplication>
#include <QCheckBox>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include "AdDlg.h"
#include "AdTestKit.h"
#include "AppTestModal.h"
#include "AppTestUrls.h"
#include "ConfigMgr.h"
#include "ImgPushBtn.h"
#include "UiStateMgr.h"
#include "UrlMgr.h"

using namespace adtest;
using apptest::answerModal;
using onlinetest::ScopedDeploy;

namespace {

// A local copy with one picture for the item, as a fetch cycle leaves it.
AdItem localItem(int id, const QSize& picture, const QString& link = "http://example.org/spring", bool canDisable = true)
{
    // Writes the picture into adDir as 0_<id>.png and returns an item whose show window runs from
    // a day ago to a day ahead. Only the en_US link and picture keys are set.
    QDir().mkpath(adDir());
    const QString name = QString("0_%1.png").arg(id);
    writeFile(adDir() + "/" + name, adPicture(picture.width(), picture.height()));
    AdItem it;
    it.id = id;
    it.beginTime = QDateTime::currentDateTime().addDays(-1);
    it.endTime = QDateTime::currentDateTime().addDays(1);
    it.showInterval = 3600;
    it.canDisable = canDisable;
    it.urls.insert("url_en_US", link);
    it.imgs.insert("img_en_US", name);
    return it;
}

// Bitwise CRC-32 as PNG chunks use it: start from all ones, fold in each byte low bit first with
// the reflected polynomial, and complement at the end. 0u - (c & 1u) is all ones when the low bit
// is set and zero otherwise, so the polynomial is applied without a branch.
quint32 crc32(const QByteArray& bytes)
{
    quint32 c = 0xffffffffu;
    for (char ch : bytes) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// The stand-in main window.
struct MainWindow {
    QWidget w;
    explicit MainWindow(const QRect& geometry)
    {
        w.setGeometry(geometry);
        w.setStyleSheet("background: #505860;");
        w.show();
    }
};

void clickCloseButton(QWidget* dialog)
{
    // Takes the dialog's first ImgPushBtn as the close button. ASSERT_NE returns from this helper
    // only, so the test goes on without the press.
    ImgPushBtn* close = dialog->findChild<ImgPushBtn*>();
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
}

// The advertisement drawn where it stands over the main window.
void saveOver(const QWidget& main, QWidget* ad, const QString& name)
{
    // Built from two grab() calls, not from the screen. The dialog is placed by the difference
    // between the two top-left corners, and anything neither widget covers stays transparent.
    QImage img(main.size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.drawPixmap(0, 0, const_cast<QWidget&>(main).grab());
    p.drawPixmap(ad->geometry().topLeft() - main.geometry().topLeft(), ad->grab());
    p.end();
    apptest::saveScreenImage(img, name);
}

} // namespace

TEST(AdDlg, SizeAndPlaceFollowThePictureAndTheMainWindow)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Row {
        const char* name;
        QRect main;
        QSize picture;
        int font;
        QRect expected; // relative to nothing: screen coordinates
        int button;
    };
    // The second row by the same 96%: 700 × 500 becomes 672 × 480 at (64, 60), and the picture
    // fits as 672 × 378, centred 51 pixels lower. In the tall row the picture fits the 480 height
    // as 120 wide, centred across the 700-pixel main window.
    const Row rows[] = {
        // 1000 × 800 shrinks to 960 × 768; the picture fits as 960 × 540. The
        // main window does not fit on the 800 × 600 test screen: centred on it.
        {"1600 × 900 over 1000 × 800", QRect(-100, -100, 1000, 800), QSize(1600, 900), 0,
         QRect(screen.x() + (screen.width() - 960) / 2, screen.y() + (screen.height() - 540) / 2, 960, 540), 40},
        {"1600 × 900 over 700 × 500 at (50, 50)", QRect(50, 50, 700, 500), QSize(1600, 900), 1,
         QRect(64, 60 + (480 - 378) / 2, 672, 378), 60},
        {"a tall picture", QRect(50, 50, 700, 500), QSize(300, 1200), 2, QRect(50 + (700 - 120) / 2, 60, 120, 480), 80},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set before the dialog is made. In these rows font sizes 0, 1 and 2 go with close buttons
        // of side 40, 60 and 80.
        Singleton<UiStateMgr>::instance()->setFontSize(FontSize(row.font), nullptr);
        MainWindow main(row.main);
        AdDlg dlg(&main.w);
        QRect seen;
        QRect button;
        answerModal([&](QWidget* d) {
            seen = d->geometry();
            button = d->findChild<ImgPushBtn*>()->geometry();
            if (row.font == 1)
                saveOver(main.w, d, "over-the-main-window");
            clickCloseButton(d);
        });
        EXPECT_EQ(dlg.exec(localItem(1, row.picture)), QDialog::Rejected);
        EXPECT_EQ(seen, row.expected);
        // The close button is a square of the row's side in the dialog's top-right corner.
        EXPECT_EQ(button, QRect(row.expected.width() - row.button, 0, row.button, row.button));
    }
}

TEST(AdDlg, APressOpensOnlyWebLinksAndTheWindowStays)
{
    MainWindow main(QRect(50, 50, 700, 500));
    const struct {
        const char* link;
        bool opened;
    } rows[] = {
        {"http://example.org/spring", true},
        {"https://example.org/summer?a=1", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.org/x", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.link);
        apptest::clearOpenedUrls();
        AdDlg dlg(&main.w);
        bool openAfterPress = false;
        answerModal([&](QWidget* d) {
            // Presses near the left edge at mid height, away from the close button in the
            // top-right corner.
            QTest::mouseClick(d, Qt::LeftButton, Qt::NoModifier, QPoint(30, d->height() / 2));
            openAfterPress = d->isVisible();
            clickCloseButton(d);
        });
        EXPECT_EQ(dlg.exec(localItem(2, QSize(320, 180), row.link)), QDialog::Rejected);
        EXPECT_TRUE(openAfterPress);
        // Only the http and https links reach the URL opener; the other schemes are pressed on but
        // open nothing.
        EXPECT_EQ(apptest::openedUrls(), row.opened ? QList<QUrl>{QUrl(row.link)} : QList<QUrl>());
    }
}

TEST(AdDlg, ShowingRecordsTheTimeAndNothingShowsWithoutAPicture)
{
    MainWindow main(QRect(50, 50, 700, 500));
    ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    AdDlg dlg(&main.w);
    // This is the only answer queued. The rows below must return 0 from exec without showing
    // anything, and no answer may be left over at the end.
    answerModal(clickCloseButton);
    const QDateTime before = QDateTime::currentDateTime();
    dlg.exec(localItem(5, QSize(320, 180)));
    ASSERT_TRUE(cfg->m_lastShowTimeMap.contains(5));
    EXPECT_GE(cfg->m_lastShowTimeMap.value(5), before.addMSecs(-1000));
    // Read through a separate QSettings on the manager's own file name.
    QSettings file(cfg->m_settings.fileName(), QSettings::IniFormat);
    EXPECT_TRUE(file.value("ad/lastShowTimeMap").toMap().contains("5"));

    struct Row {
        const char* name;
        std::function<AdItem()> make;
    };
    const Row rows[] = {
        {"picture missing", [] { AdItem it = localItem(6, QSize(10, 10)); it.imgs["img_en_US"] = "0_none.png"; return it; }},
        {"picture that does not decode",
         [] {
             AdItem it = localItem(7, QSize(10, 10));
             writeFile(adDir() + "/" + it.imgs["img_en_US"], "\x89PNG\r\n\x1a\nbroken");
             return it;
         }},
        {"picture too large to hold",
         [] {
             AdItem it = localItem(8, QSize(10, 10));
             // A PNG whose head announces 40000 × 40000 pixels (with a right checksum).
             QByteArray head = png(1, 1, Qt::red);
             // Bytes 16 to 23 are the IHDR width and height, big-endian, after the 8-byte
             // signature and the chunk's length and type. 0x00009c40 is 40000.
             for (int at : {16, 20}) {
                 head[at] = 0;
                 head[at + 1] = 0;
                 head[at + 2] = char(0x9c);
                 head[at + 3] = 0x40;
             }
             // The chunk's CRC covers its 4-byte type and 13 data bytes, starting at offset 12. It
             // is stored big-endian at offset 29, right after them.
             const quint32 crc = crc32(head.mid(12, 17));
             for (int k = 0; k < 4; ++k) head[29 + k] = char(crc >> (24 - 8 * k));
             writeFile(adDir() + "/" + it.imgs["img_en_US"], head);
             QImageReader reader(adDir() + "/" + it.imgs["img_en_US"]);
             EXPECT_EQ(reader.size(), QSize(40000, 40000));
             return it;
         }},
        {"no link", [] { AdItem it = localItem(9, QSize(10, 10)); it.urls.clear(); return it; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const AdItem it = row.make();
        EXPECT_EQ(dlg.exec(it), 0);
        EXPECT_FALSE(cfg->m_lastShowTimeMap.contains(it.id));
    }
    EXPECT_EQ(apptest::pendingModalAnswers(), 0);
}

TEST(AdDlg, TheBoxSwitchesTheAdvertisementOffAtOnce)
{
    MainWindow main(QRect(50, 50, 700, 500));
    ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    cfg->m_disabledList.clear();
    // With the list at 15 before the test, the first check has to drop the oldest entry to stay at
    // 15.
    for (int id = 100; id < 115; ++id) cfg->m_disabledList << id; // 15 already
    AdDlg dlg(&main.w);
    QList<int> afterCheck;
    QList<int> afterUncheck;
    QList<int> afterSecondCheck;
    bool boxShown = false;
    answerModal([&](QWidget* d) {
        QCheckBox* box = d->findChild<QCheckBox*>();
        boxShown = box->isVisible();
        EXPECT_EQ(box->text(), "Don't show this message again");
        QTest::mouseClick(box, Qt::LeftButton);
        afterCheck = cfg->m_disabledList;
        // Check, uncheck and check again inside one open dialog. Each list is copied straight
        // after its press, so each change must take effect before the dialog closes.
        QTest::mouseClick(box, Qt::LeftButton);
        afterUncheck = cfg->m_disabledList;
        QTest::mouseClick(box, Qt::LeftButton);
        afterSecondCheck = cfg->m_disabledList;
        clickCloseButton(d);
    });
    dlg.exec(localItem(42, QSize(320, 180)));
    EXPECT_TRUE(boxShown);
    ASSERT_EQ(afterCheck.size(), 15);
    EXPECT_EQ(afterCheck.first(), 101); // the oldest went
    EXPECT_EQ(afterCheck.last(), 42);
    EXPECT_FALSE(afterUncheck.contains(42));
    EXPECT_EQ(afterSecondCheck.last(), 42);
    // Written at once.
    QList<int> stored;
    // Read back from the settings file, where the list is stored under ad/disabledList and must
    // already match the list after the last press.
    for (const QVariant& v : QSettings(cfg->m_settings.fileName(), QSettings::IniFormat).value("ad/disabledList").toList())
        stored << v.toInt();
    EXPECT_EQ(stored, afterSecondCheck);
    EXPECT_TRUE(apptest::openedUrls().isEmpty()); // presses on the box open nothing
}

TEST(AdDlg, NoBoxForAnAdvertisementThatCannotBeSwitchedOffAndTheCursorShowsTheLink)
{
    MainWindow main(QRect(50, 50, 700, 500));
    AdDlg dlg(&main.w);
    bool boxShown = true;
    Qt::CursorShape overPicture = Qt::ArrowCursor;
    answerModal([&](QWidget* d) {
        boxShown = d->findChild<QCheckBox*>()->isVisible();
        QTest::mouseMove(d, QPoint(20, 20));
        QTest::mouseMove(d, QPoint(30, 40));
        overPicture = d->cursor().shape();
        clickCloseButton(d);
    });
    dlg.exec(localItem(3, QSize(320, 180), "http://example.org", false));
    EXPECT_FALSE(boxShown);
    EXPECT_EQ(overPicture, Qt::PointingHandCursor);

    AdDlg withBox(&main.w);
    Qt::CursorShape overBox = Qt::PointingHandCursor;
    answerModal([&](QWidget* d) {
        QCheckBox* box = d->findChild<QCheckBox*>();
        QTest::mouseMove(d, QPoint(20, 20));
        // The item has a link, yet over the box the cursor must be the plain arrow.
        QTest::mouseMove(d, box->geometry().center());
        overBox = d->cursor().shape();
        clickCloseButton(d);
    });
    withBox.exec(localItem(4, QSize(320, 180)));
    EXPECT_EQ(overBox, Qt::ArrowCursor);
}

// The main window's request comes as a queued call naming the type "AdDlg*";
// a local copy is shown at once, also without update servers.
TEST(AdMgr, TheQueuedRequestShowsTheLocalCopy)
{
    AdTiming timing;
    // Deployment text with only an [update] heading.
    ScopedDeploy deploy("[update]\n");
    const AdItem it = localItem(11, QSize(320, 180));
    // A hand-written description with one item, id 11, pointing at the picture localItem just
    // wrote, with a show window from a day ago to a day ahead.
    writeFile(adDir() + "/adInfo", "version=2.0\nupdateTime=2024-01-01T00:00:00\nitemCount=1\n[item0]\nid=11\nbeginTime=" +
                                       isoDays(-1).toUtf8() + "\nendTime=" + isoDays(1).toUtf8() +
                                       "\nshowInterval=3600\ncanDisable=true\nurl_en_US=http://example.org/a\nimg_en_US=" +
                                       it.imgs["img_en_US"].toUtf8() + "\n");
    MainWindow main(QRect(50, 50, 700, 500));
    AdDlg dlg(&main.w);
    AdMgr* m = Singleton<AdMgr>::instance();
    auto shown = answerModal(clickCloseButton);
    // A call by name through the meta-object with a queued connection. That needs AdDlg* known as
    // a meta-type; true means only that the call was queued.
    ASSERT_TRUE(QMetaObject::invokeMethod(m, "doProcess", Qt::QueuedConnection, Q_ARG(AdDlg*, &dlg)));
    ASSERT_TRUE(onlinetest::waitUntil([&] { return shown->answered; }));
    EXPECT_EQ(shown->className, "AdDlg");
    // After one finished cycle, the recorded show time shows the manager went on to record the
    // show.
    ASSERT_TRUE(waitCycles(m, 1));
    EXPECT_TRUE(Singleton<ConfigMgr>::instance()->m_lastShowTimeMap.contains(11));
}

// The first start has no local copy: nothing at the request; the first cycle
// fetches and copies, and the advertisement shows only when that took no
// longer than the window after the request.
TEST(AdMgr, AFreshCopyShowsOnlyWhenItCameInTime)
{
    // Description delays of 0 and 1500 ms, against the 1000 ms given to AdTiming.
    for (int delay : {0, 1500}) {
        SCOPED_TRACE(delay);
        AdTiming timing(1000);
        QDir(adDir()).removeRecursively();
        AdServer server;
        const Item spring{7, "http://example.org/spring", "/pics/spring.png", true, 3600, {}};
        server.picture(spring.picture, png(320, 180, Qt::green));
        server.info(description(server.http, "2024-05-01T10:00:00", {spring}), delay);
        ScopedDeploy deploy(server.deploy());
        MainWindow main(QRect(50, 50, 700, 500));
        AdDlg dlg(&main.w);
        AdMgr* m = Singleton<AdMgr>::instance();
        auto shown = answerModal(clickCloseButton);
        m->doProcess(&dlg);
        EXPECT_FALSE(shown->answered); // nothing at the request
        ASSERT_TRUE(waitCycles(m, 1));
        // The wait's result is not checked: the next line decides, and it expects a show only for
        // the undelayed description.
        onlinetest::waitUntil([&] { return shown->answered; }, 500);
        EXPECT_EQ(shown->answered, delay == 0);
        EXPECT_TRUE(QFile::exists(adDir() + "/adInfo")); // copied either way
        EXPECT_TRUE(QFile::exists(adDir() + "/0_spring.png"));
        // Clears any answer left unused in the late case and resets the managers. Together with
        // the removal of adDir, this makes the next delay a first start again.
        apptest::clearModalAnswers();
        Singleton<AdMgr>::resetInstance();
        Singleton<UrlMgr>::resetInstance();
    }
}

// The advertisement manager: the choice of the item, and the fetch cycles
// against a loopback update server with the local copy in the test's HOME.

#include <QDir>
#include <QSettings>

#include <gtest/gtest.h>

#include "AdDlg.h"
#include "AdTestKit.h"
#include "ConfigMgr.h"
#include "UrlMgr.h"

using namespace adtest;
using onlinetest::ScopedDeploy;

namespace {

// Builds an item that is live from one day ago to one day ahead, with one link and one picture for
// a single language under the keys "url_<lan>" and "img_<lan>"; the picture is named after the id,
// so item(3) gets "3_pic.png" under "img_en_US".
AdItem item(int id, const QString& lan = "en_US", const QString& url = "http://example.org/a", qint64 interval = 3600)
{
    AdItem it;
    it.id = id;
    it.beginTime = QDateTime::currentDateTime().addDays(-1);
    it.endTime = QDateTime::currentDateTime().addDays(1);
    it.showInterval = interval;
    it.canDisable = true;
    it.urls.insert("url_" + lan, url);
    it.imgs.insert("img_" + lan, QString("%1_pic.png").arg(id));
    return it;
}

// Two items, 0 and 1, with the first one's picture and a local copy.
const Item kSpring{7, "http://example.org/spring", "/pics/spring.png", true, 3600, {}};
// Fields in order: id, link, picture path on the test server, canDisable, show interval in
// seconds, extra lines. The two differ in id, link scheme and picture path, so each file and key
// can be told apart after a cycle.
const Item kSummer{8, "https://example.org/summer", "/pics/summer.png", true, 3600, {}};

} // namespace

// getShowItem returns an index into m_items, or -1 when no item may be shown. Each row sets every
// input it reads, because both managers are singletons and keep the previous row's state.
TEST(AdMgr, ChoiceOfTheItemToShow)
{
    // Taken once so every row's times are offsets from the same instant. The 60-minute row only
    // gets older before getShowItem runs, so it stays at or past the 3600-second interval.
    const QDateTime now = QDateTime::currentDateTime();
    struct Row {
        const char* name;
        QString language;
        std::vector<AdItem> items;
        QMap<int, QDateTime> shown;
        QList<int> disabled;
        int expected;
    };
    AdItem german = item(3);
    // "NONE" as the German link marks the item as not for German; the English keys stay, so the
    // same item is still chosen in English.
    german.urls.insert("url_de_DE", "NONE");
    AdItem future = item(4);
    // Starts tomorrow, so it is not yet live.
    future.beginTime = now.addDays(1);
    future.endTime = now.addDays(2);
    AdItem past = item(5);
    // Ended a second ago, so it is no longer live; with future it pushes the choice to item(9) at
    // index 2.
    past.endTime = now.addSecs(-1);
    AdItem noPicture = item(6);
    // With no picture key for any language, the item cannot be shown even when it is the only one.
    noPicture.imgs.clear();
    const Row rows[] = {
        {"two never shown: the smaller index", "en_US", {item(1), item(2)}, {}, {}, 0},
        {"shown a week ago before shown yesterday", "en_US", {item(1), item(2)},
         {{1, now.addDays(-1)}, {2, now.addDays(-7)}}, {}, 1},
        {"never shown before shown long ago", "en_US", {item(1), item(2)}, {{1, now.addDays(-300)}}, {}, 1},
        {"a switched-off item never, even alone", "en_US", {item(1)}, {}, {1}, -1},
        {"a switched-off item gives way", "en_US", {item(1), item(2)}, {}, {1}, 1},
        {"shown 59 minutes ago, interval 3600", "en_US", {item(1)}, {{1, now.addSecs(-59 * 60)}}, {}, -1},
        {"shown 60 minutes ago, interval 3600", "en_US", {item(1)}, {{1, now.addSecs(-60 * 60)}}, {}, 0},
        {"German with only English keys takes the English ones", "de_DE", {item(1)}, {}, {}, 0},
        {"\"NONE\" for German: not in German", "de_DE", {german}, {}, {}, -1},
        {"\"NONE\" for German: still in English", "en_US", {german}, {}, {}, 0},
        {"outside its time window", "en_US", {future, past, item(9)}, {}, {}, 2},
        {"no picture", "en_US", {noPicture}, {}, {}, -1},
        {"nothing read", "en_US", {}, {}, {}, -1},
    };
    // A row whose expectation fails is named in the failure output.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
        cfg->m_language = row.language;
        cfg->m_lastShowTimeMap = row.shown;
        cfg->m_disabledList = row.disabled;
        AdMgr* m = Singleton<AdMgr>::instance();
        m->m_items = row.items;
        EXPECT_EQ(m->getShowItem(), row.expected);
        // For a chosen item the dialog must find a link and a picture. Every chosen row has only
        // English values, including the German row that has no German keys, so both are compared
        // with the English ones.
        if (row.expected >= 0) {
            QString url;
            QString img;
            // ASSERT ends the whole test, not just the row, so a row that can't be matched doesn't
            // go on to index values that don't exist.
            ASSERT_TRUE(AdDlg::matchLanLoc(m->m_items[size_t(row.expected)], url, img));
            EXPECT_EQ(url, m->m_items[size_t(row.expected)].urls.value("url_en_US"));
            EXPECT_EQ(img, m->m_items[size_t(row.expected)].imgs.value("img_en_US"));
        }
    }
}

// pictureName keeps the index as a "<index>_" prefix and only a plain last segment. Encoded or
// literal "../" is reduced to its last part ("1_x.png"). Backslashes, a leading dot, control bytes
// and non-ASCII characters each become "_". An empty segment falls back to "img".
TEST(AdMgr, PictureNamesStayPlainNamesInTheFolder)
{
    const struct {
        int index;
        const char* address;
        const char* name;
    } rows[] = {
        {0, "http://h/pics/spring.png", "0_spring.png"},
        {3, "http://h/a/../../x.png", "3_x.png"},
        {1, "http://h/a/..%2F..%2Fx.png", "1_x.png"},
        {1, "http://h/a/%2E%2E", "1__."},
        {2, "http://h/a/..\\..\\evil.png", "2__._.._evil.png"},
        {0, "http://h/a/.hidden", "0__hidden"},
        {0, "http://h/a/", "0_img"},
        {0, "http://h/a/b%00c%0Ad.png", "0_b_c_d.png"},
        {0, "http://h/a/%E5%9B%BE.png", "0__.png"},
    };
    for (const auto& r : rows) EXPECT_EQ(AdMgr::pictureName(r.index, r.address), QString(r.name)) << r.address;
    // 300 letters plus ".png": the part after "12_" is cut to 64 characters but keeps its
    // extension, so the name is 3 + 64 = 67 long.
    const QString longName = AdMgr::pictureName(12, "http://h/" + QString(300, 'a') + ".png");
    EXPECT_EQ(longName.size(), 3 + 64);
    EXPECT_TRUE(longName.startsWith("12_") && longName.endsWith(".png"));
}

TEST(AdMgr, FirstCycleDownloadsAndCopiesEverything)
{
    // Short waits and a semaphore name of this process for the test only; the destructor restores
    // the defaults and removes any copy hook.
    AdTiming timing;
    AdServer server;
    const QByteArray spring = png(160, 90, Qt::green);
    const QByteArray summer = png(90, 160, Qt::yellow);
    server.picture(kSpring.picture, spring);
    server.picture(kSummer.picture, summer);
    // Built after the routes, with picture addresses on the same server, so the cycle can fetch
    // them.
    server.info(description(server.http, "2024-05-01T10:00:00", {kSpring, kSummer}));
    // Points the update hosts at the loopback server until the end of the scope.
    ScopedDeploy deploy(server.deploy());

    AdMgr* m = Singleton<AdMgr>::instance();
    // Starts the manager's thread; waitCycles then polls m_cyclesDone until the first cycle has
    // ended.
    m->doProcess(nullptr);
    ASSERT_TRUE(waitCycles(m, 1));
    const QMap<QString, QByteArray> files = folderContents();
    // QMap keys come sorted. Each picture is named with its position in the description, not its
    // id, and stored next to the copied description "adInfo".
    EXPECT_EQ(files.keys(), (QStringList{"0_spring.png", "1_summer.png", "adInfo"}));
    EXPECT_EQ(files.value("0_spring.png"), spring);
    EXPECT_EQ(files.value("1_summer.png"), summer);
    // The local copy names its local pictures and reads back whole.
    m->readAdInfo();
    ASSERT_EQ(m->m_items.size(), 2u);
    EXPECT_EQ(m->m_items[0].id, 7);
    EXPECT_EQ(m->m_items[0].imgs.value("img_en_US"), "0_spring.png");
    EXPECT_EQ(m->m_items[1].urls.value("url_en_US"), "https://example.org/summer");
    // The update time comes from the description, not from the time of the copy.
    EXPECT_EQ(m->m_updateTime, QDateTime::fromString("2024-05-01T10:00:00", Qt::ISODate));
    // A second reading replaces the items instead of adding to them.
    m->readAdInfo();
    EXPECT_EQ(m->m_items.size(), 2u);
    // Nothing is left beside the folder.
    const QStringList beside = QDir(QFileInfo(adDir()).path()).entryList({"ad*"}, QDir::AllEntries | QDir::Hidden);
    // Only the folder itself may match "ad*" beside it, so no side folder or file from the copy is
    // left after a finished cycle.
    EXPECT_EQ(beside, QStringList{"ad"});
}

TEST(AdMgr, AFailedPictureLeavesTheOldCopyUntouched)
{
    // A 100000-byte picture limit, so the 200000-byte row is refused.
    AdTiming timing(1000, 100000);
    struct Row {
        const char* name;
        QByteArray secondPicture;
        int status;
    } rows[] = {
        {"404", QByteArray(), 404},
        {"over the size limit", QByteArray(200000, 'x'), 200},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from the same older copy, dated 2020, so the 2024 description counts as
        // newer and a new copy is tried.
        QDir(adDir()).removeRecursively();
        QDir().mkpath(adDir());
        writeFile(adDir() + "/adInfo", "version=2.0\nupdateTime=2020-01-01T00:00:00\nitemCount=0\n");
        writeFile(adDir() + "/0_old.png", png(10, 10, Qt::red));
        const QMap<QString, QByteArray> before = folderContents();

        AdServer server;
        server.picture(kSpring.picture, png(16, 9, Qt::green));
        server.picture(kSummer.picture, row.secondPicture);
        // This route replaces the second picture's route, which for this row has no bytes.
        if (row.status == 404)
            server.http.route(-1, kSummer.picture, apptest::httpStatus(404));
        server.info(description(server.http, "2024-05-01T10:00:00", {kSpring, kSummer}));
        ScopedDeploy deploy(server.deploy());
        AdMgr* m = Singleton<AdMgr>::instance();
        m->doProcess(nullptr);
        ASSERT_TRUE(waitCycles(m, 1));
        // The failed picture is asked for once, with no retry inside the cycle.
        EXPECT_EQ(server.http.count(kSummer.picture), 1);
        // The old copy is kept byte for byte, and no picture from this cycle is added.
        EXPECT_EQ(folderContents(), before);
        // A fresh manager starts its cycle count at zero. Without the reset, waitCycles(m, 1) in
        // the next row would pass at once on the old count.
        Singleton<AdMgr>::resetInstance();
        Singleton<UrlMgr>::resetInstance();
    }
}

// A copy that fails half-way (a folder stands where a picture must go) leaves
// the old copy whole; the next cycle completes it.
TEST(AdMgr, CopyFailingHalfWayKeepsTheOldCopyWhole)
{
    AdTiming timing;
    writeFile(adDir() + "/adInfo", "version=2.0\nupdateTime=2020-01-01T00:00:00\nitemCount=0\n");
    writeFile(adDir() + "/0_old.png", png(10, 10, Qt::red));
    const QMap<QString, QByteArray> before = folderContents();

    int planted = 0;
    // The hook sees each name the copy reaches. planted counts every call for "1_summer.png", but
    // a folder is planted only on the first, so only the first cycle's copy meets the folder.
    AdMgr::setCopyHook([&](const QString& folder, const QString& name) {
        if (name == "1_summer.png" && planted++ == 0)
            QDir().mkpath(folder + "/" + name + "/in-the-way");
    });
    AdServer server;
    server.picture(kSpring.picture, png(16, 9, Qt::green));
    server.picture(kSummer.picture, png(9, 16, Qt::yellow));
    server.info(description(server.http, "2024-05-01T10:00:00", {kSpring, kSummer}));
    ScopedDeploy deploy(server.deploy());

    AdMgr* m = Singleton<AdMgr>::instance();
    m->doProcess(nullptr);
    ASSERT_TRUE(waitCycles(m, 1));
    // The first cycle reached the second picture exactly once before it gave up.
    EXPECT_EQ(planted, 1);
    EXPECT_EQ(folderContents(), before);

    // Setting the event wakes the thread before its idle wait runs out.
    m->m_event.set(true); // the next cycle, without waiting an hour
    ASSERT_TRUE(waitCycles(m, 2));
    // In the second cycle no folder is planted, so the copy finishes and replaces the old picture
    // with both new ones.
    EXPECT_EQ(folderContents().keys(), (QStringList{"0_spring.png", "1_summer.png", "adInfo"}));
    const QStringList beside = QDir(QFileInfo(adDir()).path()).entryList({"ad*"}, QDir::AllEntries | QDir::Hidden);
    EXPECT_EQ(beside, QStringList{"ad"});
}

// Compares update times: a description dated the same as the local copy is read, but none of its
// pictures are fetched.
TEST(AdMgr, ADescriptionNoNewerThanTheCopyFetchesNothingMore)
{
    AdTiming timing;
    AdServer server;
    server.picture(kSpring.picture, png(16, 9, Qt::green));
    const QByteArray info = description(server.http, "2024-05-01T10:00:00", {kSpring});
    server.info(info);
    ScopedDeploy deploy(server.deploy());
    // The local copy is of the same issue.
    writeFile(adDir() + "/adInfo", "version=2.0\nupdateTime=2024-05-01T10:00:00\nitemCount=0\n");

    AdMgr* m = Singleton<AdMgr>::instance();
    m->doProcess(nullptr);
    ASSERT_TRUE(waitCycles(m, 1));
    // The description itself is still fetched once per cycle.
    EXPECT_EQ(server.infoRequests(), 1);
    EXPECT_EQ(server.http.count(kSpring.picture), 0);
}

// A newer description is copied once, not again every cycle until some
// reading of the local copy catches up.
TEST(AdMgr, ANewerDescriptionIsCopiedOnce)
{
    // A first cycle copies the description. The second fetches it again, finds the same date as
    // the copy and fetches no picture, so the picture count stays 1.
    AdTiming timing;
    AdServer server;
    server.picture(kSpring.picture, png(16, 9, Qt::green));
    server.info(description(server.http, "2024-05-01T10:00:00", {kSpring}));
    ScopedDeploy deploy(server.deploy());

    AdMgr* m = Singleton<AdMgr>::instance();
    m->doProcess(nullptr);
    ASSERT_TRUE(waitCycles(m, 1));
    m->m_event.set(true);
    ASSERT_TRUE(waitCycles(m, 2));
    EXPECT_EQ(server.infoRequests(), 2);
    EXPECT_EQ(server.http.count(kSpring.picture), 1);

    // A still newer one is fetched again.
    server.info(description(server.http, "2024-05-02T10:00:00", {kSpring}));
    // One day newer than the copy, so the third cycle fetches the picture again and the count
    // becomes 2.
    m->m_event.set(true);
    ASSERT_TRUE(waitCycles(m, 3));
    EXPECT_EQ(server.http.count(kSpring.picture), 2);
}

// A "3.0" description is dropped whole: no picture is fetched and no local description is written.
TEST(AdMgr, DescriptionsNotOfVersionTwoAreIgnored)
{
    AdTiming timing;
    AdServer server;
    server.picture(kSpring.picture, png(16, 9, Qt::green));
    server.info(description(server.http, "2024-05-01T10:00:00", {kSpring}, "3.0"));
    ScopedDeploy deploy(server.deploy());
    AdMgr* m = Singleton<AdMgr>::instance();
    m->doProcess(nullptr);
    ASSERT_TRUE(waitCycles(m, 1));
    EXPECT_EQ(server.http.count(kSpring.picture), 0);
    EXPECT_FALSE(QFile::exists(adDir() + "/adInfo"));
}

TEST(AdMgr, NoHostConfiguredFetchesNothing)
{
    AdTiming timing;
    AdServer server;
    server.info(description(server.http, "2024-05-01T10:00:00", {kSpring}));
    // An update section with no hosts: the cycle ends without sending any request, not even to the
    // greeting path.
    ScopedDeploy deploy("[update]\n");
    AdMgr* m = Singleton<AdMgr>::instance();
    m->doProcess(nullptr);
    ASSERT_TRUE(waitCycles(m, 1));
    EXPECT_TRUE(server.http.requests().isEmpty());
}

TEST(AdMgr, ExitEndsAHungDownloadAtOnce)
{
    AdTiming timing;
    AdServer server;
    apptest::HttpRoute never;
    // The description request is accepted but never answered, so the thread hangs in that
    // download.
    never.mode = apptest::HttpRoute::Silent;
    server.http.route(-1, "/3dapp/public/Quendralix/adInfo", never);
    ScopedDeploy deploy(server.deploy());
    AdMgr* m = Singleton<AdMgr>::instance();
    m->doProcess(nullptr);
    // Two requests, the greeting and the description, show the thread is inside the hung download
    // before exit is called.
    ASSERT_TRUE(server.http.waitForRequests(2, 5000));
    QElapsedTimer clock;
    clock.start();
    // exit must end the download and return true well inside one second.
    EXPECT_TRUE(m->exit(100));
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST(AdMgr, APictureAddressClimbingOutStaysInsideTheFolder)
{
    AdTiming timing;
    AdServer server;
    // The picture path climbs with encoded "../" segments. The server serves it under that raw
    // path, while the stored name keeps only "x.png".
    const Item climbing{9, "http://example.org/x", "/pics/..%2F..%2F..%2Fx.png", false, 3600, {}};
    const QByteArray bytes = png(8, 8, Qt::blue);
    server.picture(climbing.picture, bytes);
    server.info(description(server.http, "2024-05-01T10:00:00", {climbing}));
    ScopedDeploy deploy(server.deploy());
    AdMgr* m = Singleton<AdMgr>::instance();
    m->doProcess(nullptr);
    ASSERT_TRUE(waitCycles(m, 1));
    EXPECT_EQ(server.http.count(climbing.picture), 1);
    EXPECT_EQ(folderContents().keys(), (QStringList{"0_x.png", "adInfo"}));
    EXPECT_EQ(folderContents().value("0_x.png"), bytes);
    // Neither the folder above the advertisement folder nor the test's HOME may hold the picture.
    for (const QString& outside : {QFileInfo(adDir()).path() + "/x.png", apptest::testHome() + "/x.png"})
        EXPECT_FALSE(QFileInfo::exists(outside)) << outside.toStdString();
}

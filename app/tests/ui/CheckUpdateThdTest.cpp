// The update check's worker against a loopback update server: what each
// answer of the server gives, request by request.

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "CheckUpdateThd.h"
#include "HttpTestServer.h"
#include "OnlineTestKit.h"
#include "UpdateTestKit.h"
#include "UrlMgr.h"

using apptest::HttpRoute;
using apptest::HttpTestServer;
using onlinetest::ScopedDeploy;
using namespace updatetest;

namespace {

// Runs one request on a fresh worker and returns its result.
UpdateResult runCheck(const QString& language, bool silent, const QString& skipped = "1.2.3")
{
    // A fresh worker per call means no request queued by an earlier check can reach this one. The
    // spy is attached before startCheck, so a checkDone emitted right away is still caught.
    CheckUpdateThd thd;
    QSignalSpy spy(&thd, &CheckUpdateThd::checkDone);
    thd.startCheck(language, silent, skipped);
    // The EXPECTs record a failure but do not return early. A check that never reports still
    // reaches the return below.
    EXPECT_TRUE(spy.wait(10000));
    EXPECT_TRUE(thd.exit(5000));
    // With no signal caught, a default UpdateResult is returned rather than calling takeFirst on
    // an empty spy. The caller's field checks then fail instead of the test crashing.
    return spy.isEmpty() ? UpdateResult() : spy.takeFirst().at(0).value<UpdateResult>();
}

} // namespace

// isNewVersion(a, b) is true only when a is strictly newer than b. Parts are compared as numbers,
// so "1.10" beats "1.9" although it sorts lower as text. With equal leading parts the longer
// version wins even if its extra part is zero, so "1.2.0" beats "1.2" but not the reverse. A part
// that is not a number counts as 0: "1.2.x" equals "1.2.0", and "1..3" reads as 1.0.3 and beats
// 1.0.2. The 20-digit part overflows, reads as 0 and is not newer than 1.
TEST(CheckUpdateThd, IsNewVersion)
{
    // a is the candidate version, b the one it is measured against, and newer the expected answer.
    const struct {
        const char* a;
        const char* b;
        bool newer;
    } rows[] = {
        {"1.10", "1.9", true},   {"1.9", "1.10", false}, {"2.0.1", "2.0", true},  {"2.0", "2.0.1", false},
        {"1.2", "1.2.0", false}, {"1.2.0", "1.2", true}, {"1.2.3", "1.2.3", false}, {"1.2.x", "1.2.0", false},
        {"1.2.x", "1.1", true},  {"1.3", "1.2.x", true}, {"", "1.2.3", false},      {"1..3", "1.0.2", true},
        {"99999999999999999999", "1", false}, // no number: 0
    };
    // The streamed pair names the failing row, since one loop runs every row.
    for (const auto& r : rows)
        EXPECT_EQ(CheckUpdateThd::isNewVersion(r.a, r.b), r.newer) << r.a << " vs " << r.b;
}

TEST(CheckUpdateThd, ServerAnswersGiveTheResult)
{
    // ver is what the server publishes. skipped is the version the user chose to skip. log is the
    // change-log text expected in the result, empty when no update is offered.
    struct Row {
        const char* name;
        QByteArray ver;
        const char* language;
        bool silent;
        const char* skipped;
        bool updated;
        bool errored;
        const char* log;
    };
    // A manual check ignores the skipped version: 1.2.4 is offered even with 1.2.4 skipped. A
    // silent check stays quiet for it. 1.2.3 is never offered in either mode. For the change log,
    // de_AT falls back to de_DE and fr_FR falls back to en_US.
    const Row rows[] = {
        {"the same version, manual", "1.2.3", "en_US", false, "1.2.3", false, false, ""},
        {"the same version, silent", "1.2.3", "en_US", true, "1.2.3", false, false, ""},
        {"newer, silent", "1.2.4", "en_US", true, "1.2.3", true, false, "log en_US"},
        {"newer, German", "1.2.4", "de_DE", false, "1.2.3", true, false, "log de_DE"},
        {"newer, Austrian German takes German", "1.2.4", "de_AT", false, "1.2.3", true, false, "log de_DE"},
        {"newer, French takes English", "1.2.4", "fr_FR", false, "1.2.3", true, false, "log en_US"},
        {"skipped, silent stays quiet", "1.2.4", "en_US", true, "1.2.4", false, false, ""},
        {"skipped, manual still offers", "1.2.4", "en_US", false, "1.2.4", true, false, "log en_US"},
        {"newer than the skipped one", "1.2.5", "en_US", true, "1.2.4", true, false, "log en_US"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets its own loopback server. The scoped deploy points the worker at that
        // server until the end of the iteration.
        UpdateServer server(row.ver);
        ScopedDeploy deploy(server.deploy());
        const UpdateResult r = runCheck(row.language, row.silent, row.skipped);
        EXPECT_EQ(r.updated, row.updated);
        EXPECT_EQ(r.errored, row.errored);
        // The published version is reported even when no update is offered, e.g. 1.2.3 in the
        // first two rows.
        EXPECT_EQ(r.ver, QString(row.ver));
        EXPECT_EQ(r.intro, QString(row.log));
        // A download address is only set when an update is offered, and it is the server's own
        // download path.
        EXPECT_EQ(r.url, row.updated ? server.http.url(0, "/get/Quendralix.dmg") : QString());
        EXPECT_EQ(r.request.silent, row.silent);
        EXPECT_EQ(r.request.language, QString(row.language));
        // The UrlMgr singleton is reset so the next row, with a new server and port, starts
        // without the state this row left in it.
        Singleton<UrlMgr>::resetInstance();
    }
}

TEST(CheckUpdateThd, FaultyAnswersAreErrors)
{
    // 2 << 20 is 2 MiB of 'x', twice the 1 MiB limit named in the rows below.
    const QString big(2 << 20, 'x');
    struct Row {
        const char* name;
        // spoil changes one answer of an otherwise good default server before it is deployed. An
        // error can then be traced to that one answer.
        std::function<void(UpdateServer&)> spoil;
    };
    const Row rows[] = {
        {"no version key", [](UpdateServer& s) { s.appInfo("mac64Url=http://a/b\nintroUrl=http://a/c\n"); }},
        {"no download key", [](UpdateServer& s) { s.appInfo("mac64Ver=1.2.4\nintroUrl=http://a/c\n"); }},
        {"no change-log key", [](UpdateServer& s) { s.appInfo("mac64Ver=1.2.4\nmac64Url=http://a/b\n"); }},
        {"version file 404", [](UpdateServer& s) { s.http.route(-1, kBase + "appInfo", apptest::httpStatus(404)); }},
        {"no change log for the language",
         [](UpdateServer& s) {
             // The change-log address names fr_FR while the check asks for en_US. This must be an
             // error, not a fallback to another language.
             s.appInfo("mac64Ver=1.2.4\nmac64Url=http://a/b\nintroUrl=" +
                       s.http.url(0, "/intro/Quendralix_1.2.4_fr_FR.intro").toUtf8() + "\n");
         }},
        {"change log of another version",
         [](UpdateServer& s) {
             // The change log belongs to 1.2.3 while the version file announces 1.2.4, so the
             // mismatch is an error.
             s.appInfo("mac64Ver=1.2.4\nmac64Url=http://a/b\nintroUrl=" +
                       s.http.url(0, "/intro/Quendralix_1.2.3_en_US.intro").toUtf8() + "\n");
         }},
        {"change log without its head",
         [](UpdateServer& s) {
             // The body is given raw instead of through intro(), so it lacks the head that intro()
             // adds.
             s.http.route(-1, "/intro/Quendralix_1.2.4_en_US.intro", apptest::httpBody("APP_INTRO:no mark"));
         }},
        {"change log 404",
         [](UpdateServer& s) { s.http.route(-1, "/intro/Quendralix_1.2.4_en_US.intro", apptest::httpStatus(404)); }},
        {"version file over 1 MiB",
         [&](UpdateServer& s) { s.appInfo("mac64Ver=1.2.4\nmac64Url=http://a/b\nintroUrl=x\n;" + big.toUtf8()); }},
        {"change log over 1 MiB",
         [&](UpdateServer& s) {
             // intro() wraps the 2 MiB body, so the change log itself goes over the limit, not
             // just the version file.
             s.http.route(-1, "/intro/Quendralix_1.2.4_en_US.intro", apptest::httpBody(intro(big.toUtf8())));
         }},
        {"download address of a local file",
         [](UpdateServer& s) {
             // Download addresses with the file: and javascript: schemes are refused even though
             // every other key is valid.
             s.appInfo("mac64Ver=1.2.4\nmac64Url=file:///etc/passwd\nintroUrl=" +
                       s.http.url(0, "/intro/Quendralix_1.2.4_en_US.intro").toUtf8() + "\n");
         }},
        {"download address of a script",
         [](UpdateServer& s) {
             s.appInfo("mac64Ver=1.2.4\nmac64Url=javascript:alert(1)\nintroUrl=" +
                       s.http.url(0, "/intro/Quendralix_1.2.4_en_US.intro").toUtf8() + "\n");
         }},
        {"no server answers hello", [](UpdateServer& s) { s.http.route(-1, kBase + "hello", apptest::httpStatus(503)); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row starts from the default server, with version 1.2.4 and en_US change logs, so
        // only the spoiled answer differs from a good check.
        UpdateServer server;
        row.spoil(server);
        ScopedDeploy deploy(server.deploy());
        // This is a manual check with the default skipped version 1.2.3, which on its own would
        // offer 1.2.4.
        const UpdateResult r = runCheck("en_US", false);
        EXPECT_TRUE(r.errored);
        EXPECT_FALSE(r.updated);
        EXPECT_TRUE(r.url.isEmpty());
        Singleton<UrlMgr>::resetInstance();
    }
}

// The change log ends at its first zero byte. An empty download address means no update, and it is
// not an error.
TEST(CheckUpdateThd, ChangeLogEndsAtAZeroByteAndEmptyAddressIsNoUpdate)
{
    UpdateServer server;
    // The explicit length 13 keeps the zero byte and "three" in the body. Only the 7 bytes
    // "one\ntwo" before the zero reach the result.
    server.http.route(-1, "/intro/Quendralix_1.2.4_en_US.intro", apptest::httpBody(intro(QByteArray("one\ntwo\0three", 13))));
    ScopedDeploy deploy(server.deploy());
    UpdateResult r = runCheck("en_US", false);
    EXPECT_TRUE(r.updated);
    EXPECT_EQ(r.intro, "one\ntwo");

    // The same server republishes 1.2.4 with an empty mac64Url. The second runCheck uses a new
    // worker but the same deployment.
    server.appInfo("mac64Ver=1.2.4\nmac64Url=\nintroUrl=" +
                   server.http.url(0, "/intro/Quendralix_1.2.4_en_US.intro").toUtf8() + "\n");
    r = runCheck("en_US", false);
    EXPECT_FALSE(r.updated);
    EXPECT_FALSE(r.errored);
}

TEST(CheckUpdateThd, VersionKeysTakeTheDeploymentPrefix)
{
    // The server publishes its keys under linux64 instead of mac64. The deployment's
    // versionKeyPrefix tells the worker which keys to read.
    UpdateServer server("1.3.0", {"en_US"}, "linux64");
    ScopedDeploy deploy(server.deploy("versionKeyPrefix=linux64\n"));
    const UpdateResult r = runCheck("en_US", false);
    EXPECT_TRUE(r.updated);
    EXPECT_EQ(r.ver, "1.3.0");
}

TEST(CheckUpdateThd, SilentAndSlowServersTimeOut)
{
    // setTiming shortens the worker's limits for this test only. The empty value at the end
    // restores the defaults.
    CheckUpdateThd::setTiming({300, 1000});
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode == 0 ? "silent" : "one byte every 50 ms");
        UpdateServer server;
        HttpRoute r = apptest::httpBody(QByteArray(200, 'x'));
        // Silent never answers. Trickle sends the 200 bytes one every 50 ms, which takes 10 s,
        // longer than the 8 s bound below. The check must therefore give up on its own in both
        // modes.
        r.mode = mode == 0 ? HttpRoute::Silent : HttpRoute::Trickle;
        r.trickleMs = 50;
        server.http.route(-1, kBase + "appInfo", r);
        ScopedDeploy deploy(server.deploy());
        QElapsedTimer clock;
        clock.start();
        const UpdateResult result = runCheck("en_US", false);
        EXPECT_TRUE(result.errored);
        EXPECT_LT(clock.elapsed(), 8000);
        Singleton<UrlMgr>::resetInstance();
    }
    CheckUpdateThd::setTiming({});
}

// A request made while a check runs keeps its own language and flag, and runs
// after the first.
TEST(CheckUpdateThd, RequestsQueuedDuringACheckKeepTheirOwnFlags)
{
    // The server is first deployed with defaults, then its version file is replaced below so that
    // it lists both change logs.
    UpdateServer fresh("1.2.4");
    ScopedDeploy deploy(fresh.deploy());
    // The version file comes late, so the second request arrives during the first check.
    const QByteArray body = "mac64Ver=1.2.4\nmac64Url=" + fresh.http.url(0, "/get/Quendralix.dmg").toUtf8() +
                            "\nintroUrl=" + fresh.http.url(0, "/intro/Quendralix_1.2.4_en_US.intro").toUtf8() +
                            ", " + fresh.http.url(0, "/intro/Quendralix_1.2.4_de_DE.intro").toUtf8() + "\n";
    // The version file is answered after 300 ms, long enough for the second request to arrive
    // while the first check waits for it.
    fresh.appInfo(body, 300);

    CheckUpdateThd thd;
    QSignalSpy spy(&thd, &CheckUpdateThd::checkDone);
    // The first request is silent with 1.2.4 skipped, so it must end quietly, without an update or
    // an error.
    thd.startCheck("en_US", true, "1.2.4"); // skipped: quiet
    // Two requests, hello then the version file, mean the first check is now waiting on the
    // delayed version file.
    ASSERT_TRUE(fresh.http.waitForRequests(2, 5000)); // hello, then the version file
    thd.startCheck("de_DE", false, "1.2.4");
    // Results come in request order: index 0 is the silent en_US check and index 1 is the manual
    // de_DE one.
    ASSERT_TRUE(onlinetest::waitUntil([&] { return spy.size() == 2; }, 10000));
    const UpdateResult first = spy.at(0).at(0).value<UpdateResult>();
    const UpdateResult second = spy.at(1).at(0).value<UpdateResult>();
    EXPECT_TRUE(first.request.silent);
    EXPECT_FALSE(first.updated);
    EXPECT_FALSE(first.errored);
    EXPECT_FALSE(second.request.silent);
    EXPECT_TRUE(second.updated);
    EXPECT_EQ(second.intro, "log de_DE");
    // Each queued request does its own check, so the version file is fetched twice. The quiet
    // first check stops before any change log, so the en_US log is never fetched.
    EXPECT_EQ(fresh.http.count(kBase + "appInfo"), 2);
    EXPECT_EQ(fresh.http.count("/intro/Quendralix_1.2.4_en_US.intro"), 0);
    EXPECT_TRUE(thd.exit(5000));
}

// Exit ends the thread at once, whether it waits for the server choice or
// for a download that never ends.
TEST(CheckUpdateThd, ExitEndsAHungCheckAtOnce)
{
    // The server hangs either on hello, the first request, or on the version file, the second
    // request, so exit is tried in both waiting states.
    for (const char* where : {"hello", "appInfo"}) {
        SCOPED_TRACE(where);
        UpdateServer server;
        HttpRoute never;
        never.mode = HttpRoute::Silent;
        server.http.route(-1, kBase + where, never);
        ScopedDeploy deploy(server.deploy());
        // The worker is on the heap so it can be deleted before the event loop runs again. The spy
        // is still connected and would catch a late checkDone.
        auto* thd = new CheckUpdateThd;
        QSignalSpy spy(thd, &CheckUpdateThd::checkDone);
        thd->startCheck("en_US", false, "1.2.3");
        ASSERT_TRUE(server.http.waitForRequests(where == QByteArray("hello") ? 1 : 2, 5000));
        QElapsedTimer clock;
        clock.start();
        // exit(100) must return true and take well under 1 s even though the server never answers.
        EXPECT_TRUE(thd->exit(100));
        EXPECT_LT(clock.elapsed(), 1000);
        delete thd;
        // Any checkDone still queued from the deleted worker would be delivered here. The empty
        // spy shows none was sent.
        QCoreApplication::processEvents();
        EXPECT_TRUE(spy.isEmpty()); // nothing reported after the exit
        // The probes behind the server choice must also end, within 1 s, before the singleton is
        // reset.
        EXPECT_TRUE(UrlMgr::stopProbes(1000));
        Singleton<UrlMgr>::resetInstance();
    }
}

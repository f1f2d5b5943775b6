// The choice of the update server, against two loopback servers.

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "AppTestEnv.h"
#include "HttpTestServer.h"
#include "OnlineTestKit.h"
#include "UrlMgr.h"

using apptest::HttpRoute;
using apptest::HttpTestServer;
using onlinetest::ScopedDeploy;

namespace {

// The path each probe asks for on each server; routes are set on it and requests are counted by
// it.
const QByteArray kHello = "/3dapp/public/Quendralix/hello";

// The base address that listener 0 or 1 of the server gives; when that listener wins, the tests
// expect it as the prefix of every address.
QString baseOf(const HttpTestServer& server, int listener)
{
    return server.url(listener, "/3dapp/public/Quendralix/");
}

// Asks for an address on a thread of its own, as the online services do.
QString askOnWorker(UrlId id)
{
    // The lambda captures `out` by reference, which holds because the join comes before the
    // return; the test thread blocks until the answer is there.
    QString out;
    std::thread t([&] { out = UrlMgr::getAndWait(id); });
    t.join();
    return out;
}

// One scenario: each server's answer, whether its listener is closed, and which listener should
// win.
struct ProbeRow {
    const char* name;
    HttpRoute first;  // answer of the first server's "hello"
    bool firstClosed; // nobody listens on the first server
    HttpRoute second;
    bool secondClosed;
    // -1 means every address, the base included, must come back as "error".
    int winner; // 0, 1, or -1 for "error"
};

// A route that never answers, so its probe can only end by the time-out set below.
HttpRoute silent()
{
    HttpRoute r;
    r.mode = HttpRoute::Silent;
    return r;
}

} // namespace

TEST(UrlMgr, FirstServerToAnswerGivesEveryAddress)
{
    // A 300 ms delay lets the other server answer first; a 404, a 500 or a closed connection never
    // wins, so in "second says 500, first slow" the first server still wins after 200 ms.
    const ProbeRow rows[] = {
        {"both answer, the first quicker", apptest::httpBody("hi"), false, apptest::httpBody("hi", 300), false, 0},
        {"both answer, the second quicker", apptest::httpBody("hi", 300), false, apptest::httpBody("hi"), false, 1},
        {"first refuses at once, second late", {}, true, apptest::httpBody("hi", 300), false, 1},
        {"first says 404", apptest::httpStatus(404), false, apptest::httpBody("hi", 100), false, 1},
        {"first closes without an answer", [] { HttpRoute r; r.mode = HttpRoute::Close; return r; }(), false,
         apptest::httpBody("hi", 100), false, 1},
        {"second says 500, first slow", apptest::httpBody("", 200), false, apptest::httpStatus(500), false, 0},
        {"neither reachable", {}, true, {}, true, -1},
        {"one silent past the time-out, one 404", silent(), false, apptest::httpStatus(404), false, -1},
    };
    for (const ProbeRow& row : rows) {
        SCOPED_TRACE(row.name);
        HttpTestServer server;
        server.route(0, kHello, row.first);
        server.route(1, kHello, row.second);
        if (row.firstClosed)
            server.close(0);
        if (row.secondClosed)
            server.close(1);
        ScopedDeploy deploy(onlinetest::updateHosts(server.host(0), server.host(1)));
        UrlMgr::setProbeTimeout(600);

        // Several callers wait at once; every one gets the decision.
        std::vector<QString> got(3);
        std::vector<std::thread> callers;
        // Caller i asks for UrlId(i + 1), so got[id - 1] holds the answer for id; the checks below
        // index it that way.
        for (int i = 0; i < 3; ++i) callers.emplace_back([&got, i] { got[i] = UrlMgr::getAndWait(UrlId(i + 1)); });
        for (auto& t : callers) t.join();

        const QString base = row.winner < 0 ? QString() : baseOf(server, row.winner);
        if (row.winner < 0) {
            for (const QString& s : got) EXPECT_EQ(s, "error");
            EXPECT_EQ(askOnWorker(URL_BASE), "error");
        } else {
            EXPECT_EQ(got[URL_AD_INFO - 1], base + "adInfo");
            EXPECT_EQ(got[URL_APP_INFO - 1], base + "appInfo");
            EXPECT_EQ(got[URL_FIRMWARE_INFO - 1], base + "firmwareInfo");
            EXPECT_EQ(askOnWorker(URL_BASE), base);
        }
        // A fresh manager for each row, so the next row probes its own servers instead of reusing
        // this decision.
        Singleton<UrlMgr>::resetInstance();
        UrlMgr::setProbeTimeout(10000);
    }
}

TEST(UrlMgr, TheLoserEndsAtOnceAndItsLateAnswerChangesNothing)
{
    HttpTestServer server;
    server.route(0, kHello, apptest::httpBody("hi"));
    // An answer 20 s late: the loser can only finish within 5 s if it is stopped.
    server.route(1, kHello, apptest::httpBody("hi", 20000));
    ScopedDeploy deploy(onlinetest::updateHosts(server.host(0), server.host(1)));

    EXPECT_EQ(askOnWorker(URL_APP_INFO), baseOf(server, 0) + "appInfo");
    UrlMgr* m = Singleton<UrlMgr>::instance();
    // One probe thread per configured host; index 1 is the second server's.
    ASSERT_EQ(m->m_testThds.size(), 2u);
    // Without the stop the second probe would wait for its 20 s answer.
    EXPECT_TRUE(m->m_testThds[1]->wait(5000));
    // Late results fed straight to the manager, the loser's base and then an empty one, must
    // change neither the base nor the fail count.
    m->onTestFinished(baseOf(server, 1));
    m->onTestFinished(QString());
    EXPECT_EQ(askOnWorker(URL_BASE), baseOf(server, 0));
    EXPECT_EQ(m->m_failCount, 0);
}

TEST(UrlMgr, CallersAfterTheDecisionCauseNoTraffic)
{
    HttpTestServer server;
    // Neither server answers before both probes have asked: otherwise the
    // loser's request, stopped in flight, may reach the server after the count.
    HttpRoute hi = apptest::httpBody("hi");
    hi.afterRequests = 2;
    server.route(-1, kHello, hi);
    ScopedDeploy deploy(onlinetest::updateHosts(server.host(0), server.host(1)));
    askOnWorker(URL_AD_INFO);
    ASSERT_TRUE(Singleton<UrlMgr>::instance()->m_testThds[0]->wait(5000));
    ASSERT_TRUE(Singleton<UrlMgr>::instance()->m_testThds[1]->wait(5000));
    // Each server saw exactly one probe.
    EXPECT_EQ(server.count(kHello, 0), 1);
    EXPECT_EQ(server.count(kHello, 1), 1);
    // Requests so far; asking for every id from URL_BASE to URL_FIRMWARE_INFO must add none.
    const int before = server.requests().size();
    for (int id = URL_BASE; id <= URL_FIRMWARE_INFO; ++id) askOnWorker(UrlId(id));
    EXPECT_EQ(server.requests().size(), before);
}

TEST(UrlMgr, NoHostConfiguredMeansNoContactAndErrorAddresses)
{
    HttpTestServer server;
    server.route(-1, kHello, apptest::httpBody("hi"));
    // Both hosts are present but empty.
    ScopedDeploy deploy("[update]\nhost1=\nhost2=\n");
    for (int id = URL_BASE; id <= URL_FIRMWARE_INFO; ++id) EXPECT_EQ(askOnWorker(UrlId(id)), "error");
    // No probe thread is made at all.
    EXPECT_TRUE(Singleton<UrlMgr>::instance()->m_testThds.empty());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST(UrlMgr, OnlyOneHostConfiguredIsProbedAlone)
{
    HttpTestServer server;
    server.route(-1, kHello, apptest::httpStatus(404));
    // Only the second host is set; its 404 leaves no winner, and the first listener is never
    // asked.
    ScopedDeploy deploy(onlinetest::updateHosts(QString(), server.host(1)));
    EXPECT_EQ(askOnWorker(URL_APP_INFO), "error");
    EXPECT_EQ(server.count(kHello, 0), 0);
    EXPECT_EQ(server.count(kHello, 1), 1);
}

// Callers that come together make one manager and one probe per server, and
// a caller that comes as the decision is being made still returns.
TEST(UrlMgr, SimultaneousCallersShareOneManagerAndNeverMissTheDecision)
{
    // Forty rounds repeat the timing race, with the delay pattern changing with round % 5.
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // A server per round: a stopped probe's request may still reach the
        // server after its round, and must not count in the next one.
        HttpTestServer server;
        server.route(-1, kHello, apptest::httpBody("hi"));
        ScopedDeploy deploy(onlinetest::updateHosts(server.host(0), server.host(1)));
        // A barrier: each thread counts itself in `ready`, then spins on `go`, so all six start
        // together once the main thread sets it.
        std::atomic<int> ready{0};
        std::atomic<bool> go{false};
        std::atomic<int> returned{0};
        std::vector<std::thread> callers;
        std::vector<QString> got(6);
        for (int i = 0; i < 6; ++i) {
            callers.emplace_back([&, i] {
                ++ready;
                while (!go) std::this_thread::yield();
                // Some come at once, some a little later, around the decision.
                if (i >= 3)
                    QThread::usleep(150 * (i - 2) * (round % 5));
                got[i] = UrlMgr::getAndWait(URL_APP_INFO);
                ++returned;
            });
        }
        while (ready < 6) std::this_thread::yield();
        go = true;
        QElapsedTimer clock;
        clock.start();
        while (returned < 6 && clock.elapsed() < 10000) QThread::msleep(1);
        ASSERT_EQ(returned.load(), 6) << "a caller missed the decision";
        for (auto& t : callers) t.join();
        // Either server may win, so only the path after the host is checked.
        for (const QString& s : got) EXPECT_TRUE(s.endsWith("/3dapp/public/Quendralix/appInfo")) << s.toStdString();
        UrlMgr* m = Singleton<UrlMgr>::instance();
        // Waits for the probe threads before counting, so a request still in flight is counted in
        // this round.
        for (SpeedTestThd* t : m->m_testThds) t->wait(5000);
        // One probe per server at most; the loser may be stopped before it asks.
        EXPECT_LE(server.count(kHello, 0), 1);
        EXPECT_LE(server.count(kHello, 1), 1);
        // At least the winner's probe reached the server.
        EXPECT_GE(server.requests().size(), 1);
        Singleton<UrlMgr>::resetInstance();
    }
}

TEST(UrlMgr, CancelledWaitReturnsEmpty)
{
    HttpTestServer server;
    HttpRoute never;
    never.mode = HttpRoute::Silent;
    server.route(-1, kHello, never);
    ScopedDeploy deploy(onlinetest::updateHosts(server.host(0), server.host(1)));
    // Passed to getAndWait so the waiting caller can be asked to give up.
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    QString got = "unset";
    std::thread t([&] {
        got = UrlMgr::getAndWait(URL_APP_INFO, &cancel);
        done = true;
    });
    // Both probes have asked and neither will be answered, so the worker is surely blocked in the
    // wait.
    ASSERT_TRUE(server.waitForRequests(2, 5000));
    EXPECT_FALSE(done.load());
    cancel = true;
    // The flag is set before the wake, so the woken waiter sees it when it checks again.
    UrlMgr::wakeWaiters();
    t.join();
    // A cancelled wait returns an empty string, not "error".
    EXPECT_TRUE(got.isEmpty());
    // The probes, whose server never answers, still stop within 2 s.
    EXPECT_TRUE(UrlMgr::stopProbes(2000));
}

TEST(UrlMgr, BaseAddressOfAHost)
{
    // Default port 80 is left out of the address, while 20080 is written as ":20080"; a port in
    // the host wins over the default; brackets of an IPv6 host are kept; empty hosts, hosts with
    // "@" and hosts with a path give an empty base.
    const struct {
        const char* host;
        int defaultPort;
        const char* base;
    } rows[] = {
        {"updates.example.org", 80, "http://updates.example.org/3dapp/public/Quendralix/"},
        {"updates.example.org", 20080, "http://updates.example.org:20080/3dapp/public/Quendralix/"},
        {"updates.example.org:8080", 20080, "http://updates.example.org:8080/3dapp/public/Quendralix/"},
        {"127.0.0.1:81", 80, "http://127.0.0.1:81/3dapp/public/Quendralix/"},
        {"[::1]:81", 80, "http://[::1]:81/3dapp/public/Quendralix/"},
        {"", 80, ""},
        {"user@host", 80, ""},
        {"host/path", 80, ""},
    };
    for (const auto& row : rows) EXPECT_EQ(UrlMgr::baseOf(row.host, row.defaultPort), QString(row.base)) << row.host;
}

/*
 * Checks Singleton<T> on four cases. A constructor that calls instance() itself gets the object
 * being built. A constructor that throws leaves s_inst null, so the next call builds it again. Two
 * threads meeting on first use share one object built once and fully constructed. resetInstance
 * and SingletonRegistry::resetAll destroy the object, and the next use builds a fresh one. Static
 * counters in the helper types record how many builds happen and how many objects are alive.
 */
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "Singleton.h"

namespace {

// Reaches its own manager from its constructor, as the settings manager does.
struct Reentrant {
    Reentrant() : self(Singleton<Reentrant>::instance()) {}
    Reentrant* self;
};

struct FailsOnce {
    static int attempts;
    FailsOnce()
    {
        // attempts is static and counts across calls, so the test sets it back to 0 before use.
        if (++attempts == 1)
            throw std::runtime_error("first build fails");
    }
    std::string payload = "built";
};
int FailsOnce::attempts = 0;

// Holds its constructor until the second thread is about to ask, so both
// threads meet on the first use.
struct Slow {
    static std::atomic<int> built;
    static std::atomic<bool> secondAsking;
    Slow()
    {
        // Thread b waits for built to become nonzero, so it asks for the instance while this
        // constructor is still running.
        ++built;
        while (!secondAsking.load()) std::this_thread::yield();
        // The sleep widens the window in which thread b is waiting on the unfinished object.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // ready is set last, so b reads true only if instance() held it back until construction
        // ended.
        ready = true;
    }
    bool ready = false;
};
std::atomic<int> Slow::built{0};
std::atomic<bool> Slow::secondAsking{false};

struct Counted {
    static int alive;
    Counted() { ++alive; }
    ~Counted() { --alive; }
    int value = 7;
};
int Counted::alive = 0;

} // namespace

TEST(Singleton, ConstructorReachingItselfGetsTheSameObject)
{
    Reentrant* r = Singleton<Reentrant>::instance();
    EXPECT_EQ(r->self, r);
    EXPECT_EQ(Singleton<Reentrant>::instance(), r);
}

TEST(Singleton, FailedConstructionLeavesNothingAndIsTriedAgain)
{
    FailsOnce::attempts = 0;
    EXPECT_THROW(Singleton<FailsOnce>::instance(), std::runtime_error);
    EXPECT_EQ(Singleton<FailsOnce>::s_inst.load(), nullptr);
    FailsOnce* f = Singleton<FailsOnce>::instance();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->payload, "built");
    // Two attempts, one failed and one that succeeded; the following instance() call builds
    // nothing new.
    EXPECT_EQ(FailsOnce::attempts, 2);
    EXPECT_EQ(Singleton<FailsOnce>::instance(), f);
}

TEST(Singleton, TwoThreadsOnFirstUseShareOneFinishedObject)
{
    Slow* first = nullptr;
    Slow* second = nullptr;
    bool secondSawReady = false;
    std::thread a([&] { first = Singleton<Slow>::instance(); });
    std::thread b([&] {
        while (Slow::built.load() == 0) std::this_thread::yield();
        Slow::secondAsking = true;
        second = Singleton<Slow>::instance();
        secondSawReady = second->ready;
    });
    a.join();
    b.join();
    EXPECT_EQ(Slow::built.load(), 1);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(secondSawReady);
}

TEST(Singleton, ResetDestroysAndTheNextUseBuildsAFreshObject)
{
    Counted* c = Singleton<Counted>::instance();
    c->value = 42;
    EXPECT_EQ(Counted::alive, 1);
    Singleton<Counted>::resetInstance();
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(Singleton<Counted>::s_inst.load(), nullptr);
    // 7 rather than the 42 written earlier shows that a fresh object was built.
    EXPECT_EQ(Singleton<Counted>::instance()->value, 7);
    EXPECT_EQ(Counted::alive, 1);
    // The registry the test main empties after every test destroys it too.
    SingletonRegistry::resetAll();
    EXPECT_EQ(Counted::alive, 0);
}

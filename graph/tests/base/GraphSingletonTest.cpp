/*
 * Eight threads wait on one flag and then make their first Singleton<SlowToMake>::instance() calls
 * together. The test checks that exactly one object is built and that every thread and a later
 * call get the same pointer. The constructor counts itself in g_made and sleeps 20 ms, which
 * widens the window for a second construction.
 */
#include <atomic>
#include <chrono>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "GraphSingleton.h"

namespace {

std::atomic<int> g_made{0};

struct SlowToMake {
    SlowToMake()
    {
        ++g_made;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
};

TEST(GraphSingleton, FirstUseFromManyThreadsMakesOne)
{
    std::atomic<bool> go{false};
    std::vector<SlowToMake*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] {
            while (!go) std::this_thread::yield();
            seen[i] = graph::Singleton<SlowToMake>::instance();
        });
    // Released only after all threads exist, so their first calls overlap.
    go = true;
    for (auto& t : threads) t.join();
    EXPECT_EQ(g_made.load(), 1);
    EXPECT_EQ(std::set<SlowToMake*>(seen.begin(), seen.end()).size(), 1u);
    EXPECT_NE(seen[0], nullptr);
    EXPECT_EQ(graph::Singleton<SlowToMake>::instance(), seen[0]);
}

} // namespace

#include <dirent.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ModelSliceData.h"
#include "StlSlicer.h"
#include "SupportLayoutProj.h"
#include "SupportParallel.h"
#include "ProgramRun.h"
#include "SupportTestMeshes.h"

using namespace support;

namespace {

const char kCountThreadsAtExit[] = "ZQ_TEST_COUNT_THREADS_AT_EXIT";

// In the child run of WorkersEndWithTheProgram: registered before any worker
// exists, so it runs after the program's other exit work and sees what is
// left of the process.
void printThreadsAtExit()
{
    int threads = 0;
    if (DIR* dir = opendir("/proc/self/task")) {
        while (const dirent* e = readdir(dir))
            if (e->d_name[0] != '.')
                ++threads;
        closedir(dir);
    }
    std::printf("threads at exit: %d\n", threads);
    std::fflush(stdout);
}

[[maybe_unused]] const bool s_countThreadsAtExit = std::getenv(kCountThreadsAtExit) && std::atexit(printThreadsAtExit) == 0;

TEST(SupportParallel, EveryItemOnceProgressInOrderFailuresPassed)
{
    std::vector<std::atomic<int>> hits(1000);
    std::vector<size_t> progress;
    parallelFor(
        hits.size(), [&](size_t i) { ++hits[i]; }, [&](size_t k) { progress.push_back(k); });
    for (const auto& h : hits) EXPECT_EQ(h.load(), 1);
    ASSERT_EQ(progress.size(), hits.size());
    for (size_t k = 0; k < progress.size(); ++k) EXPECT_EQ(progress[k], k + 1);

    EXPECT_THROW(parallelFor(100,
                             [](size_t i) {
                                 if (i == 37)
                                     throw std::runtime_error("item 37");
                             }),
                 std::runtime_error);
    // The workers are usable again afterwards, and nested calls run inline.
    std::atomic<int> inner{0};
    parallelFor(8, [&](size_t) { parallelFor(10, [&](size_t) { ++inner; }); });
    EXPECT_EQ(inner.load(), 80);
    parallelFor(0, [](size_t) { FAIL(); });
}

// A program that used the workers ends with its main thread alone: none is
// left running while the leak check or other exit work looks at the process.
TEST(SupportParallel, WorkersEndWithTheProgram)
{
    char self[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof(self) - 1), 0);
    const testkit::ProgramRun child =
        testkit::runProgram("/usr/bin/env",
                            {std::string(kCountThreadsAtExit) + "=1", self,
                             "--gtest_filter=SupportParallel.EveryItemOnceProgressInOrderFailuresPassed"},
                            false);
    ASSERT_EQ(child.status, 0) << child.out;
    EXPECT_NE(child.out.find("[  PASSED  ] 1 test"), std::string::npos) << child.out;
    EXPECT_NE(child.out.find("threads at exit: 1\n"), std::string::npos) << child.out;
}

// The layout of a run on all threads and the same run with every stage on
// one thread (nested inside a parallel item) give the same points.
TEST(SupportParallel, LayoutMatchesTheSerialRun)
{
    const auto mesh = supporttest::toMesh(testkit::uvSphere({0, 0, 12}, 8, 64, 32));
    SupportParam p;
    p.layerHeight = 0.1f;
    auto run = [&] {
        ModelSliceData slices;
        slices.sliceModel(supporttest::modelInfo({supporttest::meshInfo(mesh)}), p, nullptr, nullptr, 0, 8);
        slices.optimizeData(p, nullptr, nullptr, 9, 10);
        SupportLayoutProj layout;
        std::vector<SupportPath> paths;
        layout.makeLayout(slices.sliceData(), p, {supporttest::meshInfo(mesh).aabb}, paths, {});
        return paths;
    };
    const std::vector<SupportPath> threaded = run();
    std::vector<SupportPath> serial;
    parallelFor(2, [&](size_t i) {
        if (i == 0)
            serial = run();
    });
    ASSERT_FALSE(threaded.empty());
    ASSERT_EQ(threaded.size(), serial.size());
    for (size_t i = 0; i < serial.size(); ++i) {
        EXPECT_EQ(threaded[i].points, serial[i].points);
        EXPECT_EQ(threaded[i].id, serial[i].id);
    }
}

} // namespace

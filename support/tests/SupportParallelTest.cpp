#include <atomic>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "ModelSliceData.h"
#include "StlSlicer.h"
#include "SupportLayoutProj.h"
#include "SupportParallel.h"
#include "SupportTestMeshes.h"

using namespace support;

namespace {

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

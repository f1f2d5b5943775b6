// Pins the whole generated result of a few representative scenes, so that
// speed work on the stages cannot change what they compute: a hash over every
// structure (kind, flags, points, piece kinds and matrices, links), from a run
// with every stage on one thread, and the same run on all threads.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "SupportGenerator.h"
#include "SupportParallel.h"
#include "SupportResultHash.h"
#include "SupportTestMeshes.h"

using namespace support;
using supporttest::hashResult;
using supporttest::meshInfo;
using supporttest::modelInfo;
using supporttest::toMesh;

namespace {

using Result = std::vector<std::vector<SupportStructurePtr>>;

size_t structureCount(const Result& result)
{
    size_t n = 0;
    for (const auto& l : result) n += l.size();
    return n;
}

struct Scene {
    ModelInfo models;
    std::vector<int> indices;
    SupportParam param;
};

SupportParam baseParams()
{
    SupportParam p;
    p.layerHeight = 0.1f;
    p.reserved = false;
    return p;
}

// A finely tessellated sphere: the benchmark's shape at a test's size.
Scene sphereScene()
{
    Scene s;
    auto sphere = toMesh(testkit::uvSphere({0, 0, 25}, 20, 96, 97));
    s.models = modelInfo({meshInfo(sphere)});
    s.indices = {0};
    s.param = baseParams();
    s.param.linkPosts = true;
    return s;
}

// Wings, a bridge, a frame with a hole, a disc and an overlapping second
// model: areas, centre lines, thin lines and contacts all at once.
Scene mixedScene()
{
    using testkit::box;
    using testkit::merged;
    auto tee = merged(box({8, 8, 0}, {12, 12, 10}), box({0, 8, 10}, {20, 12, 12}));
    auto arch = merged(merged(box({30, 0, 0}, {33, 6, 8}), box({45, 0, 0}, {48, 6, 8})), box({30, 0, 8}, {48, 6, 10}));
    auto frame = merged(merged(box({0, 20, 6}, {20, 23, 7}), box({0, 37, 6}, {20, 40, 7})),
                        merged(box({0, 23, 6}, {3, 37, 7}), box({17, 23, 6}, {20, 37, 7})));
    auto disc = testkit::cylinder(38, 30, 4, 6, 1.5, 64);
    auto first = toMesh(merged(merged(tee, arch), merged(frame, disc)));
    auto second = toMesh(merged(testkit::uvSphere({10, 30, 12}, 5, 40, 20), box({14, 26, 9}, {24, 34, 10})));
    Scene s;
    s.models = modelInfo({meshInfo(first), meshInfo(second)});
    s.indices = {1, 0};
    s.param = baseParams();
    s.param.exteriorSupport = false;
    return s;
}

Result generate(const Scene& s, const std::vector<SupportDataParamPair>& existing = {})
{
    Result out;
    SupportGenerator().clearup();
    EXPECT_EQ(SupportGenerator().generateSupport(out, s.indices, s.models, s.param, existing, nullptr, nullptr), 0);
    SupportGenerator().clearup();
    return out;
}

// Every stage on the calling thread: nested calls of the pool run inline.
Result generateSerial(const Scene& s, const std::vector<SupportDataParamPair>& existing = {})
{
    Result out;
    parallelFor(2, [&](size_t i) {
        if (i == 0)
            out = generate(s, existing);
    });
    return out;
}

// Every other pillar of a result, as existing supports for a second run.
std::vector<SupportDataParamPair> everyOtherPillar(const Result& result, const SupportParam& p)
{
    std::vector<SupportDataParamPair> existing;
    bool take = true;
    for (const auto& list : result)
        for (const auto& s : list)
            if (s->type == SST_PILLAR && s->data.topOnModel) {
                if (take)
                    existing.push_back({s->data, p.structure});
                take = !take;
            }
    return existing;
}

void expectPinned(const char* name, const Result& serial, const Result& threaded, uint64_t pinned)
{
    const uint64_t value = hashResult(serial);
    EXPECT_EQ(value, hashResult(threaded)) << name << ": threaded run differs from the serial run";
    EXPECT_EQ(value, pinned) << name << ": result changed, hash now 0x" << std::hex << value << std::dec << " ("
                             << structureCount(serial) << " structures)";
}

TEST(SupportPinnedResult, GeneratedSupportsStayTheSame)
{
    const Scene sphere = sphereScene();
    Result a = generateSerial(sphere);
    Result b = generate(sphere);
    EXPECT_GE(structureCount(a), 40u);
    expectPinned("sphere", a, b, 0x40764b1616aa5f02ull);

    const Scene mixed = mixedScene();
    Result c = generateSerial(mixed);
    Result d = generate(mixed);
    EXPECT_GE(structureCount(c), 40u);
    // Pinned anew when pillars came to keep their whole radius out of the
    // model: a post of the second model ran down through the frame's side
    // bar, half a millimetre deep, and no longer does.
    // And again when a tip whose pillar ran into the model came to try
    // leaning, shifted and branching pillars before it is dropped.
    expectPinned("mixed", c, d, 0x799a014c671bafd3ull);

    // A second run around half of the first run's pillars.
    const auto existing = everyOtherPillar(c, mixed.param);
    ASSERT_FALSE(existing.empty());
    Result e = generateSerial(mixed, existing);
    Result f = generate(mixed, existing);
    EXPECT_GT(structureCount(e), 0u);
    expectPinned("mixed with existing supports", e, f, 0x93b982078e3283d8ull);

    for (Result* r : {&a, &b, &c, &d, &e, &f}) releaseLinks(*r);
}

} // namespace

/*
 * Tests for SupportGenerator that drive generateSupport on small test meshes and check the pillars
 * and links it returns. The fixture's generate helper expects a return of 0 and one output list
 * per requested model index. checkInvariants applies the shape rules that every returned support
 * must meet. TearDown calls clearup after each test; the comment in TwoRunsGiveTheSameSupports
 * shows that clearup makes the next run slice afresh, so generator state outlives each temporary
 * SupportGenerator(). The single-support calls only work after prepareForSupport, and one test
 * rebuilds meshes on the main thread while a worker thread generates supports.
 */
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ModelSliceData.h"
#include "SupportGenerator.h"
#include "SupportGeneratorImpl.h"
#include "SupportSingleton.h"
#include "SupportTestMeshes.h"

using namespace support;
using supporttest::params;
using supporttest::Progress;
using supporttest::fromMesh;
using supporttest::meshInfo;
using supporttest::modelInfo;
using supporttest::toMesh;
using zqmesh::Vector3;

namespace {

// A generated result that frees itself: pillars and their links list each other.
struct Result : std::vector<std::vector<SupportStructurePtr>> {
    using std::vector<std::vector<SupportStructurePtr>>::vector;
    // The moves are defaulted explicitly because the user-declared destructor would otherwise
    // suppress the implicit move operations that let generate return a Result by value.
    Result() = default;
    Result(Result&&) = default;
    Result& operator=(Result&&) = default;
    // A pillar's links list holds shared pointers back to the pillar, so these references must be
    // broken before the vector drops its own pointers, or the cycles would keep the structures
    // alive.
    ~Result() { releaseLinks(*this); }
};

class SupportGeneratorTest : public ::testing::Test {
protected:
    // Runs after every test so that slices cached by one test's generation never reach the next
    // test.
    void TearDown() override { SupportGenerator().clearup(); }

    // These checks use EXPECT rather than ASSERT, so a bad return code is reported but the caller
    // still receives whatever lists were filled.
    Result generate(const ModelInfo& models, const std::vector<int>& indices, const SupportParam& p = params(),
                    const std::vector<SupportDataParamPair>& existing = {}, Progress* progress = nullptr)
    {
        Result out;
        EXPECT_EQ(SupportGenerator().generateSupport(out, indices, models, p, existing,
                                                     progress ? &Progress::record : nullptr, progress),
                  0);
        EXPECT_EQ(out.size(), indices.size());
        return out;
    }
};

size_t pillarCount(const std::vector<SupportStructurePtr>& list)
{
    size_t n = 0;
    // The comparison adds 1 for each pillar and 0 for every other type.
    for (const auto& s : list) n += s->type == SST_PILLAR;
    return n;
}

// What every returned support must satisfy, whatever the model.
void checkInvariants(const std::vector<SupportStructurePtr>& list, const SupportParam& p)
{
    for (const auto& s : list) {
        ASSERT_TRUE(s);
        EXPECT_FALSE(s->data.reserved);
        // At least two points are needed, because the later checks read front, back and
        // consecutive pairs.
        ASSERT_GE(s->data.points.size(), 2u);
        EXPECT_FALSE(s->meshes.empty());
        for (const auto& piece : s->meshes) {
            ASSERT_TRUE(piece.mesh);
            EXPECT_TRUE(testkit::isWatertight(fromMesh(*piece.mesh, piece.matrix)));
        }
        if (s->type != SST_PILLAR)
            continue;
        const auto& pts = s->data.points;
        // Going down the list, z never rises by more than 1e-4, which leaves room for float
        // rounding.
        for (size_t i = 1; i < pts.size(); ++i) EXPECT_LE(pts[i].z, pts[i - 1].z + 1e-4f);
        for (const auto& pt : pts) EXPECT_GE(pt.z, 0.0f);
        // When only exterior supports are wanted, a pillar with a bottom end and three or more
        // points must finish on the platform.
        if (p.exteriorSupport && s->data.bottomEnd && pts.size() >= 3) { // stands on the platform
            EXPECT_NEAR(pts.back().z, 0.0f, 1e-4f);
        }
        // A pillar that ends on the platform must carry a base or post mesh piece.
        if (s->data.bottomEnd && pts.back().z < 1e-4f) {
            EXPECT_NE(std::find_if(s->meshes.begin(), s->meshes.end(),
                                   [](const MeshTypeInfo& m) { return m.type == SMT_BASE || m.type == SMT_POST; }),
                      s->meshes.end());
        }
        if (!p.linkPosts) {
            EXPECT_TRUE(s->links.empty());
        }
        // Full generation never fills linkedIndices; OneClickSupportGrowsDownToThePlatform shows
        // that only the single-support call with existing supports sets them.
        EXPECT_TRUE(s->linkedIndices.empty());
    }
}

TEST_F(SupportGeneratorTest, RefusesOtherKindsAndHandlesNoModels)
{
    SupportParam p = params();
    // Type 1 is the unsupported kind here; the call must return -1, print the type, and leave the
    // output's three lists and their contents untouched.
    p.type = static_cast<SupportType>(1);
    Result out(3);
    out[0].push_back(std::make_shared<SupportStructure>());
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(SupportGenerator().generateSupport(out, {0}, ModelInfo{}, p, {}, nullptr, nullptr), -1);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "support type (1) not supported\n");
    EXPECT_EQ(out.size(), 3u); // untouched
    EXPECT_EQ(out[0].size(), 1u);

    Progress progress;
    // With no models, each of the three requested indices still gets a list, every list is empty,
    // and no progress is reported.
    Result none = generate(ModelInfo{}, {0, 1, 2}, params(), {}, &progress);
    for (const auto& l : none) EXPECT_TRUE(l.empty());
    EXPECT_TRUE(progress.values.empty());
}

TEST_F(SupportGeneratorTest, ModelOnThePlatformGetsNoSupports)
{
    auto cube = toMesh(testkit::box({0, 0, 0}, {10, 10, 10}));
    Progress progress;
    Result out = generate(modelInfo({meshInfo(cube)}), {0}, params(), {}, &progress);
    EXPECT_TRUE(out[0].empty());
    ASSERT_FALSE(progress.values.empty());
    // A cube standing on the platform needs no support, so progress is reported but stops short of
    // 100.
    EXPECT_NE(progress.values.back(), 100); // nothing needed support: the run stops before the end
}

TEST_F(SupportGeneratorTest, RaisedPlateGetsAGridOfPillars)
{
    auto plate = toMesh(testkit::box({0, 0, 5}, {20, 20, 7}));
    const SupportParam p = params();
    Progress progress;
    Result out = generate(modelInfo({meshInfo(plate)}), {0}, p, {}, &progress);
    ASSERT_EQ(out.size(), 1u);
    checkInvariants(out[0], p);
    EXPECT_GE(pillarCount(out[0]), 20u);
    for (const auto& s : out[0]) {
        EXPECT_EQ(s->type, SST_PILLAR);
        if (s->data.topOnModel) {
            // Half a layer above the layer it touches: the underside at 5 mm.
            EXPECT_NEAR(s->data.points.front().z, 5.05f, 1e-4f);
            // Tips stay over the 0 to 20 mm plate, allowing a 0.5 mm margin.
            EXPECT_GE(s->data.points.front().x, -0.5f);
            EXPECT_LE(s->data.points.front().x, 20.5f);
        }
    }
    ASSERT_FALSE(progress.values.empty());
    // Progress runs from 0 to 100 without going backwards.
    EXPECT_EQ(progress.values.front(), 0);
    EXPECT_EQ(progress.values.back(), 100);
    EXPECT_TRUE(std::is_sorted(progress.values.begin(), progress.values.end()));
    for (int v : progress.values) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 100);
    }
}

TEST_F(SupportGeneratorTest, SphereGetsAClusterUnderItsLowerCap)
{
    auto sphere = toMesh(testkit::uvSphere({0, 0, 15}, 10, 48, 24));
    const SupportParam p = params();
    Result out = generate(modelInfo({meshInfo(sphere)}), {0}, p);
    checkInvariants(out[0], p);
    ASSERT_GE(pillarCount(out[0]), 3u);
    for (const auto& s : out[0]) {
        if (!s->data.topOnModel)
            continue;
        const Vector3& tip = s->data.points.front();
        // The sphere spans z 5 to 25, so tips lie between its equator and just below its bottom,
        // and inside its radius.
        EXPECT_LT(tip.z, 15.0f); // lower half only
        EXPECT_GE(tip.z, 4.9f);
        EXPECT_LT(std::hypot(tip.x, tip.y), 10.0f);
    }
}

TEST_F(SupportGeneratorTest, TeeGetsSupportsUnderItsWings)
{
    // The stem covers x 8 to 12 up to 10 mm, and the bar above it spans x 0 to 20, so each wing
    // has an underside at 10 mm on one side of the stem.
    auto tee = toMesh(testkit::merged(testkit::box({8, 8, 0}, {12, 12, 10}), testkit::box({0, 8, 10}, {20, 12, 12})));
    const SupportParam p = params();
    Result out = generate(modelInfo({meshInfo(tee)}), {0}, p);
    checkInvariants(out[0], p);
    int left = 0, right = 0;
    for (const auto& s : out[0]) {
        if (!s->data.topOnModel)
            continue;
        const Vector3& tip = s->data.points.front();
        EXPECT_NEAR(tip.z, 10.05f, 1e-4f);
        // A tip beyond the stem on either side counts toward that wing, and each wing must get at
        // least one.
        left += tip.x < 8.0f;
        right += tip.x > 12.0f;
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
}

TEST_F(SupportGeneratorTest, SupportsOnALowerArmAreDroppedWhenOnlyExteriorOnesAreWanted)
{
    // A C shape: a lower arm on the platform, a back wall, an upper arm above the lower one.
    auto c = toMesh(testkit::merged(testkit::merged(testkit::box({0, 0, 0}, {20, 10, 2}), testkit::box({0, 0, 2}, {3, 10, 12})),
                                    testkit::box({0, 0, 12}, {20, 10, 14})));
    SupportParam inside = params();
    inside.exteriorSupport = false;
    Result kept = generate(modelInfo({meshInfo(c)}), {0}, inside);
    checkInvariants(kept[0], inside);
    int onModel = 0;
    for (const auto& s : kept[0])
        if (s->data.bottomEnd && s->data.points.back().z > 0.001f) {
            ++onModel;
            // Rests on the lower arm: half a layer into its top layer (1.9 to 2.0 mm).
            EXPECT_NEAR(s->data.points.back().z, 1.85f, 1e-4f);
        }
    EXPECT_GT(onModel, 0);

    SupportParam exterior = params();
    Result dropped = generate(modelInfo({meshInfo(c)}), {0}, exterior);
    checkInvariants(dropped[0], exterior);
    // With the default parameters, any pillar of three or more points reaches the platform, so
    // none stands on the lower arm.
    for (const auto& s : dropped[0])
        if (s->data.points.size() >= 3) {
            EXPECT_NEAR(s->data.points.back().z, 0.0f, 1e-4f);
        }
}

TEST_F(SupportGeneratorTest, RequestedModelsComeBackInTheirOrder)
{
    auto low = toMesh(testkit::box({0, 0, 3}, {10, 10, 5}));
    auto high = toMesh(testkit::box({30, 0, 6}, {40, 10, 8}));
    auto third = toMesh(testkit::box({60, 0, 4}, {70, 10, 5}));
    const ModelInfo models = modelInfo({meshInfo(low), meshInfo(high), meshInfo(third)});
    // The request order 1, 0 maps out[0] to the high box (underside 6 mm) and out[1] to the low
    // one (underside 3 mm); the third model is not requested.
    Result out = generate(models, {1, 0});
    ASSERT_EQ(out.size(), 2u);
    ASSERT_FALSE(out[0].empty());
    ASSERT_FALSE(out[1].empty());
    for (const auto& s : out[0])
        if (s->data.topOnModel) {
            EXPECT_NEAR(s->data.points.front().z, 6.05f, 1e-4f);
        }
    for (const auto& s : out[1])
        if (s->data.topOnModel) {
            EXPECT_NEAR(s->data.points.front().z, 3.05f, 1e-4f);
        }
}

TEST_F(SupportGeneratorTest, ExistingSupportsLeaveLittleToAdd)
{
    auto plate = toMesh(testkit::box({0, 0, 5}, {20, 20, 7}));
    const ModelInfo models = modelInfo({meshInfo(plate)});
    const SupportParam p = params();
    Result first = generate(models, {0}, p);
    std::vector<SupportDataParamPair> existing;
    // The first run's model-touching pillars are fed back as existing supports with the same
    // structure parameters.
    for (const auto& s : first[0])
        if (s->type == SST_PILLAR && s->data.topOnModel)
            existing.push_back({s->data, p.structure});
    ASSERT_FALSE(existing.empty());
    Result second = generate(models, {0}, p, existing);
    // With those in place, the second run may add at most one fifth as many pillars.
    EXPECT_LE(pillarCount(second[0]), existing.size() / 5);
}

TEST_F(SupportGeneratorTest, TwoRunsGiveTheSameSupports)
{
    auto sphere = toMesh(testkit::uvSphere({0, 0, 12}, 8, 40, 20));
    SupportParam p = params();
    p.linkPosts = true;
    Result a = generate(modelInfo({meshInfo(sphere)}), {0}, p);
    SupportGenerator().clearup(); // the second run slices afresh
    Result b = generate(modelInfo({meshInfo(sphere)}), {0}, p);
    ASSERT_EQ(a[0].size(), b[0].size());
    for (size_t i = 0; i < a[0].size(); ++i) {
        // Types, points, link counts and mesh matrices must match element by element, so the
        // output order is deterministic too.
        EXPECT_EQ(a[0][i]->type, b[0][i]->type);
        EXPECT_EQ(a[0][i]->data.points, b[0][i]->data.points);
        EXPECT_EQ(a[0][i]->links.size(), b[0][i]->links.size());
        ASSERT_EQ(a[0][i]->meshes.size(), b[0][i]->meshes.size());
        for (size_t k = 0; k < a[0][i]->meshes.size(); ++k) {
            EXPECT_EQ(a[0][i]->meshes[k].matrix, b[0][i]->meshes[k].matrix);
        }
    }
    checkInvariants(a[0], p);
}

TEST_F(SupportGeneratorTest, LinksJoinPillarsWhenAsked)
{
    // Links need room: they climb at least three post diameters between posts of
    // which the base and the tip stretch are left free.
    auto plate = toMesh(testkit::box({0, 0, 20}, {20, 20, 22}));
    SupportParam p = params();
    p.linkPosts = true;
    Result out = generate(modelInfo({meshInfo(plate)}), {0}, p);
    checkInvariants(out[0], p);
    size_t links = 0;
    for (const auto& s : out[0]) {
        if (s->type != SST_LINK)
            continue;
        ++links;
        EXPECT_EQ(s->data.points.size(), 2u);
        EXPECT_FALSE(s->data.topOnModel);
        EXPECT_FALSE(s->data.bottomEnd);
    }
    EXPECT_GT(links, 0u);
    // Every link is listed by the pillars it joins, and lists them.
    for (const auto& s : out[0])
        for (const auto& l : s->links) EXPECT_NE(std::find(l->links.begin(), l->links.end(), s), l->links.end());
}

TEST_F(SupportGeneratorTest, SingleSupportsNeedPreparedSlices)
{
    const SupportParam p = params();
    SupportGenerator gen;
    gen.clearup();
    ::testing::internal::CaptureStdout();
    // Without prepared slices, each pillar call prints the warning with no newline, so two calls
    // print it twice in a row.
    EXPECT_TRUE(gen.generateSinglePillarSupport_1(ModelInfo{}, {}, Vector3(1, 1, 5), Vector3(0, 0, -1), p).empty());
    EXPECT_FALSE(gen.generateSinglePillarSupport_2(ModelInfo{}, Vector3(0, 0, 5), Vector3(0, 0, -1), Vector3(0, 0, 0),
                                                   Vector3(0, 0, 1), true, false, p));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "call beginSupport first!call beginSupport first!");
    EXPECT_FALSE(gen.generateSingleTreeSupport());
    EXPECT_TRUE(gen.generateSingleLineSupport().empty());
}

TEST_F(SupportGeneratorTest, OneClickSupportGrowsDownToThePlatform)
{
    auto plate = toMesh(testkit::box({0, 0, 5}, {20, 20, 7}));
    const ModelInfo models = modelInfo({meshInfo(plate)});
    SupportParam p = params();
    SupportGenerator gen;
    // This prepares the slices that the single-support calls below depend on.
    gen.prepareForSupport(models, p, nullptr, nullptr);
    // Too close to the platform: nothing.
    EXPECT_TRUE(gen.generateSinglePillarSupport_1(models, {}, Vector3(5, 5, 0.005f), Vector3(0, 0, -1), p).empty());
    auto result = gen.generateSinglePillarSupport_1(models, {}, Vector3(10, 10, 5), Vector3(0, 0, -1), p);
    ASSERT_EQ(result.size(), 1u); // no links asked for
    checkInvariants(result, p);
    const auto& s = result[0];
    EXPECT_TRUE(s->data.topOnModel);
    EXPECT_NEAR(s->data.points.front().z, 5.1f, 1e-4f); // moved one layer up, no half-layer offsets
    EXPECT_NEAR(s->data.points.back().z, 0.0f, 1e-4f);
    // linkedIndices stay empty because no existing supports were passed.
    EXPECT_TRUE(s->linkedIndices.empty());

    // With links asked for and existing supports nearby, the links come right after the new support.
    p.linkPosts = true;
    // Two existing supports at x 6 and x 14 sit beside the new point at (10, 12), giving the new
    // pillar something to link to.
    std::vector<SupportData> existing;
    for (float x : {6.0f, 14.0f}) {
        auto one = gen.generateSinglePillarSupport_1(models, {}, Vector3(x, 10, 5), Vector3(0, 0, -1), p);
        ASSERT_FALSE(one.empty());
        existing.push_back(one[0]->data);
    }
    auto linked = gen.generateSinglePillarSupport_1(models, existing, Vector3(10, 12, 5), Vector3(0, 0, -1), p);
    // Releases the links on every exit from the test, including an early return from a failed
    // ASSERT.
    struct Release {
        std::vector<SupportStructurePtr>& list;
        ~Release() { releaseLinks(list); }
    } release{linked};
    ASSERT_FALSE(linked.empty());
    EXPECT_EQ(linked[0]->type, SST_PILLAR);
    for (size_t i = 1; i < linked.size(); ++i) {
        EXPECT_EQ(linked[i]->type, SST_LINK);
        EXPECT_FALSE(linked[i]->linkedIndices.empty());
        // Each linked index points into the two-entry existing list, so it must be 0 or 1.
        for (int idx : linked[i]->linkedIndices) {
            EXPECT_GE(idx, 0);
            EXPECT_LT(idx, 2);
        }
    }
}

TEST_F(SupportGeneratorTest, DraggedSupportBetweenTwoPoints)
{
    auto plate = toMesh(testkit::box({0, 0, 5}, {20, 20, 7}));
    const ModelInfo models = modelInfo({meshInfo(plate)});
    const SupportParam p = params();
    SupportGenerator gen;
    gen.prepareForSupport(models, p, nullptr, nullptr);
    const Vector3 down(0, 0, -1), up(0, 0, 1);
    // Flatter than 45 degrees: nothing.
    EXPECT_FALSE(gen.generateSinglePillarSupport_2(models, Vector3(10, 10, 5), down, Vector3(0, 0, 0), up, true, false, p));
    // 1 mm across and 1.2 mm down, tips at both ends: the spare 0.2 mm goes to the top tip.
    auto s = gen.generateSinglePillarSupport_2(models, Vector3(10, 10, 5), down, Vector3(11, 10, 3.8f), up, true, true, p);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->data.points.size(), 3u);
    // The second point lies 0.1 mm below the top, and the last point is the given lower end
    // unchanged.
    EXPECT_NEAR(s->data.points[1].z, 4.9f, 1e-4f);
    EXPECT_EQ(s->data.points[2], Vector3(11, 10, 3.8f));
    EXPECT_TRUE(s->data.topOnModel);
    EXPECT_TRUE(s->data.bottomEnd);
    // Points given lower first swap places; a lower end on another support gets no tip.
    auto plain = gen.generateSinglePillarSupport_2(models, Vector3(10, 10, 0), up, Vector3(10, 10, 5), down, false, true, p);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->data.points.front(), Vector3(10, 10, 5));
    // Straight through the plate: refused.
    EXPECT_FALSE(gen.generateSinglePillarSupport_2(models, Vector3(10, 10, 9), down, Vector3(10, 10, 0), up, true, true, p));
}

TEST_F(SupportGeneratorTest, PiecesCanBeRebuiltWhileGenerationRuns)
{
    auto sphere = toMesh(testkit::uvSphere({0, 0, 15}, 10, 64, 32));
    const ModelInfo models = modelInfo({meshInfo(sphere)});
    std::atomic<bool> done{false};
    // The worker runs a full generation while the main thread keeps building pillar meshes, so
    // both touch generator state at the same time.
    std::thread worker([&] {
        Result out;
        SupportGenerator().generateSupport(out, {0}, models, params(), {}, nullptr, nullptr);
        done = true;
    });
    SupportData d;
    d.topOnModel = true;
    d.bottomEnd = true;
    // Tip, tip end and platform point of a plain vertical pillar.
    d.points = {Vector3(0, 0, 5), Vector3(0, 0, 4), Vector3(0, 0, 0)};
    int rebuilt = 0;
    // The loop runs at least once, even if the worker has already finished.
    while (!done || rebuilt == 0) {
        auto pieces = SupportGenerator().getSupportMeshInfo(ST_PILLAR, d, SupportStructureParam{});
        // Every rebuild must return exactly two mesh pieces, even while generation is still
        // running.
        ASSERT_EQ(pieces.size(), 2u);
        ++rebuilt;
    }
    worker.join();
    EXPECT_GT(rebuilt, 0);
}

} // namespace

#include <vector>

#include <gtest/gtest.h>

#include "PillarTestModels.h"
#include "SupportCombination.h"

using namespace support;
using supporttest::Progress;
using namespace pillartest;

namespace {

// A tall block far from the posts: it gives the slice cache 200 layers and
// stays out of every branch's way.
Box farBlock() { return {100, 0, 0, 110, 10, 20}; }

// A post as the descent leaves it on the platform side: tip and post top.
SupportPath platformPost(double x, double y, int tipLayer = 150)
{
    return path({pt(x, y, tipLayer), pt(x, y, tipLayer - 19)});
}

// A post resting on the model: tip, post top, bottom tip top, touch point.
SupportPath modelPost(double x, double y)
{
    return path({pt(x, y, 150), pt(x, y, 131), pt(x, y, 60), pt(x, y, 41)}, true);
}

std::vector<int> layersOf(const SupportPath& p)
{
    std::vector<int> l;
    for (const auto& q : p.points) l.push_back(q.layer);
    return l;
}

class SupportCombinationTest : public ::testing::Test {
protected:
    SupportCombinationTest() { param.yConnection = true; }

    int run(std::vector<SupportPath>& paths, std::vector<SupportPath>& branches, ModelSliceData* data,
            Progress* progress = nullptr)
    {
        SupportCombination c(data, param);
        return c.combinateSupports(paths, branches, 25.0f, progress ? &Progress::record : nullptr, progress, 20, 60);
    }

    SupportParam param = params();
};

TEST_F(SupportCombinationTest, TwoPathsStayAsTheyAre)
{
    Scene scene({farBlock()}, param);
    std::vector<SupportPath> paths = {platformPost(0, 0), platformPost(3, 0)};
    const auto before = paths;
    std::vector<SupportPath> branches;
    Progress progress;
    EXPECT_EQ(run(paths, branches, &scene.data, &progress), 0);
    EXPECT_TRUE(branches.empty());
    EXPECT_TRUE(progress.values.empty());
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[1].points, before[1].points);
}

TEST_F(SupportCombinationTest, MiddleOfARowEndsOnTwoBranches)
{
    Scene scene({farBlock()}, param);
    std::vector<SupportPath> paths = {platformPost(0, 0), platformPost(3, 0), platformPost(6, 0)};
    std::vector<SupportPath> branches;
    Progress progress;
    run(paths, branches, &scene.data, &progress);

    // Junction 19 layers below the post top (the tip length); 3 mm across
    // at 45 degrees is 30 layers down.
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(layersOf(paths[0]), (std::vector<int>{150, 131}));
    EXPECT_EQ(layersOf(paths[1]), (std::vector<int>{150, 131, 112}));
    EXPECT_EQ(paths[1].points.back(), pt(3, 0, 112));
    EXPECT_FALSE(paths[1].bottomEnd);
    EXPECT_EQ(layersOf(paths[2]), (std::vector<int>{150, 131}));
    ASSERT_EQ(branches.size(), 2u);
    EXPECT_EQ(branches[0].points, (std::vector<SupportPoint>{pt(3, 0, 112), pt(0, 0, 82)}));
    EXPECT_EQ(branches[1].points, (std::vector<SupportPoint>{pt(3, 0, 112), pt(6, 0, 82)}));
    for (const auto& b : branches) {
        EXPECT_FALSE(b.topOnModel);
        EXPECT_FALSE(b.bottomEnd);
        EXPECT_EQ(b.id, 0);
        EXPECT_EQ(b.normal, zqmesh::Vector3::zero);
    }
    ASSERT_FALSE(progress.values.empty());
    for (int v : progress.values) {
        EXPECT_GE(v, 20);
        EXPECT_LE(v, 60);
    }
    EXPECT_EQ(progress.values.back(), 60);
}

TEST_F(SupportCombinationTest, LaterJoinsStartFromTheLoweredJunction)
{
    // B stands higher and joins first onto A and C, lowering C's junction to
    // layer 92; C then ends there on D and E, a Y below a Y.
    Scene scene({farBlock()}, param);
    std::vector<SupportPath> paths = {platformPost(0, 0), platformPost(3, 0, 160), platformPost(6, 0),
                                      platformPost(6, -3), platformPost(6, 3)};
    std::vector<SupportPath> branches;
    run(paths, branches, &scene.data);
    EXPECT_EQ(paths[1].points.back(), pt(3, 0, 122));
    EXPECT_EQ(paths[2].points.back(), pt(6, 0, 92));
    ASSERT_EQ(branches.size(), 4u);
    EXPECT_EQ(branches[0].points, (std::vector<SupportPoint>{pt(3, 0, 122), pt(0, 0, 92)}));
    EXPECT_EQ(branches[1].points, (std::vector<SupportPoint>{pt(3, 0, 122), pt(6, 0, 92)}));
    EXPECT_EQ(branches[2].points, (std::vector<SupportPoint>{pt(6, 0, 92), pt(6, -3, 62)}));
    EXPECT_EQ(branches[3].points, (std::vector<SupportPoint>{pt(6, 0, 92), pt(6, 3, 62)}));
}

TEST_F(SupportCombinationTest, ChoiceOfThePair)
{
    auto nodeAt = [](int64_t x, int64_t y) {
        auto n = std::make_shared<CombinationNode>();
        n->point = ClipperLib::IntPoint(x, y);
        return n;
    };
    auto candidate = [&](int64_t x, int64_t y, int32_t distance) {
        return CombinationCandidate{nodeAt(x, y), 30, distance};
    };
    struct Case {
        const char* name;
        float angle;
        std::vector<CombinationCandidate> candidates;
        bool joined;
        std::vector<ClipperLib::IntPoint> chosen;
    };
    const Case cases[] = {
        {"one candidate", 25, {candidate(-30000, 0, 30000)}, false, {}},
        {"all on one side", 25, {candidate(20000, 0, 20000), candidate(40000, 0, 40000)}, false, {}},
        {"bent by 30 degrees", 25, {candidate(-30000, 0, 30000), candidate(25981, 15000, 30000)}, false, {}},
        {"bent by 30 degrees, 35 allowed", 35, {candidate(-30000, 0, 30000), candidate(25981, 15000, 30000)}, true,
         {{-30000, 0}, {25981, 15000}}},
        {"straight, zero angle allowed", 0, {candidate(-30000, 0, 30000), candidate(30000, 0, 30000)}, true,
         {{-30000, 0}, {30000, 0}}},
        {"smaller sum wins",
         25,
         {candidate(-40000, 0, 40000), candidate(40000, 0, 40000), candidate(0, -30000, 30000),
          candidate(0, 30000, 30000)},
         true,
         {{0, -30000}, {0, 30000}}},
        {"equal sums: smaller imbalance wins",
         25,
         {candidate(-20000, 0, 20000), candidate(40000, 0, 40000), candidate(0, -30000, 30000),
          candidate(0, 30000, 30000)},
         true,
         {{0, -30000}, {0, 30000}}},
        {"equal sums and balance: smaller cosine wins",
         40,
         {candidate(-30000, 0, 30000), candidate(30000, 0, 30000), candidate(0, -30000, 30000),
          candidate(18000, 24000, 30000)},
         true,
         {{0, -30000}, {18000, 24000}}},
        {"a tie keeps the first pair",
         25,
         {candidate(-30000, 0, 30000), candidate(30000, 0, 30000), candidate(0, -30000, 30000),
          candidate(0, 30000, 30000)},
         true,
         {{-30000, 0}, {30000, 0}}},
    };
    Scene scene({farBlock()}, param);
    for (const Case& c : cases) {
        SupportCombination combination(&scene.data, param);
        // The branch angle is taken when a run starts; three posts far apart join nothing.
        std::vector<SupportPath> apart = {platformPost(0, 0), platformPost(30, 0), platformPost(60, 0)};
        std::vector<SupportPath> none;
        combination.combinateSupports(apart, none, c.angle, nullptr, nullptr, 0, 100);
        ASSERT_TRUE(none.empty());
        CombinationNodePtr p = nodeAt(0, 0);
        p->candidates = c.candidates;
        EXPECT_EQ(combination.optimizeCombination(p), c.joined) << c.name;
        ASSERT_EQ(p->candidates.size(), c.chosen.size()) << c.name;
        for (size_t i = 0; i < c.chosen.size(); ++i) {
            EXPECT_EQ(p->candidates[i].node->point.X, c.chosen[i].X) << c.name;
            EXPECT_EQ(p->candidates[i].node->point.Y, c.chosen[i].Y) << c.name;
        }
    }
}

TEST_F(SupportCombinationTest, BranchMayPassTheModelOnTwoSampledLayers)
{
    // A bar beside the middle post, within half a post of both branches for
    // their first 20 layers; its height decides how many sampled layers
    // (every second one from 112 down) it touches. The candidate test lets a
    // branch pass it on two sampled layers; the join itself is then refused,
    // since the branches' cylinders would cut the bar.
    struct Case {
        const char* name;
        double z0, z1;
        int sampled;
        bool candidate, joined;
    };
    const Case cases[] = {
        {"layers 110 to 112", 10.98, 11.32, 2, true, false},
        {"layers 108 to 112", 10.78, 11.32, 3, false, false},
        {"bar lower, clear of the branches", 6.0, 6.3, 0, true, true},
    };
    for (const Case& c : cases) {
        Scene scene({farBlock(), {2, -5, c.z0, 4, -0.5, c.z1}}, param);
        std::vector<SupportPath> paths = {platformPost(0, 0), platformPost(3, 0), platformPost(6, 0)};
        std::vector<SupportPath> branches;
        run(paths, branches, &scene.data);
        EXPECT_EQ(branches.size(), c.joined ? 2u : 0u) << c.name;
        EXPECT_EQ(paths[1].points.size(), c.joined ? 3u : 2u) << c.name;
        SupportCombination combination(&scene.data, param);
        EXPECT_EQ(combination.isIntersectModel(ClipperLib::IntPoint(30000, 0), 112, ClipperLib::IntPoint(0, 0), 82),
                  !c.candidate)
            << c.name;
    }
}

TEST_F(SupportCombinationTest, PostsOnTheModelAndTheExteriorFilter)
{
    Scene scene({farBlock()}, param);
    struct Case {
        const char* name;
        bool exterior;
        bool platformFirst;
        size_t paths;
        size_t branches;
    };
    const Case cases[] = {
        {"on the model, all kept", false, false, 3, 2},
        // Only model-standing posts: the Y lands on nothing that reaches the
        // platform, so everything goes.
        {"on the model, exterior", true, false, 0, 0},
        // The first post stands on the platform and carries one branch.
        {"one carrier on the platform, exterior", true, true, 2, 1},
    };
    for (const Case& c : cases) {
        param.exteriorSupport = c.exterior;
        std::vector<SupportPath> paths = {c.platformFirst ? platformPost(0, 0) : modelPost(0, 0), modelPost(3, 0),
                                          modelPost(6, 0)};
        std::vector<SupportPath> branches;
        run(paths, branches, &scene.data);
        ASSERT_EQ(paths.size(), c.paths) << c.name;
        ASSERT_EQ(branches.size(), c.branches) << c.name;
        if (c.paths == 3) {
            // The joined post loses its touch point and ends at the junction.
            EXPECT_EQ(layersOf(paths[1]), (std::vector<int>{150, 131, 112})) << c.name;
            EXPECT_FALSE(paths[1].bottomEnd) << c.name;
            EXPECT_EQ(layersOf(paths[0]), (std::vector<int>{150, 131, 60, 41})) << c.name;
        }
        if (c.paths == 2) {
            EXPECT_EQ(paths[0].points.back(), pt(0, 0, 131)) << c.name;
            EXPECT_EQ(paths[1].points.back(), pt(3, 0, 112)) << c.name;
            EXPECT_EQ(branches[0].points.back(), pt(0, 0, 82)) << c.name;
        }
    }
}

TEST_F(SupportCombinationTest, TargetJoiningGoesToTheNearestPost)
{
    Scene scene({farBlock()}, param);
    std::vector<SupportPath> paths = {platformPost(0, 0), platformPost(0, 30)};
    std::vector<SupportPath> targets = {platformPost(4, 0), platformPost(2, 0)};
    SupportCombination combination(&scene.data, param);
    Progress progress;
    combination.combinateTargetSupports(paths, targets, 25.0f, &Progress::record, &progress, 0, 10);
    // 2 mm across: 20 layers below the junction at 112.
    EXPECT_EQ(paths[0].points.back(), pt(2, 0, 92));
    EXPECT_FALSE(paths[0].bottomEnd);
    EXPECT_EQ(paths[1].points.size(), 2u); // out of reach
    ASSERT_FALSE(progress.values.empty());
    EXPECT_EQ(progress.values.back(), 10);
}

} // namespace

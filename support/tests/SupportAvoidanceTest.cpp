// Generated supports keep out of the model: no post, Y branch or cross link
// runs through it, whatever the obstacles under the overhangs. Measured on
// the generated polylines against the model's own triangles.
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MeshProbe.h"
#include "SupportGenerator.h"
#include "SupportTestMeshes.h"

using namespace support;
using testkit::Vec3;

namespace {

// Deeper than this inside the model counts as running through it: the slices
// see the model once per layer, so a support may cut a surface between two
// slices by a little.
constexpr double kTolerance = 0.15;
// The ends that rest on the model (a tip's point, a bottom tip's touch point)
// sit in it by up to a few layers; that close to them nothing is measured.
constexpr double kContact = 0.3;
// A post that runs down a model's side rests on it with a bottom tip slanted
// to a point this far inside the side.
constexpr double kGrazeReach = 0.25;

struct Deepest {
    double excess = -1e9; // depth beyond what the segment may reach in
    double depth = 0;
    std::string where;
};

// The point of any support segment that lies deepest inside the model beyond
// its allowance, sampled every 0.02 mm along each segment.
Deepest deepestInside(const std::vector<SupportStructurePtr>& list, const testkit::MeshProbe& probe)
{
    Deepest d;
    for (size_t i = 0; i < list.size(); ++i) {
        const SupportData& data = list[i]->data;
        const auto& pts = data.points;
        std::vector<Vec3> contacts;
        if (!pts.empty() && data.topOnModel)
            contacts.push_back({pts.front().x, pts.front().y, pts.front().z});
        if (!pts.empty() && data.bottomEnd && pts.back().z > 1e-4f)
            contacts.push_back({pts.back().x, pts.back().y, pts.back().z});
        for (size_t s = 0; s + 1 < pts.size(); ++s) {
            const Vec3 a{pts[s].x, pts[s].y, pts[s].z}, b{pts[s + 1].x, pts[s + 1].y, pts[s + 1].z};
            const bool bottomTip = data.bottomEnd && pts.back().z > 1e-4f && s + 2 == pts.size();
            const double allowance = kTolerance + (bottomTip ? kGrazeReach : 0.0);
            const int steps = std::max(1, int(testkit::norm(testkit::sub(b, a)) / 0.02));
            for (int k = 0; k <= steps; ++k) {
                const double f = double(k) / steps;
                const Vec3 q{a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f, a[2] + (b[2] - a[2]) * f};
                bool nearContact = false;
                for (const Vec3& c : contacts) nearContact = nearContact || testkit::norm(testkit::sub(q, c)) < kContact;
                if (nearContact)
                    continue;
                const double depth = probe.depth(q, 2.0);
                if (depth - allowance > d.excess) {
                    char text[160];
                    std::snprintf(text, sizeof text, "structure %zu (%s) segment %zu at (%.2f, %.2f, %.2f)", i,
                                  list[i]->type == SST_LINK ? "link" : "pillar", s, q[0], q[1], q[2]);
                    d = {depth - allowance, depth, text};
                }
            }
        }
    }
    return d;
}

struct Generated {
    std::vector<std::vector<SupportStructurePtr>> out;
    ~Generated() { releaseLinks(out); }

    // Y branches are the pillars that do not start on the model.
    size_t count(SupportStructureType type, bool onModel) const
    {
        size_t n = 0;
        for (const auto& s : out[0]) n += s->type == type && s->data.topOnModel == onModel;
        return n;
    }
};

void generate(Generated& g, const testkit::IndexedMesh& model, const SupportParam& p)
{
    const ModelInfo models = supporttest::modelInfo({supporttest::meshInfo(supporttest::toMesh(model))});
    SupportGenerator().clearup();
    ASSERT_EQ(SupportGenerator().generateSupport(g.out, {0}, models, p, {}, nullptr, nullptr), 0);
    SupportGenerator().clearup();
    ASSERT_EQ(g.out.size(), 1u);
}

// A plate 40 × 12 × 2 mm at z = 12 over four separate balls of radius 1.2 mm.
testkit::IndexedMesh plateOverBalls()
{
    testkit::IndexedMesh m = testkit::box({-20, 0, 12}, {20, 12, 14});
    for (double x : {-15.0, -5.0, 5.0, 15.0}) m = testkit::merged(m, testkit::uvSphere({x, 4, 9}, 1.2, 32, 16));
    return m;
}

} // namespace

// The posts over the balls stop on them a little below their tips; a Y join
// used to move such a post's end below its ball and run it to the platform.
TEST(SupportAvoidance, YJoinsKeepPostsOutOfSmallObstacles)
{
    const testkit::IndexedMesh model = plateOverBalls();
    Generated g;
    generate(g, model, supporttest::params(0.1f));
    EXPECT_GT(g.count(SST_PILLAR, false), 0u); // Y branches
    const Deepest d = deepestInside(g.out[0], testkit::MeshProbe(model, 1.0));
    EXPECT_LT(d.excess, 0.0) << d.depth << " mm deep: " << d.where;
}

namespace {

// Overhangs over obstacles of every size at every height: a plate over
// random balls and blocks, a ball over balls, shelves over blocks, a ring.
std::vector<std::pair<std::string, testkit::IndexedMesh>> obstacleLayouts()
{
    using testkit::merged;
    std::vector<std::pair<std::string, testkit::IndexedMesh>> layouts;
    for (unsigned seed = 1; seed <= 3; ++seed) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> x(-18, 18), y(-13, 13), z(2, 11), r(0.5, 2.5), side(0.4, 4);
        testkit::IndexedMesh m = testkit::box({-20, -15, 13}, {20, 15, 15});
        for (int i = 0; i < 10; ++i) {
            const double cx = x(rng), cy = y(rng), cz = z(rng);
            if (i % 2 == 0) {
                const double rr = std::min(r(rng), 12.5 - cz);
                m = merged(m, testkit::uvSphere({cx, cy, cz}, rr, 32, 16));
            } else {
                const double s = side(rng), t = std::min(side(rng), 12.5 - cz);
                m = merged(m, testkit::box({cx - s / 2, cy - s / 2, cz}, {cx + s / 2, cy + s / 2, cz + t}));
            }
        }
        layouts.push_back({"plate over obstacles " + std::to_string(seed), m});
    }
    testkit::IndexedMesh ball = testkit::uvSphere({0, 0, 16}, 8, 64, 32);
    for (double a = 0; a < 6.28; a += 1.05)
        ball = merged(ball, testkit::uvSphere({5 * std::cos(a), 5 * std::sin(a), 6 + a}, 1.0 + 0.2 * a, 24, 12));
    layouts.push_back({"ball over balls", ball});
    testkit::IndexedMesh shelves = merged(testkit::box({-15, -10, 15}, {15, 10, 16}), testkit::box({-8, -6, 9}, {8, 6, 9.6}));
    for (int i = 0; i < 5; ++i)
        shelves = merged(shelves, testkit::box({-12.0 + 5.5 * i, -2, 2.0 + i}, {-10.5 + 5.5 * i, 1, 3.5 + i}));
    layouts.push_back({"shelves over blocks", shelves});
    testkit::IndexedMesh ring = testkit::torus({0, 0, 12}, 10, 3, 64, 24);
    for (int i = 0; i < 6; ++i)
        ring = merged(ring, testkit::uvSphere({10 * std::cos(i * 1.047), 10 * std::sin(i * 1.047), 4.0 + i}, 1.3, 24, 12));
    layouts.push_back({"ring over balls", ring});
    return layouts;
}

} // namespace

TEST(SupportAvoidance, NoSegmentRunsThroughTheModel)
{
    struct Setting {
        const char* name;
        bool yConnection, exteriorSupport, linkPosts;
    };
    const Setting settings[] = {
        {"defaults", true, true, false},
        {"inner posts, links", true, false, true},
        {"no Y joins", false, false, false},
    };
    for (const auto& layout : obstacleLayouts()) {
        const testkit::MeshProbe probe(layout.second, 1.0);
        for (const Setting& s : settings) {
            SCOPED_TRACE(layout.first + ", " + s.name);
            SupportParam p = supporttest::params(0.1f);
            p.yConnection = s.yConnection;
            p.exteriorSupport = s.exteriorSupport;
            p.linkPosts = s.linkPosts;
            Generated g;
            generate(g, layout.second, p);
            ASSERT_FALSE(g.out[0].empty());
            const Deepest d = deepestInside(g.out[0], probe);
            EXPECT_LT(d.excess, 0.0) << d.depth << " mm deep: " << d.where;
        }
    }
}

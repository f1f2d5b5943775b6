#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "PillarTestModels.h"
#include "SupportLink.h"

using namespace support;
using namespace pillartest;
using ClipperLib::IntPoint;

namespace {

// Gives the slice cache 350 layers, far from every pillar.
Box farBlock() { return {200, 0, 0, 210, 10, 35}; }

// A pillar standing on the platform with a base: tip, post top, base top, platform.
PathNodePtr platformPillar(double x, double y)
{
    return node({pt(x, y, 300), pt(x, y, 281), pt(x, y, 4), pt(x, y, 0)}, true);
}

// A pillar resting on the model with a bottom tip.
PathNodePtr modelPillar(double x, double y)
{
    return node({pt(x, y, 300), pt(x, y, 281), pt(x, y, 120), pt(x, y, 101)}, true);
}

std::vector<PathNodePtr> linksOf(const std::vector<PathNodePtr>& out)
{
    std::vector<PathNodePtr> l;
    for (const auto& n : out)
        if (n->supportStructureType() == SST_LINK)
            l.push_back(n);
    return l;
}

bool connects(const PathNodePtr& link, const PathNodePtr& a, const PathNodePtr& b)
{
    const auto& c = link->connections();
    return c.size() == 2 && ((c[0] == a && c[1] == b) || (c[0] == b && c[1] == a));
}

class SupportLinkTest : public ::testing::Test {
protected:
    SupportLinkTest() : scene({farBlock()}, param) { link.init(&scene.data, param); }

    // Links a run of pillars; the result is released when the test ends.
    std::vector<PathNodePtr>& runLinks(const std::vector<PathNodePtr>& pillars)
    {
        outs.emplace_back();
        release.lists.push_back(&outs.back());
        link.linkSupports(pillars, outs.back());
        return outs.back();
    }

    int rise(double mm) const { return std::max(link.minRise(), int(std::lround(mm * 10))); }

    SupportParam param = params();
    Scene scene;
    SupportLink link;
    std::deque<std::vector<PathNodePtr>> outs;
    Release release;
};

TEST_F(SupportLinkTest, DerivedLengths)
{
    // 2 mm posts, 3.6 mm spacing, 0.1 mm layers.
    EXPECT_EQ(link.minDistance(), 25000.0f);
    EXPECT_EQ(link.nearRadius(), 54000.0f);
    EXPECT_EQ(link.farRadius(), 126000.0f);
    EXPECT_EQ(link.postLayers(), 20);
    EXPECT_NEAR(link.minRise(), 60, 1);
    EXPECT_NEAR(link.shortHeight(), 100, 1);
    EXPECT_NEAR(link.footLayers(), 20, 1);
}

TEST_F(SupportLinkTest, SpanDecidesWhetherTwoPillarsAreLinked)
{
    struct Case {
        const char* name;
        double distance;
        bool linked;
    };
    const Case cases[] = {
        {"closer than 1.25 posts", 2.4, false},
        {"exactly 1.25 posts", 2.5, true},
        {"first pass", 5.0, true},
        {"second pass", 8.0, true},
        {"as far as the second pass reaches", 12.6, true},
        {"beyond it", 13.0, false},
    };
    for (const Case& c : cases) {
        const std::vector<PathNodePtr> pillars = {platformPillar(0, 0), platformPillar(c.distance, 0)};
        const auto& out = runLinks(pillars);
        EXPECT_EQ(linksOf(out).empty(), !c.linked) << c.name;
        // Links first, then all pillars in their order.
        ASSERT_GE(out.size(), 2u);
        EXPECT_EQ(out[out.size() - 2], pillars[0]) << c.name;
        EXPECT_EQ(out.back(), pillars[1]) << c.name;
    }
}

TEST_F(SupportLinkTest, ZigzagClimbsBetweenThePillarAxes)
{
    const std::vector<PathNodePtr> pillars = {platformPillar(0, 0), platformPillar(5, 0)};
    const auto links = linksOf(runLinks(pillars));
    ASSERT_GE(links.size(), 3u);
    const int r = rise(5.0);
    const int lo = link.footLayers(), hi = 281 - link.postLayers();
    std::map<const PathNode*, std::vector<int>> ends;
    for (size_t i = 0; i < links.size(); ++i) {
        const PathNode& l = *links[i];
        ASSERT_EQ(l.points.size(), 2u);
        EXPECT_EQ(l.supportStructureType(), SST_LINK);
        EXPECT_EQ(l.normal, zqmesh::Vector3::negativeUnitZ);
        EXPECT_FALSE(l.topOnModel);
        EXPECT_FALSE(l.bottomEnd);
        EXPECT_TRUE(connects(links[i], pillars[0], pillars[1]));
        EXPECT_EQ(std::abs(l.points[0].layer - l.points[1].layer), r);
        for (int e = 0; e < 2; ++e) {
            // Each end lies on the axis of the pillar it names, within its linkable range.
            const PathNodePtr& p = l.connections()[size_t(e)];
            EXPECT_EQ(l.points[size_t(e)].X, p->points[1].X);
            EXPECT_EQ(l.points[size_t(e)].Y, p->points[1].Y);
            EXPECT_GE(l.points[size_t(e)].layer, lo);
            EXPECT_LE(l.points[size_t(e)].layer, hi);
            ends[p.get()].push_back(l.points[size_t(e)].layer);
        }
        // The zigzag climbs: each next link ends where this one started.
        if (i + 1 < links.size()) {
            EXPECT_EQ(links[i + 1]->points[1], l.points[0]);
            EXPECT_GT(links[i + 1]->points[0].layer, l.points[0].layer);
        }
    }
    for (const auto& p : pillars) {
        // Each pillar lists its links, and its link layers lie two rises apart.
        EXPECT_EQ(p->connections().size(), links.size());
        auto& layers = ends[p.get()];
        std::sort(layers.begin(), layers.end());
        layers.erase(std::unique(layers.begin(), layers.end()), layers.end());
        for (size_t i = 1; i < layers.size(); ++i) EXPECT_EQ(layers[i] - layers[i - 1], 2 * r);
    }
}

TEST_F(SupportLinkTest, LinkLayerLayout)
{
    struct Case {
        const char* name;
        int lo1, hi1, lo2, hi2, rise;
        std::vector<int> z1, z2;
    };
    const Case cases[] = {
        {"centred zigzag", 100, 400, 100, 400, 60, {130, 250, 370}, {190, 310}},
        {"second pillar one layer more", 100, 400, 0, 500, 60, {130, 250, 370}, {70, 190, 310, 430}},
        {"single link, lower end below", 100, 200, 100, 300, 60, {145}, {205}},
        {"equal shifts take the upper end", 100, 200, 100, 200, 60, {180}, {120}},
        {"only the lower choice", 100, 200, 260, 300, 60, {200}, {260}},
        {"neither choice: middle of the range", 100, 110, 300, 310, 60, {105}, {165, 285}},
    };
    for (const Case& c : cases) {
        std::vector<int> z1, z2;
        link.layoutNodeZ(c.lo1, c.hi1, c.lo2, c.hi2, c.rise, z1, z2);
        EXPECT_EQ(z1, c.z1) << c.name;
        EXPECT_EQ(z2, c.z2) << c.name;
        if (c.z1.size() == 1) {
            EXPECT_EQ(link.getBestZ1(c.lo1, c.hi1, c.lo2, c.hi2, c.rise), c.z1[0]) << c.name;
        }
    }
}

TEST_F(SupportLinkTest, RangesStayAboveBasesAndBottomTips)
{
    int a1, a2, b1, b2;
    ASSERT_TRUE(link.getZSection(platformPillar(0, 0), modelPillar(5, 0), 60, a1, a2, b1, b2));
    EXPECT_EQ(b1, 120 + link.postLayers()); // above the bottom tip
    EXPECT_EQ(a1, b1 - 60);                 // at most one rise below the other range
    EXPECT_EQ(a2, 281 - link.postLayers());
    EXPECT_EQ(b2, 281 - link.postLayers());
    // A post ended by a Y joint: links stay footLayers above its junction.
    const PathNodePtr ended = node({pt(5, 0, 300), pt(5, 0, 281), pt(5, 0, 200)}, false);
    ASSERT_TRUE(link.getZSection(ended, platformPillar(0, 0), 60, a1, a2, b1, b2));
    EXPECT_EQ(a1, 200 + link.footLayers());
    // Pillars without a common height.
    const PathNodePtr low = node({pt(5, 0, 60), pt(5, 0, 41), pt(5, 0, 0)}, true);
    const PathNodePtr high = modelPillar(0, 0);
    EXPECT_FALSE(link.getZSection(low, high, 20, a1, a2, b1, b2));
}

TEST_F(SupportLinkTest, SecondPassOnlyForPillarsWithoutLinks)
{
    // Two close pairs 8 mm apart: each pair links in the first pass, so the
    // longer second-pass links between the pairs are never tried.
    const std::vector<PathNodePtr> pairs = {platformPillar(0, 0), platformPillar(3, 0), platformPillar(11, 0),
                                            platformPillar(14, 0)};
    for (const auto& l : linksOf(runLinks(pairs)))
        EXPECT_TRUE(connects(l, pairs[0], pairs[1]) || connects(l, pairs[2], pairs[3]));

    // A lone pillar 8 mm away reaches both of the pair; the link to the far
    // one runs in the same direction as the near one and is dropped.
    const std::vector<PathNodePtr> lone = {platformPillar(0, 0), platformPillar(3, 0), platformPillar(11, 0)};
    const auto links = linksOf(runLinks(lone));
    size_t loneToNear = 0;
    for (const auto& l : links) {
        EXPECT_FALSE(connects(l, lone[0], lone[2]));
        loneToNear += connects(l, lone[1], lone[2]);
    }
    EXPECT_GT(loneToNear, 0u);
}

TEST_F(SupportLinkTest, LinksThroughTheModelAreNotMade)
{
    // A wall between the pillars from z = 10 to 15 mm: links crossing its
    // clearance zone (the post clearance of 1.3 mm round it) are skipped.
    const std::vector<PathNodePtr> pillars = {platformPillar(0, 0), platformPillar(5, 0)};
    const size_t free = linksOf(runLinks(pillars)).size();

    SupportParam p = param;
    Scene walled({farBlock(), {2.4, -5, 10, 2.6, 5, 15}}, p);
    SupportLink blocked;
    blocked.init(&walled.data, p);
    outs.emplace_back();
    release.lists.push_back(&outs.back());
    const std::vector<PathNodePtr> again = {platformPillar(0, 0), platformPillar(5, 0)};
    blocked.linkSupports(again, outs.back());
    const auto links = linksOf(outs.back());
    EXPECT_LT(links.size(), free);
    EXPECT_FALSE(links.empty());
    for (const auto& l : links) {
        const SupportPoint& a = l->points[0].layer <= l->points[1].layer ? l->points[0] : l->points[1];
        const SupportPoint& b = l->points[0].layer <= l->points[1].layer ? l->points[1] : l->points[0];
        for (int k = a.layer; k <= b.layer; ++k) {
            const double t = double(k - a.layer) / double(b.layer - a.layer);
            const double x = (double(a.X) + double(b.X - a.X) * t) / kUnits;
            const double z = (k + 0.5) * 0.1;
            EXPECT_FALSE(x > 2.4 - 1.3 && x < 2.6 + 1.3 && z > 10 && z < 15) << "layer " << k;
        }
    }
}

TEST_F(SupportLinkTest, ExteriorLeavesPillarsOnTheModelAlone)
{
    for (bool exterior : {false, true}) {
        SupportParam p = param;
        p.exteriorSupport = exterior;
        SupportLink l;
        l.init(&scene.data, p);
        const std::vector<PathNodePtr> pillars = {platformPillar(0, 0), modelPillar(4, 0)};
        outs.emplace_back();
        release.lists.push_back(&outs.back());
        l.linkSupports(pillars, outs.back());
        EXPECT_EQ(linksOf(outs.back()).empty(), exterior);
    }
}

TEST_F(SupportLinkTest, GridOfPillarsKeepsAFewLinksEach)
{
    std::vector<PathNodePtr> pillars;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) pillars.push_back(platformPillar(3.0 * i, 3.0 * j));
    const auto& out = runLinks(pillars);
    const auto links = linksOf(out);
    ASSERT_FALSE(links.empty());
    EXPECT_EQ(out.size(), links.size() + pillars.size());
    std::map<const PathNode*, std::vector<const PathNode*>> neighbours;
    for (const auto& l : links) {
        ASSERT_EQ(l->points.size(), 2u);
        ASSERT_EQ(l->connections().size(), 2u);
        const PathNode* a = l->connections()[0].get();
        const PathNode* b = l->connections()[1].get();
        // Both ends on existing pillars of the run.
        EXPECT_NE(std::find(pillars.begin(), pillars.end(), l->connections()[0]), pillars.end());
        EXPECT_NE(std::find(pillars.begin(), pillars.end(), l->connections()[1]), pillars.end());
        for (const PathNode* p : {a, b}) {
            auto& n = neighbours[p];
            const PathNode* other = p == a ? b : a;
            if (std::find(n.begin(), n.end(), other) == n.end())
                n.push_back(other);
        }
    }
    for (const auto& entry : neighbours) {
        const PathNode* p = entry.first;
        // The best pair plus at most one more.
        EXPECT_LE(entry.second.size(), 3u);
        // No two links of one pillar in nearly the same direction.
        for (size_t i = 0; i < entry.second.size(); ++i)
            for (size_t k = i + 1; k < entry.second.size(); ++k) {
                const double ex = double(entry.second[i]->points[1].X - p->points[1].X);
                const double ey = double(entry.second[i]->points[1].Y - p->points[1].Y);
                const double gx = double(entry.second[k]->points[1].X - p->points[1].X);
                const double gy = double(entry.second[k]->points[1].Y - p->points[1].Y);
                EXPECT_LE((ex * gx + ey * gy) / std::hypot(ex, ey) / std::hypot(gx, gy), 0.995);
            }
    }

    // The same run again gives the same links.
    std::vector<PathNodePtr> copy;
    for (const auto& p : pillars) copy.push_back(std::make_shared<PathNode>(static_cast<const SupportPath&>(*p)));
    const auto again = linksOf(runLinks(copy));
    ASSERT_EQ(again.size(), links.size());
    for (size_t i = 0; i < links.size(); ++i) EXPECT_EQ(again[i]->points, links[i]->points);
}

TEST_F(SupportLinkTest, NewPillarLinksToItsBestNeighbourOnly)
{
    auto linkNew = [&](const std::vector<PathNodePtr>& existing, const PathNodePtr& fresh, SupportLink& l) {
        outs.emplace_back();
        release.lists.push_back(&outs.back());
        auto& all = outs.emplace_back(existing);
        all.push_back(fresh);
        release.lists.push_back(&all);
        l.linkSupports(existing, fresh, outs[outs.size() - 2]);
        return outs[outs.size() - 2];
    };
    {
        // Both neighbours are in reach; the nearer one gets all the links.
        const std::vector<PathNodePtr> existing = {platformPillar(0, 0), platformPillar(7, 0)};
        const PathNodePtr fresh = platformPillar(3, 0);
        const auto out = linkNew(existing, fresh, link);
        ASSERT_FALSE(out.empty());
        for (const auto& l : out) {
            EXPECT_EQ(l->supportStructureType(), SST_LINK);
            EXPECT_TRUE(connects(l, existing[0], fresh));
        }
        // The links dropped for the farther neighbour stay listed on both
        // pillars, emptied; only the kept ones are handed out.
        EXPECT_EQ(fresh->connections().size(), out.size() + existing[1]->connections().size());
        for (const auto& l : existing[1]->connections()) EXPECT_TRUE(l->points.empty());
    }
    {
        // A pillar standing close to the line blocks the link across it.
        const std::vector<PathNodePtr> existing = {platformPillar(0, 0), platformPillar(3, 0.5)};
        const PathNodePtr fresh = platformPillar(6, 0);
        EXPECT_FALSE(link.canMakeLinks(existing, fresh, 0));
        EXPECT_TRUE(link.canMakeLinks(existing, fresh, 1));
        const std::vector<PathNodePtr> wide = {platformPillar(0, 0), platformPillar(3, 2)};
        EXPECT_TRUE(link.canMakeLinks(wide, fresh, 0));
        const auto out = linkNew(existing, fresh, link);
        for (const auto& l : out) EXPECT_TRUE(connects(l, existing[1], fresh));
    }
    {
        // Too close, too far, or (with exterior) standing on the model.
        const PathNodePtr fresh = platformPillar(0, 0);
        EXPECT_FALSE(link.canMakeLinks({platformPillar(2, 0)}, fresh, 0));
        EXPECT_FALSE(link.canMakeLinks({platformPillar(13, 0)}, fresh, 0));
        EXPECT_TRUE(link.canMakeLinks({modelPillar(4, 0)}, fresh, 0));
        SupportParam p = param;
        p.exteriorSupport = true;
        SupportLink exterior;
        exterior.init(&scene.data, p);
        EXPECT_FALSE(exterior.canMakeLinks({modelPillar(4, 0)}, fresh, 0));
    }
}

// ---- Thinning ----

class SupportLinkReduction : public ::testing::Test {
protected:
    SupportLinkReduction()
    {
        SupportParam p = params();
        link.init(nullptr, p);
    }

    SupportNode* add(int64_t x, int64_t y, int height = 300)
    {
        nodes.push_back(std::make_shared<SupportNode>());
        nodes.back()->point = IntPoint(x, y);
        nodes.back()->height = height;
        return nodes.back().get();
    }

    // `count` link nodes between a and b, entered on both sides.
    std::vector<PathNodePtr> join(SupportNode* a, SupportNode* b, int count = 2)
    {
        std::vector<PathNodePtr> made;
        for (int i = 0; i < count; ++i) {
            auto l = std::make_shared<PathNode>();
            l->points = {SupportPoint{a->point.X, a->point.Y, 100 + i}, SupportPoint{b->point.X, b->point.Y, 160 + i}};
            l->setSupportStructureType(SST_LINK);
            made.push_back(l);
            out.push_back(l);
        }
        a->links.push_back(SupportLinkInfo{b, made});
        b->links.push_back(SupportLinkInfo{a, made});
        return made;
    }

    // Gives a node `n` further partners far away, so it counts as well linked.
    void busy(SupportNode* node, int n)
    {
        for (int i = 0; i < n; ++i) join(node, add(node->point.X + 500000 + 1000 * i, node->point.Y - 500000));
    }

    static std::vector<SupportNode*> partners(const SupportNode& n)
    {
        std::vector<SupportNode*> p;
        for (const auto& e : n.links) p.push_back(e.other);
        return p;
    }

    SupportLink link;
    std::vector<SupportNodePtr> nodes;
    std::vector<PathNodePtr> out;
};

TEST_F(SupportLinkReduction, LappedLinksKeepTheShorter)
{
    SupportNode* n = add(0, 0);
    SupportNode* near = add(30000, 0);
    SupportNode* far = add(60000, 2000); // 1.9 degrees off
    SupportNode* side = add(0, 30000);
    join(n, near);
    const auto farLinks = join(n, far);
    join(n, side);
    link.removeLappedLinks(*n);
    EXPECT_EQ(partners(*n), (std::vector<SupportNode*>{near, side}));
    EXPECT_TRUE(far->links.empty());
    for (const auto& l : farLinks) EXPECT_TRUE(l->points.empty());
    SupportLink::eraseRemovedDstNodes(out);
    EXPECT_EQ(out.size(), 4u);

    // Equal lengths: the earlier entry goes.
    SupportNode* m = add(0, 0);
    SupportNode* up = add(30000, 1000);
    SupportNode* down = add(30000, -1000);
    join(m, up);
    join(m, down);
    link.removeLappedLinks(*m);
    EXPECT_EQ(partners(*m), (std::vector<SupportNode*>{down}));
    EXPECT_TRUE(up->links.empty());
}

TEST_F(SupportLinkReduction, BestPairPlusOneLooseNeighbour)
{
    SupportNode* n = add(0, 0);
    SupportNode* e = add(18000, 0);
    SupportNode* ne = add(12728, 12728);
    SupportNode* w = add(-18000, 0);
    SupportNode* s = add(0, -18000, 50); // short, and linked to n alone
    for (SupportNode* o : {e, ne, w, s}) join(n, o);
    for (SupportNode* o : {e, ne, w}) busy(o, 2);
    link.reduceNodeLinks(*n);
    // Opposite neighbours at half the spacing make the best pair; the loose
    // short neighbour stays as the third; the remaining one goes.
    EXPECT_EQ(partners(*n), (std::vector<SupportNode*>{e, w, s}));
    EXPECT_EQ(ne->links.size(), 2u);

    // Without a loose neighbour only the pair stays; two entries are left alone.
    SupportNode* m = add(0, 0);
    SupportNode* a = add(18000, 0);
    SupportNode* b = add(-18000, 0);
    SupportNode* c = add(0, 18000);
    for (SupportNode* o : {a, b, c}) {
        join(m, o);
        busy(o, 2);
    }
    link.reduceNodeLinks(*m);
    EXPECT_EQ(partners(*m), (std::vector<SupportNode*>{a, b}));
    link.reduceNodeLinks(*m);
    EXPECT_EQ(partners(*m), (std::vector<SupportNode*>{a, b}));
}

TEST_F(SupportLinkReduction, ShortPillarsLetGo)
{
    // Two short pillars linked to each other lose that link.
    SupportNode* a = add(0, 0, 50);
    SupportNode* b = add(30000, 0, 50);
    join(a, b);
    link.removeUnnecessaryLinks(*a);
    EXPECT_TRUE(a->links.empty());
    EXPECT_TRUE(b->links.empty());

    // Of two short pillars hanging on a tall one, the farther lets go.
    SupportNode* tall = add(100000, 0);
    SupportNode* nearShort = add(125000, 0, 50);
    SupportNode* farShort = add(100000, 40000, 50);
    join(tall, nearShort);
    join(tall, farShort);
    link.removeUnnecessaryLinks(*nearShort);
    link.removeUnnecessaryLinks(*farShort);
    EXPECT_EQ(partners(*tall), (std::vector<SupportNode*>{nearShort}));

    // A pillar without links is untouched by every rule.
    SupportNode* alone = add(0, 900000, 50);
    link.removeLappedLinks(*alone);
    link.reduceNodeLinks(*alone);
    link.removeUnnecessaryLinks(*alone);
    EXPECT_TRUE(alone->links.empty());
}

TEST_F(SupportLinkReduction, WholeStepLeavesAtMostThreeNeighbours)
{
    // A hub with five neighbours that also link to each other in a ring.
    SupportNode* hub = add(0, 0);
    std::vector<SupportNode*> ring;
    const double pi = 3.14159265358979323846;
    for (int i = 0; i < 5; ++i)
        ring.push_back(add(std::llround(18000 * std::cos(2 * pi * i / 5)), std::llround(18000 * std::sin(2 * pi * i / 5))));
    for (int i = 0; i < 5; ++i) {
        join(hub, ring[size_t(i)]);
        join(ring[size_t(i)], ring[size_t((i + 1) % 5)]);
    }
    link.reduceLinks(nodes, out);
    for (const auto& n : nodes) {
        EXPECT_LE(n->links.size(), 3u);
        EXPECT_TRUE(n->links.empty() || n->reduced || n->links.size() < 3);
        // Entries stay mutual.
        for (const auto& e : n->links) {
            ASSERT_NE(e.other, nullptr);
            EXPECT_EQ(std::count_if(e.other->links.begin(), e.other->links.end(),
                                    [&](const SupportLinkInfo& b) { return b.other == n.get(); }),
                      1);
        }
    }
    EXPECT_TRUE(hub->reduced);
    size_t kept = 0;
    for (const auto& n : nodes)
        for (const auto& e : n->links) kept += e.paths.size();
    EXPECT_EQ(out.size() * 2, kept); // every surviving link node is in out, once per side
    for (const auto& l : out) EXPECT_FALSE(l->points.empty());
}

} // namespace

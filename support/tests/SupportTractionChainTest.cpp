// The traction analysis against a plain node-by-node walk (the rule as it
// reads, one node after the other, every pull cut in order), contact by
// contact and entry by entry, on models whose layers mix runs of single
// nodes with layers of several nodes, for near ranges from 1 to 50 layers,
// with and without supported areas, on all threads and on one.
#include <vector>

#include <gtest/gtest.h>

#include "StlSlicer.h"
#include "SupportCreateGraph.h"
#include "SupportLayoutProj.h"
#include "SupportParallel.h"
#include "SupportTestMeshes.h"
#include "SupportTraction.h"

using namespace support;
using ClipperLib::Paths;

namespace {

// Builds a fresh part graph with the same settings the traction analysis receives (250, 50 and the
// bottom layer). Both the walk and analyzeTraction write into contact tractions, so each side
// needs its own copy.
support_part_garph_t graphOf(const SliceData& slices, const SupportParam& p, bool supported)
{
    SupportCreateGraph builder;
    builder.initVals(p, 250, 50, SupportLayoutProj::getBottomLayer(slices));
    support_part_garph_t graph;
    builder.createGraph(slices, graph);
    // In slice units of 0.0001 mm, the square spans x from -3 to 3 mm and y from -2 to 4 mm, set
    // on layers 0, 3, 6 and so on.
    if (supported) {
        // A supported strip across every third layer, as existing supports leave.
        for (size_t layer = 0; layer < graph.size(); layer += 3)
            for (auto& node : graph[layer]) node.supportedArea = {supporttest::square(-30000, -20000, 60000)};
    }
    return graph;
}

// The rule, node after node.
void walk(const SupportTraction& t, support_part_garph_t& graph, int startLayer)
{
    // The walk goes top down, so a node's upper contacts already hold their tractions when the
    // node is reached. std::max keeps a negative bottom layer from indexing below 0.
    for (int layer = static_cast<int>(graph.size()) - 1; layer >= std::max(0, startLayer); --layer) {
        for (part_graph_node_t& node : graph[static_cast<size_t>(layer)]) {
            struct Pull {
                int layer;
                bool distant;
                Paths polygons;
            };
            // The node's own polygons are the first pull: keyed at its own layer and never
            // distant. Each entry of an upper contact adds a pull that is distant once it lies
            // nearRange or more layers up. With nearRange 10 at layer 20, key 30 is distant and
            // key 29 is near.
            std::vector<Pull> pulls{{layer, false, node.polygons}};
            for (part_intersection_t* up : node.uppers)
                for (const auto& entry : up->tractions)
                    pulls.push_back({entry.first, entry.first - layer >= t.nearRange(), entry.second});
            for (Pull& pull : pulls) {
                // The supported area is cut from every pull before it meets any contact, so
                // supported regions pass nothing down.
                if (!node.supportedArea.empty())
                    Polygon::difference(pull.polygons, node.supportedArea, pull.polygons);
                for (part_intersection_t& contact : node.lowers) {
                    Paths x;
                    Polygon::intersect(contact.grownPolygons, pull.polygons, x);
                    // Overlaps under 1000000 square units, which is 0.01 mm², are dropped, and an
                    // emptied overlap adds no entry.
                    Polygon::removeTinyPolygon(x, 1000000);
                    if (x.empty())
                        continue;
                    // All distant pulls share one key, layer + nearRange, while near pulls keep
                    // their own origin layer. At layer 20 with nearRange 10, every distant pull
                    // lands on key 30.
                    const int key = pull.distant ? layer + t.nearRange() : pull.layer;
                    auto it = contact.tractions.find(key);
                    // The first overlap for a key creates the entry. Later near overlaps are
                    // unioned into it, and a later distant one replaces it only when its area is
                    // larger.
                    if (it == contact.tractions.end())
                        contact.tractions.emplace(key, std::move(x));
                    else if (!pull.distant)
                        Polygon::union_(it->second, x, it->second);
                    else if (Polygon::area(x) > Polygon::area(it->second))
                        it->second = std::move(x);
                }
            }
            // Each upper contact goes to mergeTractions only after this node has taken all its
            // pulls from it.
            for (part_intersection_t* up : node.uppers) t.mergeTractions(*up, layer + 1);
        }
    }
}

// Compares the graphs in list order at every level: node, contact, then key. A size mismatch stops
// the comparison at that point.
void expectSameTractions(const support_part_garph_t& a, const support_part_garph_t& b, const char* name)
{
    ASSERT_EQ(a.size(), b.size()) << name;
    size_t entries = 0;
    for (size_t layer = 0; layer < a.size(); ++layer) {
        ASSERT_EQ(a[layer].size(), b[layer].size()) << name;
        auto nb = b[layer].begin();
        for (const auto& na : a[layer]) {
            ASSERT_EQ(na.lowers.size(), nb->lowers.size()) << name;
            auto cb = nb->lowers.begin();
            for (const auto& ca : na.lowers) {
                ASSERT_EQ(ca.tractions.size(), cb->tractions.size()) << name << " layer " << layer;
                auto eb = cb->tractions.begin();
                for (const auto& ea : ca.tractions) {
                    EXPECT_EQ(ea.first, eb->first) << name << " layer " << layer;
                    // Polygons are compared with ==, point for point and with no tolerance.
                    EXPECT_TRUE(ea.second == eb->second) << name << " layer " << layer << " key " << ea.first;
                    ++eb;
                    ++entries;
                }
                ++cb;
            }
            ++nb;
        }
    }
    // Requires at least one entry, so a case where both sides stay empty cannot pass.
    EXPECT_GT(entries, 0u) << name;
}

TEST(SupportTraction, ChainsMatchTheNodeByNodeWalk)
{
    using testkit::box;
    using testkit::merged;
    const testkit::IndexedMesh sphere = testkit::uvSphere({0, 0, 12}, 8, 48, 24);
    // One body, then two (a pillar beside it), then one again: single-node
    // runs broken by layers of two nodes.
    const testkit::IndexedMesh mixed =
        merged(merged(testkit::uvSphere({0, 0, 12}, 8, 48, 24), box({10, -2, 6}, {14, 2, 14})),
               box({-9, -9, 19}, {9, 9, 21}));
    struct Case {
        const char* name;
        const testkit::IndexedMesh* mesh;
        float layerHeight;
        bool supported;
    };
    // Coarser layer heights give fewer slices of the same sphere. The cases with supported areas
    // reuse graphOf's every-third-layer strip.
    const Case cases[] = {
        {"sphere, 50-layer near range", &sphere, 0.1f, false},
        {"sphere, 10-layer near range", &sphere, 0.5f, false},
        {"sphere, 2-layer near range", &sphere, 2.0f, false},
        {"sphere, 1-layer near range", &sphere, 5.0f, false},
        {"sphere with supported areas", &sphere, 0.1f, true},
        {"mixed", &mixed, 0.1f, false},
        {"mixed with supported areas", &mixed, 0.3f, true},
    };
    for (const Case& c : cases) {
        const SupportParam p = supporttest::params(c.layerHeight);
        const SliceData slices = supporttest::slicesOf({*c.mesh}, c.layerHeight);
        const int bottom = SupportLayoutProj::getBottomLayer(slices);
        SupportTraction t;
        // Initialised with exactly the values graphOf hands the graph builder, so both sides see
        // the same layer range.
        t.initVals(p, 250, 50, bottom);

        support_part_garph_t expected = graphOf(slices, p, c.supported);
        walk(t, expected, bottom);
        support_part_garph_t threaded = graphOf(slices, p, c.supported);
        t.analyzeTraction(threaded);
        expectSameTractions(expected, threaded, c.name);
        // Nested in a parallel item, everything runs on one thread.
        support_part_garph_t serial = graphOf(slices, p, c.supported);
        // Only item 0 touches the graph; item 1 does nothing.
        parallelFor(2, [&](size_t i) {
            if (i == 0)
                t.analyzeTraction(serial);
        });
        expectSameTractions(expected, serial, c.name);
    }
}

} // namespace

/*
 * Tests that slice meshes and contour stacks into per-layer records of integer polygons at 10000
 * units per mm. They cover TriMesh conversion and facet joining, StlSlicer layers, SlcSlicer
 * resampling of stacks, and Slicer, which combines both under one progress range. Meshes go
 * through sliceMeshes, which wraps each one as a TriMesh with its list position as id;
 * StlSlicer::doSlice then fills SliceData with one layer per height step and, in these tests, one
 * record per input. referenceNeighbours recomputes facet joins as a check, and
 * StlSlicer::sliceLayer, called on its own at each layer centre, checks the layer-by-layer
 * results.
 */
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "SlcData.h"
#include "SlcSlicer.h"
#include "StlSlicer.h"
#include "SupportPolygon.h"
#include "SupportSlicer.h"
#include "SupportTestMeshes.h"
#include "SupportTriMesh.h"

using namespace support;
using supporttest::crossSectionArea;
using supporttest::toMesh;
using supporttest::toMM2;
using zqmesh::Matrix4;
using zqmesh::Vector3;

namespace {

// Used for the circle perimeter and disk areas that the sphere test compares against.
constexpr double kPi = 3.14159265358979323846;

// Each mesh gets an identity matrix and an id equal to its index, so parts[i] of a layer comes
// from meshes[i]; h is the layer height in mm and threads the worker count.
SliceData sliceMeshes(const std::vector<testkit::IndexedMesh>& meshes, float h = 0.1f, int threads = 1)
{
    std::vector<TriMesh> tri;
    for (size_t i = 0; i < meshes.size(); ++i)
        tri.emplace_back(std::make_pair(toMesh(meshes[i]), Matrix4::identity), static_cast<int>(i));
    StlSlicer slicer(250, 50);
    slicer.setThreadCount(threads);
    SliceData out;
    slicer.doSlice(tri, h, out);
    return out;
}

// Sums the area of one record's polygons in square units; toMM2 turns the result into mm², e.g.
// two 5 mm squares give 50.
double layerArea(const SliceData& d, size_t layer, size_t record = 0)
{
    return Polygon::area(d.layers[layer].parts[record].polygons);
}

// A box whose +x side is a separate sheet moved outward by `gap` mm: the
// outline of each layer is open at both corners of that side.
testkit::IndexedMesh boxWithDetachedSide(double size, double gap)
{
    // The box's vertices 1, 3, 5 and 7 sit at x = size, as the comment below states.
    testkit::IndexedMesh m = testkit::box({0, 0, 0}, {size, size, size});
    // Faces {1,3,5} and {3,7,5} are the +x side (vertices with x = size: 1, 3, 5, 7).
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    // Copies are appended in the order 1, 3, 5, 7, so base+0 is the copy of 1 and base+3 the copy
    // of 7; moved() maps an original index to its copy.
    for (uint32_t v : {1u, 3u, 5u, 7u}) {
        auto p = m.vertices[v];
        p[0] += gap;
        m.vertices.push_back(p);
    }
    auto moved = [&](uint32_t v) { return base + (v == 1 ? 0 : v == 3 ? 1 : v == 5 ? 2 : 3); };
    // Only triangles with all three vertices exactly at x = size are re-pointed; top, bottom and
    // the other sides keep the original corners, which opens the outline at both +x edges. With
    // gap 0 the copies sit on the originals but are different indices.
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
        const bool side = m.vertices[a][0] == size && m.vertices[b][0] == size && m.vertices[c][0] == size;
        if (side) {
            m.indices[t] = moved(a);
            m.indices[t + 1] = moved(b);
            m.indices[t + 2] = moved(c);
        }
    }
    return m;
}

TEST(LayerSlicer, TriMeshConvertsAndJoinsFacets)
{
    auto mesh = toMesh(testkit::box({0, 0, 0}, {1, 2, 3}));
    // The translation puts the 1x2x3 mm box at x 10..11 and z 0.5..3.5, so at 10000 units per mm
    // min is (100000, 0, 5000) and max (110000, 20000, 35000).
    Matrix4 m = Matrix4::translation(Vector3(10, 0, 0.5f));
    TriMesh tri(std::make_pair(mesh, m), 3);
    EXPECT_EQ(tri.id, 3);
    EXPECT_EQ(tri.min, (Point3i{100000, 0, 5000}));
    EXPECT_EQ(tri.max, (Point3i{110000, 20000, 35000}));
    // A box has 12 triangles, and each of its edges is run once in each direction, so no neighbour
    // slot may stay empty.
    ASSERT_EQ(tri.facets.size(), 12u);
    for (const TriFacet& f : tri.facets)
        for (int32_t n : f.neighbours)
            EXPECT_NE(n, TriFacet::kNoNeighbour); // closed: every edge shared

    // Only facets running an edge in opposite directions join.
    auto flippedOne = toMesh(testkit::box({0, 0, 0}, {1, 1, 1}));
    // Swapping two indices reverses the first triangle's winding, so each of its edges now runs
    // the same way as its neighbour's edge and neither side joins.
    std::swap(flippedOne->indices()[1], flippedOne->indices()[2]);
    TriMesh bad(std::make_pair(flippedOne, Matrix4::identity), 0);
    int free = 0;
    for (const TriFacet& f : bad.facets)
        for (int32_t n : f.neighbours)
            free += n == TriFacet::kNoNeighbour;
    EXPECT_EQ(free, 6); // its three edges, on both sides

    // Hostile data: indices past the vertices are dropped, NaN and huge coordinates stay defined.
    auto broken = toMesh(testkit::box({0, 0, 0}, {1, 1, 1}));
    // The added triangle names vertex 999 of 8, so it is dropped and the count stays 12.
    broken->indices().push_back(0);
    broken->indices().push_back(1);
    broken->indices().push_back(999);
    // The expectations below show NaN becoming 0 and coordinates beyond int32 clamping to
    // INT32_MAX and INT32_MIN.
    broken->vertices()[0] = Vector3(NAN, 0, 0);
    broken->vertices()[1] = Vector3(1e30f, -1e30f, 0);
    TriMesh hostile(std::make_pair(broken, Matrix4::identity), 0);
    EXPECT_EQ(hostile.facets.size(), 12u);
    EXPECT_EQ(hostile.vertices[0], (Point3i{0, 0, 0}));
    EXPECT_EQ(hostile.vertices[1], (Point3i{INT32_MAX, INT32_MIN, 0}));
    // A null mesh pointer gives a TriMesh with no facets.
    TriMesh empty(std::make_pair(std::shared_ptr<zqmesh::Mesh>(), Matrix4::identity), 0);
    EXPECT_TRUE(empty.facets.empty());
}

// The joining rule stated with a map of waiting directed edges.
std::vector<std::array<int32_t, 3>> referenceNeighbours(const TriMesh& tri)
{
    // Each facet starts with three empty slots. add fills slot 0, then slot 1, and any later join
    // goes to slot 2, overwriting it, so a facet with more than three joins keeps the last one
    // there.
    std::vector<std::array<int32_t, 3>> n(
        tri.facets.size(), {TriFacet::kNoNeighbour, TriFacet::kNoNeighbour, TriFacet::kNoNeighbour});
    auto add = [&](int32_t f, int32_t other) {
        for (int k = 0; k < 2; ++k)
            if (n[f][k] == TriFacet::kNoNeighbour) {
                n[f][k] = other;
                return;
            }
        n[f][2] = other;
    };
    // Maps each directed edge still without a partner to its facet. An edge joins only its
    // reverse, which enforces opposite winding; a joined entry is erased, so a third facet on the
    // same edge waits, and emplace keeps the first of two identical directed edges.
    std::map<std::pair<int32_t, int32_t>, int32_t> waiting;
    for (size_t f = 0; f < tri.facets.size(); ++f) {
        const int32_t* v = tri.facets[f].vertices;
        // Slots fill in the order joins happen while facets are scanned from first to last, and
        // within a facet in this edge order; the slicer must match that order slot by slot.
        const std::pair<int32_t, int32_t> edges[3] = {{v[0], v[2]}, {v[1], v[0]}, {v[2], v[1]}};
        for (const auto& e : edges) {
            auto it = waiting.find({e.second, e.first});
            if (it != waiting.end()) {
                add(it->second, static_cast<int32_t>(f));
                add(static_cast<int32_t>(f), it->second);
                waiting.erase(it);
            } else {
                waiting.emplace(e, static_cast<int32_t>(f));
            }
        }
    }
    return n;
}

TEST(LayerSlicer, FacetNeighboursFollowTheEdgeRule)
{
    // Non-manifold and degenerate cases: three boxes sharing one edge, a
    // facet doubled, one turned over, one with a repeated vertex.
    testkit::IndexedMesh m =
        testkit::merged(testkit::box({0, 0, 0}, {1, 1, 1}), testkit::box({1, 1, 0}, {2, 2, 1}));
    // The three boxes all share the vertical edge at x = 1, y = 1, making it non-manifold.
    m = testkit::merged(m, testkit::box({1, 0, 0}, {2, 1, 1}));
    auto mesh = toMesh(m);
    // Weld coincident vertices so the boxes share edges.
    std::map<std::array<float, 3>, uint32_t> weld;
    std::vector<Vector3> verts;
    // Coincident positions map to the first index seen, so the merged boxes share vertices and
    // their touching faces and edges can join.
    for (uint32_t& i : mesh->indices()) {
        const Vector3 p = mesh->vertices()[i];
        auto it = weld.emplace(std::array<float, 3>{p.x, p.y, p.z}, static_cast<uint32_t>(verts.size()));
        if (it.second)
            verts.push_back(p);
        i = it.first->second;
    }
    mesh->vertices() = verts;
    auto& idx = mesh->indices();
    // Appends a copy of triangle 0, triangle 1 with two indices swapped, and a triangle that
    // repeats triangle 2's first vertex.
    idx.insert(idx.end(), {idx[0], idx[1], idx[2]});
    idx.insert(idx.end(), {idx[3], idx[5], idx[4]});
    idx.insert(idx.end(), {idx[6], idx[6], idx[7]});
    TriMesh tri(std::make_pair(mesh, Matrix4::identity), 0);
    const auto expected = referenceNeighbours(tri);
    ASSERT_EQ(tri.facets.size(), expected.size());
    for (size_t f = 0; f < expected.size(); ++f)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(tri.facets[f].neighbours[k], expected[f][k]) << f << " " << k;

    // A closed sphere checks the ordinary case; ASSERT stops at the first mismatch.
    auto sphere = toMesh(testkit::uvSphere({0, 0, 0}, 3, 40, 20));
    TriMesh round(std::make_pair(sphere, Matrix4::identity), 0);
    const auto roundExpected = referenceNeighbours(round);
    for (size_t f = 0; f < roundExpected.size(); ++f)
        for (int k = 0; k < 3; ++k)
            ASSERT_EQ(round.facets[f].neighbours[k], roundExpected[f][k]);

    // Big enough to be joined on several threads, with every 97th facet
    // doubled and every 89th turned over at the end; then once more with a
    // facet naming a missing vertex (dropped).
    auto big = toMesh(testkit::uvSphere({0, 0, 0}, 3, 240, 120));
    auto& bigIdx = big->indices();
    const size_t bigCount = bigIdx.size();
    // Both loops stop at bigCount, so they copy only original triangles and never the ones just
    // appended.
    for (size_t t = 0; t + 2 < bigCount; t += 3 * 97)
        bigIdx.insert(bigIdx.end(), {bigIdx[t], bigIdx[t + 1], bigIdx[t + 2]});
    for (size_t t = 0; t + 2 < bigCount; t += 3 * 89)
        bigIdx.insert(bigIdx.end(), {bigIdx[t], bigIdx[t + 2], bigIdx[t + 1]});
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass inserts, before triangle 100, a triangle naming one past the last
        // vertex; it is dropped, so facets number one fewer than indices / 3 and all later facets
        // shift.
        if (pass == 1)
            bigIdx.insert(bigIdx.begin() + 300, {0, 1, static_cast<uint32_t>(big->vertices().size())});
        TriMesh joined(std::make_pair(big, Matrix4::identity), 0);
        const auto bigExpected = referenceNeighbours(joined);
        ASSERT_EQ(joined.facets.size(), bigIdx.size() / 3 - static_cast<size_t>(pass));
        for (size_t f = 0; f < bigExpected.size(); ++f)
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(joined.facets[f].neighbours[k], bigExpected[f][k]) << pass << " " << f;
    }
}

TEST(LayerSlicer, CubeGivesOneSquarePerLayer)
{
    struct Case {
        double top;
        size_t layers;
    };
    // Layer k is cut at z = 0.05 + 0.1k, so a 10 mm top gives 100 layers and a 10.07 mm top also
    // reaches z = 10.05, giving 101.
    for (const Case& c : {Case{10.0, 100}, Case{10.07, 101}}) {
        SliceData d = sliceMeshes({testkit::box({0, 0, 0}, {10, 10, c.top})});
        ASSERT_EQ(d.layers.size(), c.layers) << c.top;
        for (size_t k = 0; k < d.layers.size(); ++k) {
            ASSERT_EQ(d.layers[k].parts.size(), 1u);
            const auto& polys = d.layers[k].parts[0].polygons;
            ASSERT_EQ(polys.size(), 1u) << "layer " << k;
            EXPECT_EQ(polys[0].size(), 4u);
            // 1e10 square units is 100000 × 100000, the 10 mm side at 10000 units per mm.
            EXPECT_DOUBLE_EQ(ClipperLib::Area(polys[0]), 1e10) << "layer " << k;
        }
    }
}

TEST(LayerSlicer, SphereAreasFollowTheCrossSections)
{
    const testkit::IndexedMesh sphere = testkit::uvSphere({0, 0, 10}, 10, 64, 32);
    SliceData d = sliceMeshes({sphere});
    // Radius 10 centred at z = 10 spans z 0..20, so 200 layers of 0.1 mm.
    ASSERT_EQ(d.layers.size(), 200u);
    for (size_t k = 0; k < d.layers.size(); ++k) {
        const double z = 0.05 + 0.1 * k;
        const double expected = crossSectionArea(sphere, z);
        const auto& polys = d.layers[k].parts[0].polygons;
        ASSERT_EQ(polys.size(), 1u) << "layer " << k;
        // Integer rounding and simplification move the outline by far less than 0.01 mm.
        const double perimeter = 2 * kPi * std::sqrt(expected / kPi);
        EXPECT_NEAR(toMM2(layerArea(d, k)), expected, 0.01 * perimeter) << "layer " << k;
        // rho2 is the squared radius of the true sphere's circle at z; the 2π mm² bound allows for
        // the 64-segment faceting.
        const double rho2 = 100.0 - (z - 10) * (z - 10);
        EXPECT_NEAR(toMM2(layerArea(d, k)), kPi * rho2, 0.02 * kPi * 100) << "layer " << k;
    }
}

TEST(LayerSlicer, HolesAndSeparateBodies)
{
    // The flipped inner cylinder makes a hole, so each layer of this 5 mm tube has one polygon
    // with positive and one with negative Clipper area.
    const testkit::IndexedMesh tube = testkit::merged(testkit::cylinder(0, 0, 0, 8, 5, 48),
                                                      testkit::flipped(testkit::cylinder(0, 0, 0, 5, 5, 48)));
    SliceData d = sliceMeshes({tube});
    ASSERT_EQ(d.layers.size(), 50u);
    for (size_t k = 0; k < d.layers.size(); ++k) {
        const auto& polys = d.layers[k].parts[0].polygons;
        ASSERT_EQ(polys.size(), 2u);
        int outer = 0, holes = 0;
        for (const auto& p : polys)
            (ClipperLib::Area(p) > 0 ? outer : holes)++;
        EXPECT_EQ(outer, 1);
        EXPECT_EQ(holes, 1);
        EXPECT_NEAR(toMM2(layerArea(d, k)), crossSectionArea(tube, 0.05 + 0.1 * k), 0.05);
    }

    // One mesh holds a 5 mm and a 3 mm tall box: layer 10 (z 1.05) cuts both, layer 40 (z 4.05)
    // only the taller, and two 5 mm squares give 50 mm².
    SliceData two = sliceMeshes(
        {testkit::merged(testkit::box({0, 0, 0}, {5, 5, 5}), testkit::box({10, 0, 0}, {15, 5, 3}))});
    EXPECT_EQ(two.layers[10].parts[0].polygons.size(), 2u);
    EXPECT_EQ(two.layers[40].parts[0].polygons.size(), 1u);
    EXPECT_DOUBLE_EQ(toMM2(layerArea(two, 10)), 50.0);
}

TEST(LayerSlicer, OpenOutlinesCloseWithinTheJoinDistance)
{
    struct Case {
        const char* name;
        testkit::IndexedMesh mesh;
        size_t polygons;
        double area;
    };
    // A 0.02 mm gap is closed and the square widens to 10.02 × 10 = 100.2 mm²; at 0.1 mm the
    // outline stays open and the layer has no polygon.
    const Case cases[] = {
        {"gap of 0.02 mm", boxWithDetachedSide(10, 0.02), 1, 100.2},
        {"gap of 0.1 mm", boxWithDetachedSide(10, 0.1), 0, 0.0},
        // Both sheets of the sides of a box meet edge to edge but share no vertex.
        {"unwelded side", boxWithDetachedSide(10, 0.0), 1, 100.0},
    };
    for (const Case& c : cases) {
        SliceData d = sliceMeshes({c.mesh});
        ASSERT_FALSE(d.layers.empty()) << c.name;
        for (size_t k = 0; k < d.layers.size(); ++k) {
            const auto& polys = d.layers[k].parts[0].polygons;
            ASSERT_EQ(polys.size(), c.polygons) << c.name << " layer " << k;
            EXPECT_NEAR(toMM2(layerArea(d, k)), c.area, 0.05) << c.name << " layer " << k;
        }
    }
}

TEST(LayerSlicer, SweepMatchesThePerPlaneScanAndThreadsMatchSerial)
{
    const testkit::IndexedMesh sphere = testkit::uvSphere({3, -2, 6}, 6, 48, 24);
    // The box starts at 1.03 mm, so layers below it still hold an empty record with id 1, as the
    // two-part check shows.
    const testkit::IndexedMesh box = testkit::box({-4, -4, 1.03}, {-1, -1, 4.5});
    SliceData serial = sliceMeshes({sphere, box}, 0.1f, 1);
    SliceData threaded = sliceMeshes({sphere, box}, 0.1f, 4);
    ASSERT_EQ(serial.layers.size(), threaded.layers.size());
    std::vector<TriMesh> tri;
    tri.emplace_back(std::make_pair(toMesh(sphere), Matrix4::identity), 0);
    tri.emplace_back(std::make_pair(toMesh(box), Matrix4::identity), 1);
    StlSlicer scan(250, 50);
    for (size_t k = 0; k < serial.layers.size(); ++k) {
        LayerData planeScan;
        // At 0.1 mm layers one layer is 1000 units, so k * 1000 + 500 is layer k's centre.
        scan.sliceLayer(tri, static_cast<int>(k * 1000 + 500), planeScan);
        ASSERT_EQ(serial.layers[k].parts.size(), 2u);
        for (size_t j = 0; j < 2; ++j) {
            EXPECT_EQ(serial.layers[k].parts[j].id, static_cast<int32_t>(j));
            EXPECT_EQ(serial.layers[k].parts[j].polygons, threaded.layers[k].parts[j].polygons) << k;
            EXPECT_EQ(serial.layers[k].parts[j].polygons, planeScan.parts[j].polygons) << k;
        }
    }
}

TEST(LayerSlicer, ProgressRunsThroughTheRange)
{
    std::vector<int> seen;
    // A lambda with no captures converts to the plain function pointer the slicer takes; ctx
    // carries the vector.
    auto cb = [](int percent, void* ctx) { static_cast<std::vector<int>*>(ctx)->push_back(percent); };
    std::vector<TriMesh> tri;
    tri.emplace_back(std::make_pair(toMesh(testkit::uvSphere({0, 0, 5}, 5, 32, 16)), Matrix4::identity), 0);
    for (int threads : {1, 3}) {
        seen.clear();
        StlSlicer slicer(250, 50);
        slicer.setThreadCount(threads);
        // Reports are mapped into 10..30: one per layer, non-decreasing and ending at 30, for one
        // and for three threads alike.
        slicer.setProgressCallback(cb, &seen, 10, 30);
        SliceData out;
        slicer.doSlice(tri, 0.1f, out);
        ASSERT_EQ(seen.size(), out.layers.size()); // once per layer
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
        EXPECT_GE(seen.front(), 10);
        EXPECT_EQ(seen.back(), 30);
    }

    // Meshes and contour stacks share the range 9:1 per model; meshes alone take all of it.
    seen.clear();
    Slicer both(250, 50);
    both.setProgressCallback(cb, &seen, 0, 100);
    SliceData out;
    // With meshes only, the mesh part takes the whole 0..100 range.
    both.doSlice(tri, {}, 0.1f, out);
    EXPECT_EQ(seen.back(), 100);
    seen.clear();
    SliceData none;
    // No input gives no progress calls and no layers.
    both.doSlice({}, {}, 0.1f, none);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(none.layers.empty());
}

TEST(LayerSlicer, DegenerateInputGivesFewerPolygonsNotErrors)
{
    std::vector<TriMesh> tri;
    // The box lies wholly below z 0; zero layer height and an empty mesh list also give no layers.
    tri.emplace_back(std::make_pair(toMesh(testkit::box({0, 0, -5}, {1, 1, -1})), Matrix4::identity), 0);
    StlSlicer slicer(250, 50);
    SliceData out;
    slicer.doSlice(tri, 0.1f, out);
    EXPECT_TRUE(out.layers.empty()); // entirely below the platform
    slicer.doSlice(tri, 0.0f, out);
    EXPECT_TRUE(out.layers.empty());
    slicer.doSlice({}, 0.1f, out);
    EXPECT_TRUE(out.layers.empty());

    // A flat sheet lying exactly on a slicing plane, and a lone triangle.
    testkit::IndexedMesh odd;
    // Triangle 0 lies flat at z 0.05, the first cutting height, and triangle 1 rises alone to z 1;
    // the top at 1 mm gives 10 layers, and neither triangle forms a closed polygon.
    odd.vertices = {{0, 0, 0.05}, {1, 0, 0.05}, {0, 1, 0.05}, {0, 0, 0}, {1, 0, 1}, {0, 1, 0.3}};
    odd.indices = {0, 1, 2, 3, 4, 5};
    SliceData d = sliceMeshes({odd});
    EXPECT_EQ(d.layers.size(), 10u);
    for (const auto& l : d.layers)
        EXPECT_TRUE(l.parts[0].polygons.empty());
}

// A stack of squares growing by 1 mm per layer (side 1 + i mm, centred on
// the origin), each contour closed by repeating its first point.
std::shared_ptr<zqmesh::slc_data_t> growingStack(int layers, float thickness, float minZ = 0.0f)
{
    auto slc = std::make_shared<zqmesh::slc_data_t>();
    slc->minZ = minZ;
    slc->thickness = thickness;
    for (int i = 0; i < layers; ++i) {
        // h is the half side: layer 0 spans -0.5..0.5 and layer 19 spans -10..10.
        const float h = 0.5f * (1.0f + i);
        slc->layers.push_back({{{-h, -h}, {h, -h}, {h, h}, {-h, h}, {-h, -h}}});
    }
    return slc;
}

SlcInfo slcInfo(const std::shared_ptr<zqmesh::slc_data_t>& slc, const Matrix4& m = Matrix4::identity)
{
    SlcInfo info;
    info.slc = slc;
    info.matrix = m;
    return info;
}

// Side of the square in a record, in mm.
double side(const SliceRecord& r)
{
    // An empty record reads as side 0.
    if (r.polygons.empty())
        return 0;
    return std::sqrt(toMM2(Polygon::area(r.polygons)));
}

TEST(LayerSlicer, ContourStacksAreResampledOntoTheLayers)
{
    struct Case {
        const char* name;
        Matrix4 matrix;
        bool mirrored;
    };
    // The mirror matrix flips z and shifts it by 10, mapping the stack's 0..10 mm onto 10..0, so
    // stack layer 19 lands at the bottom.
    Matrix4 mirror = Matrix4::identity;
    mirror[2][2] = -1.0f;
    mirror[2][3] = 10.0f;
    const Case cases[] = {{"upright", Matrix4::identity, false}, {"mirrored in z", mirror, true}};
    for (const Case& c : cases) {
        SliceData out;
        SlcSlicer slicer(250, 50);
        slicer.doSlice(slcInfo(growingStack(20, 0.5f), c.matrix), 0.1f, out);
        ASSERT_EQ(out.layers.size(), 100u) << c.name; // trunc((0.05 + 10) / 0.1)
        for (size_t k = 0; k < out.layers.size(); ++k) {
            ASSERT_EQ(out.layers[k].parts.size(), 1u);
            EXPECT_EQ(out.layers[k].parts[0].id, 0);
            // Layer k's centre (k + 0.5) · 0.1 mm divided by the 0.5 mm stack thickness picks
            // stack layer i; e.g. k = 7 is at 0.75 mm, i = 1, side 2 mm, and mirrored it takes
            // layer 18, side 19 mm.
            const int i = static_cast<int>((k + 0.5) * 0.1 / 0.5);
            const int taken = c.mirrored ? 19 - i : i;
            ASSERT_EQ(out.layers[k].parts[0].polygons.size(), 1u) << c.name << " " << k;
            EXPECT_EQ(out.layers[k].parts[0].polygons[0].size(), 4u); // closing point dropped
            EXPECT_NEAR(side(out.layers[k].parts[0]), 1.0 + taken, 1e-6) << c.name << " " << k;
        }
    }

    // Placed by the matrix's x and y rows; a stack starting higher leaves empty records below.
    Matrix4 moved = Matrix4::translation(Vector3(5, -2, 0));
    SliceData out;
    // The stack covers 3..5 mm: 50 layers, layer 29 (z 2.95) empty, and layer 30 (z 3.05) holds
    // the 1 mm square centred at (5, -2) mm, i.e. x 45000..55000 and y -25000..-15000 units.
    SlcSlicer(250, 50).doSlice(slcInfo(growingStack(4, 0.5f, 3.0f), moved), 0.1f, out);
    ASSERT_EQ(out.layers.size(), 50u);
    EXPECT_TRUE(out.layers[29].parts[0].polygons.empty());
    AABB2i box = Polygon::aabb(out.layers[30].parts[0].polygons);
    EXPECT_EQ(box, (AABB2i{45000, -25000, 55000, -15000}));

    // Nothing for an empty stack, a null one or a zero layer height.
    SliceData none;
    // None of the three calls writes any layer into none.
    SlcSlicer(250, 50).doSlice(slcInfo(std::make_shared<zqmesh::slc_data_t>()), 0.1f, none);
    SlcSlicer(250, 50).doSlice(slcInfo(nullptr), 0.1f, none);
    SlcSlicer(250, 50).doSlice(slcInfo(growingStack(3, 0.5f)), 0.0f, none);
    EXPECT_TRUE(none.layers.empty());
}

TEST(LayerSlicer, MeshesAndContourStacksShareTheLayers)
{
    std::vector<TriMesh> tri;
    tri.emplace_back(std::make_pair(toMesh(testkit::box({0, 0, 0}, {10, 10, 3})), Matrix4::identity), 0);
    std::vector<int> seen;
    auto cb = [](int percent, void* ctx) { static_cast<std::vector<int>*>(ctx)->push_back(percent); };
    Slicer slicer(250, 50);
    slicer.setProgressCallback(cb, &seen, 0, 100);
    SliceData out;
    // The 10-layer stack is the tallest at 5 mm, giving 50 layers. Records keep input order with
    // ids 0, 1 and 2; the 3 mm box is empty from layer 30 and the 2-layer stack from layer 10.
    slicer.doSlice(tri, {slcInfo(growingStack(10, 0.5f)), slcInfo(growingStack(2, 0.5f))}, 0.1f, out);
    ASSERT_EQ(out.layers.size(), 50u);
    for (size_t k = 0; k < out.layers.size(); ++k) {
        ASSERT_EQ(out.layers[k].parts.size(), 3u) << k;
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(out.layers[k].parts[j].id, j);
        EXPECT_EQ(out.layers[k].parts[0].polygons.empty(), k >= 30); // above the box
        EXPECT_EQ(out.layers[k].parts[2].polygons.empty(), k >= 10);
    }
    // The mesh takes 9/11 of the range; each stack reports after it is done.
    ASSERT_GE(seen.size(), 3u);
    // Shares are 9 for the mesh and 1 for each stack, 11 in all: 900 / 11 rounds to 82 and 1000 /
    // 11 to 91.
    EXPECT_EQ(seen[seen.size() - 3], 82);
    EXPECT_EQ(seen[seen.size() - 2], 82);
    EXPECT_EQ(seen.back(), 91);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

} // namespace

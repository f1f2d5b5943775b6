/*
 * Tests for the polygon tessellator. Contours are packed as flat x,y,z triples with end indices
 * and triangulated under the odd or non-zero winding rule. Results are checked by summing signed
 * triangle areas against the shoelace area of the input, and by checking each triangle's
 * orientation and whether its centroid lies inside the polygon. Vertices created where contours
 * cross are numbered after the input vertices, and the helpers here resolve either kind of index
 * to coordinates. Further cases cover fan and strip conversion, unusable or empty input, and
 * concurrent use of separate objects and one shared object.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "GluPoly2Tri.h"

using namespace zqmesh;

namespace {

const unsigned kOdd = 100130;     // GLU_TESS_WINDING_ODD
const unsigned kNonZero = 100131; // GLU_TESS_WINDING_NONZERO

using Contour = std::vector<std::pair<double, double>>;

// Flattens contours into the tessellator's input. ends holds the running vertex count after each
// contour, so a square plus a square hole gives {4, 8}.
struct Polygon {
    std::vector<double> coords; // x, y, z per vertex
    std::vector<int> ends;

    explicit Polygon(const std::vector<Contour>& contours)
    {
        for (const auto& c : contours) {
            for (const auto& p : c) coords.insert(coords.end(), {p.first, p.second, 0.0});
            ends.push_back(int(coords.size() / 3));
        }
    }
    size_t count() const { return coords.size() / 3; }
};

// Corners run counter-clockwise from (x0,y0); with ccw false the order is reversed, giving a
// clockwise hole.
Contour rect(double x0, double y0, double x1, double y1, bool ccw = true)
{
    Contour c = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    if (!ccw)
        std::reverse(c.begin(), c.end());
    return c;
}

// n evenly spaced points. ccw false negates every angle, so the points run clockwise.
Contour circle(double cx, double cy, double r, int n, bool ccw)
{
    Contour c;
    for (int i = 0; i < n; ++i) {
        double a = 2 * M_PI * i / n * (ccw ? 1 : -1);
        c.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return c;
}

// Shoelace formula: positive for counter-clockwise contours and negative for clockwise ones, so
// adding an outline to its holes gives the filled area. rect(0,0,1,1) gives 1.
double shoelace(const Contour& c)
{
    double a = 0;
    for (size_t i = 0; i < c.size(); ++i) {
        const auto& p = c[i];
        const auto& q = c[(i + 1) % c.size()];
        a += p.first * q.second - q.first * p.second;
    }
    return a / 2;
}

// Coordinates of vertex i, input or created.
std::pair<double, double> at(const Polygon& poly, const std::vector<double>& newVex, int i)
{
    // Indices below the input count refer to poly; the rest index newVex at three doubles per
    // created vertex. With 8 inputs, index 9 reads newVex[3] and newVex[4].
    if (size_t(i) < poly.count())
        return {poly.coords[3 * i], poly.coords[3 * i + 1]};
    size_t k = size_t(i) - poly.count();
    return {newVex[3 * k], newVex[3 * k + 1]};
}

// Adds half the cross product of each triangle's edges. Counter-clockwise triangles add and
// flipped ones subtract, so an exact cover equals the shoelace area.
double signedArea(const Polygon& poly, const std::vector<double>& newVex, const std::vector<int>& tris)
{
    double a = 0;
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        auto p = at(poly, newVex, tris[t]), q = at(poly, newVex, tris[t + 1]), r = at(poly, newVex, tris[t + 2]);
        a += ((q.first - p.first) * (r.second - p.second) - (r.first - p.first) * (q.second - p.second)) / 2;
    }
    return a;
}

// Crossings of a ray to +x over all contours: odd means inside.
bool insideOdd(const std::vector<Contour>& contours, double x, double y)
{
    bool in = false;
    for (const auto& c : contours)
        for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
            const auto& a = c[i];
            const auto& b = c[j];
            if ((a.second > y) != (b.second > y) &&
                x < (b.first - a.first) * (y - a.second) / (b.second - a.second) + a.first)
                in = !in;
        }
    return in;
}

TEST(GluPoly2Tri, SquareGivesTwoTrianglesOfItsOwnVertices)
{
    Polygon sq({rect(0, 0, 1, 1)});
    GluPoly2Tri tess(kOdd);
    std::vector<double> newVex;
    std::vector<int> tris;
    // getIndex returns true on error, so a successful run is expected to return false.
    EXPECT_FALSE(tess.getIndex(sq.coords.data(), sq.count(), sq.ends, newVex, tris));
    ASSERT_EQ(tris.size(), 6u);
    for (int i : tris) EXPECT_LT(i, 4);
    EXPECT_TRUE(newVex.empty());
    // An area of exactly 1 shows that both triangles are counter-clockwise and together cover the
    // square.
    EXPECT_DOUBLE_EQ(signedArea(sq, newVex, tris), 1.0);
}

TEST(GluPoly2Tri, HolesFollowTheWindingRule)
{
    struct Case {
        const char* name;
        unsigned rule;
        bool innerCcw;
        double area;
    };
    // The outer square has area 16 and the inner one 4, so 12 means a hole. With non-zero and both
    // squares wound alike, the inner winding is 2 and stays filled; under the odd rule, 2 is even
    // and makes a hole.
    const Case cases[] = {
        {"non-zero, hole wound back", kNonZero, false, 12},
        {"non-zero, inner wound alike fills", kNonZero, true, 16},
        {"odd, hole wound back", kOdd, false, 12},
        {"odd, inner wound alike is a hole", kOdd, true, 12},
    };
    for (const auto& c : cases) {
        Polygon p({rect(0, 0, 4, 4), rect(1, 1, 3, 3, c.innerCcw)});
        GluPoly2Tri tess(c.rule);
        std::vector<double> newVex;
        std::vector<int> tris;
        EXPECT_FALSE(tess.getIndex(p.coords.data(), p.count(), p.ends, newVex, tris)) << c.name;
        EXPECT_TRUE(newVex.empty()) << c.name;
        EXPECT_DOUBLE_EQ(signedArea(p, newVex, tris), c.area) << c.name;
    }
}

TEST(GluPoly2Tri, PolygonsWithHolesAreCoveredExactly)
{
    const std::vector<std::vector<Contour>> shapes = {
        // L shape with two square holes
        {{{0, 0}, {10, 0}, {10, 3}, {3, 3}, {3, 10}, {0, 10}}, rect(1, 1, 2, 2, false), rect(6, 1, 8, 2, false)},
        // disc with three round holes and an island in one of them
        {circle(0, 0, 10, 96, true), circle(-4, 0, 2.5, 40, false), circle(4, 0, 2.5, 40, false),
         circle(0, 5, 2, 30, false), circle(-4, 0, 1, 20, true)},
        // comb: one concave outline with many teeth
        {[] {
            // Base along y=0, then teeth from right to left. Each tooth rises to y=5 over one unit
            // of x, and the gaps between teeth dip to y=1.
            Contour c = {{0, 0}, {40, 0}};
            for (int i = 19; i >= 0; --i)
                c.insert(c.end(), {{2.0 * i + 2, 5}, {2.0 * i + 1, 5}, {2.0 * i + 1, 1}, {2.0 * i, 1}});
            return c;
        }()},
    };
    for (size_t s = 0; s < shapes.size(); ++s) {
        const auto& contours = shapes[s];
        Polygon p(contours);
        double expected = 0;
        // Clockwise holes subtract, and the counter-clockwise island inside one hole adds back.
        for (const auto& c : contours) expected += shoelace(c);
        GluPoly2Tri tess(kOdd);
        std::vector<double> newVex;
        std::vector<int> tris;
        EXPECT_FALSE(tess.getIndex(p.coords.data(), p.count(), p.ends, newVex, tris)) << s;
        EXPECT_TRUE(newVex.empty()) << s;
        // The tolerance is relative, because the shapes' areas differ widely.
        EXPECT_NEAR(signedArea(p, newVex, tris), expected, 1e-9 * std::fabs(expected)) << s;
        for (size_t t = 0; t < tris.size(); t += 3) {
            auto a = at(p, newVex, tris[t]), b = at(p, newVex, tris[t + 1]), c = at(p, newVex, tris[t + 2]);
            double area2 = (b.first - a.first) * (c.second - a.second) - (c.first - a.first) * (b.second - a.second);
            // The tessellator may leave zero-area slivers along straight edges.
            EXPECT_GE(area2, 0) << "shape " << s << " triangle " << t / 3 << " is flipped";
            if (area2 == 0)
                continue;
            // The centroid of a non-degenerate triangle lies strictly inside it, so it must also
            // lie inside the filled region.
            double cx = (a.first + b.first + c.first) / 3, cy = (a.second + b.second + c.second) / 3;
            EXPECT_TRUE(insideOdd(contours, cx, cy)) << "shape " << s << " triangle " << t / 3 << " outside";
        }
    }
}

TEST(GluPoly2Tri, CrossingContoursMakeNumberedVerticesWithTheirSources)
{
    // Two squares overlapping in a corner: under the non-zero rule the union.
    Polygon p({rect(0, 0, 2, 2), rect(1, 1, 3, 3)});
    GluPoly2Tri tess(kNonZero);
    std::vector<p2t_vex_info_t> info;
    std::vector<int> tris;
    // This overload describes each created vertex by its position plus up to four source indices
    // with weights.
    EXPECT_FALSE(tess.getIndex(p.coords.data(), p.count(), p.ends, info, tris));
    // The square edges cross at (2,1) and (1,2), so exactly two vertices are created.
    ASSERT_EQ(info.size(), 2u);
    std::vector<double> asDoubles;
    for (const auto& v : info) {
        double x = 0, y = 0, w = 0;
        for (int k = 0; k < 4; ++k) {
            // A zero weight marks an unused slot. The other slots must index the 8 inputs and
            // blend to the vertex position with weights summing to 1.
            if (v.weight[k] == 0)
                continue;
            ASSERT_GE(v.index[k], 0);
            ASSERT_LT(v.index[k], 8);
            x += v.weight[k] * p.coords[3 * v.index[k]];
            y += v.weight[k] * p.coords[3 * v.index[k] + 1];
            w += v.weight[k];
        }
        EXPECT_NEAR(w, 1.0, 1e-6);
        EXPECT_NEAR(x, v.pos[0], 1e-6);
        EXPECT_NEAR(y, v.pos[1], 1e-6);
        asDoubles.insert(asDoubles.end(), {v.pos[0], v.pos[1], v.pos[2]});
    }
    // The created vertices carry indices 8 and 9, after the 8 input vertices.
    bool usesNew[2] = {false, false};
    for (int i : tris) {
        ASSERT_LT(i, 10);
        if (i >= 8)
            usesNew[i - 8] = true;
    }
    EXPECT_TRUE(usesNew[0] && usesNew[1]);
    // Union area: 4 + 4 minus the overlap of 1 = 7.
    EXPECT_NEAR(signedArea(p, asDoubles, tris), 7.0, 1e-12);

    // The coordinate form numbers them the same way.
    std::vector<double> newVex;
    std::vector<int> tris2;
    tess.getIndex(p.coords.data(), p.count(), p.ends, newVex, tris2);
    EXPECT_EQ(newVex, asDoubles);
    EXPECT_EQ(tris2, tris);
}

TEST(GluPoly2Tri, FansAndStripsConvertWithOneWinding)
{
    struct Case {
        // fans and strips are runs of a count followed by that many indices. convertIndex appends
        // its triangles after whatever tris already holds, here 99, 98, 97.
        std::vector<int> fans, strips, expected;
    };
    const Case cases[] = {
        {{5, 10, 11, 12, 13, 14}, {}, {10, 11, 12, 10, 12, 13, 10, 13, 14}},
        {{}, {5, 10, 11, 12, 13, 14}, {10, 11, 12, 12, 11, 13, 12, 13, 14}},
        {{3, 1, 2, 3, 2, 7, 8}, {4, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 6, 5, 7}},
        {{9, 1, 2}, {}, {}}, // a count past the end is cut short
    };
    for (const auto& c : cases) {
        std::vector<int> tris = {99, 98, 97};
        GluPoly2Tri::convertIndex(tris, c.fans, c.strips);
        std::vector<int> expected = {99, 98, 97};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(tris, expected);
    }

    // The run form gives the same cover as the triangle form.
    Polygon p({circle(0, 0, 5, 64, true), circle(1, 0, 1, 16, false)});
    GluPoly2Tri tess(kOdd);
    std::vector<double> newVex;
    std::vector<int> tris, fans, strips, converted;
    // This overload returns triangles together with fan and strip runs. Converting the runs into
    // tris lets the whole cover be checked by area.
    EXPECT_FALSE(tess.getIndex(p.coords.data(), p.count(), p.ends, newVex, tris, fans, strips));
    GluPoly2Tri::convertIndex(tris, fans, strips);
    double expected = shoelace(circle(0, 0, 5, 64, true)) + shoelace(circle(1, 0, 1, 16, false));
    EXPECT_NEAR(signedArea(p, newVex, tris), expected, 1e-9);
}

TEST(GluPoly2Tri, UnusableInputIsAnErrorWithoutOutput)
{
    GluPoly2Tri tess(kOdd);
    Polygon p({rect(0, 0, 1, 1)});
    // A NaN or infinite y for vertex 1 (coords[4]) must make getIndex report an error and produce
    // no triangles.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        std::vector<double> coords = p.coords;
        coords[4] = bad;
        std::vector<double> newVex;
        std::vector<int> tris;
        EXPECT_TRUE(tess.getIndex(coords.data(), p.count(), p.ends, newVex, tris));
        EXPECT_TRUE(tris.empty());
    }
    // Nothing to do is no error; the object stays usable.
    std::vector<double> newVex;
    std::vector<int> tris;
    // No vertices and no contours is not an error. The same object then triangulates normally, so
    // the failed calls left nothing behind.
    EXPECT_FALSE(tess.getIndex(nullptr, 0, {}, newVex, tris));
    EXPECT_FALSE(tess.getIndex(p.coords.data(), p.count(), p.ends, newVex, tris));
    EXPECT_EQ(tris.size(), 6u);
}

TEST(GluPoly2Tri, EmptyContoursKeepLaterBoundaries)
{
    Polygon p({rect(0, 0, 4, 4), rect(1, 1, 3, 3, false)});
    GluPoly2Tri tess(kNonZero);
    std::vector<double> newVex;
    std::vector<int> tris;
    // Ends {0, 4, 4, 8} contain zero-length contours that are skipped, while 4 and 8 still bound
    // the two squares: 16 - 4 = 12.
    EXPECT_FALSE(tess.getIndex(p.coords.data(), p.count(), {0, 4, 4, 8}, newVex, tris));
    EXPECT_DOUBLE_EQ(signedArea(p, newVex, tris), 12.0);
}

TEST(GluPoly2Tri, ConcurrentTriangulationsDoNotDisturbEachOther)
{
    // Each thread triangulates its own shape, some on their own objects and
    // some on one shared object; every result must match a serial run.
    std::vector<Polygon> shapes;
    // Eight shapes with different vertex counts. Each is a disc with an off-centre hole, plus a
    // second hole holding an island.
    for (int s = 0; s < 8; ++s)
        shapes.emplace_back(std::vector<Contour>{circle(0, 0, 10 + s, 200 + 10 * s, true),
                                                 circle(2, 0, 3, 50 + s, false), circle(-5, -1, 2, 40, true),
                                                 circle(-5, -1, 1, 30 + s, false)});
    std::vector<std::vector<int>> reference(shapes.size());
    std::vector<std::vector<double>> referenceVex(shapes.size());
    // Serial reference results, using one fresh object per shape.
    for (size_t s = 0; s < shapes.size(); ++s) {
        GluPoly2Tri tess(kOdd);
        tess.getIndex(shapes[s].coords.data(), shapes[s].count(), shapes[s].ends, referenceVex[s], reference[s]);
        ASSERT_FALSE(reference[s].empty());
    }

    GluPoly2Tri shared(kOdd);
    std::vector<int> mismatches(shapes.size(), 0);
    std::vector<std::thread> threads;
    for (size_t s = 0; s < shapes.size(); ++s)
        threads.emplace_back([&, s] {
            GluPoly2Tri own(kOdd);
            for (int round = 0; round < 40; ++round) {
                // Even-numbered threads use their own object. The four odd-numbered threads share
                // one object and call it concurrently.
                GluPoly2Tri& tess = (s % 2 == 0) ? own : shared;
                std::vector<double> newVex;
                std::vector<int> tris;
                tess.getIndex(shapes[s].coords.data(), shapes[s].count(), shapes[s].ends, newVex, tris);
                // Each thread writes only its own counter slot, so the counters need no lock; any
                // difference from the serial result is counted.
                if (tris != reference[s] || newVex != referenceVex[s])
                    ++mismatches[s];
            }
        });
    for (auto& t : threads) t.join();
    for (size_t s = 0; s < shapes.size(); ++s) EXPECT_EQ(mismatches[s], 0) << "shape " << s;
}

} // namespace

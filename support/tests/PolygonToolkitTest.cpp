/*
 * Unit tests for the Polygon, BoostGeo and PolyOrderFix helpers on ClipperLib integer paths,
 * covering point arithmetic, booleans, offsets, simplification, nesting, polyline clipping,
 * centroids and SVG output. Each test builds squares with supporttest::square, using a reversed
 * copy as a hole, calls one group of helpers, and checks areas, counts, boxes or lengths worked
 * out by hand. The tests share no state. Only the SVG test touches the file system: it writes into
 * the test temp directory and removes the file afterwards.
 */
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <boost/geometry.hpp>
#include <gtest/gtest.h>

#include "BoostGeo.h"
#include "PolyOrderFix.h"
#include "SupportPolygon.h"
#include "SupportTestMeshes.h"

using namespace support;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;
using supporttest::square;

namespace {

// Takes the path by value and returns it with its point order reversed, which flips the sign of
// its area. The tests use this to turn a square into a hole or into a clockwise outline.
Path reversed(Path p)
{
    std::reverse(p.begin(), p.end());
    return p;
}

TEST(PolygonToolkit, PointArithmetic)
{
    // Scaling truncates toward zero: (-3, 5) * 0.5 = (-1.5, 2.5) becomes (-1, 2), and 7 / 2 = 3.5
    // becomes 3.
    EXPECT_EQ(IntPoint(-3, 5) * 0.5, IntPoint(-1, 2));
    EXPECT_EQ(IntPoint(7, -7) / 2.0, IntPoint(3, -3));
    EXPECT_EQ(-IntPoint(1, -2), IntPoint(-1, 2));
    EXPECT_EQ(IntPoint(1, 2) + IntPoint(3, 4), IntPoint(4, 6));
    EXPECT_EQ(IntPoint(1, 2) - IntPoint(3, 4), IntPoint(-2, -2));
    IntPoint p(10, 20);
    // Trace: (10,20) +1 gives (11,21), -2 gives (9,19), *2 gives (18,38), and /3 gives (6, 12.67),
    // truncated to (6,12).
    p += IntPoint(1, 1);
    p -= IntPoint(2, 2);
    p *= 2.0;
    p /= 3.0;
    EXPECT_EQ(p, IntPoint(6, 12));
    // Ordering is lexicographic, X first and then Y, so (1,9) sorts before (2,0).
    EXPECT_TRUE(IntPoint(1, 9) < IntPoint(2, 0));
    EXPECT_TRUE(IntPoint(1, 0) < IntPoint(1, 1));
    EXPECT_FALSE(IntPoint(1, 1) < IntPoint(1, 1));
}

TEST(PolygonToolkit, BooleansAndAreas)
{
    // The two 100-wide squares overlap on a 50 x 100 strip: union 150 x 100 = 15000, intersection
    // 5000, difference 5000.
    Paths a{square(0, 0, 100)}, b{square(50, 0, 100)}, out;
    Polygon::union_(a, b, out);
    EXPECT_DOUBLE_EQ(Polygon::area(out), 15000);
    Polygon::intersect(a, b, out);
    EXPECT_DOUBLE_EQ(Polygon::area(out), 5000);
    Polygon::difference(a, b, out);
    EXPECT_DOUBLE_EQ(Polygon::area(out), 5000);
    // Union of one set merges its overlapping contours.
    Paths both{square(0, 0, 100), square(50, 0, 100)};
    // Input and output may be the same container.
    Polygon::union_(both, both);
    ASSERT_EQ(both.size(), 1u);
    EXPECT_DOUBLE_EQ(Polygon::area(both), 15000);
    // Holes subtract.
    EXPECT_DOUBLE_EQ(Polygon::area({square(0, 0, 100), reversed(square(10, 10, 20))}), 9600);
}

TEST(PolygonToolkit, RemovalByAreaAndPointCount)
{
    // Mixed input: the 10x10, 9x9 and reversed 11x11 squares plus a two-point and a one-point path
    // with no area.
    Paths paths{square(0, 0, 10), square(0, 0, 9), reversed(square(0, 0, 11)), {{0, 0}, {5, 5}}, {{1, 1}}};
    Paths byArea = paths;
    // The limit compares the absolute area, so the negative -121 of the reversed square still
    // passes.
    Polygon::removeTinyPolygon(byArea, 100); // 10x10 stays (equal), 9x9 goes, the reversed 11x11 stays
    ASSERT_EQ(byArea.size(), 2u);
    EXPECT_EQ(byArea[0], square(0, 0, 10));
    EXPECT_EQ(byArea[1], reversed(square(0, 0, 11)));

    Paths byCount = paths;
    // Keeps paths with at least 3 points and keeps their order, so the 9x9 square stays at index
    // 1.
    Polygon::removeInvalidPath(byCount, 3);
    ASSERT_EQ(byCount.size(), 3u);
    EXPECT_EQ(byCount[1], square(0, 0, 9));
}

TEST(PolygonToolkit, PointInPolygonsWithHolesAndIslands)
{
    const Path outer = square(0, 0, 100);
    // Boundary points count as inside.
    EXPECT_TRUE(Polygon::isPointInPolygon(outer, IntPoint(100, 50))); // on the boundary
    EXPECT_TRUE(Polygon::isPointInPolygon(outer, IntPoint(0, 0)));
    EXPECT_FALSE(Polygon::isPointInPolygon(outer, IntPoint(101, 50)));

    // Outer 0..100, hole 20..80, and island 40..60 inside the hole: inside-ness follows the
    // nesting depth.
    const Paths set{outer, reversed(square(20, 20, 60)), square(40, 40, 20)};
    EXPECT_TRUE(Polygon::isPointInPolygons(set, IntPoint(10, 10)));
    EXPECT_FALSE(Polygon::isPointInPolygons(set, IntPoint(30, 30))); // in the hole
    EXPECT_TRUE(Polygon::isPointInPolygons(set, IntPoint(50, 50)));  // on the island inside the hole
    EXPECT_TRUE(Polygon::isPointInPolygons(set, IntPoint(40, 50)));  // island boundary

    EXPECT_TRUE(Polygon::isPointInPart({outer, reversed(square(20, 20, 60))}, IntPoint(10, 10)));
    // For a part, a point on the hole's boundary counts as outside.
    EXPECT_FALSE(Polygon::isPointInPart({outer, reversed(square(20, 20, 60))}, IntPoint(20, 50)));
}

TEST(PolygonToolkit, SplitPutsIslandsBeforeTheirPart)
{
    // The expected parts are the frame (10000 - 3600 = 6400), the island (400) and the far square
    // (100).
    const Paths set{square(0, 0, 100), reversed(square(20, 20, 60)), square(40, 40, 20), square(200, 0, 10)};
    std::vector<Paths> parts;
    Polygon::split(set, parts);
    ASSERT_EQ(parts.size(), 3u);
    double areas[3];
    for (int i = 0; i < 3; ++i) areas[i] = Polygon::area(parts[i]);
    // The island (400) comes right before the frame that holds it (10000 - 3600).
    bool islandFirst = false;
    for (int i = 0; i + 1 < 3; ++i)
        if (areas[i] == 400 && areas[i + 1] == 6400)
            islandFirst = true;
    EXPECT_TRUE(islandFirst);
    // Each part holds its outline first with positive area, followed by its holes with negative
    // area.
    for (const Paths& part : parts) {
        EXPECT_GT(ClipperLib::Area(part[0]), 0);
        for (size_t k = 1; k < part.size(); ++k) EXPECT_LT(ClipperLib::Area(part[k]), 0);
    }
}

TEST(PolygonToolkit, Offsets)
{
    Paths out;
    Polygon::offset(Paths{square(0, 0, 1000)}, 100, out);
    // Miter joins grow the 1000 square by 100 on each side, giving 1200 x 1200.
    EXPECT_DOUBLE_EQ(Polygon::area(out), 1200.0 * 1200.0); // miter keeps the corners square
    Polygon::offset(Paths{square(0, 0, 1000)}, -100, out);
    EXPECT_DOUBLE_EQ(Polygon::area(out), 800.0 * 800.0);
    // Growing by 100 and then shrinking by 100 restores the plain square.
    Polygon::offset(Paths{square(0, 0, 1000)}, 100, -100, out);
    EXPECT_DOUBLE_EQ(Polygon::area(out), 1000.0 * 1000.0);

    // An open two-point line with square ends: a rectangle reaching delta past both ends.
    Polygon::offset(Path{{0, 0}, {1000, 0}}, false, 50, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_DOUBLE_EQ(std::fabs(Polygon::area(out)), 1100.0 * 100.0);
    AABB2i box = Polygon::aabb(out);
    EXPECT_EQ(box.minX, -50);
    EXPECT_EQ(box.maxX, 1050);

    // A closed line: a band on both sides of the ring.
    Polygon::offset(square(0, 0, 1000), true, 50, out);
    EXPECT_NEAR(std::fabs(Polygon::area(out)), 1100.0 * 1100.0 - 900.0 * 900.0, 1.0);
}

TEST(PolygonToolkit, RoundOffsetCapsTheArcTolerance)
{
    const Paths in{square(0, 0, 10000)};
    Paths ours, reference;
    // A requested arc tolerance of 500 gives the same points as a ClipperOffset built with miter
    // limit 2 and arc tolerance 50, so larger tolerances are capped at 50.
    Polygon::offsetRound(in, 100, 500, ours);
    ClipperLib::ClipperOffset o(2.0, 50.0);
    o.AddPaths(in, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    o.Execute(reference, 100);
    EXPECT_EQ(ours, reference);
    // A finer tolerance than the cap is used as given: more points on the arcs.
    Paths fine;
    Polygon::offsetRound(in, 100, 1, fine);
    ASSERT_EQ(fine.size(), 1u);
    EXPECT_GT(fine[0].size(), ours[0].size());
}

TEST(PolygonToolkit, OptimizePolygonDropsStraightAndCrowdedPoints)
{
    struct Case {
        const char* name;
        Path in;
        int a, b;
        Path expected;
    };
    // The a and b arguments are the two distance limits. In the crowding case, (1003,2) lies about
    // 3.6 from (1000,0), which is under b = 5.
    const Case cases[] = {
        {"midpoint on a side", {{0, 0}, {500, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, 10, 5,
         {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}},
        {"point crowding its predecessor", {{0, 0}, {1000, 0}, {1003, 2}, {1000, 1000}, {0, 1000}}, 10, 5,
         {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}},
        {"plain square kept", {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, 250, 50,
         {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}},
        {"repeated closing point", {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}, 10, 5,
         {{1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}},
        // Two points left that span at least a stay; callers drop them.
        {"sliver", {{0, 0}, {1000, 0}, {0, 1}}, 250, 50, {{1000, 0}, {0, 1}}},
        {"sliver shorter than a", {{0, 0}, {100, 0}, {0, 1}}, 250, 50, {}},
    };
    for (const Case& c : cases) {
        Path p = c.in;
        Polygon::optimizePolygon(p, c.a, c.b, 179.9f);
        EXPECT_EQ(p, c.expected) << c.name;
    }
    Paths set{{{0, 0}, {1000, 0}, {0, 1}}, {{0, 0}, {500, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}};
    // In the set version the sliver is dropped entirely, and the midpoint is removed from the
    // square, leaving 4 points.
    Polygon::optimizePolygons(set, 250, 50, 179.9f);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0].size(), 4u);
}

TEST(PolygonToolkit, OpeningRemovesThinNecks)
{
    // Two 1 mm squares joined by a 0.05 mm neck; an opening of 0.05 mm parts them.
    const Paths dumbbell{{{0, 0}, {10000, 0}, {10000, 4750}, {15000, 4750}, {15000, 0}, {25000, 0}, {25000, 10000},
                          {15000, 10000}, {15000, 5250}, {10000, 5250}, {10000, 10000}, {0, 10000}}};
    Paths out;
    Polygon::offset2AndOptimize(dumbbell, 500, out, 250, 50);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NEAR(Polygon::area(out), 2e8, 1e3);
}

TEST(PolygonToolkit, BoxesAndLengths)
{
    // An empty box is inverted, with min at the int64 maximum and max at the int64 minimum, so
    // adding any point sets it.
    EXPECT_TRUE(Polygon::aabb(Path{}).isEmpty());
    EXPECT_EQ(Polygon::aabb(Paths{}).minX, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Polygon::aabb(Paths{}).maxY, std::numeric_limits<int64_t>::min());
    AABB2i box = Polygon::aabb(Paths{square(-5, 3, 10), square(20, -1, 2)});
    // The fields are minX, minY, maxX, maxY: x spans -5..22 and y spans -1..13.
    EXPECT_EQ(box, (AABB2i{-5, -1, 22, 13}));

    const Path p{{0, 0}, {3, 4}, {3, 0}};
    // Open length is 5 + 4 = 9; closing the path adds the 3 back to the origin, giving 12.
    EXPECT_FLOAT_EQ(Polygon::length(p, false), 9.0f);
    EXPECT_FLOAT_EQ(Polygon::length(p, true), 12.0f);
    EXPECT_FLOAT_EQ(Polygon::length(Path{{1, 1}}, false), 0.0f);
    EXPECT_FLOAT_EQ(Polygon::length(p, 1ul, 0ul), 7.0f); // 1 -> 2 -> 0, wrapping
    // Twice the signed area of the counter-clockwise right triangle: 10 · 10 = 100.
    EXPECT_DOUBLE_EQ(Polygon::signedArea2({0, 0}, {10, 0}, {0, 10}), 100.0);
}

TEST(PolygonToolkit, OrientationByNestingDepth)
{
    // Clockwise outer, counter-clockwise hole, clockwise island, plus a lone clockwise square.
    Paths set{reversed(square(0, 0, 1000)), square(100, 100, 800), reversed(square(300, 300, 100)),
              reversed(square(5000, 0, 10))};
    PolyOrderFix fix;
    // Depth decides the sign: even depth (outer, island, lone square) becomes positive and odd
    // depth (hole) becomes negative.
    fix.fixPointOrder(set);
    EXPECT_GT(ClipperLib::Area(set[0]), 0);
    EXPECT_LT(ClipperLib::Area(set[1]), 0);
    EXPECT_GT(ClipperLib::Area(set[2]), 0);
    EXPECT_GT(ClipperLib::Area(set[3]), 0);
    // The order of the paths is kept.
    EXPECT_DOUBLE_EQ(std::fabs(ClipperLib::Area(set[1])), 640000);
}

TEST(PolygonToolkit, PolylinesAgainstPolygons)
{
    const Paths lines{{{-100, 50}, {200, 50}}, {{50, -10}, {50, 300}}};
    // The dummy content is overwritten, so the output is cleared before it is filled.
    Paths out = {{{9, 9}}};
    BoostGeo::diffLinestrsPolys(lines, Paths{}, out);
    EXPECT_EQ(out, lines);

    Paths pieces;
    BoostGeo::diffLinestrPolys(lines[0], Paths{square(0, 0, 100)}, pieces);
    ASSERT_EQ(pieces.size(), 2u);
    // The line y = 50 runs from -100 to 200; outside the 0..100 square remain -100..0 and
    // 100..200.
    EXPECT_FLOAT_EQ(Polygon::length(pieces[0], false) + Polygon::length(pieces[1], false), 200.0f);

    Paths same = lines;
    // Input and output are the same container here.
    BoostGeo::diffLinestrsPolys(same, Paths{square(0, 0, 100), reversed(square(25, 25, 50))}, same);
    float total = 0;
    for (const Path& p : same) total += Polygon::length(p, false);
    // Outside the frame: 100 + 100 of the first line, 10 + 200 of the second, plus the parts in the hole.
    EXPECT_FLOAT_EQ(total, 200.0f + 210.0f + 50.0f + 50.0f);

    Paths inside;
    BoostGeo::intersectLinestrsPolys(lines, Paths{square(0, 0, 100)}, inside);
    float in = 0;
    for (const Path& p : inside) in += Polygon::length(p, false);
    // Each line crosses the 100 square over a length of 100.
    EXPECT_FLOAT_EQ(in, 200.0f);
    Paths inParts;
    // The empty polygon set yields no piece; the other two each clip one piece of the line.
    BoostGeo::intersectLinestrMultiPolys(lines[0], {Paths{square(-50, 0, 100)}, Paths{}, Paths{square(150, 0, 100)}},
                                        inParts);
    EXPECT_EQ(inParts.size(), 2u);
}

TEST(PolygonToolkit, CentroidsAndDistances)
{
    // The centroid is weighted by segment length: midpoints (50,0) and (100,50) of two equal
    // segments average to (75,25).
    EXPECT_EQ(BoostGeo::getLinestrCentroid(Path{{0, 0}, {100, 0}, {100, 100}}), IntPoint(75, 25));
    EXPECT_EQ(BoostGeo::getLinestrCentroid(Path{{7, 9}}), IntPoint(7, 9));
    // A path of zero length gives (0,0) rather than its point, while an empty path throws.
    EXPECT_EQ(BoostGeo::getLinestrCentroid(Path{{5, 5}, {5, 5}, {5, 5}}), IntPoint(0, 0));
    EXPECT_THROW(BoostGeo::getLinestrCentroid(Path{}), boost::geometry::centroid_exception);
    EXPECT_EQ(BoostGeo::getLinestrsCentroid(Paths{{{0, 0}, {100, 0}}, {{0, 100}, {100, 100}}}), IntPoint(50, 50));
    EXPECT_EQ(BoostGeo::getPolysCentroid(Paths{square(0, 0, 100)}), IntPoint(50, 50));

    // The squares are 30 apart; when they overlap the distance is 0, and empty input throws.
    EXPECT_DOUBLE_EQ(BoostGeo::getPolysPolysDist(Paths{square(0, 0, 100)}, Paths{square(130, 0, 100)}), 30.0);
    EXPECT_DOUBLE_EQ(BoostGeo::getPolysPolysDist(Paths{square(0, 0, 100)}, Paths{square(50, 0, 100)}), 0.0);
    EXPECT_THROW(BoostGeo::getPolysPolysDist(Paths{}, Paths{square(0, 0, 1)}), boost::geometry::empty_input_exception);

    // The ring's orientation does not matter.
    EXPECT_TRUE(BoostGeo::isCoveredByRing(square(10, 10, 10), reversed(square(0, 0, 100))));
    EXPECT_TRUE(BoostGeo::isCoveredByRing(square(0, 0, 10), square(0, 0, 100))); // touching counts
    EXPECT_FALSE(BoostGeo::isCoveredByRing(square(95, 10, 10), square(0, 0, 100)));
}

TEST(PolygonToolkit, SvgDebugPicture)
{
    const std::string name = ::testing::TempDir() + "support_debug_7.svg";
    // The name is built from the printf-style format and its arguments, giving the same path as
    // name above.
    Polygon::saveSvg(Paths{square(0, 0, 10000)}, true, 2.0f, 0.5f, "%ssupport_debug_%d.svg",
                     ::testing::TempDir().c_str(), 7);
    std::ifstream in(name);
    std::stringstream text;
    text << in.rdbuf();
    // The 10000-wide square at scale 2.0 gives a picture 20000 px wide.
    EXPECT_NE(text.str().find("<svg width=\"20000px\""), std::string::npos);
    size_t lines = 0;
    for (size_t pos = text.str().find("<line"); pos != std::string::npos; pos = text.str().find("<line", pos + 1))
        ++lines;
    // One line element is written for each of the square's four edges.
    EXPECT_EQ(lines, 4u);
    std::remove(name.c_str());
    // A file that cannot be opened raises std::runtime_error.
    EXPECT_THROW(Polygon::saveSvg(Paths{}, true, 1.0f, 1.0f, "/nonexistent-dir/x.svg"), std::runtime_error);
}

} // namespace

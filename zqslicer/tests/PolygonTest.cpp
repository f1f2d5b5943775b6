/*
 * Google Test cases for the Polygon static helpers and the BoostGeo wrappers, using integer
 * squares whose numbers can be checked by hand. They cover signed areas and lengths,
 * point-in-polygon rules on boundaries, booleans and offsets, point reduction, cleanups, splitting
 * nested rings, distance and cover tests, and debug SVG output. square yields counter-clockwise
 * rings with positive area, and reversed turns them into holes.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "ZqsBoostGeo.h"
#include "ZqsPolygon.h"

using namespace zqslicer;

namespace {

Path square(int64_t x, int64_t y, int64_t s) { return {{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}}; }
Path reversed(Path p) { return Path(p.rbegin(), p.rend()); }
const double kPi = 3.14159265358979323846;

} // namespace

TEST(Polygon, MeasuresOfKnownShapes)
{
    Paths withHole{square(0, 0, 1000), reversed(square(250, 250, 500))};
    EXPECT_DOUBLE_EQ(Polygon::area(square(0, 0, 1000)), 1e6);
    EXPECT_DOUBLE_EQ(Polygon::area(reversed(square(0, 0, 1000))), -1e6);
    // Signed areas add up: 1e6 minus the 500 × 500 hole gives 750000. The list of shapes adds the
    // 10 × 10 square, for 750100.
    EXPECT_DOUBLE_EQ(Polygon::area(withHole), 750000);
    EXPECT_DOUBLE_EQ(Polygon::area(std::vector<Paths>{withHole, {square(0, 0, 10)}}), 750100);
    EXPECT_DOUBLE_EQ(Polygon::length(square(0, 0, 1000), true), 4000);
    // An open length omits the closing edge, 3000 instead of 4000; a single point has length 0.
    EXPECT_DOUBLE_EQ(Polygon::length(square(0, 0, 1000), false), 3000);
    EXPECT_DOUBLE_EQ(Polygon::length(withHole, true), 6000);
    EXPECT_DOUBLE_EQ(Polygon::length(Path{{0, 0}}, true), 0);
    // This is twice the signed triangle area: the half-square of side 10 has area 50, so 100,
    // positive for counter-clockwise order.
    EXPECT_DOUBLE_EQ(Polygon::signedArea2({0, 0}, {10, 0}, {0, 10}), 100);
    AABB2i b = Polygon::aabb(withHole);
    EXPECT_EQ(b.minX, 0);
    EXPECT_EQ(b.maxY, 1000);
    EXPECT_TRUE(Polygon::aabb(Paths{}).isEmpty());
}

TEST(Polygon, PointTests)
{
    Path ring = square(0, 0, 1000);
    Paths poly{ring, reversed(square(250, 250, 500))};
    EXPECT_TRUE(Polygon::pointInPolygon(ring, {500, 500}));
    // Boundary points count as outside for a single ring. For a multi-ring polygon they count as
    // inside, on the outer ring and on a hole's ring alike.
    EXPECT_FALSE(Polygon::pointInPolygon(ring, {0, 500}));   // on the ring: outside
    EXPECT_TRUE(Polygon::pointInPolygon(poly, {0, 500}));    // on the outer ring: inside
    EXPECT_FALSE(Polygon::pointInPolygon(poly, {500, 500})); // in the hole
    EXPECT_TRUE(Polygon::pointInPolygon(poly, {250, 500}));  // on the hole's ring: inside
    EXPECT_TRUE(Polygon::pointInPolygon(poly, {100, 100}));
    EXPECT_FALSE(Polygon::pointInPolygon(Paths{}, {0, 0}));
}

TEST(Polygon, BooleansAndOffsets)
{
    Paths a{square(0, 0, 1000)}, b{square(500, 0, 1000)};
    EXPECT_DOUBLE_EQ(Polygon::area(Polygon::union_(a, b)), 1.5e6);
    EXPECT_DOUBLE_EQ(Polygon::area(Polygon::intersect(a, b)), 0.5e6);
    EXPECT_DOUBLE_EQ(Polygon::area(Polygon::difference(a, b)), 0.5e6);
    EXPECT_DOUBLE_EQ(Polygon::area(Polygon::union_(Paths{square(0, 0, 1000), square(500, 0, 1000)})), 1.5e6);
    EXPECT_TRUE(Polygon::union_(Paths{}).empty());
    // Miter corners stay square; round corners add a quarter circle each.
    EXPECT_DOUBLE_EQ(Polygon::area(Polygon::offset(a, 100)), 1200.0 * 1200.0);
    // Round joins add four 1000 × 100 strips and four quarter circles of radius 100, π·1e4. The
    // tolerance allows for the arcs being polygon approximations.
    EXPECT_NEAR(Polygon::area(Polygon::offset(a, 100, JT_ROUND)), 1e6 + 4e5 + kPi * 1e4, 50);
    EXPECT_DOUBLE_EQ(Polygon::area(Polygon::offset(a, -100)), 800.0 * 800.0);
    // The second distance is applied after the first, a net 50 per side, giving 1100. With a
    // fourth argument of 10, the sides end 60 out, giving 1120.
    EXPECT_DOUBLE_EQ(Polygon::area(Polygon::offset(a, 100, -50)), 1100.0 * 1100.0);
    EXPECT_DOUBLE_EQ(Polygon::area(Polygon::offset(a, 100, -50, 10)), 1120.0 * 1120.0);
    // Shrinking a 1000 square by 600 per side leaves nothing.
    EXPECT_TRUE(Polygon::offset(a, -600).empty());
    // A sharp spike is cut at twice the offset by the miter limit.
    Paths spike{{{0, 0}, {10000, 0}, {0, 100}}};
    AABB2i sb = Polygon::aabb(Polygon::offset(spike, 100));
    EXPECT_LE(sb.maxX, 10000 + 2 * 100 + 1);
    Paths opt = Polygon::offsetOptimized(a, 100, 10);
    ASSERT_EQ(opt.size(), 1u);
    EXPECT_EQ(opt[0].size(), 4u);
}

TEST(Polygon, PointReduction)
{
    // Three collinear points: the first goes by area, then the pair is tested against tol.
    Path line{{0, 0}, {50, 0}, {100, 0}};
    Path p = line;
    Polygon::optimizePolygon(p, 10);
    // At tolerance 10 only the first point goes; at 60 the remaining pair is dropped too.
    EXPECT_EQ(p, (Path{{50, 0}, {100, 0}}));
    p = line;
    Polygon::optimizePolygon(p, 60);
    EXPECT_TRUE(p.empty());
    // A square keeps its corners.
    p = square(0, 0, 1000);
    Polygon::optimizePolygon(p, 1);
    EXPECT_EQ(p, square(0, 0, 1000));
    // With tol 0 only straight-through points go.
    p = {{0, 0}, {500, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    Polygon::optimizePolygon(p, 0);
    EXPECT_EQ(p, square(0, 0, 1000));
    // Small wiggles along an edge vanish at tolerance 100 µm.
    Path wiggly;
    for (int x = 0; x < 10000; x += 100) wiggly.push_back({x, (x / 100) % 2 ? 5 : 0});
    wiggly.push_back({10000, 10000});
    wiggly.push_back({0, 10000});
    Polygon::optimizePolygon(wiggly, 100);
    // The bottom edge has 100 points zig-zagging by 5 µm. The result must keep the 10000 × 10000
    // area within 1%.
    EXPECT_LT(wiggly.size(), 30u);
    EXPECT_NEAR(Polygon::area(wiggly), 1e8, 1e8 * 0.01);
    Path one{{5, 5}};
    Polygon::optimizePolygon(one, 10);
    EXPECT_TRUE(one.empty());
    Paths many{square(0, 0, 1000), {{0, 0}, {1, 0}}, line};
    Polygon::optimizePolygons(many, 10);
    // Only the square survives; the two-point path and the collinear line are removed.
    EXPECT_EQ(many.size(), 1u);
}

TEST(Polygon, CleanUps)
{
    Paths paths{square(0, 0, 10), {}, square(0, 0, 100), square(0, 0, 20)};
    Paths keep = paths;
    Polygon::removeTinyPolygon(keep, 0);
    EXPECT_EQ(keep.size(), 4u);
    // Polygons with area below 400 and the empty path are removed, and order is kept; a limit of 0
    // removes nothing.
    Polygon::removeTinyPolygon(paths, 400);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0], square(0, 0, 100));
    EXPECT_EQ(paths[1], square(0, 0, 20)); // area exactly 400 stays
    Paths elems{{{0, 0}}, square(0, 0, 5), {{0, 0}, {1, 1}}};
    // Paths with fewer than 3 points are removed.
    Polygon::removeInvalidElem(elems, 3);
    EXPECT_EQ(elems, Paths{square(0, 0, 5)});
    Paths nested{square(0, 0, 1000), reversed(square(100, 100, 800)), square(200, 200, 100)};
    // The hole and the island inside it are both dropped, leaving the outer square.
    Polygon::removeInnerPolys(nested);
    ASSERT_EQ(nested.size(), 1u);
    EXPECT_DOUBLE_EQ(Polygon::area(nested), 1e6);
}

TEST(Polygon, NestingSplits)
{
    auto two = Polygon::split(Paths{square(0, 0, 100), square(500, 0, 100)});
    EXPECT_EQ(two.size(), 2u);
    Paths nested{square(0, 0, 1000), reversed(square(100, 100, 800)), square(300, 300, 100)};
    auto parts = Polygon::split(nested);
    ASSERT_EQ(parts.size(), 2u);
    ASSERT_EQ(parts[0].size(), 1u); // the island first
    EXPECT_DOUBLE_EQ(Polygon::area(parts[0]), 1e4);
    ASSERT_EQ(parts[1].size(), 2u);
    // The outer square keeps its 800 × 800 hole: 1e6 − 640000.
    EXPECT_DOUBLE_EQ(Polygon::area(parts[1]), 1e6 - 640000);
    EXPECT_GT(Polygon::area(parts[1][0]), 0);
    EXPECT_LT(Polygon::area(parts[1][1]), 0);

    // Each nesting depth becomes one level: the outer square, the hole, the island.
    auto levels = Polygon::split2levels(nested);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].size(), 1u);
    EXPECT_EQ(levels[1].size(), 1u);
    EXPECT_EQ(levels[2].size(), 1u);
    EXPECT_TRUE(Polygon::split2levels(Paths{}).empty());

    Paths outers, inners;
    Polygon::splitOuterInner(Paths{square(0, 0, 1000), reversed(square(100, 100, 800))}, outers, inners);
    ASSERT_EQ(outers.size(), 1u);
    ASSERT_EQ(inners.size(), 1u);
    EXPECT_DOUBLE_EQ(Polygon::area(outers[0]), 1e6);
    // The hole comes back with positive area, so inners are returned with the opposite
    // orientation.
    EXPECT_DOUBLE_EQ(Polygon::area(inners[0]), 640000);
}

TEST(Polygon, BoostGeometryMeasures)
{
    Path tri{{0, 0}, {100, 0}, {0, 100}};
    EXPECT_EQ(BoostGeo::simplify_ring(tri, 1000), tri);
    Path wobbly{{0, 0}, {500, 3}, {1000, 0}, {1000, 1000}, {0, 1000}};
    // Only the 3 µm bump lies within tolerance 10 and is removed. A negative tolerance returns the
    // ring unchanged.
    EXPECT_EQ(BoostGeo::simplify_ring(wobbly, 10).size(), 4u);
    EXPECT_EQ(BoostGeo::simplify_ring(wobbly, -1), wobbly);
    IntPoint c = BoostGeo::get_centroid(Paths{square(0, 0, 1000)});
    EXPECT_EQ(c.X, 500);
    EXPECT_EQ(c.Y, 500);
    EXPECT_EQ(BoostGeo::get_centroid(Paths{}), IntPoint(0, 0));
    Paths a{square(0, 0, 1000)}, far{square(1500, 0, 1000)}, touching{square(1000, 0, 1000)};
    EXPECT_DOUBLE_EQ(BoostGeo::get_poly_poly_dist(a, far), 500);
    EXPECT_DOUBLE_EQ(BoostGeo::get_poly_poly_dist(a, touching), 0);
    // The distance to an empty polygon set is 0, yet an empty set never intersects.
    EXPECT_DOUBLE_EQ(BoostGeo::get_poly_poly_dist(a, Paths{}), 0);
    EXPECT_TRUE(BoostGeo::is_intersect_poly_poly(a, touching));
    EXPECT_FALSE(BoostGeo::is_intersect_poly_poly(a, far));
    EXPECT_FALSE(BoostGeo::is_intersect_poly_poly(a, Paths{}));
    EXPECT_TRUE(BoostGeo::is_covered_by_ring(square(100, 100, 10), square(0, 0, 1000)));
    EXPECT_TRUE(BoostGeo::is_covered_by_ring(square(0, 0, 1000), square(0, 0, 1000)));
    EXPECT_FALSE(BoostGeo::is_covered_by_ring(square(900, 900, 200), square(0, 0, 1000)));
    Paths holed{square(0, 0, 1000), reversed(square(100, 100, 800))};
    // This small square lies inside the hole (100..900), so it is not covered. The 10..60 square
    // lies in the solid band.
    EXPECT_FALSE(BoostGeo::is_covered_by_poly(Paths{square(400, 400, 10)}, holed));
    EXPECT_TRUE(BoostGeo::is_covered_by_poly(Paths{square(10, 10, 50)}, holed));
}

TEST(Polygon, DebugSvgWriters)
{
    // mkstemp replaces the X characters and creates the file. It is closed at once so the writer
    // can reopen it by name.
    char name[] = "/tmp/zqslicer-svg-XXXXXX";
    int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    Polygon::exportPolygonSvg(Paths{square(0, 0, 1000)}, name, 0.01f);
    FILE* f = fopen(name, "rb");
    ASSERT_TRUE(f);
    char buf[4096];
    // Only the first 4096 bytes are read, so the tail check relies on the whole file fitting.
    size_t n = fread(buf, 1, sizeof(buf), f);
    fclose(f);
    std::string text(buf, n);
    EXPECT_NE(text.find("width=\"2000px\""), std::string::npos);
    EXPECT_NE(text.find("<line x1=\"995.00\" y1=\"1005.00\" x2=\"995.00\" y2=\"995.00\""), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 7), "</svg>\n");
    unlink(name);
    // A path in a missing directory makes the writer throw std::runtime_error.
    EXPECT_THROW(Polygon::exportPathSvg(Paths{}, "/nonexistent/dir/x.svg", 1), std::runtime_error);
}

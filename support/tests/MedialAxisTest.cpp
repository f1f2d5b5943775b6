#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "MedialAxis.h"
#include "SupportPolygon.h"

using namespace support;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

namespace {

// Millimetres to units.
ClipperLib::cInt u(double mm) { return static_cast<ClipperLib::cInt>(std::llround(mm * 10000)); }

Path polygonMM(std::initializer_list<std::pair<double, double>> pts)
{
    Path p;
    for (const auto& q : pts) p.emplace_back(u(q.first), u(q.second));
    return p;
}

double totalLength(const Paths& lines)
{
    double sum = 0;
    for (const Path& l : lines) sum += Polygon::length(l, false);
    return sum / 10000.0;
}

// Distance from a point to the nearest edge of the part, in mm.
double boundaryDistance(const Paths& part, const IntPoint& p)
{
    double best = 1e30;
    for (const Path& path : part)
        for (size_t i = 0; i < path.size(); ++i) {
            const IntPoint& a = path[i];
            const IntPoint& b = path[(i + 1) % path.size()];
            const double dx = double(b.X - a.X), dy = double(b.Y - a.Y);
            double t = ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / (dx * dx + dy * dy);
            t = std::max(0.0, std::min(1.0, t));
            best = std::min(best, std::hypot(a.X + t * dx - p.X, a.Y + t * dy - p.Y));
        }
    return best / 10000.0;
}

TEST(MedialAxis, ThinRectangleGivesOneStraightLine)
{
    const Paths part{polygonMM({{0, 0}, {40, 0}, {40, 2}, {0, 2}})};
    Paths lines{{{1, 1}}}; // cleared first
    MedialAxis axis;
    axis.construct(part, 18000, lines);
    ASSERT_EQ(lines.size(), 1u);
    for (const IntPoint& p : lines[0]) EXPECT_NEAR(p.Y, 10000, 1);
    AABB2i box = Polygon::aabb(lines);
    // The fans at both ends are merged into straight extensions to the short sides.
    EXPECT_NEAR(box.minX, 0, 2);
    EXPECT_NEAR(box.maxX, 400000, 2);
    EXPECT_NEAR(totalLength(lines), 40.0, 0.01);
}

TEST(MedialAxis, LShapeFollowsBothArms)
{
    const Paths part{polygonMM({{0, 0}, {20, 0}, {20, 2}, {2, 2}, {2, 20}, {0, 20}})};
    Paths lines;
    MedialAxis().construct(part, 18000, lines);
    ASSERT_EQ(lines.size(), 1u); // the 1.66 mm stub to the outer corner is pruned
    // Both arms end to end, cutting the elbow through the junction at (1.17, 1.17).
    EXPECT_NEAR(totalLength(lines), 18.0 + 18.0 + 2 * std::hypot(0.1716, 0.8284), 0.01);
    // Inner points keep 1 mm from the sides (the junction about 1.17 mm from the reflex corner).
    for (size_t i = 1; i + 1 < lines[0].size(); ++i) {
        EXPECT_GE(boundaryDistance(part, lines[0][i]), 0.99) << i;
        EXPECT_LE(boundaryDistance(part, lines[0][i]), 1.18) << i;
    }
}

TEST(MedialAxis, ShortSideArmIsPruned)
{
    // A 2 mm wide bar with a 1 mm arm sticking out of its middle (length under the pruning length).
    const Paths part{polygonMM({{0, 0}, {30, 0}, {30, 2}, {16, 2}, {16, 3}, {14, 3}, {14, 2}, {0, 2}})};
    Paths pruned;
    MedialAxis().construct(part, 18000, pruned);
    ASSERT_EQ(pruned.size(), 1u);
    // The line bends towards the wider middle but does not go up the arm.
    for (const IntPoint& p : pruned[0]) EXPECT_LE(p.Y, 15000);
    // With a tiny pruning length the arm survives as a branch of its own.
    Paths kept;
    MedialAxis().construct(part, 10, kept);
    double highest = 0;
    for (const Path& l : kept)
        for (const IntPoint& p : l) highest = std::max(highest, double(p.Y));
    EXPECT_GT(highest, 15000);
}

TEST(MedialAxis, ThinAnnulusKeepsItsCircle)
{
    Path outer, inner;
    const double pi = 3.14159265358979323846;
    for (int k = 0; k < 96; ++k) {
        const double a = 2 * pi * k / 96;
        outer.emplace_back(u(11 * std::cos(a)), u(11 * std::sin(a)));
        inner.emplace_back(u(9 * std::cos(-a)), u(9 * std::sin(-a)));
    }
    Paths lines;
    MedialAxis().construct(Paths{outer, inner}, 18000, lines);
    ASSERT_FALSE(lines.empty());
    // The centre circle of radius 10 mm survives as open lines.
    EXPECT_NEAR(totalLength(lines), 2 * pi * 10 * std::cos(pi / 96), 1.0);
    for (const Path& l : lines)
        for (const IntPoint& p : l) EXPECT_NEAR(std::hypot(double(p.X), double(p.Y)) / 10000.0, 10.0, 0.05);
}

TEST(MedialAxis, DegenerateInputGivesNoLines)
{
    Paths lines{{{1, 1}}};
    MedialAxis axis;
    axis.construct(Paths{}, 100, lines);
    EXPECT_TRUE(lines.empty());
    axis.construct(Paths{{{0, 0}, {0, 0}, {0, 0}}}, 100, lines);
    EXPECT_TRUE(lines.empty());
    axis.construct(Paths{{{0, 0}, {100, 0}}}, 100, lines);
    EXPECT_TRUE(lines.empty() || totalLength(lines) < 0.02);
    // The same object can be used again.
    axis.construct(Paths{polygonMM({{0, 0}, {10, 0}, {10, 1}, {0, 1}})}, 100, lines);
    EXPECT_EQ(lines.size(), 1u);
}

TEST(MedialAxis, CoordinatesRoundByAddingAHalf)
{
    // Centre line of a 2-unit strip lies at y = 1 (exactly), of a 3-unit strip at 1.5 -> 2.
    Paths lines;
    MedialAxis().construct(Paths{{{0, 0}, {1000, 0}, {1000, 3}, {0, 3}}}, 10, lines);
    ASSERT_FALSE(lines.empty());
    for (const IntPoint& p : lines[0]) EXPECT_EQ(p.Y, 2);
    MedialAxis().construct(Paths{{{-1000, -3}, {0, -3}, {0, 0}, {-1000, 0}}}, 10, lines);
    ASSERT_FALSE(lines.empty());
    for (const IntPoint& p : lines[0]) EXPECT_EQ(p.Y, -1); // -1.5 + 0.5 truncated toward zero
}

} // namespace

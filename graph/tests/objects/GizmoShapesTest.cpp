/*
 * Checks the geometry and state of the gizmo shapes through tables of cases. It covers the angle a
 * ring reads from a point in its plane, which of the six move arrows show and at what length, and
 * which rotation rings a flag set shows. It also covers how a sector's sweep is brought within one
 * turn, and that radius and size setters ignore tiny changes.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "AngleShape.h"
#include "AxisArrow.h"
#include "Circle.h"
#include "RotateCircle.h"

namespace {

using graph::AxisArrow;
using graph::RotateCircle;
using zqmesh::Vector3;

TEST(GizmoShapes, RingAngleOfAPlanePoint)
{
    struct Case {
        float x, y, degrees;
    };
    // A point straight above or below the centre gives 90 or -90, never 270.
    const Case cases[] = {{1, 0, 0},       {1, 1, 45},         {0, 1, 90},        {-1, 1, 135},
                          {-1, 0, 180},    {-1, -1, 225},      {1, -1, 315},      {0, -1, -90},
                          {0.0005f, -1, -90}, {-0.0005f, 2, 90}, {0, 0, -90},       {3, -0.0001f, 359.998f}};
    // Angles run counterclockwise from +x, so (1, -1) reads 315 but (0, -1) reads -90. Points
    // within 0.0005 of the vertical axis count as on it, the origin takes the -90 case, and a
    // point a hair below +x stays just under 360.
    for (const Case& c : cases)
        EXPECT_NEAR(graph::Circle::getDegreeValue(Vector3(c.x, c.y, 0)), c.degrees, 1e-3f) << c.x << ", " << c.y;
}

TEST(GizmoShapes, MoveArrowsFollowTheSignedLengths)
{
    struct Case {
        Vector3 lengths;
        // Shown length of +x, -x, +y, -y, +z, -z; 0 for hidden.
        float shown[6];
    };
    // Each signed length shows the arrow on its sign's side at its magnitude and hides the
    // opposite one. Magnitudes of 0.0009 and below hide both arrows, while 0.002 still shows.
    const Case cases[] = {
        {{5, -3, 0.0005f}, {5, 0, 0, 3, 0, 0}},
        {{-0.0009f, 0, 12.5f}, {0, 0, 0, 0, 12.5f, 0}},
        {{0.002f, -0.002f, -7}, {0.002f, 0, 0, 0.002f, 0, 7}},
        {{0, 0, 0}, {0, 0, 0, 0, 0, 0}},
    };
    AxisArrow arrows(Vector3::zero, Vector3::zero);
    // Every arrow in its axis colour.
    for (int d = 0; d < 6; ++d) {
        const graph::Color& c = arrows.arrow(static_cast<AxisArrow::Direction>(d)).normalColor();
        EXPECT_EQ(c.r, d / 2 == 0 ? 1.0f : 0.0f) << d;
        EXPECT_EQ(c.g, d / 2 == 1 ? 1.0f : 0.0f) << d;
        EXPECT_EQ(c.b, d / 2 == 2 ? 1.0f : 0.0f) << d;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lengths.x << ", " << c.lengths.y << ", " << c.lengths.z);
        arrows.setLengths(c.lengths);
        arrows.updateArrows();
        for (int d = 0; d < 6; ++d) {
            const graph::Arrow& a = arrows.arrow(static_cast<AxisArrow::Direction>(d));
            EXPECT_EQ(a.isShown(), c.shown[d] > 0.0f) << d;
            if (c.shown[d] > 0.0f) {
                EXPECT_FLOAT_EQ(a.length(), c.shown[d]) << d;
            }
        }
    }
}

TEST(GizmoShapes, RingsShownByFlags)
{
    struct Case {
        int flags;
        bool x, y, z;
    };
    // The flags form a bit set, 1 for x, 2 for y and 4 for z; zero shows all three rings.
    const Case cases[] = {{0, true, true, true},   {4, false, false, true}, {1 | 2, true, true, false},
                          {1, true, false, false}, {2 | 4, false, true, true}};
    RotateCircle rings(20.0f);
    EXPECT_FALSE(rings.isShown());
    for (const Case& c : cases) {
        // Clearing the redraw flag first proves that each show call sets it anew.
        rings.setRedraw(false);
        rings.show(c.flags);
        EXPECT_TRUE(rings.needRedraw()) << c.flags;
        EXPECT_EQ(rings.isAxisShown(RotateCircle::AXIS_X), c.x) << c.flags;
        EXPECT_EQ(rings.isAxisShown(RotateCircle::AXIS_Y), c.y) << c.flags;
        EXPECT_EQ(rings.isAxisShown(RotateCircle::AXIS_Z), c.z) << c.flags;
    }
    // The arc is shown just before hide, so the check below proves that hide takes the arc down
    // too.
    rings.showAngleArc();
    rings.hide();
    EXPECT_FALSE(rings.isShown());
    EXPECT_FALSE(rings.isAngleArcShown());

    // A radius passes to the rings and the sector; a tube size to the rings only.
    rings.setRadius(33.0f);
    rings.setSize(1.5f);
    EXPECT_EQ(rings.ring(RotateCircle::AXIS_Y).radius(), 33.0f);
    EXPECT_EQ(rings.ring(RotateCircle::AXIS_Z).size(), 1.5f);
    EXPECT_EQ(rings.angleArc().radius(), 33.0);
    // Without a picked ring there is no point to read and the colour is white.
    zqmesh::Vector3 p;
    float angle = 12.0f;
    EXPECT_FALSE(rings.getIntersectPointAndDegree(zqmesh::Vector2(5, 5), p, angle));
    EXPECT_EQ(angle, 12.0f);
    const graph::Color white = rings.getRotateAxisColor();
    // The check takes white as the four channels adding up to 4.
    EXPECT_EQ(white.r + white.g + white.b + white.a, 4.0f);
}

TEST(GizmoShapes, SectorSweepStaysWithinOneTurn)
{
    struct Case {
        float begin, end, degree;
    };
    // The sweep is end minus begin brought within one turn: 365 gives 5, 359.9995 gives -0.0005
    // and -370 gives -10, while 359.5 and -290 are kept as they are.
    const Case cases[] = {{10, 375, 5}, {10, 369.9995f, -0.0005f}, {300, -70, -10}, {0, 359.5f, 359.5f},
                          {90, -200, -290}};
    RotateCircle rings(20.0f);
    for (const Case& c : cases) {
        rings.setBeginAngleArc(c.begin);
        rings.setEndAngleArc(c.end);
        EXPECT_NEAR(rings.angleArc().degree(), c.degree, 1e-3) << c.begin << " to " << c.end;
        // The float form leaves the end angle where the begin put it.
        EXPECT_EQ(rings.endAngle(), c.begin);
    }
}

TEST(GizmoShapes, SectorAndRingSizesIgnoreTinyChanges)
{
    graph::AngleShape sector(10.0f, 0.0f);
    sector.clearChanged();
    // A change of 0.0005 counts as none, and zero or negative radii are refused, so the radius
    // stays 10 and the changed flag stays clear each time.
    for (float r : {10.0005f, 0.0f, -4.0f}) {
        sector.setRadius(r);
        EXPECT_EQ(sector.radius(), 10.0) << r;
        EXPECT_FALSE(sector.isChanged()) << r;
    }
    sector.setRadius(12.0f);
    EXPECT_EQ(sector.radius(), 12.0);
    EXPECT_TRUE(sector.isChanged());
    sector.clearChanged();
    // A negative degree is kept as given, unlike a negative radius.
    sector.setDegree(-30.0f);
    EXPECT_EQ(sector.degree(), -30.0);
    EXPECT_TRUE(sector.isChanged());

    graph::Circle ring(10.0f, 0.5f);
    // Changes of 0.0008 in radius and 0.0009 in tube size leave the ring as it was.
    ring.setRadius(10.0008f);
    ring.setSize(0.5009f);
    EXPECT_EQ(ring.radius(), 10.0f);
    EXPECT_EQ(ring.size(), 0.5f);
}

} // namespace

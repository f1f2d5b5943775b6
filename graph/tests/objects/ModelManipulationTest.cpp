/*
 * Exercises ModelManipulation's move, rotate and scale drags on a scene holding a picked 10 mm
 * cube. It covers how the model follows the mouse while dragging, the gizmos and drag texts shown
 * meanwhile, the single undoable command each finished drag leaves in the shared command history,
 * ring picking, and what the scene draws. The fixture builds and picks the cube, creates the
 * manipulation and attaches it to the scene, and it clears the history before and after each test.
 * A drag is driven by setDraggingMode, then a scene render for rotation so the rings can be
 * picked, then beginDrag, any number of drag calls, and endDrag, which is when the command is
 * recorded. Helpers turn scene points into rounded window pixels, read numbers out of drag texts
 * and compare matrices.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <QRegularExpression>
#include <gtest/gtest.h>

#include "CommandManager.h"
#include "ModelManipulation.h"
#include "RenderSlcData.h"
#include "SceneViewFixture.h"
#include "SlcModel.h"
#include "SlcStacks.h"

namespace {

using graph::DraggingMode;
using graph::ModelManipulation;
using graph::RotateCircle;
using graphtest::picks;
using graphtest::Pixel;
using zqmesh::AABB;
using zqmesh::Matrix4;
using zqmesh::Vector2;
using zqmesh::Vector3;

// The one CommandManager shared by all tests, which is why SetUp and TearDown clear it.
graph::CommandManager* history() { return graph::Singleton<graph::CommandManager>::instance(); }

// The number in a drag text ("X = 12.34mm", "-56.78°"); NaN when there is none.
double numberIn(const QString& text)
{
    // Only a number with a decimal point matches, and only the first one: "X = 12.34mm" gives
    // 12.34 and "-56.78°" gives -56.78, while "12mm" gives NaN, which then fails any EXPECT_NEAR.
    const QRegularExpressionMatch m = QRegularExpression("(-?[0-9]+\\.[0-9]+)").match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : std::nan("");
}

bool finite(const Matrix4& m)
{
    // Checks all 16 entries; a single NaN or infinity makes the result false.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (!std::isfinite(m[r][c]))
                return false;
    return true;
}

float largestDifference(const Matrix4& a, const Matrix4& b)
{
    // Starts at 0, so identical matrices give 0; the result is the largest absolute entry-wise
    // difference.
    float d = 0.0f;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) d = std::max(d, std::fabs(a[r][c] - b[r][c]));
    return d;
}

// The model's turn about z, in degrees from 0 to 360.
float turnAboutZ(const graph::ModelPtr& model)
{
    const zqmesh::Matrix3 r = model->rotation();
    // atan2 of the rotated x axis's y and x parts gives -180 to 180 degrees; a negative angle gets
    // 360 added, so -90 becomes 270. This reads as a turn about z only when the rotation is about
    // z alone.
    float a = std::atan2(r[1][0], r[0][0]) * 180.0f / static_cast<float>(M_PI);
    return a < 0.0f ? a + 360.0f : a;
}

// A 10 mm cube picked in the 640 x 480 view of a 100 x 80 x 120 volume, with
// the manipulation attached to the scene and an empty undo history.
class ManipulationGl : public graphtest::SceneViewTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first so that s exists for the steps below.
        SceneViewTest::SetUp();
        history()->clearAllCommand();
        cube = graphtest::cubeModel("cube");
        s->addModel(cube);
        picks()->addModel(cube);
        // The manipulation is built on the scene and then registered with it, and the scene draws
        // it in model editing.
        m = std::make_unique<ModelManipulation>(s);
        s->setModelManipulation(m.get());
    }

    void TearDown() override
    {
        // The manipulation goes first, then the selection and any command left in the history, so
        // nothing carries over to the next test.
        m.reset();
        picks()->clearModel();
        history()->clearAllCommand();
        SceneViewTest::TearDown();
    }

    // The pixel under a scene point, as a mouse gives it.
    Vector2 window(const Vector3& p) const
    {
        const Vector3 w = s->sceneToViewport(p);
        // Rounded to whole pixels as a mouse gives them, which is why move results are checked
        // only to within pixel sizes.
        return Vector2(std::round(w.x), std::round(w.y));
    }

    // How far apart on the plane z = h two neighbouring pixels at p are.
    float pixelOnPlate(const Vector2& p, float h) const
    {
        const Vector3 a = s->getPointOnXYPlane(p, h, false).point;
        const Vector3 b = s->getPointOnXYPlane(p + Vector2(1, 0), h, false).point;
        const Vector3 c = s->getPointOnXYPlane(p + Vector2(0, 1), h, false).point;
        // The larger of the steps to the right and the upward neighbour, used as the tolerance for
        // a pixel of rounding.
        return std::max(a.distance(b), a.distance(c));
    }

    // begin at the first point, a drag to each of the others.
    void drag(const std::vector<Vector2>& points, bool vertical = false)
    {
        m->beginDrag(points.front());
        // Every drag after the first point uses the same vertical flag; ending the drag is left to
        // the caller.
        for (size_t i = 1; i < points.size(); ++i) m->drag(points[i], vertical);
    }

    // Points along the ring of the z axis, in degrees from its x axis.
    Vector2 onZRing(float degrees) const
    {
        const float a = degrees * static_cast<float>(M_PI) / 180.0f;
        const RotateCircle& rings = m->rotateGizmo();
        // Uses the rings' current centre and radius, so it is valid only once rotate mode has
        // sized the rings; the point lies in the ring's plane at the centre's height.
        return window(rings.center() + Vector3(rings.radius() * std::cos(a), rings.radius() * std::sin(a), 0));
    }

    // Searches the pixels around (x, y) for the colour.
    static bool colourNear(const std::vector<unsigned char>& px, const Vector2& at, const graph::Color& c,
                           int reach = 2, int tolerance = 8)
    {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                // Searches a square of (2 * reach + 1)² pixels, which is 25 for reach 2 and the
                // single pixel for reach 0; pixels off the frame are skipped.
                const int x = static_cast<int>(at.x) + dx, y = static_cast<int>(at.y) + dy;
                if (x < 0 || y < 0 || x >= kWidth || y >= kHeight)
                    continue;
                // Frames are rows of kWidth RGBA pixels, four bytes each.
                const size_t i = 4 * (static_cast<size_t>(y) * kWidth + x);
                if (graphtest::sameRgb({px[i], px[i + 1], px[i + 2], px[i + 3]}, c, tolerance))
                    return true;
            }
        return false;
    }

    graph::ModelPtr cube;
    // Owned by the fixture; tests that put another manipulation in the scene leave this one
    // detached.
    std::unique_ptr<ModelManipulation> m;
};

TEST_F(ManipulationGl, MoveDragFollowsThePlate)
{
    m->setDraggingMode(graph::DM_MOVE);
    const Matrix4 before = cube->transformedMatrix();
    const Vector3 t0 = cube->translation();
    const Vector3 from(2, 1, 0), to(22, -9, 0);
    const Vector2 a = window(from), b = window(to);
    std::vector<Vector2> path;
    // Six points in five equal steps from a to b, so the live move is checked after several drags
    // rather than one jump.
    for (int i = 0; i <= 5; ++i) path.push_back(a + (b - a) * (i / 5.0f));
    drag(path);
    // The drag is still pending: nothing is recorded until endDrag.
    EXPECT_TRUE(m->isDragPending());
    EXPECT_TRUE(m->moveGizmo().isShown());

    // Moved live by the distance between the plate points, within the rounding to pixels.
    const Vector3 moved = cube->translation() - t0;
    // Both ends were rounded to pixels, so the offset (20, -10) is allowed 1.5 times the larger
    // pixel size on the plate.
    const float pixel = std::max(pixelOnPlate(a, 0), pixelOnPlate(b, 0));
    EXPECT_NEAR(moved.x, to.x - from.x, 1.5f * pixel);
    EXPECT_NEAR(moved.y, to.y - from.y, 1.5f * pixel);
    // A plate drag never changes z.
    EXPECT_EQ(moved.z, 0.0f);
    // The gizmo runs from the models' bottom centre at the begin, by the offset.
    EXPECT_LT(m->moveGizmo().origin().length(), 1e-4f);
    EXPECT_LT((m->moveGizmo().lengths() - moved).length(), 1e-4f);

    // The texts: the moved axes at the projected arrow ends, in the axis colours.
    const graph::AxisType axes[2] = {graph::AT_X, graph::AT_Y};
    for (graph::AxisType axis : axes) {
        const graph::TextInfo& t = m->dragText(axis);
        const float value = axis == graph::AT_X ? moved.x : moved.y;
        EXPECT_TRUE(t.text.startsWith(axis == graph::AT_X ? "X = " : "Y = ")) << t.text.toStdString();
        EXPECT_TRUE(t.text.endsWith("mm")) << t.text.toStdString();
        // The texts show two decimals, so the parsed value is off by at most 0.005.
        EXPECT_NEAR(numberIn(t.text), value, 0.0051) << t.text.toStdString();
        Vector3 end = m->moveGizmo().origin();
        // The anchor is the arrow's end: the gizmo origin shifted along this axis by the moved
        // amount, projected to the window.
        end[static_cast<unsigned>(axis)] += value;
        const Vector3 anchor = s->sceneToViewport(end);
        EXPECT_NEAR(t.x, anchor.x, 1.0f);
        EXPECT_NEAR(t.y, anchor.y, 1.0f);
        const graph::Color& c = m->moveGizmo().axisColor(axis);
        EXPECT_EQ(t.color[0], c.r);
        EXPECT_EQ(t.color[1], c.g);
        EXPECT_EQ(t.color[2], c.b);
    }
    // z did not move, so it has no text.
    EXPECT_TRUE(m->dragText(graph::AT_Z).text.isEmpty());

    m->endDrag();
    EXPECT_FALSE(m->isDragPending());
    EXPECT_FALSE(m->moveGizmo().isShown());
    for (const graph::TextInfo& t : m->dragTexts()) EXPECT_TRUE(t.text.isEmpty());
    // Recorded once, applied once.
    EXPECT_LT((cube->translation() - t0 - moved).length(), 1e-5f);
    ASSERT_TRUE(history()->undo());
    EXPECT_LT(largestDifference(cube->transformedMatrix(), before), 1e-5f);
    // One undo empties the history, so the whole drag is a single command.
    EXPECT_FALSE(history()->canUndo());
    ASSERT_TRUE(history()->redo());
    EXPECT_LT((cube->translation() - t0 - moved).length(), 1e-5f);
}

TEST_F(ManipulationGl, DragEndingWhereItStartedRecordsOneStep)
{
    m->setDraggingMode(graph::DM_MOVE);
    const Matrix4 before = cube->transformedMatrix();
    const Vector2 a = window(Vector3(3, -2, 0));
    // The mouse goes out 30 pixels and back to the start, so the cube ends unmoved, yet endDrag
    // still records one command.
    drag({a, a + Vector2(30, 5), a});
    m->endDrag();
    EXPECT_LT(largestDifference(cube->transformedMatrix(), before), 1e-5f);
    EXPECT_TRUE(history()->undo());
    EXPECT_FALSE(history()->canUndo());
    EXPECT_LT(largestDifference(cube->transformedMatrix(), before), 1e-5f);

    // Without any drag in between as well.
    m->beginDrag(a);
    m->endDrag();
    EXPECT_TRUE(history()->undo());
    EXPECT_FALSE(history()->canUndo());
}

TEST_F(ManipulationGl, VerticalDragMovesWithTheMouse)
{
    m->setDraggingMode(graph::DM_MOVE);
    const Vector3 t0 = cube->translation();
    const Vector2 a = window(Vector3(0, 0, 5));
    m->beginDrag(a);
    // The first vertical drag takes the height the mouse is at; the next ones move.
    m->drag(a, true);
    EXPECT_LT((cube->translation() - t0).length(), 1e-5f);
    float last = 0.0f;
    for (int step = 1; step <= 6; ++step) {
        // Each step puts the mouse 15 pixels further along window y, which here raises the cube by
        // more than 0.5 mm each time while x and y stay exactly put.
        m->drag(a + Vector2(0, 15.0f * step), true);
        const Vector3 moved = cube->translation() - t0;
        EXPECT_GT(moved.z, last + 0.5f) << "up, step " << step;
        EXPECT_EQ(moved.x, 0.0f);
        EXPECT_EQ(moved.y, 0.0f);
        last = moved.z;
    }
    // The z text gives the height reached.
    EXPECT_NEAR(numberIn(m->dragText(graph::AT_Z).text), last, 0.0051);
    // Going back through steps 5 to 2 lowers the cube each time; step 2 is still above the start,
    // which is why last stays above 0.
    for (int step = 5; step >= 2; --step) {
        m->drag(a + Vector2(0, 15.0f * step), true);
        const float z = (cube->translation() - t0).z;
        EXPECT_LT(z, last - 0.5f) << "down, step " << step;
        last = z;
    }
    EXPECT_GT(last, 0.0f);
    m->endDrag();
    ASSERT_TRUE(history()->undo());
    // Undo returns the cube to its start within 1e-4.
    EXPECT_LT((cube->translation() - t0).length(), 1e-4f);
}

TEST_F(ManipulationGl, RotationSweepsAcrossTheSeam)
{
    // Seen straight down, the z ring appears as a full circle, so points all around it can be
    // picked.
    s->setView(graph::VM_TOP);
    m->setDraggingMode(graph::DM_ROTATE);
    ASSERT_TRUE(m->isRotateCircleShown());
    // The rings' tube and the matrices a window point is read with come with a draw.
    s->render();
    const Matrix4 before = cube->transformedMatrix();

    struct Case {
        std::vector<float> ring; // degrees along the z ring, the begin first
        float sweep;
    };
    // The first case runs from 120 up through 360 to 50, which is 240 + 50 = 290; the second runs
    // from 60 down through 0 to 150, which is -(60 + 210) = -270; the third runs from 340 to 30,
    // which is 20 + 30 = 50.
    const Case cases[] = {
        {{120, 160, 200, 250, 300, 340, 20, 50}, 290},   // counter-clockwise through 0
        {{60, 20, 340, 300, 250, 200, 150}, -270},        // clockwise through 0
        {{340, 350, 10, 30}, 50},                         // a short one across the seam
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.ring.front() << " by " << c.sweep);
        // The begin point must pick the z ring, or no drag starts.
        ASSERT_EQ(m->pickRotateAxis(onZRing(c.ring.front())), RotateCircle::AXIS_Z);
        m->beginDrag(onZRing(c.ring.front()));
        ASSERT_TRUE(m->isDragPending());
        EXPECT_TRUE(m->rotateGizmo().isAngleArcShown());
        float last = 0.0f;
        for (size_t i = 1; i < c.ring.size(); ++i) {
            m->drag(onZRing(c.ring[i]), false);
            const graph::TextInfo& t = m->dragText(graph::AT_Z);
            // Rotation texts end in the degree sign.
            ASSERT_TRUE(t.text.endsWith(QChar(0x00B0))) << t.text.toStdString();
            const double shown = numberIn(t.text);
            // Always on in the same direction, and the text says what the model did.
            if (c.sweep > 0) {
                // The text changes in one direction only, so passing 0° on the ring never makes it
                // jump by 360.
                EXPECT_GT(shown, last) << i;
            } else {
                EXPECT_LT(shown, last) << i;
            }
            last = static_cast<float>(shown);
            // turned is shifted by whole turns toward the shown value: for shown -270 with
            // turnAboutZ 90, it compares 90 - 360 = -270.
            float turned = turnAboutZ(cube) - (shown < 0 ? 360.0f : 0.0f);
            while (shown - turned > 180.0) turned += 360.0f;
            EXPECT_NEAR(turned, shown, 0.01) << i;
            // Blue with no red is the z axis colour.
            EXPECT_EQ(t.color[2], 1.0f);
            EXPECT_EQ(t.color[0], 0.0f);
            const Vector2 anchor = onZRing(c.ring[i]);
            // The text sits within 2 pixels of the mouse on the ring.
            EXPECT_NEAR(t.x, anchor.x, 2.0f) << i;
            EXPECT_NEAR(t.y, anchor.y, 2.0f) << i;
        }
        s->render();
        save(std::string("gizmo_rotate_sweep_") + (c.sweep > 0 ? "ccw" : "cw") + std::to_string(c.ring.size()));
        // A pixel along a 16.7 mm ring is about a degree.
        EXPECT_NEAR(last, c.sweep, 2.0f);
        // Sweeps beyond 180, like 290 and -270, must keep their full size instead of showing the
        // short way round.
        EXPECT_GT(std::fabs(last), std::fabs(c.sweep) > 180 ? 180.0f : 0.0f);
        m->endDrag();
        EXPECT_FALSE(m->rotateGizmo().isAngleArcShown());
        EXPECT_FALSE(m->isDragPending());
        // Undo restores the start, and with one command per case the history is empty again before
        // the next case.
        ASSERT_TRUE(history()->undo());
        EXPECT_LT(largestDifference(cube->transformedMatrix(), before), 1e-4f);
        EXPECT_FALSE(history()->canUndo());
    }
}

TEST_F(ManipulationGl, ContourModelsTurnOnlyAboutZ)
{
    auto slc = std::make_shared<graph::SlcModel>();
    // A contour model built from the test helpers' square stack.
    slc->setData(std::make_shared<graph::RenderSlcData>(graphtest::stackOf({graphtest::square(0, 0, 4)}, 20)));
    s->addModel(slc);
    struct Case {
        std::vector<graph::ModelPtr> picked;
        bool x, y;
    };
    // With the cube alone all three rings show; with the contour model picked, alone or together
    // with the cube, only the z ring shows.
    const Case cases[] = {{{cube}, true, true}, {{slc}, false, false}, {{cube, slc}, false, false}};
    // Add mode lets the last case pick both models.
    picks()->setPickMode(graph::PICK_ADD);
    for (const Case& c : cases) {
        picks()->clearModel();
        for (const graph::ModelPtr& p : c.picked) picks()->addModel(p);
        // Leaving and re-entering rotate mode sets the rings up for the new pick set.
        m->setDraggingMode(graph::DM_NONE);
        m->setDraggingMode(graph::DM_ROTATE);
        const RotateCircle& rings = m->rotateGizmo();
        EXPECT_EQ(rings.isAxisShown(RotateCircle::AXIS_X), c.x) << c.picked.size();
        EXPECT_EQ(rings.isAxisShown(RotateCircle::AXIS_Y), c.y) << c.picked.size();
        EXPECT_TRUE(rings.isAxisShown(RotateCircle::AXIS_Z)) << c.picked.size();
        // Sized by the frame (100 / 6) or the models, whichever is larger, about their centre.
        const AABB box = picks()->getModelAABB();
        const float ball = graph::Singleton<graph::ColorManager>::instance()->getRotationBallRadius();
        // For the cube alone, half its diagonal is √300 / 2 ≈ 8.66 mm plus the ball radius, which
        // is weighed against 100 / 6 ≈ 16.67.
        EXPECT_FLOAT_EQ(rings.radius(), std::max(100.0f / 6.0f, box.getSize().length() / 2 + ball));
        EXPECT_LT((rings.center() - box.getCenter()).length(), 1e-5f);
    }
    // Back to single picking.
    picks()->setPickMode(graph::PICK_SINGLE);
    // Leaving the mode hides the rings.
    m->setDraggingMode(graph::DM_MOVE);
    EXPECT_FALSE(m->isRotateCircleShown());
}

TEST_F(ManipulationGl, ScaleFollowsTheMouseHeight)
{
    m->setDraggingMode(graph::DM_SCALE);
    struct Case {
        float pixelsUp, factor;
    };
    // Pairs of mouse height change in pixels and the uniform factor expected: 100 up doubles the
    // size, 100 down halves it, 50 up gives 1.5, no change keeps 1, and an enormous drop stops at
    // 0.001.
    const Case cases[] = {{100, 2}, {-100, 0.5f}, {50, 1.5f}, {0, 1}, {-1e6f, 0.001f}};
    const Vector2 a = window(Vector3(0, 0, 5));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixelsUp);
        // The middle point at half height and the sideways offsets show that the factor follows
        // only the final height.
        drag({a, a + Vector2(7, c.pixelsUp * 0.5f), a + Vector2(-3, c.pixelsUp)});
        EXPECT_TRUE(m->scaleBox().isShown());
        const Vector3 f = cube->scaleFactor();
        EXPECT_NEAR(f.x, c.factor, 1e-5f * c.factor);
        // The scaling is uniform on all three axes.
        EXPECT_EQ(f.x, f.y);
        EXPECT_EQ(f.x, f.z);
        // The white box follows the models; its texts give their size.
        const AABB box = picks()->getModelAABB();
        EXPECT_LT((m->scaleBox().box().min - box.min).length(), 1e-5f);
        EXPECT_LT((m->scaleBox().box().max - box.max).length(), 1e-5f);
        // The 10 mm cube becomes 10 * factor, for example 20 mm for factor 2.
        EXPECT_NEAR(box.getSize().x, 10.0f * c.factor, 1e-4f);
        EXPECT_NEAR(numberIn(m->dragText(graph::AT_X).text), box.getSize().x, 0.0051);
        EXPECT_NEAR(numberIn(m->dragText(graph::AT_Z).text), box.getSize().z, 0.0051);
        // The z size text is anchored at the box's min x, min y corner at mid height.
        const Vector3 zAnchor = s->sceneToViewport(Vector3(box.min.x, box.min.y, box.getCenter().z));
        EXPECT_NEAR(m->dragText(graph::AT_Z).x, zAnchor.x, 1.0f);
        EXPECT_NEAR(m->dragText(graph::AT_Z).y, zAnchor.y, 1.0f);
        m->endDrag();
        EXPECT_FALSE(m->scaleBox().isShown());
        EXPECT_NEAR(cube->scaleFactor().x, c.factor, 1e-5f * c.factor);
        // Each case starts unscaled because its command is undone here and the history is left
        // empty.
        ASSERT_TRUE(history()->undo());
        EXPECT_NEAR(cube->scaleFactor().x, 1.0f, 1e-5f);
        EXPECT_FALSE(history()->canUndo());
    }
}

TEST_F(ManipulationGl, RotationNeedsAPickedRing)
{
    m->setDraggingMode(graph::DM_ROTATE);
    s->render();
    const Matrix4 before = cube->transformedMatrix();
    // A corner of the window is on no ring.
    EXPECT_EQ(m->pickRotateAxis(Vector2(3, 3)), 0);
    drag({Vector2(3, 3), Vector2(200, 100), Vector2(400, 300)});
    // With no ring picked, beginDrag starts nothing, so the drags move nothing and endDrag records
    // nothing.
    EXPECT_FALSE(m->isDragPending());
    m->endDrag();
    EXPECT_FALSE(history()->canUndo());
    // The matrix must be exactly equal, not just within a tolerance.
    EXPECT_EQ(cube->transformedMatrix(), before);
    for (const graph::TextInfo& t : m->dragTexts()) EXPECT_TRUE(t.text.isEmpty());
}

TEST_F(ManipulationGl, RingPickOnlyInRotateMode)
{
    s->setView(graph::VM_TOP);
    // Before rotate mode shows the rings, nothing is picked.
    EXPECT_EQ(m->pickRotateAxis(onZRing(45)), 0);
    m->setDraggingMode(graph::DM_ROTATE);
    s->render();
    EXPECT_EQ(m->pickRotateAxis(onZRing(45)), RotateCircle::AXIS_Z);
    // After a pick, needRereaderRotateCircle is true; leaving rotate mode below turns it false.
    EXPECT_TRUE(m->needRereaderRotateCircle());
    m->setDraggingMode(graph::DM_MOVE);
    const float r = m->rotateGizmo().radius();
    // Outside rotate mode a pick returns 0 even at 0.7 r along y, while the axis picked before is
    // kept.
    EXPECT_EQ(m->pickRotateAxis(window(m->rotateGizmo().center() + Vector3(0, 0.7f * r, 0))), 0);
    EXPECT_EQ(m->pickedRotateAxis(), RotateCircle::AXIS_Z);
    EXPECT_FALSE(m->needRereaderRotateCircle());
}

TEST_F(ManipulationGl, TextsOfUnmovedAxesStay)
{
    m->setDraggingMode(graph::DM_MOVE);
    m->beginDrag(window(Vector3::zero));
    // Components 12 and -3.5 give texts for x and z; y at 0 gets none.
    m->updateTranslateText(Vector3(12, 0, -3.5f));
    const graph::TextInfo x = m->dragText(graph::AT_X);
    EXPECT_EQ(x.text, QString("X = 12.00mm"));
    EXPECT_EQ(m->dragText(graph::AT_Z).text, QString("Z = -3.50mm"));
    EXPECT_TRUE(m->dragText(graph::AT_Y).text.isEmpty());
    // Components of 0.0009 would show as 0.00 and count as unmoved, so the x and z texts and the x
    // position keep their earlier values.
    m->updateTranslateText(Vector3(0.0009f, 4.25f, -0.0009f));
    EXPECT_EQ(m->dragText(graph::AT_X).text, x.text);
    EXPECT_EQ(m->dragText(graph::AT_X).x, x.x);
    EXPECT_EQ(m->dragText(graph::AT_X).y, x.y);
    EXPECT_EQ(m->dragText(graph::AT_Z).text, QString("Z = -3.50mm"));
    EXPECT_EQ(m->dragText(graph::AT_Y).text, QString("Y = 4.25mm"));
    // clearDragText empties every text and zeroes its position and colour.
    m->clearDragText();
    for (const graph::TextInfo& t : m->dragTexts()) {
        EXPECT_TRUE(t.text.isEmpty());
        EXPECT_EQ(t.x, 0);
        EXPECT_EQ(t.color[0] + t.color[1] + t.color[2], 0.0f);
    }
    m->endDrag();
}

TEST_F(ManipulationGl, EndWithTheSelectionClearedStillRecords)
{
    m->setDraggingMode(graph::DM_MOVE);
    const Matrix4 before = cube->transformedMatrix();
    const Vector2 a = window(Vector3::zero);
    // Drags of 40 and then 80 pixels move the cube by more than 1 mm in some matrix entry.
    drag({a, a + Vector2(40, 0), a + Vector2(80, 10)});
    const Matrix4 moved = cube->transformedMatrix();
    EXPECT_GT(largestDifference(moved, before), 1.0f);
    // The selection is emptied before the drag ends, yet endDrag still records the move for the
    // cube and leaves it where it is.
    picks()->clearModel();
    m->endDrag();
    EXPECT_FALSE(m->isDragPending());
    EXPECT_EQ(cube->transformedMatrix(), moved);
    ASSERT_TRUE(history()->undo());
    EXPECT_LT(largestDifference(cube->transformedMatrix(), before), 1e-5f);
    ASSERT_TRUE(history()->redo());
    EXPECT_LT(largestDifference(cube->transformedMatrix(), moved), 1e-5f);
}

TEST_F(ManipulationGl, DestroyedMidDragFreesItsCommand)
{
    s->setView(graph::VM_TOP);
    // Move, rotate and scale each get a fresh manipulation that is destroyed mid-drag.
    const DraggingMode modes[] = {graph::DM_MOVE, graph::DM_ROTATE, graph::DM_SCALE};
    for (DraggingMode mode : modes) {
        SCOPED_TRACE(mode);
        auto doomed = std::make_unique<ModelManipulation>(s);
        s->setModelManipulation(doomed.get());
        doomed->setDraggingMode(mode);
        s->render();
        const RotateCircle& rings = doomed->rotateGizmo();
        const float a = 30.0f * static_cast<float>(M_PI) / 180.0f;
        // A point 30 degrees along the z ring: for rotation it picks the ring, and for move and
        // scale it is just a start point.
        const Vector2 p = window(rings.center() + Vector3(rings.radius() * std::cos(a), rings.radius() * std::sin(a), 0));
        if (mode == graph::DM_ROTATE) {
            ASSERT_EQ(doomed->pickRotateAxis(p), RotateCircle::AXIS_Z);
        }
        doomed->beginDrag(p);
        doomed->drag(p + Vector2(-20, 30), false);
        EXPECT_TRUE(doomed->isDragPending());
        // Destroyed while the drag is still pending, before any endDrag.
        doomed.reset();
        // The scene lets go of it; nothing was recorded (the leak check is the address sanitizer's).
        EXPECT_EQ(s->modelManipulation(), nullptr);
        EXPECT_FALSE(history()->canUndo());
        // The cube's matrix must be finite whatever state the drag left it in.
        EXPECT_TRUE(finite(cube->transformedMatrix()));
    }
}

TEST_F(ManipulationGl, RingSeenEdgeOnKeepsTheAngle)
{
    // Looking straight down without perspective, every pick line lies in the
    // plane of the x ring.
    s->setProjectionMode(graph::PROJ_ORTHOGRAPHIC);
    s->setView(graph::VM_TOP);
    m->setDraggingMode(graph::DM_ROTATE);
    s->render();
    const Matrix4 before = cube->transformedMatrix();
    const Vector3 c = m->rotateGizmo().center();
    const float r = m->rotateGizmo().radius();
    const Vector2 start = window(c + Vector3(0, 0.7f * r, 0));
    // The x ring lies in the plane through the centre across x, which looking straight down is
    // seen edge-on along y, so a point 0.7 r along y picks it.
    ASSERT_EQ(m->pickRotateAxis(start), RotateCircle::AXIS_X);
    // The drag runs along that line, through the centre and past it, so no angle can be read from
    // it.
    drag({start, window(c + Vector3(0, 0.2f * r, 0)), window(c + Vector3(0, -0.6f * r, 0)),
          window(c + Vector3(3, -0.9f * r, 0))});
    EXPECT_TRUE(finite(cube->transformedMatrix()));
    // The cube does not turn, its matrix stays finite, and the x text shows 0.
    EXPECT_LT(largestDifference(cube->transformedMatrix(), before), 1e-5f);
    const double shown = numberIn(m->dragText(graph::AT_X).text);
    EXPECT_EQ(shown, 0.0);
    m->endDrag();
    EXPECT_TRUE(finite(cube->transformedMatrix()));
    ASSERT_TRUE(history()->undo());
    EXPECT_TRUE(finite(cube->transformedMatrix()));
    // Restores the perspective projection after the orthographic one set above.
    s->setProjectionMode(graph::PROJ_PERSPECTIVE);
}

TEST_F(ManipulationGl, MoveArrowsDrawnInAxisColours)
{
    m->setDraggingMode(graph::DM_MOVE);
    const Vector2 a = window(Vector3::zero);
    m->beginDrag(a);
    // A plate drag out to (25, 20), then a vertical drag at the same pixel that only takes the
    // height, then 60 pixels up for z.
    m->drag(window(Vector3(25, 20, 0)), false);
    m->drag(window(Vector3(25, 20, 0)), true);
    m->drag(window(Vector3(25, 20, 0)) + Vector2(0, 60), true);
    const Vector3 lengths = m->moveGizmo().lengths();
    ASSERT_GT(lengths.x, 10.0f);
    ASSERT_GT(lengths.y, 10.0f);
    ASSERT_GT(lengths.z, 10.0f);
    // The state taken before the render is compared again after endDrag.
    const graphtest::GlStateSnapshot state = graphtest::GlStateSnapshot::take();
    s->render();
    save("gizmo_move");
    const std::vector<unsigned char> px = frame();
    const Vector3 o = m->moveGizmo().origin();
    const Vector3 units[3] = {Vector3::unitX, Vector3::unitY, Vector3::unitZ};
    for (int axis = 0; axis < 3; ++axis) {
        const graph::Color& c = m->moveGizmo().axisColor(static_cast<graph::AxisType>(axis));
        // Probes sit 30 % and 60 % along the shaft and 1 mm before the tip on the cone, so for l =
        // 25 they are at 7.5, 15 and 24 mm; the tolerance of 50 allows for the floor border. Half
        // a length behind the origin, with the default tolerance, no axis colour may show.
        const float l = lengths[static_cast<unsigned>(axis)];
        // Along the shaft and on the cone, not before the origin. The build
        // frame's floor border is drawn after the gizmo and may veil it a little.
        for (float at : {0.3f, 0.6f, 1.0f - 1.0f / l})
            EXPECT_TRUE(colourNear(px, window(o + units[axis] * (l * at)), c, 2, 50)) << axis << " at " << at;
        EXPECT_FALSE(colourNear(px, window(o - units[axis] * (l * 0.5f)), c, 1)) << axis;
    }
    m->endDrag();
    EXPECT_TRUE(state == graphtest::GlStateSnapshot::take()) << state.describe();
}

TEST_F(ManipulationGl, SceneDrawsItsOneGizmoInModelEditing)
{
    ModelManipulation other(s);
    // Registering another manipulation detaches m: m has no scene and other has s.
    s->setModelManipulation(&other);
    EXPECT_EQ(m->scene(), nullptr);
    EXPECT_EQ(other.scene(), s);
    EXPECT_EQ(s->modelManipulation(), &other);
    other.setDraggingMode(graph::DM_MOVE);
    other.beginDrag(window(Vector3::zero));
    // A 30 mm move along x; the point at 15 mm lies on the x arrow, which is drawn red.
    other.drag(window(Vector3(30, 0, 0)), false);
    const Vector2 onArrow = window(Vector3(15, 0, 0));
    const graph::Color red(1, 0, 0, 1);
    s->render();
    EXPECT_TRUE(colourNear(frame(), onArrow, red));
    // Only model editing draws it.
    s->setRenderMode(graph::RENDER_SUPPORT, true);
    s->render();
    EXPECT_FALSE(colourNear(frame(), onArrow, red));
    s->setRenderMode(graph::RENDER_MODEL, true);
    // Let go of, it is no longer drawn and has no scene.
    s->setModelManipulation(nullptr);
    EXPECT_EQ(other.scene(), nullptr);
    s->render();
    EXPECT_FALSE(colourNear(frame(), onArrow, red));
    // A detached manipulation still ends its drag and records one undoable step.
    other.endDrag();
    EXPECT_TRUE(history()->undo());
}

TEST_F(ManipulationGl, PickedRingInItsColourOthersDimmed)
{
    m->setDraggingMode(graph::DM_ROTATE);
    s->render();
    const RotateCircle& rings = m->rotateGizmo();
    const float r = rings.radius();
    const RotateCircle::Axis axes[3] = {RotateCircle::AXIS_X, RotateCircle::AXIS_Y, RotateCircle::AXIS_Z};
    // A point of each ring's centre line, away from where the rings cross.
    auto ringPoint = [&](RotateCircle::Axis axis, float degrees) {
        // Each ring lies in the plane across its axis: x in y-z, y in x-z and z in x-y.
        const float a = degrees * static_cast<float>(M_PI) / 180.0f;
        const float u = r * std::cos(a), v = r * std::sin(a);
        if (axis == RotateCircle::AXIS_X)
            return rings.center() + Vector3(0, u, v);
        if (axis == RotateCircle::AXIS_Y)
            return rings.center() + Vector3(u, 0, v);
        return rings.center() + Vector3(u, v, 0);
    };
    // Of each ring, a pixel where the ring is what is seen.
    auto visiblePixel = [&](RotateCircle::Axis axis) {
        // Multiples of 90 degrees, where the rings cross, are skipped; a pixel counts when the
        // scene point read back there is within 0.8 mm of the ring point, so it is the ring that
        // is seen rather than the cube or another ring.
        for (float d = 30; d < 360; d += 15) {
            if (std::fmod(d, 90.0f) == 0.0f)
                continue;
            const Vector3 p = ringPoint(axis, d);
            const Vector2 w = window(p);
            if (s->viewportToScene(static_cast<int>(w.x), static_cast<int>(w.y)).distance(p) < 0.8f)
                return w;
        }
        ADD_FAILURE() << "ring " << axis << " is nowhere in sight";
        return Vector2(0, 0);
    };
    const Vector2 zPixel = visiblePixel(RotateCircle::AXIS_Z);
    ASSERT_EQ(m->pickRotateAxis(zPixel), RotateCircle::AXIS_Z);
    s->render();
    save("gizmo_rotate");
    // Lit by the flat light: 1.2 times the material colour.
    const graph::Color picked(0, 0, 1, 1);
    // The picked z ring must show pure blue and not its dimmed blue, while the other two rings
    // show their dimmed colours.
    const graph::Color dimmed[3] = {{1, 0.36f, 0.36f, 1}, {0.36f, 1, 0.36f, 1}, {0.36f, 0.36f, 1, 1}};
    std::vector<Vector2> where;
    for (RotateCircle::Axis axis : axes) where.push_back(visiblePixel(axis));
    const std::vector<unsigned char> px = frame();
    EXPECT_TRUE(colourNear(px, where[0], dimmed[0], 0)) << pixelOf(px, static_cast<int>(where[0].x), static_cast<int>(where[0].y));
    EXPECT_TRUE(colourNear(px, where[1], dimmed[1], 0)) << pixelOf(px, static_cast<int>(where[1].x), static_cast<int>(where[1].y));
    EXPECT_TRUE(colourNear(px, where[2], picked, 0)) << pixelOf(px, static_cast<int>(where[2].x), static_cast<int>(where[2].y));
    EXPECT_FALSE(colourNear(px, where[2], dimmed[2], 0));

    // Mid-drag the sector shows the sweep in the ring's colour.
    m->beginDrag(zPixel);
    // Finds the angle whose window point was zPixel, so the drag can go 60 degrees further along
    // the ring.
    float from = 0;
    for (float d = 30; d < 360; d += 15)
        if (window(ringPoint(RotateCircle::AXIS_Z, d)) == zPixel) {
            from = d;
            break;
        }
    m->drag(window(ringPoint(RotateCircle::AXIS_Z, from + 60)), false);
    const graphtest::GlStateSnapshot state = graphtest::GlStateSnapshot::take();
    s->render();
    // Rendering mid-drag leaves the GL state as it found it.
    EXPECT_TRUE(state == graphtest::GlStateSnapshot::take()) << state.describe();
    save("gizmo_rotate_drag");
    // The sector's sweep matches the 60 degrees within 3.
    EXPECT_NEAR(rings.angleArc().degree(), 60.0, 3.0);
    m->endDrag();
}

TEST_F(ManipulationGl, ScaleBoxDrawnInWhite)
{
    auto whites = [](const std::vector<unsigned char>& px) {
        int n = 0;
        // Counts pure white pixels, those with 255 in all three colour channels.
        for (size_t i = 0; i < px.size(); i += 4) n += px[i] == 255 && px[i + 1] == 255 && px[i + 2] == 255;
        return n;
    };
    m->setDraggingMode(graph::DM_SCALE);
    s->render();
    // The number of white pixels before any scaling, as a baseline.
    const int without = whites(frame());
    const Vector2 a = window(Vector3(0, 0, 5));
    drag({a, a + Vector2(0, 80)});
    s->render();
    save("gizmo_scale");
    const std::vector<unsigned char> px = frame();
    // The upper front edge of the box, 18 mm long, is all white.
    const AABB box = m->scaleBox().box();
    // 80 pixels up scales the 10 mm cube to 18 mm.
    EXPECT_NEAR(box.getSize().x, 18.0f, 1e-3f);
    EXPECT_GT(whites(px), without + 50);
    for (float t : {0.25f, 0.5f, 0.75f}) {
        // Points a quarter, a half and three quarters along the edge at min y and max z must be
        // exactly white.
        const Vector3 p(box.min.x + t * box.getSize().x, box.min.y, box.max.z);
        EXPECT_TRUE(colourNear(px, window(p), graph::Color(1, 1, 1, 1), 1, 0)) << t;
    }
    m->endDrag();
    s->render();
    // After endDrag the box is gone, so the white count returns to within 5 of the baseline.
    EXPECT_LE(whites(frame()), without + 5);
}

} // namespace

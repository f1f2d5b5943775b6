/*
 * Tests the model transform commands: turning a picked face down, levelling, automatic arrangement
 * and replacing models. Each case runs a command through the manager and compares snapshots within
 * a tolerance after the command, the undo and the redo. turnDown and sceneNormal rebuild the turn
 * the editor would send, so the test can check the face really ends on the plate. The last test
 * follows ownership through weak pointers to show which models the command history keeps alive and
 * when it lets them go.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandTestScenes.h"
#include "ModelLayout.h"
#include "ModelLayoutCommand.h"
#include "ModelOrientationCommand.h"
#include "PublicFunc.h"
#include "ReplaceModelCommand.h"

namespace {

using namespace commandtest;
using graph::MeshModel;

// Used for the quarter turn in the levelling rows.
constexpr float kPi = 3.14159265358979f;

class StructureCommandGl : public graphtest::SceneGlTest {
  protected:
    void SetUp() override
    {
        graphtest::SceneGlTest::SetUp();
        manager()->clearAllCommand();
    }
    void TearDown() override
    {
        manager()->clearAllCommand();
        scene()->clearModel();
        picks()->reset();
        graphtest::SceneGlTest::TearDown();
    }
};

// A mesh model made from the axis-aligned box between the min and max corners.
std::shared_ptr<MeshModel> meshBox(const testkit::Vec3& min, const testkit::Vec3& max)
{
    return std::make_shared<MeshModel>(graphtest::meshOf(testkit::box(min, max)));
}

// The turn that brings a face with scene normal n down, as the editor makes it.
void turnDown(const Vector3& n, Vector3& axis, float& angle)
{
    // The angle between n and straight down; -n.z is clamped to [-1, 1] because rounding can push
    // it just outside, where acos returns NaN. For n = (1, 0, 0) the angle is acos(0) = pi/2.
    angle = std::acos(std::max(-1.0f, std::min(1.0f, -n.z)));
    // This is n crossed with (0, 0, -1); for n = (1, 0, 0) it gives the axis (0, 1, 0).
    axis = Vector3(-n.y, n.x, 0.0f);
    const float length = axis.length();
    // For a vertical n the cross product vanishes; any horizontal axis then works, since the turn
    // is a half turn (n up, acos(-1) = pi) or none (n down).
    axis = length > 0.001f ? axis / length : Vector3(1, 0, 0);
}

Vector3 sceneNormal(const graph::Model& model, const Vector3& local)
{
    // Only the rotation is applied, since a direction is not moved by translation.
    Vector3 n = model.rotation() * local;
    n.normalise();
    return n;
}

TEST_F(StructureCommandGl, OrientationTurnsThePickedFaceDownAndBack)
{
    struct Row {
        const char* what;
        Vector3 localPoint; // on a face of the 20 x 10 x 6 box
        Vector3 localNormal;
    };
    const Row rows[] = {
        {"a side face", {10, 1, 2}, {1, 0, 0}},
        {"the back face", {-3, -5, 4}, {0, -1, 0}},
        {"the top face turns by a half turn", {4, 2, 6}, {0, 0, 1}},
        {"the bottom face only drops", {-6, 3, 0}, {0, 0, -1}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        manager()->clearAllCommand();
        scene()->clearModel();
        auto model = meshBox({-10, -5, 0}, {10, 5, 6});
        graphtest::attachHole(model, Vector3(0, 5, 3), Vector3(0, 1, 0));
        scene()->addModel(model);
        // Standing turned and lifted, so neither the drop nor the centre is trivial.
        model->translate(Vector3(3, -2, 4), true);
        model->rotate(Vector3(0.3f, 0, 1).normalisedCopy(), 0.5f, graph::RP_MODEL_CENTER, Vector3::zero);

        // The picked point is taken in scene space before the turn; it is the pivot the command
        // receives.
        const Vector3 point = model->fullTransformedMatrix(false) * r.localPoint;
        Vector3 axis;
        float angle = 0.0f;
        turnDown(sceneNormal(*model, r.localNormal), axis, angle);
        // The facet is shown so the test can check that the undo hides it again.
        scene()->setPickedFacet(zqmesh::Triangle(), model);
        scene()->showPickedFacet(true);

        const State before = snapshot({model});
        ASSERT_TRUE(manager()->callCommand(new graph::ModelOrientationCommand(model, axis, angle, point), true));
        // The picked point itself must end on the plate at z = 0.
        EXPECT_NEAR((model->fullTransformedMatrix(false) * r.localPoint).z, 0.0f, 1e-4f);
        EXPECT_NEAR(model->aabb().min.z, 0.0f, 1e-4f) << "the face lies on the plate";
        const Vector3 down = sceneNormal(*model, r.localNormal);
        EXPECT_NEAR(down.z, -1.0f, 1e-5f);
        const State done = snapshot({model});
        // The drop is kept so the redo can be checked to move by the same distance.
        const Vector3 drop = model->translation() - before.models[0].translation;

        ASSERT_TRUE(manager()->undo());
        EXPECT_FALSE(scene()->pickedFacet().isShown());
        expectSame(snapshot({model}), before, 1e-4f, "undo");
        ASSERT_TRUE(manager()->redo());
        expectSame(snapshot({model}), done, 1e-4f, "redo");
        const Vector3 again = model->translation() - before.models[0].translation;
        EXPECT_NEAR(again.z, drop.z, 1e-4f) << "the redo drops by the same distance";
    }
}

TEST_F(StructureCommandGl, LevellingDropsTheLowestPointOntoThePlate)
{
    struct Row {
        const char* what;
        Vector3 lift;
        bool supported;
        Vector3 axis;
        float angle;
        bool drops;
    };
    const Row rows[] = {
        // Turned about its box centre, a cube on the plate stays on it.
        {"already on the plate after the turn", {0, 0, 0}, false, {1, 0, 0}, kPi / 2, false},
        {"no turn, on the plate", {0, 0, 0}, false, {1, 0, 0}, 0.0f, false},
        {"a lifted model tilted", {2, 1, 7}, false, {0.6f, 0.8f, 0}, 0.3f, true},
        // Supports do not turn; their feet stay the lowest point.
        {"on supports, whose feet stay lowest", {0, 0, 3}, true, {1, 0, 0}, 0.2f, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        manager()->clearAllCommand();
        scene()->clearModel();
        auto model = meshBox({-5, -5, 0}, {5, 5, 10});
        model->translate(r.lift, true);
        if (r.supported) {
            graphtest::attachSupport(model, {{-2.5f, -2.5f, 3}, {-2.5f, -2.5f, 0}});
            graphtest::attachSupport(model, {{2.5f, 2.5f, 3}, {2.5f, 2.5f, 0}});
        }
        scene()->addModel(model);
        const State before = snapshot({model});
        // The cube is 10 on each side, so a quarter turn about its centre keeps its lowest point
        // at 0.
        ASSERT_TRUE(manager()->callCommand(new graph::LevelModelCommand(model, r.axis, r.angle), true));
        EXPECT_NEAR(model->allAABB().min.z, 0.0f, 1e-4f);
        if (r.drops)
            EXPECT_LT(model->translation().z, before.models[0].translation.z - 1.0f);
        else
            EXPECT_EQ(model->translation(), before.models[0].translation) << "no translation added";
        const State done = snapshot({model});
        ASSERT_TRUE(manager()->undo());
        expectSame(snapshot({model}), before, 1e-4f, "undo");
        ASSERT_TRUE(manager()->redo());
        expectSame(snapshot({model}), done, 1e-4f, "redo");
    }
}

TEST_F(StructureCommandGl, TurnsWithoutAModelDoNothing)
{
    World w = standardScene();
    const State before = snapshot(w.all);
    // Commands without a model are still accepted and pushed, so both undos and the redo succeed
    // while the scene stays exactly as it was.
    ASSERT_TRUE(manager()->callCommand(
        new graph::ModelOrientationCommand(nullptr, Vector3(1, 0, 0), 1.0f, Vector3(1, 2, 3)), true));
    ASSERT_TRUE(manager()->callCommand(new graph::LevelModelCommand(nullptr, Vector3(1, 0, 0), 1.0f), true));
    EXPECT_TRUE(manager()->undo());
    EXPECT_TRUE(manager()->undo());
    EXPECT_TRUE(manager()->redo());
    expectSame(snapshot(w.all), before, 0.0f, "after the steps");
}

TEST_F(StructureCommandGl, ArrangementIsFixedWhenMadeAndUndoesExactly)
{
    for (graph::LayoutType type : {graph::LT_DEFAULT, graph::LT_HIGH_CENTER}) {
        SCOPED_TRACE("layout type " + std::to_string(type));
        manager()->clearAllCommand();
        scene()->clearModel();
        World w = standardScene();
        const State before = snapshot(w.all);
        std::vector<Vector3> expected;
        // The expected offsets are computed independently with the same 120 by 68 area, type and
        // last argument.
        graph::ModelLayout(120, 68).makeLayout(expected, w.all, type, 3);
        ModelPtrs withNull = w.all;
        // A null is inserted at index 1; the command must skip it, so its offsets still line up
        // with w.all.
        withNull.insert(withNull.begin() + 1, nullptr);
        ASSERT_TRUE(manager()->callCommand(new graph::ModelLayoutCommand(withNull, 120, 68, type, 3), true));

        const State done = snapshot(w.all);
        for (size_t i = 0; i < w.all.size(); ++i) {
            AABB moved = before.models[i].allBox;
            moved.translate(expected[i]);
            expectSame(done.models[i].allBox, moved, 1e-4f, "model " + std::to_string(i));
            EXPECT_NEAR(done.models[i].allBox.min.z, 0.0f, 1e-4f);
            for (size_t k = 0; k < before.models[i].supportBoxes.size(); ++k) {
                AABB support = before.models[i].supportBoxes[k];
                support.translate(expected[i]);
                expectSame(done.models[i].supportBoxes[k], support, 1e-4f, "support");
            }
            for (size_t j = i + 1; j < w.all.size(); ++j) {
                const AABB& a = done.models[i].allBox;
                const AABB& b = done.models[j].allBox;
                // The smaller of the x and y overlaps must not be positive, so any two boxes are
                // apart along at least one axis; an x overlap of 3 with a y overlap of -2 passes.
                EXPECT_LE(std::min(std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x),
                                   std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y)),
                          0.001f);
            }
        }
        ASSERT_TRUE(manager()->undo());
        expectSame(snapshot(w.all), before, 1e-4f, "undo");

        // A model moved meanwhile: the redo still moves by the first offsets.
        w.a->translate(Vector3(0, 0, 4), true);
        ASSERT_TRUE(manager()->redo());
        const State redone = snapshot(w.all);
        for (size_t i = 0; i < w.all.size(); ++i) {
            AABB want = done.models[i].allBox;
            if (w.all[i] == w.a)
                want.translate(Vector3(0, 0, 4));
            expectSame(redone.models[i].allBox, want, 1e-4f, "redo, model " + std::to_string(i));
        }
    }
}

TEST_F(StructureCommandGl, ReplacedModelsLiveWhileTheyCanComeBack)
{
    World w = standardScene();
    std::weak_ptr<graph::Model> oldA = w.a;
    std::weak_ptr<graph::Model> oldB = w.b;
    std::weak_ptr<graph::Model> newC;
    std::weak_ptr<graph::Model> newD;
    {
        auto c = meshBox({40, 0, 0}, {50, 10, 10});
        auto d = meshBox({60, 0, 0}, {70, 10, 10});
        newC = c;
        newD = d;
        // The null among the new models is skipped, so only c and d enter the scene.
        ASSERT_TRUE(manager()->callCommand(new graph::ReplaceModelCommand({c, nullptr, d}, {w.a, w.b}), true));
    }
    picks()->reset();
    // A raw pointer lets the end check that c survives without the test owning it.
    const graph::Model* remaining = w.c.get();
    w = World(); // the test lets go of every model
    auto inScene = [](const std::weak_ptr<graph::Model>& m) {
        const ModelPtrs all = scene()->getModel(true);
        return std::find(all.begin(), all.end(), m.lock()) != all.end();
    };

    // Three models: the remaining c plus the new c and d.
    EXPECT_EQ(scene()->getModel(true).size(), 3u);
    EXPECT_FALSE(inScene(oldA));
    EXPECT_FALSE(inScene(oldB));
    EXPECT_TRUE(inScene(newC));
    EXPECT_TRUE(inScene(newD));
    EXPECT_FALSE(oldA.expired()) << "held by the command for its undo";
    EXPECT_EQ(oldA.lock()->scene(), nullptr);

    ASSERT_TRUE(manager()->undo());
    EXPECT_TRUE(inScene(oldA));
    EXPECT_TRUE(inScene(oldB));
    EXPECT_FALSE(inScene(newC));
    EXPECT_FALSE(newD.expired()) << "held by the command for its redo";
    EXPECT_EQ(oldB.lock()->scene(), scene());
    EXPECT_EQ(newC.lock()->scene(), nullptr);

    ASSERT_TRUE(manager()->redo());
    EXPECT_TRUE(inScene(newC));
    EXPECT_FALSE(inScene(oldA));
    // Once the history lets go, the replaced models go.
    manager()->clearAllCommand();
    EXPECT_TRUE(oldA.expired());
    EXPECT_TRUE(oldB.expired());
    EXPECT_FALSE(newC.expired());
    ASSERT_EQ(scene()->getModel(true).size(), 3u);
    // The model that was not replaced stays first in the scene's list.
    EXPECT_EQ(scene()->getModel(true)[0].get(), remaining);
}

} // namespace

/*
 * Tests the model placement, turn, scale, mirror, extruder and model list commands through the
 * command manager. Each case arranges a World and snapshots its models. It then calls the command
 * and checks the result against boxes computed here by hand. Finally it undoes and redoes, and the
 * snapshots must come back within the case's tolerance. Every command gets its model list with a
 * null inserted, so each case also checks that nulls are skipped. Two further tests show which
 * values a command fixes when it is made, which a reset saves at each start, and what undo does
 * for commands recorded without a start.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AddCommand.h"
#include "CommandManager.h"
#include "CommandTestScenes.h"
#include "ExtruderCommand.h"
#include "GraphTestObjects.h"
#include "MirrorCommand.h"
#include "MoveCommand.h"
#include "PublicFunc.h"
#include "RotateCommand.h"
#include "ScaleCommand.h"

namespace {

using graph::Command;
using graph::ModelPtr;
using graph::ModelPtrs;
using graph::PublicFunc;
using graphtest::picks;
using graphtest::scene;
using zqmesh::AABB;
using zqmesh::Matrix3;
using zqmesh::Matrix4;
using zqmesh::Vector3;

using namespace commandtest;

// Builds an untranslated mesh model of an axis-aligned box, so its box equals the given corners.
ModelPtr boxModel(const testkit::Vec3& min, const testkit::Vec3& max)
{
    return std::make_shared<graph::MeshModel>(graphtest::meshOf(testkit::box(min, max)));
}

// Commands must drop what is not a model; every row hands them one.
ModelPtrs withNull(ModelPtrs models)
{
    // The null goes at index size/2: between the first and second of three models, and at the
    // front of a one-model list.
    models.insert(models.begin() + static_cast<long>(models.size() / 2), nullptr);
    return models;
}

// Merges the box with supports of every model, starting from an invalid box, so the group extent
// includes supports.
AABB groupBox(const State& s)
{
    AABB box = AABB::invalid;
    for (const ModelState& m : s.models)
        box.merge(m.allBox);
    return box;
}

// Moves both corners by v; the size is kept.
AABB shifted(const AABB& box, const Vector3& v)
{
    return AABB{box.min + v, box.max + v};
}

// A box turned by +90 degrees about the vertical line through `centre`.
AABB quarterTurn(const AABB& box, const Vector3& centre)
{
    // The box centre is turned about centre by (x, y) -> (-y, x), and the x and y half sizes swap.
    // For example, a box centred at (10, 0, 1) with half sizes (2, 1, 1), turned about the origin,
    // is centred at (0, 10, 1) with half sizes (1, 2, 1).
    const Vector3 c = box.getCenter();
    const Vector3 s = box.getHalfSize();
    const Vector3 nc(centre.x - (c.y - centre.y), centre.y + (c.x - centre.x), c.z);
    const Vector3 ns(s.y, s.x, s.z);
    return AABB{nc - ns, nc + ns};
}

// A box scaled by f about `centre`, factors positive.
AABB scaledBox(const AABB& box, const Vector3& f, const Vector3& centre)
{
    // With positive factors min stays below max on each axis, so mapping the two corners gives the
    // new box.
    auto map = [&](const Vector3& p) {
        return Vector3(centre.x + f.x * (p.x - centre.x), centre.y + f.y * (p.y - centre.y),
                       centre.z + f.z * (p.z - centre.z));
    };
    return AABB{map(box.min), map(box.max)};
}

// False if any of the 16 entries of the model's transform is NaN or infinite.
bool isFiniteState(const ModelPtr& m)
{
    const Matrix4& t = m->transformedMatrix();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (!std::isfinite(t[r][c]))
                return false;
    return true;
}

// One command case: the scene it starts from, the command, what the first
// start must give, how exactly undo and redo must give the states back.
struct Case {
    const char* what;
    // Builds the scene and returns the World whose all list the command and the snapshots use.
    std::function<World()> arrange;
    std::function<Command*(World&)> make;
    // Runs right after the first start and receives the snapshot taken before it.
    std::function<void(World&, const State& before)> check;
    float tolerance; // 0: exactly
    // Undo puts a deleted model back unpicked; this checks that instead of the selection.
    std::function<void(World&)> afterUndo;
};

class ModelCommandGl : public graphtest::SceneGlTest {
  protected:
    // Clears the history so the first undo of a test reaches only its own commands.
    void SetUp() override
    {
        graphtest::SceneGlTest::SetUp();
        manager()->clearAllCommand();
    }
    void TearDown() override
    {
        // Empties the history, scene and selection so no model or command outlives the test.
        manager()->clearAllCommand();
        scene()->clearModel();
        picks()->reset();
        graphtest::SceneGlTest::TearDown();
    }

    // The command through the history: start, undo back to the state before,
    // redo to the state after the first start.
    static void runCase(const Case& c)
    {
        SCOPED_TRACE(c.what);
        // Each case begins from an empty scene, selection and history, whatever the previous case
        // left.
        scene()->clearModel();
        picks()->reset();
        manager()->clearAllCommand();
        World w = c.arrange();
        const State before = snapshot(w.all);
        // true: the command is started as it is recorded.
        ASSERT_TRUE(manager()->callCommand(c.make(w), true));
        c.check(w, before);
        for (const ModelPtr& m : w.all)
            EXPECT_TRUE(isFiniteState(m)) << "after start";
        // Kept so that redo is compared with the first start and not only with the case's own
        // check.
        const State done = snapshot(w.all);

        ASSERT_TRUE(manager()->undo());
        // !c.afterUndo turns the comparison's last option on only for cases without their own
        // after-undo check.
        expectSame(snapshot(w.all), before, c.tolerance, "undo", !c.afterUndo);
        if (c.afterUndo)
            c.afterUndo(w);
        // Redo must give back the state of the first start, within the same tolerance.
        ASSERT_TRUE(manager()->redo());
        expectSame(snapshot(w.all), done, c.tolerance, "redo");
        // Frees the command before the next case rebuilds the scene.
        manager()->clearAllCommand();
    }
};

// Each model's box, box with supports, support boxes and hole boxes must all equal the before
// boxes moved by that model's offset. A size mismatch stops the function before any indexing.
void expectBoxesMoved(const State& before, const State& after, const std::vector<Vector3>& offsets,
                      float tolerance)
{
    ASSERT_EQ(before.models.size(), offsets.size());
    for (size_t i = 0; i < offsets.size(); ++i) {
        const std::string at = "model " + std::to_string(i);
        const ModelState& b = before.models[i];
        const ModelState& a = after.models[i];
        expectSame(a.box, shifted(b.box, offsets[i]), tolerance, at + " box");
        expectSame(a.allBox, shifted(b.allBox, offsets[i]), tolerance, at + " box with supports");
        for (size_t k = 0; k < b.supportBoxes.size(); ++k)
            expectSame(a.supportBoxes[k], shifted(b.supportBoxes[k], offsets[i]), tolerance, at + " support");
        for (size_t k = 0; k < b.holeBoxes.size(); ++k)
            expectSame(a.holeBoxes[k], shifted(b.holeBoxes[k], offsets[i]), tolerance, at + " hole");
    }
}

// The default of 3 matches the three models of the standard scene; the two-model worlds pass 2.
std::vector<Vector3> same3(const Vector3& v, size_t n = 3)
{
    return std::vector<Vector3>(n, v);
}

TEST_F(ModelCommandGl, PlacementCommandsMoveModelsSupportsAndHolesAndGoBackExactly)
{
    const Case cases[] = {
        {"move by a given offset", standardScene,
         [](World& w) { return new graph::MoveCommand(withNull(w.all), Vector3(2.5f, -1.25f, 4)); },
         [](World& w, const State& before) {
             // Tolerance 0: a pure move must give bit-equal boxes.
             expectBoxesMoved(before, snapshot(w.all), same3(Vector3(2.5f, -1.25f, 4)), 0.0f);
         },
         0.0f, nullptr},
        {"centre: the group's box comes to x = y = 0 at its height", standardScene,
         [](World& w) { return new graph::PositionCenterCommand(withNull(w.all)); },
         [](World& w, const State& before) {
             // The centre comes from the group box with supports, so supports count in what is
             // moved to x = y = 0.
             const Vector3 c = groupBox(before).getCenter();
             expectBoxesMoved(before, snapshot(w.all), same3(Vector3(-c.x, -c.y, 0)), 0.0f);
             const AABB now = PublicFunc::getModelAABB(w.all, true);
             EXPECT_NEAR(now.getCenter().x, 0.0f, 1e-6f);
             EXPECT_NEAR(now.getCenter().y, 0.0f, 1e-6f);
         },
         0.0f, nullptr},
        {"centre, group box x 10..30, y -4..0",
         [] {
             // Together the two boxes span x 10..30 and y -4..0.
             World w;
             placed(w, boxModel({10, -4, 0}, {20, 0, 5}), Vector3::zero);
             placed(w, boxModel({20, -3, 2}, {30, -1, 8}), Vector3::zero);
             return w;
         },
         [](World& w) { return new graph::PositionCenterCommand(withNull(w.all)); },
         [](World& w, const State& before) {
             // The group centre is (20, -2), so each model moves by (-20, 2, 0).
             expectBoxesMoved(before, snapshot(w.all), same3(Vector3(-20, 2, 0), 2), 0.0f);
         },
         0.0f, nullptr},
        {"platform: the lifted group comes down by its lowest point, supports included",
         [] { return liftedScene(6); },
         [](World& w) { return new graph::PositionPlatformCommand(withNull(w.all)); },
         [](World& w, const State& before) {
             // The expected drop of 6 matches the lift given to liftedScene.
             expectBoxesMoved(before, snapshot(w.all), same3(Vector3(0, 0, -6)), 0.0f);
         },
         0.0f, nullptr},
        {"platform, models at z = 5 and z = 12: both down by 5",
         [] {
             World w;
             placed(w, graphtest::cubeModel(), Vector3(0, 0, 5));
             placed(w, graphtest::cubeModel(), Vector3(20, 0, 12));
             return w;
         },
         [](World& w) { return new graph::PositionPlatformCommand(withNull(w.all)); },
         [](World& w, const State& before) {
             // One offset for the whole group: the lower model, at 5, sets it, and the other keeps
             // its height above it.
             expectBoxesMoved(before, snapshot(w.all), same3(Vector3(0, 0, -5), 2), 0.0f);
         },
         0.0f, nullptr},
        {"platform each, models at z = 5 and z = 12: down by 5 and by 12",
         [] {
             World w;
             placed(w, graphtest::cubeModel(), Vector3(0, 0, 5));
             placed(w, graphtest::cubeModel(), Vector3(20, 0, 12));
             return w;
         },
         [](World& w) { return new graph::PositionPlatformIndCommand(withNull(w.all)); },
         [](World& w, const State& before) {
             // The individual variant takes each model down by its own height, 5 and 12.
             expectBoxesMoved(before, snapshot(w.all), {Vector3(0, 0, -5), Vector3(0, 0, -12)}, 0.0f);
         },
         0.0f, nullptr},
        {"platform each, the standard scene lifted: every model by itself",
         [] {
             World w = liftedScene(6);
             // c gets 2.5 on top of the shared lift of 6, so it drops 8.5 while a and b drop 6.
             w.c->translate(Vector3(0, 0, 2.5f), true);
             return w;
         },
         [](World& w) { return new graph::PositionPlatformIndCommand(withNull(w.all)); },
         [](World& w, const State& before) {
             expectBoxesMoved(before, snapshot(w.all),
                              {Vector3(0, 0, -6), Vector3(0, 0, -6), Vector3(0, 0, -8.5f)}, 0.0f);
         },
         0.0f, nullptr},
        {"platform: a model standing on supports that reach z = 0 stays",
         [] {
             World w = standardScene();
             // Only b is handed to the command, so the group's lowest point is b's own.
             w.all = {w.b};
             return w;
         },
         [](World& w) { return new graph::PositionPlatformCommand(withNull(w.all)); },
         [](World& w, const State& before) {
             // b's mesh starts at z = 3, yet it does not move: the lowest point includes the
             // supports reaching 0.
             EXPECT_EQ(w.b->aabb().min.z, 3.0f);
             expectBoxesMoved(before, snapshot(w.all), {Vector3::zero}, 0.0f);
         },
         0.0f, nullptr},
        {"centre and platform in one step", [] { return liftedScene(6); },
         [](World& w) { return new graph::PositionCenterAndPlatformCommand(withNull(w.all)); },
         [](World& w, const State& before) {
             // One offset puts the group centre at x = y = 0 and its lowest point, supports
             // included, at z = 0.
             const AABB g = groupBox(before);
             const Vector3 c = g.getCenter();
             expectBoxesMoved(before, snapshot(w.all), same3(Vector3(-c.x, -c.y, -g.min.z)), 0.0f);
         },
         0.0f, nullptr},
        {"centre and platform of models without vertices: nothing to place, nothing moves",
         [] {
             World w;
             // Empty meshes give no box to measure, so both models keep their translations of 2
             // and 0.
             placed(w, std::make_shared<graph::MeshModel>(std::make_shared<zqmesh::Mesh>()),
                    Vector3(0, 0, 2));
             placed(w, std::make_shared<graph::MeshModel>(std::make_shared<zqmesh::Mesh>()), Vector3::zero);
             return w;
         },
         [](World& w) { return new graph::PositionCenterAndPlatformCommand(withNull(w.all)); },
         [](World& w, const State& before) {
             expectSame(snapshot(w.all), before, 0.0f, "after start");
             expectBoxesMoved(before, snapshot(w.all), same3(Vector3::zero, 2), 0.0f);
         },
         0.0f, nullptr},
        {"position reset takes back every move", standardScene,
         [](World& w) { return new graph::PositionResetCommand(withNull(w.all)); },
         [](World& w, const State& before) {
             // Undoing every move means moving each model by its negated translation.
             std::vector<Vector3> back;
             for (const ModelState& m : before.models)
                 back.push_back(-m.translation);
             expectBoxesMoved(before, snapshot(w.all), back, 0.0f);
             for (const ModelPtr& m : w.all)
                 EXPECT_EQ(m->translation(), Vector3::zero);
         },
         0.0f, nullptr},
    };
    for (const Case& c : cases)
        runCase(c);
}

TEST_F(ModelCommandGl, TurnsFollowTheRotatingMode)
{
    // A quarter turn in radians; the tolerance of 1e-4 absorbs float rounding in sine and cosine.
    const float quarter = static_cast<float>(M_PI / 2);
    const float tolerance = 1e-4f;
    // Turned a quarter about z: each box about `centreOf(i)`; supports stay where they are.
    auto expectQuarterTurns = [=](const State& before, const State& after,
                                  std::function<Vector3(size_t)> centreOf) {
        for (size_t i = 0; i < before.models.size(); ++i) {
            const std::string at = "model " + std::to_string(i);
            const Vector3 centre = centreOf(i);
            expectSame(after.models[i].box, quarterTurn(before.models[i].box, centre), tolerance,
                       at + " box");
            for (size_t k = 0; k < before.models[i].holeBoxes.size(); ++k)
                expectSame(after.models[i].holeBoxes[k], quarterTurn(before.models[i].holeBoxes[k], centre),
                           tolerance, at + " hole");
            // Supports are compared as matrices with tolerance 0: a turn leaves them exactly as
            // they were.
            for (size_t k = 0; k < before.models[i].supports.size(); ++k)
                expectSameMatrix<Matrix4, 4>(after.models[i].supports[k], before.models[i].supports[k], 0.0f,
                                             at + " support");
        }
    };
    // The group centre comes from the boxes with supports.
    auto groupCentre = [](const State& before) { return groupBox(before).getCenter(); };
    // Returns a per-model lookup of each model's own box centre; it refers to before, so it is
    // used only while that snapshot lives.
    auto ownCentre = [](const State& before) {
        return [&before](size_t i) { return before.models[i].box.getCenter(); };
    };
    // b alone, with a slanted support reaching out to x = 15: the box with
    // supports is centred elsewhere than the model, yet a lone model turns in place.
    auto single = [] {
        World w = standardScene();
        // The support's far end at x = 15 lies outside b's box, so the box with supports is
        // centred elsewhere than the model's box.
        graphtest::attachSupport(w.b, {{4.5f, 0, 3}, {15, 0, 0}});
        w.all = {w.b};
        return w;
    };

    const Case cases[] = {
        {"mode 0, three models: about the centre of their common box", standardScene,
         [=](World& w) {
             // RM_GROUP with three models turns each one about the single centre of the group box.
             return new graph::RotateCommand(withNull(w.all), Vector3::unitZ, quarter, graph::RM_GROUP);
         },
         [=](World& w, const State& before) {
             const Vector3 centre = groupCentre(before);
             expectQuarterTurns(before, snapshot(w.all), [&](size_t) { return centre; });
         },
         tolerance, nullptr},
        {"mode 1, three models: each in place", standardScene,
         [=](World& w) {
             return new graph::RotateCommand(withNull(w.all), Vector3::unitZ, quarter, graph::RM_EACH);
         },
         [=](World& w, const State& before) {
             expectQuarterTurns(before, snapshot(w.all), ownCentre(before));
         },
         tolerance, nullptr},
        {"mode 0, one model: in place", single,
         [=](World& w) {
             // RM_GROUP with a single model still turns it about its own box centre, not about the
             // wider box with supports.
             return new graph::RotateCommand(withNull(w.all), Vector3::unitZ, quarter, graph::RM_GROUP);
         },
         [=](World& w, const State& before) {
             expectQuarterTurns(before, snapshot(w.all), ownCentre(before));
         },
         tolerance, nullptr},
        {"mode 1, one model: in place", single,
         [=](World& w) {
             return new graph::RotateCommand(withNull(w.all), Vector3::unitZ, quarter, graph::RM_EACH);
         },
         [=](World& w, const State& before) {
             expectQuarterTurns(before, snapshot(w.all), ownCentre(before));
         },
         tolerance, nullptr},
        {"an axis longer than 1 turns without stretching", standardScene,
         [=](World& w) {
             // The axis has length 2; the determinant of 1 checked below shows the rotation
             // carries no scale.
             return new graph::RotateCommand(withNull(w.all), Vector3(0, 0, 2), quarter, graph::RM_GROUP);
         },
         [=](World& w, const State& before) {
             const Vector3 centre = groupCentre(before);
             expectQuarterTurns(before, snapshot(w.all), [&](size_t) { return centre; });
             for (const ModelPtr& m : w.all)
                 EXPECT_NEAR(m->rotation().determinant(), 1.0f, 1e-5f);
         },
         tolerance, nullptr},
        {"a zero axis turns nothing", standardScene,
         [=](World& w) {
             return new graph::RotateCommand(withNull(w.all), Vector3::zero, quarter, graph::RM_GROUP);
         },
         [](World& w, const State& before) { expectSame(snapshot(w.all), before, 0.0f, "after start"); },
         0.0f, nullptr},
        {"rotation reset: each model turned back about its own centre",
         [] {
             World w = standardScene();
             // a and c are turned about their own centres beforehand, so the reset has something
             // to take back.
             w.a->rotate(Vector3::unitX, static_cast<float>(M_PI / 2), graph::RP_MODEL_CENTER, Vector3::zero);
             w.c->rotate(Vector3::unitZ, static_cast<float>(M_PI / 6), graph::RP_MODEL_CENTER, Vector3::zero);
             return w;
         },
         [](World& w) { return new graph::RotationResetCommand(withNull(w.all)); },
         [=](World& w, const State& before) {
             for (size_t i = 0; i < w.all.size(); ++i) {
                 const std::string at = "model " + std::to_string(i);
                 // After the reset each rotation is the identity, each box keeps its centre and
                 // returns to the cube's 10 x 10 x 10.
                 expectSameMatrix<Matrix3, 3>(w.all[i]->rotation(), Matrix3::identity, tolerance,
                                              at + " rotation");
                 expectSame(w.all[i]->aabb().getCenter(), before.models[i].box.getCenter(), tolerance,
                            at + " centre");
                 expectSame(w.all[i]->aabb().getSize(), Vector3(10, 10, 10), tolerance, at + " size");
             }
         },
         tolerance, nullptr},
    };
    for (const Case& c : cases)
        runCase(c);
}

TEST_F(ModelCommandGl, ScalesAboutTheGroupsBottomCentreAndStayReversible)
{
    const float tolerance = 1e-4f;
    // The centre of scaling is the middle of x and y and the floor of z, so the group's base stays
    // at its height.
    auto bottomCentre = [](const AABB& box) {
        const Vector3 c = box.getCenter();
        return Vector3(c.x, c.y, box.min.z);
    };
    // Every box of every model scaled by f about the group's bottom centre.
    auto expectScaled = [=](const State& before, const State& after, const Vector3& f) {
        // Every model is scaled about the one group centre, so models also move apart or together.
        const Vector3 centre = bottomCentre(groupBox(before));
        for (size_t i = 0; i < before.models.size(); ++i) {
            const std::string at = "model " + std::to_string(i);
            expectSame(after.models[i].box, scaledBox(before.models[i].box, f, centre), tolerance,
                       at + " box");
            expectSame(after.models[i].allBox, scaledBox(before.models[i].allBox, f, centre), tolerance,
                       at + " box with supports");
            for (size_t k = 0; k < before.models[i].holeBoxes.size(); ++k)
                expectSame(after.models[i].holeBoxes[k], scaledBox(before.models[i].holeBoxes[k], f, centre),
                           tolerance, at + " hole");
        }
    };
    auto oneBox = [](testkit::Vec3 min, testkit::Vec3 max) {
        return [=] {
            World w;
            placed(w, boxModel(min, max), Vector3::zero);
            return w;
        };
    };

    const Case cases[] = {
        {"scale by (2, 0.5, 1.5)", standardScene,
         [](World& w) { return new graph::ScaleCommand(withNull(w.all), Vector3(2, 0.5f, 1.5f)); },
         [=](World& w, const State& before) {
             expectScaled(before, snapshot(w.all), Vector3(2, 0.5f, 1.5f));
         },
         tolerance, nullptr},
        {"a zero and a broken factor are taken as 1", standardScene,
         [](World& w) { return new graph::ScaleCommand(withNull(w.all), Vector3(0, 2, std::nanf(""))); },
         [=](World& w, const State& before) { expectScaled(before, snapshot(w.all), Vector3(1, 2, 1)); },
         tolerance, nullptr},
        {"scale reset: every factor back to 1",
         [] {
             World w = standardScene();
             w.b->scale(Vector3(2, 2, 2), graph::SP_MODEL_CENTER, Vector3::zero);
             w.c->scale(Vector3(0.5f, 1, 3), graph::SP_MODEL_CENTER, Vector3::zero);
             return w;
         },
         [](World& w) { return new graph::ScaleResetCommand(withNull(w.all)); },
         [=](World& w, const State&) {
             for (const ModelPtr& m : w.all) {
                 expectSame(m->scaleFactor(), Vector3::unitScale, tolerance, "factors");
                 expectSame(m->aabb().getSize(), Vector3(10, 10, 10), tolerance, "size");
             }
         },
         tolerance, nullptr},
        {"maximize 100 x 50 x 20 in 200 x 120 x 150, margin 0, uniform: factor 2",
         oneBox({0, 0, 0}, {100, 50, 20}),
         [](World& w) {
             // Uniform with margin 0: the ratios are 200/100 = 2, 120/50 = 2.4 and 150/20 = 7.5;
             // the smallest, 2, is taken, giving 200 x 100 x 40.
             return new graph::ScaleMaximizeCommand(withNull(w.all), Vector3(200, 120, 150), true, 0);
         },
         [=](World& w, const State& before) {
             expectScaled(before, snapshot(w.all), Vector3(2, 2, 2));
             expectSame(w.all[0]->aabb().getSize(), Vector3(200, 100, 40), tolerance, "size");
         },
         tolerance, nullptr},
        {"maximize the standard scene, margin 5, per axis", standardScene,
         [](World& w) {
             // Per axis with margin 5: x and y lose 5 on each side, giving 190 and 110, while z
             // keeps the full 150, as the expected factors show.
             return new graph::ScaleMaximizeCommand(withNull(w.all), Vector3(200, 120, 150), false, 5);
         },
         [=](World& w, const State& before) {
             const Vector3 size = groupBox(before).getSize();
             expectScaled(before, snapshot(w.all), Vector3(190 / size.x, 110 / size.y, 150 / size.z));
             expectSame(PublicFunc::getModelAABB(w.all, true).getSize(), Vector3(190, 110, 150), 1e-3f,
                        "group size");
         },
         tolerance, nullptr},
        {"maximize a flat model, margin -1, per axis: margin 0.01, the flat axis keeps 1",
         oneBox({0, 0, 0}, {50, 40, 0}),
         [](World& w) {
             // A margin of -1 is taken as 0.01, so x gets 200 - 0.02 = 199.98 and y 119.98; z has
             // size 0 and keeps factor 1.
             return new graph::ScaleMaximizeCommand(withNull(w.all), Vector3(200, 120, 150), false, -1);
         },
         [=](World& w, const State& before) {
             expectScaled(before, snapshot(w.all), Vector3(199.98f / 50, 119.98f / 40, 1));
         },
         tolerance, nullptr},
        {"maximize a flat model uniformly: the flat axis does not limit the factor",
         oneBox({0, 0, 0}, {50, 40, 0}),
         [](World& w) {
             // Uniform with z flat: 200/50 = 4 and 120/40 = 3, the zero height is left out, so the
             // factor is 3.
             return new graph::ScaleMaximizeCommand(withNull(w.all), Vector3(200, 120, 150), true, 0);
         },
         [=](World& w, const State& before) { expectScaled(before, snapshot(w.all), Vector3(3, 3, 3)); },
         tolerance, nullptr},
        {"maximize with no room left on x: that axis keeps 1", oneBox({0, 0, 0}, {50, 40, 10}),
         [](World& w) {
             // Per axis with margin 5: x has 6 - 10 = -4 left and keeps 1, y gets 110/40 = 2.75
             // and z gets 150/10 = 15.
             return new graph::ScaleMaximizeCommand(withNull(w.all), Vector3(6, 120, 150), false, 5);
         },
         [=](World& w, const State& before) {
             expectScaled(before, snapshot(w.all), Vector3(1, 110.0f / 40, 15));
         },
         tolerance, nullptr},
    };
    for (const Case& c : cases)
        runCase(c);
}

TEST_F(ModelCommandGl, MirrorExtruderAndModelListCommands)
{
    const Case cases[] = {
        {"mirror on x through the group's centre", standardScene,
         [](World& w) { return new graph::MirrorCommand(withNull(w.all), graph::AT_X); },
         [](World& w, const State& before) {
             // Each x range is reflected through cx: with cx = 0, a box spanning x 5..15 ends at
             // -15..-5, so min and max swap.
             const float cx = groupBox(before).getCenter().x;
             for (size_t i = 0; i < w.all.size(); ++i) {
                 const AABB was = before.models[i].box;
                 const AABB now = w.all[i]->aabb();
                 EXPECT_EQ(now.min.x, 2 * cx - was.max.x);
                 EXPECT_EQ(now.max.x, 2 * cx - was.min.x);
                 EXPECT_EQ(now.min.y, was.min.y);
                 EXPECT_EQ(now.min.z, was.min.z);
                 // The mirror shows as a negated x scale factor, while the y and z bounds stay
                 // bit-equal.
                 EXPECT_EQ(w.all[i]->scaleFactor().x, -before.models[i].scale.x);
             }
         },
         0.0f, nullptr},
        {"mirror on z keeps the group's box", standardScene,
         [](World& w) { return new graph::MirrorCommand(withNull(w.all), graph::AT_Z); },
         [](World& w, const State& before) {
             // The z mirror is about the group's own centre, so the box with supports comes out
             // the same.
             expectSame(PublicFunc::getModelAABB(w.all, true), groupBox(before), 0.0f, "group box");
         },
         0.0f, nullptr},
        {"extruder: every model takes the type", standardScene,
         [](World& w) { return new graph::ExtruderCommand(withNull(w.all), graph::ET_SECOND); },
         [](World& w, const State&) {
             for (const ModelPtr& m : w.all)
                 EXPECT_EQ(m->extruder(), graph::ET_SECOND);
         },
         0.0f, nullptr},
        {"model extruder reset: every model takes the type", standardScene,
         [](World&) {
             // Takes its models from the scene's top-level list rather than from w.all.
             return new graph::ModelExtruderResetCommand(withNull(scene()->getModel(true)),
                                                         graph::ET_DEFAULT);
         },
         [](World& w, const State&) {
             for (const ModelPtr& m : w.all)
                 EXPECT_EQ(m->extruder(), graph::ET_DEFAULT);
         },
         0.0f, nullptr},
        {"extruder reset after a change: each model's initial type", standardScene,
         [](World& w) { return new graph::ExtruderResetCommand(withNull(w.all)); },
         [](World& w, const State&) {
             // c's initial type differs from a's and b's, so the reset gives back per-model
             // values, not one shared type.
             EXPECT_EQ(w.a->extruder(), graph::ET_DEFAULT);
             EXPECT_EQ(w.b->extruder(), graph::ET_DEFAULT);
             EXPECT_EQ(w.c->extruder(), graph::ET_FIRST);
         },
         0.0f, nullptr},
        {"add: a new model goes into the top level",
         [] {
             World w = standardScene();
             w.extra = boxModel({40, 0, 0}, {50, 10, 10});
             w.all.push_back(w.extra);
             return w;
         },
         [](World& w) { return new graph::AddCommand(withNull({w.extra})); },
         [](World& w, const State&) {
             const ModelPtrs in = scene()->getModel(true);
             ASSERT_EQ(in.size(), 4u);
             // The new model is appended at the end of the top level and linked to the scene.
             EXPECT_EQ(in.back(), w.extra);
             EXPECT_EQ(w.extra->scene(), scene());
         },
         0.0f, nullptr},
        {"duplicate: the copies go into the top level with their supports and holes",
         [] {
             World w = standardScene();
             w.extra = w.b->duplicate();
             w.extra->translate(Vector3(0, 20, 0), true);
             w.all.push_back(w.extra);
             return w;
         },
         [](World& w) { return new graph::DuplicateCommand(withNull({w.extra})); },
         [](World& w, const State&) {
             EXPECT_EQ(scene()->getModel(true).size(), 4u);
             EXPECT_EQ(w.extra->scene(), scene());
             // The copy made from b carries as many supports as b, and its one hole.
             EXPECT_EQ(w.extra->allSupports().size(), w.b->allSupports().size());
             EXPECT_EQ(w.extra->holes().size(), 1u);
         },
         0.0f, nullptr},
        {"delete a picked model: out of the scene and the selection",
         [] {
             World w = standardScene();
             // b is picked first so the check can see the delete take it out of the selection.
             picks()->addModel(w.b);
             return w;
         },
         [](World& w) { return new graph::DeleteCommand(withNull({w.b})); },
         [](World& w, const State&) {
             EXPECT_EQ(scene()->getModel(true).size(), 2u);
             EXPECT_TRUE(picks()->getModel().empty());
             EXPECT_FALSE(w.b->isPicked());
             EXPECT_EQ(w.b->scene(), nullptr);
         },
         0.0f,
         [](World& w) {
             // Undo returns b to the scene but not to the selection, which is why this case checks
             // the selection itself.
             EXPECT_EQ(scene()->getModel(true).size(), 3u);
             EXPECT_EQ(w.b->scene(), scene());
             EXPECT_FALSE(w.b->isPicked()) << "back in the scene, not in the selection";
             EXPECT_TRUE(picks()->getModel().empty());
         }},
    };
    for (const Case& c : cases)
        runCase(c);
}

// Offsets and centres are fixed when a command is made; the two resets save
// what they replace at every start, so a redo saves the values of that moment.
TEST_F(ModelCommandGl, WhatIsFixedWhenMadeAndWhatEachStartSaves)
{
    World w = standardScene();
    const Vector3 centre = PublicFunc::getModelAABB(w.all, true).getCenter();
    // Made before c moves, so the offset it applies comes from the centre computed now.
    auto* centring = new graph::PositionCenterCommand(w.all);
    w.c->translate(Vector3(40, 0, 0), true); // the group's centre moves by 20 in x
    const State before = snapshot(w.all);
    manager()->callCommand(centring, true);
    // The models move by the old centre, not by the centre after c's move.
    expectBoxesMoved(before, snapshot(w.all), same3(Vector3(-centre.x, -centre.y, 0)), 0.0f);

    manager()->clearAllCommand();
    manager()->callCommand(new graph::ScaleResetCommand({w.b}), true);
    manager()->undo();
    // Changed between undo and redo; the redo resets these factors and saves them, so the next
    // undo gives them back.
    w.b->setScale(Vector3(2, 3, 4), graph::SP_MODEL_CENTER, Vector3::zero);
    manager()->redo();
    expectSame(w.b->scaleFactor(), Vector3::unitScale, 1e-5f, "reset on redo");
    manager()->undo();
    expectSame(w.b->scaleFactor(), Vector3(2, 3, 4), 1e-5f, "the factors of the redo's moment");

    manager()->clearAllCommand();
    Matrix3 turn;
    // A turn of 0.5 about y, set while the reset is undone.
    turn.fromAngleAxis(Vector3::unitY, 0.5f);
    manager()->callCommand(new graph::RotationResetCommand({w.b}), true);
    manager()->undo();
    w.b->setRotation(turn);
    manager()->redo();
    expectSameMatrix<Matrix3, 3>(w.b->rotation(), Matrix3::identity, 1e-5f, "reset on redo");
    manager()->undo();
    expectSameMatrix<Matrix3, 3>(w.b->rotation(), turn, 1e-5f, "the rotation of the redo's moment");
}

// Recorded without a start (the change is already in the scene), an undo
// takes back exactly that change.
TEST_F(ModelCommandGl, RecordedWithoutStartUndoesTheChangeAlreadyMade)
{
    World w = standardScene();
    const State before = snapshot(w.all);
    // The change is made by hand first; the command below only records it.
    for (const ModelPtr& m : w.all)
        m->translate(Vector3(1.5f, 0, 0), true);
    // false: recorded without a start, so undo takes back the move already made above.
    manager()->callCommand(new graph::MoveCommand(w.all, Vector3(1.5f, 0, 0)), false);
    manager()->undo();
    expectSame(snapshot(w.all), before, 0.0f, "undo");

    // The two resets have saved nothing yet: their undo leaves the models alone.
    w.b->setScale(Vector3(2, 2, 2), graph::SP_MODEL_CENTER, Vector3::zero);
    const State scaled = snapshot(w.all);
    // Never started, these resets hold no saved scale or rotation, so undoing them leaves b's
    // doubled scale in place.
    manager()->callCommand(new graph::ScaleResetCommand(w.all), false);
    manager()->callCommand(new graph::RotationResetCommand(w.all), false);
    // Two undos, one for each reset, latest first.
    manager()->undo();
    manager()->undo();
    expectSame(snapshot(w.all), scaled, 0.0f, "resets never started");
}

} // namespace

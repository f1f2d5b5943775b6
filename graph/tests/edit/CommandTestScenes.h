/*
 * Records and compares everything a command may change for a list of models, and builds the small
 * scenes the command tests start from. snapshot() captures each model's placement, extruder, pick
 * flag and boxes, the placement of each support and hole, which models the scene holds and the
 * ordered selection. expectSame() compares two such States model by model at a chosen tolerance.
 * standardScene() and liftedScene() fill World::all, the list snapshots are taken over, in
 * placement order.
 */
#pragma once

// What the command tests compare: every placement, box, support, hole, the
// scene's membership and the selection of a list of models, before and after
// a command, an undo and a redo; and the small scenes they start from.

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandManager.h"
#include "GraphTestObjects.h"

namespace commandtest {

using graph::ModelPtr;
using graph::ModelPtrs;
using graphtest::picks;
using graphtest::scene;
using zqmesh::AABB;
using zqmesh::Matrix3;
using zqmesh::Matrix4;
using zqmesh::Vector3;

// Returns the same process-wide CommandManager on every call, so its history is shared by every
// test that uses it.
inline graph::CommandManager* manager()
{
    return graph::Singleton<graph::CommandManager>::instance();
}

// ---- What a command may change, for every model a case made ----

struct ModelState {
    Matrix4 transform;
    Vector3 translation;
    Matrix3 rotation;
    Vector3 scale;
    graph::ExtruderType extruder = graph::ET_DEFAULT;
    bool picked = false;
    AABB box;
    AABB allBox;
    std::vector<Matrix4> supports;
    std::vector<AABB> supportBoxes;
    std::vector<Matrix4> holes;
    std::vector<AABB> holeBoxes;
};

// inScene is a set, so membership compares without regard to order; picked is a vector, so the
// selection's order is compared too.
struct State {
    std::vector<ModelState> models;
    // Keyed by raw pointer, so a model swapped for an equal copy counts as a different member.
    std::set<const graph::Model*> inScene;
    std::vector<const graph::Model*> picked;
};

// Entries of models follow the order of `all`, so two States only line up when both were taken
// over the same list in the same order.
inline State snapshot(const ModelPtrs& all)
{
    State s;
    for (const ModelPtr& m : all) {
        ModelState ms;
        ms.transform = m->transformedMatrix();
        ms.translation = m->translation();
        ms.rotation = m->rotation();
        ms.scale = m->scaleFactor();
        ms.extruder = m->extruder();
        ms.picked = m->isPicked();
        ms.box = m->aabb();
        ms.allBox = m->allAABB();
        for (const graph::SupportPtr& sp : m->allSupports()) {
            ms.supports.push_back(sp->matrix());
            ms.supportBoxes.push_back(sp->getAABB());
        }
        for (const graph::HolePtr& h : m->holes()) {
            ms.holes.push_back(h->transformedMatrix());
            ms.holeBoxes.push_back(h->getAABB());
        }
        s.models.push_back(ms);
    }
    for (const ModelPtr& m : scene()->getModel(true))
        s.inScene.insert(m.get());
    for (const ModelPtr& m : picks()->getModel())
        s.picked.push_back(m.get());
    return s;
}

// Exact when the tolerance is 0.
inline bool same(float a, float b, float tolerance)
{
    // Example: same(1.0f, 1.0005f, 1e-3f) is true, while same(1.0f, 1.0005f, 0) is false.
    return tolerance == 0.0f ? a == b : std::fabs(a - b) <= tolerance;
}

inline void expectSame(const Vector3& got, const Vector3& want, float tolerance, const std::string& what)
{
    // Stops at the first differing component, so a wrong vector yields one failure message, not
    // three; ADD_FAILURE is non-fatal, so the test goes on.
    for (unsigned i = 0; i < 3; ++i)
        if (!same(got[i], want[i], tolerance)) {
            ADD_FAILURE() << what << " [" << i << "]: " << got[i] << " instead of " << want[i];
            return;
        }
}

inline void expectSame(const AABB& got, const AABB& want, float tolerance, const std::string& what)
{
    // min and max are checked separately, so each can report its own failure.
    expectSame(got.min, want.min, tolerance, what + " min");
    expectSame(got.max, want.max, tolerance, what + " max");
}

// N must be the dimension of M; the caller passes both, as in <Matrix4, 4>.
template <class M, int N>
inline void expectSameMatrix(const M& got, const M& want, float tolerance, const std::string& what)
{
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            if (!same(got[r][c], want[r][c], tolerance)) {
                ADD_FAILURE() << what << " [" << r << "][" << c << "]: " << got[r][c] << " instead of "
                              << want[r][c];
                return;
            }
}

inline void expectSame(const State& got, const State& want, float tolerance, const std::string& when,
                bool selection = true)
{
    // A fatal assertion inside this void helper only returns from it, so on a count mismatch
    // nothing further is compared.
    ASSERT_EQ(got.models.size(), want.models.size());
    for (size_t i = 0; i < got.models.size(); ++i) {
        const ModelState& g = got.models[i];
        const ModelState& w = want.models[i];
        const std::string at = when + ", model " + std::to_string(i);
        expectSameMatrix<Matrix4, 4>(g.transform, w.transform, tolerance, at + " transform");
        expectSameMatrix<Matrix3, 3>(g.rotation, w.rotation, tolerance, at + " rotation");
        expectSame(g.translation, w.translation, tolerance, at + " translation");
        expectSame(g.scale, w.scale, tolerance, at + " scale");
        expectSame(g.box, w.box, tolerance, at + " box");
        expectSame(g.allBox, w.allBox, tolerance, at + " box with supports");
        EXPECT_EQ(g.extruder, w.extruder) << at;
        // A support count mismatch ends the comparison here, skipping the later models, the scene
        // membership and the selection.
        ASSERT_EQ(g.supports.size(), w.supports.size()) << at;
        for (size_t k = 0; k < g.supports.size(); ++k)
            expectSameMatrix<Matrix4, 4>(g.supports[k], w.supports[k], tolerance, at + " support placement");
        ASSERT_EQ(g.holes.size(), w.holes.size()) << at;
        for (size_t k = 0; k < g.holes.size(); ++k)
            expectSameMatrix<Matrix4, 4>(g.holes[k], w.holes[k], tolerance, at + " hole placement");
        // With selection false, neither the per-model pick flag nor the ordered selection list is
        // compared.
        if (selection) {
            EXPECT_EQ(g.picked, w.picked) << at;
        }
    }
    EXPECT_EQ(got.inScene, want.inScene) << when << ": models in the scene";
    if (selection) {
        EXPECT_EQ(got.picked, want.picked) << when << ": selection";
    }
}

// ---- Scenes ----

// The models a case works on; `all` is what the snapshots cover.
struct World {
    ModelPtrs all;
    ModelPtr a, b, c, extra;
};

// The model is translated before it joins the scene, and appended to `all` so snapshot order
// follows placement order.
inline ModelPtr placed(World& w, const ModelPtr& model, const Vector3& offset)
{
    model->translate(offset, true);
    scene()->addModel(model);
    w.all.push_back(model);
    return model;
}

// Three 10 mm cubes: a at x -25..-15; b lifted to z 3..13 on two supports
// that reach the plate, with a drain hole in its side; c at x 15..25, y -1..9.
// Every coordinate is a small binary fraction, so moves add and subtract exactly.
inline World standardScene()
{
    World w;
    w.a = placed(w, graphtest::cubeModel("a"), Vector3(-20, 0, 0));
    w.b = placed(w, graphtest::cubeModel("b"), Vector3(0, 0, 3));
    // Each support is given as two points, from b's underside at z 3 down to the plate at z 0.
    graphtest::attachSupport(w.b, {{-2.5f, -2.5f, 3}, {-2.5f, -2.5f, 0}});
    graphtest::attachSupport(w.b, {{2.5f, 2.5f, 3}, {2.5f, 2.5f, 0}});
    graphtest::attachHole(w.b, Vector3(0, 5, 8), Vector3(0, 1, 0));
    w.c = placed(w, graphtest::cubeModel("c"), Vector3(20, 4, 0));
    // b and c end on different extruders, and c's current extruder differs from the one set as its
    // initial extruder.
    w.b->setExtruder(graph::ET_FIRST);
    w.c->setInitExtruder(graph::ET_FIRST);
    w.c->setExtruder(graph::ET_SECOND);
    return w;
}

// Applies a second translate of (0, 0, dz) to every model in `all`, after standardScene has placed
// it.
inline World liftedScene(float dz)
{
    World w = standardScene();
    for (const ModelPtr& m : w.all)
        m->translate(Vector3(0, 0, dz), true);
    return w;
}

} // namespace commandtest

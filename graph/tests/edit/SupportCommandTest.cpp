/*
 * Tests the support edit commands (remove, add, update, clear, plate add and remove, and the stay
 * replacement) against one GL scene and the shared edit cache. Each case builds two cubes, two
 * pillars under the first with a link resting on both, and a support on the plate. It then runs
 * commands through the manager and takes a Look snapshot before and after each one. The chain is
 * then undone and redone, and each state is compared with the recorded snapshot. The cache is a
 * singleton, so the fixture and each case reset it, and initCachedSupport starts the stay only
 * after the scene is built.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandTestScenes.h"
#include "DataCache.h"
#include "SupportCommand.h"

namespace {

using namespace commandtest;
using graph::SupportPtr;
using graph::SupportPtrs;

// Every helper and test reads and writes this one singleton, so whatever a case leaves in it
// carries into the next unless resetCache clears it.
graph::DataCache* cache() { return graph::Singleton<graph::DataCache>::instance(); }

// Starts from the cache's current parameters and overrides only the two fields the tests vary, so
// every other field keeps what the cache held.
support::SupportParam paramWith(float raiseHeight, float space)
{
    support::SupportParam p = cache()->getSupportParam();
    p.raiseHeight = raiseHeight;
    p.space = space;
    return p;
}

// A pillar standing under (x, y) of a model from its bottom to the plate.
SupportPtr pillar(const ModelPtr& model, float x, float y)
{
    // The top is the model's lowest z, so for a cube placed by cubeAt(x, 4) the pillar runs from z
    // 4 down to the plate at 0.
    const float top = model->aabb().min.z;
    return graphtest::attachSupport(model, {{x, y, top}, {x, y, 0}});
}

// A cross link between two pillars, resting on both.
SupportPtr link(const ModelPtr& model, const SupportPtr& a, const SupportPtr& b)
{
    // Half the model's bottom: for a model at 4 the link runs from (-3, 0, 2) to (3, 0, 1),
    // between the pillars the tests put at x -3 and 3.
    const float z = model->aabb().min.z * 0.5f;
    SupportPtr l = graphtest::makeSupport({{-3, 0, z}, {3, 0, z * 0.5f}}, false, false);
    l->setSupportType(support::SST_LINK);
    model->addSupport(l);
    l->setParentModel(model, true);
    // The connection is recorded on both sides, the link naming each pillar with true and each
    // pillar naming the link with false; the first case expects removing a pillar to also take the
    // link resting on it.
    l->addConnection(a, true);
    l->addConnection(b, true);
    a->addConnection(l, false);
    b->addConnection(l, false);
    return l;
}

// Sorting by address makes two lists compare equal whatever their order, as Look needs; duplicates
// are kept, not merged.
std::vector<const graph::Support*> raw(const SupportPtrs& list)
{
    std::vector<const graph::Support*> out;
    for (const SupportPtr& s : list) out.push_back(s.get());
    std::sort(out.begin(), out.end());
    return out;
}

// What the support commands change: each model's bottom and supports, each
// support's parent, height and post size, the edit cache's lists and working
// parameters. Lists are compared as sets: undo may append where do removed.
struct Look {
    std::vector<float> bottoms;
    // held[i] is model i's supports as a sorted pointer set, in the order the models were passed
    // to look.
    std::vector<std::vector<const graph::Support*>> held;
    // parents, heights and postSizes run parallel to the supports passed to look, index for index.
    std::vector<const graph::Model*> parents;
    std::vector<float> heights;
    std::vector<float> postSizes;
    // The edit cache's added and removed lists and its plate (unattached) list, each as a sorted
    // set.
    std::vector<const graph::Support*> added, removed, loose;
    float raise = 0, space = 0;

    // Floats are compared exactly, so an undo must restore heights, bottoms and parameters to the
    // same values, not just near ones.
    bool operator==(const Look& o) const
    {
        return bottoms == o.bottoms && held == o.held && parents == o.parents && heights == o.heights &&
               postSizes == o.postSizes && added == o.added && removed == o.removed && loose == o.loose &&
               raise == o.raise && space == o.space;
    }
};

// Prints counts for held and the cache lists and leaves out parents and post sizes, so a failing
// comparison shows sizes rather than which pointer differs.
std::ostream& operator<<(std::ostream& out, const Look& l)
{
    out << "bottoms";
    for (float b : l.bottoms) out << ' ' << b;
    out << "; held";
    for (const auto& h : l.held) out << ' ' << h.size();
    out << "; heights";
    for (float h : l.heights) out << ' ' << h;
    out << "; added " << l.added.size() << ", removed " << l.removed.size() << ", loose " << l.loose.size()
        << "; raise " << l.raise << ", space " << l.space;
    return out;
}

// The post piece's width in its placement: what a new post size rebuilds.
float postScaleOf(const SupportPtr& s)
{
    // Reads the x scale of the first post piece's placement; a support without a post piece gives
    // 0.
    for (const graph::Support::RenderMeshInfo& piece : s->pieces())
        if (piece.type == support::SMT_POST)
            return piece.placement[0][0];
    return 0;
}

Look look(const ModelPtrs& models, const SupportPtrs& supports)
{
    Look l;
    for (const ModelPtr& m : models) {
        l.bottoms.push_back(m->aabb().min.z);
        l.held.push_back(raw(m->supports()));
    }
    for (const SupportPtr& s : supports) {
        // A parent named but not holding the support (a new support before
        // its add, or after the add is undone) counts as none.
        const ModelPtr parent = s->parentModel();
        const bool held = parent && std::find(parent->supports().begin(), parent->supports().end(), s) !=
                                        parent->supports().end();
        l.parents.push_back(held ? parent.get() : nullptr);
        // Element [2][3] is the z translation of the support's matrix, so a support moved along
        // with its model shows up here.
        l.heights.push_back(s->matrix()[2][3]);
        l.postSizes.push_back(s->param().postSize);
    }
    SupportPtrs added, removed;
    cache()->getCachedSupport(added, removed);
    l.added = raw(added);
    l.removed = raw(removed);
    l.loose = raw(cache()->unattachedSupports());
    l.raise = cache()->getSupportParam().raiseHeight;
    l.space = cache()->getSupportParam().space;
    return l;
}

class SupportCommandGl : public graphtest::SceneGlTest {
  protected:
    void SetUp() override
    {
        graphtest::SceneGlTest::SetUp();
        // History is emptied before the cache reset, so commands left by an earlier test are
        // dropped first.
        manager()->clearAllCommand();
        resetCache();
    }
    void TearDown() override
    {
        manager()->clearAllCommand();
        resetCache();
        // TearDown also empties the scene and the picks, which SetUp does not touch.
        scene()->clearModel();
        picks()->reset();
        graphtest::SceneGlTest::TearDown();
    }
    static void resetCache()
    {
        cache()->clearCachedSupport();
        cache()->clearUnattachedSupport();
        // Set twice: the parameters test shows the cache keeps the value set first apart from the
        // working one, so setting both to raise 0, space 3.6 leaves nothing from an earlier case.
        cache()->setSupportParam(paramWith(0, 3.6f));
        cache()->setSupportParam(paramWith(0, 3.6f));
    }
    ModelPtr cubeAt(float x, float z)
    {
        ModelPtr m = graphtest::cubeModel();
        // Translating by z puts the cube's bottom at z; the later tests expect bottoms of 2, 5 and
        // 7 for cubes placed at those heights.
        m->translate(Vector3(x, 0, z), true);
        scene()->addModel(m);
        return m;
    }
};

// One case: a scene, then commands made one after the other from what the
// scene is then; each is recorded, and the whole chain is undone step by
// step (each undo gives back exactly what was there before its step) and
// redone (each redo gives exactly what its step first made).
struct Stage {
    ModelPtrs models;
    // The supports look() tracks; a step that makes a new support appends it here, so later
    // snapshots include it.
    SupportPtrs supports;
    SupportPtr p1, p2, l, loose;
    // Set by the update step before it runs, so its check can tell the post piece was rebuilt.
    float postScale = 0;
};
struct Step {
    // Returns the command to run, or nullptr when the step did its own work (an undo) instead of
    // making one.
    std::function<graph::Command*(Stage&)> make;
    std::function<void(Stage&, const Look& before, const Look& after)> check;
};
struct Case {
    const char* name;
    std::function<void(Stage&)> cacheSetup; // before the stay begins, or none
    std::vector<Step> steps;
};

TEST_F(SupportCommandGl, EveryCommandUndoesAndRedoesWhatItChanged)
{
    // Two pillars under a cube lifted to 4 mm, a link resting on both, a
    // pillar on the plate; the stay begins with all of them there.
    auto removal = [](std::function<SupportPtrs(Stage&)> which) {
        // Wraps a selector so the supports to remove are picked when the step runs, from the stage
        // as it then is.
        return [which](Stage& w) -> graph::Command* { return new graph::SupportRemoveCommand(which(w)); };
    };
    // Number of supports model `model` held in a snapshot.
    auto heldBy = [](const Look& l, size_t model) { return l.held[model].size(); };

    const std::vector<Case> cases = {
        {"a pillar carrying a link: both removed, the other pillar kept",
         nullptr,
         {{removal([](Stage& w) { return SupportPtrs{w.p1}; }),
           [&](Stage& w, const Look& before, const Look& after) {
               // Model 0 held p1, p2 and l; p1 and the link resting on it go, leaving only p2, a
               // drop of 2.
               EXPECT_EQ(heldBy(before, 0) - 2, heldBy(after, 0));
               EXPECT_EQ(nullptr, w.p1->parentModel());
               EXPECT_EQ(nullptr, w.l->parentModel());
               EXPECT_EQ(w.models[0], w.p2->parentModel());
               EXPECT_EQ(raw({w.p1, w.l}), after.removed);
           }}}},
        {"a link, then one of its pillars (the link undone in between is found again)",
         nullptr,
         {{removal([](Stage& w) { return SupportPtrs{w.l}; }),
           [&](Stage& w, const Look& before, const Look& after) {
               EXPECT_EQ(heldBy(before, 0) - 1, heldBy(after, 0));
               EXPECT_EQ(w.models[0], w.p1->parentModel());
               EXPECT_EQ(w.models[0], w.p2->parentModel());
           }},
          {[](Stage&) -> graph::Command* {
               // Undoes the link removal; returning null makes the loop drop that step's records,
               // so the chain's undo and redo never replay it.
               manager()->undo();
               return nullptr;
           },
           nullptr},
          {[](Stage& w) -> graph::Command* {
               auto* c = new graph::SupportRemoveCommand({w.p2});
               // With the link back after the undo, removing p2 also collects the link that rests
               // on it.
               EXPECT_EQ(raw({w.p2, w.l}), raw(c->supports()));
               return c;
           },
           [&](Stage& w, const Look&, const Look& after) {
               EXPECT_EQ(nullptr, w.l->parentModel());
               // Only p1 is left on model 0.
               EXPECT_EQ(1u, heldBy(after, 0));
           }},
          {removal([](Stage& w) { return SupportPtrs{w.p1}; }),
           [&](Stage&, const Look&, const Look& after) { EXPECT_EQ(0u, heldBy(after, 0)); }}}},
        {"a support listed and also resting on another is removed once",
         nullptr,
         {{[](Stage& w) -> graph::Command* {
               // p1 listed twice and the link reached through p1 collapse into 2 supports.
               auto* c = new graph::SupportRemoveCommand({w.p1, w.l, w.p1});
               EXPECT_EQ(2u, c->supports().size());
               return c;
           },
           [&](Stage&, const Look&, const Look& after) { EXPECT_EQ(2u, after.removed.size()); }}}},
        {"an add that does not lift (raise height 0.001)",
         [](Stage&) { cache()->setSupportParam(paramWith(0.001f, 3.6f)); },
         {{[](Stage& w) -> graph::Command* {
               SupportPtr s = graphtest::makeSupport({{0, 0, 4}, {0, 0, 0}});
               s->setParentModel(w.models[0], false);
               w.supports.push_back(s);
               // Lifting is allowed here, but with a raise height of 0.001 the check expects both
               // bottoms to stay where they were.
               return new graph::SupportAddCommand({s}, w.models, true);
           },
           [&](Stage& w, const Look& before, const Look& after) {
               EXPECT_EQ(before.bottoms, after.bottoms);
               EXPECT_EQ(heldBy(before, 0) + 1, heldBy(after, 0));
               EXPECT_EQ(raw({w.supports.back()}), after.added);
           }}}},
        {"an add told not to lift (raise height 3)",
         [](Stage&) { cache()->setSupportParam(paramWith(3, 3.6f)); },
         {{[](Stage& w) -> graph::Command* {
               SupportPtr s = graphtest::makeSupport({{0, 0, 4}, {0, 0, 0}});
               w.supports.push_back(s);
               // Told not to lift: liftHeight is 0 even though the raise height is 3.
               auto* c = new graph::SupportAddCommand({s}, w.models, false);
               EXPECT_EQ(0.0f, c->liftHeight());
               return c;
           },
           [&](Stage&, const Look& before, const Look& after) {
               EXPECT_EQ(before.bottoms, after.bottoms);
               EXPECT_EQ(before.held, after.held); // no parent: only the cache learns of it
               EXPECT_EQ(1u, after.added.size());
           }}}},
        {"a lifting add: the model at 4 mm lowered to 3.25 with its supports, the one at 0 raised",
         [](Stage&) { cache()->setSupportParam(paramWith(3.25f, 3.6f)); },
         {{[](Stage& w) -> graph::Command* {
               SupportPtr s = graphtest::makeSupport({{1, 1, 3.25f}, {1, 1, 0}});
               s->setParentModel(w.models[0], false);
               w.supports.push_back(s);
               auto* c = new graph::SupportAddCommand({s}, w.models, true);
               // One lift per model: model 0 goes from 4 to 3.25, a lift of -0.75, and model 1
               // goes from 0 to 3.25, a lift of +3.25.
               EXPECT_EQ((std::vector<float>{-0.75f, 3.25f}), c->lifts());
               return c;
           },
           [&](Stage& w, const Look& before, const Look& after) {
               EXPECT_EQ(3.25f, after.bottoms[0]);
               EXPECT_EQ(3.25f, after.bottoms[1]) << "the one on the plate is raised";
               // Indices 0 to 2 are p1, p2 and l, which move with model 0; the new support is last
               // in the list and keeps its height.
               for (size_t i = 0; i < 3; ++i) // p1, p2, l move with the model
                   EXPECT_EQ(before.heights[i] - 0.75f, after.heights[i]) << i;
               EXPECT_EQ(before.heights.back(), after.heights.back()); // the new one stays
               EXPECT_EQ(w.models[0], w.supports.back()->parentModel());
           }}}},
        {"an update with -1 and kind 0 changes nothing, a real one rebuilds",
         nullptr,
         {{[](Stage& w) -> graph::Command* {
               support::SupportStructureParam none;
               // Every size field is -1 and the kind is 0, which needUpdate treats as no change.
               none.tipKind = 0;
               none.postSize = none.tipSize = none.tipAngle = none.tipBallSize = none.baseSize = none.baseHeight =
                   -1;
               graph::SupportUpdateCommand idle({w.p1, w.p2}, none);
               EXPECT_FALSE(idle.needUpdate());
               support::SupportStructureParam thick = none;
               thick.postSize = 3;
               auto* c = new graph::SupportUpdateCommand({w.p1, w.p2}, thick);
               EXPECT_TRUE(c->needUpdate());
               // isSame reports true when the same parameters are passed on both sides.
               EXPECT_TRUE(c->isSame(w.p1->param(), w.p1->param()));
               w.postScale = postScaleOf(w.p1);
               return c;
           },
           [&](Stage& w, const Look&, const Look& after) {
               EXPECT_EQ(3.0f, after.postSizes[0]);
               EXPECT_EQ(3.0f, after.postSizes[1]);
               // The tip size keeps the pillar's value, because postSize was the only field not
               // left at -1.
               EXPECT_EQ(0.6f, w.p1->param().tipSize);
               EXPECT_NE(w.postScale, postScaleOf(w.p1)) << "the pieces were rebuilt";
           }}}},
        {"a clear given a model without supports still clears and restores the plate's supports",
         nullptr,
         {{[](Stage& w) -> graph::Command* {
               cache()->setSupportParam(paramWith(0, 6)); // the working parameters the undo restores
               return new graph::ModelSupportClearCommand({w.models[1]});
           },
           [&](Stage&, const Look& before, const Look& after) {
               // The plate support is cleared even though the given model holds no supports, and
               // model 0's supports stay.
               EXPECT_EQ(1u, before.loose.size());
               EXPECT_TRUE(after.loose.empty());
               EXPECT_EQ(before.held[0], after.held[0]);
           }},
          {[](Stage& w) -> graph::Command* { return new graph::ModelSupportClearCommand(w.models); },
           [&](Stage&, const Look&, const Look& after) {
               EXPECT_EQ(0u, heldBy(after, 0));
               // p1, p2 and l are all removed.
               EXPECT_EQ(3u, after.removed.size());
           }}}},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty scene, history and cache, so no case depends on another.
        scene()->clearModel();
        manager()->clearAllCommand();
        resetCache();
        Stage w;
        w.models = {cubeAt(0, 4), cubeAt(30, 0)};
        w.p1 = pillar(w.models[0], -3, 0);
        w.p2 = pillar(w.models[0], 3, 0);
        w.l = link(w.models[0], w.p1, w.p2);
        w.loose = graphtest::makeSupport({{30, 20, 2}, {30, 20, 0}}, false, true);
        cache()->addUnattachedSupport(w.loose);
        w.supports = {w.p1, w.p2, w.l};
        // Runs before initCachedSupport, so the parameters it sets are in place when the stay
        // begins.
        if (c.cacheSetup)
            c.cacheSetup(w);
        // The stay begins here; the added and removed lists read in later snapshots are relative
        // to this point.
        cache()->initCachedSupport();

        std::vector<Look> befores, afters;
        for (const Step& step : c.steps) {
            graph::Command* command = step.make(w);
            if (!command) { // the step undid the one before it, which the next record drops
                befores.pop_back();
                afters.pop_back();
                continue;
            }
            // Taken after make, so a support a step appended is in both snapshots, with a null
            // parent before it is added.
            const Look before = look(w.models, w.supports);
            ASSERT_TRUE(manager()->callCommand(command, true));
            const Look after = look(w.models, w.supports);
            if (step.check)
                step.check(w, before, after);
            befores.push_back(before);
            afters.push_back(after);
        }
        // Undoes in reverse; writing the loop as i-- > 0 counts from size-1 down to 0 without the
        // unsigned index wrapping.
        for (size_t i = befores.size(); i-- > 0;) {
            ASSERT_TRUE(manager()->undo());
            EXPECT_EQ(befores[i], look(w.models, w.supports)) << "undo of step " << i;
        }
        // Redoes forward, and each redo must reproduce that step's after snapshot.
        for (size_t i = 0; i < afters.size(); ++i) {
            ASSERT_TRUE(manager()->redo());
            EXPECT_EQ(afters[i], look(w.models, w.supports)) << "redo of step " << i;
        }
    }
}

// A support taken off the plate and put back by undo counts as added in the
// stay; put on the plate by the add command, it never does.
TEST_F(SupportCommandGl, PlateSupportsEnterTheAddedListOnlyThroughARemovalUndone)
{
    SupportPtr loose = graphtest::makeSupport({{30, 20, 2}, {30, 20, 0}}, false, true);
    cache()->addUnattachedSupport(loose);
    cache()->initCachedSupport();
    // A pair of the cache's added list and its plate list.
    auto lists = [] {
        SupportPtrs added, removed;
        cache()->getCachedSupport(added, removed);
        return std::make_pair(raw(added), raw(cache()->unattachedSupports()));
    };
    const std::vector<const graph::Support*> none, it = raw({loose});

    // Removing the plate support takes it off the plate without it entering the added list.
    ASSERT_TRUE(manager()->callCommand(new graph::UnattachedSupportRemoveCommand({loose}), true));
    EXPECT_EQ(std::make_pair(none, none), lists());
    ASSERT_TRUE(manager()->undo());
    // The undo puts it back on the plate and also into the added list.
    EXPECT_EQ(std::make_pair(it, it), lists());
    ASSERT_TRUE(manager()->redo());
    EXPECT_EQ(std::make_pair(none, none), lists());

    for (int i = 0; i < 2; ++i) // twice: the plate lists it once
        ASSERT_TRUE(manager()->callCommand(new graph::UnattachedSupportAddCommand(loose), true));
    // The add command puts it on the plate but never into the added list.
    EXPECT_EQ(std::make_pair(none, it), lists());
    ASSERT_TRUE(manager()->undo());
    // One undo takes it off the plate entirely, since the two adds listed it only once.
    EXPECT_EQ(std::make_pair(none, none), lists());
    ASSERT_TRUE(manager()->redo());
    EXPECT_EQ(std::make_pair(none, it), lists());
}

// The stay's net change: what the models and supports were when it began
// comes back with one undo, what they were at its end with the redo.
TEST_F(SupportCommandGl, StayReplacementMatchesModelsByIdentity)
{
    // A raise height of 3: the lifting add brings both bottoms to 3, from 2 and from 5.
    cache()->setSupportParam(paramWith(3, 3.6f));
    ModelPtr a = cubeAt(0, 2), b = cubeAt(30, 5);
    SupportPtr kept = graphtest::attachSupport(a, {{-2, 0, 2}, {-2, 0, 0}});
    SupportPtr gone = graphtest::attachSupport(a, {{2, 0, 2}, {2, 0, 0}});
    const SupportPtrs tracked = {kept, gone};
    const Look began = look({a, b}, tracked);
    // The stay begins after the snapshot, so began holds the positions the replacement's undo must
    // restore.
    cache()->initCachedSupport();

    // The stay: a lifting add, a removal, a model added in between; its own
    // history is dropped at the end.
    SupportPtr fresh = graphtest::makeSupport({{0, 0, 3}, {0, 0, 0}});
    fresh->setParentModel(a, false);
    {
        // Run directly with start and destroyed at the end of the scope, so the manager keeps no
        // history; only the cache records the change.
        graph::SupportAddCommand add({fresh}, {a, b}, true);
        add.start();
    }
    ModelPtr c = graphtest::cubeModel();
    c->translate(Vector3(-30, 0, 7), true);
    // At the front: position matching would take a's bottom for it.
    scene()->clearModel();
    scene()->addModel(c);
    scene()->addModel(a);
    scene()->addModel(b);
    {
        graph::SupportRemoveCommand remove({gone});
        remove.start();
    }
    SupportPtrs added, removed;
    cache()->getCachedSupport(added, removed);
    ASSERT_EQ(raw({fresh}), raw(added));
    ASSERT_EQ(raw({gone}), raw(removed));
    const ModelPtrs all = {a, b, c};
    const SupportPtrs every = {kept, gone, fresh};
    const Look ended = look(all, every);
    EXPECT_EQ(3.0f, ended.bottoms[0]);
    EXPECT_EQ(3.0f, ended.bottoms[1]);

    // Built from the stay's lists; the cache is then cleared and its parameters changed, so the
    // command must carry what it needs.
    auto* replace = new graph::SupportReplaceCommand(added, removed);
    cache()->clearCachedSupport();
    cache()->setSupportParam(paramWith(3, 4.5f));
    ASSERT_TRUE(manager()->callCommand(replace, true));
    EXPECT_EQ(look(all, every).bottoms, ended.bottoms);
    // Two rounds check that undo and redo can be repeated.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(manager()->undo());
        const Look undone = look(all, every);
        // a goes back to 2 and b to 5, where they stood when the stay began.
        EXPECT_EQ(2.0f, undone.bottoms[0]);
        EXPECT_EQ(5.0f, undone.bottoms[1]);
        EXPECT_EQ(7.0f, undone.bottoms[2]) << "a model that came during the stay is not moved";
        EXPECT_EQ(raw({kept, gone}), undone.held[0]);
        EXPECT_EQ(began.heights[0], undone.heights[0]) << "a kept support goes back with its model";
        EXPECT_EQ(began.heights[1], undone.heights[1]) << "a removed support comes back where it stood";
        EXPECT_EQ(nullptr, fresh->parentModel());
        ASSERT_TRUE(manager()->redo());
        const Look redone = look(all, every);
        EXPECT_EQ(ended.bottoms, redone.bottoms);
        EXPECT_EQ(ended.held, redone.held);
        EXPECT_EQ(ended.heights[0], redone.heights[0]);
        EXPECT_EQ(ended.heights[2], redone.heights[2]);
        EXPECT_EQ(a, fresh->parentModel());
    }
}

// Only the side that changed supports sets the parameters: the add-only
// stay's undo and the remove-only stay's redo leave them.
TEST_F(SupportCommandGl, StayReplacementSetsParametersOnlyForWhatItChanged)
{
    struct Row {
        const char* name;
        bool adds;
        float spaceAfterDo, spaceAfterUndo, spaceAfterRedo;
    };
    // The scene's parameters are those set first (space 2), the working ones
    // space 4; the cache then holds space 9.
    const Row rows[] = {
        {"only added", true, 2, 2, 2},
        {"only removed", false, 9, 4, 4},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        scene()->clearModel();
        manager()->clearAllCommand();
        resetCache();
        ModelPtr a = cubeAt(0, 0);
        // The support runs from 0 to -1 under the cube at 0.
        SupportPtr s = graphtest::attachSupport(a, {{0, 0, 0}, {0, 0, -1}});
        cache()->setSupportParam(paramWith(0, 2));
        cache()->setSupportParam(paramWith(0, 4));
        SupportPtrs added, removed;
        if (r.adds) {
            added = {graphtest::makeSupport({{1, 1, 0}, {1, 1, -1}})};
            added[0]->setParentModel(a, false);
        } else {
            // Recreates a support removed during the stay: no longer held by a, but still naming
            // it as parent.
            a->removeSupport(s);
            s->setParentModel(a, false); // parent as the stay found it
            removed = {s};
        }
        auto* replace = new graph::SupportReplaceCommand(added, removed);
        // Both the previous and the current parameters now have space 9.
        cache()->setPreviousSupportParam(paramWith(0, 9));
        cache()->setSupportParam(paramWith(0, 9));
        ASSERT_TRUE(manager()->callCommand(replace, true));
        EXPECT_EQ(r.spaceAfterDo, cache()->getSupportParam().space);
        ASSERT_TRUE(manager()->undo());
        EXPECT_EQ(r.spaceAfterUndo, cache()->getSupportParam().space);
        // Either way the undo leaves one support on a: the added one is taken away, or the removed
        // one comes back.
        EXPECT_EQ(1u, a->supports().size());
        ASSERT_TRUE(manager()->redo());
        EXPECT_EQ(r.spaceAfterRedo, cache()->getSupportParam().space);
        // The redo leaves the stay's end state: two supports after an add, none after a removal.
        EXPECT_EQ(r.adds ? 2u : 0u, a->supports().size());
    }
}

// A removal keeps its supports alive while it may bring them back; once the
// history lets it go they are freed, and no connection points at them.
TEST_F(SupportCommandGl, RemovedSupportsAreFreedWithTheirCommand)
{
    ModelPtr a = cubeAt(0, 4);
    SupportPtr p1 = pillar(a, -3, 0), p2 = pillar(a, 3, 0);
    // The link's only strong references are held by the model and the connections; the test keeps
    // just a weak one.
    std::weak_ptr<graph::Support> weakPillar = p1, weakLink = link(a, p1, p2);
    ASSERT_TRUE(manager()->callCommand(new graph::SupportRemoveCommand({p1}), true));
    // Drops the test's own reference, so only the recorded command can keep p1 alive.
    p1.reset();
    EXPECT_FALSE(weakPillar.expired());
    EXPECT_FALSE(weakLink.expired());
    ASSERT_TRUE(manager()->undo());
    EXPECT_EQ(3u, a->supports().size());
    ASSERT_TRUE(manager()->redo());
    EXPECT_EQ(1u, a->supports().size());
    // Clearing the history frees the command, and with it the last references to p1 and the link.
    manager()->clearAllCommand();
    EXPECT_TRUE(weakPillar.expired());
    EXPECT_TRUE(weakLink.expired());
    // p2 keeps no connection to the freed link.
    EXPECT_TRUE(p2->connections().empty());
}

} // namespace

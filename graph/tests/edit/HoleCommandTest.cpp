/*
 * Checks the hole edit commands against the scene, the command manager and the edit cache of added
 * and removed holes and models. Each case builds two translated cubes, each holding one hole, plus
 * a loose hole. It marks the cache's starting point, then runs a chain of commands through the
 * manager, with look() capturing a comparable snapshot before and after every step. The chain is
 * then undone step by step and redone, and every snapshot must match exactly. Two smaller tests
 * cover updates that change no shape and how long removed holes stay alive while the history holds
 * their command.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "CommandTestScenes.h"
#include "DataCache.h"
#include "HoleCommand.h"

namespace {

using namespace commandtest;
using graph::HoleParam;
using graph::HolePtr;
using graph::HolePtrs;

// Every call reaches the same cache instance, so state written by one case stays until a clear;
// SetUp, TearDown and each case clear it.
graph::DataCache* cache() { return graph::Singleton<graph::DataCache>::instance(); }

// Returns the raw pointers sorted by address, so two lists with the same members compare equal
// whatever their order; duplicates are kept, making this a multiset comparison.
template <class P> std::vector<const typename P::element_type*> raw(const std::vector<P>& list)
{
    std::vector<const typename P::element_type*> out;
    for (const P& p : list) out.push_back(p.get());
    std::sort(out.begin(), out.end());
    return out;
}

// Top and bottom size get the same value; depth defaults to 3, the depth the update case later
// expects to survive a -1.
HoleParam holeOfSize(float size, float depth = 3)
{
    HoleParam p;
    p.size = size;
    p.bottomSize = size;
    p.depth = depth;
    return p;
}

using Shape = std::tuple<int, float, float, float, int>;

// Packs the fields an update may change in the order shape, size, bottom size, depth, direction,
// so Shape(0, 2, 3, 3, 0) reads as shape 0, size 2, bottom 3, depth 3, direction 0.
Shape shapeOf(const HolePtr& h)
{
    const HoleParam& p = h->param();
    return Shape(p.shape, p.size, p.bottomSize, p.depth, p.direction);
}

// What the hole commands change: the holes each model holds and their shapes,
// the models in the scene and their translations, and the edit cache's
// bookkeeping of the stay. Lists are compared as sets: undo may append where
// do removed.
struct Look {
    // One sorted pointer list per model, in the order models() gives: a, b, then any parts.
    std::vector<std::vector<const graph::HoleStructure*>> held;
    // In the order holes() gives: ha, hb, fresh.
    std::vector<Shape> shapes;
    std::vector<const graph::Model*> inScene;
    std::vector<std::tuple<float, float, float>> translations;
    std::vector<const graph::HoleStructure*> addedHoles, removedHoles;
    std::vector<const graph::Model*> addedModels, removedModels;
    // Model and cached move for each added model, sorted so the order in which the cache returns
    // them does not matter.
    std::vector<std::tuple<const graph::Model*, float, float, float>> cachedTranslations;

    // Every field takes part, so a step that changes anything captured here fails the undo and
    // redo comparisons.
    bool operator==(const Look& o) const
    {
        return held == o.held && shapes == o.shapes && inScene == o.inScene && translations == o.translations &&
               addedHoles == o.addedHoles && removedHoles == o.removedHoles && addedModels == o.addedModels &&
               removedModels == o.removedModels && cachedTranslations == o.cachedTranslations;
    }
};

// Prints only counts and the x and y of each translation, enough for a failing comparison to show
// which part differs without dumping pointers.
std::ostream& operator<<(std::ostream& out, const Look& l)
{
    out << "held";
    for (const auto& h : l.held) out << ' ' << h.size();
    out << "; in scene " << l.inScene.size() << "; added holes " << l.addedHoles.size() << ", removed holes "
        << l.removedHoles.size() << ", added models " << l.addedModels.size() << ", removed models "
        << l.removedModels.size() << "; translations";
    for (const auto& t : l.translations) out << " (" << std::get<0>(t) << ' ' << std::get<1>(t) << ')';
    return out;
}

// Reads holes and translations from the models directly, then the scene's top-level models, then
// the cache's net lists for the stay.
Look look(const ModelPtrs& models, const HolePtrs& holes)
{
    Look l;
    for (const ModelPtr& m : models) {
        l.held.push_back(raw(m->holes()));
        const Vector3& t = m->translation();
        l.translations.emplace_back(t.x, t.y, t.z);
    }
    for (const HolePtr& h : holes) l.shapes.push_back(shapeOf(h));
    l.inScene = raw(scene()->getModel(true));
    // Every model of the case counts as present, so that no hole is filtered.
    cache()->setSceneModels(models);
    HolePtrs added, removed;
    ModelPtrs addedModels, removedModels;
    std::vector<Vector3> moves;
    cache()->getCachedHole(added, removed, addedModels, removedModels, moves);
    l.addedHoles = raw(added);
    l.removedHoles = raw(removed);
    l.addedModels = raw(addedModels);
    l.removedModels = raw(removedModels);
    // The cached moves come back as a list parallel to addedModels, so they are paired by index.
    for (size_t i = 0; i < addedModels.size(); ++i)
        l.cachedTranslations.emplace_back(addedModels[i].get(), moves[i].x, moves[i].y, moves[i].z);
    std::sort(l.cachedTranslations.begin(), l.cachedTranslations.end());
    return l;
}

class HoleCommandGl : public graphtest::SceneGlTest {
  protected:
    // Starts from an empty history and cache so that nothing from a previous test counts as part
    // of this test's stay.
    void SetUp() override
    {
        graphtest::SceneGlTest::SetUp();
        manager()->clearAllCommand();
        cache()->clearCachedHole();
    }
    // Resets the singleton state in turn: history, cache, the scene model list that look() sets,
    // the scene and the selection.
    void TearDown() override
    {
        manager()->clearAllCommand();
        cache()->clearCachedHole();
        cache()->setSceneModels({});
        scene()->clearModel();
        picks()->reset();
        graphtest::SceneGlTest::TearDown();
    }
    // Moves a fresh cube along x and adds it to the scene; a at -20 and b at 20 keep the two
    // models and their holes apart.
    static ModelPtr cubeAt(float x)
    {
        ModelPtr m = graphtest::cubeModel();
        m->translate(Vector3(x, 0, 0), true);
        scene()->addModel(m);
        return m;
    }
};

// One case: commands made one after the other from what the scene is then;
// each is recorded, and the whole chain is undone step by step (each undo
// gives back exactly what was there before its step) and redone (each redo
// gives exactly what its step first made).
struct Stage {
    ModelPtr a, b;         // a holds ha (size 2), b holds hb (size 4); both there when the stay began
    HolePtr ha, hb, fresh; // fresh: made for the case, on no model
    ModelPtrs parts;       // models made during the case, outside the scene
    // The order fixes the indexes in Look: held[0] is a, held[1] is b, and translations[2] and [3]
    // are the first two parts.
    ModelPtrs models() const
    {
        ModelPtrs all = {a, b};
        all.insert(all.end(), parts.begin(), parts.end());
        return all;
    }
    // fresh is last, so shapes[0] is ha and shapes[1] is hb.
    HolePtrs holes() const { return {ha, hb, fresh}; }
};
struct Step {
    // Builds the command from the current stage; it may also change the stage, for example by
    // making parts, and those changes belong to the state before the step.
    std::function<graph::Command*(Stage&)> make;
    // May be null; the undo and redo comparisons still run for every step.
    std::function<void(Stage&, const Look& before, const Look& after)> check;
};
struct Case {
    const char* name;
    std::vector<Step> steps;
};

TEST_F(HoleCommandGl, EveryCommandUndoesAndRedoesWhatItChanged)
{
    const std::vector<Case> cases = {
        {"a hole added to a model; undone it is neither held nor cached",
         {{[](Stage& w) -> graph::Command* { return new graph::HoleAddCommand(w.fresh, w.a); },
           [](Stage& w, const Look& before, const Look& after) {
               // Index 0 is a. fresh joins ha, and because it was added during the stay it also
               // shows in the cache's added list.
               EXPECT_EQ(raw(HolePtrs{w.ha, w.fresh}), after.held[0]);
               EXPECT_EQ(raw(HolePtrs{w.fresh}), after.addedHoles);
               EXPECT_EQ(w.a, w.fresh->parentModel());
               EXPECT_TRUE(before.addedHoles.empty());
               EXPECT_EQ(raw(HolePtrs{w.ha}), before.held[0]);
           }}}},
        {"holes of two models removed; the one added in the stay leaves the added list",
         {{[](Stage& w) -> graph::Command* { return new graph::HoleAddCommand(w.fresh, w.a); }, nullptr},
          {[](Stage& w) -> graph::Command* { return new graph::HoleRemoveCommand({w.fresh, w.hb, nullptr}); },
           [](Stage& w, const Look&, const Look& after) {
               // fresh was added and removed in the same stay, so it cancels out instead of
               // showing as removed; hb was there at the start, so it is listed as removed.
               EXPECT_EQ(raw(HolePtrs{w.ha}), after.held[0]);
               EXPECT_TRUE(after.held[1].empty());
               EXPECT_TRUE(after.addedHoles.empty());
               EXPECT_EQ(raw(HolePtrs{w.hb}), after.removedHoles);
               EXPECT_EQ(w.b, w.hb->parentModel()) << "a removed hole still names its model";
           }}}},
        {"sizes 2 and 4 given -1, bottom 3, -1: both bottoms 3, sizes and depths kept",
         {{[](Stage& w) -> graph::Command* {
               // -1 marks a value to keep: ha keeps size 2 and depth 3, hb keeps size 4 and depth
               // 3, and both bottoms become 3.
               HoleParam p = holeOfSize(-1);
               p.bottomSize = 3;
               p.depth = -1;
               auto* c = new graph::HoleUpdateCommand({w.ha, w.hb}, p);
               EXPECT_TRUE(c->needUpdate());
               return c;
           },
           [](Stage&, const Look&, const Look& after) {
               EXPECT_EQ(Shape(0, 2, 3, 3, 0), after.shapes[0]);
               EXPECT_EQ(Shape(0, 4, 3, 3, 0), after.shapes[1]);
               EXPECT_TRUE(after.addedHoles.empty());
           }},
          {[](Stage& w) -> graph::Command* {
               // A frustum of the hole's own sizes: only the shape changes.
               HoleParam p = holeOfSize(-1, -1);
               // With every value at -1, the sizes come from hb as the previous step left it,
               // giving (FRUSTUM, 4, 3, 3, 0).
               p.bottomSize = -1;
               p.shape = HoleParam::FRUSTUM;
               return new graph::HoleUpdateCommand({w.hb}, p);
           },
           [](Stage&, const Look& before, const Look& after) {
               EXPECT_EQ(Shape(HoleParam::FRUSTUM, 4, 3, 3, 0), after.shapes[1]);
               EXPECT_EQ(before.shapes[0], after.shapes[0]);
           }}}},
        {"all holes of both models cleared",
         {{[](Stage& w) -> graph::Command* { return new graph::ModelHoleClearCommand({w.a, nullptr, w.b}); },
           [](Stage& w, const Look&, const Look& after) {
               // The null entry between the models leaves no trace; both holes existed at the
               // stay's start, so both are listed as removed.
               EXPECT_TRUE(after.held[0].empty());
               EXPECT_TRUE(after.held[1].empty());
               EXPECT_EQ(raw(HolePtrs{w.ha, w.hb}), after.removedHoles);
           }}}},
        {"a drilled model and its part replace b, then are placed; undone b is back with its hole",
         {{[](Stage& w) -> graph::Command* {
               // Made inside make so that models() includes the parts in the before snapshot,
               // where they are not yet in the scene.
               w.parts = {graphtest::cubeModel("drilled"), graphtest::cubeModel("hole_b")};
               return new graph::ReplaceHoleModelCommand(w.parts, {w.b});
           },
           [](Stage& w, const Look&, const Look& after) {
               // b leaves the scene for the two parts, and its hole hb shows up among the removed
               // holes.
               EXPECT_EQ(raw(ModelPtrs{w.a, w.parts[0], w.parts[1]}), after.inScene);
               EXPECT_EQ(raw(w.parts), after.addedModels);
               EXPECT_EQ(raw(ModelPtrs{w.b}), after.removedModels);
               EXPECT_EQ(raw(HolePtrs{w.hb}), after.removedHoles);
           }},
          {[](Stage& w) -> graph::Command* {
               auto* c = new graph::ReplaceTranslationCommand(w.parts, {Vector3(0, 20, 0), Vector3(-4, 30, 0)});
               // The flag starts false; once it is set to true, the command records each placed
               // model's translation in the cache.
               EXPECT_FALSE(c->cacheFlag());
               c->setCacheFlag(true);
               return c;
           },
           [](Stage& w, const Look&, const Look& after) {
               // Indexes 2 and 3 are the two parts, after a and b.
               EXPECT_EQ(std::make_tuple(0.0f, 20.0f, 0.0f), after.translations[2]);
               EXPECT_EQ(std::make_tuple(-4.0f, 30.0f, 0.0f), after.translations[3]);
               EXPECT_EQ(Vector3(-4, 30, 0), w.parts[1]->translation());
               // Both parts were added in the stay, so each has a cached move. Element 2 of the
               // tuple is the y move, 20 or 30, never 0.
               ASSERT_EQ(2u, after.cachedTranslations.size());
               for (const auto& t : after.cachedTranslations)
                   EXPECT_NE(0.0f, std::get<2>(t)) << "each placed model's translation is cached";
           }}}},
        {"translation lists of different lengths change nothing",
         {{[](Stage& w) -> graph::Command* {
               // Two models but one translation: the snapshot after must equal the one before in
               // every field.
               auto* c = new graph::ReplaceTranslationCommand({w.a, w.b}, {Vector3(5, 0, 0)});
               c->setCacheFlag(true);
               return c;
           },
           [](Stage&, const Look& before, const Look& after) { EXPECT_EQ(before, after); }}}},
        {"a translation without the cache flag leaves the cache",
         {{[](Stage& w) -> graph::Command* {
               // A model as a subtraction makes it: translation zero.
               w.parts = {graphtest::cubeModel("part")};
               // Put into the scene here, the part is a scene model with translation zero before
               // the step.
               scene()->addModel(w.parts[0]);
               return new graph::ReplaceTranslationCommand(w.parts, {Vector3(0, -20, 0)});
           },
           [](Stage&, const Look& before, const Look& after) {
               // Index 2 is the part. Its translation changes, but the cached moves stay as before
               // because the flag is left false.
               EXPECT_EQ(std::make_tuple(0.0f, -20.0f, 0.0f), after.translations[2]);
               EXPECT_EQ(before.cachedTranslations, after.cachedTranslations);
           }}}},
        {"a stay's net change: one hole added to a, b's hole removed; the cache is not touched",
         {{[](Stage& w) -> graph::Command* {
               // The parent is set in make so that it belongs to the before state, which undo must
               // return to.
               w.fresh->setParentModel(w.a);
               return new graph::HoleReplaceCommand({w.fresh}, {w.hb});
           },
           [](Stage& w, const Look& before, const Look& after) {
               EXPECT_EQ(raw(HolePtrs{w.ha, w.fresh}), after.held[0]);
               EXPECT_TRUE(after.held[1].empty());
               // The cache lists are equal before and after, so this command leaves the cache's
               // net change alone.
               EXPECT_EQ(before.addedHoles, after.addedHoles);
               EXPECT_EQ(before.removedHoles, after.removedHoles);
           }}}},
    };

    // Each case starts from an empty scene, history and cache, so no case sees another's models or
    // records.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene()->clearModel();
        manager()->clearAllCommand();
        cache()->clearCachedHole();
        Stage w;
        w.a = cubeAt(-20);
        w.b = cubeAt(20);
        w.ha = graphtest::attachHole(w.a, Vector3(-20, 5, 5), Vector3(0, 1, 0), holeOfSize(2));
        w.hb = graphtest::attachHole(w.b, Vector3(20, 5, 5), Vector3(0, 1, 0), holeOfSize(4));
        w.fresh = std::make_shared<graph::HoleStructure>(Vector3(-20, -5, 5), Vector3(0, -1, 0), holeOfSize(1));
        // Called after both holes are attached, so ha and hb count as present at the stay's start
        // and only later changes show as added or removed.
        cache()->initCachedHole();

        std::vector<Look> befores, afters;
        for (const Step& step : c.steps) {
            graph::Command* command = step.make(w);
            // Taken after make, so any model or parent that make sets up is part of the state undo
            // must return to.
            const Look before = look(w.models(), w.holes());
            // true: the manager starts the command as it records it.
            ASSERT_TRUE(manager()->callCommand(command, true));
            const Look after = look(w.models(), w.holes());
            if (step.check)
                step.check(w, before, after);
            befores.push_back(before);
            afters.push_back(after);
        }
        // Counts down without wrapping: i-- > 0 tests first and then decrements, so i runs from
        // the last step down to 0.
        for (size_t i = befores.size(); i-- > 0;) {
            ASSERT_TRUE(manager()->undo());
            EXPECT_EQ(befores[i], look(w.models(), w.holes())) << "undo of step " << i;
        }
        // Redo replays in recording order, so after the i-th redo the state must match the after
        // snapshot of step i.
        for (size_t i = 0; i < afters.size(); ++i) {
            ASSERT_TRUE(manager()->redo());
            EXPECT_EQ(afters[i], look(w.models(), w.holes())) << "redo of step " << i;
        }
    }
}

// Only the shape counts: parameters that differ in the direction alone, or
// that keep every value, ask for no update and change nothing when run.
TEST_F(HoleCommandGl, UpdatesThatChangeNoShapeAreIdle)
{
    ModelPtr a = cubeAt(0);
    HolePtr h = graphtest::attachHole(a, Vector3(0, 5, 5), Vector3(0, 1, 0), holeOfSize(2));
    const HolePtr other = graphtest::attachHole(a, Vector3(0, -5, 5), Vector3(0, -1, 0), holeOfSize(3));
    // Differs from h's parameters in the direction alone.
    HoleParam turned = h->param();
    turned.direction = HoleParam::VERTICAL;
    // -1 for every size and depth keeps every value.
    HoleParam keepAll = holeOfSize(-1, -1);
    keepAll.bottomSize = -1;
    const struct {
        const char* name;
        HolePtrs holes;
        HoleParam param;
    } rows[] = {
        {"direction only", {h}, turned},
        {"every value kept", {h, other}, keepAll},
        {"no hole", {}, holeOfSize(7)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Read afresh for each row, so a row that changed h fails its own comparison instead of
        // hiding in the next one.
        const Shape was = shapeOf(h), otherWas = shapeOf(other);
        // Run directly, outside the manager, so the test calls start() itself.
        graph::HoleUpdateCommand c(r.holes, r.param);
        EXPECT_FALSE(c.needUpdate());
        // Direction is not compared: h's own parameters and turned count as the same, while size
        // 2.5 against 2 below does not.
        EXPECT_TRUE(c.isSame(h->param(), turned));
        c.start();
        EXPECT_EQ(was, shapeOf(h));
        EXPECT_EQ(otherWas, shapeOf(other));
    }
    HoleParam bigger = h->param();
    bigger.size = 2.5f;
    EXPECT_FALSE(graph::HoleUpdateCommand({h}, turned).isSame(h->param(), bigger));
}

// A removal keeps its holes alive while it may bring them back; once the
// history lets it go they are freed.
TEST_F(HoleCommandGl, RemovedHolesLiveWhileTheirCommandDoes)
{
    ModelPtr a = cubeAt(0);
    HolePtr h = graphtest::attachHole(a, Vector3(0, 5, 5), Vector3(0, 1, 0), holeOfSize(2));
    // Holds no ownership, so it expires only once every strong reference to the hole is gone.
    std::weak_ptr<graph::HoleStructure> weak = h;
    picks()->setPickMode(graph::PICK_ADD);
    picks()->addHole(h);
    ASSERT_TRUE(manager()->callCommand(new graph::HoleRemoveCommand({h}), true));
    EXPECT_TRUE(picks()->holes().empty()) << "a removed hole leaves the selection";
    // Drops the test's own reference; the hole staying alive after this shows that the history
    // still holds it.
    h.reset();
    EXPECT_FALSE(weak.expired());
    ASSERT_TRUE(manager()->undo());
    EXPECT_EQ(1u, a->holes().size());
    ASSERT_TRUE(manager()->redo());
    EXPECT_TRUE(a->holes().empty());
    // Clearing the history lets the command go, and with it the last reference to the hole.
    manager()->clearAllCommand();
    EXPECT_TRUE(weak.expired());
}

} // namespace

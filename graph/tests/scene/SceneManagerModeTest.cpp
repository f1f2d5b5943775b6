// The render-mode switch: every support, hole and bracket editing stay ends as
// undo steps of model editing, whatever mode follows it, and the steps undo
// and redo the stay.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "CommandTestScenes.h"
#include "DataCache.h"
#include "EditManagerTestScene.h"
#include "HoleCommand.h"
#include "MoveCommand.h"
#include "ReplaceModelCommand.h"
#include "ScaffoldCommand.h"
#include "ScaffoldSupport.h"
#include "SceneManagerFixture.h"
#include "SupportCommand.h"

namespace {

using namespace scenemanagertest;
using commandtest::World;
using edittest::nameOf;
using edittest::stepCount;
using graph::RenderMode;

// Every test in this file shares this one cache instance, so the fixture empties it before and
// after each test and before each case.
graph::DataCache* cache()
{
    return graph::Singleton<graph::DataCache>::instance();
}

// The types of a history's undo steps, oldest first; the history is left as it was.
std::vector<std::string> stepNames(graph::CommandStack* stack)
{
    // Popping yields the newest step first; walking the popped list backwards both names the steps
    // oldest first and pushes them back in their original order, so the stack ends as it began.
    std::vector<graph::Command*> taken;
    while (graph::Command* c = stack->popUndoCommand())
        taken.push_back(c);
    std::vector<std::string> names;
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
        // The dynamic type name of each step, which the test compares with the names it gets from
        // nameOf for the expected command types.
        names.push_back(typeid(**it).name());
        stack->pushUndoCommand(*it);
    }
    return names;
}

// Runs the manager fixture and keeps a pointer to each render mode's own undo history, so a test
// can read any history without switching modes.
class SceneManagerModeGl : public ManagerFixture {
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The history of each render mode, reached as the scene reaches it.
        for (int mode = 0; mode < graph::CommandManager::STACK_COUNT; ++mode) {
            s->setRenderMode(static_cast<RenderMode>(mode), true);
            stacks[mode] = commands()->commandStack();
        }
        // Tests start in model editing, and entering the other modes may fill the cache, so it is
        // emptied again.
        s->setRenderMode(graph::RENDER_MODEL, true);
        resetCaches();
    }

    void TearDown() override
    {
        resetCaches();
        ManagerFixture::TearDown();
    }

    // Drops cached and unattached supports, cached holes and the remembered scene models, so that
    // no earlier stay's data reaches the next one.
    static void resetCaches()
    {
        cache()->clearCachedSupport();
        cache()->clearUnattachedSupport();
        cache()->clearCachedHole();
        cache()->setSceneModels({});
    }

    // A new support from the top of model a down to the plate.
    static graph::SupportPtr supportFor(const ModelPtr& model, float x, float y)
    {
        // The support runs straight down from z = 2 to the plate at (x, y).
        graph::SupportPtr support = graphtest::makeSupport({{x, y, 2}, {x, y, 0}});
        support->setParentModel(model, false);
        return support;
    }

public:
    // A column on the floor of the top level, away from the models.
    void addColumn()
    {
        // The scene point (30, 20, 0) is projected to window coordinates and rounded, so the edit
        // manager places the column by a click position, as a user would; 0 is the expected
        // result.
        const Vector2 floor = at(Vector3(30, 20, 0));
        ASSERT_EQ(em->addScaffoldSupport(ix(floor), iy(floor), graph::ScaffoldSupportParam(), false), 0);
    }

protected:
    // Indexed by render mode value; filled in SetUp and null until then.
    graph::CommandStack* stacks[graph::CommandManager::STACK_COUNT] = {};
};

// One scenario: enter `stay`, do `act`, then pass through `path` and check what lands on the
// model-editing history.
struct Case {
    const char* name;
    RenderMode stay;
    // What the user does during the stay, through real commands on its history.
    std::function<void(SceneManagerModeGl&, World&)> act;
    // The modes entered after the stay; the last is model editing.
    std::vector<RenderMode> path;
    // Expected type names of the model-editing undo steps once the stay has ended, oldest first;
    // empty when the stay must leave no step.
    std::vector<std::string> steps;
};

bool record(graph::Command* command)
{
    // Runs the command through the command manager with true as its flag and returns its success;
    // the tests expect the command to land on the current mode's history.
    return commands()->callCommand(command, true);
}

TEST_F(SceneManagerModeGl, EveryStayBecomesUndoStepsOfModelEditing)
{
    using graph::RENDER_HOLE;
    using graph::RENDER_MODEL;
    using graph::RENDER_PREVIEW;
    using graph::RENDER_SCAFFOLD;
    using graph::RENDER_SUPPORT;
    // The step each kind of stay is expected to turn into: one replace step per support or hole
    // stay, a model replace and a translation replace for a drilled part, and a scaffold update
    // for a bracket stay.
    const std::string supportStay = nameOf<graph::SupportReplaceCommand>();
    const std::string holeStay = nameOf<graph::HoleReplaceCommand>();
    const std::string modelStay = nameOf<graph::ReplaceModelCommand>();
    const std::string moveStay = nameOf<graph::ReplaceTranslationCommand>();
    const std::string bracketStay = nameOf<graph::ScaffoldUpdateCommand>();

    // The drilled part (w.extra) replacing c, then placed by `offset`.
    const auto replaceC = [](const Vector3& offset) {
        // The placement carries the cache flag; an offset of 0.0005 must leave only the model
        // step, while an offset of 20 adds the translation step.
        return [offset](SceneManagerModeGl&, World& w) {
            ASSERT_TRUE(record(new graph::ReplaceHoleModelCommand({w.extra}, {w.c})));
            auto* place = new graph::ReplaceTranslationCommand({w.extra}, {offset});
            place->setCacheFlag(true);
            ASSERT_TRUE(record(place));
        };
    };

    // The lift cases pair 0.0005, which must record nothing, with 0.5, which must record one
    // support step. A later empty stay in the same mode, as in the hole-then-support path, must
    // add no further step.
    const std::vector<Case> cases = {
        {"support stay without a change", RENDER_SUPPORT, [](SceneManagerModeGl&, World&) {}, {RENDER_MODEL}, {}},
        {"support stay lifting the first model by 0.0005", RENDER_SUPPORT,
         [](SceneManagerModeGl&, World& w) { record(new graph::MoveCommand({w.a}, Vector3(0, 0, 0.0005f))); },
         {RENDER_MODEL}, {}},
        {"support stay lifting the first model by 0.5", RENDER_SUPPORT,
         [](SceneManagerModeGl&, World& w) { record(new graph::MoveCommand({w.a}, Vector3(0, 0, 0.5f))); },
         {RENDER_MODEL}, {supportStay}},
        {"support stay adding supports", RENDER_SUPPORT,
         [](SceneManagerModeGl&, World& w) {
             ASSERT_TRUE(record(new graph::SupportAddCommand({supportFor(w.a, -22, 0), supportFor(w.a, -18, 0)},
                                                             {}, false)));
         },
         {RENDER_MODEL}, {supportStay}},
        {"support stay removing a support", RENDER_SUPPORT,
         [](SceneManagerModeGl&, World& w) {
             ASSERT_TRUE(record(new graph::SupportRemoveCommand({w.b->supports().front()})));
         },
         {RENDER_MODEL}, {supportStay}},
        {"support stay left for hole editing", RENDER_SUPPORT,
         [](SceneManagerModeGl&, World& w) {
             ASSERT_TRUE(record(new graph::SupportAddCommand({supportFor(w.a, -20, 0)}, {}, false)));
         },
         {RENDER_HOLE, RENDER_MODEL}, {supportStay}},
        {"support stay left for holes, then an empty support stay", RENDER_SUPPORT,
         [](SceneManagerModeGl&, World& w) {
             ASSERT_TRUE(record(new graph::SupportAddCommand({supportFor(w.a, -20, 0)}, {}, false)));
         },
         {RENDER_HOLE, RENDER_SUPPORT, RENDER_MODEL}, {supportStay}},
        {"hole stay without a change", RENDER_HOLE, [](SceneManagerModeGl&, World&) {}, {RENDER_MODEL}, {}},
        {"hole stay adding one hole", RENDER_HOLE,
         [](SceneManagerModeGl&, World& w) {
             auto hole = std::make_shared<graph::HoleStructure>(Vector3(-20, 5, 5), Vector3(0, 1, 0),
                                                                graph::HoleParam());
             ASSERT_TRUE(record(new graph::HoleAddCommand(hole, w.a)));
         },
         {RENDER_MODEL}, {holeStay}},
        {"hole stay left for support editing", RENDER_HOLE,
         [](SceneManagerModeGl&, World& w) {
             ASSERT_TRUE(record(new graph::HoleRemoveCommand({w.b->holes().front()})));
         },
         {RENDER_SUPPORT, RENDER_MODEL}, {holeStay}},
        {"hole stay replacing a model, placed by less than 0.001", RENDER_HOLE, replaceC(Vector3(0.0005f, 0, 0)),
         {RENDER_MODEL}, {modelStay}},
        {"hole stay replacing a model and placing the part", RENDER_HOLE, replaceC(Vector3(0, 20, 0)),
         {RENDER_MODEL}, {modelStay, moveStay}},
        {"bracket stay with the same levels", RENDER_SCAFFOLD, [](SceneManagerModeGl&, World&) {}, {RENDER_MODEL},
         {}},
        {"bracket stay adding a column", RENDER_SCAFFOLD,
         [](SceneManagerModeGl& f, World&) { f.addColumn(); }, {RENDER_MODEL}, {bracketStay}},
        {"bracket stay left for the print preview", RENDER_SCAFFOLD,
         [](SceneManagerModeGl& f, World&) { f.addColumn(); }, {RENDER_PREVIEW, RENDER_MODEL}, {bracketStay}},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from one empty level, empty histories, no pick and empty caches, with a
        // fresh standard scene.
        s->resetScaffold({graph::ScaffoldInfo()});
        commands()->clearAllCommand();
        picks()->reset();
        resetCaches();
        World w = commandtest::standardScene();
        // Out of the scene until a stay brings it in.
        w.extra = graphtest::cubeModel("drilled");
        // The drilled part is added to the snapshot list although it is not in the scene yet, so a
        // replace that brings it in shows up in the compared states.
        w.all.push_back(w.extra);
        const commandtest::State before = commandtest::snapshot(w.all);
        const size_t columnsBefore = s->scaffordSupports().size();

        // Entering a different mode returns true; the same mode returns false, as the next test
        // checks.
        ASSERT_TRUE(sm->setRenderMode(c.stay, true));
        c.act(*this, w);
        // A failed ASSERT inside the act lambda only leaves the lambda, so the case stops here
        // instead.
        ASSERT_FALSE(HasFatalFailure());
        const commandtest::State end = commandtest::snapshot(w.all);
        const size_t columnsEnd = s->scaffordSupports().size();

        for (size_t i = 0; i < c.path.size(); ++i) {
            EXPECT_TRUE(sm->setRenderMode(c.path[i], true));
            // Only the first switch after the stay ends it, so the stay's history must already be
            // empty and its steps already moved onto the model history.
            if (i == 0) {
                EXPECT_EQ(stepCount(stacks[c.stay]), 0) << "the stay's own history is emptied";
                EXPECT_EQ(stepNames(stacks[RENDER_MODEL]), c.steps) << "recorded when the stay ends";
            }
        }
        ASSERT_EQ(sm->getRenderMode(), RENDER_MODEL);
        // The later modes in the path must not add, drop or reorder model-editing steps.
        EXPECT_EQ(stepNames(stacks[RENDER_MODEL]), c.steps);
        // Committing leaves the scene as the stay left it.
        commandtest::expectSame(commandtest::snapshot(w.all), end, 1e-4f, "committed", false);
        EXPECT_EQ(s->scaffordSupports().size(), columnsEnd);

        // Undoing every step must restore the state from before the stay, including the column
        // count; redoing them all must bring back the stay's result.
        while (em->canUndo())
            ASSERT_TRUE(em->undo());
        commandtest::expectSame(commandtest::snapshot(w.all), before, 1e-3f, "undone", false);
        EXPECT_EQ(s->scaffordSupports().size(), columnsBefore);
        while (em->canRedo())
            ASSERT_TRUE(em->redo());
        commandtest::expectSame(commandtest::snapshot(w.all), end, 1e-3f, "redone", false);
        EXPECT_EQ(s->scaffordSupports().size(), columnsEnd);
    }
}

// Re-entering the current mode returns false, keeps the support step on the support history and
// the added support in the cache, and moves nothing to model editing; the test also expects the
// picked facet to end up hidden.
TEST_F(SceneManagerModeGl, TheSameModeReturnsFalseAndTouchesNothing)
{
    World w = commandtest::standardScene();
    ASSERT_TRUE(sm->setRenderMode(graph::RENDER_SUPPORT, true));
    ASSERT_TRUE(record(new graph::SupportAddCommand({supportFor(w.a, -20, 0)}, {}, false)));
    s->showPickedFacet(true);
    s->needRerender(graph::UT_NONE);
    EXPECT_FALSE(sm->setRenderMode(graph::RENDER_SUPPORT, true));
    EXPECT_FALSE(s->pickedFacet().isShown());
    EXPECT_EQ(stepCount(stacks[graph::RENDER_SUPPORT]), 1);
    EXPECT_EQ(stepCount(stacks[graph::RENDER_MODEL]), 0);
    graph::SupportPtrs added, removed;
    cache()->getCachedSupport(added, removed);
    EXPECT_EQ(added.size(), 1u);
}

// Each switch is checked for what it sets up on entry and clears on leaving: clip height, preview
// objects, cached supports and the pick.
TEST_F(SceneManagerModeGl, EnteringAndLeavingSetsUpAndClearsEachMode)
{
    World w = commandtest::standardScene();
    s->setClipHeight(4.0f);
    ASSERT_TRUE(sm->setRenderMode(graph::RENDER_SUPPORT, true));
    // The supports there at entry and each model's bottom are remembered.
    EXPECT_EQ(cache()->initialSupports().size(), w.b->supports().size());
    // One remembered bottom height is expected per model of the standard scene, three in all.
    EXPECT_EQ(cache()->getSupportModelZCached().size(), 3u);
    s->setPreviewSupport(graphtest::makeSupport({{0, 0, 3}, {0, 0, 0}}));
    ASSERT_TRUE(sm->setRenderMode(graph::RENDER_HOLE, true));
    // Leaving support editing resets the clip height to FLOAT_MIN.
    EXPECT_EQ(s->clipHeight(), graph::FLOAT_MIN);
    EXPECT_EQ(s->previewSupport(), nullptr);
    EXPECT_TRUE(cache()->initialSupports().empty()) << "a stay's cache does not feed the next one";

    s->setPreviewHole(std::make_shared<graph::HoleStructure>(Vector3(0, 0, 5), Vector3(0, 1, 0), graph::HoleParam()));
    sm->toggleModel(w.a);
    ASSERT_TRUE(sm->setRenderMode(graph::RENDER_SCAFFOLD, true));
    EXPECT_EQ(s->previewHole(), nullptr);
    // The model toggled just before must be unpicked by entering bracket editing.
    EXPECT_TRUE(picks()->getModel().empty()) << "bracket editing starts with no model picked";
    s->setPreviewScaffoldSupport(std::make_shared<graph::ScaffoldSupport>());
    ASSERT_TRUE(sm->setRenderMode(graph::RENDER_MODEL, true));
    EXPECT_EQ(s->previewScaffoldSupport(), nullptr);
    // Nothing was edited in any of these stays, so the return to model editing records no step.
    EXPECT_TRUE(stepNames(stacks[graph::RENDER_MODEL]).empty());
}

} // namespace

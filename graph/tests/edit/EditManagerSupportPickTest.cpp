/*
 * Tests how the edit manager removes supports and how the support panel reads and rewrites the
 * shape of picked supports. Removal can happen at the cursor, for the picked supports, for whole
 * models, and for supports standing on the platform. Each removal test rebuilds a box that rests
 * on two pillars joined by a link. It then acts through `edit` and checks four things: which
 * supports the box holds, the platform list, the steps on the support-editing undo stack, and the
 * stay's cached added and removed lists. Undo and redo are then checked to restore that same
 * state.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandGroup.h"
#include "SupportCommand.h"
#include "SupportEditFixture.h"

namespace {

using namespace edittest;
using namespace supportedit;

// Removal fixture; build() is called once per test or per table row, so every case starts from an
// empty scene, an empty history and a reset cache.
class EditManagerSupportRemovalGl : public SupportEditTest {
  protected:
    // A 10 mm box floating 10 mm over the plate with two pillars under it and
    // a cross link between them.
    void build()
    {
        // The scene, the command history and the cache are all emptied before anything is added,
        // so a row that removed a support cannot leak its steps or cache entries into the next
        // row.
        s->clearModel();
        manager()->clearAllCommand();
        resetCache();
        a = boxModel({-5, -5, 10}, {5, 5, 20});
        s->addModel(a);
        // Each pillar runs from the box's underside at z 10 down to the plate, 6 mm apart on x, so
        // a point at z 1.5 on x -3 lands on the left one.
        left = pillarOn(a, Vector3(-3, 0, 10), 0);
        right = pillarOn(a, Vector3(3, 0, 10), 0);
        // The link rests on both pillars, which is why removing one pillar is expected to remove
        // the link too.
        link = linkBetween(a, left, right);
    }
    // The box and its three supports; after an undo the box is expected to hold exactly these
    // three again.
    ModelPtr a;
    SupportPtr left, right, link;
};

// The support's own hit decides against whatever lies nearer along the ray:
// a model a hair in front hides it, one a hair behind does not, and neither
// does a model that is no model of the top level.
TEST_F(EditManagerSupportRemovalGl, WhatLiesInFrontKeepsTheSupport)
{
    // One case per row: whether a blocking model is placed, how far along the ray from the
    // support's hit it sits (negative means nearer the camera), and whether the support should go.
    struct Row {
        const char* name;
        bool blocker;
        float offset; // along the ray from the support's hit
        bool removed;
    };
    const Row rows[] = {
        {"nothing in front", false, 0, true},
        {"a model 0.02 mm in front", true, -0.02f, false},
        {"a model 5 mm in front", true, -5.0f, false},
        {"a model 0.02 mm behind", true, 0.02f, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Rebuilt per row because a row that removes the pillar changes the scene.
        build();
        enterSupportEditing(support::SupportParam(), false);
        const Pixel p = px(Vector3(-3, 0, 1.5f));
        graph::PickInfo hit;
        // The unobstructed hit distance is the reference that each blocker's offset is measured
        // from.
        ASSERT_TRUE(s->pointPickSupport(hit, asPoint(p)));
        ASSERT_EQ(left, hit.support);
        if (r.blocker)
            s->addModel(blockerAt(p, hit.distance + r.offset));
        // Picking the pillar first lets the row check that removal also unpicks it; when the
        // pillar is kept, the pick count stays 1.
        picks()->addSupport(left);
        // A hidden support still makes removeSupport return true; only the box's contents and the
        // step count tell the two outcomes apart.
        EXPECT_TRUE(edit.removeSupport(p.x, p.y));
        EXPECT_EQ(!r.removed, holds(a, left));
        EXPECT_EQ(r.removed ? 1 : 0, stepCount(stackOf(graph::RENDER_SUPPORT)));
        EXPECT_EQ(r.removed ? 0u : 1u, edit.getPickedSupportCount()) << "a removed support is no longer picked";
    }
}

// A drain hole nearer along the ray hides the support just as a nearer model does.
TEST_F(EditManagerSupportRemovalGl, ADrainHoleInFrontKeepsTheSupport)
{
    build();
    enterSupportEditing(support::SupportParam(), false);
    const Pixel p = px(Vector3(-3, 0, 1.5f));
    graph::PickInfo hit;
    ASSERT_TRUE(s->pointPickSupport(hit, asPoint(p)));
    // The direction is normalised so that hit.distance - 4 is 4 mm along the ray, which places the
    // hole's centre between camera and pillar, facing back toward the camera.
    const zqmesh::Ray ray = s->getSceneRay(asPoint(p));
    const Vector3 dir = ray.direction.normalisedCopy();
    graphtest::attachHole(a, ray.origin + dir * (hit.distance - 4), dir * -1.0f, {0, 3, 3, 2, 0});
    graph::PickInfo onHole;
    ASSERT_TRUE(s->pointPickHole(onHole, asPoint(p)));
    // This guards the test's premise: the hole must be picked nearer than the support, or the kept
    // support would prove nothing.
    ASSERT_LT(onHole.distance, hit.distance);
    EXPECT_TRUE(edit.removeSupport(p.x, p.y));
    EXPECT_TRUE(holds(a, left));
    EXPECT_EQ(0, stepCount(stackOf(graph::RENDER_SUPPORT)));
}

TEST_F(EditManagerSupportRemovalGl, APillarTakesItsLinkAlongAndUndoBringsBothBack)
{
    build();
    enterSupportEditing(support::SupportParam(), false);
    // The pillar is hovered so the test can check that removing it clears the hover instead of
    // leaving it pointing at a gone object.
    picks()->setHoverObject(left);
    const Pixel p = px(Vector3(-3, 0, 1.5f));
    ASSERT_TRUE(edit.removeSupport(p.x, p.y));
    EXPECT_FALSE(holds(a, left));
    EXPECT_FALSE(holds(a, link));
    EXPECT_TRUE(holds(a, right));
    EXPECT_EQ(nullptr, picks()->hoverObject());
    EXPECT_EQ(nameOf<graph::SupportRemoveCommand>(), newestStep(stackOf(graph::RENDER_SUPPORT)));
    SupportPtrs added, removed;
    cache()->getCachedSupport(added, removed);
    // Two entries go into the removed list, the pillar and the link it drags along; undo takes
    // them back out rather than adding them to the added list.
    EXPECT_EQ(2u, removed.size());

    ASSERT_TRUE(edit.undo());
    EXPECT_TRUE(holds(a, left));
    EXPECT_TRUE(holds(a, link));
    // Undo also restores the link's parent model, not only its place in the box's list.
    EXPECT_EQ(a, link->parentModel());
    cache()->getCachedSupport(added, removed);
    EXPECT_TRUE(removed.empty());
}

TEST_F(EditManagerSupportRemovalGl, AVerticalSupportLeavesThePlatformList)
{
    build();
    // A pillar standing on the platform with no model above it lives in the platform list, and its
    // removal is recorded as a different command.
    SupportPtr vertical = platformPillar(25, 0, 8);
    enterSupportEditing(support::SupportParam(), false);
    const Pixel p = px(Vector3(25, 0, 3));
    ASSERT_TRUE(edit.removeSupport(p.x, p.y));
    EXPECT_FALSE(onPlatform(vertical));
    EXPECT_EQ(nameOf<graph::UnattachedSupportRemoveCommand>(), newestStep(stackOf(graph::RENDER_SUPPORT)));
    graph::PickInfo info;
    // Leaving the platform list also takes the support out of drawing and picking; undo brings
    // back both.
    EXPECT_FALSE(s->pointPickSupport(info, asPoint(p))) << "no longer drawn or picked";
    ASSERT_TRUE(edit.undo());
    EXPECT_TRUE(onPlatform(vertical));
    EXPECT_TRUE(s->pointPickSupport(info, asPoint(p)));
}

// Refusals return false outside support editing and when the cursor's model is gone from the top
// level; an empty spot returns true but records nothing.
TEST_F(EditManagerSupportRemovalGl, RemovalAtTheCursorIsRefusedOutsideSupportEditing)
{
    build();
    const Pixel p = px(Vector3(-3, 0, 1.5f));
    EXPECT_FALSE(edit.removeSupport(p.x, p.y)) << "model editing";
    s->setRenderMode(graph::RENDER_HOLE, true);
    EXPECT_FALSE(edit.removeSupport(p.x, p.y)) << "hole editing";
    enterSupportEditing(support::SupportParam(), false);
    // A point off to the side, clear of the box and both pillars.
    const Pixel empty = px(Vector3(30, 30, 0));
    EXPECT_TRUE(edit.removeSupport(empty.x, empty.y)) << "nothing under the cursor";
    EXPECT_EQ(0, stepCount(stackOf(graph::RENDER_SUPPORT)));
    // The box leaves the scene but still holds its supports, so the false result at the cursor
    // removes nothing.
    s->removeModel(a);
    EXPECT_FALSE(edit.removeSupport(p.x, p.y)) << "no model in the top level";
    EXPECT_TRUE(holds(a, left));
}

TEST_F(EditManagerSupportRemovalGl, AllSupportsOfEveryModelAndThePlatformAsOneStep)
{
    build();
    ModelPtr b = boxModel({20, -5, 6}, {30, 5, 12});
    s->addModel(b);
    SupportPtr underB = pillarOn(b, Vector3(25, 0, 6), 0);
    SupportPtr vertical = platformPillar(-30, 20, 6);
    enterSupportEditing(support::SupportParam(), false);
    ASSERT_TRUE(edit.removeModelSupport({}, true)) << "an empty list means every model of the top level";
    EXPECT_TRUE(a->supports().empty());
    EXPECT_TRUE(b->supports().empty());
    EXPECT_FALSE(onPlatform(vertical));
    EXPECT_EQ(1, stepCount(stackOf(graph::RENDER_SUPPORT)));
    EXPECT_EQ(nameOf<graph::ModelSupportClearCommand>(), newestStep(stackOf(graph::RENDER_SUPPORT)));
    ASSERT_TRUE(edit.undo());
    // Three: left, right and link, all back in a single undo.
    EXPECT_EQ(3u, a->supports().size());
    EXPECT_TRUE(holds(b, underB));
    EXPECT_TRUE(onPlatform(vertical));

    // The picked models only: the other keeps its supports; the platform is cleared.
    EXPECT_FALSE(edit.removePickedModelSupport(true)) << "no model picked";
    // Only b is picked, so a keeps its three supports while b's and the platform's go.
    pick({b});
    ASSERT_TRUE(edit.removePickedModelSupport(true));
    EXPECT_EQ(3u, a->supports().size());
    EXPECT_TRUE(b->supports().empty());
    EXPECT_FALSE(onPlatform(vertical));
}

// With no model at all the call fails; with a model but nothing on it, the call succeeds and
// records no step; a platform support alone is enough to make a step.
TEST_F(EditManagerSupportRemovalGl, NothingToRemoveRecordsNothing)
{
    s->clearModel();
    EXPECT_FALSE(edit.removeModelSupport({}, true)) << "no model to treat";
    ModelPtr bare = boxModel({-5, -5, 0}, {5, 5, 5});
    s->addModel(bare);
    enterSupportEditing(support::SupportParam(), false);
    EXPECT_TRUE(edit.removeModelSupport({}, true));
    EXPECT_TRUE(edit.removeModelSupport({bare}, true));
    EXPECT_EQ(0, stepCount(stackOf(graph::RENDER_SUPPORT)));
    // A support on the platform alone is something to remove.
    SupportPtr vertical = platformPillar(30, 0, 5);
    // The list names only the bare box, yet the platform support is removed: the platform list is
    // cleared whichever models are listed.
    EXPECT_TRUE(edit.removeModelSupport({bare}, true));
    EXPECT_EQ(1, stepCount(stackOf(graph::RENDER_SUPPORT)));
    EXPECT_FALSE(onPlatform(vertical));
}

// Without undo nothing is recorded; the stay's lists follow the removal only
// in support editing, while the platform list is cleared in every mode.
TEST_F(EditManagerSupportRemovalGl, RemovalWithoutUndoKeepsTheStayListsOutsideSupportEditing)
{
    // Mode is where the removal happens; added and removed are the expected sizes of the stay's
    // lists afterwards.
    struct Row {
        const char* name;
        graph::RenderMode mode;
        size_t added, removed;
    };
    // In model editing the lists stay as they were (the later pillar remains in added). In support
    // editing the later pillar leaves added, and the three supports from the start move to
    // removed.
    const Row rows[] = {
        {"model editing", graph::RENDER_MODEL, 1, 0},
        {"support editing", graph::RENDER_SUPPORT, 0, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        build();
        // Support editing is entered only to start the stay; the mode is then switched to the
        // row's mode before the removal.
        s->setRenderMode(graph::RENDER_SUPPORT, true);
        cache()->initCachedSupport(); // the box's three supports were there at the start
        SupportPtr later = pillarOn(a, Vector3(0, 3, 10), 0);
        cache()->addCachedSupport({later});
        platformPillar(30, 0, 5);
        s->setRenderMode(r.mode, true);
        // The false argument means no undo: the row's own stack must stay empty, while the
        // platform list is still emptied in both modes.
        ASSERT_TRUE(edit.removeModelSupport({a}, false));
        EXPECT_TRUE(a->supports().empty());
        EXPECT_TRUE(cache()->unattachedSupports().empty());
        SupportPtrs added, removed;
        cache()->getCachedSupport(added, removed);
        EXPECT_EQ(r.added, added.size());
        EXPECT_EQ(r.removed, removed.size());
        EXPECT_EQ(0, stepCount(stackOf(r.mode)));
    }
}

// A selection of supports on models and on the platform goes in one step:
// the platform ones leave the platform list (they are no longer drawn, picked
// or printed), and one undo brings everything back.
TEST_F(EditManagerSupportRemovalGl, PickedSupportsOnModelsAndOnThePlatformGoInOneStep)
{
    build();
    SupportPtr vertical = platformPillar(25, 0, 8);
    enterSupportEditing(support::SupportParam(), false);
    EXPECT_FALSE(edit.removePickedSupport()) << "nothing picked";
    // Add mode keeps both picks, so one call handles a model support and a platform support
    // together.
    picks()->setPickMode(graph::PICK_ADD);
    picks()->addSupport(left);
    picks()->addSupport(vertical);
    ASSERT_TRUE(edit.removePickedSupport());
    EXPECT_FALSE(holds(a, left));
    EXPECT_FALSE(holds(a, link)) << "the link resting on the pillar goes too";
    EXPECT_TRUE(holds(a, right));
    EXPECT_FALSE(onPlatform(vertical));
    EXPECT_FALSE(edit.hasSupportPicked());
    EXPECT_EQ(1, stepCount(stackOf(graph::RENDER_SUPPORT)));
    graph::PickInfo info;
    EXPECT_FALSE(s->pointPickSupport(info, asPoint(px(Vector3(25, 0, 3)))));
    SupportPtrs added, removed;
    cache()->getCachedSupport(added, removed);
    EXPECT_EQ(2u, removed.size()) << "the pillar and its link; the platform support was added in the stay";

    ASSERT_TRUE(edit.undo());
    EXPECT_TRUE(holds(a, left));
    EXPECT_TRUE(holds(a, link));
    EXPECT_TRUE(onPlatform(vertical));
    // Nothing is left to undo, which shows the whole mixed selection was a single step.
    EXPECT_FALSE(edit.canUndo());
    ASSERT_TRUE(edit.redo());
    EXPECT_FALSE(onPlatform(vertical));
    EXPECT_FALSE(holds(a, left));
}

// A cross link added by hand onto a pillar leaves an entry in the pillar;
// once its adding is undone, the entry neither brings it back with a later
// removal of the pillar nor keeps it alive after the history lets go of it.
TEST_F(EditManagerSupportRemovalGl, AnUndoneLinkStaysGoneAndIsReleased)
{
    build();
    enterSupportEditing(support::SupportParam(), false);
    // A hand-made link from a point on the left pillar at z 8 up to the box's underside at z 10.
    SupportPtr handMade = graphtest::makeSupport({{-3, 0, 8}, {-1, 0, 10}}, false, true);
    handMade->setSupportType(support::SST_LINK);
    handMade->setParentModel(a, false);
    // The link's entry is flagged true and the pillar's back-entry false, the same pattern the
    // generator's links are checked for.
    handMade->addConnection(left, true);
    left->addConnection(handMade, false);
    // The add is executed and recorded, so the undo below detaches the link while the pillar's
    // entry for it remains.
    manager()->callCommand(new graph::SupportAddCommand({handMade}, {}, false), true);
    ASSERT_TRUE(holds(a, handMade));
    ASSERT_TRUE(edit.undo());
    ASSERT_FALSE(holds(a, handMade));

    picks()->addSupport(left);
    ASSERT_TRUE(edit.removePickedSupport());
    ASSERT_TRUE(edit.undo());
    EXPECT_TRUE(holds(a, left));
    EXPECT_TRUE(holds(a, link));
    EXPECT_FALSE(holds(a, handMade)) << "undoing the removal must not bring the undone link back";

    // The weak pointer expires only if neither the undo history nor the pillar's connection entry
    // still owns the link once the local pointer is dropped.
    std::weak_ptr<graph::Support> watch = handMade;
    handMade.reset();
    EXPECT_TRUE(watch.expired()) << "the history no longer holds it, nor does the pillar's entry";
    for (const auto& c : left->connections()) EXPECT_NE(nullptr, c.second);
    // One entry is left, the built-in link; the entry for the undone link is gone rather than left
    // null.
    EXPECT_EQ(1u, left->connections().size());
}

// Panel fixture: a 20 x 20 box from z 10 to 20, with picks in add mode so several supports can be
// picked at once.
class EditManagerSupportPanelGl : public SupportEditTest {
  protected:
    void SetUp() override
    {
        SupportEditTest::SetUp();
        a = boxModel({-10, -10, 10}, {10, 10, 20});
        s->addModel(a);
        picks()->setPickMode(graph::PICK_ADD);
    }
    ModelPtr a;
};

TEST_F(EditManagerSupportPanelGl, NothingPickedGivesTheMarkers)
{
    // Mask and out start with non-marker values so the test can see the call overwrite every
    // field.
    unsigned int mask = 77;
    support::SupportStructureParam out{1, 5, 5, 5, 5, 5, 5};
    // With nothing picked the call fails, yet still fills out with markers: tip kind 0, tip angle
    // -20 and -1 for each size.
    EXPECT_FALSE(edit.getPickedSupportParam(mask, out));
    EXPECT_EQ(0u, mask);
    EXPECT_EQ(0, out.tipKind);
    EXPECT_FLOAT_EQ(-20.0f, out.tipAngle);
    for (float v : {out.postSize, out.tipSize, out.tipBallSize, out.baseSize, out.baseHeight}) EXPECT_FLOAT_EQ(-1, v);
    EXPECT_EQ(0u, edit.getPickedSupportCount());
    EXPECT_FALSE(edit.hasSupportPicked());
}

TEST_F(EditManagerSupportPanelGl, TheCommonShapeWithMarkersWhereThePickedDiffer)
{
    support::SupportStructureParam thin, thick;
    thick.tipSize = 0.8f;
    // Heights that differ by 0.0005 count as equal, so baseHeight is reported as thin's value, not
    // as the -1 marker.
    thin.baseHeight = thick.baseHeight + 0.0005f; // within the tolerance: the same
    SupportPtr first = pillarOn(a, Vector3(-5, 0, 10), 0, thin);
    SupportPtr second = pillarOn(a, Vector3(5, 0, 10), 0, thick);
    picks()->addSupport(first);
    picks()->addSupport(second);
    EXPECT_EQ(2u, edit.getPickedSupportCount());
    EXPECT_TRUE(edit.hasSupportPicked());

    unsigned int mask = 0;
    support::SupportStructureParam out;
    ASSERT_TRUE(edit.getPickedSupportParam(mask, out));
    // The two picks differ only in tipSize, so only that field becomes the -1 marker, and the mask
    // reports tips and bases.
    EXPECT_EQ(graph::PSM_PICKED | graph::PSM_TIP | graph::PSM_BASE, mask);
    EXPECT_EQ(thin.tipKind, out.tipKind);
    EXPECT_FLOAT_EQ(-1.0f, out.tipSize);
    EXPECT_FLOAT_EQ(thin.postSize, out.postSize);
    EXPECT_FLOAT_EQ(thin.tipAngle, out.tipAngle);
    EXPECT_FLOAT_EQ(thin.tipBallSize, out.tipBallSize);
    EXPECT_FLOAT_EQ(thin.baseSize, out.baseSize);
    EXPECT_FLOAT_EQ(thin.baseHeight, out.baseHeight);

    // A third with another tip kind clears the kind too.
    support::SupportStructureParam ball = thin;
    // A different tip kind turns the kind into its 0 marker, while the tipSize marker stays.
    ball.tipKind = 1;
    picks()->addSupport(pillarOn(a, Vector3(0, 5, 10), 0, ball));
    ASSERT_TRUE(edit.getPickedSupportParam(mask, out));
    EXPECT_EQ(0, out.tipKind);
    EXPECT_FLOAT_EQ(-1.0f, out.tipSize);
}

// What the picked supports have, support by support.
TEST_F(EditManagerSupportPanelGl, TheMaskTellsTipsBallsAndBases)
{
    support::SupportStructureParam ball;
    ball.tipKind = 1;
    struct Row {
        const char* name;
        std::vector<Vector3> points;
        bool top, bottom;
        support::SupportStructureParam param;
        unsigned int mask;
    };
    // Expected bits per row: 1 for any pick, 2 for a top on the model, 4 for a ball tip there, and
    // 8 for a foot at z 0. A foot at z 4 rests on a model below and gets no 8, and a ball on a
    // link without ends adds nothing.
    const Row rows[] = {
        {"from the model to the platform", {{0, 0, 10}, {0, 0, 0}}, true, true, {}, 1 | 2 | 8},
        {"a ball tip to the platform", {{0, 0, 10}, {0, 0, 0}}, true, true, ball, 1 | 2 | 4 | 8},
        {"from the model onto a model below", {{0, 0, 10}, {0, 0, 4}}, true, true, {}, 1 | 2},
        {"standing on the platform", {{0, 0, 8}, {0, 0, 0}}, false, true, {}, 1 | 8},
        {"a link without ends", {{0, 0, 8}, {3, 0, 5}}, false, false, ball, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Picks are cleared per row so the mask reflects only that row's support.
        picks()->clearSupport();
        SupportPtr sp = graphtest::makeSupport(r.points, r.top, r.bottom, r.param);
        a->addSupport(sp);
        picks()->addSupport(sp);
        unsigned int mask = 0;
        support::SupportStructureParam out;
        ASSERT_TRUE(edit.getPickedSupportParam(mask, out));
        EXPECT_EQ(r.mask, mask);
    }
    // The foot is judged where the support stands: raised with its model it
    // rests on nothing below and counts as a tip.
    picks()->clearSupport();
    SupportPtr raised = pillarOn(a, Vector3(0, 0, 10), 0);
    // Lifted 2 mm, the foot sits at z 2 with nothing under it, so the mask drops the base bit and
    // keeps 1 | 2.
    raised->translate(Vector3(0, 0, 2));
    picks()->addSupport(raised);
    unsigned int mask = 0;
    support::SupportStructureParam out;
    ASSERT_TRUE(edit.getPickedSupportParam(mask, out));
    EXPECT_EQ(1u | 2u, mask);
}

TEST_F(EditManagerSupportPanelGl, ANewShapeIsOneStepAndUnchangedFieldsRecordNothing)
{
    SupportPtr first = pillarOn(a, Vector3(-5, 0, 10), 0);
    SupportPtr second = pillarOn(a, Vector3(5, 0, 10), 0);
    // Tip kind 0 and -1 in every size are the markers for "leave this field as it is"; wider
    // changes postSize alone.
    support::SupportStructureParam keep{0, -1, -1, -1, -1, -1, -1};
    support::SupportStructureParam wider = keep;
    wider.postSize = 5.0f; // wider than the base, so the box shows it

    EXPECT_FALSE(edit.updatePickedSupport(wider)) << "outside support editing";
    enterSupportEditing(support::SupportParam(), false);
    EXPECT_FALSE(edit.updatePickedSupport(wider)) << "nothing picked";
    picks()->addSupport(first);
    picks()->addSupport(second);
    // Applying only markers succeeds but records no step.
    EXPECT_TRUE(edit.updatePickedSupport(keep));
    EXPECT_EQ(0, stepCount(stackOf(graph::RENDER_SUPPORT)));

    ASSERT_TRUE(edit.updatePickedSupport(wider));
    EXPECT_EQ(1, stepCount(stackOf(graph::RENDER_SUPPORT)));
    for (const SupportPtr& sp : {first, second}) {
        EXPECT_FLOAT_EQ(5.0f, sp->param().postSize);
        // The tipSize marker in wider leaves each support's tipSize at its default.
        EXPECT_FLOAT_EQ(support::SupportStructureParam().tipSize, sp->param().tipSize);
    }
    // The box's width on x follows postSize, which shows the geometry was rebuilt and not just the
    // parameter stored.
    const float widened = first->getAABB().max.x - first->getAABB().min.x;
    EXPECT_NEAR(5.0f, widened, 0.01f) << "the pieces are rebuilt";
    ASSERT_TRUE(edit.undo());
    // Undo restores the pillars' default post size of 2 and their narrower geometry.
    EXPECT_FLOAT_EQ(2.0f, first->param().postSize);
    EXPECT_FLOAT_EQ(2.0f, second->param().postSize);
    EXPECT_LT(first->getAABB().max.x - first->getAABB().min.x, widened - 1.0f);
}

TEST_F(EditManagerSupportPanelGl, TheSupportTypeOfTheStayOrOfTheScene)
{
    support::SupportParam committed, working;
    committed.type = support::ST_PILLAR;
    // Any type other than pillars will do; only the difference from the committed record matters.
    working.type = static_cast<support::SupportType>(1);
    // The two calls fill the committed record and then the working record, which is how the two
    // expectations below read them.
    cache()->setSupportParam(committed);
    cache()->setSupportParam(working);
    EXPECT_EQ(support::ST_PILLAR, edit.getCurrentSupportType()) << "model editing: the committed record";
    s->setRenderMode(graph::RENDER_SUPPORT, true);
    EXPECT_EQ(1, static_cast<int>(edit.getCurrentSupportType())) << "support editing: the working record";
    // A second manager, as the slicing driver makes, answers the same.
    graph::EditManagerImpl other;
    EXPECT_EQ(edit.getCurrentSupportType(), other.getCurrentSupportType());
}

} // namespace

// The facade's edits on the real scene: what each tells the windows, and
// what it does to the plate.

#include <QFileInfo>
#include <QImage>

#include "GraphMgrTestKit.h"

namespace {

using namespace facadetest;

// Gives the tests below their own suite name over FacadeGl; it adds no members.
class GraphMgrEditGl : public FacadeGl {};

// Runs a chain of edits on one scene, and each must emit exactly the listed signals in that order;
// the cases share state, so later ones act on the pick, history and models left by earlier ones.
TEST_F(GraphMgrEditGl, EditsSendTheirSignals)
{
    const ModelPtr left = addBox("left", -20, 0);
    const ModelPtr right = addBox("right", 20, 0);
    ASSERT_TRUE(left && right);
    // These logs are reused by several cases; their order is the order signalsOf must record.
    const SignalLog moved{"pickedModelMoved", "projStateUpdated", "sceneUpdated"};
    const SignalLog turned{"pickedModelMoved", "pickedModelRotated", "pickedModelScaled", "projStateUpdated",
                           "sceneUpdated"};
    const SignalLog scaled{"pickedModelScaled", "projStateUpdated", "sceneUpdated"};
    const SignalLog undone{"pickedModelChanged", "pickedSupportChanged", "projStateUpdated", "undoRedoEdit",
                           "sceneUpdated"};
    const SignalLog changed{"projStateUpdated", "sceneUpdated"};
    const SignalLog cut{"cutPosChanged", "sceneUpdated"};
    // Builds a drag from the top of the left box, 30 pixels right and 10 down, under the given
    // gizmo mode; it returns a closure so each case keeps its own mode.
    const auto dragIn = [this, left](graph::DraggingMode mode) {
        return [this, left, mode] {
            mgr->setDraggingMode(mode);
            const QPoint p = overTop(left);
            mgr->beginDragPickedModel(p.x(), p.y());
            mgr->dragPickedModel(p.x() + 30, p.y() + 10, false);
        };
    };
    const auto none = [] {};

    // before runs outside the recording, so only operation's signals are compared with expected.
    const struct {
        const char* what;
        std::function<void()> before;
        std::function<void()> operation;
        SignalLog expected;
    } cases[] = {
        {"move, nothing picked", none, [&] { mgr->movePickedModel(5, 0, 0); }, {}},
        {"turn, nothing picked", none, [&] { mgr->rotatePickedModel(0, 0, 1, 30); }, {}},
        {"scale, nothing picked", none, [&] { mgr->scalePickedModel(2, 2, 2); }, {}},
        {"undo, empty history", [&] { mgr->clearUndoStack(); }, [&] { mgr->undoEdit(); }, {}},
        {"layout, nothing picked", none, [&] { mgr->layoutModel(5, graph::LT_DEFAULT); }, changed},
        {"move", [&] { pick(left); }, [&] { mgr->movePickedModel(5, 0, 0); }, moved},
        {"undo of the move", none, [&] { mgr->undoEdit(); }, undone},
        {"redo of the move", none, [&] { mgr->redoEdit(); }, undone},
        {"turn", none, [&] { mgr->rotatePickedModel(0, 0, 1, 30); }, turned},
        {"scale", none, [&] { mgr->scalePickedModel(1.5f, 1.5f, 1.5f); }, scaled},
        {"layout, one picked", none, [&] { mgr->layoutModel(5, graph::LT_DEFAULT); }, moved},
        {"mirror", none, [&] { mgr->mirrorPickedModel(graph::AT_X); }, changed},
        {"second colour", none, [&] { mgr->setPickedModelExtruder(graph::ET_FIRST); }, changed},
        {"second colour again", none, [&] { mgr->setPickedModelExtruder(graph::ET_FIRST); }, {}},
        {"every model back to the default colour", none, [&] { mgr->resetModelExtruder(); }, changed},
        {"size reset", none, [&] { mgr->resetPickedModelSize(); }, scaled},
        {"turn reset", none, [&] { mgr->resetPickedModelRotation(); },
         {"pickedModelRotated", "pickedModelScaled", "projStateUpdated", "sceneUpdated"}},
        {"centred", none, [&] { mgr->centerPickedModel(); }, moved},
        {"drag, move gizmo", none, dragIn(graph::DM_MOVE), moved},
        {"drag, turn gizmo", none, dragIn(graph::DM_ROTATE),
         {"pickedModelRotated", "pickedModelScaled", "projStateUpdated", "sceneUpdated"}},
        {"drag, size gizmo", none, dragIn(graph::DM_SCALE), scaled},
        {"drag, no gizmo", none, dragIn(graph::DM_NONE), changed},
        {"release", none, [&] { mgr->endDragPickedModel(); }, changed},
        {"duplicate", none, [&] { mgr->duplicatePickedModel(); },
         {"modelCntChanged", "projStateUpdated", "sceneUpdated"}},
        {"delete", none, [&] { mgr->deletePickedModel(); },
         {"modelCntChanged", "pickedModelChanged", "projStateUpdated", "sceneUpdated"}},
        {"delete, nothing picked", none, [&] { mgr->deletePickedModel(); }, {}},
        {"delete a list", none, [&] { mgr->deleteModelList({right}); },
         {"modelCntChanged", "projStateUpdated", "sceneUpdated"}},
        {"drain holes of a plate without any", none, [&] { mgr->removeModelHoles(true); }, {}},
        {"cut plane across x", none, [&] { mgr->addCutPlane(graph::CPT_AXIS_X); }, cut},
        {"cut plane moved", none, [&] { mgr->setCutPlaneDist(3); }, cut},
        {"cut plane dragged", none, [&] { mgr->dragCutPlane(100, 100); }, cut},
        {"cut plane released", none, [&] { mgr->endDragCutPlane(); }, {"sceneUpdated"}},
        {"cut plane removed", none, [&] { mgr->removeCutPlane(); }, {"sceneUpdated"}},
        {"cut plane dragged while hidden", none, [&] { mgr->dragCutPlane(100, 100); }, cut},
        {"preview support reset", none, [&] { mgr->resetPreviewedSupport(); }, {"sceneUpdated"}},
        {"preview hole reset", none, [&] { mgr->resetPreviewedHole(); }, {"sceneUpdated"}},
        {"new project", none, [&] { mgr->newProj(); },
         {"modelCntChanged", "pickedModelChanged", "projStateUpdated", "sceneUpdated"}},
    };
    // SCOPED_TRACE labels any failure inside the loop with the case's description.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        // Among the traced rules: edits with nothing picked emit nothing except layout, which
        // still reports a change; setting the same extruder twice emits nothing the second time;
        // undo and redo emit the same five signals.
        EXPECT_EQ(signalsOf(c.operation), c.expected);
    }
    // newProj, the last case, must leave no models and no undo history behind.
    EXPECT_EQ(mgr->getModelCnt(), 0) << "the new project is empty";
    EXPECT_FALSE(mgr->canUndoEdit());
}

TEST_F(GraphMgrEditGl, HolesAndBracketColumnsSendTheirSignals)
{
    const ModelPtr box = addBox("box", 0, 0, 20, 20, 10);
    ASSERT_TRUE(box);
    // Holes are only added in hole render mode, so the mode is switched before the clicks and
    // restored after.
    mgr->setRenderMode(graph::RENDER_HOLE);
    const QPoint top = overTop(box);
    graph::HoleParam hole;
    hole.size = 2;
    hole.depth = 2;
    const SignalLog holeSignals{"projStateUpdated", "sceneUpdated", "holeCntChanged"};
    EXPECT_EQ(signalsOf([&] { EXPECT_TRUE(mgr->addHole(top.x(), top.y(), hole, true)); }), holeSignals)
        << "a preview";
    // A preview and a placed hole emit the same three signals, yet only the placed one counts: the
    // hole count is 1 after both.
    EXPECT_EQ(signalsOf([&] { EXPECT_TRUE(mgr->addHole(top.x(), top.y(), hole, false)); }), holeSignals)
        << "a placed hole";
    EXPECT_EQ(mgr->getHoleCnt(), 1);
    EXPECT_EQ(signalsOf([&] { EXPECT_TRUE(mgr->removeModelHoles(true)); }),
              (SignalLog{"projStateUpdated", "sceneUpdated"}));
    EXPECT_EQ(mgr->getHoleCnt(), 0);
    // With no holes left the call returns false and emits nothing.
    EXPECT_EQ(signalsOf([&] { EXPECT_FALSE(mgr->removeModelHoles(true)); }), SignalLog{}) << "none left";
    mgr->setRenderMode(graph::RENDER_MODEL);

    // A bracket level, then a column on its plate: a placed column reports
    // the project state before and after the bracket change.
    graph::ScaffoldPlaneParam plate;
    plate.height = 15;
    EXPECT_EQ(signalsOf([&] { EXPECT_TRUE(mgr->addBracketLayer(plate)); }),
              (SignalLog{"bracketChanged", "projStateUpdated", "sceneUpdated"}));
    // A count of 2 after one addition means the plate already holds one bracket layer before the
    // call.
    ASSERT_EQ(mgr->getBracketLayerCount(), 2);
    mgr->setRenderMode(graph::RENDER_SCAFFOLD);
    // The click target is the point at x 10, y 5 on the top of the highest bracket plate,
    // projected to window pixels.
    const QPoint floor = at(Vector3(10, 5, scene()->topScaffoldHeight()));
    graph::ScaffoldSupportParam column;
    EXPECT_EQ(signalsOf([&] { EXPECT_TRUE(mgr->addBracketSupport(floor.x(), floor.y(), column, true)); }),
              (SignalLog{"bracketChanged", "projStateUpdated", "sceneUpdated"}))
        << "a preview";
    // Placing a column emits projStateUpdated twice, once before and once after bracketChanged,
    // unlike the preview.
    EXPECT_EQ(signalsOf([&] { EXPECT_TRUE(mgr->addBracketSupport(floor.x(), floor.y(), column, false)); }),
              (SignalLog{"projStateUpdated", "bracketChanged", "projStateUpdated", "sceneUpdated"}));
    EXPECT_EQ(signalsOf([&] { EXPECT_TRUE(mgr->clearBracketSupport()); }),
              (SignalLog{"bracketChanged", "projStateUpdated", "sceneUpdated"}));
    mgr->setRenderMode(graph::RENDER_MODEL);
    // Removing layer 1, the one just added, brings the count back to 1.
    EXPECT_EQ(signalsOf([&] { EXPECT_TRUE(mgr->removeBracketLayer(1)); }),
              (SignalLog{"bracketChanged", "projStateUpdated", "sceneUpdated"}));
    EXPECT_EQ(mgr->getBracketLayerCount(), 1);
}

TEST_F(GraphMgrEditGl, SupportEditsSendTheirSignals)
{
    // A wide box held above the plate: its underside takes supports.
    const ModelPtr box = addBox("box", 0, 0, 20, 20, 10);
    ASSERT_TRUE(box);
    // Lifting the box by 5 leaves its underside at z 5 above the plate, which is what the click
    // point below targets.
    box->translate(Vector3(0, 0, 5), true);
    mgr->setRenderMode(graph::RENDER_SUPPORT);
    support::SupportParam param;
    // prepareSupport must return 0 before any of the support edits below are tried.
    ASSERT_EQ(mgr->prepareSupport(nullptr, nullptr, param), 0);
    // Seen from below, a click lands on the underside.
    mgr->setBottomView();
    const QPoint side = at(Vector3(2, 3, 5));
    const SignalLog changed{"projStateUpdated", "sceneUpdated"};
    const auto none = [] {};
    // Written by the "click" case's check and read by later checks, so the case order matters.
    int supportsAdded = 0;

    const struct {
        const char* what;
        std::function<void()> operation;
        SignalLog expected;
        // after runs once the signals are recorded, to check the support count the operation left.
        std::function<void()> after;
    } cases[] = {
        {"hover with a preview", [&] { mgr->mouseMoveForSupport(side.x(), side.y(), param, false, true); },
         {"sceneUpdated"}, none},
        {"hover asking for nothing", [&] { mgr->mouseMoveForSupport(side.x(), side.y(), param, false, false); }, {},
         none},
        {"click preview", [&] { mgr->addSupport(side.x(), side.y(), param, true); }, {"sceneUpdated"},
         [&] { EXPECT_EQ(mgr->getModelSupportCnt(), 0); }},
        {"click", [&] { mgr->addSupport(side.x(), side.y(), param, false); }, changed,
         [&] {
             supportsAdded = mgr->getModelSupportCnt();
             EXPECT_GT(supportsAdded, 0);
         }},
        {"preview reset", [&] { mgr->resetPreviewedSupport(); }, {"sceneUpdated"}, none},
        {"delete picked, none picked", [&] { mgr->deletePickedSupport(); }, {}, none},
        {"remove from picked models, none picked", [&] { mgr->removePickedModelSupport(true); }, changed,
         [&] { EXPECT_EQ(mgr->getModelSupportCnt(), supportsAdded); }},
        {"remove from the plate's models", [&] { mgr->removeModelSupport(true); }, changed,
         [&] { EXPECT_EQ(mgr->getModelSupportCnt(), 0); }},
        {"undo", [&] { mgr->undoEdit(); },
         {"pickedModelChanged", "pickedSupportChanged", "projStateUpdated", "undoRedoEdit", "sceneUpdated"},
         [&] { EXPECT_EQ(mgr->getModelSupportCnt(), supportsAdded); }},
        {"remove from a list", [&] { mgr->removeModelSupport({box}, true); }, changed,
         [&] { EXPECT_EQ(mgr->getModelSupportCnt(), 0); }},
        {"support under an empty pixel", [&] { mgr->deleteSupport(2, 2); }, changed,
         [&] { EXPECT_EQ(mgr->getModelSupportCnt(), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(signalsOf(c.operation), c.expected);
        c.after();
    }
    mgr->setRenderMode(graph::RENDER_MODEL);
}

TEST_F(GraphMgrEditGl, MoveThenUndoPutsTheModelBack)
{
    const ModelPtr box = addBox("box", 0, 0);
    ASSERT_TRUE(box);
    ASSERT_TRUE(pick(box));
    const Vector3 start = centreOf(box);

    // The move returns true only when it took place; the offset is checked on the box's centre,
    // within 1e-4.
    EXPECT_TRUE(mgr->movePickedModel(12, -4, 0));
    const Vector3 moved = centreOf(box);
    EXPECT_NEAR(moved.x - start.x, 12, 1e-4);
    EXPECT_NEAR(moved.y - start.y, -4, 1e-4);
    // getPickedModelPos writes the picked model's position into the three out-parameters; x must
    // match the moved centre.
    float x = 0, y = 0, z = 0;
    mgr->getPickedModelPos(x, y, z);
    EXPECT_NEAR(x, moved.x, 1e-4);

    ASSERT_TRUE(mgr->canUndoEdit());
    // Undo must restore the start position and make redo possible, and redo must repeat the same
    // offset.
    mgr->undoEdit();
    EXPECT_NEAR(centreOf(box).x, start.x, 1e-4);
    EXPECT_NEAR(centreOf(box).y, start.y, 1e-4);
    ASSERT_TRUE(mgr->canRedoEdit());
    mgr->redoEdit();
    EXPECT_NEAR(centreOf(box).x, moved.x, 1e-4);

    // A list of models arranged together, and put back.
    const ModelPtr other = addBox("other", 40, 40);
    ASSERT_TRUE(other);
    // The box that started at (40, 40) must end centred near (0, 0), and one undo must put it back
    // at x 40.
    EXPECT_TRUE(mgr->centerAndPlatformModelList({other}));
    EXPECT_NEAR(centreOf(other).x, 0, 1e-3);
    EXPECT_NEAR(centreOf(other).y, 0, 1e-3);
    mgr->undoEdit();
    EXPECT_NEAR(centreOf(other).x, 40, 1e-3);
}

TEST_F(GraphMgrEditGl, DragTextsOfAMoveAreAppended)
{
    const ModelPtr box = addBox("box", 0, 0);
    ASSERT_TRUE(box && pick(box));
    QVector<graph::TextInfo> texts;
    // The preset entry shows that getDragText appends to the list: with no drag running, it adds
    // nothing and the size stays 1.
    texts.append(graph::TextInfo());
    mgr->getDragText(texts);
    EXPECT_EQ(texts.size(), 1) << "no drag runs: every text is null";

    mgr->setDraggingMode(graph::DM_MOVE);
    const QPoint p = overTop(box);
    mgr->beginDragPickedModel(p.x(), p.y());
    mgr->dragPickedModel(p.x() + 40, p.y(), false);
    mgr->getDragText(texts);
    // A move drag of 40 pixels must append at least one text, and every appended text must be
    // non-empty.
    ASSERT_GT(texts.size(), 1) << "the move shows its distances";
    for (int i = 1; i < texts.size(); ++i)
        EXPECT_FALSE(texts[i].text.isEmpty());
    mgr->endDragPickedModel();
    EXPECT_GT(std::abs(centreOf(box).x), 1) << "the drag moved the model";
    mgr->undoEdit();
    // The whole drag, from begin through every move to end, must be undone by a single undo.
    EXPECT_NEAR(centreOf(box).x, 0, 1e-3) << "the drag is one undo step";
}

TEST_F(GraphMgrEditGl, ToggleModelPicksOneModelOfThatName)
{
    const ModelPtr first = addBox("twin-a", -15, 0);
    const ModelPtr second = addBox("twin-b", 15, 0);
    const ModelPtr other = addBox("other", 0, 20);
    ASSERT_TRUE(first && second && other);
    // Both boxes are renamed to the same name so the toggle has two models to choose from.
    first->setName("twin");
    second->setName("twin");
    ASSERT_TRUE(pick(first));

    // Toggling to picked picks every model of that name not yet picked, here the second, and emits
    // two signals; toggling again changes nothing and emits nothing.
    EXPECT_EQ(signalsOf([&] { mgr->toggleModel("twin", true); }), (SignalLog{"pickedModelChanged", "sceneUpdated"}));
    EXPECT_TRUE(first->isPicked()) << "the toggle adds to the picks";
    EXPECT_TRUE(second->isPicked());
    EXPECT_FALSE(other->isPicked());
    EXPECT_EQ(signalsOf([&] { mgr->toggleModel("twin", true); }), SignalLog{}) << "both already picked";

    const struct {
        QString name;
        bool picked;
    } ignored[] = {{"", false}, {"TWIN", false}, {"twi", false}, {"nobody", true}};
    for (const auto& c : ignored)
        EXPECT_EQ(signalsOf([&] { mgr->toggleModel(c.name, c.picked); }), SignalLog{}) << c.name.toStdString();

    // Toggling to unpicked changes only the first model of that name that is picked, so the second
    // stays picked and one pick remains.
    mgr->toggleModel("twin", false);
    EXPECT_FALSE(first->isPicked()) << "the first of that name with the other state";
    EXPECT_TRUE(second->isPicked());
    EXPECT_EQ(mgr->getPickedModelCnt(), 1);
}

TEST_F(GraphMgrEditGl, SceneNameFollowsTheFileThenTheProject)
{
    mgr->newProj();
    const QString file = boxFile("plate-part");
    // loadModel returns 0 and the model is already in the scene once it returns, with no waiting.
    ASSERT_EQ(mgr->loadModel(file, nullptr, nullptr), 0);
    EXPECT_EQ(mgr->getModelCnt(), 1) << "on the GUI thread the result comes in at once";
    EXPECT_EQ(mgr->getSceneName(), file) << "a new scene offers the file it was loaded from";

    const QString projectPath = tempPath("named.qdx");
    // After a save, the scene name becomes the project path and the project is no longer new.
    ASSERT_TRUE(mgr->saveProj(projectPath, QImage(), nullptr, nullptr));
    EXPECT_TRUE(QFileInfo::exists(projectPath));
    EXPECT_EQ(mgr->getSceneName(), projectPath);
    EXPECT_FALSE(mgr->isProjNew());

    mgr->newProj();
    EXPECT_TRUE(mgr->isProjNew());
    // A new project falls back to the name of the last loaded file.
    EXPECT_EQ(mgr->getSceneName(), file) << "the last file loaded, the project's name gone";
}

TEST_F(GraphMgrEditGl, EditsOfAnotherModeAreRefusedQuietly)
{
    const ModelPtr box = addBox("box", 0, 0);
    ASSERT_TRUE(box && pick(box));
    // In support mode these model edits must be refused: each returns false and emits nothing.
    mgr->setRenderMode(graph::RENDER_SUPPORT);
    const Vector3 start = centreOf(box);
    const struct {
        const char* what;
        std::function<bool()> operation;
    } cases[] = {
        {"move", [&] { return mgr->movePickedModel(5, 0, 0); }},
        {"turn", [&] { return mgr->rotatePickedModel(0, 0, 1, 45); }},
        {"scale", [&] { return mgr->scalePickedModel(2, 2, 2); }},
        {"maximum size", [&] {
             mgr->maximizePickedModel();
             // maximizePickedModel returns nothing, so success is judged by the box's top rising
             // above 10.5; its unscaled top is 10.
             return box->aabb().max.z > 10.5f;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool done = true;
        EXPECT_EQ(signalsOf([&] { done = c.operation(); }), SignalLog{});
        EXPECT_FALSE(done);
    }
    // The centre and the top height must be unchanged after all four refused edits.
    EXPECT_NEAR(centreOf(box).x, start.x, 1e-5);
    EXPECT_NEAR(box->aabb().max.z, 10, 1e-4);
}

} // namespace

// The Move, Rotate and Scale panels of the tool column in the whole main
// window over the real scene: values typed into their fields and their
// buttons clicked as a user would, the models' positions, orientations and
// sizes then read back from the scene, and the undo steps they left.

#include <cmath>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPushButton>

#include "EditToolsTestKit.h"
#include "MoveDlg.h"
#include "RotateDlg.h"
#include "ScaleDlg.h"

using namespace edittest;

namespace {

constexpr float kMm = 0.01f; // what the two-decimal fields can show

// The centre of a model's box in x and y and its bottom in z.
QVector3D posOf(GraphMgr* mgr, const ModelPtrs& models)
{
    QVector3D min, max;
    mgr->getModelAabb(models, min, max, false);
    return {(min.x() + max.x()) / 2, (min.y() + max.y()) / 2, min.z()};
}

} // namespace

class EditPanelsGl : public EditToolsGl {
protected:
    // Selects a tool and opens its panel with two clicks on its button.
    template <class Panel>
    Panel* open(ImgExpandBtn* btn)
    {
        auto* panel = dynamic_cast<Panel*>(menu->panelOf(btn));
        EXPECT_TRUE(panel);
        if (!panel)
            return nullptr;
        if (!btn->isChecked())
            click(btn);
        if (!panel->isVisible())
            click(btn);
        EXPECT_TRUE(panel->isVisible());
        return panel;
    }
    // Whether the last edit left exactly one undo step: one undo brings
    // `before` back and leaves nothing more to undo.
    bool oneUndoStep()
    {
        if (!mgr->canUndoEdit())
            return false;
        mgr->undoEdit();
        settle();
        return !mgr->canUndoEdit();
    }
};

// Nothing picked: the hint and no Reset; a pick: the fields and Reset. The
// x field moves by the difference as one undo step; the same value again
// records nothing; z 0 puts the bottom on the platform; the buttons place
// the models; with two picked both move and the fields show their centre.
TEST_F(EditPanelsGl, MovePanelMovesThePickedModels)
{
    const ModelPtr box = loadBox("box.stl", 20, 20, 10);
    ASSERT_TRUE(box);
    mgr->clearPickedModel();
    settle();
    MoveDlg* panel = open<MoveDlg>(menu->moveBtn());
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isContentVisible());
    EXPECT_TRUE(panel->tipLbl()->isVisible());
    EXPECT_TRUE(panel->tipLbl()->text().contains("No Models Selected, Select a Model to Edit It."));
    EXPECT_FALSE(panel->defBtn()->isVisible());
    shoot("hint");

    pick(box);
    EXPECT_TRUE(panel->isContentVisible());
    EXPECT_TRUE(panel->defBtn()->isVisible());
    EXPECT_EQ(panel->defBtn()->text(), "Reset");
    EXPECT_EQ(panel->titleLbl()->text(), "Set Position");
    const QVector3D start = pickedPos();
    EXPECT_NEAR(panel->xSpin()->value(), start.x(), kMm);
    EXPECT_NEAR(panel->ySpin()->value(), start.y(), kMm);
    EXPECT_NEAR(panel->zSpin()->value(), start.z(), kMm);
    EXPECT_NEAR(start.z(), 0, 1e-3);
    EXPECT_TRUE(panel->zSpin()->isEnabled());
    shoot("fields");

    // x typed: moved by the difference, as one step.
    mgr->clearUndoStack();
    const float x = std::round(start.x()) + 15;
    type(panel->xSpin(), QString::number(x));
    EXPECT_NEAR(posOf(mgr, {box}).x(), x, 1e-3);
    EXPECT_NEAR(posOf(mgr, {box}).y(), start.y(), 1e-3);
    EXPECT_NEAR(posOf(mgr, {box}).z(), start.z(), 1e-3);
    EXPECT_TRUE(oneUndoStep());
    EXPECT_NEAR(posOf(mgr, {box}).x(), start.x(), 1e-3);
    EXPECT_NEAR(panel->xSpin()->value(), start.x(), kMm) << "the undo reloaded the field";
    mgr->redoEdit();
    settle();
    EXPECT_NEAR(panel->xSpin()->value(), x, kMm);

    // The same value again: nothing recorded.
    mgr->clearUndoStack();
    type(panel->xSpin(), QString::number(x));
    EXPECT_FALSE(mgr->canUndoEdit());
    EXPECT_NEAR(posOf(mgr, {box}).x(), x, 1e-3);

    // z: up, then 0 puts the bottom on the platform; "On Platform" too.
    type(panel->zSpin(), "7.5");
    EXPECT_NEAR(box->aabb().min.z, 7.5, 1e-3);
    type(panel->zSpin(), "0");
    EXPECT_NEAR(box->aabb().min.z, 0, 1e-3);
    type(panel->zSpin(), "4");
    ASSERT_NEAR(box->aabb().min.z, 4, 1e-3);
    click(panel->platformBtn());
    EXPECT_NEAR(box->aabb().min.z, 0, 1e-3);
    EXPECT_NEAR(panel->zSpin()->value(), 0, kMm);

    // Two picked: the fields show the centre of their common box and a
    // change moves both together.
    const ModelPtr other = loadBox("other.stl", 10, 30, 6);
    ASSERT_TRUE(other);
    shift(other, 40, 0);
    // The load ran as a task, which closed the panel and kept the tool.
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(menu->moveBtn()->isChecked());
    ASSERT_EQ(open<MoveDlg>(menu->moveBtn()), panel);
    pick(box);
    pick(other, true);
    ASSERT_EQ(mgr->getPickedModelCnt(), 2);
    const QVector3D both = posOf(mgr, {box, other});
    EXPECT_NEAR(panel->xSpin()->value(), both.x(), kMm);
    EXPECT_NEAR(panel->ySpin()->value(), both.y(), kMm);
    const QVector3D boxAt = posOf(mgr, {box}), otherAt = posOf(mgr, {other});
    mgr->clearUndoStack();
    type(panel->ySpin(), QString::number(std::round(both.y()) - 12));
    const float dy = std::round(both.y()) - 12 - both.y();
    EXPECT_NEAR(posOf(mgr, {box}).y(), boxAt.y() + dy, 1e-3);
    EXPECT_NEAR(posOf(mgr, {other}).y(), otherAt.y() + dy, 1e-3);
    EXPECT_NEAR(posOf(mgr, {other}).x() - posOf(mgr, {box}).x(), otherAt.x() - boxAt.x(), 1e-3);
    EXPECT_TRUE(oneUndoStep()) << "both in one step";

    // Each on the platform on its own; then "Center" and "Reset" move them
    // and the fields follow.
    type(panel->zSpin(), "3");
    ASSERT_NEAR(posOf(mgr, {box, other}).z(), 3, 1e-3);
    click(panel->platformIndBtn());
    EXPECT_NEAR(box->aabb().min.z, 0, 1e-3);
    EXPECT_NEAR(other->aabb().min.z, 0, 1e-3);
    const QVector3D beforeCenter = pickedPos();
    click(panel->centerBtn());
    const QVector3D centred = pickedPos();
    EXPECT_GT((centred - beforeCenter).length(), 0.1f);
    EXPECT_NEAR(panel->xSpin()->value(), centred.x(), kMm);
    EXPECT_NEAR(panel->ySpin()->value(), centred.y(), kMm);
    click(panel->defBtn());
    const QVector3D reset = pickedPos();
    EXPECT_NEAR(panel->xSpin()->value(), reset.x(), kMm);
    EXPECT_NEAR(panel->ySpin()->value(), reset.y(), kMm);
    EXPECT_NEAR(panel->zSpin()->value(), reset.z(), kMm);
}

// A model on supports cannot be moved up or down here: z goes off when it is
// picked and comes back for a model without; coming back from the support
// mode recomputes it.
TEST_F(EditPanelsGl, MovePanelKeepsSupportedModelsDown)
{
    const ModelPtr ball = loadBall("ball.stl");
    const ModelPtr box = loadBox("box.stl", 20, 20, 10);
    ASSERT_TRUE(ball && box);
    shift(ball, -25, 0);
    shift(box, 25, 0);
    pick(box);
    MoveDlg* panel = open<MoveDlg>(menu->moveBtn());
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->zSpin()->isEnabled());
    pick(ball);
    EXPECT_TRUE(panel->zSpin()->isEnabled());

    // Supports made for the picked ball in the support mode.
    generateSupports({ball});
    ASSERT_EQ(ui()->getUiMode(), UM_EDIT_MODEL);
    EXPECT_FALSE(panel->zSpin()->isEnabled()) << "recomputed on return";
    pick(box);
    EXPECT_TRUE(panel->zSpin()->isEnabled());
    pick(ball);
    EXPECT_FALSE(panel->zSpin()->isEnabled());
    // Move is still allowed, so the panel can be opened on the ball.
    click(menu->moveBtn());
    if (!panel->isVisible())
        click(menu->moveBtn());
    ASSERT_TRUE(panel->isVisible());
    const float bottom = ball->aabb().min.z;
    type(panel->xSpin(), QString::number(std::round(panel->xSpin()->value()) - 5));
    EXPECT_NEAR(ball->aabb().min.z, bottom, 1e-3) << "x moves, z stays";
    shoot("supported");
}

// The fields hold what was typed since the last reload: 30 in x turns by 30
// degrees, 45 next by 15 more; any rotation by other means sets them to 0; a
// step turns by 45 and leaves them; Reset undoes the turns.
TEST_F(EditPanelsGl, RotatePanelTurnsByTheDifference)
{
    // Long in y: a turn by t about x makes it 40 cos t + 10 sin t deep.
    const ModelPtr bar = loadBox("bar.stl", 10, 40, 10);
    ASSERT_TRUE(bar);
    pick(bar);
    RotateDlg* panel = open<RotateDlg>(menu->rotateBtn());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->titleLbl()->text(), "Set Rotation");
    EXPECT_EQ(panel->xPlusBtn()->text(), QString("+45") + QChar(0xB0));
    EXPECT_EQ(panel->xMinusBtn()->text(), QString("-45") + QChar(0xB0));
    const auto depthAt = [](double deg) {
        const double t = deg * M_PI / 180;
        return 40 * std::cos(t) + 10 * std::sin(t);
    };

    mgr->clearUndoStack();
    type(panel->xSpin(), "30");
    EXPECT_NEAR(sizeOf(bar).y(), depthAt(30), 0.01);
    EXPECT_NEAR(sizeOf(bar).x(), 10, 0.01);
    EXPECT_NEAR(panel->xSpin()->value(), 30, 0.01);
    type(panel->xSpin(), "45");
    EXPECT_NEAR(sizeOf(bar).y(), depthAt(45), 0.01) << "15 more";
    EXPECT_NEAR(panel->xSpin()->value(), 45, 0.01);
    // Within 0.01 degrees of what was applied: nothing.
    const QVector3D turned = sizeOf(bar);
    mgr->clearUndoStack();
    type(panel->xSpin(), "45");
    EXPECT_FALSE(mgr->canUndoEdit());
    EXPECT_NEAR(sizeOf(bar).y(), turned.y(), 1e-4);

    // A rotation by other means (here an undo) reloads: all three 0.
    type(panel->ySpin(), "20");
    ASSERT_NEAR(panel->ySpin()->value(), 20, 0.01);
    mgr->undoEdit();
    settle();
    for (QDoubleSpinBox* s : {panel->xSpin(), panel->ySpin(), panel->zSpin()})
        EXPECT_EQ(s->value(), 0);
    EXPECT_NEAR(sizeOf(bar).y(), depthAt(45), 0.01) << "the y turn undone";
    // From 0 again: 10 in x turns by 10 more, not by 10 - 45.
    type(panel->xSpin(), "10");
    EXPECT_NEAR(sizeOf(bar).y(), depthAt(55), 0.01);
    // A turn the scene reports as the gizmo's does: the fields read 0.
    ASSERT_TRUE(mgr->rotatePickedModel(0, 0, 1, 30));
    settle();
    EXPECT_EQ(panel->xSpin()->value(), 0);

    // Reset: the original orientation; the fields read 0.
    click(panel->defBtn());
    EXPECT_NEAR(sizeOf(bar).y(), 40, 0.01);
    EXPECT_NEAR(sizeOf(bar).z(), 10, 0.01);
    EXPECT_EQ(panel->xSpin()->value(), 0);

    // A step turns by 45 degrees and leaves the fields. The bar first turned
    // along x by the z field.
    type(panel->zSpin(), "90");
    ASSERT_NEAR(sizeOf(bar).x(), 40, 0.01);
    ASSERT_NEAR(sizeOf(bar).y(), 10, 0.01);
    click(panel->xPlusBtn());
    EXPECT_NEAR(sizeOf(bar).y(), 10 * std::sqrt(2.0), 0.01);
    EXPECT_NEAR(sizeOf(bar).z(), 10 * std::sqrt(2.0), 0.01);
    EXPECT_NEAR(sizeOf(bar).x(), 40, 0.01);
    EXPECT_EQ(panel->zSpin()->value(), 90) << "the step leaves the fields";
    EXPECT_EQ(panel->xSpin()->value(), 0);
    click(panel->xMinusBtn());
    EXPECT_NEAR(sizeOf(bar).y(), 10, 0.01);
    EXPECT_NEAR(sizeOf(bar).z(), 10, 0.01);
    // The z step turns the bar about z: 40 cos 45 + 10 sin 45 in x and y.
    click(panel->defBtn());
    click(panel->zPlusBtn());
    EXPECT_NEAR(sizeOf(bar).x(), depthAt(45), 0.01);
    EXPECT_NEAR(sizeOf(bar).z(), 10, 0.01);
    shoot("rotated");

    // The two check boxes set the rotate sub-modes.
    click(panel->snapChk());
    EXPECT_EQ(ui()->m_modelRotateMode, MRM_SNAP);
    click(panel->snapChk());
    EXPECT_EQ(ui()->m_modelRotateMode, MRM_GIZMO);
    click(panel->individualChk());
    EXPECT_EQ(ui()->m_modelRotateSelMode, MRSM_INDIVIDUAL);
    click(panel->individualChk());
    EXPECT_EQ(ui()->m_modelRotateSelMode, MRSM_GROUP);
}

// A picked contour stack may only be flipped about x and y: those fields and
// "Surface to Platform" go off (unchecked first), the x and y steps read
// and turn by 180 degrees; a mesh model brings everything back.
TEST_F(EditPanelsGl, RotatePanelFlipsContourStacks)
{
    const ModelPtr bar = loadBox("bar.stl", 10, 40, 10);
    const ModelPtrs stack = load({writeSlc("stack.slc")});
    ASSERT_TRUE(bar && stack.size() == 1u);
    shift(bar, -30, 0);
    shift(stack.front(), 30, 0);
    pick(bar);
    RotateDlg* panel = open<RotateDlg>(menu->rotateBtn());
    ASSERT_TRUE(panel);
    click(panel->snapChk());
    ASSERT_TRUE(panel->snapChk()->isChecked());
    ASSERT_EQ(ui()->m_modelRotateMode, MRM_SNAP);

    pick(stack.front());
    EXPECT_FALSE(panel->xSpin()->isEnabled());
    EXPECT_FALSE(panel->ySpin()->isEnabled());
    EXPECT_TRUE(panel->zSpin()->isEnabled());
    EXPECT_FALSE(panel->snapChk()->isEnabled());
    EXPECT_FALSE(panel->snapChk()->isChecked());
    EXPECT_EQ(ui()->m_modelRotateMode, MRM_GIZMO);
    const QString deg = QChar(0xB0);
    EXPECT_EQ(panel->xPlusBtn()->text(), "+180" + deg);
    EXPECT_EQ(panel->xMinusBtn()->text(), "-180" + deg);
    EXPECT_EQ(panel->yPlusBtn()->text(), "+180" + deg);
    EXPECT_EQ(panel->yMinusBtn()->text(), "-180" + deg);
    EXPECT_EQ(panel->zPlusBtn()->text(), "+45" + deg);
    shoot("contours");

    // A flip keeps the box (a 45 degree turn would not) and is one step.
    const QVector3D size = sizeOf(stack.front());
    for (QPushButton* b : {panel->xPlusBtn(), panel->yMinusBtn()}) {
        SCOPED_TRACE(b->text().toStdString());
        mgr->clearUndoStack();
        click(b);
        EXPECT_TRUE(mgr->canUndoEdit()) << "turned";
        EXPECT_NEAR(sizeOf(stack.front()).x(), size.x(), 0.01);
        EXPECT_NEAR(sizeOf(stack.front()).y(), size.y(), 0.01);
        EXPECT_NEAR(sizeOf(stack.front()).z(), size.z(), 0.01);
    }

    pick(bar);
    EXPECT_TRUE(panel->xSpin()->isEnabled());
    EXPECT_TRUE(panel->ySpin()->isEnabled());
    EXPECT_TRUE(panel->snapChk()->isEnabled());
    EXPECT_EQ(panel->xPlusBtn()->text(), "+45" + deg);
    EXPECT_EQ(panel->yMinusBtn()->text(), "-45" + deg);
    click(panel->yPlusBtn());
    EXPECT_NEAR(sizeOf(bar).x(), 10 * std::sqrt(2.0), 0.05) << "45 degrees about y again";
}

// Uniform 200 % in x doubles all three sizes and all percents read 200;
// without uniform only x changes; a size typed scales by its ratio; the unit
// button scales by 25.4 and back; "Maximun" fits the build volume; Reset
// brings the size back.
TEST_F(EditPanelsGl, ScalePanelScalesThePickedModels)
{
    const ModelPtr box = loadBox("box.stl", 20, 10, 5);
    ASSERT_TRUE(box);
    pick(box);
    ScaleDlg* panel = open<ScaleDlg>(menu->scaleBtn());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->titleLbl()->text(), "Set Dimensions");
    EXPECT_TRUE(panel->uniformChk()->isChecked());
    EXPECT_EQ(panel->inchBtn()->text(), "Inches->mm");
    EXPECT_EQ(panel->maxBtn()->text(), "Maximun");
    EXPECT_NEAR(panel->xSizeSpin()->value(), 20, kMm);
    EXPECT_NEAR(panel->ySizeSpin()->value(), 10, kMm);
    EXPECT_NEAR(panel->zSizeSpin()->value(), 5, kMm);
    for (QDoubleSpinBox* p : {panel->xPctSpin(), panel->yPctSpin(), panel->zPctSpin()})
        EXPECT_EQ(p->value(), 100);

    const struct {
        const char* what;
        bool uniform;
        QDoubleSpinBox* field;
        const char* text;
        QVector3D size;
        QVector3D pct;
    } steps[] = {
        {"uniform 200 % in x", true, panel->xPctSpin(), "200", {40, 20, 10}, {200, 200, 200}},
        {"x alone back to 100 %", false, panel->xPctSpin(), "100", {20, 20, 10}, {100, 200, 200}},
        {"z alone to 5 mm", false, panel->zSizeSpin(), "5", {20, 20, 5}, {100, 200, 100}},
        {"uniform y to 30 mm", true, panel->ySizeSpin(), "30", {30, 30, 7.5}, {150, 300, 150}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        if (panel->uniformChk()->isChecked() != s.uniform)
            click(panel->uniformChk());
        mgr->clearUndoStack();
        type(s.field, s.text);
        const QVector3D size = sizeOf(box);
        EXPECT_NEAR(size.x(), s.size.x(), 1e-3);
        EXPECT_NEAR(size.y(), s.size.y(), 1e-3);
        EXPECT_NEAR(size.z(), s.size.z(), 1e-3);
        EXPECT_NEAR(panel->xSizeSpin()->value(), s.size.x(), kMm);
        EXPECT_NEAR(panel->ySizeSpin()->value(), s.size.y(), kMm);
        EXPECT_NEAR(panel->zSizeSpin()->value(), s.size.z(), kMm);
        EXPECT_NEAR(panel->xPctSpin()->value(), s.pct.x(), kMm);
        EXPECT_NEAR(panel->yPctSpin()->value(), s.pct.y(), kMm);
        EXPECT_NEAR(panel->zPctSpin()->value(), s.pct.z(), kMm);
        EXPECT_TRUE(mgr->canUndoEdit());
    }
    // The same size again scales nothing.
    mgr->clearUndoStack();
    type(panel->ySizeSpin(), "30");
    EXPECT_FALSE(mgr->canUndoEdit());
    shoot("scaled");

    // Inches to millimetres and back; the percents start again at 100.
    const QVector3D before = sizeOf(box);
    click(panel->inchBtn());
    EXPECT_NEAR(sizeOf(box).x(), before.x() * 25.4f, 1e-2);
    EXPECT_NEAR(sizeOf(box).z(), before.z() * 25.4f, 1e-2);
    EXPECT_EQ(panel->inchBtn()->text(), "mm->Inches");
    EXPECT_EQ(panel->xPctSpin()->value(), 100);
    EXPECT_NEAR(panel->xSizeSpin()->value(), before.x() * 25.4f, kMm);
    click(panel->inchBtn());
    EXPECT_NEAR(sizeOf(box).x(), before.x(), 1e-3);
    EXPECT_EQ(panel->inchBtn()->text(), "Inches->mm");

    // Reset: the loaded size.
    click(panel->defBtn());
    EXPECT_NEAR(sizeOf(box).x(), 20, 1e-3);
    EXPECT_NEAR(sizeOf(box).y(), 10, 1e-3);
    EXPECT_NEAR(sizeOf(box).z(), 5, 1e-3);
    EXPECT_NEAR(panel->xSizeSpin()->value(), 20, kMm);

    // "Maximun": as large as the build volume allows, the proportions kept.
    const DatMachine* m = ui()->m_machine;
    ASSERT_TRUE(m);
    click(panel->maxBtn());
    const QVector3D big = sizeOf(box);
    EXPECT_LE(big.x(), m->sizeX + 0.01f);
    EXPECT_LE(big.y(), m->sizeY + 0.01f);
    EXPECT_LE(big.z(), m->sizeZ + 0.01f);
    const float fill = std::max({big.x() / m->sizeX, big.y() / m->sizeY, big.z() / m->sizeZ});
    EXPECT_GT(fill, 0.95f) << "one side reaches the volume";
    EXPECT_NEAR(big.x() / big.y(), 2, 1e-3);
    EXPECT_NEAR(big.x() / big.z(), 4, 1e-3);
    EXPECT_NEAR(panel->xSizeSpin()->value(), big.x(), kMm);
}

// A flat plate has no height: a height typed for it would need an infinite
// factor. The change is refused, the model stays whole and nothing is
// recorded; the other axes still scale.
TEST_F(EditPanelsGl, ScalePanelRefusesASizeForAFlatAxis)
{
    testkit::IndexedMesh plate;
    plate.vertices = {{0, 0, 0}, {20, 0, 0}, {20, 10, 0}, {0, 10, 0}};
    plate.indices = {0, 1, 2, 0, 2, 3};
    const ModelPtrs added = load({writeStl("plate.stl", plate)});
    ASSERT_EQ(added.size(), 1u);
    const ModelPtr flat = added.front();
    pick(flat);
    ASSERT_LT(sizeOf(flat).z(), 0.001f);
    ScaleDlg* panel = open<ScaleDlg>(menu->scaleBtn());
    ASSERT_TRUE(panel);
    for (bool uniform : {true, false}) {
        SCOPED_TRACE(uniform ? "uniform" : "one axis");
        if (panel->uniformChk()->isChecked() != uniform)
            click(panel->uniformChk());
        mgr->clearUndoStack();
        type(panel->zSizeSpin(), "5");
        const QVector3D size = sizeOf(flat);
        EXPECT_TRUE(std::isfinite(size.x()) && std::isfinite(size.y()) && std::isfinite(size.z()));
        EXPECT_NEAR(size.x(), 20, 1e-3);
        EXPECT_NEAR(size.y(), 10, 1e-3);
        EXPECT_LT(size.z(), 0.001f);
        EXPECT_FALSE(mgr->canUndoEdit()) << "nothing recorded";
        EXPECT_NEAR(panel->xSizeSpin()->value(), 20, kMm);
    }
    // x still scales.
    type(panel->xSizeSpin(), "40");
    EXPECT_NEAR(sizeOf(flat).x(), 40, 1e-3);
}

// The height slider over the real scene: its range from the models, the
// field's snapping, the clip height it sets and its answer to undo.

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>

#include "HideHeightWgt.h"
#include "ScreenGrab.h"
#include "TaskMgr.h"
#include "UiStateMgr.h"
#include "ViewTestKit.h"

using viewtest::ViewGl;

namespace {

class HideHeightWgtGl : public ViewGl {
protected:
    void SetUp() override
    {
        ViewGl::SetUp();
        // The widget is built after the base setup, and TearDown destroys it before the base
        // teardown, so it never outlives the scene and managers it reads.
        wgt = std::make_unique<HideHeightWgt>();
    }

    void TearDown() override
    {
        wgt.reset();
        ViewGl::TearDown();
    }

    // A box standing from z0 to z1, centred on the plate.
    graph::ModelPtr addColumn(float z0, float z1, const QString& name = "column.stl")
    {
        // The box is made z1 - z0 tall on the plate and then lifted by z0, so its bottom sits at
        // z0 and its top at z1; a failed load returns the null pointer unmoved, which every caller
        // asserts on.
        const graph::ModelPtr m = addFile(boxFile(name, 10, 10, z1 - z0));
        if (m)
            moveBy(m, 0, 0, z0);
        return m;
    }

    void enterMode(UiMode mode)
    {
        // Returning to UM_EDIT_MODEL after each case makes the next call a real mode change; the
        // wait allows the task thread up to 60000 ms, and settling lets queued signals reach the
        // widget before anything is checked.
        Singleton<UiStateMgr>::instance()->setUiMode(mode, nullptr);
        // The support mode readies the scene on the task thread.
        ASSERT_TRUE(Singleton<TaskMgr>::instance()->waitTask(60000));
        wintest::settle();
    }

    void type(const QString& text)
    {
        QLineEdit* e = wgt->heightEdit();
        e->setFocus();
        // Selecting all first makes the keys replace the old value instead of appending to it;
        // Return is what commits the text.
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }

    // Every clip check reads the scene's value directly, so the tests see what the widget sent,
    // not what it displays.
    float clip() const { return viewtest::scene()->clipHeight(); }

    std::unique_ptr<HideHeightWgt> wgt;
};

TEST_F(HideHeightWgtGl, RangeIsTheModelsHeightsRoundedOutToTenths)
{
    struct Case {
        float z0, z1;
        const char* label;
        int sliderMin, sliderMax;
        const char* field;
    };
    // The slider counts tenths of a millimetre, with its minimum rounded down and its maximum
    // rounded up: 0.003 gives 0 and 7.35 gives 74; 1.26 gives 12 with the field at "1.20"; 9.99
    // gives 100. 12.3 must stay 123, so float error must not push an exact tenth up a step. The
    // slider starts at its minimum, which the field shows with two decimals.
    const Case cases[] = {
        {0.003f, 7.35f, "7.40\nmm", 0, 74, "0.00"},
        {2.0f, 7.35f, "7.40\nmm", 20, 74, "2.00"},
        {1.26f, 9.99f, "10.00\nmm", 12, 100, "1.20"},
        {0.0f, 12.3f, "12.30\nmm", 0, 123, "0.00"},
    };
    for (UiMode mode : {UM_SUPPORT, UM_MAKE_HOLE}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QString("mode %1, %2 to %3").arg(mode).arg(c.z0).arg(c.z1).toStdString());
            // Each case starts from an empty project holding only its one column.
            project->clearProject();
            ASSERT_TRUE(addColumn(c.z0, c.z1));
            enterMode(mode);
            wgt->updateHeightRange();
            EXPECT_EQ(wgt->heightLabel()->text(), c.label);
            EXPECT_EQ(wgt->heightSlider()->minimum(), c.sliderMin);
            EXPECT_EQ(wgt->heightSlider()->maximum(), c.sliderMax);
            EXPECT_EQ(wgt->heightSlider()->value(), c.sliderMin);
            EXPECT_EQ(wgt->heightEdit()->text(), c.field);
            EXPECT_TRUE(wgt->heightSlider()->isEnabled());
            EXPECT_TRUE(wgt->heightEdit()->isEnabled());
            enterMode(UM_EDIT_MODEL);
        }
    }
}

TEST_F(HideHeightWgtGl, OtherModesLeaveTheRangeAlone)
{
    ASSERT_TRUE(addColumn(0, 7.35f));
    enterMode(UM_MAKE_HOLE);
    // The first range is set by the mode change alone; the 3 mm column that replaces it must not
    // alter the range while any of the three other modes is active.
    ASSERT_EQ(wgt->heightSlider()->maximum(), 74); // the mode change updated it
    project->clearProject();
    ASSERT_TRUE(addColumn(0, 3));
    for (UiMode mode : {UM_EDIT_MODEL, UM_PREVIEW, UM_BRACKET}) {
        enterMode(mode);
        wgt->updateHeightRange();
        EXPECT_EQ(wgt->heightSlider()->maximum(), 74) << mode;
        EXPECT_EQ(wgt->heightLabel()->text(), "7.40\nmm") << mode;
    }
}

TEST_F(HideHeightWgtGl, FieldSnapsToTheRangeAndMovesSliderAndClip)
{
    ASSERT_TRUE(addColumn(2.0f, 7.35f));
    enterMode(UM_MAKE_HOLE);
    // The widget has to be shown and exposed so the line edit can take focus and key clicks.
    wgt->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wgt.get()));
    struct Case {
        const char* typed;
        const char* field;
        int slider;
        float clip;
    };
    // Values outside 2.00 to 7.40 snap to the nearer end and are rewritten with two decimals,
    // while values inside keep the text as typed. "3.456" is cut to "3.45": the clip follows it at
    // 3.45, and the slider, in tenths, lands on 35.
    const Case cases[] = {
        {"9", "7.40", 74, 7.4f}, {"1", "2.00", 20, 2.0f}, {"5", "5", 50, 5.0f},
        {"7.4", "7.4", 74, 7.4f}, {"2", "2", 20, 2.0f},   {"3.456", "3.45", 35, 3.45f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type(c.typed);
        EXPECT_EQ(wgt->heightEdit()->text(), c.field);
        EXPECT_EQ(wgt->heightSlider()->value(), c.slider);
        EXPECT_FLOAT_EQ(clip(), c.clip);
    }
    // The slider writes the field with two decimals.
    wgt->heightSlider()->setValue(33);
    EXPECT_EQ(wgt->heightEdit()->text(), "3.30");
    EXPECT_FLOAT_EQ(clip(), 3.3f);
}

TEST_F(HideHeightWgtGl, MovingTheSliderClipsTheModels)
{
    // An orthographic front view keeps the height-to-row mapping linear and shows the column's
    // whole side.
    mgr->setProjectionMode(graph::PROJ_ORTHOGRAPHIC);
    mgr->setFrontView();
    const graph::ModelPtr m = addColumn(0, 80);
    ASSERT_TRUE(m);
    enterMode(UM_SUPPORT);
    wgt->updateHeightRange();
    repaint();
    const QImage whole = apptest::grabScreen(view.get());
    apptest::saveScreenGrab(view.get(), "whole");

    // 400 tenths put the clip at 40 mm, halfway up the 80 mm column.
    wgt->heightSlider()->setValue(400);
    EXPECT_EQ(wgt->heightEdit()->text(), "40.00");
    EXPECT_FLOAT_EQ(clip(), 40.0f);
    repaint();
    const QImage clipped = apptest::grabScreen(view.get());
    apptest::saveScreenGrab(view.get(), "clipped");
    ASSERT_FALSE(whole.isNull() || clipped.isNull());

    // Rows of the column's middle that changed, above and below the clip height.
    const zqmesh::AABB box = m->aabb();
    const zqmesh::Vector3 c = (box.min + box.max) * 0.5f;
    const int column = static_cast<int>(windowOf(c).x());
    // The window y from windowOf is turned into an image row by counting down from the top row,
    // kHeight - 1.
    auto rowOf = [&](float z) { return kHeight - 1 - static_cast<int>(windowOf({c.x, box.min.y, z}).y()); };
    const int clipRow = rowOf(40), topRow = rowOf(80), bottomRow = rowOf(0);
    // The column has to cover more than 60 rows for the pixel counts to mean anything.
    ASSERT_GT(bottomRow - topRow, 60);
    int changedAbove = 0, changedBelow = 0;
    // Two rows are skipped at each edge and on each side of the clip row, so blended boundary
    // pixels are not counted.
    for (int row = topRow + 2; row < clipRow - 2; ++row)
        changedAbove += whole.pixel(column, row) != clipped.pixel(column, row);
    for (int row = clipRow + 2; row < bottomRow - 2; ++row)
        changedBelow += whole.pixel(column, row) != clipped.pixel(column, row);
    // The scene library fades what lies below the clip height and leaves
    // the rest as it was.
    EXPECT_EQ(changedAbove, 0);
    // At least 90 % of the rows counted below the clip must differ between the two images.
    EXPECT_GE(changedBelow, 0.9 * (bottomRow - clipRow - 4));
}

TEST_F(HideHeightWgtGl, UndoKeepsTheSliderUnlessTheRangeChanged)
{
    // A wide box held 5 mm above the plate: its underside takes supports.
    const graph::ModelPtr m = addFile(boxFile("box.stl", 20, 20, 7.35f));
    ASSERT_TRUE(m);
    moveBy(m, 0, 0, 5.0f);
    mgr->setProjectionMode(graph::PROJ_ORTHOGRAPHIC);
    mgr->setBottomView();
    enterMode(UM_SUPPORT);
    repaint();
    ASSERT_EQ(wgt->heightSlider()->minimum(), 50);
    ASSERT_EQ(wgt->heightSlider()->maximum(), 124);

    // A support added by hand under the model (below the clip height
    // nothing can be picked, so before the slider moves), then undone: the
    // models' heights stay.
    const zqmesh::AABB box = m->aabb();
    // The pick point is offset 2 and 3 mm from the underside's centre.
    const QPointF under = windowOf({(box.min.x + box.max.x) / 2 + 2, (box.min.y + box.max.y) / 2 + 3, box.min.z});
    ASSERT_TRUE(mgr->addSupport(int(under.x()), int(under.y()), view->graphicsScene()->getSupportParam(), false));
    ASSERT_GT(mgr->getModelSupportCnt(), 0);
    wgt->heightSlider()->setValue(80);
    ASSERT_EQ(wgt->heightEdit()->text(), "8.00");
    QSignalSpy undo(mgr, SIGNAL(undoRedoEdit()));
    mgr->undoEdit();
    ASSERT_EQ(undo.count(), 1);
    EXPECT_EQ(wgt->heightSlider()->value(), 80);
    EXPECT_EQ(wgt->heightEdit()->text(), "8.00");
    EXPECT_FLOAT_EQ(clip(), 8.0f);

    // The model was raised meanwhile: the redo brings the new range, from its bottom.
    moveBy(m, 0, 0, 1.0f);
    mgr->redoEdit();
    ASSERT_EQ(undo.count(), 2);
    EXPECT_EQ(wgt->heightSlider()->minimum(), 60);
    EXPECT_EQ(wgt->heightSlider()->maximum(), 134);
    EXPECT_EQ(wgt->heightSlider()->value(), 60);
    EXPECT_EQ(wgt->heightEdit()->text(), "6.00");
    EXPECT_EQ(wgt->heightLabel()->text(), "13.40\nmm");
    EXPECT_FLOAT_EQ(clip(), 6.0f);

    // In the hole mode an undo leaves the slider alone.
    enterMode(UM_MAKE_HOLE);
    wgt->heightSlider()->setValue(70);
    moveBy(m, 0, 0, 1.0f);
    // The signal is emitted directly here; the minimum stays 60 even though the model now starts
    // at 7 mm.
    emit mgr->undoRedoEdit();
    EXPECT_EQ(wgt->heightSlider()->value(), 70);
    EXPECT_EQ(wgt->heightSlider()->minimum(), 60);
}

TEST_F(HideHeightWgtGl, EmptySceneShowsZeroAndDisables)
{
    for (UiMode mode : {UM_SUPPORT, UM_MAKE_HOLE}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(addColumn(0, 5));
        enterMode(mode);
        ASSERT_TRUE(wgt->heightSlider()->isEnabled());
        // The slider is moved off its minimum first, so the reset to zero is visible.
        wgt->heightSlider()->setValue(30);
        project->clearProject();
        wgt->updateHeightRange();
        EXPECT_EQ(wgt->heightLabel()->text(), "0.00\nmm");
        EXPECT_EQ(wgt->heightEdit()->text(), "0.00");
        EXPECT_EQ(wgt->heightSlider()->minimum(), 0);
        EXPECT_EQ(wgt->heightSlider()->maximum(), 0);
        EXPECT_FALSE(wgt->heightSlider()->isEnabled());
        EXPECT_FALSE(wgt->heightEdit()->isEnabled());
        // An undo with nothing left keeps the disabled state; models bring the range back.
        emit mgr->undoRedoEdit();
        EXPECT_FALSE(wgt->heightSlider()->isEnabled());
        ASSERT_TRUE(addColumn(0, 3));
        wgt->updateHeightRange();
        EXPECT_TRUE(wgt->heightSlider()->isEnabled());
        EXPECT_EQ(wgt->heightSlider()->maximum(), 30);
        project->clearProject();
        enterMode(UM_EDIT_MODEL);
    }
}

TEST_F(HideHeightWgtGl, FontSizeSetsFieldWidths)
{
    const struct {
        FontSize size;
        int width;
    } cases[] = {{FS_SMALL, 44}, {FS_MIDDLE, 66}, {FS_LARGE, 88}, {FS_SMALL, 44}};
    for (const auto& c : cases) {
        Singleton<UiStateMgr>::instance()->setFontSize(c.size, nullptr);
        EXPECT_EQ(wgt->heightLabel()->minimumWidth(), c.width);
        EXPECT_EQ(wgt->heightLabel()->maximumWidth(), c.width);
        EXPECT_EQ(wgt->heightEdit()->minimumWidth(), c.width);
        EXPECT_EQ(wgt->heightEdit()->maximumWidth(), c.width);
        // After each change the widget is held at exactly the width of its size hint.
        EXPECT_EQ(wgt->minimumWidth(), wgt->sizeHint().width());
        EXPECT_EQ(wgt->maximumWidth(), wgt->sizeHint().width());
    }
}

} // namespace

// The variable layer height editor: the ratio and colour along the models'
// height, the column and legend as they paint, the stops of the 3D colouring,
// the mouse over the column and the control-point dialog driven by clicks.
// The scene is the caller's: the tests hand the editor a top and record what
// it sends back.
#define QTEST_QPA_MOUSE_HANDLING

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestCombo.h"
#include "AppTestModal.h"
#include "KitTestKit.h"
#include "LHeightColorWgt.h"
#include "LHeightEditDlg.h"
#include "LHeightEditWgt.h"
#include "VarLHeightMgr.h"

using apptest::answerModal;
using apptest::clickButton;
using Points = LHeightEditWgt::Points;

namespace {

QColor scale(int i)
{
    return VarLHeightMgr::getLayerHeightColor(i);
}

// What the editor sent to the scene.
struct SceneLog {
    float top = 100.0f;
    int models = 1;
    std::vector<std::array<float, 4>> highlights; // height, red, green, blue
    std::vector<bool> flags;
    std::vector<std::vector<LHeightStop>> stops;

    LHeightScene scene()
    {
        LHeightScene s;
        s.modelCount = [this] { return models; };
        s.modelTop = [this] { return top; };
        s.setCurrentHeightColor = [this](float h, float r, float g, float b) { highlights.push_back({h, r, g, b}); };
        s.setGradualColorFlag = [this](bool on) { flags.push_back(on); };
        s.setGradualLayers = [this](const std::vector<LHeightStop>& l) { stops.push_back(l); };
        return s;
    }
};

// The control points live in the back end's static table: each test starts
// and ends with it empty.
class LHeightEdit : public ::testing::Test {
protected:
    void SetUp() override { VarLHeightMgr::s_zHeights.clear(); }
    void TearDown() override { VarLHeightMgr::s_zHeights.clear(); }
};
using LHeightEditDlgTest = LHeightEdit;

QImage paint(QWidget* w)
{
    QImage img(w->size(), QImage::Format_RGB32);
    img.fill(Qt::black);
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

void typeInto(QDoubleSpinBox* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

// Adds (height, ratio) with the boxes and "+", as a user would.
void addPoint(QWidget* dlg, const QString& height, const QString& ratio)
{
    typeInto(dlg->findChild<QDoubleSpinBox*>("height"), height);
    typeInto(dlg->findChild<QDoubleSpinBox*>("ratio"), ratio);
    QPushButton* plus = nullptr;
    for (QPushButton* b : dlg->findChildren<QPushButton*>())
        if (b->text() == "+")
            plus = b;
    ASSERT_TRUE(plus);
    QTest::mouseClick(plus, Qt::LeftButton);
}

QPushButton* minusButton(QWidget* dlg)
{
    for (QPushButton* b : dlg->findChildren<QPushButton*>())
        if (b->text() == "-")
            return b;
    return nullptr;
}

QStringList items(QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Opens the point list with a click and clicks its row.
void chooseRow(QComboBox* combo, int row)
{
    EXPECT_TRUE(apptest::clickComboRow(combo, row));
    EXPECT_EQ(combo->currentIndex(), row);
}

} // namespace

TEST_F(LHeightEdit, PercentFollowsTheControlPointsUpToTheTop)
{
    struct Case {
        const char* what;
        Points points;
        double top, z, percent;
    };
    const Points one{{50, 40}};
    const Case cases[] = {
        {"plate", one, 100, 0, 100},
        {"half-way up", one, 100, 25, 70},
        {"at the point", one, 100, 50, 40},
        {"half-way down", one, 100, 75, 70},
        {"top", one, 100, 100, 100},
        {"point above the top ignored", {{50, 40}, {150, 20}}, 100, 75, 70},
        {"point above the top, below it", {{50, 40}, {150, 20}}, 100, 25, 70},
        {"first point above the top: plate", {{150, 20}}, 100, 0, 100},
        {"first point above the top: middle", {{150, 20}}, 100, 60, 100},
        {"first point above the top: top", {{150, 20}}, 100, 100, 100},
        {"point just inside the tolerance", {{100.004, 40}}, 100, 50, 7000.4 / 100.004},
        {"between two points", {{20, 60}, {60, 20}}, 100, 40, 40},
        {"below two points", {{20, 60}, {60, 20}}, 100, 10, 80},
        {"above two points", {{20, 60}, {60, 20}}, 100, 80, 60},
        {"points 0.0005 apart: the lower's ratio", {{50, 40}, {50.0005, 60}}, 100, 50, 40},
        {"points 0.0005 apart from 100: the upper's", {{50, 100}, {50.0005, 30}}, 100, 50, 30},
        {"points 0.0005 apart, below them", {{50, 40}, {50.0005, 60}}, 100, 49, 41.2},
        {"a point at the plate", {{0, 30}}, 100, 0, 30},
        {"empty list", {}, 100, 30, 100},
        {"empty list, no models", {}, -FLT_MAX, 30, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(LHeightEditWgt::getPercent(c.points, c.z, c.top), c.percent, 1e-9);
    }

    // The member form reads the back end's table.
    VarLHeightMgr::s_zHeights = one;
    LHeightEditWgt column;
    EXPECT_NEAR(column.getPercent(25, 100), 70, 1e-9);
}

TEST_F(LHeightEdit, ColourBlendsTheTwoNearestTenthsRoundingHalvesUp)
{
    struct Case {
        const char* what;
        Points points;
        double z;
        QColor colour;
    };
    const Case cases[] = {
        {"100 %: index 10", {{50, 40}}, 0, scale(10)},
        {"40 %: index 4", {{50, 40}}, 50, scale(4)},
        // (246, 151, 24) and (220, 203, 39) halved: 233, 177, 31.5 -> 32.
        {"45 %: half of 4 and 5", {{50, 45}}, 50, QColor(233, 177, 32)},
        // A quarter of 8 (66, 227, 190) and three quarters of 7 (104, 248, 146).
        {"72.5 %", {{50, 45}}, 25, QColor(95, 243, 157)},
        {"empty list: index 10", {}, 30, scale(10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QColor got = LHeightEditWgt::getZColor(c.points, c.z, 100);
        EXPECT_EQ(got.rgba(), c.colour.rgba()) << got.name().toStdString() << " " << c.colour.name().toStdString();
    }
}

TEST_F(LHeightEdit, StopsOfTheModelColouring)
{
    struct Case {
        const char* what;
        Points points;
        double top;
        std::vector<std::array<float, 2>> stops; // ratio, height
    };
    const Case cases[] = {
        {"one point", {{50, 40}}, 100, {{1, 0}, {0.4f, 0.5f}, {1, 1}}},
        {"a point at the plate", {{0, 40}}, 100, {{0.4f, 0}, {1, 1}}},
        {"a point at the top closes the list", {{50, 40}, {100, 80}}, 100, {{1, 0}, {0.4f, 0.5f}, {0.8f, 1}}},
        {"within the tolerance: height 1", {{100.004, 80}}, 100, {{1, 0}, {0.8f, 1}}},
        {"points above the top left out", {{150, 20}}, 100, {{1, 0}, {1, 1}}},
        {"empty list", {}, 100, {}},
        {"no models", {{50, 40}}, -FLT_MAX, {}},
        {"models flat on the plate", {{0.01, 40}}, 0.05, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<LHeightStop> got = LHeightEditWgt::gradualStops(c.points, c.top);
        ASSERT_EQ(got.size(), c.stops.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_FLOAT_EQ(got[i].ratio, c.stops[i][0]) << i;
            EXPECT_FLOAT_EQ(got[i].height, c.stops[i][1]) << i;
        }
    }

    // The column hands them over with the colouring switched on, and only
    // switches it off otherwise.
    SceneLog log;
    LHeightEditWgt column;
    column.setScene(log.scene());
    VarLHeightMgr::s_zHeights = {{50, 40}};
    column.resetModelPreview(true);
    column.resetModelPreview(false);
    EXPECT_EQ(log.flags, (std::vector<bool>{true, false}));
    ASSERT_EQ(log.stops.size(), 1u);
    EXPECT_EQ(log.stops[0].size(), 3u);
}

// Every pixel row of a 40 x 200 column shows the colour of its height; the
// marks sit at the control points, a tenth of the width in from each side.
TEST_F(LHeightEdit, ColumnRowsMarksAndHoverBand)
{
    SceneLog log;
    LHeightEditWgt column;
    column.setScene(log.scene());
    column.resize(40, 200);
    // 50 and 80 mm under a 100 mm top: rows 100 and 40; 130 mm: no mark.
    VarLHeightMgr::s_zHeights = {{50, 40}, {80, 70}, {130, 20}};
    const QImage img = paint(&column);
    apptest::saveScreen(&column, "column");

    const std::vector<int> markRows{39, 40, 41, 99, 100, 101};
    const auto isMark = [&](int y) { return std::find(markRows.begin(), markRows.end(), y) != markRows.end(); };
    for (int y = 0; y < 200; ++y) {
        SCOPED_TRACE(y);
        const QRgb row = column.getZColor((200.0 - y) * 100 / 200, 100).rgb();
        EXPECT_EQ(img.pixel(0, y), row);
        EXPECT_EQ(img.pixel(3, y), row);
        EXPECT_EQ(img.pixel(36, y), row);
        EXPECT_EQ(img.pixel(39, y), row);
        for (int x : {4, 20, 35})
            EXPECT_EQ(img.pixel(x, y), isMark(y) ? QColor(Qt::white).rgb() : row) << x;
    }
    // Rows run from blue at the plate to the 40 % colour at 50 mm.
    EXPECT_EQ(img.pixel(0, 199), column.getZColor(0.5, 100).rgb());
    EXPECT_NE(img.pixel(0, 199), img.pixel(0, 102));

    // The mouse at row 150 draws the band over rows 149 to 151 and lights
    // the models at 25 mm in the band's colour.
    column.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&column));
    QTest::mouseMove(&column, QPoint(20, 150));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.highlights.empty(); }, 5000));
    const auto& h = log.highlights.back();
    EXPECT_FLOAT_EQ(h[0], 25.0f);
    EXPECT_FLOAT_EQ(h[1], 180 / 255.0f);
    EXPECT_FLOAT_EQ(h[2], 0.0f);
    EXPECT_FLOAT_EQ(h[3], 0.0f);
    const QImage hover = paint(&column);
    for (int y = 148; y <= 152; ++y)
        for (int x : {0, 20, 39})
            EXPECT_EQ(hover.pixel(x, y) == scale(0).rgb(), y >= 149 && y <= 151) << x << "," << y;

    // Leaving ends the highlight and the band.
    QTest::mouseMove(&column, QPoint(200, 150));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&column, &leave);
    EXPECT_EQ(log.highlights.back()[0], -FLT_MAX);
    EXPECT_EQ(paint(&column), img);
}

// Without a usable top (no model: the empty box; models flat on the plate)
// the column is plain blue: no marks, no band, no highlight, no menu, no
// colouring stops, whatever the control points.
TEST_F(LHeightEdit, NoUsableTopPaintsBlueAndOffersNothing)
{
    VarLHeightMgr::s_zHeights = {{0.01, 40}, {0.02, 60}, {50, 30}};
    for (float top : {-FLT_MAX, 0.0f, 0.05f, 0.0999f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(top);
        SceneLog log;
        log.top = top;
        LHeightEditWgt column;
        column.setScene(log.scene());
        column.resize(40, 200);
        column.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&column));
        QTest::mouseMove(&column, QPoint(20, 100));
        QTest::qWait(20);

        const QImage img = paint(&column);
        int blue = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                blue += img.pixel(x, y) == scale(10).rgb();
        EXPECT_EQ(blue, 40 * 200);
        EXPECT_TRUE(log.highlights.empty());

        bool menuShown = false;
        QTimer::singleShot(50, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                menuShown = true;
                popup->close();
            }
        });
        QTest::mouseClick(&column, Qt::RightButton, Qt::NoModifier, QPoint(20, 100));
        QTest::qWait(100);
        EXPECT_FALSE(menuShown);

        column.resetModelPreview(true);
        ASSERT_EQ(log.stops.size(), 1u);
        EXPECT_TRUE(log.stops[0].empty());
    }
    // Without any scene at all the column paints the same and sends nothing.
    LHeightEditWgt bare;
    bare.resize(40, 200);
    const QImage img = paint(&bare);
    EXPECT_EQ(img.pixel(20, 100), scale(10).rgb());
    bare.resetModelPreview(true);
}

// The right click's menu edits at the height under the mouse: the dialog
// opens at 50 mm with the point there selected, and its change reaches the
// back end's table and the model colouring.
TEST_F(LHeightEdit, RightClickEditsAtTheHeightUnderTheMouse)
{
    SceneLog log;
    log.top = 0.1f; // the lowest top that still has a menu
    LHeightEditWgt column;
    column.setScene(log.scene());
    column.resize(40, 200);
    column.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&column));
    QStringList menuTexts;
    QTimer::singleShot(50, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions())
                menuTexts << a->text();
            menu->close();
        }
    });
    QTest::mouseMove(&column, QPoint(20, 100));
    QTest::mouseClick(&column, Qt::RightButton, Qt::NoModifier, QPoint(20, 100));
    EXPECT_EQ(menuTexts, QStringList{"Add/Delete Layer Height"});

    log.top = 100;
    VarLHeightMgr::s_zHeights = {{20, 60}, {50, 40}};
    QString heightShown;
    int selected = -2;
    answerModal([&](QWidget* d) {
        heightShown = d->findChild<QDoubleSpinBox*>("height")->text();
        selected = d->findChild<QComboBox*>("points")->currentIndex();
        // The menu opened on the right button's press, which is still down
        // while the dialog runs: the mouse stays with the column, so the
        // dialog is answered with the keyboard.
        typeInto(d->findChild<QDoubleSpinBox*>("ratio"), "25");
        for (QPushButton* b : d->findChildren<QPushButton*>()) {
            if (b->text() == "+") {
                b->setFocus();
                QTest::keyClick(b, Qt::Key_Space);
            }
        }
        for (QPushButton* b : d->findChildren<QPushButton*>()) {
            if (b->text() == "OK") {
                b->setFocus();
                QTest::keyClick(b, Qt::Key_Space);
            }
        }
    });
    QTimer::singleShot(50, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        }
    });
    QTest::mouseMove(&column, QPoint(20, 100));
    QTest::mouseClick(&column, Qt::RightButton, Qt::NoModifier, QPoint(20, 100));
    ASSERT_TRUE(QTest::qWaitFor([] { return apptest::pendingModalAnswers() == 0; }, 5000));
    EXPECT_EQ(heightShown, "50.00mm");
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(VarLHeightMgr::s_zHeights, (Points{{20, 60}, {50, 25}}));
    EXPECT_EQ(log.flags, std::vector<bool>{true});
    ASSERT_EQ(log.stops.size(), 1u);
    ASSERT_EQ(log.stops[0].size(), 4u);
    EXPECT_FLOAT_EQ(log.stops[0][2].ratio, 0.25f);
}

// Ten bands, each a tenth of the height with its upper edge rounded down,
// 10 % at the top to 100 % at the bottom, each labelled in white.
TEST_F(LHeightEdit, LegendHasTenBandsTopToBottom)
{
    LHeightColorWgt legend;
    legend.resize(60, 205);
    const QImage img = paint(&legend);
    apptest::saveScreen(&legend, "legend");
    const int edges[] = {0, 20, 41, 61, 82, 102, 123, 143, 164, 184, 205};
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        int white = 0;
        for (int y = edges[i - 1]; y < edges[i]; ++y) {
            EXPECT_EQ(img.pixel(59, y), scale(i).rgb()) << y;
            for (int x = 0; x < 60; ++x)
                white += QColor(img.pixel(x, y)).lightness() > 230 && QColor(img.pixel(x, y)).hslSaturation() < 40;
        }
        EXPECT_GT(white, 5) << "the label";
    }
}

// A person adds points out of order, replaces one and adds one 0.01 mm
// above it, deletes down to none and adds again.
TEST_F(LHeightEditDlgTest, AddReplaceAndDeleteByClicks)
{
    LHeightEditDlg dlg;
    LHeightPoints points{{50, 40}};

    QStringList afterAdds, afterReplace, afterNear;
    int selectedAfterAdds = -1;
    answerModal([&](QWidget* d) {
        auto* list = d->findChild<QComboBox*>("points");
        addPoint(d, "80", "60");
        addPoint(d, "20", "30");
        afterAdds = items(list);
        selectedAfterAdds = list->currentIndex();
        addPoint(d, "50", "70");
        afterReplace = items(list);
        addPoint(d, "50.01", "90");
        afterNear = items(list);
        apptest::saveScreen(d, "dialog");
        clickButton("OK")(d);
    });
    EXPECT_TRUE(dlg.doEdit(points, -1));
    EXPECT_EQ(afterAdds, (QStringList{"20.00mm,30%", "50.00mm,40%", "80.00mm,60%"}));
    EXPECT_EQ(selectedAfterAdds, 0);
    EXPECT_EQ(afterReplace, (QStringList{"20.00mm,30%", "50.00mm,70%", "80.00mm,60%"}));
    EXPECT_EQ(afterNear, (QStringList{"20.00mm,30%", "50.00mm,70%", "50.01mm,90%", "80.00mm,60%"}));
    ASSERT_EQ(points.size(), 4);
    EXPECT_EQ(points[1], (std::array<double, 2>{50, 70}));
    EXPECT_NEAR(points[2][0], 50.01, 1e-9);

    // Deleting to the end disables "-"; a new point enables it again.
    std::vector<bool> minusEnabled;
    int countAfterDeletes = -1;
    answerModal([&](QWidget* d) {
        auto* list = d->findChild<QComboBox*>("points");
        QPushButton* minus = minusButton(d);
        minusEnabled.push_back(minus->isEnabled());
        chooseRow(list, 2);
        QTest::mouseClick(minus, Qt::LeftButton);
        EXPECT_EQ(items(list), (QStringList{"20.00mm,30%", "50.00mm,70%", "80.00mm,60%"}));
        while (list->count() > 0 && minus->isEnabled()) {
            list->setFocus();
            if (list->currentIndex() < 0)
                chooseRow(list, 0);
            QTest::mouseClick(minus, Qt::LeftButton);
        }
        countAfterDeletes = list->count();
        minusEnabled.push_back(minus->isEnabled());
        addPoint(d, "10", "15");
        minusEnabled.push_back(minus->isEnabled());
        clickButton("OK")(d);
    });
    EXPECT_TRUE(dlg.doEdit(points, -1));
    EXPECT_EQ(countAfterDeletes, 0);
    EXPECT_EQ(minusEnabled, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(points, (LHeightPoints{{10, 15}}));
}

// OK without a change and Cancel after changes both return false and leave
// the list; the column then leaves the model colouring alone.
TEST_F(LHeightEditDlgTest, UnchangedOrCancelledLeavesTheList)
{
    LHeightEditDlg dlg;
    const LHeightPoints before{{20, 60}, {50, 40}};
    LHeightPoints points = before;

    answerModal(clickButton("OK"));
    EXPECT_FALSE(dlg.doEdit(points, 30));
    EXPECT_EQ(points, before);

    // Replacing a ratio by the same value is no change either.
    answerModal([&](QWidget* d) {
        addPoint(d, "50", "40");
        clickButton("OK")(d);
    });
    EXPECT_FALSE(dlg.doEdit(points, -1));

    answerModal([&](QWidget* d) {
        addPoint(d, "70", "20");
        QTest::mouseClick(minusButton(d), Qt::LeftButton);
        clickButton("Cancel")(d);
    });
    EXPECT_FALSE(dlg.doEdit(points, -1));
    EXPECT_EQ(points, before);

    SceneLog log;
    LHeightEditWgt column;
    column.setScene(log.scene());
    VarLHeightMgr::s_zHeights = {{20, 60}, {50, 40}};
    answerModal(clickButton("OK"));
    column.editLayerHegiht(50);
    answerModal(clickButton("Cancel"));
    column.editLayerHegiht();
    EXPECT_EQ(apptest::pendingModalAnswers(), 0);
    EXPECT_EQ(VarLHeightMgr::s_zHeights, (Points{{20, 60}, {50, 40}}));
    EXPECT_TRUE(log.flags.empty());
    EXPECT_TRUE(log.stops.empty());
}

// Opened at a height the box shows it and the nearest point is selected
// (the lower of two equally near); opened from the button (-1) the box keeps
// its value and nothing is selected.
TEST_F(LHeightEditDlgTest, PreselectionByHeight)
{
    LHeightEditDlg dlg;
    const LHeightPoints points{{20, 60}, {40, 40}, {80, 70}};
    struct Case {
        float z;
        QString height;
        int selected;
    };
    const Case cases[] = {
        {33, "33.00mm", 1}, {30, "30.00mm", 0}, {100, "100.00mm", 2}, {0, "0.00mm", 0}, {-1, "0.00mm", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        QString shown;
        int selected = -2;
        answerModal([&](QWidget* d) {
            shown = d->findChild<QDoubleSpinBox*>("height")->text();
            selected = d->findChild<QComboBox*>("points")->currentIndex();
            clickButton("Cancel")(d);
        });
        LHeightPoints copy = points;
        EXPECT_FALSE(dlg.doEdit(copy, c.z));
        EXPECT_EQ(shown, c.height);
        EXPECT_EQ(selected, c.selected);
    }
    // From the button after a height was typed: the typed height stays.
    answerModal([&](QWidget* d) {
        typeInto(d->findChild<QDoubleSpinBox*>("height"), "12.5");
        clickButton("Cancel")(d);
    });
    LHeightPoints copy = points;
    dlg.doEdit(copy, -1);
    QString shown;
    answerModal([&](QWidget* d) {
        shown = d->findChild<QDoubleSpinBox*>("height")->text();
        clickButton("Cancel")(d);
    });
    dlg.doEdit(copy, -1);
    EXPECT_EQ(shown, "12.50mm");
}

// The height box reaches the models' top once the scene has models; no
// model leaves it, and a top below the plate gives 0.
TEST_F(LHeightEditDlgTest, HeightMaximumFollowsTheModels)
{
    SceneLog log;
    LHeightEditDlg dlg;
    dlg.setScene(log.scene());
    auto* height = dlg.findChild<QDoubleSpinBox*>("height");
    EXPECT_DOUBLE_EQ(height->maximum(), 296);
    struct Case {
        int models;
        float top;
        double maximum;
    };
    const Case cases[] = {{1, 42.5f, 42.5}, {0, 10, 42.5}, {2, 120, 120}, {1, -FLT_MAX, 0}, {1, -3, 0}};
    for (const Case& c : cases) {
        log.models = c.models;
        log.top = c.top;
        dlg.onModelSizeChanged();
        EXPECT_DOUBLE_EQ(height->maximum(), c.maximum) << c.models << " " << c.top;
    }
}

// The column and the legend side by side, as the overlay shows them.
TEST_F(LHeightEdit, ColumnBesideLegendScreenshot)
{
    SceneLog log;
    QWidget pair;
    auto* row = new QHBoxLayout(&pair);
    auto* legend = new LHeightColorWgt;
    legend->setFixedSize(48, 300);
    auto* column = new LHeightEditWgt;
    column->setFixedSize(30, 300);
    column->setScene(log.scene());
    row->addWidget(legend, 0, Qt::AlignTop);
    row->addStretch(1);
    row->addWidget(column);
    pair.resize(160, 320);
    VarLHeightMgr::s_zHeights = {{15, 20}, {45, 80}, {70, 35}};
    const QString path = apptest::saveScreen(&pair, "pair");
    EXPECT_FALSE(path.isEmpty());
    const QImage img = paint(column);
    EXPECT_EQ(img.pixel(2, 0), scale(10).rgb());
}

// The menu's entry and the dialog's title and label follow the language.
TEST_F(LHeightEdit, TextsFollowTheLanguage)
{
    kittest::installTestTranslations();
    LHeightEditWgt column;
    auto* action = column.findChild<QAction*>();
    ASSERT_TRUE(action);
    EXPECT_EQ(action->text(), "Add/Delete Layer Height");
    EXPECT_EQ(column.editDlg()->windowTitle(), "Add/Delete Layer Height");

    kittest::switchLanguage("de_DE");
    QCoreApplication::processEvents();
    EXPECT_EQ(action->text(), QString::fromUtf8("Schichthöhen hinzufügen/löschen"));
    auto seen = answerModal(clickButton("Abbrechen"));
    column.editLayerHegiht();
    EXPECT_EQ(seen->title, QString::fromUtf8("Schichthöhen hinzufügen/löschen"));
    EXPECT_TRUE(seen->labels.contains(QString::fromUtf8("Schichthöhe hinzufügen:"))) << seen->labels.join("|").toStdString();
}

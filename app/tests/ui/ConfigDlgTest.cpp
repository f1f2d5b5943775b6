// The settings dialog base and the overlay panel base.
#define QTEST_QPA_MOUSE_HANDLING

#include <cmath>

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "ConfigDlg.h"
#include "KitTestKit.h"
#include "OverlayDlg.h"

namespace {

// A settings dialog as the program's are built: a few fields in the content
// widget, OK and Cancel connected, the size worked out at the first show.
class SampleSettingsDlg : public ConfigDlg {
public:
    // The fields go into ConfigDlg's m_centerWgt. Setting m_needAdjust makes the size be worked
    // out at the first show rather than now.
    SampleSettingsDlg()
    {
        auto* form = new QFormLayout(m_centerWgt);
        form->addRow("Layer height", new QLineEdit("0.05"));
        form->addRow("Exposure", new QLineEdit("8"));
        connect(m_okBtn, SIGNAL(clicked()), this, SLOT(accept()));
        connect(m_cancelBtn, SIGNAL(clicked()), this, SLOT(reject()));
        setWindowTitle("Sample settings");
        m_needAdjust = true;
    }
    // These accessors expose the base class's protected buttons to the tests.
    QPushButton* ok() const { return m_okBtn; }
    QPushButton* cancel() const { return m_cancelBtn; }
    QPushButton* save() const { return m_saveBtn; }
};

// Waiting for exposure ensures sizes and painted pixels are final before they are checked. The
// ASSERT only leaves this helper, not the calling test.
void showAndWait(QWidget* w)
{
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
}

} // namespace

TEST(ConfigDlg, LanguageChangeWhileHiddenResizesAtTheNextShow)
{
    kittest::installTestTranslations();
    SampleSettingsDlg dlg;
    showAndWait(&dlg);
    EXPECT_EQ(dlg.ok()->text(), "OK");
    EXPECT_EQ(dlg.cancel()->text(), "Cancel");
    EXPECT_EQ(dlg.save()->text(), "Save Configuration");
    // The base dialog keeps a close button in its title bar.
    EXPECT_TRUE(dlg.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    apptest::saveScreen(&dlg, "english");
    const QSize english = dlg.size();
    dlg.hide();

    // The language is switched while the dialog is hidden. Texts follow at once, but the size must
    // stay until the next show.
    kittest::switchLanguage("de_DE");
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.cancel()->text(), "Abbrechen") << "texts change at once";
    EXPECT_EQ(dlg.save()->text(), "Konfiguration dauerhaft speichern");
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.size(), english) << "no resize while hidden";

    showAndWait(&dlg);
    // The German texts are longer, so the dialog grows at the next show, and the save button is at
    // least as wide as its text needs.
    EXPECT_GT(dlg.width(), english.width());
    EXPECT_GE(dlg.save()->width(), dlg.save()->sizeHint().width()) << "the longer text fits";
    apptest::saveScreen(&dlg, "german");
}

// Closed with the mouse over a button, opened again: no button looks hovered.
TEST(ConfigDlg, ReopenedDialogShowsNoButtonHovered)
{
    SampleSettingsDlg dlg;
    dlg.move(100, 100);
    showAndWait(&dlg);
    QTest::mouseMove(&dlg, QPoint(5, 40));
    QTest::mouseMove(&dlg, QPoint(6, 41));
    // The reference image of OK is taken before the pointer reaches the button.
    const QImage normal = kittest::shot(dlg.ok());

    QTest::mouseMove(dlg.ok());
    ASSERT_TRUE(dlg.ok()->testAttribute(Qt::WA_UnderMouse));
    EXPECT_NE(kittest::shot(dlg.ok()), normal) << "hover is visible";
    // Escape rejects and hides the dialog while the pointer is still over OK. This is the hover
    // state that must not survive the reopening.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    ASSERT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);

    showAndWait(&dlg);
    for (QPushButton* b : {dlg.ok(), dlg.cancel(), dlg.save()})
        EXPECT_FALSE(b->testAttribute(Qt::WA_UnderMouse)) << qPrintable(b->text());
    // After the reopening, OK must look exactly as it did before any hover.
    EXPECT_EQ(kittest::shot(dlg.ok()), normal);
    QTest::mouseClick(dlg.ok(), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

// Rounded: outside the 10 pixel corners nothing, inside the colour with its
// alpha; plain: every pixel. Over another widget that widget shows through.
TEST(OverlayDlg, PaintsOneColourRoundedOrPlain)
{
    // Alpha 51 is 20% of 255. Over the red view the panel should leave 255 × 0.8 = 204 of red.
    const QColor shade(0, 0, 0, 51);
    for (bool rounded : {true, false}) {
        SCOPED_TRACE(rounded ? "rounded" : "plain");
        QWidget view;
        view.setAutoFillBackground(true);
        QPalette red;
        red.setColor(QPalette::Window, QColor(255, 0, 0));
        view.setPalette(red);
        view.resize(300, 200);
        // The panel is parented into the view and must be a child widget, not a window of its own.
        auto* panel = new OverlayDlg(shade, rounded);
        panel->setParent(&view);
        panel->setGeometry(40, 30, 200, 120);
        EXPECT_FALSE(panel->isWindow());
        showAndWait(&view);
        panel->show();

        const QImage img = kittest::shot(panel);
        int filled = 0;
        // Each pixel adds alpha / 51. A full pixel counts 1 and an antialiased edge pixel counts
        // its share, so the sum approximates the covered area.
        double covered = 0; // pixels, partly covered ones by their share
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                filled += qAlpha(img.pixel(x, y)) == 51;
                covered += qAlpha(img.pixel(x, y)) / 51.0;
            }
        }
        EXPECT_EQ(qAlpha(img.pixel(100, 60)), 51);
        EXPECT_EQ(qRed(img.pixel(100, 60)), 0);
        if (rounded) {
            // The corner pixels and (198, 118), just inside the bottom-right 10 pixel curve, must
            // be transparent.
            for (QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(199, 0), QPoint(0, 119), QPoint(198, 118)})
                EXPECT_EQ(qAlpha(img.pixel(p)), 0) << p.x() << "," << p.y();
            // Four corners of radius 10 leave out 4 (1 - pi / 4) 100 pixels.
            EXPECT_NEAR(covered, 200 * 120 - 400 * (1 - M_PI / 4), 3.0);
            // Only the corners are cut. The middle of each straight edge is fully covered.
            EXPECT_EQ(qAlpha(img.pixel(100, 0)), 51) << "straight edges are full";
            EXPECT_EQ(qAlpha(img.pixel(0, 60)), 51);
        } else {
            // Without rounding, all 200 × 120 = 24000 pixels carry alpha 51, so filled and covered
            // both equal 24000.
            EXPECT_EQ(filled, 200 * 120);
            EXPECT_DOUBLE_EQ(covered, 200 * 120);
        }
        const QImage seen = view.grab().toImage();
        // (140, 90) in the view is (100, 60) in the panel. 20% black over pure red gives (204, 0,
        // 0).
        EXPECT_EQ(QColor(seen.pixel(140, 90)), QColor(204, 0, 0)) << "the view shows through";
        // (10, 10) lies outside the panel, which starts at (40, 30), so the view's own red shows
        // there.
        EXPECT_EQ(QColor(seen.pixel(10, 10)), QColor(255, 0, 0));
        apptest::saveScreen(&view, rounded ? "rounded" : "plain");
    }
}

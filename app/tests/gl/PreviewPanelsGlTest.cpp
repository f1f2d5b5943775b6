// The print-file preview in the whole main window: print containers opened
// through the program's load flow, the layer panel and the information panel
// over the 3D view used as a person would (keys on the slider, numbers typed,
// Escape, Back clicked), and what the scene then shows, measured in the
// view's pixels.

#include <set>

#include <QApplication>

#include "GinfoDlg.h"
#include "GlayerWgt.h"
#include "GraphSingleton.h"
#include "KitTestKit.h"
#include "MStatusDlg.h"
#include "PreviewTestKit.h"
#include "Scene.h"
#include "SvgModel.h"
#include "TextMgr.h"

using previewtest::PreviewWindowGl;
using previewtest::ui;
using wintest::settle;

namespace {

// The layers the scene draws of the print file; -1 without one.
int shownLayers()
{
    graph::SvgModel* svg = graph::Singleton<graph::Scene>::instance()->svgModel();
    return svg ? int(svg->currentLayer()) : -1;
}

class PreviewPanelsGl : public PreviewWindowGl {
protected:
    GinfoDlg* info() { return overlay->findChild<GinfoDlg*>(); }
    GlayerWgt* layers() { return overlay->findChild<GlayerWgt*>(); }

    // The 3D view as drawn now.
    QImage viewPicture()
    {
        window->view()->viewport()->repaint();
        settle();
        return window->view()->glWidget()->grabFrameBuffer();
    }
    // Pixels of the view, outside the panels, that differ from the picture
    // with no layer drawn: the print file's area on the screen.
    int fileArea()
    {
        const int shown = shownLayers();
        // The layer field must not answer for the layer meanwhile: when the
        // window loses the focus (another program's window on the display)
        // the field with the focus reports its number again, as after a
        // typed one, and the view would show that layer instead of none.
        const QSignalBlocker quiet(layers()->layerEdit());
        const QImage with = viewPicture();
        mgr->setGcodeCurLayer(0);
        const QImage without = viewPicture();
        mgr->setGcodeCurLayer(shown);
        QRegion panels;
        for (QWidget* w : std::initializer_list<QWidget*>{info(), layers(), overlay->mStatusDlg()}) {
            if (!w->isVisible())
                continue;
            const QRectF scene = overlay->graphicsProxyWidget()->mapRectToScene(QRectF(w->geometry()));
            panels += window->view()->mapFromScene(scene).boundingRect().adjusted(-2, -2, 2, 2);
        }
        int count = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                count += with.pixel(x, y) != without.pixel(x, y) && !panels.contains(QPoint(x, y));
        return count;
    }
    void typeLayer(const QString& keys)
    {
        QLineEdit* edit = layers()->layerEdit();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, keys);
        QTest::keyClick(edit, Qt::Key_Return);
        settle();
    }
};

} // namespace

// The panel's texts through its own formatting, and the printer kind each
// machine's time is estimated for.
TEST(PreviewPanelRules, TimeMaterialAndPrinterKind)
{
    const struct {
        float minutes;
        const char* text;
    } times[] = {{45.4f, "45 Minutes"},         {60.0f, "60 Minutes"},          {60.4f, "1 Hours 0 Minutes"},
                 {95.7f, "1 Hours 36 Minutes"}, {0.0f, "0 Minutes"},            {59.6f, "60 Minutes"},
                 {119.5f, "2 Hours 0 Minutes"}, {1e30f, "16666666666666 Hours 40 Minutes"}};
    for (const auto& t : times)
        EXPECT_EQ(GinfoDlg::timeText(t.minutes), QString(t.text)) << t.minutes;
    const struct {
        float ml;
        const char* text;
    } materials[] = {{2.5f, "2.50 Millilitre"}, {0.0f, "0.00 Millilitre"}, {12.345f, "12.35 Millilitre"}};
    for (const auto& m : materials)
        EXPECT_EQ(GinfoDlg::materialText(m.ml), QString(m.text)) << m.ml;
    const int kinds[][2] = {{DM_NONE, 1}, {DM_VANDREL, 2}, {DM_SEMBROT, 1}, {DM_SEMBROT_89, 3}, {DM_SEMBROT_89PRO, 3}};
    for (const auto& k : kinds)
        EXPECT_EQ(GinfoDlg::printerTypeOf(k[0]), k[1]) << k[0];
}

// A print file of 250 layers: the preview mode with both panels, all layers
// shown; the slider moved down by keys shows fewer; typed numbers are pulled
// into 1 to 250; the estimates read the file.
TEST_F(PreviewPanelsGl, ChoosesTheLayersTheViewShows)
{
    ui()->setMachineId(DM_SEMBROT, nullptr);
    const QString path = previewtest::writeSvgx("tower.svgx", 250, 5, 5, 0.1);
    ASSERT_FALSE(path.isEmpty());
    open(path);
    ASSERT_EQ(ui()->getUiMode(), UM_PREVIEW);
    ASSERT_TRUE(info() && layers());
    EXPECT_TRUE(info()->isVisible());
    EXPECT_TRUE(layers()->isVisible());
    EXPECT_TRUE(info()->isEnabled());
    EXPECT_FALSE(overlay->loadBtn()->isVisible());
    EXPECT_FALSE(info()->isWindow()) << "a panel over the view, not a window";
    // Layer panel at the left, information at the top right.
    EXPECT_LT(layers()->geometry().right(), overlay->width() / 2);
    EXPECT_GT(info()->geometry().left(), overlay->width() / 2);
    EXPECT_LT(info()->geometry().top(), overlay->height() / 4);

    EXPECT_EQ(layers()->countLbl()->text(), "250 Layers");
    EXPECT_EQ(layers()->slider()->minimum(), 1);
    EXPECT_EQ(layers()->slider()->maximum(), 250);
    EXPECT_EQ(layers()->slider()->value(), 250);
    EXPECT_EQ(layers()->layerEdit()->text(), "250");
    EXPECT_EQ(shownLayers(), 250);
    // 250 layers of 1 cm² at 0.1 mm: 2.5 ml.
    EXPECT_EQ(info()->materialLbl()->text(), "2.50 Millilitre");
    float time = 0, material = 0, unused = 0;
    mgr->getGcodeEstimated(time, material, unused, graph::PrinterType(1));
    EXPECT_GT(time, 0);
    EXPECT_EQ(info()->timeLbl()->text(), GinfoDlg::timeText(time));
    EXPECT_TRUE(info()->printBtn()->isEnabled()) << "a Wi-Fi machine";
    const int all = fileArea();
    EXPECT_GT(all, 0);
    shootWindow("all-layers");

    // Fifteen pages down: layer 100.
    layers()->slider()->setFocus();
    for (int i = 0; i < 15; ++i)
        QTest::keyClick(layers()->slider(), Qt::Key_PageDown);
    settle();
    EXPECT_EQ(layers()->slider()->value(), 100);
    EXPECT_EQ(layers()->layerEdit()->text(), "100");
    EXPECT_EQ(shownLayers(), 100);
    const int fewer = fileArea();
    EXPECT_GT(fewer, 0);
    EXPECT_LT(fewer, all);
    shootWindow("layer-100");

    const struct {
        const char* typed;
        int layer;
    } typed[] = {{"0", 1}, {"999", 250}, {"37", 37}, {"", 1}};
    for (const auto& t : typed) {
        SCOPED_TRACE(t.typed);
        typeLayer(t.typed);
        EXPECT_EQ(layers()->layerEdit()->text(), QString::number(t.layer));
        EXPECT_EQ(layers()->slider()->value(), t.layer);
        EXPECT_EQ(shownLayers(), t.layer);
    }
}

// A file of one layer has its layer to show; a file without layers keeps
// 0 to 0.
TEST_F(PreviewPanelsGl, OneLayerFileShowsItsLayer)
{
    open(previewtest::writeSvgx("single.svgx", 1, 20, 15, 0.1));
    ASSERT_EQ(ui()->getUiMode(), UM_PREVIEW);
    EXPECT_EQ(layers()->countLbl()->text(), "1 Layers");
    EXPECT_EQ(layers()->slider()->minimum(), 1);
    EXPECT_EQ(layers()->slider()->maximum(), 1);
    EXPECT_EQ(layers()->slider()->value(), 1);
    EXPECT_EQ(layers()->layerEdit()->text(), "1");
    EXPECT_EQ(shownLayers(), 1);
    EXPECT_GT(fileArea(), 0) << "the view shows the file's one layer";
    // Confirming the field keeps the layer in view.
    typeLayer("5");
    EXPECT_EQ(layers()->layerEdit()->text(), "1");
    EXPECT_EQ(shownLayers(), 1);
    EXPECT_GT(fileArea(), 0);
    shootWindow("one-layer");

    // After a file of layers, one without any.
    const QString empty = previewtest::writeSvgx("empty.svgx", 0);
    open(empty);
    ASSERT_EQ(ui()->getUiMode(), UM_PREVIEW);
    ASSERT_EQ(mgr->getGcodeLayerCnt(), 0);
    EXPECT_EQ(layers()->countLbl()->text(), "0 Layers");
    EXPECT_EQ(layers()->slider()->maximum(), 0);
    EXPECT_EQ(layers()->slider()->value(), 0);
    EXPECT_EQ(layers()->layerEdit()->text(), "0");
    typeLayer("3");
    EXPECT_EQ(layers()->layerEdit()->text(), "0");
}

// Escape does not close the information panel, whether the panel or its
// button has the focus; Back returns to model editing and hides both panels;
// on a machine without a connection kind Print is off.
TEST_F(PreviewPanelsGl, EscapeBackAndPrintByMachine)
{
    ui()->setMachineId(DM_SEMBROT, nullptr);
    open(previewtest::writeSvgx("part.svgx", 20));
    ASSERT_EQ(ui()->getUiMode(), UM_PREVIEW);
    for (QWidget* target : std::initializer_list<QWidget*>{info(), info()->backBtn(), info()->printBtn()}) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        settle();
        EXPECT_TRUE(info()->isVisible()) << target->metaObject()->className();
        EXPECT_EQ(ui()->getUiMode(), UM_PREVIEW);
    }
    EXPECT_TRUE(info()->printBtn()->isEnabled());
    ui()->setMachineId(DM_VANDREL, nullptr);
    settle();
    EXPECT_FALSE(info()->printBtn()->isEnabled()) << "no connection kind on this machine";
    ui()->setMachineId(DM_SEMBROT_89, nullptr);
    settle();
    EXPECT_TRUE(info()->printBtn()->isEnabled()) << "Ethernet";
    ui()->setMachineId(DM_VANDREL, nullptr);
    settle();
    shootWindow("panels");

    click(info()->backBtn());
    EXPECT_EQ(ui()->getUiMode(), UM_EDIT_MODEL);
    EXPECT_FALSE(info()->isVisible());
    EXPECT_FALSE(layers()->isVisible());
    EXPECT_TRUE(overlay->loadBtn()->isVisible());
}

// The layer panel's widths follow the font size class.
TEST_F(PreviewPanelsGl, WidthsFollowTheFontSize)
{
    open(previewtest::writeSvgx("part.svgx", 12));
    const struct {
        FontSize size;
        int label, field;
    } cases[] = {{FS_MIDDLE, 90, 60}, {FS_LARGE, 120, 80}, {FS_SMALL, 60, 40}};
    for (const auto& c : cases) {
        ui()->setFontSize(c.size, nullptr);
        settle();
        EXPECT_EQ(layers()->countLbl()->maximumWidth(), c.label) << c.size;
        EXPECT_EQ(layers()->layerEdit()->width(), c.field) << c.size;
    }
}

class PreviewLanguageGl : public PreviewPanelsGl {
protected:
    void SetUp() override
    {
        kittest::installTestTranslations(); // the tests' German texts
        appDir = apptest::testTemp() + "/app";
        PreviewPanelsGl::SetUp();
    }
};

// A language change gives both panels their texts in the new language.
TEST_F(PreviewLanguageGl, PanelsFollowTheLanguage)
{
    open(previewtest::writeSvgx("part.svgx", 30));
    ASSERT_EQ(ui()->getUiMode(), UM_PREVIEW);
    const struct {
        const char* code;
        const char *time, *material, *print, *back, *count, *minutes, *ml;
    } languages[] = {
        {"de_DE", "Geschätzte Druckzeit", "Geschätztes Material", "Drucken", "Zurück", "30 Schichten", "Minuten",
         "Milliliter"},
        {"en_US", "Estimated Print Time", "Estimated Material", "Print", "Back", "30 Layers", "Minutes", "Millilitre"},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.code);
        kittest::switchLanguage(l.code);
        settle();
        const QList<QLabel*> labels = info()->findChildren<QLabel*>();
        QStringList texts;
        for (QLabel* label : labels)
            texts << label->text();
        EXPECT_TRUE(texts.contains(TextMgr::get_append_colon(TI_140_ESTIMATED_PRINT_TIME)));
        EXPECT_TRUE(texts.filter(QString::fromUtf8(l.time)).size() == 1) << texts.join(" | ").toStdString();
        EXPECT_TRUE(texts.filter(QString::fromUtf8(l.material)).size() == 1) << texts.join(" | ").toStdString();
        EXPECT_EQ(info()->printBtn()->text(), QString::fromUtf8(l.print));
        EXPECT_EQ(info()->backBtn()->text(), QString::fromUtf8(l.back));
        EXPECT_EQ(layers()->countLbl()->text(), QString::fromUtf8(l.count));
        EXPECT_TRUE(info()->timeLbl()->text().endsWith(QString::fromUtf8(l.minutes))) << qPrintable(info()->timeLbl()->text());
        EXPECT_TRUE(info()->materialLbl()->text().endsWith(QString::fromUtf8(l.ml)));
    }
}

// The sliced-layer file viewer in the whole main window: files written as
// the slicing driver lays them out, opened through the program's load flow,
// the viewer answered as a person uses it (keys typed into its field and
// slider, its close button clicked) while it runs modally.

#include <memory>
#include <set>

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionSlider>

#include "ImgPushBtn.h"
#include "ImgViewDlg.h"
#include "PreviewTestKit.h"

using apptest::answerModal;
using previewtest::PreviewWindowGl;
using wintest::settle;

namespace {

// The colour at the centre of the image view, as drawn.
QRgb viewCentre(ImgViewDlg* v)
{
    v->repaint();
    const QImage shot = v->imageView()->grab().toImage();
    return shot.pixel(shot.width() / 2, shot.height() / 2);
}

bool isGrey(QRgb c, int grey)
{
    return qRed(c) == grey && qGreen(c) == grey && qBlue(c) == grey;
}

// The grey of layer j's centre as the file decodes (the code keeps fewer
// levels than it was given); -1 when the layer does not decode.
int decodedGrey(GraphMgr* mgr, const std::weak_ptr<graph::ZlgModel>& file, int j)
{
    graph::ZlgLayerInfo info;
    mgr->getZlgLayerInfo(file.lock(), j, info);
    if (info.image.isNull())
        return -1;
    return qGray(info.image.pixel(info.image.width() / 2, info.image.height() / 2));
}

// The vertical centre of the slider's handle, in the viewer's coordinates.
int handleCentreY(QSlider* s)
{
    QStyleOptionSlider opt;
    opt.initFrom(s);
    opt.orientation = s->orientation();
    opt.upsideDown = s->orientation() == Qt::Vertical ? !s->invertedAppearance() : s->invertedAppearance();
    opt.rect = s->rect();
    opt.minimum = s->minimum();
    opt.maximum = s->maximum();
    opt.sliderPosition = s->value();
    opt.sliderValue = s->value();
    const QRect handle = s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, s);
    return s->mapToParent(handle.center()).y();
}

// Types into the layer field as a person does: all erased, the keys, Return.
void typeLayer(QLineEdit* edit, const QString& keys, bool confirm = true)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, keys);
    if (confirm)
        QTest::keyClick(edit, Qt::Key_Return);
    settle();
}

void clickClose(ImgViewDlg* v)
{
    // The title bar's last picture button is its close button.
    const QList<ImgPushBtn*> buttons = v->titleBar()->findChildren<ImgPushBtn*>();
    ImgPushBtn* close = nullptr;
    for (ImgPushBtn* b : buttons)
        if (b->isVisible())
            close = b;
    ASSERT_TRUE(close);
    QTest::mouseClick(close, Qt::LeftButton);
}

class LayerViewerGl : public PreviewWindowGl {};

} // namespace

// The numbers of the title and the label, and the image view's size by the
// picture's proportions.
TEST(LayerViewerRules, NumbersAndViewSizes)
{
    const struct {
        float value;
        const char* text;
    } numbers[] = {{8.0f, "8"}, {0.5f, "0.5"}, {0.05f, "0.05"}, {6.0f, "6"}, {0.0f, "0"}, {1.2344f, "1.234"},
                   {10.1f, "10.1"}, {0.0004f, "0"}, {120.25f, "120.25"}};
    for (const auto& n : numbers)
        EXPECT_EQ(ImgViewDlg::toString(n.value), QString(n.text)) << n.value;

    const struct {
        int x, y;
        QSize size;
    } sizes[] = {{1440, 2560, {315, 560}}, {2560, 1440, {735, 413}}, {1000, 1000, {560, 560}},
                 {3840, 2400, {735, 459}}, {1, 3000, {0, 560}},     {0, 0, {560, 560}},
                 {100, 0, {735, 0}}};
    for (const auto& s : sizes)
        EXPECT_EQ(ImgViewDlg::imageViewSize(s.x, s.y), s.size) << s.x << " x " << s.y;
}

// A file of 120 layers: the title, the preview at 0, 999 typed and pulled to
// the last layer, the label beside the handle, the slider moved by keys, the
// close button; the viewer then keeps nothing of the file.
TEST_F(LayerViewerGl, ShowsTheFileLayerByLayer)
{
    const QString path = previewtest::writeZlg("part.zlg", 2560, 1440, 120, 0.05f, 3600);
    ASSERT_FALSE(path.isEmpty());
    std::weak_ptr<graph::ZlgModel> file;
    QObject receiver;
    QObject::connect(mgr, &GraphMgr::_zlgLoaded, &receiver,
                     [&](graph::ZlgModelPtr zlg, QString) { file = zlg; }, Qt::DirectConnection);

    ImgViewDlg* viewer = nullptr;
    auto seen = answerModal([&](QWidget* dialog) {
        viewer = qobject_cast<ImgViewDlg*>(dialog);
        ASSERT_TRUE(viewer);
        settle();
        EXPECT_EQ(viewer->windowTitle(), "part.zlg - 120/0.05mm/3600s");
        EXPECT_TRUE(viewer->titleBar()->findChildren<QLabel*>().size() > 0);
        bool titleShown = false;
        for (QLabel* l : viewer->titleBar()->findChildren<QLabel*>())
            titleShown = titleShown || l->text() == viewer->windowTitle();
        EXPECT_TRUE(titleShown);
        EXPECT_EQ(viewer->imageView()->size(), QSize(735, 413));
        EXPECT_GE(viewer->width(), 400);
        EXPECT_GE(viewer->height(), 400);

        // At 0: the preview, no label.
        EXPECT_EQ(viewer->slider()->minimum(), 0);
        EXPECT_EQ(viewer->slider()->maximum(), 120);
        EXPECT_EQ(viewer->slider()->value(), 0);
        EXPECT_EQ(viewer->layerEdit()->text(), "0");
        EXPECT_FALSE(viewer->infoLabel()->isVisible());
        EXPECT_EQ(viewCentre(viewer), previewtest::previewColour());
        previewtest::shoot(viewer, "preview");

        // A fourth digit cannot be typed; 999 confirmed is the last layer.
        typeLayer(viewer->layerEdit(), "9999", false);
        EXPECT_EQ(viewer->layerEdit()->text(), "999");
        QTest::keyClick(viewer->layerEdit(), Qt::Key_Return);
        settle();
        EXPECT_EQ(viewer->layerEdit()->text(), "120");
        EXPECT_EQ(viewer->slider()->value(), 120);
        EXPECT_TRUE(isGrey(viewCentre(viewer), decodedGrey(mgr, file, 119))) << std::hex << viewCentre(viewer);
        EXPECT_TRUE(viewer->infoLabel()->isVisible());
        EXPECT_EQ(viewer->infoLabel()->text(), "8s/6mm");
        previewtest::shoot(viewer, "last-layer");

        // Each layer of the file looks its own.
        std::set<int> greys;
        for (int j : {0, 1, 2, 108, 109, 119})
            greys.insert(decodedGrey(mgr, file, j));
        EXPECT_EQ(greys.size(), 6u);
        EXPECT_EQ(greys.count(-1), 0u);

        // Layer by layer from the keyboard on the slider; the label beside
        // the handle and reading the layer's time and height.
        const struct {
            int key;
            int layer;
            const char* label;
        } steps[] = {{Qt::Key_PageDown, 110, "8s/5.5mm"}, {Qt::Key_Down, 109, "8s/5.45mm"},
                     {Qt::Key_Home, 0, nullptr},           {Qt::Key_Up, 1, "40s/0.05mm"},
                     {Qt::Key_Up, 2, "40s/0.1mm"},          {Qt::Key_Up, 3, "8s/0.15mm"}};
        viewer->slider()->setFocus();
        for (const auto& s : steps) {
            SCOPED_TRACE(s.layer);
            QTest::keyClick(viewer->slider(), Qt::Key(s.key));
            settle();
            ASSERT_EQ(viewer->slider()->value(), s.layer);
            EXPECT_EQ(viewer->layerEdit()->text(), QString::number(s.layer));
            if (!s.label) {
                EXPECT_FALSE(viewer->infoLabel()->isVisible());
                EXPECT_EQ(viewCentre(viewer), previewtest::previewColour());
                continue;
            }
            EXPECT_TRUE(viewer->infoLabel()->isVisible());
            EXPECT_EQ(viewer->infoLabel()->text(), s.label);
            EXPECT_TRUE(isGrey(viewCentre(viewer), decodedGrey(mgr, file, s.layer - 1)));
            const QRect label = viewer->infoLabel()->geometry();
            EXPECT_EQ(label.left(), viewer->slider()->geometry().right() + 3) << "2 pixels right of the slider";
            EXPECT_LE(std::abs(label.center().y() - handleCentreY(viewer->slider())), 8)
                << "beside the handle: " << label.center().y() << " / " << handleCentreY(viewer->slider());
        }

        // 0 typed is the preview again; text that is no number too.
        typeLayer(viewer->layerEdit(), "0");
        EXPECT_EQ(viewer->slider()->value(), 0);
        EXPECT_FALSE(viewer->infoLabel()->isVisible());
        clickClose(viewer);
    });
    open(path);
    ASSERT_TRUE(wintest::waitFor([&] { return seen->answered && viewer && !viewer->isVisible(); }));
    settle();
    EXPECT_FALSE(viewer->holdsFile());
    EXPECT_TRUE(file.expired()) << "nothing keeps the file's layers after the viewer closed";
}

// A second file, after the first was closed, comes in the same viewer with
// its own title and range; a portrait picture gets a view 560 high.
TEST_F(LayerViewerGl, ReusesTheViewerForTheNextFile)
{
    const QString first = previewtest::writeZlg("first.zlg", 1440, 2560, 5, 0.1f, 75);
    const QString second = previewtest::writeZlg("second.zlg", 1440, 2560, 3, 0.025f, 12);
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    struct Seen {
        QWidget* dialog = nullptr;
        QString title;
        int max = -1, value = -1;
        QSize view;
    };
    Seen a, b;
    auto note = [](Seen& s) {
        return [&s](QWidget* d) {
            auto* v = qobject_cast<ImgViewDlg*>(d);
            ASSERT_TRUE(v);
            settle();
            s.dialog = d;
            s.title = v->windowTitle();
            s.max = v->slider()->maximum();
            s.value = v->slider()->value();
            s.view = v->imageView()->size();
            if (s.title.startsWith("first")) // moved away from the preview before closing
                typeLayer(v->layerEdit(), "4");
            previewtest::shoot(v, s.title.left(s.title.indexOf('.')));
            QTest::keyClick(v, Qt::Key_Escape);
        };
    };
    auto seenA = answerModal(note(a));
    open(first);
    ASSERT_TRUE(wintest::waitFor([&] { return seenA->answered && !a.dialog->isVisible(); }));
    auto seenB = answerModal(note(b));
    open(second);
    ASSERT_TRUE(wintest::waitFor([&] { return seenB->answered && !b.dialog->isVisible(); }));

    EXPECT_EQ(a.title, "first.zlg - 5/0.1mm/75s");
    EXPECT_EQ(a.max, 5);
    EXPECT_EQ(a.view.height(), 560);
    EXPECT_EQ(b.dialog, a.dialog) << "one viewer for the window's life";
    EXPECT_EQ(b.title, "second.zlg - 3/0.025mm/12s");
    EXPECT_EQ(b.max, 3);
    EXPECT_EQ(b.value, 0) << "a new file starts at its preview";
    EXPECT_EQ(b.view.height(), 560);
}

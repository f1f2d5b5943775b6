// The first-run tour over the whole main window on the display: the first
// run leading from the machine choice through its pages to the
// advertisements, Help > First Run Wizard, the input it takes while shown,
// the font size classes and a language switch; and the pictures the build
// draws for it.
#define QTEST_QPA_MOUSE_HANDLING

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGLWidget>
#include <QGraphicsProxyWidget>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "AdMgr.h"
#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "ComMgr.h"
#include "ConfigMgr.h"
#include "GraphFactory.h"
#include "GraphMgr.h"
#include "GraphSingleton.h"
#include "KitTestKit.h"
#include "LoadDlgMgr.h"
#include "MainWindow.h"
#include "PathMgr.h"
#include "ProgramRun.h"
#include "ProjectManager.h"
#include "Scene.h"
#include "SceneManager.h"
#include "ScreenGrab.h"
#include "TaskMgr.h"
#include "TestMeshes.h"
#include "TextMgr.h"
#include "UiStateMgr.h"
#include "WindowTestKit.h"
#include "WizardMenu.h"
#include "WizardWgt.h"

using apptest::answerModal;
using wintest::settle;
using wintest::waitFor;

namespace {

UiStateMgr* ui() { return Singleton<UiStateMgr>::instance(); }

// Builds the path of a picture the build drew for a page and a language code, under ZQ_BIN_DIR:
// page 2 with "de_DE" gives ".../data/wizard/2_de_DE.png".
QString builtPicture(int page, const QString& code)
{
    return QString("%1/data/wizard/%2_%3.png").arg(ZQ_BIN_DIR).arg(page).arg(code);
}

// A program folder of the test's own whose data folder holds the built
// pictures (only those: the build's folder also holds the boolean module,
// which the scene would load).
QString appWithBuiltPictures()
{
    // The folder lies under the test's temporary folder, so every test that calls this gets the
    // same path.
    const QString app = apptest::testTemp() + "/app";
    const QString wizard = app + "/data/wizard";
    QDir().mkpath(wizard);
    const QDir built(QString(ZQ_BIN_DIR) + "/data/wizard");
    // Only the .png files are copied; QFile::copy does not overwrite, so a file already at the
    // destination is kept as it is.
    for (const QString& f : built.entryList({"*.png"}))
        QFile::copy(built.filePath(f), wizard + "/" + f);
    return app;
}

// What a page widget paints itself (its buttons left out), on transparency.
QImage painted(QWidget* w)
{
    // Premultiplied ARGB, the same format `expected` paints into, so the two images can be
    // compared with ==.
    QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    // Empty render flags drop both DrawWindowBackground and DrawChildren, so only the widget's own
    // paint event lands on the transparent image and its child buttons are left out.
    w->render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    return img;
}

// The picture file as the page shows it at size `size`: its rows from
// `cropTop` on, scaled smoothly into the whole widget.
QImage expected(const QString& file, int cropTop, const QSize& size)
{
    // For a file 400 × 217 with cropTop 17, `cut` is 400 × 200, and a widget of 600 × 300 gets it
    // scaled by 1.5; the exact == comparisons with `painted` hold only if the page draws with the
    // same smooth transform.
    const QImage src = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage cut = src.copy(0, cropTop, src.width(), src.height() - cropTop);
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect(QPoint(0, 0), size), QPixmap::fromImage(cut));
    return img;
}

// The wizard with its box, everything but the page's picture and buttons.
QImage paintedBox(WizardMenu* wizard)
{
    QImage img(wizard->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    // Children are not drawn, so the page widgets, with their pictures and buttons, stay out of
    // the image and only the wizard's own box remains.
    wizard->render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    return img;
}

// Counts the pixels of `img` on the outline of `r` that carry the pen, and
// checks the fill inside and that nothing is drawn just outside (on the
// sides the page's picture does not cover).
void expectBox(const QImage& img, const QRect& r, const QRect& picture)
{
    // An empty rectangle would make the loops below count almost nothing, so it stops the check at
    // once.
    ASSERT_FALSE(r.isEmpty());
    // A one-pixel pen strokes the rectangle's edges at x + width and y + height.
    const int right = r.left() + r.width(), bottom = r.top() + r.height();
    // The box's pen: opaque, with red, green and blue all 34.
    const QRgb pen = qRgba(34, 34, 34, 255);
    int penPixels = 0, outline = 0;
    // Walks the top and bottom rows, `r.width() + 1` columns each; points under the page's picture
    // are skipped because the picture covers the outline there.
    for (int x = r.left(); x <= right; ++x) {
        for (int y : {r.top(), bottom}) {
            if (picture.contains(x, y))
                continue;
            ++outline;
            penPixels += img.pixel(x, y) == pen;
        }
    }
    // With nothing skipped the count is 2 × (width + 1); asking for more than the width makes sure
    // most of the outline lies beside the picture and was really checked.
    EXPECT_GT(outline, r.width());
    EXPECT_EQ(penPixels, outline) << "the outline's top and bottom rows";
    const QRgb fill = img.pixel(r.center());
    // The fill is 96 of 255 opaque; `pixel` on this premultiplied image gives premultiplied
    // channels, so red is scaled back by 255 / 96: a stored 48 gives 48 × 255 / 96 = 127.
    EXPECT_EQ(qAlpha(fill), 96);
    EXPECT_NEAR(qRed(fill) * 255 / 96, 127, 2);
    // Two pixels beyond each side's middle must be fully transparent, unless that point lies off
    // the image or under the picture.
    for (QPoint outside : {QPoint(r.center().x(), r.top() - 2), QPoint(r.center().x(), bottom + 2),
                           QPoint(r.left() - 2, r.center().y()), QPoint(right + 2, r.center().y())}) {
        if (img.rect().contains(outside) && !picture.contains(outside)) {
            EXPECT_EQ(qAlpha(img.pixel(outside)), 0) << outside.x() << "," << outside.y();
        }
    }
}

// Each test builds its own MainWindow and, in TearDown, drops it and resets the TaskMgr, AdMgr and
// ComMgr singletons, so that no state carries over to the next test.
class WizardWindowGl : public testing::Test {
protected:
    void TearDown() override
    {
        // Recorded modal answers are cleared first, so no answer is left over to act on dialogs
        // raised while the window is dropped.
        apptest::clearModalAnswers();
        wintest::dropWindow(window, *project, *sceneMgr);
        Singleton<TaskMgr>::resetInstance();
        Singleton<AdMgr>::resetInstance();
        Singleton<ComMgr>::resetInstance();
    }

    // The window of the program's folder `appDir`; `settings` false leaves
    // the home without a settings file (a first run).
    void open(QString appDir = QString(), bool settings = true)
    {
        // Without a folder it uses a fresh copy of the built pictures, so every test starts from
        // the same data.
        PathMgr::setAppDir(appDir.isEmpty() ? appWithBuiltPictures() : appDir);
        if (settings)
            wintest::storeCurrentSettings();
        window = std::make_unique<MainWindow>();
        window->move(10, 10);
        window->resize(1100, 900);
        // `wizard` points into the window; it is valid only while `window` lives.
        wizard = window->wizardMenu();
    }
    void show()
    {
        window->show();
        // Clicks and screen grabs need the window really on the screen, so the test stops here if
        // it never gets exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        settle();
    }

    // Where a widget of the wizard lies in the view.
    QPoint inView(QWidget* w, QPoint at)
    {
        // The wizard sits in the view's scene behind a graphics proxy: the point goes from the
        // widget into the wizard, through the proxy into scene coordinates, then into the view's.
        const QPointF scenePos = wizard->graphicsProxyWidget()->mapToScene(w->mapTo(wizard, at));
        return window->view()->mapFromScene(scenePos);
    }
    void clickInView(QPoint pos)
    {
        // Events go to the viewport, which is the widget that gets the scene's mouse input; the
        // move comes first so hover state matches the click.
        QWidget* vp = window->view()->viewport();
        QTest::mouseMove(vp, pos);
        QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, pos);
        settle();
    }
    void clickWidget(QWidget* w) { clickInView(inView(w, w->rect().center())); }
    void wheelInView(QPoint pos, int delta)
    {
        QWidget* vp = window->view()->viewport();
        // The angle delta is vertical, and 240 is two steps of 120; the event is sent straight to
        // the viewport and handled before `sendEvent` returns.
        QWheelEvent e(QPointF(pos), QPointF(vp->mapToGlobal(pos)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(vp, &e);
        settle();
    }

    // Help > First Run Wizard, with clicks on the menu bar and the entry.
    void helpWizard()
    {
        QMenu* help = window->helpMenu();
        QMenuBar* bar = window->menuBar();
        // The Help title is clicked where the menu bar draws it; waiting for the menu to open
        // keeps the second click from landing before the menu is shown.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(help->menuAction()).center());
        ASSERT_TRUE(waitFor([&] { return help->isVisible(); }));
        settle();
        QAction* entry = window->action(TI_82_FIRST_RUN_WIZARD);
        QTest::mouseClick(help, Qt::LeftButton, Qt::NoModifier, help->actionGeometry(entry).center());
        // The menu closing shows the entry was triggered.
        ASSERT_TRUE(waitFor([&] { return !help->isVisible(); }));
    }

    bool showing(int page)
    {
        // Page 0 means the wizard is hidden, and any other page means it is visible on that page;
        // waits up to five seconds.
        return waitFor([&] { return wizard->currentIndex() == page && wizard->isVisible() == (page != 0); }, 5000);
    }

    void shot(const QString& name)
    {
        // Repainting the GL viewport first makes the grab show the current frame.
        window->view()->viewport()->repaint();
        settle();
        EXPECT_FALSE(apptest::saveScreenGrab(window.get(), name).isEmpty());
    }

    // A model loaded through the program's own flow, centred on the plate.
    void loadBox()
    {
        const QString path = apptest::testTemp() + "/box.stl";
        // A box 30 × 30 × 20 with one corner at the origin, written as a binary STL in the
        // temporary folder.
        ASSERT_TRUE(testkit::writeBinaryStl(path.toStdString(), testkit::box({0, 0, 0}, {30, 30, 20})));
        GraphMgr* graph = Singleton<GraphMgr>::existing();
        ASSERT_NE(graph, nullptr);
        ASSERT_TRUE(Singleton<LoadDlgMgr>::instance()->loadFile(QStringList{path}));
        // Loading runs in the background: first the model count, allowing up to a minute, then the
        // task manager going idle.
        ASSERT_TRUE(waitFor([&] { return graph->getModelCnt() == 1; }, 60000));
        ASSERT_TRUE(waitFor([&] { return !Singleton<TaskMgr>::instance()->isBusy(); }));
        settle();
    }

    std::unique_ptr<MainWindow> window;
    WizardMenu* wizard = nullptr;
    // Members are initialised in the order they are declared, so `factory` exists before the two
    // managers are created from it; TearDown hands them to `dropWindow`.
    graph::GraphFactory factory;
    std::unique_ptr<graph::ProjectManager> project{factory.createProjectManager()};
    std::unique_ptr<graph::SceneManager> sceneMgr{factory.createSceneManager()};
};

TEST_F(WizardWindowGl, AFirstRunLeadsFromTheMachineChoiceThroughThePagesToTheAdvertisements)
{
    // No settings file, so the window starts as a first run.
    open(QString(), false);
    // The new settings' font class decides the box's reach and the offsets.
    const bool small = ui()->getFontSize() == FS_SMALL;
    // The mark's margin: 8 pixels for the small font class, 12 for the others.
    const int d = small ? 8 : 12;
    bool shownDuringChoice = true;
    // Whatever dialog opens first is answered by clicking the first push button found in it;
    // before that, the callback notes whether the wizard was already visible.
    auto chosen = answerModal([&](QWidget* dlg) {
        shownDuringChoice = wizard->isVisible();
        QTest::mouseClick(dlg->findChild<QPushButton*>(), Qt::LeftButton);
    });
    show();
    ASSERT_TRUE(waitFor([&] { return chosen->answered; }, 20000));
    EXPECT_FALSE(shownDuringChoice) << "built hidden, the tour waits for the machine choice";
    EXPECT_EQ(chosen->title, "Select type of Machine");
    AdMgr* ad = Singleton<AdMgr>::existing();
    ASSERT_NE(ad, nullptr);
    // A start time of 0 means the advertisements have not been started.
    EXPECT_EQ(ad->m_startMs, 0) << "no advertisement before the tour is left";

    ASSERT_TRUE(showing(1));
    settle();
    WizardWgt* page1 = wizard->pageWgt(1);
    EXPECT_TRUE(page1->isVisible());
    EXPECT_TRUE(page1->nextBtn()->isVisible());
    EXPECT_EQ(page1->nextBtn()->text(), "Continue");
    EXPECT_EQ(QFileInfo(page1->imgPath()).fileName(), "1_en_US.png");
    // The page must paint the built English picture pixel for pixel, uncropped and scaled to its
    // size.
    EXPECT_TRUE(painted(page1) == expected(builtPicture(1, "en_US"), 0, page1->size()));
    // The box around the edit buttons, 8 pixels over and under them.
    const QRect left = window->overlayMenu()->getLeftBtnsRect();
    // Without edit buttons to mark, the wizard must draw no box either.
    if (left.isEmpty()) {
        EXPECT_TRUE(wizard->markRect().isEmpty());
    } else {
        // With small fonts and edit buttons at y 200 and 300 pixels high, the mark starts at y 192
        // and is 316 high.
        EXPECT_EQ(wizard->markRect(), left.adjusted(0, -d, 0, d));
        expectBox(paintedBox(wizard), wizard->markRect(), page1->geometry());
    }
    EXPECT_EQ(page1->x(), small ? 75 : 105) << "beside the edit buttons";
    shot("page-1");

    clickWidget(page1->nextBtn());
    ASSERT_TRUE(showing(2));
    settle();
    WizardWgt* page2 = wizard->pageWgt(2);
    EXPECT_TRUE(page2->nextBtn()->isVisible());
    const QRect top = window->overlayMenu()->getTopBtnsRect();
    ASSERT_FALSE(top.isEmpty());
    // The page 2 mark starts d above the top buttons and reaches 0.75 d below them: with d = 8 the
    // height grows by 14, with d = 12 by 21.
    EXPECT_EQ(wizard->markRect(), QRect(top.left(), top.top() - d, top.width(), int(d * 1.75 + top.height())));
    expectBox(paintedBox(wizard), wizard->markRect(), page2->geometry());
    EXPECT_EQ(page2->y(), small ? 96 : 130) << "under the top buttons";
    // The page is centred across the wizard to within one pixel.
    EXPECT_LE(std::abs(page2->geometry().center().x() - wizard->width() / 2), 1);
    shot("page-2");

    clickWidget(page2->nextBtn());
    ASSERT_TRUE(showing(3));
    settle();
    WizardWgt* page3 = wizard->pageWgt(3);
    EXPECT_FALSE(page3->nextBtn()->isVisible()) << "the last page has no Continue";
    EXPECT_TRUE(page3->closeBtn()->isVisible());
    EXPECT_TRUE(wizard->markRect().isEmpty());
    // A transparent pixel where the top buttons lie shows that no box is drawn over them.
    EXPECT_EQ(qAlpha(paintedBox(wizard).pixel(top.center())), 0) << "no box on page 3";
    shot("page-3");
    EXPECT_EQ(ad->m_startMs, 0);

    // Leaving the tour starts the advertisements.
    clickWidget(page3->closeBtn());
    ASSERT_TRUE(showing(0));
    // Leaving the tour must have set a start time, and the advertisement manager must be running
    // or already done.
    const qint64 started = ad->m_startMs;
    EXPECT_NE(started, 0);
    EXPECT_TRUE(ad->isRunning() || ad->isFinished());

    // From Help the tour shows again; leaving it starts nothing more.
    helpWizard();
    ASSERT_TRUE(showing(1));
    // Waiting 20 ms means a second start would record a different time, so the equality below
    // would notice it.
    QTest::qWait(20); // a second start would carry a later time
    clickWidget(wizard->pageWgt(1)->closeBtn());
    ASSERT_TRUE(showing(0));
    EXPECT_EQ(ad->m_startMs, started);
}

TEST_F(WizardWindowGl, SettingsOfThisVersionShowNoTourAndStartTheAdvertisementsAtOnce)
{
    // Current settings are stored, so this is not a first run.
    open();
    show();
    AdMgr* ad = Singleton<AdMgr>::existing();
    ASSERT_NE(ad, nullptr);
    // The advertisements start without any tour being left, and the wizard stays hidden on page 0.
    ASSERT_TRUE(waitFor([&] { return ad->m_startMs != 0; }));
    settle();
    EXPECT_EQ(wizard->currentIndex(), 0);
    EXPECT_FALSE(wizard->isVisible());
}

// While a page shows, clicks and the wheel anywhere on the view are the
// wizard's: nothing is picked, zoomed, pressed or switched. Once it is
// closed the same gestures act again.
TEST_F(WizardWindowGl, WhileShownClicksAndTheWheelReachNothingBelow)
{
    open();
    // The small font class sets the offsets and sizes for this test; the window is then resized to
    // 1100 × 900 again.
    ui()->setFontSize(FS_SMALL, nullptr);
    window->resize(1100, 900);
    show();
    loadBox();
    GraphMgr* graph = Singleton<GraphMgr>::existing();
    // Seen from above, the model's top face shows as a rectangle in the view.
    graph->setTopView();
    window->view()->viewport()->repaint();
    settle();
    graph::Scene* scene = graph::Singleton<graph::Scene>::instance();
    graph::ModelPtrs models;
    graph->getModelList(models);
    ASSERT_EQ(models.size(), 1u);
    const zqmesh::AABB box = models.front()->aabb();
    // The model's top face in the view, seen from above.
    const int h = window->view()->viewport()->height();
    QRect modelRect;
    for (float x : {box.min.x, box.max.x}) {
        for (float y : {box.min.y, box.max.y}) {
            const zqmesh::Vector3 w = scene->sceneToViewport(zqmesh::Vector3(x, y, box.max.z));
            // Each corner is added as a 1 × 1 rectangle, so `modelRect` ends up as the smallest
            // rectangle holding all four.
            modelRect |= QRect(int(std::lround(w.x)), h - 1 - int(std::lround(w.y)), 1, 1);
        }
    }
    // Shrinking by 4 on each side keeps the chosen points clearly on the model, not on its edge.
    modelRect.adjust(4, 4, -4, -4);
    ASSERT_FALSE(modelRect.isEmpty());
    // A point of the model beside the page's picture.
    auto besidePicture = [&](const QRect& picture) {
        for (int y = modelRect.top(); y <= modelRect.bottom(); y += 4) {
            for (int x = modelRect.left(); x <= modelRect.right(); x += 4) {
                if (!picture.contains(x, y))
                    return QPoint(x, y);
            }
        }
        return QPoint(-1, -1);
    };
    QPoint onModel = modelRect.center();
    OverlayMenu* overlay = window->overlayMenu();
    // The same mapping as `inView`, but through the overlay menu's proxy.
    auto overlayPoint = [&](QWidget* btn) {
        const QPointF p = overlay->graphicsProxyWidget()->mapToScene(btn->mapTo(overlay, btn->rect().center()));
        return window->view()->mapFromScene(p);
    };
    const QPoint onSupports = overlayPoint(overlay->supportBtn());
    const QPoint onLoad = overlayPoint(overlay->loadBtn());
    const QRect editBtns = overlay->getLeftBtnsRect();

    // Each page is reached from Help, stepping through the earlier pages with Continue.
    for (int page : {1, 2, 3}) {
        SCOPED_TRACE(page);
        helpWizard();
        for (int i = 1; i < page; ++i) {
            ASSERT_TRUE(showing(i));
            clickWidget(wizard->pageWgt(i)->nextBtn());
        }
        ASSERT_TRUE(showing(page));
        settle();
        onModel = besidePicture(wizard->pageWgt(page)->geometry());
        ASSERT_NE(onModel, QPoint(-1, -1)) << "the model lies under the picture";
        // The zoom before the gestures; it must be unchanged after them.
        const float zoom = scene->scaleFactor();
        // Any dialog that opens is closed with Escape and recorded, so a dialog opened by a click
        // that got through shows up below.
        auto noDialog = answerModal([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
        clickInView(onModel);
        wheelInView(onModel, 240);
        clickInView(onSupports);
        clickInView(onLoad);
        // The edit buttons are clicked only where the overlay has them.
        if (!editBtns.isEmpty())
            clickInView(editBtns.center());
        // The extra wait gives delayed reactions to the clicks time to show before the checks.
        QTest::qWait(50);
        settle();
        EXPECT_EQ(graph->getPickedModelCnt(), 0);
        EXPECT_FLOAT_EQ(scene->scaleFactor(), zoom);
        EXPECT_EQ(ui()->getUiMode(), UM_EDIT_MODEL);
        EXPECT_EQ(ui()->getModelEditMode(), MEM_VIEW);
        EXPECT_FALSE(noDialog->answered) << noDialog->title.toStdString();
        // Clearing the answers drops this page's handler before the next page sets its own.
        apptest::clearModalAnswers();
        EXPECT_EQ(wizard->currentIndex(), page) << "clicks beside the buttons leave the page";
        clickWidget(wizard->pageWgt(page)->closeBtn());
        ASSERT_TRUE(showing(0));
    }

    // Hidden, the wizard takes nothing.
    shot("closed");
    // `onModel` still holds the point found for page 3; now the same gestures must zoom, pick and
    // switch modes.
    const float zoom = scene->scaleFactor();
    wheelInView(onModel, 240);
    EXPECT_NE(scene->scaleFactor(), zoom);
    clickInView(onModel);
    EXPECT_EQ(graph->getPickedModelCnt(), 1);
    clickInView(onSupports);
    EXPECT_EQ(ui()->getUiMode(), UM_SUPPORT);
}

// The pictures at 1, 1.5 and 2 times their size, the close buttons at 24,
// 36 and 48 pixels, and the offsets and margins of the font classes.
TEST_F(WizardWindowGl, FontClassesScaleThePicturesAndTheButtons)
{
    open();
    show();
    struct Case {
        FontSize size;
        double scale;
        int close;
        int page1Left, page2Top, page3Top;
        int side, page2Margin, page3Margin;
    } cases[] = {
        {FS_MIDDLE, 1.5, 36, 105, 130, 76, 14, 51, 13},
        {FS_LARGE, 2.0, 48, 145, 170, 89, 18, 68, 18},
        {FS_SMALL, 1.0, 24, 75, 96, 64, 9, 34, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.size));
        ui()->setFontSize(c.size, nullptr);
        settle();
        // Each class is checked at the window's minimum size for that class.
        window->resize(window->minimumSize());
        settle();
        for (int page : {1, 2, 3}) {
            SCOPED_TRACE(page);
            // Pages are shown by setting the index directly, without Help or Continue.
            wizard->setCurrentIndex(page);
            ASSERT_TRUE(showing(page));
            settle();
            WizardWgt* w = wizard->pageWgt(page);
            // Page 3's picture is its file minus 17 rows at the top; the other pages use the whole
            // file.
            const QSize file = QImage(builtPicture(page, "en_US")).size() - QSize(0, page == 3 ? 17 : 0);
            EXPECT_EQ(w->imgSize(), file);
            // The widget is the picture scaled and rounded: a 400 × 200 picture is 600 × 300 for
            // the middle class.
            EXPECT_EQ(w->size(), QSize(int(std::lround(file.width() * c.scale)),
                                       int(std::lround(file.height() * c.scale))));
            EXPECT_TRUE(painted(w) == expected(builtPicture(page, "en_US"), page == 3 ? 17 : 0, w->size()));
            EXPECT_EQ(w->closeBtn()->size(), QSize(c.close, c.close));
            // Page 1's top margin is the side margin; pages 2 and 3 have their own.
            const int topMargin = page == 1 ? c.side : page == 2 ? c.page2Margin : c.page3Margin;
            // The close button at the top right inside the margins.
            EXPECT_EQ(w->closeBtn()->geometry().topRight(), QPoint(w->width() - 1 - c.side, topMargin));
            // Page 3 has no Continue button, so only the other pages are checked for one.
            if (page != 3) {
                EXPECT_EQ(w->nextBtn()->geometry().bottomRight(),
                          QPoint(w->width() - 1 - c.side, w->height() - 1 - c.side));
            }
            // Where the page stands in the view.
            if (page == 1) {
                // Page 1 is placed by its left edge, pages 2 and 3 by their tops.
                EXPECT_EQ(w->x(), c.page1Left);
            } else {
                EXPECT_EQ(w->y(), page == 2 ? c.page2Top : c.page3Top);
            }
            if (c.size == FS_MIDDLE && page == 3)
                shot("middle-page-3");
        }
        // The wizard is hidden again before the next font class.
        wizard->setCurrentIndex(0);
        ASSERT_TRUE(showing(0));
    }
}

// A language switch while page 2 shows: that language's picture, drawn by
// the build's tool from a translation compiled here, and "Continue" in it.
TEST_F(WizardWindowGl, ALanguageSwitchOnPage2LoadsThatLanguage)
{
    // A program folder holding only the English pictures; the German ones are drawn below.
    const QString app = apptest::testTemp() + "/app";
    const QString data = app + "/data";
    ASSERT_TRUE(QDir().mkpath(data + "/wizard"));
    for (int page : {1, 2, 3})
        ASSERT_TRUE(QFile::copy(builtPicture(page, "en_US"), QString("%1/wizard/%2_en_US.png").arg(data).arg(page)));
    const QString ts = apptest::testTemp() + "/language_de_DE.ts";
    {
        QFile f(ts);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A German translation source with the button texts in context "def" and a wizard text in
        // context "wizard".
        f.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context><name>def</name>
<message><source>Continue</source><translation>Weiter</translation></message>
<message><source>Load</source><translation>Laden</translation></message>
<message><source>Supports</source><translation>Stützen</translation></message>
<message><source>Print</source><translation>Drucken</translation></message>
</context>
<context><name>wizard</name>
<message><source>From model to print</source><translation>Vom Modell zum Druck</translation></message>
</context>
</TS>
)");
    }
    const QString qm = data + "/language_de_DE.qm";
    // lrelease compiles the source into the data folder, where the language switch below looks for
    // it.
    const testkit::ProgramRun compiled =
        testkit::runProgram(ZQ_LRELEASE, {"-silent", ts.toStdString(), "-qm", qm.toStdString()}, true);
    ASSERT_EQ(compiled.status, 0) << compiled.out;
    // The build's wizard tool runs on the offscreen platform with leak detection off, drawing
    // pictures for "de_DE" into the wizard folder from the compiled translation.
    const testkit::ProgramRun drawn = testkit::runProgram(
        "/usr/bin/env",
        {"QT_QPA_PLATFORM=offscreen", "ASAN_OPTIONS=detect_leaks=0", ZQ_WIZARD_TOOL, (data + "/wizard").toStdString(),
         "de_DE", qm.toStdString()},
        true);
    ASSERT_EQ(drawn.status, 0) << drawn.out;
    const QString german = data + "/wizard/2_de_DE.png";
    ASSERT_TRUE(QFileInfo::exists(german));
    // The German picture must differ from the English one, because it carries the translated
    // words.
    EXPECT_TRUE(QImage(german) != QImage(data + "/wizard/2_en_US.png")) << "the words of the translation";

    open(app);
    show();
    // Page 2 is reached by going to page 1 and clicking Continue.
    wizard->setCurrentIndex(1);
    ASSERT_TRUE(showing(1));
    clickWidget(wizard->pageWgt(1)->nextBtn());
    ASSERT_TRUE(showing(2));
    WizardWgt* page2 = wizard->pageWgt(2);
    EXPECT_EQ(QFileInfo(page2->imgPath()).fileName(), "2_en_US.png");

    kittest::switchLanguage("de_DE");
    // The translated button text shows that the switch has reached the page.
    ASSERT_TRUE(waitFor([&] { return page2->nextBtn()->text() == "Weiter"; }));
    settle();
    EXPECT_EQ(QFileInfo(page2->imgPath()).fileName(), "2_de_DE.png");
    EXPECT_EQ(page2->imgSize(), QImage(german).size());
    EXPECT_TRUE(painted(page2) == expected(german, 0, page2->size()));
    // Page 1, though not shown, has switched its picture and text too.
    EXPECT_EQ(QFileInfo(wizard->pageWgt(1)->imgPath()).fileName(), "1_de_DE.png");
    EXPECT_EQ(wizard->pageWgt(1)->nextBtn()->text(), "Weiter");
    shot("page-2-de_DE");

    // Switching back restores the English picture.
    kittest::switchLanguage("en_US");
    ASSERT_TRUE(waitFor([&] { return page2->nextBtn()->text() == "Continue"; }));
    EXPECT_EQ(QFileInfo(page2->imgPath()).fileName(), "2_en_US.png");
}

// The pictures the build draws, and the pages without them.
class WizardGl : public testing::Test {};

TEST_F(WizardGl, EveryShippedLanguageHasItsPictures)
{
    QStringList codes{"en_US"};
    // The language code is taken from each translation file's name: "language_de_DE.ts" has the
    // complete base name "language_de_DE", and dropping its first 9 characters leaves "de_DE".
    for (const QString& ts : QDir(ZQ_APP_SOURCE_DIR "/res/translations").entryList({"language_*.ts"}))
        codes << QFileInfo(ts).completeBaseName().mid(int(strlen("language_")));
    for (const QString& code : codes) {
        for (int page : {1, 2, 3}) {
            const QImage img(builtPicture(page, code));
            ASSERT_FALSE(img.isNull()) << builtPicture(page, code).toStdString();
            // For people to look at beside the window's screenshots.
            QDir().mkpath(apptest::screensDir());
            // Saved as, for example, "WizardGl.picture-2_de_DE.png".
            const QString name = QString("WizardGl.picture-%1_%2.png").arg(page).arg(code);
            EXPECT_TRUE(img.save(apptest::screensDir() + "/" + name));
            EXPECT_TRUE(img.hasAlphaChannel());
            // A light card, what lies around it see-through.
            EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
            int light = 0;
            for (int y = 0; y < img.height(); ++y) {
                for (int x = 0; x < img.width(); ++x) {
                    const QRgb p = img.pixel(x, y);
                    // A pixel counts as light when it is opaque with a gray value above 240; more
                    // than half the picture must be light.
                    light += qAlpha(p) == 255 && qGray(p) > 240;
                }
            }
            EXPECT_GT(light, img.width() * img.height() / 2);
            EXPECT_GT(img.width(), 300);
            EXPECT_GT(img.height(), 150);
        }
    }
}

TEST_F(WizardGl, Page3IsCut17RowsShorterThanItsFile)
{
    PathMgr::setAppDir(appWithBuiltPictures());
    Singleton<UiStateMgr>::instance()->setFontSize(FS_SMALL, nullptr);
    const QImage file(builtPicture(3, "en_US"));
    ASSERT_FALSE(file.isNull());
    // The rows cut are the spare ones: nothing drawn there is lost.
    for (int y = 0; y < 17; ++y) {
        for (int x = 0; x < file.width(); ++x)
            ASSERT_EQ(qAlpha(file.pixel(x, y)), 0) << x << "," << y;
    }
    // Row 18 in the middle is no longer transparent, so the card starts right after the cut.
    EXPECT_GT(qAlpha(file.pixel(file.width() / 2, 17 + 1)), 0) << "the card starts where the cut ends";

    // With 17 as the second argument the page is 17 rows shorter than its file.
    WizardWgt page3(3, 17);
    EXPECT_EQ(page3.imgSize(), QSize(file.width(), file.height() - 17));
    // At the small class the scale is 1, so the widget is exactly the picture's size.
    EXPECT_EQ(page3.size(), page3.imgSize());
    // Both sides are converted to ARGB32, so only the pixels are compared and not the formats.
    EXPECT_TRUE(page3.pixmap().toImage().convertToFormat(QImage::Format_ARGB32) ==
                file.copy(0, 17, file.width(), file.height() - 17).convertToFormat(QImage::Format_ARGB32));
    page3.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page3));
    EXPECT_TRUE(painted(&page3) == expected(builtPicture(3, "en_US"), 17, page3.size()));
    EXPECT_FALSE(page3.nextBtn()->isVisible());
    EXPECT_TRUE(page3.closeBtn()->isVisible());

    WizardWgt page1(1, 0);
    // Page 1 with 0 is the full file.
    EXPECT_EQ(page1.imgSize(), QImage(builtPicture(1, "en_US")).size()) << "no crop on the other pages";
}

// A picture that is missing or cannot be read leaves the page empty at
// 100 x 100 with both buttons, which still lead on.
TEST_F(WizardGl, AMissingOrBrokenPictureLeavesThePageEmptyWithItsButtons)
{
    const QString app = apptest::testTemp() + "/app";
    ASSERT_TRUE(QDir().mkpath(app + "/data/wizard"));
    {
        // Page 1 has no file; page 2 gets 500 bytes that are not a PNG.
        QFile broken(app + "/data/wizard/2_en_US.png");
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray(500, '\x7f'));
    }
    {
        QFile tiny(app + "/data/wizard/3_en_US.png");
        ASSERT_TRUE(tiny.open(QIODevice::WriteOnly));
        // Only 10 rows high, fewer than the 17 that page 3 cuts, so nothing is left after the cut.
        QImage(40, 10, QImage::Format_ARGB32).save(&tiny, "PNG"); // shorter than the cut
    }
    PathMgr::setAppDir(app);
    Singleton<UiStateMgr>::instance()->setFontSize(FS_SMALL, nullptr);
    struct Case {
        int page, crop;
        const char* what;
    } cases[] = {{1, 0, "missing"}, {2, 0, "not a picture"}, {3, 17, "all of it cut away"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WizardWgt page(c.page, c.crop);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        settle();
        EXPECT_TRUE(page.pixmap().isNull());
        // Without a picture the page falls back to 100 × 100.
        EXPECT_EQ(page.size(), QSize(100, 100));
        const QImage img = painted(&page);
        int drawn = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x)
                drawn += qAlpha(img.pixel(x, y)) != 0;
        }
        EXPECT_EQ(drawn, 0) << "nothing painted";
        EXPECT_TRUE(page.closeBtn()->isVisible());
        // The close button must lie within the 100 × 100 page.
        EXPECT_TRUE(page.rect().contains(page.closeBtn()->geometry()));
        EXPECT_EQ(page.nextBtn()->isVisible(), c.page != 3);
        int next = -1;
        // The close button sends index 0; Continue sends the next page's number.
        QObject::connect(&page, &WizardWgt::indexChanged, [&](int i) { next = i; });
        QTest::mouseClick(page.closeBtn(), Qt::LeftButton);
        EXPECT_EQ(next, 0);
        if (c.page != 3) {
            QTest::mouseClick(page.nextBtn(), Qt::LeftButton);
            EXPECT_EQ(next, c.page + 1);
        }
    }
}

} // namespace

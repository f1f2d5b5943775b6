// The 3D view on the display: its size, what it draws, where its picks land,
// drawing out of memory and the records its scene builds from the settings.

#include <QDialog>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QUrl>
#include <QVector3D>
#include <QResizeEvent>

#include <cmath>
#include <functional>

#include "AppTestModal.h"
#include "ConfigMgr.h"
#include "CustomSupSlnMgr.h"
#include "DataMgr.h"
#include "LoadDlgMgr.h"
#include "MainWndPtr.h"
#include "SupportEditDlg.h"
#include "ScreenGrab.h"
#include "StdoutCapture.h"
#include "SupportSlnMgr.h"
#include "UiStateMgr.h"
#include "ViewTestKit.h"

using viewtest::ViewGl;

namespace {

class GraphicsViewGl : public ViewGl {
protected:
    // The scene library's picture of the view, rows top to bottom as on screen.
    QImage picture()
    {
        // Repaints first so the grab reflects the scene as it stands after the test's latest
        // changes, not an earlier frame.
        repaint();
        return apptest::grabScreen(view.get());
    }

    // Sums the absolute differences of the red, green and blue channels and ignores alpha, so the
    // result runs from 0 to 765; for example (255,0,0) against (250,10,0) gives 5 + 10 + 0 = 15.
    static int colourDistance(QRgb a, QRgb b)
    {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    }

    // Pixels that differ between two pictures of the same size.
    static QRect changedArea(const QImage& before, const QImage& after, int* count = nullptr)
    {
        // Starts as a null QRect, and each differing pixel is united in as a 1x1 rect, so the
        // result is the bounding box of all changes; if nothing differs, the returned rect stays
        // null. Only before's size is walked, so after must be at least as large.
        QRect area;
        int n = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                if (colourDistance(before.pixel(x, y), after.pixel(x, y)) > 24) {
                    area |= QRect(x, y, 1, 1);
                    ++n;
                }
        // The count is optional; tests that only need the bounding box pass nothing.
        if (count)
            *count = n;
        return area;
    }
};

TEST_F(GraphicsViewGl, ResizeSetsSceneRectAndViewport)
{
    // The odd sizes check that width and height are not swapped or rounded to even values.
    for (const QSize size : {QSize(500, 300), QSize(333, 517), QSize(640, 480)}) {
        // Captures standard output for this pass, so the size line checked below must come from
        // this resize.
        apptest::StdoutCapture out;
        view->resize(size);
        wintest::settle();
        EXPECT_EQ(view->graphicsScene()->sceneRect(), QRectF(0, 0, size.width(), size.height()));
        // Filled with -1 so that any entry getViewport leaves unwritten fails the comparison
        // instead of passing by chance.
        int vp[4] = {-1, -1, -1, -1};
        viewtest::scene()->getViewport(vp);
        // The scene library's viewport, as x, y, width and height, must match the widget size
        // exactly.
        EXPECT_EQ(QRect(vp[0], vp[1], vp[2], vp[3]), QRect(0, 0, size.width(), size.height()));
        EXPECT_TRUE(out.text().contains(
            QString("graphics view width: %1, height: %2\n").arg(size.width()).arg(size.height()).toUtf8()))
            << out.text().toStdString();
    }
}

TEST_F(GraphicsViewGl, CubeInTopViewIsDrawnOverThePlate)
{
    // An orthographic top view makes the cube's top face an axis-aligned square on screen, so its
    // two projected corners bound the expected changed area.
    mgr->setProjectionMode(graph::PROJ_ORTHOGRAPHIC);
    mgr->setTopView();
    // A picture of the empty plate, the reference that every later comparison uses.
    const QImage plate = picture();
    ASSERT_FALSE(plate.isNull());

    // Opened as the user opens files, centred on the plate.
    const QString path = tempPath("cube.stl");
    // A 20 mm cube standing on the plate, from (-10,-10,0) to (10,10,20).
    ASSERT_TRUE(testkit::writeBinaryStl(path.toStdString(), testkit::box({-10, -10, 0}, {10, 10, 20})));
    ASSERT_TRUE(LoadDlgMgr::instance()->loadFile(path));
    // Waits for both one model and an idle task manager, so the picture is not taken while loading
    // is still under way.
    ASSERT_TRUE(wintest::waitFor([&] { return mgr->getModelCnt() == 1 && !TaskMgr::instance()->isBusy(); }));
    wintest::settle();
    graph::ModelPtrs list;
    mgr->getModelList(list);
    ASSERT_EQ(list.size(), 1u);
    const graph::ModelPtr cube = list.front();
    const QImage shot = picture();
    EXPECT_FALSE(apptest::saveScreenGrab(view.get(), "cube").isEmpty());

    // The model's colour at the centre, where the plate was before.
    const QPoint centre(kWidth / 2, kHeight / 2);
    // The expected colour is the one returned for ET_SECOND; the centre pixel must move toward it
    // and away from the plate's colour by more than the noise threshold.
    const QColor model = mgr->getModelColor(graph::ET_SECOND);
    const QRgb seen = shot.pixel(centre);
    EXPECT_LT(colourDistance(seen, model.rgb()), colourDistance(plate.pixel(centre), model.rgb()))
        << QColor(seen).name().toStdString() << " model " << model.name().toStdString();
    EXPECT_GT(colourDistance(seen, plate.pixel(centre)), 24);
    // Lit from above, the top face keeps the model colour's saturation.
    EXPECT_NEAR(QColor(seen).hsvSaturationF(), model.hsvSaturationF(), 0.05);

    // The changed pixels are the 20 mm square where the library projects it,
    // and the plate around it is untouched.
    int changed = 0;
    const QRect area = changedArea(plate, shot, &changed);
    const zqmesh::AABB& box = cube->aabb();
    // Only the top face (z = max.z) is projected, because in the top view it covers the sides.
    const QPointF a = windowOf(zqmesh::Vector3(box.min.x, box.min.y, box.max.z));
    const QPointF b = windowOf(zqmesh::Vector3(box.max.x, box.max.y, box.max.z));
    // windowOf gives window y counting up from the bottom, so kHeight minus y turns it into a
    // picture row counting from the top; min and max keep the rect valid whichever way the axes
    // project.
    const QRectF expected(QPointF(std::min(a.x(), b.x()), kHeight - std::max(a.y(), b.y())),
                          QPointF(std::max(a.x(), b.x()), kHeight - std::min(a.y(), b.y())));
    EXPECT_NEAR(area.left(), expected.left(), 2);
    // QRect::right() is the last pixel (left + width - 1), so adding 1 gives the exclusive edge
    // that QRectF's right() uses.
    EXPECT_NEAR(area.right() + 1, expected.right(), 2);
    EXPECT_NEAR(area.top(), expected.top(), 2);
    EXPECT_NEAR(area.bottom() + 1, expected.bottom(), 2);
    // At least 90% of the square must change, so a few scattered pixels with the right bounding
    // box would not pass.
    EXPECT_GT(changed, 0.9 * expected.width() * expected.height());
    // Keeps the square larger than 20 pixels, so the 2-pixel tolerances above stay small beside
    // it.
    EXPECT_GT(expected.width(), 20);
}

TEST_F(GraphicsViewGl, MousePositionsMapToPictureRows)
{
    // Rows of the picture are 0 (bottom) to h - 1 (top), as the scene
    // library reads them.
    for (const QSize size : {QSize(640, 480), QSize(301, 199)}) {
        view->resize(size);
        wintest::settle();
        const GraphicsScene* s = view->graphicsScene();
        const int h = size.height();
        struct Case {
            QPointF scene;
            QPoint window;
        };
        // Scene y grows downward and window y upward, so window y is h - 1 - row. For example,
        // with h = 480, (10.75, 20.25) truncates to column 10 and row 20, giving window (10, 459);
        // with h = 199, (5, 99.5) gives 198 - 99 = 99.
        const Case cases[] = {
            {{0, 0}, {0, h - 1}},
            {{0, h - 1.0}, {0, 0}},
            {{size.width() - 1.0, 0}, {size.width() - 1, h - 1}},
            {{10.75, 20.25}, {10, h - 21}},
            {{5, h / 2.0}, {5, h - 1 - h / 2}},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(s->toWindow(c.scene), c.window) << c.scene.x() << "," << c.scene.y();
            // Unrounded: the pixel's centre, in the same row.
            const QPointF f = s->toWindowF(c.scene);
            // The unrounded y truncates to the same row as the rounded one, and x passes through
            // unchanged.
            EXPECT_EQ(static_cast<int>(f.y()), c.window.y());
            EXPECT_DOUBLE_EQ(f.x(), c.scene.x());
        }
        // Every scene row maps inside 0 to h - 1, so no pick can land outside the picture.
        for (int row = 0; row < h; ++row) {
            const int y = s->toWindow(QPointF(0, row)).y();
            ASSERT_TRUE(y >= 0 && y < h) << row;
        }
    }
}

TEST_F(GraphicsViewGl, ModelsAtTopAndBottomEdgesArePickedWhereDrawn)
{
    mgr->setProjectionMode(graph::PROJ_ORTHOGRAPHIC);
    mgr->setTopView();
    const QImage plate = picture();

    // Two bars 150 mm long, longer than the picture is high, one reaching
    // past its top edge and one past its bottom edge.
    const graph::ModelPtr top = addFile(boxFile("top.stl", 10, 150, 5));
    const graph::ModelPtr bottom = addFile(boxFile("bottom.stl", 10, 150, 5));
    ASSERT_TRUE(top && bottom);
    // Placed 40 mm left and right of centre so the two bars never share a column.
    moveBy(top, -40, 0, 0);
    moveBy(bottom, 40, 0, 0);
    // The pixels per millimetre, measured along x; the same scale is used for y, which holds in
    // this orthographic top view.
    const float pxPerMm = static_cast<float>(windowOf({1, 0, 0}).x() - windowOf({0, 0, 0}).x());
    // Each bar must be taller than the picture, so that one end always lies past an edge.
    ASSERT_GT(150 * pxPerMm, kHeight);
    GraphicsScene* s = view->graphicsScene();

    // The bars' inner ends 150 rows inside the picture, at a quarter and at
    // three quarters of a pixel (window y), the rest past the edge.
    for (const float frac : {0.25f, 0.75f}) {
        // Window y targets for the inner ends. The top bar's lower end sits 150 rows below the top
        // edge and the bottom bar's upper end 150 rows above the bottom edge, each offset by a
        // fraction of a pixel.
        const float topEnd = kHeight - 150 + frac, bottomEnd = 150 + frac;
        // Moves each bar along y by the pixel error divided by pxPerMm, which puts its inner end
        // on the target after the move.
        moveBy(top, 0, (topEnd - static_cast<float>(windowOf(top->aabb().min).y())) / pxPerMm, 0);
        moveBy(bottom, 0, (bottomEnd - static_cast<float>(windowOf(bottom->aabb().max).y())) / pxPerMm, 0);
        const QImage shot = picture();
        apptest::saveScreenGrab(view.get(), QString("bars-%1").arg(frac));

        struct Bar {
            const char* name;
            graph::ModelPtr model;
            int edgeRow;   // the picture's row at the edge the bar reaches past
            float endRow;  // widget y of its inner end
        };
        // edgeRow is picture row 0 or kHeight - 1. endRow turns window y into widget y; for
        // example, with frac 0.25 the top bar's end is at 149.75 and the bottom bar's end at
        // kHeight - 150.25.
        for (const Bar& bar : {Bar{"top", top, 0, kHeight - topEnd}, Bar{"bottom", bottom, kHeight - 1, kHeight - bottomEnd}}) {
            SCOPED_TRACE(QString("%1 bar, end at %2").arg(bar.name).arg(frac).toStdString());
            const zqmesh::AABB& box = bar.model->aabb();
            // Samples the bar's middle column, away from its side outlines.
            const int column = static_cast<int>(windowOf((box.min + box.max) * 0.5f).x());
            // The bar's colour, at its edge row; the plate's borders there differ from it.
            const QRgb barColour = shot.pixel(column, bar.edgeRow);
            // The bar must be distinguishable from the plate at this row, or the scan below could
            // follow plate pixels instead.
            ASSERT_GT(colourDistance(barColour, plate.pixel(column, bar.edgeRow)), 24);
            // Drawn: the rows from the edge to the farthest row in the bar's
            // colour (the frame's one-pixel outline is drawn over the bar).
            int farthest = bar.edgeRow;
            // Finds the row farthest from the edge that still matches the bar's colour within 12;
            // the drawn run is taken as every row between the edge and that row.
            for (int row = 0; row < kHeight; ++row)
                if (colourDistance(shot.pixel(column, row), barColour) <= 12 &&
                    std::abs(row - bar.edgeRow) > std::abs(farthest - bar.edgeRow))
                    farthest = row;
            int drawnRows = 0;
            QList<int> differ;
            for (int row = 0; row < kHeight; ++row) {
                const bool drawn = std::abs(row - bar.edgeRow) <= std::abs(farthest - bar.edgeRow);
                // Clears the previous pick so isPicked reports only this row's pick.
                mgr->clearPickedModel();
                const QPoint w = s->toWindow(QPointF(column, row));
                // A hit needs both a successful pick and this bar being the picked model, so
                // picking the other bar or nothing counts as a miss.
                const bool hit = mgr->pointPickModel(w.x(), w.y(), false) && bar.model->isPicked();
                drawnRows += drawn;
                if (drawn != hit)
                    differ << row;
                if (row == bar.edgeRow) {
                    EXPECT_TRUE(drawn) << "edge row " << row;
                    EXPECT_TRUE(hit) << "edge row " << row;
                }
            }
            // The inner end sits 149.75 or 150.25 rows from the edge, so about 150 rows are drawn.
            EXPECT_NEAR(drawnRows, 150, 1);
            // Picks where the bar is seen; the library casts a pick's ray
            // through the pixel's corner, not its centre, so at the bar's
            // inner end one row may differ.
            EXPECT_LE(differ.size(), 1);
            // Any mismatched row must be the one at the bar's inner end.
            for (int row : differ) EXPECT_NEAR(row, bar.endRow, 1.0);
        }
    }
}

TEST_F(GraphicsViewGl, OutOfMemoryRemovesWhatCannotBeDrawnAndWarns)
{
    mgr->setProjectionMode(graph::PROJ_ORTHOGRAPHIC);
    mgr->setTopView();
    const QImage plate = picture();
    ASSERT_TRUE(addFile(boxFile("cube.stl", 20, 20, 20)));

    // Registers an answer that closes the next modal dialog with result 0; the returned record
    // keeps the dialog's labels and whether it was answered.
    auto seen = apptest::answerModal([](QWidget* d) { qobject_cast<QDialog*>(d)->done(0); });
    // Makes the next render fail, so the repaint below takes the out-of-memory path.
    view->graphicsScene()->failNextRenders(1);
    repaint();
    ASSERT_TRUE(wintest::waitFor([&] { return seen->answered; }));
    EXPECT_TRUE(seen->labels.contains("Out of memory!")) << seen->labels.join("|").toStdString();
    // The model could be drawn after all: it stays, and the next frame shows it.
    EXPECT_EQ(mgr->getModelCnt(), 1);
    const QImage next = picture();
    const QPoint centre(kWidth / 2, kHeight / 2);
    // The following frame renders normally and shows the model at the centre.
    EXPECT_GT(colourDistance(next.pixel(centre), plate.pixel(centre)), 24);
    // The one registered answer has been used, so no answer is left over for a later dialog.
    EXPECT_EQ(apptest::pendingModalAnswers(), 0);
}

// A drag of files over the view as the window system delivers it: enter,
// a move, then the drop, or the drag leaves. Whether enter and move were
// accepted.
struct DragSeen {
    // Whether the enter event was accepted; drop stays false when the drag leaves instead of
    // dropping.
    bool enter = false;
    bool move = false;
    bool drop = false;
};

// Sends the enter, move and then drop or leave events directly and in order to the viewport's
// centre. The mime data lives on the stack and is used only while those events are handled.
DragSeen dragFiles(QWidget* viewport, const QStringList& files, bool drop)
{
    QMimeData mime;
    QList<QUrl> urls;
    // Strings containing "://" are parsed as URLs, so a non-file scheme stays non-local; anything
    // else becomes a local file URL.
    for (const QString& f : files) urls << (f.contains("://") ? QUrl(f) : QUrl::fromLocalFile(f));
    mime.setUrls(urls);
    const QPoint at(viewport->width() / 2, viewport->height() / 2);
    DragSeen seen;
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    seen.enter = enter.isAccepted();
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    seen.move = move.isAccepted();
    if (drop) {
        QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &dropped);
        seen.drop = dropped.isAccepted();
    } else {
        QDragLeaveEvent leave;
        QApplication::sendEvent(viewport, &leave);
    }
    return seen;
}

TEST_F(GraphicsViewGl, DroppedFilesOpenWhenTheFileFlowTakesThem)
{
    const QString stl = tempPath("part.stl");
    ASSERT_TRUE(testkit::writeBinaryStl(stl.toStdString(), testkit::box({-5, -5, 0}, {5, 5, 10})));
    const QString txt = tempPath("notes.txt");
    {
        QFile f(txt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("not a model\n") > 0);
    }
    // Two real projects, saved from a scene with one box.
    graph::ModelPtr box = addFile(boxFile("box.stl", 10, 10, 10));
    ASSERT_TRUE(box);
    const QString projA = tempPath("a.qdx"), projB = tempPath("b.qdx");
    ASSERT_TRUE(mgr->saveProj(projA, QImage(), nullptr, nullptr));
    ASSERT_TRUE(mgr->saveProj(projB, QImage(), nullptr, nullptr));
    // Releases the test's own handle to the model before the cases run.
    box.reset();

    // Records each fileLoaded signal; its first argument is the opened path.
    QSignalSpy opened(LoadDlgMgr::instance(), SIGNAL(fileLoaded(QString)));
    struct Case {
        const char* name;
        QStringList files;
        bool drop;
        bool accepted;
        QStringList opened;
        int models;
    };
    // A mix is accepted and only the model opens, while two projects, text alone and a remote URL
    // are refused. A drag that leaves is accepted but opens nothing, and a single project opens.
    const Case cases[] = {
        {"model and text", {stl, txt}, true, true, {stl}, 1},
        {"two projects", {projA, projB}, true, false, {}, 0},
        {"text only", {txt}, true, false, {}, 0},
        {"not a local file", {"http://example.com/part.stl"}, true, false, {}, 0},
        {"model, then the drag leaves", {stl}, false, true, {}, 0},
        {"one project", {projA}, true, true, {projA}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new project: opening a project asks nothing.
        mgr->newProj();
        ASSERT_FALSE(mgr->isDirty());
        opened.clear();
        const DragSeen seen = dragFiles(view->viewport(), c.files, c.drop);
        EXPECT_EQ(seen.enter, c.accepted);
        EXPECT_EQ(seen.move, c.accepted);
        EXPECT_EQ(seen.drop, c.accepted && c.drop);
        QStringList got;
        for (const QList<QVariant>& args : opened) got << args.at(0).toString();
        EXPECT_EQ(got, c.opened);
        // Waits until the task manager is idle before counting, so any load started by a drop has
        // finished.
        ASSERT_TRUE(wintest::waitFor([&] { return !TaskMgr::instance()->isBusy(); }));
        wintest::settle();
        EXPECT_EQ(mgr->getModelCnt(), c.models);
    }
    // A drop after a refused drag opens nothing, even when the drop itself
    // carries files.
    mgr->newProj();
    opened.clear();
    // A drag of text only is refused and then leaves, and the lone drop event after it must open
    // nothing.
    dragFiles(view->viewport(), {txt}, false);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(stl)});
    QDropEvent dropped(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &dropped);
    EXPECT_EQ(opened.count(), 0);
}

TEST_F(GraphicsViewGl, DropsAreRefusedInTheToolModes)
{
    const QString stl = tempPath("part.stl");
    ASSERT_TRUE(testkit::writeBinaryStl(stl.toStdString(), testkit::box({-5, -5, 0}, {5, 5, 10})));
    // In each of these modes the enter event must be refused and nothing may load; there is no
    // newProj here, so the zero count relies on the fixture starting empty.
    for (UiMode mode : {UM_MAKE_HOLE, UM_BRACKET, UM_PREVIEW}) {
        Singleton<UiStateMgr>::instance()->setUiMode(mode, nullptr);
        const DragSeen seen = dragFiles(view->viewport(), {stl}, true);
        EXPECT_FALSE(seen.enter) << mode;
        EXPECT_EQ(mgr->getModelCnt(), 0) << mode;
    }
}

TEST_F(GraphicsViewGl, SupportEditDialogBelongsToTheMainWindow)
{
    // The view's own scene, made without a main window, owns its dialog.
    ASSERT_TRUE(view->graphicsScene()->supportEditDlg());
    // QPointer becomes null when its dialog is destroyed, which lets the checks below see each
    // dialog's lifetime.
    QPointer<SupportEditDlg> own = view->graphicsScene()->supportEditDlg();
    EXPECT_EQ(own->parent(), nullptr);
    {
        QWidget window;
        // Set before the scene is built, so the new scene finds a main window; it is reset before
        // the window goes out of scope.
        MainWndPtr::s_ptr = &window;
        QPointer<SupportEditDlg> dialog;
        {
            GraphicsScene scene;
            dialog = scene.supportEditDlg();
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->parent(), &window);
        }
        // The dialog is still alive after its scene is gone because the window owns it; the
        // window's destruction at the end of the block removes it.
        EXPECT_TRUE(dialog) << "the main window's dialog outlives the scene";
        MainWndPtr::s_ptr = nullptr;
    }
    {
        QPointer<SupportEditDlg> dialog;
        {
            GraphicsScene scene;
            dialog = scene.supportEditDlg();
        }
        // Without a main window, the dialog goes with its scene.
        EXPECT_FALSE(dialog);
    }
}

TEST_F(GraphicsViewGl, DragTextsArePaintedInTheirColours)
{
    mgr->setProjectionMode(graph::PROJ_ORTHOGRAPHIC);
    mgr->setTopView();
    const graph::ModelPtr cube = addFile(boxFile("cube.stl", 20, 20, 20));
    ASSERT_TRUE(cube);
    repaint();
    const zqmesh::AABB box = cube->aabb();
    const QPointF top = windowOf({(box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2, box.max.z});
    // Pick mode 0, then a pick at the centre of the top face, which the drag below moves.
    mgr->setPickMode(graph::PickMode(0));
    ASSERT_TRUE(mgr->pointPick(int(top.x()), int(top.y()), false));
    mgr->setDraggingMode(graph::DM_MOVE);
    mgr->beginDragPickedModel(int(top.x()), int(top.y()));
    // Drags 40 pixels right and 25 pixels in window y; getDragText then returns the labels for
    // this drag.
    mgr->dragPickedModel(int(top.x()) + 40, int(top.y()) + 25, false);
    QVector<graph::TextInfo> texts;
    mgr->getDragText(texts);
    ASSERT_FALSE(texts.isEmpty());
    repaint();
    apptest::saveScreenGrab(view.get(), "drag");

    // A white RGB32 image with no scene behind it, so only the text pixels differ from white.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        view->graphicsScene()->painter().drawText(&painter, QRectF(0, 0, kWidth, kHeight));
    }
    // Adjusts the test's copy of the texts with the painter's default font metrics before their
    // positions are compared with the painted pixels; a single text is left as it is.
    if (texts.size() >= 2)
        GScenePainter::adjustText(texts, QFontMetrics(QPainter(&image).font()));
    for (const graph::TextInfo& t : texts) {
        SCOPED_TRACE(t.text.toStdString());
        // The colour components run from 0 to 1 and are scaled to 0 to 255 with truncation.
        const QColor colour(int(t.color[0] * 255), int(t.color[1] * 255), int(t.color[2] * 255));
        // The text's pixels, blends of its colour with the white below
        // (white minus the pixel in proportion to white minus the colour),
        // lie where the text was put: from its x, standing on its baseline.
        const QVector3D ink(255 - colour.red(), 255 - colour.green(), 255 - colour.blue());
        QRect area;
        int inColour = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const QRgb px = image.pixel(x, y);
                const QVector3D d(255 - qRed(px), 255 - qGreen(px), 255 - qBlue(px));
                // Pixels darker than white by more than 60 and pointing almost exactly along the
                // ink direction (cosine above 0.98) count as this text. For example, red text has
                // ink (0,255,255), and a half-blend (255,128,128) gives d = (0,127,127), length
                // about 180 and cosine 1.
                if (d.length() > 60 && QVector3D::dotProduct(d.normalized(), ink.normalized()) > 0.98f) {
                    area |= QRect(x, y, 1, 1);
                    ++inColour;
                }
            }
        EXPECT_GT(inColour, 20) << colour.name().toStdString();
        // Turns the text's y into a widget row for a kHeight-high picture, where the bottom of its
        // pixels should lie.
        const int baseline = static_cast<int>(GScenePainter::toWidgetY(t.y, kHeight));
        EXPECT_NEAR(area.left(), t.x, 3);
        EXPECT_NEAR(area.bottom(), baseline, 4);
        // The painted width should match the default font's advance for the string.
        EXPECT_NEAR(area.width(), QFontMetrics(QFont()).horizontalAdvance(t.text), 4);
    }
    // Ends the drag started above, so the manager is not left in drag mode.
    mgr->endDragPickedModel();
}

// One field of a record and the stored value it is built from.
template <class Record, class Stored>
struct FieldCase {
    // Used in messages, so a failing field is named.
    const char* name;
    std::function<double(const Record&)> record;
    std::function<double(const Stored&)> stored;
};

// Compares each record field with the value derived from the stored settings; ints and bools are
// compared as doubles within 1e-5.
template <class Record, class Stored>
void expectRecord(const std::vector<FieldCase<Record, Stored>>& table, const Record& r, const Stored& s)
{
    for (const auto& f : table) EXPECT_NEAR(f.record(r), f.stored(s), 1e-5) << f.name;
}

// Two settings that differ in every value the records take.
SupportPref supportValues(int k)
{
    // k = 1 and k = 2 differ in every number and flip every flag by parity. For example, k = 1
    // gives 31, 3.5, link 1, y 0 and tipBall 0, while k = 2 gives 32, 4.5, link 0, y 1 and tipBall
    // 1.
    SupportPref p;
    p.overhagThresh = 30 + k;
    p.space = 2.5 + k;
    p.raiseHeight = 1.25 * k;
    p.linkPosts = k % 2;
    p.yConnection = !(k % 2);
    p.exteriorSupport = k % 2;
    p.tipSize = 0.3 + 0.1 * k;
    p.tipAngle = 15 + k;
    p.postSize = 0.8 + 0.2 * k;
    p.baseSize = 2 + k;
    p.baseHeight = 0.5 + 0.25 * k;
    p.tipBall = !(k % 2);
    p.tipBallSize = 0.7 + 0.1 * k;
    p.bottomSupport = k % 2;
    p.bottomThickness = 0.2 + 0.3 * k;
    return p;
}

TEST_F(GraphicsViewGl, RecordsFollowTheStoredSettingsAtEachCall)
{
    using SP = support::SupportParam;
    // Nineteen fields. Type (2), layer (0.1), first flag (0) and y reach (1.5) are constants, and
    // the tip kind is 1 with a tip ball and 2 without one.
    const std::vector<FieldCase<SP, SupportPref>> supportTable = {
        {"type", [](const SP& r) { return r.type; }, [](const SupportPref&) { return 2; }},
        {"overhang", [](const SP& r) { return r.overhangAngle; }, [](const SupportPref& s) { return s.overhagThresh; }},
        {"space", [](const SP& r) { return r.space; }, [](const SupportPref& s) { return s.space; }},
        {"layer", [](const SP& r) { return r.layerHeight; }, [](const SupportPref&) { return 0.1; }},
        {"first flag", [](const SP& r) { return r.reserved; }, [](const SupportPref&) { return 0; }},
        {"exterior", [](const SP& r) { return r.exteriorSupport; }, [](const SupportPref& s) { return s.exteriorSupport; }},
        {"link", [](const SP& r) { return r.linkPosts; }, [](const SupportPref& s) { return s.linkPosts; }},
        {"bottom", [](const SP& r) { return r.bottomSupport; }, [](const SupportPref& s) { return s.bottomSupport; }},
        {"y", [](const SP& r) { return r.yConnection; }, [](const SupportPref& s) { return s.yConnection; }},
        {"bottom thickness", [](const SP& r) { return r.bottomThickness; },
         [](const SupportPref& s) { return s.bottomThickness; }},
        {"raise", [](const SP& r) { return r.raiseHeight; }, [](const SupportPref& s) { return s.raiseHeight; }},
        {"y reach", [](const SP& r) { return r.yReachFactor; }, [](const SupportPref&) { return 1.5; }},
        {"tip kind", [](const SP& r) { return r.structure.tipKind; },
         [](const SupportPref& s) { return s.tipBall ? 1 : 2; }},
        {"post", [](const SP& r) { return r.structure.postSize; }, [](const SupportPref& s) { return s.postSize; }},
        {"tip", [](const SP& r) { return r.structure.tipSize; }, [](const SupportPref& s) { return s.tipSize; }},
        {"tip angle", [](const SP& r) { return r.structure.tipAngle; }, [](const SupportPref& s) { return s.tipAngle; }},
        {"ball", [](const SP& r) { return r.structure.tipBallSize; },
         [](const SupportPref& s) { return s.tipBallSize; }},
        {"base", [](const SP& r) { return r.structure.baseSize; }, [](const SupportPref& s) { return s.baseSize; }},
        {"base height", [](const SP& r) { return r.structure.baseHeight; },
         [](const SupportPref& s) { return s.baseHeight; }},
    };
    using HP = graph::HoleParam;
    const std::vector<FieldCase<HP, CfgMakeHole>> holeTable = {
        {"shape", [](const HP& r) { return r.shape; }, [](const CfgMakeHole& c) { return c.holeShape; }},
        {"size", [](const HP& r) { return r.size; }, [](const CfgMakeHole& c) { return c.holeSize; }},
        {"bottom size", [](const HP& r) { return r.bottomSize; }, [](const CfgMakeHole& c) { return c.holeBottomSize; }},
        {"depth", [](const HP& r) { return r.depth; }, [](const CfgMakeHole& c) { return c.holeDepth; }},
        {"direction", [](const HP& r) { return r.direction; }, [](const CfgMakeHole& c) { return c.holeDirection; }},
    };
    using BP = graph::ScaffoldSupportParam;
    // Both cap and top diameter come from postTopDiameter, and the cap height is always 0.5.
    const std::vector<FieldCase<BP, CfgBracket>> bracketTable = {
        {"height", [](const BP& r) { return r.height; }, [](const CfgBracket& c) { return c.platformHeight; }},
        {"cap", [](const BP& r) { return r.capDiameter; }, [](const CfgBracket& c) { return c.postTopDiameter; }},
        {"cap height", [](const BP& r) { return r.capHeight; }, [](const CfgBracket&) { return 0.5; }},
        {"post", [](const BP& r) { return r.postDiameter; }, [](const CfgBracket& c) { return c.postDiameter; }},
        {"top", [](const BP& r) { return r.topDiameter; }, [](const CfgBracket& c) { return c.postTopDiameter; }},
        {"top height", [](const BP& r) { return r.topHeight; }, [](const CfgBracket& c) { return c.postTopHeight; }},
        {"bottom", [](const BP& r) { return r.bottomDiameter; }, [](const CfgBracket& c) { return c.postBottomDiameter; }},
        {"bottom height", [](const BP& r) { return r.bottomHeight; },
         [](const CfgBracket& c) { return c.postBottomHeight; }},
    };

    const GraphicsScene* s = view->graphicsScene();
    ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    const DMachineId machine = Singleton<UiStateMgr>::instance()->getMachineId();
    // The id of the machine's first built-in support solution, chosen below as the second setting.
    const int builtIn = DataMgr::machine(machine).solution.support.at(0).id;

    // First a user profile stored in its file, then the built-in solution
    // with other values: each call reads what is chosen and stored then.
    const SupportPref first = supportValues(1), second = supportValues(2);
    ASSERT_TRUE(CustomSupSlnMgr::saveNewSln(machine, "mine", first));
    // Selects the user solution by the SSI_USER marker and its name; the sync makes the choice
    // take effect before getSupportParam reads it.
    cfg->m_supportDLP[machine] = CfgSupportDLP{SSI_USER, "mine"};
    ASSERT_TRUE(ConfigMgr::syncSupportDLP());
    const SP a = s->getSupportParam();
    expectRecord(supportTable, a, first);

    // Overwrites the built-in solution's stored values and then selects it by id and name, so the
    // next read must see these values, not the user profile's.
    ConfigMgr::solutionSupport(machine, SupportSlnId(builtIn)) = second;
    cfg->m_supportDLP[machine] = CfgSupportDLP{builtIn, DataMgr::machine(machine).solution.support.at(0).name};
    ASSERT_TRUE(ConfigMgr::syncSupportDLP());
    const SP b = s->getSupportParam();
    expectRecord(supportTable, b, second);
    int changed = 0;
    for (const auto& f : supportTable) changed += f.record(a) != f.record(b);
    // With four constant fields among the 19, only 15 can differ between the two reads.
    EXPECT_EQ(changed, 15); // all but the four fixed values

    for (int k : {1, 2}) {
        SCOPED_TRACE(k);
        // Every value changes between k = 1 and k = 2, the last going from 0 to 1, so a record
        // kept from the first pass would fail the second.
        cfg->m_makeHole = CfgMakeHole{k, 0.5 * k, 0.7 * k, 1.5 * k, k - 1};
        ASSERT_TRUE(ConfigMgr::syncMakeHole());
        expectRecord(holeTable, s->getMakeHoleParam(), cfg->m_makeHole);
        // All values except the constant 2 change with k; each record is read right after its
        // sync.
        cfg->m_bracket = CfgBracket{10.0 * k, 1.0 + k, 2, 1.5 * k, 20.0 + k, 3.0 * k, 4.0 + k, 2.5 * k};
        ASSERT_TRUE(ConfigMgr::syncBracket());
        expectRecord(bracketTable, s->getBracketSupportParam(), cfg->m_bracket);
    }
}

} // namespace

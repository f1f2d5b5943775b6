// The button column over the 3D view in the whole main window, over the real
// scene and task thread: which widgets each UI mode shows and enables, the
// buttons clicked where they lie in the view as a user's mouse would, the
// automatic supports with their questions, the hole subtraction, the rules
// while a task runs, and the sizes by font class.

#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <thread>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QGLWidget>
#include <QGraphicsProxyWidget>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSlider>
#include <QSpacerItem>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "EditToolsTestKit.h"
#include "ColorManager.h"
#include "ConfigMgr.h"
#include "ScreenGrab.h"
#include "GraphFactory.h"
#include "GraphMgr.h"
#include "GraphSingleton.h"
#include "GraphicsScene.h"
#include "LoadDlgMgr.h"
#include "MainWindow.h"
#include "MeshLoader.h"
#include "MeshModel.h"
#include "Model.h"
#include "OverlayMenu.h"
#include "PathMgr.h"
#include "ProjectManager.h"
#include "PublicFunc.h"
#include "Scene.h"
#include "SceneManager.h"
#include "SupportSlnMgr.h"
#include "TaskMgr.h"
#include "TestMeshes.h"
#include "TextMgr.h"
#include "UiStateMgr.h"
#include "WindowTestKit.h"

using apptest::answerModal;
using apptest::clickButton;
using graph::ModelPtr;
using graph::ModelPtrs;
using wintest::settle;
using wintest::waitFor;

using edittest::meshVolume;

namespace {

UiStateMgr* ui() { return Singleton<UiStateMgr>::instance(); }
TaskMgr* tasks() { return Singleton<TaskMgr>::instance(); }

class OverlayMenuGl : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program's folder holds the boolean module the hole subtraction needs.
        PathMgr::setAppDir(QString(ZQ_BIN_DIR));
        wintest::storeCurrentSettings(); // no machine question at the first show
        window = std::make_unique<MainWindow>();
        ASSERT_TRUE(window->view()->glWidget()->isValid());
        window->resize(1200, 900);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        window->view()->glWidget()->makeCurrent();
        mgr = GraphMgr::instance();
        overlay = window->overlayMenu();
        settle();
    }

    void TearDown() override
    {
        // As the window's close does: the task thread ends, then the boolean
        // module goes (what the thread's subtractions kept goes with the thread).
        wintest::dropWindow(window, *project, *sceneMgr, [this] {
            tasks()->exit(20000);
            mgr->uninitialize();
        });
    }

    // ---- The user's mouse on the view ----
    void send(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QWidget* vp = window->view()->viewport();
        QMouseEvent e(type, pos, vp->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(vp, &e);
    }
    void clickView(QPoint pos)
    {
        send(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
        settle();
    }
    // Where a widget of the overlay lies in the view: the overlay fills the
    // scene, whose rectangle is the view's.
    QPoint inView(QWidget* w)
    {
        const QPointF scenePos = overlay->graphicsProxyWidget()->mapToScene(w->mapTo(overlay, w->rect().center()));
        return window->view()->mapFromScene(scenePos);
    }
    void click(QWidget* w) { clickView(inView(w)); }
    // The view pixel over a scene point (the scene's rows run bottom-up).
    QPoint viewPixel(const zqmesh::Vector3& p)
    {
        const zqmesh::Vector3 w = graph::Singleton<graph::Scene>::instance()->sceneToViewport(p);
        const int h = window->view()->viewport()->height();
        return QPoint(int(w.x + 0.5f), h - 1 - int(w.y + 0.5f));
    }
    QPoint overTop(const ModelPtr& model)
    {
        const zqmesh::AABB& box = model->aabb();
        return viewPixel(zqmesh::Vector3((box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2, box.max.z));
    }

    // The window with its 3D picture and what is open over it, whatever else
    // lies over it on the display.
    void shoot(const QString& name)
    {
        settle();
        EXPECT_FALSE(apptest::saveScreenGrab(window.get(), name, apptest::openOver(window.get())).isEmpty());
    }

    QString writeStl(const QString& name, const testkit::IndexedMesh& mesh)
    {
        const QString path = QDir(apptest::testTemp()).filePath(name);
        return testkit::writeBinaryStl(path.toStdString(), mesh) ? path : QString();
    }
    // Files loaded by the program's own flow, placed as it places them.
    void load(const QStringList& files)
    {
        const int before = mgr->getModelCnt();
        ASSERT_TRUE(Singleton<LoadDlgMgr>::instance()->loadFile(files));
        ASSERT_TRUE(waitFor([&] { return !tasks()->isBusy() && mgr->getModelCnt() == before + files.size(); }));
        settle();
    }
    ModelPtrs modelList()
    {
        ModelPtrs list;
        mgr->getModelList(list);
        return list;
    }

    // Enters the support mode with the Supports button and waits for its
    // preparation to end.
    void enterSupportMode()
    {
        wintest::TaskLog log(tasks());
        click(overlay->supportBtn());
        ASSERT_EQ(ui()->getUiMode(), UM_SUPPORT);
        ASSERT_TRUE(log.waitStopped());
        settle();
    }

    // Auto Supports clicked; `answers` are the buttons of the boxes that come,
    // in order. Returns what they showed.
    std::vector<std::shared_ptr<apptest::ModalSeen>> autoSupport(const QStringList& answers)
    {
        std::vector<std::shared_ptr<apptest::ModalSeen>> seen;
        for (const QString& a : answers)
            seen.push_back(answerModal(clickButton(a)));
        click(overlay->autoSupportBtn());
        EXPECT_TRUE(waitFor([&] { return seen.empty() || seen.back()->answered; }));
        EXPECT_TRUE(waitFor([] { return !tasks()->isBusy(); }));
        settle();
        return seen;
    }

    std::unique_ptr<MainWindow> window;
    OverlayMenu* overlay = nullptr;
    GraphMgr* mgr = nullptr;
    graph::GraphFactory factory;
    std::unique_ptr<graph::ProjectManager> project{factory.createProjectManager()};
    std::unique_ptr<graph::SceneManager> sceneMgr{factory.createSceneManager()};
};

// Every widget of the table by a short name.
std::map<std::string, QWidget*> widgetsOf(OverlayMenu* o)
{
    return {{"load", o->loadBtn()},
            {"supports", o->supportBtn()},
            {"print", o->printBtn()},
            {"supportOpt", o->supportOptBtn()},
            {"autoSupports", o->autoSupportBtn()},
            {"clearSupports", o->clearSupportBtn()},
            {"back", o->backBtn()},
            {"supportMenu", o->supportMenu()},
            {"slider", o->hideHeightWgt()},
            {"holeOpt", o->holeOptBtn()},
            {"splitHoles", o->splitHoleBtn()},
            {"clearHoles", o->clearHoleBtn()},
            {"holeMenu", o->makeHoleMenu()},
            {"layerOp", o->layerOpBtn()},
            {"bracketOpt", o->bracketOptBtn()},
            {"clearPosts", o->clearPostBtn()},
            {"stackMenu", o->stackMenu()},
            {"addDel", o->addDelBtn()},
            {"done", o->doneBtn()},
            {"colorBar", o->lHeightColorWgt()},
            {"lHeightEditor", o->lHeightEditWgt()}};
}

// For each UI mode the widgets shown and, of those, the ones enabled; every
// button's caption goes with it. One model in the scene, no holes.
TEST_F(OverlayMenuGl, EachModeShowsAndEnablesItsWidgets)
{
    load({writeStl("box.stl", testkit::box({0, 0, 0}, {20, 20, 10}))});
    using Names = std::set<std::string>;
    const struct {
        UiMode mode;
        const char* shot;
        Names shown;
        Names enabled;
    } rows[] = {
        {UM_EDIT_MODEL, "mode0", {"load", "supports", "print"}, {"load", "supports", "print"}},
        {UM_PREVIEW, "mode1", {}, {}},
        {UM_SUPPORT,
         "mode2",
         {"supportOpt", "autoSupports", "clearSupports", "back", "supportMenu", "slider"},
         {"supportOpt", "autoSupports", "clearSupports", "back", "supportMenu", "slider"}},
        {UM_MAKE_HOLE,
         "mode3",
         {"holeOpt", "splitHoles", "clearHoles", "back", "holeMenu", "slider"},
         {"holeOpt", "back", "holeMenu", "slider"}},
        {UM_BRACKET,
         "mode4",
         {"layerOp", "bracketOpt", "clearPosts", "back", "stackMenu"},
         {"layerOp", "bracketOpt", "clearPosts", "back", "stackMenu"}},
        {UM_VAR_LAYER_HEIGHT,
         "mode5",
         {"addDel", "done", "colorBar", "lHeightEditor"},
         {"addDel", "done", "colorBar", "lHeightEditor"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shot);
        ui()->setUiMode(row.mode, nullptr);
        ASSERT_TRUE(waitFor([] { return !tasks()->isBusy(); }));
        settle();
        for (const auto& w : widgetsOf(overlay)) {
            const bool shown = row.shown.count(w.first) > 0;
            EXPECT_EQ(w.second->isVisible(), shown) << w.first;
            if (shown) {
                EXPECT_EQ(w.second->isEnabled(), row.enabled.count(w.first) > 0) << w.first;
            }
            if (auto* btn = dynamic_cast<ImgPushBtn*>(w.second)) {
                QLabel* caption = overlay->captionOf(btn);
                ASSERT_TRUE(caption) << w.first;
                EXPECT_EQ(caption->isVisible(), btn->isVisible()) << w.first;
                EXPECT_EQ(caption->isEnabled(), btn->isEnabled()) << w.first;
                if (shown) {
                    // The caption stands under its button, centred on it.
                    const QRect b(btn->mapTo(overlay, QPoint(0, 0)), btn->size());
                    const QRect c(caption->mapTo(overlay, QPoint(0, 0)), caption->size());
                    EXPECT_GE(c.top(), b.bottom()) << w.first;
                    EXPECT_NEAR(c.center().x(), b.center().x(), 1) << w.first;
                }
            }
        }
        EXPECT_EQ(overlay->heightSpacer() != nullptr, row.mode == UM_SUPPORT || row.mode == UM_MAKE_HOLE);
        // The overlay covers the view exactly.
        EXPECT_EQ(overlay->size(), window->view()->viewport()->size());
        EXPECT_TRUE(mgr->getModelCnt() == 1);
        shoot(row.shot);
    }
}

// The top row stays centred over the view, the height slider at the right
// edge; captions under the buttons read the table's texts.
TEST_F(OverlayMenuGl, RowsAreCentredAndTheSliderStandsAtTheRight)
{
    load({writeStl("box.stl", testkit::box({0, 0, 0}, {20, 20, 10}))});
    const int width = overlay->width();
    const QRect top = overlay->getTopBtnsRect().translated(-overlay->pos());
    EXPECT_NEAR(top.center().x(), width / 2, 4);
    EXPECT_EQ(overlay->captionOf(overlay->loadBtn())->text(), "Load");
    EXPECT_EQ(overlay->captionOf(overlay->supportBtn())->text(), "Supports");
    EXPECT_EQ(overlay->captionOf(overlay->printBtn())->text(), "Print");

    enterSupportMode();
    QWidget* slider = overlay->hideHeightWgt();
    const QRect s(slider->mapTo(overlay, QPoint(0, 0)), slider->size());
    EXPECT_EQ(s.right(), width - 1) << "against the right edge";
    ASSERT_TRUE(overlay->heightSpacer());
    EXPECT_EQ(overlay->heightSpacer()->sizeHint().width(), slider->width());
    const QRect first(overlay->supportOptBtn()->mapTo(overlay, QPoint(0, 0)), overlay->supportOptBtn()->size());
    const QRect last(overlay->backBtn()->mapTo(overlay, QPoint(0, 0)), overlay->backBtn()->size());
    EXPECT_NEAR((first.left() + last.right()) / 2.0, width / 2.0, 40) << "centred over the view";
    EXPECT_EQ(overlay->captionOf(overlay->autoSupportBtn())->text(), "Auto Supports");
}

// Mode 0 follows the scene; Supports enters mode 2 and Back returns; clicks
// on buttons stay there, clicks on the background reach the view.
TEST_F(OverlayMenuGl, ModelModeButtonsFollowTheScene)
{
    EXPECT_TRUE(overlay->loadBtn()->isEnabled());
    EXPECT_FALSE(overlay->supportBtn()->isEnabled()) << "empty scene";
    EXPECT_FALSE(overlay->printBtn()->isEnabled()) << "empty scene";
    shoot("empty");

    // Load opens the file dialog; the chosen file comes into the scene.
    const QString path = writeStl("cube.stl", testkit::box({0, 0, 0}, {20, 20, 20}));
    auto dialog = answerModal(wintest::typeFileName(path));
    click(overlay->loadBtn());
    ASSERT_TRUE(dialog->answered);
    ASSERT_TRUE(waitFor([&] { return mgr->getModelCnt() == 1 && !tasks()->isBusy(); }));
    settle();
    EXPECT_TRUE(overlay->supportBtn()->isEnabled());
    EXPECT_TRUE(overlay->printBtn()->isEnabled());

    // Print opens the slice dialog, closed here with Cancel.
    QSignalSpy printed(overlay, &OverlayMenu::printClicked);
    auto slice = answerModal(clickButton("Cancel"));
    click(overlay->printBtn());
    EXPECT_EQ(printed.count(), 1);
    ASSERT_TRUE(slice->answered);
    EXPECT_EQ(slice->title, "Print");

    // A click on the transparent background reaches the view and picks the
    // cube; a click on a button stays with the button: the pick stays.
    const ModelPtr cube = modelList().front();
    mgr->clearPickedModel();
    settle();
    const QPoint onCube = overTop(cube);
    EXPECT_EQ(overlay->childAt(onCube), nullptr) << "nothing of the overlay lies over the cube";
    clickView(onCube);
    EXPECT_TRUE(cube->isPicked()) << "the background lets the click through";
    auto sliceAgain = answerModal(clickButton("Cancel"));
    clickView(inView(overlay->printBtn()));
    EXPECT_TRUE(cube->isPicked()) << "the view saw no click on the button";
    EXPECT_EQ(printed.count(), 2);
    EXPECT_TRUE(sliceAgain->answered);

    enterSupportMode();
    EXPECT_FALSE(overlay->loadBtn()->isVisible());
    EXPECT_TRUE(overlay->backBtn()->isEnabled());
    click(overlay->backBtn());
    EXPECT_EQ(ui()->getUiMode(), UM_EDIT_MODEL);
    EXPECT_TRUE(overlay->loadBtn()->isVisible());
    EXPECT_TRUE(overlay->supportBtn()->isEnabled());

    // Two bracket levels and no model still print.
    graph::ScaffoldPlaneParam plate;
    plate.height = 15;
    ASSERT_TRUE(mgr->addBracketLayer(plate));
    ASSERT_TRUE(mgr->deleteModelList(modelList()));
    settle();
    ASSERT_EQ(mgr->getModelCnt(), 0);
    ASSERT_EQ(mgr->getBracketLayerCount(), 2);
    EXPECT_FALSE(overlay->supportBtn()->isEnabled());
    EXPECT_TRUE(overlay->printBtn()->isEnabled());
}

// Automatic supports on a sphere raised by the profile: the supports, the
// finishing text, the slider's range; the question about supports already
// there and the one about a changed raise height.
TEST_F(OverlayMenuGl, AutoSupportsAskBeforeReplacing)
{
    SupportPref& pref = SupportSlnMgr::currentSupportSln();
    pref.raiseHeight = 4;
    load({writeStl("sphere.stl", testkit::uvSphere({0, 0, 8}, 8))});
    const ModelPtr sphere = modelList().front();
    enterSupportMode();
    const int topBefore = overlay->hideHeightWgt()->heightSlider()->maximum();

    // No supports yet: no question, the task runs, then text 361.
    auto seen = autoSupport({"OK"});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0]->labels.contains("Support structures generation finished."));
    const int first = mgr->getModelSupportCnt();
    EXPECT_GT(first, 0);
    QVector3D min, max;
    mgr->getModelAabb({sphere}, min, max, false);
    EXPECT_NEAR(min.z(), 4, 0.01) << "raised by the profile";
    const int top = overlay->hideHeightWgt()->heightSlider()->maximum();
    EXPECT_EQ(top, int(std::ceil(std::round(max.z() * 100) / 10.0)));
    EXPECT_GT(top, topBefore) << "the range follows the raised model";
    shoot("supports");

    // Again: question 347. "No" keeps the old ones and adds.
    seen = autoSupport({"No", "OK"});
    EXPECT_TRUE(seen[0]->labels.contains("Whether to delete the added support before supporting automatically?"));
    const int kept = mgr->getModelSupportCnt();
    EXPECT_GT(kept, first);
    // "Yes" replaces them.
    seen = autoSupport({"Yes", "OK"});
    EXPECT_EQ(mgr->getModelSupportCnt(), first);

    // A new raise height: question 368. "No" changes and starts nothing.
    pref.raiseHeight = 2;
    wintest::TaskLog log(tasks());
    auto no = answerModal(clickButton("No"));
    click(overlay->autoSupportBtn());
    ASSERT_TRUE(no->answered);
    settle();
    EXPECT_TRUE(no->labels.join(" ").contains("Raise Height"));
    EXPECT_TRUE(log.events.isEmpty()) << "no task started";
    EXPECT_EQ(mgr->getModelSupportCnt(), first);
    mgr->getModelAabb({sphere}, min, max, false);
    EXPECT_NEAR(min.z(), 4, 0.01);
    // "Yes" removes them and generates at the new height; 347 is not asked.
    seen = autoSupport({"Yes", "OK"});
    EXPECT_TRUE(seen[0]->labels.join(" ").contains("Raise Height"));
    EXPECT_TRUE(seen[1]->labels.contains("Support structures generation finished."));
    EXPECT_GT(mgr->getModelSupportCnt(), 0);
    mgr->getModelAabb({sphere}, min, max, false);
    EXPECT_NEAR(min.z(), 2, 0.01);
    EXPECT_EQ(apptest::pendingModalAnswers(), 0);
}

// Automatic supports that leave support points without a pillar say so, with
// the count, instead of all being done; the points are drawn in the error
// colour while the support mode is open, and they go with the supports.
TEST_F(OverlayMenuGl, TipsLeftWithoutAPillarAreToldAndMarked)
{
    SupportPref& pref = SupportSlnMgr::currentSupportSln();
    pref.raiseHeight = 0;
    pref.exteriorSupport = true; // pillars stand on the platform only
    // A plate over a shelf wider than it: nothing from the middle of the
    // plate reaches the platform past the shelf.
    load({writeStl("shelf.stl", testkit::merged(testkit::box({-20, -12, 9}, {20, 12, 11}),
                                                testkit::box({-12, -20, 0}, {12, 20, 1})))});
    const ModelPtr model = modelList().front();
    enterSupportMode();

    auto seen = autoSupport({"OK"});
    ASSERT_EQ(seen.size(), 1u);
    const int left = mgr->getLastUnsupportedCnt();
    ASSERT_GT(left, 0);
    EXPECT_GT(mgr->getModelSupportCnt(), 0);
    const QString text = seen[0]->labels.join(" ");
    EXPECT_EQ(seen[0]->title, "Warning");
    EXPECT_TRUE(text.contains(QString("but %1 support points got no support").arg(left))) << text.toStdString();
    EXPECT_FALSE(text.contains("Support structures generation finished."));

    const graph::UnsupportedMarks marks = mgr->getUnsupportedMarks();
    ASSERT_EQ(int(marks.size()), left);
    for (const graph::UnsupportedMark& m : marks) {
        EXPECT_EQ(m.model, model);
        EXPECT_LT(std::fabs(m.point.x), 12.0f) << "over the shelf";
        EXPECT_NEAR(m.point.z, 9.0f, 0.2f) << "on the plate's underside";
    }
    // Seen from the side, between the plate and the shelf: the marks' colour
    // lies around the nearest of them.
    mgr->setFrontView();
    settle();
    const QImage picture = apptest::grabScreen(window->view());
    const QColor error = [] {
        const auto& c = graph::Singleton<graph::ColorManager>::instance()->getSupportPreviewErrorColor();
        return QColor::fromRgbF(c.r, c.g, c.b);
    }();
    // Pixels of the error colour's kind (red above all) about a view point.
    auto redAround = [](const QImage& image, QPoint at) {
        int found = 0;
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -6; dx <= 6; ++dx) {
                const QPoint q = at + QPoint(dx, dy);
                if (!image.rect().contains(q))
                    continue;
                const QColor c = image.pixelColor(q);
                found += c.red() > 2 * c.green() && c.red() > 2 * c.blue() && c.red() > 80;
            }
        return found;
    };
    int shown = 0;
    for (const graph::UnsupportedMark& m : marks) shown += redAround(picture, viewPixel(m.point)) > 0;
    EXPECT_GT(shown, 0) << "no mark drawn in " << error.name().toStdString();
    shoot("tips-left");

    // Clear Supports takes the marks with the supports.
    click(overlay->clearSupportBtn());
    EXPECT_EQ(mgr->getModelSupportCnt(), 0);
    EXPECT_TRUE(mgr->getUnsupportedMarks().empty());
    settle();
    const QImage cleared = apptest::grabScreen(window->view());
    int redLeft = 0;
    for (const graph::UnsupportedMark& m : marks) redLeft += redAround(cleared, viewPixel(m.point));
    EXPECT_EQ(redLeft, 0);
    shoot("tips-left-cleared");

    // Made again: as many marks as the message counts.
    seen = autoSupport({"OK"});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(int(mgr->getUnsupportedMarks().size()), mgr->getLastUnsupportedCnt());
    EXPECT_TRUE(seen[0]->labels.join(" ").contains(QString::number(mgr->getLastUnsupportedCnt())));
    EXPECT_EQ(apptest::pendingModalAnswers(), 0);
}

// In Model Select the two support buttons follow the picks, and Clear
// Supports takes only the picked model's supports, as one undo step.
TEST_F(OverlayMenuGl, ModelSelectClearsOnlyThePickedModel)
{
    SupportSlnMgr::currentSupportSln().raiseHeight = 3;
    load({writeStl("a.stl", testkit::uvSphere({-15, 0, 6}, 6)), writeStl("b.stl", testkit::uvSphere({15, 0, 6}, 6))});
    enterSupportMode();
    autoSupport({"OK"});
    const ModelPtrs models = modelList();
    ASSERT_EQ(models.size(), 2u);
    const int onA = mgr->getModelSupportCnt({models[0]});
    const int onB = mgr->getModelSupportCnt({models[1]});
    ASSERT_GT(onA, 0);
    ASSERT_GT(onB, 0);

    mgr->clearPickedModel();
    ui()->setSupportEditMode(SEM_MODEL_SELECT, nullptr);
    settle();
    EXPECT_FALSE(overlay->autoSupportBtn()->isEnabled());
    EXPECT_FALSE(overlay->clearSupportBtn()->isEnabled());
    const QPoint onFirst = overTop(models[0]);
    ASSERT_TRUE(mgr->pointPickModel(onFirst.x(), window->view()->viewport()->height() - 1 - onFirst.y(), false));
    settle();
    ASSERT_TRUE(models[0]->isPicked());
    EXPECT_TRUE(overlay->autoSupportBtn()->isEnabled());
    EXPECT_TRUE(overlay->clearSupportBtn()->isEnabled());

    click(overlay->clearSupportBtn());
    EXPECT_EQ(mgr->getModelSupportCnt({models[0]}), 0);
    EXPECT_EQ(mgr->getModelSupportCnt({models[1]}), onB);
    mgr->undoEdit();
    EXPECT_EQ(mgr->getModelSupportCnt({models[0]}), onA) << "one undo step";
    EXPECT_EQ(mgr->getModelSupportCnt({models[1]}), onB);

    // Outside Model Select every model's supports go.
    ui()->setSupportEditMode(SEM_ADD, nullptr);
    settle();
    click(overlay->clearSupportBtn());
    EXPECT_EQ(mgr->getModelSupportCnt(), 0);
}

// Two holes in mode 3, Split Holes drills the model, undoably; an SLC
// model keeps Split Holes off but not Clear Holes.
TEST_F(OverlayMenuGl, SplitHolesDrillsTheModel)
{
    load({writeStl("block.stl", testkit::box({0, 0, 0}, {30, 20, 10}))});
    const ModelPtr block = modelList().front();
    const double volume = meshVolume(block);
    ASSERT_NEAR(volume, 6000, 1);
    ui()->setUiMode(UM_MAKE_HOLE, nullptr);
    settle();
    EXPECT_FALSE(overlay->splitHoleBtn()->isEnabled()) << "no holes";
    EXPECT_FALSE(overlay->clearHoleBtn()->isEnabled());

    graph::HoleParam hole = window->view()->graphicsScene()->getMakeHoleParam();
    hole.depth = 30;
    const zqmesh::AABB& box = block->aabb();
    const int h = window->view()->viewport()->height();
    for (float x : {box.min.x + 8, box.max.x - 8}) {
        const QPoint p = viewPixel(zqmesh::Vector3(x, (box.min.y + box.max.y) / 2, box.max.z));
        ASSERT_TRUE(mgr->addHole(p.x(), h - 1 - p.y(), hole, false));
    }
    settle();
    ASSERT_EQ(mgr->getHoleCnt(), 2);
    EXPECT_TRUE(overlay->splitHoleBtn()->isEnabled());
    EXPECT_TRUE(overlay->clearHoleBtn()->isEnabled());
    shoot("holes");

    mgr->clearUndoStack();
    wintest::TaskLog log(tasks());
    click(overlay->splitHoleBtn());
    ASSERT_TRUE(log.waitStopped());
    settle();
    EXPECT_FALSE(log.events.join(" ").contains("errored")) << log.events.join(" ").toStdString();
    ModelPtrs after = modelList();
    EXPECT_EQ(std::count(after.begin(), after.end(), block), 0) << "the drilled model took its place";
    // The drilled block and the two cores: together the old volume, the
    // block itself less.
    ASSERT_EQ(after.size(), 3u);
    double total = 0, largest = 0;
    for (const ModelPtr& m : after) {
        total += meshVolume(m);
        largest = std::max(largest, meshVolume(m));
    }
    EXPECT_NEAR(total, volume, 1);
    EXPECT_LT(largest, volume - 10) << "material drilled out";
    // Undoing what the split recorded (the exchange, then the parts' places)
    // brings the block back.
    for (int i = 0; i < 8 && mgr->canUndoEdit(); ++i)
        mgr->undoEdit();
    settle();
    after = modelList();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after.front(), block);
    EXPECT_EQ(mgr->getHoleCnt(), 2) << "with its holes";

    // With a contour stack in the scene.
    const QString slc = QDir(apptest::testTemp()).filePath("stack.slc");
    auto data = std::make_shared<zqmesh::slc_data_t>();
    data->thickness = 0.5f;
    for (int layer = 0; layer < 8; ++layer)
        data->layers.push_back({{{0, 0}, {10, 0}, {10, 6}, {0, 6}, {0, 0}}});
    ASSERT_EQ(zqmesh::MeshLoader::saveSlcModel(data, slc.toStdString(), zqmesh::Matrix4::identity, nullptr, nullptr),
              0);
    load({slc});
    ui()->setUiMode(UM_MAKE_HOLE, nullptr);
    settle();
    ASSERT_TRUE(mgr->hasSlc());
    ASSERT_GT(mgr->getHoleCnt(), 0);
    EXPECT_FALSE(overlay->splitHoleBtn()->isEnabled());
    EXPECT_TRUE(overlay->clearHoleBtn()->isEnabled());
    click(overlay->clearHoleBtn());
    EXPECT_EQ(mgr->getHoleCnt(), 0);
    EXPECT_FALSE(overlay->clearHoleBtn()->isEnabled());
}

// While a long task runs the listed buttons are off, Auto Supports answers
// 362; afterwards they come back by the rules.
TEST_F(OverlayMenuGl, LongTaskTurnsTheButtonsOff)
{
    load({writeStl("box.stl", testkit::box({0, 0, 0}, {20, 20, 10}))});
    enterSupportMode();
    wintest::HeldTask task(TI_160_GENERATING_SUPPORT_STRUCTURES);
    wintest::TaskLog log(tasks());
    ASSERT_TRUE(tasks()->doTask(&task));
    ASSERT_TRUE(waitFor([&] { return log.events.contains("started"); }));
    settle();
    for (ImgPushBtn* b : {overlay->supportOptBtn(), overlay->clearSupportBtn(), overlay->backBtn()})
        EXPECT_FALSE(b->isEnabled()) << overlay->captionOf(b)->text().toStdString();
    EXPECT_TRUE(overlay->autoSupportBtn()->isEnabled()) << "left as it was";
    auto busy = answerModal(clickButton("OK"));
    click(overlay->autoSupportBtn());
    ASSERT_TRUE(busy->answered);
    EXPECT_EQ(busy->title, "Information");
    EXPECT_TRUE(busy->labels.contains("Last task is in progress, pending..."));
    EXPECT_EQ(mgr->getModelSupportCnt(), 0) << "nothing queued";
    click(overlay->backBtn());
    EXPECT_EQ(ui()->getUiMode(), UM_SUPPORT) << "Back is off";

    task.release();
    ASSERT_TRUE(log.waitStopped());
    settle();
    for (ImgPushBtn* b : {overlay->supportOptBtn(), overlay->autoSupportBtn(), overlay->clearSupportBtn(),
                          overlay->backBtn()})
        EXPECT_TRUE(b->isEnabled()) << overlay->captionOf(b)->text().toStdString();
    EXPECT_FALSE(overlay->supportBtn()->isEnabled()) << "mode 0's buttons stay off in mode 2";
    EXPECT_FALSE(overlay->printBtn()->isEnabled());
}

// Font class 0 → 2: every picture button 96 × 96, captions 128 wide (a
// minimum for the three long ones), the top margin, the mode-5 widgets and
// the slider's spacer.
TEST_F(OverlayMenuGl, FontClassSizesEverything)
{
    load({writeStl("box.stl", testkit::box({0, 0, 0}, {20, 20, 10}))});
    enterSupportMode();
    const struct {
        FontSize size;
        int button, caption, margin, editor;
        QSize bar;
    } rows[] = {
        {FS_LARGE, 96, 128, 24, 120, QSize(80, 400)},
        {FS_MIDDLE, 72, 96, 20, 60, QSize(60, 300)},
        {FS_SMALL, 48, 64, 16, 40, QSize(40, 200)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.size);
        ui()->setFontSize(row.size, nullptr);
        settle();
        for (const auto& w : widgetsOf(overlay)) {
            auto* btn = dynamic_cast<ImgPushBtn*>(w.second);
            if (!btn)
                continue;
            EXPECT_EQ(btn->size(), QSize(row.button, row.button)) << w.first;
            QLabel* caption = overlay->captionOf(btn);
            if (btn == overlay->autoSupportBtn() || btn == overlay->holeOptBtn() || btn == overlay->splitHoleBtn()) {
                EXPECT_EQ(caption->minimumWidth(), row.caption) << w.first;
                EXPECT_GT(caption->maximumWidth(), row.caption) << w.first;
            } else {
                EXPECT_EQ(caption->minimumWidth(), row.caption) << w.first;
                EXPECT_EQ(caption->maximumWidth(), row.caption) << w.first;
            }
        }
        EXPECT_EQ(overlay->layout()->contentsMargins(), QMargins(0, row.margin, 0, 0));
        EXPECT_EQ(overlay->lHeightColorWgt()->minimumSize(), row.bar);
        EXPECT_EQ(overlay->lHeightEditWgt()->minimumWidth(), row.editor);
        EXPECT_EQ(overlay->lHeightEditWgt()->maximumWidth(), row.editor);
        ASSERT_TRUE(overlay->heightSpacer());
        EXPECT_EQ(overlay->heightSpacer()->sizeHint().width(), overlay->hideHeightWgt()->width());
        EXPECT_EQ(overlay->styleSheet(), QString("QWidget{font-size:%1px;}").arg(ui()->getFontPixels()[0]));
        // The large class's window is taller than the test screen.
        if (row.size == FS_MIDDLE) {
            shoot("middle");
        }
    }
}

} // namespace

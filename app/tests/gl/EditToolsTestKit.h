#pragma once

// The main window on the display over the real scene and task thread, for
// the tests of the model editing tools at the left of the 3D view: clicks
// delivered to the view where a widget of the overlay lies (as a user's mouse
// would), values typed into the panels' fields, models loaded by the
// program's own flow, supports and drain holes put on them, screenshots.

#include <cmath>
#include <memory>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDir>
#include <QGLWidget>
#include <QGraphicsProxyWidget>
#include <QMouseEvent>
#include <QTest>
#include <QVector3D>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "EditMenu.h"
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
#include "ScreenGrab.h"
#include "Scene.h"
#include "SceneManager.h"
#include "SupportSlnMgr.h"
#include "TaskGenSupport.h"
#include "TaskMgr.h"
#include "TextMgr.h"
#include "TestMeshes.h"
#include "UiStateMgr.h"
#include "WindowTestKit.h"

namespace edittest {

using graph::ModelPtr;
using graph::ModelPtrs;
using wintest::settle;
using wintest::waitFor;

inline UiStateMgr* ui() { return Singleton<UiStateMgr>::instance(); }
inline TaskMgr* tasks() { return Singleton<TaskMgr>::instance(); }

// The enclosed volume of a model's mesh (its own coordinates).
inline double meshVolume(const ModelPtr& model)
{
    const auto mesh = graph::PublicFunc::modelToMeshModel(model);
    if (!mesh || !mesh->getModelMesh())
        return 0;
    const zqmesh::Mesh& m = *mesh->getModelMesh();
    double sum = 0;
    for (size_t i = 0; i + 2 < m.indices().size(); i += 3) {
        const zqmesh::Vector3& a = m.vertices()[m.indices()[i]];
        const zqmesh::Vector3& b = m.vertices()[m.indices()[i + 1]];
        const zqmesh::Vector3& c = m.vertices()[m.indices()[i + 2]];
        sum += (double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) -
                double(a.y) * (double(b.x) * c.z - double(b.z) * c.x) +
                double(a.z) * (double(b.x) * c.y - double(b.y) * c.x)) /
               6.0;
    }
    return std::abs(sum);
}

class EditToolsGl : public ::testing::Test {
protected:
    void SetUp() override
    {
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
        menu = overlay->editMenu();
        settle();
    }

    void TearDown() override
    {
        if (!window)
            return;
        waitFor([] { return !tasks()->isBusy(); });
        settle();
        window->view()->glWidget()->makeCurrent();
        QCoreApplication::removePostedEvents(mgr);
        tasks()->exit(20000);
        mgr->uninitialize();
        project->clearProject();
        // The scene outlives the test: a changed plate left here would make
        // a later test's close ask to save.
        project->newProject();
        Singleton<GraphMgr>::resetInstance();
        sceneMgr->destroy();
        window.reset();
    }

    // ---- The user's mouse on the view ----
    void send(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* vp = window->view()->viewport();
        QMouseEvent e(type, pos, vp->mapToGlobal(pos), button, buttons, mods);
        QApplication::sendEvent(vp, &e);
    }
    void clickView(QPoint pos, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        send(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, mods);
        send(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton, mods);
        send(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton, mods);
        settle();
    }
    // Where a point of a widget of the overlay lies in the view (the overlay
    // fills the scene, whose rectangle is the view's).
    QPoint inView(QWidget* w, QPoint local)
    {
        const QPointF scenePos = overlay->graphicsProxyWidget()->mapToScene(w->mapTo(overlay, local));
        return window->view()->mapFromScene(scenePos);
    }
    QPoint inView(QWidget* w) { return inView(w, w->rect().center()); }
    void click(QWidget* w) { clickView(inView(w)); }
    // A tool button is hit in its left square only.
    void click(ImgExpandBtn* b) { clickView(inView(b, QPoint(b->height() / 2, b->height() / 2))); }

    // A value typed into a panel's field and confirmed with Return.
    void type(QAbstractSpinBox* spin, const QString& text)
    {
        click(static_cast<QWidget*>(spin));
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, text);
        QTest::keyClick(spin, Qt::Key_Return);
        settle();
    }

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
    QPoint overCentre(const ModelPtr& model)
    {
        const zqmesh::AABB& box = model->aabb();
        return viewPixel((box.min + box.max) * 0.5f);
    }
    // Picks a model with a click on it; with Ctrl it joins the picks.
    void pick(const ModelPtr& model, bool add = false)
    {
        clickView(overCentre(model), add ? Qt::ControlModifier : Qt::NoModifier);
        EXPECT_TRUE(model->isPicked());
    }

    // ---- Models ----
    QString writeStl(const QString& name, const testkit::IndexedMesh& mesh)
    {
        const QString path = QDir(apptest::testTemp()).filePath(name);
        return testkit::writeBinaryStl(path.toStdString(), mesh) ? path : QString();
    }
    // A contour stack file of `layers` rectangles 10 × 6 mm.
    QString writeSlc(const QString& name, int layers = 8)
    {
        const QString path = QDir(apptest::testTemp()).filePath(name);
        auto data = std::make_shared<zqmesh::slc_data_t>();
        data->thickness = 0.5f;
        for (int layer = 0; layer < layers; ++layer)
            data->layers.push_back({{{0, 0}, {10, 0}, {10, 6}, {0, 6}, {0, 0}}});
        return zqmesh::MeshLoader::saveSlcModel(data, path.toStdString(), zqmesh::Matrix4::identity, nullptr,
                                                nullptr) == 0
                   ? path
                   : QString();
    }
    // Files loaded by the program's own flow, placed as it places them;
    // returns the new models.
    ModelPtrs load(const QStringList& files)
    {
        const ModelPtrs before = modelList();
        EXPECT_TRUE(Singleton<LoadDlgMgr>::instance()->loadFile(files));
        EXPECT_TRUE(
            waitFor([&] { return !tasks()->isBusy() && mgr->getModelCnt() == int(before.size()) + files.size(); }));
        settle();
        ModelPtrs added;
        for (const ModelPtr& m : modelList())
            if (std::find(before.begin(), before.end(), m) == before.end())
                added.push_back(m);
        return added;
    }
    // A box standing in the middle of the plate.
    ModelPtr loadBox(const QString& name, float x, float y, float z)
    {
        const ModelPtrs added = load({writeStl(name, testkit::box({-x / 2, -y / 2, 0}, {x / 2, y / 2, z}))});
        return added.size() == 1 ? added.front() : nullptr;
    }
    // A ball of radius 8 mm: its lower half needs supports.
    ModelPtr loadBall(const QString& name)
    {
        const ModelPtrs added = load({writeStl(name, testkit::uvSphere({0, 0, 8}, 8))});
        return added.size() == 1 ? added.front() : nullptr;
    }
    // Moves a model by (x, y) mm across the plate, out of the others' way.
    void shift(const ModelPtr& model, float x, float y)
    {
        model->translate(zqmesh::Vector3(x, y, 0), true);
        window->view()->viewport()->repaint();
        settle();
    }
    ModelPtrs modelList()
    {
        ModelPtrs list;
        mgr->getModelList(list);
        return list;
    }
    QVector3D sizeOf(const ModelPtr& model)
    {
        QVector3D min, max;
        mgr->getModelAabb({model}, min, max, false);
        return max - min;
    }
    QVector3D pickedPos()
    {
        float x = 0, y = 0, z = 0;
        mgr->getPickedModelPos(x, y, z);
        return {x, y, z};
    }
    QVector3D pickedSize()
    {
        float x = 0, y = 0, z = 0;
        mgr->getPickedModelSize(x, y, z);
        return {x, y, z};
    }

    // Automatic supports for `models`, made in the support mode by the
    // overlay's own task object; the box that tells they are finished is
    // answered, and the interface returns to model editing.
    void generateSupports(const ModelPtrs& models)
    {
        wintest::TaskLog prep(tasks());
        ui()->setUiMode(UM_SUPPORT, nullptr);
        ASSERT_TRUE(prep.waitStopped());
        settle();
        wintest::TaskLog log(tasks());
        auto done = apptest::answerModal(apptest::clickButton("OK"));
        OverlayMenu::s_supportTask->setArgs(models, SupportSlnMgr::currentSupportSln());
        ASSERT_TRUE(tasks()->doTask(OverlayMenu::s_supportTask));
        ASSERT_TRUE(log.waitStopped());
        ASSERT_TRUE(waitFor([&] { return done->answered; }));
        settle();
        // Leaving the supports unsaved asks whether to save them now.
        auto keep = apptest::answerModal(apptest::clickButton(TextMgr::text(TI_269_NO)));
        ui()->setUiMode(UM_EDIT_MODEL, nullptr);
        ASSERT_TRUE(waitFor([&] { return keep->answered; }));
        EXPECT_TRUE(keep->labels.contains(TextMgr::text(TI_349_SAVE_SUPPORTS_TO_THIS)));
        settle();
        ASSERT_FALSE(log.events.join(" ").contains("errored")) << log.events.join(" ").toStdString();
        ASSERT_TRUE(done->labels.contains("Support structures generation finished."));
        ASSERT_GT(mgr->getModelSupportCnt(models), 0);
    }
    // A drain hole in the middle of a model's top, as a click in hole mode
    // would put it; the interface stays in model editing.
    void addTopHole(const ModelPtr& model)
    {
        graph::HoleParam hole = window->view()->graphicsScene()->getMakeHoleParam();
        const QPoint p = overTop(model);
        mgr->setRenderMode(graph::RENDER_HOLE);
        const bool added = mgr->addHole(p.x(), window->view()->viewport()->height() - 1 - p.y(), hole, false);
        mgr->setRenderMode(graph::RENDER_MODEL);
        settle();
        ASSERT_TRUE(added);
    }

    // The window with its 3D picture and what is open over it, whatever else
    // lies over it on the display.
    void shoot(const QString& name)
    {
        settle();
        EXPECT_FALSE(apptest::saveScreenGrab(window.get(), name, apptest::openOver(window.get())).isEmpty());
    }

    std::unique_ptr<MainWindow> window;
    OverlayMenu* overlay = nullptr;
    EditMenu* menu = nullptr;
    GraphMgr* mgr = nullptr;
    graph::GraphFactory factory;
    std::unique_ptr<graph::ProjectManager> project{factory.createProjectManager()};
    std::unique_ptr<graph::SceneManager> sceneMgr{factory.createSceneManager()};
};

} // namespace edittest

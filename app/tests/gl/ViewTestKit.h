#pragma once

// The 3D view on the display over the real scene library: the view makes the
// OpenGL context (and the task thread's), the facade draws into it, models
// come from generated STL files.

#include <memory>

#include <QApplication>
#include <QDir>
#include <QGLWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "EditManager.h"
#include "GraphFactory.h"
#include "GraphMgr.h"
#include "GlTestContext.h"
#include "GraphSingleton.h"
#include "GraphicsScene.h"
#include "GraphicsView.h"
#include "ModelManager.h"
#include "ProjectManager.h"
#include "Scene.h"
#include "SceneManager.h"
#include "TaskMgr.h"
#include "TestMeshes.h"
#include "WindowTestKit.h"

namespace viewtest {

inline graph::Scene* scene() { return graph::Singleton<graph::Scene>::instance(); }

class ViewGl : public ::testing::Test {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    void SetUp() override
    {
        // The scene library keeps its shader programs from one test to the
        // next: every view shares with the test program's context.
        view = std::make_unique<GraphicsView>(nullptr, testkit::GlTestContext::processContext());
        ASSERT_TRUE(view->glWidget()->isValid());
        view->resize(kWidth, kHeight);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        view->glWidget()->makeCurrent();
        mgr = GraphMgr::instance();
        project->clearProject();
        wintest::settle();
    }

    void TearDown() override
    {
        if (view) {
            // The task thread ends before the scene its task may still read.
            Singleton<TaskMgr>::instance()->waitTask(60000);
            Singleton<TaskMgr>::resetInstance();
            view->glWidget()->makeCurrent();
            QCoreApplication::removePostedEvents(mgr);
            project->clearProject();
            Singleton<GraphMgr>::resetInstance();
            sceneMgr->destroy();
            view.reset();
        }
    }

    // Draws the view now and waits for the picture.
    void repaint()
    {
        view->viewport()->repaint();
        wintest::settle();
    }

    QString tempPath(const QString& name) const { return QDir(apptest::testTemp()).filePath(name); }

    // An STL box with its corner at the origin.
    QString boxFile(const QString& name, float x, float y, float z) const
    {
        const QString path = tempPath(name);
        return testkit::writeBinaryStl(path.toStdString(), testkit::box({0, 0, 0}, {x, y, z})) ? path : QString();
    }

    // A model file read by the library's loader, put into the scene and
    // centred on the plate.
    graph::ModelPtr addFile(const QString& path)
    {
        graph::ModelPtrs loaded;
        bool meshError = false;
        if (path.isEmpty() || models->loadModel(loaded, meshError, path, nullptr, nullptr) != 0 || loaded.size() != 1)
            return nullptr;
        edit->addModel(loaded, graph::ET_SECOND, false);
        mgr->centerAndPlatformModelList(loaded);
        return loaded.front();
    }

    // Moves a model by (x, y, z) in mm.
    static void moveBy(const graph::ModelPtr& model, float x, float y, float z)
    {
        model->translate(zqmesh::Vector3(x, y, z), true);
    }

    // The window point (origin bottom left, unrounded) over a scene point.
    static QPointF windowOf(const zqmesh::Vector3& p)
    {
        const zqmesh::Vector3 w = scene()->sceneToViewport(p);
        return QPointF(w.x, w.y);
    }

    std::unique_ptr<GraphicsView> view;
    GraphMgr* mgr = nullptr;
    graph::GraphFactory factory;
    std::unique_ptr<graph::ProjectManager> project{factory.createProjectManager()};
    std::unique_ptr<graph::SceneManager> sceneMgr{factory.createSceneManager()};
    std::unique_ptr<graph::ModelManager> models{factory.createModelManager()};
    std::unique_ptr<graph::EditManager> edit{factory.createEditManager()};
};

} // namespace viewtest

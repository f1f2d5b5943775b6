#pragma once

// The scene facade over the real scene library in a 640 x 480 view, with
// models from generated STL files and a log of the facade's signals, for
// the tests of its edits and long operations.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "EditManager.h"
#include "GlTestContext.h"
#include "GraphFactory.h"
#include "GraphMgr.h"
#include "GraphSingleton.h"
#include "MaterialManager.h"
#include "Model.h"
#include "ModelManager.h"
#include "Scene.h"
#include "SceneManager.h"
#include "TestMeshes.h"

namespace facadetest {

using graph::ModelPtr;
using graph::ModelPtrs;
using zqmesh::Vector3;
using SignalLog = std::vector<std::string>;

inline graph::Scene* scene() { return graph::Singleton<graph::Scene>::instance(); }

// The facade's argument-free signals, by name.
struct NamedSignal {
    const char* name;
    void (GraphMgr::*signal)();
};
inline const std::vector<NamedSignal>& namedSignals()
{
    static const std::vector<NamedSignal> list = {
        {"bracketChanged", &GraphMgr::bracketChanged},
        {"cutPosChanged", &GraphMgr::cutPosChanged},
        {"gcodeLoaded", &GraphMgr::gcodeLoaded},
        {"holeCntChanged", &GraphMgr::holeCntChanged},
        {"modelRepaired", &GraphMgr::modelRepaired},
        {"modelExtractShelled", &GraphMgr::modelExtractShelled},
        {"modelCntChanged", &GraphMgr::modelCntChanged},
        {"pickedModelChanged", &GraphMgr::pickedModelChanged},
        {"pickedModelMoved", &GraphMgr::pickedModelMoved},
        {"pickedModelRotated", &GraphMgr::pickedModelRotated},
        {"pickedModelScaled", &GraphMgr::pickedModelScaled},
        {"pickedSupportChanged", &GraphMgr::pickedSupportChanged},
        {"projLoaded", &GraphMgr::projLoaded},
        {"projStateUpdated", &GraphMgr::projStateUpdated},
        {"sceneUpdated", &GraphMgr::sceneUpdated},
        {"undoRedoEdit", &GraphMgr::undoRedoEdit},
    };
    return list;
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The triangle count a binary STL file declares, when its size agrees.
inline long stlTriangles(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 84)
        return -1;
    const QByteArray head = file.read(84);
    const quint32 count = quint32(uchar(head[80])) | quint32(uchar(head[81])) << 8 |
                          quint32(uchar(head[82])) << 16 | quint32(uchar(head[83])) << 24;
    return file.size() == 84 + 50 * qint64(count) ? long(count) : -1;
}

class FacadeGl : public ::testing::Test {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    void SetUp() override
    {
        gl = std::make_unique<testkit::GlTestContext>(kWidth, kHeight);
        ASSERT_TRUE(gl->isValid()) << gl->error().toStdString();
        mgr = Singleton<GraphMgr>::instance();
        project->clearProject();
        // The pick mode lives with the scene library beyond each scene; the
        // view sets it before every click, so each test starts from a plain one.
        mgr->setPickMode(graph::PICK_SINGLE);
        mgr->setViewport(0, 0, kWidth, kHeight);
        mgr->setHomeView();
        for (const NamedSignal& s : namedSignals())
            QObject::connect(mgr, s.signal, mgr, [this, name = s.name] { log.push_back(name); });
        QObject::connect(mgr, &GraphMgr::modelLoaded, mgr, [this] { log.push_back("modelLoaded"); });
    }

    void TearDown() override
    {
        if (gl && gl->isValid()) {
            // Results still queued go with the scene.
            QCoreApplication::removePostedEvents(mgr);
            project->clearProject();
            Singleton<GraphMgr>::resetInstance();
            sceneMgr->destroy();
        }
        gl.reset();
    }

    // The signals one operation sends; the scene is drawn first, as in the
    // view, so that no earlier repaint request is pending.
    SignalLog signalsOf(const std::function<void()>& operation)
    {
        mgr->render();
        log.clear();
        operation();
        return log;
    }

    QString tempPath(const QString& name) const { return QDir(apptest::testTemp()).filePath(name); }

    // An STL file of a box with its corner at the origin.
    QString boxFile(const QString& name, float x = 10, float y = 10, float z = 10) const
    {
        const QString path = tempPath(name + ".stl");
        return testkit::writeBinaryStl(path.toStdString(), testkit::box({0, 0, 0}, {x, y, z})) ? path : QString();
    }

    // A one-model file read by the library's loader, put on the plate centred at (x, y).
    ModelPtr addFile(const QString& path, float x, float y)
    {
        ModelPtrs loaded;
        bool meshError = false;
        if (path.isEmpty() || models->loadModel(loaded, meshError, path, nullptr, nullptr) != 0 || loaded.size() != 1)
            return nullptr;
        edit->addModel(loaded, graph::ET_SECOND, false);
        placeAt(loaded.front(), x, y);
        return loaded.front();
    }

    ModelPtr addBox(const QString& name, float x, float y, float sizeX = 10, float sizeY = 10, float sizeZ = 10)
    {
        return addFile(boxFile(name, sizeX, sizeY, sizeZ), x, y);
    }

    // A box with one face missing: its mesh has open edges.
    ModelPtr addOpenBox(const QString& name, float x, float y)
    {
        testkit::IndexedMesh open = testkit::gridBox({0, 0, 0}, {10, 10, 10}, 8);
        open.indices.resize(open.indices.size() - 3);
        const QString path = tempPath(name + ".stl");
        return testkit::writeBinaryStl(path.toStdString(), open) ? addFile(path, x, y) : nullptr;
    }

    static void placeAt(const ModelPtr& model, float x, float y)
    {
        const zqmesh::AABB& box = model->aabb();
        const Vector3 centre = (box.min + box.max) * 0.5f;
        model->translate(Vector3(x - centre.x, y - centre.y, -box.min.z), true);
    }

    static Vector3 centreOf(const ModelPtr& model)
    {
        const zqmesh::AABB& box = model->aabb();
        return (box.min + box.max) * 0.5f;
    }

    // The window point over a scene point.
    static QPoint at(const Vector3& p)
    {
        const Vector3 w = scene()->sceneToViewport(p);
        return QPoint(int(w.x + 0.5f), int(w.y + 0.5f));
    }

    static QPoint overTop(const ModelPtr& model)
    {
        const zqmesh::AABB& box = model->aabb();
        return at(Vector3((box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2, box.max.z));
    }

    // A drain hole of size 3 and the given depth added at the middle of the
    // model's top, as a click in hole mode would; the view goes back to models.
    bool addTopHole(const ModelPtr& model, float depth)
    {
        mgr->setRenderMode(graph::RENDER_HOLE);
        graph::HoleParam hole;
        hole.size = 3;
        hole.depth = depth;
        const QPoint top = overTop(model);
        const bool added = mgr->addHole(top.x(), top.y(), hole, false);
        mgr->setRenderMode(graph::RENDER_MODEL);
        return added;
    }

    // Picks the model as a click on its top would.
    bool pick(const ModelPtr& model)
    {
        const QPoint p = overTop(model);
        return mgr->pointPick(p.x(), p.y(), false) && model->isPicked();
    }

    std::unique_ptr<testkit::GlTestContext> gl;
    graph::GraphFactory factory;
    // The library's own managers beside the facade's: they share its scene.
    std::unique_ptr<graph::ProjectManager> project{factory.createProjectManager()};
    std::unique_ptr<graph::ModelManager> models{factory.createModelManager()};
    std::unique_ptr<graph::EditManager> edit{factory.createEditManager()};
    std::unique_ptr<graph::SceneManager> sceneMgr{factory.createSceneManager()};
    GraphMgr* mgr = nullptr;
    SignalLog log;
};

} // namespace facadetest

/*
 * Loads model files and answers queries over the process-wide scene for the model manager.
 * loadModel runs its work inside guardedRun with GuardKind::Load and picks a reader by the
 * lower-cased extension. For STL and OBJ it starts a lay-flat plane search on a second thread
 * while the mesh is checked and the model is built, and joins that thread before the model is
 * named and handed back. The queries skip null entries and return the matching pointers in new
 * lists. m_lastModelFile changes only after a load succeeds.
 */
#include "ModelManagerImpl.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <system_error>
#include <thread>
#include <string>
#include <vector>

#include "GraphSingleton.h"
#include "MeshLevel.h"
#include "MeshLoader.h"
#include "MeshModel.h"
#include "GraphTrace.h"
#include "GuardedRun.h"
#include "Plane.h"
#include "PublicFunc.h"
#include "RenderSlcData.h"
#include "ScaffoldInfo.h"
#include "Scene.h"
#include "SlcModel.h"
#include "Support.h"
#include "_3mfParser.h"

namespace graph {

namespace {

Scene* theScene() { return Singleton<Scene>::instance(); }

// Lay-flat: the resting plane is kept for the placement step unless the
// mesh already rests on that face. The search only reads the mesh, so it runs
// on a thread of its own beside the mesh check and the display lists, and
// the plane is stored once it is joined.
class RestingPlane {
public:
    explicit RestingPlane(const zqmesh::Mesh& mesh)
    {
        try {
            // The thread captures this and the mesh by reference, so the mesh must outlive the
            // object. If no thread can start, std::thread throws system_error and the search runs
            // in the constructor instead.
            m_thread = std::thread([this, &mesh] { search(mesh); });
        } catch (const std::system_error&) {
            search(mesh); // no thread to be had: here
        }
    }
    ~RestingPlane()
    {
        // Joining here means that an exception thrown between construction and store never
        // destroys a joinable thread, which would call std::terminate.
        if (m_thread.joinable())
            m_thread.join();
    }
    void store(zqmesh::Mesh& mesh)
    {
        if (m_thread.joinable())
            m_thread.join();
        // An exception from the search is rethrown on the calling thread.
        if (m_failed)
            std::rethrow_exception(m_failed);
        // A normal whose z is within 1e-5 of -1 means the mesh already rests on that face, so no
        // plane is kept; for example, z = -0.999995 differs by 5e-6 and is skipped.
        if (m_found && std::fabs(-1.0f - m_plane.normal.z) > 1e-5f)
            mesh.setMaxPlane(m_plane);
    }

private:
    void search(const zqmesh::Mesh& mesh)
    {
        try {
            m_found = zqmesh::MeshLevel::getLevelPlane(mesh, m_plane);
        } catch (...) {
            m_failed = std::current_exception();
        }
    }

    zqmesh::Plane m_plane;
    bool m_found = false;
    std::exception_ptr m_failed;
    std::thread m_thread;
};

} // namespace

// ---- Loading ----

int ModelManagerImpl::loadModel(ModelPtrs& models, bool& meshError, const QString& path, zqmesh::ProgressCallback cb,
                                void* user)
{
    // This is reset before the guarded work, so a failed or throwing load reports no defects.
    meshError = false;
    return guardedRun(GuardKind::Load, [&]() -> int {
        const std::string file = path.toUtf8().toStdString();
        const std::string ext = PublicFunc::toLower(PublicFunc::getFileExt(file));
        const std::string fileName = PublicFunc::getFileName(file);
        Scene* scene = theScene();

        if (ext == "stl" || ext == "obj") {
            std::shared_ptr<zqmesh::Mesh> mesh = zqmesh::MeshLoader::loadMesh(file, cb, user);
            if (!mesh) {
                std::printf("Fail To Load Model From File(%s)!\n", file.c_str());
                return 1;
            }
            trace("read");
            // The search starts right after reading, so it overlaps the mesh check and the model
            // construction. It is declared after mesh and is therefore destroyed first.
            RestingPlane resting(*mesh);
            meshError = isMeshError(mesh);
            trace("mesh check");
            PublicFunc::printLog("ModelManagerImpl.cpp", __LINE__, "End check error\n");
            auto model = std::make_shared<MeshModel>(mesh);
            trace("display lists");
            // This joins the search before the model is named. A search exception rethrown here
            // leaves the lambda, and the model is dropped.
            resting.store(*mesh);
            trace("lay-flat search");
            scene->setModelFileInfo(model, fileName, -1);
            model->setErrorFlag(meshError ? EF_DEFECTS : EF_SOUND);
            models.push_back(model);
            m_lastModelFile = path;
            return 0;
        }
        if (ext == "3mf") {
            std::vector<std::shared_ptr<MeshModel>> loaded;
            if (_3mfParser().loadModels(loaded, path) != 0) {
                std::printf("Fail To Load Models From File(%s)!\n", file.c_str());
                return 1;
            }
            for (const auto& model : loaded) {
                scene->setModelFileInfo(model, fileName, -1);
                models.push_back(model);
                // meshError becomes true if any loaded model carries EF_DEFECTS.
                if (model->errorFlag() == EF_DEFECTS)
                    meshError = true;
            }
            m_lastModelFile = path;
            return 0;
        }
        if (ext == "slc") {
            // Contour data get no mesh check, so meshError stays false.
            std::shared_ptr<zqmesh::slc_data_t> data = zqmesh::MeshLoader::loadSlcModel(file, cb, user);
            if (!data)
                return 1;
            auto model = std::make_shared<SlcModel>();
            model->setData(std::make_shared<RenderSlcData>(data));
            scene->setModelFileInfo(model, fileName, -1);
            m_lastModelFile = path;
            models.push_back(model);
            return 0;
        }
        std::printf("Unsupport File Type(%s)!\n", ext.c_str());
        // The output list is left unchanged.
        return 4;
    });
}

// ---- Queries ----

int ModelManagerImpl::removeMesh(const ModelPtr& model)
{
    // A null model is ignored, and the result is 0 either way.
    if (model)
        theScene()->removeModel(model);
    return 0;
}

ExtruderType ModelManagerImpl::getMeshExtruder(const ModelPtr& model)
{
    return model ? model->extruder() : ET_DEFAULT;
}

ModelPtrs ModelManagerImpl::getHoleModels()
{
    ModelPtrs out;
    for (const ModelPtr& model : theScene()->getModel(true))
        if (model && !model->holes().empty())
            out.push_back(model);
    return out;
}

bool ModelManagerImpl::setMeshExtruder(const ModelPtr& model, const ExtruderType& type)
{
    if (model)
        model->setExtruder(type);
    // The result comes from the scene's pending update type, whether or not model was null.
    return theScene()->updateType() != UT_NONE;
}

ModelPtrs ModelManagerImpl::getExtruderTypeMesh(const ExtruderType& type, bool topLevelOnly)
{
    ModelPtrs out;
    for (const ModelPtr& model : theScene()->getModel(topLevelOnly))
        if (model && (type == ET_DEFAULT || model->extruder() == type))
            out.push_back(model);
    return out;
}

ModelPtrs ModelManagerImpl::getSlcModel(bool topLevelOnly)
{
    ModelPtrs out;
    for (const ModelPtr& model : theScene()->getModel(topLevelOnly))
        if (model && PublicFunc::isSlcModel(model))
            out.push_back(model);
    return out;
}

ModelPtrs ModelManagerImpl::getScaffoldModel() { return theScene()->getScaffoldModels(); }

bool ModelManagerImpl::isExtruderUsed(const ExtruderType& type)
{
    for (const ModelPtr& model : theScene()->getModel(false)) {
        if (!model)
            continue;
        // An unset extruder counts as the second one.
        if (model->extruder() == type || (type == ET_SECOND && model->extruder() == ET_DEFAULT))
            return true;
    }
    return false;
}

QStringList ModelManagerImpl::getSupportedMeshExt() { return {"stl", "obj", "3mf"}; }
QStringList ModelManagerImpl::getSupportedGcodeExt() { return {"g"}; }
QStringList ModelManagerImpl::getSupportedGcodeExtEx() { return {"gx"}; }
QStringList ModelManagerImpl::getSupportedDlpExt() { return {"svgx"}; }
QStringList ModelManagerImpl::getSupportedZlgExt() { return {"zlg"}; }
QStringList ModelManagerImpl::getSupportedSlcExt() { return {"slc"}; }
QStringList ModelManagerImpl::getSupportedX3GExt() { return {"x3g"}; }
QString ModelManagerImpl::getLastModelFile() { return m_lastModelFile; }

int ModelManagerImpl::getSupportCount(const ModelPtr& model)
{
    return model ? static_cast<int>(model->supports().size()) : 0;
}

void ModelManagerImpl::getSupportPartCount(int& topTips, int& bottomTips, int& others, const ModelPtr& model)
{
    // All three counts are zeroed first, so a null model yields zeros.
    topTips = bottomTips = others = 0;
    if (!model)
        return;
    for (const SupportPtr& support : model->supports()) {
        if (!support)
            continue;
        int t = 0, b = 0, o = 0;
        // Each support's nest counts are added to the totals; null supports are skipped.
        support->getNestPartCount(t, b, o);
        topTips += t;
        bottomTips += b;
        others += o;
    }
}

int ModelManagerImpl::getModelType(const ModelPtr& model) { return model && PublicFunc::isSlcModel(model) ? 1 : 0; }

void ModelManagerImpl::removeUnrenderableModel()
{
    // From the level that holds each one: removeModel alone looks only at the
    // top level and would leave the lower levels' models in place.
    Scene* scene = theScene();
    for (ScaffoldInfo& level : scene->scaffolds()) {
        // The list is copied because removeModel changes level.models, which would invalidate the
        // range being iterated.
        const ModelPtrs models = level.models;
        for (const ModelPtr& model : models)
            if (model && model->isUnrenderable())
                scene->removeModel(level, model);
    }
}

int ModelManagerImpl::getHoleCount(const ModelPtr& model)
{
    return model ? static_cast<int>(model->holes().size()) : 0;
}

bool ModelManagerImpl::getModelInfo(const ModelPtr& model, QString& name, bool& picked)
{
    if (!model)
        return false;
    name = QString::fromStdString(model->name());
    picked = model->isPicked();
    // The picked state is the result, so an unpicked model returns false even though name and
    // picked were filled.
    return picked;
}

} // namespace graph

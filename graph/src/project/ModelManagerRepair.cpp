// The mesh check and the bridge to the repair library: repairs run on the
// task thread into pending meshes, which updateMesh installs on the GUI thread.
#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

#include "GraphSingleton.h"
#include "MeshModel.h"
#include "GuardedRun.h"
#include "ModelManagerImpl.h"
#include "PublicFunc.h"
#include "RepairMeshData.h"
#include "RepairModel.h"
#include "Scene.h"
#include "_3mfParser.h"

namespace graph {

// Checks meshes for being closed and consistently oriented, and repairs mesh models through the
// repair library in two steps. repairMesh copies each model's mesh into the library's flat arrays,
// repairs it and converts the result back. It stores the result in m_pendingMeshes under
// m_pendingMutex, keyed by model. updateMesh later takes each pending mesh out and swaps its
// arrays into the model's own mesh, then checks it again. The check's outcome is cached on the
// model as an error flag. The static_assert backs the casts between Vector3 arrays and packed
// float arrays used both ways.
static_assert(sizeof(zqmesh::Vector3) == 3 * sizeof(float), "vertices are copied as packed floats");

namespace {

template <class T>
void releaseVector(std::vector<T>& v)
{
    // Swapping with an empty vector returns the storage, which clear() would keep.
    std::vector<T>().swap(v);
}

} // namespace

bool ModelManagerImpl::isMeshError(const std::shared_ptr<zqmesh::Mesh>& mesh)
{
    // sound starts true, so a check that throws leaves the mesh reported as sound.
    bool sound = true;
    try {
        _3mfParser().isManifoldAndOriented(mesh, sound);
    } catch (const std::bad_alloc& e) {
        std::printf("Bad Alloc: %s\n", e.what());
    } catch (const std::runtime_error& e) {
        std::printf("Runtime Error: %s\n", e.what());
    } catch (const std::exception& e) {
        std::printf("Exception: %s\n", e.what());
    } catch (...) {
        std::printf("Unknown Error!\n");
    }
    return !sound;
}

bool ModelManagerImpl::isMeshError(const ModelPtr& model)
{
    std::shared_ptr<MeshModel> meshModel = PublicFunc::modelToMeshModel(model);
    if (!meshModel)
        return false;
    // The cached flags answer directly; any other flag runs the check once and stores the result.
    if (meshModel->errorFlag() == EF_DEFECTS)
        return true;
    if (meshModel->errorFlag() == EF_SOUND)
        return false;
    const bool defects = isMeshError(meshModel->getModelMesh());
    meshModel->setErrorFlag(defects ? EF_DEFECTS : EF_SOUND);
    return defects;
}

void ModelManagerImpl::constructRepairMeshData(zqrepair::_s_mesh_data& data, const std::shared_ptr<MeshModel>& model)
{
    // data is left unchanged for a null model or a model without a mesh.
    if (!model || !model->getModelMesh())
        return;
    const zqmesh::Mesh& mesh = *model->getModelMesh();
    const auto* positions = reinterpret_cast<const float*>(mesh.vertices().data());
    const auto* normals = reinterpret_cast<const float*>(mesh.normals().data());
    // Each Vector3 becomes three floats, so 100 vertices give 300 floats.
    data.vertices.assign(positions, positions + 3 * mesh.vertices().size());
    data.normals.assign(normals, normals + 3 * mesh.normals().size());
    data.indices.assign(mesh.indices().begin(), mesh.indices().end());
}

bool ModelManagerImpl::convertRepairMesh(zqmesh::Mesh& mesh, const zqrepair::_s_mesh_data& data)
{
    // Cleared first, so every false return leaves mesh empty.
    mesh.vertices().clear();
    mesh.normals().clear();
    mesh.indices().clear();

    // The repair library's output is checked like a file: whatever it holds,
    // nothing here reads outside its arrays.
    const size_t indexCount = data.indices.size();
    const size_t vertexCount = data.vertices.size() / 3;
    // The normals hold three floats per triangle, one float per index: 9 indices need 9 normal
    // floats. The vertex cap keeps the uint32 remap indices in range.
    if (data.vertices.size() % 3 != 0 || indexCount % 3 != 0 || data.normals.size() != indexCount ||
        vertexCount > std::numeric_limits<uint32_t>::max())
        return false;
    uint32_t largest = 0;
    // Every index is checked against the vertex count, and the largest is kept to choose between
    // the two copy paths.
    for (uint32_t index : data.indices) {
        if (index >= vertexCount)
            return false;
        largest = std::max(largest, index);
    }

    const auto* normals = reinterpret_cast<const zqmesh::Vector3*>(data.normals.data());
    // There is one normal per triangle: indexCount / 3.
    mesh.normals().assign(normals, normals + indexCount / 3);
    const auto* positions = reinterpret_cast<const zqmesh::Vector3*>(data.vertices.data());

    // This path checks only the top vertex. An unused vertex below the largest index is kept, and
    // an empty mesh also takes this path.
    if (vertexCount == 0 || largest == vertexCount - 1) {
        mesh.vertices().assign(positions, positions + vertexCount);
        mesh.indices() = data.indices;
        return true;
    }

    // Unused vertices go; the rest keep the order of their first use and
    // stay shared.
    constexpr uint32_t kUnseen = std::numeric_limits<uint32_t>::max();
    // For example, indices 7,2,7 over 8 vertices map vertex 7 to 0 and vertex 2 to 1. They become
    // 0,1,0, and the other six vertices are dropped.
    std::vector<uint32_t> remap(vertexCount, kUnseen);
    mesh.vertices().reserve(vertexCount);
    mesh.indices().resize(indexCount);
    for (size_t i = 0; i < indexCount; ++i) {
        const uint32_t old = data.indices[i];
        if (remap[old] == kUnseen) {
            remap[old] = static_cast<uint32_t>(mesh.vertices().size());
            mesh.vertices().push_back(positions[old]);
        }
        mesh.indices()[i] = remap[old];
    }
    return true;
}

int ModelManagerImpl::repairMesh(const ModelPtrs& models, zqmesh::ProgressCallback cb, void* user)
{
    std::printf("Repair Mesh\n");
    // result becomes 1 on the first failure, but the loop still goes on to the remaining models.
    int result = 0;
    // What this run stored: a failed run takes its entries back, since the
    // back end then never calls updateMesh and they would keep their models.
    std::vector<std::pair<std::shared_ptr<MeshModel>, std::shared_ptr<zqmesh::Mesh>>> stored;

    const int caught = guardedRun(GuardKind::Save, [&]() -> int {
        for (const ModelPtr& model : models) {
            std::shared_ptr<MeshModel> meshModel = model ? PublicFunc::modelToMeshModel(model) : nullptr;
            if (!meshModel)
                continue;
            zqrepair::_s_mesh_data in;
            constructRepairMeshData(in, meshModel);
            // in's arrays are freed after RepairModel is built from them and before repairAuto
            // runs.
            zqrepair::RepairModel repair(in);
            releaseVector(in.vertices);
            releaseVector(in.normals);
            releaseVector(in.indices);

            zqrepair::_s_mesh_data out;
            // A nonzero result marks failure, but the output is still converted and stored below.
            if (repair.repairAuto(out, cb, user) != 0) {
                std::printf("Repair Model Fail\n");
                result = 1;
            }
            auto repaired = std::make_shared<zqmesh::Mesh>();
            if (out.vertices.empty() || out.normals.empty() || out.indices.empty() ||
                !convertRepairMesh(*repaired, out)) {
                std::printf("Repair Model Fail\n");
                result = 1;
                // A conversion that fails stores an empty mesh, which updateMesh skips.
                repaired = std::make_shared<zqmesh::Mesh>();
            }
            stored.emplace_back(meshModel, repaired);
            std::lock_guard<std::mutex> lock(m_pendingMutex);
            // Keyed by model, so a second repair of the same model replaces the earlier pending
            // mesh.
            m_pendingMeshes[meshModel] = repaired;
        }
        return result;
    });
    // An exception's code from guardedRun replaces the loop's own result.
    if (caught != 0)
        result = caught;
    std::printf("End repair Mesh\n");

    // On failure every entry from this run goes, the successful ones included.
    if (result != 0) {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        for (const auto& entry : stored) {
            auto it = m_pendingMeshes.find(entry.first);
            // An entry is erased only if it still holds this run's mesh, so a newer run's mesh for
            // the same model stays.
            if (it != m_pendingMeshes.end() && it->second == entry.second)
                m_pendingMeshes.erase(it);
        }
    }
    return result;
}

bool ModelManagerImpl::updateMesh(const ModelPtrs& models)
{
    Scene* scene = Singleton<Scene>::instance();
    for (const ModelPtr& model : models) {
        std::shared_ptr<MeshModel> meshModel = model ? PublicFunc::modelToMeshModel(model) : nullptr;
        if (!meshModel)
            continue;
        std::shared_ptr<zqmesh::Mesh> pending;
        {
            std::lock_guard<std::mutex> lock(m_pendingMutex);
            auto it = m_pendingMeshes.find(meshModel);
            if (it == m_pendingMeshes.end())
                continue;
            // The mesh is moved out under the lock and installed after it is released, so the lock
            // is held only for the lookup.
            pending = std::move(it->second);
            m_pendingMeshes.erase(it);
        }
        const std::shared_ptr<zqmesh::Mesh>& mesh = meshModel->getModelMesh();
        // An empty result of a failed repair never replaces a model's geometry.
        if (!pending || !mesh || pending->vertices().empty() || pending->indices().empty())
            continue;

        // In the shared mesh object: every duplicate holding it changes too.
        mesh->vertices().swap(pending->vertices());
        mesh->normals().swap(pending->normals());
        mesh->indices().swap(pending->indices());
        try {
            meshModel->updateMesh();
        } catch (const std::bad_alloc& e) {
            // The model is marked unrenderable; removeUnrenderableModel takes it out.
            std::printf("Bad Alloc: %s\n", e.what());
        }
        // The check runs on the new geometry and its outcome replaces the cached flag.
        meshModel->setErrorFlag(isMeshError(mesh) ? EF_DEFECTS : EF_SOUND);
        meshModel->clearErrorEdges();

        // The other models on the same mesh: their cached boxes describe the
        // old geometry.
        for (const ModelPtr& other : scene->getModel(false)) {
            std::shared_ptr<MeshModel> sharing = other ? PublicFunc::modelToMeshModel(other) : nullptr;
            if (sharing && sharing != meshModel && sharing->getModelMesh() == mesh)
                sharing->needUpdateAABB();
        }
    }
    // Returns true on every path, including when nothing was pending.
    return true;
}

bool ModelManagerImpl::hasPendingMesh(const std::shared_ptr<MeshModel>& model) const
{
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    // Locked because repairMesh writes the map from the task thread.
    return m_pendingMeshes.count(model) != 0;
}

size_t ModelManagerImpl::pendingMeshCount() const
{
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    return m_pendingMeshes.size();
}

} // namespace graph

#pragma once

// 3MF packages through lib3mf's C interface: models in and out, and the
// program's test of whether a mesh is closed and consistently wound.
// lib3mf's own header stays out of this one (it defines BOOL, DWORD and the
// like in the global namespace); its handles are plain pointers here.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Matrix4.h"
#include "Mesh.h"
#include "Vector3.h"

namespace graph {

class MeshModel;

// Owns one lib3mf object (model, reader, writer, iterator, build item,
// resource, component) and releases it when it goes. Move-only, null-safe.
// lib3mf hands its objects out as `PLib3MFBase*`, that is `void**`.
class NMRAutoPtr {
public:
    using Handle = void**;

    NMRAutoPtr() = default;
    explicit NMRAutoPtr(Handle handle) : m_handle(handle) {}
    NMRAutoPtr(const NMRAutoPtr&) = delete;
    NMRAutoPtr& operator=(const NMRAutoPtr&) = delete;
    NMRAutoPtr(NMRAutoPtr&& other) noexcept : m_handle(other.m_handle) { other.m_handle = nullptr; }
    NMRAutoPtr& operator=(NMRAutoPtr&& other) noexcept;
    ~NMRAutoPtr() { reset(); }

    Handle get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }
    void reset(Handle handle = nullptr);
    // For lib3mf's out-parameters: releases what is held first.
    Handle* out()
    {
        reset();
        return &m_handle;
    }

private:
    Handle m_handle = nullptr;
};

class _3mfParser {
public:
    // One placed mesh of a loaded file, before any scene model exists (no
    // OpenGL needed): the shared mesh, its placement in millimetres and
    // lib3mf's answer whether the mesh is manifold and oriented.
    struct PlacedMesh {
        std::shared_ptr<zqmesh::Mesh> mesh;
        zqmesh::Matrix4 placement;
        bool sound = true;
    };

    // What one file may expand to. A few kilobytes of nested or repeated
    // components could otherwise overflow the stack or make millions of
    // models; such a file is refused.
    static constexpr unsigned kMaxDepth = 32;
    static constexpr size_t kMaxModels = 10000;
    static constexpr uint64_t kMaxPlacedTriangles = 500000000;
    static constexpr size_t kMaxVisits = 1000000;
    // lib3mf refuses coordinates of a larger magnitude.
    static constexpr float kFarCoordinate = 1e9f;

    // True when the lib3mf found at run time speaks interface version 1.
    bool checkInterface() const;

    // 0 read, 1 library not usable, 2 the file could not be read (or expands
    // past the limits above), 3 no mesh model came out of it. New models are
    // appended to `out`; on a refusal nothing is appended.
    int loadModels(std::vector<std::shared_ptr<MeshModel>>& out, const QString& path);
    // The same load up to the plain records.
    int loadPlacements(std::vector<PlacedMesh>& out, const QString& path);

    // 0 written, 1 library not usable, 2 the lib3mf model could not be built,
    // 3 the file could not be written. One mesh object per distinct mesh, one
    // build item per pair.
    int saveModels(const zqmesh::MeshList& meshes, const QString& path);

    // lib3mf's answer for the mesh, found without handing it over: 0 tested
    // (`sound` holds the answer), 1 library not usable, 3 lib3mf would refuse
    // the geometry. `sound` is true on every failure.
    int isManifoldAndOriented(const std::shared_ptr<zqmesh::Mesh>& mesh, bool& sound);

    // ---- Steps of the load, open to the tests and benchmarks ----
    bool readModel(NMRAutoPtr& model, const QString& path);
    // Walks the build items of a model in memory into records; false when
    // nothing came out or the model was refused (refused() tells which).
    bool convertModel(const NMRAutoPtr& model, std::vector<PlacedMesh>& out);
    bool refused() const { return m_refused; }

    // A lib3mf transform (three rows of four) as a matrix, scaled from the
    // model unit to millimetres (the translation is left as written).
    static zqmesh::Matrix4 convertMatrix(const float (&rows)[3][4], unsigned unit);

private:
    struct CachedMesh {
        std::shared_ptr<zqmesh::Mesh> mesh; // null: the object is left out
        bool sound = true;
    };

    bool convertObject(NMRAutoPtr::Handle object, const zqmesh::Matrix4& placement, unsigned depth,
                       std::vector<PlacedMesh>& out);
    const CachedMesh& convertMesh(NMRAutoPtr::Handle meshObject);
    bool refuse(const char* what);

    // A package as lib3mf writes it, through its write and seek callbacks.
    struct MemoryPackage {
        std::vector<unsigned char> bytes;
        uint64_t position = 0;
        bool failed = false;
        static uint32_t write(unsigned char* data, uint32_t count, void* user);
        static uint32_t seek(uint64_t position, void* user);
    };

    bool convertModel(const zqmesh::MeshList& meshes, NMRAutoPtr& model);
    bool writeModel(const NMRAutoPtr& model, const QString& path);
    // lib3mf's result of adding `mesh` to `model` as `object`.
    unsigned convertObject(const NMRAutoPtr& model, const std::shared_ptr<zqmesh::Mesh>& mesh, NMRAutoPtr& object,
                           bool clean);
    const zqmesh::Vector3* convertVertex(const zqmesh::Mesh& mesh, unsigned& count, bool clean);
    const uint32_t* convertIndex(const zqmesh::Mesh& mesh, unsigned& count, bool clean);

    // Save: the cleaned copies handed to lib3mf when a mesh needs cleaning.
    std::vector<zqmesh::Vector3> m_vertexBuffer;
    std::unordered_set<uint32_t> m_farVertices;
    std::vector<uint32_t> m_indexBuffer;

    // Load: meshes already read, by lib3mf resource id.
    std::unordered_map<uint32_t, CachedMesh> m_meshCache;
    size_t m_models = 0;
    uint64_t m_placedTriangles = 0;
    size_t m_visits = 0;
    bool m_refused = false;
};

} // namespace graph

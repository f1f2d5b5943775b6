#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "ModelObstacles.h"
#include "SliceData.h"
#include "SupportPolygon.h"
#include "SupportRecords.h"
#include "SupportTriMesh.h"

namespace support {

struct BoxedPath {
    AABB2i aabb;
    ClipperLib::Path path;
};

// One polygon with holes: the outer boundary first, then its holes, each boxed.
using PathPolygon = std::vector<BoxedPath>;

// One model's outline in one layer.
struct ModelOutline {
    int32_t id = 0;
    AABB2i aabb; // union of the outer boxes
    std::vector<PathPolygon> polygons;
};

// The layer slices of the last sliced models, kept between support
// operations, with per-layer collision outlines (exact and grown by the room
// a post needs) for fast point queries. One process-wide instance
// (Singleton<ModelSliceData>).
class ModelSliceData {
public:
    ModelSliceData() = default;

    // Reslices when needReslice says so, reporting inside [begin, end].
    void sliceModel(const ModelInfo& models, const SupportParam& param, ProgressCallback callback, void* context,
                    int begin, int end);
    // False only for the same meshes and contour stacks (by identity) with
    // the same matrices and layer height.
    bool needReslice(const ModelInfo& models, const SupportParam& param) const;
    // Rebuilds the outlines when the slices or the post and base sizes changed.
    int optimizeData(const SupportParam& param, ProgressCallback callback, void* context, int begin, int end);
    bool needOptimize(const SupportParam& param);

    // Inside the exact or the grown outline of the layer; `id` gets the model index.
    bool isPointInPolygon(const ClipperLib::IntPoint& p, int layer, bool grown, int& id) const;
    // Inside the outline of the layer grown by offsetMM millimetres.
    bool isPointInPolygon(const ClipperLib::IntPoint& p, int layer, float offsetMM, int& id) const;
    static bool isPointInPolygon(const ClipperLib::IntPoint& p, const PathPolygon& polygon);

    static void updatePathPolygons(const ClipperLib::Paths& paths, std::vector<PathPolygon>& out);
    static void updateAABB(const std::vector<PathPolygon>& polygons, AABB2i& box);
    AABB2i layerAABB(int layer, int64_t margin) const;
    // The sliced models' triangles for exact clearance tests, built on first
    // use after a slicing; null when the models have no triangle meshes.
    const ModelObstacles* obstacles() const;

    // The inner surface of a wall of param.shellThickness inside the first
    // mesh of `models`: world millimetres, faces pointing into the cavity,
    // vertices and indices only, with the identity matrix. Reslices the cache
    // (callers clearup afterwards). A ShellResult; `out` changes only on SR_DONE.
    int makeInteriorShell(const ModelInfo& models, std::pair<std::shared_ptr<zqmesh::Mesh>, zqmesh::Matrix4>& out,
                          const SimpleHollowParam& param, ProgressCallback callback, void* context, int progressBegin,
                          int progressEnd);

    // Releases the slices, outlines and model references; the stored layer
    // height and derived sizes stay.
    void clearup();

    const SliceData& sliceData() const { return m_sliceData; }
    SliceData& sliceData() { return m_sliceData; }
    const ModelInfo& models() const { return m_models; }
    float layerHeight() const { return m_layerHeight; }
    int layerCount() const { return static_cast<int>(m_sliceData.layers.size()); }
    bool isEmpty() const { return m_sliceData.layers.empty(); }
    const std::vector<std::vector<ModelOutline>>& outlines() const { return m_outlines; }
    const std::vector<std::vector<ModelOutline>>& grownOutlines() const { return m_grownOutlines; }
    const std::vector<AABB2i>& layerBoxes() const { return m_layerBoxes; }
    int64_t postOffset() const { return m_postOffset; }
    int64_t baseOffset() const { return m_baseOffset; }
    int32_t baseLayers() const { return m_baseLayers; }

private:
    // Outlines grown by one offset, per layer, built on first query.
    struct OffsetCache {
        std::vector<bool> built;
        std::vector<std::vector<ModelOutline>> layers;
    };
    const std::vector<ModelOutline>& offsetOutlines(int layer, int64_t offset) const;

    bool m_dirty = false;
    float m_layerHeight = 0.0f;
    int64_t m_postOffset = 0;
    int64_t m_baseOffset = 0;
    int32_t m_baseLayers = 1;
    SliceData m_sliceData;
    // Kept across slicings (clearup leaves it): see TriMeshScratch.
    TriMeshScratch m_meshScratch;
    std::vector<AABB2i> m_layerBoxes;
    ModelInfo m_models;
    std::vector<std::vector<ModelOutline>> m_outlines;
    std::vector<std::vector<ModelOutline>> m_grownOutlines;
    mutable std::map<int64_t, OffsetCache> m_offsetCache;
    // Kept across slicings like the mesh scratch: its arrays are refilled.
    mutable std::unique_ptr<ModelObstacles> m_obstacles;
    mutable bool m_obstaclesBuilt = false;
};

} // namespace support

/*
 * Caches the layer slices of the current models and turns them into per-layer collision outlines
 * for point tests. sliceModel slices only when needReslice finds changed meshes, contour stacks,
 * matrices or layer height, and it marks the data dirty. optimizeData then rebuilds the exact and
 * grown outlines and the layer boxes when needOptimize sees that dirty flag or changed post or
 * base offsets. Point queries go through findContaining, over exact outlines, grown outlines or
 * outlines grown on demand by offsetOutlines. obstacles builds the triangle tests once per
 * slicing, and clearup drops slices, outlines and model references.
 */
#include "ModelSliceData.h"

#include <cmath>
#include <cstdio>

#include "SupportParallel.h"
#include "SupportSlicer.h"
#include "SupportTriMesh.h"

namespace support {

namespace {

// Both tolerances go only to the Slicer constructor in sliceModel.
constexpr int kAreaTolerance = 250;
constexpr int kDistanceTolerance = 50;

// Exact comparison of all sixteen entries, so even a rounding difference in a matrix forces a
// reslice.
bool sameMatrix(const zqmesh::Matrix4& a, const zqmesh::Matrix4& b)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (a[r][c] != b[r][c])
                return false;
    return true;
}

int64_t mmToUnits(float mm)
{
    // Integer units of 1/10000 mm, rounded to nearest: 0.25 mm gives 2500 and 0.00004 mm gives 0.
    return std::llround(static_cast<double>(mm) * 10000.0);
}

// The model id of the first outline holding the point.
bool findContaining(const std::vector<ModelOutline>& records, const ClipperLib::IntPoint& p, int& id)
{
    // Records are scanned in order and the first hit wins; the box test skips records cheaply. On
    // a miss `id` is left unchanged.
    for (const ModelOutline& record : records) {
        if (!record.aabb.contains(p))
            continue;
        for (const PathPolygon& polygon : record.polygons)
            if (ModelSliceData::isPointInPolygon(p, polygon)) {
                id = record.id;
                return true;
            }
    }
    return false;
}

// One model's outline in a layer grown by d units.
ModelOutline grownOutline(const SliceRecord& record, int64_t d)
{
    ModelOutline out;
    out.id = record.id;
    ClipperLib::Paths grown;
    // The offset takes an int, so d is narrowed here; the result is rebuilt into boxed polygons
    // like the exact outline.
    Polygon::offset(record.polygons, static_cast<int>(d), grown);
    ModelSliceData::updatePathPolygons(grown, out.polygons);
    ModelSliceData::updateAABB(out.polygons, out.aabb);
    return out;
}

} // namespace

bool ModelSliceData::needReslice(const ModelInfo& models, const SupportParam& param) const
{
    // Counts are compared first. Each new mesh then needs some cached mesh with the same identity
    // and matrix. The match is not one-to-one, so a repeated entry can pair with a single cached
    // one.
    if (models.meshes.size() != m_models.meshes.size() || models.slcs.size() != m_models.slcs.size())
        return true;
    if (std::fabs(m_layerHeight - param.layerHeight) > 0.001f)
        return true;
    for (const MeshInfo& e : models.meshes) {
        bool found = false;
        for (const MeshInfo& c : m_models.meshes)
            if (c.model.first == e.model.first && sameMatrix(c.model.second, e.model.second)) {
                found = true;
                break;
            }
        if (!found)
            return true;
    }
    for (const SlcInfo& e : models.slcs) {
        bool found = false;
        for (const SlcInfo& c : m_models.slcs)
            if (c.slc == e.slc && sameMatrix(c.matrix, e.matrix)) {
                found = true;
                break;
            }
        if (!found)
            return true;
    }
    return false;
}

void ModelSliceData::sliceModel(const ModelInfo& models, const SupportParam& param, ProgressCallback callback,
                                void* context, int begin, int end)
{
    if (!needReslice(models, param))
        return;
    // Old slices, outlines and obstacles are dropped before slicing, so a failed or partial slice
    // never mixes with stale layers.
    clearup();
    std::vector<TriMesh> meshes;
    meshes.reserve(models.meshes.size());
    for (size_t i = 0; i < models.meshes.size(); ++i)
        meshes.emplace_back(models.meshes[i].model, static_cast<int>(i), &m_meshScratch);
    Slicer slicer(kAreaTolerance, kDistanceTolerance);
    slicer.setProgressCallback(callback, context, begin, end);
    slicer.doSlice(meshes, models.slcs, param.layerHeight, m_sliceData);
    m_models.meshes = models.meshes;
    m_models.slcs = models.slcs;
    m_models.aabb = models.aabb;
    m_layerHeight = param.layerHeight;
    // Forces the next optimizeData to rebuild even when post and base sizes are unchanged.
    m_dirty = true;
}

bool ModelSliceData::needOptimize(const SupportParam& param)
{
    const float h = param.layerHeight;
    // Example: postSize 1.0 mm gives 6500 units, baseSize 2.0 mm gives 10000. For base layers, h =
    // 0.05 and baseHeight = 1.0 give (0.025 + 1.0) / 0.05 = 20.5, truncated to 20.
    const int64_t post = std::llround(static_cast<double>(param.structure.postSize * 0.65f) * 10000.0);
    const int64_t base = std::llround(static_cast<double>(param.structure.baseSize * 0.5f) * 10000.0);
    const float layers = (0.5f * h + param.structure.baseHeight) / h;
    // A zero layer height gives no base layers rather than an undefined cast.
    const int32_t baseLayers = std::fabs(layers) < 1.0e9f ? static_cast<int32_t>(layers) : 0;
    // The new offsets are stored whenever a rebuild is needed, so calling this alone also commits
    // them.
    if (post == m_postOffset && base == m_baseOffset && baseLayers == m_baseLayers && !m_dirty)
        return false;
    m_postOffset = post;
    m_baseOffset = base;
    m_baseLayers = baseLayers;
    return true;
}

int ModelSliceData::optimizeData(const SupportParam& param, ProgressCallback callback, void* context, int begin,
                                 int end)
{
    if (!needOptimize(param)) {
        // Progress still reaches `end`, so callers see the stage complete.
        if (callback)
            callback(end, context);
        return 0;
    }
    m_dirty = false;
    // Cached grown outlines come from the old slices or offsets, so they are discarded.
    m_offsetCache.clear();
    const size_t n = m_sliceData.layers.size();
    m_outlines.resize(n);
    m_grownOutlines.resize(n);
    m_layerBoxes.assign(n, AABB2i());
    // Layers are independent: built side by side, reported in order as they finish.
    parallelFor(
        n,
        [&](size_t j) {
            // Each task writes only index j of the three per-layer arrays, which were sized before
            // the loop, so tasks share no element.
            const LayerData& layer = m_sliceData.layers[j];
            std::vector<ModelOutline>& exact = m_outlines[j];
            std::vector<ModelOutline>& grown = m_grownOutlines[j];
            exact.clear();
            grown.clear();
            if (layer.parts.empty())
                return;
            exact.resize(layer.parts.size());
            grown.resize(layer.parts.size());
            // Layers below m_baseLayers are grown by the base offset, the rest by the post offset.
            const int64_t d = static_cast<int64_t>(j) < m_baseLayers ? m_baseOffset : m_postOffset;
            for (size_t k = 0; k < layer.parts.size(); ++k) {
                const SliceRecord& record = layer.parts[k];
                exact[k].id = record.id;
                updatePathPolygons(record.polygons, exact[k].polygons);
                updateAABB(exact[k].polygons, exact[k].aabb);
                m_layerBoxes[j].merge(exact[k].aabb);
                grown[k] = grownOutline(record, d);
            }
        },
        [&](size_t done) {
            if (callback)
                callback(begin + static_cast<int>(static_cast<int64_t>(end - begin) * static_cast<int64_t>(done) /
                                                  static_cast<int64_t>(n)),
                         context);
        });
    return 0;
}

void ModelSliceData::updatePathPolygons(const ClipperLib::Paths& paths, std::vector<PathPolygon>& out)
{
    // Empty input leaves `out` as it was.
    if (paths.empty())
        return;
    std::vector<ClipperLib::Paths> parts;
    Polygon::split(paths, parts);
    out.resize(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        // Each part keeps the order Polygon::split returns; isPointInPolygon treats element 0 as
        // the outer boundary and the rest as holes.
        out[i].resize(parts[i].size());
        for (size_t k = 0; k < parts[i].size(); ++k) {
            out[i][k].aabb = Polygon::aabb(parts[i][k]);
            out[i][k].path = std::move(parts[i][k]);
        }
    }
}

void ModelSliceData::updateAABB(const std::vector<PathPolygon>& polygons, AABB2i& box)
{
    if (polygons.empty())
        return;
    // Only outer boundaries are merged, since holes lie within them.
    AABB2i b;
    for (const PathPolygon& p : polygons)
        if (!p.empty())
            b.merge(p[0].aabb);
    box = b;
}

bool ModelSliceData::isPointInPolygon(const ClipperLib::IntPoint& p, const PathPolygon& polygon)
{
    if (polygon.empty())
        return false;
    // Inside means inside the outer boundary and in no hole. The box tests avoid the full path
    // test for far points.
    if (!polygon[0].aabb.contains(p) || !Polygon::isPointInPolygon(polygon[0].path, p))
        return false;
    for (size_t i = 1; i < polygon.size(); ++i)
        if (polygon[i].aabb.contains(p) && Polygon::isPointInPolygon(polygon[i].path, p))
            return false;
    return true;
}

bool ModelSliceData::isPointInPolygon(const ClipperLib::IntPoint& p, int layer, bool grown, int& id) const
{
    const int total = static_cast<int>(m_outlines.size());
    // A layer outside the outlines is reported and counts as outside every model.
    if (layer < 0 || layer >= total) {
        std::printf("[%s] %i line support out of range: layer (%i), total (%i)\n", "ModelSliceData.cpp", __LINE__,
                    layer, total);
        return false;
    }
    const auto& records = grown ? m_grownOutlines[static_cast<size_t>(layer)] : m_outlines[static_cast<size_t>(layer)];
    return findContaining(records, p, id);
}

const std::vector<ModelOutline>& ModelSliceData::offsetOutlines(int layer, int64_t offset) const
{
    // Growing a layer costs far more than a point test and pillar checks ask
    // the same layer and offset again and again: grow each once.
    OffsetCache& cache = m_offsetCache[offset];
    const size_t n = m_sliceData.layers.size();
    // A changed layer count resets every flag for this offset.
    if (cache.built.size() != n) {
        cache.built.assign(n, false);
        cache.layers.assign(n, {});
    }
    // The layer must be in range; the public caller checks it before calling.
    const size_t l = static_cast<size_t>(layer);
    if (!cache.built[l]) {
        const LayerData& data = m_sliceData.layers[l];
        std::vector<ModelOutline>& records = cache.layers[l];
        records.clear();
        records.reserve(data.parts.size());
        for (const SliceRecord& part : data.parts) records.push_back(grownOutline(part, offset));
        cache.built[l] = true;
    }
    return cache.layers[l];
}

bool ModelSliceData::isPointInPolygon(const ClipperLib::IntPoint& p, int layer, float offsetMM, int& id) const
{
    const int total = static_cast<int>(m_outlines.size());
    if (layer < 0 || layer >= total) {
        std::printf("[%s] %i line support outofrange: layer (%i), total (%i)\n", "ModelSliceData.cpp", __LINE__,
                    layer, total);
        return false;
    }
    // m_outlines and the slices can differ in size between sliceModel and optimizeData, so the
    // layer is checked against the slices before the cache indexes them.
    if (static_cast<size_t>(layer) >= m_sliceData.layers.size() ||
        m_sliceData.layers[static_cast<size_t>(layer)].parts.empty())
        return false;
    return findContaining(offsetOutlines(layer, mmToUnits(offsetMM)), p, id);
}

AABB2i ModelSliceData::layerAABB(int layer, int64_t margin) const
{
    if (layer < 0 || static_cast<size_t>(layer) >= m_layerBoxes.size())
        return AABB2i();
    AABB2i box = m_layerBoxes[static_cast<size_t>(layer)];
    // An empty box is returned unchanged, so the margin cannot turn it into a real region.
    if (box.isEmpty())
        return box;
    box.minX -= margin;
    box.minY -= margin;
    box.maxX += margin;
    box.maxY += margin;
    return box;
}

const ModelObstacles* ModelSliceData::obstacles() const
{
    // Built at most once per slicing: clearup resets the flag. The existing object is rebuilt
    // rather than replaced, reusing its arrays.
    if (!m_obstaclesBuilt && !m_models.meshes.empty()) {
        if (!m_obstacles)
            m_obstacles = std::make_unique<ModelObstacles>();
        m_obstacles->build(m_models);
        m_obstaclesBuilt = true;
    }
    return m_obstaclesBuilt && !m_obstacles->empty() ? m_obstacles.get() : nullptr;
}

void ModelSliceData::clearup()
{
    m_obstaclesBuilt = false;
    // Swapping with empty containers releases their memory, not just their contents. Layer height,
    // offsets and the dirty flag are kept.
    SliceData().layers.swap(m_sliceData.layers);
    std::vector<std::vector<ModelOutline>>().swap(m_outlines);
    std::vector<std::vector<ModelOutline>>().swap(m_grownOutlines);
    std::vector<AABB2i>().swap(m_layerBoxes);
    m_offsetCache.clear();
    m_models.meshes.clear();
    m_models.slcs.clear();
}

} // namespace support

#pragma once

#include <memory>
#include <vector>

#include "AABB.h"
#include "GraphDefs.h"
#include "SlcData.h"
#include "Vector2.h"

class QOpenGLContextGroup;

namespace graph {

// A 2D box; the empty box has its minimum at +FLOAT_MAX and maximum at -FLOAT_MAX.
struct AABB2f {
    float minX = FLOAT_MAX;
    float minY = FLOAT_MAX;
    float maxX = -FLOAT_MAX;
    float maxY = -FLOAT_MAX;

    bool isEmpty() const { return minX > maxX || minY > maxY; }
    void merge(const zqmesh::Vector2& p);
    void merge(const AABB2f& other);
    // Touching counts as inside.
    bool contains(const AABB2f& other) const;
    bool contains(const zqmesh::Vector2& p) const;
};

// An outer contour with the contours directly inside it.
struct LayerPolygon {
    struct Entry {
        int contour = 0; // index within the layer
        AABB2f box;
    };
    AABB2f box;
    std::vector<Entry> entries; // the outer contour first, then the contours in it in contour order
};

struct LayerPolygons {
    AABB2f box; // union of the polygons' boxes
    std::vector<LayerPolygon> polygons;
};

// An SLC contour stack made drawable and pickable: its box, display lists of
// solid slabs (caps and walls per layer) and, per layer, its contours grouped
// into polygons with holes. Shared by an SLC model and its duplicates.
//
// Contours as files give them: a last point equal to the first is dropped,
// and a contour with fewer than three distinct points takes part in nothing
// (no cap, no wall, no polygon). Caps are triangulated without OpenGL, so
// contours that cross or touch still give caps.
//
// The lists are made in the current context (none without one; the first
// draw makes them) and belong to its share group, as a mesh's lists do.
class RenderSlcData {
public:
    // A list holds the layers of about this many cap doubles, then the next begins.
    static constexpr size_t kCapDoublesPerList = 20000;

    explicit RenderSlcData(const std::shared_ptr<zqmesh::slc_data_t>& data);
    ~RenderSlcData();
    RenderSlcData(const RenderSlcData&) = delete;
    RenderSlcData& operator=(const RenderSlcData&) = delete;

    const std::shared_ptr<zqmesh::slc_data_t>& data() const { return m_data; }
    const zqmesh::AABB& box() const { return m_box; }
    const std::vector<LayerPolygons>& layerPolygons() const { return m_layerPolygons; }
    const std::vector<unsigned int>& displayLists() const { return m_displayLists; }
    bool isUnrenderable() const { return m_unrenderable; }

    void calcAABB();
    // Compiles and draws the slabs. The last OpenGL error (0 on success);
    // throws std::bad_alloc, with every list deleted and the data marked
    // unrenderable, when OpenGL runs out of memory.
    int generateDisplayList();
    void destoryDisplayList();
    // Calls the lists; makes them (drawing as it compiles) when there are none.
    void render();

    void makePolygons();
    void makeSortedLayerPolygon(LayerPolygon& out, int layer) const;
    void makeLayerPolygonTree(const LayerPolygon& sorted, int layer);
    // Whether the contour of sorted entry j lies inside (or on) that of entry i.
    bool isParent(const LayerPolygon& sorted, int layer, int i, int j) const;
    static void mergeAABB2f(AABB2f& a, const AABB2f& b) { a.merge(b); }

    // The contour's points as drawn: without a last point repeating the
    // first; empty when fewer than three distinct points remain.
    static std::vector<zqmesh::Vector2> usablePoints(const std::vector<zqmesh::Vector2>& contour);

private:
    // One layer's caps and walls, at its bottom z.
    void renderLayer(const std::vector<std::vector<zqmesh::Vector2>>& contours, float z, float thickness) const;
    static void renderSurface(const std::vector<std::vector<zqmesh::Vector2>>& rings, float z, bool top);
    static void renderSide(const std::vector<std::vector<zqmesh::Vector2>>& rings, float thickness, float z);
    int failCompile(int error);

    bool m_unrenderable = false;
    std::vector<unsigned int> m_displayLists;
    QOpenGLContextGroup* m_listGroup = nullptr;
    zqmesh::AABB m_box = zqmesh::AABB::invalid;
    std::shared_ptr<zqmesh::slc_data_t> m_data;
    std::vector<LayerPolygons> m_layerPolygons;
};

} // namespace graph

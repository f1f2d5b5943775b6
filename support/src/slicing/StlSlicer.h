#pragma once

#include <cstdint>
#include <vector>

#include "SliceData.h"
#include "SupportRecords.h"
#include "SupportTriMesh.h"

namespace support {

// Slices triangle meshes into closed integer outlines, one record per mesh and
// layer. Layer k is cut at z = k·h + h/2 (h the layer height in units).
class StlSlicer {
public:
    // The cut of one facet with a slicing plane.
    struct Segment {
        int32_t facet = 0;
        ClipperLib::IntPoint start;
        ClipperLib::IntPoint end;
    };
    // A run of segments; `forward` false walks it backwards (end to start).
    struct ChainRef {
        size_t chain = 0;
        bool forward = true;
    };
    // Facet to the position of its segment in the current layer, -1 for none.
    using FacetSegmentMap = std::vector<int32_t>;

    StlSlicer(int areaTolerance, int distanceTolerance);

    void setProgressCallback(ProgressCallback callback, void* context, int begin, int end);
    // 0 or 1 slices on the calling thread; more split the layers among
    // threads. The result is the same for every count.
    void setThreadCount(int count) { m_threads = count; }

    void doSlice(const std::vector<TriMesh>& meshes, float layerHeight, SliceData& out);
    // One layer by a scan of every facet.
    void sliceLayer(const std::vector<TriMesh>& meshes, int z, LayerData& layer);

    // Appends the segments of the given facets (in the order given) that the plane cuts.
    static void intersectFacets(const TriMesh& mesh, const std::vector<int32_t>& facets, int z,
                                std::vector<Segment>& segments, FacetSegmentMap& map);
    // From the crossing on edge a-b to the crossing on edge a-c.
    static Segment instrectFace(const Point3i& a, const Point3i& b, const Point3i& c, int z);
    void generatePolygons(const TriMesh& mesh, const std::vector<Segment>& segments, const FacetSegmentMap& map,
                          ClipperLib::Paths& polygons) const;
    bool makePolygon(const std::vector<Segment>& segments, const std::vector<int32_t>& chain,
                     ClipperLib::Paths& polygons) const;
    bool makePolygon(const std::vector<Segment>& segments, const std::vector<std::vector<int32_t>>& chains,
                     const std::vector<ChainRef>& sequence, ClipperLib::Paths& polygons) const;
    // Joins open chains end to end: exactly first, then within 0.05 mm.
    void connectUnclosedPaths(const std::vector<Segment>& segments, std::vector<std::vector<int32_t>>& chains,
                              ClipperLib::Paths& polygons) const;

private:
    void sliceMeshLayer(const TriMesh& mesh, const std::vector<int32_t>& facets, int z, FacetSegmentMap& map,
                        std::vector<Segment>& segments, SliceRecord& record) const;

    int m_areaTolerance;
    int m_distanceTolerance;
    ProgressCallback m_callback = nullptr;
    void* m_context = nullptr;
    int m_begin = 0;
    int m_end = 100;
    int m_threads = 0; // 0: one per hardware thread
};

} // namespace support

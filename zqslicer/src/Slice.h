/*
 * Declares the layout helper and two slicers: Slice for meshes and SliceSlc for contour stacks.
 * Both hold references to the thickness and cut-height vectors that SliceLayout::getSliceHeights
 * fills, so those vectors must outlive them. Both pass each layer's outlines to a SliceGenParts
 * that doCraft configures from the job's configuration.
 */
#pragma once

#include <cstdint>
#include <vector>

#include <boost/container/flat_map.hpp>

#include "SliceTypes.h"
#include "SliceUtils.h"
#include "SlcLoader.h"
#include "ZqsTriMesh.h"

namespace zqslicer {

// The layer stack of a job and the box of all its inputs.
class SliceLayout {
public:
    static AABB3i getAAbb(const std::vector<TriMesh>& meshes, const std::vector<SlcData>& stacks);
    // Leaves both vectors as they are when the layer height is not positive; otherwise it gives
    // every layer the same thickness and one mid-layer cut height.
    static void getSliceHeights(const slicer_config_t& config, float top, std::vector<int32_t>& thicknesses,
                                std::vector<int32_t>& cutHeights);
};

// Cuts triangle meshes into closed outlines, layer by layer.
class Slice {
public:
    // One cut of a face by a plane, running from (x0, y0) to (x1, y1), with the index of the face
    // it came from.
    struct segment_t {
        int32_t face;
        int32_t x0, y0, x1, y1;
    };
    using FaceMap = boost::container::flat_map<int32_t, int32_t>;

    Slice(const std::vector<int32_t>& thicknesses, const std::vector<int32_t>& cutHeights);

    void doCraft(const std::vector<TriMesh>& meshes, const std::vector<const opt_model_t*>& models,
                 slice_data_t& slice);
    void initVals(const slicer_config_t& config);
    void processVolumes(const std::vector<TriMesh>& meshes, const std::vector<const opt_model_t*>& models,
                        slice_data_t& slice);
    void processVolume(const TriMesh& mesh, const opt_model_t& model, int first, int end, double weight,
                       slice_data_t& slice);
    void instrectFace(const std::vector<Point3i32>& vertices, const std::vector<tri_face_t>& faces, int face,
                      int first, int end);
    static void instrectZ(const Point3i32& lone, const Point3i32& a, const Point3i32& b, int32_t h, bool loneBelow,
                          segment_t& seg);
    void generatePolygons(const std::vector<tri_face_t>& faces, const std::vector<segment_t>& segments,
                          const FaceMap& faceMap, Paths& out) const;
    bool makePolygon(const std::vector<segment_t>& segments, const std::vector<int32_t>& chain, Paths& out) const;
    void linkOpenPaths(const std::vector<segment_t>& segments, const std::vector<std::vector<int32_t>>& chains,
                       Paths& out) const;

private:
    // Per-layer thicknesses and ascending cut heights, owned by the caller.
    const std::vector<int32_t>& m_thicknesses;
    const std::vector<int32_t>& m_cutHeights;
    int32_t m_precision = 0;
    // Overwritten from the configuration by initVals.
    bool m_linkEnable = true;
    int32_t m_maxGap = 0;
    float m_maxGapRatio = 0;
    int m_chunkFirst = 0;
    // One segment list and one face-to-segment map per layer of the current chunk, indexed from
    // the chunk's first layer and emptied once that layer's polygons are built.
    std::vector<std::vector<segment_t>> m_segments;
    std::vector<FaceMap> m_faceMaps;
    // Per-mesh progress shares, each a fraction of the total face count.
    std::vector<double> m_weights;
    // Accumulated progress passed to ProgressMgr, reset by processVolumes.
    double m_progress = 0;
    SliceGenParts m_genParts;
};

// Samples SLC contour stacks at the job's cut heights.
class SliceSlc {
public:
    SliceSlc(const std::vector<int32_t>& thicknesses, const std::vector<int32_t>& cutHeights);

    void doCraft(const std::vector<SlcData>& stacks, const std::vector<const opt_model_t*>& models,
                 slice_data_t& slice);
    void initVals(const std::vector<SlcData>& stacks, const slicer_config_t& config);
    void sliceVolumeLayer(const SlcData& stack, const opt_model_t& model, int layer,
                          std::vector<volume_data_t>& volumes);

private:
    const std::vector<int32_t>& m_thicknesses;
    const std::vector<int32_t>& m_cutHeights;
    int32_t m_layerHeight = 0;
    int32_t m_precision = 0;
    SliceGenParts m_genParts;
};

} // namespace zqslicer

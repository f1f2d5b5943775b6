#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "HollowData.h"
#include "MakeInterior.h"
#include "Mesh.h"
#include "SupportRecords.h"
#include "Vector3.h"

namespace support {

// Turns a stack of layer interiors into one closed inner-surface mesh: a
// horizontal patch wherever consecutive interiors differ and a vertical wall
// along every interior contour up to the next patch. Patches and walls share
// their vertices exactly (welded by float equality); faces point into the
// cavity. Layers that hardly differ from the one below are merged into its
// walls. One object per extraction.
class HollowMesh {
public:
    // Reports inside [begin, end]; the interior builder gets the first 85%.
    void setCallback(ProgressCallback callback, void* context, float begin, float end);
    // Interiors, then patches and walls appended to `mesh` (vertices and
    // indices only).
    void makeInteriorShell(HollowData& data, zqmesh::Mesh& mesh, const HollowParam& param);

    void initVals(const HollowParam& param);
    void makeShellMesh(HollowData& data, zqmesh::Mesh& mesh);
    bool makePlaneMesh(HollowLayer& lower, HollowLayer& upper, float z);
    void makeSideMesh(const HollowLayer& layer, float topZ, float bottomZ);
    // The extra points of edge i (from vertex p), with its two ends, by ratio.
    static std::vector<HollowPointInfo> getSidePoints(const std::vector<HollowPointInfo>& points,
                                                      const ClipperLib::Path& contour, int p, int i);
    void makeSideUnitMesh(const std::vector<HollowPointInfo>& top, const std::vector<HollowPointInfo>& bottom,
                          float topZ, float bottomZ);
    void dumpMesh(zqmesh::Mesh& mesh);
    // Winds the patches like the walls and moves all faces into the mesh.
    void processIndexs(zqmesh::Mesh& mesh);

    // Every edge used by exactly two faces, once each way, and the faces
    // enclosing negative volume (pointing inward); false for no faces.
    static bool isClosedInward(const zqmesh::Mesh& mesh);

    int64_t layerHeight() const { return m_layerHeight; }
    int64_t minPlaneArea() const { return m_minPlaneArea; }

private:
    struct VertexHash {
        size_t operator()(const zqmesh::Vector3& v) const;
    };

    int64_t m_layerHeight = 0;
    int64_t m_minPlaneArea = 0;
    std::vector<zqmesh::Vector3> m_vertices; // pending, this batch
    std::vector<int> m_planeIndexs;
    std::vector<int> m_sideIndexs;
    std::vector<int> m_planeFaces; // welded, all batches
    std::vector<int> m_sideFaces;
    std::unordered_map<zqmesh::Vector3, int, VertexHash> m_vertexMap;
    ProgressCallback m_callback = nullptr;
    void* m_context = nullptr;
    float m_progressBegin = 0.0f;
    float m_progressRange = 0.0f;
    MakeInterior m_interior;
};

} // namespace support

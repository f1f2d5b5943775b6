#pragma once

#include <map>
#include <vector>

#include "Matrix4.h"
#include "PathNode.h"
#include "SupportRecords.h"
#include "clipper.hpp"

namespace support {

class SupportMesh;

// The work behind the stateless facade SupportGenerator; built on the stack
// for one call. What lives between calls sits in Singleton<ModelSliceData>
// and Singleton<SupportMesh>.
class SupportGeneratorImpl {
public:
    int prepareForSupport(const ModelInfo& models, const SupportParam& param, ProgressCallback callback,
                          void* context);
    int clearup();
    int makeInteriorShell(const ModelInfo& models, std::pair<std::shared_ptr<zqmesh::Mesh>, zqmesh::Matrix4>& out,
                          const SimpleHollowParam& param, ProgressCallback callback, void* context, int progressBegin,
                          int progressEnd);

    // Automatic pillar supports; -1 (out untouched) for a type other than pillars.
    int generateSupport(std::vector<std::vector<SupportStructurePtr>>& out, const std::vector<int>& modelIndices,
                        const ModelInfo& models, const SupportParam& param,
                        const std::vector<SupportDataParamPair>& existing, ProgressCallback callback, void* context,
                        std::vector<UnsupportedPoint>* unsupported = nullptr);
    // The pipeline: slices, layout, normals, pillars, filters; always 0.
    int generatePillarSupport(std::vector<std::vector<SupportStructurePtr>>& out, const std::vector<int>& modelIndices,
                              const ModelInfo& models, const SupportParam& param,
                              const std::vector<SupportDataParamPair>& existing, ProgressCallback callback,
                              void* context, std::vector<UnsupportedPoint>* unsupported = nullptr);
    static void convertSupportPoints(std::vector<std::pair<SupportPoint, float>>& out,
                                     const std::vector<SupportDataParamPair>& existing, float layerHeight);
    static void filterSupportPath(std::vector<SupportPath>& paths, const std::vector<int>& modelIndices);
    static SupportStructurePtr convertNodeToStructrue(const SupportMesh& shapes, const PathNodePtr& node,
                                                      const SupportParam& param);
    static void filterStructures(std::vector<std::vector<SupportStructurePtr>>& out,
                                 const std::vector<int>& modelIndices);

    // One support from a picked point down to the platform or the model, then
    // its cross links to the existing supports.
    std::vector<SupportStructurePtr> generateSinglePillarSupport_1(const ModelInfo& models,
                                                                   const std::vector<SupportData>& existing,
                                                                   const zqmesh::Vector3& point,
                                                                   const zqmesh::Vector3& normal,
                                                                   const SupportParam& param);
    // One straight support between two picked points; null when it cannot be built.
    SupportStructurePtr generateSinglePillarSupport_2(const ModelInfo& models, const zqmesh::Vector3& upper,
                                                      const zqmesh::Vector3& upperNormal, const zqmesh::Vector3& lower,
                                                      const zqmesh::Vector3& lowerNormal, bool upperTip, bool lowerTip,
                                                      const SupportParam& param);
    static void convertSupportDataToPathNode(const std::vector<SupportData>& supports, float layerHeight,
                                             std::vector<PathNodePtr>& nodes, std::map<PathNode*, int>& index);

    // Pieces of one stored polyline, with the tip direction (0, 0, -1).
    std::vector<MeshTypeInfo> getSupportMesh(SupportType type, const SupportData& data,
                                             const SupportStructureParam& param);
    // Pieces of one polyline; `dir` is the way a tip ball pushes the top point.
    static std::vector<MeshTypeInfo> getTreeMeshInfo(const SupportMesh& shapes, const SupportData& data,
                                                      const SupportStructureParam& s, const zqmesh::Vector3& dir);
    // Places a unit shape between the upper point a and the lower point b:
    // rigidly, or sheared so that horizontal sections stay horizontal.
    static zqmesh::Matrix4 makeTransformMatrix(const zqmesh::Vector3& a, const zqmesh::Vector3& b, bool fromTop,
                                               bool keepHorizontal);

    // Millimetres to 0.0001 mm (rounded) and to a layer index (truncated).
    static SupportPoint convertVector3ToPoint(const zqmesh::Vector3& p, float layerHeight);
    static zqmesh::Vector3 convertPointToVector3(const SupportPoint& p, float layerHeight, float offset);
    static float layerToMM(int layer, float layerHeight, float offset);
    // Position at `layer` on the segment a-b (points on different layers).
    static ClipperLib::IntPoint calcInterpolationPoint(const SupportPoint& a, const SupportPoint& b, int layer);
};

} // namespace support

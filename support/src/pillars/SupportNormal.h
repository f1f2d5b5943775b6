#pragma once

#include <memory>
#include <vector>

#include "Mesh.h"
#include "PathNode.h"
#include "SupportRecords.h"
#include "Vector3.h"

namespace support {

// Finds the model's surface normal under every tip and snaps the tip onto the
// surface, so that the tip step can lean the tip along the normal.
class SupportNormal {
public:
    // Fills the normal of every path that has none yet; a mesh tip with no
    // surface within ten layers keeps a zero normal (and is dropped later).
    int generatePathNormal(std::vector<SupportPath>& paths, const ModelInfo& models, const SupportParam& param);

    // Casts a vertical ray upwards from `range` below the point through the
    // triangles that reach into the band of ±range around it; the nearest hit
    // wins. `worldVertices` are the mesh's vertices in world coordinates; the
    // normal comes back in model coordinates.
    static bool pointPick(const zqmesh::Vector3& point, const std::shared_ptr<zqmesh::Mesh>& mesh,
                          const std::vector<zqmesh::Vector3>& worldVertices, float range, zqmesh::Vector3& hitPoint,
                          zqmesh::Vector3& hitNormal);
};

} // namespace support

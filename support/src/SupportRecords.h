#pragma once

// Records that cross the boundary of support generation. Lengths are in
// millimetres, angles in degrees, points in world coordinates (z up, z = 0 the
// build platform).

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "AABB.h"
#include "Matrix4.h"
#include "Mesh.h"
#include "Vector3.h"

namespace zqmesh {
struct slc_data_t;
}

namespace support {

enum SupportType : int32_t {
    ST_PILLAR = 2,
};

enum SupportStructureType : int32_t {
    SST_PILLAR = 0,
    SST_LINK = 1,
};

enum SupportMeshType : int32_t {
    SMT_TOP_TIP = 0,
    SMT_POST = 1,
    SMT_BASE = 2,
    SMT_BOTTOM_TIP = 3,
    SMT_SPHERE = 4,
    SMT_TOP_BALL = 5,
    SMT_BOTTOM_BALL = 6,
    SMT_JOINT = 7,
    SMT_CUBE = 8,
};

struct SupportStructureParam {
    int32_t tipKind = 2; // 1: the tip ends in a ball, 2: plain tip
    float postSize = 2.0f;
    float tipSize = 0.6f;
    float tipAngle = 20.0f; // half-angle of the tip cone from the vertical
    float tipBallSize = 0.8f;
    float baseSize = 3.6f;
    float baseHeight = 0.4f;
};

struct SupportParam {
    SupportType type = ST_PILLAR;
    float overhangAngle = 45.0f;
    float space = 3.6f;
    float layerHeight = 0.2f;
    bool reserved = true;
    bool exteriorSupport = true;
    bool linkPosts = false;
    bool bottomSupport = false;
    bool yConnection = true;
    float bottomThickness = 0.1f;
    float raiseHeight = 0.0f; // applied by the caller when it places the models
    float yReachFactor = 1.5f;
    SupportStructureParam structure;
};

struct SimpleHollowParam {
    float precision = 0.0f;
    float shellThickness = 0.0f;
};

struct SlcInfo {
    std::shared_ptr<zqmesh::slc_data_t> slc;
    zqmesh::Matrix4 matrix;
    zqmesh::AABB aabb;
};

struct MeshInfo {
    std::pair<std::shared_ptr<zqmesh::Mesh>, zqmesh::Matrix4> model;
    zqmesh::AABB aabb;
};

// Models are addressed by index: the mesh entries first, then the SLC entries.
struct ModelInfo {
    std::vector<MeshInfo> meshes;
    std::vector<SlcInfo> slcs;
    zqmesh::AABB aabb;
};

// One support as a polyline, top point first.
struct SupportData {
    bool reserved = false;  // the support cannot be built (drawn as an error)
    bool topOnModel = false; // the top end touches the model and gets a tip
    bool bottomEnd = false;  // the bottom end gets a tip on the model or a base on the platform
    std::vector<zqmesh::Vector3> points;
};

struct SupportDataParamPair {
    SupportData data;
    SupportStructureParam param;
};

struct MeshTypeInfo {
    SupportMeshType type = SMT_POST;
    std::shared_ptr<zqmesh::Mesh> mesh; // shared unit shape, never changed by its users
    zqmesh::Matrix4 matrix;
};

struct SupportStructure {
    SupportStructureType type = SST_PILLAR;
    SupportData data;
    std::vector<MeshTypeInfo> meshes;
    // A cross link and its pillars list each other here: a reference cycle.
    // Whoever is done with a generated result calls releaseLinks on it.
    std::vector<std::shared_ptr<SupportStructure>> links;
    std::vector<int32_t> linkedIndices; // positions in the caller's list of existing supports
};

using SupportStructurePtr = std::shared_ptr<SupportStructure>;

// A support point that was left without a support: no pillar from it could
// reach the platform or the model without running through the model.
struct UnsupportedPoint {
    int32_t modelIndex = -1;
    zqmesh::Vector3 point; // the tip on the model, world millimetres
};

// Clears the links of every structure, so that the result can be freed.
void releaseLinks(const std::vector<SupportStructurePtr>& structures);
void releaseLinks(const std::vector<std::vector<SupportStructurePtr>>& result);

// Outcome of building the inner surface of a model for hollowing.
enum ShellResult : int32_t {
    SR_DONE = 0,        // a closed inner surface was made
    SR_NO_INTERIOR = 1, // the model is too thin (or too low) for a cavity
    SR_BROKEN_SHELL = 2, // the inner surface came out open or inside out; nothing is returned
    SR_BAD_PARAM = 3,    // precision or thickness not a positive size
};

// Progress of a long operation in percent, with the caller's context.
using ProgressCallback = void (*)(int percent, void* context);

} // namespace support

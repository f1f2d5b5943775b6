#pragma once

// A project as plain, checked records: what the reader decodes from a file
// and what the writer encodes, with no scene object and no OpenGL. A snapshot
// of the scene for saving is such a record set too.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GraphDefs.h"
#include "HoleStructure.h"
#include "Matrix4.h"
#include "Mesh.h"
#include "ScaffoldPlane.h"
#include "ScaffoldSupport.h"
#include "SlcData.h"
#include "SupportRecords.h"
#include "Vector3.h"

namespace graph {

// One entry of the table of shared geometry.
struct ProjectDataRecord {
    enum Kind { MESH = 0, CONTOURS = 1 };

    int kind = MESH;
    std::string name;
    // Kind 0: vertices and indices checked (every index below the vertex
    // count), face normals and box made. Shared, and only read once built.
    std::shared_ptr<zqmesh::Mesh> mesh;
    ErrorFlag errorFlag = EF_UNCHECKED;
    // Kind 1: millimetres; contours of fewer than two points left out.
    std::shared_ptr<zqmesh::slc_data_t> contours;
};

struct ProjectSupportRecord {
    support::SupportData data; // first flag false, at least two points
    support::SupportType type = support::ST_PILLAR;
    support::SupportStructureParam param;
    support::SupportStructureType structureType = support::SST_PILLAR;
    zqmesh::Matrix4 matrix = zqmesh::Matrix4::identity; // applied with Support::translate
    // (pillar flag, index among the same model's supports); every index names one.
    std::vector<std::pair<bool, int32_t>> connections;
};

struct ProjectHoleRecord {
    HoleParam param;
    zqmesh::Vector3 position = zqmesh::Vector3::zero;
    zqmesh::Vector3 normal = zqmesh::Vector3::negativeUnitZ;
    zqmesh::Matrix4 matrix = zqmesh::Matrix4::identity; // the applied transform
};

struct ProjectModelRecord {
    int kind = ProjectDataRecord::MESH; // the kind of its data entry
    int sequence = 0;
    int dataIndex = 0; // names an entry of the table, of the same kind
    ExtruderType extruder = ET_DEFAULT;
    zqmesh::Matrix4 matrix = zqmesh::Matrix4::identity; // placement without the level height
    std::vector<ProjectSupportRecord> supports;
    std::vector<ProjectHoleRecord> holes;
};

struct ProjectColumnRecord {
    ScaffoldSupportParam param;
    zqmesh::Matrix4 matrix = zqmesh::Matrix4::identity;
};

struct ProjectLevelRecord {
    float height = 0.0f;
    bool hasPlate = false;
    ScaffoldPlaneParam plate;
    std::vector<ProjectColumnRecord> columns;
    std::vector<ProjectModelRecord> models;
};

struct ProjectRecords {
    std::vector<ProjectDataRecord> data;
    std::vector<ProjectLevelRecord> levels;
    // The editing cache's support parameters the file sets, in the order met.
    std::vector<support::SupportParam> supportParams;
};

// What the scene is saved from: taken on the thread that owns the scene,
// written on any thread.
using ProjectSnapshot = ProjectRecords;

} // namespace graph

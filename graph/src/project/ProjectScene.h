#pragma once

// The bridge between project records and scene objects: a snapshot of the
// scene's levels for saving (no OpenGL), and the scene objects built from
// checked records (display lists made in the current context).

#include <map>
#include <memory>
#include <vector>

#include "GraphDefs.h"
#include "ProjectRecords.h"
#include "ScaffoldInfo.h"

namespace graph {

struct Project;

class ProjectScene {
public:
    // Everything a save writes, taken from the levels; the geometry is
    // shared, not copied. Models other than mesh and contour models, models
    // without usable geometry, and supports or holes the reader would refuse
    // (fewer than two points, values that are not finite) are left out.
    static ProjectSnapshot takeSnapshot(const std::vector<ScaffoldInfo>& levels);

    // The table of shared geometry: each mesh or contour stack (by identity)
    // gets the index of the first model met that holds it; the records are
    // appended to `table`.
    static std::map<const void*, int> getModelDataMap(const std::vector<ScaffoldInfo>& levels,
                                                      std::vector<ProjectDataRecord>& table);

    // Scene objects from checked records; plates get the given size.
    static void buildProject(const ProjectRecords& records, Project& project, float plateWidth, float plateDepth);
    // A support from its record, with the generator's pieces; its parent,
    // connections and matrix are the caller's.
    static void convertSupportInfo(Support& support, const ProjectSupportRecord& record);

    // The kind of the first stored support that is not a pillar (2), or 2.
    static int firstUnsupportedSupportType(const ProjectRecords& records);

    // Whether the writer can store the mesh as it is: vertices all finite,
    // every index below the vertex count, whole triangles only.
    static bool isCleanMesh(const zqmesh::Mesh& mesh);
    static bool hasUsableTriangle(const zqmesh::Mesh& mesh);
};

} // namespace graph

#pragma once

#include <memory>
#include <vector>

#include "HalfEdgeMesh.h"
#include "Mesh.h"

namespace graph {

// Divides a mesh into its shells: faces joined through shared vertex
// indices (faces that only touch at equal positions stay apart). One
// object splits one mesh.
class MeshSplit {
public:
    MeshSplit() = default;

    // Appends the shells to `shells` (empty on entry), shell i numbered by
    // its lowest vertex index. A mesh of one shell (or none) is handed back
    // itself, with fresh normals and box. Faces and winding are kept. Always
    // true.
    bool splitMesh(std::shared_ptr<zqmesh::Mesh>& mesh, std::vector<std::shared_ptr<zqmesh::Mesh>>& shells);

    void splitVertices(const zqmesh::HalfEdgeMesh& hem, unsigned start);
    void getMeshes(const zqmesh::HalfEdgeMesh& hem, std::shared_ptr<zqmesh::Mesh>& mesh,
                   std::vector<std::shared_ptr<zqmesh::Mesh>>& shells);
    // The half-edge from v to w, or 4294967295 when there is none.
    static unsigned getEdge(const zqmesh::HalfEdgeMesh& hem, unsigned v, unsigned w);

    unsigned shellCount() const { return m_shellCount; }

private:
    struct VertexInfo {
        bool visited = false;
        bool labelled = false;
        unsigned shell = 0;
        unsigned local = 0;
    };
    std::vector<VertexInfo> m_vertices;
    unsigned m_shellCount = 0;
};

} // namespace graph

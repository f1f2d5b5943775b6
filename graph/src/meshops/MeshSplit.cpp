#include "MeshSplit.h"

#include <algorithm>
#include <queue>

namespace graph {

bool MeshSplit::splitMesh(std::shared_ptr<zqmesh::Mesh>& mesh, std::vector<std::shared_ptr<zqmesh::Mesh>>& shells)
{
    if (!mesh)
        return true;
    zqmesh::HalfEdgeMesh hem(mesh->vertices(), mesh->indices());
    m_vertices.assign(mesh->vertices().size(), VertexInfo());
    m_shellCount = 0;
    for (unsigned v = 0; v < m_vertices.size(); ++v)
        if (!m_vertices[v].visited)
            splitVertices(hem, v);
    getMeshes(hem, mesh, shells);
    return true;
}

void MeshSplit::splitVertices(const zqmesh::HalfEdgeMesh& hem, unsigned start)
{
    std::queue<unsigned> queue;
    queue.push(start);
    while (!queue.empty()) {
        const unsigned u = queue.front();
        queue.pop();
        VertexInfo& info = m_vertices[u];
        if (info.visited)
            continue;
        if (info.labelled) {
            info.visited = true;
        } else {
            // Only the start vertex arrives unlabelled: it opens a new shell.
            info.labelled = true;
            info.visited = true;
            info.shell = m_shellCount++;
        }
        const unsigned shell = info.shell;
        for (uint32_t e : hem.vertexEdges[u]) {
            const uint32_t t = hem.edges[e].vertex;
            if (t >= m_vertices.size())
                continue;
            VertexInfo& target = m_vertices[t];
            if (!target.labelled) {
                target.shell = shell;
                target.labelled = true;
            }
            if (!target.visited)
                queue.push(t);
        }
    }
}

void MeshSplit::getMeshes(const zqmesh::HalfEdgeMesh& hem, std::shared_ptr<zqmesh::Mesh>& mesh,
                          std::vector<std::shared_ptr<zqmesh::Mesh>>& shells)
{
    // A face with a corner outside the vertex list was not built; the mesh
    // cannot be handed back as it is, so it is rebuilt without it.
    bool broken = false;
    for (uint32_t f : hem.facets)
        broken = broken || f == zqmesh::HalfEdgeMesh::none;
    if (m_shellCount < 2 && !broken) {
        mesh->generateNormal();
        mesh->updateBoundingBox();
        shells.push_back(mesh);
        return;
    }
    const size_t first = shells.size();
    for (unsigned s = 0; s < std::max(m_shellCount, 1u); ++s)
        shells.push_back(std::make_shared<zqmesh::Mesh>());
    const auto& verts = mesh->vertices();
    for (size_t v = 0; v < verts.size(); ++v) {
        auto& out = shells[first + m_vertices[v].shell]->vertices();
        m_vertices[v].local = static_cast<unsigned>(out.size());
        out.push_back(verts[v]);
    }
    // The corners of a built face share a shell, so faces arrive whole, in
    // their order and winding; faces the half-edge build left out (a corner
    // outside the vertex list) are left out here too.
    const auto& idx = mesh->indices();
    for (size_t f = 0; f < hem.facets.size(); ++f) {
        if (hem.facets[f] == zqmesh::HalfEdgeMesh::none)
            continue;
        auto& out = shells[first + m_vertices[idx[3 * f]].shell]->indices();
        for (size_t k = 0; k < 3; ++k)
            out.push_back(m_vertices[idx[3 * f + k]].local);
    }
    for (size_t s = first; s < shells.size(); ++s) {
        shells[s]->generateNormal();
        shells[s]->updateBoundingBox();
    }
}

unsigned MeshSplit::getEdge(const zqmesh::HalfEdgeMesh& hem, unsigned v, unsigned w)
{
    if (v < hem.vertexEdges.size())
        for (uint32_t e : hem.vertexEdges[v])
            if (hem.edges[e].vertex == w)
                return e;
    return 0xFFFFFFFFu;
}

} // namespace graph

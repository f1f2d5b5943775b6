// Hole detection, the winding of faces added into holes, and the filling passes.
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "FillHole.h"
#include "HoleGraph.h"
#include "ModelRepairData.h"
#include "RepairMath.h"

namespace zqrepair {

namespace {

// Returns the first id in edgeIds whose edge has exactly one face and end points (min, max) of a
// and b, relying on edges storing the smaller vertex id first; a = 7, b = 3 looks for (3, 7). An
// edge joining them with two or more faces gives -1.
template <class List>
int firstOpenEdge(const RepairArray<Edge*>& edges, const List& edgeIds, int32_t a, int32_t b)
{
    const int32_t lo = std::min(a, b), hi = std::max(a, b);
    for (int32_t eid : edgeIds) {
        const Edge* e = edges.at(static_cast<size_t>(eid));
        if (e->faceIds.size() == 1 && e->vertexIds[0] == lo && e->vertexIds[1] == hi)
            return eid;
    }
    return -1;
}

} // namespace

int ModelRepairData::getExistEdge(const VertexEdgeList& edgeIds, int32_t a, int32_t b) const
{
    return firstOpenEdge(m_edges, edgeIds, a, b);
}

// Same search over a copied id vector.
int ModelRepairData::getExistEdge(std::vector<int32_t> edgeIds, int32_t a, int32_t b) const
{
    return firstOpenEdge(m_edges, edgeIds, a, b);
}

// Matches a face whose stored corners equal one of the four listed orders exactly; other orders,
// such as (b, c, a), are not matched.
int ModelRepairData::getExistFace(std::vector<uint32_t> faceIds, int32_t a, int32_t b, int32_t c) const
{
    const int32_t orders[4][3] = {{a, b, c}, {a, c, b}, {c, b, a}, {b, a, c}};
    for (uint32_t fid : faceIds) {
        const Face* f = m_faces.at(fid);
        for (const auto& o : orders)
            if (f->vertexIds[0] == o[0] && f->vertexIds[1] == o[1] && f->vertexIds[2] == o[2])
                return static_cast<int>(fid);
    }
    return -1;
}

// Makes two passes over m_boundaryEdges. The first counts the distinct vertices they touch to size
// the graph, then the flags are cleared again, and the second adds both end points and the edge.
// The caller owns the returned graph; the unique_ptr frees it if building throws.
HoleGraph* ModelRepairData::createGraph()
{
    clearEdgeVisitFlag();
    clearVertexVisitFlag();
    int32_t count = 0;
    for (int32_t eid : m_boundaryEdges) {
        const Edge* e = m_edges.at(static_cast<size_t>(eid));
        if (e->is(EDGE_VISITED))
            continue;
        for (int k = 0; k < 2; ++k) {
            Vertex* v = m_vertices.at(static_cast<size_t>(e->vertexIds[k]));
            if (!v->is(VERTEX_VISITED)) {
                v->flags |= VERTEX_VISITED;
                ++count;
            }
        }
    }
    clearEdgeVisitFlag();
    clearVertexVisitFlag();

    auto graph = std::make_unique<HoleGraph>(count);
    for (int32_t eid : m_boundaryEdges) {
        const Edge* e = m_edges.at(static_cast<size_t>(eid));
        if (e->is(EDGE_VISITED))
            continue;
        graph->addNode(m_vertices.at(static_cast<size_t>(e->vertexIds[0])));
        graph->addNode(m_vertices.at(static_cast<size_t>(e->vertexIds[1])));
        graph->addEdge(e->vertexIds[0], e->vertexIds[1], uint32_t(eid), 0);
    }
    return graph.release();
}

// For each corner pair v to w of the new face, with t the remaining corner, looks for an open edge
// already in the mesh and compares against the face on it. The first test that asks for a flip
// flips and returns; edges that decide nothing pass to the next.
void ModelRepairData::orientNewFace(Face* n) const
{
    for (int i = 0; i < 3; ++i) {
        const int32_t v = n->vertexIds[i];
        const int32_t w = n->vertexIds[(i + 1) % 3];
        const int32_t t = n->vertexIds[(i + 2) % 3];
        const int e = getExistEdge(m_vertices.at(static_cast<size_t>(v))->edgeIds, v, w);
        if (e < 0)
            continue;
        const Edge* edge = m_edges.at(static_cast<size_t>(e));
        const Face* f = m_faces.at(edge->faceIds[0]);
        if (f->is(FACE_DELETED))
            continue;
        const int corner = f->oppositeCorner(e);
        const int32_t o = corner < 0 ? -1 : f->vertexIds[corner];
        const float d = n->normal.dotProduct(f->normal);
        if (o == t) {
            // The same three corners: the new face must face the other way.
            if (d > 0) {
                n->flip();
                return;
            }
            continue;
        }
        // Edges made by splitting a three-face edge are left out of the side test.
        if (edge->is(EDGE_ADDED))
            continue;
        Vector3 a = getOppositeVertex(f, e);
        const Vector3& e0 = m_points.at(static_cast<size_t>(edge->vertexIds[0]));
        const Vector3& e1 = m_points.at(static_cast<size_t>(edge->vertexIds[1]));
        const Vector3& tp = m_points.at(static_cast<size_t>(t));
        // s is negative when t and f's far corner lie on opposite sides of the edge. Zero or
        // positive means the new face folds back over f, and then normals agreeing above 0.5 call
        // for a flip.
        float s = (a - e0).crossProduct(a - e1).dotProduct((tp - e0).crossProduct(tp - e1));
        if (s < 0) {
            // Across the edge from its face: both should face the same way.
            if (d < -0.5f) {
                n->flip();
                return;
            }
        } else if (d > 0.5f) {
            n->flip();
            return;
        }
    }
}

// Looks at the open edge between each pair of consecutive loop vertices, the last back to the
// first included. Each live face on it counts along if it runs u then w, else against. For loop 4,
// 9, 6, a face with corners (4, 9, x) counts along. Returns 1 or -1 by majority, or 0 on a tie or
// when no open edge is found.
int ModelRepairData::loopWinding(const std::vector<uint32_t>& loop) const
{
    int along = 0, against = 0;
    const size_t n = loop.size();
    for (size_t j = 0; j < n; ++j) {
        const int32_t u = int32_t(loop[j]);
        const int32_t w = int32_t(loop[(j + 1) % n]);
        const int e = getExistEdge(m_vertices.at(static_cast<size_t>(u))->edgeIds, u, w);
        if (e < 0)
            continue;
        for (uint32_t fid : m_edges.at(static_cast<size_t>(e))->faceIds) {
            const Face* f = m_faces.at(fid);
            const int c = f->cornerOf(u);
            if (f->is(FACE_DELETED) || c < 0)
                continue;
            if (f->vertexIds[(c + 1) % 3] == w)
                ++along;
            else
                ++against;
        }
    }
    return along > against ? 1 : against > along ? -1 : 0;
}

// A tie leaves the choice to orientNewFace's geometric tests; a negative winding keeps loop order.
void ModelRepairData::windNewFace(Face* face, int winding) const
{
    // A face made in loop order runs along the loop; the hole's own faces
    // must run against the faces around it, edge by edge.
    if (winding > 0)
        face->flip();
    else if (winding == 0)
        orientNewFace(face);
}

// Each loop gets one face from its first three vertices. Winding is read before the face is
// appended, and topology is updated once after all faces are wound. A loop of fewer than three
// vertices throws.
void ModelRepairData::fillTriAnleHole(std::vector<std::vector<uint32_t>> loops)
{
    std::vector<Face*> added;
    added.reserve(loops.size());
    for (const auto& loop : loops) {
        if (loop.size() < 3)
            throw std::out_of_range("ModelRepairData::fillTriAnleHole: loop of fewer than three vertices");
        const int winding = loopWinding(loop);
        Face* f = appendFace(int32_t(loop[0]), int32_t(loop[1]), int32_t(loop[2]));
        added.push_back(f);
        windNewFace(f, winding);
    }
    updateTopologyForAddFace(added);
}

// Fills triangle-shaped holes first, up to five rounds on one graph built from single-face
// boundary edges, stopping when none are found. It then rebuilds the boundary list and a fresh
// graph, leaves each remaining loop in m_holes for fillHole and returns their count.
int ModelRepairData::findHole()
{
    listBoundaryEdges(false);
    std::unique_ptr<HoleGraph> graph(createGraph());
    for (int pass = 0; pass < 5; ++pass) {
        m_holes.clear();
        if (!graph->findTriangleLoops(m_holes))
            break;
        fillTriAnleHole(m_holes);
    }
    graph.reset();
    formNormalDisplayLists();
    checkFaceNormal();

    m_holes.clear();
    listBoundaryEdges(false);
    graph.reset(createGraph());
    graph->findLoops(m_holes);
    return static_cast<int>(m_holes.size());
}

// Lists three-face edges as boundary too. A hole is real if a triangle loop has points not nearly
// in a line, or failing that, if any three consecutive points of any loop are not. Only then are
// all listed edges written as six floats each and 1 returned.
int ModelRepairData::checkHole(std::vector<float>& lines)
{
    lines.clear();
    listBoundaryEdges(true);
    if (m_boundaryEdges.empty())
        return 0;

    // An absolute cosine above this is treated as three points in a line.
    constexpr double flat = 0.9999999;
    std::unique_ptr<HoleGraph> graph(createGraph());
    m_holes.clear();
    bool realHole = false;
    if (graph->findTriangleLoops(m_holes)) {
        for (const auto& loop : m_holes) {
            float c = Math::getCosValOfPnts(m_points.at(loop[0]), m_points.at(loop[1]), m_points.at(loop[2]));
            // Written as !(x > flat), so a NaN cosine also counts as a real hole.
            if (!(std::fabs(static_cast<double>(c)) > flat))
                realHole = true;
        }
    }
    if (!realHole) {
        m_holes.clear();
        graph->findLoops(m_holes);
        for (const auto& loop : m_holes) {
            if (loop.size() < 3)
                continue;
            // Consecutive triples do not wrap past the loop's end.
            for (size_t j = 0; j + 2 < loop.size(); ++j) {
                float c = Math::getCosValOfPnts(m_points.at(loop[j]), m_points.at(loop[j + 1]),
                                                m_points.at(loop[j + 2]));
                if (std::fabs(static_cast<double>(c)) < flat) {
                    realHole = true;
                    break;
                }
            }
        }
    }
    m_holes.clear();
    graph.reset();
    if (!realHole)
        return 0;
    for (int32_t eid : m_boundaryEdges) {
        const Edge* e = m_edges.at(static_cast<size_t>(eid));
        for (int k = 0; k < 2; ++k) {
            const Vector3& p = m_points.at(static_cast<size_t>(e->vertexIds[k]));
            lines.insert(lines.end(), {p.x, p.y, p.z});
        }
    }
    return 1;
}

// Expects m_holes from an earlier findHole. Runs up to two fill rounds, each ending with a new
// findHole; the first is followed by removing the narrower face of folded two-face edges. If holes
// remain after both, a third fill runs. Returns the final hole count.
int ModelRepairData::fillHole()
{
    int pass = 0;
    while (pass < 2) {
        // Prints the round number to standard output.
        std::printf("ModelRepairData::fillHole --- %d\n", pass);
        FillHole filler(this, m_holes);
        filler.fillAllHole();
        if (pass == 0)
            removeEdgeErr2Face();
        formNormalDisplayLists();
        if (findHole() == 0)
            break;
        ++pass;
    }
    if (!m_holes.empty()) {
        FillHole filler(this, m_holes);
        filler.fillAllHole();
        formNormalDisplayLists();
    }
    return findHole();
}

// Cosine of the face's inner angle at vertexId, from unit vectors to its other two corners: a
// corner at the origin with (1, 0, 0) and (0, 1, 0) gives 0. A vertex not in the face also gives
// 0.
float ModelRepairData::getVertexAngleCos(const Face* face, int32_t vertexId) const
{
    int corner = face->cornerOf(vertexId);
    if (corner < 0)
        return 0.0f;
    const Vector3& p = m_points.at(static_cast<size_t>(face->vertexIds[corner]));
    Vector3 a = m_points.at(static_cast<size_t>(face->vertexIds[(corner + 1) % 3])) - p;
    Vector3 b = m_points.at(static_cast<size_t>(face->vertexIds[(corner + 2) % 3])) - p;
    a.normalise();
    b.normalise();
    return a.dotProduct(b);
}

// Sums live face normals, each weighted by its inner angle at the vertex, so a 90 degree corner
// weighs three times a 30 degree one. The sum is then normalised, stored in the vertex and
// returned.
Vector3 ModelRepairData::calVertexNormalAngleAverage(int32_t vertexId)
{
    Vertex* v = m_vertices.at(static_cast<size_t>(vertexId));
    Vector3 s;
    for (uint32_t fid : v->faceIds) {
        const Face* f = m_faces.at(fid);
        if (f->is(FACE_DELETED))
            continue;
        s += f->normal * Math::ACos(getVertexAngleCos(f, vertexId));
    }
    s.normalise();
    v->normal = s;
    return s;
}

} // namespace zqrepair

// Splitting vertices where surface parts only touch, and editing picked faces.
#include <algorithm>
#include <cmath>
#include <deque>
#include <stdexcept>

#include "ModelRepairData.h"

namespace zqrepair {

// Larger groups sort first, so groups[0] is the biggest and keeps the original vertex in
// separateVertexFaceLoop.
bool ModelRepairData::compareSortFaceLoop(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    return a.size() > b.size();
}

// Returns 0 whatever was split.
int ModelRepairData::removeNonManiflofVertex()
{
    // Vertices added by a split are visited too; their faces form one group.
    for (size_t vi = 0; vi < m_vertices.size(); ++vi) {
        Vertex* v = m_vertices[vi];
        for (uint32_t fid : v->faceIds) {
            Face* f = m_faces.at(fid);
            if (!f->is(FACE_DELETED))
                f->flags &= ~uint32_t(FACE_VISITED);
        }
        std::vector<std::vector<uint32_t>> groups;
        const size_t n = v->faceIds.size();
        // Greedy grouping: each unvisited live face starts a group. It takes later faces in list
        // order that either neighbour the last face taken with absolute normal dot above 0.8, or
        // are parallel to it above 0.999 even without sharing an edge. Faces listed 0, 1, 2, where
        // 1 neighbours 0 at 0.9 and 2 sits at 0.5 to 1, give groups {0, 1} and {2}.
        for (size_t k = 0; k < n; ++k) {
            Face* start = m_faces.at(v->faceIds[k]);
            if (start->is(FACE_VISITED) || start->is(FACE_DELETED))
                continue;
            std::vector<uint32_t> group{uint32_t(start->id)};
            start->flags |= FACE_VISITED;
            const Face* last = start;
            for (size_t d = k + 1; d < n; ++d) {
                Face* f = m_faces.at(v->faceIds[d]);
                if (f->is(FACE_VISITED) || f->is(FACE_DELETED))
                    continue;
                const float x = std::fabs(last->normal.dotProduct(f->normal));
                const bool neighbour = listContains(last->adjFaceIds, uint32_t(f->id));
                if ((neighbour && x > 0.8f) || static_cast<double>(x) > 0.999) {
                    group.push_back(uint32_t(f->id));
                    f->flags |= FACE_VISITED;
                    last = f;
                }
            }
            groups.push_back(std::move(group));
        }
        // Two or more groups mean surface parts that meet only at this vertex, so each group but
        // the largest gets a vertex of its own.
        if (groups.size() >= 2) {
            std::sort(groups.begin(), groups.end(), compareSortFaceLoop);
            separateVertexFaceLoop(v->id, groups);
        }
    }
    formNormalDisplayLists();
    return 0;
}

// Group 0 keeps vertexId, and every later group gets a new point and vertex. EDGE_VISITED is
// cleared once before all groups, so an edge already taken by one group is not moved again by a
// later one.
void ModelRepairData::separateVertexFaceLoop(int32_t vertexId, const std::vector<std::vector<uint32_t>>& groups)
{
    Vertex* v = m_vertices.at(static_cast<size_t>(vertexId));
    const Vector3 q = m_points.at(v->pointIndex);
    clearLiveEdgeBits(EDGE_VISITED);
    if (groups.size() < 2)
        return;
    Vector3 s;
    for (size_t g = 1; g < groups.size(); ++g) {
        const std::vector<uint32_t>& group = groups[g];
        std::vector<int32_t> moved;
        for (uint32_t fid : group) {
            Face* f = m_faces.at(fid);
            int32_t at[2];
            // edgeIds[i] joins corners i and i + 1, so corner 0 touches edges 0 and 2, corner 1
            // edges 0 and 1, and corner 2 edges 1 and 2.
            switch (f->cornerOf(vertexId)) {
            case 0:
                at[0] = f->edgeIds[0];
                at[1] = f->edgeIds[2];
                break;
            case 1:
                at[0] = f->edgeIds[0];
                at[1] = f->edgeIds[1];
                break;
            case 2:
                at[0] = f->edgeIds[1];
                at[1] = f->edgeIds[2];
                break;
            default:
                throw std::out_of_range("ModelRepairData::separateVertexFaceLoop: face without the vertex");
            }
            for (int32_t eid : at) {
                Edge* e = m_edges.at(static_cast<size_t>(eid));
                if (!e->is(EDGE_VISITED)) {
                    moved.push_back(eid);
                    e->flags |= EDGE_VISITED;
                }
            }
            s += f->normal;
        }
        // The new vertex sits a hair off the old one, along the group's mean
        // normal, so that the two stay apart when the mesh is welded again.
        s = s * (1.0f / static_cast<float>(group.size())) * 0.0001f;
        // s is scaled by 0.0001 on the line above and again here, so for a first group with mean
        // normal (0, 0, 1) the point moves 1e-8 along z.
        m_points.push_back(q + s * 0.0001f);
        // The point just pushed is taken to have index c, which holds only while m_points and
        // m_vertices have the same length.
        const int32_t c = static_cast<int32_t>(m_vertices.size());
        Vertex* nv = newVertex(&m_points, static_cast<uint32_t>(c), c);
        // If the push throws, the new vertex is freed before the exception goes on.
        try {
            m_vertices.push_back(nv);
        } catch (...) {
            deleteVertex(nv);
            throw;
        }
        v = m_vertices[static_cast<size_t>(vertexId)];
        // Each moved edge swaps its vertexId end for c and moves from the old vertex's edge list
        // to the new one.
        for (int32_t eid : moved) {
            Edge* e = m_edges[static_cast<size_t>(eid)];
            if (e->vertexIds[0] == vertexId)
                e->vertexIds[0] = c;
            else if (e->vertexIds[1] == vertexId)
                e->vertexIds[1] = c;
            // Keep the smaller id first, so that lookups by ordered pair still find the edge.
            if (e->vertexIds[0] > e->vertexIds[1])
                std::swap(e->vertexIds[0], e->vertexIds[1]);
            appendUnique(nv->edgeIds, eid);
            removeAll(v->edgeIds, eid);
        }
        // Faces of the group likewise take c at the corner that held vertexId and move to the new
        // vertex's face list.
        for (uint32_t fid : group) {
            Face* f = m_faces[fid];
            const int corner = f->cornerOf(vertexId);
            if (corner >= 0)
                f->vertexIds[corner] = c;
            appendUnique(nv->faceIds, fid);
            removeAll(v->faceIds, fid);
        }
    }
}

// Deletes the picked face, if any, and returns the result of rebuilding the display lists, which
// runs even with nothing picked.
bool ModelRepairData::delSelFace()
{
    if (m_pickedFace) {
        m_pickedFace->flags |= FACE_DELETED;
        updateAdjFaceForDelFace({uint32_t(m_pickedFace->id)});
    }
    return formNormalDisplayLists();
}

// Flips the picked face, then spreads breadth first across two-face edges so that neighbours come
// to agree with it. Visit flags are cleared before the null check.
void ModelRepairData::antiFaceNormal()
{
    clearFaceVisitFlag();
    if (!m_pickedFace)
        return;
    m_pickedFace->flip();
    m_pickedFace->flags |= FACE_VISITED;
    std::deque<uint32_t> queue{uint32_t(m_pickedFace->id)};
    while (!queue.empty()) {
        const Face* f = m_faces.at(queue.front());
        queue.pop_front();
        for (int i = 0; i < 3; ++i) {
            const int32_t a = f->vertexIds[i];
            const int32_t b = f->vertexIds[(i + 1) % 3];
            const Edge* e = m_edges.at(static_cast<size_t>(f->edgeIds[i]));
            // Edges with one face, or more than two, are not crossed.
            if (e->faceIds.size() != 2)
                continue;
            const Vector3 d = m_points.at(static_cast<size_t>(b)) - m_points.at(static_cast<size_t>(a));
            for (uint32_t gid : e->faceIds) {
                Face* g = m_faces.at(gid);
                // Neighbours with more than three adjacent faces are neither flipped nor queued.
                if (g == f || g->is(FACE_VISITED) || g->is(FACE_DELETED) || g->adjFaceIds.size() > 3)
                    continue;
                int other = -1;
                for (int k = 0; k < 3 && other < 0; ++k)
                    if (g->vertexIds[k] != a && g->vertexIds[k] != b)
                        other = k;
                // A neighbour whose corners all lie on the shared edge is marked visited and not
                // queued.
                if (other < 0) {
                    g->flags |= FACE_VISITED;
                    continue;
                }
                // G's own direction along the shared edge.
                auto p = [&](int k) { return m_points.at(static_cast<size_t>(g->vertexIds[k])); };
                // other == 2 means the shared edge runs over g's corners 0 to 1, other == 1 over
                // corners 2 to 0, and other == 0 over corners 1 to 2.
                const Vector3 dir = other == 2 ? p(1) - p(0) : (other == 1 ? p(0) - p(2) : p(2) - p(1));
                // Consistently wound neighbours traverse a shared edge in opposite directions, so
                // a positive dot of d and dir shows a mismatch. g is flipped only when its normal
                // also leans away from f's, below -0.1. Either way g is queued so the spread goes
                // on.
                if (d.dotProduct(dir) > 0 && static_cast<double>(f->normal.dotProduct(g->normal)) < -0.1)
                    g->flip();
                queue.push_back(gid);
                g->flags |= FACE_VISITED;
            }
        }
    }
    checkFaceNormal();
    formNormalDisplayLists();
}

// Needs exactly three picked vertices. With any other count the picks are kept; with a repeated
// vertex they are cleared and nothing is added.
void ModelRepairData::addFace()
{
    if (m_pickedVertices.size() != 3)
        return;
    const int32_t a = m_pickedVertices[0], b = m_pickedVertices[1], c = m_pickedVertices[2];
    if (a == b || c == a || c == b) {
        m_pickedVertices.clear();
        return;
    }
    updateTopologyForAddFace({appendFace(a, b, c)});
    m_pickedVertices.clear();
    formNormalDisplayLists();
}

// Hides the picked face together with each face adjacent to it.
bool ModelRepairData::hideFace()
{
    if (m_pickedFace) {
        m_pickedFace->flags |= FACE_HIDDEN;
        for (uint32_t adj : m_pickedFace->adjFaceIds) m_faces.at(adj)->flags |= FACE_HIDDEN;
    }
    return formNormalDisplayLists();
}

// Deleted faces keep their HIDDEN bit.
bool ModelRepairData::showAll()
{
    for (Face* f : m_faces)
        if (!f->is(FACE_DELETED))
            f->flags &= ~uint32_t(FACE_HIDDEN);
    return formNormalDisplayLists();
}

} // namespace zqrepair

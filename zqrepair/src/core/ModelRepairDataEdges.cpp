// Edges shared by other than two faces, folded faces and thin flaps.
#include <cmath>

#include "ModelRepairData.h"
#include "RepairMath.h"

namespace zqrepair {

// Clears the given bits on each edge not flagged EDGE_DELETED; deleted edges keep whatever bits
// they had, so later scans over m_edges can still see them.
void ModelRepairData::clearLiveEdgeBits(uint32_t bits)
{
    for (Edge* e : m_edges)
        if (!e->is(EDGE_DELETED))
            e->flags &= ~bits;
}

// Both corners opposite the edge lie on the same side of it: the two faces
// overlap instead of continuing the surface.
bool ModelRepairData::isFolded(const Edge* edge, const Face* a, const Face* b) const
{
    const Vector3& p = m_points.at(static_cast<size_t>(edge->vertexIds[0]));
    const Vector3& q = m_points.at(static_cast<size_t>(edge->vertexIds[1]));
    Vector3 oa = getOppositeVertex(a, edge->id);
    Vector3 ob = getOppositeVertex(b, edge->id);
    // Each cross product is the normal of the triangle made by one far corner and the edge, with p
    // and q taken in the same order for both faces. A positive dot therefore means both corners
    // turn the same way about the edge. A zero, as from a corner on the edge line, counts as not
    // folded.
    Vector3 na = (oa - p).crossProduct(oa - q);
    Vector3 nb = (ob - p).crossProduct(ob - q);
    return na.dotProduct(nb) > 0.0f;
}

// Only edges with exactly two faces qualify, and only when the absolute dot of the two face
// normals compares equal to 1.0f, that is, parallel or opposite to float precision; a pair at
// 0.9999f is never tested for folding.
bool ModelRepairData::isFoldedTwoFaceEdge(const Edge* edge) const
{
    if (edge->faceIds.size() != 2)
        return false;
    const Face* a = m_faces.at(edge->faceIds[0]);
    const Face* b = m_faces.at(edge->faceIds[1]);
    if (std::fabs(a->normal.dotProduct(b->normal)) != 1.0f)
        return false;
    return isFolded(edge, a, b);
}

// Sorts every edge, deleted or not, by how many faces use it: one face makes a boundary edge, two
// faces count only when folded, three go to ERR3 and four or more to ERR4, and an edge with no
// faces lands in no list. The four lists are rebuilt while the flag bits are only added to, and
// the return is the total of the four list sizes.
int ModelRepairData::detectErrEdge()
{
    clearLiveEdgeBits(EDGE_VISITED);
    m_boundaryEdges.clear();
    m_errEdges2.clear();
    m_errEdges3.clear();
    m_errEdges4.clear();
    for (Edge* e : m_edges) {
        const size_t n = e->faceIds.size();
        if (n == 1) {
            e->flags |= EDGE_BOUNDARY;
            m_boundaryEdges.push_back(e->id);
        } else if (n == 2) {
            if (isFoldedTwoFaceEdge(e)) {
                e->flags |= EDGE_ERR2;
                m_errEdges2.push_back(e->id);
            }
        } else if (n == 3) {
            e->flags |= EDGE_ERR3;
            m_errEdges3.push_back(e->id);
        } else if (n > 3) {
            e->flags |= EDGE_ERR4;
            m_errEdges4.push_back(e->id);
        }
    }
    return static_cast<int>(m_boundaryEdges.size() + m_errEdges2.size() + m_errEdges3.size() + m_errEdges4.size());
}

// Collects drawing data rather than lists: each live edge that is not a plain two-face edge adds
// its two end points as six floats, so boundary, folded, three-or-more-face and faceless edges all
// appear.
int ModelRepairData::detectErrEdge(std::vector<float>& lines)
{
    lines.clear();
    for (const Edge* e : m_edges) {
        // An edge no face uses any more is no longer part of the mesh.
        if (e->is(EDGE_DELETED))
            continue;
        if (e->faceIds.size() == 2 && !isFoldedTwoFaceEdge(e))
            continue;
        for (int k = 0; k < 2; ++k) {
            const Vector3& p = m_points.at(static_cast<size_t>(e->vertexIds[k]));
            lines.insert(lines.end(), {p.x, p.y, p.z});
        }
    }
    // Half the float count: two edges give twelve floats and a return of six.
    return static_cast<int>(lines.size() / 2);
}

// VISITED and ERR2 are cleared on live edges before re-marking, so an edge that is no longer
// folded loses its mark; the face count check happens inside isFoldedTwoFaceEdge.
void ModelRepairData::detectErrEdge2()
{
    clearLiveEdgeBits(EDGE_VISITED | EDGE_ERR2);
    m_errEdges2.clear();
    for (Edge* e : m_edges)
        if (isFoldedTwoFaceEdge(e)) {
            e->flags |= EDGE_ERR2;
            m_errEdges2.push_back(e->id);
        }
}

// Marks edges with exactly three faces after clearing old ERR3 bits; edges with more belong to
// detectErrEdge4.
void ModelRepairData::detectErrEdge3()
{
    clearLiveEdgeBits(EDGE_VISITED | EDGE_ERR3);
    m_errEdges3.clear();
    for (Edge* e : m_edges)
        if (e->faceIds.size() == 3) {
            e->flags |= EDGE_ERR3;
            m_errEdges3.push_back(e->id);
        }
}

// Same as detectErrEdge3 for edges with more than three faces, the set removeEdgeErr4Face works
// on.
void ModelRepairData::detectErrEdge4()
{
    clearLiveEdgeBits(EDGE_VISITED | EDGE_ERR4);
    m_errEdges4.clear();
    for (Edge* e : m_edges)
        if (e->faceIds.size() > 3) {
            e->flags |= EDGE_ERR4;
            m_errEdges4.push_back(e->id);
        }
}

void ModelRepairData::detectBoundaryEdge() { listBoundaryEdges(false); }

// With withThreeFaceEdges set, edges with exactly three faces are listed and flagged as boundary
// along with single-face ones; checkHole asks for this, while detectBoundaryEdge and findHole do
// not.
void ModelRepairData::listBoundaryEdges(bool withThreeFaceEdges)
{
    clearLiveEdgeBits(EDGE_VISITED);
    m_boundaryEdges.clear();
    for (Edge* e : m_edges) {
        const size_t n = e->faceIds.size();
        if (n == 1 || (withThreeFaceEdges && n == 3)) {
            e->flags |= EDGE_BOUNDARY;
            m_boundaryEdges.push_back(e->id);
        }
    }
}

// A face hangs from edgeId when each of its other two edges lists no face but itself, so it
// touches the rest of the mesh only through edgeId; an edge with an empty face list also passes.
bool ModelRepairData::isHangUpFace(const Face* face, int32_t edgeId) const
{
    for (int j = 0; j < 3; ++j) {
        if (face->edgeIds[j] == edgeId)
            continue;
        for (uint32_t other : m_edges.at(static_cast<size_t>(face->edgeIds[j]))->faceIds)
            if (other != uint32_t(face->id))
                return false;
    }
    return true;
}

// Only the folded test is made here; callers first require the two normals to be nearly parallel.
// narrower is written only on a true return and gets the face with the larger getOppositeAngleCos,
// so 0.9 against 0.5 picks a.
bool ModelRepairData::is2FaceOnSamePlaneAndEdgeIntersect(const Edge* edge, Face* a, Face* b, Face*& narrower) const
{
    if (!isFolded(edge, a, b))
        return false;
    narrower = getOppositeAngleCos(a, edge->id) > getOppositeAngleCos(b, edge->id) ? a : b;
    return true;
}

// Walks the list in place. For each edge with more than two faces, the first of its first three
// faces found hanging is deleted and detached, and the edge id is erased, so pos stays put and
// each edge loses at most one face here. Callers pass m_errEdges3 or m_errEdges4, so their later
// passes skip those edges. Adjacency is updated once for all deleted faces at the end.
void ModelRepairData::removeHangUpFaceForErrEdge(std::vector<int32_t>& edgeIds, std::vector<uint32_t>& deleted)
{
    size_t pos = 0;
    while (pos < edgeIds.size()) {
        const Edge* e = m_edges.at(static_cast<size_t>(edgeIds[pos]));
        // Edges with two faces or fewer stay in the list untouched.
        if (e->faceIds.size() <= 2) {
            ++pos;
            continue;
        }
        Face* hanging = nullptr;
        for (size_t k = 0; k < 3; ++k) {
            Face* f = m_faces.at(e->faceIds[k]);
            if (isHangUpFace(f, e->id)) {
                hanging = f;
                break;
            }
        }
        if (!hanging) {
            ++pos;
            continue;
        }
        hanging->flags |= FACE_DELETED;
        deleted.push_back(uint32_t(hanging->id));
        edgeIds.erase(edgeIds.begin() + static_cast<std::ptrdiff_t>(pos));
        // Later tests must see the edge lists without it.
        detachFaceFromEdgesAndVertices(hanging);
    }
    updateAdjFaceForDelFace(deleted);
}

// For each edge with at least two faces, the mean getOppositeAngleCos is taken first, and the edge
// is skipped when it passes 0.99. Otherwise each face whose absolute value is above threshold is
// marked deleted. With threshold 0.999 and values 0.9995, 0.2 and -0.1, the mean is about 0.37, so
// only the first face goes. The edge's faceIds are not changed here.
void ModelRepairData::removeNarrowFaceErrEdge(const std::vector<int32_t>& edgeIds, float threshold,
                                              std::vector<uint32_t>& deleted)
{
    for (int32_t eid : edgeIds) {
        const Edge* e = m_edges.at(static_cast<size_t>(eid));
        const size_t n = e->faceIds.size();
        if (n < 2)
            continue;
        float sum = 0.0f;
        for (uint32_t fid : e->faceIds) sum += getOppositeAngleCos(m_faces.at(fid), e->id);
        // A whole fan of slivers is left to the reduction pass.
        if (static_cast<double>(sum / static_cast<float>(n)) > 0.99)
            continue;
        for (uint32_t fid : e->faceIds) {
            Face* f = m_faces.at(fid);
            if (std::fabs(getOppositeAngleCos(f, e->id)) > threshold) {
                f->flags |= FACE_DELETED;
                deleted.push_back(fid);
            }
        }
    }
    updateAdjFaceForDelFace(deleted);
}

namespace {

// Absolute dot of two face normals in double: near 1 for both parallel and opposite faces, which
// callers treat alike.
double absDot(const Face* a, const Face* b)
{
    return std::fabs(static_cast<double>(a->normal.dotProduct(b->normal)));
}

} // namespace

// Order matters: detection fills m_errEdges4, the hanging pass erases edges from it, and the
// narrow pass removes slivers at threshold 0.999. Folded, nearly parallel pairs then lose their
// narrower face, and finally each remaining edge is cut back to three faces. The return counts
// every face deleted across the passes.
int ModelRepairData::removeEdgeErr4Face()
{
    detectErrEdge4();
    std::vector<uint32_t> hanging, narrow;
    removeHangUpFaceForErrEdge(m_errEdges4, hanging);
    removeNarrowFaceErrEdge(m_errEdges4, 0.999f, narrow);
    int result = static_cast<int>(hanging.size() + narrow.size());

    // Overlapping pairs: the narrower face of each goes.
    for (int32_t eid : m_errEdges4) {
        Edge* e = m_edges.at(static_cast<size_t>(eid));
        const size_t n = e->faceIds.size();
        // Earlier passes may have left fewer than three faces on the edge.
        if (n < 3)
            continue;
        std::vector<uint32_t> d;
        // Each live face a is tested against each later live face b. When a itself is the narrower
        // face it is gone, so its remaining partners are not tested; a deleted b lets a go on.
        for (size_t i = 0; i + 1 < n; ++i) {
            Face* a = m_faces.at(e->faceIds[i]);
            if (a->is(FACE_DELETED))
                continue;
            for (size_t j = i + 1; j < n; ++j) {
                Face* b = m_faces.at(e->faceIds[j]);
                Face* narrower = nullptr;
                if (b->is(FACE_DELETED) || !(absDot(a, b) > 0.995) ||
                    !is2FaceOnSamePlaneAndEdgeIntersect(e, a, b, narrower))
                    continue;
                narrower->flags |= FACE_DELETED;
                d.push_back(uint32_t(narrower->id));
                if (narrower == a)
                    break;
            }
        }
        updateAdjFaceForDelFace(d);
        result += static_cast<int>(d.size());
    }

    // Down to three faces: the face with the smallest opposite angle per face
    // of its far corner goes first.
    for (int32_t eid : m_errEdges4) {
        Edge* e = m_edges.at(static_cast<size_t>(eid));
        std::vector<uint32_t> d;
        // Each round deletes one face and erases it from faceIds directly, so the loop ends after
        // size minus three rounds.
        while (e->faceIds.size() > 3) {
            size_t best = 0;
            float bestMeasure = 0.0f;
            for (size_t p = 0; p < e->faceIds.size(); ++p) {
                const Face* f = m_faces.at(e->faceIds[p]);
                // Index 0 always seeds best, even when deleted, and is measured with the signed
                // cosine; later deleted faces are skipped.
                if (p > 0 && f->is(FACE_DELETED))
                    continue;
                float c = getOppositeAngleCos(f, e->id);
                float angle = p == 0 ? Math::ACos(c) : Math::ACos(std::fabs(c));
                int slot = f->edgeSlot(e->id);
                float corners = 1.0f;
                if (slot >= 0) {
                    const Vertex* far = m_vertices.at(static_cast<size_t>(f->vertexIds[(slot + 2) % 3]));
                    corners = static_cast<float>(far->faceIds.size());
                }
                // Angle at the corner off the edge, divided by how many faces share that corner's
                // vertex: 0.2 with four faces gives 0.05 and beats 0.3 with two faces, 0.15, so a
                // thin face at a crowded vertex goes first. A face without the edge keeps a
                // divisor of 1.
                float measure = angle / corners;
                if (p == 0 || measure < bestMeasure) {
                    best = p;
                    bestMeasure = measure;
                }
            }
            Face* f = m_faces.at(e->faceIds[best]);
            f->flags |= FACE_DELETED;
            d.push_back(uint32_t(f->id));
            e->faceIds.erase(e->faceIds.begin() + static_cast<std::ptrdiff_t>(best));
        }
        updateAdjFaceForDelFace(d);
        result += static_cast<int>(d.size());
    }
    formNormalDisplayLists();
    return result;
}

// Runs the same first three passes as removeEdgeErr4Face, with threshold 0.9995. Each edge still
// holding three faces then either loses the narrower face of a folded, nearly parallel pair or has
// one face moved onto a new edge. Only the hanging and narrow deletions enter the returned count.
int ModelRepairData::removeEdgeErr3Face()
{
    detectErrEdge3();
    std::vector<uint32_t> hanging, narrow;
    removeHangUpFaceForErrEdge(m_errEdges3, hanging);
    removeNarrowFaceErrEdge(m_errEdges3, 0.9995f, narrow);
    const int result = static_cast<int>(hanging.size() + narrow.size());

    for (int32_t eid : m_errEdges3) {
        Edge* e = m_edges.at(static_cast<size_t>(eid));
        if (e->faceIds.size() < 3)
            continue;
        Face* f[3] = {m_faces.at(e->faceIds[0]), m_faces.at(e->faceIds[1]), m_faces.at(e->faceIds[2])};

        bool folded = false;
        const int pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
        // Pairs are tried in the order (0,1), (0,2), (1,2), and the first folded pair ends the
        // edge's handling, so at most one face is deleted here per edge.
        for (const auto& pr : pairs) {
            Face* a = f[pr[0]];
            Face* b = f[pr[1]];
            Face* narrower = nullptr;
            if (a->is(FACE_DELETED) || !(absDot(a, b) > 0.995) || !is2FaceOnSamePlaneAndEdgeIntersect(e, a, b, narrower))
                continue;
            narrower->flags |= FACE_DELETED;
            updateAdjFaceForDelFace({uint32_t(narrower->id)});
            folded = true;
            break;
        }
        if (folded)
            continue;

        // The two faces most nearly opposite stay; the third moves to an
        // edge of its own.
        const Vector3& p = m_points.at(static_cast<size_t>(e->vertexIds[0]));
        const Vector3& q = m_points.at(static_cast<size_t>(e->vertexIds[1]));
        // Unit directions run from the edge midpoint to each face's far corner; the pair with the
        // most negative dot points most nearly apart. With a01 = -0.98, a12 = 0.3 and a02 = -0.2,
        // faces 0 and 1 stay and f[2] moves; ties fall to the else and move f[1].
        Vector3 mid = (p + q) * 0.5f;
        Vector3 d[3];
        for (int i = 0; i < 3; ++i) {
            d[i] = getOppositeVertex(f[i], e->id) - mid;
            d[i].normalise();
        }
        float a01 = d[0].dotProduct(d[1]), a12 = d[1].dotProduct(d[2]), a02 = d[0].dotProduct(d[2]);
        Face* v;
        if (a01 < a12 && a01 < a02)
            v = f[2];
        else if (a12 < a01 && a12 < a02)
            v = f[0];
        else
            v = f[1];

        // The new edge takes the next index of m_edges and the same end points and holds only v.
        // After the steps below, e keeps two faces and the new edge is a one-face boundary edge;
        // its EDGE_ADDED bit lets orientNewFace skip it.
        Edge* added = newEdge(e, e->vertexIds[0], e->vertexIds[1]);
        added->id = static_cast<int32_t>(m_edges.size());
        added->faceIds.push_back(uint32_t(v->id));
        added->flags |= EDGE_ADDED;
        m_edges.push_back(added);
        int slot = v->edgeSlot(e->id);
        if (slot >= 0)
            v->edgeIds[slot] = added->id;
        const uint32_t vid = uint32_t(v->id);
        // Adjacency between v and the faces that stay is dropped in both directions, since they no
        // longer share an edge.
        for (uint32_t other : e->faceIds)
            if (other != vid)
                removeAll(v->adjFaceIds, other);
        removeAll(e->faceIds, vid);
        for (uint32_t other : e->faceIds) removeAll(m_faces.at(other)->adjFaceIds, vid);
        appendUnique(m_vertices.at(static_cast<size_t>(e->vertexIds[0]))->edgeIds, added->id);
        appendUnique(m_vertices.at(static_cast<size_t>(e->vertexIds[1]))->edgeIds, added->id);
    }
    formNormalDisplayLists();
    return result;
}

// For each folded two-face edge, the face with the larger getOppositeAngleCos is deleted and the
// edge's ERR2 bit cleared; returns how many deletions were recorded.
int ModelRepairData::removeEdgeErr2Face()
{
    detectErrEdge2();
    std::vector<uint32_t> d;
    for (int32_t eid : m_errEdges2) {
        Edge* e = m_edges.at(static_cast<size_t>(eid));
        if (e->faceIds.size() != 2)
            continue;
        Face* a = m_faces.at(e->faceIds[0]);
        Face* b = m_faces.at(e->faceIds[1]);
        Face* gone = getOppositeAngleCos(a, e->id) > getOppositeAngleCos(b, e->id) ? a : b;
        gone->flags |= FACE_DELETED;
        d.push_back(uint32_t(gone->id));
        e->flags &= ~uint32_t(EDGE_ERR2);
    }
    updateAdjFaceForDelFace(d);
    formNormalDisplayLists();
    return static_cast<int>(d.size());
}

// Runs up to three passes, because deleting a face can leave a neighbour with a single adjacent
// face for the next pass; a pass that deletes nothing ends early. A face goes when it has exactly
// one adjacent face and its getOppositeAngleCos across a two-face edge is above 0.95.
int ModelRepairData::removeHangUpFace()
{
    clearLiveEdgeBits(EDGE_VISITED);
    int result = 0;
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<uint32_t> d;
        for (const Edge* e : m_edges) {
            if (e->faceIds.size() != 2)
                continue;
            Face* a = m_faces.at(e->faceIds[0]);
            Face* b = m_faces.at(e->faceIds[1]);
            // b is considered only when a does not have exactly one neighbour; if a has one but
            // fails the 0.95 test, b is not checked on this edge.
            if (a->adjFaceIds.size() == 1) {
                if (static_cast<double>(getOppositeAngleCos(a, e->id)) > 0.95) {
                    a->flags |= FACE_DELETED;
                    d.push_back(uint32_t(a->id));
                }
            } else if (b->adjFaceIds.size() == 1 && static_cast<double>(getOppositeAngleCos(b, e->id)) > 0.95) {
                b->flags |= FACE_DELETED;
                d.push_back(uint32_t(b->id));
            }
        }
        updateAdjFaceForDelFace(d);
        result += static_cast<int>(d.size());
        if (d.empty())
            break;
    }
    formNormalDisplayLists();
    return result;
}

} // namespace zqrepair

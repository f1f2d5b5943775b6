/*
 * Builds and maintains the repair mesh's record graph from the base mesh's points and index
 * triples. init checks every index and builds one Face per non-degenerate triple. The faces come
 * in an order sorted by their corners, which fixes their ids. createTopology then links vertices
 * to faces, numbers the distinct edges, links faces to the faces sharing an edge and vertices to
 * their edges. It records the starting faulty-edge and face counts before checkFaceNormal turns
 * folded faces. All records live in three boost pools: the new* functions build single records in
 * place and the delete* functions destroy and return them, while releaseRecords drops every record
 * at once. Later steps keep the adjacency lists current through updateAdjFaceForDelFace and
 * updateTopologyForAddFace, which flag and unlink records but leave them in their arrays.
 */
#include "ModelRepairData.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <new>
#include <stdexcept>

namespace zqrepair {

namespace {

// A face of the input: its corners sorted ascending, and where it stands.
struct FaceEntry {
    // Corners in ascending order; a triple that repeats a corner shows it as two equal neighbours
    // here, which is how init spots degenerate faces.
    int32_t sorted[3];
    // Index of the triple in m_indices, so the face is built from the input order of its corners
    // and keeps its winding, not the sorted order.
    uint32_t position;
};

// Takes one slot from the pool and builds T in it. An empty pool gives bad_alloc, and a throwing
// constructor returns the slot before rethrowing, so a failed construction leaves no slot taken.
template <class T, class... Args>
T* construct(boost::pool<RepairBlockAllocator>& pool, Args&&... args)
{
    void* mem = pool.malloc();
    if (!mem)
        throw std::bad_alloc();
    try {
        return new (mem) T(std::forward<Args>(args)...);
    } catch (...) {
        pool.free(mem);
        throw;
    }
}

} // namespace

ModelRepairData::ModelRepairData() = default;

ModelRepairData::ModelRepairData(const _s_mesh_data& data)
{
    // Three floats per point and per normal; a trailing partial triple is dropped by the integer
    // division.
    const size_t pointCount = data.vertices.size() / 3;
    m_points.reserve(pointCount);
    for (size_t i = 0; i < pointCount; ++i)
        m_points.emplace_back(data.vertices[3 * i], data.vertices[3 * i + 1], data.vertices[3 * i + 2]);
    const size_t normalCount = data.normals.size() / 3;
    m_normals.reserve(normalCount);
    for (size_t i = 0; i < normalCount; ++i)
        m_normals.emplace_back(data.normals[3 * i], data.normals[3 * i + 1], data.normals[3 * i + 2]);
    m_indices.assign(data.indices.begin(), data.indices.end());
    // init validates the indices and throws out_of_range on a bad one, after clearing the whole
    // mesh.
    init();
}

ModelRepairData::ModelRepairData(const ModelData& other)
{
    if (&other != this) {
        m_points = other.points();
        m_normals = other.normals();
        m_indices = other.indices();
    }
    // The copied normals are not used for the records: init computes each face normal from its
    // points.
    init();
}

// Releases the records first, then ModelData::clear deletes the display lists and empties the
// storage.
ModelRepairData::~ModelRepairData() { clear(); }

Vertex* ModelRepairData::newVertex(PointArray* points, uint32_t pointIndex)
{
    return construct<Vertex>(m_vertexPool, points, pointIndex);
}

Vertex* ModelRepairData::newVertex(PointArray* points, uint32_t pointIndex, int32_t id)
{
    return construct<Vertex>(m_vertexPool, points, pointIndex, id);
}

Edge* ModelRepairData::newEdge(PointArray* points, int32_t a, int32_t b)
{
    return construct<Edge>(m_edgePool, points, a, b);
}

Edge* ModelRepairData::newEdge(const Edge* other, int32_t a, int32_t b)
{
    return construct<Edge>(m_edgePool, other, a, b);
}

Face* ModelRepairData::newFace(PointArray* points, int32_t a, int32_t b, int32_t c)
{
    return construct<Face>(m_facePool, points, a, b, c);
}

Face* ModelRepairData::appendFace(int32_t a, int32_t b, int32_t c)
{
    Face* f = newFace(&m_points, a, b, c);
    // If computing the normal or perimeter or growing the list throws, the slot goes back to the
    // pool so no unlisted face is left in it. The id is set before push_back, so it equals the
    // face's index.
    try {
        f->calNormal();
        calPerimeter(f);
        f->id = static_cast<int32_t>(m_faces.size());
        m_faces.push_back(f);
    } catch (...) {
        deleteFace(f);
        throw;
    }
    return f;
}

void ModelRepairData::deleteVertex(Vertex* v)
{
    if (!v)
        return;
    // The record was built by placement new, so its destructor must be run by hand; the pool only
    // takes back raw memory.
    v->~Vertex();
    m_vertexPool.free(v);
}

void ModelRepairData::deleteEdge(Edge* e)
{
    if (!e)
        return;
    e->~Edge();
    m_edgePool.free(e);
}

void ModelRepairData::deleteFace(Face* f)
{
    if (!f)
        return;
    f->~Face();
    m_facePool.free(f);
}

void ModelRepairData::releaseRecords()
{
    // Every record goes back at once: run the destructors, then drop the
    // pools' blocks wholesale.
    for (Vertex* v : m_vertices) v->~Vertex();
    for (Face* f : m_faces) f->~Face();
    for (Edge* e : m_edges) e->~Edge();
    // Swapping with empty arrays frees their capacity as well as their contents.
    RepairArray<Vertex*>().swap(m_vertices);
    RepairArray<Face*>().swap(m_faces);
    RepairArray<Edge*>().swap(m_edges);
    // purge_memory frees every block, so any record pointer held elsewhere dangles afterwards;
    // that is why the picked face is reset.
    m_vertexPool.purge_memory();
    m_edgePool.purge_memory();
    m_facePool.purge_memory();
    m_pickedFace = nullptr;
    m_pickedVertices.clear();
}

void ModelRepairData::clear()
{
    releaseRecords();
    ModelData::clear();
}

void ModelRepairData::clearFaceVisitFlag()
{
    for (Face* f : m_faces)
        if (!f->is(FACE_DELETED))
            f->flags &= ~uint32_t(FACE_VISITED);
}

void ModelRepairData::clearEdgeVisitFlag()
{
    for (Edge* e : m_edges)
        if (!e->is(EDGE_DELETED))
            e->flags &= ~uint32_t(EDGE_VISITED);
}

void ModelRepairData::clearVertexVisitFlag()
{
    for (Vertex* v : m_vertices)
        if (!v->is(VERTEX_DELETED))
            v->flags &= ~uint32_t(VERTEX_VISITED);
}

// Rebuilds every record from m_points and m_indices. On any exception it clears the whole mesh,
// points and indices included, before rethrowing.
void ModelRepairData::init()
{
    try {
        releaseRecords();
        // Every index is checked before any record exists, so outside data
        // can never make a record point past the points.
        if (m_points.size() > static_cast<size_t>(INT32_MAX))
            throw std::out_of_range("ModelRepairData::init: too many points");
        // Only complete triples count: 10 indices give 3 faces and the last index is ignored.
        const size_t faceCount = m_indices.size() / 3;
        for (size_t i = 0; i < faceCount * 3; ++i)
            if (m_indices[i] >= m_points.size())
                throw std::out_of_range("ModelRepairData::init: index outside the points");

        RepairArray<FaceEntry> entries;
        entries.reserve(faceCount);
        for (size_t f = 0; f < faceCount; ++f) {
            FaceEntry e;
            for (int k = 0; k < 3; ++k) e.sorted[k] = static_cast<int32_t>(m_indices[3 * f + k]);
            std::sort(e.sorted, e.sorted + 3);
            e.position = static_cast<uint32_t>(f);
            entries.push_back(e);
        }
        // Orders faces by largest corner, then middle, then smallest. For example (0,1,5) comes
        // after (2,3,4), because 5 > 4. Faces take their ids in this order, not in input order.
        std::sort(entries.begin(), entries.end(), [](const FaceEntry& x, const FaceEntry& y) {
            if (x.sorted[2] != y.sorted[2])
                return x.sorted[2] < y.sorted[2];
            if (x.sorted[1] != y.sorted[1])
                return x.sorted[1] < y.sorted[1];
            return x.sorted[0] < y.sorted[0];
        });

        // The counts are known here: one block of the right size for each
        // pool instead of doubling blocks, whose last one would be up to
        // twice too large. Later records still come in doubling blocks.
        if (faceCount > 0)
            m_facePool.set_next_size(faceCount);
        m_faces.reserve(faceCount);
        for (const FaceEntry& e : entries) {
            // With sorted corners a repeated index always lands next to its twin: (3,7,3) sorts to
            // (3,3,7) and is skipped. Triples equal after sorting are both kept.
            if (e.sorted[0] == e.sorted[1] || e.sorted[1] == e.sorted[2])
                continue; // degenerate
            const unsigned* input = &m_indices[3 * size_t(e.position)];
            Face* face = newFace(&m_points, int32_t(input[0]), int32_t(input[1]), int32_t(input[2]));
            m_faces.push_back(face);
            face->calNormal();
            calPerimeter(face);
        }
        // Back to small blocks, so faces appended later do not each claim a block of faceCount
        // slots.
        m_facePool.set_next_size(32);
        std::printf("ModelRepairData::init --- facesize=%d\n", static_cast<int>(m_faces.size()));
        createTopology();
    } catch (...) {
        clear();
        throw;
    }
}

// The order is required. Face ids set in the vertex step are used by every later step. Edges need
// the vertex count for their lookup. Face neighbours need the edges' face lists, and vertex edges
// need the faces' edge ids. The initial counts are taken before checkFaceNormal may flip faces.
void ModelRepairData::createTopology()
{
    std::printf("ModelRepairData::createTopology --- 1");
    createFaceVertexTopology();
    std::printf("ModelRepairData::createTopology --- 2");
    createFaceEdgeTopology();
    std::printf("ModelRepairData::createTopology --- 3");
    createFace2FaceTopology();
    std::printf("ModelRepairData::createTopology --- 4");
    createVertexToEdge();
    std::printf("ModelRepairData::createTopology --- 5\n");
    m_initialFaultyEdges = countFaultyEdges();
    m_initialFaceCount = m_faces.size();
    checkFaceNormal();
}

void ModelRepairData::createFaceVertexTopology()
{
    for (Vertex* v : m_vertices) deleteVertex(v);
    m_vertices.clear();
    m_vertices.reserve(m_points.size());
    if (!m_points.empty())
        m_vertexPool.set_next_size(m_points.size());
    for (size_t i = 0; i < m_points.size(); ++i) {
        // A vertex's id is its point index, so face corners index m_vertices directly.
        Vertex* v = newVertex(&m_points, static_cast<uint32_t>(i), static_cast<int32_t>(i));
        m_vertices.push_back(v);
    }
    m_vertexPool.set_next_size(32);
    for (size_t i = 0; i < m_faces.size(); ++i) {
        Face* f = m_faces[i];
        f->id = static_cast<int32_t>(i);
        for (int k = 0; k < 3; ++k) appendUnique(m_vertices.at(f->vertexIds[k])->faceIds, uint32_t(f->id));
    }
}

void ModelRepairData::createFaceEdgeTopology()
{
    for (Edge* e : m_edges) deleteEdge(e);
    m_edges.clear();

    // First number the edges (order of first use) with plain arrays: edges
    // already seen are chained per smaller end vertex, and a vertex has a
    // handful of edges, so a lookup is a short walk. Then the records are
    // made in one pool block of the exact size.
    RepairArray<int32_t> firstOf(m_vertices.size(), -1);
    RepairArray<int32_t> nextOf;
    RepairArray<int32_t> lowOf, highOf;
    // A closed triangle mesh has about 3F/2 edges, since each side is shared by two faces; 16 more
    // give slack for small or open meshes.
    const size_t expected = m_faces.size() * 3 / 2 + 16;
    nextOf.reserve(expected);
    lowOf.reserve(expected);
    highOf.reserve(expected);
    for (Face* f : m_faces) {
        for (int j = 0; j < 3; ++j) {
            const int32_t a = f->vertexIds[j];
            const int32_t b = f->vertexIds[(j + 1) % 3];
            // Keying on the ordered pair makes both directions of a side the same edge; e.g. 7→3
            // and 3→7 both look up chain 3 for high end 7.
            const int32_t lo = std::min(a, b), hi = std::max(a, b);
            int32_t found = -1;
            for (int32_t id = firstOf[static_cast<size_t>(lo)]; id >= 0; id = nextOf[static_cast<size_t>(id)])
                if (highOf[static_cast<size_t>(id)] == hi) {
                    found = id;
                    break;
                }
            if (found < 0) {
                found = static_cast<int32_t>(highOf.size());
                lowOf.push_back(lo);
                highOf.push_back(hi);
                // The new edge goes to the front of its low vertex's chain.
                nextOf.push_back(firstOf[static_cast<size_t>(lo)]);
                firstOf[static_cast<size_t>(lo)] = found;
            }
            // edgeIds[j] is the side from corner j to corner j+1.
            f->edgeIds[j] = found;
        }
    }
    RepairArray<int32_t>().swap(firstOf);
    RepairArray<int32_t>().swap(nextOf);

    const size_t edgeCount = highOf.size();
    if (edgeCount > 0)
        m_edgePool.set_next_size(edgeCount);
    m_edges.reserve(edgeCount);
    for (size_t i = 0; i < edgeCount; ++i) {
        // Edges built here always store the smaller vertex first.
        Edge* e = newEdge(&m_points, lowOf[i], highOf[i]);
        e->id = static_cast<int32_t>(i);
        m_edges.push_back(e);
    }
    // Records added by the repair steps come in small, doubling blocks.
    m_edgePool.set_next_size(32);
    for (Face* f : m_faces)
        for (int j = 0; j < 3; ++j) appendUnique(m_edges[static_cast<size_t>(f->edgeIds[j])]->faceIds, uint32_t(f->id));
}

void ModelRepairData::createFace2FaceTopology()
{
    // Neighbours are faces sharing an edge; faces meeting only at a vertex are not linked.
    // appendUnique keeps a face that shares two edges from being listed twice.
    for (Face* f : m_faces)
        for (int j = 0; j < 3; ++j)
            for (uint32_t other : m_edges[f->edgeIds[j]]->faceIds)
                if (other != uint32_t(f->id))
                    appendUnique(f->adjFaceIds, other);
}

// Each face around a vertex contributes its two edges that end at that vertex.
void ModelRepairData::createVertexToEdge()
{
    for (Vertex* v : m_vertices)
        for (uint32_t fid : v->faceIds) {
            const Face* f = m_faces[fid];
            for (int j = 0; j < 3; ++j) {
                const Edge* e = m_edges[f->edgeIds[j]];
                if (e->vertexIds[0] == v->id || e->vertexIds[1] == v->id)
                    appendUnique(v->edgeIds, e->id);
            }
        }
}

// Sum of the three side lengths, also stored in the face; a 3-4-5 triangle gives 12.
float ModelRepairData::calPerimeter(Face* face) const
{
    const Vector3& p0 = m_points.at(static_cast<size_t>(face->vertexIds[0]));
    const Vector3& p1 = m_points.at(static_cast<size_t>(face->vertexIds[1]));
    const Vector3& p2 = m_points.at(static_cast<size_t>(face->vertexIds[2]));
    face->perimeter = (p1 - p0).length() + (p2 - p1).length() + (p0 - p2).length();
    return face->perimeter;
}

Vector3 ModelRepairData::getOppositeVertex(const Face* face, int32_t edgeId) const
{
    const int corner = face->oppositeCorner(edgeId);
    // An edge that is not on the face has no opposite corner.
    if (corner < 0)
        return Vector3::ZERO;
    return m_points.at(static_cast<size_t>(face->vertexIds[corner]));
}

float ModelRepairData::getOppositeAngleCos(const Face* face, int32_t edgeId) const
{
    const int o = face->oppositeCorner(edgeId);
    // For an edge not on the face this returns 0, the same value as a right angle.
    if (o < 0)
        return 0.0f;
    const int a = (o + 1) % 3, b = (o + 2) % 3;
    const Vector3& po = m_points.at(static_cast<size_t>(face->vertexIds[o]));
    Vector3 da = m_points.at(static_cast<size_t>(face->vertexIds[a])) - po;
    Vector3 db = m_points.at(static_cast<size_t>(face->vertexIds[b])) - po;
    da.normalise();
    db.normalise();
    return da.dotProduct(db);
}

// An edge losing its last face is flagged deleted and leaves its end vertices' lists, but stays in
// m_edges so ids remain indices.
void ModelRepairData::detachFaceFromEdgesAndVertices(const Face* face)
{
    const uint32_t fid = static_cast<uint32_t>(face->id);
    for (int j = 0; j < 3; ++j) {
        Edge* e = m_edges.at(static_cast<size_t>(face->edgeIds[j]));
        removeAll(e->faceIds, fid);
        if (e->faceIds.empty()) {
            e->flags |= EDGE_DELETED;
            removeAll(m_vertices.at(static_cast<size_t>(e->vertexIds[0]))->edgeIds, e->id);
            removeAll(m_vertices.at(static_cast<size_t>(e->vertexIds[1]))->edgeIds, e->id);
        }
        removeAll(m_vertices.at(static_cast<size_t>(face->vertexIds[j]))->faceIds, fid);
    }
}

void ModelRepairData::updateAdjFaceForDelFace(const std::vector<uint32_t>& faceIds)
{
    for (uint32_t id : faceIds) {
        const Face* face = m_faces.at(id);
        detachFaceFromEdgesAndVertices(face);
        // The deleted face keeps its own adjFaceIds; only live neighbours drop it from theirs.
        for (uint32_t adj : face->adjFaceIds) {
            Face* other = m_faces.at(adj);
            if (!other->is(FACE_DELETED) && !other->adjFaceIds.empty())
                removeAll(other->adjFaceIds, id);
        }
    }
}

void ModelRepairData::updateTopologyForAddFace(std::vector<Face*> faces)
{
    // Vertex-face links come first, then edges, then neighbours, since the last pass reads the
    // edges' face lists.
    for (Face* f : faces)
        for (int k = 0; k < 3; ++k) appendUnique(m_vertices.at(f->vertexIds[k])->faceIds, uint32_t(f->id));

    for (Face* f : faces) {
        for (int j = 0; j < 3; ++j) {
            int32_t a = f->vertexIds[j];
            int32_t b = f->vertexIds[(j + 1) % 3];
            Vertex* va = m_vertices.at(a);
            const int open = getExistEdge(va->edgeIds, a, b);
            if (open >= 0) {
                Edge* found = m_edges[static_cast<size_t>(open)];
                appendUnique(found->faceIds, uint32_t(f->id));
                f->edgeIds[j] = found->id;
                // Once two faces use the edge it stops being a boundary edge.
                if (found->faceIds.size() >= 2)
                    found->flags &= ~uint32_t(EDGE_BOUNDARY);
                continue;
            }
            // An edge that already has two faces is never reused: the new
            // face gets a parallel edge of its own.
            Edge* e = newEdge(&m_points, a, b);
            // Appended edges take the next index as their id, keeping ids equal to their places.
            e->id = static_cast<int32_t>(m_edges.size());
            e->faceIds.push_back(uint32_t(f->id));
            m_edges.push_back(e);
            f->edgeIds[j] = e->id;
            appendUnique(va->edgeIds, e->id);
            appendUnique(m_vertices.at(b)->edgeIds, e->id);
        }
    }

    for (Face* f : faces)
        for (int j = 0; j < 3; ++j)
            for (uint32_t h : m_edges.at(f->edgeIds[j])->faceIds) {
                if (h == uint32_t(f->id))
                    continue;
                appendUnique(f->adjFaceIds, h);
                // Neighbour links are added in both directions.
                appendUnique(m_faces.at(h)->adjFaceIds, uint32_t(f->id));
            }
}

bool ModelRepairData::windsWithNeighbours(const Face* f) const
{
    for (uint32_t adj : f->adjFaceIds) {
        const Face* other = m_faces.at(adj);
        if (other->is(FACE_DELETED))
            continue;
        for (int k = 0; k < 3; ++k) {
            // If the neighbour also goes from this corner to this face's next corner, the shared
            // edge runs the same way in both. For example f (1,2,3) and other (1,2,4) both run
            // 1→2; a consistent neighbour would be (2,1,4).
            const int c = other->cornerOf(f->vertexIds[k]);
            if (c >= 0 && other->vertexIds[(c + 1) % 3] == f->vertexIds[(k + 1) % 3])
                return false; // both run the shared edge the same way
        }
    }
    return true;
}

void ModelRepairData::checkFaceNormal()
{
    for (Face* f : m_faces) {
        // Faces with fewer than two neighbours are left as they are.
        if (f->adjFaceIds.size() < 2)
            continue;
        // A face the repair put into a hole is wound by the hole's boundary;
        // where its neighbours agree with that winding, turning it because it
        // folds over them would only open the mesh again.
        if (static_cast<size_t>(f->id) >= m_initialFaceCount && windsWithNeighbours(f))
            continue;
        int live = 0, opposite = 0;
        for (uint32_t adj : f->adjFaceIds) {
            const Face* other = m_faces.at(adj);
            if (other->is(FACE_DELETED))
                continue;
            ++live;
            float d = f->normal.dotProduct(other->normal);
            // Counts live neighbours whose normal points almost the other way (dot below -0.8).
            // Faces are checked once in list order, so a flip can affect how later faces are
            // judged.
            if (static_cast<double>(d) < -0.8)
                ++opposite;
        }
        // opposite > 0 stops a face whose neighbours are all deleted (live 0) from being flipped.
        if (opposite == live && opposite > 0)
            f->flip();
    }
}

void ModelRepairData::walkPieces(std::vector<uint32_t>* deleted, int limit)
{
    // Depth-first walk over face neighbours; each connected piece gets the next subModelId in the
    // order pieces are found.
    clearFaceVisitFlag();
    int32_t piece = 0;
    std::vector<uint32_t> stack;
    std::vector<uint32_t> members;
    for (Face* start : m_faces) {
        if (start->is(FACE_VISITED) || start->is(FACE_DELETED))
            continue;
        stack.push_back(uint32_t(start->id));
        while (!stack.empty()) {
            uint32_t id = stack.back();
            stack.pop_back();
            members.push_back(id);
            Face* f = m_faces.at(id);
            f->flags |= FACE_VISITED;
            f->subModelId = piece;
            for (uint32_t adj : f->adjFaceIds) {
                Face* other = m_faces.at(adj);
                if (other->is(FACE_VISITED) || other->is(FACE_DELETED))
                    continue;
                // A face is marked visited when pushed, so it enters the stack at most once.
                other->flags |= FACE_VISITED;
                stack.push_back(adj);
            }
        }
        // Pieces with fewer than limit faces are flagged deleted and isolated; with limit 10,
        // pieces of 1 to 9 faces go. A null list or a limit of 0 or less only labels the pieces.
        if (deleted && static_cast<int64_t>(members.size()) < limit) {
            for (uint32_t id : members) {
                m_faces[id]->flags |= FACE_DELETED | FACE_ISOLATED;
                deleted->push_back(id);
            }
        }
        ++piece;
        members.clear();
    }
}

int ModelRepairData::removeIsolateFace(int limit)
{
    std::vector<uint32_t> deleted;
    walkPieces(&deleted, limit);
    updateAdjFaceForDelFace(deleted);
    // This resolves to the override, which draws nothing, unless a further subclass overrides it
    // again.
    formNormalDisplayLists();
    return static_cast<int>(deleted.size());
}

void ModelRepairData::subModel() { walkPieces(nullptr, 0); }

size_t ModelRepairData::countFaultyEdges() const
{
    // Edges are grouped by their vertex pair, so parallel edges (a split
    // edge, a face attached across a full edge) count as the one edge they
    // are in the written mesh.
    size_t faulty = 0;
    for (const Edge* e : m_edges) {
        if (e->faceIds.empty())
            continue;
        const int32_t lo = std::min(e->vertexIds[0], e->vertexIds[1]);
        const int32_t hi = std::max(e->vertexIds[0], e->vertexIds[1]);
        // Only the lowest-id live edge of a vertex pair counts the group; any other member breaks
        // out with first false, so each pair is counted once.
        bool first = true;
        int uses = 0, forward = 0;
        for (int32_t other : m_vertices[static_cast<size_t>(lo)]->edgeIds) {
            const Edge* p = m_edges[static_cast<size_t>(other)];
            if (p->faceIds.empty() || !p->joins(lo, hi))
                continue;
            if (other < e->id) {
                first = false;
                break;
            }
            for (uint32_t fid : p->faceIds) {
                const Face* f = m_faces[fid];
                const int c = f->cornerOf(lo);
                ++uses;
                if (c >= 0 && f->vertexIds[(c + 1) % 3] == hi)
                    ++forward;
            }
        }
        // A pair is sound only when two faces use it, one each way. A boundary side (1 use) is
        // faulty, and so are two faces both running lo→hi (forward 2) or three faces on one side.
        if (first && (uses != 2 || forward != 1))
            ++faulty;
    }
    return faulty;
}

} // namespace zqrepair

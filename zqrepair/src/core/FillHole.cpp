/*
 * Closes holes in a triangle mesh by ear clipping. Each boundary loop becomes a ring-shaped front
 * of HoleEdges, and each HoleEdge holds a vertex and the face on the boundary edge leaving it. For
 * each front, the corner with the lowest score is cut into a new face, its neighbours' scores are
 * marked stale, and this repeats until fewer than three edges remain or no corner is usable. The
 * score is the corner angle plus whole multiples of pi for straight, folded or
 * coplanar-overlapping ears. The mesh's topology is updated once after all fronts.
 */
#include "FillHole.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <memory>

#include "ModelRepairData.h"
#include "RepairMath.h"

namespace zqrepair {

namespace {

// The fronts' deleter, so removeCell and deleting a front free the HoleEdges.
void deleteHoleEdge(void* e) { delete static_cast<HoleEdge*>(e); }

HoleEdge* edgeOf(const Node* n) { return static_cast<HoleEdge*>(n->data); }

// Treat the list as a ring, where the head's predecessor is the tail and the tail's successor is
// the head.
const Node* before(const DList* front, const Node* n) { return n->prev ? n->prev : front->tail; }
const Node* after(const DList* front, const Node* n) { return n->next ? n->next : front->head; }

} // namespace

FillHole::FillHole(ModelRepairData* mesh, std::vector<std::vector<uint32_t>> loops) : m_mesh(mesh)
{
    createHoleEdgeDoubleList(loops);
}

FillHole::~FillHole()
{
    // Each front's destructor deletes its remaining HoleEdges. The faces in m_newFaces are not
    // deleted here.
    for (DList* front : m_holeLists) delete front;
    std::vector<DList*>().swap(m_holeLists);
    std::vector<Face*>().swap(m_newFaces);
}

void FillHole::createHoleEdgeDoubleList(const std::vector<std::vector<uint32_t>>& loops)
{
    const auto& vertices = m_mesh->vertices();
    const auto& edges = m_mesh->edges();
    for (const auto& loop : loops) {
        auto front = std::make_unique<DList>(deleteHoleEdge);
        bool usable = true;
        const size_t n = loop.size();
        for (size_t j = 0; j < n && usable; ++j) {
            // Consecutive loop vertices, wrapping at the end, so the loop {4, 7, 9} gives the
            // edges 4-7, 7-9 and 9-4.
            const int32_t u = int32_t(loop[j]);
            const int32_t w = int32_t(loop[(j + 1) % n]);
            const int e = m_mesh->getExistEdge(vertices.at(static_cast<size_t>(u))->edgeIds, u, w);
            // Every edge of the loop must exist and border exactly one face. If any edge fails,
            // the whole loop is skipped.
            if (e < 0 || edges.at(static_cast<size_t>(e))->faceIds.size() != 1) {
                usable = false;
                break;
            }
            // Held in a unique_ptr until the list has it, so a throw from appendTail does not leak
            // it.
            auto he = std::make_unique<HoleEdge>();
            he->vertexId = u;
            he->faceId = int32_t(edges[static_cast<size_t>(e)]->faceIds[0]);
            front->appendTail(he.get());
            he.release();
        }
        if (!usable)
            continue;
        std::printf("find hole edge num = %d\n", static_cast<int>(front->count));
        // Pushed together with the front, so m_windings[i] belongs to m_holeLists[i].
        m_windings.push_back(m_mesh->loopWinding(loop));
        m_holeLists.push_back(front.get());
        front.release();
    }
}

int FillHole::fillAllHole() { return triangulateHole(); }

int FillHole::triangulateHole()
{
    std::printf("hole num = %d\n", static_cast<int>(m_holeLists.size()));
    int closed = 0;
    auto& vertices = m_mesh->vertices();
    for (size_t i = 0; i < m_holeLists.size(); ++i) {
        DList* front = m_holeLists[i];
        m_winding = m_windings[i];
        // The cached angles are reset, and each vertex's normal and Laplacian coordinate are
        // computed once per front before any ear is cut. The angle score reads both.
        for (Node* n = front->head; n; n = n->next) {
            HoleEdge* he = edgeOf(n);
            he->angleValid = false;
            m_mesh->calVertexNormalAngleAverage(he->vertexId);
            getLapacianCoord(vertices.at(static_cast<size_t>(he->vertexId)));
        }
        while (front->count > 2) {
            Node* kept = nullptr;
            float keptAngle = FLT_MAX;
            for (Node* n = front->head; n; n = n->next) {
                HoleEdge* he = edgeOf(n);
                if (!he->angleValid) {
                    he->angle = getAngleForTriangulation(front, n, before(front, n), after(front, n));
                    he->angleValid = true;
                }
                // Of equal angles the one nearest the tail wins; NaN never does.
                if (he->angle <= keptAngle) {
                    kept = n;
                    keptAngle = he->angle;
                }
            }
            // Only corners scored FLT_MAX are left, for example because each corner's neighbours
            // share a point, so the hole stays open and is not counted.
            if (!kept || keptAngle == FLT_MAX)
                break;
            Node* p = const_cast<Node*>(before(front, kept));
            Node* q = const_cast<Node*>(after(front, kept));
            // m_winding was set for this front above, and addNewFace winds the face with it.
            const int f = addNewFace(kept, p, q);
            // With three edges left, the face closes the hole and all three are removed.
            if (front->count == 3) {
                front->removeCell(kept);
                front->removeCell(p);
                front->removeCell(q);
            } else {
                front->removeCell(kept);
                // After the cut, p's boundary edge runs from p to q and borders the new face. The
                // corners at p and q have a new neighbour, so their scores are stale.
                edgeOf(p)->faceId = f;
                edgeOf(p)->angleValid = false;
                edgeOf(q)->angleValid = false;
            }
        }
        // Counts fronts that were reduced below three edges, including empty ones.
        if (front->count < 3) {
            ++closed;
            std::printf("ModelRepairData::fillHole ---%d\n", closed);
        }
    }
    // Topology is updated once for all new faces after every front is done.
    m_mesh->updateTopologyForAddFace(m_newFaces);
    return closed;
}

// Lower means cut first. The base is the angle theta at v, between 0 and pi, and penalties add pi,
// 2pi or 4pi, so every penalised ear ranks after every plain one. For example, theta 0.5 scores
// 0.5 plainly and about 3.64 with the Laplacian penalty.
float FillHole::getAngleForTriangulation(const DList* front, const Node* n, const Node* p, const Node* q) const
{
    const auto& points = m_mesh->points();
    const auto& faces = m_mesh->faces();
    const auto& vertices = m_mesh->vertices();
    const HoleEdge* hn = edgeOf(n);
    const HoleEdge* hp = edgeOf(p);
    const HoleEdge* hq = edgeOf(q);
    const Vector3& v = points.at(static_cast<size_t>(hn->vertexId));
    const Vector3& pp = points.at(static_cast<size_t>(hp->vertexId));
    const Vector3& np = points.at(static_cast<size_t>(hq->vertexId));
    // p and q at the same point give no ear, and the score is never below another.
    if (pp == np)
        return FLT_MAX;

    Vector3 a = pp - v, b = np - v;
    a.normalise();
    b.normalise();
    const float pi = Math::PI;
    const float theta = Math::ACos(a.dotProduct(b));
    // Within 0.01 rad of pi, the corner is nearly straight and goes to the last tier.
    if (static_cast<double>(theta) >= static_cast<double>(pi) - 0.01)
        return theta + 4 * pi; // nearly straight boundary
    if (static_cast<double>(theta) < 0.01)
        return theta; // needle tip: cut first

    // c is the unit normal of the ear (p, v, q) and is compared against face normals below.
    Vector3 c = a.crossProduct(b);
    c.normalise();
    const Face* fp = faces.at(static_cast<size_t>(hp->faceId));
    const Face* fv = faces.at(static_cast<size_t>(hn->faceId));

    // Both boundary edges at v border one face. The ear keeps the plain angle only if its normal
    // is on the same side as both normals built with the next vertices out, before p and after q.
    if (hp->faceId == hn->faceId) {
        const Vector3& ppp = points.at(static_cast<size_t>(edgeOf(before(front, p))->vertexId));
        const Vector3& nnn = points.at(static_cast<size_t>(edgeOf(after(front, q))->vertexId));
        Vector3 g1 = (ppp - pp).crossProduct(v - pp);
        Vector3 g2 = (v - np).crossProduct(nnn - np);
        g1.normalise();
        g2.normalise();
        if (c.dotProduct(g1) > 0 && c.dotProduct(g2) > 0)
            return theta;
        return theta + 4 * pi;
    }

    // Gives the face's vertex that is neither x nor y, or -1 when there is none.
    auto farCorner = [&](const Face* f, int32_t x, int32_t y) -> int32_t {
        for (int k = 0; k < 3; ++k)
            if (f->vertexIds[k] != x && f->vertexIds[k] != y)
                return f->vertexIds[k];
        return -1;
    };
    // The ear's normal is nearly parallel to the face's normal, with a dot product of at least
    // 0.999999 in magnitude. The face on p and v is checked only when this one fails.
    if (std::fabs(static_cast<double>(c.dotProduct(fv->normal))) >= 0.999999) {
        // The ear is coplanar with the face on V–N.
        const int32_t x = farCorner(fv, hn->vertexId, hq->vertexId);
        if (x >= 0 && points.at(static_cast<size_t>(x)) != pp) {
            const Vector3& xp = points.at(static_cast<size_t>(x));
            float s = (pp - v).crossProduct(np - v).dotProduct((v - np).crossProduct(xp - np));
            if (s > 0)
                return theta + 2 * pi;
        }
    } else if (std::fabs(static_cast<double>(c.dotProduct(fp->normal))) >= 0.999999) {
        // The ear is coplanar with the face on P–V.
        const int32_t x = farCorner(fp, hp->vertexId, hn->vertexId);
        // s > 0 when the ear's normal and that of the triangle (x, p, v) point the same way, and
        // then the ear drops to the 2pi tier.
        if (x >= 0 && points.at(static_cast<size_t>(x)) != np) {
            const Vector3& xp = points.at(static_cast<size_t>(x));
            float s = (pp - v).crossProduct(np - v).dotProduct((xp - pp).crossProduct(v - pp));
            if (s > 0)
                return theta + 2 * pi;
        }
    }
    // The vertex normal and the Laplacian coordinate come from the pass in triangulateHole. A
    // positive dot product adds pi.
    const Vertex* vert = vertices.at(static_cast<size_t>(hn->vertexId));
    if (vert->normal.dotProduct(vert->lapacianCoord) > 0)
        return theta + pi;
    return theta;
}

int FillHole::addNewFace(const Node* n, const Node* p, const Node* q)
{
    // The corners go in the order p, n, q. The returned id becomes p's new faceId.
    Face* f = m_mesh->appendFace(edgeOf(p)->vertexId, edgeOf(n)->vertexId, edgeOf(q)->vertexId);
    m_newFaces.push_back(f);
    // Ears are cut in front order, so one winding serves the whole fill.
    m_mesh->windNewFace(f, m_winding);
    return f->id;
}

// The average of the vertex's neighbours minus its own point. For neighbours at (0,0,0) and
// (2,0,0) and a point at (1,1,0), the result is (0,-1,0). The result is stored on the vertex and
// also returned.
Vector3 FillHole::getLapacianCoord(Vertex* vertex) const
{
    const auto& edges = m_mesh->edges();
    const auto& points = m_mesh->points();
    Vector3 sum;
    int k = 0;
    for (int32_t eid : vertex->edgeIds) {
        const Edge* e = edges.at(static_cast<size_t>(eid));
        // Listed edges that do not touch the vertex are skipped and not counted in k.
        if (e->vertexIds[0] != vertex->id && e->vertexIds[1] != vertex->id)
            continue;
        sum += points.at(static_cast<size_t>(e->otherEnd(vertex->id)));
        ++k;
    }
    Vector3 result;
    // With no neighbours, the result stays default-constructed.
    if (k > 0)
        result = sum * (1.0f / static_cast<float>(k)) - points.at(vertex->pointIndex);
    vertex->lapacianCoord = result;
    return result;
}

} // namespace zqrepair

/*
 * Builds an undirected adjacency-list graph over boundary vertices and extracts closed loops from
 * it. addNode registers each vertex once, and addEdge links two registered vertices in both
 * directions. findTriangleLoops then peels off three-node loops, and findLoops walks the rest with
 * findLoopFrom, an iterative depth-first search. Edge records sit in a deque and are only
 * unlinked, never freed, so list pointers stay valid while the graph lives. The visited flag on
 * each record and the per-node marks array are the state shared by findLoops and findLoopFrom.
 */
#include "HoleGraph.h"

namespace zqrepair {

HoleGraph::HoleGraph(int32_t capacity) : m_capacity(capacity > 0 ? capacity : 0)
{
    m_nodes.reserve(static_cast<size_t>(m_capacity));
    m_nodeOfVertex.reserve(static_cast<size_t>(m_capacity));
}

int32_t HoleGraph::nodeOf(int32_t vertexId) const
{
    auto it = m_nodeOfVertex.find(vertexId);
    return it == m_nodeOfVertex.end() ? -1 : it->second;
}

size_t HoleGraph::listSize(const EdgeNode* head)
{
    size_t n = 0;
    for (; head; head = head->next) ++n;
    return n;
}

// The VERTEX_VISITED flag is set on the vertex before the capacity check. So a vertex seen again,
// or one turned away because the graph is full, returns at once. Node numbers are dense, in order
// of acceptance.
void HoleGraph::addNode(Vertex* vertex)
{
    if (vertex->is(VERTEX_VISITED))
        return;
    vertex->flags |= VERTEX_VISITED;
    if (m_nodeCount < m_capacity && nodeOf(vertex->id) < 0) {
        HoleGraphNode n;
        n.vertexId = vertex->id;
        m_nodes.push_back(n);
        m_nodeOfVertex.emplace(vertex->id, m_nodeCount);
        ++m_nodeCount;
    }
}

// Both vertices must already be nodes, or the result is false. A repeated pair is dropped in each
// direction, so the first edgeId and weight are the ones kept.
bool HoleGraph::addEdge(int32_t a, int32_t b, uint32_t edgeId, int32_t weight)
{
    const int32_t na = nodeOf(a);
    const int32_t nb = nodeOf(b);
    if (na < 0 || nb < 0)
        return false;
    auto append = [&](int32_t from, int32_t to) {
        EdgeNode** tail = &m_nodes[static_cast<size_t>(from)].edges;
        for (; *tail; tail = &(*tail)->next)
            if ((*tail)->to == to)
                return;
        // Appending at the tail keeps each list in insertion order. Deque growth leaves earlier
        // records at fixed addresses, which the raw next pointers rely on.
        m_records.emplace_back(from, to, weight, edgeId);
        *tail = &m_records.back();
    };
    append(na, nb);
    append(nb, na);
    return true;
}

// Unlinks both directions while the records stay in m_records. A missing edge or an out-of-range
// node is ignored, and the result is always true.
bool HoleGraph::removeEdge(int32_t i, int32_t k)
{
    auto unlink = [&](int32_t from, int32_t to) {
        if (from < 0 || from >= m_nodeCount)
            return;
        for (EdgeNode** link = &m_nodes[static_cast<size_t>(from)].edges; *link; link = &(*link)->next)
            if ((*link)->to == to) {
                *link = (*link)->next;
                return;
            }
    };
    unlink(i, k);
    unlink(k, i);
    return true;
}

EdgeNode* HoleGraph::reverseOf(const EdgeNode* r) const
{
    for (EdgeNode* e = m_nodes[static_cast<size_t>(r->to)].edges; e; e = e->next)
        if (e->to == r->from)
            return e;
    return nullptr;
}

// Only a node with exactly two neighbours starts a loop. Example: edges 0–1, 0–2 and 1–2 give node
// 0 the neighbours 1 and 2, and node 1 lists 2. So {v0, v1, v2} is emitted and all three edges are
// unlinked, leaving nodes 1 and 2 empty for the rest of the pass.
bool HoleGraph::findTriangleLoops(std::vector<std::vector<uint32_t>>& loops)
{
    bool found = false;
    for (int32_t j = 0; j < m_nodeCount; ++j) {
        const EdgeNode* first = m_nodes[static_cast<size_t>(j)].edges;
        if (!first || !first->next || first->next->next)
            continue;
        const int32_t i1 = first->to;
        const int32_t i2 = first->next->to;
        const EdgeNode* l1 = m_nodes[static_cast<size_t>(i1)].edges;
        if (!l1)
            continue;
        bool triangle = false;
        for (const EdgeNode* e = l1; e; e = e->next)
            if (e->to == i2)
                triangle = true;
        // Two dead ends at j: an open V.
        if (!triangle && listSize(l1) == 1 && listSize(m_nodes[static_cast<size_t>(i2)].edges) == 1)
            triangle = true;
        if (!triangle)
            continue;
        loops.push_back({uint32_t(m_nodes[static_cast<size_t>(j)].vertexId),
                         uint32_t(m_nodes[static_cast<size_t>(i1)].vertexId),
                         uint32_t(m_nodes[static_cast<size_t>(i2)].vertexId)});
        removeEdge(j, i1);
        removeEdge(j, i2);
        removeEdge(i1, i2);
        found = true;
    }
    return found;
}

// Each loop is emitted as the far-end vertex ids of its path edges, from the first neighbour round
// to k. Edge flags are reset once here, not per start node, so an edge taken by one loop is taken
// by no other.
void HoleGraph::findLoops(std::vector<std::vector<uint32_t>>& loops)
{
    if (m_nodeCount == 0)
        return;
    m_marks.assign(static_cast<size_t>(m_nodeCount), 0);
    for (auto& r : m_records) r.visited = false;

    std::vector<EdgeNode*> path;
    std::vector<int32_t> remembered;
    for (int32_t k = 0; k < m_nodeCount; ++k) {
        m_marks[static_cast<size_t>(k)] = 1;
        bool open = false;
        for (EdgeNode* e = m_nodes[static_cast<size_t>(k)].edges; e; e = e->next)
            if (!e->visited)
                open = true;
        if (open) {
            remembered.clear();
            for (EdgeNode* e = m_nodes[static_cast<size_t>(k)].edges; e; e = e->next) {
                if (e->visited)
                    continue;
                e->visited = true;
                if (EdgeNode* rev = reverseOf(e))
                    rev->visited = true;
                m_marks[static_cast<size_t>(e->to)] = 1;
                path.assign(1, e);
                if (findLoopFrom(k, e->to, path)) {
                    std::vector<uint32_t> loop;
                    loop.reserve(path.size());
                    for (const EdgeNode* r : path) {
                        loop.push_back(uint32_t(m_nodes[static_cast<size_t>(r->to)].vertexId));
                        // Nodes of a found loop stay marked until every edge of k has been tried,
                        // so loops started from one k share no node but k.
                        remembered.push_back(r->to);
                    }
                    loops.push_back(std::move(loop));
                }
            }
            for (int32_t n : remembered) m_marks[static_cast<size_t>(n)] = 0;
            m_marks[static_cast<size_t>(k)] = 0;
        }
        // No later loop passes through k.
        m_marks[static_cast<size_t>(k)] = 1;
    }
    std::vector<uint8_t>().swap(m_marks);
}

// On success, path ends with the edge into start, and its nodes stay marked for the caller to
// clear. Nodes the caller marked are off limits, except start itself. The path must hold one edge
// per stack entry, with the caller's first edge pairing with current.
bool HoleGraph::findLoopFrom(int32_t start, int32_t current, std::vector<EdgeNode*>& path)
{
    if (start < 0 || start >= m_nodeCount || current < 0 || current >= m_nodeCount)
        return false;
    if (m_marks.size() != static_cast<size_t>(m_nodeCount))
        m_marks.assign(static_cast<size_t>(m_nodeCount), 0);
    std::vector<int32_t> stack{current};
    std::vector<EdgeNode*> dead;
    auto setVisited = [&](EdgeNode* r, bool v) {
        r->visited = v;
        if (EdgeNode* rev = reverseOf(r))
            rev->visited = v;
    };
    while (!stack.empty()) {
        bool blocked = false;
        bool deeper = false;
        for (EdgeNode* r = m_nodes[static_cast<size_t>(stack.back())].edges; r; r = r->next) {
            if (r->visited)
                continue;
            if (r->to == start) {
                setVisited(r, true);
                m_marks[static_cast<size_t>(start)] = 1;
                path.push_back(r);
                for (EdgeNode* d : dead) setVisited(d, false);
                return true;
            }
            if (!m_marks[static_cast<size_t>(r->to)]) {
                setVisited(r, true);
                m_marks[static_cast<size_t>(r->to)] = 1;
                path.push_back(r);
                stack.push_back(r->to);
                deeper = true;
                break;
            }
            blocked = true;
        }
        if (deeper)
            continue;
        stack.pop_back();
        EdgeNode* p = path.back();
        // A node left only because its neighbours were marked may be reachable by another route.
        // Its entry edge therefore goes to dead and is reopened when the search ends. Otherwise
        // the entry edge stays visited and is not tried again, in later searches from findLoops as
        // well; only its reverse is cleared.
        if (blocked)
            dead.push_back(p);
        m_marks[static_cast<size_t>(p->to)] = 0;
        if (EdgeNode* rev = reverseOf(p))
            rev->visited = false;
        path.pop_back();
    }
    for (EdgeNode* d : dead) setVisited(d, false);
    return false;
}

} // namespace zqrepair

/*
 * Turns one part's closed outlines into centre lines. The outline edges become segment sites of a
 * Boost.Polygon Voronoi diagram. Edges reached from infinite edges are coloured outside, and a
 * flood seeded on the outer boundary colours the inside edges. The inside edges are walked into a
 * tree of GraphNode records, end fans are straightened, short side branches are pruned and the
 * tree is emitted as polylines. construct runs these steps in this order because each one reads
 * the colours, degrees or tree that the previous one left.
 */
#include "MedialAxis.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace support {

namespace bp = boost::polygon;

namespace {

using Edge = bp::voronoi_edge<double>;
using Vertex = bp::voronoi_vertex<double>;

constexpr int kUnclassified = 0;
constexpr int kInside = 1;
constexpr int kOutside = 2;
constexpr int kInTree = 3;

// Sites use int coordinates, so 64-bit Clipper values are clamped to the int range.
int toInt32(ClipperLib::cInt v)
{
    return static_cast<int>(std::max<ClipperLib::cInt>(std::numeric_limits<int>::min(),
                                                       std::min<ClipperLib::cInt>(std::numeric_limits<int>::max(), v)));
}

struct Vec {
    double x, y;
};

// A zero-length input gives the zero vector, so projections onto it are 0 rather than NaN.
Vec unit(double dx, double dy)
{
    const double len = std::sqrt(dx * dx + dy * dy);
    return len > 0 ? Vec{dx / len, dy / len} : Vec{0, 0};
}

} // namespace

MedialAxis::MedialAxis() = default;
MedialAxis::~MedialAxis() = default;

void MedialAxis::construct(const ClipperLib::Paths& part, int pruneLength, ClipperLib::Paths& out)
{
    out.clear();
    makeVoronoi(part);
    markOutside();
    markInside(m_outerSegments);
    // Without a usable inside edge, out stays empty; the next makeVoronoi and makeGraph reset
    // every per-call member anyway.
    if (!makeGraph())
        return;
    mergeLeafs();
    pruneGraph(pruneLength);
    buildPath(out);
    clear();
}

void MedialAxis::makeVoronoi(const ClipperLib::Paths& part)
{
    std::vector<bp::segment_data<int>> segments;
    m_outerSegments = 0;
    for (size_t i = 0; i < part.size(); ++i) {
        const ClipperLib::Path& path = part[i];
        const size_t m = path.size();
        for (size_t k = 0; k < m; ++k) {
            // Each path is closed: for k = 0 the previous point wraps to path[m-1], so a triangle
            // gives segments 2-0, 0-1 and 1-2.
            const ClipperLib::IntPoint& a = path[(k + m - 1) % m];
            const ClipperLib::IntPoint& b = path[k];
            const bp::point_data<int> pa(toInt32(a.X), toInt32(a.Y)), pb(toInt32(b.X), toInt32(b.Y));
            // A zero-length segment is not a valid Voronoi site.
            if (pa == pb)
                continue;
            segments.emplace_back(pa, pb);
        }
        // Site indices equal positions in segments, so this count marks where the outer-boundary
        // sites end; markInside compares cell source indices against it.
        if (i == 0)
            m_outerSegments = segments.size();
    }
    m_diagram = std::make_unique<Diagram>();
    bp::construct_voronoi(segments.begin(), segments.end(), m_diagram.get());
    const size_t nv = m_diagram->vertices().size();
    m_x.resize(nv);
    m_y.resize(nv);
    m_degree.assign(nv, 0);
    for (size_t i = 0; i < nv; ++i) {
        m_x[i] = m_diagram->vertices()[i].x();
        m_y[i] = m_diagram->vertices()[i].y();
    }
    m_edgeColour.assign(m_diagram->edges().size(), kUnclassified);
    m_insideEdges = 0;
}

// Depth-first flood: rot_next cycles through the edges leaving each vertex, and each unclassified
// primary edge takes the colour together with its twin. The walk continues at vertex1, which is
// null on infinite edges. For the inside colour, each edge pair adds one to the degree of both
// ends, so m_degree counts undirected inside edges.
void MedialAxis::flood(const Vertex* start, int colour)
{
    const Edge* edges = m_diagram->edges().data();
    const Vertex* vertices = m_diagram->vertices().data();
    std::vector<const Vertex*> stack{start};
    while (!stack.empty()) {
        const Vertex* v = stack.back();
        stack.pop_back();
        const Edge* first = v->incident_edge();
        const Edge* e = first;
        do {
            const size_t idx = static_cast<size_t>(e - edges);
            if (e->is_primary() && m_edgeColour[idx] == kUnclassified) {
                m_edgeColour[idx] = colour;
                m_edgeColour[static_cast<size_t>(e->twin() - edges)] = colour;
                if (colour == kInside) {
                    if (e->vertex0())
                        ++m_degree[static_cast<size_t>(e->vertex0() - vertices)];
                    if (e->vertex1())
                        ++m_degree[static_cast<size_t>(e->vertex1() - vertices)];
                    ++m_insideEdges;
                }
                if (e->vertex1())
                    stack.push_back(e->vertex1());
            }
            e = e->rot_next();
        } while (e != first);
    }
}

// Each uncoloured primary infinite edge is taken as outside and seeds an outside flood from its
// finite end.
void MedialAxis::markOutside()
{
    const Edge* edges = m_diagram->edges().data();
    for (const Edge& e : m_diagram->edges()) {
        const size_t idx = static_cast<size_t>(&e - edges);
        if (!e.is_primary() || m_edgeColour[idx] != kUnclassified || !e.is_infinite())
            continue;
        m_edgeColour[idx] = kOutside;
        m_edgeColour[static_cast<size_t>(e.twin() - edges)] = kOutside;
        const Vertex* finite = e.vertex0() ? e.vertex0() : e.vertex1();
        if (finite)
            flood(finite, kOutside);
    }
}

// Only one inside flood is seeded, from the first uncoloured primary edge of an outer-boundary
// cell. The method returns there even if that edge has no vertex0, and edges the flood cannot
// reach stay unclassified.
void MedialAxis::markInside(unsigned long outerSegments)
{
    const Edge* edges = m_diagram->edges().data();
    for (const Edge& e : m_diagram->edges()) {
        const size_t idx = static_cast<size_t>(&e - edges);
        if (!e.is_primary() || m_edgeColour[idx] != kUnclassified || e.cell()->source_index() >= outerSegments)
            continue;
        if (e.vertex0())
            flood(e.vertex0(), kInside);
        return;
    }
}

// Only edges are tracked, not vertices, so a cycle of inside edges reaches some vertex along two
// paths and gives it two nodes; such a leaf keeps a degree of 2 or more. Returns false when there
// is no inside edge or the first one found is not finite at both ends.
bool MedialAxis::makeGraph()
{
    const Edge* edges = m_diagram->edges().data();
    const Vertex* vertices = m_diagram->vertices().data();
    const Edge* first = nullptr;
    for (const Edge& e : m_diagram->edges())
        if (m_edgeColour[static_cast<size_t>(&e - edges)] == kInside) {
            first = &e;
            break;
        }
    if (!first || !first->vertex0() || !first->vertex1())
        return false;
    m_nodes.clear();
    // Reserved once: nodes refer to each other by address.
    m_nodes.reserve(static_cast<size_t>(m_insideEdges) + 1);
    const Vertex* rootVertex = first->vertex0();
    // Prefer an end with more than one inside edge, so the root is not an end of the axis; vertex1
    // is taken without checking its degree.
    if (m_degree[static_cast<size_t>(rootVertex - vertices)] <= 1)
        rootVertex = first->vertex1();
    m_nodes.push_back(GraphNode{static_cast<int>(rootVertex - vertices), nullptr, {}});
    std::vector<GraphNode*> stack{&m_nodes.back()};
    while (!stack.empty()) {
        GraphNode* n = stack.back();
        stack.pop_back();
        const Vertex* v = &vertices[n->vertex];
        const Edge* start = v->incident_edge();
        const Edge* e = start;
        do {
            const size_t idx = static_cast<size_t>(e - edges);
            // Each inside edge pair adds at most one node, so the reserved room always suffices;
            // the check keeps the stored addresses from being moved by a reallocation.
            if (m_edgeColour[idx] == kInside && e->vertex1() && m_nodes.size() < m_nodes.capacity()) {
                m_edgeColour[idx] = kInTree;
                m_edgeColour[static_cast<size_t>(e->twin() - edges)] = kInTree;
                m_nodes.push_back(GraphNode{static_cast<int>(e->vertex1() - vertices), n, {}});
                n->children.push_back(&m_nodes.back());
                stack.push_back(&m_nodes.back());
            }
            e = e->rot_next();
        } while (e != start);
    }
    return true;
}

// When the root has only leaves under it, mergeStarLeaf reduces it to two arms. When it has one
// longer branch and several leaves, mergeHeadLeaf folds the leaves into the root. The walk then
// descends to nodes whose children are all leaves and that have no edges beyond their children and
// parent, and straightens each with mergeLeaf.
void MedialAxis::mergeLeafs()
{
    GraphNode* root = &m_nodes[0];
    int leaves = 0;
    int others = 0;
    GraphNode* branch = nullptr;
    std::vector<GraphNode*> stack;
    for (GraphNode* c : root->children) {
        if (degree(c) <= 1) {
            ++leaves;
        } else {
            ++others;
            branch = c;
        }
        stack.push_back(c);
    }
    if (others == 0)
        mergeStarLeaf();
    else if (others == 1 && leaves > 1)
        mergeHeadLeaf(branch);
    while (!stack.empty()) {
        GraphNode* r = stack.back();
        stack.pop_back();
        bool deeper = degree(r) > static_cast<int>(r->children.size()) + 1;
        for (GraphNode* c : r->children) deeper = deeper || degree(c) >= 2;
        if (deeper) {
            for (GraphNode* c : r->children) stack.push_back(c);
            continue;
        }
        mergeLeaf(r);
    }
}

void MedialAxis::mergeLeaf(GraphNode* r)
{
    // A fan of stubs at the end of a branch becomes one straight extension.
    if (r->children.size() < 2 || !r->parent)
        return;
    // Example: parent (0,0), r (10,0), children (13,2) and (12,-3): d = (1,0) and the projections
    // are 3 and 2, so r moves to (13,0) and becomes a leaf.
    const Vec d = unit(x(r) - x(r->parent), y(r) - y(r->parent));
    double best = 0;
    for (GraphNode* c : r->children) best = std::max(best, (x(c) - x(r)) * d.x + (y(c) - y(r)) * d.y);
    if (best <= 0)
        return;
    const size_t v = static_cast<size_t>(r->vertex);
    m_x[v] += d.x * best;
    m_y[v] += d.y * best;
    r->children.clear();
    m_degree[v] = 1;
}

// A is the farthest child, and B is the other child reaching furthest along A's direction; A moves
// to their midpoint M. C, the child reaching furthest away from M, moves onto the line from M
// through the root. Example: children (10,0), (8,1) and (-5,0) of root (0,0) give M = (9,0.5) and
// put C near (-4.98,-0.28).
void MedialAxis::mergeStarLeaf()
{
    GraphNode* root = &m_nodes[0];
    auto& ch = root->children;
    if (ch.size() < 3)
        return;
    const double rx = x(root), ry = y(root);
    GraphNode* A = nullptr;
    double far = -1;
    for (GraphNode* c : ch) {
        const double d2 = (x(c) - rx) * (x(c) - rx) + (y(c) - ry) * (y(c) - ry);
        if (d2 > far) {
            far = d2;
            A = c;
        }
    }
    const Vec e = unit(x(A) - rx, y(A) - ry);
    GraphNode* B = nullptr;
    double bestB = -std::numeric_limits<double>::infinity();
    for (GraphNode* c : ch) {
        if (c == A)
            continue;
        const double p = (x(c) - rx) * e.x + (y(c) - ry) * e.y;
        // Ties go to the later child, and any other child can become B, even one lying behind the
        // root.
        if (p >= bestB) {
            bestB = p;
            B = c;
        }
    }
    const double mx = (x(A) + x(B)) / 2, my = (y(A) + y(B)) / 2;
    const Vec v = unit(rx - mx, ry - my);
    GraphNode* C = nullptr;
    double t = 0;
    for (GraphNode* c : ch) {
        if (c == A || c == B)
            continue;
        const double p = (x(c) - rx) * v.x + (y(c) - ry) * v.y;
        if (p > t) {
            t = p;
            C = c;
        }
    }
    if (!C)
        return;
    m_x[static_cast<size_t>(A->vertex)] = mx;
    m_y[static_cast<size_t>(A->vertex)] = my;
    m_x[static_cast<size_t>(C->vertex)] = rx + v.x * t;
    m_y[static_cast<size_t>(C->vertex)] = ry + v.y * t;
    ch = {A, C};
    m_degree[static_cast<size_t>(root->vertex)] = 2;
}

// Moves the root along the direction from branch through the root, by the furthest projection of
// its degree-1 children, then drops those children. Example: branch (0,0), root (5,0) and leaves
// (8,1) and (7,-2) give t = 3 and a root at (8,0).
void MedialAxis::mergeHeadLeaf(GraphNode* branch)
{
    GraphNode* root = branch->parent;
    if (!root)
        return;
    const Vec c = unit(x(root) - x(branch), y(root) - y(branch));
    double t = 0;
    bool found = false;
    for (GraphNode* child : root->children) {
        if (degree(child) != 1)
            continue;
        const double p = (x(child) - x(root)) * c.x + (y(child) - y(root)) * c.y;
        if (p > t) {
            t = p;
            found = true;
        }
    }
    if (!found)
        return;
    const size_t v = static_cast<size_t>(root->vertex);
    m_x[v] += c.x * t;
    m_y[v] += c.y * t;
    root->children = {branch};
    m_degree[v] = 1;
}

// Post-order walk without recursion: an entry stays on the stack until each child has pushed its
// result into lengths. Parents are kept by index because push_back may move entries, which is also
// why top is fetched again each round.
void MedialAxis::pruneGraph(double length)
{
    std::vector<StackInfo> stack;
    stack.push_back(StackInfo{&m_nodes[0], -1, {}});
    while (!stack.empty()) {
        StackInfo& top = stack.back();
        if (top.lengths.size() < top.node->children.size()) {
            GraphNode* child = top.node->children[top.lengths.size()];
            const int parent = static_cast<int>(stack.size()) - 1;
            stack.push_back(StackInfo{child, parent, {}});
            continue;
        }
        double result;
        // The leaf result makes that branch's total at least length, so pruneNode's threshold
        // keeps it.
        if (top.node->children.empty())
            result = degree(top.node) >= 2 ? length : 0.0; // a cut cycle must not be pruned
        else
            result = pruneNode(top, length);
        const int parent = top.parent;
        stack.pop_back();
        if (parent >= 0)
            stack[static_cast<size_t>(parent)].lengths.push_back(result);
    }
}

// A branch's length is its edge length plus its subtree's result. The root keeps its two longest
// branches, which buildPath joins into one line. Any other node keeps its longest, or none when it
// has edges beyond its children and parent. Further branches stay only if they are at least length
// long. Example: non-root, length 10, branches 30, 8 and 4: only 30 stays, and 30 is returned.
double MedialAxis::pruneNode(StackInfo& entry, double length)
{
    GraphNode* node = entry.node;
    const size_t n = node->children.size();
    std::vector<std::pair<double, GraphNode*>> order(n);
    for (size_t j = 0; j < n; ++j) {
        GraphNode* c = node->children[j];
        const double dx = x(c) - x(node), dy = y(c) - y(node);
        order[j] = {std::sqrt(dx * dx + dy * dy) + entry.lengths[j], c};
    }
    // Longest first; a strict order on the length alone, ties kept in child order.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    size_t keep;
    if (!node->parent)
        keep = 2;
    else
        keep = static_cast<int>(n) + 1 >= degree(node) ? 1 : 0;
    node->children.clear();
    for (size_t j = 0; j < n; ++j) {
        if (j >= keep && order[j].first < length)
            break;
        node->children.push_back(order[j].second);
    }
    const double longest = order.empty() ? 0.0 : order[0].first;
    // A node with cut-off edges reports at least length, so its parent keeps it too.
    return keep == 0 ? std::max(longest, length) : longest;
}

// Points gather in line until a leaf closes it; the next line starts at the parent of the next
// node on the stack, which is the branch point. A line starting at out[0]'s first point, the root,
// is reversed without that point and put in front of out[0], which joins the root's two branches.
void MedialAxis::buildPath(ClipperLib::Paths& out) const
{
    auto point = [&](const GraphNode* n) {
        return ClipperLib::IntPoint(static_cast<ClipperLib::cInt>(x(n) + 0.5), static_cast<ClipperLib::cInt>(y(n) + 0.5));
    };
    std::vector<const GraphNode*> stack{&m_nodes[0]};
    ClipperLib::Path line;
    while (!stack.empty()) {
        const GraphNode* n = stack.back();
        stack.pop_back();
        line.push_back(point(n));
        if (!n->children.empty()) {
            for (const GraphNode* c : n->children) stack.push_back(c);
            continue;
        }
        if (!out.empty() && !out[0].empty() && line.front() == out[0].front()) {
            // The second branch through the root joins the first into one line.
            ClipperLib::Path joined(line.rbegin(), line.rend() - 1);
            joined.insert(joined.end(), out[0].begin(), out[0].end());
            out[0].swap(joined);
        } else {
            out.push_back(line);
        }
        line.clear();
        if (stack.empty())
            break;
        if (stack.back()->parent)
            line.push_back(point(stack.back()->parent));
    }
}

// Releases the diagram and all per-call arrays, so nothing is held between construct calls.
void MedialAxis::clear()
{
    m_diagram.reset();
    m_nodes.clear();
    m_x.clear();
    m_y.clear();
    m_degree.clear();
    m_edgeColour.clear();
    m_insideEdges = 0;
}

} // namespace support

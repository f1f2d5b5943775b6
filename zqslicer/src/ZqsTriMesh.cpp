#include "ZqsTriMesh.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "BulkMemory.h"

namespace zqslicer {

using zqread::adviseHugePages;
using zqread::reserveBulk;

namespace {

inline uint64_t mix(uint64_t h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

inline uint64_t pointHash(const Point3i32& p)
{
    return mix((uint64_t(uint32_t(p.x)) << 32) ^ (uint64_t(uint32_t(p.y)) << 16) ^ uint32_t(p.z) ^
               (uint64_t(uint32_t(p.z)) << 48));
}

size_t tableSize(size_t items)
{
    size_t s = 16;
    while (s < items * 2) s <<= 1;
    return s;
}

// How many points ahead a welding lookup is prefetched: with a large mesh
// nearly every lookup misses the cache, and the misses overlap this way.
constexpr size_t kPrefetchAhead = 16;

// Appends to a vector that grows by hand, so that every new block of a big
// list is asked for on huge pages.
template <class T>
void pushBulk(std::vector<T>& v, const T& item)
{
    if (v.size() == v.capacity()) {
        std::vector<T> bigger;
        reserveBulk(bigger, std::max<size_t>(1024, 2 * v.capacity()));
        bigger.insert(bigger.end(), v.begin(), v.end());
        v.swap(bigger);
    }
    v.push_back(item);
}

} // namespace

// Points to vertex numbers by first appearance: open addressing with the
// point in its slot, so that a probe reads one cache line. The slots come
// zeroed from the system (a zero index marks a free slot), so a large table
// costs no pass to clear it.
class TriMeshWelder::Table {
public:
    explicit Table(size_t expectedVertices) { allocate(tableSize(expectedVertices)); }
    ~Table() { std::free(m_slots); }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    void prefetch(uint64_t hash) const { __builtin_prefetch(&m_slots[hash & m_mask]); }

    // The point's vertex number; a new point is appended to `vertices`.
    uint32_t insert(const Point3i32& p, uint64_t hash, std::vector<Point3i32>& vertices)
    {
        for (size_t s = hash & m_mask;; s = (s + 1) & m_mask) {
            Slot& slot = m_slots[s];
            if (slot.index1 == 0) {
                const uint32_t index = static_cast<uint32_t>(vertices.size());
                slot = {p, index + 1};
                pushBulk(vertices, p);
                if (++m_used * 10 > (m_mask + 1) * 7)
                    grow();
                return index;
            }
            if (slot.p == p)
                return slot.index1 - 1;
        }
    }

private:
    struct Slot {
        Point3i32 p;
        uint32_t index1; // vertex number + 1; 0 while free
    };

    void allocate(size_t size)
    {
        m_slots = static_cast<Slot*>(std::calloc(size, sizeof(Slot)));
        if (!m_slots)
            throw std::bad_alloc();
        adviseHugePages(m_slots, size * sizeof(Slot));
        m_mask = size - 1;
    }

    void grow()
    {
        Slot* old = m_slots;
        const size_t oldSize = m_mask + 1;
        try {
            allocate(2 * oldSize);
        } catch (...) {
            m_slots = old;
            throw;
        }
        for (size_t i = 0; i < oldSize; ++i) {
            if (old[i].index1 == 0)
                continue;
            size_t s = pointHash(old[i].p) & m_mask;
            while (m_slots[s].index1 != 0) s = (s + 1) & m_mask;
            m_slots[s] = old[i];
        }
        std::free(old);
    }

    Slot* m_slots = nullptr;
    size_t m_mask = 0;
    size_t m_used = 0;
};

TriMeshWelder::TriMeshWelder(size_t expectedPoints)
    // Closed meshes hold about one vertex for six corners; a soup of
    // unshared corners makes the table grow.
    : m_table(new Table(expectedPoints / 6 + 16))
{
    reserveBulk(m_vertices, expectedPoints / 4 + 16);
    reserveBulk(m_faces, expectedPoints / 3);
}

TriMeshWelder::~TriMeshWelder() = default;

void TriMeshWelder::add(const Point3i32* points, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const size_t corner = m_points++ % 3;
        if (corner < 2) {
            m_open[corner] = points[i];
            continue;
        }
        if (i + kPrefetchAhead < count) {
            // The next triangles' corners, well before they are looked up.
            m_table->prefetch(pointHash(points[i + kPrefetchAhead]));
            m_table->prefetch(pointHash(points[i + kPrefetchAhead - 1]));
            m_table->prefetch(pointHash(points[i + kPrefetchAhead - 2]));
        }
        tri_face_t face;
        const Point3i32* corners[3] = {&m_open[0], &m_open[1], &points[i]};
        for (int k = 0; k < 3; ++k)
            face.v[k] = static_cast<int32_t>(m_table->insert(*corners[k], pointHash(*corners[k]), m_vertices));
        face.adj[0] = face.adj[1] = face.adj[2] = tri_face_t::kNone;
        pushBulk(m_faces, face);
    }
}

TriMesh TriMeshWelder::finish()
{
    m_table.reset();
    m_points = 0;
    return TriMesh(std::move(m_vertices), std::move(m_faces));
}

TriMesh::TriMesh(std::vector<Point3i32>&& points)
{
    TriMeshWelder welder(points.size());
    welder.add(points.data(), points.size());
    std::vector<Point3i32>().swap(points);
    *this = welder.finish();
}

TriMesh::TriMesh(std::vector<Point3i32>&& verts, std::vector<tri_face_t>&& fs)
    : vertices(std::move(verts)), faces(std::move(fs))
{
    generateAABB();
    generateAdjacents();
}

void TriMesh::generateAABB()
{
    box = AABB3i();
    for (const auto& p : vertices) box.add(p);
}

void TriMesh::makeAdjacent(std::vector<tri_face_t>& faces, int32_t a, int32_t b)
{
    for (int k = 0; k < 3; ++k)
        if (faces[a].adj[k] == tri_face_t::kNone) {
            faces[a].adj[k] = b;
            break;
        }
    for (int k = 0; k < 3; ++k)
        if (faces[b].adj[k] == tri_face_t::kNone) {
            faces[b].adj[k] = a;
            break;
        }
}

void TriMesh::generateAdjacents()
{
    for (auto& f : faces) f.adj[0] = f.adj[1] = f.adj[2] = tri_face_t::kNone;
    const size_t vertexCount = vertices.size();
    for (const auto& f : faces)
        for (int k = 0; k < 3; ++k)
            if (f.v[k] < 0 || size_t(f.v[k]) >= vertexCount) {
                // Indices the vertex list does not hold: no table by vertex.
                linkByEdgeTable();
                return;
            }
    linkByVertexLists();
}

// Each directed edge, in the order of the faces and their edges, looks for
// the earliest waiting edge in the opposite direction; found, the two faces
// become neighbours, otherwise the edge waits. The edges of one direction
// are always taken in the order they came, so the taken ones of each
// (from, to) group are a prefix of it: a count per group says where the
// waiting ones start.
void TriMesh::linkByVertexLists()
{
    const size_t edgeCount = 3 * faces.size();
    if (edgeCount == 0)
        return;
    if (edgeCount >= size_t(INT32_MAX)) {
        linkByEdgeTable();
        return;
    }
    // An outgoing edge: its target, and its number 3 * face + edge (the
    // order edges are met in) with the top bit set once it is taken.
    struct Edge {
        uint32_t to;
        uint32_t id;
    };
    constexpr uint32_t kTaken = 0x80000000u;
    // The outgoing edges of every vertex, sorted by target, each target's
    // edges (a group) in the order they are met.
    const size_t vertexCount = vertices.size();
    std::unique_ptr<uint32_t[], void (*)(void*)> start(
        static_cast<uint32_t*>(std::calloc(vertexCount + 1, sizeof(uint32_t))), std::free);
    if (!start)
        throw std::bad_alloc();
    for (const auto& f : faces)
        for (int k = 0; k < 3; ++k) ++start[size_t(f.v[k]) + 1];
    for (size_t i = 1; i <= vertexCount; ++i) start[i] += start[i - 1];
    std::vector<Edge> edges;
    reserveBulk(edges, edgeCount);
    edges.resize(edgeCount);
    {
        std::vector<uint32_t> fill(start.get(), start.get() + vertexCount);
        for (size_t t = 0; t < faces.size(); ++t)
            for (int k = 0; k < 3; ++k) {
                const uint32_t a = uint32_t(faces[t].v[k]), b = uint32_t(faces[t].v[(k + 1) % 3]);
                edges[fill[a]++] = {b, uint32_t(3 * t + size_t(k))};
            }
    }
    auto byTarget = [](const Edge& x, const Edge& y) { return x.to < y.to; };
    for (size_t v = 0; v < vertexCount; ++v) {
        Edge* first = edges.data() + start[v];
        Edge* last = edges.data() + start[v + 1];
        if (last - first <= 16) {
            for (Edge* i = first + 1; i < last; ++i)
                for (Edge* j = i; j > first && byTarget(j[0], j[-1]); --j) std::swap(j[0], j[-1]);
        } else {
            std::stable_sort(first, last, byTarget);
        }
    }
    // The first edge of group (from, to) not yet taken, or null. The taken
    // ones are a prefix of the group, so a search finds the first other.
    auto firstWaiting = [&](uint32_t from, uint32_t to) -> Edge* {
        Edge* first = edges.data() + start[from];
        Edge* last = edges.data() + start[from + 1];
        if (last - first > 8) {
            first = std::lower_bound(first, last, Edge{to, 0}, byTarget);
            last = std::upper_bound(first, last, Edge{to, 0}, byTarget);
        } else {
            while (first < last && first->to != to) ++first;
            Edge* end = first;
            while (end < last && end->to == to) ++end;
            last = end;
        }
        Edge* w = std::partition_point(first, last, [&](const Edge& e) { return (e.id & kTaken) != 0; });
        return w < last ? w : nullptr;
    };
    for (size_t t = 0; t < faces.size(); ++t)
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = uint32_t(faces[t].v[k]), b = uint32_t(faces[t].v[(k + 1) % 3]);
            const uint32_t id = uint32_t(3 * t + size_t(k));
            Edge* waiting = firstWaiting(b, a);
            if (!waiting || waiting->id >= id)
                continue; // none of the opposite edges waits yet
            makeAdjacent(faces, int32_t(waiting->id / 3), int32_t(t));
            waiting->id |= kTaken;
            // This edge is taken too; every earlier one of its group was, so
            // it is the group's first waiting edge.
            firstWaiting(a, b)->id |= kTaken;
        }
}

// The same linking with a hash table of waiting edges, for faces whose
// indices are not all vertex numbers.
void TriMesh::linkByEdgeTable()
{
    // Waiting directed edges: one slot per distinct (from, to) key holding a
    // first-in first-out list of the triangles that wait on it.
    struct Entry {
        int32_t face;
        int32_t next;
    };
    struct Slot {
        uint64_t key;
        int32_t head;
        int32_t tail;
    };
    const uint64_t kEmpty = UINT64_MAX;
    std::vector<Entry> entries;
    entries.reserve(faces.size() * 3 / 2 + 16);
    std::vector<Slot> slots(tableSize(faces.size() * 3 / 2 + 16), Slot{kEmpty, -1, -1});
    size_t used = 0;
    auto grow = [&]() {
        std::vector<Slot> bigger(slots.size() * 2, Slot{kEmpty, -1, -1});
        const size_t m2 = bigger.size() - 1;
        for (const Slot& old : slots) {
            if (old.key == kEmpty)
                continue;
            size_t s2 = mix(old.key) & m2;
            while (bigger[s2].key != kEmpty) s2 = (s2 + 1) & m2;
            bigger[s2] = old;
        }
        slots.swap(bigger);
    };
    auto find = [&](uint64_t key, bool create) -> Slot* {
        if (create && used * 2 >= slots.size())
            grow();
        const size_t mask = slots.size() - 1;
        size_t s = mix(key) & mask;
        for (;;) {
            Slot& slot = slots[s];
            if (slot.key == key)
                return &slot;
            if (slot.key == kEmpty) {
                if (!create)
                    return nullptr;
                slot.key = key;
                ++used;
                return &slot;
            }
            s = (s + 1) & mask;
        }
    };
    for (size_t t = 0; t < faces.size(); ++t) {
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = uint32_t(faces[t].v[k]), b = uint32_t(faces[t].v[(k + 1) % 3]);
            Slot* opposite = find((uint64_t(b) << 32) | a, false);
            if (opposite && opposite->head >= 0) {
                const Entry& e = entries[size_t(opposite->head)];
                makeAdjacent(faces, e.face, int32_t(t));
                opposite->head = e.next;
                if (opposite->head < 0)
                    opposite->tail = -1;
                continue;
            }
            Slot* own = find((uint64_t(a) << 32) | b, true);
            const int32_t ei = int32_t(entries.size());
            entries.push_back({int32_t(t), -1});
            if (own->tail >= 0)
                entries[size_t(own->tail)].next = ei;
            else
                own->head = ei;
            own->tail = ei;
        }
    }
}

} // namespace zqslicer

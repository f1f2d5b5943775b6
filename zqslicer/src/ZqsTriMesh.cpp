#include "ZqsTriMesh.h"

#include <cstddef>

namespace zqslicer {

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

size_t tableSize(size_t items)
{
    size_t s = 16;
    while (s < items * 2) s <<= 1;
    return s;
}

} // namespace

TriMesh::TriMesh(std::vector<Point3i32>&& points)
{
    const size_t triCount = points.size() / 3;
    // Open addressing with the point stored in its slot, so a probe touches
    // one cache line; equal points share the index of their first appearance.
    struct Slot {
        Point3i32 p;
        uint32_t index;
    };
    std::vector<Slot> slots(tableSize(points.size()), Slot{{0, 0, 0}, UINT32_MAX});
    const size_t mask = slots.size() - 1;
    vertices.reserve(points.size() / 4 + 16);
    faces.resize(triCount);
    for (size_t t = 0; t < triCount; ++t) {
        for (int k = 0; k < 3; ++k) {
            const Point3i32& p = points[3 * t + k];
            uint64_t h = mix((uint64_t(uint32_t(p.x)) << 32) ^ (uint64_t(uint32_t(p.y)) << 16) ^ uint32_t(p.z) ^
                             (uint64_t(uint32_t(p.z)) << 48));
            size_t s = h & mask;
            uint32_t idx;
            for (;;) {
                Slot& slot = slots[s];
                if (slot.index == UINT32_MAX) {
                    idx = static_cast<uint32_t>(vertices.size());
                    slot = {p, idx};
                    vertices.push_back(p);
                    break;
                }
                if (slot.p == p) {
                    idx = slot.index;
                    break;
                }
                s = (s + 1) & mask;
            }
            faces[t].v[k] = static_cast<int32_t>(idx);
        }
    }
    std::vector<Point3i32>().swap(points);
    generateAABB();
    generateAdjacents();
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

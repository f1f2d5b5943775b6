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
    // Open addressing over vertex indices; equal points share the first index.
    std::vector<uint32_t> slots(tableSize(points.size()), UINT32_MAX);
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
                idx = slots[s];
                if (idx == UINT32_MAX) {
                    idx = static_cast<uint32_t>(vertices.size());
                    slots[s] = idx;
                    vertices.push_back(p);
                    break;
                }
                if (vertices[idx] == p)
                    break;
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
    // Waiting directed edges: one slot per distinct key, each key holding a
    // first-in first-out list of the triangles that wait on it.
    struct Entry {
        uint64_t key;
        int32_t face;
        int32_t next;
    };
    struct Key {
        uint64_t key;
        int32_t head;
        int32_t tail;
    };
    std::vector<Entry> entries;
    entries.reserve(faces.size() * 3 / 2 + 16);
    std::vector<Key> keys;
    keys.reserve(faces.size() * 3 / 2 + 16);
    std::vector<int32_t> slots(tableSize(faces.size() * 3 / 2 + 16), -1);
    auto grow = [&]() {
        std::vector<int32_t> bigger(slots.size() * 2, -1);
        const size_t m2 = bigger.size() - 1;
        for (size_t q = 0; q < keys.size(); ++q) {
            size_t s2 = mix(keys[q].key) & m2;
            while (bigger[s2] >= 0) s2 = (s2 + 1) & m2;
            bigger[s2] = int32_t(q);
        }
        slots.swap(bigger);
    };
    auto find = [&](uint64_t key, bool create) -> int32_t {
        if (create && keys.size() * 2 >= slots.size())
            grow();
        const size_t mask = slots.size() - 1;
        size_t s = mix(key) & mask;
        for (;;) {
            int32_t k = slots[s];
            if (k < 0) {
                if (!create)
                    return -1;
                slots[s] = int32_t(keys.size());
                keys.push_back({key, -1, -1});
                return slots[s];
            }
            if (keys[size_t(k)].key == key)
                return k;
            s = (s + 1) & mask;
        }
    };
    for (size_t t = 0; t < faces.size(); ++t) {
        for (int k = 0; k < 3; ++k) {
            uint32_t a = uint32_t(faces[t].v[k]), b = uint32_t(faces[t].v[(k + 1) % 3]);
            uint64_t opposite = (uint64_t(b) << 32) | a;
            int32_t ko = find(opposite, false);
            if (ko >= 0 && keys[size_t(ko)].head >= 0) {
                Key& key = keys[size_t(ko)];
                const Entry& e = entries[size_t(key.head)];
                makeAdjacent(faces, e.face, int32_t(t));
                key.head = e.next;
                if (key.head < 0)
                    key.tail = -1;
                continue;
            }
            uint64_t own = (uint64_t(a) << 32) | b;
            int32_t kk = find(own, true);
            int32_t ei = int32_t(entries.size());
            entries.push_back({own, int32_t(t), -1});
            Key& key = keys[size_t(kk)];
            if (key.tail >= 0)
                entries[size_t(key.tail)].next = ei;
            else
                key.head = ei;
            key.tail = ei;
        }
    }
}

} // namespace zqslicer

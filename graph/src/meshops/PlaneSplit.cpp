#include "PlaneSplit.h"

namespace graph {

using zqmesh::Vector3;

namespace {

// Always from the negative end U, so both triangles on an edge make the
// bit-identical point and the vertex maps merge it. When W lies on the
// plane (or so near it that t rounds to 1) the point is W itself: the
// formula would round to points a hair apart around W, one per edge, which
// the cap tessellator may merge and so leave a crack.
Vector3 cutPoint(const Vector3& u, float du, const Vector3& w, float dw)
{
    const float t = du / (du - dw);
    if (t == 1.0f)
        return w;
    return Vector3((w.x - u.x) * t + u.x, (w.y - u.y) * t + u.y, (w.z - u.z) * t + u.z);
}

} // namespace

void PlaneSplit::VertexMap::reserve(size_t points)
{
    size_t size = 64;
    while (size < 2 * points)
        size <<= 1;
    if (size <= m_slots.size())
        return;
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.resize(size);
    m_mask = size - 1;
    for (const Slot& s : old)
        if (s.value >= 0)
            m_slots[slotOf(s.key)] = s;
}

size_t PlaneSplit::VertexMap::slotOf(const Vector3& p) const
{
    // Each coordinate mixed on its own: the plain sum of the bit patterns
    // gives every point the hash of its mirror images and permutations
    // (a sphere's points fall into clusters of eight), which a flat table
    // cannot afford. -0.0 is hashed as +0.0, as keys compare as floats.
    uint64_t h = vec3_hash_t::bits(p.x);
    h = (h * 0x9E3779B97F4A7C15ULL) ^ vec3_hash_t::bits(p.y);
    h = (h * 0xC2B2AE3D27D4EB4FULL) ^ vec3_hash_t::bits(p.z);
    h *= 0x165667B19E3779F9ULL;
    size_t i = size_t(h >> 32) & m_mask;
    while (m_slots[i].value >= 0 && !(m_slots[i].key == p))
        i = (i + 1) & m_mask;
    return i;
}

void PlaneSplit::VertexMap::grow() { reserve(m_slots.size()); }

int PlaneSplit::VertexMap::findOrInsert(const Vector3& p)
{
    if (2 * (m_size + 1) > m_slots.size())
        grow();
    Slot& s = m_slots[slotOf(p)];
    if (s.value < 0) {
        s.key = p;
        s.value = static_cast<int>(m_size++);
    }
    return s.value;
}

void PlaneSplit::VertexMap::writeTo(std::vector<Vector3>& out) const
{
    out.resize(m_size);
    for (const Slot& s : m_slots)
        if (s.value >= 0)
            out[size_t(s.value)] = s.key;
}

void PlaneSplit::VertexMap::clear()
{
    std::vector<Slot>().swap(m_slots);
    m_mask = 0;
    m_size = 0;
}

void PlaneSplit::splitMesh(const zqmesh::Mesh& mesh, const Vector3& point, const Vector3& normal,
                           zqmesh::Mesh& first, zqmesh::Mesh& second, cut_info_t& info)
{
    m_info = &info;
    // A closed half has about half the input's vertices plus the cut points.
    const size_t expected = mesh.vertices().size() / 2 + 16;
    m_map1.reserve(expected);
    m_map2.reserve(expected);
    m_indices1.reserve(mesh.indices().size() / 2 + 16);
    m_indices2.reserve(mesh.indices().size() / 2 + 16);
    getProjections(mesh, point, normal);
    intersectFaces(mesh);

    m_indices1.swap(first.indices());
    m_indices2.swap(second.indices());
    getVertexs(m_map1, first.vertices());
    getVertexs(m_map2, second.vertices());
    clear();
}

void PlaneSplit::clear()
{
    std::vector<float>().swap(m_dists);
    std::vector<int>().swap(m_remap1);
    std::vector<int>().swap(m_remap2);
    std::vector<uint32_t>().swap(m_indices1);
    std::vector<uint32_t>().swap(m_indices2);
    m_map1.clear();
    m_map2.clear();
    m_info = nullptr;
}

void PlaneSplit::getProjections(const zqmesh::Mesh& mesh, const Vector3& point, const Vector3& normal)
{
    const auto& verts = mesh.vertices();
    m_dists.resize(verts.size());
    for (size_t i = 0; i < verts.size(); ++i) {
        const Vector3 d = verts[i] - point;
        m_dists[i] = d.x * normal.x + d.y * normal.y + d.z * normal.z;
    }
}

int PlaneSplit::inputVertex(int half, const zqmesh::Mesh& mesh, uint32_t i)
{
    int& known = (half == 0 ? m_remap1 : m_remap2)[i];
    if (known < 0)
        known = (half == 0 ? m_map1 : m_map2).findOrInsert(mesh.vertices()[i]);
    return known;
}

void PlaneSplit::intersectFaces(const zqmesh::Mesh& mesh)
{
    const auto& verts = mesh.vertices();
    const auto& idx = mesh.indices();
    m_remap1.assign(verts.size(), -1);
    m_remap2.assign(verts.size(), -1);
    const size_t triCount = idx.size() / 3;
    for (size_t f = 0; f < triCount; ++f) {
        const uint32_t i[3] = {idx[3 * f], idx[3 * f + 1], idx[3 * f + 2]};
        const float d[3] = {m_dists[i[0]], m_dists[i[1]], m_dists[i[2]]};
        const bool nonNegative[3] = {d[0] >= 0.0f, d[1] >= 0.0f, d[2] >= 0.0f};
        const int positives = int(nonNegative[0]) + int(nonNegative[1]) + int(nonNegative[2]);
        if (positives == 3 || positives == 0) {
            const int half = positives == 3 ? 0 : 1;
            auto& out = half == 0 ? m_indices1 : m_indices2;
            for (uint32_t corner : i)
                out.push_back(static_cast<uint32_t>(inputVertex(half, mesh, corner)));
            continue;
        }
        // The lone vertex first: a lone non-negative one followed by the
        // others in cyclic order, a lone negative one in reverse order.
        int lone = 0;
        for (int k = 0; k < 3; ++k)
            if (nonNegative[k] == (positives == 1))
                lone = k;
        const int next = positives == 1 ? (lone + 1) % 3 : (lone + 2) % 3;
        const int last = positives == 1 ? (lone + 2) % 3 : (lone + 1) % 3;
        const uint32_t order[3] = {i[lone], i[next], i[last]};
        splitFace(verts[order[0]], verts[order[1]], verts[order[2]], d[lone], d[next], d[last], static_cast<int>(f),
                  [&](int half, int k) { return inputVertex(half, mesh, order[k]); });
    }
}

void PlaneSplit::intersectFace(const Vector3& a, const Vector3& b, const Vector3& c, float da, float db, float dc,
                               int face)
{
    const Vector3* corners[3] = {&a, &b, &c};
    splitFace(a, b, c, da, db, dc, face,
              [&](int half, int k) { return (half == 0 ? m_map1 : m_map2).findOrInsert(*corners[k]); });
}

template <class Corner>
void PlaneSplit::splitFace(const Vector3& a, const Vector3& b, const Vector3& c, float da, float db, float dc,
                           int face, Corner&& corner)
{
    // Lookups run in the order the pieces name their points, which fixes
    // the numbering of each half.
    auto piece = [](std::vector<uint32_t>& out, int x, int y, int z, bool dropDegenerate) {
        if (!dropDegenerate || (x != y && y != z && x != z))
            out.insert(out.end(), {uint32_t(x), uint32_t(y), uint32_t(z)});
    };
    cut_seg_t seg;
    seg.face = face;
    if (da < 0.0f) {
        const Vector3 p = cutPoint(a, da, b, db);
        const Vector3 q = cutPoint(a, da, c, dc);
        const int a2 = corner(1, 0);
        seg.end2 = m_map2.findOrInsert(q);
        seg.start2 = m_map2.findOrInsert(p);
        piece(m_indices2, a2, seg.end2, seg.start2, true);
        const int b1 = corner(0, 1);
        seg.start1 = m_map1.findOrInsert(p);
        seg.end1 = m_map1.findOrInsert(q);
        piece(m_indices1, b1, seg.start1, seg.end1, true);
        const int c1 = corner(0, 2);
        piece(m_indices1, seg.end1, c1, b1, false);
    } else {
        const Vector3 p = cutPoint(b, db, a, da);
        const Vector3 q = cutPoint(c, dc, a, da);
        const int a1 = corner(0, 0);
        seg.start1 = m_map1.findOrInsert(p);
        seg.end1 = m_map1.findOrInsert(q);
        piece(m_indices1, a1, seg.start1, seg.end1, true);
        const int c2 = corner(1, 2);
        seg.end2 = m_map2.findOrInsert(q);
        seg.start2 = m_map2.findOrInsert(p);
        piece(m_indices2, c2, seg.end2, seg.start2, true);
        const int b2 = corner(1, 1);
        piece(m_indices2, seg.start2, b2, c2, false);
    }
    m_info->segIndex.emplace(face, static_cast<int>(m_info->segs.size()));
    m_info->segs.push_back(seg);
}

void PlaneSplit::addFace(std::vector<uint32_t>& indices, VertexMap& map, const Vector3& a, const Vector3& b,
                         const Vector3& c)
{
    indices.push_back(static_cast<uint32_t>(map.findOrInsert(a)));
    indices.push_back(static_cast<uint32_t>(map.findOrInsert(b)));
    indices.push_back(static_cast<uint32_t>(map.findOrInsert(c)));
}

void PlaneSplit::addFace(std::vector<uint32_t>& indices, VertexMap& map, const Vector3& a, const Vector3& b,
                         const Vector3& c, int& ib, int& ic)
{
    const int ia = map.findOrInsert(a);
    ib = map.findOrInsert(b);
    ic = map.findOrInsert(c);
    if (ia != ib && ib != ic && ia != ic)
        indices.insert(indices.end(), {uint32_t(ia), uint32_t(ib), uint32_t(ic)});
}

void PlaneSplit::getVertexs(const VertexMap& map, std::vector<Vector3>& out)
{
    map.writeTo(out);
}

} // namespace graph

/*
 * Caps the cut one part at a time. triangulate flattens a part's loops into the tessellator's
 * input and records, for each tessellator vertex, its index in each half (m_index1, m_index2).
 * procNewVexs numbers any vertex the tessellator invents in the same scheme, and insertIndexs
 * keeps the valid triangles and appends them to both halves. The members are per-part scratch.
 */
#include "Poly2Tri.h"

#include <cstring>
#include <unordered_map>

namespace graph {

using zqmesh::Vector3;

namespace {

// bits(x)·5 + bits(y)·3 + bits(z), wrapping, sign-extended; -0.0 hashed as
// +0.0 since keys compare as floats.
struct NewVertexHash {
    size_t operator()(const Vector3& v) const
    {
        const uint32_t sum = vec3_hash_t::bits(v.x) * 5u + vec3_hash_t::bits(v.y) * 3u + vec3_hash_t::bits(v.z);
        return static_cast<size_t>(static_cast<int64_t>(static_cast<int32_t>(sum)));
    }
};

} // namespace

bool Poly2Tri::genTris(const cut_poly_data_t& data, const std::vector<std::vector<int>>& parts, zqmesh::Mesh& first,
                       zqmesh::Mesh& second)
{
    bool ok = true;
    for (const auto& part : parts) {
        // triangulate runs before the && so a failed part does not skip later ones, and whatever
        // triangles it returned are still inserted.
        ok = triangulate(data.polys, part, first, second) && ok;
        insertIndexs(first, second);
    }
    return ok;
}

bool Poly2Tri::triangulate(const std::vector<cut_poly_t>& polys, const std::vector<int>& part, zqmesh::Mesh& first,
                           zqmesh::Mesh& second)
{
    m_index1.clear();
    m_index2.clear();
    m_tris.clear();
    // Each loop repeats its first point at the end, hence size − 1; the empty check keeps that
    // from wrapping round.
    size_t v = 0;
    for (int p : part)
        if (!polys[size_t(p)].indices1.empty())
            v += polys[size_t(p)].indices1.size() - 1;
    m_index1.reserve(v);
    m_index2.reserve(v);
    m_coords.reserve(3 * v);

    const auto& verts = first.vertices();
    for (int p : part) {
        const cut_poly_t& poly = polys[size_t(p)];
        for (size_t i = 0; i + 1 < poly.indices1.size(); ++i) {
            m_index1.push_back(poly.indices1[i]);
            m_index2.push_back(poly.indices2[i]);
            // Positions come from the first half only; the second-half index is just recorded
            // alongside at the same slot.
            const Vector3& pt = verts[size_t(poly.indices1[i])];
            m_coords.insert(m_coords.end(), {double(pt.x), double(pt.y), double(pt.z)});
        }
        // Cumulative ends: loops of 5 and 4 stored points give {4, 7}.
        m_ends.push_back(static_cast<int>(m_index1.size()));
    }
    m_inputCount = m_index1.size();

    std::vector<double> newVex;
    // getIndex reports an error as true, hence the negation on return.
    const bool error = m_tess.getIndex(m_coords.data(), m_inputCount, m_ends, newVex, m_tris);
    if (!newVex.empty())
        procNewVexs(first, second, newVex);
    // Cleared only after procNewVexs, which reads the input coordinates.
    m_coords.clear();
    m_ends.clear();
    return !error;
}

void Poly2Tri::procNewVexs(zqmesh::Mesh& first, zqmesh::Mesh& second, const std::vector<double>& newVex)
{
    const int v = static_cast<int>(m_inputCount);
    std::unordered_map<Vector3, int, NewVertexHash> known;
    known.reserve(m_inputCount + newVex.size() / 3);
    // Input positions are keyed after rounding to float, so a new vertex that rounds onto an input
    // point reuses its number; for duplicate input points the first number is kept.
    for (size_t i = 0; i < m_inputCount; ++i)
        known.emplace(Vector3(float(m_coords[3 * i]), float(m_coords[3 * i + 1]), float(m_coords[3 * i + 2])),
                      static_cast<int>(i));

    // The tessellator numbers its new vertices v, v + 1, ...; each gets the
    // number of an equal input vertex or of a new vertex of both halves.
    std::vector<int> chosen(newVex.size() / 3);
    int next = v;
    for (size_t k = 0; k < chosen.size(); ++k) {
        const Vector3 p{float(newVex[3 * k]), float(newVex[3 * k + 1]), float(newVex[3 * k + 2])};
        auto it = known.find(p);
        if (it != known.end()) {
            chosen[k] = it->second;
            continue;
        }
        // m_index1 and m_index2 had v entries and grow in step with next, so each new number
        // indexes its own entry in both.
        m_index1.push_back(static_cast<int>(first.vertices().size()));
        m_index2.push_back(static_cast<int>(second.vertices().size()));
        first.vertices().push_back(p);
        second.vertices().push_back(p);
        known.emplace(p, next);
        chosen[k] = next++;
    }
    // Numbers outside the new range are left as they are; insertIndexs drops any that index no
    // vertex.
    for (int& t : m_tris)
        if (t >= v && size_t(t - v) < chosen.size())
            t = chosen[size_t(t - v)];
}

void Poly2Tri::insertIndexs(zqmesh::Mesh& first, zqmesh::Mesh& second)
{
    // Only whole triangles whose vertices are known reach the halves.
    const size_t known = m_index1.size();
    size_t n = 0;
    for (size_t i = 0; i + 2 < m_tris.size(); i += 3) {
        bool valid = true;
        for (size_t k = i; k < i + 3; ++k)
            valid = valid && m_tris[k] >= 0 && size_t(m_tris[k]) < known;
        if (valid) {
            for (size_t k = i; k < i + 3; ++k)
                m_tris[n++] = m_tris[k];
        }
    }
    m_tris.resize(n);

    auto& idx1 = first.indices();
    auto& idx2 = second.indices();
    const size_t old1 = idx1.size();
    // Filling the first half from the back reverses the whole list, which reverses each triangle:
    // (0,1,2),(3,4,5) becomes (5,4,3),(2,1,0).
    idx1.resize(old1 + n);
    idx2.reserve(idx2.size() + n);
    for (size_t i = 0; i < n; ++i) {
        idx2.push_back(static_cast<uint32_t>(m_index2[size_t(m_tris[i])]));
        // Reversed order turns every cap triangle over for the first half.
        idx1[old1 + n - 1 - i] = static_cast<uint32_t>(m_index1[size_t(m_tris[i])]);
    }
}

} // namespace graph

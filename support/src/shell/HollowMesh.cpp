/*
 * Builds the triangle mesh of a hollowed model's inner shell from per-layer hollow data.
 * makeInteriorShell first has m_interior compute the interiors and then walks the layers bottom
 * up. Where two layers need a horizontal surface between them, MakePlaneTri triangulates it, and
 * side walls are stitched from the previous such layer's bottom up to the new plane. Each batch of
 * vertices is welded into the mesh by exact position through m_vertexMap. Faces wait in
 * m_planeFaces and m_sideFaces until processIndexs has PlaneTriProc set their winding and appends
 * them.
 */
#include "HollowMesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "InsertPolyPoints.h"
#include "MakePlaneTri.h"
#include "PlaneTriProc.h"

namespace support {

namespace {

// Converts millimetres to units of 0.0001, rounded, e.g. 0.05 becomes 500; non-finite values and
// magnitudes above 3e9 become 0.
int64_t toUnits(float mm)
{
    const double v = static_cast<double>(mm) * 10000.0;
    if (!std::isfinite(v) || std::fabs(v) > 3.0e9)
        return 0;
    return std::llround(v);
}

// Gives the height of a layer boundary in millimetres, e.g. layer 3 with a height of 500 units
// gives 0.15.
float layerZ(int64_t layer, int64_t layerHeight)
{
    return static_cast<float>(static_cast<double>(layer * layerHeight) / 10000.0);
}

// With −0 folded into +0, floats that compare equal share one bit pattern, so equal vertices hash
// alike.
uint32_t bitsOf(float f)
{
    // -0 and +0 compare equal, so they must hash alike.
    f += 0.0f;
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

} // namespace

size_t HollowMesh::VertexHash::operator()(const zqmesh::Vector3& v) const
{
    // 5·X + 3·Y + Z over the float bit patterns, 32-bit wrap, widened with its sign.
    const uint32_t h = 5u * bitsOf(v.x) + 3u * bitsOf(v.y) + bitsOf(v.z);
    return static_cast<size_t>(static_cast<int64_t>(static_cast<int32_t>(h)));
}

void HollowMesh::setCallback(ProgressCallback callback, void* context, float begin, float end)
{
    m_callback = callback;
    m_context = context;
    m_progressBegin = begin;
    m_progressRange = end - begin;
    // The interior step reports over the first 85% of the range, and makeShellMesh reports the
    // rest.
    m_interior.setCallback(callback, context, begin, begin + 0.85f * m_progressRange);
}

void HollowMesh::initVals(const HollowParam& param)
{
    m_layerHeight = toUnits(param.layerHeight);
    const int64_t r = toUnits(param.areaTolerance);
    // m_minPlaneArea is (2·r)² in square units, e.g. an areaTolerance of 0.01 gives r = 100 and
    // 40000.
    m_minPlaneArea = 4 * r * r;
}

void HollowMesh::makeInteriorShell(HollowData& data, zqmesh::Mesh& mesh, const HollowParam& param)
{
    // Interiors must exist before the shell is built, and winding is settled only once every
    // batch's faces are in.
    initVals(param);
    m_interior.initVals(param);
    m_interior.makeInterior(data);
    makeShellMesh(data, mesh);
    processIndexs(mesh);
}

void HollowMesh::makeShellMesh(HollowData& data, zqmesh::Mesh& mesh)
{
    const size_t n = data.layers.size();
    // Fewer than two layers give no surfaces.
    if (n < 2)
        return;
    m_vertexMap.max_load_factor(1.0f);
    size_t base = 0;
    for (size_t k = 1; k < n; ++k) {
        if (m_callback) {
            // Progress runs from 85% towards 100% as k runs over the layers.
            const float f = 0.85f + 0.15f * static_cast<float>(k - 1) / static_cast<float>(n - 1);
            m_callback(static_cast<int>(m_progressBegin + m_progressRange * f), m_context);
        }
        const float z = layerZ(static_cast<int64_t>(k), m_layerHeight);
        // A layer that gets no plane is skipped and base stays put, so the next wall rises from
        // base's contours straight to the next layer that does get one.
        if (!makePlaneMesh(data.layers[base], data.layers[k], z))
            continue;
        // The wall spans from base's bottom (base·h) up to z = k·h, and it is built after
        // makePlaneMesh has passed both layers to InsertPolyPoints.
        makeSideMesh(data.layers[base], z, layerZ(static_cast<int64_t>(base), m_layerHeight));
        dumpMesh(mesh);
        // Base's parts are freed once walled, since only this batch's vertices stay in the weld
        // map for the next one.
        std::vector<HollowPart>().swap(data.layers[base].parts);
        base = k;
    }
}

bool HollowMesh::makePlaneMesh(HollowLayer& lower, HollowLayer& upper, float z)
{
    auto interiorCount = [](const HollowLayer& layer) {
        size_t count = 0;
        for (const HollowPart& part : layer.parts) count += part.interiors.size();
        return count;
    };
    const size_t lowerCount = interiorCount(lower);
    const size_t upperCount = interiorCount(upper);
    // No interior on either side means no surface at this boundary.
    if (lowerCount == 0 && upperCount == 0)
        return false;
    // A floor or a ceiling is always made; a step only when it is worth one.
    const double threshold = lowerCount != 0 && upperCount != 0 ? static_cast<double>(m_minPlaneArea) : 0.0;
    std::vector<double> coords;
    std::vector<int> tris;
    MakePlaneTri plane;
    if (!plane.makePlaneTri(lower, upper, coords, tris, threshold))
        return false;
    // MakePlaneTri's indices count from 0 within coords, so they are shifted past the vertices
    // already in this batch.
    const int offset = static_cast<int>(m_vertices.size());
    m_planeIndexs.reserve(m_planeIndexs.size() + tris.size());
    for (int t : tris) m_planeIndexs.push_back(t + offset);
    m_vertices.reserve(m_vertices.size() + coords.size() / 3);
    // Coordinates come in x, y, z triples; x and y are converted to millimetres and z is replaced
    // by the plane's height.
    for (size_t i = 0; i + 2 < coords.size(); i += 3)
        m_vertices.emplace_back(static_cast<float>(coords[i] / 10000.0), static_cast<float>(coords[i + 1] / 10000.0),
                                z);
    InsertPolyPoints::insertNewPoints(lower, false, upper);
    InsertPolyPoints::insertNewPoints(upper, true, lower);
    return true;
}

void HollowMesh::makeSideMesh(const HollowLayer& layer, float topZ, float bottomZ)
{
    static const std::vector<HollowPointInfo> kNone;
    // A missing list reads as empty, so that edge gets only its two end points.
    auto listOf = [](const HollowPointLists& lists, size_t k, size_t c) -> const std::vector<HollowPointInfo>& {
        if (k < lists.size() && c < lists[k].size())
            return lists[k][c];
        return kNone;
    };
    for (const HollowPart& part : layer.parts)
        for (size_t k = 0; k < part.interiors.size(); ++k) {
            const ClipperLib::Paths& polys = part.interiors[k].polys;
            for (size_t c = 0; c < polys.size(); ++c) {
                const ClipperLib::Path& contour = polys[c];
                const int count = static_cast<int>(contour.size());
                for (int i = 0; i < count; ++i) {
                    // Edge i runs from the previous vertex, which wraps to the last vertex for i =
                    // 0, matching HollowPointInfo's edge index.
                    const int p = i == 0 ? count - 1 : i - 1;
                    const auto top = getSidePoints(listOf(part.upperPoints, k, c), contour, p, i);
                    const auto bottom = getSidePoints(listOf(part.lowerPoints, k, c), contour, p, i);
                    makeSideUnitMesh(top, bottom, topZ, bottomZ);
                }
            }
        }
}

// Returns the edge's extra points plus its two end points at ratios 0 and 1, ordered by ratio.
// Because the ends are appended last, the stable sort keeps an extra point that ties an end ratio
// ahead of that end point.
std::vector<HollowPointInfo> HollowMesh::getSidePoints(const std::vector<HollowPointInfo>& points,
                                                       const ClipperLib::Path& contour, int p, int i)
{
    std::vector<HollowPointInfo> out;
    for (const HollowPointInfo& e : points)
        if (e.edgeIndex == i)
            out.push_back(e);
    const ClipperLib::IntPoint& s = contour[size_t(p)];
    const ClipperLib::IntPoint& t = contour[size_t(i)];
    out.push_back({static_cast<double>(s.X), static_cast<double>(s.Y), i, 0.0, 0.0});
    out.push_back({static_cast<double>(t.X), static_cast<double>(t.Y), i, 1.0, 0.0});
    std::stable_sort(out.begin(), out.end(),
                     [](const HollowPointInfo& a, const HollowPointInfo& b) { return a.ratio < b.ratio; });
    return out;
}

// Stitches a strip between the top and bottom lists by merging them on ratio. Each step adds one
// vertex and one triangle joining it to the last top and last bottom vertices. Lists of n and m
// points give n + m − 2 triangles, so two end points each make a quad of two triangles.
void HollowMesh::makeSideUnitMesh(const std::vector<HollowPointInfo>& top, const std::vector<HollowPointInfo>& bottom,
                                  float topZ, float bottomZ)
{
    if (top.empty() || bottom.empty())
        return;
    auto add = [this](const HollowPointInfo& e, float z) {
        m_vertices.emplace_back(static_cast<float>(e.x / 10000.0), static_cast<float>(e.y / 10000.0), z);
        return static_cast<int>(m_vertices.size()) - 1;
    };
    // Vertices are added once per edge here; dumpMesh merges the copies later.
    int lastTop = add(top[0], topZ);
    int lastBottom = add(bottom[0], bottomZ);
    size_t i = 1;
    size_t j = 1;
    for (;;) {
        // next is the index that the vertex added in this step will get.
        const int next = static_cast<int>(m_vertices.size());
        // Ties advance the top. Example: top ratios 0, 1 and bottom ratios 0, 0.5, 1 advance the
        // bottom to 0.5, then the top to 1, then the bottom to 1, giving three triangles.
        if (i < top.size() && !(j < bottom.size() && bottom[j].ratio < top[i].ratio)) {
            m_sideIndexs.insert(m_sideIndexs.end(), {next, lastBottom, lastTop});
            lastTop = add(top[i], topZ);
            ++i;
        } else if (j < bottom.size()) {
            m_sideIndexs.insert(m_sideIndexs.end(), {next, lastBottom, lastTop});
            lastBottom = add(bottom[j], bottomZ);
            ++j;
        } else {
            break;
        }
    }
}

void HollowMesh::dumpMesh(zqmesh::Mesh& mesh)
{
    // Each batch vertex maps to a mesh vertex at an equal position from the previous batch or this
    // one, or else is appended.
    std::vector<zqmesh::Vector3>& out = mesh.vertices();
    std::vector<int> meshIndex(m_vertices.size());
    for (size_t i = 0; i < m_vertices.size(); ++i) {
        auto found = m_vertexMap.find(m_vertices[i]);
        if (found != m_vertexMap.end()) {
            meshIndex[i] = found->second;
        } else {
            meshIndex[i] = static_cast<int>(out.size());
            out.push_back(m_vertices[i]);
            m_vertexMap.emplace(m_vertices[i], meshIndex[i]);
        }
    }
    // Triangles are re-indexed into the mesh and dropped when welding collapses two corners onto
    // one vertex.
    auto weld = [&meshIndex](const std::vector<int>& pending, std::vector<int>& faces) {
        for (size_t t = 0; t + 2 < pending.size(); t += 3) {
            const int a = meshIndex[size_t(pending[t])];
            const int b = meshIndex[size_t(pending[t + 1])];
            const int c = meshIndex[size_t(pending[t + 2])];
            if (a == b || b == c || a == c)
                continue;
            faces.insert(faces.end(), {a, b, c});
        }
    };
    // Faces are held back from the mesh so that processIndexs can set the winding over all of them
    // first.
    weld(m_planeIndexs, m_planeFaces);
    weld(m_sideIndexs, m_sideFaces);
    // The next batch welds against this one only: it shares this batch's
    // top ring.
    m_vertexMap.clear();
    for (size_t i = 0; i < m_vertices.size(); ++i) m_vertexMap.emplace(m_vertices[i], meshIndex[i]);
    m_vertices.clear();
    m_planeIndexs.clear();
    m_sideIndexs.clear();
}

void HollowMesh::processIndexs(zqmesh::Mesh& mesh)
{
    // Plane faces go into the index list first and side faces after them, appended after any
    // indices already there; both lists are released afterwards.
    PlaneTriProc::fixPlaneTriWinding(m_planeFaces, m_sideFaces);
    std::vector<uint32_t>& indices = mesh.indices();
    indices.reserve(indices.size() + m_planeFaces.size() + m_sideFaces.size());
    for (int i : m_planeFaces) indices.push_back(static_cast<uint32_t>(i));
    for (int i : m_sideFaces) indices.push_back(static_cast<uint32_t>(i));
    std::vector<int>().swap(m_planeFaces);
    std::vector<int>().swap(m_sideFaces);
}

bool HollowMesh::isClosedInward(const zqmesh::Mesh& mesh)
{
    const std::vector<uint32_t>& idx = mesh.indices();
    const std::vector<zqmesh::Vector3>& v = mesh.vertices();
    // Rejects an empty list, a count not divisible by 3, or an index past the vertices.
    if (idx.empty() || idx.size() % 3 != 0)
        return false;
    for (uint32_t i : idx)
        if (i >= v.size())
            return false;
    // The two directions of each undirected edge are counted apart; a closed,
    // consistently wound surface has exactly one of each.
    struct Hash {
        size_t operator()(uint64_t k) const { return std::hash<uint64_t>()(k * 0x9E3779B97F4A7C15ull); }
    };
    std::unordered_map<uint64_t, int, Hash> edges;
    edges.reserve(idx.size());
    for (size_t t = 0; t < idx.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            const uint64_t a = idx[t + size_t(k)];
            const uint64_t b = idx[t + size_t((k + 1) % 3)];
            if (a == b)
                return false;
            // The smaller index fills the high 32 bits of the key. An a < b pass adds 1 to the low
            // 16 bits and an a > b pass adds 1 << 16, so each edge must total 65537. A repeated
            // corner index fails at once.
            const uint64_t key = (std::min(a, b) << 32) | std::max(a, b);
            int& c = edges[key];
            c += a < b ? 1 : 1 << 16;
        }
    for (const auto& e : edges)
        if (e.second != (1 | (1 << 16)))
            return false;
    // Sums signed tetrahedron volumes against the origin, det(a, b, c) / 6, which gives the
    // enclosed volume. The sum is positive when faces wind counter-clockwise seen from outside, so
    // a negative sum means they face inward.
    double volume = 0.0;
    for (size_t t = 0; t < idx.size(); t += 3) {
        const zqmesh::Vector3& a = v[idx[t]];
        const zqmesh::Vector3& b = v[idx[t + 1]];
        const zqmesh::Vector3& c = v[idx[t + 2]];
        volume += (double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) -
                   double(a.y) * (double(b.x) * c.z - double(b.z) * c.x) +
                   double(a.z) * (double(b.x) * c.y - double(b.y) * c.x)) /
                  6.0;
    }
    return volume < 0.0;
}

} // namespace support

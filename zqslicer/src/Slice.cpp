/*
 * Turns triangle meshes and SLC contour stacks into per-layer volumes. SliceLayout picks the cut
 * heights, one at the middle of each layer. Slice then works mesh by mesh and in chunks of layers:
 * it cuts every face at each height it spans into a directed segment, chains segments across
 * adjacent faces into rings, links what stays open, and hands the rings to SliceGenParts. SliceSlc
 * instead picks, for each cut height, the stack layer it falls in. Both append one volume per
 * input to every layer, so within a layer the volume index follows input order, and both report
 * progress through ProgressMgr.
 */
#include "Slice.h"

#include <algorithm>
#include <cmath>

#include "LinkOpenPoly.h"
#include "ProgressMgr.h"
#include "SliceUnits.h"

namespace zqslicer {

// Grows one box around each mesh's stored box and each stack's computed box; with no inputs the
// box stays as default-constructed.
AABB3i SliceLayout::getAAbb(const std::vector<TriMesh>& meshes, const std::vector<SlcData>& stacks)
{
    AABB3i box;
    for (const auto& m : meshes) box.add(m.box);
    for (const auto& s : stacks) box.add(s.calcAabb());
    return box;
}

void SliceLayout::getSliceHeights(const slicer_config_t& c, float top, std::vector<int32_t>& thicknesses,
                                  std::vector<int32_t>& cutHeights)
{
    // Layer height in micrometres; zero or negative leaves both output vectors untouched.
    const int32_t t = mmToUm(c.layerHeight);
    if (t <= 0)
        return;
    // Counts the layer midpoints t/2 + k·t that do not lie above top, with top in the same units
    // as t. With t = 50 and top = 1000, q = 1025 / 50 = 20.5, which gives 20 layers whose last
    // midpoint is 975. The count is capped so the size_t conversions stay bounded, and a negative
    // or NaN q gives no layers.
    float q = (float(t / 2) + top) / float(t);
    int64_t count = q > 0 ? int64_t(std::min(q, 2.0e9f)) : 0;
    thicknesses.assign(size_t(count), t);
    cutHeights.resize(size_t(count));
    int64_t below = 0;
    for (int64_t k = 0; k < count; ++k) {
        // Each cut sits at the middle of its layer, 25, 75, 125 … for t = 50, and is saturated at
        // INT32_MAX.
        cutHeights[size_t(k)] = int32_t(std::min<int64_t>(t / 2 + below, INT32_MAX));
        below += t;
    }
}

// Only references are kept, so both vectors must outlive this object, and the cut heights must be
// ascending for the binary searches in instrectFace.
Slice::Slice(const std::vector<int32_t>& thicknesses, const std::vector<int32_t>& cutHeights)
    : m_thicknesses(thicknesses), m_cutHeights(cutHeights)
{
}

void Slice::initVals(const slicer_config_t& c)
{
    m_precision = mmToUm(c.precision);
    m_linkEnable = c.fixOpenPoly.enable;
    m_maxGap = mmToUm(c.fixOpenPoly.maxGapDist);
    m_maxGapRatio = c.fixOpenPoly.maxGapRatio;
}

void Slice::doCraft(const std::vector<TriMesh>& meshes, const std::vector<const opt_model_t*>& models,
                    slice_data_t& slice)
{
    // With no layers nothing is touched, not even the configuration values.
    if (m_thicknesses.empty())
        return;
    initVals(slice.config);
    m_genParts.initVals(slice.config);
    processVolumes(meshes, models, slice);
}

void Slice::processVolumes(const std::vector<TriMesh>& meshes, const std::vector<const opt_model_t*>& models,
                           slice_data_t& slice)
{
    size_t totalFaces = 0;
    for (const auto& m : meshes) totalFaces += m.faces.size();
    m_weights.clear();
    // Each mesh's share of the total progress is its fraction of all faces; with no faces at all
    // every weight is 0.
    for (const auto& m : meshes) m_weights.push_back(totalFaces ? double(m.faces.size()) / double(totalFaces) : 0.0);
    m_progress = 0;
    const int layers = int(m_thicknesses.size());
    // Layers are cut in chunks so that only one chunk's segments and face maps exist at a time.
    // 200 layers give chunks of 51 (0–50, 51–101, 102–152, 153–199), and anything above 399 layers
    // uses chunks of 100.
    const int chunk = layers <= 399 ? layers / 4 + 1 : 100;
    m_segments.assign(size_t(chunk), {});
    m_faceMaps.assign(size_t(chunk), {});
    // resize keeps any layers already present, and volumes are appended to them.
    slice.layers.resize(size_t(layers));
    // Mesh order is the outer loop, so every layer receives mesh m's volume before mesh m+1's;
    // models needs an entry for every mesh.
    for (size_t m = 0; m < meshes.size(); ++m)
        for (int first = 0; first < layers; first += chunk)
            processVolume(meshes[m], *models[m], first, std::min(first + chunk, layers), m_weights[m], slice);
}

void Slice::processVolume(const TriMesh& mesh, const opt_model_t& model, int first, int end, double weight,
                          slice_data_t& slice)
{
    const int all = int(m_thicknesses.size());
    m_chunkFirst = first;
    const size_t faceCount = mesh.faces.size();
    // Face cutting earns 70% of this mesh's weight and polygon building 30%, both scaled by the
    // chunk's share of all layers, so one mesh's chunks add up to its weight.
    const double faceStep = faceCount ? double(end - first) / all * 0.7 * weight / double(faceCount) : 0.0;
    for (size_t f = 0; f < faceCount; ++f) {
        // Every face of the mesh is tested again for each chunk, each time only against that
        // chunk's cut heights.
        instrectFace(mesh.vertices, mesh.faces, int(f), first, end);
        m_progress += faceStep;
        ProgressMgr::update(CT_SLICE, "slice", float(m_progress));
    }
    const volume_type_t type = SliceUtils::partType2VolumeType(model.type);
    for (int l = first; l < end; ++l) {
        layer_data_t& layer = slice.layers[size_t(l)];
        layer.thickness = m_thicknesses[size_t(l)];
        layer.volumes.emplace_back();
        volume_data_t& volume = layer.volumes.back();
        volume.type = type;
        // The name is loaded only into the first layer's volume.
        if (l == 0 && model.name)
            volume.name = NameLoader::load(model.name);
        auto& segs = m_segments[size_t(l - first)];
        auto& map = m_faceMaps[size_t(l - first)];
        Paths outlines;
        generatePolygons(mesh.faces, segs, map, outlines);
        m_genParts.genParts(outlines, volume);
        // Swapping with empty containers frees the slot's memory before the next chunk reuses it.
        std::vector<segment_t>().swap(segs);
        FaceMap().swap(map);
        m_progress += weight * 0.3 / all;
        ProgressMgr::update(CT_SLICE, "slice", float(m_progress));
    }
}

namespace {

// Where the edge from a to b crosses height h, computed from its lower end so
// that both faces of an edge find the very same point.
inline void crossing(const Point3i32& a, const Point3i32& b, int32_t h, int32_t& x, int32_t& y)
{
    // lo and up are chosen by z alone. Callers only pass edges with one end below h and the other
    // at or above it, so dz is positive, and the 64-bit products keep the int32 coordinates from
    // overflowing.
    const Point3i32& lo = a.z < b.z ? a : b;
    const Point3i32& up = a.z < b.z ? b : a;
    const int64_t dz = int64_t(up.z) - lo.z;
    const int64_t dh = int64_t(h) - lo.z;
    x = int32_t(lo.x + (int64_t(up.x) - lo.x) * dh / dz);
    y = int32_t(lo.y + (int64_t(up.y) - lo.y) * dh / dz);
}

// The points a chain of segments passes: the first segment's start, then
// every segment's end, a point equal to the one before it dropped.
Path chainPath(const std::vector<Slice::segment_t>& segs, const std::vector<int32_t>& chain)
{
    Path path;
    path.reserve(chain.size() + 1);
    // chain must hold at least one index.
    const Slice::segment_t& f = segs[size_t(chain.front())];
    path.emplace_back(f.x0, f.y0);
    for (int32_t si : chain) {
        const IntPoint p(segs[size_t(si)].x1, segs[size_t(si)].y1);
        // A face whose top vertex lies exactly on the plane yields a segment from that vertex to
        // itself; its repeated point is dropped here.
        if (!(p == path.back()))
            path.push_back(p);
    }
    return path;
}

} // namespace

void Slice::instrectZ(const Point3i32& lone, const Point3i32& a, const Point3i32& b, int32_t h, bool loneBelow,
                      segment_t& seg)
{
    // a follows the lone vertex in the face's order, b precedes it.
    if (loneBelow) {
        crossing(lone, b, h, seg.x0, seg.y0);
        crossing(lone, a, h, seg.x1, seg.y1);
    } else {
        crossing(lone, a, h, seg.x0, seg.y0);
        crossing(lone, b, h, seg.x1, seg.y1);
    }
}

void Slice::instrectFace(const std::vector<Point3i32>& vertices, const std::vector<tri_face_t>& faces, int face,
                         int first, int end)
{
    const tri_face_t& f = faces[size_t(face)];
    const Point3i32* v[3] = {&vertices[size_t(f.v[0])], &vertices[size_t(f.v[1])], &vertices[size_t(f.v[2])]};
    const int32_t zmin = std::min({v[0]->z, v[1]->z, v[2]->z});
    const int32_t zmax = std::max({v[0]->z, v[1]->z, v[2]->z});
    // Picks the chunk's cut heights within [zmin, zmax]: lower_bound finds the first at or above
    // zmin, and upper_bound the first above zmax.
    auto lo = std::lower_bound(m_cutHeights.begin() + first, m_cutHeights.begin() + end, zmin);
    auto hi = std::upper_bound(lo, m_cutHeights.begin() + end, zmax);
    for (auto it = lo; it != hi; ++it) {
        const int32_t h = *it;
        // A vertex exactly at h counts as not below, so a face lying flat in the plane has nb 0
        // and yields nothing.
        const bool below[3] = {v[0]->z < h, v[1]->z < h, v[2]->z < h};
        const int nb = int(below[0]) + int(below[1]) + int(below[2]);
        if (nb == 0 || nb == 3)
            continue;
        // The lone vertex is the one on its own side of the plane.
        int i = 0;
        // With one vertex below, the lone vertex is that one; with two below, it is the one at or
        // above h.
        for (int k = 0; k < 3; ++k)
            if (below[k] == (nb == 1)) {
                i = k;
                break;
            }
        segment_t seg;
        seg.face = face;
        instrectZ(*v[i], *v[(i + 1) % 3], *v[(i + 2) % 3], h, nb == 1, seg);
        // Index of the layer within the current chunk, used for m_segments and m_faceMaps.
        const int l = int(it - m_cutHeights.begin()) - first;
        auto& segs = m_segments[size_t(l)];
        // Faces are visited in ascending index, so the end hint always places the new key
        // correctly. Each face adds at most one segment per layer, so keys stay unique.
        m_faceMaps[size_t(l)].emplace_hint(m_faceMaps[size_t(l)].end(), face, int32_t(segs.size()));
        segs.push_back(seg);
    }
}

void Slice::generatePolygons(const std::vector<tri_face_t>& faces, const std::vector<segment_t>& segs,
                             const FaceMap& faceMap, Paths& out) const
{
    // taken marks segments already placed in a chain, so each segment belongs to at most one
    // chain.
    std::vector<bool> taken(segs.size(), false);
    std::vector<std::vector<int32_t>> open;
    std::vector<int32_t> chain;
    for (size_t s0 = 0; s0 < segs.size(); ++s0) {
        if (taken[s0])
            continue;
        chain.assign(1, int32_t(s0));
        bool closed = false;
        // Extends the chain through the faces adjacent to the last segment's face. It looks for
        // this layer's segment whose start equals the last end exactly, which holds because a
        // shared edge is crossed identically from both faces.
        for (;;) {
            const int32_t last = chain.back();
            taken[size_t(last)] = true;
            const segment_t& ls = segs[size_t(last)];
            bool moved = false;
            for (int k = 0; k < 3 && !moved && !closed; ++k) {
                const int32_t n = faces[size_t(ls.face)].adj[k];
                if (n == tri_face_t::kNone)
                    continue;
                auto it = faceMap.find(n);
                if (it == faceMap.end())
                    continue;
                const int32_t si = it->second;
                const segment_t& s = segs[size_t(si)];
                if (s.x0 != ls.x1 || s.y0 != ls.y1)
                    continue;
                if (!taken[size_t(si)]) {
                    chain.push_back(si);
                    moved = true;
                } else if (si == chain.front()) {
                    closed = makePolygon(segs, chain, out);
                }
            }
            // Stops once no untaken neighbour continues the chain, whether it closed or not.
            if (!moved)
                break;
        }
        // Chains that end at a gap in the mesh, or whose ring was refused, are kept for linking.
        if (!closed)
            open.push_back(chain);
    }
    // Linked rings are added to out before the final cleanup.
    linkOpenPaths(segs, open, out);
    Polygon::removeInvalidElem(out, 3);
}

bool Slice::makePolygon(const std::vector<segment_t>& segs, const std::vector<int32_t>& chain, Paths& out) const
{
    Path ring = chainPath(segs, chain);
    // Fewer than three points bound no area; returning false leaves the chain to be treated as
    // open.
    if (ring.size() < 3)
        return false;
    Polygon::optimizePolygon(ring, m_precision);
    out.push_back(std::move(ring));
    return true;
}

void Slice::linkOpenPaths(const std::vector<segment_t>& segs, const std::vector<std::vector<int32_t>>& chains,
                          Paths& out) const
{
    // With linking disabled, open chains are discarded.
    if (!m_linkEnable || chains.empty())
        return;
    Paths open;
    for (const auto& chain : chains) {
        Path p = chainPath(segs, chain);
        // Single-point chains cannot be linked and are left out.
        if (p.size() >= 2)
            open.push_back(std::move(p));
    }
    // The first pass uses zero gap limits. The second pass runs only when both configured limits
    // are positive and open paths remain, and it allows gaps up to m_maxGap.
    Paths rings = LinkOpenPoly().link_open_polys(open, open, 0, 0);
    Polygon::optimizePolygons(rings, m_precision);
    out.insert(out.end(), rings.begin(), rings.end());
    if (m_maxGap > 0 && m_maxGapRatio > 0 && !open.empty()) {
        rings = LinkOpenPoly().link_open_polys(open, open, float(m_maxGap), m_maxGapRatio);
        Polygon::optimizePolygons(rings, m_precision);
        out.insert(out.end(), rings.begin(), rings.end());
    }
}

SliceSlc::SliceSlc(const std::vector<int32_t>& thicknesses, const std::vector<int32_t>& cutHeights)
    : m_thicknesses(thicknesses), m_cutHeights(cutHeights)
{
}

void SliceSlc::initVals(const std::vector<SlcData>&, const slicer_config_t& c)
{
    // Reads precision and the part settings from the configuration; the stacks argument is not
    // read.
    m_layerHeight = mmToUm(c.layerHeight);
    m_precision = mmToUm(c.precision);
    m_genParts.initVals(c);
}

void SliceSlc::doCraft(const std::vector<SlcData>& stacks, const std::vector<const opt_model_t*>& models,
                       slice_data_t& slice)
{
    // slice.layers is not resized here, so it must already hold the layers, and m_thicknesses
    // needs an entry for each of them.
    if (m_thicknesses.empty())
        return;
    initVals(stacks, slice.config);
    const size_t n = slice.layers.size();
    for (size_t i = 0; i < n; ++i) {
        slice.layers[i].thickness = m_thicknesses[i];
        for (size_t j = 0; j < stacks.size(); ++j)
            sliceVolumeLayer(stacks[j], *models[j], int(i), slice.layers[i].volumes);
        // Progress is the fraction of layers done, 1.0 after the last.
        ProgressMgr::update(CT_SLICE_SLC, "sliceSlc", float(i + 1) / float(n));
    }
}

void SliceSlc::sliceVolumeLayer(const SlcData& stack, const opt_model_t& model, int layer,
                                std::vector<volume_data_t>& volumes)
{
    // A volume is appended even when the cut misses the stack, so volume indices stay aligned
    // across layers.
    volumes.emplace_back();
    volume_data_t& volume = volumes.back();
    // The type is always VT_MODEL, whatever model.type holds.
    volume.type = VT_MODEL;
    if (layer == 0 && model.name)
        volume.name = NameLoader::load(model.name);
    const float h = float(m_cutHeights[size_t(layer)]);
    // Gives the cut's position in stack layers, with h converted from micrometres to millimetres.
    // A cut at 75 µm with min_z 0 and thickness 0.05 gives q = 1.5, which selects layer 1.
    const float q = (h / 1000 - stack.min_z) / stack.thickness;
    // Compared as a float first: a degenerate stack must not overflow the index.
    if (!(q > -1.0f) || !(q < float(stack.layers.size())))
        return;
    // Truncation toward zero maps q between -1 and 0 to layer 0, so a cut up to one stack layer
    // below min_z still samples the first layer.
    const int64_t k = int64_t(q);
    if (k < 0 || size_t(k) >= stack.layers.size())
        return;
    Paths outlines;
    for (const auto& contour : stack.layers[size_t(k)]) {
        Path ring;
        // Points from index 1 on are converted from millimetres to micrometres; point 0 of each
        // contour is not copied.
        for (size_t p = 1; p < contour.size(); ++p) ring.emplace_back(mmToUm(contour[p].x), mmToUm(contour[p].y));
        Polygon::optimizePolygon(ring, m_precision);
        if (!ring.empty())
            outlines.push_back(std::move(ring));
    }
    m_genParts.genParts(outlines, volume);
}

} // namespace zqslicer

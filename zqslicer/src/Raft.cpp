/*
 * Builds the raft under the sliced models and adds its rim and name letters to the first model
 * layers. doCraft first calls init_vals, because every member is derived from the config. It then
 * takes a footprint: either layer 0's bounding rectangle, or the union of each volume's areas over
 * all layers. It offsets that by the margin, cuts the platform holes, and stacks the raft layers.
 * Names are placed on rings built from each volume's outline and clipped to a band taken from the
 * raft's top layer. Progress goes to ProgressMgr under CT_RAFT through four consecutive slices of
 * m_shares: outline, raft layers, names, edge.
 */
#include "Raft.h"

#include <algorithm>
#include <cmath>

#include "ProgressMgr.h"
#include "SliceUnits.h"
#include "SliceUtils.h"
#include "ZqsBoostGeo.h"

namespace zqslicer {

namespace {

const double kPiF = 3.1415927410125732; // the single-precision value of pi

// Wraps an area as a VT_RAFT volume with one part, filling only PPT_AREA.
volume_data_t raftVolume(Paths area)
{
    volume_data_t v;
    v.type = VT_RAFT;
    v.parts.resize(1);
    v.parts[0].polys[PPT_AREA] = std::move(area);
    return v;
}

// Rounds up, so a partial layer counts as a whole one. Example: 1.02 mm at 0.05 mm per layer gives
// 20.4, which becomes 21.
int32_t layersFor(float mm, float layerHeight) { return truncInt32(std::ceil(mm / layerHeight)); }

// The bevelled edge in single precision, so that the name band and the edge
// ring use the very same figures: how far the edge steps out per layer of
// `layerUm` micrometres, and how wide a wall of `thicknessMm` is across, at
// the edge angle in degrees.
float edgeRadians(int32_t degrees) { return float(degrees) * 3.1415927f / 180.0f; }

// Example: 50 um layers at 30 degrees step out about 86 um per layer.
int32_t bevelStep(int32_t layerUm, int32_t degrees)
{
    return truncInt32(float(layerUm) / std::tan(edgeRadians(degrees)));
}

// Example: an edge 0.5 mm thick at 30 degrees is about 1000 um wide.
int32_t bevelWidth(float thicknessMm, int32_t degrees)
{
    return truncInt32(thicknessMm / std::sin(edgeRadians(degrees)) * 1000.0f);
}

} // namespace

// ---------------------------------------------------------------- platform holes

Path RaftHoles::make_hole_path(float x, float y, float r)
{
    // Builds a 32-gon every 11.25 degrees on a circle of radius r mm about (x, y). Each vertex is
    // scaled by 1000 and truncated to integer coordinates.
    Path p;
    p.reserve(32);
    for (int i = 0; i < 32; ++i) {
        const double angle = ((i * 11.25) * kPiF) / 180;
        p.emplace_back(truncInt32((std::cos(angle) * double(r) + double(x)) * 1000),
                       truncInt32((std::sin(angle) * double(r) + double(y)) * 1000));
    }
    return p;
}

Paths RaftHoles::make_hole_polys(const std::vector<opt_plat_hole_t>& holes)
{
    Paths out;
    for (const auto& h : holes) out.push_back(make_hole_path(h.x, h.y, h.r));
    return out;
}

bool RaftHoles::is_intersect_layer(const Path& circle, const layer_data_t& layer)
{
    const Paths c{circle};
    for (const auto& v : layer.volumes) {
        for (const auto& part : v.parts) {
            const Paths& area = part.polys.at(PPT_AREA);
            if (v.type == VT_MAKE_HOLE) {
                if (BoostGeo::is_covered_by_poly(c, area))
                    return false;
            } else if (BoostGeo::is_intersect_poly_poly(c, area)) {
                return true;
            }
        }
    }
    return false;
}

void RaftHoles::make_holes(Paths& outline, const layer_data_t& layer, const std::vector<opt_plat_hole_t>& holes)
{
    // Despite its name, kept collects the circles that will be subtracted from the outline.
    Paths kept;
    for (const auto& c : make_hole_polys(holes))
        if (!is_intersect_layer(c, layer))
            kept.push_back(c);
    outline = Polygon::difference(outline, kept);
}

// ---------------------------------------------------------------- raft names

void RaftName::init_vals(const slicer_config_t& c)
{
    // All values are in micrometres. free is the room beyond the model for names. With a bevel,
    // the top raft layer grows out by layers times step, and the edge ring of width W eats back
    // into it.
    const int64_t margin = mmToUm(c.raft.margin);
    const int64_t nameMargin = mmToUm(c.raftName.maxMargin);
    const int64_t line = mmToUm(c.raftName.lineHeight);
    int64_t free = margin;
    if (c.raft.bevelEdge) {
        const int64_t step = bevelStep(mmToUm(c.layerHeight), c.raft.edgeAngle);
        const int64_t G = int64_t(layersFor(c.raft.thickness, c.layerHeight)) * step;
        const int64_t W = bevelWidth(c.raft.edgeThickness, c.raft.edgeAngle);
        free = margin + G - W;
    }
    m_lineHeight = int32_t(line);
    // Offset of the name band from the top raft outline. Without a bevel, free equals margin, so
    // the band is the top outline shrunk by half a line.
    m_bandOffset = truncInt32(double(free - margin - line / 2));
    m_ringDistance = truncInt32(double(free > nameMargin + line ? (nameMargin + line) / 2 : free - line / 2));
    m_tolerance = mmToUm(c.precision);
}

double RaftName::get_next_ring_pos(const ring_t& ring, double a, double b) const
{
    if (b < 10)
        return a;
    const Path& p = std::get<0>(ring);
    const size_t n = p.size();
    if (n < 2)
        return double(n + 1);
    size_t i = size_t(a);
    if (i >= n)
        return double(n + 1);
    const double f = a - double(i);
    size_t target = (i + 1) % n;
    const float cx = float(p[i].X) + float(p[target].X - p[i].X) * float(f);
    const float cy = float(p[i].Y) + float(p[target].Y - p[i].Y) * float(f);
    // The walk starts from the interpolated point, truncated to integers.
    double curX = double(int64_t(cx)), curY = double(int64_t(cy));
    size_t seg = i;
    for (;;) {
        const double s = std::hypot(double(p[target].X) - curX, double(p[target].Y) - curY);
        // The rest of b fits in this segment: move fractionally and finish, since b then drops
        // below 10.
        if (b < s - 10) {
            const size_t from = seg, to = (seg + 1) % n;
            const double segLen = std::hypot(double(p[to].X - p[from].X), double(p[to].Y - p[from].Y));
            a += b / segLen;
        } else {
            // Jump to the target vertex. Reaching vertex 0 marks the ring as used up.
            a = target == 0 ? double(n + 1) : double(target);
            curX = double(p[target].X);
            curY = double(p[target].Y);
        }
        b -= s;
        if (target == 0 || b < 10)
            break;
        seg = target;
        target = (target + 1) % n;
    }
    return b < 10 ? a : double(n + 1);
}

std::pair<int64_t, int64_t> RaftName::get_ring_pos_normal(const Path& ring, const IntPoint& P, float a, double len)
{
    const size_t n = ring.size();
    size_t i = size_t(a);
    if (i >= n)
        i = n - 1;
    const size_t j = i == n - 1 ? 0 : i + 1;
    int64_t nx, ny;
    auto norm = [](double x, double y) { return std::sqrt(x * x + y * y); };
    // Within 0.01 of a whole index, the bisector of the two edges meeting at ring[i] is used
    // instead of a single edge's perpendicular.
    if (a - float(i) < 0.01f || float(i + 1) - a < 0.01f) {
        const IntPoint& prev = ring[i == 0 ? n - 1 : i - 1];
        const double ux = double(prev.X - ring[i].X), uy = double(prev.Y - ring[i].Y);
        const double vx = double(ring[j].X - ring[i].X), vy = double(ring[j].Y - ring[i].Y);
        const double lu = norm(ux, uy), lv = norm(vx, vy);
        if (lu == 0 || lv == 0)
            return {0, 0};
        const int64_t Ux = int64_t(std::trunc(std::trunc(ux * len) / lu)), Uy = int64_t(std::trunc(std::trunc(uy * len) / lu));
        const int64_t Vx = int64_t(std::trunc(vx * len / lv)), Vy = int64_t(std::trunc(vy * len / lv));
        const double Sx = double(Ux + Vx), Sy = double(Uy + Vy);
        const double ls = norm(Sx, Sy);
        // When the edges nearly cancel, their sum has no usable direction, so the incoming edge's
        // perpendicular is used.
        if (ls < 100) {
            nx = -Uy;
            ny = Ux;
        } else {
            nx = int64_t(std::trunc(Sx * len / ls));
            ny = int64_t(std::trunc(Sy * len / ls));
        }
    } else {
        const double vx = double(ring[j].X - ring[i].X), vy = double(ring[j].Y - ring[i].Y);
        const double lv = norm(vx, vy);
        if (lv == 0)
            return {0, 0};
        nx = -int64_t(std::trunc(std::trunc(vy * len) / lv));
        ny = int64_t(std::trunc(std::trunc(vx * len) / lv));
    }
    const IntPoint T(P.X + int64_t(double(nx) * (10 / len)), P.Y + int64_t(double(ny) * (10 / len)));
    if (Polygon::pointInPolygon(ring, T))
        return {-nx, -ny};
    return {nx, ny};
}

Paths RaftName::make_char_polys(const ring_t& ring, double m, const name_char_t& ch, float scale) const
{
    const Path& p = std::get<0>(ring);
    const size_t n = p.size();
    Paths glyph;
    AABB2i box;
    for (const auto& contour : ch.contours) {
        Path g;
        for (const auto& q : contour) {
            IntPoint gp(int64_t(float(-q.X) * scale), int64_t(float(q.Y) * scale));
            box.add(gp);
            g.push_back(gp);
        }
        glyph.push_back(std::move(g));
    }
    if (box.isEmpty() || n < 2)
        return Paths();
    const size_t i = std::min(size_t(m), n - 1);
    const size_t j = (i + 1) % n;
    const float f = float(m - double(i));
    const IntPoint P(int64_t(float(p[i].X) + float(p[j].X - p[i].X) * f),
                     int64_t(float(p[i].Y) + float(p[j].Y - p[i].Y) * f));
    // A length of 1000000 keeps the truncated integer normal precise before it is normalised.
    const auto normal = get_ring_pos_normal(p, P, float(m), 1000000);
    const double L = std::hypot(double(normal.first), double(normal.second));
    if (L == 0)
        return Paths();
    const double ux = double(normal.first) / L, uy = double(normal.second) / L;
    const int64_t cx = int64_t(std::trunc(double(box.minX + box.maxX) * 0.5));
    const int64_t cy = int64_t(std::trunc(double(box.minY + box.maxY) * 0.5));
    for (auto& g : glyph)
        for (auto& q : g) {
            const double dx = double(q.X - cx), dy = double(q.Y - cy);
            q = IntPoint(P.X + int64_t(ux * dy + uy * dx), P.Y + int64_t(uy * dy - ux * dx));
        }
    return glyph;
}

Paths RaftName::make_name_polys(const ring_t& ring, const NameData& name, size_t& index) const
{
    Paths out;
    if (name.chars.empty() || name.height <= 0 || m_lineHeight <= 0)
        return out;
    // Maps glyph units to micrometres. Example: height 2000 and m_lineHeight 1000 give scale 0.5,
    // so an advance of 1200 takes 600 um of ring.
    const double scale = double(m_lineHeight) / double(name.height);
    const double end = double(std::get<0>(ring).size() + 1);
    double position = 0;
    // A pass of the whole name that does not move along the ring would repeat
    // forever (tiny line heights or advances): such a ring is given up.
    double passStart = position;
    if (index >= name.chars.size())
        index = 0;
    do {
        if (index == 0)
            passStart = position;
        const name_char_t& ch = name.chars[index];
        const double a = double(ch.advance) * scale;
        double next = get_next_ring_pos(ring, position, a);
        if (next >= end)
            break;
        const double middle = get_next_ring_pos(ring, position, a * 0.5);
        Paths glyph = make_char_polys(ring, middle, ch, float(scale));
        out.insert(out.end(), glyph.begin(), glyph.end());
        if (index + 1 == name.chars.size()) {
            next = get_next_ring_pos(ring, next, double(m_lineHeight));
            index = 0;
            if (next <= passStart)
                break;
        } else {
            ++index;
        }
        position = next;
    } while (position < end);
    return out;
}

std::vector<RaftName::ring_t> RaftName::gen_name_rings(const Paths& footprint, const Paths& band,
                                                       double textLength) const
{
    const double minimum = std::min(textLength, double(m_lineHeight));
    Paths candidates;
    for (const auto& p : footprint)
        if (Polygon::area(p) > 0 && Polygon::length(p, true) > minimum)
            candidates.push_back(p);
    if (std::abs(int64_t(m_ringDistance)) > 10) {
        candidates = Polygon::offset(candidates, m_ringDistance, JT_ROUND);
        Polygon::optimizePolygons(candidates, m_tolerance);
    }
    candidates = Polygon::intersect(candidates, band);
    std::vector<ring_t> rings;
    for (auto& c : candidates)
        if (!(Polygon::area(c) < 0)) {
            float len = float(Polygon::length(c, true));
            rings.emplace_back(std::move(c), len);
        }
    std::stable_sort(rings.begin(), rings.end(),
                     [](const ring_t& a, const ring_t& b) { return std::get<1>(a) > std::get<1>(b); });
    return rings;
}

Paths RaftName::gen_name_polys(const Paths& footprint, const Paths& top, const NameData& name) const
{
    if (name.isEmpty() || name.height <= 0 || m_lineHeight <= 0)
        return Paths();
    Paths band = Polygon::offset(top, m_bandOffset, JT_ROUND);
    Polygon::optimizePolygons(band, m_tolerance);
    // The name's full length in micrometres at line height, used only to filter out rings too
    // short to hold it.
    const double textLength = std::trunc(double(m_lineHeight) * (double(name.length) / double(name.height)));
    Paths out;
    // Shared by all rings of this footprint, so the text runs on from ring to ring.
    size_t index = 0;
    for (const auto& ring : gen_name_rings(footprint, band, textLength)) {
        Paths polys = make_name_polys(ring, name, index);
        out.insert(out.end(), polys.begin(), polys.end());
    }
    return out;
}

// ---------------------------------------------------------------- raft

void Raft::init_time_ratio(const slicer_config_t& c)
{
    bool anyName = false;
    // Counts the gen_volume_outline calls this run will make; each call fills 1/count of its
    // progress share. Volumes are traced for the raft outline unless the outline is square, and
    // named volumes are traced when names are enabled.
    m_outlineCount = 0;
    for (const auto& m : m_opts.models) {
        anyName |= bool(m.name);
        if ((m.type != OT_MAKE_HOLE && !c.raft.squareOutline) || (m.name && c.raftName.enable))
            ++m_outlineCount;
    }
    m_outlinesDone = 0;
    // The weights are normalised to sum to 1. Example: a square outline without names or bevel
    // gives shares of 0.5, 0.5, 0 and 0.
    const float w[4] = {c.raft.squareOutline ? 1.0f : 40.0f, c.raft.squareOutline ? 1.0f : 10.0f,
                        c.raftName.enable && anyName ? (c.raft.squareOutline ? 50.0f : 10.0f) : 0.0f,
                        c.raft.bevelEdge ? 15.0f : 0.0f};
    const float sum = w[0] + w[1] + w[2] + w[3];
    for (int k = 0; k < 4; ++k) m_shares[k] = w[k] / sum;
}

void Raft::init_vals(const slicer_config_t& c)
{
    m_layerHeight = mmToUm(c.layerHeight);
    m_tolerance = mmToUm(c.precision);
    m_margin = mmToUm(c.raft.margin);
    m_raftLayers = layersFor(c.raft.thickness, c.layerHeight);
    m_squareOutline = c.raft.squareOutline;
    m_bevelEdge = c.raft.bevelEdge;
    m_nameEnabled = c.raftName.enable;
    m_edgeAngle = c.raft.edgeAngle;
    // Model layers above the raft's own thickness that still receive edge rings; none when the
    // edge is no taller than the raft.
    m_edgeLayers = std::max(0, layersFor(c.raft.edgeHeight, c.layerHeight) - m_raftLayers);
    m_edgeWidth = bevelWidth(c.raft.edgeThickness, m_edgeAngle);
    m_nameLayers = std::max(0, layersFor(c.raftName.thickness, c.layerHeight));
    m_name.init_vals(c);
    m_volumeOutlines.clear();
    init_time_ratio(c);
}

Paths Raft::gen_raft_bound(const slice_data_t& slice) const
{
    AABB2i box;
    for (const auto& v : slice.layers[0].volumes) {
        if (v.type == VT_MAKE_HOLE)
            continue;
        for (const auto& part : v.parts) box.add(Polygon::aabb(part.polys.at(PPT_AREA)));
    }
    if (box.isEmpty())
        return Paths();
    Paths outline{Path{{box.minX, box.minY}, {box.maxX, box.minY}, {box.maxX, box.maxY}, {box.minX, box.maxY}}};
    if (m_margin != 0)
        outline = Polygon::offset(outline, m_margin);
    SliceUtils::cut_outPlatform_poly(outline, m_opts.max_size);
    return outline;
}

Paths Raft::gen_volume_outline(const slice_data_t& slice, int v, float base, float share)
{
    Paths result;
    const size_t N = slice.layers.size();
    const float count = float(std::max(1, m_outlineCount));
    for (size_t i = 0; i < N; ++i) {
        Paths layerArea;
        const auto& vols = slice.layers[i].volumes;
        if (size_t(v) < vols.size())
            for (const auto& part : vols[size_t(v)].parts) {
                const Paths& a = part.polys.at(PPT_AREA);
                layerArea.insert(layerArea.end(), a.begin(), a.end());
            }
        result = Polygon::union_(result, layerArea);
        Polygon::optimizePolygons(result, m_tolerance);
        // Example: with count 2, halfway through the second outline reports (0.5 + 1) / 2 of
        // share, above base.
        ProgressMgr::update(CT_RAFT, "raft", (float(i + 1) / float(N) + float(m_outlinesDone)) / count * share + base);
    }
    ++m_outlinesDone;
    return result;
}

Paths Raft::gen_raft_outline(const slice_data_t& slice)
{
    const auto& vols = slice.layers[0].volumes;
    // Kept for name placement. Hole volumes keep an empty outline.
    m_volumeOutlines.resize(vols.size());
    Paths result;
    for (size_t v = 0; v < vols.size(); ++v) {
        if (vols[v].type == VT_MAKE_HOLE)
            continue;
        m_volumeOutlines[v] = gen_volume_outline(slice, int(v), 0, m_shares[0]);
        result = Polygon::union_(result, m_volumeOutlines[v]);
        Polygon::optimizePolygons(result, m_tolerance);
    }
    if (m_margin != 0) {
        result = Polygon::offset(result, m_margin, JT_ROUND);
        Polygon::optimizePolygons(result, m_tolerance);
    }
    Polygon::removeTinyPolygon(result, 1000000);
    SliceUtils::cut_outPlatform_poly(result, m_opts.max_size);
    return result;
}

Paths Raft::make_raft(slice_data_t& slice, const Paths& outline, const Paths& outer, const Paths& inner)
{
    // k*step grows layer k outward, so layer 0 matches the outline and the top layer is the
    // widest. The inner contours (holes included) are subtracted from every layer.
    const int32_t step = truncInt32(double(m_layerHeight) / std::tan(double(m_edgeAngle) / 180 * kPiF));
    for (int k = 0; k < m_raftLayers; ++k) {
        Paths area;
        if (m_bevelEdge) {
            area = Polygon::offset(outer, int(int64_t(k) * step));
            if (!inner.empty())
                area = Polygon::difference(area, inner);
            SliceUtils::cut_outPlatform_poly(area, m_opts.max_size);
        } else {
            area = outline;
        }
        layer_data_t layer;
        layer.thickness = m_layerHeight;
        layer.volumes.push_back(raftVolume(std::move(area)));
        slice.raft_layers.push_back(std::move(layer));
        ProgressMgr::update(CT_RAFT, "raft", float(k + 1) * m_shares[1] / float(m_raftLayers) + m_shares[0]);
    }
    // Returns the top raft layer's area for the name band, or the outline itself when no raft
    // layers were made.
    if (slice.raft_layers.empty())
        return outline;
    return slice.raft_layers.back().volumes[0].parts[0].polys.at(PPT_AREA);
}

Paths Raft::gen_edge_outline(const Paths& outer, int b) const
{
    const int32_t step = bevelStep(m_layerHeight, m_edgeAngle);
    // Carries the raft's bevel upward: model layer b sits b + m_raftLayers steps out. Example:
    // with step 86 and 20 raft layers, layer 0 grows 1720 um.
    const Paths grown = Polygon::offset(outer, int(int64_t(step) * (b + m_raftLayers)));
    const Paths inside = Polygon::offset(grown, -m_edgeWidth, JT_ROUND);
    Paths ring = Polygon::difference(grown, inside);
    Polygon::optimizePolygons(ring, m_tolerance);
    return ring;
}

void Raft::make_raft_edge(slice_data_t& slice, const Paths& outer)
{
    // Rings go into model layers, cleared around that layer's own content by diff_layer. The first
    // layer with nothing left ends the rim.
    const int n = std::min(int(slice.layers.size()), m_edgeLayers);
    for (int b = 0; b < n; ++b) {
        Paths ring = gen_edge_outline(outer, b);
        SliceUtils::cut_outPlatform_poly(ring, m_opts.max_size);
        ring = SliceUtils::diff_layer(ring, slice.layers[size_t(b)], 250);
        if (ring.empty())
            break;
        slice.layers[size_t(b)].volumes.push_back(raftVolume(std::move(ring)));
        ProgressMgr::update(CT_RAFT, "raft",
                            float(b + 1) * m_shares[3] / float(n) + m_shares[0] + m_shares[1] + m_shares[2]);
    }
}

Paths Raft::gen_name_outline(slice_data_t& slice, const Paths& top)
{
    const auto& vols = slice.layers[0].volumes;
    m_volumeOutlines.resize(vols.size());
    Paths result;
    for (size_t v = 0; v < vols.size(); ++v) {
        if (vols[v].name.isEmpty())
            continue;
        // A square outline skips gen_raft_outline, so named volumes are traced here, filling 80%
        // of the name share. Otherwise the outlines stored by gen_raft_outline are reused.
        if (m_squareOutline)
            m_volumeOutlines[v] = gen_volume_outline(slice, int(v), m_shares[0] + m_shares[1], m_shares[2] * 0.8f);
        Paths polys = m_name.gen_name_polys(m_volumeOutlines[v], top, slice.layers[0].volumes[v].name);
        result.insert(result.end(), polys.begin(), polys.end());
    }
    return result;
}

void Raft::make_raft_name(slice_data_t& slice, const Paths& top)
{
    if (!m_nameEnabled)
        return;
    const Paths names = gen_name_outline(slice, top);
    if (names.empty())
        return;
    std::vector<Paths> pieces = Polygon::split(names);
    const int n = std::min(int(slice.layers.size()), m_nameLayers);
    for (int i = 0; i < n; ++i) {
        Paths all;
        for (auto& piece : pieces) {
            // Each piece is replaced by its clipped result, so anything removed in a lower layer
            // stays removed in every layer above it.
            piece = SliceUtils::diff_layer(piece, slice.layers[size_t(i)], 250);
            all.insert(all.end(), piece.begin(), piece.end());
        }
        if (!all.empty())
            slice.layers[size_t(i)].volumes.push_back(raftVolume(std::move(all)));
        // These layers fill the last 20% of the name share.
        ProgressMgr::update(CT_RAFT, "raft",
                            float(i + 1) * m_shares[2] * 0.2f / float(n) + m_shares[0] + m_shares[1] + m_shares[2] * 0.8f);
    }
}

void Raft::doCraft(slice_data_t& slice)
{
    if (!slice.config.raft.enable || slice.layers.empty())
        return;
    init_vals(slice.config);
    Paths outline = m_squareOutline ? gen_raft_bound(slice) : gen_raft_outline(slice);
    if (outline.empty())
        return;
    // Holes are cut before splitting into outer and inner contours, so every raft layer carries
    // them.
    RaftHoles::make_holes(outline, slice.layers[0], m_opts.plat_holes);
    if (m_bevelEdge) {
        Paths outer, inner;
        Polygon::splitOuterInner(outline, outer, inner);
        const Paths top = make_raft(slice, outline, outer, inner);
        // Names come after make_raft because their band is taken from its top layer.
        make_raft_name(slice, top);
        make_raft_edge(slice, outer);
    } else {
        const Paths top = make_raft(slice, outline, Paths(), Paths());
        make_raft_name(slice, top);
    }
}

} // namespace zqslicer

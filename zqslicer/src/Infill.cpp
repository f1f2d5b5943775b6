/*
 * Hollows model volumes layer by layer. gen_innner_shell stores each part's area, shrunk inward by
 * the shell thickness, as its PPT_SHELL polygons. HexaHollow intersects a part's shell with the
 * volume's shells in nearby layers, so top and bottom skins stay solid. It then optionally trims
 * the result to a hexagon lattice anchored at the volume's shell centre, and doCraft subtracts
 * that cavity from the part's PPT_AREA. init_vals must run first, since it fixes the hexagon and
 * its pitches.
 */
#include "Infill.h"

#include <algorithm>
#include <cmath>

#include "ProgressMgr.h"
#include "SliceUnits.h"
#include "SliceUtils.h"

namespace zqslicer {

void HexaHollow::init_vals(bool touchPlatform, int top, int bottom, int wall, float density, int zStep, int tolerance,
                           int minArea)
{
    m_touchPlatform = touchPlatform;
    m_top = top;
    m_bottom = bottom;
    m_wall = wall;
    m_density = density;
    m_zStep = std::max(1, zStep);
    m_tolerance = tolerance;
    m_minArea = minArea;
    make_base_hexa_poly();
}

void HexaHollow::make_base_hexa_poly()
{
    const double a = m_density, t = m_wall, s = 1.7320508075688772;
    const double A = 1.5 * s * a, B = 3 * (a - 1) * t, C = (a - 1) * 0.5 * s * t * t;
    // s is √3, a the density and t the wall width; d is the rounded positive root of A·d² + B·d +
    // C = 0, the hexagon's half-width. Example: density 0.2 and wall 1000 give A≈0.5196, B=-2400
    // and C≈-692820, so the root term is √7.2e6≈2683.3 and d≈(2683.3+2400)/(2·0.5196)≈4891.
    double d = A > 0 ? std::round((std::sqrt(B * B - 4 * A * C) - B) * 0.5 / A) : 0;
    // Without walls (density 0) the lattice is never used; keep it finite.
    if (!std::isfinite(d) || d < 0 || d > 1e9)
        d = 0;
    // Corners (±e,0) and (±f,±h) form a flat-topped hexagon; e=4891 gives f=2445 and h=4235.
    const int64_t e = int64_t(d), f = e / 2, h = int64_t(0.5 * double(e) * s);
    m_base = {{-e, 0}, {-f, -h}, {f, -h}, {e, 0}, {f, h}, {-f, h}};
    // Adding t·√3/2 across and t/2 down (half of pitchY's t) moves a neighbouring column by t
    // along the normal of the slanted edges, so walls come out t thick; the example gives pitches
    // near 8202 and 9470.
    m_pitchX = truncInt32(t * 0.5 * s + 1.5 * double(e));
    m_pitchY = truncInt32(double(2 * h) + t);
}

// Places copies of base over the bounding box of interior, one column every pitchX from c, with
// odd columns shifted half a pitchY. For negative odd i, i % 2 is -1, which still takes the odd
// branch.
Paths HexaHollow::get_hexa_mask(const Paths& interior, IntPoint c, const Path& base) const
{
    Paths out;
    if (interior.empty() || m_pitchX <= 0 || m_pitchY <= 0)
        return out;
    const AABB2i b = Polygon::aabb(interior);
    const int64_t px = m_pitchX, py = m_pitchY;
    const int64_t i0 = (b.minX - c.X - px) / px, i1 = (b.maxX + px - c.X) / px;
    for (int64_t i = i0; i <= i1; ++i) {
        const int64_t x = c.X + px * i;
        int64_t j0, j1, y0;
        if (i % 2 == 0) {
            j0 = (b.minY - c.Y - py / 2) / py;
            j1 = (b.maxY - c.Y + py / 2) / py;
            y0 = c.Y;
        } else {
            j0 = (b.minY - c.Y) / py - 1;
            j1 = (b.maxY - c.Y) / py;
            y0 = c.Y + py / 2;
        }
        for (int64_t j = j0; j <= j1; ++j) {
            const int64_t y = y0 + py * j;
            Path hexa = base;
            for (auto& p : hexa) {
                p.X += x;
                p.Y += y;
            }
            out.push_back(std::move(hexa));
        }
    }
    return out;
}

// Keeps only what lies inside the volume's shells in one other layer, using just the shells whose
// box overlaps box. With no such shell the cavity is cleared. box is then refreshed, so later
// layers are filtered against the shrunken cavity.
void HexaHollow::intersect_layer_volume(Paths& cavity, AABB2i& box, const volume_data_t& volume, int minArea,
                                        int tolerance)
{
    Paths others;
    for (const auto& part : volume.parts) {
        auto it = part.polys.find(PPT_SHELL);
        if (it == part.polys.end() || !Polygon::aabb(it->second).overlaps(box))
            continue;
        others.insert(others.end(), it->second.begin(), it->second.end());
    }
    if (others.empty()) {
        cavity.clear();
        return;
    }
    cavity = Polygon::intersect(cavity, others);
    Polygon::removeTinyPolygon(cavity, minArea);
    Polygon::optimizePolygons(cavity, tolerance);
    box = Polygon::aabb(cavity);
}

// Starts from the part's shell and narrows it against layers row-bottom up to row-1 and row+top-1
// down to row+1, every zStep layers, stopping once it is empty. Example: row 10, bottom 3, top 4
// and zStep 2 test layers 7, 9, 13 and 11.
Paths HexaHollow::gen_sparse_interior(const slice_data_t& slice, int v, int row, int k, int top, int bottom, int zStep,
                                      int minArea, int tol) const
{
    const part_data_t& part = slice.layers[size_t(row)].volumes[size_t(v)].parts[size_t(k)];
    auto it = part.polys.find(PPT_SHELL);
    if (it == part.polys.end())
        return Paths();
    Paths cavity = it->second;
    // For a model touching the platform, rows below bottom skip the tests, so their cavity is the
    // bare shell.
    if (row >= bottom || !m_touchPlatform) {
        const int N = int(slice.layers.size());
        AABB2i box = Polygon::aabb(cavity);
        for (int l = std::max(0, row - bottom); l < row; l += zStep) {
            if (cavity.empty())
                break;
            intersect_layer_volume(cavity, box, slice.layers[size_t(l)].volumes[size_t(v)], minArea, tol);
        }
        for (int l = std::min(N, row + top) - 1; l > row; l -= zStep) {
            if (cavity.empty())
                break;
            intersect_layer_volume(cavity, box, slice.layers[size_t(l)].volumes[size_t(v)], minArea, tol);
        }
    }
    return cavity;
}

Paths HexaHollow::gen_heax_hollow(const slice_data_t& slice, IntPoint centre, int v, int j, int k) const
{
    Paths cavity = gen_sparse_interior(slice, v, j, k, m_top, m_bottom, m_zStep, m_minArea, m_tolerance);
    if (!cavity.empty()) {
        if (m_density > 0.001f)
            cavity = Polygon::intersect(cavity, get_hexa_mask(cavity, centre, m_base));
        Polygon::removeTinyPolygon(cavity, m_minArea);
        Polygon::optimizePolygons(cavity, m_tolerance);
    }
    return cavity;
}

void Infill::init_vals(const slicer_config_t& c)
{
    m_touchPlatform = c.infill.hollowTouchPlat;
    m_top = c.infill.topSolidCnt;
    m_bottom = c.infill.bottomSolidCnt;
    m_shell = mmToUm(c.infill.shellThickness);
    m_tolerance = mmToUm(c.precision);
    const int32_t wall = mmToUm(c.infill.infillThickness);
    // minArea is the squared wall width capped at 100000: a converted wall of 200 gives 40000,
    // while one of 500 gives 250000 and is capped.
    const int64_t w2 = int64_t(wall) * wall;
    m_minArea = int32_t(w2 < 100000 ? w2 : 100000);
    const int zStep = truncInt32(std::max(1.0f, c.infill.zPrecision / c.layerHeight));
    m_hollow.init_vals(m_touchPlatform, m_top, m_bottom, wall, c.infill.density, zStep, m_tolerance, m_minArea);
}

// A part whose inward offset has less than minArea gets no PPT_SHELL and hence no cavity. Progress
// rises linearly from `from` to `to` over the layers.
void Infill::gen_innner_shell(slice_data_t& slice, int v, float from, float to)
{
    const size_t N = slice.layers.size();
    for (size_t i = 0; i < N; ++i) {
        for (auto& part : slice.layers[i].volumes[size_t(v)].parts) {
            Paths shell = Polygon::offset(part.polys[PPT_AREA], -m_shell, JT_ROUND);
            if (Polygon::area(shell) >= double(m_minArea)) {
                Polygon::optimizePolygons(shell, m_tolerance);
                part.polys.emplace(PPT_SHELL, std::move(shell));
            }
        }
        ProgressMgr::update(CT_INFILL, "infill", float(i + 1) * (to - from) / float(N) + from);
    }
}

// Density above 0.995 counts as solid. Volume indexes and types come from layer 0 and are used for
// every layer. Each model volume gets 1/M of progress, 30% of it for shells; with M=2 the second
// volume runs from 0.5 to 0.65, then toward 1.0.
void Infill::doCraft(slice_data_t& slice)
{
    const slicer_config_t& c = slice.config;
    if (!c.infill.enable || c.infill.density > 0.995f || slice.layers.empty())
        return;
    init_vals(c);
    const auto& first = slice.layers[0].volumes;
    const int M = int(std::count_if(first.begin(), first.end(), [](const volume_data_t& v) { return v.type == VT_MODEL; }));
    const int N = int(slice.layers.size());
    const int start = m_touchPlatform ? 0 : m_bottom;
    // Layers below start, and the top ones from end up, stay solid; if end is not above start,
    // nothing is hollowed.
    const int end = N - m_top;
    int h = 0;
    for (size_t v = 0; v < slice.layers[0].volumes.size(); ++v) {
        if (slice.layers[0].volumes[v].type != VT_MODEL)
            continue;
        const float base = float(h) / float(M);
        gen_innner_shell(slice, int(v), base, base + 0.3f / float(M));
        // Read from PPT_SHELL, so it must follow gen_innner_shell.
        const IntPoint centre = SliceUtils::get_volume_center(slice, int(v), PPT_SHELL);
        for (int j = start; j < end; ++j) {
            auto& parts = slice.layers[size_t(j)].volumes[v].parts;
            for (size_t k = 0; k < parts.size(); ++k) {
                Paths cavity = m_hollow.gen_heax_hollow(slice, centre, int(v), j, int(k));
                Paths& area = parts[k].polys[PPT_AREA];
                area = Polygon::difference(area, cavity);
            }
            ProgressMgr::update(CT_INFILL, "infill",
                                (float(j - start) * 0.7f / float(end - start) + 0.3f) / float(M) + base);
        }
        ++h;
    }
}

} // namespace zqslicer

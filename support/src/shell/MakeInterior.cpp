/*
 * Builds each layer's shell interior in three passes over HollowData: every part outline is offset
 * inward by the thickness and simplified into a raw interior; each inner layer's raw interior is
 * then intersected with the raw interiors of nearby layers below and above and split into parts;
 * finally the outline and raw contours are emptied. All lengths are integer units of 0.0001 mm set
 * by initVals, which must run before makeInterior. Progress covers the first 40% of the range
 * during the offset pass and the rest during intersection.
 */
#include "MakeInterior.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace support {

namespace {

constexpr float kStraightAngle = 179.9f;

// 0.05 mm becomes 500 units; non-finite or out-of-range inputs give 0 so llround always fits in
// int64.
int64_t toUnits(float mm)
{
    const double v = static_cast<double>(mm) * 10000.0;
    if (!std::isfinite(v) || std::fabs(v) > 9.0e18)
        return 0;
    return std::llround(v);
}

// Truncation that stays defined for any float (callers validate the values).
int truncToInt(float v)
{
    if (!std::isfinite(v))
        return 0;
    if (v >= 2147483647.0f)
        return 2147483647;
    if (v <= -2147483648.0f)
        return -2147483647 - 1;
    return static_cast<int>(v);
}

// The polygon helpers take int, so 64-bit values saturate at the int limits instead of wrapping.
int clampInt(int64_t v)
{
    return static_cast<int>(std::clamp<int64_t>(v, -2147483647 - 1, 2147483647));
}

} // namespace

void MakeInterior::initVals(const HollowParam& param)
{
    m_layerHeight = toUnits(param.layerHeight);
    m_thickness = toUnits(param.thickness);
    // Worked in mm: thickness 2 and layer height 0.05 give 40 shell layers.
    m_shellLayers = truncToInt(std::ceil(param.thickness / param.layerHeight));
    // Forced to at least 1 so the neighbour loops always advance; step 0.12 and layer 0.05 give 2.
    m_layerStep = std::max(1, truncToInt(param.stepHeight / param.layerHeight));
    m_areaTolerance = toUnits(param.areaTolerance);
    m_distanceTolerance = toUnits(param.distanceTolerance);
    // Squared, because it is compared with areas: a tolerance of 0.01 mm is 100 units, giving
    // 10000 square units.
    m_minArea = m_areaTolerance * m_areaTolerance;
}

void MakeInterior::setCallback(ProgressCallback callback, void* context, float begin, float end)
{
    m_callback = callback;
    m_context = context;
    m_progressBegin = begin;
    m_progressRange = end - begin;
}

void MakeInterior::report(float fraction) const
{
    if (m_callback)
        m_callback(truncToInt(m_progressBegin + m_progressRange * fraction), m_context);
}

void MakeInterior::makeInterior(HollowData& data)
{
    genRawInterior(data);
    genInterior(data);
    clearObsoletePolys(data);
}

void MakeInterior::genRawInterior(HollowData& data)
{
    const size_t n = data.layers.size();
    const int a = clampInt(m_areaTolerance);
    const int b = clampInt(m_distanceTolerance);
    for (size_t j = 0; j < n; ++j) {
        for (HollowPart& part : data.layers[j].parts) {
            // A negative delta shrinks the outline by the shell thickness.
            Polygon::offsetRound(part.outline.polys, clampInt(-m_thickness), b, part.rawInterior.polys);
            Polygon::optimizePolygons(part.rawInterior.polys, a, b, kStraightAngle);
            part.rawInterior.updateAABB();
        }
        // The first pass covers 0–40% of the range, in proportion to the layers done.
        report(0.4f * static_cast<float>(j + 1) / static_cast<float>(n));
    }
}

void MakeInterior::genInterior(HollowData& data)
{
    const int n = static_cast<int>(std::min<size_t>(data.layers.size(), 2147483647));
    const int s = m_shellLayers;
    // Too few layers for a floor and a ceiling of s layers each with room
    // between them.
    if (s >= n - s)
        return;
    // The s layers below and the s - 1 above reach the thickness; a wall of
    // one layer or less still needs the layer above, or the cavity's top
    // edge pokes through the skin where the model narrows upwards.
    const int above = std::max(s, 2);
    // Only layers s to n-s-1 get interiors and the rest stay solid; with n = 10 and s = 4 these
    // are layers 4 and 5.
    for (int j = s; j <= n - s - 1; ++j) {
        for (HollowPart& part : data.layers[j].parts) {
            HollowPoly work = part.rawInterior;
            // With j = 10, s = 4 and step 2 this visits layers 6 and 8; a step above 1 skips
            // layers to save work.
            for (int i = std::max(0, j - s); i < j; i += m_layerStep) {
                // Intersection can only shrink the set, so once it is empty further layers change
                // nothing.
                if (work.polys.empty())
                    break;
                intersectLayer(work, data.layers[i]);
            }
            // With j = 10 and above = 4 this visits 13, then 11 when the step is 2, and never
            // passes layer n - 1.
            for (int i = std::min(j + above, n) - 1; i > j; i -= m_layerStep) {
                if (work.polys.empty())
                    break;
                intersectLayer(work, data.layers[i]);
            }
            std::vector<ClipperLib::Paths> parts;
            splitInteriorParts(work, parts);
            // Resizing discards any interiors left from an earlier run beyond the new count.
            part.interiors.resize(parts.size());
            for (size_t k = 0; k < parts.size(); ++k) {
                part.interiors[k].polys = std::move(parts[k]);
                part.interiors[k].updateAABB();
            }
        }
        // The second pass covers the remaining 60%, spread over the n - 2s layers that get
        // interiors.
        report(0.4f + 0.6f * static_cast<float>(j - s + 1) / static_cast<float>(n - 2 * s));
    }
}

void MakeInterior::clearObsoletePolys(HollowData& data)
{
    for (HollowLayer& layer : data.layers)
        for (HollowPart& part : layer.parts) {
            // Swapping with an empty vector frees the capacity too, which clear() would keep.
            ClipperLib::Paths().swap(part.outline.polys);
            ClipperLib::Paths().swap(part.rawInterior.polys);
        }
}

void MakeInterior::intersectLayer(HollowPoly& work, const HollowLayer& layer) const
{
    ClipperLib::Paths clip;
    // All overlapping parts go into one clip set, so the work set keeps what lies inside any of
    // them.
    for (const HollowPart& part : layer.parts)
        if (part.rawInterior.aabb.overlaps(work.aabb))
            clip.insert(clip.end(), part.rawInterior.polys.begin(), part.rawInterior.polys.end());
    if (clip.empty()) {
        // No overlapping part means nothing of the work set lies in that layer's interior; the
        // empty result ends the caller's loops.
        work.polys.clear();
    } else {
        ClipperLib::Paths out;
        Polygon::intersect(work.polys, clip, out);
        // Tiny fragments left by the intersection are removed before simplifying.
        Polygon::removeTinyPolygon(out, m_minArea);
        Polygon::optimizePolygons(out, clampInt(m_areaTolerance), clampInt(m_distanceTolerance), kStraightAngle);
        work.polys.swap(out);
    }
    // The box shrinks with the contours, so the next layer's overlap test uses the smaller extent.
    work.updateAABB();
}

void MakeInterior::splitInteriorParts(HollowPoly& work, std::vector<ClipperLib::Paths>& parts) const
{
    // Contours (or two stretches of one contour) that meet in a single
    // vertex would stay glued in one part; nudging the later occurrence
    // towards its predecessor opens the contact.
    const double step = static_cast<double>(m_distanceTolerance) * 0.5;
    struct Less {
        bool operator()(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b) const { return a < b; }
    };
    std::set<ClipperLib::IntPoint, Less> seen;
    for (ClipperLib::Path& path : work.polys) {
        const size_t count = path.size();
        for (size_t i = 0; i < count; ++i) {
            ClipperLib::IntPoint& p = path[i];
            // The first occurrence of a position stays; later ones move, and the moved position is
            // the one recorded.
            if (seen.count(p)) {
                const ClipperLib::IntPoint& prev = path[i == 0 ? count - 1 : i - 1];
                const ClipperLib::IntPoint d = prev - p;
                const double len = std::hypot(static_cast<double>(d.X), static_cast<double>(d.Y));
                // If the predecessor sits at the same position there is no direction to move in,
                // and the point stays.
                if (len > 0.0)
                    p += d * (step / len);
            }
            seen.insert(p);
        }
    }
    Polygon::split(work.polys, parts);
}

} // namespace support

/*
 * Helpers for the slicing pipeline: building parts from a layer's outlines, clipping to the
 * platform, subtracting grown parts from a region, and boxes and ranges gathered over layers.
 * Lengths arrive in millimetres and become micrometres through mmToUm. Every part read here with
 * at() must carry a PPT_AREA entry.
 */
#include "SliceUtils.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "SliceUnits.h"

namespace zqslicer {

void SliceGenParts::initVals(const slicer_config_t& c)
{
    m_precision = mmToUm(c.precision);
    float p = float(m_precision);
    // The smallest area kept after offsetting is half the square of the precision, so a 10 µm
    // precision gives 50.
    m_minArea = truncInt32(0.5f * p * p);
    m_outlineOfs = mmToUm(c.outlineOfs);
}

void SliceGenParts::genParts(const Paths& outlines, volume_data_t& volume) const
{
    std::vector<Paths> polys;
    // With an outline offset, the outlines are united and offset and tiny results are dropped
    // before splitting; without one, they are split as they are.
    if (m_outlineOfs != 0) {
        Paths u = Polygon::union_(outlines);
        Paths o = Polygon::offsetOptimized(u, m_outlineOfs, m_precision);
        Polygon::removeTinyPolygon(o, m_minArea);
        polys = Polygon::split(o);
    } else {
        polys = Polygon::split(outlines);
    }
    // Each split group becomes one unmarked part that holds only its area.
    volume.parts.resize(polys.size());
    for (size_t i = 0; i < polys.size(); ++i) {
        volume.parts[i].mark = 0;
        volume.parts[i].polys[PPT_AREA] = std::move(polys[i]);
    }
}

Paths SliceUtils::get_platform_polys(const opt_max_size_t& size)
{
    // A 192 mm width gives 192000 µm and a half-width of 96000, which centres the rectangle on the
    // origin.
    const int64_t hx = mmToUm(size.x) / 2, hy = mmToUm(size.y) / 2;
    return Paths{Path{{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}}};
}

void SliceUtils::cut_outPlatform_poly(Paths& paths, const opt_max_size_t& size)
{
    paths = Polygon::intersect(paths, get_platform_polys(size));
}

Paths SliceUtils::diff_layer(const Paths& input, const layer_data_t& layer, long long d)
{
    Paths result = input;
    // The query box, widened by d, limits the subtraction to parts whose area box overlaps it; an
    // empty input box returns the input unchanged.
    AABB2i query = Polygon::aabb(input).widened(d);
    if (query.isEmpty())
        return result;
    for (const auto& v : layer.volumes) {
        // Holes and rafts are never subtracted.
        if (v.type == VT_MAKE_HOLE || v.type == VT_RAFT)
            continue;
        for (const auto& part : v.parts) {
            const Paths& area = part.polys.at(PPT_AREA);
            if (!Polygon::aabb(area).overlaps(query))
                continue;
            // Each nearby part's area is grown by d before it is subtracted.
            result = Polygon::difference(result, Polygon::offset(area, int(d)));
        }
    }
    // Pieces of the result with an area below 400 are dropped.
    Polygon::removeTinyPolygon(result, 400);
    return result;
}

volume_type_t SliceUtils::partType2VolumeType(obj_type_t type)
{
    // Values above 4 have no volume_type_t of the same meaning, so they throw.
    if (uint32_t(type) > 4)
        throw std::runtime_error("invalid part_type_t.");
    return static_cast<volume_type_t>(type);
}

void SliceUtils::get_print_range(const slice_data_t& slice, float mn[3], float mx[3])
{
    // x and y start at the float extremes and are narrowed to the area boxes in millimetres; with
    // no areas anywhere they stay at the extremes. z runs from 0 to the summed thickness of raft
    // and model layers.
    mn[0] = mn[1] = std::numeric_limits<float>::max();
    mx[0] = mx[1] = std::numeric_limits<float>::lowest();
    mn[2] = mx[2] = 0;
    auto visit = [&](const layer_data_t& layer) {
        AABB2i b;
        for (const auto& v : layer.volumes)
            for (const auto& part : v.parts) {
                auto it = part.polys.find(PPT_AREA);
                if (it != part.polys.end())
                    b.add(Polygon::aabb(it->second));
            }
        if (!b.isEmpty()) {
            mn[0] = std::min(mn[0], float(b.minX) / 1000);
            mn[1] = std::min(mn[1], float(b.minY) / 1000);
            mx[0] = std::max(mx[0], float(b.maxX) / 1000);
            mx[1] = std::max(mx[1], float(b.maxY) / 1000);
        }
        mx[2] += float(layer.thickness) / 1000;
    };
    for (const auto& l : slice.raft_layers) visit(l);
    for (const auto& l : slice.layers) visit(l);
}

AABB2i SliceUtils::get_volume_aabb(const slice_data_t& slice, int volume, part_polygon_type_t key)
{
    AABB2i b;
    for (const auto& layer : slice.layers) {
        // Layers without that volume index are skipped.
        if (volume < 0 || size_t(volume) >= layer.volumes.size())
            continue;
        for (const auto& part : layer.volumes[size_t(volume)].parts) {
            auto it = part.polys.find(key);
            if (it != part.polys.end())
                b.add(Polygon::aabb(it->second));
        }
    }
    return b;
}

IntPoint SliceUtils::get_volume_center(const slice_data_t& slice, int volume, part_polygon_type_t key)
{
    AABB2i b = get_volume_aabb(slice, volume, key);
    // An empty box gives the origin.
    if (b.isEmpty())
        return IntPoint(0, 0);
    return b.centre();
}

void SliceUtils::remove_empty_part(volume_data_t& volume)
{
    // Stable compaction: parts with an empty area are dropped and the rest keep their order.
    size_t m = 0;
    for (size_t k = 0; k < volume.parts.size(); ++k) {
        if (volume.parts[k].polys.at(PPT_AREA).empty())
            continue;
        if (m != k)
            volume.parts[m] = std::move(volume.parts[k]);
        ++m;
    }
    volume.parts.resize(m);
}

} // namespace zqslicer

/*
 * Cuts make-hole volumes out of model volumes one layer at a time. Each layer's make-hole parts
 * are collected with their bounding boxes and subtracted from every overlapping model part of that
 * layer, and emptied parts are removed. Nothing runs unless some option model has the make-hole
 * type.
 */
#include "MakeHole.h"

#include <algorithm>

#include "SliceUtils.h"

namespace zqslicer {

// Stores pointers into the layer's own polygons; they stay valid because only model volumes are
// edited afterwards.
std::vector<MakeHole::holeInfo_t> MakeHole::get_holes_info(const layer_data_t& layer)
{
    std::vector<holeInfo_t> holes;
    for (const auto& v : layer.volumes) {
        if (v.type != VT_MAKE_HOLE)
            continue;
        for (const auto& part : v.parts) {
            const Paths& p = part.polys.at(PPT_AREA);
            holes.push_back({&p, Polygon::aabb(p)});
        }
    }
    return holes;
}

void MakeHole::diff_holes(part_data_t& part, const std::vector<holeInfo_t>& holes)
{
    Paths& area = part.polys.at(PPT_AREA);
    AABB2i box = Polygon::aabb(area);
    for (const auto& h : holes) {
        if (!box.overlaps(h.box))
            continue;
        area = Polygon::difference(area, *h.polys);
        // The box is refreshed after each cut, so later holes test against what is left.
        box = Polygon::aabb(area);
        if (area.empty())
            break;
    }
}

void MakeHole::diff_holes(layer_data_t& layer, const std::vector<holeInfo_t>& holes)
{
    for (auto& v : layer.volumes) {
        if (v.type != VT_MODEL)
            continue;
        for (auto& part : v.parts) diff_holes(part, holes);
        SliceUtils::remove_empty_part(v);
    }
}

void MakeHole::doCraft(slice_data_t& slice)
{
    const bool any = std::any_of(m_opts.models.begin(), m_opts.models.end(),
                                 [](const opt_model_t& m) { return m.type == OT_MAKE_HOLE; });
    if (!any)
        return;
    for (auto& layer : slice.layers) {
        const std::vector<holeInfo_t> holes = get_holes_info(layer);
        diff_holes(layer, holes);
    }
}

} // namespace zqslicer

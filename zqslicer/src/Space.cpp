/*
 * Cuts clearance around model parts out of support volumes while sparing some support near its
 * ends. Space::doCraft runs the steps in order. SpaceAabb boxes every part once. SpaceMark marks
 * tip parts near support tops with 1 and bottom parts with 2, clearing marks that no model part is
 * close to. SpaceAngle grows tapering masks from marked parts into neighbouring unmarked support
 * parts. make_space then subtracts each model part, grown by the clearance and minus the mask,
 * from the support parts. The three helpers share the boxes by reference, and the boxes are
 * computed before any area changes.
 */
#include "Space.h"

#include <cmath>
#include <set>

#include "ProgressMgr.h"
#include "SliceUnits.h"
#include "SliceUtils.h"
#include "ZqsBoostGeo.h"

namespace zqslicer {

namespace {

bool isSupport(volume_type_t t) { return t == VT_POST_SUPPORT || t == VT_POST_SUPPORT_TIP || t == VT_POST_SUPPORT_BOTTOM; }

const Paths& areaOf(const part_data_t& p) { return p.polys.at(PPT_AREA); }

} // namespace

void SpaceAabb::init_aabbs(const slice_data_t& slice)
{
    // The volume count comes from the first layer; a later layer with fewer volumes leaves the
    // missing boxes empty.
    const size_t V = slice.layers.empty() ? 0 : slice.layers[0].volumes.size();
    const size_t L = slice.layers.size();
    m_aabbs.assign(V, {});
    for (size_t v = 0; v < V; ++v) {
        m_aabbs[v].resize(L);
        for (size_t l = 0; l < L; ++l) {
            const auto& vols = slice.layers[l].volumes;
            if (v >= vols.size())
                continue;
            m_aabbs[v][l].resize(vols[v].parts.size());
            for (size_t k = 0; k < vols[v].parts.size(); ++k) m_aabbs[v][l][k] = Polygon::aabb(areaOf(vols[v].parts[k]));
        }
    }
}

void SpaceMark::init_vals(const slicer_config_t& c, float tipShare, float bottomShare)
{
    // Number of layers a tip mark may reach downward; 0.5 mm over 0.05 mm layers gives 10.
    m_tipLayers = int32_t(std::lround(c.supportSpace.tipTopHeight / c.layerHeight));
    m_spliceDist = mmToUm(c.supportSpace.maxSpliceDist);
    // Outlines were already grown by outlineOfs, so that offset is taken off the splice distance.
    if (c.outlineOfs != 0)
        m_spliceDist -= mmToUm(c.outlineOfs);
    m_tipShare = tipShare;
    m_bottomShare = bottomShare;
}

int SpaceMark::get_volume_index(const slice_data_t& slice, volume_type_t type)
{
    // Returns the first volume of that type in the first layer, or -1; the same index is then used
    // in every layer.
    if (slice.layers.empty())
        return -1;
    const auto& vols = slice.layers[0].volumes;
    for (size_t v = 0; v < vols.size(); ++v)
        if (vols[v].type == type)
            return int(v);
    return -1;
}

bool SpaceMark::is_post_tip_top(const slice_data_t& slice, int t, int row, int j) const
{
    const int N = int(slice.layers.size());
    // The top layer has nothing above it, so its parts are always tops.
    if (row == N - 1)
        return true;
    const auto& above = slice.layers[size_t(row + 1)].volumes[size_t(t)].parts;
    const Paths& mine = areaOf(slice.layers[size_t(row)].volumes[size_t(t)].parts[size_t(j)]);
    const AABB2i& box = m_boxes.at(size_t(t), size_t(row), size_t(j));
    // A part is a top when no part of the same volume in the next layer up overlaps it, checked
    // first by boxes and then by polygon intersection.
    for (size_t i = 0; i < above.size(); ++i)
        if (m_boxes.at(size_t(t), size_t(row + 1), i).overlaps(box) &&
            !Polygon::intersect(areaOf(above[i]), mine).empty())
            return false;
    return true;
}

void SpaceMark::mark_post_tip_top(slice_data_t& slice, int t, int row, int j)
{
    // Lowest layer the walk marks. With 5 tip layers, a top at row 10 marks down to row 6, which
    // is five layers; for a top at row 3 the limit is row 0.
    const int lowest = row - m_tipLayers < 0 ? 0 : row - m_tipLayers + 1;
    std::vector<std::pair<int, int>> stack{{row, j}};
    // Parts reachable along several ways are walked once: marking again
    // changes nothing, and without this the walk can grow exponentially.
    std::set<std::pair<int, int>> seen{{row, j}};
    while (!stack.empty()) {
        auto [d, e] = stack.back();
        stack.pop_back();
        auto& parts = slice.layers[size_t(d)].volumes[size_t(t)].parts;
        parts[size_t(e)].mark = 1;
        // Parts on the lowest layer are marked but not followed further down.
        if (d <= lowest)
            continue;
        const Paths& mine = areaOf(parts[size_t(e)]);
        const AABB2i& box = m_boxes.at(size_t(t), size_t(d), size_t(e));
        const auto& below = slice.layers[size_t(d - 1)].volumes[size_t(t)].parts;
        for (size_t i = 0; i < below.size(); ++i) {
            if (seen.count({d - 1, int(i)}))
                continue;
            if (m_boxes.at(size_t(t), size_t(d - 1), i).overlaps(box) &&
                !Polygon::intersect(areaOf(below[i]), mine).empty()) {
                seen.insert({d - 1, int(i)});
                stack.push_back({d - 1, int(i)});
            }
        }
    }
}

void SpaceMark::exclude_intersected_ends(slice_data_t& slice, int t, int row, int j, int other)
{
    const int N = int(slice.layers.size());
    // When there is no neighbour layer, as above the top or below the bottom, the mark is kept.
    if (other < 0 || other >= N)
        return;
    part_data_t& part = slice.layers[size_t(row)].volumes[size_t(t)].parts[size_t(j)];
    const AABB2i wide = m_boxes.at(size_t(t), size_t(row), size_t(j)).widened(m_spliceDist);
    const auto& vols = slice.layers[size_t(other)].volumes;
    for (size_t m = 0; m < vols.size(); ++m) {
        if (vols[m].type != VT_MODEL)
            continue;
        for (size_t q = 0; q < vols[m].parts.size(); ++q) {
            if (!m_boxes.at(m, size_t(other), q).overlaps(wide))
                continue;
            double d = BoostGeo::get_poly_poly_dist(areaOf(vols[m].parts[q]), areaOf(part));
            // Any model part within the splice distance keeps the mark; the mark is cleared only
            // when none is near.
            if (d <= double(m_spliceDist))
                return;
        }
    }
    part.mark = 0;
}

void SpaceMark::process_post_tip(slice_data_t& slice)
{
    const int t = get_volume_index(slice, VT_POST_SUPPORT_TIP);
    const int N = int(slice.layers.size());
    if (t < 0 || N <= 0)
        return;
    // Rows run top to bottom, so a part already marked by a walk from above is not taken as a new
    // top. Every marked part is then checked for a model in the layer above.
    for (int row = N - 1; row >= 0; --row) {
        const size_t parts = slice.layers[size_t(row)].volumes[size_t(t)].parts.size();
        for (size_t j = 0; j < parts; ++j) {
            part_data_t& p = slice.layers[size_t(row)].volumes[size_t(t)].parts[j];
            if (p.mark != 1 && is_post_tip_top(slice, t, row, int(j)))
                mark_post_tip_top(slice, t, row, int(j));
            if (p.mark == 1)
                exclude_intersected_ends(slice, t, row, int(j), row + 1);
        }
        // Tip processing fills the progress up to m_tipShare.
        ProgressMgr::update(CT_SPACE, "space", float(N - row) * m_tipShare / float(N));
    }
}

void SpaceMark::process_post_bottom(slice_data_t& slice)
{
    const int b = get_volume_index(slice, VT_POST_SUPPORT_BOTTOM);
    const int N = int(slice.layers.size());
    if (b < 0 || N <= 0)
        return;
    for (int j = 0; j < N; ++j) {
        const size_t parts = slice.layers[size_t(j)].volumes[size_t(b)].parts.size();
        for (size_t k = 0; k < parts; ++k) {
            // Every bottom part is marked 2 and then checked against the models one layer below.
            slice.layers[size_t(j)].volumes[size_t(b)].parts[k].mark = 2;
            exclude_intersected_ends(slice, b, j, int(k), j - 1);
        }
        // Bottom processing continues the progress after the tip share.
        ProgressMgr::update(CT_SPACE, "space", float(j + 1) * m_bottomShare / float(N) + m_tipShare);
    }
}

void SpaceAngle::init_vals(const slicer_config_t& c, float share)
{
    m_tolerance = mmToUm(c.precision);
    const int32_t T = mmToUm(c.layerHeight);
    // Horizontal shrink per layer is tan(angle) times the layer height in µm, so 45° with 50 µm
    // layers gives about 50.
    m_step = truncInt32(std::tan(float(c.supportSpace.maxSpaceAngle) * 3.1415927f / 180.0f) * float(T));
    m_share = share;
}

void SpaceAngle::push_next_mask(std::vector<mask_info_t>& stack, int layer, const Paths& polys) const
{
    // Shrinking by m_step per layer makes the mask taper at the configured angle, and the spread
    // stops once the mask vanishes.
    Paths shrunk = Polygon::offsetOptimized(polys, -m_step, m_tolerance);
    if (shrunk.empty())
        return;
    AABB2i box = Polygon::aabb(shrunk);
    stack.push_back({layer, std::move(shrunk), box});
}

void SpaceAngle::add_mask_polys(part_data_t& part, const Paths& polys)
{
    auto it = part.polys.find(PPT_MASK);
    if (it == part.polys.end())
        part.polys[PPT_MASK] = polys;
    else
        it->second = Polygon::union_(it->second, polys);
}

void SpaceAngle::gen_space_angle_mask(slice_data_t& slice, int layer, const Paths& seed, const AABB2i&, int direction)
{
    const int N = int(slice.layers.size());
    std::vector<mask_info_t> stack;
    // visited lets each part take a mask at most once per seed, even when several masks reach it.
    std::set<const part_data_t*> visited;
    push_next_mask(stack, layer, seed);
    while (!stack.empty()) {
        mask_info_t info = std::move(stack.back());
        stack.pop_back();
        // Moves one layer in the given direction, up for +1 and down for -1, and stops at either
        // end of the stack.
        const int b = info.layer + direction;
        if (b < 0 || b >= N)
            continue;
        auto& vols = slice.layers[size_t(b)].volumes;
        for (size_t m = 0; m < vols.size(); ++m) {
            if (!isSupport(vols[m].type))
                continue;
            for (size_t q = 0; q < vols[m].parts.size(); ++q) {
                part_data_t& part = vols[m].parts[q];
                // Marked parts keep their own shape and take no mask; only unmarked parts of any
                // support type do.
                if (part.mark != 0 || visited.count(&part))
                    continue;
                // Volumes beyond those boxed from the first layer are skipped.
                if (m >= m_boxes.volumes() || !m_boxes.at(m, size_t(b), q).overlaps(info.box))
                    continue;
                if (Polygon::intersect(info.polys, areaOf(part)).empty())
                    continue;
                // The part takes the mask it was reached with, and the spread continues from its
                // layer with that mask shrunk once more.
                add_mask_polys(part, info.polys);
                push_next_mask(stack, b, info.polys);
                visited.insert(&part);
            }
        }
    }
}

void SpaceAngle::gen_space_angle_mask(slice_data_t& slice)
{
    const int N = int(slice.layers.size());
    for (int i = 0; i < N; ++i) {
        const size_t V = slice.layers[size_t(i)].volumes.size();
        for (size_t v = 0; v < V; ++v) {
            const volume_type_t type = slice.layers[size_t(i)].volumes[v].type;
            if (type != VT_POST_SUPPORT_TIP && type != VT_POST_SUPPORT_BOTTOM)
                continue;
            const size_t parts = slice.layers[size_t(i)].volumes[v].parts.size();
            for (size_t k = 0; k < parts; ++k) {
                const part_data_t& p = slice.layers[size_t(i)].volumes[v].parts[k];
                // Bottoms (mark 2) spread upward and tip tops (mark 1) downward; unmarked parts
                // seed nothing.
                const int dir = p.mark == 2 ? 1 : p.mark == 1 ? -1 : 0;
                if (dir == 0)
                    continue;
                Paths seed = areaOf(p);
                gen_space_angle_mask(slice, i, seed, m_boxes.at(v, size_t(i), k), dir);
            }
        }
        ProgressMgr::update(CT_SPACE, "space", float(i + 1) * m_share / float(N));
    }
}

Space::Space() : m_mark(m_boxes), m_angle(m_boxes) { m_cache.max_load_factor(1.0f); }

void Space::init_vals(const slicer_config_t& c)
{
    m_clearance = mmToUm(c.supportSpace.space);
    m_tolerance = mmToUm(c.precision);
    // make_space reports progress from 0.6 to 1.0 of the space channel.
    m_progressBase = 0.6f;
    m_mark.init_vals(c, 0.09f, 0.01f);
    m_angle.init_vals(c, 0.25f);
}

void Space::doCraft(slice_data_t& slice)
{
    // Nothing is done without layers or when the clearance is 0.
    if (slice.layers.empty() || slice.config.supportSpace.space == 0)
        return;
    init_vals(slice.config);
    m_boxes.init_aabbs(slice);
    m_mark.process_post_tip(slice);
    m_mark.process_post_bottom(slice);
    m_angle.gen_space_angle_mask(slice);
    make_space(slice);
}

void Space::make_space(slice_data_t& slice)
{
    const size_t N = slice.layers.size();
    for (size_t i = 0; i < N; ++i) {
        layer_data_t& layer = slice.layers[i];
        for (size_t v = 0; v < layer.volumes.size(); ++v) {
            volume_data_t& vol = layer.volumes[v];
            if (!isSupport(vol.type))
                continue;
            // Unmarked parts of any support type, and every post-support part whatever its mark,
            // lose the clearance; marked tip and bottom parts stay whole.
            for (size_t k = 0; k < vol.parts.size(); ++k)
                if (vol.parts[k].mark == 0 || vol.type == VT_POST_SUPPORT)
                    diff_part(vol.parts[k], m_boxes.at(v, i, k), layer, i);
            // Empty parts are removed only after the part loop, so the box indices used above
            // still match.
            SliceUtils::remove_empty_part(vol);
        }
        // The cache is keyed by volume and part index within one layer, so it is emptied before
        // the next layer.
        m_cache.clear();
        ProgressMgr::update(CT_SPACE, "space", m_progressBase + 0.4f * float(i) / float(N));
    }
}

void Space::do_diff(Paths& area, const Paths& grown, const Paths& mask)
{
    // The mask is taken out of the grown model first, so support inside the mask survives within
    // the clearance.
    if (mask.empty())
        area = Polygon::difference(area, grown);
    else
        area = Polygon::difference(area, Polygon::difference(grown, mask));
}

void Space::diff_part(part_data_t& part, const AABB2i& box, const layer_data_t& layer, size_t i)
{
    auto maskIt = part.polys.find(PPT_MASK);
    const Paths mask = maskIt == part.polys.end() ? Paths() : maskIt->second;
    Paths& area = part.polys[PPT_AREA];
    for (size_t m = 0; m < layer.volumes.size(); ++m) {
        const volume_data_t& model = layer.volumes[m];
        if (model.type != VT_MODEL)
            continue;
        for (size_t j = 0; j < model.parts.size(); ++j) {
            auto cached = m_cache.find({int(m), int(j)});
            // A cached model part reuses its grown polygons and the real box of that growth.
            if (cached != m_cache.end()) {
                if (cached->second.second.overlaps(box))
                    do_diff(area, cached->second.first, mask);
                continue;
            }
            const AABB2i wide = m_boxes.at(m, i, j).widened(m_clearance);
            // Model parts whose box, widened by the clearance, misses this part's box are skipped
            // without being grown or cached.
            if (!wide.overlaps(box))
                continue;
            Paths grown = Polygon::offsetOptimized(areaOf(model.parts[j]), m_clearance, m_tolerance);
            do_diff(area, grown, mask);
            AABB2i gb = Polygon::aabb(grown);
            m_cache.emplace(std::make_pair(int(m), int(j)), std::make_pair(std::move(grown), gb));
        }
    }
    // The cut area is simplified once, after all model parts of the layer have been subtracted.
    Polygon::optimizePolygons(area, m_tolerance);
}

} // namespace zqslicer

#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "SliceTypes.h"

namespace zqslicer {

// Boxes of every part of every volume in every model layer, taken once
// before any cutting: [volume][layer][part].
class SpaceAabb {
public:
    void init_aabbs(const slice_data_t& slice);
    std::vector<std::vector<AABB2i>>& get_volume_aabbs(int volume) { return m_aabbs[size_t(volume)]; }
    const AABB2i& at(size_t volume, size_t layer, size_t part) const { return m_aabbs[volume][layer][part]; }
    size_t volumes() const { return m_aabbs.size(); }

private:
    std::vector<std::vector<std::vector<AABB2i>>> m_aabbs;
};

// Marks the post-tip tops (1) and post bottoms (2) that must keep touching the model.
class SpaceMark {
public:
    explicit SpaceMark(SpaceAabb& boxes) : m_boxes(boxes) {}
    void init_vals(const slicer_config_t& config, float tipShare, float bottomShare);
    void process_post_tip(slice_data_t& slice);
    void process_post_bottom(slice_data_t& slice);
    bool is_post_tip_top(const slice_data_t& slice, int volume, int layer, int part) const;
    void mark_post_tip_top(slice_data_t& slice, int volume, int layer, int part);
    void exclude_intersected_ends(slice_data_t& slice, int volume, int layer, int part, int other);
    static int get_volume_index(const slice_data_t& slice, volume_type_t type);

    int32_t m_tipLayers = 0;
    int32_t m_spliceDist = 0;

private:
    float m_tipShare = 0;
    float m_bottomShare = 0;
    SpaceAabb& m_boxes;
};

// Grows cones of mask polygons from the marked parts through the supports.
class SpaceAngle {
public:
    struct mask_info_t {
        int32_t layer;
        Paths polys;
        AABB2i box;
    };

    explicit SpaceAngle(SpaceAabb& boxes) : m_boxes(boxes) {}
    void init_vals(const slicer_config_t& config, float share);
    void gen_space_angle_mask(slice_data_t& slice);
    void gen_space_angle_mask(slice_data_t& slice, int layer, const Paths& seed, const AABB2i& box, int direction);
    void push_next_mask(std::vector<mask_info_t>& stack, int layer, const Paths& polys) const;
    static void add_mask_polys(part_data_t& part, const Paths& polys);

    int32_t m_tolerance = 0;
    int32_t m_step = 0;

private:
    float m_share = 0;
    SpaceAabb& m_boxes;
};

// The "space" craft: cuts a clearance between models and the post supports beside them.
class Space {
public:
    struct part_idx_hash_t {
        size_t operator()(const std::pair<int, int>& k) const
        {
            return size_t(int64_t(int32_t(uint32_t(k.first) * 131u + uint32_t(k.second))));
        }
    };

    Space();
    void doCraft(slice_data_t& slice);
    void init_vals(const slicer_config_t& config);
    void make_space(slice_data_t& slice);
    void diff_part(part_data_t& part, const AABB2i& box, const layer_data_t& layer, size_t layerIndex);
    // Cuts the grown model out of the area, except where the mask keeps it.
    static void do_diff(Paths& area, const Paths& grown, const Paths& mask);

private:
    int32_t m_clearance = 0;
    int32_t m_tolerance = 0;
    float m_progressBase = 0.6f;
    std::unordered_map<std::pair<int, int>, std::pair<Paths, AABB2i>, part_idx_hash_t> m_cache;
    SpaceAabb m_boxes;
    SpaceMark m_mark;
    SpaceAngle m_angle;
};

} // namespace zqslicer

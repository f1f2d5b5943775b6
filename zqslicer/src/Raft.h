#pragma once

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "SliceTypes.h"

namespace zqslicer {

// Cuts the platform's drain holes out of the raft where they touch no part.
class RaftHoles {
public:
    static void make_holes(Paths& outline, const layer_data_t& layer, const std::vector<opt_plat_hole_t>& holes);
    static Paths make_hole_polys(const std::vector<opt_plat_hole_t>& holes);
    static Path make_hole_path(float x, float y, float r);
    // True when the hole must not be cut.
    static bool is_intersect_layer(const Path& circle, const layer_data_t& layer);
};

// Lays a model's name as raised letters along rings around its footprint.
class RaftName {
public:
    using ring_t = std::tuple<Path, float>;

    void init_vals(const slicer_config_t& config);
    Paths gen_name_polys(const Paths& footprint, const Paths& top, const NameData& name) const;
    std::vector<ring_t> gen_name_rings(const Paths& footprint, const Paths& band, double textLength) const;
    Paths make_name_polys(const ring_t& ring, const NameData& name, size_t& index) const;
    double get_next_ring_pos(const ring_t& ring, double a, double b) const;
    Paths make_char_polys(const ring_t& ring, double pos, const name_char_t& ch, float scale) const;
    static std::pair<int64_t, int64_t> get_ring_pos_normal(const Path& ring, const IntPoint& p, float a, double len);

    int32_t m_lineHeight = 0;
    int32_t m_bandOffset = 0;
    int32_t m_ringDistance = 0;
    int32_t m_tolerance = 0;
};

// The "raft" craft: the plate printed first under the models, with platform
// holes, an optional bevelled rim and the models' names.
class Raft {
public:
    explicit Raft(const opt_data_t& opts) : m_opts(opts) {}

    void doCraft(slice_data_t& slice);
    void init_vals(const slicer_config_t& config);
    void init_time_ratio(const slicer_config_t& config);
    Paths gen_raft_bound(const slice_data_t& slice) const;
    Paths gen_raft_outline(const slice_data_t& slice);
    Paths gen_volume_outline(const slice_data_t& slice, int volume, float base, float share);
    Paths make_raft(slice_data_t& slice, const Paths& outline, const Paths& outer, const Paths& inner);
    void make_raft_edge(slice_data_t& slice, const Paths& outer);
    Paths gen_edge_outline(const Paths& outer, int layer) const;
    Paths gen_name_outline(slice_data_t& slice, const Paths& top);
    void make_raft_name(slice_data_t& slice, const Paths& top);

    int32_t m_layerHeight = 0;
    int32_t m_tolerance = 0;
    int32_t m_margin = 0;
    int32_t m_raftLayers = 0;
    bool m_squareOutline = true;
    bool m_bevelEdge = false;
    bool m_nameEnabled = false;
    int32_t m_edgeAngle = 30;
    int32_t m_edgeLayers = 0;
    int32_t m_edgeWidth = 0;
    int32_t m_nameLayers = 0;
    int32_t m_outlineCount = 0;
    int32_t m_outlinesDone = 0;
    float m_shares[4] = {0, 0, 0, 0};
    RaftName m_name;
    std::vector<Paths> m_volumeOutlines;

private:
    const opt_data_t& m_opts;
};

} // namespace zqslicer

#pragma once

#include "SliceTypes.h"

namespace zqslicer {

// Turns one model's closed outlines in one layer into the parts of its volume.
class SliceGenParts {
public:
    void initVals(const slicer_config_t& config);
    void genParts(const Paths& outlines, volume_data_t& volume) const;

    int32_t m_precision = 0;
    int32_t m_minArea = 0;
    int32_t m_outlineOfs = 0;
};

// Helpers shared by the pipeline and the crafts.
class SliceUtils {
public:
    static Paths get_platform_polys(const opt_max_size_t& size);
    static void cut_outPlatform_poly(Paths& paths, const opt_max_size_t& size);
    // The input minus every printed part of the layer grown by distance.
    static Paths diff_layer(const Paths& input, const layer_data_t& layer, long long distance);
    static volume_type_t partType2VolumeType(obj_type_t type);
    static void get_print_range(const slice_data_t& slice, float minimum[3], float maximum[3]);
    static AABB2i get_volume_aabb(const slice_data_t& slice, int volume, part_polygon_type_t key);
    static IntPoint get_volume_center(const slice_data_t& slice, int volume, part_polygon_type_t key);
    static void remove_empty_part(volume_data_t& volume);
};

} // namespace zqslicer

/*
 * Plain data without behaviour, split into input options and results that are linked by matching
 * enum values. Inputs name their files through IVirtualFile handles. Results nest slice, layer,
 * volume and part, and each part keeps its polygons keyed by role.
 */
#pragma once

// Records of one slicing job: the options, the layers, volumes and parts.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ConfigParser.h"
#include "IVirtualFile.h"
#include "NameLoader.h"
#include "ZqsPolygon.h"

namespace zqslicer {

// Values 0–4 equal those of volume_type_t, which SliceUtils::partType2VolumeType relies on when it
// casts one to the other.
enum obj_type_t : uint32_t {
    OT_MODEL = 0,
    OT_POST_SUPPORT = 1,
    OT_POST_SUPPORT_TIP = 2,
    OT_POST_SUPPORT_BOTTOM = 3,
    OT_MAKE_HOLE = 4,
};

enum obj_format_type_t : uint32_t {
    OFT_STL = 0,
    OFT_SLC = 1,
    OFT_ZQM = 2,
};

// Platform size in millimetres; SliceUtils::get_platform_polys centres a rectangle of this size on
// the origin.
struct opt_max_size_t {
    float x = 192, y = 120, z = 200;
};

struct opt_plat_hole_t {
    float x = 0, y = 0, r = 0;
};

struct opt_model_t {
    std::shared_ptr<IVirtualFile> file;
    obj_type_t type = OT_MODEL;
    obj_format_type_t format = OFT_STL;
    std::shared_ptr<IVirtualFile> name;
};

struct opt_data_t {
    std::shared_ptr<IVirtualFile> config;
    std::shared_ptr<IVirtualFile> svg;
    std::string material_name;
    opt_max_size_t max_size;
    std::vector<opt_model_t> models;
    std::vector<opt_plat_hole_t> plat_holes;
};

// VT_RAFT has no obj_type_t counterpart.
enum volume_type_t : uint32_t {
    VT_MODEL = 0,
    VT_POST_SUPPORT = 1,
    VT_POST_SUPPORT_TIP = 2,
    VT_POST_SUPPORT_BOTTOM = 3,
    VT_MAKE_HOLE = 4,
    VT_RAFT = 5,
};

enum part_polygon_type_t {
    PPT_SHELL = 0,
    PPT_AREA = 1,
    PPT_MASK = 2,
};

// mark is set by the support-space craft: 0 for unmarked, 1 for a tip part near a support top, 2
// for a support bottom.
struct part_data_t {
    int32_t mark = 0;
    std::map<part_polygon_type_t, Paths> polys;
};

struct volume_data_t {
    volume_type_t type = VT_MODEL;
    std::vector<part_data_t> parts;
    NameData name;
};

struct layer_data_t {
    std::vector<volume_data_t> volumes;
    // Layer thickness in micrometres.
    int64_t thickness = 0;
};

struct slice_data_t {
    slicer_config_t config;
    std::vector<int32_t> slice_z;
    std::vector<layer_data_t> layers;
    std::vector<layer_data_t> raft_layers;
};

// Progress channels passed to ProgressMgr::update.
enum craft_type_t {
    CT_LOAD = 0,
    CT_SLICE = 1,
    CT_SLICE_SLC = 2,
    CT_RAFT = 3,
    CT_SPACE = 4,
    CT_INFILL = 5,
    CT_MAKE_HOLE = 6,
    CT_EXPORT = 7,
};

} // namespace zqslicer

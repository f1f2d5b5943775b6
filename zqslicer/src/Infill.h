#pragma once

#include <cstdint>

#include "SliceTypes.h"

namespace zqslicer {

// The cavity of one part in one layer: the skin test against neighbouring
// layers and the hexagonal lattice.
class HexaHollow {
public:
    void init_vals(bool touchPlatform, int top, int bottom, int wall, float density, int zStep, int tolerance,
                   int minArea);
    void make_base_hexa_poly();
    Paths gen_heax_hollow(const slice_data_t& slice, IntPoint centre, int volume, int layer, int part) const;
    Paths gen_sparse_interior(const slice_data_t& slice, int volume, int row, int part, int top, int bottom,
                              int zStep, int minArea, int tolerance) const;
    Paths get_hexa_mask(const Paths& interior, IntPoint centre, const Path& base) const;
    static void intersect_layer_volume(Paths& cavity, AABB2i& box, const volume_data_t& volume, int minArea,
                                       int tolerance);

    const Path& baseHexagon() const { return m_base; }
    int32_t pitchX() const { return m_pitchX; }
    int32_t pitchY() const { return m_pitchY; }

private:
    bool m_touchPlatform = false;
    int32_t m_top = 0, m_bottom = 0;
    int32_t m_wall = 0;
    float m_density = 0;
    int32_t m_zStep = 1;
    int32_t m_tolerance = 0;
    int32_t m_minArea = 0;
    Path m_base;
    int32_t m_pitchX = 0;
    int32_t m_pitchY = 0;
};

// The "infill" craft: hollows every model, keeping a shell, solid skins and a honeycomb.
class Infill {
public:
    void doCraft(slice_data_t& slice);
    void init_vals(const slicer_config_t& config);
    void gen_innner_shell(slice_data_t& slice, int volume, float from, float to);

private:
    bool m_touchPlatform = false;
    int32_t m_top = 0, m_bottom = 0;
    int32_t m_shell = 0;
    int32_t m_tolerance = 0;
    int32_t m_minArea = 0;
    HexaHollow m_hollow;
};

} // namespace zqslicer

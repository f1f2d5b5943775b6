#pragma once

// Constants and small records shared by every part of the scene library.

#include <cfloat>
#include <cstdint>

namespace graph {

// Every pick starts its distance at FLOAT_MAX; as a clip height FLOAT_MIN
// (the most negative float, not the smallest positive one) cuts nothing away.
constexpr float FLOAT_MAX = FLT_MAX;
constexpr float FLOAT_MIN = -FLT_MAX;

// An RGBA colour, each channel from 0 to 1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color& o) const { return !(*this == o); }
};

// Colour selector of a model: type 1 has colour slots of its own, every
// other value shares the first slots. Project files keep 1 and 2.
enum ExtruderType : int32_t {
    ET_DEFAULT = 0,
    ET_FIRST = 1,
    ET_SECOND = 2,
};

// One stop of the colouring by layer height: `ratio` becomes the red and
// `height` (a fraction of the models' top) the alpha of one texel.
struct GradualLayer {
    float ratio = 0.0f;
    float height = 0.0f;
};

enum ProjectionMode : int32_t {
    PROJ_PERSPECTIVE = 0,
    PROJ_ORTHOGRAPHIC = 1,
};

class GcodeModel;
class SvgModel;

// Handle of a print-file preview made by the model loader and handed to the
// scene, which owns the model from then on. The handle never frees it.
struct GcodeId {
    enum Kind { GCODE = 0, SVG = 1 };
    void* model = nullptr; // a GcodeModel (kind 0) or an SvgModel (kind 1)
    int kind = GCODE;
};

} // namespace graph

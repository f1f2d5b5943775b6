#pragma once

// Constants and small records shared by every part of the scene library.

#include <cfloat>

namespace graph {

// Every pick starts its distance at FLOAT_MAX; as a clip height FLOAT_MIN
// (the most negative float, not the smallest positive one) cuts nothing away.
constexpr float FLOAT_MAX = FLT_MAX;
constexpr float FLOAT_MIN = -FLT_MAX;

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

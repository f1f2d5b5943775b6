#pragma once

// Records of shell extraction (hollowing): per slice layer, the parts of the
// model outline and their interiors at the shell thickness, in integer units
// of 0.0001 mm. Outer contours are counter-clockwise (positive area), holes
// clockwise.

#include <vector>

#include "SupportPolygon.h"
#include "clipper.hpp"

namespace support {

// Millimetres.
struct HollowParam {
    float layerHeight = 0.0f;
    float thickness = 0.0f;         // inward offset and vertical reach of the wall
    float areaTolerance = 0.0f;     // simplification; its square is the smallest interior kept
    float distanceTolerance = 0.0f; // simplification and arc tolerance of the offset
    float stepHeight = 0.0f;        // spacing of the layers compared when cutting the interior down
};

// An extra point on a contour edge where a wall meets a horizontal patch.
struct HollowPointInfo {
    double x = 0.0;
    double y = 0.0;
    int edgeIndex = 0;     // the vertex that ends the edge (the edge ending at 0 starts at the last vertex)
    double ratio = 0.0;    // 0 at the edge's start, 1 at its end
    double distance2 = 0.0; // squared distance from the edge, 0 when known to lie on it
};

// One polygon set with its box (recomputed whenever the set changes).
struct HollowPoly {
    AABB2i aabb;
    ClipperLib::Paths polys;

    void updateAABB() { aabb = Polygon::aabb(polys); }
};

// Per interior entry, per contour, the extra points on its edges.
using HollowPointLists = std::vector<std::vector<std::vector<HollowPointInfo>>>;

struct HollowPart {
    HollowPoly outline;               // one part of the layer outline
    HollowPoly rawInterior;           // the outline offset inward by the thickness
    std::vector<HollowPoly> interiors; // the final interior, one entry per part
    HollowPointLists upperPoints;      // where the wall meets the patch at its top
    HollowPointLists lowerPoints;      // where the wall meets the patch at its bottom
};

struct HollowLayer {
    std::vector<HollowPart> parts;
};

// One entry per slice layer, bottom first; layer k spans k·h to (k+1)·h.
struct HollowData {
    std::vector<HollowLayer> layers;
};

} // namespace support

#pragma once

// The moves, paths and layers of a parsed print file, shared by the G-code
// and x3g readers, the print-time estimate and the print-file preview.

#include <cstdint>
#include <vector>

#include "BulkArena.h"
#include "Vector3.h"

namespace graph {

// One recorded move.
struct G1Command {
    zqmesh::Vector3 position; // target in mm, G92 offsets included
    float feedrate = 0.0f;    // as written, mm/min
    double extrusion = 0.0;   // E of the move's tool, G92 offset included
    uint8_t extruder = 2;     // ExtruderType: 2 for tool 0, 1 for tool 1
    uint8_t isModel = 1;      // 0 inside a support region

    G1Command() = default;
    G1Command(const zqmesh::Vector3& p, float f, double e, uint8_t tool, uint8_t model)
        : position(p), feedrate(f), extrusion(e), extruder(tool), isModel(model)
    {
    }
    bool operator==(const G1Command& o) const
    {
        return position == o.position && feedrate == o.feedrate && extrusion == o.extrusion &&
               extruder == o.extruder && isModel == o.isModel;
    }
    bool operator!=(const G1Command& o) const { return !(*this == o); }
};

// The moves of a path. A large print holds millions: they live in bulk
// memory on huge pages, which a fresh read fills several times faster.
using MoveList = std::vector<G1Command, zqread::BulkAllocator<G1Command>>;

// A run of moves drawn with one bead height (layer height times extrude ratio).
struct PathCommand {
    float lineHeight = 0.0f;
    MoveList moves;

    PathCommand() = default;
    explicit PathCommand(float height) : lineHeight(height) {}
};

struct LayerCommand {
    std::vector<PathCommand> paths;
};

} // namespace graph

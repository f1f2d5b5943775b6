#pragma once

#include <vector>

#include "GcodeCommands.h"

namespace graph {

// Print time and filament of a print-file preview, computed from its moves
// or taken as given (a "gx" header). Filament is 0.001 of the summed E
// advance: metres when E is in millimetres.
class GcodeConsume {
public:
    explicit GcodeConsume(const std::vector<LayerCommand>& layers);
    explicit GcodeConsume(const MoveList& moves);
    GcodeConsume(float minutes, float filament1, float filament2);

    float getTimeConsume() const { return m_time; }
    // The type-1 filament for type 1, the type-2 filament for any other type.
    float getExtrusionConsume(int extruderType) const { return extruderType == 1 ? m_filament1 : m_filament2; }

    // Time (minutes) and filament of one move list, each extruder timed by a
    // planner of its own. The last E of each extruder carries from one list to
    // the next; a move with negative extrusion counts for nothing.
    static void calculateConsume(const MoveList& moves, float& minutes, float& filament1,
                                 float& filament2, double& lastEOther, double& lastE2);

private:
    struct Planners;
    static void calculateConsume(const MoveList& moves, Planners& planners, float& minutes, float& filament1,
                                 float& filament2, double& lastEOther, double& lastE2);

    float m_time = 0.0f;
    float m_filament1 = 0.0f;
    float m_filament2 = 0.0f;
};

} // namespace graph

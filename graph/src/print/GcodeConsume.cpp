#include "GcodeConsume.h"

#include "TimeConsume.h"

namespace graph {

GcodeConsume::GcodeConsume(const std::vector<LayerCommand>& layers)
{
    double lastEOther = 0.0;
    double lastE2 = 0.0;
    for (const LayerCommand& layer : layers) {
        for (const PathCommand& path : layer.paths) {
            float minutes = 0.0f;
            float filament1 = 0.0f;
            float filament2 = 0.0f;
            calculateConsume(path.moves, minutes, filament1, filament2, lastEOther, lastE2);
            m_time += minutes;
            m_filament1 += filament1;
            m_filament2 += filament2;
        }
    }
}

GcodeConsume::GcodeConsume(const MoveList& moves)
{
    double lastEOther = 0.0;
    double lastE2 = 0.0;
    calculateConsume(moves, m_time, m_filament1, m_filament2, lastEOther, lastE2);
}

GcodeConsume::GcodeConsume(float minutes, float filament1, float filament2)
    : m_time(minutes), m_filament1(filament1), m_filament2(filament2)
{
}

void GcodeConsume::calculateConsume(const MoveList& moves, float& minutes, float& filament1,
                                    float& filament2, double& lastEOther, double& lastE2)
{
    // Fresh planners per list: its first move only gives the starting point,
    // so travel between lists adds no time.
    TimeConsume second; // extruder type 2
    TimeConsume other;
    size_t secondCount = 0;
    for (const G1Command& move : moves)
        if (move.extruder == 2)
            ++secondCount;
    second.reserveBlock(secondCount);
    other.reserveBlock(moves.size() - secondCount);

    double sumSecond = 0.0;
    double sumOther = 0.0;
    for (const G1Command& move : moves) {
        if (move.extrusion < 0.0)
            continue;
        if (move.extruder == 2) {
            second.plan(move);
            sumSecond += move.extrusion - lastE2;
            lastE2 = move.extrusion;
        } else {
            other.plan(move);
            sumOther += move.extrusion - lastEOther;
            lastEOther = move.extrusion;
        }
    }
    minutes = (second.calculate() + other.calculate()) / 60.0f;
    filament1 = static_cast<float>(sumOther * 0.001);
    filament2 = static_cast<float>(sumSecond * 0.001);
}

} // namespace graph

#include "GcodeConsume.h"

#include <algorithm>

#include "TimeConsume.h"

namespace graph {

// The two planners of one estimate. They settle blocks as they go, so a
// list of millions of moves (a file without layer markers is one list) is
// planned in a little memory used again and again rather than in fresh
// memory for every block, which costs more than the planning itself. Every
// list gets fresh planners: restarted rather than made anew, they keep that
// memory from list to list.
struct GcodeConsume::Planners {
    TimeConsume second; // extruder type 2
    TimeConsume other;

    Planners()
    {
        second.setSettling(true);
        other.setSettling(true);
    }
};

namespace {

// Room for the open blocks of a settling planner: most runs of blocks that
// wait for a later one are short.
constexpr size_t kOpenBlocks = size_t(1) << 14;

} // namespace

GcodeConsume::GcodeConsume(const std::vector<LayerCommand>& layers)
{
    double lastEOther = 0.0;
    double lastE2 = 0.0;
    Planners planners;
    for (const LayerCommand& layer : layers) {
        for (const PathCommand& path : layer.paths) {
            float minutes = 0.0f;
            float filament1 = 0.0f;
            float filament2 = 0.0f;
            calculateConsume(path.moves, planners, minutes, filament1, filament2, lastEOther, lastE2);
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
    Planners planners;
    calculateConsume(moves, planners, minutes, filament1, filament2, lastEOther, lastE2);
}

void GcodeConsume::calculateConsume(const MoveList& moves, Planners& planners, float& minutes, float& filament1,
                                    float& filament2, double& lastEOther, double& lastE2)
{
    // Fresh planners per list: its first move only gives the starting point,
    // so travel between lists adds no time.
    TimeConsume& second = planners.second;
    TimeConsume& other = planners.other;
    second.restart();
    other.restart();
    size_t secondCount = 0;
    for (const G1Command& move : moves)
        if (move.extruder == 2)
            ++secondCount;
    second.reserveBlock(std::min(secondCount, kOpenBlocks));
    other.reserveBlock(std::min(moves.size() - secondCount, kOpenBlocks));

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

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "BulkArena.h"
#include "GcodeCommands.h"

namespace graph {

// Look-ahead acceleration planner of one extruder's moves, in the manner of
// the common printer firmwares: a block per move with a trapezoidal speed
// profile, junction speeds limited by jerk, a reverse pass and a trapezoid
// recalculation. It runs offline in mm and s and gives the time of the
// planned moves. Plan every move, then call calculate once.
class TimeConsume {
public:
    // Distances in mm, speeds in mm/s, acceleration in mm/s^2.
    struct Block {
        uint8_t recalculate = 0;
        float accelerateUntil = 0.0f;
        float decelerateAfter = 0.0f;
        float initialRate = 0.0f;
        float finalRate = 0.0f;
        float entrySpeed = 0.0f;
        float maxEntrySpeed = 0.0f;
        float nominalLength = 0.0f; // 1 when the block can reach its nominal speed and still stop
        float nominalSpeed = 0.0f;
        float maxDelta = 0.0f;
        float distance = 0.0f;
        float acceleration = 0.0f;
        float delta[4] = {0.0f, 0.0f, 0.0f, 0.0f};    // x, y, z, e
        float absDelta[4] = {0.0f, 0.0f, 0.0f, 0.0f}; // their absolute values
    };

    static constexpr float minimumNominalSpeed = 2.0f;
    static constexpr float speedLimit[4] = {18000.0f, 18000.0f, 800.0f, 1600.0f};
    static constexpr float baseAcceleration = 2000.0f;
    static constexpr float accelerationLimit[4] = {800.0f, 800.0f, 100.0f, 4000.0f};
    static constexpr float safeSpeedLimit = 10.0f;
    static constexpr float jerkXy = 20.0f;
    static constexpr float jerkZ = 20.0f;
    static constexpr float jerkE = 60.0f;
    static constexpr float stoppedNominalSpeed = 0.0001f;
    static constexpr float minimumPlannerSpeed = 2.0f; // exit of the last block

    TimeConsume();

    // The first move only gives the starting point; a move that does not
    // change any axis is ignored.
    void plan(const G1Command& move);
    // Finishes the plan and returns the time of all blocks in seconds.
    float calculate();
    // Drops the blocks and forgets the previous position; the previous
    // speeds stay.
    void reset();
    // As a fresh planner, but keeping the room of its blocks: a print's
    // paths one after the other reuse the same memory.
    void restart();
    void reserveBlock(size_t count);
    // Settling: blocks whose speeds no later block can change any more are
    // finished and timed as planning goes on, and their memory is used
    // again, so that a list of millions of moves plans in the room of its
    // longest run of dependent blocks instead of a block per move. The time
    // is the same to the last bit (the same steps in the same order);
    // blocks() then holds only the blocks not yet settled.
    void setSettling(bool on) { m_settling = on; }
    // A print holds millions: in bulk memory on huge pages, as the moves.
    using BlockList = std::vector<Block, zqread::BulkAllocator<Block>>;
    const BlockList& blocks() const { return m_blocks; }

    // Speeds at the ends of the block as factors of its nominal speed.
    static void calcBlockTrapezoid(Block& block, float entryFactor, float exitFactor);
    static void plannerReversePass(Block& current, const Block& next);
    void reversePass();
    void recalcTrapezoids();

private:
    // Adds the time of one finished block.
    static void addTime(float& time, const Block& b);
    // With settling: finishes the blocks before `barrier`, whose entry speed
    // no later block changes, once the block after it exists.
    void settleBefore(size_t barrier);

    float m_previousSpeed[4];
    float m_previousPosition[4]; // x at FLOAT_MAX: no position yet
    float m_previousNominalSpeed;
    BlockList m_blocks;
    bool m_settling = false;
    size_t m_planned = 0;      // blocks planned since the last reset, settled ones included
    size_t m_firstOpen = 0;    // in m_blocks: the first block not settled
    float m_settledTime = 0.0f; // the settled blocks' time, summed in order
};

} // namespace graph

/*
 * Estimates print time by modelling each move as a block with a trapezoidal speed profile, the way
 * printer firmware plans its look-ahead. plan turns a move into a block, using state carried over
 * from the previous move: position, per-axis speeds and nominal speed. It sets the block's nominal
 * speed, its acceleration and a jerk-limited entry speed. calculate runs the reverse pass from the
 * last block down to the first open block, redoes the trapezoids of changed blocks, and sums their
 * times after the settled time. With settling, settleBefore already times blocks no later move can
 * change and may erase them, so m_planned minus m_blocks.size() is the number of erased blocks.
 */
#include "TimeConsume.h"

#include <algorithm>
#include <cmath>

#include "GraphDefs.h"

namespace graph {

// Out-of-class definitions of the constexpr arrays: indexing them binds a reference, which needs a
// definition before C++17.
constexpr float TimeConsume::speedLimit[4];
constexpr float TimeConsume::accelerationLimit[4];

// restart rather than reset, since only restart zeroes the previous speeds and nominal speed.
TimeConsume::TimeConsume() { restart(); }

// The previous speeds and nominal speed are kept, but m_planned is 0, so the next block still
// enters at the safe speed.
void TimeConsume::reset()
{
    m_blocks.clear();
    m_planned = 0;
    m_firstOpen = 0;
    m_settledTime = 0.0f;
    m_previousPosition[0] = FLOAT_MAX;
}

void TimeConsume::restart()
{
    m_blocks.clear();
    m_planned = 0;
    m_firstOpen = 0;
    m_settledTime = 0.0f;
    for (int i = 0; i < 4; ++i) {
        m_previousSpeed[i] = 0.0f;
        m_previousPosition[i] = 0.0f;
    }
    m_previousPosition[0] = FLOAT_MAX;
    m_previousNominalSpeed = 0.0f;
}

void TimeConsume::reserveBlock(size_t count)
{
    m_blocks.reserve(count);
}

void TimeConsume::plan(const G1Command& move)
{
    const float target[4] = {move.position.x, move.position.y, move.position.z, static_cast<float>(move.extrusion)};
    // The first move after restart or reset only records its target as the starting point.
    if (m_previousPosition[0] == FLOAT_MAX) {
        std::copy(target, target + 4, m_previousPosition);
        return;
    }

    Block block;
    float maxDelta = 0.0f;
    for (int i = 0; i < 4; ++i) {
        block.delta[i] = target[i] - m_previousPosition[i];
        block.absDelta[i] = std::fabs(block.delta[i]);
        maxDelta = std::max(maxDelta, block.absDelta[i]);
    }
    // Written as a negation so that a NaN delta is also dropped; a move that goes nowhere leaves
    // the previous state untouched.
    if (!(maxDelta > 0.0f))
        return;
    block.maxDelta = maxDelta;

    // The feedrate is in mm/min: F1200 gives 20 mm/s, and anything below 120 mm/min is raised to 2
    // mm/s.
    float nominal = std::max(minimumNominalSpeed, move.feedrate / 60.0f);
    float length = std::sqrt(block.delta[0] * block.delta[0] + block.delta[1] * block.delta[1] +
                             block.delta[2] * block.delta[2]);
    // For an extruder-only move the length is |e|, so the e speed comes out as plus or minus the
    // nominal speed.
    if (length == 0.0f) // extruder only
        length = block.absDelta[3];

    float speed[4];
    float factor = 1.0f;
    for (int i = 0; i < 4; ++i) {
        // Each axis gets its share of the nominal speed: a 10 mm move in x at 20 mm/s gives an x
        // speed of 20.
        speed[i] = block.delta[i] * nominal / length;
        // The smallest limit-to-speed ratio wins, so all axes scale together and the direction is
        // kept; a z speed of 1000 gives a factor of 0.8.
        if (std::fabs(speed[i]) > speedLimit[i])
            factor = std::min(factor, speedLimit[i] / std::fabs(speed[i]));
    }
    if (factor < 1.0f) {
        for (float& s : speed) s *= factor;
        nominal *= factor;
    }

    float acceleration = baseAcceleration;
    // If an axis's share of the acceleration exceeds its limit, the acceleration becomes that
    // limit itself, and later axes test against the lowered value. A pure x move drops from 2000
    // to 800.
    for (int i = 0; i < 4; ++i) {
        if (acceleration * block.absDelta[i] / length > accelerationLimit[i])
            acceleration = accelerationLimit[i];
    }

    const float safeSpeed = std::min(nominal, safeSpeedLimit);
    float maxEntrySpeed = safeSpeed;
    // The entry speed is jerk-limited only when a block has been planned since the last reset and
    // the previous one was moving; otherwise the block starts from the safe speed.
    if (m_planned > 0 && m_previousNominalSpeed > stoppedNominalSpeed) {
        float jerkFactor = 1.0f;
        const float dvx = speed[0] - m_previousSpeed[0];
        const float dvy = speed[1] - m_previousSpeed[1];
        // The x and y speed changes are limited together as a vector, z and e each alone; the
        // smallest factor wins.
        const float jerk = std::sqrt(dvx * dvx + dvy * dvy);
        if (jerk > jerkXy)
            jerkFactor = jerkXy / jerk;
        const float dvz = std::fabs(speed[2] - m_previousSpeed[2]);
        if (dvz > jerkZ)
            jerkFactor = std::min(jerkFactor, jerkZ / dvz);
        const float dve = std::fabs(speed[3] - m_previousSpeed[3]);
        if (dve > jerkE)
            jerkFactor = std::min(jerkFactor, jerkE / dve);
        // For example, a 90 degree turn at 20 mm/s gives an xy jerk of sqrt(800), about 28.3, so
        // the factor is 20/28.3, about 0.707, and the entry is limited to about 14.1 mm/s.
        maxEntrySpeed = std::min(m_previousNominalSpeed, nominal * jerkFactor);
    }

    // The speed from which the block can still slow down to the planner's minimum.
    const float allowable =
        std::sqrt(minimumPlannerSpeed * minimumPlannerSpeed + 2.0f * acceleration * length);
    // With a = 800 and a length of 10, allowable is sqrt(4 + 16000), about 126.5 mm/s.
    block.nominalSpeed = nominal;
    block.distance = length;
    block.acceleration = acceleration;
    block.maxEntrySpeed = maxEntrySpeed;
    block.entrySpeed = std::min(maxEntrySpeed, allowable);
    block.nominalLength = nominal <= allowable ? 1.0f : 0.0f;
    // Marks the block for recalcTrapezoids, which reshapes every block it or its successor has
    // flagged.
    block.recalculate = 1;
    // The first profile exits at the safe speed; recalcTrapezoids later replaces it with one
    // ending at the next block's entry speed.
    calcBlockTrapezoid(block, block.entrySpeed / nominal, safeSpeed / nominal);

    // These values carry over to the next plan call: its delta, jerk and entry limit are measured
    // against them.
    std::copy(speed, speed + 4, m_previousSpeed);
    m_previousNominalSpeed = nominal;
    std::copy(target, target + 4, m_previousPosition);
    m_blocks.push_back(block);
    ++m_planned;
    // The block before this one is a barrier when the reverse pass sets its
    // entry speed whatever follows it (the first block it never changes).
    if (m_settling && m_planned >= 3) {
        // Both conditions match the cases where plannerReversePass sets the entry speed without
        // looking at the next block.
        const Block& before = m_blocks[m_blocks.size() - 2];
        if (before.entrySpeed == before.maxEntrySpeed || before.nominalLength != 0.0f)
            settleBefore(m_blocks.size() - 2);
    }
}

void TimeConsume::settleBefore(size_t barrier)
{
    // What reversePass, recalcTrapezoids and calculate do to these blocks,
    // in their order: the reverse pass from the barrier (its own step gives
    // the same whatever comes next, and it is taken again later) down to the
    // first open block, never to the list's first block.
    const size_t dropped = m_planned - m_blocks.size();
    // Counts down from the barrier to m_firstOpen inclusive. Block barrier + 1 always exists,
    // since it is the block just pushed.
    for (size_t i = barrier + 1; i-- > m_firstOpen;)
        if (dropped + i >= 1)
            plannerReversePass(m_blocks[i], m_blocks[i + 1]);
    // The barrier block itself stays open, because its exit speed depends on the block after it.
    for (size_t i = m_firstOpen; i < barrier; ++i) {
        Block& block = m_blocks[i];
        const Block& next = m_blocks[i + 1];
        if (block.recalculate || next.recalculate) {
            calcBlockTrapezoid(block, block.entrySpeed / block.nominalSpeed, next.entrySpeed / block.nominalSpeed);
            block.recalculate = 0;
        }
        // Adding in block order keeps the float sum identical to the sum calculate would form
        // without settling.
        addTime(m_settledTime, block);
    }
    m_firstOpen = barrier;
    // The settled blocks' room is used again once they are the larger part.
    if (m_firstOpen >= 4096 && m_firstOpen * 2 >= m_blocks.size()) {
        // Erasing shifts every index, which is why both passes correct by the erased count.
        m_blocks.erase(m_blocks.begin(), m_blocks.begin() + std::ptrdiff_t(m_firstOpen));
        m_firstOpen = 0;
    }
}

// The ramp lengths come from v² = u² + 2as. With nominal 20, initial 10, final 2, a = 800 and a
// distance of 10: the ramp up is 300/1600 = 0.1875, the ramp down is 396/1600 = 0.2475 and the
// plateau is 9.565.
void TimeConsume::calcBlockTrapezoid(Block& block, float entryFactor, float exitFactor)
{
    const float nominal = block.nominalSpeed;
    const float a = block.acceleration;
    const float initial = entryFactor * nominal;
    const float final = exitFactor * nominal;
    float accelerate = 0.0f;
    float decelerate = 0.0f;
    if (a != 0.0f) {
        accelerate = (nominal * nominal - initial * initial) / (2.0f * a);
        decelerate = (final * final - nominal * nominal) / (-2.0f * a);
    }
    float plateau = block.distance - accelerate - decelerate;
    // With the same speeds over 0.3 mm, the plateau is negative. The ramps then meet at (480 - 100
    // + 4)/3200 = 0.12 mm, which is clamped to the block.
    if (plateau < 0.0f) {
        // Too short to reach the nominal speed: accelerate until the two
        // ramps meet.
        accelerate = a != 0.0f ? (2.0f * a * block.distance - initial * initial + final * final) / (4.0f * a) : 0.0f;
        accelerate = std::min(std::max(accelerate, 0.0f), block.distance);
        plateau = 0.0f;
    }
    block.accelerateUntil = accelerate;
    block.decelerateAfter = accelerate + plateau;
    block.initialRate = initial;
    block.finalRate = final;
}

void TimeConsume::plannerReversePass(Block& current, const Block& next)
{
    // A block already at its maximum is left alone and not flagged.
    if (current.entrySpeed == current.maxEntrySpeed)
        return;
    // If the block cannot decelerate from its nominal speed in its own length, its entry becomes
    // the speed from which it can still slow to the next block's entry within its distance.
    // Otherwise it takes the maximum.
    if (current.nominalLength == 0.0f && current.maxEntrySpeed > next.entrySpeed)
        current.entrySpeed = std::min(current.maxEntrySpeed,
                                      std::sqrt(2.0f * current.acceleration * current.distance +
                                                next.entrySpeed * next.entrySpeed));
    else
        current.entrySpeed = current.maxEntrySpeed;
    // Flagged even when the value is unchanged, so the trapezoid is always redone.
    current.recalculate = 1;
}

void TimeConsume::reversePass()
{
    // The first and the last block keep their entry speeds; settled blocks
    // are done.
    if (m_planned < 3)
        return;
    // Starts at the block before the last, which keeps its entry speed, and skips the first block
    // since the reset.
    const size_t dropped = m_planned - m_blocks.size();
    for (size_t i = m_blocks.size() - 1; i-- > m_firstOpen;)
        if (dropped + i >= 1)
            plannerReversePass(m_blocks[i], m_blocks[i + 1]);
}

// Each flagged pair gets a profile from this block's entry to the next block's entry; the last
// block always ends at minimumPlannerSpeed.
void TimeConsume::recalcTrapezoids()
{
    // Nothing to do when every block is settled or none is planned.
    if (m_blocks.size() <= m_firstOpen)
        return;
    for (size_t i = m_firstOpen; i + 1 < m_blocks.size(); ++i) {
        Block& block = m_blocks[i];
        const Block& next = m_blocks[i + 1];
        if (block.recalculate || next.recalculate) {
            calcBlockTrapezoid(block, block.entrySpeed / block.nominalSpeed, next.entrySpeed / block.nominalSpeed);
            block.recalculate = 0;
        }
    }
    Block& last = m_blocks.back();
    calcBlockTrapezoid(last, last.entrySpeed / last.nominalSpeed, minimumPlannerSpeed / last.nominalSpeed);
    last.recalculate = 0;
}

float TimeConsume::calculate()
{
    // The reverse pass must come first, so the trapezoids see the final entry speeds.
    reversePass();
    recalcTrapezoids();
    float time = m_settledTime;
    for (size_t i = m_firstOpen; i < m_blocks.size(); ++i) addTime(time, m_blocks[i]);
    return time;
}

// The time of each ramp is the speed change over a, with the peak and end speeds taken from v² =
// u² + 2as; the plateau is its length over the nominal speed. Starting at 10 with a = 800 over
// 0.1875 mm, the peak is 20 and the ramp takes 0.0125 s.
void TimeConsume::addTime(float& time, const Block& b)
{
    const float a = b.acceleration;
    const float initial = b.initialRate;
    const float final = b.finalRate;
    // Rounding may leave a ramp a hair below zero; it has no length.
    const float peak = std::sqrt(std::max(0.0f, initial * initial + 2.0f * a * b.accelerateUntil));
    const float end = std::sqrt(std::max(0.0f, final * final + 2.0f * a * (b.distance - b.decelerateAfter)));
    if (a > 0.0f)
        time += (peak - initial) / a;
    time += (b.decelerateAfter - b.accelerateUntil) / b.nominalSpeed;
    if (a > 0.0f)
        time += (end - final) / a;
}

} // namespace graph

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GcodeConsume.h"
#include "GcodeParser.h"
#include "PrintFileTestKit.h"
#include "PrintFileWriters.h"
#include "TimeConsume.h"

namespace {

using graph::G1Command;
using graph::GcodeConsume;
using graph::LayerCommand;
using graph::PathCommand;
using graph::TimeConsume;
using zqmesh::Vector3;

G1Command at(float x, float y, float z, double e = 0.0, float feed = 3000.0f, uint8_t extruder = 2)
{
    return G1Command(Vector3(x, y, z), feed, e, extruder, 1);
}

float planTime(const graph::MoveList& moves)
{
    TimeConsume planner;
    planner.reserveBlock(moves.size());
    for (const G1Command& m : moves) planner.plan(m);
    return planner.calculate();
}

// Expected figures are worked by hand from the planner's rules: X and Y
// accelerate at 800 mm/s^2, Z at 100; a block starts from the safe speed
// min(F, 10) and the last one ends at 2 mm/s; a ramp from u to v takes
// (v^2 - u^2) / 2a of length and (v - u) / a of time.
TEST(TimeConsume, PlannedTimes)
{
    struct Case {
        const char* name;
        graph::MoveList moves;
        double seconds;
    };
    const Case cases[] = {
        // Ramps 10 -> 50 (1.5 mm) and 50 -> 2 (1.56 mm) around a plateau at 50.
        {"one 100 mm move along X at F3000", {at(0, 0, 0), at(100, 0, 0)},
         (50 - 10) / 800.0 + (100 - 1.5 - 1.56) / 50 + (50 - 2) / 800.0},
        {"a feed of 0 runs at 2 mm/s", {at(0, 0, 0, 0, 0), at(10, 0, 0, 0, 0)}, 10 / 2.0},
        // 2 mm at 30 mm/s, acceleration 2000: ramps 10 -> 30 (0.2 mm) and 30 -> 2 (0.224 mm).
        {"a 2 mm retraction at F1800", {at(0, 0, 0, 5, 1800), at(0, 0, 0, 3, 1800)},
         (30 - 10) / 2000.0 + (2 - 0.2 - 0.224) / 30 + (30 - 2) / 2000.0},
        // Z at 10 mm/s from 10: no ramp up, 10 -> 2 over 0.48 mm at 100 mm/s^2.
        {"a Z move accelerates at the Z limit", {at(0, 0, 0, 0, 600), at(0, 0, 10, 0, 600)},
         (10 - 0.48) / 10 + (10 - 2) / 100.0},
        {"one move takes no time", {at(5, 5, 5)}, 0.0},
        {"repeated positions add nothing", {at(1, 1, 1), at(1, 1, 1), at(1, 1, 1)}, 0.0},
        // Straight on: the junction runs at 50, so one ramp up and one down.
        {"two moves in line", {at(0, 0, 0), at(100, 0, 0), at(200, 0, 0)},
         (50 - 10) / 800.0 + 98.5 / 50 + 98.44 / 50 + (50 - 2) / 800.0},
        // A right angle: XY jerk |(0,50) - (50,0)| = 70.71 > 20 limits the
        // junction to 50 * 20 / 70.71 = 14.142 (ramp 1.4375 mm each side).
        {"a right angle slows to the jerk limit", {at(0, 0, 0), at(100, 0, 0), at(100, 100, 0)},
         (50 - 10) / 800.0 + (100 - 1.5 - 1.4375) / 50 + (50 - std::sqrt(200.0)) / 800.0 +
             (50 - std::sqrt(200.0)) / 800.0 + (100 - 1.4375 - 1.56) / 50 + (50 - 2) / 800.0},
        // The 0.01 mm block alone could only be entered at sqrt(4 + 16) = 4.47;
        // the reverse pass lets it run at 50 since the next block enters at 50.
        {"a short block in line keeps full speed",
         {at(0, 0, 0), at(100, 0, 0), at(100.01f, 0, 0), at(200.01f, 0, 0)},
         (50 - 10) / 800.0 + 98.5 / 50 + 0.01 / 50 + 98.44 / 50 + (50 - 2) / 800.0},
        // Turning back: the last block enters at 50 * 20 / 100 = 10; the short
        // block may enter at sqrt(2 * 800 * 0.01 + 10^2) = sqrt(116) and slows
        // to 10 along its whole length.
        {"a short block before a reversal slows down",
         {at(0, 0, 0), at(100, 0, 0), at(100.01f, 0, 0), at(0.01f, 0, 0)},
         (50 - 10) / 800.0 + (100 - 1.5 - 1.49) / 50 + (50 - std::sqrt(116.0)) / 800.0 +
             (std::sqrt(116.0) - 10) / 800.0 + (50 - 10) / 800.0 + (100 - 1.5 - 1.56) / 50 + (50 - 2) / 800.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(planTime(c.moves), c.seconds, 1e-4 * (1 + c.seconds)) << c.name;
    }
}

// A long print-like list: lines, short steps, right angles, reversals,
// Z steps, retractions, feed changes and repeated points, deterministic.
graph::MoveList printLike(size_t count)
{
    graph::MoveList moves;
    unsigned seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) & 0xffff;
    };
    float x = 0, y = 0, z = 0.2f;
    double e = 0;
    const float feeds[] = {600, 1800, 3000, 7200, 0};
    for (size_t i = 0; i < count; ++i) {
        const unsigned r = next();
        switch (r % 8) {
        case 0: x += 0.01f * float(r % 7); break;           // a short step
        case 1: x = -x; break;                              // a reversal
        case 2: y += 20.0f; break;                          // a right angle
        case 3: z += 0.05f; break;                          // a layer up
        case 4: e -= 1.0; break;                            // a retraction
        case 5: break;                                      // the same point
        default: x += float(r % 50); y += float(r % 13) - 6.0f; e += 0.05 * (r % 9);
        }
        moves.push_back(G1Command(Vector3(x, y, z), feeds[(r >> 4) % 5], e, 2, 1));
    }
    return moves;
}

// Settling finishes blocks early and drops them; the time must be the very
// same float as planning the whole list, on the worked cases and on long
// lists (over the room at which settled blocks are dropped), also when the
// planner is restarted for the next list.
TEST(TimeConsume, SettlingGivesTheSameTimeInLittleRoom)
{
    std::vector<graph::MoveList> lists = {{at(0, 0, 0), at(100, 0, 0)},
                                          {at(0, 0, 0), at(100, 0, 0), at(100, 100, 0)},
                                          {at(0, 0, 0), at(100, 0, 0), at(100.01f, 0, 0), at(0.01f, 0, 0)},
                                          {at(0, 0, 0), at(100, 0, 0), at(100.01f, 0, 0), at(200.01f, 0, 0)},
                                          printLike(7), printLike(3000), printLike(60000)};
    TimeConsume settling;
    settling.setSettling(true);
    for (const graph::MoveList& moves : lists) {
        SCOPED_TRACE(moves.size());
        settling.restart();
        size_t mostOpen = 0;
        for (const G1Command& m : moves) {
            settling.plan(m);
            mostOpen = std::max(mostOpen, settling.blocks().size());
        }
        EXPECT_EQ(settling.calculate(), planTime(moves));
        if (moves.size() >= 60000) {
            EXPECT_LT(mostOpen, moves.size() / 4);
        }
    }
}

TEST(TimeConsume, BlockRecordsOfAnExtruderOnlyMove)
{
    TimeConsume planner;
    planner.plan(at(0, 0, 0, 5, 1800));
    planner.plan(at(0, 0, 0, 3, 1800));
    ASSERT_EQ(planner.blocks().size(), 1u);
    const TimeConsume::Block& b = planner.blocks()[0];
    EXPECT_FLOAT_EQ(b.distance, 2.0f);
    EXPECT_FLOAT_EQ(b.acceleration, 2000.0f); // 2000 * 2 / 2 stays below the E limit 4000
    EXPECT_FLOAT_EQ(b.nominalSpeed, 30.0f);
    EXPECT_FLOAT_EQ(b.delta[3], -2.0f);
    EXPECT_FLOAT_EQ(b.absDelta[3], 2.0f);
    EXPECT_FLOAT_EQ(b.maxDelta, 2.0f);

    // A reset forgets the position: the next move only gives the start again.
    planner.reset();
    planner.plan(at(50, 0, 0));
    EXPECT_TRUE(planner.blocks().empty());
    planner.plan(at(60, 0, 0));
    EXPECT_EQ(planner.blocks().size(), 1u);
}

TEST(TimeConsume, SpeedLimitScalesTheFeed)
{
    // 60000 mm/min straight up is 1000 mm/s, above Z's 800: the block runs
    // at 800 nominal.
    TimeConsume planner;
    planner.plan(at(0, 0, 0, 0, 60000));
    planner.plan(at(0, 0, 1000, 0, 60000));
    ASSERT_EQ(planner.blocks().size(), 1u);
    EXPECT_FLOAT_EQ(planner.blocks()[0].nominalSpeed, 800.0f);
    EXPECT_FLOAT_EQ(planner.blocks()[0].acceleration, 100.0f);
    // Never reaching 800: up from 10 and down to 2 meet at
    // (2 * 100 * 1000 - 10^2 + 2^2) / (4 * 100) = 499.76 mm.
    const double peak = std::sqrt(100 + 200 * 499.76);
    EXPECT_NEAR(planner.calculate(), (peak - 10) / 100 + (peak - 2) / 100, 1e-3);
}

TEST(GcodeConsume, TimeAndFilamentOfMoveLists)
{
    struct Case {
        const char* name;
        graph::MoveList moves;
        double minutes;
        double filament1;
        double filament2;
    };
    const double oneMove = (50 - 10) / 800.0 + (100 - 1.5 - 1.56) / 50 + (50 - 2) / 800.0;
    const Case cases[] = {
        {"one move: no time, its extrusion as filament", {at(0, 0, 0, 7)}, 0.0, 0.0, 0.007},
        {"extruders are timed apart and added",
         {at(0, 0, 0, 0), at(100, 0, 0, 10), at(0, 0, 0, 0, 3000, 1), at(100, 0, 0, 4, 3000, 1)}, 2 * oneMove / 60,
         0.004, 0.010},
        {"negative extrusion adds neither time nor filament",
         {at(0, 0, 0, 1), at(50, 0, 0, -1), at(100, 0, 0, 3)}, oneMove / 60, 0.0, 0.003},
        // The retraction enters at 20: XY jerk 50 and E jerk 50 allow 20 / 50.
        {"a retraction lowers the filament", {at(0, 0, 0, 5), at(100, 0, 0, 10), at(100, 0, 0, 8)},
         ((50 - 10) / 800.0 + (100 - 1.5 - 1.3125) / 50 + (50 - 20) / 800.0 + (50 - 20) / 2000.0 +
          (2 - 0.525 - 0.624) / 50 + (50 - 2) / 2000.0) /
             60,
         0.0, 0.008},
    };
    for (const Case& c : cases) {
        GcodeConsume record(c.moves);
        EXPECT_NEAR(record.getTimeConsume(), c.minutes, 1e-5) << c.name;
        EXPECT_NEAR(record.getExtrusionConsume(1), c.filament1, 1e-7) << c.name;
        EXPECT_NEAR(record.getExtrusionConsume(2), c.filament2, 1e-7) << c.name;
        EXPECT_NEAR(record.getExtrusionConsume(0), c.filament2, 1e-7) << c.name;
    }
}

TEST(GcodeConsume, LastExtrusionCarriesFromPathToPath)
{
    double lastOther = 3.0;
    double last2 = 10.0;
    float minutes = -1, f1 = -1, f2 = -1;
    GcodeConsume::calculateConsume({at(0, 0, 0, 12), at(1, 0, 0, -5), at(0, 0, 0, 4, 100, 1)}, minutes, f1, f2,
                                   lastOther, last2);
    EXPECT_EQ(minutes, 0.0f); // one move per extruder: starting points only
    EXPECT_NEAR(f2, 0.002, 1e-7);
    EXPECT_NEAR(f1, 0.001, 1e-7);
    EXPECT_EQ(last2, 12.0);
    EXPECT_EQ(lastOther, 4.0);

    // Paths are planned afresh: travel between them adds no time, and the
    // record from layers is the sum over the paths.
    LayerCommand first, second;
    first.paths.emplace_back(0.2f);
    first.paths.back().moves = {at(0, 0, 0, 0), at(100, 0, 0, 2)};
    second.paths.emplace_back(0.2f);
    second.paths.back().moves = {at(500, 500, 5, 2), at(600, 500, 5, 5)};
    second.paths.emplace_back(0.3f);
    second.paths.back().moves = {at(0, 0, 0, 5, 3000, 1), at(100, 0, 0, 6, 3000, 1)};
    GcodeConsume record(std::vector<LayerCommand>{first, second});
    const double oneMove = (50 - 10) / 800.0 + (100 - 1.5 - 1.56) / 50 + (50 - 2) / 800.0;
    EXPECT_NEAR(record.getTimeConsume(), 3 * oneMove / 60, 1e-5);
    EXPECT_NEAR(record.getExtrusionConsume(2), 0.005, 1e-7);
    EXPECT_NEAR(record.getExtrusionConsume(1), 0.006, 1e-7);
}

TEST(GcodeConsume, GivenValuesComeBackUnchanged)
{
    GcodeConsume record(90.5f, 1.25f, 3.5f);
    EXPECT_EQ(record.getTimeConsume(), 90.5f);
    EXPECT_EQ(record.getExtrusionConsume(1), 1.25f);
    EXPECT_EQ(record.getExtrusionConsume(2), 3.5f);
    EXPECT_EQ(record.getExtrusionConsume(0), 3.5f);
}

TEST(GcodeConsume, SamplePrintFromFile)
{
    // The parsed sample: every figure positive and finite, the filament of
    // tool 0 the E advance of its moves.
    printfiles::ScratchDir dir;
    graph::GcodeParser parser;
    std::vector<LayerCommand> layers;
    ASSERT_EQ(parser.loadGcode(dir.write("s.gcode", testkit::samplePrint(5, 0.2)), layers, nullptr, nullptr), 0);
    GcodeConsume record(layers);
    EXPECT_GT(record.getTimeConsume(), 0.0f);
    EXPECT_TRUE(std::isfinite(record.getTimeConsume()));
    // Per layer tool 0 advances 4 + 1 mm, then retracts 2 before G92 E0 (kept
    // continuous by the offset, so the next layer goes on from there).
    EXPECT_NEAR(record.getExtrusionConsume(2), 5 * (5.0 - 2.0) * 0.001, 1e-6);
}

} // namespace

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LayoutTestModels.h"
#include "ModelLayout.h"

namespace {

using graph::LayoutType;
using graph::ModelLayout;
using graph::ModelPtr;
using graph::ModelPtrs;
using graph::Rectangle;
using graphtest::boxModel;
using zqmesh::AABB;
using zqmesh::Vector3;

constexpr float kTolerance = 0.001f;
// Float rounding of coordinates up to a few metres, on top of the tolerance.
constexpr float kRounding = 4e-4f;

AABB movedBox(const ModelPtr& model, const Vector3& offset)
{
    AABB box = model->allAABB();
    box.translate(offset);
    return box;
}

// How far two footprints reach into each other (negative: the gap between them).
float intrusion(const AABB& a, const AABB& b)
{
    const float x = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
    const float y = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
    return std::min(x, y);
}

std::string boxText(const AABB& b)
{
    return "(" + std::to_string(b.min.x) + ", " + std::to_string(b.min.y) + ")-(" + std::to_string(b.max.x) + ", " +
           std::to_string(b.max.y) + ")";
}

// ---- Random plates ----

struct RandomSet {
    ModelPtrs models;
    std::string what;
};

// 2 to 30 boxes anywhere, footprints 5 to 60 mm, heights 1 to 80 mm; about
// one in four repeats an earlier size within 0.001.
RandomSet randomSet(unsigned seed, int count)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> size(5.0f, 60.0f);
    std::uniform_real_distribution<float> height(1.0f, 80.0f);
    std::uniform_real_distribution<float> where(-150.0f, 150.0f);
    std::uniform_real_distribution<float> bottom(-10.0f, 30.0f);
    std::uniform_real_distribution<float> nudge(-0.0009f, 0.0009f);
    std::uniform_int_distribution<int> coin(0, 3);
    RandomSet set;
    std::vector<Vector3> sizes;
    for (int i = 0; i < count; ++i) {
        Vector3 s(size(rng), size(rng), height(rng));
        if (!sizes.empty() && coin(rng) == 0) {
            const Vector3 earlier = sizes[std::uniform_int_distribution<size_t>(0, sizes.size() - 1)(rng)];
            s = Vector3(earlier.x + nudge(rng), earlier.y + nudge(rng), earlier.z + nudge(rng));
        }
        sizes.push_back(s);
        const Vector3 min(where(rng), where(rng), bottom(rng));
        set.models.push_back(boxModel(min, min + s));
    }
    set.what = "seed " + std::to_string(seed) + ", " + std::to_string(count) + " models";
    return set;
}

struct Plate {
    float width;
    float depth;
};
const Plate kPlates[] = {{120.0f, 68.0f}, {200.0f, 200.0f}};
const float kSpacings[] = {0.0f, 3.0f, 6.0f};
constexpr unsigned kSeeds = 40;

void expectNoOverlap(const std::vector<AABB>& boxes, const std::string& what)
{
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_LE(intrusion(boxes[i], boxes[j]), kTolerance + kRounding)
                << what << ": models " << i << " " << boxText(boxes[i]) << " and " << j << " " << boxText(boxes[j]);
        }
}

void expectOnFloor(const std::vector<AABB>& boxes, const std::string& what, size_t except = SIZE_MAX)
{
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (i != except) {
            EXPECT_NEAR(boxes[i].min.z, 0.0f, 1e-4f) << what << ": model " << i;
        }
    }
}

template <class Each> void forEveryPlate(Each each)
{
    for (const Plate& plate : kPlates)
        for (float spacing : kSpacings)
            for (unsigned seed = 0; seed < kSeeds; ++seed) {
                const int count = 2 + static_cast<int>(seed * 7919u % 29u);
                RandomSet set = randomSet(seed * 31u + static_cast<unsigned>(spacing), count);
                set.what += ", plate " + std::to_string(static_cast<int>(plate.width)) + " x " +
                            std::to_string(static_cast<int>(plate.depth)) + ", spacing " +
                            std::to_string(static_cast<int>(spacing));
                each(plate, spacing, set);
            }
}

std::vector<AABB> arranged(const ModelPtrs& models, const std::vector<Vector3>& offsets)
{
    std::vector<AABB> boxes;
    for (size_t i = 0; i < models.size(); ++i) boxes.push_back(movedBox(models[i], offsets[i]));
    return boxes;
}

TEST(ModelLayout, DefaultBlockIsCentredWithoutOverlaps)
{
    int fitting = 0;
    forEveryPlate([&](const Plate& plate, float spacing, const RandomSet& set) {
        std::vector<Vector3> offsets;
        ModelLayout(plate.width, plate.depth).makeLayout(offsets, set.models, graph::LT_DEFAULT, spacing);
        ASSERT_EQ(offsets.size(), set.models.size()) << set.what;
        const std::vector<AABB> boxes = arranged(set.models, offsets);
        expectNoOverlap(boxes, set.what);
        expectOnFloor(boxes, set.what);

        AABB block = AABB::invalid;
        for (const AABB& b : boxes) block.merge(b);
        const Vector3 size = block.getSize();
        // A block wider (deeper) than the plate starts at its left (front) edge.
        if (size.x > plate.width)
            EXPECT_NEAR(block.min.x, -plate.width / 2, kRounding) << set.what;
        else
            EXPECT_NEAR(block.getCenter().x, 0.0f, kRounding) << set.what;
        if (size.y > plate.depth)
            EXPECT_NEAR(block.min.y, -plate.depth / 2, kRounding) << set.what;
        else
            EXPECT_NEAR(block.getCenter().y, 0.0f, kRounding) << set.what;
        if (size.x > plate.width + kTolerance || size.y > plate.depth + kTolerance)
            return;
        ++fitting;
        for (size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_GE(boxes[i].min.x, -plate.width / 2 - kRounding) << set.what << ": model " << i;
            EXPECT_LE(boxes[i].max.x, plate.width / 2 + kRounding) << set.what << ": model " << i;
            EXPECT_GE(boxes[i].min.y, -plate.depth / 2 - kRounding) << set.what << ": model " << i;
            EXPECT_LE(boxes[i].max.y, plate.depth / 2 + kRounding) << set.what << ": model " << i;
        }
    });
    // The random sets must also try the case of a block that fits.
    EXPECT_GT(fitting, 20);
}

TEST(ModelLayout, HighCentreLayoutPutsTheTallestInTheMiddle)
{
    forEveryPlate([&](const Plate& plate, float spacing, const RandomSet& set) {
        std::vector<Vector3> offsets;
        ModelLayout(plate.width, plate.depth).makeLayout(offsets, set.models, graph::LT_HIGH_CENTER, spacing);
        ASSERT_EQ(offsets.size(), set.models.size()) << set.what;
        const std::vector<AABB> boxes = arranged(set.models, offsets);
        expectNoOverlap(boxes, set.what);
        expectOnFloor(boxes, set.what);

        float tallest = 0.0f;
        for (const AABB& b : boxes) tallest = std::max(tallest, b.getSize().z);
        // Heights within the tolerance count as equal: one of them is in the middle.
        bool centred = false;
        for (const AABB& b : boxes)
            if (b.getSize().z >= tallest - kTolerance && std::fabs(b.getCenter().x) <= kRounding &&
                std::fabs(b.getCenter().y) <= kRounding)
                centred = true;
        EXPECT_TRUE(centred) << set.what;
    });
}

TEST(ModelLayout, FixedLayoutKeepsTheLargestAndClearsTheObstacles)
{
    forEveryPlate([&](const Plate& plate, float spacing, const RandomSet& set) {
        // The first third of the set are obstacles, the rest is arranged.
        const size_t split = std::max<size_t>(1, set.models.size() / 3);
        const ModelPtrs fixed(set.models.begin(), set.models.begin() + static_cast<long>(split));
        const ModelPtrs models(set.models.begin() + static_cast<long>(split), set.models.end());
        std::vector<AABB> fixedBoxes;
        for (const ModelPtr& m : fixed) fixedBoxes.push_back(m->allAABB());
        std::vector<Vector3> offsets;
        ModelLayout(plate.width, plate.depth).makeHighFixLayout(offsets, models, fixed, spacing);
        ASSERT_EQ(offsets.size(), models.size()) << set.what;
        const std::vector<AABB> boxes = arranged(models, offsets);

        float largest = 0.0f;
        for (const AABB& b : boxes) largest = std::max(largest, b.getSize().x * b.getSize().x + b.getSize().y * b.getSize().y);
        size_t kept = SIZE_MAX;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const Vector3 s = boxes[i].getSize();
            if (offsets[i] == Vector3::zero && s.x * s.x + s.y * s.y >= largest - kTolerance) {
                kept = i;
                break;
            }
        }
        ASSERT_NE(kept, SIZE_MAX) << set.what << ": no model of the largest footprint stayed";
        expectNoOverlap(boxes, set.what);
        expectOnFloor(boxes, set.what, kept);
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (i == kept)
                continue;
            for (size_t f = 0; f < fixedBoxes.size(); ++f)
                EXPECT_GE(-intrusion(boxes[i], fixedBoxes[f]), spacing - kTolerance - kRounding)
                    << set.what << ": model " << i << " " << boxText(boxes[i]) << " and obstacle " << f << " "
                    << boxText(fixedBoxes[f]);
        }
    });
}

TEST(ModelLayout, GroupFindsAFreePlaceAmongPlacedModels)
{
    forEveryPlate([&](const Plate& plate, float spacing, const RandomSet& set) {
        const ModelLayout layout(plate.width, plate.depth);
        // The placed models are a plate arranged by the default layout.
        const size_t split = std::max<size_t>(1, set.models.size() * 2 / 3);
        const ModelPtrs placed(set.models.begin(), set.models.begin() + static_cast<long>(split));
        const ModelPtrs group(set.models.begin() + static_cast<long>(split), set.models.end());
        std::vector<Vector3> offsets;
        layout.makeLayout(offsets, placed, graph::LT_DEFAULT, spacing);
        for (size_t i = 0; i < placed.size(); ++i) placed[i]->translate(offsets[i], true);

        ModelPtrs theGroup = group.empty() ? ModelPtrs{set.models.back()} : group;
        if (group.empty())
            return;
        Vector3 offset;
        layout.getOptimalPos(offset, placed, theGroup, spacing);
        AABB box = graph::PublicFunc::getModelAABB(theGroup, true);
        box.translate(offset);
        EXPECT_NEAR(box.min.z, 0.0f, 1e-4f) << set.what;
        for (size_t i = 0; i < placed.size(); ++i)
            EXPECT_LE(intrusion(box, placed[i]->allAABB()), kTolerance + kRounding)
                << set.what << ": group " << boxText(box) << " on placed model " << i << " "
                << boxText(placed[i]->allAABB());

        // With nothing placed, the group goes to the middle of the plate.
        layout.getOptimalPos(offset, {}, theGroup, spacing);
        box = graph::PublicFunc::getModelAABB(theGroup, true);
        box.translate(offset);
        EXPECT_NEAR(box.getCenter().x, 0.0f, kRounding) << set.what;
        EXPECT_NEAR(box.getCenter().y, 0.0f, kRounding) << set.what;
        EXPECT_NEAR(box.min.z, 0.0f, 1e-4f) << set.what;
    });
}

// ---- Exact cases ----

enum class Run { Default, HighCentre, Fixed, Group };

struct ExactCase {
    const char* what;
    Run run;
    float width;
    float depth;
    float spacing;
    std::vector<AABB> models; // the models, or the group
    std::vector<AABB> others; // the fixed or the placed models
    std::vector<Vector3> mins; // each model's (the group's) footprint corner afterwards
};

AABB at(float x0, float y0, float z0, float x1, float y1, float z1) { return AABB({x0, y0, z0}, {x1, y1, z1}); }

TEST(ModelLayout, ExactCases)
{
    const std::vector<ExactCase> cases = {
        {"a single model lands centred on the plate", Run::Default, 120, 68, 3,
         {at(30, -10, 5, 40, 0, 15)}, {}, {{-5, -5, 0}}},
        // X = 23 and Y = 23 tie: the second goes to the right; 23 x 10 block.
        {"two 10 x 10 models side by side", Run::Default, 100, 100, 3,
         {at(50, 50, 2, 60, 60, 4), at(-7, 3, -1, 3, 13, 9)}, {}, {{-11.5f, -5, 0}, {1.5f, -5, 0}}},
        // The 9 x 8 strip right of the second model takes the third, with no
        // gap on its far sides (it ends on the block's edge).
        {"a free rectangle exactly as wide as the model takes it", Run::Default, 200, 200, 2,
         {at(0, 0, 0, 20, 20, 5), at(40, 40, 0, 49, 48, 5), at(-40, 40, 0, -31, 48, 5)}, {},
         {{-10, -15, 0}, {-10, 7, 0}, {1, 7, 0}}},
        {"a free rectangle narrower by less than the tolerance takes it too", Run::Default, 200, 200, 2,
         {at(0, 0, 0, 20, 20, 5), at(40, 40, 0, 49.0009f, 48, 5), at(-40, 40, 0, -31, 48, 5)}, {},
         {{-10, -15, 0}, {-10, 7, 0}, {1.0009f, 7, 0}}},
        // The tall one in the middle; the wide one left of it (the first of
        // four places at the same distance), kept the spacing away.
        {"the tallest in the middle", Run::HighCentre, 120, 68, 3,
         {at(0, 0, 0, 30, 30, 5), at(50, 50, 1, 60, 60, 51)}, {}, {{-38, -15, 0}, {-5, -5, 0}}},
        // The nearest place for the third, above the middle, would leave the
        // plate (y up to 39.5 > 34) though a farther one keeps it on.
        {"a place on the plate beats a nearer one off it", Run::HighCentre, 120, 68, 3,
         {at(0, 0, 0, 11, 49, 18), at(0, 0, 0, 60, 18, 65), at(0, 0, 0, 13, 19, 67)}, {},
         {{-44, -24.5f, 0}, {-30, -30.5f, 0}, {-6.5f, -9.5f, 0}}},
        // The largest stays; the gap between it and the obstacle (grown by
        // the spacing) is exactly 6 wide.
        {"a fixed layout gap exactly as wide as the model", Run::Fixed, 0, 0, 2,
         {at(0, 0, 3, 20, 20, 13), at(70, 70, 4, 76, 75, 6)}, {at(30, 0, 0, 40, 10, 10)},
         {{0, 0, 3}, {22, 0, 0}}},
        {"a fixed layout gap narrower by less than the tolerance", Run::Fixed, 0, 0, 2,
         {at(0, 0, 3, 20, 20, 13), at(70, 70, 4, 76.0009f, 75, 6)}, {at(30, 0, 0, 40, 10, 10)},
         {{0, 0, 3}, {22, 0, 0}}},
        // No free room beside a 20 x 10 model: above it when (20 + 20) / width
        // >= (10 + 10) / depth, otherwise to its right.
        {"a 20 x 10 group above a 20 x 10 model", Run::Group, 120, 68, 3,
         {at(5, 5, 2, 25, 15, 8)}, {at(-10, -5, 0, 10, 5, 6)}, {{-10, 8, 0}}},
        {"a 20 x 10 group right of a 20 x 10 model", Run::Group, 200, 40, 3,
         {at(5, 5, 2, 25, 15, 8)}, {at(-10, -5, 0, 10, 5, 6)}, {{13, -5, 0}}},
        // No room between an L of placed models; the corner they leave on
        // the envelope's edge keeps the whole squarer (48 x 48) than going
        // below them (40 x 78).
        {"a border place that keeps the whole squarer", Run::Group, 200, 200, 3,
         {at(0, 0, 2, 35, 35, 7)}, {at(0, 0, 0, 40, 10, 5), at(0, 30, 0, 10, 40, 5)}, {{13, 13, 0}}},
        {"a group with nothing placed goes to the middle", Run::Group, 120, 68, 3,
         {at(5, 5, 2, 25, 15, 8), at(30, 5, 4, 40, 25, 6)}, {}, {{-17.5f, -10, 0}}},
    };
    for (const ExactCase& c : cases) {
        ModelPtrs models;
        ModelPtrs others;
        for (const AABB& b : c.models) models.push_back(boxModel(b.min, b.max));
        for (const AABB& b : c.others) others.push_back(boxModel(b.min, b.max));
        const ModelLayout layout(c.width, c.depth);
        std::vector<AABB> boxes;
        if (c.run == Run::Group) {
            Vector3 offset;
            layout.getOptimalPos(offset, others, models, c.spacing);
            AABB box = graph::PublicFunc::getModelAABB(models, true);
            box.translate(offset);
            boxes.push_back(box);
        } else {
            std::vector<Vector3> offsets;
            if (c.run == Run::Default)
                layout.makeDefaultLayout(offsets, models, c.spacing);
            else if (c.run == Run::HighCentre)
                layout.makeHighCenterLayout(offsets, models, c.spacing);
            else
                layout.makeHighFixLayout(offsets, models, others, c.spacing);
            ASSERT_EQ(offsets.size(), models.size()) << c.what;
            boxes = arranged(models, offsets);
        }
        ASSERT_EQ(boxes.size(), c.mins.size()) << c.what;
        for (size_t i = 0; i < boxes.size(); ++i)
            for (unsigned k = 0; k < 3; ++k)
                EXPECT_NEAR(boxes[i].min[k], c.mins[i][k], 1e-4f) << c.what << ": model " << i << " axis " << k;
    }
}

// ---- Free-list operations ----

using Rects = std::vector<Rectangle>;

std::string rectsText(const Rects& rects)
{
    std::string text;
    for (const Rectangle& r : rects)
        text += "(" + std::to_string(r.minX) + ", " + std::to_string(r.minY) + ", " + std::to_string(r.maxX) + ", " +
                std::to_string(r.maxY) + ") ";
    return text;
}

TEST(ModelLayout, FreeListOperations)
{
    const ModelLayout layout(100, 60);
    struct Split {
        const char* what;
        Rects free;
        Rectangle taken;
        Rects keptFree;
        Rects pieces;
    };
    const Split splits[] = {
        {"a hole in the middle leaves four overlapping sides", {{0, 0, 10, 10}, {20, 0, 30, 10}}, {3, 4, 6, 7},
         {{20, 0, 30, 10}}, {{0, 0, 3, 10}, {6, 0, 10, 10}, {0, 0, 10, 4}, {0, 7, 10, 10}}},
        {"margins within the tolerance leave no sliver", {{0, 0, 10, 10}}, {0.0005f, 2, 10.0005f, 5}, {},
         {{0, 0, 10, 2}, {0, 5, 10, 10}}},
        {"an overlap within the tolerance is none", {{0, 0, 10, 10}}, {9.9995f, 0, 20, 10}, {{0, 0, 10, 10}}, {}},
        {"a taken rectangle over the whole leaves nothing", {{0, 0, 10, 10}}, {-1, -1, 11, 11}, {}, {}},
    };
    for (const Split& c : splits) {
        Rects free = c.free;
        Rects pieces;
        layout.splitRemainingRectangle(free, pieces, c.taken);
        EXPECT_EQ(free, c.keptFree) << c.what << ": " << rectsText(free);
        EXPECT_EQ(pieces, c.pieces) << c.what << ": " << rectsText(pieces);
    }

    struct Merge {
        const char* what;
        Rects free;
        Rects pieces;
        Rects result;
    };
    const Merge merges[] = {
        {"into an empty list", {}, {{0, 0, 5, 5}, {1, 1, 2, 2}}, {{0, 0, 5, 5}}},
        {"a piece inside a free rectangle goes", {{0, 0, 10, 10}}, {{2, 2, 5, 5}}, {{0, 0, 10, 10}}},
        {"inside within the tolerance", {{0, 0, 10, 10}}, {{-0.0005f, 2, 5, 10.0005f}}, {{0, 0, 10, 10}}},
        {"a piece around a free rectangle replaces it", {{20, 20, 30, 30}, {0, 0, 10, 10}}, {{-1, -1, 11, 11}},
         {{20, 20, 30, 30}, {-1, -1, 11, 11}}},
        {"the same width lengthens it", {{0, 0, 10, 10}}, {{0, 5, 10, 20}}, {{0, 0, 10, 20}}},
        {"the same height widens it", {{0, 0, 10, 10}}, {{-5, 0, 5, 10}}, {{-5, 0, 10, 10}}},
        {"another overlap is appended", {{0, 0, 10, 10}}, {{5, 5, 20, 20}}, {{0, 0, 10, 10}, {5, 5, 20, 20}}},
        {"apart is appended", {{0, 0, 10, 10}}, {{10, 0, 20, 10}}, {{0, 0, 10, 10}, {10, 0, 20, 10}}},
    };
    for (const Merge& c : merges) {
        Rects free = c.free;
        layout.updateRemainingRectangle(free, c.pieces);
        EXPECT_EQ(free, c.result) << c.what << ": " << rectsText(free);
    }

    // Too narrow or too low for 5 + 1 unless on the envelope's matching edges.
    Rects free = {{10, 10, 15.5f, 50}, {0, 10, 5.5f, 50},  {10, 10, 50, 15.5f},
                  {10, 94.5f, 50, 100}, {10, 10, 15.9995f, 50}, {94.5f, 10, 100, 50}};
    layout.removeSmallRectangle(free, {0, 0, 5, 5}, {0, 0, 100, 100}, 1);
    EXPECT_EQ(free, (Rects{{0, 10, 5.5f, 50}, {10, 94.5f, 50, 100}, {10, 10, 15.9995f, 50}, {94.5f, 10, 100, 50}}))
        << rectsText(free);

    // The lowest fitting rectangle, the first of those within the tolerance;
    // or the one whose corner is nearest the point.
    const Rects candidates = {{0, 5, 10, 10}, {0, 2.0005f, 20, 20}, {0, 2, 4, 20}, {30, 2, 40, 20}, {1, 1, 9, 3}};
    EXPECT_EQ(layout.insertRemainingRectangle({0, 0, 8, 4}, candidates), 1);
    EXPECT_EQ(layout.insertRemainingRectangle({0, 0, 8.0009f, 4}, candidates), 1);
    EXPECT_EQ(layout.insertRemainingRectangle({0, 0, 50, 4}, candidates), -1);
    EXPECT_EQ(layout.insertRemainingRectangle({0, 0, 8, 4}, candidates, {35, 0}), 3);
    EXPECT_EQ(layout.insertRemainingRectangle({0, 0, 8, 1}, candidates, {0, 0}), 4);
    EXPECT_EQ(layout.insertRemainingRectangle({0, 0, 8, 50}, candidates, {0, 0}), -1);
    EXPECT_EQ(layout.getOptimalRectangle(candidates, {-4, -2, 4, 2}, 1.9995f), (Rects{candidates[1], candidates[3]}));

    // Off the plate (100 x 60 about the origin) only beyond the tolerance.
    const Rectangle r(-5, -5, 5, 5);
    EXPECT_FALSE(layout.isOutOfFrame({45.0009f, 25}, r));
    EXPECT_TRUE(layout.isOutOfFrame({45.002f, 0}, r));
    EXPECT_TRUE(layout.isOutOfFrame({0, -25.002f}, r));
    EXPECT_EQ(layout.expendRectangle({0, 0, 10, 10}, {2, 3, 9}, {11, 0}), Rectangle(0, -3, 13, 10));

    // The group goes the spacing in from the edge away from the envelope's
    // left (front) edge, or from the far edge when on it.
    const Rectangle envelope(-50, -50, 50, 50);
    Rects valid;
    Rects border;
    layout.getValidRectangle(valid, border, {{-50, 0, -20, 30}, {0, 0, 10, 10}, {10, 10, 30, 50}, {20, 20, 40, 40}},
                             {0, 0, 20, 20}, envelope, 3);
    EXPECT_EQ(valid, (Rects{{-50, 0, -20, 30}}));
    EXPECT_EQ(border, (Rects{{10, 10, 30, 50}}));
    float distance = 0.0f;
    EXPECT_EQ(layout.getOptimalPosition(valid, {0, 0, 20, 20}, envelope, 3, distance), zqmesh::Vector2(-33, 13));
    EXPECT_FLOAT_EQ(distance, 33 * 33 + 13 * 13);
    EXPECT_EQ(layout.getOptimalPosition({}, {0, 0, 20, 20}, envelope, 3, distance), zqmesh::Vector2(0, 0));
}

// ---- Sorting with tolerant tests ----

TEST(ModelLayout, TolerantSortsGiveAPermutation)
{
    // Sizes step by 0.0005. Small squares: the diagonals of neighbours tie
    // and those two apart do not. Large squares shrinking while they grow
    // taller: neighbours tie on height and go by footprint, the other way
    // round from models three apart, so the height test turns in circles.
    std::vector<ModelPtrs> lists(2);
    for (int i = 0; i < 200; ++i) {
        const float step = 0.0005f * static_cast<float>(i);
        lists[0].push_back(boxModel({0, 0, 0}, {0.5f + step, 0.5f + step, 1.0f}));
        lists[1].push_back(boxModel({0, 0, 0}, {20.0f - step, 20.0f - step, 10.0f + step}));
    }
    std::mt19937 rng(7);
    for (ModelPtrs& models : lists) {
        std::shuffle(models.begin(), models.end(), rng);
        const std::set<ModelPtr> all(models.begin(), models.end());
        for (auto before : {&graph::ModelSortSizeFunc, &graph::ModelSortHighFunc}) {
            ModelPtrs sorted = models;
            graph::sortByTest(sorted, before);
            EXPECT_EQ(sorted.size(), models.size());
            EXPECT_EQ(std::set<ModelPtr>(sorted.begin(), sorted.end()), all);
            for (size_t i = 1; i < sorted.size(); ++i)
                EXPECT_FALSE(before(sorted[i], sorted[i - 1])) << "position " << i;
        }
        // The layouts sort the same lists without losing or doubling a model.
        for (LayoutType type : {graph::LT_DEFAULT, graph::LT_HIGH_CENTER}) {
            std::vector<Vector3> offsets;
            ModelLayout(120, 68).makeLayout(offsets, models, type, 0.5f);
            ASSERT_EQ(offsets.size(), models.size());
            expectNoOverlap(arranged(models, offsets), "layout type " + std::to_string(type));
        }
    }
    // The circle is real: the height test puts 3 before 0, 0 before 1 and 1 before 2 ...
    const ModelPtr m0 = boxModel({0, 0, 0}, {20.0f, 20.0f, 10.0f});
    const ModelPtr m1 = boxModel({0, 0, 0}, {19.9995f, 19.9995f, 10.0005f});
    const ModelPtr m3 = boxModel({0, 0, 0}, {19.9985f, 19.9985f, 10.0015f});
    EXPECT_TRUE(graph::ModelSortHighFunc(m0, m1));
    EXPECT_TRUE(graph::ModelSortHighFunc(m3, m0));
}

TEST(ModelLayout, SortTestsTieWithinTheTolerance)
{
    struct Row {
        const char* what;
        Vector3 a;
        Vector3 b;
        bool sizeAB;
        bool sizeBA;
        bool highAB;
        bool highBA;
    };
    const Row rows[] = {
        {"larger footprint first", {10, 10, 5}, {5, 5, 5}, true, false, true, false},
        {"diagonals within 0.001 tie", {1, 1, 5}, {1.0002f, 1, 5}, false, false, false, false},
        {"taller first whatever the footprint", {5, 5, 9}, {10, 10, 5}, false, true, true, false},
        {"heights within 0.001 go by footprint", {5, 5, 5.0008f}, {10, 10, 5}, false, true, false, true},
    };
    for (const Row& r : rows) {
        const ModelPtr a = boxModel({0, 0, 0}, r.a);
        const ModelPtr b = boxModel({0, 0, 0}, r.b);
        EXPECT_EQ(graph::ModelSortSizeFunc(a, b), r.sizeAB) << r.what;
        EXPECT_EQ(graph::ModelSortSizeFunc(b, a), r.sizeBA) << r.what;
        EXPECT_EQ(graph::ModelSortHighFunc(a, b), r.highAB) << r.what;
        EXPECT_EQ(graph::ModelSortHighFunc(b, a), r.highBA) << r.what;
    }
}

// ---- What is not there to place ----

TEST(ModelLayout, NothingToPlaceTakesNoRoom)
{
    const ModelLayout layout(100, 100);
    const ModelPtr a = boxModel({0, 0, 0}, {10, 10, 5});
    const ModelPtr b = boxModel({40, 0, 0}, {50, 10, 5});
    const ModelPtr empty = std::make_shared<graphtest::BoxModel>(AABB::invalid);

    // An empty list and an unknown type leave the offsets as they were.
    std::vector<Vector3> offsets{{1, 2, 3}};
    layout.makeLayout(offsets, {}, graph::LT_DEFAULT, 3);
    layout.makeLayout(offsets, {}, graph::LT_HIGH_CENTER, 3);
    layout.makeHighFixLayout(offsets, {}, {a}, 3);
    layout.makeLayout(offsets, {a, b}, static_cast<LayoutType>(2), 3);
    EXPECT_EQ(offsets, (std::vector<Vector3>{{1, 2, 3}}));

    // A null entry and a model without a box get no move and take no room;
    // a negative or broken spacing counts as none.
    for (float spacing : {-5.0f, NAN, 0.0f}) {
        for (LayoutType type : {graph::LT_DEFAULT, graph::LT_HIGH_CENTER}) {
            offsets.clear();
            layout.makeLayout(offsets, {a, nullptr, empty, b}, type, spacing);
            ASSERT_EQ(offsets.size(), 4u);
            EXPECT_EQ(offsets[1], Vector3::zero);
            EXPECT_EQ(offsets[2], Vector3::zero);
            const AABB ma = movedBox(a, offsets[0]);
            const AABB mb = movedBox(b, offsets[3]);
            EXPECT_NEAR(std::max(-intrusion(ma, mb), 0.0f), 0.0f, 1e-5f)
                << "spacing " << spacing << ", type " << type << ": touching, not apart or overlapping";
            EXPECT_LE(intrusion(ma, mb), 1e-5f);
        }
        offsets.clear();
        layout.makeHighFixLayout(offsets, {a, empty, b}, {nullptr, empty}, spacing);
        ASSERT_EQ(offsets.size(), 3u);
        EXPECT_EQ(offsets[0], Vector3::zero);
        EXPECT_EQ(offsets[1], Vector3::zero);
        EXPECT_NEAR(-intrusion(a->allAABB(), movedBox(b, offsets[2])), 0.0f, 1e-5f);
    }

    // A group without a box does not move; nor does a group beside models without one.
    Vector3 offset(1, 2, 3);
    layout.getOptimalPos(offset, {a}, {empty, nullptr}, 3);
    EXPECT_EQ(offset, Vector3::zero);
    layout.getOptimalPos(offset, {empty, nullptr}, {b}, 3);
    EXPECT_EQ(movedBox(b, offset).getCenter(), Vector3(0, 0, 2.5f));
}

} // namespace

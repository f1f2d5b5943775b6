/*
 * Checks how PickContainer keeps its lists of picked models, holes and supports, and its hover
 * object, in step with each object's own picked and hovered flags. Each test starts from a fresh
 * container and fresh PlainModel objects. The results are read back through the container's
 * getters and the objects' status queries.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GraphTestObjects.h"

namespace {

using graph::PickContainer;
using graphtest::PlainModel;

TEST(PickContainer, PicksPerMode)
{
    // One row per pick mode, with models named by letter so a row reads as a short script of
    // picks.
    struct Case {
        const char* what;
        graph::PickMode mode;
        std::string picks;    // models picked in order: A, B, C
        std::string selected; // what the list holds after
    };
    // Traced for "ABA" under toggle: A is added, B is added, then A is picked again and removed,
    // leaving "B".
    const Case cases[] = {
        {"single replaces", graph::PICK_SINGLE, "AB", "B"},
        {"single keeps a picked one", graph::PICK_SINGLE, "ABB", "B"},
        {"toggle removes a picked one", graph::PICK_TOGGLE, "ABA", "B"},
        {"toggle adds", graph::PICK_TOGGLE, "ABC", "ABC"},
        {"add never removes", graph::PICK_ADD, "ABAC", "ABC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh container and fresh models for each row, so picks and flags from one row cannot
        // leak into the next.
        PickContainer picks;
        picks.setPickMode(c.mode);
        std::vector<std::shared_ptr<PlainModel>> models(3);
        for (auto& m : models) m = std::make_shared<PlainModel>();
        // Maps a letter to its model index, 'A' to 0 through 'C' to 2.
        for (char p : c.picks) picks.addModel(models[p - 'A']);
        std::string selected;
        // Letters are collected in list order, so the comparison checks the order of the picks as
        // well as which models are picked.
        for (const graph::ModelPtr& m : picks.getModel())
            for (size_t i = 0; i < models.size(); ++i)
                if (m == models[i])
                    selected += char('A' + i);
        EXPECT_EQ(selected, c.selected);
        // The picked status follows the list.
        for (size_t i = 0; i < models.size(); ++i)
            EXPECT_EQ(models[i]->isPicked(), selected.find(char('A' + i)) != std::string::npos) << char('A' + i);
    }
}

TEST(PickContainer, ClearAndRemove)
{
    PickContainer picks;
    // clearModel reports whether it removed anything, so an empty list gives false.
    EXPECT_FALSE(picks.clearModel());
    auto a = std::make_shared<PlainModel>();
    // A null model is not stored: together with the next two lines the list ends with only a.
    picks.addModel(nullptr);
    picks.addModel(a);
    // Removing a model that was never added leaves the list unchanged.
    picks.removeModel(std::make_shared<PlainModel>());
    EXPECT_EQ(picks.getModel().size(), 1u);
    EXPECT_TRUE(picks.clearModel());
    EXPECT_FALSE(a->isPicked());
    EXPECT_FALSE(picks.clearModel());
}

TEST(PickContainer, Hover)
{
    PickContainer picks;
    auto a = std::make_shared<PlainModel>();
    auto b = std::make_shared<PlainModel>();
    // Hovering null while nothing is hovered is accepted and leaves no hover object.
    picks.setHoverObject(nullptr);
    EXPECT_EQ(picks.hoverObject(), nullptr);
    picks.setHoverObject(a);
    EXPECT_TRUE(a->isHovered());
    // Hovering the same object again keeps its flag set rather than toggling it off.
    picks.setHoverObject(a);
    EXPECT_TRUE(a->isHovered());
    // Moving the hover clears the old object's flag and sets the new one's.
    picks.setHoverObject(b);
    EXPECT_FALSE(a->isHovered());
    EXPECT_TRUE(b->isHovered());
    picks.setHoverObject(nullptr);
    EXPECT_FALSE(b->isHovered());
    EXPECT_EQ(picks.hoverObject(), nullptr);
}

using PickContainerGl = graphtest::SceneGlTest;

TEST_F(PickContainerGl, HolesAndSupportsAndReset)
{
    PickContainer picks;
    auto h1 = std::make_shared<graph::HoleStructure>();
    auto h2 = std::make_shared<graph::HoleStructure>();
    // Holes are held one at a time: adding h2 replaces h1, and h1 is no longer picked.
    picks.addHole(h1);
    picks.addHole(h2);
    EXPECT_EQ(picks.holes(), graph::HolePtrs{h2});
    EXPECT_FALSE(h1->isPicked());
    auto s = graphtest::makeSupport({{0, 0, 5}, {0, 0, 0}});
    picks.addSupport(s);
    auto model = std::make_shared<PlainModel>();
    picks.addModel(model);
    picks.setHoverObject(s);

    // Reset lets go of everything, holes included; statuses stay as they were.
    std::weak_ptr<graph::HoleStructure> watch = h2;
    // Set before reset to show that reset keeps the pick mode.
    picks.setPickMode(graph::PICK_TOGGLE);
    picks.reset();
    EXPECT_TRUE(picks.getModel().empty());
    EXPECT_TRUE(picks.getSupport().empty());
    EXPECT_TRUE(picks.holes().empty());
    EXPECT_EQ(picks.hoverObject(), nullptr);
    EXPECT_TRUE(model->isPicked());
    EXPECT_TRUE(s->isHovered());
    EXPECT_EQ(picks.getPickMode(), graph::PICK_TOGGLE);
    h2.reset();
    EXPECT_TRUE(watch.expired());
}

} // namespace

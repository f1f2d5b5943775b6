// The scene library's folders include one way (docs/design.md lists the
// floors), except for the four pairs below, which run upward by design.

#include <gtest/gtest.h>

#include "IncludeFloors.h"

namespace {

const testkit::FolderFloors& graphFloors()
{
    static const testkit::FolderFloors floors{
        {{"base"}, {"render"}, {"print"}, {"objects"}, {"scene"}, {"meshops"}, {"edit"}, {"project"}},
        {
            {"objects", "scene"}, // objects report their changes to their scene
            {"objects", "edit"},  // the gizmos record their drags as commands
            {"scene", "edit"},    // a mode switch commits the editing stay onto the history
            {"scene", "project"}, // the manager factory makes the model and project managers
        }};
    return floors;
}

} // namespace

TEST(GraphIncludeFloors, IncludesRunDownwardButForTheKnownPairs)
{
    const testkit::SourceTree tree(ZQ_GRAPH_SOURCE_DIR);
    EXPECT_GT(tree.includes().size(), 500u); // the tree was read
    EXPECT_EQ(graphFloors().unplaced(tree), std::vector<std::string>{});
    EXPECT_EQ(tree.duplicateNames(), std::vector<std::string>{});
    EXPECT_EQ(graphFloors().upward(tree), std::vector<std::string>{});
}

// The application's folders include one way: each folder only folders on
// floors below its own (docs/design.md lists them), and no two files include
// each other. A folder that reached one above it could no longer be built,
// read or tested without the folders that use it.

#include <gtest/gtest.h>

#include "IncludeFloors.h"

namespace {

const testkit::FolderFloors& appFloors()
{
    // Lowest first; "" is the root, main.cpp. No pair runs upward.
    static const testkit::FolderFloors floors{{{"back"},
                                               {"back/scene"},
                                               {"back/tasks"},
                                               {"back/printer"},
                                               {"kit"},
                                               {"print", "online"},
                                               {"view"},
                                               {"window"},
                                               {""}},
                                              {}};
    return floors;
}

const testkit::SourceTree& appTree()
{
    static const testkit::SourceTree tree(ZQ_APP_DIR "/src");
    return tree;
}

} // namespace

TEST(AppIncludeFloors, EveryFolderHasAFloorAndEveryFileItsOwnName)
{
    EXPECT_GT(appTree().includes().size(), 500u); // the tree was read
    EXPECT_EQ(appFloors().unplaced(appTree()), std::vector<std::string>{});
    EXPECT_EQ(appTree().duplicateNames(), std::vector<std::string>{});
}

TEST(AppIncludeFloors, IncludesRunDownward)
{
    EXPECT_EQ(appFloors().upward(appTree()), std::vector<std::string>{});
}

TEST(AppIncludeFloors, NoFilesIncludeEachOther)
{
    EXPECT_EQ(testkit::includeLoops(appTree()), std::vector<std::vector<std::string>>{});
}

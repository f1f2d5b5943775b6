/*
 * Checks the include-floor rules on small source trees that writeTree writes under the test temp
 * directory. A SourceTree is read from each tree, and the results of kFloors.upward and
 * kFloors.unplaced, of SourceTree::duplicateNames and of includeLoops are compared with expected
 * lists.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "IncludeFloors.h"

namespace {

namespace fs = std::filesystem;

// A tree of files, each given as its path and its text.
fs::path writeTree(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files)
{
    // Each call removes the folder first, so files from an earlier case or run cannot change the
    // result; every case of the first test reuses the name "upward".
    const fs::path root = fs::path(::testing::TempDir()) / ("floors-" + name);
    fs::remove_all(root);
    for (const auto& [rel, text] : files) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    }
    return root;
}

// low below mid below top; a and b share the middle floor.
const testkit::FolderFloors kFloors{{{"low"}, {"a", "b"}, {"top"}, {""}}, {{"low", "b"}}};

TEST(IncludeFloors, FindsEveryIncludeThatRunsUpward)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        std::vector<std::string> upward;
    };
    // Expected findings read "includer includes target", with paths relative to the tree's root; a
    // case with an empty list expects no upward include at all.
    const Case cases[] = {
        {"downward",
         {{"low/L.h", "#include <vector>\n"},
          {"a/A.h", "#include \"L.h\"\n"},
          {"top/T.cpp", "  #  include \"A.h\"\n#include \"sub/L.h\"\n#include <QObject>\n"},
          {"main.cpp", "#include \"T.h\"\n"},
          {"top/T.h", ""}},
         {}},
        {"upward",
         {{"low/L.cpp", "#include \"L.h\"\n#include \"A.h\"\n"}, {"low/L.h", ""}, {"a/A.h", ""}},
         {"low/L.cpp includes a/A.h"}},
        {"to the root",
         {{"top/T.cpp", "#include \"Main.h\"\n"}, {"Main.h", ""}},
         {"top/T.cpp includes Main.h"}},
        {"beside on one floor",
         {{"a/A.cpp", "#include \"B.h\"\n"}, {"b/B.h", ""}},
         {"a/A.cpp includes b/B.h"}},
        {"allowed pair", {{"low/L.cpp", "#include \"B.h\"\n"}, {"b/B.h", ""}}, {}},
        {"comments and other files",
         {{"low/L.cpp", "// #include \"T.h\"\n#include \"T.txt\"\n"}, {"top/T.h", ""}, {"top/T.txt", ""}},
         {}},
    };
    // SCOPED_TRACE names the failing case, and every tree here is also expected to have no
    // unplaced folder.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testkit::SourceTree tree(writeTree("upward", c.files).string());
        EXPECT_EQ(kFloors.upward(tree), c.upward);
        EXPECT_EQ(kFloors.unplaced(tree), std::vector<std::string>{});
    }
}

TEST(IncludeFloors, NamesFoldersWithoutAFloorAndNamesTakenTwice)
{
    const testkit::SourceTree tree(
        writeTree("unplaced", {{"low/L.h", ""}, {"new/N.cpp", "#include \"L.h\"\n"}, {"a/L.h", ""}})
            .string());
    // "new" appears on no floor; L.h exists in both low and a, so it is reported once as a
    // duplicate name.
    EXPECT_EQ(kFloors.unplaced(tree), std::vector<std::string>{"new"});
    ASSERT_EQ(tree.duplicateNames().size(), 1u);
    EXPECT_EQ(fs::path(tree.duplicateNames()[0]).filename(), "L.h");
}

TEST(IncludeFloors, FindsFilesThatIncludeEachOther)
{
    // X and Y through Z; a header and its own source are one file; W only
    // includes the loop.
    const testkit::SourceTree tree(writeTree("loops", {{"a/X.h", "#include \"Y.h\"\n"},
                                                       {"a/X.cpp", "#include \"X.h\"\n"},
                                                       {"a/Y.cpp", "#include \"Y.h\"\n#include \"Z.h\"\n"},
                                                       {"a/Y.h", ""},
                                                       {"top/Z.h", "#include \"X.h\"\n"},
                                                       {"top/W.cpp", "#include \"X.h\"\n"}})
                                       .string());
    // The one expected loop is given as extensionless paths, so X.h and X.cpp count as a single
    // file, and W.cpp is not listed.
    EXPECT_EQ(testkit::includeLoops(tree), (std::vector<std::vector<std::string>>{{"a/X", "a/Y", "top/Z"}}));
}

} // namespace

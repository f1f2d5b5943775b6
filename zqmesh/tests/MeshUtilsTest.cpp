/*
 * Tests of the MeshUtils helpers: C-string and std::string trimming, splitting and case mapping,
 * path parts, the time string, the log prefix, geometry under a Matrix4, UTF-8 to wide conversion
 * and file stream opening. Each test calls the helpers directly. The stream tests write files
 * under testing::TempDir and remove them afterwards.
 */
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <regex>

#include <gtest/gtest.h>

#include "Maths.h"
#include "MeshUtils.h"

using namespace zqmesh;

namespace {

TEST(MeshUtils, CStringTrimming)
{
    char a[] = "   ab";
    // leftTrim works in place: it returns the same pointer and moves the text to the start of the
    // buffer.
    EXPECT_EQ(MeshUtils::leftTrim(a), a);
    EXPECT_STREQ(a, "ab");
    char empty[] = "";
    EXPECT_STREQ(MeshUtils::leftTrim(empty), "");
    // Bytes of 0x80 and above are not whitespace, so nothing is trimmed here. The same holds at
    // the end of the string for 0xA0.
    char high[] = "\x80  x";
    MeshUtils::leftTrim(high);
    EXPECT_STREQ(high, "\x80  x");
    char longLead[] = " \t\r\n\v\f        a b  \r\n";
    EXPECT_STREQ(MeshUtils::trim(longLead), "a b");
    char allWhite[] = " \t ";
    EXPECT_STREQ(MeshUtils::rightTrim(allWhite), "");
    char highTail[] = "x \xA0";
    EXPECT_STREQ(MeshUtils::rightTrim(highTail), "x \xA0");
    // A null pointer comes back as null from both trim and leftTrim.
    EXPECT_EQ(MeshUtils::trim(static_cast<char*>(nullptr)), nullptr);
    EXPECT_EQ(MeshUtils::leftTrim(nullptr), nullptr);
}

TEST(MeshUtils, StringTrimAndSplit)
{
    std::string s = "  a b  ";
    EXPECT_EQ(&MeshUtils::trim(s), &s);
    EXPECT_EQ(s, "a b");
    std::string white = " \t\n";
    EXPECT_EQ(MeshUtils::trim(white), "");

    auto words = MeshUtils::split("  v 1  2\t3\n");
    EXPECT_EQ(words, (std::vector<std::string>{"v", "1", "2", "3"}));
    EXPECT_TRUE(MeshUtils::split("").empty());
    EXPECT_TRUE(MeshUtils::split(" \r\n ").empty());
    // Case mapping changes only ASCII letters, so the byte 0xE9 is kept.
    EXPECT_EQ(MeshUtils::toUpper("solid Ab\xE9"), "SOLID AB\xE9");
    EXPECT_EQ(MeshUtils::toLower("FACET Normal"), "facet normal");
}

TEST(MeshUtils, PathPartsKeepCaseAndIgnoreDotsInFolders)
{
    struct Case {
        const char* path;
        const char* ext;
        const char* folder;
    } cases[] = {
        {"/x/Model.STL", "stl", "/x"},
        {"/x.y/model", "", "/x.y"},
        {"model", "", "model"},
        {"/Users/A/m.stl", "stl", "/Users/A"},
        {"m.stl", "stl", "m.stl"},
        {"/home/Me/prints.v2/Part.Final.OBJ", "obj", "/home/Me/prints.v2"},
        {"/tmp/", "", "/tmp"},
    };
    // The extension is lower-cased and taken after the last dot of the final component only. The
    // folder is the path without that component, with a trailing slash removed. A path with no
    // slash comes back whole as its own folder.
    for (const auto& c : cases) {
        EXPECT_EQ(MeshUtils::getFileExt(c.path), c.ext) << c.path;
        EXPECT_EQ(MeshUtils::getFilePath(c.path), c.folder) << c.path;
    }
}

TEST(MeshUtils, TimeStringUsesTwelveHourClock)
{
    const std::string t = MeshUtils::getTimeString();
    // Eight date digits, a space, then a 12-hour clock, so hours run 01 to 12 and never 00 or 13
    // and above.
    EXPECT_TRUE(std::regex_match(t, std::regex(R"(\d{8} (0[1-9]|1[0-2]):[0-5]\d:[0-6]\d)"))) << t;
}

TEST(MeshUtils, PrintLogPrefixesSourcePosition)
{
    testing::internal::CaptureStdout();
    MeshUtils::printLog("Reader.cpp", 42, "bad count %d\n", 7);
    // printf-style output may be buffered, so stdout is flushed before the captured text is read.
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[Reader.cpp, 42]: bad count 7\n");
}

TEST(MeshUtils, GeometryUnderMatrix)
{
    Matrix4 m;
    Matrix3 r;
    r.fromAngleAxis(Vector3::unitZ, Math::halfPi);
    // Scale 2 and a quarter turn about Z, then a shift of 10 along x. A model point (x,y,z) goes
    // to (10 - 2y, 2x, 2z).
    m.makeTransform(Vector3(10, 0, 0), Vector3(2, 2, 2), r);

    EXPECT_EQ(MeshUtils::calcAABB({}, m), AABB::invalid);
    // Corners (0,0,0) and (1,1,1) go to (10,0,0) and (8,2,2), so the box spans x from 8 to 10 and
    // reaches z = 2. An empty point list gives AABB::invalid.
    AABB box = MeshUtils::calcAABB({Vector3(0, 0, 0), Vector3(1, 1, 1)}, m);
    EXPECT_NEAR(box.min.x, 8, 1e-5f);
    EXPECT_NEAR(box.max.x, 10, 1e-5f);
    EXPECT_NEAR(box.max.z, 2, 1e-5f);

    // The origin moves like a point, to (10,0,0). Direction (1,0,0) turns to (0,1,0) and comes
    // back at unit length despite the scale of 2.
    Ray ray = MeshUtils::transformRay(Ray(Vector3(0, 0, 0), Vector3(1, 0, 0)), m);
    EXPECT_NEAR(ray.origin.x, 10, 1e-5f);
    EXPECT_NEAR(ray.direction.y, 1, 1e-5f);
    EXPECT_NEAR(ray.direction.length(), 1, 1e-5f);
    Ray still = MeshUtils::transformRay(Ray(Vector3(1, 2, 3), Vector3::zero), m);
    EXPECT_EQ(still.direction, Vector3::zero);

    // World plane x = 12 seen from the model: the model's y = 1 (x = 10 - 2y).
    Plane world(Vector3::unitX, Vector3(12, 0, 0));
    Plane local = MeshUtils::transformPlane(world, m);
    EXPECT_NEAR(local.normal.y, -1, 1e-5f);
    EXPECT_NEAR(local.getDistance(Vector3(0, -1, 0)), 0, 1e-4f);

    Matrix3 nm = MeshUtils::getNormalMatrix(m); // scale has no influence
    // unitX turns to unitY under the quarter turn and keeps length 1.
    Vector3 n = nm * Vector3::unitX;
    EXPECT_NEAR(n.y, 1, 1e-5f);
    EXPECT_NEAR(n.length(), 1, 1e-5f);
}

TEST(MeshUtils, Utf8ToWide)
{
    EXPECT_EQ(MeshUtils::utf8ToWStr("m\xC3\xA9sh \xE2\x82\xAC\xF0\x9F\x98\x80"), L"m\u00E9sh \u20AC\U0001F600");
    // Each invalid byte, and the truncated sequence at the end, becomes one U+FFFD.
    EXPECT_EQ(MeshUtils::utf8ToWStr("a\xFF" "b\xC3"), L"a\uFFFDb\uFFFD");
    EXPECT_EQ(MeshUtils::utf8ToWStr(""), L"");
}

TEST(MeshUtils, OpenFileStreamReportsAndRecovers)
{
    const std::string dir = testing::TempDir();
    std::fstream f;
    // A folder that does not exist makes the open return false and leaves the stream in the fail
    // state.
    EXPECT_FALSE(MeshUtils::openFileStream(f, dir + "/no/such/folder/x.stl", true, true));
    EXPECT_TRUE(f.fail());
    const std::string path = dir + "/zqmesh_open_stream.bin";
    ASSERT_TRUE(MeshUtils::openFileStream(f, path, true, true));
    EXPECT_TRUE(f.good());
    f << "abc";
    ASSERT_TRUE(MeshUtils::openFileStream(f, path, true, false)); // closes the writer first
    std::string text;
    f >> text;
    EXPECT_EQ(text, "abc");
    std::remove(path.c_str());
}

// Whatever the file held before, a write leaves exactly what was written:
// an empty file is written in place, any other is truncated first.
TEST(MeshUtils, OpenForWritingLeavesOnlyWhatIsWritten)
{
    const std::string path = testing::TempDir() + "/zqmesh_open_write.bin";
    struct Row {
        const char* name;
        const char* before; // nullptr: no file
        int mode;
    } rows[] = {
        {"no file", nullptr, 0644},
        {"an empty file", "", 0644},
        {"a longer file", "0123456789", 0644},
        {"an empty file this process may only write", "", 0200},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::remove(path.c_str());
        if (row.before) {
            // Creates the starting content, then sets the file's mode; 0200 gives the owner write
            // permission only.
            std::ofstream(path, std::ios::binary) << row.before;
            ASSERT_EQ(::chmod(path.c_str(), mode_t(row.mode)), 0);
        }
        std::fstream f;
        ASSERT_TRUE(MeshUtils::openFileStream(f, path, true, true));
        f << "abc";
        f.close();
        ASSERT_FALSE(f.fail());
        ::chmod(path.c_str(), 0644);
        std::ifstream in(path, std::ios::binary);
        const std::string held((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Exactly three bytes: for "0123456789", the old tail must be gone rather than left after
        // "abc".
        EXPECT_EQ(held, "abc");
    }
    std::remove(path.c_str());
}

} // namespace

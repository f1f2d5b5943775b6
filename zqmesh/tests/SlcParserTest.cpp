/*
 * Tests SLC slice files end to end. MeshLoader::saveSlcModel and loadSlcModel are used for round
 * trips, transforms, progress and error messages. SlcParser::loadSlc is used directly for header
 * parsing and return codes on damaged input. SlcBuilder writes files by hand in the same byte
 * layout: a header text with its end mark, 256 reserved bytes, a sampling table, and then
 * per-layer records ending in a record whose count is 0xFFFFFFFF. Tests can therefore reach byte
 * offsets and malformed cases that the writer never produces.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "MeshFileTestKit.h"
#include "MeshLoader.h"
#include "SlcParser.h"

using namespace zqmesh;
using namespace meshfiles;

namespace {

using Contour = std::vector<Vector2>;

Contour square(float x, float y, float size)
{
    // The first point is repeated at the end, so each square contour holds 5 points.
    return {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}, {x, y}};
}

// A stack of n layers, layer i holding a square of growing size and, from
// the second layer on, a hole.
std::shared_ptr<slc_data_t> stack(int n, float minZ, float thickness)
{
    // Layer i holds a square of side 10+i and, from layer 1 on, a small square hole as a second
    // contour. Every layer differs, so a reversed or shifted layer order shows up.
    auto data = std::make_shared<slc_data_t>();
    data->minZ = minZ;
    data->thickness = thickness;
    for (int i = 0; i < n; ++i) {
        std::vector<Contour> layer = {square(0, 0, 10.0f + i)};
        if (i > 0)
            layer.push_back({{2, 2}, {2, 4}, {4, 4}, {4, 2}, {2, 2}});
        data->layers.push_back(layer);
    }
    return data;
}

// Appends fields in SLC order onto bytes. Calls must follow the file order: table once, then any
// number of layer or counts calls, then end.
struct SlcBuilder {
    std::string bytes;

    // The default header is 35 bytes. Together with the 256 zero bytes, the sampling table starts
    // at offset 291.
    explicit SlcBuilder(const std::string& header = "-SLCVER 2.0 -UNIT MM -TYPE PART \r\n\x1a")
        : bytes(header + std::string(256, '\0'))
    {
    }
    // Writes the entry count byte, then per entry four floats: minZ, thickness and two zeros. One
    // entry takes 1 + 16 = 17 bytes.
    SlcBuilder& table(float minZ, float thickness, uint8_t entries = 1)
    {
        append(bytes, entries);
        for (int e = 0; e < entries; ++e) {
            append(bytes, minZ);
            append(bytes, thickness);
            append(bytes, 0.0f);
            append(bytes, 0.0f);
        }
        return *this;
    }
    // Per contour this writes the point count, the gap count and then x,y pairs. A nonzero gaps
    // value lets a test build a file the parser rejects.
    SlcBuilder& layer(float z, const std::vector<Contour>& contours, uint32_t gaps = 0)
    {
        append(bytes, z);
        append(bytes, uint32_t(contours.size()));
        for (const auto& c : contours) {
            append(bytes, uint32_t(c.size()));
            append(bytes, gaps);
            for (const auto& p : c) {
                append(bytes, p.x);
                append(bytes, p.y);
            }
        }
        return *this;
    }
    // Writes only a z and a boundary count with no contours after them. This lets a test give a
    // count that is not backed by data.
    SlcBuilder& counts(float z, uint32_t boundaries)
    {
        append(bytes, z);
        append(bytes, boundaries);
        return *this;
    }
    // The 0xFFFFFFFF boundary count marks the end of the layers.
    SlcBuilder& end(float z = 0) { return counts(z, 0xFFFFFFFFu); }
};

TEST(SlcParser, RoundTripWithTheIdentity)
{
    ScratchDir dir;
    const auto data = stack(6, 0.5f, 0.05f);
    ProgressLog saving;
    // Saving reports progress once per layer, so 6 layers give 6 values that end at 100.
    ASSERT_EQ(MeshLoader::saveSlcModel(data, dir.file("s.slc"), Matrix4::identity, ProgressLog::callback, &saving), 0);
    EXPECT_TRUE(saving.growsTo100());
    EXPECT_EQ(saving.values.size(), 6u);

    const std::string bytes = readBytes(dir.file("s.slc"));
    EXPECT_EQ(bytes.substr(0, 35), "-SLCVER 2.0 -UNIT MM -TYPE PART \r\n\x1a");
    EXPECT_EQ(bytes.substr(35, 256), std::string(256, '\0'));
    // Offset 291 = 35 + 256 holds the entry count. minZ and thickness follow at 292 and 296. After
    // the two zero floats at 300 and 304, the first layer starts at 308.
    EXPECT_EQ(bytes[291], 1);
    EXPECT_EQ(readAt<float>(bytes, 292), 0.5f);
    EXPECT_EQ(readAt<float>(bytes, 296), 0.05f);
    EXPECT_EQ(readAt<float>(bytes, 308), 0.5f); // first layer's z
    EXPECT_EQ(readAt<uint32_t>(bytes, bytes.size() - 4), 0xFFFFFFFFu);

    ProgressLog loading;
    auto back = MeshLoader::loadSlcModel(dir.file("s.slc"), ProgressLog::callback, &loading);
    ASSERT_TRUE(back);
    // Reported after each layer by file position, so the end record keeps it below 100.
    ASSERT_EQ(loading.values.size(), 6u);
    for (size_t i = 1; i < loading.values.size(); ++i) EXPECT_GT(loading.values[i], loading.values[i - 1]);
    // The 8-byte end record is read after the last report, so the last value is close to 100
    // without reaching it.
    EXPECT_GT(loading.values.back(), 90);
    EXPECT_LT(loading.values.back(), 100);
    EXPECT_EQ(back->name, dir.file("s.slc"));
    EXPECT_EQ(back->minZ, data->minZ);
    EXPECT_EQ(back->thickness, data->thickness);
    EXPECT_EQ(back->layers, data->layers);
}

TEST(SlcParser, TransformsOnSaving)
{
    ScratchDir dir;
    const auto data = stack(4, 1.0f, 0.25f);

    // A z scale of -1 turns the stack upside down.
    const Matrix4 flip{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1};
    ASSERT_EQ(MeshLoader::saveSlcModel(data, dir.file("f.slc"), flip, nullptr, nullptr), 0);
    auto flipped = MeshLoader::loadSlcModel(dir.file("f.slc"), nullptr, nullptr);
    ASSERT_TRUE(flipped);
    // Flipping z maps the top of the stack, 1 + 4·0.25 = 2, to the new minimum of −2. The layers
    // are then written bottom-up in reverse order.
    EXPECT_FLOAT_EQ(flipped->minZ, -(1.0f + 4 * 0.25f));
    EXPECT_FLOAT_EQ(flipped->thickness, 0.25f);
    ASSERT_EQ(flipped->layers.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(flipped->layers[i], data->layers[3 - i]);

    // A translation moves the points in the plane and the stack in z.
    const Matrix4 moved = Matrix4::translation(Vector3(10, 20, 5));
    ASSERT_EQ(MeshLoader::saveSlcModel(data, dir.file("t.slc"), moved, nullptr, nullptr), 0);
    auto shifted = MeshLoader::loadSlcModel(dir.file("t.slc"), nullptr, nullptr);
    ASSERT_TRUE(shifted);
    // minZ 1 + 5 = 6. The x,y translation moves every contour point by (10,20).
    EXPECT_FLOAT_EQ(shifted->minZ, 6.0f);
    ASSERT_EQ(shifted->layers.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        for (size_t c = 0; c < data->layers[i].size(); ++c)
            for (size_t p = 0; p < data->layers[i][c].size(); ++p)
                EXPECT_EQ(shifted->layers[i][c][p], data->layers[i][c][p] + Vector2(10, 20));

    // Layer z values are accumulated from the new minimum; the end record carries the next one.
    const std::string bytes = readBytes(dir.file("t.slc"));
    EXPECT_EQ(readAt<float>(bytes, 308), 6.0f);
    // The end record sits in the last 8 bytes. Its z is 6 plus four thicknesses, which is 7.
    EXPECT_EQ(readAt<float>(bytes, bytes.size() - 8), 6.0f + 0.25f + 0.25f + 0.25f + 0.25f);
}

TEST(SlcParser, EmptyStackWritesHeaderTableAndEndRecord)
{
    ScratchDir dir;
    auto data = std::make_shared<slc_data_t>();
    data->minZ = 2;
    data->thickness = 0.1f;
    ASSERT_EQ(MeshLoader::saveSlcModel(data, dir.file("e.slc"), Matrix4::identity, nullptr, nullptr), 0);
    // 35 header bytes + 256 reserved + 17 table + 8 end record. An empty stack writes no layer
    // bytes.
    EXPECT_EQ(readBytes(dir.file("e.slc")).size(), 35u + 256 + 17 + 8);
    auto back = MeshLoader::loadSlcModel(dir.file("e.slc"), nullptr, nullptr);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->layers.empty());
    EXPECT_EQ(back->minZ, 2.0f);
}

TEST(SlcParser, Headers)
{
    ScratchDir dir;
    struct Case {
        std::string header;
        int result;
        // Lengths are multiplied by this when read: 1 for MM and 25.4 for INCH or a missing unit.
        float scale; // of the stored numbers, when read
    } cases[] = {
        {"-SLCVER 2.0 -UNIT MM -TYPE PART \r\n\x1a", 0, 1.0f},
        {"-SLCVER 2.0 -UNIT INCH -TYPE SUPPORT\r\n\x1a", 0, 25.4f},
        {"-SLCVER 2.0 -TYPE PART\r\n\x1a", 0, 25.4f}, // no unit: inch
        {"-SLCVER 2.0 -UNIT MM -EXTENTS 0,10 0,10 0,5 -PACKAGE Other\r\n\x1a", 0, 1.0f},
        {"-SLCVER 1.0 -UNIT MM\r\n\x1a", -2, 0},
        {"-SLCVER 2.0 -UNIT CM\r\n\x1a", -2, 0},
        {"-SLCVER 2.0 -UNIT mm\r\n\x1a", -2, 0},
        {"-SLCVER 2.0 -TYPE SHELL\r\n\x1a", -2, 0},
        {"-SLCVER\r\n\x1a", -2, 0}, // the end mark is a token too: "\x1a" is no version
        {"lonely\r\n\x1a", 0, 25.4f},
        {"-SLCVER 2.0 -UNIT MM -TYPE PART" + std::string(2100, ' ') + "\r\n\x1a", -2, 0},
        {"-SLCVER 2.0 -UNIT MM \n\x1a", -2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header.substr(0, 40));
        // A single-layer file behind each header. Point 2 of square(1,2,1) is (2,3), and its
        // scaled value checks the unit.
        writeBytes(dir.file("h.slc"), SlcBuilder(c.header).table(0.1f, 0.01f).layer(0.1f, {square(1, 2, 1)}).end().bytes);
        SlcParser parser;
        slc_data_t data;
        EXPECT_EQ(parser.loadSlc(data, dir.file("h.slc"), nullptr, nullptr), c.result);
        if (c.result != 0)
            continue;
        EXPECT_FLOAT_EQ(data.minZ, 0.1f * c.scale);
        EXPECT_FLOAT_EQ(data.thickness, 0.01f * c.scale);
        ASSERT_EQ(data.layers.size(), 1u);
        EXPECT_FLOAT_EQ(data.layers[0][0][2].x, 2.0f * c.scale);
        EXPECT_FLOAT_EQ(data.layers[0][0][2].y, 3.0f * c.scale);
    }
}

TEST(SlcParser, DamagedFiles)
{
    ScratchDir dir;
    const Contour sq = square(0, 0, 1);
    // Two layers, one with one square and one with two. The cases below cut or alter this file at
    // chosen places.
    const std::string good = SlcBuilder().table(0, 0.1f).layer(0, {sq}).layer(0.1f, {sq, sq}).end().bytes;
    struct Case {
        const char* what;
        std::string bytes;
        int result;
        // Layers already parsed before a failure stay in data, so layersKept shows how far the
        // parser got.
        size_t layersKept;
    } cases[] = {
        {"whole", good, 0, 2},
        {"two sampling entries", SlcBuilder().table(0, 0.1f, 2).layer(0, {sq}).end().bytes, -3, 0},
        {"gaps", SlcBuilder().table(0, 0.1f).layer(0, {sq}).layer(0.1f, {sq}, 1).end().bytes, -4, 1},
        {"no end record", good.substr(0, good.size() - 8), -5, 2},
        {"cut inside the points", good.substr(0, good.size() - 20), -5, 1},
        {"cut inside the table", good.substr(0, 35 + 256 + 5), -5, 0},
        {"cut inside the reserved bytes", good.substr(0, 100), -5, 0},
        {"boundary count past the file", SlcBuilder().table(0, 0.1f).counts(0, 0x7FFFFFFF).end().bytes, -5, 0},
        {"vertex count past the file",
         [] {
             SlcBuilder b;
             b.table(0, 0.1f).counts(0, 1);
             append(b.bytes, uint32_t(0xFFFFFFF0u));
             append(b.bytes, uint32_t(0));
             return b.end().bytes;
         }(),
         -5, 0},
        {"empty file", std::string(), -2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(dir.file("d.slc"), c.bytes);
        SlcParser parser;
        slc_data_t data;
        EXPECT_EQ(parser.loadSlc(data, dir.file("d.slc"), nullptr, nullptr), c.result);
        EXPECT_EQ(data.layers.size(), c.layersKept);
        // loadSlcModel must print the failure line on every failure, and nothing on success.
        testing::internal::CaptureStdout();
        EXPECT_EQ(bool(MeshLoader::loadSlcModel(dir.file("d.slc"), nullptr, nullptr)), c.result == 0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.result == 0 ? "" : "load slc model fail!\n");
    }
}

TEST(SlcParser, ContoursThatEncloseNothingAreLeftOut)
{
    ScratchDir dir;
    const Contour sq = square(0, 0, 1);
    writeBytes(dir.file("c.slc"),
               SlcBuilder().table(0, 0.1f).layer(0, {{}, sq, {{5, 5}}, {{1, 1}, {2, 2}}}).layer(0.1f, {}).layer(0.2f, {{}}).end().bytes);
    auto data = MeshLoader::loadSlcModel(dir.file("c.slc"), nullptr, nullptr);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->layers.size(), 3u);
    ASSERT_EQ(data->layers[0].size(), 2u);
    EXPECT_EQ(data->layers[0][0], sq);
    EXPECT_EQ(data->layers[0][1].size(), 2u);
    EXPECT_TRUE(data->layers[1].empty()); // a layer without boundaries stays
    EXPECT_TRUE(data->layers[2].empty());
}

TEST(SlcParser, FailuresOfTheEntry)
{
    ScratchDir dir;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(MeshLoader::loadSlcModel(dir.file("m.stl"), nullptr, nullptr));
    // The extension is checked before any file is opened, for both loading and saving.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unsupport slc file ext (stl)\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(MeshLoader::saveSlcModel(stack(1, 0, 1), dir.file("m.obj"), Matrix4::identity, nullptr, nullptr), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unsupport slc file ext (obj)\n");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(MeshLoader::loadSlcModel(dir.file("missing.slc"), nullptr, nullptr));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Fail To Open slc File(" + dir.file("missing.slc") + ")!\nload slc model fail!\n");

    const std::string full = dir.fullDisk("full.slc");
    ASSERT_FALSE(full.empty());
    // A 2000-layer stack must fail to save at this path with −1.
    EXPECT_EQ(MeshLoader::saveSlcModel(stack(2000, 0, 1), full, Matrix4::identity, nullptr, nullptr), -1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(MeshLoader::saveSlcModel(stack(2, 0, 1), dir.file("no/dir.slc"), Matrix4::identity, nullptr, nullptr), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fail To Open slc File(" + dir.file("no/dir.slc") + ")!\n");
}

} // namespace

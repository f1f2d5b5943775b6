/*
 * Tests ZlgParser::loadZlg and MeshLoader::loadZlgModel on files that ZlgFile from ZlgTestFiles
 * builds and writes into a ScratchDir. A written three-disc file must read back with its header
 * bytes, chosen preview, layer fields and unscrambled codes intact. Variants cover zero layers, a
 * padded short code, text, the multiplier at offset 60 and key 0. Damaged copies, each made by
 * patching one field with put, must either be refused with -1 and a "zlg read fail" line on
 * stdout, or accepted with a stated layer count. The last test covers file extensions and paths.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Maths.h"
#include "MeshFileTestKit.h"
#include "MeshLoader.h"
#include "ZlgParser.h"
#include "ZlgTestFiles.h"
#include "ZlgTestImages.h"

using namespace zqmesh;
using namespace meshfiles;
using namespace zlgfiles;

namespace {

TEST(ZlgParser, WrittenFileReadsBack)
{
    ScratchDir dir;
    const ZlgFile f = threeDiscs();
    const std::string bytes = f.build();
    writeBytes(dir.file("plate.zlg"), bytes);

    auto data = MeshLoader::loadZlgModel(dir.file("plate.zlg"), nullptr, nullptr);
    ASSERT_TRUE(data);
    // The first 216 bytes of the file are the header, and the loaded struct must equal them byte
    // for byte.
    EXPECT_EQ(std::memcmp(&data->header, bytes.data(), 216), 0);
    EXPECT_EQ(data->header.resolutionX, 64u);
    EXPECT_EQ(data->header.resolutionY, 40u);
    EXPECT_EQ(data->header.key, Math::zlgScrambleKey);
    EXPECT_TRUE(data->text.empty());
    // The preview kept is the one named at +44, the larger second one.
    EXPECT_EQ(data->previewWidth, 40);
    EXPECT_EQ(data->previewHeight, 30);
    EXPECT_EQ(data->preview, f.preview2);
    std::vector<uint16_t> picture(40 * 30);
    // The kept preview must decode into exactly 40 x 30 pixels.
    EXPECT_TRUE(Math::convertZlgToRGB565(picture.data(), data->preview.data(), int(data->preview.size()), 40 * 30));

    ASSERT_EQ(data->layers.size(), 3u);
    for (size_t j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        const ZlgLayer& layer = data->layers[j];
        // Expected z steps of 0.05 and exposures of 40, 40 and 8 are the values threeDiscs writes.
        EXPECT_FLOAT_EQ(layer.z, (j + 1) * 0.05f);
        EXPECT_EQ(layer.exposure, j < 2 ? 40.0f : 8.0f);
        EXPECT_EQ(layer.reserved, 0);
        EXPECT_EQ(layer.data, f.codes[j]); // unscrambled, padding gone
        // The decoded layer is the disc: its white area shrinks with the radius.
        Bytes image(64 * 40);
        // Decoding the stored code must equal the reference decode of the code that was written,
        // which shows the stored code was unscrambled exactly.
        EXPECT_TRUE(Math::decompressZlgData(image.data(), layer.data.data(), int(layer.data.size()), int(image.size())));
        EXPECT_EQ(image, zlgimages::referenceDecode(f.codes[j], 64 * 40));
        // Row 20, column 32 is the image centre and must be white inside the disc, while the
        // corner stays black.
        EXPECT_EQ(image[20 * 64 + 32], 255);
        EXPECT_EQ(image[0], 0);
    }
}

TEST(ZlgParser, LayerCountsPaddingAndText)
{
    ScratchDir dir;
    {
        SCOPED_TRACE("no layers");
        ZlgFile f = threeDiscs();
        f.codes.clear();
        writeBytes(dir.file("empty.zlg"), f.build());
        ZlgData data;
        // 0 is the success result; with no layers the preview must still be read.
        ASSERT_EQ(ZlgParser::loadZlg(dir.file("empty.zlg"), data), 0);
        EXPECT_TRUE(data.layers.empty());
        EXPECT_EQ(data.preview, f.preview2);
    }
    {
        SCOPED_TRACE("a code of 10 bytes");
        ZlgFile f;
        f.codes = {{0x80, 5, 0xFC, 7, 0x81, 2, 3, 4, 5, 6}};
        const std::string bytes = f.build();
        // 36 is one table record, matching the 36-byte record stride used later, and the 10-byte
        // code takes 12 bytes with its padding.
        EXPECT_EQ(bytes.size(), 216u + 32 + 32 + 36 + 12);
        writeBytes(dir.file("ten.zlg"), bytes);
        ZlgData data;
        ASSERT_EQ(ZlgParser::loadZlg(dir.file("ten.zlg"), data), 0);
        ASSERT_EQ(data.layers.size(), 1u);
        EXPECT_EQ(data.layers[0].data, f.codes[0]);
    }
    {
        SCOPED_TRACE("text");
        ZlgFile f = threeDiscs();
        f.text = "hello";
        writeBytes(dir.file("text.zlg"), f.build());
        ZlgData data;
        ASSERT_EQ(ZlgParser::loadZlg(dir.file("text.zlg"), data), 0);
        // The text comes back with its terminating null, six bytes in all.
        EXPECT_EQ(data.text, std::string("hello\0", 6));
        EXPECT_EQ(data.layers.size(), 3u);
    }
    {
        SCOPED_TRACE("multiplier 2");
        ZlgFile f = threeDiscs();
        f.codes.push_back(f.codes[0]); // four records, stated as 2 x 2
        std::string bytes = f.build();
        // The layer count at offset 8 and the multiplier at offset 60, both 2, ask for four
        // records, which the fourth pushed code supplies.
        put(bytes, 8, int32_t(2));
        put(bytes, 60, int32_t(2));
        writeBytes(dir.file("twice.zlg"), bytes);
        ZlgData data;
        ASSERT_EQ(ZlgParser::loadZlg(dir.file("twice.zlg"), data), 0);
        EXPECT_EQ(data.layers.size(), 4u);
        EXPECT_EQ(data.layers[3].data, f.codes[0]);
    }
    {
        SCOPED_TRACE("key 0 stores layers unscrambled");
        ZlgFile f = threeDiscs();
        f.key = 0;
        writeBytes(dir.file("plain.zlg"), f.build());
        ZlgData data;
        ASSERT_EQ(ZlgParser::loadZlg(dir.file("plain.zlg"), data), 0);
        EXPECT_EQ(data.layers[1].data, f.codes[1]);
    }
}

TEST(ZlgParser, DamagedFilesAreRefused)
{
    ScratchDir dir;
    const std::string good = threeDiscs().build();
    // The layer table offset is read from 52 and the preview offset from 44, so the cases can
    // patch fields inside them.
    const uint32_t table = readAt<uint32_t>(good, 52);
    const uint32_t preview = readAt<uint32_t>(good, 44);
    // Each call copies the good file and patches one field, leaving the rest valid.
    auto edited = [&](size_t offset, auto value) {
        std::string b = good;
        put(b, offset, value);
        return b;
    };
    // A result of -1 means refusal; for accepted files, layers is the expected count. A negative
    // count or a zero multiplier loads with no layers. A count and multiplier of 65536 each make
    // 2^32 and are refused. In a record, +12 is the offset, +16 the length and +20 the high word
    // of the offset. A negative text length is ignored and keeps all three layers.
    struct Case {
        const char* what;
        std::string bytes;
        int result;
        size_t layers;
    } cases[] = {
        {"whole", good, 0, 3},
        {"truncated inside the last layer", good.substr(0, good.size() - 3), -1, 0},
        {"shorter than the header", good.substr(0, 100), -1, 0},
        {"empty", std::string(), -1, 0},
        {"negative layer count", edited(8, int32_t(-3)), 0, 0},
        {"multiplier 0", edited(60, int32_t(0)), 0, 0},
        {"layer count past the table", edited(8, int32_t(4)), -1, 0},
        {"count times multiplier past 32 bits", [&] {
             std::string b = edited(8, int32_t(65536));
             put(b, 60, int32_t(65536));
             return b;
         }(),
         -1, 0},
        {"table offset past the file", edited(52, uint32_t(0xFFFFFF00u)), -1, 0},
        {"preview header past the file", edited(44, uint32_t(good.size() - 8)), -1, 0},
        {"preview words past the file", edited(preview + 12, int32_t(1 << 30)), -1, 0},
        {"negative preview length", edited(preview + 12, int32_t(-2)), -1, 0},
        {"negative preview width", edited(preview, int32_t(-40)), -1, 0},
        {"layer offset past the file", edited(table + 36 + 12, uint32_t(good.size())), -1, 0},
        {"layer offset beyond 4 GiB", edited(table + 36 + 20, uint32_t(1)), -1, 0},
        {"layer length past the file", edited(table + 16, uint32_t(0x7FFFFFFF)), -1, 0},
        {"text past the file", [&] {
             std::string b = edited(116, uint32_t(good.size() - 2));
             put(b, 120, int32_t(5));
             return b;
         }(),
         -1, 0},
        {"negative text length", edited(120, int32_t(-5)), 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(dir.file("d.zlg"), c.bytes);
        ZlgData data;
        // Stdout is captured so the refusal message can be checked.
        testing::internal::CaptureStdout();
        EXPECT_EQ(ZlgParser::loadZlg(dir.file("d.zlg"), data), c.result);
        const std::string out = testing::internal::GetCapturedStdout();
        if (c.result != 0)
            EXPECT_EQ(out.rfind("zlg read fail", 0), 0u) << out;
        else
            EXPECT_EQ(data.layers.size(), c.layers);
        // The loader entry must succeed exactly when loadZlg does.
        EXPECT_EQ(bool(MeshLoader::loadZlgModel(dir.file("d.zlg"), nullptr, nullptr)), c.result == 0);
    }

    // Many records naming one block cannot make the reader take more memory
    // than the file holds.
    ZlgFile f;
    // Two hundred 4000-byte codes make a large table to patch.
    f.codes.assign(200, Bytes(4000, 0x42));
    std::string bytes = f.build();
    const uint32_t t = readAt<uint32_t>(bytes, 52);
    const uint32_t first = readAt<uint32_t>(bytes, t + 12);
    for (int j = 0; j < 200; ++j) {
        // Every record is pointed at the first block with a length reaching four bytes short of
        // the file's end, so each one is in bounds alone while together they claim far more than
        // the file holds.
        put(bytes, t + 36 * j + 12, first);
        put(bytes, t + 36 * j + 16, uint32_t(bytes.size() - first - 4));
    }
    writeBytes(dir.file("same.zlg"), bytes);
    ZlgData data;
    testing::internal::CaptureStdout();
    // The reader must refuse such a file with exactly one failure line.
    EXPECT_EQ(ZlgParser::loadZlg(dir.file("same.zlg"), data), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "zlg read fail\n");
}

TEST(ZlgParser, EntryAndPaths)
{
    ScratchDir dir;
    writeBytes(dir.file("plate.stl"), threeDiscs().build());
    testing::internal::CaptureStdout();
    // A .stl extension is refused before reading, with a message naming the extension.
    EXPECT_FALSE(MeshLoader::loadZlgModel(dir.file("plate.stl"), nullptr, nullptr));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "unsupport zlg file ext (stl)\n");
    EXPECT_FALSE(MeshLoader::loadZlgModel(dir.file("missing.zlg"), nullptr, nullptr));
    ZlgData data;
    // An empty path must fail with -1.
    EXPECT_EQ(ZlgParser::loadZlg("", data), -1);

    writeBytes(dir.file("UPPER.ZLG"), threeDiscs().build());
    // An upper-case .ZLG extension is accepted, so the extension check ignores case.
    EXPECT_TRUE(MeshLoader::loadZlgModel(dir.file("UPPER.ZLG"), nullptr, nullptr));
}

} // namespace

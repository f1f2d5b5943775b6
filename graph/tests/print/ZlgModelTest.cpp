// The sliced-layer preview over layer data made with the codec: layer
// images row by row whatever their width, the header as stored, the preview
// picture, and indices and resolutions that cannot be shown.

#include <QImage>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Maths.h"
#include "ZlgData.h"
#include "ZlgModel.h"
#include "ZlgTestImages.h"

using zqmesh::Math;

namespace {

// Compresses one image with the codec. The buffer starts at the size zlgCompressBound gives for
// the pixel count and is cut to the length written. With grey false, the layer test expects the
// pixels back as 0 or 255 only.
std::vector<uint8_t> encode(const zlgimages::Image& img, bool grey)
{
    std::vector<uint8_t> out(size_t(Math::zlgCompressBound(int64_t(img.pixels.size()))));
    int length = 0;
    EXPECT_TRUE(Math::compressZlgData(out.data(), length, img.pixels.data(), int(img.pixels.size()), img.width, grey));
    out.resize(size_t(length));
    return out;
}

// A file of `images.size()` layers at the images' resolution.
std::shared_ptr<zqmesh::ZlgData> fileOf(const std::vector<zlgimages::Image>& images, bool grey)
{
    auto data = std::make_shared<zqmesh::ZlgData>();
    // The header is zeroed as raw bytes first, padding included, so the byte-for-byte comparison
    // with headerInfo compares only bytes this code set.
    std::memset(&data->header, 0, sizeof(data->header));
    data->header.magic = zqmesh::ZlgHeader::magicWord;
    data->header.version = 2;
    // Count and resolution come from the vector and its first image, so the vector must not be
    // empty and the other images are taken to have the first one's size.
    data->header.layerCount = int32_t(images.size());
    data->header.resolutionX = uint32_t(images[0].width);
    data->header.resolutionY = uint32_t(images[0].height);
    data->header.layerHeight = 0.05f;
    // Set non-zero so the byte comparison of the header also covers these fields.
    data->header.reserved64 = 0x00FF00FFu;
    data->header.timing[4] = 150.0f;
    for (size_t j = 0; j < images.size(); ++j) {
        zqmesh::ZlgLayer layer;
        // Layer j gets z = 0.05 × (j + 1), exposure 40 for the first layer and 8 + j after it.
        // Layer 2 therefore has z 0.15 and exposure 10.
        layer.z = 0.05f * float(j + 1);
        layer.exposure = j < 1 ? 40.0f : 8.0f + float(j);
        layer.data = encode(images[j], grey);
        data->layers.push_back(std::move(layer));
    }
    return data;
}

// Rows of the image without Qt's padding.
std::vector<uint8_t> rowsOf(const QImage& image)
{
    std::vector<uint8_t> out;
    // Qt aligns each scan line in memory, so only width bytes of each row are copied. For a width
    // of 7 grey pixels, this skips the padding byte at the end of each row.
    for (int y = 0; y < image.height(); ++y) out.insert(out.end(), image.constScanLine(y), image.constScanLine(y) + image.width());
    return out;
}

// Source pixels as the preview stores them: the top bits of each channel.
uint16_t rgb565(uint32_t p)
{
    // Keeps the five top bits of each channel: red goes to bits 11-15, green to 6-10 and blue to
    // 0-4, with bit 5 left 0. For 0xFF102030 this gives 2 << 11 | 4 << 6 | 6 = 0x1106.
    const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return uint16_t((r >> 3) << 11 | (g >> 3) << 6 | (b >> 3));
}

} // namespace

TEST(ZlgModel, LayersHeaderAndIndices)
{
    // Two-level discs are kept exactly; the grey ramp as the codec rounds it.
    const int w = 64, h = 40;
    const std::vector<zlgimages::Image> images = {zlgimages::discs(w, h, {{{20, 20, 12}}}),
                                                  zlgimages::discs(w, h, {{{30, 18, 9}, {50, 30, 6}}}),
                                                  zlgimages::discs(w, h, {{{40, 10, 7}}})};
    // A model with no data set reports no layers and no info for any index.
    graph::ZlgModel empty;
    EXPECT_EQ(empty.layerCount(), 0u);
    graph::ZlgLayerInfo none;
    EXPECT_FALSE(empty.layerInfo(0, none));

    auto data = fileOf(images, false);
    graph::ZlgModelPtr model = std::make_shared<graph::ZlgModel>();
    model->setData(data);
    EXPECT_EQ(model->layerCount(), 3u);

    graph::ZlgLayerInfo info;
    ASSERT_TRUE(model->layerInfo(2, info));
    EXPECT_FLOAT_EQ(info.z, 0.15f);
    EXPECT_FLOAT_EQ(info.exposure, 10.0f);
    ASSERT_EQ(info.image.format(), QImage::Format_Grayscale8);
    ASSERT_EQ(info.image.size(), QSize(w, h));
    std::vector<uint8_t> expected = images[2].pixels;
    // Coded with grey false, the layer comes back two-level: each source pixel below 128 becomes 0
    // and the rest become 255.
    for (auto& p : expected) p = p < 128 ? 0 : 255;
    EXPECT_EQ(rowsOf(info.image), expected);

    // Past the end: false, the record left as it was.
    const QImage before = info.image;
    // Index 3 is one past the last of three layers.
    EXPECT_FALSE(model->layerInfo(3, info));
    EXPECT_FLOAT_EQ(info.z, 0.15f);
    EXPECT_EQ(info.image, before);

    zqmesh::ZlgLayer layer;
    ASSERT_TRUE(model->layerData(1, layer));
    EXPECT_EQ(layer.data, data->layers[1].data);
    EXPECT_FLOAT_EQ(layer.z, 0.1f);
    // A marker value, so the check below sees whether the failing call touched the layer.
    layer.z = 77.0f;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(model->layerData(3, layer));
    // The failure message names the index and the layer count.
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Layer 3 of 3"), std::string::npos);
    EXPECT_EQ(layer.z, 77.0f);

    // The header comes back byte for byte, fields nobody reads included.
    const zqmesh::ZlgHeader header = model->headerInfo();
    EXPECT_EQ(std::memcmp(&header, &data->header, sizeof(header)), 0);
}

TEST(ZlgModel, ImageWidthsDecodeWithoutSkew)
{
    // Rows of 1442 and 1441 grey pixels: Qt pads the second to 1444 bytes.
    for (int width : {1442, 1441, 7}) {
        SCOPED_TRACE(width);
        const int height = 23;
        const zlgimages::Image img = zlgimages::noise(width, height, unsigned(width), 40);
        // Both layers are coded with grey true and compared with referenceDecode's width × height
        // bytes, so row padding left in the decode would show as a growing shift.
        auto data = fileOf({img, zlgimages::ramp(width, height)}, true);
        graph::ZlgModel model;
        model.setData(data);
        for (unsigned j = 0; j < 2; ++j) {
            graph::ZlgLayerInfo info;
            ASSERT_TRUE(model.layerInfo(j, info));
            EXPECT_EQ(rowsOf(info.image), zlgimages::referenceDecode(data->layers[j].data, width * height)) << j;
        }
    }
}

TEST(ZlgModel, ImagesThatCannotBeShown)
{
    const zlgimages::Image img = zlgimages::discs(32, 16, {{{10, 8, 5}}});
    struct Case {
        const char* name;
        uint32_t width, height;
        int cut; // bytes taken off the layer's code
    };
    // 2^20 × 2^20 is 2^40 pixels. Cutting 3 bytes ends the code early. 32 × 17 asks for 544 pixels
    // from code that holds 32 × 16 = 512.
    const Case cases[] = {
        {"2^20 x 2^20", 1u << 20, 1u << 20, 0},
        {"zero width", 0, 16, 0},
        {"zero height", 32, 0, 0},
        {"code that stops short", 32, 16, 3},
        {"larger image than the code", 32, 17, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = fileOf({img}, true);
        data->header.resolutionX = c.width;
        data->header.resolutionY = c.height;
        // A cut of 0 leaves the layer's code whole.
        data->layers[0].data.resize(data->layers[0].data.size() - size_t(c.cut));
        graph::ZlgModel model;
        model.setData(data);
        graph::ZlgLayerInfo info;
        // Set to -1 so any field written by a failing call would show.
        info.z = -1;
        EXPECT_FALSE(model.layerInfo(0, info));
        EXPECT_EQ(info.z, -1.0f);
        // A refused layer leaves both the record's numbers and its image untouched.
        EXPECT_TRUE(info.image.isNull());
    }
}

TEST(ZlgModel, PreviewPictures)
{
    for (auto size : {std::make_pair(45, 31), std::make_pair(200, 125), std::make_pair(1, 1)}) {
        SCOPED_TRACE(std::to_string(size.first) + " x " + std::to_string(size.second));
        const int w = size.first, h = size.second;
        // Bands of flat colour (long runs) and a diagonal of changing colours.
        std::vector<uint32_t> argb(size_t(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                argb[size_t(y) * w + x] = x == y ? 0xFF000000u | uint32_t(x * 5) << 16 | uint32_t(y * 3 % 256)
                                                 : 0xFF000000u | uint32_t((y / 8) * 40 % 256) << 8 | 0x30u;
        auto data = std::make_shared<zqmesh::ZlgData>();
        data->previewWidth = w;
        data->previewHeight = h;
        // Room for one word per pixel during the conversion, then cut to the number of words it
        // wrote.
        data->preview.resize(argb.size());
        int words = 0;
        Math::convertRGB888ToZlg(data->preview.data(), words, argb.data(), int(argb.size()));
        data->preview.resize(size_t(words));
        graph::ZlgModel model;
        model.setData(data);
        QImage image;
        ASSERT_TRUE(model.previewImage(image));
        ASSERT_EQ(image.format(), QImage::Format_RGB16);
        ASSERT_EQ(image.size(), QSize(w, h));
        int wrong = 0;
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const uint16_t*>(image.constScanLine(y));
            for (int x = 0; x < w; ++x) wrong += row[x] != rgb565(argb[size_t(y) * w + x]);
        }
        // Every pixel must equal rgb565 of its source, so the only loss allowed is the cut to five
        // bits per channel.
        EXPECT_EQ(wrong, 0);
    }
    // A size its words cannot fill (the size comes from the file) is refused
    // before any picture is made.
    auto big = std::make_shared<zqmesh::ZlgData>();
    big->previewWidth = 30000;
    big->previewHeight = 30000;
    big->preview = {0x1234 | 0x0020, 0x3FFF, 0x4301};
    graph::ZlgModel refused;
    // The model keeps the shared pointer, so sizes changed on big after setData are the ones
    // previewImage reads.
    refused.setData(big);
    QImage kept(3, 3, QImage::Format_RGB16);
    // The refused call leaves the target image at its 3 × 3 size.
    EXPECT_FALSE(refused.previewImage(kept));
    EXPECT_EQ(kept.size(), QSize(3, 3));
    big->previewWidth = 4097;
    big->previewHeight = 1;
    // The same three words pass at 4097 × 1 and fail at 4098 × 1. The check therefore compares the
    // size with the pixels these words fill, not with a fixed cap.
    EXPECT_TRUE(refused.previewImage(kept));
    EXPECT_EQ(kept.size(), QSize(4097, 1));
    big->previewWidth = 4098;
    EXPECT_FALSE(refused.previewImage(kept));

    graph::ZlgModel none;
    QImage image;
    // No data, and data without a preview, both give false.
    EXPECT_FALSE(none.previewImage(image));
    auto data = std::make_shared<zqmesh::ZlgData>();
    none.setData(data);
    EXPECT_FALSE(none.previewImage(image));
}

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zqmesh {

// Header of a sliced-layer file (.zlg): the first 216 bytes, little-endian.
// The slicing driver writes every field; the reader interprets the layer
// count and its multiplier, the offsets of the preview header and of the
// layer table, the key word and the text block, and keeps the rest as read.
struct ZlgHeader {
    static constexpr uint32_t magicWord = 0xBD3C7AC8u;

    uint32_t magic;            // +0
    uint32_t version;          // +4, 2
    int32_t layerCount;        // +8
    uint32_t attachLayerCount; // +12
    uint32_t reserved16;       // +16, 1
    uint32_t attachLayerCount2; // +20, the attach layer count again
    uint32_t resolutionX;      // +24, pixels
    uint32_t resolutionY;      // +28
    float layerHeight;         // +32, mm
    float baseExposure;        // +36, s
    float attachExposure;      // +40, s
    uint32_t previewOffset;    // +44, header of the preview the reader keeps (the second, larger one)
    uint32_t smallPreviewOffset; // +48, header of the first preview
    uint32_t layerTableOffset; // +52
    uint32_t printTime;        // +56, whole seconds
    int32_t layerCountMultiplier; // +60, records = layerCount * this; 1
    uint32_t reserved64;       // +64, 0x00FF00FF
    uint32_t reserved68[3];    // +68
    float projectionX;         // +80, mm
    float projectionY;         // +84, mm
    float buildHeight;         // +88, mm
    uint32_t key;              // +92, key word of the layer scrambler
    uint32_t encoding;         // +96, 2: grey levels
    uint32_t reserved100;      // +100, 76
    uint32_t reserved104[3];   // +104
    uint32_t textOffset;       // +116, optional text block (0 when none)
    int32_t textLength;        // +120
    uint32_t reserved124[3];   // +124
    float timing[5];           // +136, 5, 65, 5, 65, 150
    uint32_t reserved156[15];  // +156
};
static_assert(sizeof(ZlgHeader) == 216, "the file header is 216 bytes");

// Header of one preview, as the file holds it; all zero for no preview.
struct ZlgPreviewHeader {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t offset = 0; // position of the words: the header's own position + 32
    uint32_t length = 0; // bytes of words
    uint32_t unused[4] = {0, 0, 0, 0};
};
static_assert(sizeof(ZlgPreviewHeader) == 32, "a preview header is 32 bytes");

// One 36-byte record of the layer table, as the file holds it.
struct ZlgLayerRecord {
    float z;             // +0, top of the layer, mm
    float exposure;      // +4, s
    int32_t reserved;    // +8, 0
    uint32_t offsetLow;  // +12, file offset of the layer's block
    uint32_t length;     // +16, bytes of code before padding to a multiple of 4
    uint32_t offsetHigh; // +20
    uint32_t unused[3];  // +24
};
static_assert(sizeof(ZlgLayerRecord) == 36, "a layer record is 36 bytes");

// One layer as read: its grey run-length code, unscrambled and without the
// padding (decode with Math::decompressZlgData).
struct ZlgLayer {
    float z = 0.0f;
    float exposure = 0.0f;
    int32_t reserved = 0;
    std::vector<uint8_t> data;
};

// A sliced-layer file as read by ZlgParser. Held through a shared pointer.
struct ZlgData {
    ZlgHeader header{};
    // The optional text block with one zero character after it; empty when the file has none.
    std::string text;
    int32_t previewWidth = 0;
    int32_t previewHeight = 0;
    // The preview's words as stored (decode with Math::convertZlgToRGB565).
    std::vector<uint16_t> preview;
    std::vector<ZlgLayer> layers;
};

} // namespace zqmesh

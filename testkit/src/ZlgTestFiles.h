/*
 * Builds sliced-layer files in memory for the reader and viewer tests. ZlgFile holds the settings,
 * the preview words and the per-layer codes, and build() writes them at fixed byte offsets into
 * one string. compress and previewWords produce those codes and words through the mesh library's
 * codec, and threeDiscs combines all of them into one ready-made three-layer file.
 */
#pragma once

// Sliced-layer (".zlg") files for the reader and viewer tests, laid out byte
// by byte as the slicing driver writes them, with layer codes and preview
// words made by the mesh library's codec.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Maths.h"
#include "ZlgData.h"
#include "ZlgTestImages.h"

namespace zlgfiles {

using Bytes = std::vector<uint8_t>;

// Copies the value's bytes in host byte order; memcpy never grows the string, so offset +
// sizeof(T) must lie within its current size.
template <typename T>
inline void put(std::string& bytes, size_t offset, const T& value)
{
    std::memcpy(&bytes[offset], &value, sizeof(T));
}

// A sliced-layer file laid out as the slicing driver writes it: header,
// preview 1 (header + words), preview 2, layer table, then each layer's code
// padded to whole words and scrambled.
struct ZlgFile {
    uint32_t resolutionX = 64;
    uint32_t resolutionY = 40;
    float layerHeight = 0.05f;
    uint32_t key = zqmesh::Math::zlgScrambleKey;
    std::vector<uint16_t> preview1, preview2;
    int preview1Width = 0, preview1Height = 0, preview2Width = 0, preview2Height = 0;
    std::vector<Bytes> codes;
    std::string text; // appended after the layers when not empty

    std::string build() const
    {
        // The header is a fixed block of 216 zero bytes, so every field not written below reads as
        // zero.
        std::string file(216, '\0');
        put(file, 0, zqmesh::ZlgHeader::magicWord);
        put(file, 4, uint32_t(2));
        put(file, 8, uint32_t(codes.size()));
        put(file, 16, uint32_t(1));
        put(file, 24, resolutionX);
        put(file, 28, resolutionY);
        put(file, 32, layerHeight);
        put(file, 36, 8.0f);
        put(file, 40, 40.0f);
        put(file, 60, uint32_t(1));
        put(file, 64, uint32_t(0x00FF00FF));
        put(file, 92, key);
        put(file, 96, uint32_t(2));
        put(file, 100, uint32_t(76));
        const float timing[5] = {5, 65, 5, 65, 150};
        std::memcpy(&file[136], timing, sizeof(timing));

        // Appends a 32-byte preview header and then two bytes per word, and returns the header's
        // own offset. An empty preview still gets a header, with zero width, height and data
        // offset, so the offsets that follow stay predictable; e.g. the first preview's header
        // sits at 216 and its words start at 248.
        auto addPreview = [&](const std::vector<uint16_t>& words, int w, int h) {
            const uint32_t at = uint32_t(file.size());
            std::string head(32, '\0');
            put(head, 0, uint32_t(words.empty() ? 0 : w));
            put(head, 4, uint32_t(words.empty() ? 0 : h));
            put(head, 8, uint32_t(words.empty() ? 0 : at + 32));
            put(head, 12, uint32_t(words.size() * 2));
            file += head;
            file.append(reinterpret_cast<const char*>(words.data()), words.size() * 2);
            return at;
        };
        // Preview 1 is written first because preview 2's offset depends on preview 1's size; the
        // header stores preview 1's offset at 48 and preview 2's at 44.
        put(file, 48, addPreview(preview1, preview1Width, preview1Height));
        put(file, 44, addPreview(preview2, preview2Width, preview2Height));
        const uint32_t table = uint32_t(file.size());
        put(file, 52, table);
        // The table is reserved as zeros, 36 bytes per layer, before any code is appended, so each
        // record can be filled in as its code block lands at the file's end.
        file.append(36 * codes.size(), '\0');

        for (size_t j = 0; j < codes.size(); ++j) {
            const uint64_t at = file.size();
            const size_t record = table + 36 * j;
            // Layer j's height is (j + 1) * layerHeight, e.g. 0.15 for the third layer at the
            // default 0.05; the first two records get 40.0f and the rest 8.0f.
            put(file, record + 0, float(j + 1) * layerHeight);
            put(file, record + 4, j < 2 ? 40.0f : 8.0f);
            // The 64-bit offset is split into a low word at 12 and a high word at 20; the size at
            // 16 is the unpadded code length.
            put(file, record + 12, uint32_t(at));
            put(file, record + 16, uint32_t(codes[j].size()));
            put(file, record + 20, uint32_t(at >> 32));
            Bytes block = codes[j];
            // Pads to whole words with 0x5C before scrambling, e.g. a 13-byte code becomes 16
            // bytes, so the scrambler always sees full words.
            block.resize((block.size() + 3) / 4 * 4, 0x5C);
            zqmesh::Math::encrypteDecrypteData(block.data(), int(block.size()), key, int(j), 76);
            file.append(reinterpret_cast<const char*>(block.data()), block.size());
        }
        // The text offset and size are written only when there is text; otherwise both fields stay
        // zero.
        if (!text.empty()) {
            put(file, 116, uint32_t(file.size()));
            put(file, 120, int32_t(text.size()));
            file += text;
        }
        return file;
    }
};

inline Bytes compress(const zlgimages::Image& img)
{
    // The buffer is sized by the library's bound for this many pixels and then trimmed to the n
    // bytes the codec reports; a failed compression only marks the test as failed.
    Bytes out(size_t(zqmesh::Math::zlgCompressBound(int64_t(img.pixels.size()))));
    int n = 0;
    EXPECT_TRUE(zqmesh::Math::compressZlgData(out.data(), n, img.pixels.data(), int(img.pixels.size()), img.width, true));
    out.resize(size_t(n));
    return out;
}

inline std::vector<uint16_t> previewWords(int w, int h, uint32_t seed)
{
    std::vector<uint32_t> pixels(size_t(w) * h);
    // Colours are opaque and change every 7 pixels, shifted by the seed; e.g. seed 1 gives
    // 0xFF010305 for pixels 0 to 6 and 0xFF02060A from pixel 7 on.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | ((i / 7 + seed) * 0x010305u & 0xFFFFFFu);
    std::vector<uint16_t> words(pixels.size());
    int n = 0;
    zqmesh::Math::convertRGB888ToZlg(words.data(), n, pixels.data(), int(pixels.size()));
    // The converter reports how many words it wrote, and the vector is trimmed to that count.
    words.resize(size_t(n));
    return words;
}

// Three layers of shrinking discs, 64 x 40, with both previews.
inline ZlgFile threeDiscs()
{
    ZlgFile f;
    // One centred disc per layer, with radii 18, 12.5 and 6.25, each compressed separately.
    for (double r : {18.0, 12.5, 6.25}) f.codes.push_back(compress(zlgimages::discs(64, 40, {{{32, 20, r}}})));
    f.preview1 = previewWords(20, 12, 1);
    f.preview1Width = 20;
    f.preview1Height = 12;
    f.preview2 = previewWords(40, 30, 2);
    f.preview2Width = 40;
    f.preview2Height = 30;
    return f;
}

} // namespace zlgfiles

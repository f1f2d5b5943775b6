/*
 * Tests the ZLG layer codec, its scrambler and the RGB preview codec in Math, using fixed cases
 * and reference functions from ZlgTestImages. The encode and decode helpers wrap the compressor
 * and decompressor with pre-filled buffers and guard bytes, so a wrong length or a stray write
 * fails the check. Table-driven cases pin exact byte streams. Synthetic and random images then
 * require the fast code to equal referenceEncode and referenceDecode, and the box encoder to equal
 * the whole-image encoder. They also require round trips to stay within fixed loss bounds. The
 * scrambler is checked to undo itself and against referenceScramble, and preview words against
 * toPreviewWord.
 */
#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Maths.h"
#include "ZlgTestImages.h"

using namespace zqmesh;
using namespace zlgimages;

namespace {

using Bytes = std::vector<uint8_t>;

// Sizes the output by zlgCompressBound and fills it with 0xEE so unwritten bytes stand out. n
// starts at -1, so a call that never sets it fails the lower bound; the code must be between 1 and
// input size plus one bytes, and is trimmed to n before return.
Bytes encode(const Bytes& in, int width, bool grey)
{
    Bytes out(size_t(Math::zlgCompressBound(int64_t(in.size()))), 0xEE);
    int n = -1;
    EXPECT_TRUE(Math::compressZlgData(out.data(), n, in.data(), int(in.size()), width, grey));
    EXPECT_GE(n, 1);
    EXPECT_LE(n, int(in.size()) + 1);
    out.resize(size_t(n));
    return out;
}

// Decodes into exactly outLen bytes; the guard is checked and dropped before returning, so results
// compare directly with expected images.
Bytes decode(const Bytes& code, int outLen)
{
    // A guard byte after the image catches any write past it.
    Bytes out(size_t(outLen) + 1, 0xA5);
    EXPECT_TRUE(Math::decompressZlgData(out.data(), code.data(), int(code.size()), outLen));
    EXPECT_EQ(out.back(), 0xA5);
    out.pop_back();
    return out;
}

TEST(ZlgCodec, GreyEncoderCases)
{
    // Each case names an input, its row width, the grey flag and the exact code both encoders must
    // give. Worked trace, width 3: positions where k % 3 is 0 or 1 (row start or row middle, 3 / 2
    // = 1) open a new entry, so seven white pixels give an opening 0x00, then level bytes at 1, 3,
    // 4 and 6, each followed by a count of 1 where position 2 or 5 joins. The trailing 0 is the
    // pending run left by pixel 6.
    struct Case {
        const char* what;
        Bytes in;
        int width;
        bool grey;
        Bytes code;
    } cases[] = {
        {"one pixel", {5}, 1, true, {0x80, 0}},
        {"all black, width 8, two rows", Bytes(16, 0), 8, true, {0x80, 3, 0x80, 3, 0x80, 3, 0x80, 3}},
        {"10 then 12 stay in one run", {10, 10, 12}, 100, true, {0x80, 2}},
        {"10 then 13 open a new level", {10, 13}, 100, true, {0x80, 0x86, 0}},
        {"without grey 0..127 count as 0 and 128..255 as 255", {0, 127, 128, 255, 100}, 100, false, {0x80, 1, 0xFC, 1, 0x80, 0}},
        {"the same with grey: 128 joins 127", {0, 127, 128, 255, 100}, 100, true, {0x80, 0xBD, 1, 0xFC, 0xB0, 0}},
        {"300 pixels in one run", Bytes(301, 0), 602, true, {0x80, 125, 125, 50}},
        {"125 joining pixels leave an empty pending run", Bytes(126, 7), 1000, true, {0x80, 125, 0}},
        {"a white first pixel starts with 0x00", {200, 200, 200}, 10, true, {0x00, 2}},
        {"the first pixel is compared unmapped", {2, 0, 0, 3}, 100, false, {0x80, 3}},
        {"a first pixel of 3 does not take black runs", {3, 0, 0}, 100, false, {0x80, 0x80, 1}},
        {"width 1 makes every pixel a level", {9, 9, 9}, 1, true, {0x80, 0x84, 0x84, 0}},
        {"width 3 restarts at each row start and middle", Bytes(7, 255), 3, true, {0x00, 0xFC, 1, 0xFC, 0xFC, 1, 0xFC, 0}},
    };
    // SCOPED_TRACE labels every failure with the case text, and both the fast encoder and the
    // reference are held to the same table.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(encode(c.in, c.width, c.grey), c.code);
        EXPECT_EQ(referenceEncode(c.in.data(), int(c.in.size()), c.width, c.grey), c.code);
    }

    // Zero or negative lengths and a zero width must be refused before the output count is
    // written, which the untouched value 42 proves.
    uint8_t out[4] = {};
    int untouched = 42;
    const uint8_t in[1] = {1};
    EXPECT_FALSE(Math::compressZlgData(out, untouched, in, 0, 8, true));
    EXPECT_FALSE(Math::compressZlgData(out, untouched, in, -3, 8, true));
    EXPECT_FALSE(Math::compressZlgData(out, untouched, in, 1, 0, true));
    EXPECT_EQ(untouched, 42);
}

TEST(ZlgCodec, GreyDecoderCases)
{
    // Each case gives a code stream, the image length to fill and the exact pixels both decoders
    // must produce.
    struct Case {
        const char* what;
        Bytes code;
        int outLen;
        Bytes image;
    } cases[] = {
        {"a final 0 writes nothing past the image", {0x80, 0}, 1, {0}},
        {"a final 0 with room left draws one white pixel", {0x80, 0}, 3, {0, 255, 0}},
        {"a stream longer than the image fills it and stops", {0xFC, 100, 100, 0x80, 3}, 5, {255, 255, 255, 255, 255}},
        {"a white first pixel and its run", {0x00, 2}, 4, {255, 255, 255, 0}},
        {"levels map back to greys", {0xBE, 1, 0x81, 0xFB}, 4, {127, 127, 2, 252}},
        {"levels above 124 are white", {0xFD, 0xFE, 0xFF}, 3, {255, 255, 255}},
        {"a run before any level repeats black", {3, 0xFC}, 4, {0, 0, 0, 255}},
        {"empty stream", {}, 3, {0, 0, 0}},
    };
    // Fast and reference decoders are compared with the same expected image, and decode also
    // checks that the byte just past outLen is never written.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decode(c.code, c.outLen), c.image);
        EXPECT_EQ(referenceDecode(c.code, c.outLen), c.image);
    }
    // Nothing to write and nowhere to write it.
    EXPECT_TRUE(Math::decompressZlgData(nullptr, nullptr, 0, 0));
    // A non-empty stream with a positive length but no output buffer must be refused.
    const uint8_t code[2] = {0x80, 0};
    EXPECT_FALSE(Math::decompressZlgData(nullptr, code, 2, 10));
    // The output is cleared first, whatever it held.
    Bytes dirty(6, 0x77);
    // Same stream as the second table case: black, white for the final 0 with room left, and zeros
    // in the rest, proving the 0x77 bytes were cleared.
    EXPECT_TRUE(Math::decompressZlgData(dirty.data(), code, 2, 6));
    EXPECT_EQ(dirty, (Bytes{0, 255, 0, 0, 0, 0}));
}

// Requires the fast encoder and decoder to match the references byte for byte on every image, in
// both grey and mono modes.
TEST(ZlgCodec, FastEncoderAndDecoderEqualTheRules)
{
    // Besides discs, a ramp and noise, widths 1 and 2 make nearly every pixel a row start or
    // middle, and the all-white 300 x 3 image tests long white runs.
    std::vector<Image> images = {
        discs(640, 360, {{{120, 100, 60}}, {{400, 200, 90.5}}, {{600, 340, 30}}}),
        ramp(500, 40),
        noise(333, 77, 1, 2),
        noise(256, 64, 2, 1),
        noise(97, 31, 3, 40),
        noise(1, 500, 4, 3),
        noise(2, 300, 5, 3),
        Image{300, 3, Bytes(900, 255)},
    };
    // A fixed seed keeps any failing random image reproducible.
    std::mt19937 rng(7);
    for (int i = 0; i < 20; ++i) {
        // Widths 1 to 700 and heights 1 to 9 give many short rows with varied row-middle
        // positions.
        Image img{1 + int(rng() % 700), 1 + int(rng() % 9), {}};
        img.pixels.resize(size_t(img.width) * img.height);
        // Kind 0 is full-range random bytes, kind 1 is black with about one pixel in five white,
        // and kind 2 is values 250 to 255 that sit near white.
        const int kind = i % 3;
        for (auto& p : img.pixels) p = uint8_t(kind == 0 ? rng() : (kind == 1 ? (rng() % 5 ? 0 : 255) : 250 + rng() % 6));
        images.push_back(img);
    }
    for (size_t i = 0; i < images.size(); ++i) {
        const Image& img = images[i];
        for (bool grey : {true, false}) {
            SCOPED_TRACE(testing::Message() << "image " << i << " width " << img.width << (grey ? " grey" : " mono"));
            const int len = int(img.pixels.size());
            const Bytes code = encode(img.pixels, img.width, grey);
            // ASSERT stops the test at the first mismatch, so the trace names the first image that
            // differs.
            ASSERT_EQ(code, referenceEncode(img.pixels.data(), len, img.width, grey));
            // The decoders are compared on the fast encoder's own code, which the previous line
            // has shown equal to the reference code.
            ASSERT_EQ(decode(code, len), referenceDecode(code, len));
        }
    }
}

TEST(ZlgCodec, BoxEncoderEqualsTheWholeImage)
{
    // Images that are zero outside a box: the encoder told the box gives the
    // same code without reading past it. Boxes inside, across the edges,
    // empty, or the whole image; contents of noise, mono and near-grey runs.
    std::mt19937 rng(11);
    // Box corners start up to 10 columns and 3 rows outside the image and spans reach past its far
    // edges, so boxes may be inside, crossing an edge, or empty.
    for (int i = 0; i < 60; ++i) {
        const int width = 1 + int(rng() % 300), height = 1 + int(rng() % 40);
        Math::ZlgBox box{int(rng() % (width + 20)) - 10, int(rng() % (height + 6)) - 3, 0, 0};
        box.x1 = box.x0 + int(rng() % (width + 10));
        box.y1 = box.y0 + int(rng() % (height + 4));
        // Every tenth image uses the whole image as its box.
        if (i % 10 == 0)
            box = {0, 0, width, height};
        Bytes pixels(size_t(width) * height, 0);
        // Only the box's part inside the image gets content; everything else stays 0, which is the
        // condition the box encoder relies on.
        for (int y = std::max(0, box.y0); y < std::min(height, box.y1); ++y)
            for (int x = std::max(0, box.x0); x < std::min(width, box.x1); ++x) {
                // Kind 0 is random, kind 1 is two thirds black and one third white, kind 2 is
                // values 0 to 3, and kind 3 is about six in seven white with random other values.
                const int kind = i % 4;
                uint8_t v = uint8_t(rng());
                if (kind == 1)
                    v = rng() % 3 ? 0 : 255;
                else if (kind == 2)
                    v = uint8_t(rng() % 4);
                else if (kind == 3)
                    v = rng() % 7 ? 255 : uint8_t(rng());
                pixels[size_t(y) * width + x] = v;
            }
        // Only the box's pixels are handed over, with a row stride wider than
        // the box; the part of the box outside the image is garbage the
        // encoder must not read.
        const int boxWidth = std::max(0, box.x1 - box.x0), boxHeight = std::max(0, box.y1 - box.y0);
        // The stride exceeds the box width by 0 to 4 bytes.
        const int stride = boxWidth + int(rng() % 5);
        // The extra byte keeps the buffer non-empty when the box has no rows, so data() can still
        // be passed.
        Bytes inBox(size_t(stride) * boxHeight + 1, 0);
        for (int y = 0; y < boxHeight; ++y)
            for (int x = 0; x < stride; ++x) {
                const int ix = box.x0 + x, iy = box.y0 + y;
                // Padding columns and box parts outside the image get values 0x40 to 0x7F, unlike
                // the zeros they stand for, so any read of them can change the code.
                const bool inImage = ix >= 0 && ix < width && iy >= 0 && iy < height && x < boxWidth;
                inBox[size_t(y) * stride + x] = inImage ? pixels[size_t(iy) * width + ix] : uint8_t(0x40 + rng() % 64);
            }
        for (bool grey : {true, false}) {
            SCOPED_TRACE(testing::Message() << "image " << i << " " << width << "x" << height << (grey ? " grey" : " mono"));
            const Bytes whole = encode(pixels, width, grey);
            Bytes boxed(size_t(Math::zlgCompressBound(int64_t(pixels.size()))), 0xEE);
            int n = -1;
            // The box encoder is given the box-relative buffer with its stride plus the full image
            // size, and must produce the same bytes as encoding the full zero-padded image.
            ASSERT_TRUE(Math::compressZlgDataInBox(boxed.data(), n, inBox.data(), stride, width, height, grey, box));
            boxed.resize(size_t(n));
            EXPECT_EQ(boxed, whole);
        }
    }
}

TEST(ZlgCodec, RoundTripsKeepTheLossyRules)
{
    // The largest loss of one grey going through its level and back.
    int levelLoss = 0;
    // For each grey, subtracts the grey its level maps back to, and keeps the largest difference.
    for (int v = 0; v < 256; ++v) levelLoss = std::max(levelLoss, v - greyOf(levelOf(v)));
    EXPECT_LE(levelLoss, 3);

    const std::vector<Image> images = {
        discs(800, 480, {{{200, 240, 150}}, {{560, 200, 120.25}}}),
        ramp(1024, 16),
        noise(640, 100, 11, 2),
        noise(640, 100, 12, 60),
    };
    for (const Image& img : images) {
        const int len = int(img.pixels.size());
        // The first pixel is coded by its 0/255 threshold colour, not by a level, as the table
        // case with a white first pixel shows.
        const int first = img.pixels[0];
        const uint8_t firstColour = first < 128 ? 0 : 255;
        // Pixels that join the first pixel's run take its thresholded colour.
        int firstRunEnd = 1;
        // Mirrors the encoder's rule for joining the first run: a pixel joins while it is within 2
        // of the first pixel and is neither a row start nor a row middle. With width 8, positions
        // 4 and 8 always end it.
        while (firstRunEnd < len && firstRunEnd % img.width != img.width / 2 && firstRunEnd % img.width != 0 &&
               std::abs(img.pixels[size_t(firstRunEnd)] - first) <= 2)
            ++firstRunEnd;

        const Bytes grey = decode(encode(img.pixels, img.width, true), len);
        const Bytes mono = decode(encode(img.pixels, img.width, false), len);
        for (int k = 0; k < len; ++k) {
            const int v = img.pixels[size_t(k)];
            // Mono output must equal the plain threshold at 128 for every pixel.
            ASSERT_EQ(mono[size_t(k)], v < 128 ? 0 : 255) << k;
            if (k < firstRunEnd)
                ASSERT_EQ(grey[size_t(k)], firstColour) << k;
            else
                ASSERT_LE(std::abs(grey[size_t(k)] - v), levelLoss + 2) << k; // within 2 of a level's grey
        }
    }
}

TEST(ZlgCodec, Scrambler)
{
    std::mt19937 rng(3);
    Bytes original(4096);
    for (auto& b : original) b = uint8_t(rng());

    Bytes data = original;
    // With key 0 the data must come back unchanged whatever the other arguments.
    Math::encrypteDecrypteData(data.data(), int(data.size()), 0, 5, 76);
    EXPECT_EQ(data, original); // key 0

    const uint32_t key = Math::zlgScrambleKey;
    // Scrambling layer 0 must change the data, and layer 1 must give a different result from the
    // same bytes.
    Math::encrypteDecrypteData(data.data(), int(data.size()), key, 0, 76);
    EXPECT_NE(data, original);
    Bytes layer1 = original;
    Math::encrypteDecrypteData(layer1.data(), int(layer1.size()), key, 1, 76);
    EXPECT_NE(data, layer1);
    // Applying the same key and layer a second time must restore the original, so one function
    // serves both directions.
    Math::encrypteDecrypteData(data.data(), int(data.size()), key, 0, 76);
    EXPECT_EQ(data, original); // twice restores

    // Every length, every alignment of the word loop, against the definition.
    for (int len = 0; len <= 300; ++len) {
        // Layers include a large value and -1, and lengths 0 to 300 cover every tail left over
        // after whole words.
        for (int layer : {0, 1, 977, -1}) {
            Bytes fast(original.begin(), original.begin() + len);
            Bytes slow = fast;
            Math::encrypteDecrypteData(fast.data(), len, 0xDEADBEEFu, layer, 0);
            // The reference is given the key constants from Math, so the test follows them if they
            // change.
            referenceScramble(slow, 0xDEADBEEFu, layer, Math::zlgKeyAddend, Math::zlgKeyMask, Math::zlgLayerMask,
                              Math::zlgLayerFactor);
            ASSERT_EQ(fast, slow) << "length " << len << " layer " << layer;
        }
    }
    // A partial last word stays inside the buffer.
    Bytes guarded = {1, 2, 3, 4, 5, 6, 0xA5, 0xA5};
    // Six bytes end in a partial word; the two 0xA5 guards must be untouched, and a second call
    // restores the first six bytes.
    Math::encrypteDecrypteData(guarded.data(), 6, key, 2, 0);
    EXPECT_EQ(guarded[6], 0xA5);
    EXPECT_EQ(guarded[7], 0xA5);
    Math::encrypteDecrypteData(guarded.data(), 6, key, 2, 0);
    EXPECT_EQ(guarded, (Bytes{1, 2, 3, 4, 5, 6, 0xA5, 0xA5}));
}

// Packs 0xAARRGGBB into 16 bits from the top five bits of each channel. Blue bits 3..7 go to 0..4,
// green bits 11..15 to 6..10, and red bits 19..23 to 11..15. Bit 5 stays clear and alpha is
// dropped.
uint16_t toPreviewWord(uint32_t p)
{
    return uint16_t(((p >> 3) & 0x001F) | ((p >> 5) & 0x07C0) | ((p >> 8) & 0xF800));
}

std::vector<uint16_t> previewEncode(const std::vector<uint32_t>& pixels)
{
    // One spare word filled with 0xBEEF checks that the encoder never writes more words than there
    // are pixels.
    std::vector<uint16_t> out(pixels.size() + 1, 0xBEEF);
    int n = -1;
    Math::convertRGB888ToZlg(out.data(), n, pixels.data(), int(pixels.size()));
    EXPECT_EQ(out[pixels.size()], 0xBEEF);
    out.resize(size_t(n));
    return out;
}

TEST(ZlgCodec, PreviewEncoderCases)
{
    const uint32_t c = 0xFF80C0F0; // red 0x80, green 0xC0, blue 0xF0
    const uint16_t w = toPreviewWord(c);
    // For c, red 0x80 gives 16 at bit 11, green 0xC0 gives 24 at bit 6, and blue 0xF0 gives 30,
    // with bit 5 clear.
    EXPECT_EQ(w, (0x80 >> 3) << 11 | (0xC0 >> 3) << 6 | (0xF0 >> 3));
    EXPECT_EQ(w & 0x20, 0);
    const uint32_t d = 0x00102030;
    const uint16_t v = toPreviewWord(d);

    // Three or more equal pixels become the colour word with bit 5 set, then a word tagged 0x3000
    // holding the run length minus one. Five pixels give 0x3004. For 5000 pixels the first run
    // stops at 0xFFE (4095 pixels) and the remaining 905 give 904. Two equal pixels stay plain.
    struct Case {
        const char* what;
        std::vector<uint32_t> pixels;
        std::vector<uint16_t> words;
    } cases[] = {
        {"five equal pixels", std::vector<uint32_t>(5, c), {uint16_t(w | 0x20), 0x3004}},
        {"two equal pixels stay plain", {c, c}, {w, w}},
        {"three make a run", {d, c, c, c, d}, {v, uint16_t(w | 0x20), 0x3002, v}},
        {"5000 equal pixels", std::vector<uint32_t>(5000, c), {uint16_t(w | 0x20), 0x3FFE, uint16_t(w | 0x20), 0x3000 | 904}},
        {"alpha is ignored", {0x00FFFFFF, 0xFFFFFFFF}, {0xFFDF, 0xFFDF}},
    };
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.what);
        EXPECT_EQ(previewEncode(cs.pixels), cs.words);
    }
    // Empty input must leave the output count as it was.
    int untouched = 9;
    uint16_t out[1];
    Math::convertRGB888ToZlg(out, untouched, nullptr, 0);
    EXPECT_EQ(untouched, 9);
}

std::vector<uint16_t> previewDecode(const std::vector<uint16_t>& words, int capacity, bool expect = true)
{
    // One extra word set to 0x1111 checks that nothing is written past capacity. Unwritten slots
    // also stay 0x1111, so partial decodes are visible.
    std::vector<uint16_t> out(size_t(capacity) + 1, 0x1111);
    EXPECT_EQ(Math::convertZlgToRGB565(out.data(), words.data(), int(words.size()), capacity), expect);
    EXPECT_EQ(out[size_t(capacity)], 0x1111);
    out.pop_back();
    return out;
}

TEST(ZlgCodec, PreviewDecoderCases)
{
    // w has bit 5 clear, so w | 0x20 is its run-marked form.
    const uint16_t w = 0xF81F; // red and blue, bit 5 clear
    const uint16_t g = 0x07C0;
    // The marked colour followed by count 4 fills five pixels, the reverse of the encoder's
    // five-equal-pixels case.
    EXPECT_EQ(previewDecode({uint16_t(w | 0x20), 0x3004}, 5), std::vector<uint16_t>(5, w));
    // A count word without the 0011 tag draws one pixel.
    EXPECT_EQ(previewDecode({uint16_t(w | 0x20), 0x1004, g}, 2), (std::vector<uint16_t>{w, g}));
    // A run past the capacity stops the walk; what was drawn stays.
    EXPECT_EQ(previewDecode({g, uint16_t(w | 0x20), 0x3009}, 5, false), (std::vector<uint16_t>{g, 0x1111, 0x1111, 0x1111, 0x1111}));
    // Room left after the last word: its step is drawn once more.
    EXPECT_EQ(previewDecode({g, uint16_t(w | 0x20), 0x3001}, 6), (std::vector<uint16_t>{g, w, w, w, w, 0x1111}));
    // Ending on a marked colour: the previous step's count, the new colour.
    EXPECT_EQ(previewDecode({g, g, uint16_t(w | 0x20)}, 4), (std::vector<uint16_t>{g, g, w, 0x1111}));
    // No input: nothing happens.
    EXPECT_EQ(previewDecode({}, 2), (std::vector<uint16_t>{0x1111, 0x1111}));
}

TEST(ZlgCodec, PreviewRoundTrip)
{
    // A 200 x 125 picture: a gradient sky, a flat band and a stripe pattern.
    const int width = 200, height = 125;
    std::vector<uint32_t> pixels(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t p;
            if (y < 40)
                p = 0xFF000000u | uint32_t(y * 6) << 16 | uint32_t(x) << 8 | 0xC0;
            else if (y < 90)
                p = 0xFF336699u;
            else
                p = (x / 3) % 2 ? 0xFFFFFFFFu : 0xFF000000u;
            pixels[size_t(y) * width + x] = p;
        }
    const auto words = previewEncode(pixels);
    // The flat band and the stripes must compress to fewer words than half the pixel count.
    EXPECT_LT(words.size(), pixels.size() / 2);
    const auto image = previewDecode(words, width * height);
    // Decoding must give back each pixel's 5-bit truncated colour exactly, so the only loss is
    // toPreviewWord's cut.
    for (size_t i = 0; i < pixels.size(); ++i) ASSERT_EQ(image[i], toPreviewWord(pixels[i])) << i;
}

} // namespace

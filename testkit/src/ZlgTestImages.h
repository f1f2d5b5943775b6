/*
 * Makes one-byte grey layer images for the codec tests: anti-aliased discs, a horizontal ramp and
 * seeded noise. It also writes the codec out slowly, pixel by pixel. referenceEncode and
 * referenceDecode share the grey-to-level mapping in levelOf and greyOf, and referenceScramble
 * XORs data with a word stream derived from a key and a layer number.
 */
#pragma once

// Layer images for the codec tests, and the codec rules written out pixel by
// pixel, as the reference the fast code must match byte for byte.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace zlgimages {

// Pixels are row-major, one byte each, indexed y * width + x.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

// Filled discs (centre x, y, radius in pixels) with anti-aliased edges from
// 4x4 supersampling; white 255 on black.
inline Image discs(int width, int height, const std::vector<std::array<double, 3>>& list)
{
    Image img{width, height, std::vector<uint8_t>(size_t(width) * height, 0)};
    for (const auto& d : list) {
        // The disc's bounding box is widened by one pixel and clamped to the image; int()
        // truncates toward zero.
        const int x0 = std::max(0, int(d[0] - d[2] - 1)), x1 = std::min(width - 1, int(d[0] + d[2] + 1));
        const int y0 = std::max(0, int(d[1] - d[2] - 1)), y1 = std::min(height - 1, int(d[1] + d[2] + 1));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                int inside = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx) {
                        const double px = x + (sx + 0.5) / 4 - d[0], py = y + (sy + 0.5) / 4 - d[1];
                        // Counts which of the 16 subsample centres fall within the radius; e.g. 8
                        // of 16 gives 8 * 255 / 16 = 127, and all 16 give 255.
                        inside += px * px + py * py <= d[2] * d[2];
                    }
                uint8_t& p = img.pixels[size_t(y) * width + x];
                // Taking the maximum lets overlapping discs keep the brighter value.
                p = std::max<uint8_t>(p, uint8_t(inside * 255 / 16));
            }
    }
    return img;
}

inline Image ramp(int width, int height)
{
    Image img{width, height, std::vector<uint8_t>(size_t(width) * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) img.pixels[size_t(y) * width + x] = uint8_t((x * 256) / width);
    return img;
}

// Noise around slowly moving levels, so that runs of near values and
// jumps both occur.
inline Image noise(int width, int height, unsigned seed, int spread)
{
    std::mt19937 rng(seed);
    Image img{width, height, std::vector<uint8_t>(size_t(width) * height)};
    int base = 128;
    for (auto& p : img.pixels) {
        // On average the level jumps to a new random base about once per 64 pixels; each value is
        // then spread around the base and clamped to 0..255.
        if (rng() % 64 == 0)
            base = int(rng() % 256);
        int v = base + int(rng() % (2 * spread + 1)) - spread;
        p = uint8_t(std::min(255, std::max(0, v)));
    }
    return img;
}

// Maps 0..255 onto levels 0..124 and back; e.g. 128 gives level 62, which gives grey 127, and
// every level of 125 or more gives 255.
inline int levelOf(int v) { return v * 124 / 255; }
inline int greyOf(int level) { return level >= 125 ? 255 : level * 255 / 124; }

// The grey encoder rule by rule.
inline std::vector<uint8_t> referenceEncode(const uint8_t* in, int len, int width, bool grey)
{
    std::vector<uint8_t> out;
    // The first byte records only whether pixel 0 is below 128, and previous starts from the raw
    // value even in two-tone mode.
    out.push_back(in[0] < 128 ? 0x80 : 0x00);
    int previous = in[0];
    int run = 0;
    for (int k = 1; k < len; ++k) {
        const int v = grey ? in[k] : (in[k] >= 128 ? 255 : 0);
        // A level code starts at each row's first and middle pixel, and whenever the value moves
        // by more than 2 from the last coded value. Any pending run is flushed first. E.g. with
        // the last coded value 100, the values 101 and 102 only extend the run, but 103 starts a
        // new code.
        if (k % width == width / 2 || k % width == 0 || std::abs(previous - v) > 2) {
            if (run > 0)
                out.push_back(uint8_t(run));
            out.push_back(uint8_t(0x80 | levelOf(v)));
            previous = v;
            run = 0;
        } else if (++run == 125) {
            out.push_back(125);
            run = 0;
        }
    }
    // The closing run byte is always written, even when it is 0.
    out.push_back(uint8_t(run));
    return out;
}

inline std::vector<uint8_t> referenceDecode(const std::vector<uint8_t>& in, int outLen)
{
    std::vector<uint8_t> out(size_t(outLen), 0);
    int pos = 0, fill = 0;
    for (uint8_t byte : in) {
        // A zero byte is read as 0xFF, a level code for level 127, which decodes to 255; so the
        // encoder's leading 0x00 becomes a white pixel, while 0x80 becomes a black one.
        const int b = byte == 0 ? 0xFF : byte;
        const int n = b & 0x7F;
        // A level code sets the fill and writes one pixel, and a run byte repeats the fill n
        // times. Writes past outLen are dropped, and pixels never reached stay 0.
        if (b & 0x80) {
            fill = greyOf(n);
            if (pos < outLen)
                out[size_t(pos++)] = uint8_t(fill);
        } else {
            for (int i = 0; i < n && pos < outLen; ++i) out[size_t(pos++)] = uint8_t(fill);
        }
    }
    return out;
}

// The scrambler word by word over a whole number of words.
inline void referenceScramble(std::vector<uint8_t>& data, uint32_t key, int layer, uint32_t addend, uint32_t keyMask,
                              uint32_t layerMask, uint32_t factor)
{
    if (key == 0)
        return;
    // Word i is XORed with (s + i) * k modulo 2^32, lowest byte first, and a short final word
    // takes only its leading bytes; applying the function twice restores the data.
    const uint32_t k = (key + addend) ^ keyMask;
    const uint32_t s = (uint32_t(layer) ^ layerMask) * factor;
    for (size_t i = 0; 4 * i < data.size(); ++i) {
        const uint32_t stream = (s + uint32_t(i)) * k;
        for (size_t b = 0; b < 4 && 4 * i + b < data.size(); ++b) data[4 * i + b] ^= uint8_t(stream >> (8 * b));
    }
}

} // namespace zlgimages

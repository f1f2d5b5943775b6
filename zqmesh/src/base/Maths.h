#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "AABB.h"
#include "Matrix3.h"
#include "Matrix4.h"
#include "Plane.h"
#include "Ray.h"
#include "Rect.h"
#include "Vector2.h"
#include "Vector3.h"

namespace zqmesh {

class Triangle;

// Static geometry routines. Tests return (hit, parameter or point); on a miss
// the second member is 0 or the zero vector unless stated otherwise.
class Math {
public:
    static constexpr float pi = 3.14159274f;
    static constexpr float twoPi = 6.28318548f;
    static constexpr float halfPi = 1.57079637f;
    static constexpr float deg2Rad = 0.0174532924f;
    static constexpr float rad2Deg = 57.2957764f;

    // (b − a) × (c − b), not normalised.
    static Vector3 calculateFaceNormal(const Vector3& a, const Vector3& b, const Vector3& c);

    static std::pair<bool, float> intersects(const Ray& ray, const AABB& box);
    static std::pair<bool, float> intersects(const Ray& ray, const Vector3& centre, float radius);
    static std::pair<bool, float> intersects(const Ray& ray, const Triangle& tri);
    static std::pair<bool, float> intersects(const Ray& ray, const Vector3& a, const Vector3& b,
                                             const Vector3& c);
    static std::pair<bool, Vector2> intersects(const Vector2& centre, float radius, const Vector2& a,
                                               const Vector2& b, const Vector2& c);
    static std::pair<bool, Vector3> intersects(const Vector2& centre, float radius, const Vector3& a,
                                               const Vector3& b, const Vector3& c);
    static std::pair<bool, Vector2> intersects(const Vector2& centre, float radius, const Vector2& a,
                                               const Vector2& b);
    static bool isPointInCircle(const Vector2& centre, float radius, const Vector2& p);

    // Rotation as the unit axis scaled by the angle in degrees.
    static void decomposeMatrix(const Matrix4& m, Vector3& position, Vector3& scale, Vector3& rotation);
    // Points every `sep` along a-b, a excluded.
    static void split(std::vector<Vector3>& points, const Vector3& a, const Vector3& b, float sep);

    // ---- Sliced-layer (.zlg) image codec. The printers read these bytes. ----
    //
    // Grey run-length code of one layer image (one byte per pixel, rows of
    // `width` pixels): the first byte stands for pixel 0 (0x80 when it is
    // below 128, else 0x00); a level byte 0x80 | L (L = 0..124, grey
    // L * 255 / 124) draws one pixel and sets the fill; a run byte 1..125
    // repeats the fill; the last byte is the pending run (0..124). Every row
    // restarts with a level byte at its first pixel and its middle; values
    // within 2 of the last level written join its run.

    // Worst-case output of compressZlgData for `len` pixels, plus the three
    // bytes a writer may add to reach a multiple of 4 before scrambling.
    static constexpr int64_t zlgCompressBound(int64_t len) { return len + 1 + 3; }

    // Encodes `len` pixels into `out` (at least len + 1 bytes, see
    // zlgCompressBound) and sets `outLen`. With grey false every pixel counts
    // as 0 (below 128) or 255. False, with outLen untouched, when len <= 0,
    // width <= 0 or a buffer is null.
    static bool compressZlgData(uint8_t* out, int& outLen, const uint8_t* in, int len, int width, bool grey);
    // Columns [x0, x1) of rows [y0, y1) of an image.
    struct ZlgBox {
        int x0, y0, x1, y1;
    };
    // The same code as compressZlgData for a width x height image that is
    // zero outside `where`: only the box's pixels are given, row after row
    // `stride` bytes apart (pixel (x, y) at box[(y - y0) * stride + x - x0]).
    // The part of the box outside the image is not read. False for an empty
    // image, one of more than 2^31 pixels, or a missing box buffer.
    static bool compressZlgDataInBox(uint8_t* out, int& outLen, const uint8_t* box, int stride, int width, int height,
                                     bool grey, const ZlgBox& where);
    // Decodes into `out`, which it first clears over `outLen` bytes; input
    // past the end of the image is ignored. True (false only for a null
    // buffer with a positive length).
    static bool decompressZlgData(uint8_t* out, const uint8_t* in, int inLen, int outLen);

    // The key word a writer stores in the file header and hands to the
    // scrambler for every layer. Readers use the word the file holds.
    static constexpr uint32_t zlgScrambleKey = 0x5A4C4721u;
    // The scrambler's mixing constants; every reader and writer of layer data
    // goes through encrypteDecrypteData, so these are their one definition.
    static constexpr uint32_t zlgKeyAddend = 0x6D2B79F5u;
    static constexpr uint32_t zlgKeyMask = 0xC3A5C85Cu;
    static constexpr uint32_t zlgLayerMask = 0x9E3779B9u;
    static constexpr uint32_t zlgLayerFactor = 0x2545F491u;
    // Scrambles or unscrambles (the same call) `len` bytes in place as
    // little-endian 32-bit words: with k = (key + zlgKeyAddend) ^ zlgKeyMask
    // and s = (layer ^ zlgLayerMask) * zlgLayerFactor (mod 2^32), word i is
    // XORed with (s + i) * k. Key 0 changes nothing. Writers pass whole
    // words (the padded layer); a trailing partial word is scrambled only
    // over its own bytes. The last argument is not used.
    static void encrypteDecrypteData(uint8_t* data, int len, uint32_t key, int layer, int unused = 0);

    // Preview form: 16-bit words, red 15-11, green 10-6, blue 4-0 (top bits
    // of each 8-bit channel); a run of 3 to 4095 equal words is stored as the
    // colour with bit 5 set followed by 0x3000 | (n - 1).
    // Converts `count` 0xAARRGGBB pixels into `out` (room for `count` words)
    // and sets `outCount`; nothing happens for count < 1.
    static void convertRGB888ToZlg(uint16_t* out, int& outCount, const uint32_t* in, int count);
    // Expands preview words into RGB565 pixels. False when a run would pass
    // `capacity` (what was drawn stays).
    static bool convertZlgToRGB565(uint16_t* out, const uint16_t* in, int inCount, int capacity);
};

} // namespace zqmesh

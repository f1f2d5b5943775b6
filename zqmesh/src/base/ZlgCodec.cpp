// The sliced-layer image codec of Math: grey run-length code, layer
// scrambler and preview colours. The byte streams are read by printers, so
// the fast paths below must produce exactly what the plain per-pixel rules
// (written in the header) produce.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "Maths.h"

namespace zqmesh {

namespace {

constexpr int maxRun = 125;

using Bytes16 = uint8_t __attribute__((vector_size(16)));
using Words4 = uint32_t __attribute__((vector_size(16)));

inline int levelOf(int v)
{
    return (v * 4079228) >> 23;
}

inline int greyOf(int level)
{
    return level >= 125 ? 255 : level * 255 / 124;
}

// Raw bytes whose mapped value lies within 2 of `previous` form one range
// [lo, hi] in both modes (empty when lo > hi).
inline void joinRange(int previous, bool grey, int& lo, int& hi)
{
    if (grey) {
        lo = previous - 2 < 0 ? 0 : previous - 2;
        hi = previous + 2 > 255 ? 255 : previous + 2;
    } else if (previous <= 2) {
        lo = 0;
        hi = 127;
    } else if (previous >= 253) {
        lo = 128;
        hi = 255;
    } else {
        lo = 1;
        hi = 0;
    }
}

// First position in [from, to) whose byte lies outside [lo, hi]; `to` when none.
inline int scanRun(const uint8_t* in, int from, int to, int lo, int hi)
{
    if (lo > hi)
        return from;
    int p = from;
    const uint8_t span = static_cast<uint8_t>(hi - lo);
    const Bytes16 base = Bytes16{} + static_cast<uint8_t>(lo);
    const Bytes16 limit = Bytes16{} + span;
    for (; p + 16 <= to; p += 16) {
        Bytes16 v;
        std::memcpy(&v, in + p, sizeof(v));
        // Unsigned bytes: v - lo wraps below lo, so one compare tests both ends.
        const Bytes16 outside = (v - base) > limit;
        uint64_t halves[2];
        std::memcpy(halves, &outside, sizeof(halves));
        if (halves[0])
            return p + (__builtin_ctzll(halves[0]) >> 3);
        if (halves[1])
            return p + 8 + (__builtin_ctzll(halves[1]) >> 3);
    }
    for (; p < to; ++p)
        if (static_cast<uint8_t>(in[p] - lo) > span)
            return p;
    return to;
}

} // namespace

namespace {

// The encoder over a source of runs: scan(from, to, lo, hi) gives the first
// position in [from, to) whose byte lies outside [lo, hi] (`to` when none),
// at(p) the byte at p.
template <class Scan, class At>
void encodeRuns(uint8_t* out, int& outLen, int len, int width, bool grey, Scan scan, At at)
{
    const int half = width / 2;
    int n = 0;
    out[n++] = at(0) < 128 ? 0x80 : 0x00;
    int previous = at(0);
    int lo = 0, hi = 0;
    joinRange(previous, grey, lo, hi);
    int run = 0;

    int k = 1;
    while (k < len) {
        // Pixels up to the next row start or row middle may join the run.
        const int r = k % width;
        int boundary = r == 0 || r == half ? k : (r < half ? k + (half - r) : k + (width - r));
        if (boundary > len)
            boundary = len;
        const int p = scan(k, boundary, lo, hi);
        run += p - k;
        while (run >= maxRun) {
            out[n++] = maxRun;
            run -= maxRun;
        }
        if (p >= len)
            break;
        const int v = grey ? at(p) : (at(p) >= 128 ? 255 : 0);
        if (run > 0)
            out[n++] = static_cast<uint8_t>(run);
        out[n++] = static_cast<uint8_t>(0x80 | levelOf(v));
        previous = v;
        joinRange(previous, grey, lo, hi);
        run = 0;
        k = p + 1;
    }
    out[n++] = static_cast<uint8_t>(run);
    outLen = n;
}

} // namespace

bool Math::compressZlgData(uint8_t* out, int& outLen, const uint8_t* in, int len, int width, bool grey)
{
    if (len <= 0 || width <= 0 || !out || !in)
        return false;
    encodeRuns(
        out, outLen, len, width, grey, [in](int from, int to, int lo, int hi) { return scanRun(in, from, to, lo, hi); },
        [in](int p) { return static_cast<int>(in[p]); });
    return true;
}

bool Math::compressZlgDataInBox(uint8_t* out, int& outLen, const uint8_t* box, int stride, int width, int height,
                                bool grey, const ZlgBox& where)
{
    if (width <= 0 || height <= 0 || int64_t(width) * height > INT32_MAX || !out)
        return false;
    const int x0 = where.x0 < 0 ? 0 : where.x0, x1 = where.x1 > width ? width : where.x1;
    const int y0 = where.y0 < 0 ? 0 : where.y0, y1 = where.y1 > height ? height : where.y1;
    const bool empty = x0 >= x1 || y0 >= y1;
    if (!empty && (!box || stride < where.x1 - where.x0))
        return false;
    // Row y of the box, from its first column.
    auto row = [&](int y) { return box + static_cast<int64_t>(y - where.y0) * stride; };
    auto at = [&](int p) {
        const int y = p / width, x = p % width;
        return !empty && y >= y0 && y < y1 && x >= x0 && x < x1 ? static_cast<int>(row(y)[x - where.x0]) : 0;
    };
    // A stretch of zeros: all of it joins the run when 0 does, else it ends at once.
    auto zeros = [](int from, int to, int lo, int hi) { return lo <= 0 && 0 <= hi ? to : from; };
    auto scan = [&](int from, int to, int lo, int hi) {
        // [from, to) lies within one row: zeros, then the box's columns, then zeros.
        const int y = from / width;
        if (empty || y < y0 || y >= y1)
            return zeros(from, to, lo, hi);
        const int rowStart = y * width;
        const int a = std::max(from, std::min(to, rowStart + x0));
        const int b = std::max(a, std::min(to, rowStart + x1));
        int p = zeros(from, a, lo, hi);
        if (p < a)
            return p;
        // The box row holds image positions from rowStart + where.x0 on.
        const int shift = rowStart + where.x0;
        p = scanRun(row(y), a - shift, b - shift, lo, hi) + shift;
        if (p < b)
            return p;
        return zeros(b, to, lo, hi);
    };
    encodeRuns(out, outLen, width * height, width, grey, scan, at);
    return true;
}

bool Math::decompressZlgData(uint8_t* out, const uint8_t* in, int inLen, int outLen)
{
    if (outLen <= 0)
        return true;
    if (!out || (inLen > 0 && !in))
        return false;
    // Equal fills are gathered and written with one block fill each; what the
    // stream does not reach is cleared at the end.
    int pos = 0;
    int pending = 0;
    uint8_t pendingFill = 0;
    uint8_t fill = 0;
    for (int i = 0; i < inLen && pos + pending < outLen; ++i) {
        const int b = in[i] == 0 ? 0xFF : in[i];
        int count;
        if (b & 0x80) {
            fill = static_cast<uint8_t>(greyOf(b & 0x7F));
            count = 1;
        } else {
            count = b;
        }
        if (count > outLen - pos - pending)
            count = outLen - pos - pending;
        if (fill != pendingFill && pending > 0) {
            std::memset(out + pos, pendingFill, static_cast<size_t>(pending));
            pos += pending;
            pending = 0;
        }
        pendingFill = fill;
        pending += count;
    }
    if (pending > 0) {
        std::memset(out + pos, pendingFill, static_cast<size_t>(pending));
        pos += pending;
    }
    if (pos < outLen)
        std::memset(out + pos, 0, static_cast<size_t>(outLen - pos));
    return true;
}

void Math::encrypteDecrypteData(uint8_t* data, int len, uint32_t key, int layer, int)
{
    if (key == 0 || len <= 0 || !data)
        return;
    const uint32_t k = (key + zlgKeyAddend) ^ zlgKeyMask;
    const uint32_t s = (static_cast<uint32_t>(layer) ^ zlgLayerMask) * zlgLayerFactor;
    // Word i is XORed with (s + i) * k = s * k + i * k: the stream grows by k
    // per word, so eight words at a time need only additions.
    uint32_t word = s * k;
    const size_t words = static_cast<size_t>(len) / 4;
    size_t i = 0;
    if (words >= 8) {
        // Two 16-byte lanes: plain SSE2 or NEON registers, no spills.
        Words4 lo, hi;
        for (int j = 0; j < 4; ++j) {
            lo[j] = word + static_cast<uint32_t>(j) * k;
            hi[j] = word + static_cast<uint32_t>(j + 4) * k;
        }
        const Words4 step = Words4{} + 8u * k;
        for (; i + 8 <= words; i += 8) {
            Words4 a, b;
            std::memcpy(&a, data + 4 * i, sizeof(a));
            std::memcpy(&b, data + 4 * i + 16, sizeof(b));
            a ^= lo;
            b ^= hi;
            std::memcpy(data + 4 * i, &a, sizeof(a));
            std::memcpy(data + 4 * i + 16, &b, sizeof(b));
            lo += step;
            hi += step;
        }
        word = lo[0];
    }
    for (; i < words; ++i, word += k) {
        uint32_t v;
        std::memcpy(&v, data + 4 * i, sizeof(v));
        v ^= word;
        std::memcpy(data + 4 * i, &v, sizeof(v));
    }
    // A partial last word: its bytes take the low bytes of the stream word,
    // as a whole little-endian word would.
    for (size_t b = 4 * words; b < static_cast<size_t>(len); ++b)
        data[b] ^= static_cast<uint8_t>(word >> (8 * (b - 4 * words)));
}

void Math::convertRGB888ToZlg(uint16_t* out, int& outCount, const uint32_t* in, int count)
{
    if (count < 1 || !out || !in)
        return;
    for (int i = 0; i < count; ++i) {
        const uint32_t p = in[i];
        out[i] = static_cast<uint16_t>(((p >> 3) & 0x001F) | ((p >> 5) & 0x07C0) | ((p >> 8) & 0xF800));
    }
    // In place from the front: a run never writes more words than it reads.
    int w = 0;
    int m = 0;
    while (m < count) {
        const uint16_t c = out[m];
        if (m + 2 < count && out[m + 1] == c && out[m + 2] == c) {
            int n = 3;
            while (n < 4095 && m + n < count && out[m + n] == c) ++n;
            out[w++] = static_cast<uint16_t>(c | 0x0020);
            out[w++] = static_cast<uint16_t>(0x3000 | (n - 1));
            m += n;
        } else {
            out[w++] = c;
            ++m;
        }
    }
    outCount = w;
}

bool Math::convertZlgToRGB565(uint16_t* out, const uint16_t* in, int inCount, int capacity)
{
    if (inCount < 1)
        return true;
    if (!in || (capacity > 0 && !out))
        return false;
    if (capacity < 0)
        capacity = 0;
    int pos = 0;
    bool marked = false;
    uint16_t colour = 0;
    int last = 0;
    for (int i = 0; i < inCount; ++i) {
        const uint16_t w = in[i];
        int n;
        if (!marked) {
            colour = static_cast<uint16_t>(w & ~0x0020);
            if (w & 0x0020) {
                marked = true;
                continue;
            }
            n = 1;
        } else {
            n = (w & 0xF000) == 0x3000 ? (w & 0x0FFF) + 1 : 1;
            marked = false;
        }
        if (static_cast<int64_t>(pos) + n > capacity)
            return false;
        for (int j = 0; j < n; ++j) out[pos + j] = colour;
        pos += n;
        last = n;
    }
    // The stream's last step is drawn once more where room is left.
    if (pos < capacity && last > 0 && static_cast<int64_t>(pos) + last <= capacity)
        for (int j = 0; j < last; ++j) out[pos + j] = colour;
    return true;
}

} // namespace zqmesh

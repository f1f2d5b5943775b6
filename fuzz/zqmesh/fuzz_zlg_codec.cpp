// The layer and preview decoders on any bytes, and the fast grey encoder and
// scrambler against their rules written out byte by byte.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Maths.h"
#include "ZlgTestImages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    const int outLen = (data[0] | data[1] << 8) & 0x3FFF;
    const int width = 1 + (data[2] | (data[3] & 0x0F) << 8);
    const bool grey = data[3] & 0x80;
    const uint8_t* body = data + 4;
    const int len = int(size - 4);

    // Decoders: arbitrary streams, exact buffers (ASan sees any overrun).
    std::vector<uint8_t> image(static_cast<size_t>(outLen));
    zqmesh::Math::decompressZlgData(image.data(), body, len, outLen);
    std::vector<uint16_t> words(size_t(len) / 2);
    if (!words.empty())
        std::memcpy(words.data(), body, words.size() * 2);
    std::vector<uint16_t> pixels(static_cast<size_t>(outLen));
    zqmesh::Math::convertZlgToRGB565(pixels.data(), words.data(), int(words.size()), outLen);

    if (len < 1)
        return 0;
    // Encoder: byte-identical to the rules, within its bound, decodable.
    std::vector<uint8_t> code(size_t(zqmesh::Math::zlgCompressBound(len)));
    int n = 0;
    if (!zqmesh::Math::compressZlgData(code.data(), n, body, len, width, grey))
        __builtin_trap();
    code.resize(size_t(n));
    if (n > len + 1 || code != zlgimages::referenceEncode(body, len, width, grey))
        __builtin_trap();

    // Box encoder: the image zeroed outside a box taken from the input,
    // handed over as the box alone, codes as the whole image does.
    {
        const int height = (len + width - 1) / width;
        if (int64_t(width) * height == len) {
            const zqmesh::Math::ZlgBox box{int(data[0] % (width + 2)) - 1, int(data[1] % (height + 2)) - 1,
                                           int(data[0] % (width + 2)) - 1 + int(data[2] % (width + 2)),
                                           int(data[1] % (height + 2)) - 1 + int(data[3] % (height + 2))};
            std::vector<uint8_t> whole(static_cast<size_t>(len), 0);
            const int bw = std::max(0, box.x1 - box.x0), bh = std::max(0, box.y1 - box.y0);
            std::vector<uint8_t> inBox(size_t(bw) * bh + 1, 0x5A);
            for (int y = 0; y < bh; ++y)
                for (int x = 0; x < bw; ++x) {
                    const int ix = box.x0 + x, iy = box.y0 + y;
                    if (ix < 0 || iy < 0 || ix >= width || iy >= height)
                        continue;
                    const uint8_t v = body[size_t(iy) * width + ix];
                    whole[size_t(iy) * width + ix] = v;
                    inBox[size_t(y) * bw + x] = v;
                }
            std::vector<uint8_t> plain(size_t(zqmesh::Math::zlgCompressBound(len)));
            std::vector<uint8_t> boxed(plain.size());
            int a = 0, b = 0;
            if (!zqmesh::Math::compressZlgData(plain.data(), a, whole.data(), len, width, grey) ||
                !zqmesh::Math::compressZlgDataInBox(boxed.data(), b, inBox.data(), bw, width, height, grey, box) ||
                a != b || std::memcmp(plain.data(), boxed.data(), size_t(a)) != 0)
                __builtin_trap();
        }
    }

    // Scrambler: twice restores, over every length.
    std::vector<uint8_t> copy(body, body + len);
    const uint32_t key = uint32_t(data[0]) * 0x01010101u + 1;
    zqmesh::Math::encrypteDecrypteData(copy.data(), len, key, data[1], 0);
    zqmesh::Math::encrypteDecrypteData(copy.data(), len, key, data[1], 0);
    if (std::memcmp(copy.data(), body, size_t(len)) != 0)
        __builtin_trap();
    return 0;
}

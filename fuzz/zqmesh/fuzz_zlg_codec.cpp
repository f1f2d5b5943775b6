// The layer and preview decoders on any bytes, and the fast grey encoder and
// scrambler against their rules written out byte by byte.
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

    // Scrambler: twice restores, over every length.
    std::vector<uint8_t> copy(body, body + len);
    const uint32_t key = uint32_t(data[0]) * 0x01010101u + 1;
    zqmesh::Math::encrypteDecrypteData(copy.data(), len, key, data[1], 0);
    zqmesh::Math::encrypteDecrypteData(copy.data(), len, key, data[1], 0);
    if (std::memcmp(copy.data(), body, size_t(len)) != 0)
        __builtin_trap();
    return 0;
}

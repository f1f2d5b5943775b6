/*
 * Loads a sliced-layer file into ZlgData. loadZlg opens the path and hands the stream to parseZlg,
 * which reads the fixed header, then the optional text block, the preview header at previewOffset
 * and its words, then the layer table and each layer's block. Each block is unscrambled with the
 * header's key word and trimmed to its record's length. The helpers in the anonymous namespace do
 * positioned reads, check ranges against the measured file size, and derive a block's padded
 * length and 64-bit offset. Any failure returns -1 and may leave data partly filled.
 */
#include "ZlgParser.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "Maths.h"
#include "MeshUtils.h"

namespace zqmesh {

namespace {

// Gives true only when exactly `size` bytes arrive; a range running past the end yields fewer and
// fails.
bool readAt(std::fstream& stream, uint64_t offset, void* out, uint64_t size)
{
    // Clears the fail state a previous short read may have left, which would otherwise make this
    // seek and read do nothing.
    stream.clear();
    stream.seekg(static_cast<std::streamoff>(offset), std::ios::beg);
    stream.read(static_cast<char*>(out), static_cast<std::streamsize>(size));
    return static_cast<uint64_t>(stream.gcount()) == size;
}

// Tests the offset first so that fileSize - offset cannot wrap: with fileSize 100, offset 90 and
// size 20, 20 > 10 gives false.
bool holds(uint64_t fileSize, uint64_t offset, uint64_t size)
{
    return offset <= fileSize && size <= fileSize - offset;
}

// A layer's block: its code padded to a multiple of 4 bytes, at a 64-bit offset.
uint64_t paddedLength(const ZlgLayerRecord& record) { return (uint64_t(record.length) + 3) & ~uint64_t(3); }

// Joins the two halves: offsetHigh 1 with offsetLow 16 gives 0x100000010.
uint64_t blockOffset(const ZlgLayerRecord& record) { return (uint64_t(record.offsetHigh) << 32) | record.offsetLow; }

// Prints the reason and returns -1, so a caller can fail with a single return statement.
int fail(const char* what)
{
    std::printf("zlg read fail: %s\n", what);
    return -1;
}

} // namespace

bool ZlgParser::openStream(std::fstream& stream, const std::string& path, bool write)
{
    return MeshUtils::openFileStream(stream, path, true, write);
}

void ZlgParser::closeStream(std::fstream& stream)
{
    if (stream.is_open())
        stream.close();
}

// The stream is closed whether or not parsing succeeds.
int ZlgParser::loadZlg(const std::string& path, ZlgData& data)
{
    if (path.empty())
        return -1;
    std::fstream stream;
    if (!openStream(stream, path, false))
        return -1;
    const int result = parseZlg(stream, data);
    closeStream(stream);
    return result;
}

int ZlgParser::parseZlg(std::fstream& stream, ZlgData& data)
{
    // Every count and offset is checked against the file before anything
    // is sized from it, so a damaged file can neither read outside itself
    // nor ask for more memory than it could fill.
    stream.clear();
    // The end position is the file size that every later range check compares against; tellg gives
    // -1 when it cannot be read.
    stream.seekg(0, std::ios::end);
    const std::streamoff end = stream.tellg();
    if (end < 0)
        return -1;
    const uint64_t size = static_cast<uint64_t>(end);

    // Zeroed first so that a short read leaves zeros, not earlier contents, past the bytes that
    // arrived.
    std::memset(&data.header, 0, sizeof(data.header));
    if (!readAt(stream, 0, &data.header, sizeof(data.header)))
        return fail("header");
    const ZlgHeader& header = data.header;

    data.text.clear();
    // textLength is signed; zero or a negative value means no block, and text stays empty.
    if (header.textLength > 0) {
        if (!holds(size, header.textOffset, static_cast<uint64_t>(header.textLength)))
            return fail("text block");
        // One byte more than the block, so the text ends with a zero character: length 5 gives 6
        // characters.
        data.text.assign(static_cast<size_t>(header.textLength) + 1, '\0');
        if (!readAt(stream, header.textOffset, &data.text[0], static_cast<uint64_t>(header.textLength)))
            return fail("text block");
    }

    // previewOffset is not range-checked here; readAt fails when fewer than 32 bytes remain there.
    ZlgPreviewHeader preview;
    if (!readAt(stream, header.previewOffset, &preview, sizeof(preview)))
        return fail("preview header");
    // Fields past the signed range stand for negative sizes: refused.
    if (preview.width > INT32_MAX || preview.height > INT32_MAX || preview.length > INT32_MAX ||
        preview.offset > INT32_MAX || !holds(size, preview.offset, preview.length))
        return fail("preview");
    data.previewWidth = static_cast<int32_t>(preview.width);
    data.previewHeight = static_cast<int32_t>(preview.height);
    // length is in bytes at two per word, so an odd length drops its last byte: 7 gives 3 words,
    // and 6 bytes are read.
    data.preview.assign(static_cast<size_t>(preview.length) / 2, 0);
    if (!data.preview.empty() && !readAt(stream, preview.offset, data.preview.data(), data.preview.size() * 2))
        return fail("preview");

    data.layers.clear();
    // The product is taken in 64 bits so two large 32-bit fields cannot overflow an int. A count
    // below 1, for example with a negative multiplier, is a success with no layers.
    const int64_t count = static_cast<int64_t>(header.layerCount) * header.layerCountMultiplier;
    if (count < 1)
        return 0;
    const uint64_t tableSize = static_cast<uint64_t>(count) * sizeof(ZlgLayerRecord);
    if (!holds(size, header.layerTableOffset, tableSize))
        return fail("layer table");
    std::vector<ZlgLayerRecord> table(static_cast<size_t>(count));
    if (!readAt(stream, header.layerTableOffset, table.data(), tableSize))
        return fail("layer table");

    // Blocks lie one after another, so together they fit the file; records
    // that point many times at one block cannot multiply the memory taken.
    uint64_t total = 0;
    for (const auto& record : table) {
        const uint64_t padded = paddedLength(record);
        total += padded;
        // Padded lengths above INT32_MAX are refused because the scrambler takes an int length.
        if (!holds(size, blockOffset(record), padded) || total > size || padded > INT32_MAX) {
            std::puts("zlg read fail");
            return -1;
        }
    }

    data.layers.resize(table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        const ZlgLayerRecord& record = table[i];
        ZlgLayer& layer = data.layers[i];
        layer.z = record.z;
        layer.exposure = record.exposure;
        layer.reserved = record.reserved;
        const uint64_t padded = paddedLength(record);
        // The buffer takes the padded length so that the scrambler sees whole words.
        layer.data.resize(static_cast<size_t>(padded));
        if (padded > 0 && !readAt(stream, blockOffset(record), layer.data.data(), padded)) {
            std::puts("zlg read fail");
            return -1;
        }
        // Unscrambling must come before trimming, because the last word spans the padding. The
        // layer index goes in as the layer argument, and the key comes from the file.
        Math::encrypteDecrypteData(layer.data.data(), static_cast<int>(padded), header.key, static_cast<int>(i));
        // Drops the padding: length 10 reads 12 bytes, unscrambles them, then shrinks to 10.
        layer.data.resize(record.length);
    }
    return 0;
}

} // namespace zqmesh

/*
 * Reads a raft-name glyph file. A 24-byte header holds an 8-byte magic, the height at byte 16 and
 * the character count at byte 20. Each character then has an advance and a contour count, and each
 * contour has a point count and x,y pairs. Every length goes through toUm, which throws on values
 * isSaneMm refuses, and length is the sum of the advances.
 */
#include "NameLoader.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "SliceUnits.h"

namespace zqslicer {

namespace {

int64_t toUm(float v)
{
    if (!isSaneMm(v))
        throw std::runtime_error("invalid name file data!");
    return mmToUm(v);
}

} // namespace

void NameLoader::loadChar(std::istream& in, name_char_t& ch)
{
    float advance;
    uint32_t contours;
    readRaw(in, advance);
    readRaw(in, contours);
    ch.advance = toUm(advance);
    // Counts are trusted only as far as the file holds data; the stream throws at its end.
    ch.contours.reserve(std::min<uint32_t>(contours, 256));
    for (uint32_t c = 0; c < contours; ++c) {
        uint32_t n;
        readRaw(in, n);
        Path ring;
        ring.reserve(std::min<uint32_t>(n, 4096));
        float xy[2];
        for (uint32_t k = 0; k < n; ++k) {
            readRaw(in, xy);
            ring.emplace_back(toUm(xy[0]), toUm(xy[1]));
        }
        ch.contours.push_back(std::move(ring));
    }
}

NameData NameLoader::load(const std::shared_ptr<IVirtualFile>& file)
{
    file->open(IVirtualFile::OM_READ);
    NameData data;
    try {
        std::istream in(file->rdbuf());
        // Any short or failed read now throws, so a truncated file ends the load.
        in.exceptions(std::ios_base::failbit | std::ios_base::badbit);
        char header[24];
        try {
            in.read(header, 24);
        } catch (const std::ios_base::failure&) {
            throw std::runtime_error("invalid name file header!");
        }
        if (std::memcmp(header, "name1.0\0", 8) != 0)
            throw std::runtime_error("invalid name file header!");
        float height;
        uint32_t count;
        // Bytes 8 to 15 of the header are not read.
        std::memcpy(&height, header + 16, 4);
        std::memcpy(&count, header + 20, 4);
        data.height = toUm(height);
        data.chars.reserve(std::min<uint32_t>(count, 1024));
        for (uint32_t k = 0; k < count; ++k) {
            name_char_t ch;
            loadChar(in, ch);
            data.length += ch.advance;
            data.chars.push_back(std::move(ch));
        }
    } catch (...) {
        file->close();
        throw;
    }
    file->close();
    return data;
}

} // namespace zqslicer

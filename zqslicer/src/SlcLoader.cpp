/*
 * Reads an SLC 2.0 contour stack, converting inches to millimetres once reading is done. The
 * stream is: a text header line, a 0x1A byte, 256 skipped bytes, a one-entry sampling table, then
 * layers of boundaries of float x/y pairs until a layer count of 0xFFFFFFFF. load turns on stream
 * exceptions, so any short read throws, and it closes the file on both the success and the error
 * path. calcAabb then gives the stack's box in micrometres.
 */
#include "SlcLoader.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "SliceUnits.h"

namespace zqslicer {

AABB3i SlcData::calcAabb() const
{
    AABB3i b;
    // Z runs from min_z to the top of the last layer. Example: min_z 0.5 with 10 layers of 0.1
    // gives 500 to 1500.
    b.min[2] = mmToUm(min_z);
    b.max[2] = truncInt32((min_z + float(layers.size()) * thickness) * 1000.0f);
    for (const auto& layer : layers)
        for (const auto& boundary : layer)
            for (const auto& p : boundary) {
                int32_t x = mmToUm(p.x), y = mmToUm(p.y);
                b.min[0] = std::min(b.min[0], x);
                b.max[0] = std::max(b.max[0], x);
                b.min[1] = std::min(b.min[1], y);
                b.max[1] = std::max(b.max[1], y);
            }
    return b;
}

bool SlcLoader::readHeader(std::istream& in)
{
    std::string line;
    // Stream exceptions are on, so reaching end of file before a newline also throws here.
    for (;;) {
        char ch;
        in.get(ch);
        if (ch == '\n')
            break;
        line.push_back(ch);
        if (line.size() >= 2046)
            in.setstate(std::ios_base::failbit); // throws: the header has no end
    }
    char term;
    in.get(term);
    if (term != 0x1A)
        throw std::runtime_error("invalid slc header termination!");
    // Outer spaces are trimmed. Inner runs of spaces give empty words, which match no key.
    size_t b = line.find_first_not_of(' ');
    size_t e = line.find_last_not_of(' ');
    line = b == std::string::npos ? std::string() : line.substr(b, e - b + 1);
    std::vector<std::string> words;
    size_t start = 0;
    for (;;) {
        size_t sp = line.find(' ', start);
        words.push_back(line.substr(start, sp == std::string::npos ? std::string::npos : sp - start));
        if (sp == std::string::npos)
            break;
        start = sp + 1;
    }
    if (words.size() < 2)
        throw std::runtime_error("invalid slc header!");
    bool inch = false;
    // Every adjacent pair of words is tested as key and value. Unknown keys are ignored, and a
    // header without -UNIT reads as millimetres. Example: "-SLCVER 2.0 -UNIT INCH" returns true.
    for (size_t k = 1; k < words.size(); ++k) {
        const std::string& key = words[k - 1];
        const std::string& value = words[k];
        if (key == "-SLCVER") {
            if (value != "2.0")
                throw std::runtime_error("invalid slc SLCVER!");
        } else if (key == "-UNIT") {
            if (value == "MM")
                inch = false;
            else if (value == "INCH")
                inch = true;
            else
                throw std::runtime_error("invalid slc UNIT!");
        } else if (key == "-TYPE") {
            if (value != "PART" && value != "SUPPORT")
                throw std::runtime_error("invalid slc TYPE!");
        }
    }
    return inch;
}

void SlcLoader::readSampleTable(std::istream& in, SlcData& data)
{
    char size;
    in.get(size);
    // Only a table with exactly one entry is read.
    if (size != 1)
        throw std::runtime_error("unsupported slc Sampling Table Size!");
    float entry[4];
    readRaw(in, entry);
    if (entry[2] != 0.0f)
        throw std::runtime_error("unsupported slc Line Width Compensation!");
    if (!isSaneMm(entry[0]) || !isSaneMm(entry[1]))
        throw std::runtime_error("invalid slc Sampling Table!");
    // Entry 0 becomes the first layer's height and entry 1 the layer thickness. Entry 3 is not
    // used.
    data.min_z = entry[0];
    data.thickness = entry[1];
}

bool SlcLoader::readLayer(std::istream& in, SlcLayer& layer)
{
    float z;
    uint32_t count;
    // Layer z is read only to move on; layers are placed from min_z and thickness.
    readRaw(in, z);
    readRaw(in, count);
    if (count == 0xFFFFFFFFu)
        return false;
    // Counts are only trusted as far as the file holds data: the stream throws at its end.
    layer.reserve(std::min<uint32_t>(count, 64));
    for (uint32_t b = 0; b < count; ++b) {
        uint32_t n, gaps;
        readRaw(in, n);
        readRaw(in, gaps);
        if (gaps != 0)
            throw std::runtime_error("unsupported slc Number of Gaps!");
        SlcBoundary boundary;
        boundary.reserve(std::min<uint32_t>(n, 4096));
        // Points are read 512 at a time, 8 bytes each (two floats), so a huge count costs no
        // memory until its data actually arrives.
        SlcPoint chunk[512];
        for (uint32_t done = 0; done < n;) {
            uint32_t m = std::min<uint32_t>(n - done, 512);
            in.read(reinterpret_cast<char*>(chunk), std::streamsize(m) * 8);
            for (uint32_t k = 0; k < m; ++k) {
                if (!isSaneMm(chunk[k].x) || !isSaneMm(chunk[k].y))
                    throw std::runtime_error("invalid slc coordinates!");
                boundary.push_back(chunk[k]);
            }
            done += m;
        }
        layer.push_back(std::move(boundary));
    }
    return true;
}

void SlcLoader::convertInchToMm(SlcData& data)
{
    // 25.4 mm per inch; heights and every point are scaled alike.
    data.min_z *= 25.4f;
    data.thickness *= 25.4f;
    for (auto& layer : data.layers)
        for (auto& boundary : layer)
            for (auto& p : boundary) {
                p.x *= 25.4f;
                p.y *= 25.4f;
            }
}

SlcData SlcLoader::load(const std::shared_ptr<IVirtualFile>& file)
{
    file->open(IVirtualFile::OM_READ);
    SlcData data;
    bool inch;
    try {
        std::istream in(file->rdbuf());
        in.exceptions(std::ios_base::failbit | std::ios_base::badbit);
        inch = readHeader(in);
        // A short skip counts as a truncated file and throws through the failbit.
        in.ignore(256);
        if (in.gcount() != 256)
            in.setstate(std::ios_base::failbit);
        readSampleTable(in, data);
        for (;;) {
            SlcLayer layer;
            if (!readLayer(in, layer))
                break;
            data.layers.push_back(std::move(layer));
        }
    } catch (...) {
        file->close();
        throw;
    }
    file->close();
    // inch is always set here: if readHeader throws, the exception leaves load before this line.
    if (inch)
        convertInchToMm(data);
    return data;
}

} // namespace zqslicer

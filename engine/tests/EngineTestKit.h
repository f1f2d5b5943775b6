/*
 * Helpers for the slicing driver's tests. They build layer SVG documents in the engine's form,
 * with area and outline attributes and one closed path per rectangle. They build slice requests,
 * read and write raw bytes, and unpack little-endian words from file containers. They also decode
 * each layer of a parsed sliced-layer file into a resolution-x by resolution-y grey image and
 * measure it by grey sum, threshold count, or lit bounding box and grey-mass centroid. The
 * decoders and measures take the header's resolution and the layer's stored code as they are, and
 * `litBox` needs the image width passed to it to turn the flat index into rows.
 */
#pragma once

// Helpers of the slicing driver's tests: layer SVG documents in the engine's
// form, sliced-layer files read back and measured.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <string>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "Maths.h"
#include "SliceProfile.h"
#include "ZlgParser.h"

namespace enginetest {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }

// A file that cannot be opened gives the same empty string as an empty file.
inline std::string readBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::string();
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// True only when the file opened and every byte was written in one call.
inline bool writeBytes(const QString& path, const std::string& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) &&
           f.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

// Reads four bytes as a little-endian word: the byte at offset+3 ends up most significant, so
// bytes 1C 00 00 00 give 28. `at` throws if the four bytes run past the end.
inline uint32_t wordAt(const std::string& bytes, size_t offset)
{
    uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<uint8_t>(bytes.at(offset + size_t(k)));
    return v;
}

// Takes the word's bits as they are through memcpy, so the float is the one stored little-endian
// at that offset.
inline float floatAt(const std::string& bytes, size_t offset)
{
    const uint32_t w = wordAt(bytes, offset);
    float f;
    std::memcpy(&f, &w, 4);
    return f;
}

// The files of a folder (names only), to see that nothing was left behind.
inline QStringList entries(const QTemporaryDir& dir)
{
    // Hidden files are counted too, and the list is sorted by name so two listings compare
    // directly.
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// One layer of a synthetic document: filled rectangles in mm.
struct Rect {
    double x0, y0, x1, y1;
};

// The defaults match the engine config the end-to-end tests use: 0.1 mm layers, 3 attach layers, 4
// ramp layers, and attach and base times of 40 and 8.
struct DocParams {
    std::string material = "resin";
    double layerHeight = 0.1;
    int layerCount = -1; // -1: the number of layers given
    double light = 1;
    int attachLayers = 3;
    int rampLayers = 4;
    double attachTime = 40;
    double baseTime = 8;
    double adjustX = 100;
    double adjustY = 100;
    std::string colour = "white";
};

// The document is the printparams header followed by an empty background group, then one `layer-k`
// group per entry holding a closed four-corner path per rectangle. Material or colour text too
// long for the 1024-byte line is cut short by snprintf.
inline std::string layerSvg(const std::vector<std::vector<Rect>>& layers, const DocParams& p = DocParams())
{
    char line[1024];
    std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n"
                    "<svg xmlns:svg=\"http://www.w3.org/2000/svg\" xmlns=\"http://www.w3.org/2000/svg\" "
                    "version=\"1.1\">\n";
    std::snprintf(line, sizeof(line),
                  "<printparams materialname=\"%s\" layerheight=\"%g\" volume=\"%g\" layercount=\"%d\" "
                  "lightintensity=\"%g\">\n",
                  p.material.c_str(), p.layerHeight, 1.0, p.layerCount < 0 ? int(layers.size()) : p.layerCount,
                  p.light);
    s += line;
    std::snprintf(line, sizeof(line),
                  "<projectiontime attachlayer=\"%d\" buildinlayer=\"%d\" attachtime=\"%g\" basetime=\"%g\"/>\n",
                  p.attachLayers, p.rampLayers, p.attachTime, p.baseTime);
    s += line;
    std::snprintf(line, sizeof(line), "<projectionadjust x=\"%g\" y=\"%g\" />\n", p.adjustX, p.adjustY);
    s += line;
    s += "<printrange minx=\"0\" miny=\"0\" minz=\"0\"  maxx=\"1\" maxy=\"1\" maxz=\"1\" />\n</printparams>\n";
    s += "<g id=\"background\">\n</g>\n";
    for (size_t k = 0; k < layers.size(); ++k) {
        double area = 0;
        for (const auto& r : layers[k]) area += (r.x1 - r.x0) * (r.y1 - r.y0);
        // The area goes out divided by 100, which `svgLayers` undoes by multiplying by 100. A 20
        // by 14 mm rectangle writes area="2.8". The perimeter is always written as 0.
        std::snprintf(line, sizeof(line), "<g id=\"layer-%zu\" area=\"%g\" perimeter=\"%g\">\n", k, area / 100, 0.0);
        s += line;
        for (const auto& r : layers[k]) {
            std::snprintf(line, sizeof(line),
                          "<path d=\"M %.3f %.3f L %.3f %.3f %.3f %.3f %.3f %.3f Z \" style=\"fill:%s\" "
                          "fill-rule=\"evenodd\"/>\n",
                          r.x0, r.y0, r.x1, r.y0, r.x1, r.y1, r.x0, r.y1, p.colour.c_str());
            s += line;
        }
        s += "</g>\n";
    }
    s += "</svg>\n";
    return s;
}

// Only the build volume, projection size and resolution are set; every other field keeps the
// SliceProfile default.
inline engine::SliceProfile request(int resX, int resY, float projX, float projY, float buildX = 192.0f,
                                    float buildY = 120.0f, float buildZ = 200.0f)
{
    engine::SliceProfile r;
    r.buildX = buildX;
    r.buildY = buildY;
    r.buildZ = buildZ;
    r.projectionX = projX;
    r.projectionY = projY;
    r.resolutionX = resX;
    r.resolutionY = resY;
    return r;
}

// A decoded layer: resolution x by resolution y grey bytes.
inline std::vector<uint8_t> decodeLayer(const zqmesh::ZlgData& data, size_t index)
{
    // The pixel count is formed in size_t, so 640 by 360 gives 230400 bytes.
    const size_t n = size_t(data.header.resolutionX) * data.header.resolutionY;
    std::vector<uint8_t> pixels(n);
    const auto& code = data.layers.at(index).data;
    zqmesh::Math::decompressZlgData(pixels.data(), code.data(), int(code.size()), int(n));
    return pixels;
}

// Lit area in pixels: grey values summed, full coverage being `full`.
inline double litPixels(const std::vector<uint8_t>& pixels, double full)
{
    // Each grey value counts as its share of full coverage. With full 255, a pixel of 128 adds
    // about 0.5.
    double sum = 0;
    for (uint8_t v : pixels) sum += v;
    return sum / full;
}

// Pixels at or above `threshold`.
inline size_t litCount(const std::vector<uint8_t>& pixels, double threshold)
{
    size_t n = 0;
    for (uint8_t v : pixels) n += v >= threshold;
    return n;
}

struct PixelBox {
    // The bounds start inverted, so the first lit pixel sets all four. When nothing reaches the
    // threshold, x1 and y1 stay -1.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1; // lit pixels, inclusive
    double cx = 0, cy = 0;                           // centroid of the grey mass (pixel centres)
};

inline PixelBox litBox(const std::vector<uint8_t>& pixels, int width, int threshold = 128)
{
    PixelBox b;
    double mass = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        // Pixels are row-major. At width 640, index 1285 is x 5, y 2.
        const int x = int(i % size_t(width)), y = int(i / size_t(width));
        if (pixels[i] >= threshold) {
            b.x0 = std::min(b.x0, x);
            b.x1 = std::max(b.x1, x);
            b.y0 = std::min(b.y0, y);
            b.y1 = std::max(b.y1, y);
        }
        // The mass takes every pixel, including those below the threshold, so anti-aliased edges
        // still pull the centroid.
        mass += pixels[i];
        b.cx += pixels[i] * (x + 0.5);
        b.cy += pixels[i] * (y + 0.5);
    }
    // With no grey at all, the centroid stays at 0, 0.
    if (mass > 0) {
        b.cx /= mass;
        b.cy /= mass;
    }
    return b;
}

} // namespace enginetest

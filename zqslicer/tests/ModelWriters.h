/*
 * Builds in-memory byte images of the engine's input formats, so tests can feed meshes, sliced
 * layers and glyph outlines to it without fixture files. Each writer appends a fixed header, then
 * counts, each followed by the records it counts. Every binary number goes through put from
 * TestFiles.h, so a reader must take the fields in exactly this order. SLC contours and glyph
 * characters share the SlcPt point type.
 */
#pragma once

// Writers of the engine's input formats for tests: ZQM, SLC and glyph files,
// and ASCII STL (binary STL comes from the test kit).

#include <cstdint>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "TestMeshes.h"

namespace zqtest {

inline std::string zqmBytes(const testkit::IndexedMesh& m)
{
    // The literal holds embedded NULs, so the explicit length of 16 is needed; without it the
    // string would stop at the first NUL.
    std::string s("#Harvostine100\0\0", 16);
    put<uint32_t>(s, uint32_t(m.vertices.size()));
    // This count is of indices, not triangles: a cube of 12 triangles writes 36.
    put<uint32_t>(s, uint32_t(m.indices.size()));
    for (const auto& v : m.vertices)
        for (double c : v) put<float>(s, float(c));
    for (uint32_t i : m.indices) put<uint32_t>(s, i);
    return s;
}

inline std::string asciiStl(const testkit::IndexedMesh& m)
{
    std::string s = "solid test\n";
    char line[256];
    // Only whole triangles are written; one or two trailing indices are ignored. Every facet gets
    // a zero normal.
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        s += "  facet normal 0 0 0\n    outer loop\n";
        for (int k = 0; k < 3; ++k) {
            const auto& v = m.vertices[m.indices[t + k]];
            std::snprintf(line, sizeof(line), "      vertex %.6f %.6f %.6f\n", float(v[0]), float(v[1]), float(v[2]));
            s += line;
        }
        s += "    endloop\n  endfacet\n";
    }
    s += "endsolid test\n";
    return s;
}

struct SlcPt {
    float x, y;
};
using SlcContour = std::vector<SlcPt>;
using SlcLayerIn = std::vector<SlcContour>;

inline std::string slcBytes(const std::vector<SlcLayerIn>& layers, float minZ, float thickness,
                            const std::string& header = "-SLCVER 2.0 -UNIT MM -TYPE PART \r\n")
{
    std::string s = header;
    s.push_back('\x1A');
    s.append(256, '\0');
    s.push_back('\x01');
    put<float>(s, minZ);
    put<float>(s, thickness);
    put<float>(s, 0.0f);
    put<float>(s, 0.0f);
    // Each layer is stamped with a z built up by adding thickness. The value after the last layer
    // is written once more before the end word. For minZ 0, thickness 0.1 and two layers, the
    // stamps are 0, 0.1 and then 0.2.
    float z = minZ;
    for (const auto& layer : layers) {
        put<float>(s, z);
        put<uint32_t>(s, uint32_t(layer.size()));
        for (const auto& c : layer) {
            put<uint32_t>(s, uint32_t(c.size()));
            // A zero word follows each contour's point count; the glyph writer has no such field.
            put<uint32_t>(s, 0);
            for (const auto& p : c) {
                put<float>(s, p.x);
                put<float>(s, p.y);
            }
        }
        z += thickness;
    }
    put<float>(s, z);
    put<uint32_t>(s, 0xFFFFFFFFu);
    return s;
}

// A closed square contour (first point repeated at the end, as SLC files store it).
inline SlcContour slcSquare(float x0, float y0, float side)
{
    return {{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}, {x0, y0}};
}

struct GlyphChar {
    float advance;
    std::vector<std::vector<SlcPt>> contours;
};

inline std::string glyphBytes(float height, const std::vector<GlyphChar>& chars)
{
    std::string s("name1.0\0", 8);
    s.append(8, '\0');
    put<float>(s, height);
    put<uint32_t>(s, uint32_t(chars.size()));
    // Contours are written as given and are not closed, unlike the output of slcSquare.
    for (const auto& ch : chars) {
        put<float>(s, ch.advance);
        put<uint32_t>(s, uint32_t(ch.contours.size()));
        for (const auto& c : ch.contours) {
            put<uint32_t>(s, uint32_t(c.size()));
            for (const auto& p : c) {
                put<float>(s, p.x);
                put<float>(s, p.y);
            }
        }
    }
    return s;
}

} // namespace zqtest

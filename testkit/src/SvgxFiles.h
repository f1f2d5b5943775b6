#pragma once

// ".svgx" containers for the tests and the fuzz seeds: the 28-byte header,
// the preview bytes and a layer document, and layer documents written the
// way the slicer writes them.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace svgxfiles {

inline void putU32(std::string& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF);
}

// "DLP-II 1.1\n", five zeros, the three positions, the previews, the document.
inline std::string container(const std::string& document, const std::string& preview1 = std::string(),
                             const std::string& preview2 = std::string(), const std::string& magic = "DLP-II 1.1\n")
{
    std::string out = magic;
    out.resize(16, '\0');
    const uint32_t first = 28;
    const uint32_t second = first + uint32_t(preview1.size());
    const uint32_t svg = second + uint32_t(preview2.size());
    putU32(out, first);
    putU32(out, second);
    putU32(out, svg);
    return out + preview1 + preview2 + document;
}

inline std::string number(double v)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.3f", v);
    return text;
}

// A closed contour as path data.
inline std::string ring(const std::vector<std::pair<double, double>>& points)
{
    std::string d = "M " + number(points[0].first) + " " + number(points[0].second) + " L ";
    for (size_t i = 1; i < points.size(); ++i) d += number(points[i].first) + " " + number(points[i].second) + " ";
    return d + "Z ";
}

inline std::string square(double x0, double y0, double x1, double y1, bool clockwise = false)
{
    if (clockwise)
        return ring({{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}});
    return ring({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

struct Params {
    double layerHeight = 0.1;
    int layerCount = 0;
    int attachLayer = 3;
    int buildInLayer = 8; // -1 leaves the attribute out
    double attachTime = 40;
    double baseTime = 8;
};

inline std::string printParams(const Params& p)
{
    std::string out = "<printparams materialname=\"R&D resin\" layerheight=\"" + number(p.layerHeight) +
                      "\" volume=\"1\" layercount=\"" + std::to_string(p.layerCount) + "\" lightintensity=\"1\">\n";
    out += "<projectiontime attachlayer=\"" + std::to_string(p.attachLayer) + "\"";
    if (p.buildInLayer >= 0)
        out += " buildinlayer=\"" + std::to_string(p.buildInLayer) + "\"";
    out += " attachtime=\"" + number(p.attachTime) + "\" basetime=\"" + number(p.baseTime) + "\"/>\n";
    out += "<projectionadjust x=\"100\" y=\"100\" />\n</printparams>\n";
    return out;
}

// One layer group; each string of `paths` is one path element's data.
inline std::string group(int index, double area, const std::vector<std::string>& paths)
{
    std::string out = "<g id=\"layer-" + std::to_string(index) + "\" area=\"" + number(area) + "\" perimeter=\"1\">\n";
    for (const auto& d : paths) out += "<path d=\"" + d + "\" style=\"fill:red\" fill-rule=\"evenodd\"/>\n";
    return out + "</g>\n";
}

// The whole document around the parameters and the groups.
inline std::string document(const std::string& params, const std::string& groups)
{
    return "<?xml version=\"1.0\" standalone=\"no\"?>\n"
           "<svg width=\"100mm\" height=\"100mm\" xmlns=\"http://www.w3.org/2000/svg\">\n" +
           params + "<g id=\"background\">\n</g>\n" + groups + "</svg>\n";
}

// `count` equal layers of the given path data, areas in cm².
inline std::string stack(const Params& p, int count, const std::vector<std::string>& paths, double area)
{
    Params q = p;
    q.layerCount = count;
    std::string groups;
    for (int i = 0; i < count; ++i) groups += group(i, area, paths);
    return document(printParams(q), groups);
}

} // namespace svgxfiles

#pragma once

// Writers of print files for the reader tests and the fuzz seeds: G-code
// text from a list of moves in absolute or relative form, the "gx" header,
// and x3g command streams. Header-only, no dependencies.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace testkit {

// One G-code move as a slicer would mean it: absolute target and absolute E.
struct GcodeMove {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double e = 0.0;
    double f = 1200.0;
};

enum class GcodeMode {
    Absolute,   // G90 M82
    RelativeAll, // G91: X, Y, Z and E relative
    RelativeE,  // G90 M83: only E relative
};

inline std::string gcodeNumber(double v)
{
    char text[40];
    std::snprintf(text, sizeof(text), "%.5f", v);
    // Trim trailing zeros the way slicers print.
    std::string s(text);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    if (s == "-0")
        s = "0";
    return s;
}

// The moves as "G1" lines in the given mode, each line naming every axis
// and the feed. Starts from the origin with E at 0.
inline std::string gcodeMoves(const std::vector<GcodeMove>& moves, GcodeMode mode)
{
    std::string out;
    switch (mode) {
    case GcodeMode::Absolute:
        out += "G90\nM82\n";
        break;
    case GcodeMode::RelativeAll:
        out += "G91\n";
        break;
    case GcodeMode::RelativeE:
        out += "G90\nM83\n";
        break;
    }
    GcodeMove at;
    for (const GcodeMove& m : moves) {
        const bool relXyz = mode == GcodeMode::RelativeAll;
        const bool relE = mode != GcodeMode::Absolute;
        out += "G1 X" + gcodeNumber(relXyz ? m.x - at.x : m.x) + " Y" + gcodeNumber(relXyz ? m.y - at.y : m.y) +
               " Z" + gcodeNumber(relXyz ? m.z - at.z : m.z) + " E" + gcodeNumber(relE ? m.e - at.e : m.e) + " F" +
               gcodeNumber(m.f) + "\n";
        at = m;
    }
    return out;
}

// A small print as this system's slicer writes it: layer markers, a support
// region, an extrude-ratio change, both tools and a retraction with G92.
inline std::string samplePrint(int layers = 3, double layerHeight = 0.2)
{
    std::string out = "; generated print\nM104 S210\nG28\nG90\nM82\nG92 E0\n";
    double e = 0.0;
    for (int l = 0; l < layers; ++l) {
        const double z = layerHeight * (l + 1);
        out += ";layer:" + gcodeNumber(layerHeight) + "\n";
        out += "G0 X10 Y10 Z" + gcodeNumber(z) + " F3000\n";
        const double square[4][2] = {{30, 10}, {30, 30}, {10, 30}, {10, 10}};
        for (const auto& p : square) {
            e += 20.0 * 0.05;
            out += "G1 X" + gcodeNumber(p[0]) + " Y" + gcodeNumber(p[1]) + " E" + gcodeNumber(e) + " F1800\n";
        }
        out += ";extrude_ratio:1.5\n";
        e += 1.0;
        out += "G1 X20 Y20 E" + gcodeNumber(e) + "\n";
        out += ";extrude_ratio:1\n";
        out += ";support-start\nM108 T1\nG1 X40 Y40 E0.5 F1200\nG1 X45 Y40 E1\n;support-end\nM108 T0\n";
        out += "G1 E" + gcodeNumber(e - 2.0) + " F1800 ; retract\nG92 E0\n";
        e = 0.0;
    }
    out += "M118 X120 Y60 Z" + gcodeNumber(layerHeight * layers) + "\nM107\n";
    return out;
}

inline void putLe32(std::string& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A "gx" file: the 58-byte header (time in s, materials in thousandths,
// the other bytes a recognisable filler), then the text at `textOffset`
// (58 when 0 is given; a larger offset pads with spaces).
inline std::string gxFile(const std::string& text, uint32_t seconds, uint32_t material0, uint32_t material1,
                          uint32_t textOffset = 0)
{
    if (textOffset == 0)
        textOffset = 58;
    std::string out = "xgcode 1.0";
    out.resize(24, '\x7f');
    putLe32(out, textOffset);
    putLe32(out, seconds);
    putLe32(out, material0);
    putLe32(out, material1);
    out.resize(58, '\x01');
    if (textOffset > out.size())
        out.resize(textOffset, ' ');
    return out + text;
}

// An x3g command stream.
class X3gWriter {
public:
    // Move command 155: step counts, relative-axes bits (bit 3 A, bit 4 B),
    // feed field (mm/s times 64).
    X3gWriter& move(int32_t x, int32_t y, int32_t z, int32_t a, int32_t b, uint8_t relative = 0, uint16_t feed = 640)
    {
        m_bytes.push_back(static_cast<char>(155));
        for (int32_t v : {x, y, z, a, b}) putLe32(m_bytes, static_cast<uint32_t>(v));
        putLe32(m_bytes, 1000); // duration, not read
        m_bytes.push_back(static_cast<char>(relative));
        putLe32(m_bytes, 0); // distance, not read
        m_bytes.push_back(static_cast<char>(feed & 0xFF));
        m_bytes.push_back(static_cast<char>(feed >> 8));
        return *this;
    }
    // Move in mm, steps rounded as a writer of the format would.
    X3gWriter& moveMm(double x, double y, double z, double a, double b, uint16_t feed = 640)
    {
        return move(steps(x * 94.1397), steps(y * 94.1397), steps(z * 400.0), steps(a * -96.2752),
                    steps(b * -96.2752), 0, feed);
    }
    X3gWriter& setTool(uint8_t tool)
    {
        m_bytes.push_back(static_cast<char>(134));
        m_bytes.push_back(static_cast<char>(tool));
        return *this;
    }
    // Display message 149: options, position, timeout, then the text with its zero.
    X3gWriter& message(const std::string& text, bool terminate = true)
    {
        m_bytes.push_back(static_cast<char>(149));
        m_bytes.append("\x00\x00\x00\x05", 4);
        m_bytes += text;
        if (terminate)
            m_bytes.push_back('\0');
        return *this;
    }
    // Build start 153: a count and the build's name.
    X3gWriter& buildStart(const std::string& name)
    {
        m_bytes.push_back(static_cast<char>(153));
        putLe32(m_bytes, 0);
        m_bytes += name;
        m_bytes.push_back('\0');
        return *this;
    }
    // Tool command 136 with its payload as given.
    X3gWriter& toolCommand(uint8_t tool, uint8_t command, const std::string& payload)
    {
        m_bytes.push_back(static_cast<char>(136));
        m_bytes.push_back(static_cast<char>(tool));
        m_bytes.push_back(static_cast<char>(command));
        m_bytes += payload;
        return *this;
    }
    X3gWriter& command(uint8_t code, const std::string& payload = std::string())
    {
        m_bytes.push_back(static_cast<char>(code));
        m_bytes += payload;
        return *this;
    }
    const std::string& bytes() const { return m_bytes; }

    static int32_t steps(double v) { return static_cast<int32_t>(v < 0 ? v - 0.5 : v + 0.5); }

private:
    std::string m_bytes;
};

// A small x3g print: build start, heating, two layers with an extrude-ratio
// change, a support region on the second tool.
inline std::string sampleX3g()
{
    X3gWriter w;
    w.buildStart("sample").toolCommand(0, 3, std::string("\x02\xd2\x00", 3)).command(133, std::string(4, '\0'));
    double a = 0.0;
    for (int l = 0; l < 2; ++l) {
        const double z = 0.3 * (l + 1);
        w.message("layer:0.3");
        w.moveMm(10, 10, z, a, 0);
        const double square[4][2] = {{30, 10}, {30, 30}, {10, 30}, {10, 10}};
        for (const auto& p : square) {
            a += 1.0;
            w.moveMm(p[0], p[1], z, a, 0, 1920);
        }
        w.message("e_ratio:1.5");
        a += 0.5;
        w.moveMm(20, 20, z, a, 0);
        w.message(";support-start").setTool(1).moveMm(40, 40, z, a, 1.0).moveMm(45, 40, z, a, 2.0);
        w.message(";support-end").setTool(0);
    }
    return w.bytes();
}

} // namespace testkit

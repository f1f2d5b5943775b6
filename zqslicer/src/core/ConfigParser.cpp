/*
 * Loads and saves the slicer's settings as an INI file through an IVirtualFile. load parses the
 * whole file into a property tree and resets the struct to set_default's values. It then
 * overwrites each field whose key is present and converts cleanly through the get_config_value
 * overloads, and finally clamps with set_range. save clamps a copy and writes the same keys back,
 * top-level keys first and then one section per group, so a saved file loads back to the same
 * values. The first ConfigParser constructed fills g_svgColors, which limits the colours load
 * accepts.
 */
#include "ConfigParser.h"

#include <cmath>
#include <istream>
#include <ostream>

#include <boost/lexical_cast.hpp>
#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>

namespace zqslicer {

// Shared by every parser; load matches printParam.color against it and falls back to its first
// entry.
std::vector<std::string> g_svgColors;

namespace {

// Leaves v alone when it already lies in [lo, hi]; both tests are false for NaN, so a NaN passes
// through unchanged.
template <typename T>
void clampTo(T& v, T lo, T hi)
{
    if (v < lo)
        v = lo;
    else if (v > hi)
        v = hi;
}

// Layer counts are held to 1..300: for example 0 and -5 become 1, and 301 becomes 300.
void clampCount(int32_t& v)
{
    if (v <= 0)
        v = 1;
    else if (v > 300)
        v = 300;
}

} // namespace

std::string get_config_string(const boost::property_tree::ptree& tree, const std::string& key)
{
    auto node = tree.get_child_optional(key);
    // An absent key gives an empty string, so callers treat a missing key and an empty value
    // alike.
    if (!node)
        return std::string();
    std::string raw = node->data();
    // Everything from the first '#' on is a trailing comment, e.g. "0.05 # thin" becomes "0.05 "
    // and then "0.05" after the trim below.
    auto hash = raw.find('#');
    if (hash != std::string::npos)
        raw.erase(hash);
    // Trailing spaces, tabs and carriage returns would make the lexical conversion fail, e.g. a
    // value ending in '\r' from a file with CRLF line ends.
    while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t' || raw.back() == '\r'))
        raw.pop_back();
    return raw;
}

float get_config_value(const boost::property_tree::ptree& tree, const std::string& key, float def)
{
    float v;
    // An empty or partly numeric string such as "abc" or "0.05;" fails the conversion as a whole,
    // so the default is kept.
    if (!boost::conversion::try_lexical_convert(get_config_string(tree, key), v))
        return def;
    // Infinity and not-a-number would slip past every range test.
    return std::isfinite(v) ? v : def;
}

int32_t get_config_value(const boost::property_tree::ptree& tree, const std::string& key, int32_t def)
{
    int32_t v;
    // A fractional text such as "12.5" is not an int32_t, so it yields def rather than 12.
    return boost::conversion::try_lexical_convert(get_config_string(tree, key), v) ? v : def;
}

bool get_config_value(const boost::property_tree::ptree& tree, const std::string& key, bool def)
{
    std::string raw = get_config_string(tree, key);
    // An empty value keeps the default, so "enable =" leaves a default of true as true.
    if (raw.empty())
        return def;
    // Only text beginning with lowercase "true" counts as true, and any text beginning with it
    // does; "1", "TRUE" or "yes" all give false.
    return raw.compare(0, 4, "true") == 0;
}

std::string get_config_value(const boost::property_tree::ptree& tree, const std::string& key,
                             const std::vector<std::string>& allowed)
{
    std::string raw = get_config_string(tree, key);
    // Exact, case-sensitive match: "White" is not "white".
    for (const auto& a : allowed)
        if (a == raw)
            return raw;
    // A missing or unknown value becomes the first allowed entry; an empty list gives an empty
    // string.
    return allowed.empty() ? std::string() : allowed.front();
}

ConfigParser::ConfigParser()
{
    // Filled only while empty, so constructing many parsers keeps exactly these two entries; the
    // first is the default colour.
    if (g_svgColors.empty()) {
        g_svgColors.push_back("red");
        g_svgColors.push_back("white");
    }
}

// Gives every one of the 38 fields a value; load calls this before reading, so keys missing from
// the file keep these values.
void ConfigParser::set_default(slicer_config_t& c)
{
    c.precision = 0.1f;
    c.layerHeight = 0.18f;
    c.outlineOfs = 0.0f;
    c.fixOpenPoly.enable = true;
    c.fixOpenPoly.maxGapDist = 15.0f;
    c.fixOpenPoly.maxGapRatio = 0.5f;
    c.printParam.baseTime = 3.0f;
    c.printParam.attachLayer = 4;
    c.printParam.attachTime = 5.0f;
    c.printParam.gradualTimeLayer = 8;
    c.printParam.lightIntensity = 1.0f;
    c.printParam.adjustX = 100.0f;
    c.printParam.adjustY = 100.0f;
    c.printParam.color = "red";
    c.raft.enable = true;
    c.raft.margin = 5.0f;
    c.raft.thickness = 0.2f;
    c.raft.squareOutline = true;
    c.raft.bevelEdge = false;
    c.raft.edgeAngle = 30;
    c.raft.edgeHeight = 2.0f;
    c.raft.edgeThickness = 1.0f;
    c.raftName.enable = true;
    c.raftName.lineHeight = 5.0f;
    c.raftName.thickness = 0.2f;
    c.raftName.maxMargin = 1.0f;
    c.infill.enable = false;
    c.infill.hollowTouchPlat = false;
    c.infill.topSolidCnt = 40;
    c.infill.bottomSolidCnt = 40;
    c.infill.shellThickness = 2.0f;
    c.infill.infillThickness = 1.0f;
    c.infill.density = 0.2f;
    c.infill.zPrecision = 0.1f;
    c.supportSpace.space = 0.0f;
    c.supportSpace.tipTopHeight = 0.6f;
    c.supportSpace.maxSpaceAngle = 30;
    c.supportSpace.maxSpliceDist = 0.05f;
}

// Clamps each numeric setting to its bounds in place. The booleans, printParam.color and the
// raftName fields are not bounded here, so for example a lineHeight of 500 survives both load and
// save.
void ConfigParser::set_range(slicer_config_t& c)
{
    clampTo(c.precision, 0.01f, 0.4f);
    clampTo(c.layerHeight, 0.01f, 0.4f);
    clampTo(c.outlineOfs, -10.0f, 10.0f);
    clampTo(c.fixOpenPoly.maxGapDist, 0.0f, 100.0f);
    clampTo(c.fixOpenPoly.maxGapRatio, 0.0f, 1.0f);
    clampTo(c.printParam.baseTime, 0.1f, 5000.0f);
    clampTo(c.printParam.attachLayer, 0, 10);
    clampTo(c.printParam.attachTime, 0.1f, 5000.0f);
    clampTo(c.printParam.gradualTimeLayer, 0, 15);
    clampTo(c.printParam.lightIntensity, 0.01f, 2.0f);
    clampTo(c.printParam.adjustX, 50.0f, 150.0f);
    clampTo(c.printParam.adjustY, 50.0f, 150.0f);
    clampTo(c.raft.margin, 0.0f, 15.0f);
    clampTo(c.raft.thickness, 0.2f, 2.0f);
    clampTo(c.raft.edgeAngle, 15, 75);
    clampTo(c.raft.edgeHeight, 1.0f, 5.0f);
    clampTo(c.raft.edgeThickness, 0.5f, 5.0f);
    clampCount(c.infill.topSolidCnt);
    clampCount(c.infill.bottomSolidCnt);
    clampTo(c.infill.shellThickness, 0.2f, 10.0f);
    clampTo(c.infill.infillThickness, 0.1f, 5.0f);
    clampTo(c.infill.density, 0.0f, 1.0f);
    clampTo(c.infill.zPrecision, 0.025f, 0.25f);
    clampTo(c.supportSpace.space, 0.0f, 1.0f);
    clampTo(c.supportSpace.tipTopHeight, 0.0f, 5.0f);
    clampTo(c.supportSpace.maxSpaceAngle, 15, 75);
    clampTo(c.supportSpace.maxSpliceDist, 0.0f, 0.1f);
}

void ConfigParser::load(const std::shared_ptr<IVirtualFile>& file, slicer_config_t& c)
{
    boost::property_tree::ptree tree;
    // DiskFile throws std::runtime_error here for a missing file, before anything in c is touched.
    file->open(IVirtualFile::OM_READ);
    {
        // The stream lives in its own scope so it is gone before the file is closed.
        std::istream in(file->rdbuf());
        try {
            // read_ini throws on a malformed line and on a section or key that appears twice; the
            // file is closed before the exception leaves, and c is still untouched.
            boost::property_tree::ini_parser::read_ini(in, tree);
        } catch (...) {
            file->close();
            throw;
        }
    }
    file->close();

    // Whatever c held before is discarded, so the result depends only on the file.
    set_default(c);
    // Each helper passes the field's current default as the fallback, writing back either the
    // parsed value or, when the key is missing or does not convert, the unchanged field.
    auto f = [&](const char* key, float& v) { v = get_config_value(tree, key, v); };
    auto i = [&](const char* key, int32_t& v) { v = get_config_value(tree, key, v); };
    auto b = [&](const char* key, bool& v) { v = get_config_value(tree, key, v); };
    f("precision", c.precision);
    f("layerHeight", c.layerHeight);
    f("outlineOfs", c.outlineOfs);
    b("fixOpenPoly.enable", c.fixOpenPoly.enable);
    f("fixOpenPoly.maxGapDist", c.fixOpenPoly.maxGapDist);
    f("fixOpenPoly.maxGapRatio", c.fixOpenPoly.maxGapRatio);
    f("printParam.baseTime", c.printParam.baseTime);
    i("printParam.attachLayer", c.printParam.attachLayer);
    f("printParam.attachTime", c.printParam.attachTime);
    i("printParam.gradualTimeLayer", c.printParam.gradualTimeLayer);
    f("printParam.lightIntensity", c.printParam.lightIntensity);
    f("printParam.adjustX", c.printParam.adjustX);
    f("printParam.adjustY", c.printParam.adjustY);
    // The colour is checked against g_svgColors rather than parsed, so a missing or unknown name
    // yields the list's first entry.
    c.printParam.color = get_config_value(tree, "printParam.color", g_svgColors);
    b("raft.enable", c.raft.enable);
    f("raft.margin", c.raft.margin);
    f("raft.thickness", c.raft.thickness);
    b("raft.squareOutline", c.raft.squareOutline);
    b("raft.bevelEdge", c.raft.bevelEdge);
    i("raft.edgeAngle", c.raft.edgeAngle);
    f("raft.edgeHeight", c.raft.edgeHeight);
    f("raft.edgeThickness", c.raft.edgeThickness);
    b("raftName.enable", c.raftName.enable);
    f("raftName.lineHeight", c.raftName.lineHeight);
    f("raftName.thickness", c.raftName.thickness);
    f("raftName.maxMargin", c.raftName.maxMargin);
    b("infill.enable", c.infill.enable);
    b("infill.hollowTouchPlat", c.infill.hollowTouchPlat);
    i("infill.topSolidCnt", c.infill.topSolidCnt);
    i("infill.bottomSolidCnt", c.infill.bottomSolidCnt);
    f("infill.shellThickness", c.infill.shellThickness);
    f("infill.infillThickness", c.infill.infillThickness);
    f("infill.density", c.infill.density);
    f("infill.zPrecision", c.infill.zPrecision);
    f("supportSpace.space", c.supportSpace.space);
    f("supportSpace.tipTopHeight", c.supportSpace.tipTopHeight);
    i("supportSpace.maxSpaceAngle", c.supportSpace.maxSpaceAngle);
    f("supportSpace.maxSpliceDist", c.supportSpace.maxSpliceDist);
    // Clamping comes last so that defaults and parsed values alike end up bounded.
    set_range(c);
}

void ConfigParser::save(const std::shared_ptr<IVirtualFile>& file, const slicer_config_t& config)
{
    // Clamping a copy leaves the caller's config unchanged; e.g. a layerHeight of 0.5 is written
    // as 0.4 while the caller still holds 0.5.
    slicer_config_t c = config;
    set_range(c);
    file->open(IVirtualFile::OM_WRITE);
    try {
        std::ostream out(file->rdbuf());
        // Turns a failed or short write into an exception, so the catch below closes the file and
        // rethrows instead of leaving a truncated file unreported.
        out.exceptions(std::ios_base::badbit | std::ios_base::failbit);
        auto b = [](bool v) { return v ? "true" : "false"; };
        // Top-level keys must come before the first section header, since every key after a header
        // belongs to that section. Floats use the stream's default six significant digits, so
        // 0.18f prints as 0.18.
        out << "precision = " << c.precision << "\n";
        out << "layerHeight = " << c.layerHeight << "\n";
        out << "outlineOfs = " << c.outlineOfs << "\n";
        out << "\n[fixOpenPoly]\n";
        out << "enable = " << b(c.fixOpenPoly.enable) << "\n";
        out << "maxGapDist = " << c.fixOpenPoly.maxGapDist << "\n";
        out << "maxGapRatio = " << c.fixOpenPoly.maxGapRatio << "\n";
        out << "\n[printParam]\n";
        out << "baseTime = " << c.printParam.baseTime << "\n";
        out << "attachLayer = " << c.printParam.attachLayer << "\n";
        out << "attachTime = " << c.printParam.attachTime << "\n";
        out << "gradualTimeLayer = " << c.printParam.gradualTimeLayer << "\n";
        out << "lightIntensity = " << c.printParam.lightIntensity << "\n";
        out << "adjustX = " << c.printParam.adjustX << "\n";
        out << "adjustY = " << c.printParam.adjustY << "\n";
        // The colour is written as held, without a check against g_svgColors.
        out << "color = " << c.printParam.color << "\n";
        out << "\n[raft]\n";
        out << "enable = " << b(c.raft.enable) << "\n";
        out << "margin = " << c.raft.margin << "\n";
        out << "thickness = " << c.raft.thickness << "\n";
        out << "squareOutline = " << b(c.raft.squareOutline) << "\n";
        out << "bevelEdge = " << b(c.raft.bevelEdge) << "\n";
        out << "edgeAngle = " << c.raft.edgeAngle << "\n";
        out << "edgeHeight = " << c.raft.edgeHeight << "\n";
        out << "edgeThickness = " << c.raft.edgeThickness << "\n";
        out << "\n[raftName]\n";
        out << "enable = " << b(c.raftName.enable) << "\n";
        out << "lineHeight = " << c.raftName.lineHeight << "\n";
        out << "thickness = " << c.raftName.thickness << "\n";
        out << "maxMargin = " << c.raftName.maxMargin << "\n";
        out << "\n[infill]\n";
        out << "enable = " << b(c.infill.enable) << "\n";
        out << "hollowTouchPlat = " << b(c.infill.hollowTouchPlat) << "\n";
        out << "topSolidCnt = " << c.infill.topSolidCnt << "\n";
        out << "bottomSolidCnt = " << c.infill.bottomSolidCnt << "\n";
        out << "shellThickness = " << c.infill.shellThickness << "\n";
        out << "infillThickness = " << c.infill.infillThickness << "\n";
        out << "density = " << c.infill.density << "\n";
        out << "zPrecision = " << c.infill.zPrecision << "\n";
        out << "\n[supportSpace]\n";
        out << "space = " << c.supportSpace.space << "\n";
        out << "tipTopHeight = " << c.supportSpace.tipTopHeight << "\n";
        out << "maxSpaceAngle = " << c.supportSpace.maxSpaceAngle << "\n";
        out << "maxSpliceDist = " << c.supportSpace.maxSpliceDist << "\n";
    } catch (...) {
        file->close();
        throw;
    }
    // Closing here completes the write; the stream buffer keeps no pending output of its own.
    file->close();
}

} // namespace zqslicer

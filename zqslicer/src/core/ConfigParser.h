#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Only the name: the whole tree (and its multi-index container) stays in
// ConfigParser.cpp, out of the engine's and the driver's sources.
#include <boost/property_tree/ptree_fwd.hpp>

#include "IVirtualFile.h"

namespace zqslicer {

// The 38 slicing settings, in file order. Lengths in mm, times in s, angles in degrees.
struct slicer_config_t {
    float precision;
    float layerHeight;
    float outlineOfs;
    struct {
        bool enable;
        float maxGapDist;
        float maxGapRatio;
    } fixOpenPoly;
    struct {
        float baseTime;
        int32_t attachLayer;
        float attachTime;
        int32_t gradualTimeLayer;
        float lightIntensity;
        float adjustX;
        float adjustY;
        std::string color;
    } printParam;
    struct {
        bool enable;
        float margin;
        float thickness;
        bool squareOutline;
        bool bevelEdge;
        int32_t edgeAngle;
        float edgeHeight;
        float edgeThickness;
    } raft;
    struct {
        bool enable;
        float lineHeight;
        float thickness;
        float maxMargin;
    } raftName;
    struct {
        bool enable;
        bool hollowTouchPlat;
        int32_t topSolidCnt;
        int32_t bottomSolidCnt;
        float shellThickness;
        float infillThickness;
        float density;
        float zPrecision;
    } infill;
    struct {
        float space;
        float tipTopHeight;
        int32_t maxSpaceAngle;
        float maxSpliceDist;
    } supportSpace;
};

// Fill colours the layer writer accepts; entry 0 is the default.
extern std::vector<std::string> g_svgColors;

// Raw text of a key ("section.key"): the value cut at its first '#', trailing blanks removed.
std::string get_config_string(const boost::property_tree::ptree& tree, const std::string& key);
float get_config_value(const boost::property_tree::ptree& tree, const std::string& key, float def);
int32_t get_config_value(const boost::property_tree::ptree& tree, const std::string& key, int32_t def);
bool get_config_value(const boost::property_tree::ptree& tree, const std::string& key, bool def);
std::string get_config_value(const boost::property_tree::ptree& tree, const std::string& key,
                             const std::vector<std::string>& allowed);

// Reads and writes the slicing INI file. Every value is clamped to its range
// after reading and before writing.
class ConfigParser {
public:
    ConfigParser();

    void load(const std::shared_ptr<IVirtualFile>& file, slicer_config_t& config);
    void save(const std::shared_ptr<IVirtualFile>& file, const slicer_config_t& config);

    static void set_default(slicer_config_t& config);
    static void set_range(slicer_config_t& config);
};

} // namespace zqslicer

#pragma once

#include <string>
#include <vector>

#include "AABB.h"
#include "Matrix4.h"
#include "SupportRecords.h"
#include "clipper.hpp"

namespace support {

class SupportUtils {
public:
    // begin + trunc((end - begin) * fraction), the product in single precision.
    static int calcEndProcess(int begin, int end, float fraction);
    // Reports trunc(begin + (end - begin) * fraction); nothing without a callback.
    static void updateProgress(ProgressCallback callback, void* context, int begin, int end, float fraction);
    static int mmToLayerCount(float mm, float layerHeight);
    // Height of the tip cone; 0 for a vertical cone side.
    static float calcTipLength(const SupportStructureParam& s);
    static ClipperLib::IntPoint calcInterPoint(const ClipperLib::IntPoint& a, int layerA,
                                               const ClipperLib::IntPoint& b, int layerB, int layer);

    static char* leftTrim(char* text);
    static char* rightTrim(char* text);
    static char* trim(char* text);
    static std::string& trim(std::string& text);
    static std::vector<std::string> split(const std::string& text, const std::string& delimiters);
    static std::string toUpper(const std::string& text);
    static std::string toLower(const std::string& text);
    static std::string getFileExt(const std::string& path);
    static std::string getFilePath(const std::string& path);
    static void printLog(const char* file, int line, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    static zqmesh::AABB calcAABB(const std::vector<zqmesh::Vector3>& points, const zqmesh::Matrix4& m);
};

} // namespace support

#pragma once

#include <cstdarg>
#include <fstream>
#include <string>
#include <vector>

#include "AABB.h"
#include "Matrix3.h"
#include "Matrix4.h"
#include "Plane.h"
#include "Ray.h"
#include "Vector3.h"

namespace zqmesh {

// Small static helpers of the mesh readers and writers.
class MeshUtils {
public:
    // White space is the ASCII set " \t\n\v\f\r"; bytes >= 0x80 never are.
    static char* leftTrim(char* text);
    static char* rightTrim(char* text);
    static char* trim(char* text);
    static std::string& trim(std::string& text);
    static std::vector<std::string> split(const std::string& text);
    static std::string toUpper(const std::string& text);
    static std::string toLower(const std::string& text);

    // Extension of the last path component, lower-cased; empty when it has none.
    static std::string getFileExt(const std::string& path);
    // Folder part of the path (before the last '/'), case kept.
    static std::string getFilePath(const std::string& path);
    // Local time as "%Y%m%d %I:%M:%S".
    static std::string getTimeString();
    static void printLog(const char* file, int line, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    static void vprintLog(const char* file, int line, const char* format, va_list args)
        __attribute__((format(printf, 3, 0)));

    static AABB calcAABB(const std::vector<Vector3>& points, const Matrix4& m);
    static Ray transformRay(const Ray& ray, const Matrix4& m);
    // A plane given in the frame m maps into, carried back into m's source frame.
    static Plane transformPlane(const Plane& plane, const Matrix4& m);
    static Matrix3 getNormalMatrix(const Matrix4& m);
    // UTF-8 to wide characters; malformed sequences become U+FFFD.
    static std::wstring utf8ToWStr(const std::string& text);

    static bool openFileStream(std::fstream& stream, const std::string& path, bool binary, bool write);
};

} // namespace zqmesh

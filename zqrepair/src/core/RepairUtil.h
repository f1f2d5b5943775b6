#pragma once

#include <string>
#include <vector>

#include "RepairAABB.h"
#include "RepairMatrix3.h"
#include "RepairMatrix4.h"
#include "RepairTriangle.h"
#include "RepairVector.h"

namespace zqrepair {

class ModelData;

// A mesh with its placement, as merged into another mesh.
struct ModelDataInfo {
    ModelData* data = nullptr;
    Matrix4 matrix = Matrix4::identity;
};

// Any model that can report its box.
class FaceModel {
public:
    virtual ~FaceModel() = default;
    virtual const AABB& getBoundingBox() const = 0;
};

class Util {
public:
    // In place, on a writable zero-terminated string; blanks and tabs only.
    static void leftTrim(char* s);
    static void rightTrim(char* s);
    static void trim(char* s);
    static std::string toUpper(const std::string& s);
    static std::string toLower(const std::string& s);
    static std::string getFileExt(const std::string& path);
    static std::string getFilePath(const std::string& path);
    static std::string getTimeString();
    // Column-major doubles, the layout OpenGL takes.
    static void toGLMatrix(const Matrix4& m, double* out);
    static void printLog(const char* file, int line, const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 3, 4)))
#endif
        ;
    static AABB getTransformedAABB(const ModelDataInfo& info);
    static AABB getModelAABB(const std::vector<FaceModel*>& models);
    // Needs a current OpenGL context: reads the viewport and projection.
    static Ray getRay(const Vector2& screenPoint, const Matrix4& modelView);
    static Ray transformRay(const Ray& ray, const Matrix4& m);
    static AABB transformBox(const Matrix4& m, const AABB& box);
    static Matrix3 getNormalMatrix(const Matrix4& m);
};

} // namespace zqrepair

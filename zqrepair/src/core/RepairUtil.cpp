/*
 * Static helpers: in-place trimming of C strings, case and path helpers, a local timestamp, and
 * prefixed logging. The rest handle geometry: conversion of Matrix4 to OpenGL's column-major
 * doubles, building and transforming bounding boxes, picking rays unprojected through GLU from the
 * current OpenGL state, and the normal matrix.
 */
#include "RepairUtil.h"

#include <cassert>
#include <cctype>
#include <cfloat>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <GL/gl.h>
#include <GL/glu.h>

#include "ModelData.h"

namespace zqrepair {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

void Util::leftTrim(char* s)
{
    if (!s)
        return;
    size_t start = 0;
    while (s[start] && isBlank(s[start])) ++start;
    // The source and destination overlap, hence memmove. The + 1 carries the terminator, so "  ab"
    // moves three bytes from offset 2.
    if (start > 0)
        std::memmove(s, s + start, std::strlen(s + start) + 1);
}

void Util::rightTrim(char* s)
{
    if (!s)
        return;
    size_t len = std::strlen(s);
    while (len > 0 && isBlank(s[len - 1])) --len;
    s[len] = '\0';
}

void Util::trim(char* s)
{
    rightTrim(s);
    leftTrim(s);
}

std::string Util::toUpper(const std::string& s)
{
    std::string out = s;
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string Util::toLower(const std::string& s)
{
    std::string out = s;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Util::getFileExt(const std::string& path)
{
    size_t dot = path.rfind('.');
    if (dot == std::string::npos)
        return std::string();
    return toLower(path.substr(dot + 1));
}

std::string Util::getFilePath(const std::string& path)
{
    size_t slash = path.rfind('/');
    // Only '/' separates directories. A path without one comes back whole, and the result is
    // lowercased in both cases.
    if (slash == std::string::npos)
        return toLower(path);
    return toLower(path.substr(0, slash));
}

std::string Util::getTimeString()
{
    char buf[80] = {};
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's tm rather than shared static storage.
    localtime_r(&now, &local);
    std::strftime(buf, sizeof(buf), "%Y%m%d %I:%M:%S", &local);
    return buf;
}

void Util::toGLMatrix(const Matrix4& m, double* out)
{
    assert(out);
    // out[4c + r] = m[r][c], so the translation m[0][3] lands at out[12].
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) out[4 * c + r] = m.m[r][c];
}

void Util::printLog(const char* file, int line, const char* format, ...)
{
    std::printf("[%s, %d]: ", file, line);
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
}

AABB Util::getTransformedAABB(const ModelDataInfo& info)
{
    assert(info.data);
    AABB box = AABB::invalidAABB;
    // Each point goes through the w-dividing operator*. An empty point list leaves the box as
    // AABB::invalidAABB.
    for (const Vector3& p : info.data->points()) box.merge(info.matrix * p);
    return box;
}

AABB Util::getModelAABB(const std::vector<FaceModel*>& models)
{
    AABB box = AABB::invalidAABB;
    for (FaceModel* m : models)
        if (m)
            box.merge(m->getBoundingBox());
    return box;
}

Ray Util::getRay(const Vector2& screenPoint, const Matrix4& modelView)
{
    Ray ray(Vector3::ZERO, Vector3(0.0f, 0.0f, 1.0f));
    GLint viewport[4] = {0, 0, 0, 0};
    GLdouble projection[16] = {};
    GLdouble model[16] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    toGLMatrix(modelView, model);

    double wx = static_cast<int>(screenPoint.x) - viewport[0];
    double wy = static_cast<int>(screenPoint.y) - viewport[1];
    GLdouble nx = 0, ny = 0, nz = 0, fx = 0, fy = 0, fz = 0;
    // Unprojecting depths 0 and 1 gives points on the near and far planes. Their difference is the
    // ray direction, normalised below.
    gluUnProject(wx, wy, 0.0, model, projection, viewport, &nx, &ny, &nz);
    gluUnProject(wx, wy, 1.0, model, projection, viewport, &fx, &fy, &fz);
    ray.origin = Vector3(float(nx), float(ny), float(nz));
    Vector3 dir = Vector3(float(fx), float(fy), float(fz)) - ray.origin;
    dir.normalise();
    ray.direction = dir;
    return ray;
}

Ray Util::transformRay(const Ray& ray, const Matrix4& m)
{
    Matrix4 inv = m.inverse();
    Vector3 origin = inv * ray.origin;
    // A second point 100 direction-lengths along the ray is transformed, rather than the direction
    // itself, so both points get the same translation and w division.
    Vector3 far = ray.origin + ray.direction * 100.0f;
    Vector3 dir = (inv * far) - origin;
    dir.normalise();
    return Ray(origin, dir);
}

AABB Util::transformBox(const Matrix4& m, const AABB& box)
{
    AABB out = AABB::invalidAABB;
    const Vector3& mn = box.getMin();
    const Vector3& mx = box.getMax();
    // The bits of i pick min or max per axis; i = 5 (binary 101) gives (max.x, min.y, max.z). All
    // eight corners are transformed, so a rotated box still holds the whole original box.
    for (int i = 0; i < 8; ++i) {
        Vector3 corner((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z);
        out.merge(m * corner);
    }
    return out;
}

// The inverse-transpose keeps normals perpendicular under non-uniform scale. A scale of (2, 1, 1)
// gives diag(0.5, 1, 1).
Matrix3 Util::getNormalMatrix(const Matrix4& m) { return m.extract3x3().Inverse(1e-6f).Transpose(); }

} // namespace zqrepair

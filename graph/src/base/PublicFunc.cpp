/*
 * Stateless helpers of the scene library: file-name parsing, boxes and window rectangles, matrix,
 * ray and plane conversion, polygon tests and the support tip length, several of them forwarding
 * to MeshUtils. The projection helpers turn a Matrix4 into a column-major double array with
 * toGLMatrix and hand it to gluProject or gluUnProject, dropping points that fail to project.
 * rectanglePick first rejects a mesh whose projected box misses the selection. It then projects
 * each triangle with WindowProjector, which multiplies the two matrices once, and tests it with
 * triangleTouchesRect.
 */
#include "PublicFunc.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdlib>

#include <GL/glu.h>
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/linestring.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include "Maths.h"
#include "MeshUtils.h"
#include "SupportRecords.h"

namespace graph {

using zqmesh::AABB;
using zqmesh::Matrix3;
using zqmesh::Matrix4;
using zqmesh::Mesh;
using zqmesh::Plane;
using zqmesh::Ray;
using zqmesh::Rect;
using zqmesh::Triangle;
using zqmesh::Vector2;
using zqmesh::Vector3;
using zqmesh::MeshUtils;

namespace bg = boost::geometry;

namespace {

using WinPoint = bg::model::d2::point_xy<double>;
using WinLine = bg::model::linestring<WinPoint>;
// Counter-clockwise, closed: the triangle ring is turned that way before use.
using WinPolygon = bg::model::polygon<WinPoint, false, true>;

// gluProject with the two matrices multiplied once, for the many vertices of
// a mesh. False where GLU fails too (w = 0).
class WindowProjector {
public:
    // Builds projection times modelview in column-major order: element (r, c) is the sum over k of
    // P[r][k] * MV[k][c], stored at 4 * c + r, as GLU stores its matrices.
    WindowProjector(const Matrix4& view, const double* projection, const int* viewport)
    {
        double mv[16];
        PublicFunc::toGLMatrix(view, mv);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) {
                double s = 0.0;
                for (int k = 0; k < 4; ++k) s += projection[4 * k + r] * mv[4 * c + k];
                m_pmv[4 * c + r] = s;
            }
        for (int i = 0; i < 4; ++i) m_viewport[i] = viewport[i];
    }

    // Clip x, y and w only; depth is not computed because the rectangle test needs none.
    bool project(const Vector3& p, double& x, double& y) const
    {
        double cx = m_pmv[0] * p.x + m_pmv[4] * p.y + m_pmv[8] * p.z + m_pmv[12];
        double cy = m_pmv[1] * p.x + m_pmv[5] * p.y + m_pmv[9] * p.z + m_pmv[13];
        double cw = m_pmv[3] * p.x + m_pmv[7] * p.y + m_pmv[11] * p.z + m_pmv[15];
        if (cw == 0.0)
            return false;
        // Maps normalised device coordinates from [-1, 1] to the viewport: with viewport x 0 and
        // width 800, cx / cw = 0 gives x = 400.
        x = m_viewport[0] + (cx / cw * 0.5 + 0.5) * m_viewport[2];
        y = m_viewport[1] + (cy / cw * 0.5 + 0.5) * m_viewport[3];
        return true;
    }

private:
    double m_pmv[16];
    double m_viewport[4];
};

// Whether a window triangle touches the rectangle [x0, x1] x [y0, y1]: the
// outlines cross, the rectangle's low corner lies in the triangle, or the
// triangle's first vertex lies in the rectangle (borders count).
bool triangleTouchesRect(const WinPoint (&t)[3], double x0, double y0, double x1, double y1)
{
    // What cannot touch the rectangle's box cannot meet the rectangle; most
    // triangles end here.
    double tx0 = std::min({t[0].x(), t[1].x(), t[2].x()});
    double tx1 = std::max({t[0].x(), t[1].x(), t[2].x()});
    double ty0 = std::min({t[0].y(), t[1].y(), t[2].y()});
    double ty1 = std::max({t[0].y(), t[1].y(), t[2].y()});
    if (tx1 < x0 || tx0 > x1 || ty1 < y0 || ty0 > y1)
        return false;

    // Closed outlines as line strings, so any crossing or touching of the edges counts.
    WinLine triLine{t[0], t[1], t[2], t[0]};
    WinLine rectLine{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
    if (bg::intersects(triLine, rectLine))
        return true;

    WinPolygon tri;
    // Twice the signed area: positive for counter-clockwise vertices, e.g. (0,0), (1,0), (0,1)
    // gives 1, so the ring is put into the counter-clockwise order that WinPolygon declares.
    double area2 = (t[1].x() - t[0].x()) * (t[2].y() - t[0].y()) - (t[2].x() - t[0].x()) * (t[1].y() - t[0].y());
    if (area2 >= 0.0)
        tri.outer() = {t[0], t[1], t[2], t[0]};
    else
        tri.outer() = {t[0], t[2], t[1], t[0]};
    // Catches a rectangle lying wholly inside the triangle. A triangle of zero area is not tested
    // as a polygon; only the edge test and the vertex test below apply to it.
    if (area2 != 0.0 && bg::covered_by(WinPoint(x0, y0), tri))
        return true;

    // The remaining case is a triangle wholly inside the rectangle; then all its vertices are
    // inside, so checking the first is enough.
    return t[0].x() >= x0 && t[0].x() <= x1 && t[0].y() >= y0 && t[0].y() <= y1;
}

// False when gluProject fails, so callers can skip that point.
bool project(const Vector3& p, const double* mv, const double* projection, const int* viewport, double& x,
             double& y, double& z)
{
    return gluProject(p.x, p.y, p.z, mv, projection, viewport, &x, &y, &z) == GL_TRUE;
}

} // namespace

// ---- Text and file names ----

char* PublicFunc::leftTrim(char* text) { return MeshUtils::leftTrim(text); }
char* PublicFunc::rightTrim(char* text) { return MeshUtils::rightTrim(text); }
char* PublicFunc::trim(char* text) { return MeshUtils::trim(text); }
std::string PublicFunc::toUpper(const std::string& text) { return MeshUtils::toUpper(text); }
std::string PublicFunc::toLower(const std::string& text) { return MeshUtils::toLower(text); }
std::string PublicFunc::getFileExt(const std::string& path) { return MeshUtils::getFileExt(path); }
std::string PublicFunc::getFilePath(const std::string& path) { return MeshUtils::getFilePath(path); }

std::string PublicFunc::getFileName(const std::string& path)
{
    size_t sep = path.find_last_of("/\\");
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

void PublicFunc::splitFileName(const std::string& name, std::string& base, int& number)
{
    // The last '(' is used: "a(1)(2)" gives base "a(1)" and number 2. The base is cut there even
    // when no valid number follows.
    size_t open = name.find_last_of('(');
    if (open == std::string::npos) {
        base = name;
        number = 0;
        return;
    }
    base = name.substr(0, open);
    size_t close = name.find_last_of(')');
    number = -1;
    // A ')' before the '(' (as in "a)b(") leaves -1.
    if (close == std::string::npos || close < open)
        return;
    std::string digits = name.substr(open + 1, close - open - 1);
    if (digits.empty())
        return;
    char* end = nullptr;
    // errno is cleared so an overflow reported by strtol can be told from success. The end check
    // refuses trailing characters, as in "(3a)". The range check keeps a 64-bit long inside int.
    errno = 0;
    long value = std::strtol(digits.c_str(), &end, 10);
    if (errno == 0 && *end == '\0' && value >= INT32_MIN && value <= INT32_MAX)
        number = static_cast<int>(value);
}

std::string PublicFunc::getTimeString() { return MeshUtils::getTimeString(); }

void PublicFunc::printLog(const char* file, int line, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    MeshUtils::vprintLog(file, line, format, args);
    va_end(args);
}

bool PublicFunc::openFileStream(std::fstream& stream, const std::string& path, bool binary, bool write)
{
    return MeshUtils::openFileStream(stream, path, binary, write);
}

GcodeModel* PublicFunc::getGcodeFromGcodeId(const GcodeId& id) { return static_cast<GcodeModel*>(id.model); }
SvgModel* PublicFunc::getSvgFromGcodeId(const GcodeId& id) { return static_cast<SvgModel*>(id.model); }

// ---- Boxes and window rectangles ----

AABB PublicFunc::calcAABB(const std::vector<Vector3>& points, const Matrix4& m)
{
    return MeshUtils::calcAABB(points, m);
}

AABB PublicFunc::transformBox(const Matrix4& m, const AABB& box)
{
    // A box with a minimum above its maximum in any axis counts as empty and stays so.
    if (box.min.x > box.max.x || box.min.y > box.max.y || box.min.z > box.max.z)
        return AABB::invalid;
    AABB out = AABB::invalid;
    // Bits 0, 1 and 2 of i choose max or min in x, y and z: i = 5 gives (max.x, min.y, max.z).
    // Merging all eight placed corners encloses a turned box, which can be larger than the tight
    // box of its content.
    for (int i = 0; i < 8; ++i) {
        Vector3 corner((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                       (i & 4) ? box.max.z : box.min.z);
        out.merge(m * corner);
    }
    return out;
}

Rect PublicFunc::calcProjectRect(const std::vector<Vector3>& points, const Matrix4& view, const double* projection,
                                 const int* viewport)
{
    // Stays invalid when no point projects.
    Rect rect = Rect::invalid;
    double mv[16];
    toGLMatrix(view, mv);
    for (const Vector3& p : points) {
        double x, y, z;
        if (project(p, mv, projection, viewport, x, y, z))
            rect.merge(Vector2(static_cast<float>(x), static_cast<float>(y)));
    }
    return rect;
}

Rect PublicFunc::calcProjectRect(const std::shared_ptr<Mesh>& mesh, const Matrix4& view, const double* projection,
                                 const int* viewport)
{
    if (!mesh)
        return Rect::invalid;
    return calcProjectRect(mesh->vertices(), view, projection, viewport);
}

void PublicFunc::projectRect(const AABB& box, const Matrix4& view, const double* projection, const int* viewport,
                             Vector2& min, Vector2& max)
{
    double mv[16];
    toGLMatrix(view, mv);
    Rect rect = Rect::invalid;
    // The same eight-corner walk as transformBox; when no corner projects, min and max are those
    // of the invalid rectangle.
    for (int i = 0; i < 8; ++i) {
        Vector3 corner((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                       (i & 4) ? box.max.z : box.min.z);
        double x, y, z;
        if (project(corner, mv, projection, viewport, x, y, z))
            rect.merge(Vector2(static_cast<float>(x), static_cast<float>(y)));
    }
    min = rect.min;
    max = rect.max;
}

void PublicFunc::calcProjectionAABB(const Vector3& point, const double* view, const double* projection,
                                    const int* viewport, Vector3& min, Vector3& max)
{
    double x, y, z;
    // On a failed projection min and max keep their values; z of both is never touched. `view` is
    // already a GL array here.
    if (!project(point, view, projection, viewport, x, y, z))
        return;
    min.x = std::min(min.x, static_cast<float>(x));
    min.y = std::min(min.y, static_cast<float>(y));
    max.x = std::max(max.x, static_cast<float>(x));
    max.y = std::max(max.y, static_cast<float>(y));
}

Vector3 PublicFunc::sceneToViewport(const Vector3& point, const Matrix4& view, const double* projection,
                                    const int* viewport)
{
    double mv[16];
    toGLMatrix(view, mv);
    double x = 0, y = 0, z = 0;
    // The result of the projection is not checked; a failure returns (0, 0, 0).
    project(point, mv, projection, viewport, x, y, z);
    return Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

// ---- Matrices, rays and planes ----

void PublicFunc::toGLMatrix(const Matrix4& m, double* glmat)
{
    // Matrix4 is indexed [row][column], and each column is stored in a row of four, so the x
    // translation (row 0, column 3) lands at index 12.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) glmat[4 * c + r] = m[r][c];
}

void PublicFunc::makeIdentityMatrix(double* glmat)
{
    // Indices 0, 5, 10 and 15 are the diagonal.
    for (int i = 0; i < 16; ++i) glmat[i] = (i % 5 == 0) ? 1.0 : 0.0;
}

Matrix3 PublicFunc::getNormalMatrix(const Matrix4& m)
{
    return m.extract3x3Matrix().inverse(0.001f).transpose();
}

Ray PublicFunc::getRay(const Vector2& point, const Matrix4& view, const int* viewport, const double* projection)
{
    double mv[16];
    toGLMatrix(view, mv);
    double wx = static_cast<double>(static_cast<int>(point.x) - viewport[0]);
    double wy = static_cast<double>(static_cast<int>(point.y) - viewport[1]);
    double nx = 0, ny = 0, nz = 0, fx = 0, fy = 0, fz = 0;
    // Unprojecting at depths 0 and 1 gives points on the near and far planes; the ray starts on
    // the near plane and points toward the far one.
    gluUnProject(wx, wy, 0.0, mv, projection, viewport, &nx, &ny, &nz);
    gluUnProject(wx, wy, 1.0, mv, projection, viewport, &fx, &fy, &fz);
    Vector3 origin(static_cast<float>(nx), static_cast<float>(ny), static_cast<float>(nz));
    Vector3 far(static_cast<float>(fx), static_cast<float>(fy), static_cast<float>(fz));
    return Ray(origin, (far - origin).normalisedCopy());
}

Ray PublicFunc::transformRay(const Ray& ray, const Matrix4& m) { return MeshUtils::transformRay(ray, m); }

Plane PublicFunc::transformPlane(const Plane& plane, const Matrix4& m)
{
    Matrix4 a = m.inverse();
    // a = m⁻¹, and the inverse transpose of a's 3x3 is the transpose of m's 3x3, which carries the
    // plane normal back; a point of the plane is carried back by a itself.
    Vector3 normal = a.extract3x3Matrix().inverse(0.001f).transpose() * plane.normal;
    normal.normalise();
    Vector3 point = a * plane.getPointOnPlane();
    return Plane(normal, point);
}

void PublicFunc::sortVertexByZ(Vector3& a, Vector3& b, Vector3& c)
{
    // Three compare-and-swaps sort by ascending z: z values 3, 1, 2 become 1, 3, 2, then 1, 2, 3,
    // and the third swap is not needed.
    if (a.z > b.z)
        std::swap(a, b);
    if (b.z > c.z)
        std::swap(b, c);
    if (a.z > b.z)
        std::swap(a, b);
}

Triangle PublicFunc::meshTriangle(const Mesh& mesh, int face, const Matrix4& m)
{
    Vector3 a, b, c;
    mesh.getTriangle(static_cast<unsigned>(face), a, b, c);
    return Triangle(m * a, m * b, m * c);
}

Matrix3 PublicFunc::rotationFromZ(const Vector3& direction)
{
    const Vector3 n = direction.normalisedCopy();
    Matrix3 r;
    // A near-zero cross product means the direction is parallel to +Z; only the downward case
    // takes the half turn.
    if (n.crossProduct(Vector3::unitZ).length() < 1e-6f && n.z < 0.0f)
        r.fromAngleAxis(Vector3::unitX, zqmesh::Math::pi);
    else
        r.makeupMatrix(Vector3::unitZ, n);
    return r;
}

// ---- Polygons ----

bool PublicFunc::isPointInPolygon(const Vector2& point, const std::vector<Vector2>& polygon)
{
    // Winding number: an upward edge passing the point on its left adds one, and a downward edge
    // passing it on its right subtracts one. The lower end of each edge counts and the upper does
    // not, so a vertex level with the point is counted once. For the square (0,0), (1,0), (1,1),
    // (0,1), (0,0) and the point (0.5, 0.5), only the right edge counts, giving 1: inside.
    int winding = 0;
    for (size_t i = 0; i + 1 < polygon.size(); ++i) {
        const Vector2& a = polygon[i];
        const Vector2& b = polygon[i + 1];
        float isLeft = (b.x - a.x) * (point.y - a.y) - (point.x - a.x) * (b.y - a.y);
        if (a.y <= point.y) {
            if (b.y > point.y && isLeft > 0)
                ++winding;
        } else if (b.y <= point.y && isLeft < 0) {
            --winding;
        }
    }
    return winding != 0;
}

bool PublicFunc::isPolygonClockwise(const std::vector<Vector2>& polygon)
{
    // Fewer than three points count as not clockwise.
    if (polygon.size() < 3)
        return false;
    // Shoelace sum in double, the closing edge included through the modulo; a repeated first point
    // adds zero. With y up, (0,0), (0,1), (1,0) sums to -1: clockwise.
    double sum = 0.0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2& p = polygon[i];
        const Vector2& q = polygon[(i + 1) % polygon.size()];
        sum += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return sum < 0.0;
}

bool PublicFunc::rectanglePick(const std::shared_ptr<Mesh>& mesh, const Matrix4& view, const double* projection,
                               const int* viewport, const Vector2& corner1, const Vector2& corner2)
{
    if (!mesh)
        return false;
    // The corners may come in any order.
    double x0 = std::min(corner1.x, corner2.x), x1 = std::max(corner1.x, corner2.x);
    double y0 = std::min(corner1.y, corner2.y), y1 = std::max(corner1.y, corner2.y);

    Vector2 boxMin, boxMax;
    // If the projected mesh box misses the selection, no triangle can touch it; this skips the
    // walk over the triangles.
    projectRect(mesh->box(), view, projection, viewport, boxMin, boxMax);
    if (boxMax.x < x0 || boxMin.x > x1 || boxMax.y < y0 || boxMin.y > y1)
        return false;

    const WindowProjector projector(view, projection, viewport);
    const std::vector<Vector3>& vertices = mesh->vertices();
    const std::vector<uint32_t>& indices = mesh->indices();
    // Indices are read in triples, and a trailing incomplete triple is ignored. A triangle with an
    // index outside the vertex list, or with a vertex that fails to project, is skipped rather
    // than counted.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        WinPoint tri[3];
        bool ok = true;
        for (int k = 0; k < 3 && ok; ++k) {
            uint32_t index = indices[i + k];
            double x = 0, y = 0;
            ok = index < vertices.size() && projector.project(vertices[index], x, y);
            tri[k] = WinPoint(x, y);
        }
        if (ok && triangleTouchesRect(tri, x0, y0, x1, y1))
            return true;
    }
    return false;
}

// ---- Supports ----

float PublicFunc::calcTipLength(const support::SupportStructureParam& param)
{
    // The tip angle is in degrees. A tangent within 0.001 of zero returns 0 instead of dividing by
    // it.
    float t = std::tan(param.tipAngle * zqmesh::Math::deg2Rad);
    if (std::fabs(t) <= 0.001f)
        return 0.0f;
    // Radial narrowing over the tangent: post 2, tip 0.4 and 45° give (2 - 0.4) * 0.5 / 1 = 0.8.
    return (param.postSize - param.tipSize) * 0.5f / t;
}

} // namespace graph

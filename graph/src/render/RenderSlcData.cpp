/*
 * Renders sliced layer contours as stacked slabs drawn from display lists, and builds, per layer,
 * a nesting of contours into outline-and-holes polygons for picking. The constructor computes the
 * bounds, compiles lists when a context is current, and always makes the polygons. Each layer is
 * triangulated into a bottom cap, a top cap and side walls, and layers are spread over several
 * lists by an estimate of their size. The share group of the lists is kept so that freeing them
 * goes through RenderMesh's registry. Nesting sorts a layer's contours by box size, links each to
 * the smallest contour covering it, tested exactly on integer rings with Boost.Geometry, and
 * groups contours under their covers.
 */
#include "RenderSlcData.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <new>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include "GraphGluPoly2Tri.h"
#include "RenderMesh.h"

namespace graph {

using zqmesh::Vector2;

namespace bg = boost::geometry;

namespace {

// Nesting is decided on integer coordinates (micrometres): exact side tests,
// no rescaling of floating-point input. Boost multiplies up to three
// coordinate differences in 64 bits, so coordinates are clamped to +-500 mm
// (any plate is smaller; beyond it lies only a damaged file's garbage).
using Point = bg::model::d2::point_xy<int64_t>;
using Ring = bg::model::polygon<Point>;
using Contours = std::vector<std::vector<Vector2>>;

int64_t toUnits(float mm)
{
    // Millimetres to micrometres. Example: 12.3456 mm gives 12345.6, which rounds to 12346; 700 mm
    // clamps to 500000; infinity or NaN gives 0.
    const double units = static_cast<double>(mm) * 1e3;
    if (!std::isfinite(units))
        return 0;
    return static_cast<int64_t>(std::llround(std::max(-5e5, std::min(5e5, units))));
}

Ring toPolygon(const std::vector<Vector2>& points)
{
    Ring polygon;
    for (const Vector2& p : points) bg::append(polygon.outer(), Point(toUnits(p.x), toUnits(p.y)));
    // Fixed orientation and closure, whichever way the file winds the contour.
    bg::correct(polygon);
    return polygon;
}

AABB2f boxOf(const std::vector<Vector2>& points)
{
    AABB2f box;
    for (const Vector2& p : points) box.merge(p);
    return box;
}

float diagonal2(const AABB2f& b)
{
    // An empty box ranks as the smallest.
    if (b.isEmpty())
        return 0.0f;
    const float w = b.maxX - b.minX, h = b.maxY - b.minY;
    // Squared diagonal, with no square root, because only the order matters. Example: a 3 by 4 box
    // gives 25.
    return w * w + h * h;
}

void reportError(int line, GLenum error)
{
    std::printf("[%s, %d]: OpenGL Error, ErrorCode = %d, ErrorString = %s\n", "RenderSlcData.cpp", line,
                static_cast<int>(error), reinterpret_cast<const char*>(gluErrorString(error)));
}

} // namespace

// ---- 2D boxes ----

void AABB2f::merge(const Vector2& p)
{
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
}

void AABB2f::merge(const AABB2f& o)
{
    minX = std::min(minX, o.minX);
    minY = std::min(minY, o.minY);
    maxX = std::max(maxX, o.maxX);
    maxY = std::max(maxY, o.maxY);
}

bool AABB2f::contains(const AABB2f& o) const
{
    // Borders count as inside, so a box contains itself.
    return o.minX >= minX && maxX >= o.maxX && o.minY >= minY && maxY >= o.maxY;
}

bool AABB2f::contains(const Vector2& p) const
{
    return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY;
}

// ---- Life ----

RenderSlcData::RenderSlcData(const std::shared_ptr<zqmesh::slc_data_t>& data)
    : m_data(data ? data : std::make_shared<zqmesh::slc_data_t>())
{
    // m_data is never null here, because a null argument is replaced by empty data.
    calcAABB();
    // Compiling needs a current context. Without one, the first render compiles instead.
    if (RenderMesh::currentShareGroup())
        generateDisplayList();
    // Polygons need no context and are always built.
    makePolygons();
}

RenderSlcData::~RenderSlcData()
{
    destoryDisplayList();
    std::printf("Destory RenderSlcData\n");
}

std::vector<Vector2> RenderSlcData::usablePoints(const std::vector<Vector2>& contour)
{
    std::vector<Vector2> points = contour;
    // A closing point that repeats the first is dropped. Example: {A, B, A} becomes {A, B}, which
    // has two distinct points and so comes back empty.
    if (points.size() > 1 && points.front() == points.back())
        points.pop_back();
    // Fewer than three distinct points enclose nothing.
    std::vector<Vector2> distinct;
    for (const Vector2& p : points)
        if (std::find(distinct.begin(), distinct.end(), p) == distinct.end()) {
            distinct.push_back(p);
            // Three distinct points are enough to decide, so the scan stops there. The returned
            // points keep any repeats.
            if (distinct.size() == 3)
                break;
        }
    if (distinct.size() < 3)
        points.clear();
    return points;
}

void RenderSlcData::calcAABB()
{
    m_box = zqmesh::AABB::invalid;
    for (const auto& layer : m_data->layers)
        for (const auto& contour : layer)
            for (const Vector2& p : contour) {
                m_box.min.x = std::min(m_box.min.x, p.x);
                m_box.min.y = std::min(m_box.min.y, p.y);
                m_box.max.x = std::max(m_box.max.x, p.x);
                m_box.max.y = std::max(m_box.max.y, p.y);
            }
    m_box.min.z = m_data->minZ;
    // Height spans every layer. Example: minZ 0 with 100 layers of 0.05 gives a top of 5.
    m_box.max.z = m_data->minZ + static_cast<float>(m_data->layers.size()) * m_data->thickness;
}

// ---- Display lists ----

int RenderSlcData::failCompile(int error)
{
    // Partial lists are released, and m_displayLists is emptied.
    destoryDisplayList();
    if (error == GL_OUT_OF_MEMORY) {
        m_unrenderable = true;
        throw std::bad_alloc();
    }
    return error;
}

int RenderSlcData::generateDisplayList()
{
    QOpenGLContextGroup* group = RenderMesh::currentShareGroup();
    if (!group) {
        std::printf("[%s %d]: Unable To Generate Display List!\n", "RenderSlcData.cpp", __LINE__);
        return 1;
    }
    RenderMesh::releasePendingLists();
    while (glGetError() != GL_NO_ERROR) {
    }
    // Old lists are released to the group that made them before m_listGroup is switched to the
    // current one.
    destoryDisplayList();
    m_listGroup = group;
    // Watching the group lets ids queued for it be dropped when it is destroyed.
    RenderMesh::watchShareGroup(group);

    GLuint id = glGenLists(1);
    GLenum error = glGetError();
    if (error != GL_NO_ERROR || id == 0) {
        reportError(__LINE__, error);
        return error != GL_NO_ERROR ? static_cast<int>(error) : 1;
    }
    m_displayLists.push_back(id);
    // GL_COMPILE_AND_EXECUTE draws while compiling, so a first render that compiles also shows the
    // data.
    glNewList(id, GL_COMPILE_AND_EXECUTE);
    bool open = true;
    try {
        float z = m_data->minZ;
        size_t total = 0;
        for (const auto& layer : m_data->layers) {
            size_t n = 0;
            for (const auto& contour : layer)
                if (!contour.empty())
                    n += 3 * (contour.size() - 1);
            // The test runs before the layer is added, so layers are never split and a list may
            // exceed the cap by up to one layer.
            if (total > kCapDoublesPerList) {
                glEndList();
                open = false;
                id = glGenLists(1);
                error = glGetError();
                if (error != GL_NO_ERROR || id == 0) {
                    reportError(__LINE__, error);
                    // A bad_alloc thrown by failCompile here passes through the handler below,
                    // which finds the list already closed and rethrows.
                    return failCompile(error != GL_NO_ERROR ? static_cast<int>(error) : 1);
                }
                m_displayLists.push_back(id);
                glNewList(id, GL_COMPILE_AND_EXECUTE);
                open = true;
                total = 0;
            }
            renderLayer(layer, z, m_data->thickness);
            z += m_data->thickness;
            total += n;
        }
    } catch (...) {
        // Out of memory while triangulating: OpenGL must not stay in a list.
        if (open)
            glEndList();
        destoryDisplayList();
        m_unrenderable = true;
        throw;
    }
    glEndList();
    error = glGetError();
    if (error != GL_NO_ERROR) {
        reportError(__LINE__, error);
        return failCompile(static_cast<int>(error));
    }
    return 0;
}

void RenderSlcData::destoryDisplayList()
{
    RenderMesh::releaseLists(m_listGroup, m_displayLists);
}

void RenderSlcData::render()
{
    if (m_displayLists.empty()) {
        // Compiling draws as well.
        generateDisplayList();
        return;
    }
    RenderMesh::releasePendingLists();
    // Queued lists are flushed only when lists already exist; a compiling call flushes inside
    // generateDisplayList.
    for (unsigned int id : m_displayLists) glCallList(id);
}

void RenderSlcData::renderLayer(const Contours& contours, float z, float thickness) const
{
    Contours rings;
    rings.reserve(contours.size());
    for (const auto& contour : contours) {
        std::vector<Vector2> points = usablePoints(contour);
        if (!points.empty())
            rings.push_back(std::move(points));
    }
    if (rings.empty())
        return;
    // The bottom cap sits at z and the top cap one thickness higher. The walls join them.
    renderSurface(rings, z, false);
    renderSurface(rings, z + thickness, true);
    renderSide(rings, thickness, z);
}

void RenderSlcData::renderSurface(const Contours& rings, float z, bool top)
{
    std::vector<double> flat;
    std::vector<int> ends;
    for (const auto& ring : rings) {
        for (const Vector2& p : ring) flat.insert(flat.end(), {double(p.x), double(p.y), double(z)});
        // ends holds cumulative point counts. Example: rings of 4 and 3 points give ends {4, 7}.
        ends.push_back(static_cast<int>(flat.size() / 3));
    }
    const size_t count = flat.size() / 3;
    std::vector<double> extra;
    std::vector<int> tris;
    // Crossing and touching contours get vertices where they meet, so every
    // layer has its cap.
    GluPoly2Tri(GLU_TESS_WINDING_ODD).getIndex(flat.data(), count, ends, extra, tris);
    // Indices below count refer to flat, and higher ones to the extra vertices the tessellator
    // added.
    const size_t total = count + extra.size() / 3;
    auto at = [&](int i) -> const double* {
        return static_cast<size_t>(i) < count ? &flat[3 * static_cast<size_t>(i)]
                                              : &extra[3 * (static_cast<size_t>(i) - count)];
    };

    glNormal3f(0.0f, 0.0f, top ? 1.0f : -1.0f);
    glBegin(GL_TRIANGLES);
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        // Triangles with negative or out-of-range indices are skipped.
        if (tris[t] < 0 || tris[t + 1] < 0 || tris[t + 2] < 0 || static_cast<size_t>(tris[t]) >= total ||
            static_cast<size_t>(tris[t + 1]) >= total || static_cast<size_t>(tris[t + 2]) >= total)
            continue;
        const double* a = at(tris[t]);
        const double* b = at(tris[t + 1]);
        const double* c = at(tris[t + 2]);
        // Counter-clockwise seen from the side the cap faces.
        const double area = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
        // The value is twice the signed area and is positive for counter-clockwise order. Example:
        // a (0,0), b (1,0), c (0,1) gives 1, which the top keeps and the bottom swaps.
        if ((area < 0.0) == top)
            std::swap(b, c);
        // Every vertex takes the cap's z instead of the tessellator's.
        glVertex3d(a[0], a[1], z);
        glVertex3d(b[0], b[1], z);
        glVertex3d(c[0], c[1], z);
    }
    glEnd();
}

void RenderSlcData::renderSide(const Contours& rings, float thickness, float z)
{
    for (const auto& ring : rings) {
        const size_t n = ring.size();
        glBegin(GL_QUAD_STRIP);
        // Going to j = n repeats the first point, which closes the wall.
        for (size_t j = 0; j <= n; ++j) {
            const Vector2& p = ring[j % n];
            const Vector2& previous = ring[(j + n - 1) % n];
            // The unnormalised normal is the edge arriving at p, turned a quarter clockwise.
            // Example: from (0,0) to (1,0) it is (0,-1,0). Which side it faces follows the ring's
            // winding in the file.
            glNormal3f(p.y - previous.y, -(p.x - previous.x), 0.0f);
            glVertex3f(p.x, p.y, z);
            glVertex3f(p.x, p.y, z + thickness);
        }
        glEnd();
    }
}

// ---- Polygons ----

void RenderSlcData::makePolygons()
{
    m_layerPolygons.assign(m_data->layers.size(), LayerPolygons());
    // One scratch list is reused for every layer.
    LayerPolygon scratch;
    for (int i = 0; i < static_cast<int>(m_data->layers.size()); ++i) {
        makeSortedLayerPolygon(scratch, i);
        makeLayerPolygonTree(scratch, i);
    }
}

void RenderSlcData::makeSortedLayerPolygon(LayerPolygon& out, int layer) const
{
    out.entries.clear();
    out.box = AABB2f();
    if (layer < 0 || layer >= static_cast<int>(m_data->layers.size()))
        return;
    const Contours& contours = m_data->layers[static_cast<size_t>(layer)];
    for (size_t c = 0; c < contours.size(); ++c) {
        // Entries keep the contour's index in the raw layer, so later lookups go back to the
        // file's points.
        if (usablePoints(contours[c]).empty())
            continue;
        LayerPolygon::Entry entry;
        entry.contour = static_cast<int>(c);
        entry.box = boxOf(contours[c]);
        out.box.merge(entry.box);
        out.entries.push_back(entry);
    }
    // A stable sort leaves equal sizes in file order.
    std::stable_sort(out.entries.begin(), out.entries.end(),
                     [](const LayerPolygon::Entry& a, const LayerPolygon::Entry& b) {
                         return diagonal2(a.box) < diagonal2(b.box);
                     });
}

bool RenderSlcData::isParent(const LayerPolygon& sorted, int layer, int i, int j) const
{
    if (layer < 0 || layer >= static_cast<int>(m_data->layers.size()) || i < 0 || j < 0 ||
        i >= static_cast<int>(sorted.entries.size()) || j >= static_cast<int>(sorted.entries.size()))
        return false;
    const LayerPolygon::Entry& outer = sorted.entries[static_cast<size_t>(i)];
    const LayerPolygon::Entry& inner = sorted.entries[static_cast<size_t>(j)];
    // Cheap box rejection before the exact integer test.
    if (!outer.box.contains(inner.box))
        return false;
    const Contours& contours = m_data->layers[static_cast<size_t>(layer)];
    const Ring a = toPolygon(usablePoints(contours[static_cast<size_t>(outer.contour)]));
    const Ring b = toPolygon(usablePoints(contours[static_cast<size_t>(inner.contour)]));
    return bg::covered_by(b, a);
}

void RenderSlcData::makeLayerPolygonTree(const LayerPolygon& sorted, int layer)
{
    if (layer < 0 || layer >= static_cast<int>(m_layerPolygons.size()))
        return;
    const int m = static_cast<int>(sorted.entries.size());
    std::map<int, int> parent; // contour index -> the smallest contour covering it
    for (int k = 0; k < m; ++k) {
        parent[sorted.entries[static_cast<size_t>(k)].contour] = -1;
        // Only entries sorted later, which are no smaller, can cover k. The first one found is
        // therefore the smallest cover.
        for (int p = k + 1; p < m; ++p)
            if (isParent(sorted, layer, p, k)) {
                parent[sorted.entries[static_cast<size_t>(k)].contour] = sorted.entries[static_cast<size_t>(p)].contour;
                break;
            }
    }
    std::map<int, const LayerPolygon::Entry*> byContour;
    // These pointers point into sorted and are copied out before the call returns.
    for (const LayerPolygon::Entry& e : sorted.entries) byContour[e.contour] = &e;
    // A contour without parent with the contours directly inside it.
    std::map<int, std::vector<int>> groups;
    for (const auto& c : parent) groups[c.second < 0 ? c.first : c.second].push_back(c.first);

    LayerPolygons& out = m_layerPolygons[static_cast<size_t>(layer)];
    out = LayerPolygons();
    for (auto& group : groups) {
        // The outer contour leads, whatever its place in the file: the picks
        // take the first entry as the outline.
        std::vector<int>& members = group.second;
        auto self = std::find(members.begin(), members.end(), group.first);
        if (self != members.end())
            std::rotate(members.begin(), self, self + 1);
        LayerPolygon polygon;
        for (int c : members) {
            polygon.entries.push_back(*byContour[c]);
            polygon.box.merge(byContour[c]->box);
        }
        out.box.merge(polygon.box);
        out.polygons.push_back(std::move(polygon));
    }
}

} // namespace graph

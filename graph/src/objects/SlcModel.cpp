/*
 * Shows a model held as stacked 2D layer contours in a shared RenderSlcData, placed by the model's
 * transform. The box comes from the contour points and the layers' z span; drawing hands the
 * compiled layers to the data's render under the scene's shaders. Point picking takes the ray into
 * model space, meets it with each layer's plane and tests the hit against that layer's contours by
 * winding. Rectangle picking projects layer boxes, then polygons with holes, to the window and
 * tests overlap with Boost.Geometry.
 */
#include "SlcModel.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include "ColorManager.h"
#include "GlMaterial.h"
#include "GlScope.h"
#include "GraphSingleton.h"
#include "Maths.h"
#include "PublicFunc.h"
#include "Scene.h"
#include "ShaderManager.h"
#include "Support.h"

namespace graph {

using zqmesh::AABB;
using zqmesh::Matrix4;
using zqmesh::Vector2;
using zqmesh::Vector3;

namespace bg = boost::geometry;

namespace {

using WinPoint = bg::model::d2::point_xy<double>;
using WinPolygon = bg::model::polygon<WinPoint>;
using WinBox = bg::model::box<WinPoint>;

// The contour with its closing edge: files do not always repeat the first point.
std::vector<Vector2> closed(const std::vector<Vector2>& contour)
{
    // Appends the first point when the file left the ring open; empty and one-point contours come
    // back as they are.
    std::vector<Vector2> ring = contour;
    if (ring.size() > 1 && !(ring.front() == ring.back()))
        ring.push_back(ring.front());
    return ring;
}

bool project(double x, double y, double z, const double* modelview, const double* projection, const int* viewport,
             WinPoint& out)
{
    double wx = 0, wy = 0, wz = 0;
    if (gluProject(x, y, z, modelview, projection, viewport, &wx, &wy, &wz) != GL_TRUE)
        return false;
    out = WinPoint(wx, wy);
    return true;
}

// The ring's points projected at height z, as a window ring of fixed orientation.
bool projectRing(const std::vector<Vector2>& points, double z, const double* modelview, const double* projection,
                 const int* viewport, std::vector<WinPoint>& ring)
{
    ring.clear();
    for (const Vector2& p : points) {
        WinPoint w;
        // One point that cannot be projected drops the whole ring.
        if (!project(p.x, p.y, z, modelview, projection, viewport, w))
            return false;
        ring.push_back(w);
    }
    // Fewer than three points make no area, so such a ring counts as failed.
    return ring.size() >= 3;
}

WinBox windowBox(const Vector2& rmin, const Vector2& rmax)
{
    return WinBox(WinPoint(rmin.x, rmin.y), WinPoint(rmax.x, rmax.y));
}

} // namespace

SlcModel::SlcModel(const SlcModel& other) : Model(other), m_data(other.m_data)
{
    needUpdateAABB();
}

SlcModel::~SlcModel()
{
    std::printf("Destory SlcModel\n");
}

void SlcModel::setData(const std::shared_ptr<RenderSlcData>& data)
{
    // Null data leaves the previous data and box in place.
    if (!data) {
        PublicFunc::printLog("SlcModel.cpp", __LINE__, "No contour data for the model; left as it was\n");
        return;
    }
    m_data = data;
    needUpdateAABB();
    // The box is computed at once and marked fresh, so aabb() does not redo it.
    calcAABB();
    m_aabbStale = false;
}

bool SlcModel::hasLayer(int layer) const
{
    // Negative and past-the-end layers count as absent, which is how pointPick's probes five
    // layers out fall off the stack as empty.
    return m_data && layer >= 0 && layer < static_cast<int>(m_data->data()->layers.size());
}

const AABB& SlcModel::aabb() const
{
    if (m_aabbStale) {
        calcAABB();
        m_aabbStale = false;
    }
    return m_aabb;
}

void SlcModel::calcAABB() const
{
    AABB box = AABB::invalid;
    if (m_data) {
        const zqmesh::slc_data_t& stack = *m_data->data();
        const Matrix4 f = fullTransformedMatrix(false);
        for (const auto& layer : stack.layers)
            for (const auto& contour : layer)
                for (const Vector2& p : contour) {
                    // Contours lie in their layer planes, so x and y use only the xy columns and
                    // translation of the transform; its z column is not applied.
                    const float x = f[0][0] * p.x + f[0][1] * p.y + f[0][3];
                    const float y = f[1][0] * p.x + f[1][1] * p.y + f[1][3];
                    box.min.x = std::min(box.min.x, x);
                    box.min.y = std::min(box.min.y, y);
                    box.max.x = std::max(box.max.x, x);
                    box.max.y = std::max(box.max.y, y);
                }
        const float n = static_cast<float>(stack.layers.size());
        const float z0 = f[2][2] * stack.minZ + f[2][3];
        // The z span runs from minZ to the top of the last layer: minZ 0, 100 layers of 0.1, scale
        // 1 and lift 2 give 2 to 12; min and max keep it ordered under a negative z scale.
        const float z1 = f[2][3] + f[2][2] * (stack.minZ + n * stack.thickness);
        box.min.z = std::min(z0, z1);
        box.max.z = std::max(z0, z1);
    }
    m_aabb = box;
}

Vector3 SlcModel::modelCenter() const
{
    // Centre of the data's own box, without the transform.
    return m_data ? m_data->box().getCenter() : Vector3::zero;
}

std::string SlcModel::pureName() const
{
    return m_data ? m_data->data()->name : std::string();
}

std::string SlcModel::name() const
{
    std::string name = pureName();
    // A nonzero sequence is appended: "part" with sequence 2 reads "part(2)".
    if (m_sequence != 0)
        name += "(" + std::to_string(m_sequence) + ")";
    return name;
}

void SlcModel::setName(const std::string& name)
{
    // The name is written into the shared data, so every model sharing it shows the change.
    if (m_data)
        m_data->data()->name = name;
}

float SlcModel::layerZValue(int layer) const
{
    if (!m_data)
        return 0.0f;
    const zqmesh::slc_data_t& stack = *m_data->data();
    // Bottom of the given layer, not range-checked: minZ 0.2, thickness 0.05 and layer 4 give 0.4.
    return stack.minZ + static_cast<float>(layer) * stack.thickness;
}

// ---- Drawing ----

void SlcModel::render(ModelRenderMode mode, const AABB& box, float clipHeight, float opacity)
{
    if (!m_data || !m_scene)
        return;
    GlStateScope state(GL_ALL_ATTRIB_BITS);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    const Matrix4 f = fullTransformedMatrix(false);
    transform(f);
    ShaderManager* shaders = Singleton<ShaderManager>::instance();
    const ColorManager* colors = Singleton<ColorManager>::instance();

    if (mode == MRM_GRADUAL) {
        // The gradient spans the given box's z range; if the shader is not taken up, the plain
        // extruder colour is used, and a taken shader is released on any way out.
        const bool shaded = shaders->useGradualShader(f, box.min.z, box.max.z);
        const auto release = onScopeExit([shaded, shaders] {
            if (shaded)
                shaders->unuseGradualShader();
        });
        if (!shaded)
            setAmbientAndDiffuse(GL_FRONT, colors->getModelColor(m_extruder));
        m_data->render();
        return;
    }

    const HighlightType highlight = m_scene->highlightType();
    // Picked and hovered colours show only when the scene highlights models.
    const bool lit = highlight == HT_ALL || highlight == HT_MODEL;
    Color c = colors->modelStateColor(m_extruder, lit && isPicked(), lit && isHovered());
    if (mode == MRM_BACKGROUND) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        c.a = opacity;
    } else {
        glDepthMask(GL_TRUE);
    }
    setAmbientAndDiffuse(GL_FRONT, c);
    // The threshold passed is sin 45°, about 0.707; the flag after the matrix is true when the box
    // bottom lies more than 0.01 below the clip height, and the last one when the visual slice is
    // shown in support render mode.
    const bool shaded = shaders->useColorOnFloorShader(
        colors->getTouchFloorSurfaceColor(), false, colors->getSteepSurfaceColor(),
        std::sin(zqmesh::Math::deg2Rad * 45.0f), f, aabb().min.z - clipHeight < -0.01f, opacity, clipHeight,
        mode != MRM_BACKGROUND, m_scene->isVisualSliceShown() && m_scene->renderMode() == RENDER_SUPPORT);
    const auto release = onScopeExit([shaded, shaders] {
        if (shaded)
            shaders->unuseColorOnFloorShader();
    });
    m_data->render();
}

void SlcModel::renderForImage()
{
    if (!m_data)
        return;
    // Saves only enable, lighting and current state, and colours both faces.
    GlStateScope state(GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_CURRENT_BIT);
    // The slabs are compiled at their own heights: drawn where render draws them.
    transform(fullTransformedMatrix(false));
    setAmbientAndDiffuse(GL_FRONT_AND_BACK, Singleton<ColorManager>::instance()->getModelColor(m_extruder));
    m_data->render();
}

void SlcModel::renderSupportForImage()
{
    for (const SupportPtr& s : m_supports)
        if (s)
            s->renderForImage();
}

zqmesh::Rect SlcModel::projectionRect(const Matrix4& view, const double* projection, const int* viewport,
                                      bool withSupports) const
{
    zqmesh::Rect rect;
    if (!m_data)
        return rect;
    const zqmesh::slc_data_t& stack = *m_data->data();
    const Matrix4 m = view * fullTransformedMatrix(false);
    std::vector<Vector3> points;
    // Every contour point is taken at its layer's bottom height and all are projected in one call
    // under the view and model matrices.
    for (size_t i = 0; i < stack.layers.size(); ++i) {
        const float z = stack.minZ + static_cast<float>(i) * stack.thickness;
        for (const auto& contour : stack.layers[i])
            for (const Vector2& p : contour) points.emplace_back(p.x, p.y, z);
    }
    rect = PublicFunc::calcProjectRect(points, m, projection, viewport);
    if (withSupports)
        for (const SupportPtr& s : m_supports) rect.merge(s->getProjectionRect(view, projection, viewport));
    return rect;
}

// ---- Picking ----

bool SlcModel::isPointInPolygons(const Vector2& p, int layer) const
{
    if (!hasLayer(layer))
        return false;
    const LayerPolygons& polygons = m_data->layerPolygons()[static_cast<size_t>(layer)];
    const auto& contours = m_data->data()->layers[static_cast<size_t>(layer)];
    // The layer's bounding box rejects far points before any contour is walked.
    if (!polygons.box.contains(p) || contours.empty())
        return false;
    // A lone contour is taken as the outline whatever its winding.
    if (contours.size() == 1)
        return PublicFunc::isPointInPolygon(p, closed(contours.front()));
    // With several contours the point is inside when more counter-clockwise than clockwise
    // contours hold it: inside an outer ring and its clockwise hole gives 1 to 1, outside; on an
    // island within that hole gives 2 to 1, inside.
    int clockwise = 0, counterClockwise = 0;
    for (const auto& contour : contours) {
        const std::vector<Vector2> ring = closed(contour);
        if (!PublicFunc::isPointInPolygon(p, ring))
            continue;
        if (PublicFunc::isPolygonClockwise(ring))
            ++clockwise;
        else
            ++counterClockwise;
    }
    return clockwise < counterClockwise;
}

bool SlcModel::isIntersectLayer(const zqmesh::Ray& ray, int layer, Vector3& point, Vector3& normal) const
{
    // Rays with a z direction of at most 0.001 run almost along the layer planes and are not
    // intersected.
    if (!hasLayer(layer) || m_data->data()->layers[static_cast<size_t>(layer)].empty() ||
        std::fabs(ray.direction.z) <= 0.001f)
        return false;
    const float z = layerZValue(layer);
    // Ray parameter at the layer's bottom plane; q is where the ray crosses that plane.
    const float t = (z - ray.origin.z) / ray.direction.z;
    const Vector2 q(ray.origin.x + t * ray.direction.x, ray.origin.y + t * ray.direction.y);
    if (!isPointInPolygons(q, layer))
        return false;
    point = Vector3(q.x, q.y, z);
    // The normal faces the side the ray comes from: up when its origin lies above the plane.
    normal = ray.origin.z > z ? Vector3::unitZ : Vector3::negativeUnitZ;
    return true;
}

bool SlcModel::isIntersectLayerAABB(const Vector2& rmin, const Vector2& rmax, const double* modelview,
                                    const double* projection, const int* viewport, const AABB2f& box,
                                    int layer) const
{
    if (!hasLayer(layer) || box.isEmpty())
        return false;
    const double z = layerZValue(layer);
    std::vector<WinPoint> quad;
    const Vector2 corners[4] = {{box.minX, box.minY}, {box.maxX, box.minY}, {box.maxX, box.maxY}, {box.minX, box.maxY}};
    // The layer-local box is projected at the layer's height; bg::correct then closes and orients
    // the window quad before the overlap test.
    if (!projectRing({corners[0], corners[1], corners[2], corners[3]}, z, modelview, projection, viewport, quad))
        return false;
    WinPolygon polygon;
    bg::assign_points(polygon.outer(), quad);
    bg::correct(polygon);
    return !bg::disjoint(polygon, windowBox(rmin, rmax));
}

bool SlcModel::pointPick(PickInfo& info, const zqmesh::Ray& ray, float minZ)
{
    info.distance = FLOAT_MAX;
    if (!m_data)
        return false;
    const Matrix4 f = fullTransformedMatrix(false);
    const zqmesh::Ray r = PublicFunc::transformRay(ray, f.inverse());
    if (!zqmesh::Math::intersects(r, m_data->box()).first)
        return false;

    bool found = false;
    int reference = 0;
    Vector3 point, normal;
    const int layers = static_cast<int>(m_data->data()->layers.size());
    for (int i = 0; i < layers; ++i) {
        Vector3 p, n;
        if (!isIntersectLayer(r, i, p, n))
            continue;
        const float d = r.origin.distance(p);
        if (d < info.distance) {
            info.distance = d;
            point = p;
            normal = n;
            found = true;
            // The probe layer is i + 1 for a hit from above and i for one from below; the checks
            // five layers out count from it.
            reference = n.z > 0.0f ? i + 1 : i;
        }
    }
    info.support.reset();
    if (!found)
        return false;
    // Material five layers below and above tells a side face from a cap.
    const Vector2 q(point.x, point.y);
    const bool below = isPointInPolygons(q, reference - 5);
    const bool above = isPointInPolygons(q, reference + 5);
    // Material on both sides marks a side face, given the unnormalised (1, 1, 0); only below, a
    // top face; only above, a bottom face; neither keeps the layer's normal.
    if (below && above)
        normal = Vector3(1, 1, 0);
    else if (below)
        normal = Vector3::unitZ;
    else if (above)
        normal = Vector3::negativeUnitZ;
    info.point = f * point;
    info.normal = normal;
    // Hits below minZ are refused, though info's point and normal are already written.
    if (info.point.z - minZ < -0.001f)
        return false;
    // A negative z scale mirrors the model, so the normal's z is flipped to match.
    if (f[2][2] < 0.0f)
        info.normal.z = -info.normal.z;
    return true;
}

bool SlcModel::rectanglePick(const Vector2& a, const Vector2& b, const Matrix4& view, const double* projection,
                             const int* viewport)
{
    if (!m_data)
        return false;
    const Vector2 rmin(std::min(a.x, b.x), std::min(a.y, b.y));
    const Vector2 rmax(std::max(a.x, b.x), std::max(a.y, b.y));
    const Matrix4 m = view * fullTransformedMatrix(false);
    Vector2 pmin, pmax;
    PublicFunc::projectRect(m_data->box(), m, projection, viewport, pmin, pmax);
    // The whole model's projected box rejects rectangles that cannot touch it.
    if (rmin.x > pmax.x || pmin.x > rmax.x || rmin.y > pmax.y || pmin.y > rmax.y)
        return false;

    double modelview[16];
    PublicFunc::toGLMatrix(m, modelview);
    const WinBox window = windowBox(rmin, rmax);
    const auto& layers = m_data->data()->layers;
    const auto& polygons = m_data->layerPolygons();
    // Each layer is tested by its box first, then each polygon by its own box, before any contour
    // is projected.
    for (size_t i = 0; i < polygons.size() && i < layers.size(); ++i) {
        const int layer = static_cast<int>(i);
        if (!isIntersectLayerAABB(rmin, rmax, modelview, projection, viewport, polygons[i].box, layer))
            continue;
        const double z = layerZValue(layer);
        for (const LayerPolygon& polygon : polygons[i].polygons) {
            if (polygon.entries.empty() ||
                !isIntersectLayerAABB(rmin, rmax, modelview, projection, viewport, polygon.box, layer))
                continue;
            WinPolygon shape;
            std::vector<WinPoint> ring;
            // A polygon's first entry is its outline and the rest are holes; a hole that fails to
            // project is dropped, while an outline that fails skips the polygon.
            const auto& outline = layers[i][static_cast<size_t>(polygon.entries.front().contour)];
            if (!projectRing(RenderSlcData::usablePoints(outline), z, modelview, projection, viewport, ring))
                continue;
            bg::assign_points(shape.outer(), ring);
            for (size_t e = 1; e < polygon.entries.size(); ++e) {
                const auto& hole = layers[i][static_cast<size_t>(polygon.entries[e].contour)];
                if (projectRing(RenderSlcData::usablePoints(hole), z, modelview, projection, viewport, ring)) {
                    shape.inners().emplace_back();
                    bg::assign_points(shape.inners().back(), ring);
                }
            }
            bg::correct(shape);
            if (!bg::disjoint(shape, window))
                return true;
        }
    }
    return false;
}

ModelPtr SlcModel::duplicate() const
{
    try {
        // The copy shares the contour data; supports and holes are then duplicated onto it, and
        // any failure is logged and rethrown.
        auto copy = std::make_shared<SlcModel>(*this);
        duplicateSupports(copy);
        duplicateHoles(copy);
        return copy;
    } catch (...) {
        std::printf("Fail To Duplicate Model, May Be Not Enough Memory!\n");
        throw;
    }
}

} // namespace graph

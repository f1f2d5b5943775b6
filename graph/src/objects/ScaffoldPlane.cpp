#include "ScaffoldPlane.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "ColorManager.h"
#include "GlMaterial.h"
#include "GlScope.h"
#include "GraphGluPoly2Tri.h"
#include "GraphSingleton.h"
#include "Maths.h"
#include "PublicFunc.h"
#include "Scene.h"
#include "Simple3DObject.h"

namespace graph {

using zqmesh::AABB;
using zqmesh::Matrix4;
using zqmesh::Mesh;
using zqmesh::Vector3;

namespace {

// One hexagonal-hole mesh per plate size, shared while plates of that size exist.
struct HexagonMeshes {
    std::mutex mutex;
    std::map<std::pair<float, float>, std::weak_ptr<Mesh>> bySize;
};

HexagonMeshes& hexagonMeshes()
{
    static HexagonMeshes* meshes = new HexagonMeshes; // plates may outlive static destruction
    return *meshes;
}

// Centres of the holes: a honeycomb of flat-topped hexagons about the origin,
// each wholly inside the plate less its rim.
std::vector<Vector3> hexagonCentres(float width, float depth)
{
    const float flats = ScaffoldPlane::kHexagonAcrossFlats;
    const float corner = flats / std::sqrt(3.0f); // circumradius: half the width across corners
    const float pitch = flats + ScaffoldPlane::kHexagonWeb;
    const float dx = pitch * std::sqrt(3.0f) / 2.0f;
    const float xMax = width / 2 - ScaffoldPlane::kHexagonRim - corner;
    const float yMax = depth / 2 - ScaffoldPlane::kHexagonRim - flats / 2;
    std::vector<Vector3> centres;
    if (xMax < 0.0f || yMax < 0.0f)
        return centres;
    const int columns = static_cast<int>(std::floor(xMax / dx));
    for (int i = -columns; i <= columns; ++i) {
        const float offset = (i % 2 != 0) ? pitch / 2 : 0.0f;
        const int rows = static_cast<int>(std::floor((yMax + pitch) / pitch)) + 1;
        for (int j = -rows; j <= rows; ++j) {
            const float y = j * pitch + offset;
            if (std::fabs(y) <= yMax + 1e-4f)
                centres.emplace_back(i * dx, y, 0.0f);
        }
    }
    return centres;
}

// The plate with its holes: top and bottom faces triangulated as one polygon
// with holes, the outer rectangle's walls facing out, each hole's walls facing
// into the hole. Vertices are shared, so every edge has two faces.
std::shared_ptr<Mesh> buildHexagonPlate(float width, float depth)
{
    const float corner = ScaffoldPlane::kHexagonAcrossFlats / std::sqrt(3.0f);
    std::vector<std::vector<Vector3>> rings;
    // The outer rectangle counter-clockwise seen from above.
    rings.push_back({{-width / 2, -depth / 2, 0}, {width / 2, -depth / 2, 0}, {width / 2, depth / 2, 0},
                     {-width / 2, depth / 2, 0}});
    // Each hole clockwise, so that the plate lies on the left of every ring.
    for (const Vector3& c : hexagonCentres(width, depth)) {
        std::vector<Vector3> ring;
        for (int k = 5; k >= 0; --k) {
            const float a = zqmesh::Math::pi / 3.0f * static_cast<float>(k);
            ring.emplace_back(c.x + corner * std::cos(a), c.y + corner * std::sin(a), 0.0f);
        }
        rings.push_back(ring);
    }

    std::vector<double> flat;
    std::vector<int> ends;
    for (const auto& ring : rings) {
        for (const Vector3& p : ring) flat.insert(flat.end(), {p.x, p.y, 1.0});
        ends.push_back(static_cast<int>(flat.size() / 3));
    }
    const size_t count = flat.size() / 3;
    std::vector<double> extra;
    std::vector<int> tris;
    GluPoly2Tri(GLU_TESS_WINDING_ODD).getIndex(flat.data(), count, ends, extra, tris);

    auto mesh = zqmesh::Simple3DObject::createMesh();
    std::vector<Vector3>& vertices = mesh->vertices();
    std::vector<uint32_t>& indices = mesh->indices();
    std::vector<Vector3>& normals = mesh->normals();
    // Top vertices 0 .. n-1 (z = 1), then the same at the bottom (z = 0).
    const size_t n = count + extra.size() / 3;
    vertices.reserve(2 * n);
    for (size_t i = 0; i < count; ++i)
        vertices.emplace_back(static_cast<float>(flat[3 * i]), static_cast<float>(flat[3 * i + 1]), 1.0f);
    for (size_t i = 0; i + 2 < extra.size(); i += 3)
        vertices.emplace_back(static_cast<float>(extra[i]), static_cast<float>(extra[i + 1]), 1.0f);
    for (size_t i = 0; i < n; ++i) vertices.emplace_back(vertices[i].x, vertices[i].y, 0.0f);
    const uint32_t bottom = static_cast<uint32_t>(n);

    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        uint32_t a = static_cast<uint32_t>(tris[t]), b = static_cast<uint32_t>(tris[t + 1]),
                 c = static_cast<uint32_t>(tris[t + 2]);
        if (a >= n || b >= n || c >= n)
            continue;
        // Face up on top, down at the bottom, whichever way the tessellator wound it.
        const Vector3 normal = (vertices[b] - vertices[a]).crossProduct(vertices[c] - vertices[a]);
        if (normal.z < 0.0f)
            std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
        indices.insert(indices.end(), {bottom + a, bottom + c, bottom + b});
        // Set, not computed: the tessellator may close a gap with a sliver of no area.
        normals.push_back(Vector3::unitZ);
        normals.push_back(Vector3::negativeUnitZ);
    }
    uint32_t first = 0;
    for (const auto& ring : rings) {
        const uint32_t size = static_cast<uint32_t>(ring.size());
        for (uint32_t k = 0; k < size; ++k) {
            const uint32_t ta = first + k, tb = first + (k + 1) % size;
            indices.insert(indices.end(), {bottom + ta, bottom + tb, tb});
            indices.insert(indices.end(), {bottom + ta, tb, ta});
            const Vector3 e = (vertices[tb] - vertices[ta]).normalisedCopy();
            normals.insert(normals.end(), 2, Vector3(e.y, -e.x, 0.0f));
        }
        first += size;
    }
    mesh->updateBoundingBox();
    return mesh;
}

} // namespace

Color scaffoldColor(const Object& object)
{
    const ColorManager* colors = Singleton<ColorManager>::instance();
    if (object.isPicked() || object.isHovered())
        return colors->supportStateColor(object.isPicked(), object.isHovered());
    if (Singleton<Scene>::instance()->renderMode() == RENDER_SCAFFOLD)
        return colors->getSupportColor();
    return colors->getModelColor(ET_SECOND);
}

ScaffoldPlane::ScaffoldPlane(float width, float depth) : m_width(width), m_depth(depth) {}

ScaffoldPlane::ScaffoldPlane(const ScaffoldPlane& other)
    : Model(other),
      m_meshStale(false),
      m_width(other.m_width),
      m_depth(other.m_depth),
      m_param(other.m_param),
      m_renderMesh(other.m_renderMesh)
{
    // A copy of a plate never built builds its own.
    m_meshStale = !m_renderMesh.mesh();
}

void ScaffoldPlane::setPlaneSize(float width, float depth)
{
    m_width = width;
    m_depth = depth;
    setPlaneParam(m_param);
}

void ScaffoldPlane::setPlaneParam(const ScaffoldPlaneParam& param)
{
    m_param = param;
    const Matrix4 t = Matrix4::translation(Vector3(0, 0, param.height - param.thickness));
    // Every kind but the hexagonal one is the solid plate, a scaled unit cube.
    const Vector3 s = isHexagonPlate() ? Vector3(1, 1, param.thickness) : Vector3(m_width, m_depth, param.thickness);
    setTransformedMatrix(t * Matrix4::scaling(s));
    m_meshStale = true;
    m_aabbStale = true;
}

std::shared_ptr<Mesh> ScaffoldPlane::makePlaneWidthHexagonHole(float width, float depth)
{
    HexagonMeshes& meshes = hexagonMeshes();
    std::lock_guard<std::mutex> lock(meshes.mutex);
    std::weak_ptr<Mesh>& slot = meshes.bySize[{width, depth}];
    std::shared_ptr<Mesh> mesh = slot.lock();
    if (!mesh) {
        mesh = buildHexagonPlate(width, depth);
        slot = mesh;
    }
    return mesh;
}

void ScaffoldPlane::updateMesh() const
{
    if (isHexagonPlate())
        m_renderMesh.setMesh(makePlaneWidthHexagonHole(m_width, m_depth));
    else
        m_renderMesh.setMesh(zqmesh::Simple3DObject::makeCube(1.0f));
    m_meshStale = false;
}

const std::shared_ptr<Mesh>& ScaffoldPlane::mesh() const
{
    if (m_meshStale)
        updateMesh();
    return m_renderMesh.mesh();
}

std::pair<std::shared_ptr<Mesh>, Matrix4> ScaffoldPlane::meshInfo() const
{
    return {mesh(), fullTransformedMatrix(true)};
}

const AABB& ScaffoldPlane::aabb() const
{
    if (m_aabbStale) {
        const std::shared_ptr<Mesh>& plate = mesh();
        const Matrix4 f = fullTransformedMatrix(false);
        AABB box = plate ? plate->box() : AABB::zero;
        // The diagonal scales every kind: a hexagonal plate is as thick as its
        // parameters say, not one unit.
        const Vector3 scale(f[0][0], f[1][1], f[2][2]);
        AABB scaled = AABB::invalid;
        scaled.merge(Vector3(box.min.x * scale.x, box.min.y * scale.y, box.min.z * scale.z));
        scaled.merge(Vector3(box.max.x * scale.x, box.max.y * scale.y, box.max.z * scale.z));
        scaled.translate(f.getTrans());
        m_aabb = scaled;
        m_aabbStale = false;
    }
    return m_aabb;
}

zqmesh::Rect ScaffoldPlane::projectionRect(const Matrix4& view, const double* projection, const int* viewport,
                                           bool) const
{
    return PublicFunc::calcProjectRect(mesh(), view * fullTransformedMatrix(true), projection, viewport);
}

zqmesh::Vector3 ScaffoldPlane::modelCenter() const
{
    const std::shared_ptr<Mesh>& plate = mesh();
    return plate ? plate->box().getCenter() : Vector3::zero;
}

void ScaffoldPlane::render(ModelRenderMode mode, const AABB&, float, float opacity)
{
    GlStateScope state(GL_ALL_ATTRIB_BITS);
    glEnable(GL_DEPTH_TEST);
    Color c = scaffoldColor(*this);
    if (mode == MRM_BACKGROUND) {
        glDisable(GL_LIGHTING);
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        c.a = opacity;
        setColor(c);
    } else {
        glEnable(GL_LIGHTING);
        setAmbientAndDiffuse(GL_FRONT, c);
    }
    transform(fullTransformedMatrix(false));
    mesh();
    m_renderMesh.render();
}

} // namespace graph

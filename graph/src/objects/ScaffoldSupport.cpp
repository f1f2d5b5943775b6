/*
 * Builds and draws a bracket column as up to two pieces, a cap cylinder and a revolved post, each
 * a RenderMesh with its own placement inside the column. setSupportParam rebuilds the pieces
 * through makeLayerStructure, which calls makeColumn for the post. Every later query
 * (meshInfoList, placedBox, projectionRect, render, pointPick) walks m_pieces and applies each
 * piece's placement before the column's full matrix. The box is cached in m_aabb, refreshed at
 * once after a rebuild when it was current and otherwise on the next aabb() call.
 */
#include "ScaffoldSupport.h"

#include <GL/gl.h>

#include <cmath>
#include <exception>

#include "GlMaterial.h"
#include "GlScope.h"
#include "Maths.h"
#include "PublicFunc.h"
#include "ScaffoldPlane.h"
#include "Scene.h"
#include "Simple3DObject.h"

namespace graph {

using zqmesh::AABB;
using zqmesh::Matrix4;
using zqmesh::Mesh;
using zqmesh::Vector3;

namespace {

constexpr int kSegments = 32;

bool near(float a, float b) { return std::fabs(a - b) <= 0.001f; }

} // namespace

ScaffoldSupport::ScaffoldSupport(const ScaffoldSupport& other)
    : Model(other), m_param(other.m_param), m_pieces(other.m_pieces)
{
}

void ScaffoldSupport::setSupportParam(const ScaffoldSupportParam& p)
{
    const ScaffoldSupportParam& q = m_param;
    // The early return needs pieces already built, so the first call always builds even with
    // unchanged fields; near() makes 10.0 against 10.0005 count as unchanged.
    if (!m_pieces.empty() && near(p.height, q.height) && near(p.capDiameter, q.capDiameter) &&
        near(p.capHeight, q.capHeight) && near(p.postDiameter, q.postDiameter) &&
        near(p.topDiameter, q.topDiameter) && near(p.topHeight, q.topHeight) &&
        near(p.bottomDiameter, q.bottomDiameter) && near(p.bottomHeight, q.bottomHeight))
        return;
    m_param = p;
    makeLayerStructure();
    // The box follows the pieces at once (a stale flag set here would swallow
    // the redraw request of the next move); redraws are the caller's.
    if (!m_aabbStale)
        m_aabb = placedBox();
    m_allAabbStale = true;
}

void ScaffoldSupport::makeLayerStructure()
{
    m_pieces.clear();
    // Height where the cap starts and the post ends: with height 10 and cap height 0.5, c is 9.5,
    // so the cap is lifted 9.5 and the post is built 9.5 tall. A cap of 0.001 or less is left out.
    const float c = m_param.height - m_param.capHeight;
    if (m_param.capHeight > 0.001f) {
        Piece cap;
        cap.mesh.setMesh(zqmesh::Simple3DObject::makeCylinder(m_param.capDiameter / 2, m_param.capHeight, kSegments));
        cap.placement = Matrix4::translation(Vector3(0, 0, c));
        m_pieces.push_back(std::move(cap));
    }
    // No post when the cap takes the whole height or more (c at most 0.001); the column is then
    // the cap alone.
    if (c > 0.001f) {
        Piece post;
        post.mesh.setMesh(makeColumn(m_param.postDiameter / 2, c, m_param.topDiameter / 2, m_param.topHeight,
                                     m_param.bottomDiameter / 2, m_param.bottomHeight));
        post.placement = Matrix4::identity;
        m_pieces.push_back(std::move(post));
    }
}

std::shared_ptr<Mesh> ScaffoldSupport::makeColumn(float postRadius, float height, float topRadius, float topHeight,
                                                  float bottomRadius, float bottomHeight)
{
    try {
        // A flare of height 0.001 or less counts as absent, and that end ring takes the post
        // radius.
        const bool hasTop = topHeight > 0.001f;
        const bool hasBottom = bottomHeight > 0.001f;
        struct Ring {
            float z, r;
        };
        // Two to four rings, top to bottom: with height 9.5, topHeight 1 and bottomHeight 0.5 they
        // sit at z 9.5, 8.5, 0.5 and 0, the outer two with the flare radii.
        std::vector<Ring> rings;
        rings.push_back({height, hasTop ? topRadius : postRadius});
        if (hasTop)
            rings.push_back({height - topHeight, postRadius});
        if (hasBottom)
            rings.push_back({bottomHeight, postRadius});
        rings.push_back({0.0f, hasBottom ? bottomRadius : postRadius});
        const int count = static_cast<int>(rings.size());

        auto mesh = zqmesh::Simple3DObject::createMesh();
        std::vector<Vector3>& v = mesh->vertices();
        std::vector<uint32_t>& idx = mesh->indices();
        std::vector<Vector3>& normals = mesh->normals();
        // The reservations are exact: a centre at each end plus 32 vertices per ring, and 64
        // triangles per ring in all, one normal per triangle.
        v.reserve(kSegments * count + 2);
        idx.reserve(3 * 2 * kSegments * count);
        normals.reserve(2 * kSegments * count);

        // Vertex 0 is the top centre and the last vertex the bottom centre; ring r's vertex k sits
        // at index 1 + 32r + k.
        v.emplace_back(0.0f, 0.0f, height);
        for (const Ring& ring : rings)
            for (int k = 0; k < kSegments; ++k) {
                const float a = 2.0f * zqmesh::Math::pi * static_cast<float>(k) / kSegments;
                v.emplace_back(ring.r * std::cos(a), ring.r * std::sin(a), ring.z);
            }
        v.emplace_back(0.0f, 0.0f, 0.0f);
        const uint32_t last = static_cast<uint32_t>(v.size() - 1);
        // k wraps modulo 32, so k + 1 on the last segment closes the ring on that ring's first
        // vertex.
        auto at = [](int ring, int k) { return static_cast<uint32_t>(1 + kSegments * ring + k % kSegments); };

        for (int k = 0; k < kSegments; ++k) {
            // Angles grow counter-clockwise seen from above, so centre, k, k + 1 faces up; the
            // bottom fan orders its vertices the other way and faces down.
            idx.insert(idx.end(), {0u, at(0, k), at(0, k + 1)});
            normals.push_back(Vector3::unitZ);
        }
        for (int r = 1; r < count; ++r)
            for (int k = 0; k < kSegments; ++k) {
                const uint32_t a = at(r - 1, k), b = at(r, k), c = at(r, k + 1), d = at(r - 1, k + 1);
                // One normal per quad, taken from its first triangle; when b and c coincide, as on
                // a ring of radius zero, it has no length and is left unnormalised.
                Vector3 n = zqmesh::Math::calculateFaceNormal(v[a], v[b], v[c]);
                if (n.length() > 0.0f)
                    n.normalise();
                idx.insert(idx.end(), {a, b, c});
                idx.insert(idx.end(), {a, c, d});
                normals.push_back(n);
                normals.push_back(n);
            }
        for (int k = 0; k < kSegments; ++k) {
            idx.insert(idx.end(), {at(count - 1, k), last, at(count - 1, k + 1)});
            normals.push_back(Vector3::negativeUnitZ);
        }
        mesh->updateBoundingBox();
        return mesh;
    } catch (const std::exception& e) {
        // Logs the failure, then rethrows the same exception to the caller.
        PublicFunc::printLog("src/ScaffoldSupport", 163, "Exception In makeCylinder, %s\n", e.what());
        throw;
    }
}

Vector3 ScaffoldSupport::position() const
{
    return fullTransformedMatrix(false).getTrans();
}

void ScaffoldSupport::setPosition(const Vector3& position)
{
    // Only the translation of the column's own transform is replaced; any rotation or scale in it
    // is kept.
    Matrix4 m = m_transform;
    m.setTrans(position);
    setTransformedMatrix(m);
}

ScaffoldSupport::MeshList ScaffoldSupport::meshInfoList() const
{
    MeshList list;
    const Matrix4 f = fullTransformedMatrix(true);
    for (const Piece& piece : m_pieces) list.emplace_back(piece.mesh.mesh(), f * piece.placement);
    return list;
}

void ScaffoldSupport::needUpdate()
{
    if (m_scene)
        m_scene->needRerender(UT_SCAFFOLD_SUPPORT);
}

AABB ScaffoldSupport::placedBox() const
{
    // Placed like every model: the thumbnails frame columns where they stand.
    const Matrix4 f = fullTransformedMatrix(false);
    // Starts invalid so the first merged piece sets it; with no pieces, or none with a mesh, the
    // box stays invalid.
    AABB box = AABB::invalid;
    for (const Piece& piece : m_pieces)
        if (piece.mesh.mesh())
            box.merge(PublicFunc::calcAABB(piece.mesh.mesh()->vertices(), f * piece.placement));
    return box;
}

const AABB& ScaffoldSupport::aabb() const
{
    if (m_aabbStale) {
        m_aabb = placedBox();
        m_aabbStale = false;
    }
    return m_aabb;
}

zqmesh::Rect ScaffoldSupport::projectionRect(const Matrix4& view, const double* projection, const int* viewport,
                                             bool) const
{
    zqmesh::Rect rect = zqmesh::Rect::invalid;
    const Matrix4 m = view * fullTransformedMatrix(true);
    for (const Piece& piece : m_pieces)
        rect.merge(PublicFunc::calcProjectRect(piece.mesh.mesh(), m * piece.placement, projection, viewport));
    return rect;
}

void ScaffoldSupport::render(ModelRenderMode mode, const AABB&, float, float opacity)
{
    if (!isShown())
        return;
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
    const Matrix4 f = fullTransformedMatrix(false);
    for (const Piece& piece : m_pieces) {
        GlStateScope matrix(0, true);
        transform(f * piece.placement);
        piece.mesh.render();
    }
}

bool ScaffoldSupport::pointPick(PickInfo& info, const zqmesh::Ray& ray, float)
{
    // Starts at FLOAT_MAX so the first hit of any piece is kept, and later ones only when nearer.
    info.distance = FLOAT_MAX;
    bool result = false;
    const Matrix4 f = fullTransformedMatrix(false);
    for (const Piece& piece : m_pieces) {
        const Matrix4 m = f * piece.placement;
        std::vector<RenderMesh::PickResult> hits;
        // The ray is taken into the piece's own frame so the mesh is tested untransformed; pieces
        // without a mesh or without hits are skipped.
        if (!piece.mesh.mesh() || !piece.mesh.pointPick(PublicFunc::transformRay(ray, m.inverse()), hits))
            continue;
        const RenderMesh::PickResult& nearest = hits.front();
        if (nearest.distance < info.distance) {
            info.distance = nearest.distance;
            // Point and normal go back to level coordinates through the same matrix, the normal
            // through its normal matrix.
            info.point = m * nearest.point;
            info.normal = PublicFunc::getNormalMatrix(m) * nearest.normal;
            result = true;
        }
    }
    return result;
}

} // namespace graph

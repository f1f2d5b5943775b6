#include "SupportGeneratorImpl.h"

#include <algorithm>
#include <cmath>

#include "Matrix3.h"
#include "ModelSliceData.h"
#include "SupportMesh.h"
#include "SupportSingleton.h"

namespace support {

using zqmesh::Matrix3;
using zqmesh::Matrix4;
using zqmesh::Vector3;

namespace {

constexpr float kEps = 0.001f;

int64_t toUnits(float mm)
{
    const double v = std::round(static_cast<double>(mm) * 10000.0);
    // Far outside any build volume; clamped so that hostile records stay defined.
    const double limit = 4.0e15;
    if (!(v == v))
        return 0;
    return static_cast<int64_t>(std::max(-limit, std::min(limit, v)));
}

int32_t toLayer(float z, float h)
{
    const float l = z / h;
    if (!(l == l))
        return 0;
    return static_cast<int32_t>(std::max(-2.0e9f, std::min(2.0e9f, l)));
}

Matrix4 translation(const Vector3& p) { return Matrix4::translation(p); }
Matrix4 scaling(float x, float y, float z) { return Matrix4::scaling(Vector3(x, y, z)); }

Matrix4 rotationFromZ(const Vector3& to)
{
    Matrix3 r;
    r.makeupMatrix(Vector3::unitZ, to);
    return Matrix4(r);
}

} // namespace

SupportPoint SupportGeneratorImpl::convertVector3ToPoint(const Vector3& p, float layerHeight)
{
    return SupportPoint{toUnits(p.x), toUnits(p.y), toLayer(p.z, layerHeight)};
}

Vector3 SupportGeneratorImpl::convertPointToVector3(const SupportPoint& p, float layerHeight, float offset)
{
    return Vector3(static_cast<float>(static_cast<double>(p.X) / 10000.0),
                   static_cast<float>(static_cast<double>(p.Y) / 10000.0), layerToMM(p.layer, layerHeight, offset));
}

float SupportGeneratorImpl::layerToMM(int layer, float layerHeight, float offset)
{
    return std::max(0.0f, static_cast<float>(layer) * layerHeight + offset);
}

ClipperLib::IntPoint SupportGeneratorImpl::calcInterpolationPoint(const SupportPoint& a, const SupportPoint& b,
                                                                  int layer)
{
    if (layer == a.layer)
        return ClipperLib::IntPoint(a.X, a.Y);
    if (layer == b.layer)
        return ClipperLib::IntPoint(b.X, b.Y);
    const float t = static_cast<float>(layer - a.layer) / static_cast<float>(b.layer - a.layer);
    const float x = static_cast<float>(a.X) + static_cast<float>(b.X - a.X) * t;
    const float y = static_cast<float>(a.Y) + static_cast<float>(b.Y - a.Y) * t;
    return ClipperLib::IntPoint(static_cast<ClipperLib::cInt>(x), static_cast<ClipperLib::cInt>(y));
}

int SupportGeneratorImpl::prepareForSupport(const ModelInfo& models, const SupportParam& param,
                                            ProgressCallback callback, void* context)
{
    ModelSliceData* slices = Singleton<ModelSliceData>::instance();
    slices->sliceModel(models, param, callback, context, 0, 98);
    slices->optimizeData(param, callback, context, 99, 100);
    return 0;
}

int SupportGeneratorImpl::makeInteriorShell(const ModelInfo& models,
                                            std::pair<std::shared_ptr<zqmesh::Mesh>, zqmesh::Matrix4>& out,
                                            const SimpleHollowParam& param, ProgressCallback callback, void* context,
                                            int progressBegin, int progressEnd)
{
    return Singleton<ModelSliceData>::instance()->makeInteriorShell(models, out, param, callback, context,
                                                                     progressBegin, progressEnd);
}

int SupportGeneratorImpl::clearup()
{
    Singleton<ModelSliceData>::instance()->clearup();
    Singleton<SupportMesh>::instance()->destory();
    return 0;
}

std::vector<MeshTypeInfo> SupportGeneratorImpl::getSupportMesh(SupportType, const SupportData& data,
                                                               const SupportStructureParam& param)
{
    return getTreeMeshInfo(*Singleton<SupportMesh>::instance(), data, param, Vector3(0, 0, -1));
}

Matrix4 SupportGeneratorImpl::makeTransformMatrix(const Vector3& a, const Vector3& b, bool fromTop,
                                                  bool keepHorizontal)
{
    if (!keepHorizontal) {
        const Vector3 d = a - b;
        const Vector3 u = d.normalisedCopy();
        return translation(fromTop ? a : b) * rotationFromZ(u) * scaling(1, 1, d.length());
    }
    float dz = a.z - b.z;
    if (dz == 0.0f)
        dz = 0.000001f;
    Matrix4 shear;
    if (!fromTop)
        shear = Matrix4(1, 0, (a.x - b.x) / dz, b.x, 0, 1, (a.y - b.y) / dz, b.y, 0, 0, 1, b.z, 0, 0, 0, 1);
    else
        shear = Matrix4(1, 0, (b.x - a.x) / dz, a.x, 0, 1, (b.y - a.y) / dz, a.y, 0, 0, -1, a.z, 0, 0, 0, 1);
    return shear * scaling(1, 1, dz);
}

std::vector<MeshTypeInfo> SupportGeneratorImpl::getTreeMeshInfo(const SupportMesh& shapes, const SupportData& data,
                                                                 const SupportStructureParam& s, const Vector3& dir)
{
    std::vector<MeshTypeInfo> pieces;
    const size_t n = data.points.size();
    if (n < 2)
        return pieces;
    std::vector<Vector3> p = data.points;
    const float r = s.postSize / 2;
    const Matrix4 P = scaling(r, r, 1);
    auto add = [&](SupportMeshType type, const Matrix4& m) {
        pieces.push_back(MeshTypeInfo{type, shapes.getMesh(type, s), m});
    };

    if (s.tipKind == 1) {
        const float D = s.tipBallSize;
        const float t = s.tipSize;
        const float lift = t < D ? 0.25f * std::sqrt(D * D - t * t) : 0.0f;
        float topShift = 0.0f;
        float bottomShift = 0.0f;
        if (data.topOnModel && p[0].z - D / 2 > kEps) {
            add(SMT_TOP_BALL, translation(p[0]) * scaling(D / 2, D / 2, D / 2));
            p[0] += dir * lift;
            topShift = lift;
        }
        bool bottomBall = false;
        const Vector3& last = data.points[n - 1];
        if (data.bottomEnd && last.z > kEps) {
            const float zc = std::max(D / 2, last.z);
            add(SMT_BOTTOM_BALL, translation(Vector3(last.x, last.y, zc)) * scaling(D / 2, D / 2, D / 2));
            p[n - 1].z = zc + lift;
            bottomShift = p[n - 1].z - last.z;
            bottomBall = true;
        }
        p[1].z = std::max(0.0f, p[1].z + topShift * dir.z);
        if (n >= 3) {
            if (n == 3 && bottomBall) {
                p[1].z = (p[0].z + p[2].z) / 2;
            } else {
                p[n - 2].z += bottomShift;
                if (p[1].z < p[n - 2].z) {
                    const float mean = (p[1].z + p[n - 2].z) / 2;
                    p[1].z = mean;
                    p[n - 2].z = mean;
                }
            }
        }
    }

    if (n == 2) {
        SupportMeshType type = SMT_POST;
        if (data.topOnModel)
            type = SMT_TOP_TIP;
        else if (data.bottomEnd)
            type = p[1].z > kEps ? SMT_BOTTOM_TIP : SMT_BASE;
        Matrix4 m = makeTransformMatrix(p[0], p[1], false, type != SMT_POST);
        if (type == SMT_POST)
            m = m * P;
        add(type, m);
        return pieces;
    }

    // Top piece.
    if (!data.topOnModel) {
        add(SMT_POST, makeTransformMatrix(p[0], p[1], false, true) * P);
    } else {
        // Shear the cone instead of tilting it when a tilted cone would reach below the platform.
        const Vector3 d = p[0] - p[1];
        const float len = d.length();
        const float sinTheta = len > 0.0f ? std::sqrt(d.x * d.x + d.y * d.y) / len : 0.0f;
        const bool shear = p[1].z - r * sinTheta < -kEps;
        add(SMT_TOP_TIP, makeTransformMatrix(p[0], p[1], false, shear));
    }

    // Bottom piece.
    const Vector3& a = p[n - 2];
    const Vector3& b = p[n - 1];
    if (!data.bottomEnd) {
        add(SMT_POST, makeTransformMatrix(a, b, false, false) * P);
    } else if (b.z <= kEps) {
        if (a.z - b.z > kEps) {
            const Matrix4 m = makeTransformMatrix(a, b, false, true);
            if (std::fabs(s.baseHeight) <= kEps)
                add(SMT_POST, m * P);
            else
                add(SMT_BASE, m);
        }
    } else {
        add(SMT_BOTTOM_TIP, makeTransformMatrix(a, b, true, true));
    }

    // Joints where the polyline bends.
    for (size_t i = 1; i + 1 < n; ++i) {
        const Vector3 bend = (p[i] - p[i - 1]).crossProduct(p[i + 1] - p[i]);
        if (bend.squaredLength() <= 0.00001f)
            continue;
        const Matrix4 R = i < n - 2 ? rotationFromZ((p[i] - p[i + 1]).normalisedCopy()) : Matrix4::identity;
        add(SMT_JOINT, translation(p[i]) * R * scaling(r, r, r));
    }

    // Middle posts on the segments that drop.
    for (size_t i = 2; i + 1 < n; ++i)
        if (p[i - 1].z - p[i].z > kEps)
            add(SMT_POST, makeTransformMatrix(p[i - 1], p[i], false, true) * P);
    return pieces;
}

} // namespace support

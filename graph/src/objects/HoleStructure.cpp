#include "HoleStructure.h"

#include <algorithm>
#include <cmath>

#include "Maths.h"
#include "Model.h"
#include "PublicFunc.h"
#include "Simple3DObject.h"

namespace graph {

using zqmesh::AABB;
using zqmesh::Matrix3;
using zqmesh::Matrix4;
using zqmesh::Vector3;

namespace {

constexpr float kExtension = 2.0f; // how far a hole pokes out of the surface (mm)

// The rotation turning +Z onto the normal. Straight down it is the half
// turn about x: the rotation of two opposite directions would come out as
// -I, a reflection that turns the hole inside out.
Matrix3 rotationOntoNormal(const Vector3& normal)
{
    const Vector3 n = normal.normalisedCopy();
    Matrix3 r;
    if (n.crossProduct(Vector3::unitZ).length() < 1e-6f && n.z < 0.0f)
        r.fromAngleAxis(Vector3::unitX, zqmesh::Math::pi);
    else
        r.makeupMatrix(Vector3::unitZ, n);
    return r;
}

} // namespace

HoleStructure::HoleStructure()
{
    updateMesh();
}

HoleStructure::HoleStructure(const Vector3& position, const Vector3& normal, const HoleParam& param)
    : m_position(position), m_normal(normal)
{
    m_param = param;
    updateMesh();
}

HoleStructure::HoleStructure(const HoleStructure& other)
    : Object(other),
      m_position(other.m_position),
      m_normal(other.m_normal),
      m_param(other.m_param),
      m_mesh(other.m_mesh),
      m_holeMatrix(other.m_holeMatrix),
      m_appliedTransform(other.m_appliedTransform)
{
}

void HoleStructure::setPosition(const Vector3& position)
{
    m_position = position;
    needUpdate();
    needResave();
}

void HoleStructure::setNormal(const Vector3& normal)
{
    m_normal = normal;
    needUpdate();
    needResave();
}

bool HoleStructure::isParamChanged(const HoleParam& param) const
{
    return param.shape != m_param.shape || param.size != m_param.size || param.bottomSize != m_param.bottomSize ||
           param.depth != m_param.depth;
}

bool HoleStructure::setParam(const HoleParam& param)
{
    if (!isParamChanged(param))
        return false;
    m_param = param;
    updateMesh();
    needUpdate();
    needResave();
    return true;
}

void HoleStructure::updateMesh()
{
    const float s = m_param.size;
    const float b = m_param.bottomSize;
    const float d = m_param.depth;
    std::shared_ptr<zqmesh::Mesh> mesh;
    if (m_param.shape == HoleParam::FRUSTUM) {
        // Built at its real size, standing on z = 0 with the bottom size
        // there; the taper is carried on out of the surface, at most 2 mm and
        // never past the point where it closes.
        float e = kExtension;
        float top = s;
        if (d != 0.0f && b != s) {
            e = std::min(s * d / std::fabs(b - s), kExtension);
            top = std::max(0.0f, (s - b) * (d + e) / d + b);
        }
        mesh = zqmesh::Simple3DObject::makeFrustum(top / 2, b / 2, d + e, 32, false, false);
    } else if (m_param.shape == HoleParam::BOX) {
        mesh = zqmesh::Simple3DObject::makeCube(1.0f);
    } else {
        mesh = zqmesh::Simple3DObject::makeCylinder(0.5f, 1.0f, 32);
    }
    m_mesh.setMesh(mesh);
    m_boxStale = true;
}

void HoleStructure::updateMatrix() const
{
    const Matrix4 r(rotationOntoNormal(m_normal));
    const Matrix4 t = Matrix4::translation(m_position - m_normal * m_param.depth);
    if (m_param.shape == HoleParam::FRUSTUM)
        m_holeMatrix = t * r;
    else
        m_holeMatrix = t * r * Matrix4::scaling(Vector3(m_param.size, m_param.size, m_param.depth + kExtension));
    m_matrixStale = false;
}

const Matrix4& HoleStructure::holeMatrix() const
{
    if (m_matrixStale)
        updateMatrix();
    return m_holeMatrix;
}

Matrix4 HoleStructure::fullTransformedMatrix() const
{
    return m_appliedTransform * holeMatrix();
}

void HoleStructure::transform(const Matrix4& m)
{
    m_appliedTransform = m * m_appliedTransform;
    m_boxStale = true;
    needResave();
}

std::pair<std::shared_ptr<zqmesh::Mesh>, Matrix4> HoleStructure::getMeshInfo() const
{
    return {m_mesh.mesh(), fullTransformedMatrix()};
}

const AABB& HoleStructure::getAABB() const
{
    if (m_boxStale) {
        m_boxStale = false;
        m_box = m_mesh.mesh() ? PublicFunc::calcAABB(m_mesh.mesh()->vertices(), fullTransformedMatrix())
                              : AABB::invalid;
    }
    return m_box;
}

zqmesh::Rect HoleStructure::getProjectionRect(const Matrix4&, const double*, const int*) const
{
    return zqmesh::Rect();
}

// ---- Drawing ----

void HoleStructure::beginRender(bool) {}
void HoleStructure::endRender() {}
void HoleStructure::render(ModelRenderMode, const AABB&, float) {}
Color HoleStructure::holeColor(ModelRenderMode) const { return Color(); }
void HoleStructure::renderForImage() {}

// ---- Picking ----

bool HoleStructure::pointPick(PickInfo&, const zqmesh::Ray&) { return false; }

bool HoleStructure::rectanglePick(const zqmesh::Vector2&, const zqmesh::Vector2&, const Matrix4&, const double*,
                                  const int*)
{
    return false;
}

// ---- Copies ----

void HoleStructure::copyFrom(const HolePtr& other)
{
    if (!other || other.get() == this)
        return;
    Object::operator=(*other);
    m_boxStale = other->m_boxStale;
    m_box = other->m_box;
    m_position = other->m_position;
    m_normal = other->m_normal;
    m_param = other->m_param;
    m_parentModel = other->m_parentModel;
    m_mesh = other->m_mesh;
    m_matrixStale = other->m_matrixStale;
    m_holeMatrix = other->m_holeMatrix;
    m_appliedTransform = other->m_appliedTransform;
}

HolePtr HoleStructure::duplicate(const ModelPtr& model) const
{
    auto copy = std::make_shared<HoleStructure>(*this);
    copy->m_parentModel = model;
    return copy;
}

void HoleStructure::needUpdate()
{
    m_boxStale = true;
    m_matrixStale = true;
    if (ModelPtr model = parentModel())
        model->needUpdate();
}

void HoleStructure::needResave()
{
    setDirtyFlag();
    if (ModelPtr model = parentModel())
        model->setDirtyFlag();
}

} // namespace graph

#include "MeshModel.h"

#include <QOpenGLContext>

#include <cmath>
#include <cstdio>
#include <new>

#include "HoleStructure.h"
#include "Maths.h"
#include "PublicFunc.h"
#include "Support.h"

namespace graph {

namespace {

float defaultSteepSin() { return std::sin(zqmesh::Math::deg2Rad * 45.0f); }

} // namespace

MeshModel::MeshModel(const std::shared_ptr<zqmesh::Mesh>& mesh) : m_steepSin(defaultSteepSin()), m_renderMesh(mesh)
{
    needUpdateAABB();
}

MeshModel::MeshModel(const MeshModel& other)
    : Model(other),
      m_steepShown(other.m_steepShown),
      m_steepSin(defaultSteepSin()),
      m_errorFlag(other.m_errorFlag),
      m_displayMode(other.m_displayMode),
      m_renderMesh(other.m_renderMesh)
{
}

MeshModel::~MeshModel()
{
    std::printf("~Model\n");
    releaseErrorEdgeList();
}

void MeshModel::showSteep(bool on)
{
    if (m_steepShown == on)
        return;
    m_steepShown = on;
    needUpdate();
}

void MeshModel::setDisplayMode(DisplayMode mode)
{
    if (m_displayMode == mode)
        return;
    m_displayMode = mode;
    needUpdate();
}

void MeshModel::releaseErrorEdgeList()
{
    // The list lives in the view's context; with no context current its id
    // is forgotten rather than deleted in some other context.
    if (m_errorEdgeList != 0 && QOpenGLContext::currentContext() && glIsList(m_errorEdgeList))
        glDeleteLists(m_errorEdgeList, 1);
    m_errorEdgeList = 0;
}

void MeshModel::setErrorEdges(const std::vector<zqmesh::Vector3>& edges)
{
    releaseErrorEdgeList();
    m_errorEdges = edges;
}

void MeshModel::clearErrorEdges()
{
    releaseErrorEdgeList();
    m_errorEdges.clear();
}

void MeshModel::updateMesh()
{
    if (const auto& mesh = m_renderMesh.mesh())
        mesh->updateBoundingBox();
    m_renderMesh.generateDisplayList();
    needUpdateAABB();
}

void MeshModel::setModelMesh(const std::shared_ptr<zqmesh::Mesh>& mesh)
{
    m_renderMesh.setMesh(mesh);
}

void MeshModel::setName(const std::string& name)
{
    if (const auto& mesh = m_renderMesh.mesh())
        mesh->name() = name;
}

std::string MeshModel::name() const
{
    std::string name = pureName();
    if (m_sequence != 0)
        name += "(" + std::to_string(m_sequence) + ")";
    return name;
}

std::string MeshModel::pureName() const
{
    const auto& mesh = m_renderMesh.mesh();
    return mesh ? mesh->name() : std::string();
}

zqmesh::Vector3 MeshModel::modelCenter() const
{
    const auto& mesh = m_renderMesh.mesh();
    return mesh ? mesh->box().getCenter() : zqmesh::Vector3::zero;
}

const zqmesh::AABB& MeshModel::aabb() const
{
    if (m_aabbStale) {
        const auto& mesh = m_renderMesh.mesh();
        m_aabb = mesh ? PublicFunc::calcAABB(mesh->vertices(), fullTransformedMatrix(false)) : zqmesh::AABB::invalid;
        m_aabbStale = false;
    }
    return m_aabb;
}

ModelPtr MeshModel::duplicate() const
{
    try {
        auto copy = std::make_shared<MeshModel>(*this);
        duplicateSupports(copy);
        duplicateHoles(copy);
        return copy;
    } catch (...) {
        std::printf("Fail To Duplicate Model, May Be Not Enough Memory!\n");
        throw;
    }
}

// ---- Drawing ----

void MeshModel::render(ModelRenderMode, const zqmesh::AABB&, float, float) {}
void MeshModel::renderForImage() {}
void MeshModel::renderSupportForImage() {}
void MeshModel::beginRender(ModelRenderMode) {}
void MeshModel::endRender() {}
void MeshModel::prepareModelColor() {}
void MeshModel::renderShaderWithOutline(const Color&) {}
void MeshModel::renderErrorEdge() {}
void MeshModel::renderOutline() {}

zqmesh::Rect MeshModel::projectionRect(const zqmesh::Matrix4&, const double*, const int*, bool) const
{
    return zqmesh::Rect();
}

// ---- Picking ----

bool MeshModel::pointPick(PickInfo&, const zqmesh::Ray&, float) { return false; }

bool MeshModel::rectanglePick(const zqmesh::Vector2&, const zqmesh::Vector2&, const zqmesh::Matrix4&, const double*,
                              const int*)
{
    return false;
}

} // namespace graph

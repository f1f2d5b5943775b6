/*
 * Two undoable reorientations of one mesh model. Each start turns the model about a centre fixed
 * when the command is made, then moves it down and stores that drop. Cancel takes the drop back
 * off before turning the model back.
 */
#include "ModelOrientationCommand.h"

#include <cmath>

#include "AABB.h"
#include "GraphSingleton.h"
#include "Matrix4.h"
#include "MeshModel.h"
#include "Scene.h"

namespace graph {

using zqmesh::AABB;
using zqmesh::Matrix4;
using zqmesh::Vector3;

namespace {

// A box with nothing in it (a model without vertices) gives no drop.
bool hasBox(const AABB& box)
{
    return box.min.x <= box.max.x && box.min.y <= box.max.y && box.min.z <= box.max.z;
}

} // namespace

ModelOrientationCommand::ModelOrientationCommand(const std::shared_ptr<MeshModel>& model, const Vector3& axis,
                                                 float angle, const Vector3& point)
    : m_model(model), m_axis(axis), m_angle(angle), m_point(point)
{
    if (m_model)
        m_centre = m_model->aabb().getCenter();
}

void ModelOrientationCommand::start()
{
    if (!m_model)
        return;
    Matrix4 inverse;
    // inverse fails for a singular matrix, which marks the model as flat.
    const bool flat = !m_model->fullTransformedMatrix(false).inverse(inverse);
    // The point is carried into the model's own frame before the turn, so it can be mapped back to
    // the scene afterwards.
    const Vector3 local = inverse * m_point;
    m_model->rotate(m_axis, m_angle, RP_GIVEN_CENTER, m_centre);
    // A model squashed flat has no frame of its own to carry the point: it
    // turns but does not drop.
    const float z = (m_model->fullTransformedMatrix(false) * local).z;
    // Negating the point's new height puts it on z = 0: a point that ends at z = 3.5 gives a drop
    // of (0, 0, -3.5).
    m_translation = flat || !std::isfinite(z) ? Vector3::zero : Vector3(0.0f, 0.0f, -z);
    m_model->translate(m_translation, true);
}

void ModelOrientationCommand::cancel()
{
    Singleton<Scene>::instance()->showPickedFacet(false);
    if (!m_model)
        return;
    // Undo runs in reverse order, dropping back before turning back, because a translation and a
    // turn about a fixed centre do not commute.
    m_model->translate(-m_translation, true);
    m_model->rotate(m_axis, -m_angle, RP_GIVEN_CENTER, m_centre);
}

LevelModelCommand::LevelModelCommand(const std::shared_ptr<MeshModel>& model, const Vector3& axis, float angle)
    : m_model(model), m_axis(axis), m_angle(angle)
{
    if (m_model)
        m_centre = m_model->allAABB().getCenter();
}

void LevelModelCommand::start()
{
    if (!m_model)
        return;
    m_model->rotate(m_axis, m_angle, RP_GIVEN_CENTER, m_centre);
    const AABB& box = m_model->allAABB();
    m_translation = hasBox(box) ? Vector3(0.0f, 0.0f, -box.min.z) : Vector3::zero;
    m_model->translate(m_translation, true);
}

void LevelModelCommand::cancel()
{
    if (!m_model)
        return;
    m_model->translate(-m_translation, true);
    m_model->rotate(m_axis, -m_angle, RP_GIVEN_CENTER, m_centre);
}

} // namespace graph

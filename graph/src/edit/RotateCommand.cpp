/*
 * The rotation commands share a base that drops null models and records the group box centre once.
 * RotateCommand turns by a signed angle in either direction. RotationResetCommand sets every
 * rotation to identity and saves the old ones for cancel.
 */
#include "RotateCommand.h"

#include <cmath>

#include "Model.h"
#include "PublicFunc.h"

namespace graph {

using zqmesh::Matrix3;
using zqmesh::Vector3;

namespace {

Vector3 unitAxis(const Vector3& axis)
{
    // For (0, 3, 4) the length is 5, giving (0, 0.6, 0.8).
    const float length = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    if (!std::isfinite(length) || length <= 0.0f)
        return Vector3::zero;
    return Vector3(axis.x / length, axis.y / length, axis.z / length);
}

} // namespace

RotateCommandBase::RotateCommandBase(const ModelPtrs& models) : m_models(withoutNull(models))
{
    // The qualified call makes the constructor use this class's own update, whatever a subclass
    // overrides.
    RotateCommandBase::update();
}

void RotateCommandBase::update()
{
    m_centre = PublicFunc::getModelAABB(m_models, true).getCenter();
}

void RotateCommandBase::rotate(const ModelPtr& model, const Vector3& axis, float angle)
{
    model->rotate(axis, angle, RP_GIVEN_CENTER, m_centre);
}

RotateCommand::RotateCommand(const ModelPtrs& models, const Vector3& axis, float angle, RotatingMode mode)
    : RotateCommandBase(models), m_angle(angle), m_axis(unitAxis(axis)), m_mode(mode)
{
}

void RotateCommand::start()
{
    turn(m_angle);
}
void RotateCommand::cancel()
{
    turn(-m_angle);
}

void RotateCommand::turn(float angle)
{
    // An empty list or a zero axis makes both start and cancel do nothing, so they stay paired.
    if (m_models.empty() || m_axis == Vector3::zero)
        return;
    if (m_mode != RM_GROUP || m_models.size() == 1) {
        for (const ModelPtr& model : m_models)
            model->rotate(m_axis, angle, RP_MODEL_CENTER, m_centre);
        return;
    }
    // Group mode turns every model about the shared centre through the base's rotate.
    for (const ModelPtr& model : m_models)
        rotate(model, m_axis, angle);
}

RotationResetCommand::RotationResetCommand(const ModelPtrs& models) : RotateCommandBase(models) {}

void RotationResetCommand::start()
{
    // Clearing first keeps one saved rotation per model across repeated starts.
    m_saved.clear();
    m_saved.reserve(m_models.size());
    for (const ModelPtr& model : m_models) {
        m_saved.push_back(model->rotation());
        model->setRotation(Matrix3::identity);
    }
}

void RotationResetCommand::cancel()
{
    // Recorded without a start, there is nothing saved to go back to.
    for (size_t i = 0; i < m_saved.size() && i < m_models.size(); ++i)
        m_models[i]->setRotation(m_saved[i]);
}

} // namespace graph

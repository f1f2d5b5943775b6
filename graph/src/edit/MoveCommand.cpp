/*
 * Every command here follows one pattern. The constructor drops null models and works out the
 * offsets, or saves the current translations. Start applies the offsets; cancel applies their
 * negation or restores the saved values.
 */
#include "MoveCommand.h"

#include "AABB.h"
#include "Model.h"
#include "PublicFunc.h"

namespace graph {

using zqmesh::AABB;
using zqmesh::Vector3;

namespace {

void moveAll(const ModelPtrs& models, const Vector3& offset)
{
    for (const ModelPtr& model : models)
        model->translate(offset, true);
}

// A list whose box is empty (no models, or models without vertices) has
// nothing to place: it moves by nothing instead of by an infinite offset.
bool hasBox(const AABB& box)
{
    return box.min.x <= box.max.x && box.min.y <= box.max.y && box.min.z <= box.max.z;
}

Vector3 placementOffset(const ModelPtrs& models, bool centre, bool platform)
{
    // The group box includes supports, so the lowest support, not the mesh, lands on the plate.
    const AABB box = PublicFunc::getModelAABB(models, true);
    if (!hasBox(box))
        return Vector3::zero;
    const Vector3 c = box.getCenter();
    // For a box from (10, 20, 5) to (30, 40, 15) the centre is (20, 30, 10), so centring and
    // platform together give (-20, -30, -5).
    return Vector3(centre ? -c.x : 0.0f, centre ? -c.y : 0.0f, platform ? -box.min.z : 0.0f);
}

} // namespace

// Null entries are dropped once here, so the move loops need no checks.
MoveCommand::MoveCommand(const ModelPtrs& models, const Vector3& offset)
    : m_offset(offset), m_models(withoutNull(models))
{
}
void MoveCommand::start()
{
    moveAll(m_models, m_offset);
}
void MoveCommand::cancel()
{
    moveAll(m_models, -m_offset);
}

PositionCenterCommand::PositionCenterCommand(const ModelPtrs& models)
    : m_models(withoutNull(models)), m_offset(placementOffset(m_models, true, false))
{
}
void PositionCenterCommand::start()
{
    moveAll(m_models, m_offset);
}
void PositionCenterCommand::cancel()
{
    moveAll(m_models, -m_offset);
}

PositionPlatformCommand::PositionPlatformCommand(const ModelPtrs& models)
    : m_models(withoutNull(models)), m_offset(placementOffset(m_models, false, true))
{
}
void PositionPlatformCommand::start()
{
    moveAll(m_models, m_offset);
}
void PositionPlatformCommand::cancel()
{
    moveAll(m_models, -m_offset);
}

PositionCenterAndPlatformCommand::PositionCenterAndPlatformCommand(const ModelPtrs& models)
    : m_models(withoutNull(models)), m_offset(placementOffset(m_models, true, true))
{
}
void PositionCenterAndPlatformCommand::start()
{
    moveAll(m_models, m_offset);
}
void PositionCenterAndPlatformCommand::cancel()
{
    moveAll(m_models, -m_offset);
}

PositionPlatformIndCommand::PositionPlatformIndCommand(const ModelPtrs& models)
    : m_models(withoutNull(models))
{
    m_offsets.reserve(m_models.size());
    for (const ModelPtr& model : m_models) {
        const AABB& box = model->allAABB();
        // Each model uses its own box, so models at different heights all reach z = 0 instead of
        // moving together.
        m_offsets.push_back(hasBox(box) ? Vector3(0.0f, 0.0f, -box.min.z) : Vector3::zero);
    }
}

void PositionPlatformIndCommand::start()
{
    // m_offsets was filled in step with m_models, so the indices match.
    for (size_t i = 0; i < m_models.size(); ++i)
        m_models[i]->translate(m_offsets[i], true);
}

void PositionPlatformIndCommand::cancel()
{
    for (size_t i = 0; i < m_models.size(); ++i)
        m_models[i]->translate(-m_offsets[i], true);
}

PositionResetCommand::PositionResetCommand(const ModelPtrs& models) : m_models(withoutNull(models))
{
    // The current translations are what cancel restores; start sets them to zero.
    m_saved.reserve(m_models.size());
    for (const ModelPtr& model : m_models)
        m_saved.push_back(model->translation());
}

void PositionResetCommand::start()
{
    for (const ModelPtr& model : m_models)
        model->setTranslation(Vector3::zero, true);
}

void PositionResetCommand::cancel()
{
    // Restores each model's own translation by index, in the order the constructor saved them.
    for (size_t i = 0; i < m_models.size(); ++i)
        m_models[i]->setTranslation(m_saved[i], true);
}

} // namespace graph

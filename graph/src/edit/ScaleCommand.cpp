/*
 * The scale commands share a base that drops null models and fixes a pivot at the bottom centre of
 * the group box with supports. ScaleCommand multiplies by cleaned factors and divides back.
 * ScaleResetCommand saves and restores each model's scale. ScaleMaximizeCommand fits the group to
 * a frame and remembers the factors it applied.
 */
#include "ScaleCommand.h"

#include <algorithm>
#include <cmath>

#include "AABB.h"
#include "Model.h"
#include "PublicFunc.h"

namespace graph {

using zqmesh::AABB;
using zqmesh::Vector3;

namespace {

// A factor that can be applied and taken back: finite, not zero, and with a
// finite, non-zero inverse.
bool reversible(float f)
{
    // For 1e-39 the inverse overflows to infinity, so such a factor is rejected, just as zero or
    // infinity is.
    return std::isfinite(f) && f != 0.0f && std::isfinite(1.0f / f) && 1.0f / f != 0.0f;
}

Vector3 reversibleFactors(const Vector3& factors)
{
    Vector3 f = factors;
    // Each rejected axis becomes 1, so that axis is left unscaled rather than collapsed or blown
    // up.
    for (unsigned axis = 0; axis < 3; ++axis)
        if (!reversible(f[axis]))
            f[axis] = 1.0f;
    return f;
}

Vector3 inverse(const Vector3& f)
{
    return Vector3(1.0f / f.x, 1.0f / f.y, 1.0f / f.z);
}

} // namespace

// ---- Base ----

ScaleCommandBase::ScaleCommandBase(const ModelPtrs& models) : m_models(withoutNull(models))
{
    ScaleCommandBase::update();
}

void ScaleCommandBase::update()
{
    const AABB box = PublicFunc::getModelAABB(m_models, true);
    const Vector3 centre = box.getCenter();
    // Pivoting on the bottom face keeps the group's base height fixed: a box from z = 2 to z = 10
    // scales about z = 2.
    m_centre = Vector3(centre.x, centre.y, box.min.z);
    m_size = box.getSize();
}

void ScaleCommandBase::scale(const ModelPtr& model, const Vector3& factors)
{
    model->scale(factors, SP_GIVEN_CENTER, m_centre);
}

void ScaleCommandBase::setScale(const ModelPtr& model, const Vector3& factors)
{
    model->setScale(factors, SP_GIVEN_CENTER, m_centre);
}

// ---- Scale ----

ScaleCommand::ScaleCommand(const ModelPtrs& models, const Vector3& factors)
    : ScaleCommandBase(models), m_factors(reversibleFactors(factors))
{
}

void ScaleCommand::start()
{
    m_factors = reversibleFactors(m_factors);
    for (const ModelPtr& model : m_models)
        scale(model, m_factors);
}

void ScaleCommand::cancel()
{
    // Inverting the cleaned factors, so that (2, 1, 0.5) becomes (0.5, 1, 2), reverses start up to
    // rounding.
    const Vector3 back = inverse(reversibleFactors(m_factors));
    for (const ModelPtr& model : m_models)
        scale(model, back);
}

// ---- Reset ----

ScaleResetCommand::ScaleResetCommand(const ModelPtrs& models) : ScaleCommandBase(models) {}

void ScaleResetCommand::start()
{
    m_saved.clear();
    m_saved.reserve(m_models.size());
    for (const ModelPtr& model : m_models) {
        m_saved.push_back(model->scaleFactor());
        setScale(model, Vector3::unitScale);
    }
}

void ScaleResetCommand::cancel()
{
    // Recorded without a start, there is nothing saved to go back to.
    for (size_t i = 0; i < m_saved.size() && i < m_models.size(); ++i)
        setScale(m_models[i], m_saved[i]);
}

// ---- Maximize ----

ScaleMaximizeCommand::ScaleMaximizeCommand(const ModelPtrs& models, const Vector3& frameSize, bool uniform,
                                           float margin)
    : ScaleCommandBase(models), m_uniform(uniform), m_margin(margin >= 0.0f ? margin : 0.01f),
      m_frameSize(frameSize)
{
}

Vector3 ScaleMaximizeCommand::factors() const
{
    // The room along x and y loses the margin on both sides; z has no margin. A frame of (200,
    // 200, 100), a margin of 5 and a size of (50, 95, 40) give factors (3.8, 2, 2.5), or 2 on
    // every axis when uniform.
    const float room[3] = {m_frameSize.x - 2.0f * m_margin, m_frameSize.y - 2.0f * m_margin, m_frameSize.z};
    Vector3 f = Vector3::unitScale;
    bool limited[3] = {false, false, false};
    for (unsigned axis = 0; axis < 3; ++axis) {
        const float factor = room[axis] / m_size[axis];
        // No size, no room, or a box that is not there: this axis sets no factor.
        if (m_size[axis] > 0.0f && factor > 0.0f && reversible(factor)) {
            f[axis] = factor;
            limited[axis] = true;
        }
    }
    if (m_uniform) {
        float smallest = 0.0f;
        bool any = false;
        for (unsigned axis = 0; axis < 3; ++axis)
            if (limited[axis]) {
                // Taking the smallest limiting factor keeps every axis inside its room.
                smallest = any ? std::min(smallest, f[axis]) : f[axis];
                any = true;
            }
        const float u = any ? smallest : 1.0f;
        f = Vector3(u, u, u);
    }
    return f;
}

void ScaleMaximizeCommand::start()
{
    if (m_models.empty())
        return;
    const Vector3 f = factors();
    for (const ModelPtr& model : m_models)
        scale(model, f);
    // Saving what was applied lets cancel divide by exactly those factors, even if the frame or
    // the box changes later.
    m_applied = f;
}

void ScaleMaximizeCommand::cancel()
{
    const Vector3 back = inverse(m_applied);
    for (const ModelPtr& model : m_models)
        scale(model, back);
}

} // namespace graph

/*
 * Reflects the non-null models across a plane through a box centre fixed when the command is made,
 * so start and cancel apply the same reflection.
 */
#include "MirrorCommand.h"

#include "Model.h"
#include "PublicFunc.h"

namespace graph {

MirrorCommand::MirrorCommand(const ModelPtrs& models, AxisType axis)
    : m_models(withoutNull(models)), m_centre(PublicFunc::getModelAABB(m_models, true).getCenter()),
      m_axis(axis)
{
}

void MirrorCommand::start()
{
    for (const ModelPtr& model : m_models)
        model->mirror(m_axis, m_centre);
}

void MirrorCommand::cancel()
{
    start();
}

} // namespace graph

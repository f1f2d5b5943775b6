/*
 * ModelLayout fills one offset per model when the command is made; start moves each model by its
 * offset and cancel by the negated one.
 */
#include "ModelLayoutCommand.h"

#include "Model.h"

namespace graph {

ModelLayoutCommand::ModelLayoutCommand(const ModelPtrs& models, float width, float depth, LayoutType type,
                                       float spacing)
    : m_type(type), m_models(withoutNull(models))
{
    ModelLayout(width, depth).makeLayout(m_offsets, m_models, m_type, spacing);
}

void ModelLayoutCommand::start()
{
    // Stops at the shorter of the two lists, so a model without an offset stays where it is.
    for (size_t i = 0; i < m_models.size() && i < m_offsets.size(); ++i)
        m_models[i]->translate(m_offsets[i], true);
}

void ModelLayoutCommand::cancel()
{
    for (size_t i = 0; i < m_models.size() && i < m_offsets.size(); ++i)
        m_models[i]->translate(-m_offsets[i], true);
}

} // namespace graph

/*
 * Three commands set the colour selector (extruder type) of a list of models. Each constructor
 * first drops null entries with withoutNull, then snapshots every remaining model's current type
 * through typesOf. start applies the new types and cancel hands the snapshot to restore, which
 * matches it to the models by index. ExtruderCommand and ModelExtruderResetCommand run the same
 * code; ExtruderResetCommand takes each model's initExtruder instead of one given type.
 */
#include "ExtruderCommand.h"

#include "Model.h"

namespace graph {

namespace {

std::vector<ExtruderType> typesOf(const ModelPtrs& models)
{
    std::vector<ExtruderType> types;
    types.reserve(models.size());
    for (const ModelPtr& model : models)
        types.push_back(model->extruder());
    return types;
}

void setAll(const ModelPtrs& models, ExtruderType extruder)
{
    for (const ModelPtr& model : models)
        model->setExtruder(extruder);
}

// saved must be at least as long as models; each constructor builds it from the same filtered
// list, so the two always match.
void restore(const ModelPtrs& models, const std::vector<ExtruderType>& saved)
{
    for (size_t i = 0; i < models.size(); ++i)
        models[i]->setExtruder(saved[i]);
}

} // namespace

ExtruderCommand::ExtruderCommand(const ModelPtrs& models, const ExtruderType& extruder)
    : m_extruder(extruder), m_models(withoutNull(models))
{
    m_saved = typesOf(m_models);
}
void ExtruderCommand::start()
{
    setAll(m_models, m_extruder);
}
void ExtruderCommand::cancel()
{
    restore(m_models, m_saved);
}

ModelExtruderResetCommand::ModelExtruderResetCommand(const ModelPtrs& models, const ExtruderType& extruder)
    : m_extruder(extruder), m_models(withoutNull(models))
{
    m_saved = typesOf(m_models);
}
void ModelExtruderResetCommand::start()
{
    setAll(m_models, m_extruder);
}
void ModelExtruderResetCommand::cancel()
{
    restore(m_models, m_saved);
}

ExtruderResetCommand::ExtruderResetCommand(const ModelPtrs& models) : m_models(withoutNull(models))
{
    m_saved = typesOf(m_models);
}

void ExtruderResetCommand::start()
{
    // The type is read when start runs, not when the command is made; the snapshot taken at
    // construction is still what cancel restores.
    for (const ModelPtr& model : m_models)
        model->setExtruder(model->initExtruder());
}

void ExtruderResetCommand::cancel()
{
    restore(m_models, m_saved);
}

} // namespace graph

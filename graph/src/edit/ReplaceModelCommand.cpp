/*
 * Swaps two fixed lists of non-null models in the global scene: start removes the old ones and
 * adds the new, and cancel does the opposite.
 */
#include "ReplaceModelCommand.h"

#include "GraphSingleton.h"
#include "Scene.h"

namespace graph {

namespace {

void moveModels(const ModelPtrs& leaving, const ModelPtrs& coming)
{
    Scene* scene = Singleton<Scene>::instance();
    // Removals run before additions, so a model in both lists is removed and then added again.
    for (const ModelPtr& model : leaving)
        scene->removeModel(model);
    for (const ModelPtr& model : coming)
        scene->addModel(model);
}

} // namespace

ReplaceModelCommand::ReplaceModelCommand(const ModelPtrs& newModels, const ModelPtrs& oldModels)
    : m_newModels(withoutNull(newModels)), m_oldModels(withoutNull(oldModels))
{
}

void ReplaceModelCommand::start()
{
    moveModels(m_oldModels, m_newModels);
}

void ReplaceModelCommand::cancel()
{
    moveModels(m_newModels, m_oldModels);
}

} // namespace graph

/*
 * The level commands act on the global scene's list of levels and hold complete ScaffoldInfo
 * copies, so a removed level can be put back unchanged.
 */
#include "ScaffoldCommand.h"

#include "GraphSingleton.h"
#include "Scene.h"

namespace graph {

ScaffoldAddCommand::ScaffoldAddCommand(const ScaffoldInfo& level) : m_level(level)
{
    // Null models and supports are stripped once, so the level that is added carries no null
    // entries.
    m_level.models = withoutNull(m_level.models);
    m_level.supports = withoutNull(m_level.supports);
}

void ScaffoldAddCommand::start()
{
    Singleton<Scene>::instance()->addScaffold(m_level, -1);
}

void ScaffoldAddCommand::cancel()
{
    Singleton<Scene>::instance()->removeScaffold(-1);
}

ScaffoldRemoveCommand::ScaffoldRemoveCommand(int index) : m_index(index) {}

namespace {

bool isEmpty(const ScaffoldInfo& level)
{
    return !level.plane && level.supports.empty() && level.models.empty();
}

} // namespace

void ScaffoldRemoveCommand::start()
{
    Scene* scene = Singleton<Scene>::instance();
    // Recorded before the removal, since afterwards the list no longer shows whether this was the
    // only level.
    m_wasOnly = scene->scaffolds().size() == 1;
    m_removed = scene->removeScaffold(m_index);
}

void ScaffoldRemoveCommand::cancel()
{
    Scene* scene = Singleton<Scene>::instance();
    // The only level leaves an empty build plate in its place: the level goes
    // back instead of it, not on top of it.
    const std::vector<ScaffoldInfo>& levels = scene->scaffolds();
    // Only when the sole remaining level is the empty plate left behind does the saved level
    // replace the whole list.
    if (m_wasOnly && levels.size() == 1 && isEmpty(levels.front()))
        scene->resetScaffold({m_removed});
    else
        scene->addScaffold(m_removed, m_index);
}

void ScaffoldUpdateCommand::start()
{
    Singleton<Scene>::instance()->resetScaffold(m_levels);
}

void ScaffoldUpdateCommand::cancel()
{
    Singleton<Scene>::instance()->resetScaffold(m_previous);
}

} // namespace graph

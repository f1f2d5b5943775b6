/*
 * Chooses one of five histories and forwards the call to it. commandStack reads the scene on every
 * call, so a change of render mode or of the per-mode setting switches the active history with no
 * call here.
 */
#include "CommandManager.h"

#include "GraphSingleton.h"
#include "Scene.h"

namespace graph {

CommandStack* CommandManager::commandStack()
{
    const Scene* scene = Singleton<Scene>::instance();
    int index = 0;
    // Example: with per-mode history on and mode 3, the result is m_stacks[3]; with it off, every
    // mode gives 0.
    if (scene->perModeHistory())
        index = static_cast<int>(scene->renderMode());
    // A mode without a history of its own writes the model history.
    if (index < 0 || index >= STACK_COUNT)
        index = 0;
    return &m_stacks[static_cast<size_t>(index)];
}

bool CommandManager::callCommand(Command* command, bool execute)
{
    return commandStack()->callCommand(command, execute);
}

bool CommandManager::callCommand(Command* command, bool execute, int stack)
{
    if (stack < 0 || stack >= STACK_COUNT) {
        delete command;
        return false;
    }
    return m_stacks[static_cast<size_t>(stack)].callCommand(command, execute);
}

void CommandManager::clearAllCommand()
{
    for (CommandStack& stack : m_stacks)
        stack.clearCommand();
}

} // namespace graph

#pragma once

#include <array>

#include "CommandStack.h"

namespace graph {

// The undo histories of the process, one per render mode 0 to 4. The active
// one is that of the scene's render mode while the scene keeps a history per
// mode, otherwise that of mode 0. One per process:
// Singleton<CommandManager>, never destroyed.
//
// GUI thread only, like the scene it works on.
class CommandManager {
  public:
    static constexpr int STACK_COUNT = 5;

    CommandManager() = default;
    CommandManager(const CommandManager&) = delete;
    CommandManager& operator=(const CommandManager&) = delete;

    // On the active history. The manager owns the command from this call on,
    // whatever the result.
    bool callCommand(Command* command, bool execute);
    // On history `stack` (0 to 4) whatever the scene's render mode: leaving an
    // editing mode commits its net change to the model history this way while
    // the scene is still in that mode. Another index refuses and deletes the
    // command.
    bool callCommand(Command* command, bool execute, int stack);
    CommandStack* commandStack();

    bool undo() { return commandStack()->undo(); }
    bool redo() { return commandStack()->redo(); }
    bool canUndo() { return commandStack()->canUndo(); }
    bool canRedo() { return commandStack()->canRedo(); }
    void clearCommand() { commandStack()->clearCommand(); }
    // Every history, 0 to 4.
    void clearAllCommand();

  private:
    std::array<CommandStack, STACK_COUNT> m_stacks;
};

} // namespace graph

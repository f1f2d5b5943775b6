#pragma once

#include <deque>

#include "Command.h"

namespace graph {

// One undo history: the commands done (oldest first) and the commands undone
// (the latest undone at the back). Both lists own their commands; a command
// leaves a list only by moving to the other one, by a pop that hands it to
// the caller, or by being deleted. There is no length limit.
class CommandStack {
  public:
    CommandStack() = default;
    CommandStack(const CommandStack&) = delete;
    CommandStack& operator=(const CommandStack&) = delete;
    ~CommandStack();

    // Runs the command when asked, keeps it as the newest step and deletes
    // the redo list. False for null. The stack owns the command from this call
    // on; if its start throws, it is deleted and nothing is recorded.
    bool callCommand(Command* command, bool execute);
    bool undo();
    bool redo();
    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }

    // Delete the commands, each list from its back to its front.
    void clearCommand();
    void deleteUndoCommand();
    void deleteRedoCommand();

    // Append without running anything or touching the other list; null is ignored.
    void pushUndoCommand(Command* command);
    void pushRedoCommand(Command* command);
    // Remove the back command and hand it to the caller; null when empty.
    Command* popUndoCommand();
    Command* popRedoCommand();

  private:
    std::deque<Command*> m_undo;
    std::deque<Command*> m_redo;
};

} // namespace graph

/*
 * Keeps each command owned by exactly one holder while it moves. callCommand appends to the undo
 * list and empties the redo list. undo moves the back undo command to the redo list after its
 * cancel, and redo moves it back after its start. The destructor deletes whatever both lists still
 * hold.
 */
#include "CommandStack.h"

#include <memory>

namespace graph {

namespace {

void deleteAll(std::deque<Command*>& list)
{
    while (!list.empty()) {
        Command* command = list.back();
        list.pop_back();
        delete command;
    }
}

Command* popBack(std::deque<Command*>& list)
{
    if (list.empty())
        return nullptr;
    Command* command = list.back();
    list.pop_back();
    return command;
}

// Takes the back command of `from`, runs `step` on it and appends it to `to`.
// A command whose step throws is deleted, not left half in a list.
template <class Step> bool moveBack(std::deque<Command*>& from, std::deque<Command*>& to, Step step)
{
    // The unique_ptr holds the command while step runs and while it is pushed, and releases it
    // only once it sits in `to`, so a throw from either deletes it.
    std::unique_ptr<Command> command(popBack(from));
    if (!command)
        return false;
    step(*command);
    to.push_back(command.get());
    command.release();
    return true;
}

} // namespace

CommandStack::~CommandStack()
{
    clearCommand();
}

bool CommandStack::callCommand(Command* command, bool execute)
{
    if (!command)
        return false;
    std::unique_ptr<Command> owned(command);
    if (execute)
        owned->start();
    m_undo.push_back(owned.get());
    owned.release();
    // The redo list goes only after the new command is stored, because a new step makes the undone
    // ones unreachable.
    deleteRedoCommand();
    return true;
}

bool CommandStack::undo()
{
    return moveBack(m_undo, m_redo, [](Command& c) { c.cancel(); });
}

bool CommandStack::redo()
{
    return moveBack(m_redo, m_undo, [](Command& c) { c.start(); });
}

void CommandStack::clearCommand()
{
    deleteUndoCommand();
    deleteRedoCommand();
}

void CommandStack::deleteUndoCommand()
{
    deleteAll(m_undo);
}
void CommandStack::deleteRedoCommand()
{
    deleteAll(m_redo);
}

void CommandStack::pushUndoCommand(Command* command)
{
    if (command)
        m_undo.push_back(command);
}

void CommandStack::pushRedoCommand(Command* command)
{
    if (command)
        m_redo.push_back(command);
}

Command* CommandStack::popUndoCommand()
{
    return popBack(m_undo);
}
Command* CommandStack::popRedoCommand()
{
    return popBack(m_redo);
}

} // namespace graph

#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "CommandManager.h"
#include "CommandStack.h"
#include "GraphSingleton.h"
#include "Scene.h"

namespace {

using graph::Command;
using graph::CommandManager;
using graph::CommandStack;

// Writes every start ("sA"), cancel ("cA") and destruction ("dA") into a
// shared log, so a test sees what ran, in which order, and what was freed.
class LoggedCommand : public Command {
  public:
    LoggedCommand(char id, std::string& log, bool throwOnStart = false)
        : m_id(id), m_log(log), m_throwOnStart(throwOnStart)
    {
    }
    ~LoggedCommand() override { note('d'); }
    void start() override
    {
        if (m_throwOnStart)
            throw std::runtime_error("start failed");
        note('s');
    }
    void cancel() override { note('c'); }
    char id() const { return m_id; }

  private:
    void note(char what)
    {
        if (!m_log.empty())
            m_log += ' ';
        m_log += what;
        m_log += m_id;
    }

    char m_id;
    std::string& m_log;
    bool m_throwOnStart;
};

// The ids of one list, front to back, read through pop and put back with push.
std::string listOf(CommandStack& stack, bool undoList)
{
    std::string ids;
    std::vector<Command*> taken;
    while (Command* c = undoList ? stack.popUndoCommand() : stack.popRedoCommand())
        taken.push_back(c);
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
        ids += static_cast<LoggedCommand*>(*it)->id();
        if (undoList)
            stack.pushUndoCommand(*it);
        else
            stack.pushRedoCommand(*it);
    }
    return ids;
}

// Replays a script on one stack: "+A" records A and runs it, "=A" records it
// without running, "u" undo, "r" redo, "x" clearCommand, "xu" and "xr" delete
// one list. An undo or redo with nothing to move logs "u-" or "r-".
void replay(CommandStack& stack, const std::string& script, std::string& log)
{
    std::istringstream in(script);
    std::string op;
    while (in >> op) {
        if (op[0] == '+' || op[0] == '=') {
            EXPECT_TRUE(stack.callCommand(new LoggedCommand(op[1], log), op[0] == '+'));
        } else if (op == "u" || op == "r") {
            const bool moved = op == "u" ? stack.undo() : stack.redo();
            if (!moved)
                log += (log.empty() ? "" : " ") + op + "-";
        } else if (op == "x") {
            stack.clearCommand();
        } else if (op == "xu") {
            stack.deleteUndoCommand();
        } else if (op == "xr") {
            stack.deleteRedoCommand();
        }
    }
}

TEST(CommandHistory, ScriptsMoveRunAndFreeCommands)
{
    struct Case {
        const char* what;
        const char* script;
        const char* undoList;
        const char* redoList;
        const char* log;
    };
    const Case cases[] = {
        {"recording runs each command once", "+A +B", "AB", "", "sA sB"},
        {"recorded without running, an undo runs only cancel", "=A u", "", "A", "cA"},
        {"undo and redo move one command each way", "+A +B u u r", "A", "B", "sA sB cB cA sA"},
        {"a redo leaves the rest of the redo list", "+A +B +C u u u r", "A", "CB", "sA sB sC cC cB cA sA"},
        {"a new step after one undo deletes the undone one", "+A +B u +C", "AC", "", "sA sB cB sC dB"},
        // Two undos empty the undo list, so the new step is left alone.
        {"a new step after two undos", "+A +B u u +C", "C", "", "sA sB cB cA sC dA dB"},
        {"nothing to move", "u r +A r", "A", "", "u- r- sA r-"},
        {"clear deletes the undo list, then the redo list, each from the back", "+A +B +C u x", "", "",
         "sA sB sC cC dB dA dC"},
        {"deleting the undo list keeps the redo list", "+A +B u xu", "", "B", "sA sB cB dA"},
        {"deleting the redo list keeps the undo list", "+A +B u xr", "A", "", "sA sB cB dB"},
    };
    for (const Case& c : cases) {
        std::string log;
        {
            CommandStack stack;
            replay(stack, c.script, log);
            EXPECT_EQ(listOf(stack, true), c.undoList) << c.what;
            EXPECT_EQ(listOf(stack, false), c.redoList) << c.what;
            EXPECT_EQ(stack.canUndo(), *c.undoList != '\0') << c.what;
            EXPECT_EQ(stack.canRedo(), *c.redoList != '\0') << c.what;
            EXPECT_EQ(log, c.log) << c.what;
        }
        // The stack owns what it still holds.
        const std::string left = std::string(c.undoList) + c.redoList;
        for (char id : left)
            EXPECT_NE(log.find(std::string("d") + id), std::string::npos) << c.what << ": " << id;
    }
}

TEST(CommandHistory, NullIsRefusedAndPopsHandOverOwnership)
{
    std::string log;
    CommandStack stack;
    EXPECT_FALSE(stack.callCommand(nullptr, true));
    stack.pushUndoCommand(nullptr);
    stack.pushRedoCommand(nullptr);
    EXPECT_FALSE(stack.canUndo());
    EXPECT_FALSE(stack.canRedo());
    EXPECT_EQ(stack.popUndoCommand(), nullptr);
    EXPECT_EQ(stack.popRedoCommand(), nullptr);

    // Pushing runs nothing and leaves the other list alone; a popped command is the caller's.
    stack.callCommand(new LoggedCommand('A', log), false);
    stack.undo();
    stack.pushUndoCommand(new LoggedCommand('B', log));
    EXPECT_EQ(listOf(stack, true), "B");
    EXPECT_EQ(listOf(stack, false), "A");
    std::unique_ptr<Command> popped(stack.popUndoCommand());
    EXPECT_EQ(static_cast<LoggedCommand*>(popped.get())->id(), 'B');
    EXPECT_FALSE(stack.canUndo());
    EXPECT_EQ(log, "cA");
}

// The process-wide manager, on a scene put back to model editing around each test.
class ModeHistories : public ::testing::Test {
  protected:
    void SetUp() override
    {
        scene()->setRenderMode(graph::RENDER_MODEL, true);
        manager()->clearAllCommand();
    }
    void TearDown() override
    {
        manager()->clearAllCommand();
        scene()->setRenderMode(graph::RENDER_MODEL, true);
    }
    static CommandManager* manager() { return graph::Singleton<CommandManager>::instance(); }
    static graph::Scene* scene() { return graph::Singleton<graph::Scene>::instance(); }

    // Which render modes 0 to 4 see something to undo, e.g. "0.2.." (a digit per mode that can).
    static std::string undoableModes()
    {
        const graph::RenderMode mode = scene()->renderMode();
        const bool perMode = scene()->perModeHistory();
        std::string seen;
        for (int m = 0; m < CommandManager::STACK_COUNT; ++m) {
            // Through another mode first, so that the flag is taken even when m is current.
            scene()->setRenderMode(static_cast<graph::RenderMode>((m + 1) % CommandManager::STACK_COUNT),
                                   true);
            scene()->setRenderMode(static_cast<graph::RenderMode>(m), true);
            seen += manager()->canUndo() ? static_cast<char>('0' + m) : '.';
        }
        scene()->setRenderMode(static_cast<graph::RenderMode>((mode + 1) % CommandManager::STACK_COUNT),
                               true);
        scene()->setRenderMode(mode, perMode);
        return seen;
    }

    // Outlives the commands: TearDown frees what the histories still hold.
    std::string log;
};

TEST_F(ModeHistories, EachRenderModeKeepsItsOwnHistory)
{
    EXPECT_TRUE(manager()->callCommand(new LoggedCommand('A', log), true));

    scene()->setRenderMode(graph::RENDER_SUPPORT, true);
    EXPECT_FALSE(manager()->canUndo()) << "mode 0's step is not seen in support editing";
    manager()->callCommand(new LoggedCommand('B', log), true);
    scene()->setRenderMode(graph::RENDER_SCAFFOLD, true);
    manager()->callCommand(new LoggedCommand('C', log), true);
    EXPECT_EQ(undoableModes(), "0.2.4");

    // Back in mode 0, the undo reaches A, not what the editing modes recorded.
    scene()->setRenderMode(graph::RENDER_MODEL, true);
    EXPECT_TRUE(manager()->undo());
    EXPECT_FALSE(manager()->canUndo());
    EXPECT_TRUE(manager()->canRedo());
    EXPECT_TRUE(manager()->redo());

    // Without a history per mode every mode writes the model history.
    scene()->setRenderMode(graph::RENDER_HOLE, false);
    CommandStack* written = manager()->commandStack();
    manager()->callCommand(new LoggedCommand('D', log), true);
    scene()->setRenderMode(graph::RENDER_MODEL, true);
    EXPECT_EQ(manager()->commandStack(), written);
    EXPECT_EQ(undoableModes(), "0.2.4");

    // Leaving an editing mode empties its history: the switch clears it while the mode is current.
    scene()->setRenderMode(graph::RENDER_SUPPORT, true);
    manager()->clearCommand();
    EXPECT_EQ(undoableModes(), "0...4");
    EXPECT_EQ(log, "sA sB sC cA sA sD dB");

    manager()->clearAllCommand();
    EXPECT_EQ(undoableModes(), ".....");
    for (char id : std::string("ABCD"))
        EXPECT_NE(log.find(std::string("d") + id), std::string::npos) << id;
}

TEST_F(ModeHistories, NamedHistoryIsWrittenWhateverTheMode)
{
    // Leaving support editing commits its net change while the scene is still in mode 2.
    scene()->setRenderMode(graph::RENDER_SUPPORT, true);
    EXPECT_TRUE(manager()->callCommand(new LoggedCommand('N', log), true, graph::RENDER_MODEL));
    EXPECT_FALSE(manager()->canUndo());
    scene()->setRenderMode(graph::RENDER_MODEL, true);
    EXPECT_TRUE(manager()->canUndo());
    EXPECT_TRUE(manager()->undo());
    EXPECT_EQ(log, "sN cN");

    // Another index is refused and the command freed; nothing is recorded.
    for (int bad : {-1, CommandManager::STACK_COUNT}) {
        log.clear();
        EXPECT_FALSE(manager()->callCommand(new LoggedCommand('X', log), true, bad));
        EXPECT_EQ(log, "dX");
    }
    EXPECT_FALSE(manager()->callCommand(nullptr, true, 0));
    EXPECT_EQ(undoableModes(), ".....");
}

TEST_F(ModeHistories, RefusedOrFailedCommandsLeaveNoTrace)
{
    manager()->callCommand(new LoggedCommand('A', log), true);
    manager()->undo();
    EXPECT_FALSE(manager()->callCommand(nullptr, true));
    EXPECT_TRUE(manager()->canRedo()) << "a refused null does not end the redo history";

    // A command whose start throws is the manager's: freed, not recorded.
    EXPECT_THROW(manager()->callCommand(new LoggedCommand('F', log, true), true), std::runtime_error);
    EXPECT_EQ(log, "sA cA dF");
    EXPECT_FALSE(manager()->canUndo());
    EXPECT_TRUE(manager()->canRedo());
}

} // namespace

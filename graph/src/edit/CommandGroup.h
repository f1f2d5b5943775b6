#pragma once

#include <memory>
#include <vector>

#include "Command.h"

namespace graph {

// Several commands as one undo step: started in order, cancelled in reverse
// order. The group owns them.
class CommandGroup : public Command {
  public:
    CommandGroup() = default;
    // Null is ignored.
    void add(Command* command)
    {
        if (command)
            m_commands.emplace_back(command);
    }
    bool empty() const { return m_commands.empty(); }
    size_t size() const { return m_commands.size(); }
    Command* at(size_t i) const { return m_commands[i].get(); }

    void start() override
    {
        for (const auto& c : m_commands) c->start();
    }
    void cancel() override
    {
        for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it) (*it)->cancel();
    }

  private:
    std::vector<std::unique_ptr<Command>> m_commands;
};

} // namespace graph

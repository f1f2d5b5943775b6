#pragma once

#include <vector>

#include "Command.h"
#include "ScaffoldInfo.h"

namespace graph {

// The commands that add, remove and exchange whole bracket levels. Each holds
// the levels it moves (plate, columns and models shared), so what leaves the
// scene stays alive while the command may bring it back.

// Appends a level as the new top level; the undo removes the top level.
class ScaffoldAddCommand : public Command {
  public:
    explicit ScaffoldAddCommand(const ScaffoldInfo& level);
    void start() override;
    void cancel() override;

  private:
    ScaffoldInfo m_level;
};

// Removes the level at an index (the scene takes the top level for any index
// that names none) and puts it back at the same index on undo. Removing the
// only level leaves an empty build plate, which the undo replaces again.
class ScaffoldRemoveCommand : public Command {
  public:
    explicit ScaffoldRemoveCommand(int index);
    void start() override;
    void cancel() override;

  private:
    int m_index;
    ScaffoldInfo m_removed;
    bool m_wasOnly = false;
};

// The whole list of levels exchanged: what bracket editing changed, committed
// when the mode ends.
class ScaffoldUpdateCommand : public Command {
  public:
    ScaffoldUpdateCommand() = default;
    // The levels start puts into the scene.
    void setScaffoldInfo(const std::vector<ScaffoldInfo>& levels) { m_levels = levels; }
    // The levels cancel puts back.
    void setPreScaffoldInfo(const std::vector<ScaffoldInfo>& levels) { m_previous = levels; }
    const std::vector<ScaffoldInfo>& previousScaffoldInfo() const { return m_previous; }
    void start() override;
    void cancel() override;

  private:
    std::vector<ScaffoldInfo> m_levels;
    std::vector<ScaffoldInfo> m_previous;
};

} // namespace graph

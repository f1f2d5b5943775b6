#pragma once

#include <memory>
#include <vector>

#include "Command.h"

namespace graph {

class ScaffoldPlane;
class ScaffoldSupport;

using ScaffoldPlanePtr = std::shared_ptr<ScaffoldPlane>;
using ScaffoldSupportPtrs = std::vector<std::shared_ptr<ScaffoldSupport>>;

// The commands that change the plate and the columns of the scene's top
// level, whichever level is on top when they run.

// Puts a plate on the top level (when one is given) and adds columns to it.
// The undo puts back the plate the top level had when the command was made
// (none, if it had none) and takes the columns away; without a plate, the
// top level's plate is left alone both ways.
class ScaffoldInfoAddCommand : public Command {
  public:
    explicit ScaffoldInfoAddCommand(const ScaffoldPlanePtr& plate);
    explicit ScaffoldInfoAddCommand(const std::shared_ptr<ScaffoldSupport>& column);
    ScaffoldInfoAddCommand(const ScaffoldPlanePtr& plate, const ScaffoldSupportPtrs& columns);
    void start() override;
    void cancel() override;

  private:
    ScaffoldPlanePtr m_plate;
    ScaffoldPlanePtr m_previousPlate;
    ScaffoldSupportPtrs m_columns;
};

// Takes the plate off the top level (when one is given) and removes columns
// from it; the undo puts them back.
class ScaffoldInfoRemoveCommand : public Command {
  public:
    explicit ScaffoldInfoRemoveCommand(const ScaffoldPlanePtr& plate);
    explicit ScaffoldInfoRemoveCommand(const std::shared_ptr<ScaffoldSupport>& column);
    ScaffoldInfoRemoveCommand(const ScaffoldPlanePtr& plate, const ScaffoldSupportPtrs& columns);
    void start() override;
    void cancel() override;

  private:
    ScaffoldPlanePtr m_plate;
    ScaffoldSupportPtrs m_columns;
};

// Exchanges the columns' height (the gap up to the next level) with the one
// the command holds, and lifts the scene's preview plate onto it. Start and
// cancel are the same step, so undo and redo alternate the two heights.
class ScaffoldInfoUpdateCommand : public Command {
  public:
    ScaffoldInfoUpdateCommand(const ScaffoldSupportPtrs& columns, float height);
    void start() override;
    void cancel() override;

    // The height the next step puts on the columns.
    float height() const { return m_height; }

  private:
    void exchangeHeight();

    float m_height;
    ScaffoldSupportPtrs m_columns;
};

} // namespace graph

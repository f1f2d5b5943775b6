#pragma once

#include <vector>

#include "Command.h"
#include "GraphDefs.h"

namespace graph {

// The commands that change the models' colour selector. Each saves the
// models' types when it is made; cancel puts them back. A model whose type
// does not change asks for no redraw.

// Gives every model one type (the picked models).
class ExtruderCommand : public Command {
  public:
    ExtruderCommand(const ModelPtrs& models, const ExtruderType& extruder);
    void start() override;
    void cancel() override;

  private:
    ExtruderType m_extruder;
    std::vector<ExtruderType> m_saved;
    ModelPtrs m_models;
};

// Gives every model one type (all models of the top level).
class ModelExtruderResetCommand : public Command {
  public:
    ModelExtruderResetCommand(const ModelPtrs& models, const ExtruderType& extruder);
    void start() override;
    void cancel() override;

  private:
    ExtruderType m_extruder;
    std::vector<ExtruderType> m_saved;
    ModelPtrs m_models;
};

// Gives each model back the type it was made or loaded with.
class ExtruderResetCommand : public Command {
  public:
    explicit ExtruderResetCommand(const ModelPtrs& models);
    void start() override;
    void cancel() override;

  private:
    std::vector<ExtruderType> m_saved;
    ModelPtrs m_models;
};

} // namespace graph

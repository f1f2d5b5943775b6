#pragma once

#include "Command.h"
#include "GraphDefs.h"

namespace graph {

// Exchanges models of the scene's top level: the old ones leave, the new ones
// come in (the halves of a cut, a mode's net change). The command holds both
// lists, so the models that left stay alive while it can bring them back.
class ReplaceModelCommand : public Command {
  public:
    ReplaceModelCommand(const ModelPtrs& newModels, const ModelPtrs& oldModels);
    void start() override;
    void cancel() override;

  private:
    ModelPtrs m_newModels;
    ModelPtrs m_oldModels;
};

} // namespace graph

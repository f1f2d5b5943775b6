#pragma once

#include <vector>

#include "Command.h"
#include "GraphDefs.h"
#include "ModelLayout.h"
#include "Vector3.h"

namespace graph {

// Arranges models on the plate. The arrangement is worked out once, when the
// command is made, so a redo repeats exactly the first one.
class ModelLayoutCommand : public Command {
  public:
    ModelLayoutCommand(const ModelPtrs& models, float width, float depth, LayoutType type, float spacing);
    void start() override;
    void cancel() override;

  private:
    LayoutType m_type;
    std::vector<zqmesh::Vector3> m_offsets;
    ModelPtrs m_models;
};

} // namespace graph

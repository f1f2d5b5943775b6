#pragma once

#include "Command.h"
#include "GraphDefs.h"
#include "Vector3.h"

namespace graph {

// Mirrors the models on one axis through the centre of their box with their
// supports, taken when the command is made. Mirroring twice gives the models
// back, so cancel does what start does.
class MirrorCommand : public Command {
  public:
    MirrorCommand(const ModelPtrs& models, AxisType axis);
    void start() override;
    void cancel() override;

  private:
    ModelPtrs m_models;
    zqmesh::Vector3 m_centre;
    AxisType m_axis;
};

} // namespace graph

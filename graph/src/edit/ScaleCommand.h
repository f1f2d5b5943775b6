#pragma once

#include <vector>

#include "Command.h"
#include "GraphDefs.h"
#include "Vector3.h"

namespace graph {

// Base of the commands that scale models about the bottom centre of the
// models' box with their supports, taken when the command is made, so the
// group keeps standing on the same plane. Supports and holes scale along.
class ScaleCommandBase : public Command {
  public:
    explicit ScaleCommandBase(const ModelPtrs& models);

    // The bottom centre and the size of the models' box now.
    virtual void update();
    // Multiplies the model's scale by the factors.
    virtual void scale(const ModelPtr& model, const zqmesh::Vector3& factors);
    // Sets the model's scale factors.
    virtual void setScale(const ModelPtr& model, const zqmesh::Vector3& factors);

  protected:
    zqmesh::Vector3 m_centre;
    zqmesh::Vector3 m_size;
    ModelPtrs m_models;
};

// start multiplies every model's scale by the factors, cancel divides it again.
class ScaleCommand : public ScaleCommandBase {
  public:
    ScaleCommand(const ModelPtrs& models, const zqmesh::Vector3& factors);
    void start() override;
    void cancel() override;

    // The gizmo changes them between a cancel and the next start while a drag
    // lasts. A factor of zero could not be undone and one that is not finite
    // breaks the models: such a factor is taken as 1, here and at every start.
    zqmesh::Vector3 m_factors;
};

// Sets every model's scale factors back to 1. Each start saves the factors it
// replaces, so a redo saves those of that moment.
class ScaleResetCommand : public ScaleCommandBase {
  public:
    explicit ScaleResetCommand(const ModelPtrs& models);
    void start() override;
    void cancel() override;

  private:
    std::vector<zqmesh::Vector3> m_saved;
};

// Scales the models as large as the build volume allows: x and y keep
// `margin` from both sides of the plate, the height has no margin. A negative
// margin is taken as 0.01. Uniform scaling takes the smallest factor of the
// axes. An axis along which the models have no size keeps factor 1 (and does
// not limit a uniform factor), as does an axis with no room left.
class ScaleMaximizeCommand : public ScaleCommandBase {
  public:
    ScaleMaximizeCommand(const ModelPtrs& models, const zqmesh::Vector3& frameSize, bool uniform,
                         float margin);
    void start() override;
    void cancel() override;

  private:
    // The same at every redo: they come from the box at construction.
    zqmesh::Vector3 factors() const;

    bool m_uniform;
    float m_margin;
    zqmesh::Vector3 m_frameSize;
    zqmesh::Vector3 m_applied = zqmesh::Vector3::unitScale;
};

} // namespace graph

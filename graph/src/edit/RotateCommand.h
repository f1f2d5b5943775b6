#pragma once

#include <vector>

#include "Command.h"
#include "GraphDefs.h"
#include "Matrix3.h"
#include "Vector3.h"

namespace graph {

// Base of the commands that turn models; the centre of the models' box with
// their supports is taken when the command is made. Supports do not turn with
// their model; drain holes do.
class RotateCommandBase : public Command {
  public:
    explicit RotateCommandBase(const ModelPtrs& models);

    // The centre of the models' box now.
    virtual void update();
    // Turns the model about the command's centre.
    virtual void rotate(const ModelPtr& model, const zqmesh::Vector3& axis, float angle);

  protected:
    ModelPtrs m_models;
    zqmesh::Vector3 m_centre;
};

// Turns the models by an angle (radians) about an axis: as one group about
// the common centre in rotating mode 0, each model about its own centre in
// any other mode or when it is the only one.
class RotateCommand : public RotateCommandBase {
  public:
    // The axis is made a unit vector (a longer one would scale and shear the
    // models); a zero or broken axis turns nothing.
    RotateCommand(const ModelPtrs& models, const zqmesh::Vector3& axis, float angle, RotatingMode mode);
    void start() override;
    void cancel() override;

    // The gizmo changes it between a cancel and the next start while a drag lasts.
    float m_angle;

  private:
    void turn(float angle);

    zqmesh::Vector3 m_axis;
    RotatingMode m_mode;
};

// Sets every model's rotation back to none, each about its own centre. Each
// start saves the rotations it replaces, so a redo saves those of that moment.
class RotationResetCommand : public RotateCommandBase {
  public:
    explicit RotationResetCommand(const ModelPtrs& models);
    void start() override;
    void cancel() override;

  private:
    std::vector<zqmesh::Matrix3> m_saved;
};

} // namespace graph

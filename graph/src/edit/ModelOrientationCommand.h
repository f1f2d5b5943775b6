#pragma once

#include <memory>

#include "Command.h"
#include "GraphDefs.h"
#include "Vector3.h"

namespace graph {

// Turns a picked face of a model down onto the plate: the model turns about
// the centre its box had when the command was made, then drops until the
// picked point rests at z = 0 of its level. The drop is worked out at every
// start from the point in the model's own frame, so a redo repeats it. With
// no model it does nothing.
class ModelOrientationCommand : public Command {
  public:
    // `point` is in scene coordinates (the level's), `angle` in radians.
    ModelOrientationCommand(const std::shared_ptr<MeshModel>& model, const zqmesh::Vector3& axis, float angle,
                            const zqmesh::Vector3& point);
    void start() override;
    // Also hides the scene's picked facet, which no longer lies on the face.
    void cancel() override;

  private:
    std::shared_ptr<MeshModel> m_model;
    zqmesh::Vector3 m_axis;
    float m_angle;
    zqmesh::Vector3 m_point;
    zqmesh::Vector3 m_translation = zqmesh::Vector3::zero;
    zqmesh::Vector3 m_centre = zqmesh::Vector3::zero;
};

// Turns a model onto its resting plane about the centre of its box with
// supports (taken when the command is made), then drops it so that its lowest
// point, supports included, is at z = 0. With no model it does nothing.
class LevelModelCommand : public Command {
  public:
    LevelModelCommand(const std::shared_ptr<MeshModel>& model, const zqmesh::Vector3& axis, float angle);
    void start() override;
    void cancel() override;

  private:
    std::shared_ptr<MeshModel> m_model;
    zqmesh::Vector3 m_axis;
    float m_angle;
    zqmesh::Vector3 m_translation = zqmesh::Vector3::zero;
    zqmesh::Vector3 m_centre = zqmesh::Vector3::zero;
};

} // namespace graph

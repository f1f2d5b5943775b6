#pragma once

#include <vector>

#include "Command.h"
#include "GraphDefs.h"
#include "Vector3.h"

namespace graph {

// The commands that move models. Each offset is worked out when the command
// is made, from the models' box with their supports, so later changes of the
// scene do not change what an undo or a redo does. Every move carries the
// supports and the drain holes along; the group keeps its arrangement.

// start moves every model by the offset, cancel moves it back.
class MoveCommand : public Command {
  public:
    MoveCommand(const ModelPtrs& models, const zqmesh::Vector3& offset);
    void start() override;
    void cancel() override;

    // The gizmo changes it between a cancel and the next start while a drag lasts.
    zqmesh::Vector3 m_offset;

  private:
    ModelPtrs m_models;
};

// Centres the group's box on the plate (x = y = 0), keeping its height.
class PositionCenterCommand : public Command {
  public:
    explicit PositionCenterCommand(const ModelPtrs& models);
    void start() override;
    void cancel() override;

  private:
    ModelPtrs m_models;
    zqmesh::Vector3 m_offset;
};

// Lowers or raises the group so that its lowest point (supports included) is at z = 0.
class PositionPlatformCommand : public Command {
  public:
    explicit PositionPlatformCommand(const ModelPtrs& models);
    void start() override;
    void cancel() override;

  private:
    ModelPtrs m_models;
    zqmesh::Vector3 m_offset;
};

// Puts every model onto the plate by itself.
class PositionPlatformIndCommand : public Command {
  public:
    explicit PositionPlatformIndCommand(const ModelPtrs& models);
    void start() override;
    void cancel() override;

  private:
    ModelPtrs m_models;
    std::vector<zqmesh::Vector3> m_offsets;
};

// Centre and platform in one step.
class PositionCenterAndPlatformCommand : public Command {
  public:
    explicit PositionCenterAndPlatformCommand(const ModelPtrs& models);
    void start() override;
    void cancel() override;

  private:
    ModelPtrs m_models;
    zqmesh::Vector3 m_offset;
};

// Takes back every move made to each model since it was made or loaded
// (turns and scales about a centre do not count as moves).
class PositionResetCommand : public Command {
  public:
    explicit PositionResetCommand(const ModelPtrs& models);
    void start() override;
    void cancel() override;

  private:
    ModelPtrs m_models;
    std::vector<zqmesh::Vector3> m_saved;
};

} // namespace graph

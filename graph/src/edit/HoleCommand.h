#pragma once

#include <vector>

#include "Command.h"
#include "GraphDefs.h"
#include "HoleStructure.h"
#include "Vector3.h"

namespace graph {

// The commands that change drain holes, exchange drilled models and place
// the parts of a hole subtraction. Each keeps the edit cache's bookkeeping of
// the hole editing stay in step with what it changes, so that leaving the
// mode can record the stay as its net change. They hold their holes and
// models shared: a removed hole lives exactly as long as a command that may
// bring it back. A hole keeps naming its model after it was taken off it.

// A hole put on a model.
class HoleAddCommand : public Command {
  public:
    HoleAddCommand(const HolePtr& hole, const ModelPtr& model);
    void start() override;
    void cancel() override;

  private:
    HolePtr m_hole;
    ModelPtr m_model;
};

// Holes taken off the models they were on when the command was made.
class HoleRemoveCommand : public Command {
  public:
    explicit HoleRemoveCommand(const HolePtrs& holes);
    void start() override;
    void cancel() override;

  private:
    HolePtrs m_holes;
    ModelPtrs m_parents;
};

// New shape parameters for holes. A size, bottom size or depth below -0.001
// keeps each hole's own value; the direction is never changed.
class HoleUpdateCommand : public Command {
  public:
    HoleUpdateCommand(const HolePtrs& holes, const HoleParam& param);
    void start() override;
    void cancel() override;
    // Whether some hole would get another shape.
    bool needUpdate();
    // Shape, size, bottom size and depth exactly equal; the direction does not count.
    bool isSame(const HoleParam& a, const HoleParam& b);

  private:
    std::vector<HoleParam> m_newParams;
    std::vector<HoleParam> m_oldParams;
    HolePtrs m_holes;
};

// The net change of a whole hole editing stay, recorded in the model history
// when the stay ends. It does not touch the edit cache: the stay is over.
class HoleReplaceCommand : public Command {
  public:
    HoleReplaceCommand(const HolePtrs& added, const HolePtrs& removed);
    void start() override;
    void cancel() override;

  private:
    HolePtrs m_added;
    HolePtrs m_removed;
    ModelPtrs m_addedParents;
    ModelPtrs m_removedParents;
};

// Every hole of the given models removed.
class ModelHoleClearCommand : public Command {
  public:
    explicit ModelHoleClearCommand(const ModelPtrs& models);
    void start() override;
    void cancel() override;

  private:
    ModelPtrs m_models;
    std::vector<HolePtrs> m_modelHoles;
};

// Drilled models and their drilled-out parts in place of the models they were
// made from. Undo brings the source models back with all their holes.
class ReplaceHoleModelCommand : public Command {
  public:
    ReplaceHoleModelCommand(const ModelPtrs& newModels, const ModelPtrs& oldModels);
    void start() override;
    void cancel() override;

  private:
    ModelPtrs m_newModels;
    ModelPtrs m_oldModels;
    std::vector<HolePtrs> m_oldHoles;
};

// Translations set on models whose translation was zero (the results of a
// hole subtraction); undo sets them back to zero. Lists of different lengths
// change nothing. With the cache flag the edit cache learns the translations.
class ReplaceTranslationCommand : public Command {
  public:
    ReplaceTranslationCommand(const ModelPtrs& models, const std::vector<zqmesh::Vector3>& translations);
    void start() override;
    void cancel() override;
    void setCacheFlag(bool cache) { m_cache = cache; }
    bool cacheFlag() const { return m_cache; }

  private:
    bool m_cache = false;
    ModelPtrs m_models;
    std::vector<zqmesh::Vector3> m_translations;
};

} // namespace graph

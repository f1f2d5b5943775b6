#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Command.h"
#include "GraphDefs.h"
#include "SupportRecords.h"

namespace graph {

// The commands that change the scene's supports. Each keeps three things in
// step: the supports the models hold, the edit cache's bookkeeping of the
// support editing stay, and its own record. They hold their supports and
// models shared, so a removed support lives exactly as long as a command
// that may bring it back. No command changes a support's connections.

// Supports attached to their parents, the given models first lifted (with the
// supports they already hold) to the raise height of the working parameters.
class SupportAddCommand : public Command {
  public:
    SupportAddCommand(const SupportPtrs& supports, const ModelPtrs& models, bool liftFromCache);
    void start() override;
    void cancel() override;
    float liftHeight() const { return m_liftHeight; }
    const std::vector<float>& lifts() const { return m_lifts; }

  private:
    float m_liftHeight = 0.0f;
    SupportPtrs m_supports;
    ModelPtrs m_parents;
    ModelPtrs m_models;
    std::vector<float> m_lifts;
};

// Supports removed together with the cross links resting on them, through
// any depth. Each support is listed once.
class SupportRemoveCommand : public Command {
  public:
    explicit SupportRemoveCommand(const SupportPtrs& supports);
    void start() override;
    void cancel() override;
    const SupportPtrs& supports() const { return m_supports; }

    // The cross links (with a parent model) that rest on the listed supports.
    SupportPtrs findConnections(const SupportPtrs& supports);
    SupportPtrs findConnections(const SupportPtr& support, std::map<SupportPtr, bool>& visited);

  private:
    support::SupportParam m_savedParam;
    SupportPtrs m_supports;
    ModelPtrs m_parents;
};

// New shape parameters for supports. Fields of the given record below -0.001
// and a tip kind of 0 keep each support's own value.
class SupportUpdateCommand : public Command {
  public:
    SupportUpdateCommand(const SupportPtrs& supports, const support::SupportStructureParam& param);
    void start() override;
    void cancel() override;
    bool needUpdate();
    bool isSame(const support::SupportStructureParam& a, const support::SupportStructureParam& b);

  private:
    std::vector<support::SupportStructureParam> m_newParams;
    std::vector<support::SupportStructureParam> m_oldParams;
    SupportPtrs m_supports;
};

// The net change of a whole support editing stay, recorded in the model
// history when the stay ends. Models are kept with their lift and bottom and
// matched by identity; a model that was not there when the stay began is not
// moved. Supports the models kept follow them: after undo every support
// stands where it stood when the stay began, after redo where it stood at
// its end.
class SupportReplaceCommand : public Command {
  public:
    SupportReplaceCommand(const SupportPtrs& added, const SupportPtrs& removed);
    void start() override;
    void cancel() override;

  private:
    struct Height {
        SupportPtr support;
        float z;
    };
    // Puts each support of the list at its recorded height.
    static void placeAt(const std::vector<Height>& heights);

    support::SupportParam m_sceneParam;
    support::SupportParam m_workingParam;
    SupportPtrs m_added;
    ModelPtrs m_addedParents;
    SupportPtrs m_removed;
    ModelPtrs m_removedParents;
    ModelPtrs m_models;
    std::vector<float> m_lifts;
    std::vector<float> m_bottoms;
    std::vector<Height> m_startHeights; // the stay's kept and removed supports, when it began
    std::vector<Height> m_endHeights;   // the supports the models hold when it ended
};

// Every support of the given models and every support standing on the plate
// removed.
class ModelSupportClearCommand : public Command {
  public:
    explicit ModelSupportClearCommand(const ModelPtrs& models);
    void start() override;
    void cancel() override;

  private:
    support::SupportParam m_savedParam;
    ModelPtrs m_models;
    std::vector<SupportPtrs> m_modelSupports;
    SupportPtrs m_platformSupports;
};

// A support put on the plate.
class UnattachedSupportAddCommand : public Command {
  public:
    explicit UnattachedSupportAddCommand(const std::shared_ptr<Support>& support);
    void start() override;
    void cancel() override;

  private:
    std::shared_ptr<Support> m_support;
};

// Supports taken off the plate.
class UnattachedSupportRemoveCommand : public Command {
  public:
    explicit UnattachedSupportRemoveCommand(const SupportPtrs& supports);
    void start() override;
    void cancel() override;

  private:
    SupportPtrs m_supports;
};

} // namespace graph

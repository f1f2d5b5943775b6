#pragma once

#include "Command.h"
#include "GraphDefs.h"

namespace graph {

// The commands that put models into the top level of the scene and take them
// out. Taking a model out also drops it from the selection and the hover, and
// putting it back does not pick it again.

// start adds the models, cancel removes them.
class AddCommand : public Command {
  public:
    explicit AddCommand(const ModelPtrs& models);
    ~AddCommand() override;
    void start() override;
    void cancel() override;

  private:
    ModelPtrs m_models;
};

// start removes the models, cancel adds them back.
class DeleteCommand : public Command {
  public:
    explicit DeleteCommand(const ModelPtrs& models);
    ~DeleteCommand() override;
    void start() override;
    void cancel() override;

  private:
    ModelPtrs m_models;
};

// As AddCommand, for copies made of picked models.
class DuplicateCommand : public Command {
  public:
    explicit DuplicateCommand(const ModelPtrs& models);
    void start() override;
    void cancel() override;

  private:
    ModelPtrs m_models;
};

} // namespace graph

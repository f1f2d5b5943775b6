#pragma once

// The shape the scene-operation tasks share: the window that starts one
// stores the models (and settings) in it while it is idle; run() calls one
// long operation of GraphMgr with the task's progress callback, and a nonzero
// result becomes one error with the task's code and text. The results reach
// the scene through GraphMgr's queued signals, never through the task.

#include <memory>
#include <vector>

#include "SceneTaskParams.h"
#include "TaskMgr.h"

namespace graph {
class Model;
}

class SceneOpTask : public CommonTask {
    Q_OBJECT
public:
    using Models = std::vector<std::shared_ptr<graph::Model>>;

    // The models the task holds: those of the next or the last run, or none
    // for the tasks that let theirs go after a run.
    const Models& models() const { return m_models; }

protected:
    SceneOpTask(TextId description, int errorCode, TextId errorText);

    enum AfterRun { KeepModels, ReleaseModels };
    // Reports progress 0, runs `operation` (which returns the operation's
    // result) and turns a nonzero result into the error. With ReleaseModels
    // the models are let go on every way out, an exception included.
    template <class Operation>
    void runOperation(AfterRun after, Operation operation)
    {
        Release release{after == ReleaseModels ? &m_models : nullptr};
        reportProgress(0);
        failOn(operation());
    }

    Models m_models;

private:
    struct Release {
        Models* models;
        ~Release()
        {
            if (models)
                Models().swap(*models);
        }
    };
    void failOn(int result);

    int m_errorCode;
    TextId m_errorText;
};

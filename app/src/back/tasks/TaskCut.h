#pragma once

// Cuts the given models with the cut plane; the task keeps the cut models
// until it is given the next ones.

#include "SceneOpTask.h"

class TaskCut : public SceneOpTask {
    Q_OBJECT
public:
    TaskCut();
    // `keepPartsPos`: the parts stay where they were cut instead of being
    // laid out apart.
    void setArgs(const Models& models, bool keepPartsPos);
    void run() override;

private:
    bool m_keepPartsPos = false;
};

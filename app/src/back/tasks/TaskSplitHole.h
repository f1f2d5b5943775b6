#pragma once

// Drills the drain holes of the given models out of them; the task lets the
// models go after every run.

#include "SceneOpTask.h"

class TaskSplitHole : public SceneOpTask {
    Q_OBJECT
public:
    TaskSplitHole();
    void setArgs(const Models& models);
    void run() override;
};

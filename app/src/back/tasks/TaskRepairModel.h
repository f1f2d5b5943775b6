#pragma once

// Repairs the meshes of the given models; the task keeps the models until it
// is given the next ones.

#include "SceneOpTask.h"

class TaskRepairModel : public SceneOpTask {
    Q_OBJECT
public:
    TaskRepairModel();
    void setModelList(const Models& models);
    void run() override;
};

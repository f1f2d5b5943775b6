#pragma once

// Automatic supports for the given models; the task lets the models go after
// every run.

#include "SceneOpTask.h"
#include "SupportPref.h"

class TaskGenSupport : public SceneOpTask {
    Q_OBJECT
public:
    TaskGenSupport();
    void setArgs(const Models& models, const SupportPref& pref);
    void run() override;

private:
    SupportPref m_supportPref;
};

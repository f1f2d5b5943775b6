#pragma once

// Hollows the given models with the shell settings; the task lets the models
// go after every run.

#include "DataMgr.h"
#include "SceneOpTask.h"

class TaskExtractShell : public SceneOpTask {
    Q_OBJECT
public:
    TaskExtractShell();
    void setArgs(const Models& models, const CfgExtractShell& cfg);
    void run() override;

private:
    CfgExtractShell m_shellCfg;
};

#pragma once

// Readies the whole scene for support editing with the support settings of
// the machine; started each time the interface enters the support mode.

#include <QMutex>

#include <atomic>

#include "SceneOpTask.h"
#include "SupportPref.h"

class TaskPrepareSupport : public SceneOpTask {
    Q_OBJECT
public:
    TaskPrepareSupport();
    // Takes the settings for the next run. While a run is going on it changes
    // nothing and returns false: that run keeps reading the settings it
    // started with.
    bool setConfig(const SupportPref& pref);
    bool isRunning() const { return m_running; }
    void run() override;

private:
    QMutex m_lock; // the settings, between the GUI thread and a starting run
    SupportPref m_supportPref;
    std::atomic<bool> m_running{false};
};

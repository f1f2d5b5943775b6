#pragma once

// Slices the plate's models into a print file with the slicing request and
// two preview pictures; the user can stop it.

#include <QImage>
#include <QString>

#include <atomic>

#include "SliceProfile.h"
#include "TaskMgr.h"

class TaskSlice : public CommonTask {
    Q_OBJECT
public:
    TaskSlice();

    // Copies the request and the output path and takes the pictures over by
    // exchange: afterwards the caller's images hold the previous run's. Set
    // while the task is idle.
    void setArgs(const engine::SliceProfile& profile, const QString& outFile, QImage& thumb0, QImage& thumb1);

    bool canAbort() override { return true; }
    // Holds for the whole run: a stop that comes before the driver has made
    // its run is handed to it again at its first report.
    void abort() override;
    void run() override;

private:
    static void progressCall(int percent, void* context);

    std::atomic<bool> m_stop{false};
    engine::SliceProfile m_profile;
    QString m_outFile;
    QImage m_thumb0;
    QImage m_thumb1;
};

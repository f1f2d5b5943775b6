#pragma once

// Sends a print file to the connected printer and starts the print: the
// upload itself runs on the printer thread as a ComStartPrint; this task
// waits for it in a local event loop on the task thread, relays its progress
// with the transfer speed and turns its end into the task's outcome.

#include <QString>

#include "TaskMgr.h"

class TaskStartPrint : public CommonTask {
    Q_OBJECT
public:
    TaskStartPrint();

    // The print file on this computer; set while the task is idle.
    void setFile(const QString& file);
    QString file() const { return m_file; }

    bool canAbort() override { return true; }
    void abort() override;
    void run() override;

    // Upload progress (percent, KiB/s, the task): the description, a blank
    // and the speed as "(12.3KB/S)", or nothing for a speed of 0 or less.
    static void updateCall(int percent, float speed, void* context);

public slots:
    void onAborted();
    void onErrored(QString description);

private:
    QString m_file;
};

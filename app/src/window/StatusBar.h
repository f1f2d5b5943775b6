#pragma once

// The dark strip at the bottom of the main window. Idle, it shows the chosen
// machine's name in bold; while a task runs, the task's description and
// progress, and an Abort button for tasks that can be aborted. It is the one
// place that shows a task's error, in a message box. At its right end sit the
// printer status button and the window's size grip.

#include "OverlayDlg.h"
#include "TaskBase.h"

class MStatusBtn;
class QLabel;
class QProgressBar;
class QPushButton;
class QSizeGrip;

class StatusBar : public OverlayDlg {
    Q_OBJECT
public:
    // `statusPanel` is the printer status panel that the status button opens.
    // The main window's layout adopts the bar (it is built without parent).
    explicit StatusBar(QWidget* statusPanel);

    void translate();

public slots:
    void onMachineChanged(int machineId);
    void onTaskErrored(TaskBase* task, TaskError error);
    void onTaskStarted(TaskBase* task);
    void onTaskStoped(TaskBase* task);
    void onTaskUpdated(TaskBase* task, TaskStatus status);

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* m_label;
    QProgressBar* m_progressBar;
    QPushButton* m_abortBtn;
    MStatusBtn* m_mStatusBtn; // opens the printer status panel
    QSizeGrip* m_sizeGrip;
};

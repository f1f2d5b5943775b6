/*
 * Bottom status strip driven by TaskMgr signals. A task start swaps the idle machine name for the
 * task description and shows Abort when the task can be aborted. Updates set the label text and
 * the progress bar. A stop restores the machine name and hides both controls. Task errors open a
 * message box over the main window, and the abort button calls TaskAbortMgr::abortAll.
 */
#include "StatusBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSizeGrip>

#include "DataMgr.h"
#include "MStatusBtn.h"
#include "MainWndPtr.h"
#include "MsgDlg.h"
#include "TaskAbortMgr.h"
#include "TaskMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {

// The idle text is bold; the task style drops the bold while a task runs.
const char* const kIdleStyle = "color: white; font: bold 16px;";
const char* const kTaskStyle = "color: white; font: 16px;";

} // namespace

StatusBar::StatusBar(QWidget* statusPanel)
    : OverlayDlg(QColor(34, 34, 34), false),
      m_label(new QLabel),
      m_progressBar(new QProgressBar),
      m_abortBtn(new QPushButton),
      m_mStatusBtn(new MStatusBtn(statusPanel)),
      m_sizeGrip(new QSizeGrip(this))
{
    m_label->setStyleSheet(kIdleStyle);
    m_label->setText(Singleton<UiStateMgr>::instance()->getMachine()->name);
    m_progressBar->setFixedSize(300, 24);
    m_progressBar->hide();
    m_abortBtn->hide();
    m_sizeGrip->setFixedSize(14, 14);
    translate();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 1, 0, 1);
    layout->addWidget(m_label);
    layout->addStretch(1);
    layout->addWidget(m_progressBar);
    layout->addWidget(m_abortBtn);
    layout->addSpacing(2);
    layout->addWidget(m_mStatusBtn);
    layout->addWidget(m_sizeGrip, 0, Qt::AlignRight | Qt::AlignBottom);
    // The strip keeps a fixed height of 40 whatever its contents.
    setFixedHeight(40);

    // Made here first, so that it follows every task from the first one on.
    TaskAbortMgr* aborts = Singleton<TaskAbortMgr>::instance();
    connect(m_abortBtn, SIGNAL(clicked()), aborts, SLOT(abortAll()));
    TaskMgr* tasks = Singleton<TaskMgr>::instance();
    // String-based connections, so a mismatched signature shows up only at run time. The slot for
    // machineIdChanged takes just the id.
    connect(tasks, SIGNAL(taskErrored(TaskBase*, TaskError)), this, SLOT(onTaskErrored(TaskBase*, TaskError)));
    connect(tasks, SIGNAL(taskStarted(TaskBase*)), this, SLOT(onTaskStarted(TaskBase*)));
    connect(tasks, SIGNAL(taskStoped(TaskBase*)), this, SLOT(onTaskStoped(TaskBase*)));
    connect(tasks, SIGNAL(taskUpdated(TaskBase*, TaskStatus)), this, SLOT(onTaskUpdated(TaskBase*, TaskStatus)));
    connect(Singleton<UiStateMgr>::instance(), SIGNAL(machineIdChanged(int, QObject*)), this,
            SLOT(onMachineChanged(int)));
}

void StatusBar::translate()
{
    m_abortBtn->setText(TextMgr::text(TI_101_ABORT));
}

void StatusBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    OverlayDlg::changeEvent(event);
}

void StatusBar::onMachineChanged(int machineId)
{
    m_label->setText(DataMgr::machine(machineId).name);
}

void StatusBar::onTaskErrored(TaskBase*, TaskError error)
{
    // Files that loaded, if only in part, are no failure: a warning says what they lack.
    if (error.code == TEC_LOAD_PARTIAL)
        MsgDlg::warning(MainWndPtr::s_ptr, error.text);
    else
        MsgDlg::critical(MainWndPtr::s_ptr, error.text);
}

void StatusBar::onTaskStarted(TaskBase* task)
{
    m_label->setStyleSheet(kTaskStyle);
    m_label->setText(task->description());
    // Tasks that cannot be aborted keep the button hidden. The progress bar stays hidden until the
    // first update with a known progress.
    m_abortBtn->setVisible(task->canAbort());
    update();
}

void StatusBar::onTaskUpdated(TaskBase*, TaskStatus status)
{
    // Progress comes often and mostly unchanged: repaint only on a change.
    // A progress of -1 (none known) leaves the bar as it is.
    if (m_label->text() == status.text && (status.progress < 0 || m_progressBar->value() == status.progress))
        return;
    m_label->setText(status.text);
    if (status.progress >= 0) {
        m_progressBar->show();
        m_progressBar->setValue(status.progress);
    }
    update();
}

void StatusBar::onTaskStoped(TaskBase*)
{
    m_label->setStyleSheet(kIdleStyle);
    // Back to the current machine's name, read afresh from UiStateMgr.
    m_label->setText(Singleton<UiStateMgr>::instance()->getMachine()->name);
    m_progressBar->hide();
    m_abortBtn->hide();
    update();
}

#pragma once

// The long operations that run one at a time on the task thread (TaskMgr),
// their progress and error records, and the error codes of the task kinds.

#include <QMetaType>
#include <QObject>
#include <QString>

#include "TextId.h"

struct TaskStatus {
    int progress = -1; // percent, -1 when no percentage is known
    QString text;
};

struct TaskError {
    int code = 0;
    QString text;
};

Q_DECLARE_METATYPE(TaskStatus)
Q_DECLARE_METATYPE(TaskError)

// Codes 1 to 3 come from an exception leaving a task's run(); the others are
// emitted by the task kinds (8 and 11 are not used).
enum TaskErrorCode : int {
    TEC_UNKNOWN = 1,       // not a std::exception: text 364
    TEC_EXCEPTION = 2,     // a std::exception: its what()
    TEC_OUT_OF_MEMORY = 3, // std::bad_alloc: text 345
    TEC_SUPPORT = 4,
    TEC_CUT = 5,
    TEC_EXTRACT_SHELL = 6,
    TEC_LOAD = 7,
    TEC_SAVE = 9,
    TEC_PROCESS = 10, // support preparation, slicing, sending a print file
    TEC_HOLE = 12,
    TEC_REPAIR = 13,
    TEC_LOAD_PARTIAL = 14, // every file loaded, some only in part: a warning
};

// The text of a task error: `text`, then a line break and text 345 when the
// scene operation ran out of memory.
QString taskErrorText(const QString& text, bool outOfMemory);

class TaskBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    // Asks a running task to stop: only sets what run() polls, since it is
    // called on the GUI thread while run() goes on.
    virtual void abort() {}
    virtual bool canAbort() { return false; }
    // What the status bar shows while the task runs.
    virtual QString description() = 0;
    // The work, on the task thread. Success emits nothing; a failure emits
    // errored() once, a stop on request aborted().
    virtual void run() = 0;

signals:
    void aborted();
    void errored(TaskError error);
    void updated(TaskStatus status);
};

// Emit the signals of a task given as an untyped pointer, for the progress
// callbacks of scene operations and the error paths of the tasks.
void emitTaskUpdated(void* task, const TaskStatus& status);
void emitTaskErrored(void* task, const TaskError& error);

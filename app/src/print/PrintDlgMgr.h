#pragma once

// The one way a sliced file goes to the printer, from the slice sequence and
// from the preview's Print button: the task thread must be free, a printer
// connected (the connection dialog is offered), the name short enough and
// safe for the printer's command lines, and the printer ready; then the
// print task uploads the file and starts the print. GUI thread only.

#include <QCoreApplication>
#include <QString>

#include "Singleton.h"

class TaskStartPrint;

class PrintDlgMgr : public Singleton<PrintDlgMgr> {
    Q_DECLARE_TR_FUNCTIONS(PrintDlgMgr)
public:
    // Longest file name, in UTF-8 bytes, the printer stores.
    static constexpr int kNameLimit = 36;

    // The program's one print task, made before main on the task thread's
    // object; never destroyed, since the task thread may still run it at
    // process end.
    static TaskStartPrint* const s_taskPrint;

    // True when the print task was handed to the task thread; every refusal
    // but a cancelled connection tells the user why.
    bool startPrint(const QString& path);

    // Whether the file name holds a character that would end or split the
    // printer's command line it goes into.
    static bool hasControlChars(const QString& name);
};

#include "PrintDlgMgr.h"

#include <QFileInfo>

#include "ComDatMgr.h"
#include "ConnectMgr.h"
#include "MainWndPtr.h"
#include "MsgDlg.h"
#include "TaskMgr.h"
#include "TaskStartPrint.h"
#include "TextMgr.h"

// Moves itself to the task thread's object as it is made.
TaskStartPrint* const PrintDlgMgr::s_taskPrint = new TaskStartPrint;

bool PrintDlgMgr::hasControlChars(const QString& name)
{
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

bool PrintDlgMgr::startPrint(const QString& path)
{
    TaskMgr* tasks = Singleton<TaskMgr>::instance();
    if (tasks->isBusy()) {
        MsgDlg::information(MainWndPtr::s_ptr, TextMgr::text(TI_362_LAST_TASK_IS_IN));
        return false;
    }
    if (!Singleton<ConnectMgr>::instance()->doConnect())
        return false;
    const QString name = QFileInfo(path).fileName();
    if (name.toUtf8().size() > kNameLimit) {
        MsgDlg::warning(MainWndPtr::s_ptr, TextMgr::text(TI_326_THE_NAME_LENGTH_OF).arg(name));
        return false;
    }
    // The name goes into the printer's upload and select lines: a line break
    // in it would end the line and send the rest as a command of its own.
    if (hasControlChars(name)) {
        MsgDlg::warning(MainWndPtr::s_ptr, tr("The file name holds a line break or another control character, "
                                              "which the printer cannot take. Please rename the file before "
                                              "printing."));
        return false;
    }
    if (Singleton<ComDatMgr>::instance()->m_status.state != CS_READY) {
        MsgDlg::warning(MainWndPtr::s_ptr, TextMgr::text(TI_333_MACHINE_IS_BUSY_PENDING));
        return false;
    }
    s_taskPrint->setFile(path);
    return tasks->doTask(s_taskPrint);
}

/*
 * Routes connect and disconnect requests from the menu and from other dialogs to ComMgr, and
 * bounds the waits on the printer thread. doConnect opens the registered dialog only when no
 * printer is connected. doDisconnect asks TaskAbortMgr first, then runs m_loop until ComMgr's
 * disconnectDone or a single-shot timer quits it. Errors from ComMgr are shown over the main
 * window.
 */
#include "ConnectMgr.h"

#include <QAction>
#include <QDialog>
#include <QTimer>

#include <algorithm>
#include <climits>

#include "ComMgr.h"
#include "MainWndPtr.h"
#include "MsgDlg.h"
#include "TaskAbortMgr.h"

namespace {

// Adds the margin in 64 bits and clamps, so a huge thread time-out cannot wrap negative: 3000
// gives 5000, and INT_MAX - 1000 gives INT_MAX.
int withMargin(int ms)
{
    return int(std::min<qint64>(qint64(ms) + ConnectMgr::kWaitMarginMs, INT_MAX));
}

} // namespace

ConnectMgr::ConnectMgr()
{
    ComMgr* com = Singleton<ComMgr>::instance();
    connect(com, &ComMgr::comErrored, this, &ConnectMgr::onErrored);
    connect(com, &ComMgr::connectErrored, this, &ConnectMgr::onErrored);
    connect(com, &ComMgr::disconnectDone, &m_loop, &QEventLoop::quit);
}

void ConnectMgr::setConnectDlg(QDialog* dlg)
{
    m_connectDlg = dlg;
}

void ConnectMgr::bindMenuActions(QAction* connectAction, QAction* disconnectAction)
{
    ComMgr* com = Singleton<ComMgr>::instance();
    const bool connected = com->isConnect();
    connectAction->setDisabled(connected);
    disconnectAction->setEnabled(connected);
    // connectChanged carries the new state, which drives the two actions in opposite directions.
    connect(com, &ComMgr::connectChanged, connectAction, &QAction::setDisabled);
    connect(com, &ComMgr::connectChanged, disconnectAction, &QAction::setEnabled);
    connect(connectAction, &QAction::triggered, this, [this] {
        if (m_connectDlg)
            m_connectDlg->exec();
    });
    connect(disconnectAction, &QAction::triggered, this, &ConnectMgr::doDisconnect);
}

int ConnectMgr::connectWaitMs() const
{
    return m_connectWaitMs >= 0 ? m_connectWaitMs : withMargin(Singleton<ComMgr>::instance()->timing().setUpMs());
}

int ConnectMgr::disconnectWaitMs() const
{
    return m_disconnectWaitMs >= 0 ? m_disconnectWaitMs
                                   : withMargin(Singleton<ComMgr>::instance()->timing().closeMs());
}

void ConnectMgr::setWaitBounds(int connectMs, int disconnectMs)
{
    m_connectWaitMs = connectMs;
    m_disconnectWaitMs = disconnectMs;
}

bool ConnectMgr::doConnect()
{
    ComMgr* com = Singleton<ComMgr>::instance();
    if (com->isConnect())
        return true;
    if (m_connectDlg)
        m_connectDlg->exec();
    // Checked again after the dialog, since it can close without a connection.
    return com->isConnect();
}

bool ConnectMgr::doDisconnect()
{
    // A print file being sent is asked about first; the user may keep it.
    if (!Singleton<TaskAbortMgr>::instance()->abortCom())
        return false;
    // False from disconnect leaves nothing to wait for; the printer is taken as not connected.
    if (!Singleton<ComMgr>::instance()->disconnect())
        return true;
    QTimer bound;
    bound.setSingleShot(true);
    // Whichever comes first, disconnectDone or the timer, quits the loop; either way the link is
    // taken as closed.
    connect(&bound, &QTimer::timeout, &m_loop, &QEventLoop::quit);
    bound.start(disconnectWaitMs());
    m_loop.exec(QEventLoop::ExcludeUserInputEvents);
    return true;
}

void ConnectMgr::onErrored(QString msg)
{
    MsgDlg::critical(MainWndPtr::s_ptr, msg);
}

#pragma once

// The one way to a printer for every part of the program: doConnect returns
// at once when a printer is connected and otherwise opens the connection
// dialog; doDisconnect closes the connection and waits for its end; errors of
// an existing connection are shown over the main window.
//
// Both waits for the printer thread are bounded (its own time-outs plus a
// margin), so a printer thread that never answers cannot freeze the program.

#include <QEventLoop>
#include <QObject>
#include <QString>

#include "Singleton.h"

class QAction;
class QDialog;

class ConnectMgr : public QObject, public Singleton<ConnectMgr> {
    Q_OBJECT
public:
    static constexpr int kWaitMarginMs = 2000;

    ConnectMgr();

    // The dialog to open: the main window registers its ConnectDlg once.
    // Known here only as a dialog, since the ConnectDlg asks this manager.
    void setConnectDlg(QDialog* dlg);

    // The Print menu's two entries: "Connect Machine" opens the registered
    // dialog, "Disconnect" runs doDisconnect; while a printer is connected
    // the first is off and the second on.
    void bindMenuActions(QAction* connectAction, QAction* disconnectAction);

    // How long the dialog waits for a connection's outcome and doDisconnect
    // for its end, in milliseconds. By default the printer thread's own
    // waits plus kWaitMarginMs; a negative value returns to that.
    int connectWaitMs() const;
    int disconnectWaitMs() const;
    void setWaitBounds(int connectMs, int disconnectMs);

public slots:
    // Whether a printer is connected afterwards.
    bool doConnect();
    // False when the user chose to keep a running print transfer (or it did
    // not stop in time); true otherwise, also when no printer was connected,
    // and once the wait for the end of the connection ran out (the link is
    // taken as closed).
    bool doDisconnect();

private slots:
    void onErrored(QString msg);

private:
    QDialog* m_connectDlg = nullptr;
    QEventLoop m_loop;
    int m_connectWaitMs = -1;
    int m_disconnectWaitMs = -1;
};

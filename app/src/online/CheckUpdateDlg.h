#pragma once

// The update check as the user sees it: built with the main window, it starts
// the silent check at once when the setting asks for it; Help's "Check for
// Updates" shows "Checking for Updates..." until the result comes and always
// reports it. A newer version is offered in UpdateInfoDlg. Without update
// servers in the deployment settings nothing is contacted, and the Help-menu
// check says so.

#include "CheckUpdateThd.h"
#include "TitleDlg.h"

class QLabel;

class CheckUpdateDlg : public TitleDlg {
    Q_OBJECT
public:
    explicit CheckUpdateDlg(QWidget* parent);
    // The thread object goes only once its thread has ended.
    ~CheckUpdateDlg() override;

    CheckUpdateThd* m_thd;
    bool m_silent = false;
    bool m_needAdjust = false;

public slots:
    int exec() override;
    // Ends the check's thread (and the server probes); whether they ended
    // within `timeout` ms. The main window's close calls it with 100.
    bool exitThread(int timeout);
    void onCheckDone(UpdateResult result);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void translate();
    void request(bool silent);

    QLabel* m_label;
};

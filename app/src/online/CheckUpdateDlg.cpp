/*
 * Runs the update check for the user. The dialog owns one CheckUpdateThd, queues requests on it
 * through request(), and handles each checkDone in onCheckDone on the GUI thread. The constructor
 * queues a silent request when automatic checking is on and update servers are configured. exec()
 * queues a visible request and shows the "Checking..." label until its result accepts the dialog.
 * The destructor and exitThread() both end the thread with a time-out, and the thread object is
 * deleted only if its thread has ended.
 */
#include "CheckUpdateDlg.h"

#include <cstdio>

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include "ConfigMgr.h"
#include "DeploySettings.h"
#include "HttpFetch.h"
#include "MainWndPtr.h"
#include "MsgDlg.h"
#include "TextMgr.h"
#include "UpdateInfoDlg.h"
#include "UrlMgr.h"

CheckUpdateDlg::CheckUpdateDlg(QWidget* parent)
    : TitleDlg(parent, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_thd(new CheckUpdateThd),
      m_label(new QLabel)
{
    m_label->setMargin(5);
    mainLayout()->addWidget(m_label);
    translate();
    // checkDone is emitted from the worker thread, so Qt queues it and onCheckDone runs on this
    // dialog's thread. Queuing UpdateResult relies on the registration in the CheckUpdateThd
    // constructor.
    connect(m_thd, &CheckUpdateThd::checkDone, this, &CheckUpdateDlg::onCheckDone);
    // Both conditions are needed for the start-up check; otherwise nothing is queued until the
    // Help-menu check.
    if (Singleton<ConfigMgr>::instance()->m_autoCheckUpdate && DeploySettings::read().updateConfigured()) {
        m_silent = true;
        request(true);
    }
}

CheckUpdateDlg::~CheckUpdateDlg()
{
    // Disconnected first, so that no checkDone emitted while the thread is being ended reaches
    // this dialog during its destruction.
    disconnect(m_thd, nullptr, this, nullptr);
    // Waits at most 100 ms.
    if (m_thd->exit(100))
        delete m_thd;
    else // destroying a running thread would end the program: it is left to end alone
        std::printf("update check: its thread did not end; left running\n");
}

void CheckUpdateDlg::translate()
{
    setWindowTitle(TextMgr::text(TI_10_CHECK_FOR_UPDATES));
    m_label->setText(QString("<font size=5>%1</font>").arg(TextMgr::text(TI_297_CHECKING_FOR_UPDATES)));
}

void CheckUpdateDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        translate();
        // The translated text can change the label's length, so the size is recomputed at the next
        // show.
        m_needAdjust = true;
    }
    TitleDlg::changeEvent(event);
}

void CheckUpdateDlg::showEvent(QShowEvent* event)
{
    if (m_needAdjust) {
        adjustSize();
        m_needAdjust = false;
    }
    TitleDlg::showEvent(event);
}

void CheckUpdateDlg::request(bool silent)
{
    const ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    // The configured imaginary version is passed as the skipped version. The thread uses it only
    // for silent requests, to raise the version that must be beaten.
    m_thd->startCheck(cfg->m_language, silent, cfg->m_imaginaryVer);
}

int CheckUpdateDlg::exec()
{
    // Without update servers, nothing is queued and the dialog is not shown.
    if (!DeploySettings::read().updateConfigured()) {
        MsgDlg::information(MainWndPtr::s_ptr, tr("The update service is not configured."));
        return 0;
    }
    m_silent = false;
    request(false);
    // The modal loop runs until onCheckDone queues accept for this request.
    return TitleDlg::exec();
}

bool CheckUpdateDlg::exitThread(int timeout)
{
    // The thread and the probes share one time budget. For example, with timeout 100 and a thread
    // that ends after 70 ms, stopProbes gets the remaining 30 ms, never less than 0. stopProbes is
    // on the left of &&, so it runs even when the thread has not ended.
    const QDeadlineTimer deadline(timeout);
    const bool ended = m_thd->exit(timeout);
    return UrlMgr::stopProbes(int(qMax<qint64>(0, deadline.remainingTime()))) && ended;
}

void CheckUpdateDlg::onCheckDone(UpdateResult result)
{
    if (!result.request.silent) {
        // The result of a Help-menu check closes its "Checking..." box.
        QMetaObject::invokeMethod(this, "accept", Qt::QueuedConnection);
    } else if (isVisible()) {
        // A silent result that arrives while the visible check is pending is dropped. The queue is
        // first-in first-out, so the visible request runs after it and reports.
        return; // the Help-menu check waiting behind it reports
    }
    if (result.updated) {
        QString intro = result.intro;
        // The server's version is passed only for silent checks; visible checks pass an empty
        // string.
        UpdateInfoDlg dlg(MainWndPtr::s_ptr, intro, result.request.silent ? result.ver : QString());
        const QUrl url(result.url);
        // The address is opened only after the user accepts, and only if it is a web address.
        if (dlg.exec() == QDialog::Accepted && HttpFetch::isWebAddress(url))
            QDesktopServices::openUrl(url);
    } else if (!result.request.silent) {
        if (result.errored)
            MsgDlg::warning(MainWndPtr::s_ptr, TextMgr::text(TI_309_AN_ERROR_OCCURRED_WHILE));
        else
            MsgDlg::information(MainWndPtr::s_ptr, TextMgr::text(TI_359_YOU_ARE_RUNNING_THE));
    }
}

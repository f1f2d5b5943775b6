/*
 * An overlay panel shows the printer state, the print progress and the pause, continue and abort
 * buttons. ComDatMgr's signals drive it: a status update rewrites the state text and shows only
 * the rows and buttons that fit the state, and a print info update rewrites the percentage. The
 * buttons queue print commands through ComMgr. Text and size changes resize the panel through a
 * queued adjustSize.
 */
#include "MStatusDlg.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "AppUtils.h"
#include "ComCmd.h"
#include "ComDatMgr.h"
#include "ComMgr.h"
#include "ImgPushBtn.h"
#include "MainWndPtr.h"
#include "MsgDlg.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

// The background is black at alpha 51 of 255.
MStatusDlg::MStatusDlg()
    : OverlayDlg(QColor(0, 0, 0, 51), true),
      m_statusCaption(new QLabel),
      m_statusText(new QLabel),
      m_progressCaption(new QLabel),
      m_progressText(new QLabel),
      m_ctrlCaption(new QLabel),
      m_pauseBtn(new ImgPushBtn(16, 16, ":/status-pause", ":/status-pausePress", ":/status-pauseHover", "")),
      m_continueBtn(
          new ImgPushBtn(16, 16, ":/status-continue", ":/status-continuePress", ":/status-continueHover", "")),
      m_abortBtn(new ImgPushBtn(16, 16, ":/status-abort", ":/status-abortPress", ":/status-abortHover", ""))
{
    translate();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(Utils::newWgtsLayout(m_statusCaption, m_statusText, QBoxLayout::LeftToRight));
    layout->addLayout(Utils::newWgtsLayout(m_progressCaption, m_progressText, QBoxLayout::LeftToRight));
    auto* controls = new QHBoxLayout;
    controls->setContentsMargins(0, 0, 0, 0);
    controls->addWidget(m_ctrlCaption);
    controls->addWidget(m_pauseBtn);
    controls->addWidget(m_continueBtn);
    controls->addWidget(m_abortBtn);
    controls->addStretch();
    layout->addLayout(controls);
    // The panel starts hidden; its visibility is set from outside.
    hide();

    ComDatMgr* dat = Singleton<ComDatMgr>::instance();
    connect(dat, &ComDatMgr::printInfoUpdated, this, &MStatusDlg::onPrintInfoUpdated);
    connect(dat, &ComDatMgr::statusUpdated, this, &MStatusDlg::onStatusUpdated);
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    connect(ui, &UiStateMgr::fontSizeChanged, this, &MStatusDlg::onFontSizeChanged);
    for (ImgPushBtn* b : {m_pauseBtn, m_continueBtn, m_abortBtn})
        connect(b, &ImgPushBtn::clicked, this, &MStatusDlg::onCtrlPrint);
    // Applies the current button size once; later changes arrive by signal.
    onFontSizeChanged(ui->getFontSize());
}

// Any state not listed here reads as busy.
QString MStatusDlg::stateText(int state)
{
    switch (state) {
    case CS_READY:
        return TextMgr::text(TI_146_READY);
    case CS_ERROR:
        return TextMgr::text(TI_148_ERROR);
    case CS_HOMING:
        return TextMgr::text(TI_152_HOMING);
    case CS_PAUSED:
        return TextMgr::text(TI_151_PAUSED);
    case CS_PREHEATING:
        return TextMgr::text(TI_149_PREHEAT);
    case CS_PRINTING:
        return TextMgr::text(TI_150_PRINTING);
    default:
        return TextMgr::text(TI_147_BUSY);
    }
}

void MStatusDlg::translate()
{
    m_statusCaption->setText(TextMgr::get_append_colon(TI_145_MACHINE_STATUS));
    m_progressCaption->setText(TextMgr::get_append_colon(TI_153_PRINT_PROGRESS));
    m_ctrlCaption->setText(TextMgr::get_append_colon(TI_154_PRINT_CONTROLS));
    m_pauseBtn->setToolTip(TextMgr::text(TI_155_PAUSE));
    m_continueBtn->setToolTip(TextMgr::text(TI_156_CONTINUE));
    m_abortBtn->setToolTip(TextMgr::text(TI_157_ABORT));
    // Without a connection the status text keeps its last value; only a connected printer's state
    // is translated again.
    if (Singleton<ComMgr>::instance()->isConnect())
        m_statusText->setText(stateText(Singleton<ComDatMgr>::instance()->m_status.state));
    // Queued so the captions are aligned and the panel resized once control returns to the event
    // loop, after the new texts are set.
    QMetaObject::invokeMethod(this, "adjustSize", Qt::QueuedConnection);
}

void MStatusDlg::adjustSize()
{
    Utils::alignWgts(m_statusCaption, m_progressCaption, m_ctrlCaption, nullptr);
    QWidget::adjustSize();
}

void MStatusDlg::onFontSizeChanged(int size)
{
    // The button side per font size class is 16, 24 or 32 pixels.
    const int side = size == FS_SMALL ? 16 : size == FS_MIDDLE ? 24 : 32;
    for (ImgPushBtn* b : {m_pauseBtn, m_continueBtn, m_abortBtn})
        b->setFixedSize(side, side);
    QMetaObject::invokeMethod(this, "adjustSize", Qt::QueuedConnection);
}

void MStatusDlg::onStatusUpdated()
{
    const int state = Singleton<ComDatMgr>::instance()->m_status.state;
    m_statusText->setText(stateText(state));
    // Progress, controls and abort show while paused or running; pause shows only while preheating
    // or printing, and continue only while paused. CS_HOMING, for example, hides all of them.
    const bool paused = state == CS_PAUSED;
    const bool running = state == CS_PREHEATING || state == CS_PRINTING;
    for (QWidget* w : std::initializer_list<QWidget*>{m_progressCaption, m_progressText, m_ctrlCaption, m_abortBtn})
        w->setVisible(paused || running);
    m_pauseBtn->setVisible(running);
    m_continueBtn->setVisible(paused);
    // Unlike translate, this resizes at once, because the set of visible rows has just changed.
    Utils::alignWgts(m_statusCaption, m_progressCaption, m_ctrlCaption, nullptr);
    QWidget::adjustSize();
}

void MStatusDlg::onPrintInfoUpdated()
{
    m_progressText->setText(QString("%1%").arg(Singleton<ComDatMgr>::instance()->m_printInfo.percent));
}

void MStatusDlg::onCtrlPrint()
{
    // Refused and deleted by the printer thread when no printer is connected.
    ComMgr* com = Singleton<ComMgr>::instance();
    // All three buttons share this slot, and sender() tells them apart.
    QObject* button = sender();
    if (button == m_pauseBtn) {
        com->putCmd(new ComPausePrint, 3, false);
    } else if (button == m_continueBtn) {
        com->putCmd(new ComContinuePrint, 3, false);
    } else if (button == m_abortBtn) {
        // Abort asks for confirmation first, and only the answer 0 sends the command.
        if (MsgDlg::question(MainWndPtr::s_ptr, TextMgr::text(TI_311_DO_YOU_WANT_TO)) == 0)
            com->putCmd(new ComAbortPrint, 3, false);
    }
}

void MStatusDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    QWidget::changeEvent(event);
}

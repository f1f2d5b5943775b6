/*
 * Shows sending progress in a bar whose width follows the UI font size. Closing the box asks the
 * user first, and only a confirmed close rejects the dialog, which FeedbackDlg connects to
 * stopping the send.
 */
#include "FeedbackProgDlg.h"

#include <QEvent>
#include <QProgressBar>
#include <QVBoxLayout>

#include "MsgDlg.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

FeedbackProgDlg::FeedbackProgDlg(QWidget* parent)
    : TitleDlg(parent, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint), m_bar(new QProgressBar)
{
    m_bar->setAlignment(Qt::AlignCenter);
    m_bar->setStyleSheet("QProgressBar {background: #f0f0f0; border: none;border-radius: 5px; text-align: center;}"
                         "\t\tQProgressBar::chunk {border-radius: 5px;background: #c2172d;}");
    mainLayout()->setContentsMargins(20, 20, 20, 20);
    mainLayout()->addWidget(m_bar);
    setWindowTitle(TextMgr::text(TI_287_SENDING_FEEDBACK_NOW));
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    connect(ui, SIGNAL(fontSizeChanged(int, int*, QObject*)), this, SLOT(onFontSizeChanged(int)));
    onFontSizeChanged(ui->getFontSize());
}

void FeedbackProgDlg::setProgerss(int percent)
{
    m_bar->setValue(percent);
}

void FeedbackProgDlg::done(int r)
{
    // Accepts pass without asking. A rejection goes through only when the question returns 0.
    if (r == QDialog::Rejected &&
        MsgDlg::question(this, TextMgr::text(TI_377_ARE_YOU_SURE_TO)) != 0)
        return; // "No" or closed: the sending goes on
    TitleDlg::done(r);
}

void FeedbackProgDlg::onFontSizeChanged(int size)
{
    // Small gives a 300 px bar, middle 450 px, and any other size 600 px.
    m_bar->setFixedWidth(size == FS_SMALL ? 300 : size == FS_MIDDLE ? 450 : 600);
}

void FeedbackProgDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(TextMgr::text(TI_287_SENDING_FEEDBACK_NOW));
    TitleDlg::changeEvent(event);
}

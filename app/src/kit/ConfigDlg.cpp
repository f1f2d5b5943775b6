/*
 * Builds the settings dialog frame: a content widget above a right-aligned row of three buttons,
 * both added to the TitleDlg's main layout. The texts come from translate, which runs again on
 * each language change. The resizing that new texts need waits for the next showEvent through
 * m_needAdjust.
 */
#include "ConfigDlg.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "TextMgr.h"

ConfigDlg::ConfigDlg(QWidget* parent)
    : TitleDlg(parent, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_centerWgt(new QWidget),
      m_okBtn(new QPushButton),
      m_cancelBtn(new QPushButton),
      m_saveBtn(new QPushButton)
{
    // The buttons are created empty, so they get their texts before anything sizes them.
    translate();
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(11, 5, 11, 11);
    buttons->setSpacing(10);
    // The stretch in front pushes the buttons to the right edge.
    buttons->addStretch(1);
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_cancelBtn);
    buttons->addWidget(m_saveBtn);
    mainLayout()->addWidget(m_centerWgt);
    mainLayout()->addLayout(buttons);
}

void ConfigDlg::translate()
{
    m_okBtn->setText(TextMgr::text(TI_126_OK));
    m_cancelBtn->setText(TextMgr::text(TI_123_CANCEL));
    m_saveBtn->setText(TextMgr::text(TI_122_SAVE_CONFIGURATION));
}

void ConfigDlg::adjustSize()
{
    m_centerWgt->adjustSize();
    QWidget::adjustSize();
}

void ConfigDlg::showEvent(QShowEvent* event)
{
    // The content is sized first, so the dialog's own size hint sees the content's new size.
    if (m_needAdjust) {
        m_centerWgt->adjustSize();
        QWidget::adjustSize();
        m_needAdjust = false;
    }
    // A dialog closed with the mouse over a button would open with that
    // button still lit.
    for (QPushButton* b : {m_okBtn, m_cancelBtn, m_saveBtn})
        b->setAttribute(Qt::WA_UnderMouse, false);
    QDialog::showEvent(event);
}

void ConfigDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        translate();
        // The sizes are only marked as stale here; while the dialog is hidden, the resizing
        // happens at its next show.
        m_needAdjust = true;
    }
    QWidget::changeEvent(event);
}

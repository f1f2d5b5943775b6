/*
 * Warns that the graphics driver lacks OpenGL 2.1, and lets the user turn the warning off. The
 * constructor builds an icon and message row above a row holding the checkbox and the OK button.
 * Both exec and warnWhenNeeded consult warningWanted, so the dialog opens only when the stored
 * flag is set and the driver reports no 2.1 support. A ticked box clears that flag in the general
 * config.
 */
#include "OglExceptDlg.h"

#include <QCheckBox>
#include <QGLFormat>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ConfigMgr.h"
#include "TextMgr.h"

namespace {

const int kWidth = 640;
const int kMargin = 11;
const int kSpacing = 9;

} // namespace

OglExceptDlg::OglExceptDlg(QWidget* parent)
    : TitleDlg(parent, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_icon(new QLabel),
      m_message(new QLabel),
      m_checkBox(new QCheckBox),
      m_okBtn(new QPushButton)
{
    setWindowTitle(TextMgr::text(TI_31_WARNING));
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    m_icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(iconSize, iconSize));
    m_icon->setFixedSize(iconSize, iconSize);
    m_message->setText(TextMgr::text(TI_365_THE_VGA_CARD_CAN));
    m_message->setWordWrap(true);
    // The dialog takes its layout's size, so its width of 640 comes from the message.
    m_message->setFixedWidth(kWidth - 2 * kMargin - kSpacing - iconSize);
    m_checkBox->setText(TextMgr::text(TI_298_DON_T_SHOW_THIS));
    m_okBtn->setText(TextMgr::text(TI_126_OK));
    connect(m_okBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->setSpacing(kSpacing);
    top->addWidget(m_icon);
    top->addWidget(m_message);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_checkBox);
    bottom->addStretch(1);
    bottom->addWidget(m_okBtn);
    bottom->addStretch(1);
    bottom->addSpacing(m_checkBox->sizeHint().width()); // keeps the button in the middle
    mainLayout()->setSpacing(kSpacing);
    mainLayout()->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    mainLayout()->addLayout(top);
    mainLayout()->addLayout(bottom);
}

namespace {

bool warningWanted()
{
    // True only when the warning is still enabled in the config and the driver's version flags
    // lack OpenGL_Version_2_1.
    return Singleton<ConfigMgr>::instance()->m_showOpenGLExcept &&
           !(QGLFormat::openGLVersionFlags() & QGLFormat::OpenGL_Version_2_1);
}

} // namespace

void OglExceptDlg::warnWhenNeeded()
{
    if (!warningWanted())
        return;
    OglExceptDlg warning;
    warning.exec();
}

int OglExceptDlg::exec()
{
    ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    // Checked again here, so a dialog a caller builds directly also stays shut when it is not
    // wanted.
    if (!warningWanted())
        return 1;
    QDialog::exec();
    // The box is read only after the dialog closes; a ticked box stores the choice at once with
    // syncGeneral.
    if (m_checkBox->isChecked()) {
        cfg->m_showOpenGLExcept = false;
        ConfigMgr::syncGeneral();
    }
    return 1;
}

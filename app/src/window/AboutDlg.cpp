/*
 * Shows the About box. The logo sits beside a column of name, version, rights, web link and
 * change-log link. translate fills the texts from TextMgr, the fixed version and year strings and
 * the build's word size. A font size change resizes the logo. Both translate and a font size
 * change set m_needAdjust, so the dialog is fitted to its content only at the next showEvent, not
 * on every change. The change-log link opens a local text file chosen by language.
 */
#include "AboutDlg.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSysInfo>
#include <QUrl>
#include <QVBoxLayout>

#include "AppUtils.h"
#include "ConfigMgr.h"
#include "MsgDlg.h"
#include "PathMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {

const char* const kVersion = "1.2.3";
const char* const kYears = "2026";

int logoSizeOf(int fontSize)
{
    // Any class other than small or middle gets 128.
    return fontSize == FS_SMALL ? 64 : fontSize == FS_MIDDLE ? 96 : 128;
}

} // namespace

AboutDlg::AboutDlg(QWidget* parent)
    : TitleDlg(parent, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_logo(new QWidget),
      m_nameLbl(new QLabel),
      m_versionLbl(new QLabel),
      m_rightsLbl(new QLabel),
      m_webLbl(new QLabel),
      m_changeLogLbl(new QLabel)
{
    // The border image stretches the logo resource over whatever fixed size the widget is given.
    m_logo->setStyleSheet("border-image:url(:/logo)");
    m_versionLbl->setAlignment(Qt::AlignBottom);
    // The web label opens its link itself. The change-log label does not do this, so its link
    // reaches onShowChangeLogs through linkActivated.
    m_webLbl->setOpenExternalLinks(true);
    translate();

    auto* title = new QHBoxLayout;
    title->addWidget(m_nameLbl);
    title->addSpacing(4);
    title->addWidget(m_versionLbl);
    title->addStretch(1);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(6, 0, 0, 0);
    column->setSpacing(4);
    column->addLayout(title);
    column->addSpacing(4);
    column->addWidget(m_rightsLbl);
    column->addWidget(m_webLbl);
    column->addWidget(m_changeLogLbl);

    auto* outer = new QHBoxLayout;
    outer->setContentsMargins(20, 20, 20, 20);
    outer->addWidget(m_logo);
    outer->addSpacing(10);
    outer->addLayout(column);
    mainLayout()->addLayout(outer);

    connect(Singleton<UiStateMgr>::instance(), SIGNAL(fontSizeChanged(int, int*, QObject*)), this,
            SLOT(onFontSizeChanged(int)));
    connect(m_changeLogLbl, SIGNAL(linkActivated(QString)), this, SLOT(onShowChangeLogs()));
    const int side = logoSizeOf(Singleton<UiStateMgr>::instance()->getFontSize());
    m_logo->setFixedSize(side, side);
    m_needAdjust = true;
}

void AboutDlg::translate()
{
    setWindowTitle(TextMgr::text(TI_7_ABOUT_QUENDRALIX));
    m_nameLbl->setText(QString("<font size=6><b>%1</b></font>").arg(TextMgr::text(TI_8_QUENDRALIX)));
    // On a 64-bit build QSysInfo::WordSize is 64, so the line reads "64" followed by the
    // translated word.
    const QString bits = QString("%1 %2").arg(QSysInfo::WordSize).arg(TextMgr::text(TI_276_BITS));
    m_versionLbl->setText(QString("%1, %2").arg(kVersion, bits));
    m_rightsLbl->setText(
        QString("%1%2 %3").arg(TextMgr::text(TI_1_COPYRIGHT), kYears, TextMgr::text(TI_277_FREE_SOFTWARE_UNDER_THE)));
    m_webLbl->setText(TextMgr::text(TI_3_LINK_SITE));
    // The "#" target only makes the text a link: the label reports activation instead of opening
    // it.
    m_changeLogLbl->setText(QString("<a href = \"#\">%1").arg(TextMgr::text(TI_278_CHANGE_LOGS)));
}

void AboutDlg::onFontSizeChanged(int size)
{
    const int side = logoSizeOf(size);
    m_logo->setFixedSize(side, side);
    m_needAdjust = true;
}

void AboutDlg::onShowChangeLogs()
{
    const QString file = Utils::matchLanFile(Singleton<PathMgr>::instance()->m_docDir, "Quendralix-ChangeLogs-",
                                             Singleton<ConfigMgr>::instance()->m_language, ".txt");
    // A file that is not found (an empty name) and a file that cannot be opened both lead to the
    // same warning, with "TXT" filled into its text.
    if (!file.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        return;
    MsgDlg::warning(this, TextMgr::text(TI_343_FILE_MISSING_OR_CAN).arg("TXT"));
}

void AboutDlg::showEvent(QShowEvent* event)
{
    if (m_needAdjust) {
        // The dialog is sized only when it is shown and only after a change, so several changes in
        // a row cost one fit.
        adjustSize();
        m_needAdjust = false;
    }
    QDialog::showEvent(event);
}

void AboutDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        translate();
        // New texts can change the label widths, so the next show fits the dialog again.
        m_needAdjust = true;
    }
    QWidget::changeEvent(event);
}

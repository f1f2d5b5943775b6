/*
 * Builds the contact dialog as a two-column grid of caption and value labels, one row per Row
 * value, under a bold header. The e-mail address and telephone number are read once from
 * DeploySettings at construction. Every other text comes from TextMgr and is rebuilt by translate.
 * Each show decides anew which rows are visible and resizes the window only when a flag asks for
 * it.
 */
#include "ContactUsDlg.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include "ConfigMgr.h"
#include "DeploySettings.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

ContactUsDlg::ContactUsDlg(QWidget* parent)
    : TitleDlg(parent, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint), m_headerLbl(new QLabel)
{
    // Every label must exist before translate and setupLayout, which fill and place all ROW_COUNT
    // rows.
    for (int i = 0; i < ROW_COUNT; ++i) {
        m_captions[i] = new QLabel;
        m_values[i] = new QLabel;
    }
    // Whatever the deployment file holds is shown as it is written.
    const DeploySettings deploy = DeploySettings::read();
    m_email = deploy.contactEmail.trimmed();
    m_telephone = deploy.contactTelephone.trimmed();
    // Plain text means any markup in the deployment values is shown literally instead of being
    // rendered.
    m_values[EMAIL]->setTextFormat(Qt::PlainText);
    m_values[TELEPHONE]->setTextFormat(Qt::PlainText);
    m_values[EMAIL]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_values[TELEPHONE]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    translate();
    setupLayout();
    // This is a string-based connection: the one-argument slot takes the first of the signal's
    // three arguments, and a signature mismatch is reported only at run time.
    connect(Singleton<UiStateMgr>::instance(), SIGNAL(fontSizeChanged(int, int*, QObject*)), this,
            SLOT(onFontSizeChanged(int)));
    // Only these rows get their texts from TextMgr link entries. Clicking a link emits
    // linkActivated with its address, and onShowUrl opens it with the system handler.
    for (Row row : {WEBSITE, FACEBOOK, YOUTUBE, YOUKU})
        connect(m_values[row], SIGNAL(linkActivated(QString)), this, SLOT(onShowUrl(QString)));
    m_needAdjust = true;
}

void ContactUsDlg::translate()
{
    setWindowTitle(TextMgr::text(TI_32_CONTACT_US));
    m_headerLbl->setText(
        QString("<font size=5><b>%1</b></font>").arg(TextMgr::text(TI_289_QUORANE_USER_SUPPORT_AT)));
    const TextId captions[ROW_COUNT] = {TI_290_WEBSITE,  TI_291_EMAIL,   TI_292_TELEPHONE,
                                        TI_293_FACEBOOK, TI_294_YOUTUBE, TI_295_YOUKU};
    // A colon in every language, Arabic included.
    for (int i = 0; i < ROW_COUNT; ++i)
        m_captions[i]->setText(TextMgr::text(captions[i]) + ":");
    m_values[WEBSITE]->setText(TextMgr::text(TI_3_LINK_SITE));
    m_values[EMAIL]->setText(m_email);
    m_values[TELEPHONE]->setText(m_telephone);
    m_values[FACEBOOK]->setText(TextMgr::text(TI_4_LINK_FACEBOOK));
    m_values[YOUTUBE]->setText(TextMgr::text(TI_5_LINK_YOUTUBE));
    m_values[YOUKU]->setText(TextMgr::text(TI_6_LINK_YOUKU));
}

void ContactUsDlg::setupLayout()
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    // Column 1 takes all extra width, so the captions keep their natural width.
    grid->setColumnStretch(1, 1);
    for (int i = 0; i < ROW_COUNT; ++i) {
        grid->addWidget(m_captions[i], i, 0);
        grid->addWidget(m_values[i], i, 1);
    }
    auto* column = new QVBoxLayout;
    column->setSpacing(15);
    column->setContentsMargins(30, 20, 30, 25);
    column->addWidget(m_headerLbl);
    column->addLayout(grid);
    mainLayout()->addLayout(column);
}

void ContactUsDlg::onFontSizeChanged(int)
{
    m_needAdjust = true;
}

void ContactUsDlg::onShowUrl(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url));
}

void ContactUsDlg::showRow(Row row, bool shown)
{
    m_captions[row]->setVisible(shown);
    m_values[row]->setVisible(shown);
}

void ContactUsDlg::showEvent(QShowEvent* event)
{
    if (m_needAdjust) {
        adjustSize();
        m_needAdjust = false;
    }
    // Example: a language value containing zh_CN shows the website, the e-mail if set, the
    // telephone if set and Youku. Any other language shows the website, the e-mail if set,
    // Facebook and YouTube, and never the telephone.
    const bool china = Singleton<ConfigMgr>::instance()->m_language.contains("zh_CN");
    showRow(WEBSITE, true);
    showRow(EMAIL, !m_email.isEmpty());
    showRow(TELEPHONE, china && !m_telephone.isEmpty());
    showRow(FACEBOOK, !china);
    showRow(YOUTUBE, !china);
    showRow(YOUKU, china);
    QDialog::showEvent(event);
}

void ContactUsDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        translate();
        m_needAdjust = true;
    }
    QWidget::changeEvent(event);
}

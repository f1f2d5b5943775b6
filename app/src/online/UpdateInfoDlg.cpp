/*
 * Builds the update offer: a question icon and text, the buttons, and the change log as escaped
 * rich text in a fixed-size scroll area. The constructor converts the caller's intro in place.
 * "Yes" accepts, "No" rejects, and "Skip" saves the version to the configuration and then rejects.
 */
#include "UpdateInfoDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include "ConfigMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

QString UpdateInfoDlg::introHtml(const QString& intro)
{
    // Escaping comes first, so only the "<br/>" inserted afterwards is markup. CR LF becomes one
    // LF first, so "a\r\nb" gives one break, not two.
    QString text = intro.toHtmlEscaped();
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    text.replace('\n', "<br/>");
    return text;
}

UpdateInfoDlg::UpdateInfoDlg(QWidget* parent, QString& intro, const QString& ver)
    : TitleDlg(parent, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_ver(ver),
      m_iconLabel(new QLabel),
      m_textLabel(new QLabel(TextMgr::text(TI_360_A_NEW_VERSION_OF))),
      m_yesBtn(new QPushButton(TextMgr::text(TI_268_YES))),
      m_noBtn(new QPushButton(TextMgr::text(TI_269_NO))),
      m_skipBtn(new QPushButton(TextMgr::text(TI_130_SKIP_THIS_VERSION))),
      m_scrollArea(new QScrollArea)
{
    setWindowTitle(TextMgr::text(TI_10_CHECK_FOR_UPDATES));

    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    m_iconLabel->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(iconSize));
    m_iconLabel->setFixedSize(iconSize, iconSize);
    m_textLabel->setWordWrap(true);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(11, 11, 11, 11);
    auto* top = new QHBoxLayout;
    top->addWidget(m_iconLabel);
    top->addSpacing(6);
    top->addWidget(m_textLabel);
    body->addLayout(top);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_noBtn);
    buttons->addWidget(m_yesBtn);
    if (!m_ver.isEmpty())
        buttons->addWidget(m_skipBtn);
    else
        m_skipBtn->hide();
    body->addLayout(buttons);
    body->addSpacing(2);
    body->addWidget(m_scrollArea);
    mainLayout()->addLayout(body);

    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    // The scroll area is 640×375 unless the font is small, in which case it is 480×250.
    if (ui->getFontSize() != FS_SMALL)
        m_scrollArea->setFixedSize(640, 375);
    else
        m_scrollArea->setFixedSize(480, 250);

    intro = introHtml(intro);
    // The line height is one and a half times the first font pixel size. For example, 12 gives
    // 18px.
    auto* log = new QLabel(QString("<p style='line-height:%1px'>%2</p>").arg(ui->getFontPixels()[0] * 3 / 2).arg(intro));
    log->setTextFormat(Qt::RichText);
    log->setTextInteractionFlags(Qt::NoTextInteraction);
    log->setOpenExternalLinks(false);
    log->setAlignment(Qt::AlignTop);
    log->setWordWrap(true);
    // The label takes the viewport's width because the horizontal bar is off. Its minimum height
    // fills the viewport even when the log is short.
    const QSize viewport = m_scrollArea->maximumViewportSize();
    log->setFixedWidth(viewport.width());
    log->setMinimumHeight(viewport.height());
    log->setStyleSheet("background-color:#D3D3D3;padding:4px;");
    m_scrollArea->setWidget(log);

    connect(m_yesBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_noBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_skipBtn, &QPushButton::clicked, this, &UpdateInfoDlg::onSkipVersion);
}

// The skipped version is saved to the configuration at once, and the dialog then rejects, so the
// caller treats it like "No".
void UpdateInfoDlg::onSkipVersion()
{
    Singleton<ConfigMgr>::instance()->m_imaginaryVer = m_ver;
    ConfigMgr::syncGeneral();
    reject();
}

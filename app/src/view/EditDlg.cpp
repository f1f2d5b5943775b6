/*
 * Builds the panel once: a title row, a stacked pair of pages (the hint and the controls) and the
 * default button, then sizes it for the current font class. Subclasses install their layout with
 * setConcentLayout and switch pages with setContentVisible. Language changes reset the hint and
 * button texts. Font changes restyle the title and hint and choose a base size. Every layout
 * request refits the panel's fixed size to the larger of that base size and the layout's hint.
 */
#include "EditDlg.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {
UiStateMgr* uiState() { return Singleton<UiStateMgr>::instance(); }
} // namespace

EditDlg::EditDlg(TextId defBtnTextId)
    : OverlayDlg(QColor(0, 0, 0, 51), true),
      m_closeBtn(24, 24, ":/menu-close", ":/menu-closePress", ":/menu-closeHover", ""),
      m_defBtnTextId(defBtnTextId)
{
    m_tipLbl.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_tipLbl.setWordWrap(true);
    // Return in a field must not press the panel's buttons.
    m_defBtn.setAutoDefault(false);
    // This needs m_defBtnTextId, which the initializer list has already set.
    translate();
    m_defBtn.hide();

    auto* title = new QHBoxLayout;
    title->addWidget(&m_titleLbl);
    title->addStretch(1);
    title->addWidget(&m_closeBtn);

    auto* tip = new QVBoxLayout(&m_tipWgt);
    tip->addStretch(2);
    tip->addWidget(&m_tipLbl);
    tip->addStretch(4);

    // The stacked layout takes its pages only once it belongs to the panel:
    // a page it showed before would open as a window of its own for a moment.
    m_stackedLayout = new QStackedLayout;
    auto* main = new QVBoxLayout(this);
    main->addLayout(title);
    main->addSpacerItem(new QSpacerItem(0, 20, QSizePolicy::Minimum, QSizePolicy::Minimum));
    main->addLayout(m_stackedLayout);
    // The hint page is added first, so it stays the current page until setContentVisible(true) is
    // called.
    m_stackedLayout->addWidget(&m_tipWgt);
    m_stackedLayout->addWidget(&m_contentWgt);
    main->addWidget(&m_defBtn, 0, Qt::AlignRight);

    connect(&m_closeBtn, &ImgPushBtn::clicked, this, &EditDlg::accept);
    connect(&m_defBtn, &QPushButton::clicked, this, &EditDlg::defBtnClicked);
    // The string-based connect drops the signal's third argument, since the slot takes only the
    // first two.
    connect(uiState(), SIGNAL(fontSizeChanged(int, int*, QObject*)), this, SLOT(onFontSizeChanged(int, int*)));
    onFontSizeChanged(uiState()->getFontSize(), uiState()->m_fontPixels);
}

void EditDlg::setTitle(const QString& title)
{
    m_titleLbl.setText(title);
}

void EditDlg::setConcentLayout(QLayout* layout)
{
    layout->setContentsMargins(0, 0, 0, 0);
    m_contentWgt.setLayout(layout);
}

void EditDlg::setContentVisible(bool visible)
{
    m_stackedLayout->setCurrentWidget(visible ? &m_contentWgt : &m_tipWgt);
    m_defBtn.setVisible(visible);
}

bool EditDlg::isContentVisible() const
{
    return m_stackedLayout->currentWidget() == &m_contentWgt;
}

QHBoxLayout* EditDlg::createSpacerLblChkLayout(QCheckBox* chk, QLabel* lbl)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 2, 0, 0);
    QPalette pal = lbl->palette();
    // Transparent text keeps the label's width but hides its words.
    pal.setColor(QPalette::All, QPalette::WindowText, Qt::transparent);
    lbl->setPalette(pal);
    row->addWidget(lbl);
    row->addWidget(chk);
    row->addStretch(1);
    return row;
}

void EditDlg::setTipText(int pixel)
{
    // The line height is one and a half times the text size in integer pixels: 14 gives 21, 15
    // gives 22.
    m_tipLbl.setText(QStringLiteral("<style>p{line-height:%1px}</style><p>%2</p>")
                         .arg(pixel * 3 / 2)
                         .arg(TextMgr::text(TI_302_NO_MODELS_SELECTED_SELECT)));
}

void EditDlg::translate()
{
    setTipText(uiState()->m_fontPixels[0]);
    m_defBtn.setText(TextMgr::text(m_defBtnTextId));
}

void EditDlg::onFontSizeChanged(int sizeClass, int* pixels)
{
    m_titleLbl.setStyleSheet(QStringLiteral("font-size:%1px").arg(pixels[2]));
    setTipText(pixels[0]);
    // The middle sizes are 1.5 times the small ones, and the large sizes are twice the small ones.
    switch (sizeClass) {
    case FS_SMALL:
        m_closeBtn.setFixedSize(24, 24);
        m_baseSize = QSize(254, 320);
        break;
    case FS_MIDDLE:
        m_closeBtn.setFixedSize(36, 36);
        m_baseSize = QSize(381, 480);
        break;
    default:
        m_closeBtn.setFixedSize(48, 48);
        m_baseSize = QSize(508, 640);
        break;
    }
    fitContents();
}

void EditDlg::fitContents()
{
    // expandedTo takes the larger value in each dimension: a base of 254x320 with a hint of
    // 300x280 gives 300x320.
    const QSize size = layout() ? m_baseSize.expandedTo(layout()->sizeHint()) : m_baseSize;
    // A repeated request for the same size does nothing.
    if (size != minimumSize() || size != maximumSize())
        setFixedSize(size);
}

bool EditDlg::event(QEvent* event)
{
    const bool handled = OverlayDlg::event(event);
    // A child's words changed (language, font): its layout has taken the
    // new sizes by now.
    if (event->type() == QEvent::LayoutRequest)
        fitContents();
    return handled;
}

void EditDlg::reject()
{
    accept();
}

void EditDlg::mousePressEvent(QMouseEvent* event)
{
    // The press is accepted after the base handler, so it stops here instead of passing to the
    // parent.
    QWidget::mousePressEvent(event);
    event->accept();
}

void EditDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    QWidget::changeEvent(event);
}

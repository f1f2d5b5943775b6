/*
 * Shows one tour page as a picture with buttons over it. translate finds the picture for the
 * current language, reads only its size and crops that size by m_cropTop. onFontSizeChanged then
 * fixes the widget at that size times the font scale. The picture itself is decoded lazily by
 * pixmap() when the page is first painted, and is decoded again only after translate picks another
 * file. Next and Close report the page to go to through indexChanged.
 */
#include "WizardWgt.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QImageReader>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

#include "AppUtils.h"
#include "ConfigMgr.h"
#include "PathMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {

// The size at the font size class's scale, each side rounded.
QSize scaled(const QSize& s, double factor)
{
    // Each side is rounded to the nearest integer, so a width of 101 at scale 1.5 gives
    // lround(151.5) = 152.
    return QSize(int(std::lround(s.width() * factor)), int(std::lround(s.height() * factor)));
}

} // namespace

WizardWgt::WizardWgt(int index, int cropTop) : m_index(index), m_cropTop(cropTop)
{
    translate();
    setupLayout();
    connectEvent();
    onFontSizeChanged(Singleton<UiStateMgr>::instance()->getFontSize());
}

void WizardWgt::translate()
{
    // The file is searched in the data folder's "wizard" folder by the page's number followed by
    // "_", the configured language and ".png".
    const QString path =
        Utils::matchLanFile(Utils::joinPath(Singleton<PathMgr>::instance()->m_dataDir, QStringLiteral("wizard")),
                            QStringLiteral("%1_").arg(m_index), Singleton<ConfigMgr>::instance()->m_language,
                            QStringLiteral(".png"));
    if (path != m_imgPath) {
        // Only the size now, from the picture's header.
        const QSize whole = QImageReader(path).size();
        // With cropTop 17, a 400 × 300 picture is laid out as 400 × 283.
        const QSize cropped(whole.width(), whole.height() - m_cropTop);
        // A picture that cannot be read leaves the page empty at its first
        // size, so that its buttons stay where they can be clicked.
        m_imgSize = whole.isValid() && !cropped.isEmpty() ? cropped : QSize(100, 100);
        // The old picture is dropped, so the next paint decodes the new file.
        m_pixmap = QPixmap();
        m_decoded = false;
        m_imgPath = path;
        // The widget's fixed size is updated to the new picture at once.
        onFontSizeChanged(Singleton<UiStateMgr>::instance()->getFontSize());
    }
    m_nextBtn.setText(TextMgr::text(TI_125_CONTINUE));
}

void WizardWgt::setupLayout()
{
    auto* top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(&m_closeBtn);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(&m_nextBtn);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addStretch(1);
    column->addLayout(bottom);
    m_nextBtn.setVisible(m_index != 3);
}

void WizardWgt::connectEvent()
{
    connect(&m_nextBtn, SIGNAL(clicked()), this, SLOT(onBtnClicked()));
    connect(&m_closeBtn, SIGNAL(clicked()), this, SLOT(onBtnClicked()));
    connect(Singleton<UiStateMgr>::instance(), SIGNAL(fontSizeChanged(int, int*, QObject*)), this,
            SLOT(onFontSizeChanged(int)));
}

void WizardWgt::onBtnClicked()
{
    // Next moves to (index + 1) % 4, so page 1 goes to 2 and page 2 goes to 3. Close always goes
    // to 0, which hides the tour.
    if (sender() == &m_nextBtn)
        emit indexChanged((m_index + 1) % 4);
    else if (sender() == &m_closeBtn)
        emit indexChanged(0);
}

void WizardWgt::onFontSizeChanged(int sizeClass)
{
    // Any class other than small or middle takes the largest row: a 48 px close button and the
    // picture size doubled.
    if (sizeClass == FS_SMALL) {
        m_closeBtn.setFixedSize(24, 24);
        setFixedSize(m_imgSize);
    } else if (sizeClass == FS_MIDDLE) {
        m_closeBtn.setFixedSize(36, 36);
        setFixedSize(scaled(m_imgSize, 1.5));
    } else {
        m_closeBtn.setFixedSize(48, 48);
        setFixedSize(scaled(m_imgSize, 2.0));
    }
}

void WizardWgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    QWidget::changeEvent(event);
}

void WizardWgt::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is stretched over the whole widget, which is usually the picture scaled up, so
    // smooth scaling is turned on.
    painter.drawPixmap(rect(), pixmap());
}

const QPixmap& WizardWgt::pixmap() const
{
    if (!m_decoded) {
        QPixmap pix(m_imgPath);
        // Cropping happens only when the picture decoded and rows are to be cut. If cropTop is not
        // less than the height, the result is null and the page paints nothing.
        if (!pix.isNull() && m_cropTop != 0)
            pix = m_cropTop < pix.height() ? pix.copy(0, m_cropTop, pix.width(), pix.height() - m_cropTop) : QPixmap();
        m_pixmap = pix;
        m_decoded = true;
    }
    return m_pixmap;
}

/*
 * Shows one advertisement as a picture filling a frameless window, with a close button in the
 * top-right corner and an optional "don't show" box. exec stores the item and sets the box from
 * ConfigMgr's disabled list. It then calls translate, which picks the link and picture for the
 * language through matchLanLoc, loads the picture and sizes the window through adjustWndSize. Only
 * when both link and picture exist does exec record the show time, save it and run modally. A
 * press opens the link, and the box edits the disabled list, which is saved at once.
 */
#include "AdDlg.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QUrl>
#include <QVBoxLayout>

#include "AppUtils.h"
#include "ConfigMgr.h"
#include "HttpFetch.h"
#include "ImgPushBtn.h"
#include "PathMgr.h"
#include "TextMgr.h"
#include "TitleDlg.h"
#include "UiStateMgr.h"

namespace {

// At most this many disabled ids are kept; the oldest are dropped first.
constexpr int kMaxDisabled = 15;

} // namespace

AdDlg::AdDlg(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint),
      m_closeBtn(new ImgPushBtn(40, 40, ":/ad-close", ":/ad-closePress", ":/ad-closePress", QString())),
      m_checkBox(new QCheckBox)
{
    // mouseMoveEvent then runs without a pressed button, so the cursor can change on hover.
    setMouseTracking(true);
    // The close button is not in the layout; adjustWndSize places it by hand.
    m_closeBtn->setParent(this);
    m_checkBox->setStyleSheet("background-color: whitesmoke; color: dimgray;");
    auto* layout = new QVBoxLayout(this);
    // The stretch pushes the box to the bottom-right corner.
    layout->addStretch();
    layout->addWidget(m_checkBox, 0, Qt::AlignRight);
    connect(m_closeBtn, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_checkBox, &QCheckBox::stateChanged, this, &AdDlg::onDisableChanged);
    connect(Singleton<UiStateMgr>::instance(), SIGNAL(fontSizeChanged(int, int*, QObject*)), this,
            SLOT(adjustWndSize(int, int*)));
}

bool AdDlg::matchLanLoc(const AdItem& item, QString& url, QString& img)
{
    const QString lan = Singleton<ConfigMgr>::instance()->m_language;
    // For example, the language "de_DE" looks up "url_de_DE", then "url_en_US", else gives an
    // empty string. Any casing of "none" means no advertisement in that language.
    url = item.urls.value("url_" + lan, item.urls.value("url_en_US"));
    if (url.compare("none", Qt::CaseInsensitive) == 0)
        return false;
    img = item.imgs.value("img_" + lan, item.imgs.value("img_en_US"));
    return !img.isEmpty();
}

void AdDlg::translate()
{
    QString img;
    m_url.clear();
    m_pixmap = QPixmap();
    if (matchLanLoc(m_item, m_url, img)) {
        const QString path = Utils::joinPath(Singleton<PathMgr>::instance()->m_adDir, img);
        // The picture came from a server: one that would not fit in memory
        // (or does not decode) is not shown.
        QImageReader reader(path);
        const QSize size = reader.size();
        // The size comes from the header before any decoding. The qint64 product avoids int
        // overflow: 50000×50000 is 2.5e9.
        if (size.isValid() && qint64(size.width()) * size.height() <= kMaxPixels)
            m_pixmap = QPixmap::fromImageReader(&reader);
    }
    // The window size is worked out again for the picture just loaded, at the present font size.
    adjustWndSize(Singleton<UiStateMgr>::instance()->getFontSize(), nullptr);
    m_checkBox->setText(TextMgr::text(TI_298_DON_T_SHOW_THIS));
}

int AdDlg::exec(const AdItem& item)
{
    m_item = item;
    // With signals blocked, setting the box from the saved list does not call onDisableChanged.
    m_checkBox->blockSignals(true);
    m_checkBox->setChecked(Singleton<ConfigMgr>::instance()->m_disabledList.contains(item.id));
    m_checkBox->blockSignals(false);
    m_checkBox->setVisible(item.canDisable);
    translate();
    // Returning here does not record a show, so the item stays eligible.
    if (m_url.isEmpty() || m_pixmap.isNull())
        return 0;
    ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    // getShowItem compares this time with the item's showInterval.
    cfg->m_lastShowTimeMap.insert(item.id, QDateTime::currentDateTime());
    ConfigMgr::syncAd();
    return QDialog::exec();
}

void AdDlg::adjustWndSize(int size, int*)
{
    QSize wnd(400, 300);
    // The screen is the parent's, else the primary one, else a fixed 1920×1080 area.
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    QRect ref = parentWidget() ? parentWidget()->geometry() : available;
    if (!m_pixmap.isNull()) {
        const int dx = ref.width() / 50;
        const int dy = ref.height() / 50;
        ref.adjust(dx, dy, -dx, -dy);
        // The area is inset by 2% per side. For example, a 1000×800 parent gives 960×768, and a
        // 1200×600 picture then scales to 960×480.
        wnd = m_pixmap.size().scaled(ref.size(), Qt::KeepAspectRatio);
    }
    const int button = size == FS_SMALL ? 40 : size == FS_MIDDLE ? 60 : 80;
    m_closeBtn->setFixedSize(button, button);
    setFixedSize(wnd);
    // The window is centred on the inset parent rectangle when it lies wholly on the screen,
    // otherwise on the available area.
    const QRect centreOn = available.contains(ref) ? ref : available;
    move(centreOn.x() + (centreOn.width() - wnd.width()) / 2, centreOn.y() + (centreOn.height() - wnd.height()) / 2);
    m_closeBtn->move(wnd.width() - button, 0);
}

void AdDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is stretched to the whole dialog, whose size already keeps its aspect ratio.
    p.drawPixmap(rect(), m_pixmap);
}

void AdDlg::mousePressEvent(QMouseEvent* event)
{
    // Only a web page: the description comes from a server.
    const QUrl url(m_url);
    // Presses on child widgets go to them, so this covers the picture area only.
    if (HttpFetch::isWebAddress(url))
        QDesktopServices::openUrl(url);
    QDialog::mousePressEvent(event);
}

void AdDlg::mouseMoveEvent(QMouseEvent* event)
{
    // The cursor is an arrow over the visible box and a pointing hand everywhere else.
    const bool overBox = m_checkBox->isVisible() && m_checkBox->geometry().contains(event->pos());
    setCursor(overBox ? Qt::ArrowCursor : Qt::PointingHandCursor);
    QDialog::mouseMoveEvent(event);
}

void AdDlg::onDisableChanged(int state)
{
    ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    if (state == Qt::Checked) {
        // For example, a 16th id pushes out the first one appended.
        cfg->m_disabledList.append(m_item.id);
        while (cfg->m_disabledList.size() > kMaxDisabled) cfg->m_disabledList.removeFirst();
    } else {
        // Only the first entry equal to this id is removed.
        cfg->m_disabledList.removeOne(m_item.id);
    }
    ConfigMgr::syncAd();
}

void AdDlg::showEvent(QShowEvent* event)
{
    // The base show comes first, then the focus is placed.
    QDialog::showEvent(event);
    // No field and no default button: the keys stay with the window, never
    // with its close button.
    if (!event->spontaneous())
        focusOpeningField(this);
}

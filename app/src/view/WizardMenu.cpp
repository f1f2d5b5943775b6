/*
 * Holds the tour as four stacked pages. Page 0 is empty and stands for the hidden tour, and pages
 * 1 to 3 each place one WizardWgt with a spacer and stretches. The widgets' indexChanged signals
 * drive setCurrentIndex, which switches the page at once and queues the change of visibility. A
 * font size change resizes the spacers and the widgets' margins together and invalidates the page
 * layouts. paintEvent draws the marking box from the button rectangles that the overlay reports.
 */
#include "WizardMenu.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "OverlayMenu.h"
#include "UiStateMgr.h"

WizardMenu::WizardMenu(QMenuBar* menuBar, OverlayMenu* overlay)
    : QStackedWidget(nullptr), m_menuBar(menuBar), m_overlay(overlay)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(0.99);
    addWidget(&m_page0);
    addWidget(&m_page1);
    addWidget(&m_page2);
    addWidget(&m_page3);
    setupLayout();
    connectEvent();
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    onFontSizeChanged(ui->getFontSize(), ui->m_fontPixels);
    // The hide is queued, and the base class's setCurrentIndex below is called directly, so the
    // constructor queues only this one visibility change.
    QMetaObject::invokeMethod(this, "setVisible", Qt::QueuedConnection, Q_ARG(bool, false));
    QStackedWidget::setCurrentIndex(0);
}

// Page 0 and any index outside 1 to 3 give null.
WizardWgt* WizardMenu::pageWgt(int index)
{
    switch (index) {
    case 1: return &m_page1Wgt;
    case 2: return &m_page2Wgt;
    case 3: return &m_page3Wgt;
    default: return nullptr;
    }
}

void WizardMenu::setupLayout()
{
    // The starting sizes are those of the FS_SMALL row in onFontSizeChanged (75 here, 96 for page
    // 2). The constructor's call to onFontSizeChanged then sets the sizes for the current class.
    m_page1Spacer = new QSpacerItem(75, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto* row1 = new QHBoxLayout;
    row1->setContentsMargins(0, 0, 0, 0);
    row1->addItem(m_page1Spacer);
    row1->addWidget(&m_page1Wgt);
    row1->addStretch(1);
    // Page 1 places its widget at the left edge, after the spacer's width, and centres it
    // vertically between two stretches.
    auto* page1 = new QVBoxLayout(&m_page1);
    page1->setContentsMargins(0, 0, 0, 0);
    page1->addStretch(1);
    page1->addLayout(row1);
    page1->addStretch(1);

    // Pages 2 and 3: centred, the spacer's height below the top edge.
    auto column = [](QWidget* page, QSpacerItem* spacer, QWidget* wgt) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch();
        row->addWidget(wgt);
        row->addStretch();
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addItem(spacer);
        layout->addLayout(row);
        layout->addStretch(1);
    };
    m_page2Spacer = new QSpacerItem(0, 96, QSizePolicy::Minimum, QSizePolicy::Minimum);
    column(&m_page2, m_page2Spacer, &m_page2Wgt);
    m_page3Spacer = new QSpacerItem(0, m_page3Top, QSizePolicy::Minimum, QSizePolicy::Minimum);
    column(&m_page3, m_page3Spacer, &m_page3Wgt);
    // Page 0 gets an empty layout and no widget. Showing it hides the tour, so nothing on it is
    // ever seen.
    m_page0.setLayout(new QVBoxLayout);
    m_page0.layout()->setContentsMargins(0, 0, 0, 0);
}

void WizardMenu::connectEvent()
{
    // Each page's Next and Close buttons land in this class's own setCurrentIndex, not the base
    // slot, so every page change also sets visibility.
    for (WizardWgt* w : {&m_page1Wgt, &m_page2Wgt, &m_page3Wgt})
        connect(w, SIGNAL(indexChanged(int)), this, SLOT(setCurrentIndex(int)));
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    // The signal's third argument is dropped: Qt lets a slot take fewer trailing arguments than
    // the signal sends.
    connect(ui, SIGNAL(fontSizeChanged(int, int*, QObject*)), this, SLOT(onFontSizeChanged(int, int*)));
    connect(ui, SIGNAL(machineIdChanged(int, QObject*)), this, SLOT(onTexPosChanged()), Qt::QueuedConnection);
}

void WizardMenu::setCurrentIndex(int index)
{
    // The page changes at once, but visibility changes only when the event loop runs. For example,
    // Close emits 0: page 0 becomes current right away, and the hide follows.
    QMetaObject::invokeMethod(this, "setVisible", Qt::QueuedConnection, Q_ARG(bool, index != 0));
    QStackedWidget::setCurrentIndex(index);
}

void WizardMenu::onFontSizeChanged(int sizeClass, int* pixels)
{
    // Only the first entry of the pixel array is read, and it sets the font size for every child
    // widget.
    setStyleSheet(QStringLiteral("QWidget{font-size:%1px;}").arg(pixels[0]));
    struct Row {
        int page1Width, page2Height, page3Height;
        int side, page2Top, page3Top;
    };
    Row r;
    // For FS_MIDDLE with m_page3Top 64 and m_page3Margin 9, the spacer becomes int(76.8) = 76 high
    // and the top margin int(13.5) = 13. Any class other than small or middle takes the last row,
    // where the spacer is int(89.6) = 89 and the top margin 18.
    if (sizeClass == FS_SMALL)
        r = {75, 96, m_page3Top, 9, 34, m_page3Margin};
    else if (sizeClass == FS_MIDDLE)
        r = {105, 130, int(m_page3Top * 1.2), 14, 51, int(m_page3Margin * 1.5)};
    else
        r = {145, 170, int(m_page3Top * 1.4), 18, 68, m_page3Margin * 2};
    m_page1Spacer->changeSize(r.page1Width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_page2Spacer->changeSize(0, r.page2Height, QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_page3Spacer->changeSize(0, r.page3Height, QSizePolicy::Minimum, QSizePolicy::Minimum);
    // These margins set the picture's edges to the close and Continue buttons. Pages 2 and 3 use a
    // larger top margin than their side margins.
    m_page1Wgt.layout()->setContentsMargins(r.side, r.side, r.side, r.side);
    m_page2Wgt.layout()->setContentsMargins(r.side, r.page2Top, r.side, r.side);
    m_page3Wgt.layout()->setContentsMargins(r.side, r.page3Top, r.side, r.side);
    // Changing a spacer's size takes effect only after its layout is invalidated.
    for (QWidget* page : {&m_page1, &m_page2, &m_page3})
        page->layout()->invalidate();
    QMetaObject::invokeMethod(this, "onTexPosChanged", Qt::QueuedConnection);
}

void WizardMenu::onTexPosChanged() {}

QRect WizardMenu::markRect() const
{
    // The box reaches beyond the overlay's buttons by 8 px at the small font size class and by 12
    // px otherwise.
    const int d = Singleton<UiStateMgr>::instance()->getFontSize() == FS_SMALL ? 8 : 12;
    // The overlay covers the same area as the wizard, from the same origin.
    if (currentIndex() == 1) {
        const QRect r = m_overlay->getLeftBtnsRect();
        // On page 1 the box extends d above and below the buttons. For example, with d = 8, a
        // rectangle from y 100 to 300 becomes y 92 to 308.
        return r.isEmpty() ? QRect() : r.adjusted(0, -d, 0, d);
    }
    if (currentIndex() == 2) {
        const QRect r = m_overlay->getTopBtnsRect();
        // On page 2 the box is raised by d and grows by 1.75·d. With d = 12 and a height of 40,
        // the height becomes int(21 + 40) = 61, so the box reaches 9 px below the buttons.
        return r.isEmpty() ? QRect() : QRect(r.left(), r.top() - d, r.width(), int(d * 1.75 + r.height()));
    }
    return QRect();
}

void WizardMenu::paintEvent(QPaintEvent*)
{
    const QRect box = markRect();
    // An empty box draws nothing. The page's own content is drawn by its child widgets.
    if (box.isEmpty())
        return;
    QPainter painter(this);
    // The outline is dark and opaque, and the fill is grey at an alpha of 96 out of 255.
    painter.setPen(QColor(34, 34, 34, 255));
    painter.setBrush(QBrush(QColor(127, 127, 127, 96), Qt::SolidPattern));
    painter.drawRect(box);
}

void WizardMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        QMetaObject::invokeMethod(this, "onTexPosChanged", Qt::QueuedConnection);
    QStackedWidget::changeEvent(event);
}

void WizardMenu::mousePressEvent(QMouseEvent* event)
{
    QStackedWidget::mousePressEvent(event);
    // QWidget's default handler ignores the event, so it is accepted afterwards to keep it from
    // reaching the parent.
    event->accept();
}

void WizardMenu::mouseReleaseEvent(QMouseEvent* event)
{
    QStackedWidget::mouseReleaseEvent(event);
    event->accept();
}

void WizardMenu::wheelEvent(QWheelEvent* event)
{
    QStackedWidget::wheelEvent(event);
    event->accept();
}

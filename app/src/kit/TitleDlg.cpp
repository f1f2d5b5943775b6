/*
 * Gives every dialog a title bar over a content layout, with a painted white body and a focus rule
 * for when it opens. The constructor stacks the title bar above m_mainLayout in a fixed-size outer
 * layout, and passes font-size changes from UiStateMgr to the title bar. event() re-fits the bar's
 * width on each layout request, then places the focus after each show that the window system did
 * not start. resizeEvent rebuilds the outline path that paintEvent fills. openingFocus scans the
 * focus chain in three passes of falling priority.
 */
#include "TitleDlg.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "TitleBar.h"
#include "UiStateMgr.h"

namespace {

bool takesTabFocus(const QWidget* w, const QWidget* dialog)
{
    // A widget counts only if it is enabled, visible inside the dialog and takes Tab focus.
    // isVisibleTo lets it count before the dialog itself is shown.
    return w->isEnabled() && w->isVisibleTo(dialog) && (w->focusPolicy() & Qt::TabFocus);
}

bool isInputField(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

} // namespace

QWidget* openingFocus(QWidget* dialog)
{
    // The focus chain in tab order, within the dialog (a child window such
    // as a combo box's list has a chain of its own).
    QList<QWidget*> chain;
    // The chain is circular, so the walk ends when it comes back to the dialog, or on null.
    for (QWidget* w = dialog->nextInFocusChain(); w && w != dialog; w = w->nextInFocusChain()) {
        if (w->window() == dialog && takesTabFocus(w, dialog))
            chain << w;
    }
    // The three passes set the order. For example, a dialog with a line edit and a default OK
    // button gives the focus to the line edit.
    for (QWidget* w : chain) {
        if (isInputField(w))
            return w;
    }
    for (QWidget* w : chain) {
        auto* b = qobject_cast<QPushButton*>(w);
        if (b && b->isDefault())
            return b;
    }
    for (QWidget* w : chain) {
        auto* b = qobject_cast<QPushButton*>(w);
        if (b && b->autoDefault())
            return b;
    }
    return dialog;
}

void focusOpeningField(QWidget* dialog)
{
    QWidget* target = openingFocus(dialog);
    // An auto-default button given the focus becomes the default, as Qt
    // would make it when the dialog shows.
    target->setFocus(Qt::OtherFocusReason);
}

TitleDlg::TitleDlg(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags | Qt::FramelessWindowHint),
      m_titleBar(new TitleBar(true, this)),
      m_mainLayout(new QVBoxLayout)
{
    // The title bar sees each of the dialog's events before the dialog does.
    installEventFilter(m_titleBar);
    // Only what paintEvent draws is opaque, so the window shows through outside the path.
    setAttribute(Qt::WA_TranslucentBackground);
    m_titleBar->showLogo(false);
    m_titleBar->setTitleFontSize(16);

    auto* outer = new QVBoxLayout(this);
    // The dialog's size follows the layout's size hint and cannot be dragged to another size.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_titleBar);
    outer->addLayout(m_mainLayout);

    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    connect(ui, SIGNAL(fontSizeChanged(int, int*, QObject*)), this, SLOT(onFontSizeChanged(int, int*)));
    // This replaces the 16 set above with the user's present title size.
    m_titleBar->setTitleFontSize(ui->getFontPixels()[0]);
}

void TitleDlg::setWindowFlags(Qt::WindowFlags flags)
{
    // QWidget::setWindowFlags is not virtual, so only calls made through TitleDlg keep the
    // frameless hint.
    QDialog::setWindowFlags(flags | Qt::FramelessWindowHint);
    m_titleBar->updateWindowFlags();
}

void TitleDlg::onFontSizeChanged(int, int* pixels)
{
    m_titleBar->setTitleFontSize(pixels[0]);
}

bool TitleDlg::event(QEvent* event)
{
    // A new title or title font: before the layout sizes the dialog to it.
    if (event->type() == QEvent::LayoutRequest)
        fitTitleBar();
    // QDialog::event calls showEvent first, so any focus a subclass sets there is replaced
    // afterwards. A spontaneous show, such as restoring a minimised window, leaves the focus
    // alone.
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::Show && !event->spontaneous())
        focusOpeningField(this);
    return handled;
}

void TitleDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(192, 192, 192), 1, Qt::SolidLine));
    p.setBrush(Qt::white);
    // Before the first resize there is no path yet, so it is built here.
    if (m_path.isEmpty())
        buildPath();
    p.drawPath(m_path);
}

void TitleDlg::resizeEvent(QResizeEvent*)
{
    fitTitleBar();
    buildPath();
}

// For example, a 300-pixel dialog whose title needs 360 gets a bar fixed at 360.
void TitleDlg::fitTitleBar()
{
    // The bar spans the dialog; a title wider than the contents widens both
    // rather than being cut.
    m_titleBar->setFixedWidth(std::max(width(), m_titleBar->sizeHint().width()));
}

void TitleDlg::buildPath()
{
    const qreal w = width();
    const qreal h = height();
    const qreal t = m_titleBar->height();
    QPainterPath path;
    // The outline starts one pixel above the bar's bottom edge and covers only the body below the
    // bar.
    path.moveTo(0, t - 1);
    path.lineTo(0, h - 8);
    // Each corner arc has a radius of 6 (a 12×12 box). The right and bottom edges sit at w-2 and
    // h-2, so a 400×300 dialog has its bottom at y=298 and its right side at x=398.
    path.arcTo(QRectF(0, h - 14, 12, 12), 180, 90);
    path.lineTo(w - 8, h - 2);
    path.arcTo(QRectF(w - 14, h - 14, 12, 12), 270, 90);
    path.lineTo(w - 2, t - 1);
    path.lineTo(0, t - 1);
    m_path = path;
}

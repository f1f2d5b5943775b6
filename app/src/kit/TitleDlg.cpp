#include "TitleDlg.h"

#include <QPainter>
#include <QVBoxLayout>

#include "TitleBar.h"
#include "UiStateMgr.h"

TitleDlg::TitleDlg(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags | Qt::FramelessWindowHint),
      m_titleBar(new TitleBar(true, this)),
      m_mainLayout(new QVBoxLayout)
{
    installEventFilter(m_titleBar);
    setAttribute(Qt::WA_TranslucentBackground);
    m_titleBar->showLogo(false);
    m_titleBar->setTitleFontSize(16);

    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_titleBar);
    outer->addLayout(m_mainLayout);

    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    connect(ui, SIGNAL(fontSizeChanged(int, int*, QObject*)), this, SLOT(onFontSizeChanged(int, int*)));
    m_titleBar->setTitleFontSize(ui->getFontPixels()[0]);
}

void TitleDlg::setWindowFlags(Qt::WindowFlags flags)
{
    QDialog::setWindowFlags(flags | Qt::FramelessWindowHint);
    m_titleBar->updateWindowFlags();
}

void TitleDlg::onFontSizeChanged(int, int* pixels)
{
    m_titleBar->setTitleFontSize(pixels[0]);
}

void TitleDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(192, 192, 192), 1, Qt::SolidLine));
    p.setBrush(Qt::white);
    if (m_path.isEmpty())
        buildPath();
    p.drawPath(m_path);
}

void TitleDlg::resizeEvent(QResizeEvent*)
{
    m_titleBar->setFixedWidth(width());
    buildPath();
}

void TitleDlg::buildPath()
{
    const qreal w = width();
    const qreal h = height();
    const qreal t = m_titleBar->height();
    QPainterPath path;
    path.moveTo(0, t - 1);
    path.lineTo(0, h - 8);
    path.arcTo(QRectF(0, h - 14, 12, 12), 180, 90);
    path.lineTo(w - 8, h - 2);
    path.arcTo(QRectF(w - 14, h - 14, 12, 12), 270, 90);
    path.lineTo(w - 2, t - 1);
    path.lineTo(0, t - 1);
    m_path = path;
}

/*
 * Builds a frameless, translucent dialog that holds only a 12 x 12 size grip, pushed to the right
 * edge by a stretch with no margins.
 */
#include "GripBar.h"

#include <QHBoxLayout>
#include <QSizeGrip>

GripBar::GripBar(QWidget* parent) : QDialog(parent), m_grip(new QSizeGrip(nullptr))
{
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_grip->setFixedSize(12, 12);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(m_grip);
}

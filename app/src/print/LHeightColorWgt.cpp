#include "LHeightColorWgt.h"

#include <QPainter>

#include "VarLHeightMgr.h"

void LHeightColorWgt::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter p(this);
    for (int i = 1; i <= 10; ++i) {
        // Each band reaches a full height down and is covered by the next
        // one below its tenth.
        const int top = (i - 1) * h / 10;
        p.setPen(Qt::NoPen);
        p.fillRect(QRect(QPoint(0, top), QPoint(w - 1, top + h - 1)), VarLHeightMgr::getLayerHeightColor(i));
        p.setPen(Qt::white);
        p.drawText(QPoint(w / 10, top + h / 10 - w / 10), QString("%1%").arg(10 * i));
    }
}

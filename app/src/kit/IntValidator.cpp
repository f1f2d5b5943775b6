#include "IntValidator.h"

IntValidator::IntValidator(int bottom, int top, QObject* parent) : QIntValidator(bottom, top, parent) {}

void IntValidator::fixup(QString& input) const
{
    // Read wider than int, so a long row of digits still lies above the top.
    const qlonglong value = input.toLongLong(); // 0 when it is no number
    if (value > top())
        input = QString::number(top());
    else if (value < bottom())
        input = QString::number(bottom());
}

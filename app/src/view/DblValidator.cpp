/*
 * Remembers the requested ends and gives the base validator a range slightly wider than them. For
 * example, (0.5, 10, 1) gives an accepted range of 0.499 to 10.001, while fixup clamps to 0.5 and
 * 10.
 */
#include "DblValidator.h"

#include <cmath>

#include <QLocale>

DblValidator::DblValidator(QObject* parent)
    : QDoubleValidator(parent)
{
    // The fields are written with a dot whatever the user's locale.
    setLocale(QLocale::c());
}

void DblValidator::setRange(double bottom, double top, int decimals)
{
    m_bottom = bottom;
    m_top = top;
    const double s = std::pow(10.0, decimals);
    QDoubleValidator::setRange((std::round(bottom * s) - 0.01) / s, (std::round(top * s) + 0.01) / s, decimals);
}

void DblValidator::fixup(QString& input) const
{
    double value = input.toDouble();
    if (value > top())
        value = m_top;
    else if (value < bottom())
        value = m_bottom;
    input = QString::number(value, 'f', decimals());
}

#pragma once

// The one-line text form shared by the preference records: values separated
// by single blanks, numbers as %g with six significant digits and a point,
// whatever the user's locale.

#include <QString>
#include <QStringList>

namespace preftext {

inline QString number(double v)
{
    return QString::number(v, 'g', 6);
}

inline QString flag(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}

// The parts of a text form, or an empty list when their count is not `count`
// (two blanks in a row or a blank at either end count as an empty part).
inline QStringList split(const QString& text, int count)
{
    QStringList parts = text.split(' ', Qt::KeepEmptyParts);
    if (parts.size() != count)
        parts.clear();
    return parts;
}

} // namespace preftext

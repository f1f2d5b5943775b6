/*
 * Converts a SlicePrefDLP to and from its 17-value text line. The order of the parts in toString
 * must match the indexes that fromString reads.
 */
#include "SlicePrefDLP.h"

#include "PrefText.h"

QString SlicePrefDLP::toString() const
{
    using preftext::number;
    // raftMode is written as its integer and raftSquared as 1 or 0, which is what strToRaftMode
    // and strToBool read back.
    const QStringList parts{
        number(layerHeight),    number(baseTime),       number(attachTime),      number(gradualTimeLayer),
        number(attachLayer),    number(xAdjust),        number(yAdjust),         number(xyCompensation),
        number(fillDensity),    number(shellThickness), number(fillThickness),   number(hollowTouchPlat),
        QString::number(int(raftMode)), preftext::flag(raftSquared), number(raftThickness), number(raftMargin),
        number(supportSpace),
    };
    return parts.join(' ');
}

bool SlicePrefDLP::fromString(const QString& text)
{
    // split returns an empty list unless there are exactly kValueCount parts, so p[0] to p[16]
    // below are in range.
    const QStringList p = preftext::split(text, kValueCount);
    if (p.isEmpty())
        return false;
    // The first helper that throws ends the reading. The fields before it keep their new values,
    // and the failing field holds its raw conversion result.
    try {
        strToFloat(p[0], layerHeight);
        strToFloat(p[1], baseTime);
        strToFloat(p[2], attachTime);
        strToFloat(p[3], gradualTimeLayer);
        strToFloat(p[4], attachLayer);
        strToFloat(p[5], xAdjust);
        strToFloat(p[6], yAdjust);
        strToFloat(p[7], xyCompensation);
        strToFloat(p[8], fillDensity);
        strToFloat(p[9], shellThickness);
        strToFloat(p[10], fillThickness);
        strToFloat(p[11], hollowTouchPlat);
        strToRaftMode(p[12], raftMode);
        strToBool(p[13], raftSquared);
        strToFloat(p[14], raftThickness);
        strToFloat(p[15], raftMargin);
        strToFloat(p[16], supportSpace);
    } catch (int) {
        return false;
    }
    return true;
}

void SlicePrefDLP::strToFloat(const QString& s, float& v)
{
    bool ok = false;
    // QString::toFloat uses the C locale, so "2,5" fails. v receives 0 before the throw.
    v = s.toFloat(&ok);
    if (!ok)
        throw 0;
}

void SlicePrefDLP::strToInt(const QString& s, int& v)
{
    bool ok = false;
    v = s.toInt(&ok, 10);
    if (!ok)
        throw 0;
}

void SlicePrefDLP::strToBool(const QString& s, bool& v)
{
    bool ok = false;
    // Any integer other than 0 reads as true, so "2" is true, while "true" fails.
    v = s.toInt(&ok, 10) != 0;
    if (!ok)
        throw 0;
}

void SlicePrefDLP::strToRaftMode(const QString& s, SvgRaftMode& v)
{
    bool ok = false;
    const int mode = s.toInt(&ok, 10);
    v = static_cast<SvgRaftMode>(mode);
    // The value is stored before the check, so "3" leaves raftMode at 3 and then throws, and
    // fromString returns false.
    if (!ok || mode < SRM_STRAIGHT || mode > SRM_NONE)
        throw 0;
}

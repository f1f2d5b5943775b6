/*
 * Converts a SupportPref to and from its 18-value text line. The order of the parts in toString
 * must match the indexes that fromString reads.
 */
#include "SupportPref.h"

#include "PrefText.h"

QString SupportPref::toString() const
{
    using preftext::flag;
    using preftext::number;
    // Booleans are written as 1 or 0 and numbers with six significant digits, so a value like
    // 0.1234567 comes back as 0.123457.
    const QStringList parts{
        number(overhagThresh), number(space),       number(raiseHeight),     flag(linkPosts),
        flag(yConnection),     flag(exteriorSupport), number(tipSize),       number(tipAngle),
        number(postSize),      number(baseSize),    number(baseHeight),      number(trunkSize),
        number(trunkBaseSize), number(trunkBaseHeight), flag(tipBall),       number(tipBallSize),
        flag(bottomSupport),   number(bottomThickness),
    };
    return parts.join(' ');
}

bool SupportPref::fromString(const QString& text)
{
    // An empty list means the count was not 18, so p[0] to p[17] below are always in range.
    const QStringList p = preftext::split(text, kValueCount);
    if (p.isEmpty())
        return false;
    // Reading stops at the first value that does not convert. The fields already read keep their
    // new values, so the caller must discard the record on false.
    try {
        strToDouble(p[0], overhagThresh);
        strToDouble(p[1], space);
        strToDouble(p[2], raiseHeight);
        strToBool(p[3], linkPosts);
        strToBool(p[4], yConnection);
        strToBool(p[5], exteriorSupport);
        strToDouble(p[6], tipSize);
        strToDouble(p[7], tipAngle);
        strToDouble(p[8], postSize);
        strToDouble(p[9], baseSize);
        strToDouble(p[10], baseHeight);
        strToDouble(p[11], trunkSize);
        strToDouble(p[12], trunkBaseSize);
        strToDouble(p[13], trunkBaseHeight);
        strToBool(p[14], tipBall);
        strToDouble(p[15], tipBallSize);
        strToBool(p[16], bottomSupport);
        strToDouble(p[17], bottomThickness);
    } catch (int) {
        return false;
    }
    return true;
}

void SupportPref::strToDouble(const QString& s, double& v)
{
    bool ok = false;
    v = s.toDouble(&ok);
    if (!ok)
        throw 0;
}

void SupportPref::strToBool(const QString& s, bool& v)
{
    bool ok = false;
    // Any integer other than 0 reads as true. Text like "yes" fails the conversion and throws.
    v = s.toInt(&ok, 10) != 0;
    if (!ok)
        throw 0;
}

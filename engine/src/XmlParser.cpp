/*
 * Parses an XML document, from bytes or from a file, into its root element, then copies the
 * printparams attributes into a DlpPrintParam. The small helpers change a field only when its
 * attribute is present, so the caller's values act as defaults. Light intensity, the ramp layer
 * count and the projection adjustment each have rules of their own.
 */
#include "XmlParser.h"

#include <cmath>

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace engine {

namespace {

// Text that is not a finite number reads as 0.
float toFloat(const QDomElement& e, const char* name)
{
    bool ok = false;
    const float v = e.attribute(QLatin1String(name)).toFloat(&ok);
    // "abc" and "inf" both read as 0.
    return ok && std::isfinite(v) ? v : 0.0f;
}

unsigned toUnsigned(const QDomElement& e, const char* name)
{
    // QString::toUInt yields 0 for any text that is not an unsigned number, "-3" included.
    return e.attribute(QLatin1String(name)).toUInt();
}

void readFloat(const QDomElement& e, const char* name, float& out)
{
    if (e.hasAttribute(QLatin1String(name)))
        out = toFloat(e, name);
}

void readUnsigned(const QDomElement& e, const char* name, unsigned& out)
{
    if (e.hasAttribute(QLatin1String(name)))
        out = toUnsigned(e, name);
}

} // namespace

XmlParser::XmlParser(const QByteArray& text)
{
    QDomDocument doc;
    // On a parse error the root stays null, which makes getPrintParam return -1.
    if (doc.setContent(text))
        m_root = doc.documentElement();
}

XmlParser::XmlParser(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QDomDocument doc;
        if (doc.setContent(&file))
            m_root = doc.documentElement();
    }
    // The folder is kept even when the file could not be opened or parsed.
    m_folder = QFileInfo(path).absolutePath();
}

int XmlParser::getPrintParam(DlpPrintParam& param) const
{
    if (m_root.isNull())
        return -1;
    const QDomElement print = m_root.firstChildElement(QStringLiteral("printparams"));
    if (print.isNull())
        return 0;

    readFloat(print, "layerheight", param.layerHeight);
    readUnsigned(print, "layercount", param.layerCount);
    if (print.hasAttribute(QStringLiteral("lightintensity"))) {
        param.lightIntensity = toFloat(print, "lightintensity");
        // Only a negative value becomes 1; text that is not a number has already become 0 and
        // stays 0.
        if (param.lightIntensity < 0.0f)
            param.lightIntensity = 1.0f;
    }

    const QDomElement time = print.firstChildElement(QStringLiteral("projectiontime"));
    if (!time.isNull()) {
        readUnsigned(time, "attachlayer", param.attachLayers);
        // Unlike the other fields, an absent buildinlayer resets the ramp to 8 rather than keeping
        // the caller's value, but only when projectiontime exists.
        param.rampLayers = time.hasAttribute(QStringLiteral("buildinlayer")) ? toUnsigned(time, "buildinlayer") : 8;
        readFloat(time, "attachtime", param.attachTime);
        readFloat(time, "basetime", param.baseTime);
        const char* extra[4] = {"attachtime1", "attachtime2", "attachtime3", "attachtime4"};
        // attachtime1 to attachtime4 fill attachTimes[0] to attachTimes[3].
        for (int i = 0; i < 4; ++i) readFloat(time, extra[i], param.attachTimes[i]);
    }

    const QDomElement adjust = print.firstChildElement(QStringLiteral("projectionadjust"));
    if (!adjust.isNull()) {
        // The adjustment is given in percent: "98" gives a scale of 0.98.
        if (adjust.hasAttribute(QStringLiteral("x")))
            param.adjustX = toFloat(adjust, "x") * 0.01f;
        if (adjust.hasAttribute(QStringLiteral("y")))
            param.adjustY = toFloat(adjust, "y") * 0.01f;
    }
    return 0;
}

} // namespace engine

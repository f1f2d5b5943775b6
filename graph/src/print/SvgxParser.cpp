/*
 * Reads an ".svgx" container with QFile. It checks the "DLP-" header, seeks to the document
 * position stored little-endian at byte 24, and extracts the printparams block as one small XML
 * document to fill the parameters. It then skips the background group and parses the declared
 * number of layer groups, each as its own document. Each layer's path data becomes points and
 * contour ends, and the callback gets progress from 0 up to below 60.
 */
#include "SvgxParser.h"

#include <QDomDocument>
#include <QFile>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace graph {

namespace {

constexpr qint64 kHeaderSize = 28;
constexpr qint64 kDocumentPositionAt = 24;

// Qt applications run with the user's locale, in which strtod may take a
// comma for the decimal point: numbers are read in the C locale instead.
locale_t cLocale()
{
    // Created once on first use and kept for the process; only number parsing follows the C rules.
    static locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
    return c;
}

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\n' || c == '\r' || c == '\f'; }

const char* skipSeparators(const char* p)
{
    while (isSeparator(*p)) ++p;
    return p;
}

bool readFloat(const QDomElement& e, const char* name, float& out)
{
    bool ok = false;
    // QString::toFloat does not depend on the locale. On failure out is set to 0 and false is
    // returned.
    out = e.attribute(name).toFloat(&ok);
    return ok;
}

bool readInt(const QDomElement& e, const char* name, int& out)
{
    bool ok = false;
    out = e.attribute(name).toInt(&ok);
    return ok;
}

} // namespace

int SvgParser::parseSvgx(const std::string& path, svg_file_t& file, zqmesh::ProgressCallback callback, void* user)
{
    QFile in(QString::fromStdString(path));
    if (!in.open(QIODevice::ReadOnly))
        return -1;
    char header[kHeaderSize];
    if (in.read(header, kHeaderSize) != kHeaderSize)
        return -1;
    if (std::memcmp(header, "DLP-", 4) != 0)
        return -1;
    const uint8_t* b = reinterpret_cast<const uint8_t*>(header + kDocumentPositionAt);
    // The four bytes are put together little-endian whatever the host's order; e.g. 00 10 00 00
    // gives 4096. Values of 2^31 and up turn negative and are refused.
    const int32_t position = int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    if (position < 0 || !in.seek(position))
        return -1;
    QDomDocument params;
    if (!getXml(in, params, "<printparams", "</printparams>") || !readParam(params, file))
        return -1;
    return readLayers(in, params, file, callback, user) ? 0 : -1;
}

bool SvgParser::getXml(QFile& in, QDomDocument& doc, const char* start, const char* end)
{
    QByteArray block;
    bool open = false;
    bool closed = false;
    while (!in.atEnd()) {
        const QByteArray line = in.readLine();
        if (line.isEmpty())
            break; // a read error
        // Until the start line is found, lines are skipped. An end line seen first means the
        // sequence is broken.
        if (!open) {
            if (line.startsWith(end))
                return false;
            if (!line.startsWith(start))
                continue;
            open = true;
            block = line;
            continue;
        }
        block += line;
        if (line.startsWith(end)) {
            closed = true;
            break;
        }
    }
    if (!closed)
        return false;
    // Every '&' is escaped so the block parses even when the slicer writes bare ampersands.
    block.replace("&", "&amp;");
    return doc.setContent(block);
}

bool SvgParser::readParam(const QDomDocument& doc, svg_file_t& file)
{
    const QDomElement params = doc.documentElement();
    const QDomElement times = params.firstChildElement("projectiontime");
    // A missing required attribute fails; readFloat and readInt below would otherwise turn it into
    // a silent 0.
    if (params.isNull() || times.isNull() || !params.hasAttribute("layerheight") ||
        !params.hasAttribute("layercount") || !times.hasAttribute("basetime") || !times.hasAttribute("attachlayer") ||
        !times.hasAttribute("attachtime"))
        return false;
    int count = 0;
    if (!readFloat(params, "layerheight", file.layerHeight) || !readInt(params, "layercount", count) || count < 0 ||
        !readFloat(times, "basetime", file.baseTime) || !readInt(times, "attachlayer", file.attachLayer) ||
        !readFloat(times, "attachtime", file.attachTime))
        return false;
    // buildinlayer is optional and defaults to 8; if present but not an integer, the whole read
    // fails.
    file.buildInLayer = 8;
    if (times.hasAttribute("buildinlayer") && !readInt(times, "buildinlayer", file.buildInLayer))
        return false;
    // The layers are counted here but only stored as their groups are read.
    file.layerCount = count;
    file.layers.clear();
    return true;
}

bool SvgParser::readLayers(QFile& in, const QDomDocument&, svg_file_t& file, zqmesh::ProgressCallback callback,
                           void* user)
{
    QDomDocument background;
    // The first group after the parameters is the background and carries no layer.
    if (!getXml(in, background, "<g", "</g>"))
        return false;
    file.layers.clear();
    for (int i = 0; i < file.layerCount; ++i) {
        QDomDocument group;
        if (!getXml(in, group, "<g", "</g>"))
            return false;
        const QDomElement g = group.documentElement();
        svg_layer_t layer;
        if (g.hasAttribute("area"))
            layer.area = g.attribute("area").toFloat();
        const QDomNodeList paths = g.elementsByTagName("path");
        layer.parts.resize(size_t(paths.count()));
        for (int k = 0; k < paths.count(); ++k) {
            const QByteArray d = paths.at(k).toElement().attribute("d").toLatin1();
            readPart(d.constData(), layer.parts[size_t(k)]);
        }
        file.layers.push_back(std::move(layer));
        if (callback)
            callback(int(int64_t(i) * 60 / file.layerCount), user);
    }
    return true;
}

int SvgParser::readPart(const char* d, svg_part_t& part)
{
    const char* p = d;
    while (*p) {
        const char c = *p;
        if (c == 'M') {
            // An 'M' after points closes the previous contour at the current point count. E.g. "M
            // 0 0 L 1 0 L 1 1 Z M 2 2 L 3 2 L 3 3 Z" gives 6 points and ends {3, 6}.
            if (!part.points.empty())
                part.contourEnds.push_back(int(part.points.size()));
            ++p;
        } else if ((c >= '0' && c <= '9') || c == '-' || c == '.') {
            svg_point_t point;
            p = skipSeparators(readCoord(p, point.x));
            // Numbers are taken in pairs, x then y, with separators skipped after each.
            p = skipSeparators(readCoord(p, point.y));
            part.points.push_back(point);
        } else {
            ++p;
        }
    }
    // The last contour is closed here. A path with no points still records one end of 0, which
    // renderSide skips.
    part.contourEnds.push_back(int(part.points.size()));
    return int(part.points.size());
}

const char* SvgParser::readCoord(const char* text, float& value)
{
    // strtod_l with the C locale reads '.' as the decimal point whatever locale Qt set.
    const double v = strtod_l(text, nullptr, cLocale());
    const float f = float(v);
    // A double too large for float turns infinite and is stored as 0.
    value = std::isfinite(f) ? f : 0.0f;
    const char* p = text;
    if (*p == '-')
        ++p;
    while ((*p >= '0' && *p <= '9') || *p == '.') ++p;
    return p;
}

} // namespace graph

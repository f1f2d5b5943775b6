#pragma once

// A strict reader of mail data as the SMTP test server received it: every
// line ends in CR LF, dot-stuffing is undone, the boundary keeps to RFC 2046,
// and the parts come apart with their headers and contents.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <cctype>

namespace mailreader {

struct Part {
    QMap<QByteArray, QByteArray> headers; // lower-case names
    QByteArray content;                   // between the headers and the next boundary
};

struct Mail {
    QString error; // empty when the data passed every check
    QMap<QByteArray, QByteArray> headers;
    QList<Part> parts;
};

inline QMap<QByteArray, QByteArray> readHeaders(const QByteArray& text, QString& error)
{
    QMap<QByteArray, QByteArray> out;
    for (const QByteArray& line : text.split('\n')) {
        const QByteArray l = line.endsWith('\r') ? line.left(line.size() - 1) : line;
        const int colon = l.indexOf(':');
        if (colon <= 0)
            error = "header line without a name: " + QString::fromLatin1(l);
        else
            out[l.left(colon).trimmed().toLower()] = l.mid(colon + 1).trimmed();
    }
    return out;
}

// RFC 2046: 1 to 70 characters of bchars, not ending in a blank.
inline bool validBoundary(const QByteArray& b)
{
    static const QByteArray extra = "'()+_,-./:=? ";
    if (b.isEmpty() || b.size() > 70 || b.endsWith(' '))
        return false;
    for (char c : b) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || extra.contains(c)))
            return false;
    }
    return true;
}

inline Mail readMail(const QByteArray& data)
{
    Mail m;
    // Every line ends in CR LF.
    for (int i = 0; i < data.size(); ++i) {
        if ((data[i] == '\n' && (i == 0 || data[i - 1] != '\r')) ||
            (data[i] == '\r' && (i + 1 >= data.size() || data[i + 1] != '\n'))) {
            m.error = QString("bare line end at byte %1").arg(i);
            return m;
        }
    }
    if (!data.endsWith("\r\n.\r\n")) {
        m.error = "no final dot line";
        return m;
    }
    // Undo the dot-stuffing.
    QByteArray text;
    const QList<QByteArray> lines = data.left(data.size() - 3).split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray l = lines[i];
        if (l.startsWith('.')) {
            if (!l.startsWith(".."))
                m.error = "a lone leading dot inside the data";
            l.remove(0, 1);
        }
        text += l;
        if (i + 1 < lines.size())
            text += '\n';
    }
    const int headEnd = text.indexOf("\r\n\r\n");
    m.headers = readHeaders(text.left(headEnd), m.error);
    const QByteArray type = m.headers.value("content-type");
    const int at = type.indexOf("boundary=");
    if (!type.startsWith("multipart/mixed;") || at < 0) {
        m.error = "not multipart/mixed with a boundary";
        return m;
    }
    QByteArray boundary = type.mid(at + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    if (!validBoundary(boundary)) {
        m.error = "boundary with characters outside RFC 2046: " + QString::fromLatin1(boundary);
        return m;
    }
    const QByteArray delimiter = "\r\n--" + boundary;
    const QByteArray body = text.mid(headEnd + 2); // keeps the CR LF before the first delimiter
    int pos = body.indexOf(delimiter);
    while (pos >= 0) {
        int start = pos + delimiter.size();
        if (body.mid(start, 2) == "--")
            return m; // the close delimiter
        start += 2; // CR LF after the delimiter
        const int next = body.indexOf(delimiter, start);
        if (next < 0) {
            m.error = "no close delimiter";
            return m;
        }
        const QByteArray whole = body.mid(start, next - start);
        const int split = whole.indexOf("\r\n\r\n");
        Part p;
        p.headers = readHeaders(whole.left(split), m.error);
        p.content = whole.mid(split + 4);
        m.parts << p;
        pos = next;
    }
    m.error = "no delimiter";
    return m;
}

inline QString encodedWord(const QByteArray& text)
{
    if (!text.startsWith("=?utf-8?B?") || !text.endsWith("?="))
        return QString("(not an encoded word: %1)").arg(QString::fromLatin1(text));
    return QString::fromUtf8(QByteArray::fromBase64(text.mid(10, text.size() - 12)));
}

// The base64 content, lines of at most 76 characters and empty lines.
inline QByteArray decodeBase64(const QByteArray& content, QString& error)
{
    QByteArray joined;
    for (const QByteArray& line : content.split('\n')) {
        const QByteArray l = line.trimmed();
        if (l.size() > 76)
            error = "base64 line over 76 characters";
        for (char c : l) {
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '='))
                error = "not base64";
        }
        joined += l;
    }
    return QByteArray::fromBase64(joined);
}

} // namespace mailreader

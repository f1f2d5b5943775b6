/*
 * Streams a .ts file and makes one entry per message element. The context comes from the most
 * recent name element and the language from the TS root. The source and translation children fill
 * in the entry, and the entry is appended at the message's end tag. A parse error or an unopenable
 * file sets error; entries read before a parse error are kept.
 */
#include "TsFileRead.h"

#include <QFile>
#include <QXmlStreamReader>

namespace apptest {

TsFile readTsFile(const QString& path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = "cannot open " + path;
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsEntry entry;
    bool unfinished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("TS")) {
                ts.language = xml.attributes().value("language").toString();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // Starts a fresh entry, so a message without a source or translation does not
                // carry over the previous message's text.
                entry = TsEntry{context, {}, {}, false};
            } else if (name == QLatin1String("source")) {
                entry.source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                const QString type = xml.attributes().value("type").toString();
                unfinished = !type.isEmpty(); // unfinished, vanished or obsolete
                // IncludeChildElements also takes the text of child elements, such as plural
                // forms, joined into one string.
                entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            entry.finished = !unfinished && !entry.translation.isEmpty();
            ts.entries.append(entry);
            // Reset after each message, because only a translation element sets it.
            unfinished = false;
        }
    }
    if (xml.hasError())
        ts.error = QString("%1: line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return ts;
}

} // namespace apptest

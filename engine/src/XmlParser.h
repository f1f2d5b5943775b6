#pragma once

#include <QByteArray>
#include <QDomElement>
#include <QString>

#include "DlpPrintParam.h"

namespace engine {

// Reads the print parameters from an XML document whose root holds a
// printparams element (with projectiontime and projectionadjust inside).
class XmlParser {
public:
    explicit XmlParser(const QByteArray& text);
    explicit XmlParser(const QString& path);

    // -1 when the document could not be parsed; otherwise 0, with every
    // attribute present copied into `param` (missing ones keep its values,
    // except buildinlayer, whose absence means 8).
    int getPrintParam(DlpPrintParam& param) const;

    // Absolute folder of the file given to the path constructor.
    const QString& folderPath() const { return m_folder; }

private:
    QDomElement m_root;
    QString m_folder;
};

} // namespace engine

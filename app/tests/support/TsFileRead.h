#pragma once

// Reads Qt's translation source files (.ts), as the tests of the shipped
// translations check them.

#include <QString>
#include <QVector>

namespace apptest {

struct TsEntry {
    QString context;
    QString source;
    QString translation;
    bool finished = false; // neither marked unfinished nor empty
};

struct TsFile {
    QString language; // the file's language attribute
    QVector<TsEntry> entries;
    QString error; // why the file could not be read; empty when it was
};

TsFile readTsFile(const QString& path);

} // namespace apptest

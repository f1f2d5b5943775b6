#pragma once

// Encodes a project snapshot as a file of the current version. The file is
// written beside its final name and put in place only when every byte was
// written: a failed save leaves the old file as it was and no trace.

#include <QImage>
#include <QString>

#include <cstdint>
#include <string>

#include "ProjectFile.h"
#include "ProjectRecords.h"
#include "Progress.h"

namespace graph {

class ProjectOutput;

class ProjectWriter {
public:
    ProjectWriter(const ProjectSnapshot& snapshot, zqmesh::ProgressCallback cb, void* user);

    // 0 written, 1 failure (the reason printed; nothing at `path` changed).
    int write(const QString& path, const QImage& first, const QImage& second);

    // The exact byte count of the file, for the percentages.
    static uint64_t calcWriteSize(const ProjectSnapshot& snapshot, uint64_t thumbnailBytes);
    // The thumbnail as stored: 32-bit pixels, bottom row first. Null for an
    // image without pixels.
    static QImage thumbnailImage(const QImage& image);
    // The 64-byte header text for a save at the given local time.
    static std::string headerText(const struct tm& localTime);

private:
    bool writeHeader(ProjectOutput& out, const QImage& first, const QImage& second);
    bool writeThumbnail(ProjectOutput& out, const QImage& image);
    bool writeModelData(ProjectOutput& out, const ProjectDataRecord& data);
    bool writeMesh(ProjectOutput& out, const ProjectDataRecord& data);
    bool writeContours(ProjectOutput& out, const ProjectDataRecord& data);
    bool writeScaffoldInfo(ProjectOutput& out, const ProjectLevelRecord& level);
    bool writeModelInfo(ProjectOutput& out, const ProjectModelRecord& model);
    bool writeSupportInfo(ProjectOutput& out, const ProjectModelRecord& model);
    bool writeHoleInfo(ProjectOutput& out, const ProjectModelRecord& model);
    void report(const ProjectOutput& out) const;

    const ProjectSnapshot& m_snapshot;
    zqmesh::ProgressCallback m_cb;
    void* m_user;
    uint64_t m_expected = 1;
};

} // namespace graph

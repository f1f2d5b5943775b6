#pragma once

// Decodes a project file into plain records (ProjectRecords.h). Every count,
// index and number is checked here, against the bytes the file still holds
// and against the records already read, so what comes out can be turned into
// scene objects without a further check. Needs no OpenGL.

#include <cstdint>
#include <istream>
#include <string>

#include "ProjectFile.h"
#include "ProjectInput.h"
#include "ProjectRecords.h"
#include "Progress.h"

namespace graph {

class ProjectReader {
public:
    enum Result {
        READ_OK = 0,
        READ_FAILED = 1,          // malformed, cut short, or no level
        READ_UNKNOWN_VERSION = 5, // no prefix of the version table, or one this reader cannot read
    };

    // `in` stands just after the 64-byte header text; `size` is the file's size.
    ProjectReader(std::istream& in, uint64_t size, int version, zqmesh::ProgressCallback cb, void* user);

    // Whether a body reader serves the version.
    static bool isReadable(int version);
    // The version of the header text and the records of the body. Reads the
    // 64-byte header text itself; `version` gets what it names (0 for none).
    static int decode(ProjectRecords& out, int& version, std::istream& in, uint64_t size,
                      zqmesh::ProgressCallback cb, void* user);

    // The body reader the version asks for. On failure `out` holds what was
    // read so far; the caller drops it.
    int read(ProjectRecords& out);

    int parserProject(ProjectRecords& out);
    bool getName(std::string& out, const char* what) { return m_in.name(out, what); }
    bool getMesh(ProjectDataRecord& out);
    bool getSlcModel(ProjectDataRecord& out);
    bool getSupportStructure_dlp_140(ProjectModelRecord& model, int32_t count);

    const ProjectInput& input() const { return m_in; }

    // The support parameters the readers start from.
    static support::SupportParam defaultSupportParam();

private:
    bool readLevelHead(ProjectLevelRecord& level, int32_t& columns, int32_t& models);
    bool readPlate(ProjectLevelRecord& level);
    bool readColumns(ProjectLevelRecord& level, int32_t count);
    bool readModelRecord(ProjectModelRecord& model, int32_t& supports, int32_t& holes, const ProjectRecords& table);
    bool readHole(ProjectHoleRecord& hole);
    bool readSupportPoints(support::SupportData& data, int32_t count, const char* what);
    // The editing cache's parameters after a model's supports: the defaults
    // with the first support's structure parameters.
    void storeSupportParam(ProjectRecords& out, const ProjectModelRecord& model);
    // Fills the mesh's arrays from runs of the file, checks them and makes
    // its face normals and box.
    bool readMeshArrays(zqmesh::Mesh& mesh, uint32_t vertexCount, uint32_t indexCount);
    bool readLayers(zqmesh::slc_data_t& data, uint32_t layerCount, bool millimetres);
    int failed();

    ProjectInput m_in;
    int m_version;
};

} // namespace graph

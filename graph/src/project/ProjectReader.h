#pragma once

// Decodes a project file into plain records (ProjectRecords.h). Every count,
// index and number is checked here, against the bytes the file still holds
// and against the records already read, so what comes out can be turned into
// scene objects without a further check. Needs no OpenGL.

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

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
    // The earlier programs' layouts, chosen by version.
    int parserProject_hvp_350(ProjectRecords& out);
    int parserProject_hvp_380(ProjectRecords& out);
    int parserProject_hvp_390(ProjectRecords& out);
    int parserProject_gmp_110(ProjectRecords& out);

    bool getName(std::string& out, const char* what) { return m_in.name(out, what); }
    bool getMesh(ProjectDataRecord& out);
    bool getSlcModel(ProjectDataRecord& out);
    // Arrays of counts given by a header or model record.
    bool getMesh_gmp_110(ProjectDataRecord& out, uint32_t vertexCount, uint32_t indexCount);
    bool getSlcModel_gmp_110(ProjectDataRecord& out, uint32_t layerCount, bool millimetres);

    // The support records of a model, by the reader the version asks for.
    bool getSupportStructure(ProjectRecords& out, ProjectModelRecord& model, int32_t count);
    bool getSupportStructure_hvp_300(ProjectModelRecord& model, int32_t count);
    bool getSupportStructure_hvp_310(ProjectModelRecord& model, int32_t count);
    bool getSupportStructure_hvp_320(ProjectModelRecord& model, int32_t count);
    bool getSupportStructure_hvp_340(ProjectModelRecord& model, int32_t count);
    bool getSupportStructure_hvp_380(ProjectModelRecord& model, int32_t count);
    bool getSupportStructure_dlp_110(ProjectModelRecord& model, int32_t count);
    bool getSupportStructure_dlp_140(ProjectModelRecord& model, int32_t count);
    // The support-parameter block of versions below 380 into the reader's
    // parameters (nothing read for 200 and 300).
    bool getSupportParamInfo();
    // A 96-byte hole record of versions 1100 and 1200.
    bool getHoleStructure(ProjectHoleRecord& hole);

    // The model headers of versions 200 to 350, as kept in memory.
    struct _ModelHeader_350 {
        std::string name;
        uint32_t vertexCount = 0;
        uint32_t indexCount = 0;
        zqmesh::Matrix4 matrix = zqmesh::Matrix4::identity;
        int32_t extruderFlag = 0;
        int32_t supportCount = 0;
        int32_t errorFlag = 0;
    };
    struct _SlcHeader_350 {
        int32_t millimetres = 1;
        float minZ = 0.0f;
        float thickness = 0.0f;
        uint32_t layerCount = 0;
        int32_t supportCount = 0;
        zqmesh::Vector3 translation = zqmesh::Vector3::zero;
    };
    bool getModelHeaderInfo(std::vector<_ModelHeader_350>& headers, int32_t count);
    // The header's size on disk for this reader's version: 100, 96 or 88.
    int modelHeaderSize() const;

    // The support parameters the reader's records start from.
    const support::SupportParam& supportParam() const { return m_param; }

    const ProjectInput& input() const { return m_in; }

    // The support parameters the readers start from.
    static support::SupportParam defaultSupportParam();

private:
    bool readLevelHead(ProjectLevelRecord& level, int32_t& columns, int32_t& models);
    bool readPlate(ProjectLevelRecord& level);
    bool readColumns(ProjectLevelRecord& level, int32_t count);
    bool readModelRecord(ProjectModelRecord& model, int32_t& supports, int32_t& holes, const ProjectRecords& table);
    bool readHole(ProjectHoleRecord& hole);
    bool readHoles(ProjectModelRecord& model, int32_t count);
    bool readHoles96(ProjectModelRecord& model, int32_t count);
    static ErrorFlag errorFlagOf(int32_t stored);
    static ExtruderType extruderOf(int32_t stored);
    bool readSupportPoints(support::SupportData& data, int32_t count, const char* what);
    // A 108- or 112-byte model record, its geometry (a table entry of its
    // own), its supports and, with 112 bytes, its holes.
    bool readModelRecord_108(ProjectRecords& out, ProjectModelRecord& model, bool withHoles);
    // A model of the earlier readers gets its own table entry.
    void addModel(ProjectRecords& out, ProjectLevelRecord& level, ProjectDataRecord&& data, ProjectModelRecord&& model);
    // The thumbnail sizes and the thumbnails, skipped.
    bool skipThumbnails();
    // A support of the block's kind and structure along the points.
    ProjectSupportRecord blockSupport(bool top, bool bottom, std::vector<zqmesh::Vector3>&& points) const;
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
    support::SupportParam m_param;
    // The level the model records being read belong to.
    size_t m_currentLevel = 0;
};

} // namespace graph

/*
 * Decodes a project file into ProjectRecords, checking each count against the bytes left before
 * sizing anything from it. decode reads the header text, finds the version and builds a reader
 * whose input starts just past the header; read then picks the layout parser by version. The
 * current layout holds thumbnails that are skipped, a table of model data (meshes or contour
 * stacks) and then the levels. Each level has a head, an optional plate, columns and models, and
 * each model carries its supports and holes. Because models name table entries by index, the table
 * must be read first. The first failure stops everything, and failed() logs its message with its
 * byte position.
 */
#include "ProjectReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "PublicFunc.h"

namespace graph {

namespace {

// Vertices are read as raw bytes into the mesh's vector, so each Vector3 must be exactly three
// packed floats.
static_assert(sizeof(zqmesh::Vector3) == 12, "vertices are read straight into the mesh");
// Contour points are likewise read as raw pairs of floats.
static_assert(sizeof(zqmesh::Vector2) == 8, "contour points are read straight into the contours");

// The smallest mesh record after its kind: name length, two counts, flag,
// one triangle.
constexpr uint64_t kMinDataRecord = 4 + 4 + 4 + 4;
// The fixed part plus two 12-byte points, the fewest that readSupportPoints accepts.
constexpr uint64_t kMinSupport140 = ProjectFile::kSupportRecordFixedSize + 2 * 12;

} // namespace

// Only EF_DEFECTS and EF_SOUND are kept; any other stored value becomes EF_UNCHECKED.
ErrorFlag ProjectReader::errorFlagOf(int32_t stored)
{
    // A value the program never wrote says nothing about the mesh.
    return stored == EF_DEFECTS || stored == EF_SOUND ? static_cast<ErrorFlag>(stored) : EF_UNCHECKED;
}

ExtruderType ProjectReader::extruderOf(int32_t stored)
{
    // Any value other than ET_FIRST or ET_SECOND becomes ET_DEFAULT.
    return stored == ET_FIRST || stored == ET_SECOND ? static_cast<ExtruderType>(stored) : ET_DEFAULT;
}

// The input starts at kHeaderTextSize because decode has already consumed the header text from the
// stream.
ProjectReader::ProjectReader(std::istream& in, uint64_t size, int version, zqmesh::ProgressCallback cb, void* user)
    : m_in(in, size, ProjectFile::kHeaderTextSize, cb, user), m_version(version), m_param(defaultSupportParam())
{
}

support::SupportParam ProjectReader::defaultSupportParam()
{
    support::SupportParam p;
    p.type = static_cast<support::SupportType>(0);
    p.overhangAngle = 45.0f;
    p.space = 3.6f;
    p.layerHeight = 0.2f;
    p.reserved = true;
    p.exteriorSupport = true;
    p.linkPosts = false;
    p.bottomSupport = false;
    p.yConnection = true;
    p.bottomThickness = 0.1f;
    p.raiseHeight = 0.0f;
    p.yReachFactor = 1.5f;
    p.structure.tipKind = 2;
    p.structure.postSize = 2.0f;
    p.structure.tipSize = 0.6f;
    p.structure.tipAngle = 20.0f;
    p.structure.tipBallSize = 0.8f;
    p.structure.baseSize = 3.6f;
    p.structure.baseHeight = 0.4f;
    return p;
}

bool ProjectReader::isReadable(int version)
{
    // Versions from 1 up to kCurrentVersion; 0 means the header named none.
    return version > 0 && version <= ProjectFile::kCurrentVersion;
}

int ProjectReader::decode(ProjectRecords& out, int& version, std::istream& in, uint64_t size,
                          zqmesh::ProgressCallback cb, void* user)
{
    char text[ProjectFile::kHeaderTextSize] = {};
    // A file shorter than the header is still read, so that its version can be named before it is
    // rejected as cut short.
    const uint64_t have = std::min<uint64_t>(size, sizeof(text));
    in.read(text, static_cast<std::streamsize>(have));
    if (!in || static_cast<uint64_t>(in.gcount()) != have) {
        // A failing stream is reported as an unknown version with version 0.
        version = 0;
        return READ_UNKNOWN_VERSION;
    }
    version = ProjectFile::versionOf(text, static_cast<int>(have));
    if (version == 0 || version > ProjectFile::kCurrentVersion || !isReadable(version))
        return READ_UNKNOWN_VERSION;
    // For example, with a 10-byte file whose text names a known version, the header is incomplete,
    // and the result is READ_FAILED rather than an unknown version.
    if (have < sizeof(text)) {
        PublicFunc::printLog("ProjectReader.cpp", __LINE__, "Malformed Project File: header cut short!\n");
        return READ_FAILED;
    }
    return ProjectReader(in, size, version, cb, user).read(out);
}

int ProjectReader::failed()
{
    PublicFunc::printLog("ProjectReader.cpp", __LINE__, "Malformed Project File: %s at byte %llu!\n",
                         m_in.error().c_str(), static_cast<unsigned long long>(m_in.errorPosition()));
    return READ_FAILED;
}

int ProjectReader::read(ProjectRecords& out)
{
    // The version, not the extension, picks the reader.
    if (!isReadable(m_version))
        return READ_UNKNOWN_VERSION;
    // The tests run from the oldest version up, each bounded by <=, so reordering them would send
    // older files to newer parsers.
    if (m_version <= ProjectFile::PROJECT_FILE_VERSION_HVP_350)
        return parserProject_hvp_350(out);
    if (m_version <= ProjectFile::PROJECT_FILE_VERSION_HVP_380)
        return parserProject_hvp_380(out);
    if (m_version <= ProjectFile::PROJECT_FILE_VERSION_MGP_100)
        return parserProject_hvp_390(out);
    if (m_version <= ProjectFile::PROJECT_FILE_VERSION_MGP_110)
        return parserProject_gmp_110(out);
    return parserProject(out);
}

// ---- The current layout ----

int ProjectReader::parserProject(ProjectRecords& out)
{
    int32_t thumb1 = 0, thumb2 = 0, dataCount = 0, levelCount = 0;
    // From MGP_130 on, the thumbnail sizes come before the counts. The chained && stops at the
    // first failure, and the input's sticky state turns the later calls into no-ops.
    if (m_version >= ProjectFile::PROJECT_FILE_VERSION_MGP_130) {
        m_in.i32(thumb1, "thumbnail size") && m_in.i32(thumb2, "thumbnail size");
        // Checked before the casts, since a negative size would otherwise become a huge skip.
        if (m_in.ok() && (thumb1 < 0 || thumb2 < 0))
            m_in.fail("thumbnail size");
        m_in.skip(static_cast<uint64_t>(thumb1), "thumbnail") && m_in.skip(static_cast<uint64_t>(thumb2), "thumbnail");
        m_in.i32(dataCount, "model-data count") && m_in.i32(levelCount, "level count");
    } else {
        // Earlier files put the counts before the thumbnail sizes.
        m_in.i32(dataCount, "model-data count") && m_in.i32(levelCount, "level count");
        m_in.i32(thumb1, "thumbnail size") && m_in.i32(thumb2, "thumbnail size");
        if (m_in.ok() && (thumb1 < 0 || thumb2 < 0))
            m_in.fail("thumbnail size");
        m_in.skip(static_cast<uint64_t>(thumb1), "thumbnail") && m_in.skip(static_cast<uint64_t>(thumb2), "thumbnail");
    }
    if (!m_in.ok())
        return failed();
    // An empty project is rejected with only a printed message and no byte position.
    if (levelCount == 0) {
        std::printf("no scaffold in project\n");
        return READ_FAILED;
    }
    if (dataCount < 0 || levelCount < 0)
        m_in.fail(dataCount < 0 ? "model-data count" : "level count");
    // Each table entry takes at least a 4-byte kind plus kMinDataRecord, 20 bytes. With 1000 bytes
    // left, a count of 60 fails because 60 > 1000 / 20 = 50.
    if (!m_in.fits(static_cast<uint64_t>(dataCount), 4 + kMinDataRecord, "model-data count") ||
        !m_in.fits(static_cast<uint64_t>(levelCount), ProjectFile::kLevelHeadSize, "level count"))
        return failed();
    // The levels are sized now but filled only after the whole table is read.
    out.levels.resize(static_cast<size_t>(levelCount));
    m_in.progress();

    out.data.resize(static_cast<size_t>(dataCount));
    for (ProjectDataRecord& entry : out.data) {
        int32_t kind = -1;
        if (!m_in.i32(kind, "model-data kind"))
            return failed();
        if (kind == ProjectDataRecord::MESH) {
            if (!getMesh(entry))
                return failed();
        } else if (kind == ProjectDataRecord::CONTOURS) {
            if (!getSlcModel(entry))
                return failed();
        } else {
            // Nothing says how long a record of another kind is.
            m_in.fail("unknown model-data kind");
            return failed();
        }
    }

    // Files before MGP_130 use the older hole layout.
    const bool holes96 = m_version < ProjectFile::PROJECT_FILE_VERSION_MGP_130;
    for (ProjectLevelRecord& level : out.levels) {
        int32_t columns = 0, models = 0;
        // The plate is read only when the head's flag says there is one; columns follow in either
        // case.
        if (!readLevelHead(level, columns, models) || (level.hasPlate && !readPlate(level)) ||
            !readColumns(level, columns))
            return failed();
        level.models.resize(static_cast<size_t>(models));
        for (ProjectModelRecord& model : level.models) {
            int32_t supports = 0, holes = 0;
            if (!readModelRecord(model, supports, holes, out))
                return failed();
            // Supports are read only for models that declare some, and progress is reported after
            // each such model.
            if (supports != 0) {
                if (!getSupportStructure(out, model, supports))
                    return failed();
                m_in.progress();
            }
            if (!(holes96 ? readHoles96(model, holes) : readHoles(model, holes)))
                return failed();
        }
    }
    return READ_OK;
}

bool ProjectReader::readLevelHead(ProjectLevelRecord& level, int32_t& columns, int32_t& models)
{
    int32_t plate = 0;
    // The fields lie in this order: height, plate flag, column count, model count.
    if (!m_in.f32(level.height, "level height") || !m_in.i32(plate, "plate flag") ||
        !m_in.i32(columns, "column count") || !m_in.i32(models, "model count"))
        return false;
    if (columns < 0)
        return m_in.fail("column count");
    if (models < 0)
        return m_in.fail("model count");
    // Any positive flag means there is a plate.
    level.hasPlate = plate > 0;
    // Both counts are bounded by their fixed record sizes before readColumns or the model loop
    // allocates from them.
    return m_in.fits(static_cast<uint64_t>(columns), ProjectFile::kColumnRecordSize, "column count") &&
           m_in.fits(static_cast<uint64_t>(models), ProjectFile::kModelRecordSize, "model count");
}

bool ProjectReader::readPlate(ProjectLevelRecord& level)
{
    // The kind and the fourth field stand swapped on disk.
    ScaffoldPlaneParam& p = level.plate;
    int32_t kind = 0;
    // The third float on disk goes to fourth, and the trailing int becomes kind.
    if (!m_in.f32(p.height, "plate") || !m_in.f32(p.thickness, "plate") || !m_in.f32(p.fourth, "plate") ||
        !m_in.i32(kind, "plate"))
        return false;
    p.kind = kind;
    return true;
}

bool ProjectReader::readColumns(ProjectLevelRecord& level, int32_t count)
{
    level.columns.resize(static_cast<size_t>(count));
    for (ProjectColumnRecord& column : level.columns) {
        float f[8];
        // Eight floats, in the order of the fields below, then a matrix for each column.
        if (!m_in.read(f, sizeof(f), "column"))
            return false;
        if (!ProjectInput::finite(f, 8))
            return m_in.fail("column");
        ScaffoldSupportParam& p = column.param;
        p.height = f[0];
        p.capDiameter = f[1];
        p.capHeight = f[2];
        p.postDiameter = f[3];
        p.topDiameter = f[4];
        p.topHeight = f[5];
        p.bottomDiameter = f[6];
        p.bottomHeight = f[7];
        if (!m_in.matrix(column.matrix, "column matrix"))
            return false;
    }
    return true;
}

bool ProjectReader::readModelRecord(ProjectModelRecord& model, int32_t& supports, int32_t& holes,
                                    const ProjectRecords& table)
{
    int32_t kind = 0, sequence = 0, index = 0, extruder = 0;
    // The matrix follows six ints: kind, sequence, data index, extruder, support count and hole
    // count.
    if (!m_in.i32(kind, "model kind") || !m_in.i32(sequence, "model sequence") || !m_in.i32(index, "data index") ||
        !m_in.i32(extruder, "extruder") || !m_in.i32(supports, "support count") || !m_in.i32(holes, "hole count") ||
        !m_in.matrix(model.matrix, "model matrix"))
        return false;
    // The index must name an entry already in the table.
    if (index < 0 || static_cast<size_t>(index) >= table.data.size())
        return m_in.fail("data index naming no entry");
    // A stored kind of 0 means a mesh, and every other value means contours; the table entry must
    // then be of the same kind.
    model.kind = kind == 0 ? ProjectDataRecord::MESH : ProjectDataRecord::CONTOURS;
    if (table.data[static_cast<size_t>(index)].kind != model.kind)
        return m_in.fail("model kind not matching its data");
    if (supports < 0)
        return m_in.fail("support count");
    if (holes < 0)
        return m_in.fail("hole count");
    model.sequence = sequence;
    model.dataIndex = index;
    model.extruder = extruderOf(extruder);
    return true;
}

bool ProjectReader::readHole(ProjectHoleRecord& hole)
{
    int32_t shape = 0, direction = 0;
    HoleParam& p = hole.param;
    // The layout is an int shape, three floats, an int direction, then position, normal and
    // matrix.
    if (!m_in.i32(shape, "hole") || !m_in.f32(p.size, "hole") || !m_in.f32(p.bottomSize, "hole") ||
        !m_in.f32(p.depth, "hole") || !m_in.i32(direction, "hole") || !m_in.vec3(hole.position, "hole position") ||
        !m_in.vec3(hole.normal, "hole normal") || !m_in.matrix(hole.matrix, "hole matrix"))
        return false;
    p.shape = shape;
    p.direction = direction;
    return true;
}

bool ProjectReader::readHoles(ProjectModelRecord& model, int32_t count)
{
    if (count < 0)
        return m_in.fail("hole count");
    // The count is bounded by kHoleRecordSize before the vector is sized.
    if (!m_in.fits(static_cast<uint64_t>(count), ProjectFile::kHoleRecordSize, "hole count"))
        return false;
    model.holes.resize(static_cast<size_t>(count));
    for (ProjectHoleRecord& hole : model.holes)
        if (!readHole(hole))
            return false;
    return true;
}

bool ProjectReader::readSupportPoints(support::SupportData& data, int32_t count, const char* what)
{
    // Fewer than two points fail the whole input; the count is not just skipped.
    if (count < 2)
        return m_in.fail("support of fewer than two points");
    if (!m_in.fits(static_cast<uint64_t>(count), 12, what))
        return false;
    data.points.resize(static_cast<size_t>(count));
    if (!m_in.read(data.points.data(), static_cast<uint64_t>(count) * 12, what))
        return false;
    // The finite check treats the points as count * 3 floats laid out contiguously, which the
    // Vector3 size assertion backs.
    if (!ProjectInput::finite(&data.points[0].x, static_cast<uint64_t>(count) * 3))
        return m_in.fail(what);
    return true;
}

bool ProjectReader::getSupportStructure_dlp_140(ProjectModelRecord& model, int32_t count)
{
    // Bounded by kMinSupport140 before the supports are allocated.
    if (!m_in.fits(static_cast<uint64_t>(count), kMinSupport140, "support count"))
        return false;
    model.supports.resize(static_cast<size_t>(count));
    for (ProjectSupportRecord& s : model.supports) {
        uint8_t top = 0, bottom = 0;
        uint16_t structure = 0;
        ProjectFile::_SupportInfo info;
        int32_t points = 0, connections = 0;
        // The layout is two u8 end flags, a u16 structure type and a raw _SupportInfo; then a
        // point count, a matrix and a connection count.
        if (!m_in.u8(top, "support") || !m_in.u8(bottom, "support") || !m_in.u16(structure, "support") ||
            !m_in.read(&info, sizeof(info), "support"))
            return false;
        // Six floats starting at postSize are checked, so those fields must lie contiguously
        // within _SupportInfo.
        if (!ProjectInput::finite(&info.postSize, 6))
            return m_in.fail("support parameters");
        if (!m_in.i32(points, "support point count") || !m_in.matrix(s.matrix, "support matrix") ||
            !m_in.i32(connections, "connection count"))
            return false;
        if (!readSupportPoints(s.data, points, "support points"))
            return false;
        if (connections < 0)
            return m_in.fail("connection count");
        // Each connection is a u8 flag followed by an int32 index, 5 bytes.
        if (!m_in.fits(static_cast<uint64_t>(connections), 5, "connection count"))
            return false;
        for (int32_t k = 0; k < connections; ++k) {
            uint8_t flag = 0;
            int32_t index = -1;
            if (!m_in.u8(flag, "connection") || !m_in.i32(index, "connection"))
                return false;
            // Indices naming no support of this model are left out.
            if (index >= 0 && index < count)
                s.connections.emplace_back(flag != 0, index);
        }
        s.data.reserved = false;
        s.data.topOnModel = top != 0;
        s.data.bottomEnd = bottom != 0;
        s.type = static_cast<support::SupportType>(info.type);
        s.structureType = static_cast<support::SupportStructureType>(structure);
        // The sign of tipBallSize selects the tip kind: a positive value gives kind 1, anything
        // else kind 2. The size itself is stored as an absolute value.
        s.param.tipKind = info.tipBallSize > 0.0f ? 1 : 2;
        s.param.postSize = info.postSize;
        s.param.tipSize = info.tipSize;
        s.param.tipAngle = info.tipAngle;
        s.param.tipBallSize = std::fabs(info.tipBallSize);
        s.param.baseSize = info.baseSize;
        s.param.baseHeight = info.baseHeight;
    }
    return true;
}

void ProjectReader::storeSupportParam(ProjectRecords& out, const ProjectModelRecord& model)
{
    // Models without supports add nothing.
    if (model.supports.empty())
        return;
    support::SupportParam p = defaultSupportParam();
    // Only the first support's structure is kept, laid over the defaults.
    p.structure = model.supports.front().param;
    out.supportParams.push_back(p);
}

// ---- Geometry ----

bool ProjectReader::getMesh(ProjectDataRecord& out)
{
    uint32_t vertices = 0, indices = 0;
    int32_t flag = 0;
    if (!getName(out.name, "mesh name") || !m_in.u32(vertices, "vertex count") || !m_in.u32(indices, "index count") ||
        !m_in.i32(flag, "mesh error flag"))
        return false;
    // An unknown stored flag becomes EF_UNCHECKED.
    out.errorFlag = errorFlagOf(flag);
    return getMesh_gmp_110(out, vertices, indices);
}

bool ProjectReader::getMesh_gmp_110(ProjectDataRecord& out, uint32_t vertices, uint32_t indices)
{
    out.kind = ProjectDataRecord::MESH;
    if (vertices == 0)
        return m_in.fail("mesh without vertices");
    if (indices == 0)
        return m_in.fail("mesh without triangles");
    if (indices % 3 != 0)
        return m_in.fail("index count not a multiple of three");
    // The total is computed in 64 bits. For example, 100 vertices and 300 indices need 1200 + 1200
    // = 2400 bytes left before the mesh is allocated.
    if (uint64_t(vertices) * 12 + uint64_t(indices) * 4 > m_in.remaining())
        return m_in.fail("vertex or index count past the end");
    out.mesh = std::make_shared<zqmesh::Mesh>(out.name);
    return readMeshArrays(*out.mesh, vertices, indices);
}

bool ProjectReader::readMeshArrays(zqmesh::Mesh& mesh, uint32_t vertexCount, uint32_t indexCount)
{
    // Arrays are read in runs of kRunLength elements so that progress can be reported between
    // runs.
    const uint64_t run = ProjectFile::kRunLength;
    std::vector<zqmesh::Vector3>& v = mesh.vertices();
    v.resize(vertexCount);
    for (uint64_t done = 0; done < vertexCount; done += run) {
        const uint64_t n = std::min<uint64_t>(run, vertexCount - done);
        if (!m_in.read(&v[done], n * 12, "vertices"))
            return false;
        m_in.progress();
    }
    // Checked once after all the runs, over the vertices as count * 3 contiguous floats.
    if (!ProjectInput::finite(&v[0].x, uint64_t(vertexCount) * 3))
        return m_in.fail("vertices");

    std::vector<uint32_t>& idx = mesh.indices();
    idx.resize(indexCount);
    for (uint64_t done = 0; done < indexCount; done += run) {
        const uint64_t n = std::min<uint64_t>(run, indexCount - done);
        if (!m_in.read(&idx[done], n * 4, "indices"))
            return false;
        m_in.progress();
    }
    uint32_t largest = 0;
    // Only the largest index needs comparing against the vertex count; an empty index list cannot
    // reach here.
    for (uint32_t i : idx) largest = std::max(largest, i);
    if (largest >= vertexCount)
        return m_in.fail("index past the vertices");

    // Normals and bounds are computed only after both arrays have passed their checks.
    mesh.generateNormal();
    mesh.updateBoundingBox();
    return true;
}

bool ProjectReader::getSlcModel(ProjectDataRecord& out)
{
    uint32_t layers = 0;
    // Thickness and minimum z are set on the contours only after every layer has been read.
    int32_t millimetres = 1;
    float thickness = 0.0f, minZ = 0.0f;
    if (!getName(out.name, "contour name") || !m_in.u32(layers, "layer count") ||
        !m_in.i32(millimetres, "millimetre flag") || !m_in.f32(thickness, "layer thickness") ||
        !m_in.f32(minZ, "minimum z"))
        return false;
    if (!getSlcModel_gmp_110(out, layers, millimetres != 0))
        return false;
    out.contours->thickness = thickness;
    out.contours->minZ = minZ;
    return true;
}

bool ProjectReader::getSlcModel_gmp_110(ProjectDataRecord& out, uint32_t layers, bool millimetres)
{
    out.kind = ProjectDataRecord::CONTOURS;
    auto data = std::make_shared<zqmesh::slc_data_t>();
    data->name = out.name;
    if (!readLayers(*data, layers, millimetres))
        return false;
    out.contours = std::move(data);
    return true;
}

bool ProjectReader::readLayers(zqmesh::slc_data_t& data, uint32_t layerCount, bool millimetres)
{
    // Each layer holds at least its 4-byte contour count, which bounds the outer allocation.
    if (!m_in.fits(layerCount, 4, "layer count"))
        return false;
    data.layers.resize(layerCount);
    for (auto& layer : data.layers) {
        uint32_t contours = 0;
        // Each contour holds at least its 4-byte point count, which bounds the reserve.
        if (!m_in.u32(contours, "contour count") || !m_in.fits(contours, 4, "contour count"))
            return false;
        layer.reserve(contours);
        for (uint32_t c = 0; c < contours; ++c) {
            uint32_t points = 0;
            // Eight bytes per point bound the contour's allocation.
            if (!m_in.u32(points, "point count") || !m_in.fits(points, 8, "point count"))
                return false;
            std::vector<zqmesh::Vector2> contour(points);
            if (!m_in.read(contour.data(), uint64_t(points) * 8, "contour points"))
                return false;
            // When the flag is zero the points are scaled by 25.4, as from inches to millimetres.
            // The finite check runs after scaling, so it also catches a value the scaling pushes
            // past the float range.
            if (!millimetres)
                for (zqmesh::Vector2& p : contour) {
                    p.x *= 25.4f;
                    p.y *= 25.4f;
                }
            if (points > 0 && !ProjectInput::finite(&contour[0].x, uint64_t(points) * 2))
                return m_in.fail("contour points");
            // A contour of fewer than two points encloses nothing.
            if (points >= 2)
                layer.push_back(std::move(contour));
        }
        // Progress is reported once per layer.
        m_in.progress();
    }
    return true;
}

} // namespace graph

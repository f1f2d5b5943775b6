// The project layouts of the two earlier programs (versions 200 to 1100) and
// the support and hole records of versions below 1400 and of 2000. Every
// check of the current layout holds here too.
#include "ProjectReader.h"

#include <cmath>
#include <cstdio>

#include "PublicFunc.h"

namespace graph {

namespace {

using V = ProjectFile;

// The record sizes below feed the `fits` checks and are the byte counts of the layouts read here.
// A 108-byte model record is 16 name bytes, four 4-byte fields (kind, extruder, support count, and
// one more), a 64-byte matrix and 16 bytes of kind-specific fields. Mesh records hold vertex
// count, index count, error flag and 4 skipped bytes; contour records hold the millimetre flag,
// minimum z, thickness and layer count.
constexpr uint64_t kModelRecord108 = 108;
// The 112-byte record adds the 4-byte hole count of versions from MGP_110.
constexpr uint64_t kModelRecord112 = 112;
// 4 + 4 + 12 + 12 + 64: size, depth, position, normal and matrix as read by getHoleStructure.
constexpr uint64_t kHoleRecord96 = 96;
// Fixed parts of the support records, before their points.
constexpr uint64_t kSupport300 = 68;
// Two flag bytes, an unused i32 and the point count: 1 + 1 + 4 + 4.
constexpr uint64_t kSupport310 = 10;
// The 310 part followed by the 64-byte support matrix.
constexpr uint64_t kSupport340 = 10 + 64;
// Two flag bytes, kind, four floats, an unused i32 and the point count (2 + 4 + 16 + 4 + 4), then
// the matrix.
constexpr uint64_t kSupport380 = 30 + 64;
// Two flag bytes, the raw `_SupportInfo` block, an unused i32 and the point count, then the
// matrix.
constexpr uint64_t kSupport110 = 38 + 64;

// Unit-length copy of a direction, used to step the tip points back from a support's ends.
zqmesh::Vector3 normalised(const zqmesh::Vector3& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A direction of length 0 stays as it is.
    return length > 0.0f ? zqmesh::Vector3(v.x / length, v.y / length, v.z / length) : v;
}

} // namespace

// ---- Parameters, holes and headers ----

bool ProjectReader::getSupportParamInfo()
{
    // Fields the version does not store keep these zeros, so for 200 and 300 every size below
    // becomes 0 and the kind becomes 0.
    int32_t kind = 0;
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f, e = 0.0f;
    // Version 310 stores four floats (16 bytes) and no kind.
    if (m_version == V::PROJECT_FILE_VERSION_HVP_310) {
        if (!m_in.f32(a, "support parameters") || !m_in.f32(b, "support parameters") ||
            !m_in.f32(c, "support parameters") || !m_in.f32(d, "support parameters"))
            return false;
    } else if (m_version >= V::PROJECT_FILE_VERSION_HVP_320 && m_version < V::PROJECT_FILE_VERSION_HVP_380) {
        // Versions 320 up to 380 store a kind and five floats (24 bytes).
        if (!m_in.i32(kind, "support parameters") || !m_in.f32(a, "support parameters") ||
            !m_in.f32(b, "support parameters") || !m_in.f32(c, "support parameters") ||
            !m_in.f32(d, "support parameters") || !m_in.f32(e, "support parameters"))
            return false;
    }
    (void)a; // stored, never used
    // Starts from the defaults every call, so only the fields set below come from the file.
    m_param = defaultSupportParam();
    m_param.type = static_cast<support::SupportType>(kind);
    // The post size comes from the fifth float for kind 1 and from the second otherwise, and every
    // stored size is doubled. For example, b = 0.5 with kind 0 gives postSize 1.0.
    m_param.structure.postSize = 2.0f * (kind == 1 ? e : b);
    m_param.structure.tipSize = 2.0f * c;
    m_param.structure.baseSize = 2.0f * d;
    // The tip kind and ball size are fixed, whatever the file holds.
    m_param.structure.tipKind = 2;
    m_param.structure.tipBallSize = 1.0f;
    return true;
}

// Reads 96 bytes in file order; on failure `hole` may be partly filled, and the caller drops the
// whole read.
bool ProjectReader::getHoleStructure(ProjectHoleRecord& hole)
{
    float a = 0.0f, b = 0.0f;
    // The first float serves as both the top and the bottom size of the hole, and the second as
    // its depth.
    if (!m_in.f32(a, "hole") || !m_in.f32(b, "hole") || !m_in.vec3(hole.position, "hole position") ||
        !m_in.vec3(hole.normal, "hole normal") || !m_in.matrix(hole.matrix, "hole matrix"))
        return false;
    hole.param = HoleParam();
    hole.param.shape = HoleParam::CYLINDER;
    hole.param.size = a;
    hole.param.bottomSize = a;
    hole.param.depth = b;
    hole.param.direction = HoleParam::ALONG_NORMAL;
    return true;
}

// Holes of the 112-byte model records; a count of 0 leaves `model.holes` empty.
bool ProjectReader::readHoles96(ProjectModelRecord& model, int32_t count)
{
    if (count < 0)
        return m_in.fail("hole count");
    // Checks count × 96 bytes against the remaining input before resizing, so a huge count fails
    // instead of allocating.
    if (!m_in.fits(static_cast<uint64_t>(count), kHoleRecord96, "hole count"))
        return false;
    model.holes.resize(static_cast<size_t>(count));
    for (ProjectHoleRecord& hole : model.holes)
        if (!getHoleStructure(hole))
            return false;
    return true;
}

// 88 = 16 name + 4 vertex count + 4 index count + 64 matrix; 96 adds extruder and support count;
// 100 adds the mesh error flag.
int ProjectReader::modelHeaderSize() const
{
    if (m_version < V::PROJECT_FILE_VERSION_HVP_300)
        return 88;
    // Versions from HVP_300 up to 329 use the 96-byte header, and 330 and later the 100-byte one.
    return m_version < 330 ? 96 : 100;
}

// Reads every header before any geometry, because in these layouts all headers come first and the
// meshes follow in the same order.
bool ProjectReader::getModelHeaderInfo(std::vector<_ModelHeader_350>& headers, int32_t count)
{
    if (count < 0)
        return m_in.fail("model count");
    const int size = modelHeaderSize();
    // The size check uses the per-version header size, so an 88-byte header with count 10 needs
    // 880 remaining bytes.
    if (!m_in.fits(static_cast<uint64_t>(count), static_cast<uint64_t>(size), "model count"))
        return false;
    headers.resize(static_cast<size_t>(count));
    for (_ModelHeader_350& h : headers) {
        if (!m_in.fixedText(h.name, 16, "model name") || !m_in.u32(h.vertexCount, "vertex count") ||
            !m_in.u32(h.indexCount, "index count") || !m_in.matrix(h.matrix, "model matrix"))
            return false;
        // An 88-byte header leaves extruderFlag and supportCount at 0, so such models never read
        // supports.
        if (size >= 96 && (!m_in.i32(h.extruderFlag, "extruder") || !m_in.i32(h.supportCount, "support count")))
            return false;
        if (size >= 100 && !m_in.i32(h.errorFlag, "mesh error flag"))
            return false;
        // A negative count is rejected here, because the body only tests it against 0 before
        // passing it on.
        if (h.supportCount < 0)
            return m_in.fail("support count");
    }
    return true;
}

// Appends the geometry to the shared data table and the model to the level, linking them by index.
void ProjectReader::addModel(ProjectRecords& out, ProjectLevelRecord& level, ProjectDataRecord&& data,
                             ProjectModelRecord&& model)
{
    model.kind = data.kind;
    // The index is taken before the push, so with 3 data records already stored, the new model
    // gets dataIndex 3.
    model.dataIndex = static_cast<int>(out.data.size());
    out.data.push_back(std::move(data));
    level.models.push_back(std::move(model));
}

// Two sizes, then each thumbnail's bytes in that order; nothing is kept.
bool ProjectReader::skipThumbnails()
{
    int32_t first = 0, second = 0;
    if (!m_in.i32(first, "thumbnail size") || !m_in.i32(second, "thumbnail size"))
        return false;
    // Rejects negatives before the cast, which would otherwise turn them into huge skip lengths.
    if (first < 0 || second < 0)
        return m_in.fail("thumbnail size");
    return m_in.skip(static_cast<uint64_t>(first), "thumbnail") && m_in.skip(static_cast<uint64_t>(second), "thumbnail");
}

// ---- Bodies ----

int ProjectReader::parserProject_hvp_350(ProjectRecords& out)
{
    // These layouts hold a single level, and every model goes into it.
    out.levels.assign(1, ProjectLevelRecord());
    ProjectLevelRecord& level = out.levels.front();
    int32_t kind = 0, count = 0;
    // Only version 350 stores the project kind; earlier versions keep kind 0 and are read as
    // meshes.
    if (m_version == V::PROJECT_FILE_VERSION_HVP_350 && !m_in.i32(kind, "project kind"))
        return failed();
    if (!m_in.i32(count, "model count"))
        return failed();

    // The mesh project stores all model headers, then the parameter block, then each model's
    // geometry followed by its supports.
    if (kind == 0) {
        std::vector<_ModelHeader_350> headers;
        if (!getModelHeaderInfo(headers, count))
            return failed();
        // A progress report after the headers; more come only after models that have supports.
        m_in.progress();
        if (!getSupportParamInfo())
            return failed();
        out.supportParams.push_back(m_param);
        // Headers are consumed in file order, so the i-th mesh and support block belong to the
        // i-th header.
        for (_ModelHeader_350& h : headers) {
            ProjectDataRecord data;
            data.name = h.name;
            data.errorFlag = errorFlagOf(h.errorFlag);
            if (!getMesh_gmp_110(data, h.vertexCount, h.indexCount))
                return failed();
            ProjectModelRecord model;
            model.matrix = h.matrix;
            // A stored flag of 0 means the second extruder, and any other value the first.
            model.extruder = h.extruderFlag == 0 ? ET_SECOND : ET_FIRST;
            if (h.supportCount != 0) {
                if (!getSupportStructure(out, model, h.supportCount))
                    return failed();
                m_in.progress();
            }
            addModel(out, level, std::move(data), std::move(model));
        }
        return READ_OK;
    }
    // The contour project holds exactly one model: its header, the parameter block, the layers,
    // then the supports.
    if (kind == 1) {
        _SlcHeader_350 h;
        // The 16 skipped bytes come before the millimetre flag, and the translation becomes the
        // model matrix below.
        if (!m_in.skip(16, "contour header") || !m_in.i32(h.millimetres, "millimetre flag") ||
            !m_in.f32(h.minZ, "minimum z") || !m_in.f32(h.thickness, "layer thickness") ||
            !m_in.u32(h.layerCount, "layer count") || !m_in.i32(h.supportCount, "support count") ||
            !m_in.vec3(h.translation, "contour translation"))
            return failed();
        if (h.supportCount < 0) {
            m_in.fail("support count");
            return failed();
        }
        m_in.progress();
        if (!getSupportParamInfo())
            return failed();
        out.supportParams.push_back(m_param);
        ProjectDataRecord data;
        if (!getSlcModel_gmp_110(data, h.layerCount, h.millimetres != 0))
            return failed();
        // Set after the layers are read, so the header's values are the ones kept.
        data.contours->minZ = h.minZ;
        data.contours->thickness = h.thickness;
        ProjectModelRecord model;
        model.matrix = zqmesh::Matrix4::translation(h.translation);
        if (h.supportCount != 0) {
            if (!getSupportStructure(out, model, h.supportCount))
                return failed();
            m_in.progress();
        }
        addModel(out, level, std::move(data), std::move(model));
        return READ_OK;
    }
    // Any other project kind fails without a partial model.
    PublicFunc::printLog("ProjectReaderEarlier.cpp", __LINE__, "Invalid model type (%i)!\n", kind);
    return READ_FAILED;
}

// Versions from 360 to 380 share this reader; the thumbnail and parameter blocks depend on the
// version.
int ProjectReader::parserProject_hvp_380(ProjectRecords& out)
{
    out.levels.assign(1, ProjectLevelRecord());
    int32_t count = 0;
    if (!m_in.i32(count, "model count"))
        return failed();
    // Thumbnails are present from version 370 on.
    if (m_version >= 370 && !skipThumbnails())
        return failed();
    // From 380 on, support parameters travel with each support, so no parameter block is read and
    // none is pushed here.
    if (m_version < V::PROJECT_FILE_VERSION_HVP_380) {
        if (!getSupportParamInfo())
            return failed();
        out.supportParams.push_back(m_param);
    }
    m_in.progress();
    // Checked after the blocks before it are read but before any model record, so a bad count
    // fails early.
    if (count < 0) {
        m_in.fail("model count");
        return failed();
    }
    if (!m_in.fits(static_cast<uint64_t>(count), kModelRecord108, "model count"))
        return failed();
    // readModelRecord_108 appends to out.levels.at(m_currentLevel); this reader relies on that
    // index still being 0, the only level.
    for (int32_t i = 0; i < count; ++i) {
        ProjectModelRecord model;
        if (!readModelRecord_108(out, model, false))
            return failed();
    }
    return READ_OK;
}

// Multi-level layout: a level count, the thumbnails, then for each level its head, optional plate,
// columns and models.
int ProjectReader::parserProject_hvp_390(ProjectRecords& out)
{
    int32_t levels = 0;
    if (!m_in.i32(levels, "level count"))
        return failed();
    // An empty project is reported and returns READ_FAILED directly rather than through failed().
    if (levels == 0) {
        std::printf("no scaffold in project\n");
        return READ_FAILED;
    }
    if (levels < 0)
        m_in.fail("level count");
    // Thumbnails are skipped before the level check, and each level needs at least kLevelHeadSize
    // bytes.
    if (!skipThumbnails() || !m_in.fits(static_cast<uint64_t>(levels), V::kLevelHeadSize, "level count"))
        return failed();
    out.levels.resize(static_cast<size_t>(levels));
    m_in.progress();
    // Model records carry a hole count, and so are 112 bytes, from MGP_110 on.
    const bool holes = m_version >= V::PROJECT_FILE_VERSION_MGP_110;
    for (size_t l = 0; l < out.levels.size(); ++l) {
        int32_t columns = 0, models = 0;
        if (!readLevelHead(out.levels[l], columns, models) ||
            (out.levels[l].hasPlate && !readPlate(out.levels[l])) || !readColumns(out.levels[l], columns))
            return failed();
        // The per-level model count is checked against the record size this version uses before
        // any model is read.
        if (!m_in.fits(static_cast<uint64_t>(models), holes ? kModelRecord112 : kModelRecord108, "model count"))
            return failed();
        for (int32_t m = 0; m < models; ++m) {
            ProjectModelRecord model;
            // Appended to the level being read.
            m_currentLevel = l;
            if (!readModelRecord_108(out, model, holes))
                return failed();
        }
    }
    return READ_OK;
}

// The two version families share one body layout.
int ProjectReader::parserProject_gmp_110(ProjectRecords& out) { return parserProject_hvp_390(out); }

// Reads one model record in full: header, kind-specific fields, geometry, supports, then holes if
// `withHoles`. The model is added only when every part succeeded.
bool ProjectReader::readModelRecord_108(ProjectRecords& out, ProjectModelRecord& model, bool withHoles)
{
    std::string name;
    int32_t kind = 0, extruder = 0, supports = 0, holes = 0;
    // The hole count is present only in 112-byte records, and the matrix follows it.
    if (!m_in.fixedText(name, 16, "model name") || !m_in.i32(kind, "model kind") || !m_in.i32(extruder, "extruder") ||
        !m_in.i32(supports, "support count") || (withHoles && !m_in.i32(holes, "hole count")) ||
        !m_in.matrix(model.matrix, "model matrix"))
        return false;
    if (supports < 0)
        return m_in.fail("support count");
    model.extruder = extruderOf(extruder);

    ProjectDataRecord data;
    // Kind 0 is a mesh; any other kind is read as a contour model.
    if (kind == 0) {
        uint32_t vertices = 0, indices = 0;
        int32_t flag = 0;
        // The 4 skipped bytes give the mesh fields the same 16-byte size as the contour fields.
        if (!m_in.u32(vertices, "vertex count") || !m_in.u32(indices, "index count") ||
            !m_in.i32(flag, "mesh error flag") || !m_in.skip(4, "model record"))
            return false;
        data.name = name;
        data.errorFlag = errorFlagOf(flag);
        if (!getMesh_gmp_110(data, vertices, indices))
            return false;
    } else {
        int32_t millimetres = 1;
        float minZ = 0.0f, thickness = 0.0f;
        uint32_t layers = 0;
        if (!m_in.i32(millimetres, "millimetre flag") || !m_in.f32(minZ, "minimum z") ||
            !m_in.f32(thickness, "layer thickness") || !m_in.u32(layers, "layer count"))
            return false;
        if (!getSlcModel_gmp_110(data, layers, millimetres != 0))
            return false;
        data.contours->minZ = minZ;
        data.contours->thickness = thickness;
    }
    // Callers of getSupportStructure skip it when the count is 0, so versions without support
    // records fail only when a record claims supports.
    if (supports != 0) {
        if (!getSupportStructure(out, model, supports))
            return false;
        m_in.progress();
    }
    // Holes follow the supports in the file, so this order matches the layout.
    if (withHoles && !readHoles96(model, holes))
        return false;
    // The target level is m_currentLevel, which parserProject_hvp_390 sets before each model.
    addModel(out, out.levels.at(m_currentLevel), std::move(data), std::move(model));
    return true;
}

// ---- Support records ----

bool ProjectReader::getSupportStructure(ProjectRecords& out, ProjectModelRecord& model, int32_t count)
{
    // Chooses the support layout by version. Only the three newest layouts also record the first
    // support's parameters through storeSupportParam.
    if (count < 0)
        return m_in.fail("support count");
    const int v = m_version;
    bool ok = false;
    bool storesParam = false;
    if (v == V::PROJECT_FILE_VERSION_HVP_300) {
        ok = getSupportStructure_hvp_300(model, count);
    } else if (v == V::PROJECT_FILE_VERSION_HVP_310) {
        ok = getSupportStructure_hvp_310(model, count);
    } else if (v >= V::PROJECT_FILE_VERSION_HVP_320 && v < V::PROJECT_FILE_VERSION_HVP_340) {
        ok = getSupportStructure_hvp_320(model, count);
    } else if (v >= V::PROJECT_FILE_VERSION_HVP_340 && v < V::PROJECT_FILE_VERSION_HVP_380) {
        ok = getSupportStructure_hvp_340(model, count);
    } else if (v >= V::PROJECT_FILE_VERSION_HVP_380 && v < V::PROJECT_FILE_VERSION_MGP_110) {
        ok = getSupportStructure_hvp_380(model, count);
        storesParam = true;
    } else if ((v >= V::PROJECT_FILE_VERSION_MGP_110 && v < V::PROJECT_FILE_VERSION_MGP_140) ||
               (v >= V::PROJECT_FILE_VERSION_QDX_200 && v < V::PROJECT_FILE_VERSION_QDX_210)) {
        ok = getSupportStructure_dlp_110(model, count);
        storesParam = true;
    } else if (v >= V::PROJECT_FILE_VERSION_MGP_140) {
        ok = getSupportStructure_dlp_140(model, count);
        storesParam = true;
    } else {
        // Version 200 and the unnamed versions between have no support records.
        return m_in.fail("support records in a version without them");
    }
    // Only a complete read stores parameters, so a failed read adds nothing to the parameter
    // cache.
    if (ok && storesParam)
        storeSupportParam(out, model);
    return ok;
}

// A pillar support built from the reader's current parameters, which getSupportParamInfo set from
// the file's parameter block.
ProjectSupportRecord ProjectReader::blockSupport(bool top, bool bottom, std::vector<zqmesh::Vector3>&& points) const
{
    ProjectSupportRecord s;
    s.data.reserved = false;
    s.data.topOnModel = top;
    s.data.bottomEnd = bottom;
    s.data.points = std::move(points);
    s.type = m_param.type;
    s.param = m_param.structure;
    s.structureType = support::SST_PILLAR;
    return s;
}

// Each 68-byte record gives two ends with directions and tip lengths, and the points are built
// from them.
bool ProjectReader::getSupportStructure_hvp_300(ProjectModelRecord& model, int32_t count)
{
    if (!m_in.fits(static_cast<uint64_t>(count), kSupport300, "support count"))
        return false;
    // All supports share one parameter set, taken from the first record's sizes.
    support::SupportParam param = defaultSupportParam();
    param.type = static_cast<support::SupportType>(0);
    model.supports.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        float post = 0.0f, topTip = 0.0f, tip = 0.0f, bottomTip = 0.0f, base = 0.0f;
        zqmesh::Vector3 top, topDir, bottom, bottomDir;
        if (!m_in.f32(post, "support") || !m_in.vec3(top, "support") || !m_in.vec3(topDir, "support") ||
            !m_in.f32(topTip, "support") || !m_in.f32(tip, "support") || !m_in.vec3(bottom, "support") ||
            !m_in.vec3(bottomDir, "support") || !m_in.f32(bottomTip, "support") || !m_in.f32(base, "support"))
            return false;
        if (i == 0) {
            param.structure.postSize = post;
            param.structure.tipSize = tip;
            param.structure.baseSize = base;
        }
        std::vector<zqmesh::Vector3> points;
        // A top lower than twice the post size above the plate gets a two-point support straight
        // down to z = 0.
        if (top.z - 2.0f * post < -0.001f) {
            points = {top, zqmesh::Vector3(top.x, top.y, 0.0f)};
        } else {
            // The bottom tip uses the top tip's length when the bottom sits above the plate (z >
            // 0.001), and its own length otherwise.
            float f = topTip;
            float g = bottom.z > 0.001f ? f : bottomTip;
            // A scale from these would put points at infinity or beyond the ends.
            if (f < 0.0f || g < 0.0f)
                return m_in.fail("negative tip length");
            if (bottom.z > top.z)
                return m_in.fail("support bottom above its top");
            // Tips longer than the support are scaled down to fit. For height 10 with f = g = 6,
            // the scale is 10/12, so both become 5. Since height is at least 0 after the check
            // above, this branch runs only when f + g exceeds 0.001, so the division never divides
            // by zero.
            const float height = top.z - bottom.z;
            if (height - (f + g) < -0.001f) {
                const float scale = height / (f + g);
                f *= scale;
                g *= scale;
            }
            // The tip points lie back from each end along the stored direction; a zero direction
            // leaves the tip point on the end itself.
            const zqmesh::Vector3 up = normalised(topDir), down = normalised(bottomDir);
            points = {top, zqmesh::Vector3(top.x - up.x * f, top.y - up.y * f, top.z - up.z * f),
                      zqmesh::Vector3(bottom.x - down.x * g, bottom.y - down.y * g, bottom.z - down.z * g), bottom};
            // Any point that is NaN or infinite fails the read, so no non-finite coordinate
            // reaches the records.
            for (const zqmesh::Vector3& p : points)
                if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
                    return m_in.fail("support point");
        }
        ProjectSupportRecord s;
        s.data.reserved = false;
        s.data.topOnModel = true;
        s.data.bottomEnd = true;
        s.data.points = std::move(points);
        s.type = param.type;
        s.param = param.structure;
        model.supports.push_back(std::move(s));
    }
    return true;
}

// The reserve may exceed the final size, because records without points are dropped.
bool ProjectReader::getSupportStructure_hvp_310(ProjectModelRecord& model, int32_t count)
{
    if (!m_in.fits(static_cast<uint64_t>(count), kSupport310, "support count"))
        return false;
    model.supports.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        uint8_t top = 0, bottom = 0;
        int32_t unused = 0;
        uint32_t points = 0;
        if (!m_in.u8(top, "support") || !m_in.u8(bottom, "support") || !m_in.i32(unused, "support") ||
            !m_in.u32(points, "support point count"))
            return false;
        // A record without points is left out.
        if (points == 0)
            continue;
        support::SupportData data;
        // A count above INT32_MAX fails as a bad count; any other failure comes from
        // readSupportPoints, which has already reported it.
        if (points > INT32_MAX || !readSupportPoints(data, static_cast<int32_t>(points), "support points"))
            return points > INT32_MAX ? m_in.fail("support point count") : false;
        model.supports.push_back(blockSupport(top != 0, bottom != 0, std::move(data.points)));
    }
    return true;
}

// Unlike 310, a record with zero points is kept, as a support with no points.
bool ProjectReader::getSupportStructure_hvp_320(ProjectModelRecord& model, int32_t count)
{
    // The size check assumes each record takes its 10 fixed bytes plus at least 24 more.
    if (!m_in.fits(static_cast<uint64_t>(count), kSupport310 + 24, "support count"))
        return false;
    model.supports.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        uint8_t top = 0, bottom = 0;
        int32_t unused = 0;
        uint32_t points = 0;
        support::SupportData data;
        if (!m_in.u8(top, "support") || !m_in.u8(bottom, "support") || !m_in.i32(unused, "support") ||
            !m_in.u32(points, "support point count"))
            return false;
        if (points > INT32_MAX)
            return m_in.fail("support point count");
        if (!readSupportPoints(data, static_cast<int32_t>(points), "support points"))
            return false;
        model.supports.push_back(blockSupport(top != 0, bottom != 0, std::move(data.points)));
    }
    return true;
}

// Same as 320, with a 64-byte support matrix after the point count.
bool ProjectReader::getSupportStructure_hvp_340(ProjectModelRecord& model, int32_t count)
{
    if (!m_in.fits(static_cast<uint64_t>(count), kSupport340 + 24, "support count"))
        return false;
    model.supports.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        uint8_t top = 0, bottom = 0;
        int32_t unused = 0;
        uint32_t points = 0;
        zqmesh::Matrix4 matrix;
        support::SupportData data;
        if (!m_in.u8(top, "support") || !m_in.u8(bottom, "support") || !m_in.i32(unused, "support") ||
            !m_in.u32(points, "support point count") || !m_in.matrix(matrix, "support matrix"))
            return false;
        if (points > INT32_MAX)
            return m_in.fail("support point count");
        if (!readSupportPoints(data, static_cast<int32_t>(points), "support points"))
            return false;
        model.supports.push_back(blockSupport(top != 0, bottom != 0, std::move(data.points)));
        // The matrix is set after blockSupport, which builds the record without one.
        model.supports.back().matrix = matrix;
    }
    return true;
}

// From this version on, each support carries its own kind and sizes instead of the shared
// parameter block.
bool ProjectReader::getSupportStructure_hvp_380(ProjectModelRecord& model, int32_t count)
{
    if (!m_in.fits(static_cast<uint64_t>(count), kSupport380 + 24, "support count"))
        return false;
    // Resized up front and filled in place; on failure the later entries stay default, and the
    // caller drops them.
    model.supports.resize(static_cast<size_t>(count));
    for (ProjectSupportRecord& s : model.supports) {
        uint8_t top = 0, bottom = 0;
        int32_t kind = 0, unused = 0;
        uint32_t points = 0;
        float post = 0.0f, tip = 0.0f, base = 0.0f, ball = 0.0f;
        if (!m_in.u8(top, "support") || !m_in.u8(bottom, "support") || !m_in.i32(kind, "support kind") ||
            !m_in.f32(post, "support parameters") || !m_in.f32(tip, "support parameters") ||
            !m_in.f32(base, "support parameters") || !m_in.f32(ball, "support parameters") ||
            !m_in.i32(unused, "support") || !m_in.u32(points, "support point count") ||
            !m_in.matrix(s.matrix, "support matrix"))
            return false;
        if (points > INT32_MAX)
            return m_in.fail("support point count");
        if (!readSupportPoints(s.data, static_cast<int32_t>(points), "support points"))
            return false;
        s.data.reserved = false;
        s.data.topOnModel = top != 0;
        s.data.bottomEnd = bottom != 0;
        s.type = static_cast<support::SupportType>(kind);
        s.structureType = support::SST_PILLAR;
        // The sign of the ball size picks the tip kind (positive gives 1, otherwise 2), and its
        // magnitude is the ball size.
        s.param.tipKind = ball > 0.0f ? 1 : 2;
        s.param.postSize = post;
        s.param.tipSize = tip;
        // Tip angle and base height are not stored in this layout and get fixed values.
        s.param.tipAngle = 20.0f;
        s.param.tipBallSize = std::fabs(ball);
        s.param.baseSize = base;
        s.param.baseHeight = 0.4f;
    }
    return true;
}

// Like 380, but the kind and sizes come from a `_SupportInfo` block read as raw bytes.
bool ProjectReader::getSupportStructure_dlp_110(ProjectModelRecord& model, int32_t count)
{
    if (!m_in.fits(static_cast<uint64_t>(count), kSupport110 + 24, "support count"))
        return false;
    model.supports.resize(static_cast<size_t>(count));
    for (ProjectSupportRecord& s : model.supports) {
        uint8_t top = 0, bottom = 0;
        int32_t unused = 0;
        uint32_t points = 0;
        ProjectFile::_SupportInfo info;
        if (!m_in.u8(top, "support") || !m_in.u8(bottom, "support") || !m_in.read(&info, sizeof(info), "support"))
            return false;
        // Six consecutive floats from postSize must be finite before any of them is copied into
        // the parameters.
        if (!ProjectInput::finite(&info.postSize, 6))
            return m_in.fail("support parameters");
        if (!m_in.i32(unused, "support") || !m_in.u32(points, "support point count") ||
            !m_in.matrix(s.matrix, "support matrix"))
            return false;
        if (points > INT32_MAX)
            return m_in.fail("support point count");
        if (!readSupportPoints(s.data, static_cast<int32_t>(points), "support points"))
            return false;
        s.data.reserved = false;
        s.data.topOnModel = top != 0;
        s.data.bottomEnd = bottom != 0;
        s.type = static_cast<support::SupportType>(info.type);
        s.structureType = support::SST_PILLAR;
        // Tip kind and ball size follow the same sign rule as in the 380 layout.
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

} // namespace graph

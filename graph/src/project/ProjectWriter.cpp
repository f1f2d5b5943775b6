/*
 * Writes a project snapshot as a binary file. ProjectOutput buffers all bytes into a file beside
 * the target and latches the first failure, after which every further write returns false. commit
 * flushes, syncs and closes the file and only then lets it take the target's place.
 * ProjectWriter::write opens the output, converts the two thumbnails and estimates the total size
 * for progress. It then writes the header, the thumbnails, the two counts, the data table and the
 * levels, where each model record is followed directly by its supports and holes. The chain of &&
 * stops at the first failing step, and then the aside file is discarded instead of committed.
 */
#include "ProjectWriter.h"

#include <QFile>

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <vector>

#include "AsideFile.h"
#include "ProjectScene.h"
#include "PublicFunc.h"

// Every value is copied straight from memory, including Vector3 arrays and whole _SupportInfo
// structs, so no value is ever byte-swapped.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "project files are little-endian, written as they lie in memory");

namespace graph {

// Buffered writing into a file beside the target that remembers the first
// failure; the target is replaced only by a complete, synced file.
class ProjectOutput {
public:
    // The buffer is reserved to its full size once, so appending to it never reallocates.
    explicit ProjectOutput(const QString& path) : m_aside(path.toUtf8().toStdString())
    {
        m_buffer.reserve(kBufferSize);
    }

    // The QFile is opened unbuffered because ProjectOutput does its own buffering. On failure, `||
    // fail()` records the error, cancels and still yields false.
    bool open()
    {
        if (!m_aside.isOpen())
            return false;
        m_file.setFileName(QString::fromStdString(m_aside.path()));
        return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) || fail();
    }
    bool ok() const { return m_ok; }
    uint64_t written() const { return m_written; }

    // m_written counts requested bytes, for progress, even if a write later fails. The buffer is
    // flushed before it would overflow. A chunk of at least the buffer size then goes straight to
    // the file, keeping byte order. Example: with 900 KiB buffered, a 200 KiB write flushes 900
    // KiB and then buffers 200 KiB; a 2 MiB write flushes first and is then put directly.
    bool write(const void* data, size_t bytes)
    {
        if (!m_ok)
            return false;
        const char* p = static_cast<const char*>(data);
        m_written += bytes;
        if (m_buffer.size() + bytes > kBufferSize && !flush())
            return false;
        if (bytes >= kBufferSize)
            return put(p, bytes);
        m_buffer.insert(m_buffer.end(), p, p + bytes);
        return true;
    }
    template <class T>
    bool value(const T& v)
    {
        return write(&v, sizeof(T));
    }
    bool i32(int32_t v) { return value(v); }
    bool u32(uint32_t v) { return value(v); }
    bool f32(float v) { return value(v); }
    // Sixteen floats in row order, with entry [r][c] at position 4r+c.
    bool matrix(const zqmesh::Matrix4& m)
    {
        float f[16];
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) f[4 * r + c] = m[r][c];
        return write(f, sizeof(f));
    }
    bool vec3(const zqmesh::Vector3& v)
    {
        const float f[3] = {v.x, v.y, v.z};
        return write(f, sizeof(f));
    }
    // A u32 byte length followed by the bytes, with no terminator.
    bool name(const std::string& text)
    {
        if (text.size() > UINT32_MAX)
            return fail();
        return u32(static_cast<uint32_t>(text.size())) && write(text.data(), text.size());
    }

    // The file on disk before it takes the target's place, so that a crash
    // right after the rename cannot leave an empty project either.
    bool commit()
    {
        if (!flush())
            return false;
        if (::fsync(m_file.handle()) != 0)
            return fail();
        m_file.close();
        if (m_file.error() != QFileDevice::NoError)
            return fail();
        if (!m_aside.commit())
            return fail();
        return true;
    }
    void cancel()
    {
        m_file.close();
        m_aside.discard();
    }
    QString errorString() const { return m_error; }

private:
    static constexpr size_t kBufferSize = size_t(1) << 20;

    // Only the first failure's message is kept, taken from the QFile even when the failure came
    // from elsewhere. m_ok turns false, so every later write is refused, and the aside file is
    // discarded at once.
    bool fail()
    {
        if (m_ok && m_error.isEmpty())
            m_error = m_file.errorString();
        m_ok = false;
        cancel();
        return false;
    }
    // QFile::write may write fewer bytes than asked, so the loop goes on from where it stopped; a
    // result of zero or less ends it as a failure.
    bool put(const char* p, size_t bytes)
    {
        while (bytes > 0) {
            const qint64 n = m_file.write(p, static_cast<qint64>(bytes));
            if (n <= 0)
                return fail();
            p += n;
            bytes -= static_cast<size_t>(n);
        }
        return true;
    }
    // The buffer is cleared whether or not the write succeeds, but after a failure m_ok stops any
    // further output.
    bool flush()
    {
        if (!m_ok)
            return false;
        if (m_buffer.empty())
            return true;
        const bool done = put(m_buffer.data(), m_buffer.size());
        m_buffer.clear();
        return done;
    }

    AsideFile m_aside;
    QFile m_file;
    std::vector<char> m_buffer;
    QString m_error;
    bool m_ok = true;
    uint64_t m_written = 0;
};

namespace {

uint64_t thumbnailBytes(const QImage& stored)
{
    return stored.isNull() ? 0 : static_cast<uint64_t>(stored.sizeInBytes());
}

} // namespace

ProjectWriter::ProjectWriter(const ProjectSnapshot& snapshot, zqmesh::ProgressCallback cb, void* user)
    : m_snapshot(snapshot), m_cb(cb), m_user(user)
{
}

// A null or empty image yields a null image, which means no thumbnail is written. The result is
// flipped top to bottom because the BMP header written later gives a positive height, which stores
// rows bottom first.
QImage ProjectWriter::thumbnailImage(const QImage& image)
{
    if (image.isNull() || image.sizeInBytes() < 1)
        return QImage();
    // The header's bit count then matches the four-byte pixels that follow.
    return image.convertToFormat(QImage::Format_ARGB32).mirrored(false, true);
}

std::string ProjectWriter::headerText(const struct tm& localTime)
{
    char time[32] = {};
    std::strftime(time, sizeof(time), "%Y%m%d %I:%M:%S", &localTime);
    std::string text = std::string(ProjectFile::kHeaderPrefix) + time;
    text.resize(ProjectFile::kHeaderTextSize, '\0');
    return text;
}

// Estimates the file size by mirroring the layout the writers produce; it is used only as the
// progress denominator. The 8 covers the two table counts. A data entry costs 4 for the kind and 4
// for the name length plus the name. A mesh adds 12 for its three header fields, 12 per vertex and
// 4 per index, so a mesh named "a" with 100 vertices and 300 indices costs 2421. Contours add 16
// for their four fields, 4 per layer, and 4 plus 8 per point for each contour.
uint64_t ProjectWriter::calcWriteSize(const ProjectSnapshot& snapshot, uint64_t thumbnailBytes)
{
    uint64_t size = ProjectFile::kHeaderSize + 8 + thumbnailBytes;
    for (const ProjectDataRecord& d : snapshot.data) {
        size += 4 + 4 + d.name.size();
        if (d.kind == ProjectDataRecord::MESH && d.mesh) {
            size += 12 + 12 * uint64_t(d.mesh->vertices().size()) + 4 * uint64_t(d.mesh->indices().size());
        } else if (d.contours) {
            size += 16;
            for (const auto& layer : d.contours->layers) {
                size += 4;
                // The sizes of unmended meshes are counted, so when writeMesh drops triangles the
                // bytes written end below the estimate.
                for (const auto& contour : layer) size += 4 + 8 * uint64_t(contour.size());
            }
        }
    }
    for (const ProjectLevelRecord& level : snapshot.levels) {
        size += ProjectFile::kLevelHeadSize + (level.hasPlate ? ProjectFile::kPlateRecordSize : 0) +
                ProjectFile::kColumnRecordSize * uint64_t(level.columns.size());
        for (const ProjectModelRecord& m : level.models) {
            size += ProjectFile::kModelRecordSize + ProjectFile::kHoleRecordSize * uint64_t(m.holes.size());
            for (const ProjectSupportRecord& s : m.supports)
                size += ProjectFile::kSupportRecordFixedSize + 12 * uint64_t(s.data.points.size()) +
                        5 * uint64_t(s.connections.size());
        }
    }
    return size;
}

// The percentage is truncated, for example 512 of 2048 bytes gives 25. m_expected is at least 1,
// so there is no division by zero.
void ProjectWriter::report(const ProjectOutput& out) const
{
    if (m_cb)
        m_cb(static_cast<int>(static_cast<double>(out.written()) / static_cast<double>(m_expected) * 100.0), m_user);
}

// Returns 0 on success and 1 on any failure, after logging it.
int ProjectWriter::write(const QString& path, const QImage& first, const QImage& second)
{
    const std::string file = path.toUtf8().toStdString();
    ProjectOutput out(path);
    if (!out.open()) {
        PublicFunc::printLog("ProjectWriter.cpp", __LINE__, "Fail To Open File (%s)!\n", file.c_str());
        return 1;
    }
    const QImage thumb1 = thumbnailImage(first), thumb2 = thumbnailImage(second);
    const uint64_t thumbs = (thumb1.isNull() ? 0 : thumbnailBytes(thumb1) + ProjectFile::kBmpHeaderSize) +
                            (thumb2.isNull() ? 0 : thumbnailBytes(thumb2) + ProjectFile::kBmpHeaderSize);
    m_expected = std::max<uint64_t>(1, calcWriteSize(m_snapshot, thumbs));

    // Progress is first reported once the header, thumbnails and counts are out; the data table
    // must come before the levels, whose model records refer to it by index.
    bool ok = writeHeader(out, thumb1, thumb2) && writeThumbnail(out, thumb1) && writeThumbnail(out, thumb2) &&
              out.i32(static_cast<int32_t>(m_snapshot.data.size())) &&
              out.i32(static_cast<int32_t>(m_snapshot.levels.size()));
    if (ok)
        report(out);
    for (size_t i = 0; ok && i < m_snapshot.data.size(); ++i) ok = writeModelData(out, m_snapshot.data[i]);
    for (size_t i = 0; ok && i < m_snapshot.levels.size(); ++i) ok = writeScaffoldInfo(out, m_snapshot.levels[i]);
    // A failed commit has already cancelled through fail(); this cancel also covers a chain
    // stopped by a step that returned false without calling fail().
    if (!ok || !out.commit()) {
        out.cancel();
        PublicFunc::printLog("ProjectWriter.cpp", __LINE__, "Fail To Write File (%s): %s!\n", file.c_str(),
                             out.errorString().toUtf8().constData());
        return 1;
    }
    // 100 is reported only after a successful commit, since the estimate may not be reached
    // exactly.
    if (m_cb)
        m_cb(100, m_user);
    return 0;
}

bool ProjectWriter::writeHeader(ProjectOutput& out, const QImage& first, const QImage& second)
{
    const std::time_t now = std::time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    const std::string text = headerText(local);
    // Each stored size includes its BMP header, and an absent thumbnail is stored as 0. Sizes over
    // INT32_MAX stop the save, which also keeps the pixel count cast in writeThumbnail in range.
    const uint64_t size1 = first.isNull() ? 0 : thumbnailBytes(first) + ProjectFile::kBmpHeaderSize;
    const uint64_t size2 = second.isNull() ? 0 : thumbnailBytes(second) + ProjectFile::kBmpHeaderSize;
    if (size1 > INT32_MAX || size2 > INT32_MAX)
        return false;
    return out.write(text.data(), ProjectFile::kHeaderTextSize) && out.i32(static_cast<int32_t>(size1)) &&
           out.i32(static_cast<int32_t>(size2));
}

// Writes a BMP file header and a 40-byte info header, then the pixel bytes as they lie in the
// converted image. The fields are: plane count 1, bit count from bitPlaneCount, no compression,
// the image's resolution, and zero for both colour counts.
bool ProjectWriter::writeThumbnail(ProjectOutput& out, const QImage& image)
{
    if (image.isNull())
        return true;
    const uint32_t pixels = static_cast<uint32_t>(thumbnailBytes(image));
    return out.write("BM", 2) && out.u32(pixels + ProjectFile::kBmpHeaderSize) && out.u32(0) &&
           out.u32(ProjectFile::kBmpHeaderSize) && out.u32(40) && out.i32(image.width()) &&
           out.i32(image.height()) && out.value<uint16_t>(1) &&
           out.value<uint16_t>(static_cast<uint16_t>(image.bitPlaneCount())) && out.u32(0) && out.u32(pixels) &&
           out.i32(image.dotsPerMeterX()) && out.i32(image.dotsPerMeterY()) && out.u32(0) && out.u32(0) &&
           out.write(image.constBits(), pixels);
}

bool ProjectWriter::writeModelData(ProjectOutput& out, const ProjectDataRecord& data)
{
    // Any kind other than mesh is written as contours.
    return data.kind == ProjectDataRecord::MESH ? writeMesh(out, data) : writeContours(out, data);
}

// A record without a mesh writes empty vertex and index lists. A clean mesh is written straight
// from the shared data, and only an unclean one is copied and mended. The layout is kind, name,
// vertex count, index count and error flag, followed by the vertices and then the indices.
bool ProjectWriter::writeMesh(ProjectOutput& out, const ProjectDataRecord& data)
{
    static const std::vector<zqmesh::Vector3> noVertices;
    static const std::vector<uint32_t> noIndices;
    const std::vector<zqmesh::Vector3>* vp = data.mesh ? &data.mesh->vertices() : &noVertices;
    const std::vector<uint32_t>* ip = data.mesh ? &data.mesh->indices() : &noIndices;
    // What the reader would refuse is mended in a copy: a vertex that is not
    // finite becomes the origin, a triangle naming no vertex is left out.
    std::vector<zqmesh::Vector3> cleanVertices;
    std::vector<uint32_t> cleanIndices;
    if (data.mesh && !ProjectScene::isCleanMesh(*data.mesh)) {
        cleanVertices = *vp;
        for (zqmesh::Vector3& p : cleanVertices)
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
                p = zqmesh::Vector3::zero;
        const size_t n = cleanVertices.size();
        // Example: with 4 vertices and indices 0 1 2, 1 2 9, 3, only the first triangle is kept; 9
        // is out of range and the lone trailing index is not a whole triangle.
        for (size_t t = 0; t + 2 < ip->size(); t += 3)
            if ((*ip)[t] < n && (*ip)[t + 1] < n && (*ip)[t + 2] < n)
                cleanIndices.insert(cleanIndices.end(), ip->begin() + t, ip->begin() + t + 3);
        vp = &cleanVertices;
        ip = &cleanIndices;
    }
    const auto& v = *vp;
    const auto& idx = *ip;
    if (v.size() > UINT32_MAX || idx.size() > UINT32_MAX)
        return false;
    if (!out.i32(ProjectDataRecord::MESH) || !out.name(data.name) || !out.u32(static_cast<uint32_t>(v.size())) ||
        !out.u32(static_cast<uint32_t>(idx.size())) || !out.i32(data.errorFlag))
        return false;
    const size_t run = ProjectFile::kRunLength;
    // Data goes out in runs of kRunLength elements, with progress reported after each run.
    for (size_t done = 0; done < v.size(); done += run) {
        if (!out.write(&v[done], std::min(run, v.size() - done) * sizeof(zqmesh::Vector3)))
            return false;
        report(out);
    }
    for (size_t done = 0; done < idx.size(); done += run) {
        if (!out.write(&idx[done], std::min(run, idx.size() - done) * sizeof(uint32_t)))
            return false;
        report(out);
    }
    return true;
}

// A record without contours writes an empty stack with default thickness and minZ. Each contour is
// written as a point count followed by its points, and progress is reported after each layer.
bool ProjectWriter::writeContours(ProjectOutput& out, const ProjectDataRecord& data)
{
    static const zqmesh::slc_data_t none;
    const zqmesh::slc_data_t& stack = data.contours ? *data.contours : none;
    if (stack.layers.size() > UINT32_MAX)
        return false;
    if (!out.i32(ProjectDataRecord::CONTOURS) || !out.name(data.name) ||
        !out.u32(static_cast<uint32_t>(stack.layers.size())) || !out.i32(1) || !out.f32(stack.thickness) ||
        !out.f32(stack.minZ))
        return false;
    for (const auto& layer : stack.layers) {
        if (!out.u32(static_cast<uint32_t>(layer.size())))
            return false;
        for (const auto& contour : layer) {
            const std::vector<zqmesh::Vector2>* points = &contour;
            std::vector<zqmesh::Vector2> mended;
            // The contour is copied only once its first non-finite point is found; the copy then
            // mends every bad point and the scan stops.
            for (const zqmesh::Vector2& p : contour)
                if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
                    mended = contour;
                    for (zqmesh::Vector2& q : mended)
                        if (!std::isfinite(q.x) || !std::isfinite(q.y))
                            q = zqmesh::Vector2(0.0f, 0.0f);
                    points = &mended;
                    break;
                }
            if (!out.u32(static_cast<uint32_t>(points->size())) ||
                !out.write(points->data(), points->size() * sizeof(zqmesh::Vector2)))
                return false;
        }
        report(out);
    }
    return true;
}

// After the level head come the plate, then eight floats plus a matrix per column, then each model
// record immediately followed by its supports and holes. This interleaving is the order the file
// must be read in.
bool ProjectWriter::writeScaffoldInfo(ProjectOutput& out, const ProjectLevelRecord& level)
{
    if (!out.f32(level.height) || !out.i32(level.hasPlate ? 1 : 0) ||
        !out.i32(static_cast<int32_t>(level.columns.size())) || !out.i32(static_cast<int32_t>(level.models.size())))
        return false;
    // The plate's kind and fourth field stand swapped on disk.
    if (level.hasPlate && !(out.f32(level.plate.height) && out.f32(level.plate.thickness) &&
                            out.f32(level.plate.fourth) && out.i32(level.plate.kind)))
        return false;
    for (const ProjectColumnRecord& column : level.columns) {
        const ScaffoldSupportParam& p = column.param;
        const float f[8] = {p.height,      p.capDiameter, p.capHeight,      p.postDiameter,
                            p.topDiameter, p.topHeight,   p.bottomDiameter, p.bottomHeight};
        if (!out.write(f, sizeof(f)) || !out.matrix(column.matrix))
            return false;
    }
    for (const ProjectModelRecord& model : level.models)
        if (!writeModelInfo(out, model) || !writeSupportInfo(out, model) || !writeHoleInfo(out, model))
            return false;
    return true;
}

bool ProjectWriter::writeModelInfo(ProjectOutput& out, const ProjectModelRecord& model)
{
    // The model's counts come before its matrix; its supports and holes follow in the next two
    // calls.
    return out.i32(model.kind == ProjectDataRecord::MESH ? 0 : 1) && out.i32(model.sequence) &&
           out.i32(model.dataIndex) && out.i32(model.extruder) &&
           out.i32(static_cast<int32_t>(model.supports.size())) && out.i32(static_cast<int32_t>(model.holes.size())) &&
           out.matrix(model.matrix);
}

// Each support is written as two flag bytes, a u16 structure type, the raw _SupportInfo, the point
// count, the matrix, the connection count and the points, followed by one flag byte and one i32
// per connection.
bool ProjectWriter::writeSupportInfo(ProjectOutput& out, const ProjectModelRecord& model)
{
    for (const ProjectSupportRecord& s : model.supports) {
        ProjectFile::_SupportInfo info;
        info.type = s.type;
        info.postSize = s.param.postSize;
        info.tipSize = s.param.tipSize;
        info.tipAngle = s.param.tipAngle;
        // The tip kind travels in the sign of the ball size: tipKind 1 stores it as it is, any
        // other kind negates it, so a 0.5 ball with kind 0 is stored as -0.5.
        info.tipBallSize = s.param.tipKind == 1 ? s.param.tipBallSize : -s.param.tipBallSize;
        info.baseSize = s.param.baseSize;
        info.baseHeight = s.param.baseHeight;
        const auto& points = s.data.points;
        if (!out.value<uint8_t>(s.data.topOnModel ? 1 : 0) || !out.value<uint8_t>(s.data.bottomEnd ? 1 : 0) ||
            !out.value<uint16_t>(static_cast<uint16_t>(s.structureType)) || !out.write(&info, sizeof(info)) ||
            !out.i32(static_cast<int32_t>(points.size())) || !out.matrix(s.matrix) ||
            !out.i32(static_cast<int32_t>(s.connections.size())) ||
            !out.write(points.data(), points.size() * sizeof(zqmesh::Vector3)))
            return false;
        for (const auto& c : s.connections)
            if (!out.value<uint8_t>(c.first ? 1 : 0) || !out.i32(c.second))
                return false;
    }
    return true;
}

bool ProjectWriter::writeHoleInfo(ProjectOutput& out, const ProjectModelRecord& model)
{
    // Per hole: shape, size, bottom size, depth, direction, position, normal and the applied
    // matrix.
    for (const ProjectHoleRecord& h : model.holes)
        if (!out.i32(h.param.shape) || !out.f32(h.param.size) || !out.f32(h.param.bottomSize) ||
            !out.f32(h.param.depth) || !out.i32(h.param.direction) || !out.vec3(h.position) ||
            !out.vec3(h.normal) || !out.matrix(h.matrix))
            return false;
    return true;
}

} // namespace graph

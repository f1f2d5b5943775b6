/*
 * Builds project files byte by byte for the tests, and supplies a fixed sample project to feed
 * into them. encodeProject drives one Bytes buffer through a fixed order: the 64-byte header, the
 * thumbnail sizes and bytes, the data and level counts, and every data entry. It then writes each
 * level with its plate, columns and models, and each model's supports and holes. Just before a
 * field is written, a named mark records its offset, and a boundary records where each record
 * starts. A test can take an offset from marks, patch it with putI32 or putF32, or truncate data
 * at any boundary. sampleRecords, with placement, builds the records passed to the encoder.
 */
#pragma once

// The tests' own encoder of project files, written field by field from the
// format's tables (no code shared with the writer), and a sample project as
// plain records. Marks remember where named fields lie, so that tests can cut
// or corrupt a file at a chosen field.

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Matrix4.h"
#include "Mesh.h"
#include "ProjectRecords.h"
#include "SlcData.h"
#include "Vector3.h"

namespace projecttest {

// An append-only buffer. Every writer adds to the end of data, so mark and boundary always capture
// the offset of the next field written.
class Bytes {
public:
    std::string data;
    // Field name -> offsets where fields of that name start, in order.
    std::map<std::string, std::vector<size_t>> marks;
    // Offsets where records start (for cuts at every record boundary).
    std::vector<size_t> boundaries;

    // Call this just before writing the field it names, because it stores the current size as that
    // field's start. A repeated name keeps every offset in write order, so each contour adds one
    // more "point count" entry.
    void mark(const std::string& name) { marks[name].push_back(data.size()); }
    void boundary() { boundaries.push_back(data.size()); }

    // Copies the value's bytes in the host's representation and byte order, with no padding or
    // conversion. The wrappers below use it for fixed-size scalars.
    template <class T>
    void raw(const T& v)
    {
        char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        data.append(b, sizeof(T));
    }
    void i32(int32_t v) { raw(v); }
    void u32(uint32_t v) { raw(v); }
    void f32(float v) { raw(v); }
    void u8(uint8_t v) { raw(v); }
    void u16(uint16_t v) { raw(v); }
    // A fixed-width field. Shorter strings are padded with zero bytes and longer ones are cut, so
    // a header always takes exactly width bytes.
    void text(const std::string& s, size_t width)
    {
        std::string t = s;
        t.resize(width, '\0');
        data += t;
    }
    // A length-prefixed string: a 32-bit byte count, then the bytes, with no terminator. "tet"
    // takes 4 + 3 = 7 bytes.
    void name(const std::string& s)
    {
        u32(static_cast<uint32_t>(s.size()));
        data += s;
    }
    void vec3(const zqmesh::Vector3& v)
    {
        f32(v.x);
        f32(v.y);
        f32(v.z);
    }
    // Sixteen floats, 64 bytes, in row-major order: the row index is the outer loop.
    void matrix(const zqmesh::Matrix4& m)
    {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) f32(m[r][c]);
    }

    // Overwrites four bytes already written, usually at an offset taken from marks. Precondition:
    // at + 4 <= data.size().
    void putI32(size_t at, int32_t v) { std::memcpy(&data[at], &v, 4); }
    void putF32(size_t at, float v) { std::memcpy(&data[at], &v, 4); }
};

// The result goes through text(), which pads or cuts it to 64 bytes.
inline std::string headerFor(const std::string& prefix) { return prefix + "20261214 05:42:30"; }

// A version-2100 body (1300 and above: sizes, thumbnails, counts) for the
// records. Thumbnails are given as complete BMP byte strings.
inline Bytes encodeProject(const graph::ProjectRecords& r, const std::string& header = headerFor("#Quendralix11 Project File: "),
                           const std::string& thumb1 = std::string(), const std::string& thumb2 = std::string())
{
    Bytes b;
    b.text(header, 64);
    b.mark("thumb sizes");
    // The sizes precede the image bytes. With the empty defaults, two zeros are written and no
    // image data follows.
    b.i32(static_cast<int32_t>(thumb1.size()));
    b.i32(static_cast<int32_t>(thumb2.size()));
    // The boundaries on each side of the thumbnails let cuts land just before and just after the
    // images.
    b.boundary();
    b.data += thumb1;
    b.data += thumb2;
    b.boundary();
    b.mark("data count");
    // Both counts come before any record, so each record's layout depends on counts written
    // earlier.
    b.i32(static_cast<int32_t>(r.data.size()));
    b.mark("level count");
    b.i32(static_cast<int32_t>(r.levels.size()));
    for (const graph::ProjectDataRecord& d : r.data) {
        b.boundary();
        b.mark("data kind");
        b.i32(d.kind);
        // A mesh entry holds its name, two counts, an error flag, 12-byte vertices and 4-byte
        // indices. For tet that is 4 × 12 = 48 bytes of vertices and 12 × 4 = 48 of indices.
        if (d.kind == graph::ProjectDataRecord::MESH) {
            b.name(d.name);
            b.mark("vertex count");
            b.u32(static_cast<uint32_t>(d.mesh->vertices().size()));
            b.mark("index count");
            b.u32(static_cast<uint32_t>(d.mesh->indices().size()));
            b.i32(d.errorFlag);
            b.mark("vertices");
            for (const zqmesh::Vector3& v : d.mesh->vertices()) b.vec3(v);
            b.mark("indices");
            for (uint32_t i : d.mesh->indices()) b.u32(i);
        } else {
            // Any kind other than MESH is written as a contour stack and reads d.contours, so such
            // records need contours set.
            b.name(d.name);
            b.mark("layer count");
            b.u32(static_cast<uint32_t>(d.contours->layers.size()));
            b.mark("millimetre flag");
            // The millimetre flag is written as 1 in every case; the thickness and minZ floats
            // follow it.
            b.i32(1);
            b.f32(d.contours->thickness);
            b.f32(d.contours->minZ);
            // Each nesting level gets its own marked count. The second layer's first contour count
            // is therefore marks["contour count"][1].
            for (const auto& layer : d.contours->layers) {
                b.mark("contour count");
                b.u32(static_cast<uint32_t>(layer.size()));
                for (const auto& contour : layer) {
                    b.mark("point count");
                    b.u32(static_cast<uint32_t>(contour.size()));
                    for (const zqmesh::Vector2& p : contour) {
                        b.f32(p.x);
                        b.f32(p.y);
                    }
                }
            }
        }
    }
    // Levels come after every data entry, so a model's dataIndex refers to an entry that has
    // already been written.
    for (const graph::ProjectLevelRecord& l : r.levels) {
        b.boundary();
        b.mark("level head");
        b.f32(l.height);
        b.i32(l.hasPlate ? 1 : 0);
        b.mark("column count");
        b.i32(static_cast<int32_t>(l.columns.size()));
        b.mark("model count");
        b.i32(static_cast<int32_t>(l.models.size()));
        // The plate block appears only when hasPlate is set, matching the flag written two fields
        // earlier.
        if (l.hasPlate) {
            b.boundary();
            b.mark("plate");
            b.f32(l.plate.height);
            b.f32(l.plate.thickness);
            b.f32(l.plate.fourth); // the fourth field before the kind on disk
            b.i32(l.plate.kind);
        }
        for (const graph::ProjectColumnRecord& c : l.columns) {
            b.boundary();
            b.mark("column");
            const graph::ScaffoldSupportParam& p = c.param;
            // Eight column floats in this fixed order, then the column's matrix.
            for (float f : {p.height, p.capDiameter, p.capHeight, p.postDiameter, p.topDiameter, p.topHeight,
                            p.bottomDiameter, p.bottomHeight})
                b.f32(f);
            b.mark("column matrix");
            b.matrix(c.matrix);
        }
        for (const graph::ProjectModelRecord& m : l.models) {
            b.boundary();
            b.mark("model kind");
            b.i32(m.kind);
            b.i32(m.sequence);
            b.mark("data index");
            b.i32(m.dataIndex);
            b.mark("extruder");
            b.i32(m.extruder);
            b.mark("support count");
            b.i32(static_cast<int32_t>(m.supports.size()));
            b.mark("hole count");
            b.i32(static_cast<int32_t>(m.holes.size()));
            b.mark("model matrix");
            b.matrix(m.matrix);
            for (const graph::ProjectSupportRecord& s : m.supports) {
                b.boundary();
                // Two flag bytes and a 16-bit structure type start each support, before its 32-bit
                // type.
                b.u8(s.data.topOnModel ? 1 : 0);
                b.u8(s.data.bottomEnd ? 1 : 0);
                b.u16(static_cast<uint16_t>(s.structureType));
                b.i32(s.type);
                b.mark("post diameter");
                b.f32(s.param.postSize);
                b.f32(s.param.tipSize);
                b.f32(s.param.tipAngle);
                b.mark("tip ball");
                // The tip kind is not stored by itself. tipKind 1 writes the ball size unchanged
                // and any other kind writes it negated, so s1 (kind 2, 0.8) becomes -0.8.
                b.f32(s.param.tipKind == 1 ? s.param.tipBallSize : -s.param.tipBallSize);
                b.f32(s.param.baseSize);
                b.f32(s.param.baseHeight);
                b.mark("support point count");
                b.i32(static_cast<int32_t>(s.data.points.size()));
                b.mark("support matrix");
                b.matrix(s.matrix);
                b.mark("connection count");
                b.i32(static_cast<int32_t>(s.connections.size()));
                b.mark("support points");
                // The points follow the matrix and the connection count. Each connection is then a
                // flag byte and a 32-bit support index.
                for (const zqmesh::Vector3& p : s.data.points) b.vec3(p);
                for (const auto& c : s.connections) {
                    b.u8(c.first ? 1 : 0);
                    b.mark("connection index");
                    b.i32(c.second);
                }
            }
            // Holes come after all supports of the model.
            for (const graph::ProjectHoleRecord& h : m.holes) {
                b.boundary();
                b.mark("hole");
                b.i32(h.param.shape);
                b.f32(h.param.size);
                b.f32(h.param.bottomSize);
                b.f32(h.param.depth);
                b.i32(h.param.direction);
                b.vec3(h.position);
                b.vec3(h.normal);
                b.mark("hole matrix");
                b.matrix(h.matrix);
            }
        }
    }
    // The final boundary sits at the end of data, so the list of cuts includes the complete file.
    b.boundary();
    return b;
}

// Identity with scale on x, half the scale on y, 0.25 at row 0 column 1, and the translation in
// the last column. placement(5, 6, 7) gives rows {1, 0.25, 0, 5}, {0, 0.5, 0, 6}, {0, 0, 1, 7},
// {0, 0, 0, 1}. Because it is not symmetric, a transposed read differs.
inline zqmesh::Matrix4 placement(float x, float y, float z, float scale = 1.0f)
{
    zqmesh::Matrix4 m = zqmesh::Matrix4::identity;
    m[0][0] = scale;
    m[1][1] = scale * 0.5f;
    m[0][1] = 0.25f;
    m[0][3] = x;
    m[1][3] = y;
    m[2][3] = z;
    return m;
}

// Two mesh entries and a contour stack; three levels (the middle one with a
// plate and a column, the last empty); supports with a cross link both ways
// and a ball tip, holes, every extruder and both error flags.
inline graph::ProjectRecords sampleRecords()
{
    graph::ProjectRecords r;
    auto tet = std::make_shared<zqmesh::Mesh>("tet");
    tet->vertices() = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}};
    tet->indices() = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3};
    tet->generateNormal();
    tet->updateBoundingBox();
    auto flat = std::make_shared<zqmesh::Mesh>("flat");
    flat->vertices() = {{0, 0, 1}, {4, 0, 1}, {0, 3, 1}};
    flat->indices() = {0, 1, 2};
    flat->generateNormal();
    flat->updateBoundingBox();
    auto rings = std::make_shared<zqmesh::slc_data_t>();
    rings->name = "rings";
    rings->thickness = 0.1f;
    rings->minZ = 0.5f;
    // The first layer has one closed contour of four points. The second has two contours, of three
    // and four points.
    rings->layers = {{{{0, 0}, {2, 0}, {2, 2}, {0, 0}}}, {{{0, 0}, {1, 0}, {0, 0}}, {{5, 5}, {6, 5}, {6, 6}, {5, 5}}}};

    graph::ProjectDataRecord d0;
    d0.kind = graph::ProjectDataRecord::MESH;
    d0.name = "tet";
    d0.mesh = tet;
    d0.errorFlag = graph::EF_DEFECTS;
    graph::ProjectDataRecord d1;
    d1.kind = graph::ProjectDataRecord::CONTOURS;
    d1.name = "rings";
    d1.contours = rings;
    graph::ProjectDataRecord d2;
    d2.kind = graph::ProjectDataRecord::MESH;
    d2.name = "flat";
    d2.mesh = flat;
    d2.errorFlag = graph::EF_SOUND;
    // Models index this list: 0 is tet, 1 is rings, 2 is flat.
    r.data = {d0, d1, d2};

    graph::ProjectModelRecord m0;
    m0.kind = graph::ProjectDataRecord::MESH;
    m0.sequence = 3;
    m0.dataIndex = 0;
    m0.extruder = graph::ET_FIRST;
    m0.matrix = placement(5, 6, 7);
    graph::ProjectSupportRecord s0;
    s0.data.topOnModel = true;
    s0.data.bottomEnd = false;
    s0.data.points = {{1, 1, 5}, {1, 1, 2}, {1, 1, 0}};
    s0.param.tipKind = 1;
    s0.param.tipBallSize = 0.7f;
    s0.param.postSize = 1.5f;
    s0.matrix = zqmesh::Matrix4::translation(zqmesh::Vector3(0.5f, 0.0f, 0.0f));
    graph::ProjectSupportRecord s1;
    s1.data.topOnModel = false;
    s1.data.bottomEnd = true;
    s1.data.points = {{3, 1, 4}, {3, 1, 0}};
    s1.param.tipKind = 2;
    s1.param.tipBallSize = 0.8f;
    s1.structureType = support::SST_LINK;
    // Each support links to the other by its position in m0.supports, and the two flags are
    // opposite.
    s0.connections = {{false, 1}};
    s1.connections = {{true, 0}};
    m0.supports = {s0, s1};
    graph::ProjectHoleRecord h;
    h.param.shape = graph::HoleParam::FRUSTUM;
    h.param.size = 2.0f;
    h.param.bottomSize = 1.0f;
    h.param.depth = 3.0f;
    h.param.direction = graph::HoleParam::VERTICAL;
    h.position = zqmesh::Vector3(2, 2, 0);
    h.normal = zqmesh::Vector3(0, 0, -1);
    h.matrix = zqmesh::Matrix4::translation(zqmesh::Vector3(0, 1, 0));
    m0.holes = {h};

    // m1 keeps m0's kind and dataIndex 0, so two models share the tet entry; only the supports and
    // holes are dropped.
    graph::ProjectModelRecord m1 = m0;
    m1.sequence = 4;
    m1.extruder = graph::ET_DEFAULT;
    m1.matrix = placement(-8, 0, 0);
    m1.supports.clear();
    m1.holes.clear();

    graph::ProjectModelRecord m2;
    m2.kind = graph::ProjectDataRecord::CONTOURS;
    m2.sequence = 1;
    m2.dataIndex = 1;
    m2.extruder = graph::ET_SECOND;
    m2.matrix = placement(1, 2, 3);

    graph::ProjectModelRecord m3;
    m3.kind = graph::ProjectDataRecord::MESH;
    m3.sequence = 2;
    m3.dataIndex = 2;
    m3.matrix = placement(20, 0, 0, 2.0f);

    graph::ProjectLevelRecord l0;
    l0.models = {m0, m1, m3};
    graph::ProjectLevelRecord l1;
    l1.height = 12.0f;
    l1.hasPlate = true;
    l1.plate.height = 2.0f;
    l1.plate.thickness = 0.7f;
    l1.plate.kind = graph::ScaffoldPlaneParam::HEXAGON_HOLES;
    l1.plate.fourth = 3.5f;
    graph::ProjectColumnRecord c;
    c.param.height = 12.0f;
    c.param.capDiameter = 6.0f;
    c.param.topHeight = 1.0f;
    c.matrix = zqmesh::Matrix4::translation(zqmesh::Vector3(10, 10, 0));
    // Two columns that differ only in the second one's matrix.
    l1.columns = {c, c};
    l1.columns[1].matrix = zqmesh::Matrix4::translation(zqmesh::Vector3(-10, 10, 0));
    l1.models = {m2};
    // l2 has no plate, columns or models, so only its level head is written.
    graph::ProjectLevelRecord l2;
    l2.height = 30.0f;
    r.levels = {l0, l1, l2};
    return r;
}

} // namespace projecttest

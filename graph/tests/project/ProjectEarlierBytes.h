/*
 * Hand-encodes project files in each older layout listed by versionTable, all carrying the same
 * content from fx, so one set of expected values checks every version. earlierFixture branches on
 * the version number into four layout families. Up to 350, model headers come first, then the
 * meshes; up to 380, a single model record; up to 1100, a level head and a model record; above
 * that, a data list followed by levels. The put helpers write the shared pieces and switch on
 * version where a piece's form changes. As in Bytes, marks and boundaries let tests cut or corrupt
 * a fixture at named fields.
 */
#pragma once

// Project files of the two earlier programs, encoded by the tests from the
// layouts of those versions (there is no writer for them): one fixture per
// prefix of the version table, each with the values the reader must give back.

#include <string>
#include <vector>

#include "ProjectBytes.h"

namespace projecttest {

// One version number and its header prefix, with the bytes encoded for them.
struct EarlierFixture {
    int version = 0;
    std::string prefix;
    Bytes bytes;
};

// Eighteen rows, from newest to oldest. earlierFixtures builds one fixture per row in this order,
// and each prefix goes into the 64-byte header through headerFor.
inline const std::vector<std::pair<std::string, int>>& versionTable()
{
    static const std::vector<std::pair<std::string, int>> table = {
        {"#Quendralix11 ", 2100}, {"#Quendralix10 ", 2000},   {"#Merrowgladen14 ", 1400}, {"#Merrowgladen13 ", 1300},
        {"#Merrowgladen12 ", 1200}, {"#Merrowgladen11 ", 1100}, {"#Merrowgladen10 ", 1000}, {"#Harvostine39 ", 390},
        {"#Harvostine38 ", 380},   {"#Harvostine37 ", 370},   {"#Harvostine36 ", 360},     {"#Harvostine35 ", 350},
        {"#Harvostine34 ", 340},   {"#Harvostine33 ", 330},   {"#Harvostine32 ", 320},     {"#Harvostine31 ", 310},
        {"#Harvostine3 ", 300},    {"#Harvostine ", 200},
    };
    return table;
}

// What every fixture holds, and what reads back from it.
namespace fx {
// The same tetrahedron as the tet mesh in sampleRecords.
inline const std::vector<zqmesh::Vector3>& vertices()
{
    static const std::vector<zqmesh::Vector3> v = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}};
    return v;
}
inline const std::vector<uint32_t>& indices()
{
    static const std::vector<uint32_t> i = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3};
    return i;
}
// The same placement as m0 in sampleRecords, so reading back gives the same model matrix.
inline zqmesh::Matrix4 matrix() { return placement(5, 6, 7); }
inline zqmesh::Matrix4 supportMatrix() { return zqmesh::Matrix4::translation(zqmesh::Vector3(0.5f, 0, 0)); }
inline zqmesh::Matrix4 holeMatrix() { return zqmesh::Matrix4::translation(zqmesh::Vector3(0, 1, 0)); }
// The first support has three points and the second has two, the same as s0 and s1 in
// sampleRecords.
inline const std::vector<std::vector<zqmesh::Vector3>>& supportPoints()
{
    static const std::vector<std::vector<zqmesh::Vector3>> p = {{{1, 1, 5}, {1, 1, 2}, {1, 1, 0}},
                                                                {{3, 1, 4}, {3, 1, 0}}};
    return p;
}
// The block's five floats (a is never used) and kind.
constexpr int32_t kBlockKind = 2;
constexpr float kA = 9.0f, kB = 1.0f, kC = 0.3f, kD = 1.8f, kE = 0.7f;
// The per-record parameters of the 380 and 1100 forms.
constexpr float kPost = 1.5f, kTip = 0.5f, kAngle = 25.0f, kBall = -0.8f, kBase = 3.0f, kBaseHeight = 0.6f;
// The hole form from 1300 on writes kHoleA twice and then kHoleB.
constexpr float kHoleA = 2.0f, kHoleB = 3.0f;
} // namespace fx

// Writes only the vertex and index data. Each layout's caller writes the counts earlier.
inline void putMesh(Bytes& b)
{
    b.mark("vertices");
    for (const zqmesh::Vector3& v : fx::vertices()) b.vec3(v);
    b.mark("indices");
    for (uint32_t i : fx::indices()) b.u32(i);
}

// Version 310 writes four floats with no kind. Versions 320 to 379 write the kind, then five
// floats. Every other version writes nothing, including 300 and 380.
inline void putBlock(Bytes& b, int version, int32_t kind = fx::kBlockKind)
{
    if (version == 310) {
        b.mark("block");
        for (float f : {fx::kA, fx::kB, fx::kC, fx::kD}) b.f32(f);
    } else if (version >= 320 && version < 380) {
        b.mark("block");
        b.i32(kind);
        for (float f : {fx::kA, fx::kB, fx::kC, fx::kD, fx::kE}) b.f32(f);
    }
}

// The two supports of the fixture in the record form of the version.
inline void putSupports(Bytes& b, int version)
{
    const auto& pts = fx::supportPoints();
    for (size_t s = 0; s < pts.size(); ++s) {
        b.boundary();
        b.mark("support");
        // Flag bytes: the first support writes 1 then 0, the second writes 0 then 1.
        b.u8(s == 0 ? 1 : 0);
        b.u8(s == 0 ? 0 : 1);
        // From 380 to 1099, a 2 is followed by four floats and a 0. From 1100 on there are six
        // floats, adding angle and base height. Before 380 there is just a single zero.
        if (version >= 380 && version < 1100) {
            b.i32(2);
            for (float f : {fx::kPost, fx::kTip, fx::kBase, fx::kBall}) b.f32(f);
            b.i32(0);
        } else if (version >= 1100) {
            b.i32(2);
            for (float f : {fx::kPost, fx::kTip, fx::kAngle, fx::kBall, fx::kBase, fx::kBaseHeight}) b.f32(f);
            b.i32(0);
        } else {
            b.i32(0);
        }
        b.mark("support point count");
        b.u32(static_cast<uint32_t>(pts[s].size()));
        // The support matrix exists only from 340 on; earlier forms go from the point count
        // straight to the points.
        if (version >= 340)
            b.matrix(fx::supportMatrix());
        for (const zqmesh::Vector3& p : pts[s]) b.vec3(p);
    }
    // The extra record has both flags set, a zero and a point count of zero. This is why
    // supportRecordCount gives 3 for version 310.
    if (version == 310) {
        // A record without points, which the reader leaves out.
        b.boundary();
        b.u8(1);
        b.u8(1);
        b.i32(0);
        b.u32(0);
    }
}

inline size_t supportRecordCount(int version) { return version == 310 ? 3 : 2; }

// The older hole form: two floats, position, normal and matrix, 2 × 4 + 12 + 12 + 64 = 96 bytes.
inline void putHole96(Bytes& b)
{
    b.boundary();
    b.mark("hole");
    b.f32(fx::kHoleA);
    b.f32(fx::kHoleB);
    b.vec3(zqmesh::Vector3(2, 2, 0));
    b.vec3(zqmesh::Vector3(0, 0, -1));
    b.matrix(fx::holeMatrix());
}

inline void putThumbnails(Bytes& b)
{
    b.mark("thumb sizes");
    // The sizes 5 and 3 add up to 8, the length of the filler below, so a reader that skips by the
    // sizes lands on the next field.
    b.i32(5);
    b.i32(3);
    b.data += "ABCDEFGH"; // skipped, never read
}

// Level height 4, plate flag 1, column count 1 and the given model count. Then one plate (three
// floats and kind 2) and one column (eight floats and a matrix). Unlike in encodeProject, the
// plate and column get no named marks.
inline void putLevelHead(Bytes& b, int32_t models)
{
    b.boundary();
    b.mark("level head");
    b.f32(4.0f);
    b.i32(1);
    b.i32(1);
    b.mark("model count");
    b.i32(models);
    b.boundary();
    b.f32(2.0f);
    b.f32(0.7f);
    b.f32(3.5f);
    b.i32(2);
    b.boundary();
    for (float f : {12.0f, 6.0f, 0.5f, 2.0f, 2.0f, 1.0f, 2.0f, 0.0f}) b.f32(f);
    b.matrix(zqmesh::Matrix4::translation(zqmesh::Vector3(10, 10, 0)));
}

// A 108- or 112-byte mesh model record, its mesh, supports and holes.
inline void putModelRecord(Bytes& b, int version)
{
    // Only version 1100 stores a hole count and a hole. The record is 16 + 4 + 4 + 4 + 64 + 4 + 4
    // + 4 + 4 = 108 bytes, or 112 with the hole count.
    const bool withHoles = version == 1100;
    b.boundary();
    b.mark("model record");
    b.text("tet", 16);
    b.mark("model kind");
    b.i32(0);
    b.i32(2); // extruder
    b.mark("support count");
    b.i32(static_cast<int32_t>(supportRecordCount(version)));
    if (withHoles)
        b.i32(1);
    b.matrix(fx::matrix());
    b.mark("vertex count");
    b.u32(static_cast<uint32_t>(fx::vertices().size()));
    b.u32(static_cast<uint32_t>(fx::indices().size()));
    b.i32(2); // error flag
    b.i32(0);
    putMesh(b);
    putSupports(b, version);
    if (withHoles)
        putHole96(b);
}

// One fixture per version of the table: a mesh model "tet" (two in the
// one-level layouts up to 350, the second without supports), its supports in
// the version's form, a level with a plate and a column where levels exist,
// and one hole from version 1100 on.
inline Bytes earlierFixture(int version, const std::string& prefix)
{
    Bytes b;
    b.text(headerFor(prefix), 64);
    b.boundary();
    // These layouts have no level or thumbnail section. The headers of both models come first,
    // then the block, then each model's mesh followed by its supports.
    if (version <= 350) {
        if (version == 350)
            b.i32(0); // project kind: meshes
        b.mark("model count");
        b.i32(2);
        // A 16-byte name, two counts and a matrix make 88 bytes. 96 adds an extruder flag and a
        // support count, and 100 adds one more int. Among the table's versions, 310 and 320 use
        // 96, while 330 to 350 use 100.
        const int header = version < 300 ? 88 : version < 330 ? 96 : 100;
        for (int m = 0; m < 2; ++m) {
            b.boundary();
            b.mark("model header");
            b.text(m == 0 ? "tet" : "tet2", 16);
            b.mark("vertex count");
            b.u32(static_cast<uint32_t>(fx::vertices().size()));
            b.u32(static_cast<uint32_t>(fx::indices().size()));
            b.matrix(fx::matrix());
            if (header >= 96) {
                b.i32(1); // extruder flag: extruder 1
                b.mark("support count");
                // Only the first model has supports, and version 200 has none, in step with the
                // mesh loop below.
                b.i32(m == 0 && version != 200 ? static_cast<int32_t>(supportRecordCount(version)) : 0);
            }
            if (header >= 100)
                b.i32(2);
        }
        b.boundary();
        putBlock(b, version);
        for (int m = 0; m < 2; ++m) {
            b.boundary();
            putMesh(b);
            if (m == 0 && version != 200) {
                // Each straight support is 4 + 12 + 12 + 4 + 4 + 12 + 12 + 4 + 4 = 68 bytes.
                if (version == 300) {
                    // Two straight 68-byte supports standing on the plate.
                    for (int s = 0; s < 2; ++s) {
                        b.boundary();
                        b.mark("support");
                        b.f32(0.5f);
                        b.vec3(zqmesh::Vector3(float(s), 0, 6));
                        b.vec3(zqmesh::Vector3(0, 0, 1));
                        b.f32(1.0f);
                        b.f32(0.4f);
                        b.vec3(zqmesh::Vector3(float(s), 0, 0));
                        b.vec3(zqmesh::Vector3(0, 0, -1));
                        b.f32(1.0f);
                        b.f32(3.0f);
                    }
                } else {
                    putSupports(b, version);
                }
            }
        }
    } else if (version <= 380) {
        b.mark("model count");
        b.i32(1);
        if (version >= 370)
            putThumbnails(b);
        putBlock(b, version);
        putModelRecord(b, version);
    } else if (version <= 1100) {
        b.mark("level count");
        b.i32(1);
        putThumbnails(b);
        putLevelHead(b, 1);
        putModelRecord(b, version);
    } else {
        // Before 1300 the counts come ahead of the thumbnails. From 1300 on, the thumbnails come
        // first, as in encodeProject.
        if (version < 1300) {
            b.mark("data count");
            b.i32(1);
            b.mark("level count");
            b.i32(1);
            putThumbnails(b);
        } else {
            putThumbnails(b);
            b.mark("data count");
            b.i32(1);
            b.mark("level count");
            b.i32(1);
        }
        b.boundary();
        b.mark("data kind");
        b.i32(0);
        b.name("tet");
        b.mark("vertex count");
        b.u32(static_cast<uint32_t>(fx::vertices().size()));
        b.u32(static_cast<uint32_t>(fx::indices().size()));
        b.i32(2);
        putMesh(b);
        putLevelHead(b, 1);
        b.boundary();
        b.mark("model kind");
        b.i32(0);
        b.i32(7); // sequence
        b.mark("data index");
        b.i32(0);
        b.i32(2); // extruder
        b.mark("support count");
        b.i32(2);
        // The hole count is 1 for 1200, 1300 and 2000, and 0 for 1400 and 2100.
        b.i32(version < 1400 || version == 2000 ? 1 : 0); // hole count
        b.matrix(fx::matrix());
        // The same per-support layout as encodeProject, with structure type 0 and no connections.
        if (version >= 1400 && version != 2000) {
            // The current record form (no holes in these fixtures).
            const auto& pts = fx::supportPoints();
            for (size_t s = 0; s < pts.size(); ++s) {
                b.boundary();
                b.mark("support");
                b.u8(s == 0 ? 1 : 0);
                b.u8(s == 0 ? 0 : 1);
                b.u16(0);
                b.i32(2);
                for (float f : {fx::kPost, fx::kTip, fx::kAngle, fx::kBall, fx::kBase, fx::kBaseHeight}) b.f32(f);
                b.mark("support point count");
                b.i32(static_cast<int32_t>(pts[s].size()));
                b.matrix(fx::supportMatrix());
                b.i32(0);
                for (const zqmesh::Vector3& p : pts[s]) b.vec3(p);
            }
        } else {
            // Versions 1200, 1300 and 2000 reuse the 1100 support form. 1200 uses the 96-byte
            // hole; 1300 and 2000 use the longer form with a shape, three floats and a direction.
            putSupports(b, 1100);
            if (version < 1300) {
                putHole96(b);
            } else {
                b.boundary();
                b.mark("hole");
                b.i32(0);
                for (float f : {fx::kHoleA, fx::kHoleA, fx::kHoleB}) b.f32(f);
                b.i32(0);
                b.vec3(zqmesh::Vector3(2, 2, 0));
                b.vec3(zqmesh::Vector3(0, 0, -1));
                b.matrix(fx::holeMatrix());
            }
        }
    }
    b.boundary();
    return b;
}

// The output follows versionTable order, one fixture per row.
inline std::vector<EarlierFixture> earlierFixtures()
{
    std::vector<EarlierFixture> out;
    for (const auto& v : versionTable()) out.push_back({v.second, v.first, earlierFixture(v.second, v.first)});
    return out;
}

// A version-350 project of kind 1: one contour stack translated by (3, 4, 5).
inline Bytes contourFixture350(bool millimetres = true)
{
    // Passing false writes the unit flag as 0. Each of the two layers holds one contour of four
    // points, eight floats.
    Bytes b;
    b.text(headerFor("#Harvostine35 "), 64);
    b.i32(1); // project kind: contour stack
    // The model count is written but plays no part in this layout.
    b.i32(0); // model count, not used
    b.text("ignored", 16);
    b.i32(millimetres ? 1 : 0);
    b.f32(0.5f);  // minimum z
    b.f32(0.25f); // thickness
    b.u32(2);     // layers
    b.i32(0);     // supports
    b.vec3(zqmesh::Vector3(3, 4, 5));
    // At 350, the block is the kind followed by five floats.
    putBlock(b, 350);
    for (int l = 0; l < 2; ++l) {
        b.u32(1);
        b.u32(4);
        for (float f : {0.f, 0.f, 2.f, 0.f, 2.f, 2.f, 0.f, 0.f}) b.f32(f);
    }
    return b;
}

} // namespace projecttest

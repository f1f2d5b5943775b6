/*
 * Tests for the project file reader and writer, checked against the test library's own encoder
 * (`encodeProject`), which also records byte offsets of named fields (`marks`) and record
 * boundaries. Reader tests encode `sampleRecords`, optionally patch single fields at marked
 * offsets, decode through the `decode` helper, and compare the result field by field with
 * `expectSameRecords`. Malformed inputs come from truncation, single-field corruption and random
 * byte damage, and each must end in `READ_FAILED` or `READ_UNKNOWN_VERSION`. Writer tests write
 * into a per-test temporary folder, compare the file with the encoder's bytes, and check the BMP
 * thumbnails and the failure paths.
 */
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <functional>
#include <cstdio>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "ProjectBytes.h"
#include "ProjectFile.h"
#include "ProjectReader.h"
#include "ProjectWriter.h"

namespace {

using graph::ProjectReader;
using graph::ProjectRecords;
using projecttest::Bytes;
using projecttest::encodeProject;
using projecttest::sampleRecords;

// Wraps `ProjectReader::decode` over an in-memory stream sized to the whole string, with no
// progress callback. Standard output is captured and thrown away so reader messages stay out of
// the test log. The version the reader found is handed back only when the caller passes a pointer.
int decode(const std::string& bytes, ProjectRecords& out, int* version = nullptr)
{
    std::istringstream in(bytes);
    int v = 0;
    testing::internal::CaptureStdout();
    // The reader sets `v` even when it refuses the file, so callers can check the version that was
    // detected for a rejected input.
    const int result = ProjectReader::decode(out, v, in, bytes.size(), nullptr, nullptr);
    testing::internal::GetCapturedStdout();
    if (version)
        *version = v;
    return result;
}

// Reads a whole file into a byte string; a file that cannot be opened gives an empty string, which
// no later size or content check can pass.
std::string fileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::string();
    const QByteArray b = f.readAll();
    // The size is passed explicitly because the project bytes contain NULs that a C-string
    // constructor would stop at.
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// Exact element comparison, with a label and indices in the failure message so a mismatch names
// which matrix and which cell differs.
void expectSameMatrix(const zqmesh::Matrix4& a, const zqmesh::Matrix4& b, const std::string& what)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(a[r][c], b[r][c]) << what << " [" << r << "][" << c << "]";
}

// Every field the file carries, compared exactly (floats travel bit for bit).
void expectSameRecords(const ProjectRecords& got, const ProjectRecords& want)
{
    // Sizes are asserted before the loops so the indexed access into `got` never runs past its end
    // when counts differ.
    ASSERT_EQ(got.data.size(), want.data.size());
    for (size_t i = 0; i < want.data.size(); ++i) {
        const auto& g = got.data[i];
        const auto& w = want.data[i];
        EXPECT_EQ(g.kind, w.kind);
        EXPECT_EQ(g.name, w.name);
        if (w.kind == graph::ProjectDataRecord::MESH) {
            ASSERT_TRUE(g.mesh);
            EXPECT_EQ(g.errorFlag, w.errorFlag);
            EXPECT_EQ(g.mesh->vertices(), w.mesh->vertices());
            EXPECT_EQ(g.mesh->indices(), w.mesh->indices());
            // Normals are compared by count against the expected triangle count (`indices / 3`)
            // rather than against stored normals, so the reader must produce one normal per
            // triangle; e.g. 12 indices need 4 normals.
            EXPECT_EQ(g.mesh->normals().size(), w.mesh->indices().size() / 3);
        } else {
            ASSERT_TRUE(g.contours);
            EXPECT_EQ(g.contours->thickness, w.contours->thickness);
            EXPECT_EQ(g.contours->minZ, w.contours->minZ);
            ASSERT_EQ(g.contours->layers.size(), w.contours->layers.size());
            // Contours are nested three deep (layer, contour, point), and each level's size is
            // asserted before indexing into it.
            for (size_t l = 0; l < w.contours->layers.size(); ++l) {
                ASSERT_EQ(g.contours->layers[l].size(), w.contours->layers[l].size());
                for (size_t c = 0; c < w.contours->layers[l].size(); ++c) {
                    ASSERT_EQ(g.contours->layers[l][c].size(), w.contours->layers[l][c].size());
                    for (size_t p = 0; p < w.contours->layers[l][c].size(); ++p) {
                        EXPECT_EQ(g.contours->layers[l][c][p].x, w.contours->layers[l][c][p].x);
                        EXPECT_EQ(g.contours->layers[l][c][p].y, w.contours->layers[l][c][p].y);
                    }
                }
            }
        }
    }
    ASSERT_EQ(got.levels.size(), want.levels.size());
    for (size_t l = 0; l < want.levels.size(); ++l) {
        const auto& g = got.levels[l];
        const auto& w = want.levels[l];
        EXPECT_EQ(g.height, w.height);
        EXPECT_EQ(g.hasPlate, w.hasPlate);
        // Plate fields are compared only when the expected level has a plate; otherwise their
        // contents are not part of the format.
        if (w.hasPlate) {
            EXPECT_EQ(g.plate.height, w.plate.height);
            EXPECT_EQ(g.plate.thickness, w.plate.thickness);
            EXPECT_EQ(g.plate.kind, w.plate.kind);
            EXPECT_EQ(g.plate.fourth, w.plate.fourth);
        }
        ASSERT_EQ(g.columns.size(), w.columns.size());
        for (size_t c = 0; c < w.columns.size(); ++c) {
            // The column parameters are compared as raw bytes, so any change in the struct's
            // layout or padding shows up as a mismatch.
            EXPECT_EQ(0, std::memcmp(&g.columns[c].param, &w.columns[c].param, sizeof(graph::ScaffoldSupportParam)));
            expectSameMatrix(g.columns[c].matrix, w.columns[c].matrix, "column");
        }
        ASSERT_EQ(g.models.size(), w.models.size());
        for (size_t m = 0; m < w.models.size(); ++m) {
            const auto& gm = g.models[m];
            const auto& wm = w.models[m];
            EXPECT_EQ(gm.kind, wm.kind);
            EXPECT_EQ(gm.sequence, wm.sequence);
            EXPECT_EQ(gm.dataIndex, wm.dataIndex);
            EXPECT_EQ(gm.extruder, wm.extruder);
            expectSameMatrix(gm.matrix, wm.matrix, "model");
            ASSERT_EQ(gm.supports.size(), wm.supports.size());
            for (size_t s = 0; s < wm.supports.size(); ++s) {
                const auto& gs = gm.supports[s];
                const auto& ws = wm.supports[s];
                // Whatever `reserved` held when written, every support read back must have it
                // false.
                EXPECT_FALSE(gs.data.reserved);
                EXPECT_EQ(gs.data.topOnModel, ws.data.topOnModel);
                EXPECT_EQ(gs.data.bottomEnd, ws.data.bottomEnd);
                EXPECT_EQ(gs.data.points, ws.data.points);
                EXPECT_EQ(gs.type, ws.type);
                EXPECT_EQ(gs.structureType, ws.structureType);
                EXPECT_EQ(gs.param.tipKind, ws.param.tipKind);
                EXPECT_EQ(gs.param.tipBallSize, ws.param.tipBallSize);
                EXPECT_EQ(gs.param.postSize, ws.param.postSize);
                EXPECT_EQ(gs.param.tipSize, ws.param.tipSize);
                EXPECT_EQ(gs.param.tipAngle, ws.param.tipAngle);
                EXPECT_EQ(gs.param.baseSize, ws.param.baseSize);
                EXPECT_EQ(gs.param.baseHeight, ws.param.baseHeight);
                expectSameMatrix(gs.matrix, ws.matrix, "support");
                EXPECT_EQ(gs.connections, ws.connections);
            }
            ASSERT_EQ(gm.holes.size(), wm.holes.size());
            for (size_t h = 0; h < wm.holes.size(); ++h) {
                // Hole parameters are likewise compared byte for byte over the whole `HoleParam`
                // struct.
                EXPECT_EQ(0, std::memcmp(&gm.holes[h].param, &wm.holes[h].param, sizeof(graph::HoleParam)));
                EXPECT_EQ(gm.holes[h].position, wm.holes[h].position);
                EXPECT_EQ(gm.holes[h].normal, wm.holes[h].normal);
                expectSameMatrix(gm.holes[h].matrix, wm.holes[h].matrix, "hole");
            }
        }
    }
}

// ---- The version table ----

TEST(ProjectFile, VersionTableFirstPrefixThatMatches)
{
    // Each header prefix paired with the version number `versionOf` must return for it; the order
    // runs from the newest prefix down, and the last four rows must give 0.
    const struct {
        const char* text;
        int version;
    } cases[] = {
        {"#Quendralix11 Project File: 20261214 05:42:30", 2100},
        {"#Quendralix10 x", 2000},
        {"#Merrowgladen14 ", 1400},
        {"#Merrowgladen13 ", 1300},
        {"#Merrowgladen12 ", 1200},
        {"#Merrowgladen11 ", 1100},
        {"#Merrowgladen10 ", 1000},
        {"#Harvostine39 ", 390},
        {"#Harvostine38 ", 380},
        {"#Harvostine37 ", 370},
        {"#Harvostine36 ", 360},
        {"#Harvostine35 ", 350},
        {"#Harvostine34 ", 340},
        {"#Harvostine33 ", 330},
        {"#Harvostine32 ", 320},
        {"#Harvostine31 ", 310},
        {"#Harvostine3 ", 300},
        {"#Harvostine 3", 200},
        {"#Harvostine", 0},      // the space belongs to the prefix
        {"#quendralix11 ", 0},   // case-sensitive
        {"#Harvostine30 ", 0},   // no such version
        {"", 0},
    };
    for (const auto& c : cases) {
        // The zeroed 64-byte buffer with at most 63 bytes copied keeps the text NUL-terminated,
        // and `versionOf` always gets the full 64-byte header length.
        char text[64] = {};
        std::memcpy(text, c.text, std::min(sizeof(text) - 1, std::strlen(c.text)));
        EXPECT_EQ(graph::ProjectFile::versionOf(text, 64), c.version) << c.text;
    }
    // Text after the first NUL is not part of the header.
    char cut[64] = "#Quendra";
    // Index 8 is left as the NUL that ends "#Quendra", so the rest of a valid prefix sits after
    // it; a result of 0 shows the match stops at the first NUL.
    std::memcpy(cut + 9, "lix11 ", 6);
    EXPECT_EQ(graph::ProjectFile::versionOf(cut, 64), 0);
}

// ---- Decoding ----

TEST(ProjectReader, DecodesEveryFieldOfTheTables)
{
    const ProjectRecords want = sampleRecords();
    ProjectRecords got;
    int version = 0;
    // The sample is written with the default header, which must decode as version 2100 and give
    // back every field unchanged.
    ASSERT_EQ(decode(encodeProject(want).data, got, &version), ProjectReader::READ_OK);
    EXPECT_EQ(version, 2100);
    expectSameRecords(got, want);
    // The editing cache's parameters after the one model with supports: the
    // defaults with that model's first support's structure.
    ASSERT_EQ(got.supportParams.size(), 1u);
    // The reader fills `supportParams` from the defaults and overwrites only the structure with
    // the first support's values, so `space` keeps its default while tip kind 1, ball 0.7 and post
    // 1.5 come from the sample.
    support::SupportParam expected = ProjectReader::defaultSupportParam();
    EXPECT_EQ(got.supportParams[0].space, expected.space);
    EXPECT_EQ(got.supportParams[0].structure.tipKind, 1);
    EXPECT_EQ(got.supportParams[0].structure.tipBallSize, 0.7f);
    EXPECT_EQ(got.supportParams[0].structure.postSize, 1.5f);
    // Read meshes have their box.
    EXPECT_EQ(got.data[0].mesh->box().max, zqmesh::Vector3(10, 10, 10));
}

// Pins every default support parameter, since decoding starts from these values and any change
// would alter `supportParams` for every file read.
TEST(ProjectReader, DefaultSupportParameters)
{
    const support::SupportParam p = ProjectReader::defaultSupportParam();
    EXPECT_EQ(static_cast<int>(p.type), 0);
    EXPECT_EQ(p.overhangAngle, 45.0f);
    EXPECT_EQ(p.space, 3.6f);
    EXPECT_EQ(p.layerHeight, 0.2f);
    EXPECT_TRUE(p.reserved && p.exteriorSupport && p.yConnection);
    EXPECT_FALSE(p.linkPosts || p.bottomSupport);
    EXPECT_EQ(p.bottomThickness, 0.1f);
    EXPECT_EQ(p.raiseHeight, 0.0f);
    EXPECT_EQ(p.yReachFactor, 1.5f);
    EXPECT_EQ(p.structure.tipKind, 2);
    EXPECT_EQ(p.structure.postSize, 2.0f);
    EXPECT_EQ(p.structure.tipSize, 0.6f);
    EXPECT_EQ(p.structure.tipAngle, 20.0f);
    EXPECT_EQ(p.structure.tipBallSize, 0.8f);
    EXPECT_EQ(p.structure.baseSize, 3.6f);
    EXPECT_EQ(p.structure.baseHeight, 0.4f);
}

// Single fields written as an older program or another writer might: each
// reads back as the format says.
TEST(ProjectReader, FieldEdgeCases)
{
    const ProjectRecords base = sampleRecords();
    Bytes b = encodeProject(base);
    // Offsets of the tip-ball float for the first two supports, the first two connection indices
    // and the first model's extruder, taken from the encoder's marks so the cases below can
    // overwrite single fields.
    const size_t tip0 = b.marks["tip ball"][0], tip1 = b.marks["tip ball"][1];
    const size_t conn0 = b.marks["connection index"][0], conn1 = b.marks["connection index"][1];
    const size_t extruder = b.marks["extruder"][0];

    struct Case {
        const char* what;
        std::function<void(Bytes&)> change;
        std::function<void(const ProjectRecords&)> check;
    };
    // Each case patches one copy of the encoded sample and checks how the reader interprets the
    // patched field; an empty change checks a quirk already present in the sample encoding.
    const Case cases[] = {
        {"tip kind 2 with ball 0.8 is stored negative and reads back as 2 / 0.8",
         [&](Bytes& x) { x.putF32(tip1, -0.8f); },
         [](const ProjectRecords& r) {
             EXPECT_EQ(r.levels[0].models[0].supports[1].param.tipKind, 2);
             EXPECT_EQ(r.levels[0].models[0].supports[1].param.tipBallSize, 0.8f);
         }},
        {"tip kind 1 with ball 0 reads back as kind 2", [&](Bytes& x) { x.putF32(tip0, 0.0f); },
         [](const ProjectRecords& r) {
             EXPECT_EQ(r.levels[0].models[0].supports[0].param.tipKind, 2);
             EXPECT_EQ(r.levels[0].models[0].supports[0].param.tipBallSize, 0.0f);
         }},
        {"connection indices -1 and the support count are left out",
         [&](Bytes& x) {
             // Valid connection indices lie in 0 to support count minus 1; the model has two
             // supports, so -1 and 2 are both out of range and must be dropped, not kept or
             // refused.
             x.putI32(conn0, -1);
             x.putI32(conn1, 2);
         },
         [](const ProjectRecords& r) {
             EXPECT_TRUE(r.levels[0].models[0].supports[0].connections.empty());
             EXPECT_TRUE(r.levels[0].models[0].supports[1].connections.empty());
         }},
        {"extruder 3 reads as 0", [&](Bytes& x) { x.putI32(extruder, 3); },
         [](const ProjectRecords& r) { EXPECT_EQ(r.levels[0].models[0].extruder, graph::ET_DEFAULT); }},
        {"millimetre flag 0 scales x and y by 25.4, not thickness or minimum z",
         [&](Bytes& x) { x.putI32(x.marks["millimetre flag"][0], 0); },
         [](const ProjectRecords& r) {
             const auto& c = *r.data[1].contours;
             EXPECT_FLOAT_EQ(c.layers[0][0][1].x, 2.0f * 25.4f);
             EXPECT_FLOAT_EQ(c.layers[1][1][2].y, 6.0f * 25.4f);
             EXPECT_EQ(c.thickness, 0.1f);
             EXPECT_EQ(c.minZ, 0.5f);
         }},
        {"a contour of fewer than two points is left out",
         [&](Bytes& x) {
             // The second layer's first contour: its three points become one.
             const size_t at = x.marks["point count"][1];
             // The tail starts after the 4-byte count and the contour's three points of two 4-byte
             // floats each (4 + 24 bytes); the count and points are then rewritten as count 1 with
             // a single point.
             std::string rest = x.data.substr(at + 4 + 3 * 8);
             x.data.resize(at);
             x.u32(1);
             x.f32(7.0f);
             x.f32(8.0f);
             x.data += rest;
         },
         [](const ProjectRecords& r) {
             // The one-point contour is dropped silently, so the second layer keeps only its other
             // contour, the one with four points.
             ASSERT_EQ(r.data[1].contours->layers[1].size(), 1u);
             EXPECT_EQ(r.data[1].contours->layers[1][0].size(), 4u);
         }},
        {"the plate's kind and fourth field are swapped back",
         [](Bytes&) {},
         [](const ProjectRecords& r) {
             // The sample's second level has a plate whose kind and fourth field are stored in
             // each other's place; reading must swap them back to the hexagon kind and 3.5.
             EXPECT_EQ(r.levels[1].plate.kind, graph::ScaffoldPlaneParam::HEXAGON_HOLES);
             EXPECT_EQ(r.levels[1].plate.fourth, 3.5f);
         }},
        {"an empty level is only its head",
         [](Bytes&) {},
         [](const ProjectRecords& r) {
             // The third level is stored with only its head, so after decoding it has no plate,
             // columns or models but keeps its height of 30.
             EXPECT_FALSE(r.levels[2].hasPlate);
             EXPECT_TRUE(r.levels[2].columns.empty() && r.levels[2].models.empty());
             EXPECT_EQ(r.levels[2].height, 30.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case patches its own copy, so one change never leaks into the next case.
        Bytes x = b;
        c.change(x);
        ProjectRecords got;
        ASSERT_EQ(decode(x.data, got), ProjectReader::READ_OK);
        c.check(got);
    }
}

TEST(ProjectReader, VersionsAndLevelCount)
{
    const ProjectRecords base = sampleRecords();
    ProjectRecords got;
    int version = -1;
    // An unrecognised header gives `READ_UNKNOWN_VERSION` and leaves the reported version at 0;
    // empty input is refused the same way.
    EXPECT_EQ(decode(encodeProject(base, "#Unknown Project").data, got, &version), ProjectReader::READ_UNKNOWN_VERSION);
    EXPECT_EQ(version, 0);
    EXPECT_EQ(decode("", got, &version), ProjectReader::READ_UNKNOWN_VERSION);
    // The version-1400 layout is the current one.
    EXPECT_EQ(decode(encodeProject(base, "#Merrowgladen14 x").data, got, &version), ProjectReader::READ_OK);
    EXPECT_EQ(version, 1400);

    // A file whose level list is empty is refused with `READ_FAILED`, and the reader's stdout
    // message is checked, which is why this case calls `decode` directly instead of using the
    // helper.
    ProjectRecords none = base;
    none.levels.clear();
    std::istringstream in(encodeProject(none).data);
    testing::internal::CaptureStdout();
    ProjectRecords out;
    EXPECT_EQ(ProjectReader::decode(out, version, in, encodeProject(none).data.size(), nullptr, nullptr),
              ProjectReader::READ_FAILED);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("no scaffold in project"), std::string::npos);
}

TEST(ProjectReader, ProgressNeverFalls)
{
    const std::string bytes = encodeProject(sampleRecords()).data;
    std::vector<int> seen;
    std::istringstream in(bytes);
    ProjectRecords out;
    int version = 0;
    // The callback receives the reader's percentage and the user pointer, here the vector that
    // records each value.
    ASSERT_EQ(ProjectReader::decode(
                  out, version, in, bytes.size(),
                  [](int p, void* user) { static_cast<std::vector<int>*>(user)->push_back(p); }, &seen),
              ProjectReader::READ_OK);
    ASSERT_FALSE(seen.empty());
    // Progress values must never decrease, start at 0 or above, and stay below 100, because
    // reaching 100 is left to the caller.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // After each run of geometry and each model's supports; the 100 is the
    // caller's, once the file is closed.
    EXPECT_GT(seen.size(), 4u);
    EXPECT_GE(seen.front(), 0);
    EXPECT_LT(seen.back(), 100);
}

// ---- Malformed files ----

TEST(ProjectReader, CutAnywhereIsRefused)
{
    // The untouched bytes must first decode, so every failure below comes from the cut alone.
    Bytes b = encodeProject(sampleRecords());
    ProjectRecords out;
    ASSERT_EQ(decode(b.data, out), ProjectReader::READ_OK);
    // Every record boundary and every byte before the end.
    for (size_t cut = 0; cut < b.data.size(); ++cut) {
        ProjectRecords got;
        const int result = decode(b.data.substr(0, cut), got);
        // Too short to name a version, or named and malformed.
        if (cut < 14)
            EXPECT_EQ(result, ProjectReader::READ_UNKNOWN_VERSION) << cut;
        else
            EXPECT_EQ(result, ProjectReader::READ_FAILED) << cut;
    }
    // Cuts at the encoder's record boundaries are checked again, so a cut that ends exactly
    // between two records is never taken as a complete file.
    for (size_t at : b.boundaries)
        if (at < b.data.size()) {
            ProjectRecords got;
            EXPECT_EQ(decode(b.data.substr(0, at), got), ProjectReader::READ_FAILED) << at;
        }
}

TEST(ProjectReader, CorruptFieldsAreRefused)
{
    const Bytes b = encodeProject(sampleRecords());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Looks up the byte offset of the i-th occurrence of a named field; `at()` throws on an
    // unknown name or occurrence, so a typo in a case shows up as an error and not as a silently
    // wrong offset.
    auto at = [&](const char* name, size_t i = 0) { return b.marks.at(name).at(i); };
    // Each case overwrites one 4-byte field with an integer or a float, at a marked offset or a
    // fixed distance past it (for example `indices` + 4 is the second index, `model matrix` + 48
    // the thirteenth float).
    const struct {
        const char* what;
        size_t offset;
        bool isFloat;
        int32_t i;
        float f;
    } cases[] = {
        {"negative thumbnail size", at("thumb sizes"), false, -1, 0},
        {"thumbnail past the end", at("thumb sizes"), false, 1 << 30, 0},
        {"data count past the end", at("data count"), false, 1 << 28, 0},
        {"negative data count", at("data count"), false, -2, 0},
        {"level count past the end", at("level count"), false, 1 << 28, 0},
        {"unknown data kind", at("data kind"), false, 7, 0},
        {"huge vertex count", at("vertex count"), false, -1, 0},
        {"no vertices", at("vertex count"), false, 0, 0},
        {"no indices", at("index count"), false, 0, 0},
        {"index count not a multiple of three", at("index count"), false, 11, 0},
        {"index past the vertices", at("indices") + 4, false, 4, 0},
        {"vertex not finite", at("vertices") + 8, true, 0, nan},
        {"huge layer count", at("layer count"), false, -1, 0},
        {"huge contour count", at("contour count"), false, 1 << 30, 0},
        {"huge point count", at("point count"), false, -1, 0},
        {"negative column count", at("column count"), false, -1, 0},
        {"column count past the end", at("column count", 1), false, 1 << 24, 0},
        {"model count past the end", at("model count"), false, 1 << 24, 0},
        {"data index naming no entry", at("data index"), false, 3, 0},
        {"negative data index", at("data index"), false, -1, 0},
        {"model kind not matching its data", at("model kind"), false, 1, 0},
        {"contour model on a mesh", at("model kind", 3), false, 0, 0},
        {"negative support count", at("support count"), false, -1, 0},
        {"support count past the end", at("support count"), false, 1 << 20, 0},
        {"negative hole count", at("hole count"), false, -1, 0},
        {"support of one point", at("support point count"), false, 1, 0},
        {"support of no point", at("support point count"), false, 0, 0},
        {"support points past the end", at("support point count"), false, 1 << 30, 0},
        {"negative connection count", at("connection count"), false, -1, 0},
        {"connections past the end", at("connection count"), false, 1 << 29, 0},
        {"infinite post diameter", at("post diameter"), true, 0, inf},
        {"support point not finite", at("support points") + 4, true, 0, nan},
        {"model matrix not finite", at("model matrix") + 12, true, 0, inf},
        {"model matrix with a projective row", at("model matrix") + 48, true, 0, 0.5f},
        {"column matrix not finite", at("column matrix") + 4, true, 0, nan},
        {"support matrix not finite", at("support matrix"), true, 0, nan},
        {"hole matrix not finite", at("hole matrix") + 20, true, 0, nan},
        {"level height not finite", at("level head"), true, 0, nan},
        {"plate field not finite", at("plate"), true, 0, inf},
    };
    for (const auto& c : cases) {
        Bytes x = b;
        if (c.isFloat)
            x.putF32(c.offset, c.f);
        else
            x.putI32(c.offset, c.i);
        ProjectRecords got;
        // A single damaged field must make the whole decode fail; here no partly read result is
        // accepted.
        EXPECT_EQ(decode(x.data, got), ProjectReader::READ_FAILED) << c.what;
    }
}

TEST(ProjectReader, RandomDamageNeverCrashes)
{
    const std::string good = encodeProject(sampleRecords()).data;
    // The fixed seed makes every run damage the same bytes, so a failure can be reproduced.
    std::mt19937 rng(57);
    // Damage starts at byte 64, so the 64-byte header stays intact and the version is always
    // known; a result of `READ_UNKNOWN_VERSION` would be a test failure.
    std::uniform_int_distribution<size_t> pos(64, good.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    int refused = 0;
    for (int round = 0; round < 2000; ++round) {
        std::string x = good;
        // Round r changes 1 + r mod 4 bytes, so the rounds cycle through one to four changed
        // bytes.
        for (int k = 0; k < 1 + round % 4; ++k) x[pos(rng)] = static_cast<char>(byte(rng));
        ProjectRecords got;
        const int result = decode(x, got);
        ASSERT_TRUE(result == ProjectReader::READ_OK || result == ProjectReader::READ_FAILED) << round;
        refused += result == ProjectReader::READ_FAILED;
        // What is accepted is consistent: every model names an entry of its kind.
        if (result == ProjectReader::READ_OK)
            for (const auto& level : got.levels)
                for (const auto& m : level.models) {
                    ASSERT_LT(static_cast<size_t>(m.dataIndex), got.data.size());
                    ASSERT_EQ(got.data[static_cast<size_t>(m.dataIndex)].kind, m.kind);
                    for (const auto& s : m.supports) ASSERT_GE(s.data.points.size(), 2u);
                }
    }
    // At least one round must be refused, showing that the damage actually reaches fields the
    // reader checks.
    EXPECT_GT(refused, 0);
}

// ---- Writing ----

class ProjectWriterTest : public testing::Test {
protected:
    // A fresh temporary folder per test, removed afterwards, so file counts in it reflect only
    // that test's writes.
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

// The writer's bytes equal the tests' own encoding of the tables, but for the
// 17 characters of the save time.
TEST_F(ProjectWriterTest, OutputEqualsTheTables)
{
    const ProjectRecords r = sampleRecords();
    const QString file = path("sample.qdx");
    testing::internal::CaptureStdout();
    // A write result of 0 means success; null images mean no thumbnails, so both size fields are
    // zero.
    ASSERT_EQ(graph::ProjectWriter(r, nullptr, nullptr).write(file, QImage(), QImage()), 0);
    testing::internal::GetCapturedStdout();
    const std::string written = fileBytes(file);
    std::string expected = encodeProject(r).data;
    ASSERT_EQ(written.size(), expected.size());
    EXPECT_EQ(written.compare(0, 28, "#Quendralix11 Project File: "), 0);
    // The header is 64 bytes: a 28-byte prefix, 17 characters of save time (28 + 17 = 45), then 19
    // NUL bytes of padding.
    EXPECT_EQ(written.substr(45, 19), std::string(19, '\0'));
    // The save time is copied from the written file into the expected bytes, so the whole-file
    // comparison ignores only those 17 characters.
    expected.replace(28, 17, written.substr(28, 17));
    EXPECT_TRUE(written == expected);
    // `calcWriteSize` with no thumbnail bytes must predict the exact file length.
    EXPECT_EQ(graph::ProjectWriter::calcWriteSize(r, 0), written.size());
    // Nothing else was left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(ProjectWriterTest, HeaderTimeIsTwelveHourWithoutMarker)
{
    struct tm t = {};
    // `tm_year` counts from 1900 and `tm_mon` from zero, so month 11 is printed as 12.
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 14;
    // Hour 17 must be printed as 05 with no AM/PM marker; the header is always 64 bytes, and the
    // text ends at its first NUL.
    t.tm_hour = 17;
    t.tm_min = 42;
    t.tm_sec = 30;
    const std::string text = graph::ProjectWriter::headerText(t);
    ASSERT_EQ(text.size(), 64u);
    EXPECT_EQ(std::string(text.c_str()), "#Quendralix11 Project File: 20261214 05:42:30");
}

TEST_F(ProjectWriterTest, ThumbnailsAreBmpImagesOfTheGivenPicture)
{
    QImage picture(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) picture.setPixel(x, y, qRgb(30 * x, 40 * y, 255 - 20 * x));
    const ProjectRecords r = sampleRecords();
    const struct {
        bool second;
    } cases[] = {{false}, {true}};
    for (const auto& c : cases) {
        const QString file = path(c.second ? "two.qdx" : "one.qdx");
        testing::internal::CaptureStdout();
        ASSERT_EQ(graph::ProjectWriter(r, nullptr, nullptr).write(file, picture, c.second ? picture : QImage()), 0);
        testing::internal::GetCapturedStdout();
        const std::string bytes = fileBytes(file);
        int32_t size1 = 0, size2 = 0;
        // The two int32 thumbnail sizes sit right after the 64-byte header, at offsets 64 and 68;
        // the first thumbnail starts at 72.
        std::memcpy(&size1, bytes.data() + 64, 4);
        std::memcpy(&size2, bytes.data() + 68, 4);
        // A BMP of 7 by 5 pixels at 4 bytes each is 140 bytes of pixels plus the 54-byte BMP
        // headers, 194 in all; the second size is zero when no second picture is given.
        EXPECT_EQ(size1, 7 * 5 * 4 + 54);
        EXPECT_EQ(size2, c.second ? size1 : 0);
        // Bits per pixel agree with the four-byte pixels.
        uint16_t bits = 0;
        // Offset 28 inside the BMP is the bits-per-pixel field (14-byte file header plus 14 bytes
        // into the info header).
        std::memcpy(&bits, bytes.data() + 72 + 28, 2);
        EXPECT_EQ(bits, 32);
        for (int k = 0; k < (c.second ? 2 : 1); ++k) {
            QImage loaded;
            ASSERT_TRUE(loaded.loadFromData(reinterpret_cast<const uchar*>(bytes.data() + 72 + k * size1),
                                            size1, "BMP"));
            ASSERT_EQ(loaded.size(), picture.size());
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 7; ++x)
                    EXPECT_EQ(loaded.pixel(x, y) & 0xffffff, picture.pixel(x, y) & 0xffffff) << x << "," << y;
        }
        // The counts follow the thumbnails, and the file reads back.
        ProjectRecords got;
        ASSERT_EQ(decode(bytes, got), ProjectReader::READ_OK);
        expectSameRecords(got, r);
        // Re-encoding with the file's own header and thumbnail bytes must reproduce the file
        // exactly, which shows the thumbnails sit between the size fields and the record tables.
        std::string plain = encodeProject(r, bytes.substr(0, 64), bytes.substr(72, size1),
                                          c.second ? bytes.substr(72 + size1, size2) : std::string())
                                .data;
        EXPECT_TRUE(plain == bytes);
    }
}

TEST_F(ProjectWriterTest, FailedWriteLeavesTheOldFile)
{
    // A folder that does not exist, and a target that is a folder.
    const ProjectRecords r = sampleRecords();
    testing::internal::CaptureStdout();
    // A result of 1 reports failure, here for a parent folder that does not exist and for a target
    // path that is a folder.
    EXPECT_EQ(graph::ProjectWriter(r, nullptr, nullptr).write(path("missing/x.qdx"), QImage(), QImage()), 1);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.qdx"));
    EXPECT_EQ(graph::ProjectWriter(r, nullptr, nullptr).write(path("folder.qdx"), QImage(), QImage()), 1);
    testing::internal::GetCapturedStdout();
    // The folder that stood at the target path must still be a folder after the failed write.
    EXPECT_TRUE(QFileInfo(path("folder.qdx")).isDir());
    // No temporary file stays behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

} // namespace

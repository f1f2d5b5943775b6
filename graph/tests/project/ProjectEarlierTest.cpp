/*
 * Tests how ProjectReader::decode reads projects of earlier versions, using fixtures that
 * ProjectEarlierBytes.h builds byte by byte. The local decode helper feeds a string to the reader
 * through an in-memory stream, captures stdout so tests can match the reader's messages, and
 * returns the reader's code with the version it found. The tests check the records each version's
 * layout yields. They also patch single fields at offsets that the fixtures' Bytes records in
 * `marks`. One test builds a version-300 file by hand to trace its support polyline rule, and the
 * last truncates and corrupts every fixture and expects a refusal or a clean read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "ProjectEarlierBytes.h"
#include "ProjectReader.h"

namespace {

using graph::ProjectReader;
using graph::ProjectRecords;
using namespace projecttest;

// Passes the whole string length as the size and null for the two trailing arguments; the version
// and log are written back only when their pointers are given, and the result is the reader's own
// code.
int decode(const std::string& bytes, ProjectRecords& out, int* version = nullptr, std::string* log = nullptr)
{
    std::istringstream in(bytes);
    int v = 0;
    // The capture is always ended by GetCapturedStdout, even when no log is wanted, so the next
    // call can start a capture of its own.
    testing::internal::CaptureStdout();
    const int result = ProjectReader::decode(out, v, in, bytes.size(), nullptr, nullptr);
    const std::string text = testing::internal::GetCapturedStdout();
    if (version)
        *version = v;
    if (log)
        *log = text;
    return result;
}

// Compares all sixteen cells exactly and names the row and column of any cell that differs.
void expectMatrix(const zqmesh::Matrix4& a, const zqmesh::Matrix4& b)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(a[r][c], b[r][c]) << r << "," << c;
}

// Every prefix of the version table opens with the levels, models, supports
// and holes its layout holds, and the support kind and parameters its
// version derives.
TEST(ProjectEarlier, EveryVersionReadsBack)
{
    for (const EarlierFixture& f : earlierFixtures()) {
        SCOPED_TRACE(f.prefix);
        const int v = f.version;
        ProjectRecords r;
        int version = 0;
        // An ASSERT inside the loop returns from the whole test, so one failing version hides the
        // checks of the versions after it.
        ASSERT_EQ(decode(f.bytes.data, r, &version), ProjectReader::READ_OK);
        EXPECT_EQ(version, v);

        ASSERT_EQ(r.levels.size(), 1u);
        const graph::ProjectLevelRecord& level = r.levels[0];
        // Level height, plate and columns are read only from version 390 on; earlier layouts give
        // a height of 0 and no plate.
        if (v >= 390) {
            EXPECT_EQ(level.height, 4.0f);
            EXPECT_TRUE(level.hasPlate);
            EXPECT_EQ(level.plate.kind, 2);
            EXPECT_EQ(level.plate.fourth, 3.5f);
            ASSERT_EQ(level.columns.size(), 1u);
            EXPECT_EQ(level.columns[0].param.capDiameter, 6.0f);
        } else {
            EXPECT_EQ(level.height, 0.0f);
            EXPECT_FALSE(level.hasPlate);
        }
        // Versions up to 350 hold two models, "tet" and "tet2"; later ones hold one, and each
        // model has a data record of its own, reached through dataIndex.
        ASSERT_EQ(level.models.size(), v <= 350 ? 2u : 1u);
        ASSERT_EQ(r.data.size(), level.models.size());
        const graph::ProjectModelRecord& m = level.models[0];
        const graph::ProjectDataRecord& d = r.data[static_cast<size_t>(m.dataIndex)];
        EXPECT_EQ(d.name, "tet");
        ASSERT_TRUE(d.mesh);
        EXPECT_EQ(d.mesh->vertices(), fx::vertices());
        EXPECT_EQ(d.mesh->indices(), fx::indices());
        EXPECT_EQ(d.mesh->normals().size(), 4u);
        expectMatrix(m.matrix, fx::matrix());
        // Version 200 gives the second extruder, 210 to 350 give the first, and 360 on give the
        // second again; for example v = 300 expects ET_FIRST.
        EXPECT_EQ(m.extruder, v == 200 ? graph::ET_SECOND : v < 360 ? graph::ET_FIRST : graph::ET_SECOND);
        EXPECT_EQ(d.errorFlag, v < 330 ? graph::EF_UNCHECKED : graph::EF_SOUND);
        if (v <= 350) {
            EXPECT_EQ(r.data[static_cast<size_t>(level.models[1].dataIndex)].name, "tet2");
        }
        if (v >= 1200) {
            EXPECT_EQ(m.sequence, 7);
        }

        // Supports.
        if (v == 200) {
            EXPECT_TRUE(m.supports.empty());
            EXPECT_TRUE(level.models[1].supports.empty());
        } else if (v == 300) {
            ASSERT_EQ(m.supports.size(), 2u);
            for (int s = 0; s < 2; ++s) {
                const auto& sup = m.supports[static_cast<size_t>(s)];
                const std::vector<zqmesh::Vector3> want = {
                    {float(s), 0, 6}, {float(s), 0, 5}, {float(s), 0, 1}, {float(s), 0, 0}};
                EXPECT_EQ(sup.data.points, want);
                EXPECT_TRUE(sup.data.topOnModel && sup.data.bottomEnd);
                EXPECT_EQ(static_cast<int>(sup.type), 0);
                // The first record's values for every support of the model.
                EXPECT_EQ(sup.param.postSize, 0.5f);
                EXPECT_EQ(sup.param.tipSize, 0.4f);
                EXPECT_EQ(sup.param.baseSize, 3.0f);
            }
        } else {
            // The fixture holds a support record with no points, which the reader drops, so two
            // supports remain.
            ASSERT_EQ(m.supports.size(), 2u) << "a record without points is left out";
            for (size_t s = 0; s < 2; ++s) {
                const auto& sup = m.supports[s];
                EXPECT_EQ(sup.data.points, fx::supportPoints()[s]);
                EXPECT_EQ(sup.data.topOnModel, s == 0);
                EXPECT_EQ(sup.data.bottomEnd, s == 1);
                EXPECT_FALSE(sup.data.reserved);
                EXPECT_EQ(sup.structureType, support::SST_PILLAR);
                EXPECT_TRUE(sup.connections.empty());
                // A support matrix is stored from version 340; earlier supports come back with the
                // identity.
                expectMatrix(sup.matrix, v >= 340 ? fx::supportMatrix() : zqmesh::Matrix4::identity);
                // Before 380 the sizes come from the parameter block and are doubled, for example
                // postSize = 2 * fx::kB; 310 is the only one of these versions whose kind reads as
                // 0.
                if (v < 380) {
                    // Kind and structure from the parameter block.
                    EXPECT_EQ(static_cast<int>(sup.type), v == 310 ? 0 : 2);
                    EXPECT_FLOAT_EQ(sup.param.postSize, 2.0f * fx::kB);
                    EXPECT_FLOAT_EQ(sup.param.tipSize, 2.0f * fx::kC);
                    EXPECT_FLOAT_EQ(sup.param.baseSize, 2.0f * fx::kD);
                    EXPECT_EQ(sup.param.tipKind, 2);
                    EXPECT_EQ(sup.param.tipBallSize, 1.0f);
                    EXPECT_EQ(sup.param.tipAngle, 20.0f);
                    EXPECT_EQ(sup.param.baseHeight, 0.4f);
                } else {
                    EXPECT_EQ(static_cast<int>(sup.type), 2);
                    EXPECT_EQ(sup.param.postSize, fx::kPost);
                    EXPECT_EQ(sup.param.tipSize, fx::kTip);
                    EXPECT_EQ(sup.param.baseSize, fx::kBase);
                    EXPECT_EQ(sup.param.tipKind, 2);
                    EXPECT_EQ(sup.param.tipBallSize, 0.8f);
                    // Tip angle and base height are read from the file only from version 1100;
                    // before that the defaults 20 and 0.4 hold.
                    EXPECT_EQ(sup.param.tipAngle, v < 1100 ? 20.0f : fx::kAngle);
                    EXPECT_EQ(sup.param.baseHeight, v < 1100 ? 0.4f : fx::kBaseHeight);
                }
            }
        }

        // The editing cache's parameters.
        ASSERT_EQ(r.supportParams.size(), 1u);
        const support::SupportParam& p = r.supportParams[0];
        // Before 380 the cache's type is 2 from version 320 on, and its post size is 0 for version
        // 300, which has no parameter block.
        if (v < 380) {
            EXPECT_EQ(static_cast<int>(p.type), v >= 320 ? 2 : 0);
            EXPECT_FLOAT_EQ(p.structure.postSize, v >= 310 ? 2.0f * fx::kB : 0.0f);
            EXPECT_EQ(p.structure.tipBallSize, 1.0f);
        } else {
            EXPECT_EQ(static_cast<int>(p.type), 0);
            EXPECT_EQ(p.structure.postSize, fx::kPost);
            EXPECT_EQ(p.space, 3.6f);
        }

        // Holes.
        const bool holes = v == 1100 || v == 1200 || v == 1300 || v == 2000;
        ASSERT_EQ(m.holes.size(), holes ? 1u : 0u);
        if (holes) {
            const auto& h = m.holes[0];
            EXPECT_EQ(h.param.shape, graph::HoleParam::CYLINDER);
            EXPECT_EQ(h.param.size, fx::kHoleA);
            EXPECT_EQ(h.param.bottomSize, fx::kHoleA);
            EXPECT_EQ(h.param.depth, fx::kHoleB);
            EXPECT_EQ(h.param.direction, 0);
            EXPECT_EQ(h.position, zqmesh::Vector3(2, 2, 0));
            EXPECT_EQ(h.normal, zqmesh::Vector3(0, 0, -1));
            expectMatrix(h.matrix, fx::holeMatrix());
        }
    }
}

TEST(ProjectEarlier, ContourProjectOfVersion350)
{
    // The fixture is built once with mm set and once without; without it the reader scales by
    // 25.4, so a stored 2 reads back as 50.8.
    for (bool mm : {true, false}) {
        ProjectRecords r;
        ASSERT_EQ(decode(contourFixture350(mm).data, r), ProjectReader::READ_OK);
        ASSERT_EQ(r.levels.size(), 1u);
        ASSERT_EQ(r.levels[0].models.size(), 1u);
        const auto& m = r.levels[0].models[0];
        EXPECT_EQ(m.kind, graph::ProjectDataRecord::CONTOURS);
        expectMatrix(m.matrix, zqmesh::Matrix4::translation(zqmesh::Vector3(3, 4, 5)));
        const auto& c = *r.data[static_cast<size_t>(m.dataIndex)].contours;
        EXPECT_TRUE(r.data[0].name.empty());
        EXPECT_EQ(c.minZ, 0.5f);
        EXPECT_EQ(c.thickness, 0.25f);
        ASSERT_EQ(c.layers.size(), 2u);
        EXPECT_FLOAT_EQ(c.layers[1][0][2].x, mm ? 2.0f : 2.0f * 25.4f);
    }
}

// Single records and fields as the edge cases name them.
TEST(ProjectEarlier, EdgeCases)
{
    // Version 390 with no level.
    {
        // A level count patched to 0 makes the read fail with the "no scaffold" message.
        Bytes b = earlierFixture(390, "#Harvostine39 ");
        b.putI32(b.marks.at("level count")[0], 0);
        ProjectRecords r;
        std::string log;
        EXPECT_EQ(decode(b.data, r, nullptr, &log), ProjectReader::READ_FAILED);
        EXPECT_NE(log.find("no scaffold in project"), std::string::npos);
    }
    // A version-320 block of kind 1 takes the post from the fifth float, kind 2 from the second.
    for (int32_t kind : {1, 2}) {
        Bytes b = earlierFixture(320, "#Harvostine32 ");
        b.putI32(b.marks.at("block")[0], kind);
        ProjectRecords r;
        ASSERT_EQ(decode(b.data, r), ProjectReader::READ_OK);
        EXPECT_FLOAT_EQ(r.supportParams[0].structure.postSize, 2.0f * (kind == 1 ? fx::kE : fx::kB)) << kind;
        EXPECT_FLOAT_EQ(r.levels[0].models[0].supports[0].param.postSize, 2.0f * (kind == 1 ? fx::kE : fx::kB));
    }
    // Versions 370 and 380 skip their thumbnails; 370 reads the parameter block, 380 none.
    for (int v : {370, 380}) {
        ProjectRecords r;
        ASSERT_EQ(decode(earlierFixture(v, v == 370 ? "#Harvostine37 " : "#Harvostine38 ").data, r),
                  ProjectReader::READ_OK)
            << v;
        EXPECT_EQ(static_cast<int>(r.supportParams[0].type), v == 370 ? fx::kBlockKind : 0);
    }
    // An unknown project kind of version 350.
    {
        Bytes b = earlierFixture(350, "#Harvostine35 ");
        // Offset 64 is the first field after the 64-byte header; 4 is outside the kinds the reader
        // accepts.
        b.putI32(64, 4);
        ProjectRecords r;
        std::string log;
        EXPECT_EQ(decode(b.data, r, nullptr, &log), ProjectReader::READ_FAILED);
        EXPECT_NE(log.find("Invalid model type (4)!"), std::string::npos);
    }
    // Names are at most 16 bytes, cut at the first NUL.
    {
        Bytes b = earlierFixture(380, "#Harvostine38 ");
        const size_t at = b.marks.at("model record")[0];
        // All sixteen bytes are filled with no NUL, so the name is cut only by the field's length.
        std::memcpy(&b.data[at], "0123456789abcdef", 16);
        ProjectRecords r;
        ASSERT_EQ(decode(b.data, r), ProjectReader::READ_OK);
        EXPECT_EQ(r.data[0].name, "0123456789abcdef");
    }
}

// The version-300 polyline rule, on the reader's own result (a file with
// these supports is refused when opened, their kind being 0).
TEST(ProjectEarlier, Version300Polylines)
{
    // The values of one version-300 support record: the post size, the tip lengths at each end,
    // and the two end points.
    struct Record {
        float post, topTip, bottomTip;
        zqmesh::Vector3 top, bottom;
    };
    // Writes a minimal version-300 project: the header padded to 64 bytes, one model named "m",
    // its counts, an identity matrix, two fields of 1 and the mesh, then one support record with
    // the post, the top point, normal and tip length, a fixed 0.4, the bottom point, normal and
    // tip length, and a fixed 3.0.
    auto file = [](const Record& rec) {
        Bytes b;
        b.text(headerFor("#Harvostine3 "), 64);
        b.i32(1);
        b.text("m", 16);
        b.u32(static_cast<uint32_t>(fx::vertices().size()));
        b.u32(static_cast<uint32_t>(fx::indices().size()));
        b.matrix(zqmesh::Matrix4::identity);
        b.i32(1);
        b.i32(1);
        putMesh(b);
        b.f32(rec.post);
        b.vec3(rec.top);
        b.vec3(zqmesh::Vector3(0, 0, 2)); // not normalised on disk
        b.f32(rec.topTip);
        b.f32(0.4f);
        b.vec3(rec.bottom);
        b.vec3(zqmesh::Vector3(0, 0, -1));
        b.f32(rec.bottomTip);
        b.f32(3.0f);
        return b.data;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        Record rec;
        bool ok;
        std::vector<zqmesh::Vector3> points;
    } cases[] = {
        {"top below twice the post: straight down to the plate", {1.0f, 5, 5, {2, 3, 1.5f}, {2, 3, 0.5f}}, true,
         {{2, 3, 1.5f}, {2, 3, 0}}},
        {"tip lengths 5 and 5 between z 10 and 2 become 4 and 4", {1.0f, 5, 5, {0, 0, 10}, {0, 0, 2}}, true,
         {{0, 0, 10}, {0, 0, 6}, {0, 0, 6}, {0, 0, 2}}},
        {"on the plate the bottom takes its own tip length", {1.0f, 2, 1, {0, 0, 10}, {0, 0, 0}}, true,
         {{0, 0, 10}, {0, 0, 8}, {0, 0, 1}, {0, 0, 0}}},
        {"bottom above top", {1.0f, 0, 0, {0, 0, 10}, {0, 0, 12}}, false, {}},
        {"negative tip length", {1.0f, -5, 5, {0, 0, 10}, {0, 0, 2}}, false, {}},
        {"tip lengths of 0 with the bottom above the top", {1.0f, 0, 0, {0, 0, 3}, {0, 0, 9}}, false, {}},
        {"a value that is not finite", {1.0f, nan, 5, {0, 0, 10}, {0, 0, 2}}, false, {}},
    };
    for (const auto& c : cases) {
        ProjectRecords r;
        const int result = decode(file(c.rec), r);
        // Refused cases check only the result code.
        if (!c.ok) {
            EXPECT_EQ(result, ProjectReader::READ_FAILED) << c.what;
            continue;
        }
        ASSERT_EQ(result, ProjectReader::READ_OK) << c.what;
        ASSERT_EQ(r.levels[0].models[0].supports.size(), 1u) << c.what;
        const auto& pts = r.levels[0].models[0].supports[0].data.points;
        ASSERT_EQ(pts.size(), c.points.size()) << c.what;
        for (size_t i = 0; i < pts.size(); ++i) {
            EXPECT_NEAR(pts[i].x, c.points[i].x, 1e-5f) << c.what << " " << i;
            EXPECT_NEAR(pts[i].y, c.points[i].y, 1e-5f) << c.what << " " << i;
            EXPECT_NEAR(pts[i].z, c.points[i].z, 1e-5f) << c.what << " " << i;
        }
    }
}

// Every fixture cut at each record boundary and at every byte, and with
// single fields corrupted, is refused; random damage never crashes.
TEST(ProjectEarlier, DamagedFixturesAreRefused)
{
    // A fixed seed makes the random damage the same on every run.
    std::mt19937 rng(4103);
    for (const EarlierFixture& f : earlierFixtures()) {
        SCOPED_TRACE(f.prefix);
        const std::string& good = f.bytes.data;
        // Every cut from the end of the header prefix up to one byte short of the whole file must
        // fail.
        for (size_t cut = f.prefix.size(); cut < good.size(); ++cut) {
            ProjectRecords r;
            EXPECT_EQ(decode(good.substr(0, cut), r), ProjectReader::READ_FAILED) << cut;
        }
        // Only boundaries inside the file are cut at; a boundary at the end would be the whole,
        // valid file.
        for (size_t at : f.bytes.boundaries)
            if (at < good.size()) {
                ProjectRecords r;
                EXPECT_EQ(decode(good.substr(0, at), r), ProjectReader::READ_FAILED) << at;
            }
        // Counts too large for the file, and a support of one point.
        for (const char* field : {"model count", "level count", "vertex count", "support count", "data count",
                                  "support point count"}) {
            auto it = f.bytes.marks.find(field);
            if (it == f.bytes.marks.end())
                continue;
            // A huge or negative count must fail; a count of 1 may still read, except for a
            // support's point count, because one point cannot make a support.
            for (int32_t value : {int32_t(0x7fffffff), int32_t(-3), int32_t(1)}) {
                Bytes x = f.bytes;
                x.putI32(it->second[0], value);
                ProjectRecords r;
                const int result = decode(x.data, r);
                const bool mayHold = value == 1 && std::string(field) != "support point count";
                if (!mayHold) {
                    EXPECT_EQ(result, ProjectReader::READ_FAILED) << field << " = " << value;
                }
            }
        }
        // Positions start at 64, so the header and the version it names stay intact and the damage
        // lands in the records.
        std::uniform_int_distribution<size_t> pos(64, good.size() - 1);
        std::uniform_int_distribution<int> byte(0, 255);
        for (int round = 0; round < 200; ++round) {
            std::string x = good;
            x[pos(rng)] = static_cast<char>(byte(rng));
            ProjectRecords r;
            const int result = decode(x, r);
            // Either code is accepted; the test only requires that the reader returns instead of
            // crashing or hanging.
            ASSERT_TRUE(result == ProjectReader::READ_OK || result == ProjectReader::READ_FAILED);
        }
    }
}

} // namespace

/*
 * Tests STL reading and writing. They cover binary and ASCII round trips; the header, record
 * layout and facet normals of saved files; recognition of binary files; ASCII text variants;
 * malformed numbers; vertex welding; clamping of the stated binary count; stdout messages; and
 * write failures. asciiFacet builds one facet block, binaryStl builds raw binary files with any
 * stated count, and loadText writes text to a scratch file and loads it through MeshLoader. Loads
 * weld corners into shared vertices by STLParser::weldKey, so vertex counts show which corners
 * were merged.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "MeshFileTestKit.h"
#include "MeshLoader.h"
#include "STLParser.h"
#include "TestMeshes.h"

using namespace zqmesh;
using namespace meshfiles;

namespace {

// Row-major mirror across x = 0: x becomes -x, which reverses the turning sense of every triangle.
const Matrix4 mirrorX{-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

std::string asciiFacet(const char* a, const char* b, const char* c)
{
    // Builds one facet block with a fixed normal; each argument is the three numbers of one vertex
    // line.
    return std::string("facet normal 0 0 1\n outer loop\n  vertex ") + a + "\n  vertex " + b + "\n  vertex " + c +
           "\n endloop\nendfacet\n";
}

// Writes the text to a scratch file (t.stl unless another name is given) and loads it. An empty
// pointer means the load failed.
MeshPtr loadText(const ScratchDir& dir, const std::string& text, const char* name = "t.stl")
{
    writeBytes(dir.file(name), text);
    return MeshLoader::loadMesh(dir.file(name), nullptr, nullptr);
}

// 80-byte header, a stated count, then the given number of records of one
// small triangle each, moved along x so none share a vertex.
std::string binaryStl(int32_t declared, int records, const char* header = "")
{
    // An 80-byte header of zeros with the given text copied to its start. The stated count follows
    // at byte 80.
    std::string bytes(80, '\0');
    std::memcpy(&bytes[0], header, std::strlen(header));
    append(bytes, declared);
    for (int r = 0; r < records; ++r) {
        const float x = 10.0f * r;
        // Each record is a normal, the three corners (x,0,0), (x+1,0,0), (x,1,0) and a 2-byte zero
        // attribute, 50 bytes in all. With x = 10r no two records share a corner, so loading n
        // records gives 3n vertices.
        const float rec[12] = {0, 0, 1, x, 0, 0, x + 1, 0, 0, x, 1, 0};
        bytes.append(reinterpret_cast<const char*>(rec), sizeof(rec));
        append(bytes, uint16_t(0));
    }
    return bytes;
}

TEST(STLParser, BinaryRoundTripKeepsEveryTriangleAndItsWinding)
{
    ScratchDir dir;
    const auto sphere = testkit::uvSphere({5, -3, 12}, 7.5, 40, 20);
    const auto mesh = toMesh(sphere);
    ProgressLog saving;
    ASSERT_EQ(MeshLoader::saveMesh(dir.file("s.stl"), {{mesh, Matrix4::identity}}, true, ProgressLog::callback, &saving), 0);
    EXPECT_TRUE(saving.growsTo100());

    const std::string bytes = readBytes(dir.file("s.stl"));
    // Binary STL is 84 bytes of header and count, then 50 bytes per triangle: 12 floats and a
    // 2-byte attribute.
    ASSERT_EQ(bytes.size(), 84 + 50 * sphere.triangleCount());
    // The header starts with a 25-byte export tag. Bytes 25 to 41 hold a 17-character time in the
    // getTimeString form (eight digits, a space, then hh:mm:ss), followed by zeros up to the count
    // at byte 80.
    EXPECT_EQ(bytes.compare(0, 25, "tavrenholm stl export: %1"), 0);
    const std::string time = bytes.substr(25, 17);
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(time[0])) && time[8] == ' ' && time[11] == ':' && time[14] == ':')
        << time;
    EXPECT_EQ(bytes.find_first_not_of('\0', 42), 80u); // zero padding up to the count
    EXPECT_EQ(readAt<uint32_t>(bytes, 80), sphere.triangleCount());
    for (size_t t = 0; t < sphere.triangleCount(); ++t) ASSERT_EQ(readAt<uint16_t>(bytes, 84 + 50 * t + 48), 0);

    ProgressLog loading;
    auto back = MeshLoader::loadMesh(dir.file("s.stl"), ProgressLog::callback, &loading);
    ASSERT_TRUE(back);
    EXPECT_TRUE(loading.growsTo100());
    // The load may report progress at most 101 times.
    EXPECT_LE(loading.values.size(), 101u);
    EXPECT_EQ(back->name(), dir.file("s.stl"));
    EXPECT_EQ(back->vertices().size(), sphere.vertices.size()); // welded back to shared corners
    EXPECT_EQ(back->triangleCount(), sphere.triangleCount());
    EXPECT_EQ(back->normals().size(), sphere.triangleCount());
    const auto measured = toIndexed(*back);
    EXPECT_TRUE(testkit::isWatertight(measured));
    // Welding must not move corners: volume and area must match the source within 1e-3.
    EXPECT_NEAR(testkit::signedVolume(measured), testkit::signedVolume(sphere), 1e-3);
    EXPECT_NEAR(testkit::surfaceArea(measured), testkit::surfaceArea(sphere), 1e-3);
    EXPECT_NEAR(back->box().min.z, 12 - 7.5, 1e-5);
    EXPECT_NEAR(back->box().max.x, 5 + 7.5, 1e-5);
}

TEST(STLParser, AsciiAndBinaryOfOneMeshLoadToTheSameWeldedMesh)
{
    ScratchDir dir;
    // Coordinates are rounded to thousandths, and the ASCII and binary loads must then give
    // identical vertices and indices.
    const auto cyl = roundedToMillis(testkit::cylinder(20, 30, 1.5, 10, 25, 48));
    const auto mesh = toMesh(cyl);
    ASSERT_EQ(MeshLoader::saveMesh(dir.file("a.stl"), {{mesh, Matrix4::identity}}, false, nullptr, nullptr), 0);
    ASSERT_EQ(MeshLoader::saveMesh(dir.file("b.stl"), {{mesh, Matrix4::identity}}, true, nullptr, nullptr), 0);

    const std::string text = readBytes(dir.file("a.stl"));
    // The ASCII file opens with a solid line and indents facet lines by two spaces and loop lines
    // by four. It ends with the matching endsolid line of 31 bytes.
    EXPECT_EQ(text.rfind("solid Tavrenholm_EXPORT_STL\n  facet normal ", 0), 0u);
    EXPECT_NE(text.find("\n    outer loop\n      vertex "), std::string::npos);
    EXPECT_NE(text.find("\n    endloop\n  endfacet\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 31), "endsolid Tavrenholm_EXPORT_STL\n");

    STLParser probe(nullptr);
    // Both files have the .stl extension, so isBinary must tell them apart by their content.
    EXPECT_FALSE(probe.isBinary(dir.file("a.stl")));
    EXPECT_TRUE(probe.isBinary(dir.file("b.stl")));
    auto a = MeshLoader::loadMesh(dir.file("a.stl"), nullptr, nullptr);
    auto b = MeshLoader::loadMesh(dir.file("b.stl"), nullptr, nullptr);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->vertices(), b->vertices());
    EXPECT_EQ(a->indices(), b->indices());
    EXPECT_EQ(a->vertices().size(), cyl.vertices.size());
    EXPECT_TRUE(testkit::isWatertight(toIndexed(*a)));
    EXPECT_NEAR(testkit::signedVolume(toIndexed(*a)), testkit::signedVolume(cyl), 1e-2);
}

TEST(STLParser, MirroredEntriesAreWrittenWithReversedWindingAndOutwardNormals)
{
    ScratchDir dir;
    const auto box = testkit::box({1, 2, 3}, {4, 6, 8}); // volume 60
    const auto mesh = toMesh(box);
    Matrix4 mirrored = mirrorX;
    // m[0][3] is the x shift, so x becomes -20 - x. The copy then spans x from -24 to -21, clear
    // of the first copy at 1 to 4.
    mirrored[0][3] = -20; // away from the first copy
    const MeshList list = {{mesh, Matrix4::identity}, {mesh, mirrored}};
    for (bool binary : {true, false}) {
        SCOPED_TRACE(binary ? "binary" : "ascii");
        ASSERT_EQ(MeshLoader::saveMesh(dir.file("m.stl"), list, binary, nullptr, nullptr), 0);
        auto back = MeshLoader::loadMesh(dir.file("m.stl"), nullptr, nullptr);
        ASSERT_TRUE(back);
        ASSERT_EQ(back->triangleCount(), 24u);
        const auto measured = toIndexed(*back);
        EXPECT_TRUE(testkit::isWatertight(measured));
        EXPECT_NEAR(testkit::signedVolume(measured), 120.0, 1e-3); // both copies outward
        // The first copy keeps the order of its corners.
        for (int k = 0; k < 3; ++k) {
            const auto& v = box.vertices[box.indices[k]];
            const auto& w = back->vertices()[back->indices()[k]];
            EXPECT_FLOAT_EQ(w.x, v[0]);
            EXPECT_FLOAT_EQ(w.y, v[1]);
            EXPECT_FLOAT_EQ(w.z, v[2]);
        }
        // The copy's first triangle is (i0, i2, i1) of the mirrored corners.
        const uint32_t order[3] = {box.indices[0], box.indices[2], box.indices[1]};
        for (int k = 0; k < 3; ++k) {
            const auto& v = box.vertices[order[k]];
            // The copy's indices start at 36, after the 12 triangles of the first copy.
            const auto& w = back->vertices()[back->indices()[36 + k]];
            EXPECT_FLOAT_EQ(w.x, -20 - v[0]);
            EXPECT_FLOAT_EQ(w.y, v[1]);
        }
    }
    // Written facet normals point out of the solid.
    ASSERT_EQ(MeshLoader::saveMesh(dir.file("n.stl"), {{mesh, mirrored}}, true, nullptr, nullptr), 0);
    const std::string bytes = readBytes(dir.file("n.stl"));
    for (size_t t = 0; t < 12; ++t) {
        const size_t rec = 84 + 50 * t;
        float n[3], c[3] = {0, 0, 0};
        // Record t starts at byte 84 + 50t, with the normal at +0 and the corners at +12, +24 and
        // +36.
        for (int k = 0; k < 3; ++k) n[k] = readAt<float>(bytes, rec + 4 * k);
        for (int v = 0; v < 3; ++v)
            for (int k = 0; k < 3; ++k) c[k] += readAt<float>(bytes, rec + 12 + 12 * v + 4 * k) / 3;
        // The mirrored box's centre is x = (-24 + -21)/2 = -22.5, y = (2+6)/2 = 4, z = (3+8)/2 =
        // 5.5. Each written normal must point from it towards the facet's centroid.
        const float centre[3] = {-22.5f, 4, 5.5f};
        const float out = n[0] * (c[0] - centre[0]) + n[1] * (c[1] - centre[1]) + n[2] * (c[2] - centre[2]);
        EXPECT_GT(out, 0) << "facet " << t;
        EXPECT_NEAR(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 1.0, 1e-5);
    }
}

TEST(STLParser, BinaryWhoseHeaderStartsWithSolidIsReadAsBinary)
{
    ScratchDir dir;
    const auto box = testkit::box({0, 0, 0}, {1, 1, 1});
    // The header begins with "solid", as ASCII files do. isBinary must still report binary, and
    // the load must give 12 triangles on 8 corners.
    ASSERT_TRUE(testkit::writeBinaryStl(dir.file("solid.stl"), box, "solid looks like text\nbut is not"));
    STLParser probe(nullptr);
    EXPECT_TRUE(probe.isBinary(dir.file("solid.stl")));
    auto mesh = MeshLoader::loadMesh(dir.file("solid.stl"), nullptr, nullptr);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->triangleCount(), 12u);
    EXPECT_EQ(mesh->vertices().size(), 8u);
}

TEST(STLParser, AsciiTextVariants)
{
    ScratchDir dir;
    // f1 and f2 share two corners, so together they weld to 4 vertices; f3 shares no corner with
    // either.
    const std::string f1 = asciiFacet("0 0 0", "1 0 0", "0 1 0");
    const std::string f2 = asciiFacet("1 0 0", "1 1 0", "0 1 0");
    const std::string f3 = asciiFacet("5 5 5", "6 5 5", "5 6 5");
    struct Case {
        const char* what;
        std::string text;
        size_t triangles; // 0: the load fails
        size_t vertices;
    } cases[] = {
        {"plain", "solid a\n" + f1 + f2 + "endsolid a\n", 2, 4},
        {"blank lines and indentation", "\n\n   solid a\n\n\t  " + f1 + f2 + "endsolid\n", 2, 4},
        {"mixed case keywords", "SoLiD a\nFACET NORMAL 0 0 1\nOUTER LOOP\nVertex 0 0 0\nVERTEX 1 0 0\nvErTeX 0 1 0\nENDLOOP\nENDFACET\n",
         1, 3},
        {"two named solids", "solid a\n" + f1 + "endsolid a\nsolid b\n" + f3 + "endsolid b\n", 2, 6},
        {"endsolid of four tokens ends the reading", "solid a\n" + f1 + "endsolid a b c\n" + f3, 1, 3},
        {"carriage returns", "solid a\r\n" + std::string("facet normal 0 0 1\r\nouter loop\r\nvertex 0 0 0\r\nvertex 1 0 0\r\n") +
                                 "vertex 0 1 0\r\nendloop\r\nendfacet\r\nendsolid a\r\n",
         1, 3},
        {"last line without line feed", "solid a\n" + f1 + "endsolid a", 1, 3},
        {"corners are grouped in threes across facets",
         "solid a\nfacet normal 0 0 1\nvertex 0 0 0\nvertex 1 0 0\nfacet normal 0 0 1\nvertex 0 1 0\nvertex 1 1 0\n"
         "vertex 2 2 2\nvertex 3 3 3\nendsolid\n",
         2, 6},
        {"an incomplete last triangle is dropped", "solid a\n" + f1 + "facet normal 0 0 1\nvertex 9 9 9\nendsolid a\n", 1, 4},
        {"vertex lines of three tokens are ignored", "solid a\nfacet normal 0 0 1\nvertex 0 0\nvertex 1 0\nvertex 0 1\nendsolid\n",
         0, 0},
        {"no facet line", "solid a\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nendsolid\n", 0, 0},
        {"no vertex line", "solid a\nfacet normal 0 0 1\nendfacet\nendsolid a\n", 0, 0},
        {"a line too long to fit is dropped",
         "solid a\n" + f1 + "facet normal 0 0 1\nvertex 7 7 7" + std::string(2000, ' ') + "\nvertex 1 0 0\nvertex 0 1 0\nvertex 0 0 0\nendsolid a\n",
         2, 3},
    };
    // Keywords match in any case and after blank lines and indentation. An endsolid line of four
    // tokens stops the reading, so f3 after it is lost.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto mesh = loadText(dir, c.text);
        // The load fails when no triangle forms. Vertex lines with only two numbers are skipped,
        // and a file with no facet line or no vertex line yields nothing.
        if (c.triangles == 0) {
            EXPECT_FALSE(mesh);
            continue;
        }
        ASSERT_TRUE(mesh);
        // Corners are grouped in threes in reading order across facet blocks. A last group of
        // fewer than three forms no triangle, though its corner still counts as a vertex, hence 4
        // in that case. The over-long vertex line is dropped, so the next three corners form a
        // second triangle on f1's corners.
        EXPECT_EQ(mesh->triangleCount(), c.triangles);
        EXPECT_EQ(mesh->vertices().size(), c.vertices);
        EXPECT_EQ(mesh->normals().size(), c.triangles);
    }
}

TEST(STLParser, MalformedNumbersBecomeZero)
{
    ScratchDir dir;
    // Each number is read as far as it parses: abc gives 0, 2.5x gives 2.5, and 1e400 overflows to
    // infinity.
    auto mesh = loadText(dir, "solid a\nfacet normal 0 0 1\nvertex abc 2.5x 1e400\nvertex 1 0 0\nvertex 0 1 0\nendsolid\n");
    ASSERT_TRUE(mesh);
    const Vector3 first = mesh->vertices()[0];
    EXPECT_EQ(first.x, 0.0f);
    EXPECT_EQ(first.y, 2.5f);
    EXPECT_TRUE(std::isinf(first.z));
}

TEST(STLParser, WeldingKeysAndCells)
{
    // trunc((c + 5e-9) * 1e8)
    struct Case {
        float c;
        int64_t key;
    } cases[] = {
        {0.0f, 0}, {-0.0f, 0}, {1.0f, 100000000}, {-1.0f, -99999999}, {4.9e-9f, 0}, {5.1e-9f, 1}, {-1.4e-8f, 0}, {-1.6e-8f, -1},
    };
    // For -1.0, (-1 + 5e-9) * 1e8 = -99999999.5, which truncates to -99999999. For 5.1e-9 the
    // value is 1.01, giving 1. For -1.6e-8 it is -1.1, giving -1, while -1.4e-8 gives -0.9 and so
    // 0.
    for (const auto& c : cases) EXPECT_EQ(STLParser::weldKey(Vector3(c.c, 0, 0)).x, c.key) << c.c;

    // Values out of the integer range and NaN get keys of their own.
    const float big = 1e30f, huge = 2e30f, inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Large values keep distinct keys: 1e30, 2e30 and -1e30 all differ, and infinity differs from
    // a large finite value. Two NaNs share one key, which differs from that of -inf.
    EXPECT_NE(STLParser::weldKey({big, 0, 0}), STLParser::weldKey({huge, 0, 0}));
    EXPECT_NE(STLParser::weldKey({big, 0, 0}), STLParser::weldKey({-big, 0, 0}));
    EXPECT_NE(STLParser::weldKey({inf, 0, 0}), STLParser::weldKey({huge, 0, 0}));
    EXPECT_EQ(STLParser::weldKey({nan, 0, 0}), STLParser::weldKey({nan, 0, 0}));
    EXPECT_NE(STLParser::weldKey({nan, 0, 0}), STLParser::weldKey({-inf, 0, 0}));

    // Through a file: corners in one cell share a vertex, across a border they do not.
    ScratchDir dir;
    // In the second facet, -0.0, 4e-9 and -1e-8 all key to 0; for z, (-1e-8 + 5e-9) * 1e8 = -0.5
    // truncates to 0. 1.000000001 becomes 1.0f as a float, so every corner reuses 0, 1 and 2. In
    // the third facet, 1e-8 gives 1.5, key 1, and 1e-7 gives 10.5, key 10, so those corners become
    // new vertices 3 and 4.
    auto mesh = loadText(dir, "solid a\n" + asciiFacet("0 0 0", "1 0 0", "0 1 0") + asciiFacet("-0.0 4e-9 -1e-8", "1.000000001 0 0", "0 1 0") +
                                  asciiFacet("1e-8 0 0", "1 1e-7 0", "0 1 0") + "endsolid\n");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->indices(), (std::vector<uint32_t>{0, 1, 2, 0, 1, 2, 3, 4, 2}));
}

TEST(STLParser, BinaryCountsAreClampedToWhatTheFileHolds)
{
    ScratchDir dir;
    struct Case {
        const char* what;
        std::string bytes;
        size_t triangles; // 0: the load fails
        bool message;
    } cases[] = {
        {"count matches", binaryStl(3, 3), 3, false},
        {"count smaller than the records", binaryStl(2, 3), 2, false},
        {"count 0", binaryStl(0, 3), 3, true},
        {"count past the file", binaryStl(1000000, 3), 3, true},
        {"negative count", binaryStl(-5, 4), 4, true},
        {"partial last record", binaryStl(3, 3).substr(0, 84 + 50 * 2 + 20), 2, true},
        {"exactly 84 bytes", binaryStl(5, 0), 0, true},
        {"shorter than 84 bytes", binaryStl(5, 0).substr(0, 60), 0, true},
        {"empty file", std::string(), 0, true},
    };
    // A stated count is kept when the whole records hold at least that many. A count of 0, a
    // negative count, or one past the file is replaced by the number of whole records, with a
    // message. A partial record is not counted, and a file without any whole record fails.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(dir.file("b.stl"), c.bytes);
        testing::internal::CaptureStdout();
        auto mesh = MeshLoader::loadMesh(dir.file("b.stl"), nullptr, nullptr);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out.find("triangle size too large(") != std::string::npos, c.message) << out;
        if (c.triangles == 0) {
            EXPECT_FALSE(mesh);
            continue;
        }
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->triangleCount(), c.triangles);
        // binaryStl records share no corner, so welding leaves three vertices per triangle.
        EXPECT_EQ(mesh->vertices().size(), 3 * c.triangles);
    }
    writeBytes(dir.file("c.stl"), binaryStl(-5, 4));
    testing::internal::CaptureStdout();
    MeshLoader::loadMesh(dir.file("c.stl"), nullptr, nullptr);
    // The message shows both the stated count and the count used instead.
    EXPECT_NE(testing::internal::GetCapturedStdout().find("triangle size too large(-5), modify it to 4\n"), std::string::npos);
}

TEST(STLParser, LoadReportsCountsAndMissingFilesFail)
{
    ScratchDir dir;
    writeBytes(dir.file("c.stl"), binaryStl(2, 2));
    testing::internal::CaptureStdout();
    EXPECT_TRUE(MeshLoader::loadMesh(dir.file("c.stl"), nullptr, nullptr));
    const std::string out = testing::internal::GetCapturedStdout();
    // loadMesh prints a start line, then the counts after welding: two separate triangles give 6
    // vertices and 2 triangles.
    EXPECT_NE(out.find("Begin LoadMesh\n"), std::string::npos);
    EXPECT_NE(out.find("Vertex Count: 6\nTriangle Count: 2\n"), std::string::npos);

    EXPECT_FALSE(MeshLoader::loadMesh(dir.file("missing.stl"), nullptr, nullptr));
    STLParser parser(nullptr);
    Mesh mesh;
    testing::internal::CaptureStdout();
    // STLParser::loadMesh takes the mesh before the path, unlike ObjParser. A path without the stl
    // extension returns 0 with a message and leaves the mesh empty.
    EXPECT_EQ(parser.loadMesh(mesh, dir.file("x.obj"), nullptr), 0); // not an STL path: untouched
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "File (" + dir.file("x.obj") + ") Is Not STL!\n");
    EXPECT_TRUE(mesh.vertices().empty());
}

TEST(STLParser, FailedWritesAreReported)
{
    ScratchDir dir;
    const auto mesh = toMesh(testkit::uvSphere({0, 0, 0}, 1, 64, 32));
    const std::string full = dir.fullDisk("full.stl");
    ASSERT_FALSE(full.empty());
    // Writing onto the fullDisk path fails with -1 in both binary and ASCII, as does a path into a
    // folder that does not exist.
    EXPECT_EQ(MeshLoader::saveMesh(full, {{mesh, Matrix4::identity}}, true, nullptr, nullptr), -1);
    EXPECT_EQ(MeshLoader::saveMesh(full, {{mesh, Matrix4::identity}}, false, nullptr, nullptr), -1);
    EXPECT_EQ(MeshLoader::saveMesh(dir.file("no/such/folder.stl"), {{mesh, Matrix4::identity}}, true, nullptr, nullptr), -1);
}

TEST(STLParser, EmptyEntriesWriteNothing)
{
    ScratchDir dir;
    const auto mesh = toMesh(testkit::box({0, 0, 0}, {1, 1, 1}));
    auto empty = std::make_shared<Mesh>("empty");
    // Null and empty entries are skipped, so the file holds the header and count plus the box's 12
    // records: 84 + 600 bytes.
    const MeshList list = {{nullptr, Matrix4::identity}, {empty, Matrix4::identity}, {mesh, Matrix4::identity}};
    ASSERT_EQ(MeshLoader::saveMesh(dir.file("e.stl"), list, true, nullptr, nullptr), 0);
    EXPECT_EQ(readBytes(dir.file("e.stl")).size(), 84u + 50 * 12);
}

} // namespace

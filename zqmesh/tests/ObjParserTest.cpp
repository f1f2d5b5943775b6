/*
 * Tests OBJ reading and writing through MeshLoader and ObjParser. Texts are written to a
 * ScratchDir and loaded. A table of cases fixes how each kind of line is read and which inputs
 * make the load fail. Further tests check number parsing, independence from the locale, the layout
 * of saved files, a round trip, and the failure codes.
 */
#include <clocale>
#include <string>

#include <gtest/gtest.h>

#include "MeshFileTestKit.h"
#include "MeshLoader.h"
#include "ObjParser.h"
#include "TestMeshes.h"

using namespace zqmesh;
using namespace meshfiles;

namespace {

// Five vertices, numbered 1 to 5 in face lines; the fifth lets a face have five corners.
const std::string fourVertices = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 0 0 1\n";

TEST(ObjParser, LinesOfTheFile)
{
    ScratchDir dir;
    struct Case {
        const char* what;
        std::string text;
        std::vector<uint32_t> indices; // empty: the load fails
        size_t vertices;
    } cases[] = {
        {"triangle", fourVertices + "f 1 2 3\n", {0, 1, 2}, 5},
        {"upper-case keywords", "V 0 0 0\nV 1 0 0\nV 0 1 0\nF 1 2 3\n", {0, 1, 2}, 3},
        {"quad with texture and normal indices", fourVertices + "f 1/1/1 2/2/2 3/3/3 4/4/4\n", {0, 1, 2, 0, 2, 3}, 5},
        {"v with two numbers adds nothing", fourVertices + "v 1 2\nf 1 2 3\n", {0, 1, 2}, 5},
        {"normals, texture coordinates and others are ignored",
         "# c\no obj\ng grp\ns 1\nusemtl m\nvn 0 0 1\nvt 0 0\n" + fourVertices + "f 1//1 2//1 3//1\n", {0, 1, 2}, 5},
        {"indented lines and tabs after the keyword are ignored", fourVertices + " v 9 9 9\nv\t9 9 9\n  f 1 2 4\nf 1 2 3\n",
         {0, 1, 2}, 5},
        {"face of two corners adds nothing", fourVertices + "f 1 2\nf 1 2 3\n", {0, 1, 2}, 5},
        {"five corners keep their first two triangles", fourVertices + "f 1 2 3 4 5\n", {0, 1, 2, 0, 2, 3}, 5},
        {"fourth corner of value 0 adds only the first triangle", fourVertices + "f 1 2 3 x4\n", {0, 1, 2}, 5},
        {"tabs separate face corners", fourVertices + "f 1\t2\t3\n", {0, 1, 2}, 5},
        {"faces before their vertices", "f 1 2 3\n" + fourVertices, {0, 1, 2}, 5},
        {"carriage returns", "v 0 0 0\r\nv 1 0 0\r\nv 0 1 0\r\nf 1 2 3\r\n", {0, 1, 2}, 3},
        {"no face", fourVertices, {}, 0},
        {"no vertex", "f 1 2 3\n", {}, 0},
        {"index 0", fourVertices + "f 0 1 2\n", {}, 0},
        {"negative index", fourVertices + "f -1 -2 -3\n", {}, 0},
        {"index past the vertices", fourVertices + "f 1 2 6\n", {}, 0},
        {"quad corner past the vertices", fourVertices + "f 1 2 3 99\n", {}, 0},
        {"index beyond the int range", fourVertices + "f 1 2 99999999999999999999\n", {}, 0},
        {"index at the int minimum", fourVertices + "f -99999999999999999999 1 2\n", {}, 0},
    };
    // Every case rewrites the same t.obj.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(dir.file("t.obj"), c.text);
        auto mesh = MeshLoader::loadMesh(dir.file("t.obj"), nullptr, nullptr);
        // Face corners are 1-based. The load fails on an index of 0, a negative index, an index
        // past the last vertex or one beyond the int range, and also on a file with no face or no
        // vertex.
        if (c.indices.empty()) {
            EXPECT_FALSE(mesh);
            continue;
        }
        ASSERT_TRUE(mesh);
        // A quad becomes the fan (0,1,2),(0,2,3), and a fifth corner adds no third triangle. A
        // corner that reads as 0, such as x4, stops the face after its first triangle.
        EXPECT_EQ(mesh->indices(), c.indices);
        EXPECT_EQ(mesh->vertices().size(), c.vertices);
        // A successful load must hold one normal per triangle.
        EXPECT_EQ(mesh->normals().size(), c.indices.size() / 3);
    }
}

TEST(ObjParser, VertexNumbers)
{
    ScratchDir dir;
    // A fourth number on a v line is ignored, abc reads as 0 and 2x as 2. A v line with only two
    // numbers adds no vertex, as in the case table above.
    writeBytes(dir.file("n.obj"), "v  1.5   -2e1 3.25 7\nv abc 1 2x\nv 1\t2 3 4\nv 0 0 1\nf 1 2 4\n");
    auto mesh = MeshLoader::loadMesh(dir.file("n.obj"), nullptr, nullptr);
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->vertices().size(), 4u);
    EXPECT_EQ(mesh->vertices()[0], Vector3(1.5f, -20.0f, 3.25f));
    EXPECT_EQ(mesh->vertices()[1], Vector3(0.0f, 1.0f, 2.0f));
    // Only blanks end a number's token: "1\t2" is one token read as 1.
    EXPECT_EQ(mesh->vertices()[2], Vector3(1.0f, 3.0f, 4.0f));
    // The largest z comes from the third vertex, read as (1,3,4), so the box must be up to date
    // after the load.
    EXPECT_EQ(mesh->box().max.z, 4.0f);
}

TEST(ObjParser, NumbersIgnoreTheLocale)
{
    // The current LC_NUMERIC name is saved so it can be restored after the load. Under a
    // decimal-comma locale the C library would read "1.5" as 1, so reading 1.5 shows the parser
    // does not follow the locale.
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = before ? before : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    ScratchDir dir;
    writeBytes(dir.file("l.obj"), "v 1.5 0.25 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    auto mesh = MeshLoader::loadMesh(dir.file("l.obj"), nullptr, nullptr);
    // The locale is restored before any assertion, so a failed check cannot leave it changed for
    // later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertices()[0], Vector3(1.5f, 0.25f, 0.0f));
}

TEST(ObjParser, SavedFacesNumberVerticesAcrossEntries)
{
    ScratchDir dir;
    const auto box = testkit::box({0, 0, 0}, {2, 3, 4});
    const auto mesh = toMesh(box);
    // Row-major: x goes to -x - 10, so corner (2,3,4) is written as v -12 3 4, and the copy is
    // mirrored.
    const Matrix4 mirrored{-1, 0, 0, -10, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    ProgressLog saving;
    ASSERT_EQ(MeshLoader::saveMesh(dir.file("two.obj"), {{mesh, Matrix4::identity}, {mesh, mirrored}}, true,
                                   ProgressLog::callback, &saving),
              0);
    EXPECT_TRUE(saving.growsTo100());

    const std::string text = readBytes(dir.file("two.obj"));
    // The file opens with a comment header and the vertex block. Faces follow in 1-based numbers,
    // each corner with empty texture and normal slots, as in 1//.
    EXPECT_EQ(text.rfind("# solid Tavrenholm export OBJ\n\n# begin vertex\nv 0 0 0\n", 0), 0u);
    EXPECT_NE(text.find("\n# end vertex\n# begin facet\nf 1// 3// 2// \n"), std::string::npos);
    // The second copy starts at vertex 9 and swaps the last two corners.
    EXPECT_NE(text.find("\nf 9// 10// 11// \n"), std::string::npos);
    EXPECT_NE(text.find("\nv -12 3 4\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 12), "# end facet\n");

    auto back = MeshLoader::loadMesh(dir.file("two.obj"), nullptr, nullptr);
    ASSERT_TRUE(back);
    // The file holds two boxes of 8 vertices and 12 triangles each. The first 36 indices read back
    // must match the source box.
    EXPECT_EQ(back->vertices().size(), 16u);
    ASSERT_EQ(back->triangleCount(), 24u);
    for (size_t i = 0; i < 36; ++i) EXPECT_EQ(back->indices()[i], box.indices[i]);
    const auto measured = toIndexed(*back);
    EXPECT_NEAR(testkit::signedVolume(measured), 48.0, 1e-4); // both copies outward
    EXPECT_TRUE(testkit::isWatertight(measured));
}

TEST(ObjParser, RoundTripOfACurvedMesh)
{
    ScratchDir dir;
    // roundedToMillis is applied first, and the vertices read back must equal the source's floats
    // exactly.
    const auto sphere = roundedToMillis(testkit::uvSphere({1, 2, 3}, 4, 24, 12));
    ASSERT_EQ(MeshLoader::saveMesh(dir.file("s.obj"), {{toMesh(sphere), Matrix4::identity}}, false, nullptr, nullptr), 0);
    ProgressLog loading;
    auto back = MeshLoader::loadMesh(dir.file("s.obj"), ProgressLog::callback, &loading);
    ASSERT_TRUE(back);
    EXPECT_TRUE(loading.growsTo100());
    EXPECT_EQ(back->indices(), sphere.indices);
    ASSERT_EQ(back->vertices().size(), sphere.vertices.size());
    for (size_t i = 0; i < sphere.vertices.size(); ++i)
        EXPECT_EQ(back->vertices()[i], Vector3(float(sphere.vertices[i][0]), float(sphere.vertices[i][1]), float(sphere.vertices[i][2])));
}

TEST(ObjParser, FileTypeAndFailures)
{
    ScratchDir dir;
    struct Case {
        std::string path;
        bool ok;
        std::string message;
    } cases[] = {
        {"model.obj", true, ""},
        {"MODEL.OBJ", true, ""},
        {"model", false, "ObjParser: Unsupport File Type!\n"},
        {"model.stl", false, "ObjParser: Unsupport File Type (stl)!\n"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStdout();
        // checkFileType accepts the obj extension in any case. When it refuses, it prints either
        // that there is no extension or the extension it found.
        EXPECT_EQ(ObjParser::checkFileType(c.path), c.ok) << c.path;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message);
    }
    ObjParser parser(nullptr);
    Mesh mesh;
    // A file that does not exist gives -1.
    EXPECT_EQ(parser.loadMesh(dir.file("missing.obj"), mesh, nullptr), -1);
    const auto sphere = toMesh(testkit::uvSphere({0, 0, 0}, 1, 64, 32));
    const std::string full = dir.fullDisk("full.obj");
    ASSERT_FALSE(full.empty());
    // Writes that cannot complete, whether onto the fullDisk path or into a folder that does not
    // exist, return -1.
    EXPECT_EQ(parser.saveMesh(full, {{sphere, Matrix4::identity}}, nullptr), -1);
    EXPECT_EQ(parser.saveMesh(dir.file("no/folder.obj"), {{sphere, Matrix4::identity}}, nullptr), -1);
}

} // namespace

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "MeshFileTestKit.h"
#include "MeshLoader.h"
#include "TestMeshes.h"
#include "ZQMParser.h"

using namespace zqmesh;
using namespace meshfiles;

namespace {

// Builds a ZQM file by hand. The counts are written separately from the data, so they can disagree
// with it, and the magic can be replaced.
std::string zqmBytes(uint32_t vertexCount, uint32_t indexCount, const std::vector<float>& coords,
                     const std::vector<uint32_t>& indices, const char* magic = "#Harvostine100")
{
    std::string bytes(16, '\0');
    std::memcpy(&bytes[0], magic, std::strlen(magic));
    append(bytes, vertexCount);
    append(bytes, indexCount);
    for (float c : coords) append(bytes, c);
    for (uint32_t i : indices) append(bytes, i);
    return bytes;
}

const std::vector<float> triangleCoords = {0, 0, 0, 1, 0, 0, 0, 1, 0};

TEST(ZQMParser, CubeFileLayoutAndRoundTrip)
{
    ScratchDir dir;
    const auto box = testkit::box({-1, -2, -3}, {4, 5, 6});
    const auto mesh = toMesh(box);
    ASSERT_EQ(MeshLoader::saveMesh(dir.file("c.zqm"), {{mesh, Matrix4::identity}}, false, nullptr, nullptr), 0);

    const std::string bytes = readBytes(dir.file("c.zqm"));
    // 24 header bytes + 8 vertices·12 + 36 indices·4 = 264. The indices therefore start at 24 + 96
    // = 120.
    ASSERT_EQ(bytes.size(), 264u);
    EXPECT_EQ(bytes.substr(0, 16), std::string("#Harvostine100\0\0", 16));
    EXPECT_EQ(readAt<uint32_t>(bytes, 16), 8u);
    EXPECT_EQ(readAt<uint32_t>(bytes, 20), 36u);
    for (size_t v = 0; v < 8; ++v)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 24 + 12 * v + 4 * k), float(box.vertices[v][k]));
    for (size_t i = 0; i < 36; ++i) EXPECT_EQ(readAt<uint32_t>(bytes, 120 + 4 * i), box.indices[i]);

    auto back = MeshLoader::loadMesh(dir.file("c.zqm"), nullptr, nullptr);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name(), dir.file("c.zqm"));
    EXPECT_EQ(back->vertices(), mesh->vertices());
    EXPECT_EQ(back->indices(), mesh->indices());
    EXPECT_EQ(back->normals(), mesh->normals());
    EXPECT_EQ(back->box().min, Vector3(-1, -2, -3));
    EXPECT_EQ(back->box().max, Vector3(4, 5, 6));
}

TEST(ZQMParser, EntriesAreMergedShiftedAndMirrored)
{
    ScratchDir dir;
    auto tet = std::make_shared<Mesh>("tet");
    tet->vertices() = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    tet->indices() = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3};
    const Matrix4 moved = Matrix4::translation(Vector3(5, 0, 0));
    const Matrix4 mirrored{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1};
    ProgressLog saving;
    // The null mesh entry is skipped. The two tetrahedron copies are merged, with the second one's
    // indices offset by its 4 vertices.
    ASSERT_EQ(MeshLoader::saveMesh(dir.file("m.zqm"), {{tet, moved}, {tet, mirrored}, {nullptr, moved}}, false,
                                   ProgressLog::callback, &saving),
              0);
    EXPECT_EQ(saving.values.back(), 100);

    auto back = MeshLoader::loadMesh(dir.file("m.zqm"), nullptr, nullptr);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->vertices().size(), 8u);
    EXPECT_EQ(back->vertices()[1], Vector3(6, 0, 0));
    EXPECT_EQ(back->vertices()[7], Vector3(0, 0, -1));
    // The mirror has determinant −1, so the second copy has its last two indices swapped. Triangle
    // 0,2,1 becomes 4,5,6 instead of 4,6,5, which keeps it facing outward.
    const std::vector<uint32_t> expected = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3, 4, 5, 6, 4, 7, 5, 4, 6, 7, 5, 7, 6};
    EXPECT_EQ(back->indices(), expected);
    const auto measured = toIndexed(*back);
    // Two outward unit tetrahedra of volume 1/6 each. An inward copy would cancel the other to
    // zero.
    EXPECT_NEAR(testkit::signedVolume(measured), 2.0 / 6.0, 1e-6); // both outward
}

TEST(ZQMParser, LargeListsAreWrittenWholeAcrossPieces)
{
    ScratchDir dir;
    // More vertices and indices than one piece of the writer holds.
    const auto sphere = toMesh(testkit::uvSphere({0, 0, 0}, 10, 256, 128));
    // These checks make sure the vertex list spans more than one writer piece and the index list
    // more than two.
    ASSERT_GT(sphere->vertices().size() * 12, ZQMParser::kSavePieceBytes);
    ASSERT_GT(sphere->indices().size() * 4, 2 * ZQMParser::kSavePieceBytes);
    auto tet = std::make_shared<Mesh>("tet");
    tet->vertices() = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    tet->indices() = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3};
    const Matrix4 moved = Matrix4::translation(Vector3(5, 0, 0));
    const Matrix4 mirrored{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1};
    // Each entry's placement as the expected file applies it.
    enum Placement { Moved, Mirrored };
    struct Entry {
        std::shared_ptr<Mesh> mesh;
        Placement placement;
    };
    struct Case {
        const char* what;
        std::vector<Entry> entries;
    } cases[] = {
        {"one placed mesh", {{sphere, Moved}}},
        {"merged, shifted and mirrored", {{tet, Moved}, {sphere, Mirrored}, {nullptr, Moved}, {sphere, Moved}}},
    };
    // The expected vertices and indices are built independently of the writer. Moved adds 5 to x,
    // and Mirrored negates z and swaps each triangle's last two indices. Null entries add nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeshList list;
        std::vector<Vector3> vertices;
        std::vector<uint32_t> indices;
        for (const Entry& e : c.entries) {
            list.emplace_back(e.mesh, e.placement == Moved ? moved : mirrored);
            if (!e.mesh)
                continue;
            const uint32_t base = uint32_t(vertices.size());
            for (const Vector3& v : e.mesh->vertices())
                vertices.push_back(e.placement == Moved ? Vector3(v.x + 5, v.y, v.z) : Vector3(v.x, v.y, -v.z));
            const auto& idx = e.mesh->indices();
            // t + 2 < size stops before any trailing partial triangle.
            for (size_t t = 0; t + 2 < idx.size(); t += 3) {
                const bool turn = e.placement == Mirrored;
                indices.insert(indices.end(), {base + idx[t], base + idx[t + (turn ? 2 : 1)], base + idx[t + (turn ? 1 : 2)]});
            }
        }
        ProgressLog saving;
        ASSERT_EQ(MeshLoader::saveMesh(dir.file("big.zqm"), list, false, ProgressLog::callback, &saving), 0);
        EXPECT_TRUE(saving.growsTo100());

        const std::string bytes = readBytes(dir.file("big.zqm"));
        ASSERT_EQ(bytes.size(), 24 + 12 * vertices.size() + 4 * indices.size());
        EXPECT_EQ(bytes.substr(0, 16), std::string("#Harvostine100\0\0", 16));
        EXPECT_EQ(readAt<uint32_t>(bytes, 16), vertices.size());
        EXPECT_EQ(readAt<uint32_t>(bytes, 20), indices.size());
        // Mismatches are counted instead of asserted one by one, which keeps a failure from
        // flooding the output across thousands of values.
        size_t wrongVertices = 0, wrongIndices = 0;
        for (size_t v = 0; v < vertices.size(); ++v)
            wrongVertices += readAt<float>(bytes, 24 + 12 * v) != vertices[v].x ||
                             readAt<float>(bytes, 28 + 12 * v) != vertices[v].y ||
                             readAt<float>(bytes, 32 + 12 * v) != vertices[v].z;
        const size_t indicesAt = 24 + 12 * vertices.size();
        for (size_t i = 0; i < indices.size(); ++i) wrongIndices += readAt<uint32_t>(bytes, indicesAt + 4 * i) != indices[i];
        EXPECT_EQ(wrongVertices, 0u);
        EXPECT_EQ(wrongIndices, 0u);
    }
}

TEST(ZQMParser, ProgressIsReportedPerChunk)
{
    ScratchDir dir;
    std::vector<float> coords(1200 * 3);
    for (size_t i = 0; i < coords.size(); ++i) coords[i] = float(i % 97);
    std::vector<uint32_t> indices(7000);
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = uint32_t((i * 7) % 1200);
    // File size is 24 + 1200·12 + 7000·4 = 42424 bytes, and progress is the byte position divided
    // by that.
    writeBytes(dir.file("p.zqm"), zqmBytes(1200, 7000, coords, indices));

    ProgressLog log;
    auto mesh = MeshLoader::loadMesh(dir.file("p.zqm"), ProgressLog::callback, &log);
    ASSERT_TRUE(mesh);
    // Header, vertex chunks of 500, 500 and 200, fourteen index chunks, then 100.
    ASSERT_EQ(log.values.size(), 19u);
    EXPECT_EQ(log.values[0], int(24.0f / 42424.0f * 100.0f));
    // After the header and all vertices, (24 + 14400)/42424·100 ≈ 33.99, which truncates to 33.
    EXPECT_EQ(log.values[3], int((24.0f + 14400.0f) / 42424.0f * 100.0f));
    EXPECT_EQ(log.values[17], 100);
    EXPECT_EQ(log.values[18], 100);
    // 7000 is not a multiple of 3, so the last index is dropped and 6999 remain.
    EXPECT_EQ(mesh->indices(), std::vector<uint32_t>(indices.begin(), indices.begin() + 6999));
}

TEST(ZQMParser, PathsAndMagic)
{
    ScratchDir dir;
    writeBytes(dir.file("u.ZQM"), zqmBytes(3, 3, triangleCoords, {0, 1, 2}, "other magic"));
    ZQMParser parser;
    Mesh mesh;
    // The magic bytes are not checked, and the upper-case extension is accepted.
    EXPECT_EQ(parser.load(mesh, dir.file("u.ZQM"), nullptr, nullptr), 0); // any magic loads
    EXPECT_EQ(mesh.triangleCount(), 1u);

    testing::internal::CaptureStdout();
    // Only the extension differs. ".zqmx" is rejected before the file is opened.
    EXPECT_EQ(parser.load(mesh, dir.file("u.zqmx"), nullptr, nullptr), -1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Not valid zqm file\n"), std::string::npos);
    testing::internal::CaptureStdout();
    EXPECT_EQ(parser.load(mesh, dir.file("missing.zqm"), nullptr, nullptr), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fail to open zqm file(" + dir.file("missing.zqm") + ")\n");
}

TEST(ZQMParser, DamagedFilesAreRefused)
{
    ScratchDir dir;
    struct Case {
        const char* what;
        std::string bytes;
        // Expected triangle count after loading. Zero means loadMesh must return null.
        size_t triangles; // 0: refused
    } cases[] = {
        {"whole", zqmBytes(3, 3, triangleCoords, {0, 1, 2}), 1},
        {"trailing bytes are not read", zqmBytes(3, 3, triangleCoords, {0, 1, 2}) + "tail", 1},
        {"index count not a multiple of 3", zqmBytes(3, 7, triangleCoords, {0, 1, 2, 2, 1, 0, 1}), 2},
        {"shorter than the header", zqmBytes(3, 3, {}, {}).substr(0, 20), 0},
        {"vertex count past the file", zqmBytes(0xFFFFFFF0u, 3, triangleCoords, {0, 1, 2}), 0},
        {"index count past the file", zqmBytes(3, 0x7FFFFFFFu, triangleCoords, {0, 1, 2}), 0},
        {"last index cut short", zqmBytes(3, 3, triangleCoords, {0, 1, 2}).substr(0, 24 + 36 + 10), 0},
        {"index past the vertices", zqmBytes(3, 3, triangleCoords, {0, 1, 3}), 0},
        {"no vertex", zqmBytes(0, 3, {}, {0, 0, 0}), 0},
        {"no index", zqmBytes(3, 0, triangleCoords, {}), 0},
        {"empty file", std::string(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(dir.file("d.zqm"), c.bytes);
        auto mesh = MeshLoader::loadMesh(dir.file("d.zqm"), nullptr, nullptr);
        if (c.triangles == 0) {
            EXPECT_FALSE(mesh);
            continue;
        }
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->triangleCount(), c.triangles);
        EXPECT_EQ(mesh->indices().size(), 3 * c.triangles);
    }
}

TEST(ZQMParser, FailedWritesAreReported)
{
    ScratchDir dir;
    const auto sphere = toMesh(testkit::uvSphere({0, 0, 0}, 1, 64, 32));
    const std::string full = dir.fullDisk("full.zqm");
    ASSERT_FALSE(full.empty());
    // Both a write that fails partway and a file that cannot be opened must return −1.
    EXPECT_EQ(MeshLoader::saveMesh(full, {{sphere, Matrix4::identity}}, false, nullptr, nullptr), -1);
    EXPECT_EQ(MeshLoader::saveMesh(dir.file("no/dir.zqm"), {{sphere, Matrix4::identity}}, false, nullptr, nullptr), -1);
}

} // namespace

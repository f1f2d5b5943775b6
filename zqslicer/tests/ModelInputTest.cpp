/*
 * Checks the mesh, SLC and glyph-name loaders together with TriMesh welding and adjacency. Each
 * test writes bytes made by the zqtest and testkit helpers into a TempDir and loads them through a
 * DiskFile. The results are then compared with the source geometry converted by um, with exact
 * error texts, or with a plain reference built here step by step. The geometry tests show that
 * binary STL, ASCII STL and ZQM give the same mesh, and that the threaded ASCII parser gives the
 * same points whatever the split.
 */
#include <cmath>
#include <deque>
#include <map>
#include <random>
#include <tuple>
#include <cstring>
#include <memory>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "DiskFile.h"
#include "ModelWriters.h"
#include "NameLoader.h"
#include "SlcLoader.h"
#include "StlLoader.h"
#include "TextWindows.h"
#include "ZqmLoader.h"

using namespace zqslicer;
using zqtest::TempDir;

namespace {

// The DiskFile is handed over unopened: the loader opens it, which is why a missing file gives the
// loader's open error.
std::shared_ptr<IVirtualFile> fileWith(const TempDir& dir, const std::string& name, const std::string& bytes)
{
    zqtest::writeFile(dir.file(name), bytes);
    return std::make_shared<DiskFile>(dir.file(name));
}

// Only std::exception is caught; a call that returns normally gives the fixed text "no error".
std::string errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

// Millimetres to micrometres in float, with 0.00005 added before the cast truncates toward zero.
// For example 1.00002 gives 1000.07, so 1000, and -1.0 gives -999.95, so -999, not -1000.
int32_t um(double mm) { return int32_t((float(mm) + 0.00005f) * 1000.0f); }

// The engine's mesh must hold exactly the test kit's geometry, vertex by vertex.
void expectSameMesh(const TriMesh& t, const testkit::IndexedMesh& m)
{
    // Faces must keep the source's triangle order and each face's vertex order.
    ASSERT_EQ(t.faces.size(), m.triangleCount());
    for (size_t f = 0; f < t.faces.size(); ++f)
        for (int k = 0; k < 3; ++k) {
            const auto& src = m.vertices[m.indices[3 * f + k]];
            const Point3i32& p = t.vertices[size_t(t.faces[f].v[k])];
            EXPECT_EQ(p.x, um(src[0]));
            EXPECT_EQ(p.y, um(src[1]));
            EXPECT_EQ(p.z, um(src[2]));
        }
}

// Every face of a closed, consistently oriented mesh has three distinct neighbours.
void expectClosedAdjacency(const TriMesh& t)
{
    for (size_t f = 0; f < t.faces.size(); ++f)
        for (int k = 0; k < 3; ++k) {
            int32_t n = t.faces[f].adj[k];
            ASSERT_NE(n, tri_face_t::kNone);
            // Symmetry only: the neighbour on each edge must name this face back on one of its own
            // edges.
            const auto& o = t.faces[size_t(n)];
            EXPECT_TRUE(o.adj[0] == int32_t(f) || o.adj[1] == int32_t(f) || o.adj[2] == int32_t(f));
        }
}

} // namespace

TEST(MeshInput, BinaryAndAsciiStlAndZqmAgree)
{
    TempDir dir;
    const testkit::IndexedMesh meshes[] = {testkit::box({-10, -5, 0}, {10, 5, 20}),
                                           testkit::uvSphere({1.5, -2.25, 10}, 10, 24, 12),
                                           testkit::cylinder(3, 4, 0, 5, 12, 20)};
    // One writer, ASCII and ZQM bytes for each of a box, a sphere and a cylinder.
    for (const auto& m : meshes) {
        ASSERT_TRUE(testkit::writeBinaryStl(dir.file("m.stl"), m));
        TriMesh bin = StlLoader::load(std::make_shared<DiskFile>(dir.file("m.stl")));
        TriMesh ascii = StlLoader::load(fileWith(dir, "a.stl", zqtest::asciiStl(m)));
        TriMesh zqm = ZqmLoader::load(fileWith(dir, "m.zqm", zqtest::zqmBytes(m)));
        expectSameMesh(bin, m);
        expectSameMesh(ascii, m);
        expectSameMesh(zqm, m);
        // Welding finds exactly the generator's shared vertices.
        EXPECT_EQ(bin.vertices.size(), m.vertices.size());
        EXPECT_EQ(ascii.vertices.size(), m.vertices.size());
        expectClosedAdjacency(bin);
        expectClosedAdjacency(zqm);
        // The starting bounds of ±1e9 are replaced by the first vertex.
        double mn[3] = {1e9, 1e9, 1e9}, mx[3] = {-1e9, -1e9, -1e9};
        for (const auto& v : m.vertices)
            for (int k = 0; k < 3; ++k) {
                mn[k] = std::min(mn[k], v[k]);
                mx[k] = std::max(mx[k], v[k]);
            }
        for (int k = 0; k < 3; ++k) {
            // Only the binary minimum and the ZQM maximum are compared; the other combinations are
            // not checked.
            EXPECT_EQ(bin.box.min[k], um(mn[k]));
            EXPECT_EQ(zqm.box.max[k], um(mx[k]));
        }
    }
}

TEST(MeshInput, SmallBinaryStlLoads)
{
    // One triangle is 134 bytes: shorter than the 256 bytes the kind test reads.
    TempDir dir;
    testkit::IndexedMesh tri;
    tri.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    tri.indices = {0, 1, 2};
    ASSERT_TRUE(testkit::writeBinaryStl(dir.file("t.stl"), tri));
    TriMesh t = StlLoader::load(std::make_shared<DiskFile>(dir.file("t.stl")));
    ASSERT_EQ(t.faces.size(), 1u);
    EXPECT_EQ(t.vertices[1].x, 1000);
    // A lone triangle has no neighbour on any edge.
    EXPECT_EQ(t.faces[0].adj[0], tri_face_t::kNone);
    // A short ASCII file loads too.
    TriMesh a = StlLoader::load(fileWith(dir, "t2.stl", zqtest::asciiStl(tri)));
    EXPECT_EQ(a.faces.size(), 1u);
}

TEST(MeshInput, StlConversionAndWelding)
{
    TempDir dir;
    // The first three points make the one triangle. The line padded with 1100 spaces is skipped as
    // too long, and "vertex 5 5 5" is a fourth point that starts a triangle that is never
    // completed.
    std::string text = "solid x\n"
                       "vertex 1.00001 0 0\nvertex 1.00002 0 0\nvertex -1.0 0.0123 0\n"
                       "vertex 0 0 0" + std::string(1100, ' ') + "\n" // too long: skipped
                       "vertex 5 5 5\n"                               // an incomplete triangle: dropped
                       "endsolid x\n";
    TriMesh t = StlLoader::load(fileWith(dir, "w.stl", text));
    ASSERT_EQ(t.faces.size(), 1u);
    ASSERT_EQ(t.vertices.size(), 2u);
    // 1.00001 and 1.00002 both become 1000 µm, so they weld into one vertex, which leaves two
    // vertices.
    EXPECT_EQ(t.faces[0].v[0], t.faces[0].v[1]);
    // um(-1.0) = -999 and um(0.0123) = trunc(12.35) = 12.
    EXPECT_EQ(t.vertices[1].x, -999);
    EXPECT_EQ(t.vertices[1].y, 12);
    // A degenerate triangle whose edges run both ways is its own neighbour.
    EXPECT_EQ(t.faces[0].adj[0], 0);
}

TEST(MeshInput, FlippedNeighboursAreNotAdjacent)
{
    // Both triangles run their shared edge from (0,0,0) to (1000,0,0) in the same direction, so
    // they are not matched.
    std::vector<Point3i32> pts = {{0, 0, 0}, {1000, 0, 0}, {0, 1000, 0}, {0, 0, 0}, {1000, 0, 0}, {0, -1000, 0}};
    TriMesh same(std::move(pts));
    EXPECT_EQ(same.faces[0].adj[0], tri_face_t::kNone);
    std::vector<Point3i32> pts2 = {{0, 0, 0}, {1000, 0, 0}, {0, 1000, 0}, {1000, 0, 0}, {0, 0, 0}, {0, -1000, 0}};
    TriMesh opposite(std::move(pts2));
    // Here the second triangle runs the edge from (1000,0,0) back to (0,0,0); it is edge 0 in both
    // faces, so each lists the other in adj[0].
    EXPECT_EQ(opposite.faces[0].adj[0], 1);
    EXPECT_EQ(opposite.faces[1].adj[0], 0);
}

TEST(MeshInput, BadMeshFilesAreRefused)
{
    TempDir dir;
    auto cube = testkit::box({0, 0, 0}, {1, 1, 1});
    ASSERT_TRUE(testkit::writeBinaryStl(dir.file("c.stl"), cube));
    std::string good = zqtest::readFile(dir.file("c.stl"));
    std::string shortBin = good.substr(0, good.size() - 10);
    std::string hugeCount = good;
    uint32_t big = 0xFFFFFFF0u;
    // Byte 80 is where the binary STL holds its triangle count, just before the triangles that
    // start at 84.
    std::memcpy(&hugeCount[80], &big, 4);
    std::string nanStl = good;
    float nan = std::nanf("");
    // 84 + 12 skips the count and the first triangle's 12-byte normal, so the NaN lands in the
    // first vertex.
    std::memcpy(&nanStl[84 + 12], &nan, 4);
    std::string zqm = zqtest::zqmBytes(cube);
    std::string badMagic = zqm;
    badMagic[3] = 'X';
    std::string badIndex = zqm;
    uint32_t idx = 8;
    // Index 8 is one past the last of the cube's 8 vertices.
    std::memcpy(&badIndex[24 + 96], &idx, 4);
    std::string hugeVerts = zqm;
    std::memcpy(&hugeVerts[16], &big, 4);
    struct Case {
        const char* name;
        std::string bytes;
        bool zqm;
        const char* message;
    } cases[] = {
        {"empty", "", false, "read stl failed!"},
        {"tiny binary", std::string("\0\0\0", 3), false, "read stl failed!"},
        {"short binary", shortBin, false, "read stl failed!"},
        {"huge count", hugeCount, false, "read stl failed!"},
        {"nan vertex", nanStl, false, "read stl failed!"},
        {"zqm magic", badMagic, true, "invalid zqm file header!"},
        {"zqm index", badIndex, true, "invalid zqm file data!"},
    };
    for (const auto& c : cases) {
        auto f = fileWith(dir, "bad", c.bytes);
        // The ternary picks the loader by the case's zqm flag; both sides are cast to void so they
        // share one type.
        std::string err = errorOf([&] { c.zqm ? (void)ZqmLoader::load(f) : (void)StlLoader::load(f); });
        EXPECT_EQ(err, c.message) << c.name;
    }
    // A ZQM file shorter than its counts ends with the stream's failure, however large the counts.
    for (const std::string& bytes : {zqm.substr(0, zqm.size() - 4), hugeVerts, zqm.substr(0, 10)}) {
        auto f = fileWith(dir, "short.zqm", bytes);
        EXPECT_THROW(ZqmLoader::load(f), std::exception);
    }
    // Seven indices make two triangles; the extra index is not read.
    testkit::IndexedMesh seven = cube;
    seven.indices.resize(7);
    TriMesh t = ZqmLoader::load(fileWith(dir, "seven.zqm", zqtest::zqmBytes(seven)));
    EXPECT_EQ(t.faces.size(), 2u);
    // Vertices and no triangle: a mesh without faces.
    testkit::IndexedMesh none = cube;
    none.indices.clear();
    TriMesh empty = ZqmLoader::load(fileWith(dir, "none.zqm", zqtest::zqmBytes(none)));
    EXPECT_EQ(empty.vertices.size(), 8u);
    EXPECT_TRUE(empty.faces.empty());
    // A file that does not exist gives the open error, naming the path.
    EXPECT_EQ(errorOf([&] { StlLoader::load(std::make_shared<DiskFile>(dir.file("none.stl"))); }),
              "fail to open file " + dir.file("none.stl"));
}

TEST(SlcInput, ReadsStacksAndUnits)
{
    TempDir dir;
    // 100 layers of a 10 mm square from (-5, -5), with layer 3 left empty.
    std::vector<zqtest::SlcLayerIn> layers(100, {zqtest::slcSquare(-5, -5, 10)});
    layers[3].clear();
    SlcData d = SlcLoader::load(fileWith(dir, "a.slc", zqtest::slcBytes(layers, 0, 0.05f)));
    ASSERT_EQ(d.layers.size(), 100u);
    EXPECT_TRUE(d.layers[3].empty());
    ASSERT_EQ(d.layers[0].size(), 1u);
    EXPECT_EQ(d.layers[0][0].size(), 5u);
    AABB3i b = d.calcAabb();
    EXPECT_EQ(b.min[2], 0);
    // 100 layers of 0.05 mm reach 5 mm, so 5000 µm, and the square spans -5000 to 5000.
    EXPECT_EQ(b.max[2], 5000);
    EXPECT_EQ(b.min[0], -5000);
    EXPECT_EQ(b.max[1], 5000);

    std::vector<zqtest::SlcLayerIn> one{{{{1, 2}, {3, 4}, {1, 2}}}};
    // With -UNIT INCH every value is multiplied by 25.4: min_z 0.1 gives 2.54, thickness 0.01
    // gives 0.254, and the point (1, 2) gives (25.4, 50.8).
    SlcData inch = SlcLoader::load(fileWith(dir, "i.slc", zqtest::slcBytes(one, 0.1f, 0.01f, "-SLCVER 2.0 -UNIT INCH \r\n")));
    EXPECT_FLOAT_EQ(inch.min_z, 2.54f);
    EXPECT_FLOAT_EQ(inch.thickness, 0.254f);
    EXPECT_FLOAT_EQ(inch.layers[0][0][0].x, 25.4f);
    EXPECT_FLOAT_EQ(inch.layers[0][0][0].y, 50.8f);
    SlcData noUnit = SlcLoader::load(fileWith(dir, "n.slc", zqtest::slcBytes(one, 0.1f, 0.01f, "-SLCVER 2.0\n")));
    // Without a UNIT entry the values stay as written.
    EXPECT_FLOAT_EQ(noUnit.layers[0][0][0].x, 1.0f);
}

TEST(SlcInput, BadFilesAreRefused)
{
    TempDir dir;
    std::vector<zqtest::SlcLayerIn> one{{zqtest::slcSquare(0, 0, 1)}};
    std::string good = zqtest::slcBytes(one, 0, 0.1f);
    // The table starts 256 bytes after the 0x1A that ends the text header; its first byte is the
    // entry count, set to 2 below.
    const size_t table = good.find('\x1A') + 1 + 256;
    std::string twoEntries = good;
    twoEntries[table] = 2;
    std::string lineWidth = good;
    float w = 0.1f;
    std::memcpy(&lineWidth[table + 1 + 8], &w, 4);
    std::string gaps = good;
    uint32_t g = 1;
    std::memcpy(&gaps[table + 17 + 8 + 4], &g, 4);
    std::string noTerm = good;
    // Replacing the 0x1A leaves the header with no terminator.
    noTerm[good.find('\x1A')] = 'x';
    std::string hugeCount = good;
    uint32_t big = 0x7FFFFFFFu;
    std::memcpy(&hugeCount[table + 17 + 4], &big, 4);
    struct Case {
        std::string bytes;
        const char* message;
    } cases[] = {
        {zqtest::slcBytes(one, 0, 0.1f, "-SLCVER 2.1\n"), "invalid slc SLCVER!"},
        {zqtest::slcBytes(one, 0, 0.1f, "-SLCVER 2.0 -UNIT mm\n"), "invalid slc UNIT!"},
        {zqtest::slcBytes(one, 0, 0.1f, "-TYPE SHELL x\n"), "invalid slc TYPE!"},
        {zqtest::slcBytes(one, 0, 0.1f, "-SLCVER\n"), "invalid slc header!"},
        {noTerm, "invalid slc header termination!"},
        {twoEntries, "unsupported slc Sampling Table Size!"},
        {lineWidth, "unsupported slc Line Width Compensation!"},
        {gaps, "unsupported slc Number of Gaps!"},
    };
    for (const auto& c : cases) {
        auto f = fileWith(dir, "b.slc", c.bytes);
        // Each case must be refused with exactly its own message.
        EXPECT_EQ(errorOf([&] { SlcLoader::load(f); }), c.message);
    }
    // Truncated files, a header without line end and huge counts end with the stream's failure.
    for (const std::string& bytes :
         {good.substr(0, good.size() - 4), std::string(3000, 'a'), hugeCount, good.substr(0, 20)}) {
        auto f = fileWith(dir, "t.slc", bytes);
        // Only some std::exception is required here; the message is not checked.
        EXPECT_THROW(SlcLoader::load(f), std::exception);
    }
}

TEST(NameInput, GlyphFiles)
{
    TempDir dir;
    std::vector<zqtest::GlyphChar> chars{{2.5f, {{{0, 0}, {2, 0}, {2, 4}}}}, {1.5f, {}}};
    NameData d = NameLoader::load(fileWith(dir, "n.name", zqtest::glyphBytes(4.0f, chars)));
    // A height of 4.0 mm gives 4000 µm, and the length of 4000 is the sum of the advances 2.5 and
    // 1.5.
    EXPECT_EQ(d.height, 4000);
    EXPECT_EQ(d.length, 4000);
    ASSERT_EQ(d.chars.size(), 2u);
    EXPECT_EQ(d.chars[0].contours[0][2], IntPoint(2000, 4000));
    EXPECT_FALSE(d.isEmpty());
    EXPECT_TRUE(NameLoader::load(fileWith(dir, "e.name", zqtest::glyphBytes(4.0f, {}))).isEmpty());

    std::string badMagic = zqtest::glyphBytes(4.0f, chars);
    // Changing byte 7 breaks the file's magic.
    badMagic[7] = '1';
    auto f = fileWith(dir, "b.name", badMagic);
    EXPECT_EQ(errorOf([&] { NameLoader::load(f); }), "invalid name file header!");
    std::string full = zqtest::glyphBytes(4.0f, chars);
    // Cuts early in the header, in the first glyph and just before the end must all throw.
    for (size_t cut : {size_t(10), size_t(30), full.size() - 3}) {
        auto t = fileWith(dir, "t.name", full.substr(0, cut));
        EXPECT_THROW(NameLoader::load(t), std::exception) << cut;
    }
}

TEST(ModelInput, FoldersAreRefusedLikeUnreadableFiles)
{
    // A folder named like a model file gives the message of a file that cannot be opened.
    TempDir dir;
    const struct {
        const char* name;
        std::function<void(const std::shared_ptr<IVirtualFile>&)> load;
    } loaders[] = {
        {"part.stl", [](const std::shared_ptr<IVirtualFile>& f) { StlLoader::load(f); }},
        {"part.zqm", [](const std::shared_ptr<IVirtualFile>& f) { ZqmLoader::load(f); }},
        {"part.slc", [](const std::shared_ptr<IVirtualFile>& f) { SlcLoader::load(f); }},
        {"part.name", [](const std::shared_ptr<IVirtualFile>& f) { NameLoader::load(f); }},
    };
    for (const auto& l : loaders) {
        const std::string path = dir.file(l.name);
        // The folder is created under the model's name, so opening a file at that path fails.
        ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
        EXPECT_EQ(errorOf([&] { l.load(std::make_shared<DiskFile>(path)); }), "fail to open file " + path) << l.name;
    }
}

TEST(MeshInput, AsciiParseIsTheSameOnAnyThreads)
{
    // Small windows and pieces cut the text at many places; every cut gives
    // the points of one plain pass.
    TempDir dir;
    std::string odd = "solid x\n";
    // Numbers in many forms, with an over-long line every 211 points and a line holding hex, a
    // comma and nan every 307 points.
    for (int i = 0; i < 3000; ++i) {
        odd += "vertex " + std::to_string(i % 97) + ".25 " + std::to_string(i % 13) + " -" + std::to_string(i % 7) + "e-1\n";
        if (i % 211 == 0)
            odd += "vertex 1 2 3" + std::string(1500 + i, ' ') + "\n"; // too long to count
        if (i % 307 == 0)
            odd += "vertex 0x1p3 1,5 nan\n";
    }
    odd += "vertex 9 9 9"; // no line feed: not read
    const std::string texts[] = {zqtest::asciiStl(testkit::uvSphere({1, 2, 3}, 10, 40, 20)), odd};
    for (const std::string& text : texts) {
        zqtest::writeFile(dir.file("t.stl"), text);
        auto points = [&](const TextSplit& split) {
            DiskFile file(dir.file("t.stl"));
            file.open(IVirtualFile::OM_READ);
            std::istream in(file.rdbuf());
            std::vector<Point3i32> out;
            StlLoader::loadAscii(in, out, split);
            return out;
        };
        // One thread with a 1 MiB window and a 1 MiB third value is the reference pass.
        const std::vector<Point3i32> plain = points(TextSplit{1, size_t(1) << 20, size_t(1) << 20});
        EXPECT_EQ(plain.size() % 3, 0u);
        EXPECT_GT(plain.size(), 0u);
        // Each split, with its thread count, window size and third value, must give the reference
        // points, in the same order.
        for (const TextSplit& split : {TextSplit{3, 4096, 100}, TextSplit{8, 6000, 1}, TextSplit{5, 70001, 999}})
            EXPECT_TRUE(points(split) == plain) << split.threads << " threads, window " << split.windowBytes;
    }
}

TEST(MeshInput, WeldingAndAdjacencyFollowThePlainRules)
{
    // Random soups over a few points: repeated, flipped and degenerate
    // triangles and edges used by three or more faces. The mesh must hold
    // what the rules give when followed step by step with plain maps.
    std::mt19937 rng(3);
    for (int t = 0; t < 30; ++t) {
        const int distinct = 3 + int(rng() % 40);
        std::vector<Point3i32> pool;
        // The points come from a grid of only 5 × 5 × 3 values, so repeats, degenerate triangles
        // and edges shared by many faces are common.
        for (int i = 0; i < distinct; ++i) pool.push_back({int32_t(rng() % 5), int32_t(rng() % 5), int32_t(rng() % 3)});
        std::vector<Point3i32> points;
        const int triangles = 1 + int(rng() % 400);
        // Up to two extra points follow the last full triangle, and the reference below never
        // reads them.
        for (int i = 0; i < 3 * triangles + int(rng() % 3); ++i) points.push_back(pool[rng() % pool.size()]);

        // Welding: numbers by first appearance.
        std::map<std::tuple<int32_t, int32_t, int32_t>, int32_t> seen;
        std::vector<Point3i32> vertices;
        std::vector<tri_face_t> faces(static_cast<size_t>(triangles));
        for (int i = 0; i < 3 * triangles; ++i) {
            const Point3i32& p = points[size_t(i)];
            // emplace does not replace an existing entry, so the number equals vertices.size()
            // only for a point seen for the first time, which then becomes a new vertex.
            auto it = seen.emplace(std::make_tuple(p.x, p.y, p.z), int32_t(vertices.size())).first;
            if (it->second == int32_t(vertices.size()))
                vertices.push_back(p);
            faces[size_t(i / 3)].v[i % 3] = it->second;
        }
        // Adjacency: each edge takes the earliest waiting edge the other way, or waits.
        for (auto& f : faces) f.adj[0] = f.adj[1] = f.adj[2] = tri_face_t::kNone;
        std::map<std::pair<int32_t, int32_t>, std::deque<int32_t>> waiting;
        for (int32_t f = 0; f < int32_t(faces.size()); ++f)
            for (int k = 0; k < 3; ++k) {
                // Edge k runs from v[k] to v[k+1]. It is matched with the oldest face still
                // waiting with the reversed edge, in FIFO order. A degenerate edge a→a can meet
                // its own face, which then becomes its own neighbour.
                const int32_t a = faces[size_t(f)].v[k], b = faces[size_t(f)].v[(k + 1) % 3];
                auto& other = waiting[{b, a}];
                if (!other.empty()) {
                    TriMesh::makeAdjacent(faces, other.front(), f);
                    other.pop_front();
                } else {
                    // An edge with no match waits under its own direction for a later face that
                    // runs it the other way.
                    waiting[{a, b}].push_back(f);
                }
            }

        // The constructor gets the extra points as well, so it must ignore them too.
        TriMesh mesh(std::move(points));
        ASSERT_EQ(mesh.vertices.size(), vertices.size());
        ASSERT_EQ(mesh.faces.size(), faces.size());
        // Vertices must match in first-appearance order, not merely as a set.
        for (size_t v = 0; v < vertices.size(); ++v) EXPECT_TRUE(mesh.vertices[v] == vertices[v]);
        for (size_t f = 0; f < faces.size(); ++f)
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(mesh.faces[f].v[k], faces[f].v[k]) << "soup " << t << " face " << f;
                EXPECT_EQ(mesh.faces[f].adj[k], faces[f].adj[k]) << "soup " << t << " face " << f;
            }
    }
}

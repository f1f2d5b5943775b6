/*
 * Tests the 3MF parser: loading placed meshes from package files, converting a lib3mf model
 * already in memory, saving mesh lists, and the manifold-and-oriented check. Fixture files come
 * from two sources: LibModel builds models through lib3mf's writing calls, while modelPart and
 * tetraObject write model text that threeMfPackage packs, for content lib3mf would not write
 * itself. ThreeMfTest gives each test a temporary folder and a load helper that captures what the
 * parser prints, so its messages can be matched. Results seen here are 0 on success, 2 for a file
 * that cannot be read or is refused, and 3 for a file with nothing built, a failed write or
 * geometry lib3mf refuses.
 */
#include <Model/COM/NMR_DLLInterfaces.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GlTestContext.h"
#include "MeshModel.h"
#include "StoredZip.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"
#include "_3mfParser.h"

namespace {

using graph::NMRAutoPtr;
using graph::_3mfParser;
using zqmesh::Matrix4;
using zqmesh::Mesh;
using zqmesh::Vector3;
using Placed = _3mfParser::PlacedMesh;

// Converts an indexed test mesh and computes its normals and bounding box, so meshes handed to
// save, check or scene models have both filled.
std::shared_ptr<Mesh> meshOf(const testkit::IndexedMesh& im)
{
    auto mesh = testkit::toMesh<Mesh>(im);
    mesh->generateNormal();
    mesh->updateBoundingBox();
    return mesh;
}

// A 10 mm cube from the origin: every coordinate is exact in the file.
testkit::IndexedMesh cube(double size = 10) { return testkit::box({0, 0, 0}, {size, size, size}); }

// Shorthand for a pure translation matrix.
Matrix4 translation(float x, float y, float z) { return Matrix4::translation(Vector3(x, y, z)); }

// Copies only the top three rows into lib3mf's 3x4 fields; the bottom row is left out, so only
// affine matrices survive the trip.
NMR::MODELTRANSFORM transformOf(const Matrix4& m)
{
    NMR::MODELTRANSFORM t;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) t.m_fFields[r][c] = m[r][c];
    return t;
}

// A 3MF model built through lib3mf's own writing calls. Children must be
// made before the components objects that use them.
class LibModel {
public:
    // The unit is set before any object is added; loading scales placements by it, as the unit
    // test checks.
    explicit LibModel(unsigned unit = NMR::MODELUNIT_MILLIMETER)
    {
        EXPECT_EQ(NMR::lib3mf_createmodel(m_model.out()), LIB3MF_OK);
        EXPECT_EQ(NMR::lib3mf_model_setunit(m_model.get(), unit), LIB3MF_OK);
    }

    // Geometry is handed over as it is: lib3mf keeps NaN in memory.
    void** mesh(const std::vector<Vector3>& vertices, const std::vector<uint32_t>& indices)
    {
        // keep gives the handle a slot in m_objects, so the object stays held for the fixture's
        // lifetime and the returned pointer can later be passed to components and item.
        NMRAutoPtr& object = keep();
        EXPECT_EQ(NMR::lib3mf_model_addmeshobject(m_model.get(), object.out()), LIB3MF_OK);
        // The casts rely on Vector3 being three floats and the indices coming in triples, laid out
        // as MODELMESHVERTEX and MODELMESHTRIANGLE; the triangle count is the index count divided
        // by 3.
        EXPECT_EQ(NMR::lib3mf_meshobject_setgeometry(
                      object.get(), reinterpret_cast<NMR::MODELMESHVERTEX*>(const_cast<Vector3*>(vertices.data())),
                      DWORD(vertices.size()),
                      reinterpret_cast<NMR::MODELMESHTRIANGLE*>(const_cast<uint32_t*>(indices.data())),
                      DWORD(indices.size() / 3)),
                  LIB3MF_OK);
        return object.get();
    }
    // Converts the indexed mesh first; normals are not needed since only vertices and indices are
    // handed over.
    void** mesh(const testkit::IndexedMesh& im)
    {
        auto m = testkit::toMesh<Mesh>(im);
        return mesh(m->vertices(), m->indices());
    }

    // A mesh object with no geometry at all, used for an item that loading must leave out.
    void** emptyMesh()
    {
        NMRAutoPtr& object = keep();
        EXPECT_EQ(NMR::lib3mf_model_addmeshobject(m_model.get(), object.out()), LIB3MF_OK);
        return object.get();
    }

    // Each pair becomes one component with its own matrix; children must already exist, so a model
    // is built from the leaves upward.
    void** components(const std::vector<std::pair<void**, Matrix4>>& parts)
    {
        NMRAutoPtr& object = keep();
        EXPECT_EQ(NMR::lib3mf_model_addcomponentsobject(m_model.get(), object.out()), LIB3MF_OK);
        for (const auto& [child, matrix] : parts) {
            NMR::MODELTRANSFORM t = transformOf(matrix);
            NMRAutoPtr component;
            EXPECT_EQ(NMR::lib3mf_componentsobject_addcomponent(object.get(), child, &t, component.out()), LIB3MF_OK);
        }
        return object.get();
    }

    // Adds a build item for the object; the matrix defaults to identity.
    void item(void** object, const Matrix4& matrix = Matrix4::identity)
    {
        NMR::MODELTRANSFORM t = transformOf(matrix);
        NMRAutoPtr item;
        EXPECT_EQ(NMR::lib3mf_model_addbuilditem(m_model.get(), object, &t, item.out()), LIB3MF_OK);
    }

    // True only if a writer for "3mf" is found and writing to the UTF-8 path succeeds; the second
    // call is skipped when the first fails.
    bool write(const QString& path)
    {
        NMRAutoPtr writer;
        return NMR::lib3mf_model_querywriter(m_model.get(), "3mf", writer.out()) == LIB3MF_OK &&
               NMR::lib3mf_writer_writetofileutf8(writer.get(), path.toUtf8().constData()) == LIB3MF_OK;
    }

    // Lets tests call convertModel on the model in memory, where no package is scanned first.
    const NMRAutoPtr& model() const { return m_model; }

private:
    NMRAutoPtr& keep()
    {
        m_objects.emplace_back();
        return m_objects.back();
    }

    NMRAutoPtr m_model;
    std::vector<NMRAutoPtr> m_objects;
};

// Counts what a written file holds, read by lib3mf directly.
struct FileCounts {
    // Mesh objects in the file; a mesh used by several items is counted once.
    int meshObjects = 0;
    int buildItems = 0;
};

// Reads the file with lib3mf's own reader, apart from the parser under test, so save output is
// judged independently; {-1, -1} when the model, reader or read fails.
FileCounts countFile(const QString& path)
{
    FileCounts counts;
    NMRAutoPtr model, reader, objects, items;
    if (NMR::lib3mf_createmodel(model.out()) != LIB3MF_OK ||
        NMR::lib3mf_model_queryreader(model.get(), "3mf", reader.out()) != LIB3MF_OK ||
        NMR::lib3mf_reader_readfromfileutf8(reader.get(), path.toUtf8().constData()) != LIB3MF_OK)
        return {-1, -1};
    // One flag serves both loops; each loop stops on an iterator error or when the iterator runs
    // out.
    BOOL next = false;
    NMR::lib3mf_model_getmeshobjects(model.get(), objects.out());
    while (NMR::lib3mf_resourceiterator_movenext(objects.get(), &next) == LIB3MF_OK && next) ++counts.meshObjects;
    NMR::lib3mf_model_getbuilditems(model.get(), items.out());
    while (NMR::lib3mf_builditemiterator_movenext(items.get(), &next) == LIB3MF_OK && next) ++counts.buildItems;
    return counts;
}

// True only if the file opens and every byte is written; the file is closed when it goes out of
// scope.
bool writeBytes(const QString& path, const std::string& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
}

// A model part with the given objects and build text.
std::string modelPart(const std::string& resources, const std::string& build)
{
    // Single-part model text with only the core namespace; wrapped by threeMfPackage into a
    // package file.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<model unit=\"millimeter\" xmlns=\"http://schemas.microsoft.com/3dmanufacturing/core/2015/02\">"
           "<resources>" +
           resources + "</resources><build>" + build + "</build></model>";
}

// A closed tetrahedron as model text; `x1` and `v3` spoil it on demand.
std::string tetraObject(int id, const std::string& x1 = "1", const std::string& v3 = "3")
{
    // Four vertices and four triangles; x1 replaces the x of vertex 1 (e.g. "nan") and v3 replaces
    // the third index of the third triangle (e.g. "9", past the four vertices).
    return "<object id=\"" + std::to_string(id) +
           "\" type=\"model\"><mesh><vertices><vertex x=\"0\" y=\"0\" z=\"0\"/><vertex x=\"" + x1 +
           "\" y=\"0\" z=\"0\"/><vertex x=\"0\" y=\"1\" z=\"0\"/><vertex x=\"0\" y=\"0\" z=\"1\"/></vertices>"
           "<triangles><triangle v1=\"0\" v2=\"2\" v3=\"1\"/><triangle v1=\"0\" v2=\"1\" v3=\"3\"/>"
           "<triangle v1=\"1\" v2=\"2\" v3=\"" +
           v3 + "\"/><triangle v1=\"0\" v2=\"3\" v3=\"2\"/></triangles></mesh></object>";
}

// Per-axis comparison; what is appended to each failure to tell the checks apart.
void expectPointNear(const Vector3& a, const Vector3& b, float tolerance, const std::string& what)
{
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

// Compares raw bytes, so even the smallest change, such as a unit factor applied to the vertices,
// makes it false.
bool bitEqual(const std::vector<Vector3>& a, const std::vector<Vector3>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Vector3)) == 0;
}

class ThreeMfTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return QDir(m_dir.path()).filePath(name); }

    // Uses a fresh parser per call and captures stdout around the whole load, so messages can be
    // searched while the result code is returned unchanged.
    int load(const QString& file, std::vector<Placed>& out, std::string* log = nullptr)
    {
        ::testing::internal::CaptureStdout();
        const int result = _3mfParser().loadPlacements(out, file);
        const std::string printed = ::testing::internal::GetCapturedStdout();
        if (log)
            *log = printed;
        return result;
    }

    // A new temporary folder for each test, removed with the fixture.
    QTemporaryDir m_dir;
};

using ThreeMfLoad = ThreeMfTest;
using ThreeMfSave = ThreeMfTest;
using ThreeMfCheck = ThreeMfTest;

TEST_F(ThreeMfLoad, UnitScalesTheMeshButNotTheItemTranslation)
{
    // factor is the number of millimetres in one unit of the file.
    const struct {
        unsigned unit;
        float factor;
    } cases[] = {
        {NMR::MODELUNIT_MICROMETER, 0.001f}, {NMR::MODELUNIT_MILLIMETER, 1.0f}, {NMR::MODELUNIT_CENTIMETER, 10.0f},
        {NMR::MODELUNIT_INCH, 25.4f},        {NMR::MODELUNIT_FOOT, 304.8f},     {NMR::MODELUNIT_METER, 1000.0f},
    };
    // The reference vertices exactly as handed to lib3mf, to compare the loaded mesh against byte
    // for byte.
    const auto written = testkit::toMesh<Mesh>(cube());
    for (const auto& c : cases) {
        SCOPED_TRACE("unit " + std::to_string(c.unit));
        LibModel fixture(c.unit);
        // The translation is given in file units but is expected back unscaled, while the mesh is
        // scaled only through the placement.
        fixture.item(fixture.mesh(cube()), translation(10, 20, 0));
        ASSERT_TRUE(fixture.write(path("unit.3mf")));

        std::vector<Placed> out;
        ASSERT_EQ(load(path("unit.3mf"), out), 0);
        ASSERT_EQ(out.size(), 1u);
        // The mesh keeps the file's numbers; the placement scales them.
        EXPECT_TRUE(bitEqual(out[0].mesh->vertices(), written->vertices()));
        EXPECT_EQ(out[0].mesh->indices(), written->indices());
        EXPECT_TRUE(out[0].sound);
        // For inches, vertex (10, 0, 0) maps to 10 * 25.4 + 10 = 264 along x: the factor
        // multiplies the mesh, not the translation.
        const Vector3 t = out[0].placement.getTrans();
        EXPECT_EQ(t.x, 10.0f);
        EXPECT_EQ(t.y, 20.0f);
        EXPECT_EQ(t.z, 0.0f);
        for (const Vector3& v : written->vertices())
            expectPointNear(out[0].placement * v, v * c.factor + Vector3(10, 20, 0), 1e-3f * c.factor, "vertex");
        // Only at factor 1 is the placement exactly the item's translation.
        if (c.unit == NMR::MODELUNIT_MILLIMETER) {
            EXPECT_EQ(out[0].placement, translation(10, 20, 0));
        }
    }
}

TEST_F(ThreeMfLoad, ItemsInFileOrderShareTheMeshOfOneObject)
{
    LibModel fixture;
    void** cubeObject = fixture.mesh(cube());
    void** sphereObject = fixture.mesh(testkit::uvSphere({0, 0, 0}, 4, 16, 8));
    // Items are added cube, sphere, cube; the loaded order must match, which the x translations 1,
    // 2, 3 reveal.
    fixture.item(cubeObject, translation(1, 0, 0));
    fixture.item(sphereObject, translation(2, 0, 0));
    fixture.item(cubeObject, translation(3, 0, 0));
    ASSERT_TRUE(fixture.write(path("shared.3mf")));

    std::vector<Placed> out;
    ASSERT_EQ(load(path("shared.3mf"), out), 0);
    ASSERT_EQ(out.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(out[i].placement.getTrans().x, float(i + 1));
    // Two items of one object share a single mesh pointer rather than two copies.
    EXPECT_EQ(out[0].mesh, out[2].mesh);
    EXPECT_NE(out[0].mesh, out[1].mesh);
    EXPECT_EQ(out[0].mesh->triangleCount(), 12u);
    EXPECT_EQ(out[1].mesh->triangleCount(), 2u * 16 * 7);
    // Normals and box come with the mesh.
    EXPECT_EQ(out[0].mesh->normals().size(), 12u);
    // The cube spans 0 to 10, so its bounding box tops out at (10, 10, 10).
    EXPECT_EQ(out[0].mesh->box().max, Vector3(10, 10, 10));
}

TEST_F(ThreeMfLoad, ComponentPlacementsAreTheProductsAlongTheirPath)
{
    // item (100, 0, 0) -> outer -> cube at (5, 0, 0)
    //                           -> inner, scaled 2 at (0, 0, 7) -> cube turned 90 degrees about z at (0, 5, 0)
    LibModel fixture;
    void** cubeObject = fixture.mesh(cube(1));
    // A quarter turn about z followed by a move of 5 along y.
    const Matrix4 turned(0, -1, 0, 0, //
                         1, 0, 0, 5,  //
                         0, 0, 1, 0,  //
                         0, 0, 0, 1);
    void** inner = fixture.components({{cubeObject, turned}});
    const Matrix4 scaled(2, 0, 0, 0, //
                         0, 2, 0, 0, //
                         0, 0, 2, 7, //
                         0, 0, 0, 1);
    // The cube is reached twice, once directly and once through inner, so two placed meshes
    // result.
    void** outer = fixture.components({{cubeObject, translation(5, 0, 0)}, {inner, scaled}});
    fixture.item(outer, translation(100, 0, 0));
    ASSERT_TRUE(fixture.write(path("components.3mf")));

    std::vector<Placed> out;
    ASSERT_EQ(load(path("components.3mf"), out), 0);
    ASSERT_EQ(out.size(), 2u);
    // Both placements point at the one cube mesh; only the matrices differ.
    EXPECT_EQ(out[0].mesh, out[1].mesh);
    // Corner (1, 0, 0) of the cube, worked out by hand along each path.
    const Vector3 corner(1, 0, 0);
    // (1, 0, 0) moved 5 along x gives (6, 0, 0), then the item adds 100: (106, 0, 0).
    expectPointNear(out[0].placement * corner, Vector3(106, 0, 0), 1e-5f, "direct component");
    // turned: (0, 1+5, 0) = (0, 6, 0); scaled: (0, 12, 7); item: (100, 12, 7)
    expectPointNear(out[1].placement * corner, Vector3(100, 12, 7), 1e-5f, "nested component");
    // (0, 0, 1): turned gives (0, 5, 1), scaled gives (0, 10, 9), the item gives (100, 10, 9).
    expectPointNear(out[1].placement * Vector3(0, 0, 1), Vector3(100, 10, 9), 1e-5f, "nested component, top");
}

TEST_F(ThreeMfLoad, FilesWithoutModelsOrNotPackages)
{
    {
        LibModel fixture;
        fixture.mesh(cube()); // an object, but nothing built
        ASSERT_TRUE(fixture.write(path("nobuild.3mf")));
    }
    // Plain STL text, not a zip archive.
    ASSERT_TRUE(writeBytes(path("text.3mf"), "solid cube\nendsolid cube\n"));
    // Object 2's third triangle names vertex 9 of four.
    ASSERT_TRUE(writeBytes(path("bad-index.3mf"), testkit::threeMfPackage(modelPart(
                                                      tetraObject(1) + tetraObject(2, "1", "9"),
                                                      "<item objectid=\"1\"/><item objectid=\"2\"/>"))));
    ASSERT_TRUE(writeBytes(path("nan.3mf"), testkit::threeMfPackage(modelPart(
                                                tetraObject(1) + tetraObject(2, "nan"),
                                                "<item objectid=\"1\"/><item objectid=\"2\"/>"))));
    // A zero-byte file.
    ASSERT_TRUE(writeBytes(path("empty.3mf"), ""));

    // An empty message is found in any log, so for nobuild only the result is checked.
    const struct {
        const char* file;
        int result;
        const char* message;
    } cases[] = {
        {"nobuild.3mf", 3, ""},
        {"text.3mf", 2, "could not parse file: "},
        {"empty.3mf", 2, "could not parse file: "},
        {"missing.3mf", 2, "could not parse file: "},
        // lib3mf itself refuses a whole file with a triangle past its
        // vertices or a coordinate that is not a number.
        {"bad-index.3mf", 2, "could not parse file: "},
        {"nan.3mf", 2, "could not parse file: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<Placed> out;
        std::string log;
        EXPECT_EQ(load(path(c.file), out, &log), c.result);
        // On every failure, including a file with nothing built, no placed mesh is returned.
        EXPECT_TRUE(out.empty());
        EXPECT_NE(log.find(c.message), std::string::npos) << log;
    }
}

TEST_F(ThreeMfLoad, UnusableObjectsAreLeftOutAndTheOthersLoad)
{
    // From a file: an object without triangles.
    ASSERT_TRUE(writeBytes(path("mixed.3mf"),
                           testkit::threeMfPackage(modelPart(
                               tetraObject(1) +
                                   "<object id=\"2\" type=\"model\"><mesh><vertices/><triangles/></mesh></object>" +
                                   tetraObject(3),
                               "<item objectid=\"1\"/><item objectid=\"2\"/><item objectid=\"3\" "
                               "transform=\"1 0 0 0 1 0 0 0 1 5 0 0\"/>"))));
    std::vector<Placed> out;
    std::string log;
    // The load succeeds even though object 2 is dropped; the others still come out.
    ASSERT_EQ(load(path("mixed.3mf"), out, &log), 0);
    ASSERT_EQ(out.size(), 2u);
    // The second loaded mesh is item 3, recognised by its transform moving it 5 along x.
    EXPECT_EQ(out[1].placement.getTrans().x, 5.0f);
    EXPECT_NE(log.find("no triangle"), std::string::npos) << log;

    // In memory lib3mf holds what its reader would refuse: a NaN vertex, in
    // an item and inside a components object beside a good cube.
    LibModel fixture;
    void** good = fixture.mesh(cube());
    auto spoiled = testkit::toMesh<Mesh>(cube());
    // Corrupts one vertex of a copy; the good cube's geometry is left untouched.
    spoiled->vertices()[3].y = std::numeric_limits<float>::quiet_NaN();
    void** bad = fixture.mesh(spoiled->vertices(), spoiled->indices());
    void** empty = fixture.emptyMesh();
    fixture.item(bad);
    // A components object holding the bad mesh at identity and the good cube raised 50 along z;
    // only the good one should survive.
    fixture.item(fixture.components({{bad, Matrix4::identity}, {good, translation(0, 0, 50)}}));
    fixture.item(empty);
    fixture.item(good, translation(20, 0, 0));

    std::vector<Placed> walked;
    _3mfParser parser;
    ::testing::internal::CaptureStdout();
    // Conversion still counts as success when some objects are dropped.
    EXPECT_TRUE(parser.convertModel(fixture.model(), walked));
    log = ::testing::internal::GetCapturedStdout();
    // What remains is the good cube from the components object (z 50) and the good item (x 20);
    // the bad item, the bad component and the empty object are all dropped.
    ASSERT_EQ(walked.size(), 2u);
    EXPECT_EQ(walked[0].placement.getTrans().z, 50.0f);
    EXPECT_EQ(walked[1].placement.getTrans().x, 20.0f);
    for (const Placed& p : walked)
        for (const Vector3& v : p.mesh->vertices()) EXPECT_TRUE(std::isfinite(v.y));
    EXPECT_NE(log.find("not a number"), std::string::npos) << log;
}

TEST_F(ThreeMfLoad, OneParserWalksModelsWithTheSameIdsApart)
{
    // Both models number their first object 1.
    LibModel cubes, spheres;
    cubes.item(cubes.mesh(cube()));
    spheres.item(spheres.mesh(testkit::uvSphere({0, 0, 0}, 3, 12, 6)));
    // One parser converts both models; both number their first object 1, so if it reused ids from
    // the first model the second would get the cube.
    _3mfParser parser;
    std::vector<Placed> first, second;
    ASSERT_TRUE(parser.convertModel(cubes.model(), first));
    ASSERT_TRUE(parser.convertModel(spheres.model(), second));
    ASSERT_EQ(second.size(), 1u);
    // A sphere answer here shows the second model's object 1 was read afresh.
    EXPECT_EQ(second[0].mesh->triangleCount(), 2u * 12 * 5);
}

TEST_F(ThreeMfLoad, ExpansionBeyondTheLimitsIsRefused)
{
    // Chains of components objects one inside the other, and chains where
    // every level uses the one below twice. The package scan refuses what
    // would keep lib3mf itself busy; the walk refuses the rest.
    enum Shape { Chain, Doubled };
    const testkit::IndexedMesh small = cube();
    // Triangle count as given by its own comment; it makes the last case's 8,192 copies about 509
    // million triangles.
    const testkit::IndexedMesh heavy = testkit::gridBox({0, 0, 0}, {10, 10, 10}, 72); // 62,208 triangles
    // Doubled with n levels gives 2^n copies of the leaf: 13 levels pass with 8,192, 14 levels are
    // refused as too many models, and 30 levels are refused earlier as too many components.
    const struct {
        const char* what;
        Shape shape;
        int levels;
        const testkit::IndexedMesh* leaf;
        int result;
        size_t models;
        const char* message;
    } cases[] = {
        {"nested as deep as allowed", Chain, int(_3mfParser::kMaxDepth), &small, 0, 1, ""},
        {"one level deeper", Chain, int(_3mfParser::kMaxDepth) + 1, &small, 2, 0, "nested too deep"},
        {"1,000 levels", Chain, 1000, &small, 2, 0, "nested too deep"},
        {"8,192 copies", Doubled, 13, &small, 0, 8192, ""},
        {"16,384 copies", Doubled, 14, &small, 2, 0, "too many models"},
        {"a billion copies", Doubled, 30, &small, 2, 0, "too many components"},
        {"8,192 copies of 62,208 triangles", Doubled, 13, &heavy, 2, 0, "too many triangles"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LibModel fixture;
        void** object = fixture.mesh(*c.leaf);
        // Chain wraps the object once per level, raised 1 along z, so a loaded chain leaf sits at
        // z = levels; Doubled uses the level below twice, once moved 1 along x.
        for (int level = 0; level < c.levels; ++level) {
            if (c.shape == Chain)
                object = fixture.components({{object, translation(0, 0, 1)}});
            else
                object = fixture.components({{object, Matrix4::identity}, {object, translation(1, 0, 0)}});
        }
        fixture.item(object);
        ASSERT_TRUE(fixture.write(path("deep.3mf")));

        std::vector<Placed> out;
        std::string log;
        EXPECT_EQ(load(path("deep.3mf"), out, &log), c.result);
        EXPECT_EQ(out.size(), c.models);
        EXPECT_NE(log.find(c.message), std::string::npos) << log;
        if (c.shape == Chain && c.result == 0) {
            // Each chain level adds 1 along z, so the only leaf's translation equals the number of
            // levels.
            EXPECT_EQ(out[0].placement.getTrans().z, float(c.levels));
        }

        // The walk keeps the bounds on a model already in memory, where no
        // package was scanned.
        std::vector<Placed> walked;
        _3mfParser parser;
        ::testing::internal::CaptureStdout();
        // The captured output is thrown away; only the result, refused() and the count are
        // compared.
        const bool converted = parser.convertModel(fixture.model(), walked);
        ::testing::internal::GetCapturedStdout();
        // Conversion succeeds exactly when loading did, and refused() is set exactly when loading
        // returned 2.
        EXPECT_EQ(converted, c.result == 0);
        EXPECT_EQ(parser.refused(), c.result == 2);
        EXPECT_EQ(walked.size(), c.models);
    }
}

TEST_F(ThreeMfSave, FarVerticesAndBrokenTrianglesAreLeftOutOfTheFile)
{
    auto mesh = meshOf(cube());
    const std::vector<uint32_t> cubeIndices = mesh->indices();
    auto& v = mesh->vertices();
    auto& idx = mesh->indices();
    // Vertices 8 to 10 follow the cube's eight corners 0 to 7.
    v.push_back(Vector3(2e9f, 0, 0));                                       // 8: far
    v.push_back(Vector3(0, std::numeric_limits<float>::quiet_NaN(), 0));   // 9: not a number
    v.push_back(Vector3(-1e9f, 1e9f, 0));                                   // 10: at the limit, kept
    // Six triangles: (0,1,8) and (8,2,3) use the far vertex, (4,4,7) repeats a corner, (0,1,99)
    // points past the end, (9,1,2) uses the NaN vertex, and only (0,10,1) is good.
    idx.insert(idx.end(), {0, 1, 8, 8, 2, 3, 4, 4, 7, 0, 1, 99, 9, 1, 2, 0, 10, 1});

    // Saving does not fail on bad geometry; the bad parts are left out of the file.
    ASSERT_EQ(_3mfParser().saveModels({{mesh, Matrix4::identity}}, path("cleaned.3mf")), 0);
    // The mesh itself is left as it was.
    EXPECT_EQ(mesh->vertices()[8].x, 2e9f);
    EXPECT_EQ(mesh->indices().size(), cubeIndices.size() + 18);

    std::vector<Placed> out;
    ASSERT_EQ(load(path("cleaned.3mf"), out), 0);
    ASSERT_EQ(out.size(), 1u);
    const auto& read = *out[0].mesh;
    // All 11 vertices are written so indices keep their meaning; the far and NaN vertices come
    // back as (0, 0, 0).
    ASSERT_EQ(read.vertices().size(), 11u);
    EXPECT_EQ(read.vertices()[8], Vector3(0, 0, 0));
    EXPECT_EQ(read.vertices()[9], Vector3(0, 0, 0));
    EXPECT_EQ(read.vertices()[10], Vector3(-1e9f, 1e9f, 0));
    // Of the added triangles only (0, 10, 1) is read back.
    std::vector<uint32_t> expected = cubeIndices;
    expected.insert(expected.end(), {0, 10, 1});
    EXPECT_EQ(read.indices(), expected);
}

TEST_F(ThreeMfSave, OneMeshInSeveralPairsIsWrittenOnce)
{
    auto cubeMesh = meshOf(cube());
    auto sphereMesh = meshOf(testkit::uvSphere({0, 0, 0}, 5, 24, 12));
    const zqmesh::MeshList list = {{cubeMesh, translation(0, 0, 0)},
                                   {sphereMesh, translation(20, 0, 0)},
                                   {cubeMesh, translation(0, 30, 0)}};
    ASSERT_EQ(_3mfParser().saveModels(list, path("pairs.3mf")), 0);

    // Three pairs but only two distinct meshes: the cube is written once and used by two items.
    const FileCounts counts = countFile(path("pairs.3mf"));
    EXPECT_EQ(counts.meshObjects, 2);
    EXPECT_EQ(counts.buildItems, 3);
    std::vector<Placed> out;
    ASSERT_EQ(load(path("pairs.3mf"), out), 0);
    ASSERT_EQ(out.size(), 3u);
    // The shared cube comes back as one mesh for the first and third items.
    EXPECT_EQ(out[0].mesh, out[2].mesh);
    EXPECT_NE(out[0].mesh, out[1].mesh);
    EXPECT_EQ(out[2].placement.getTrans().y, 30.0f);
}

TEST_F(ThreeMfSave, EmptyListsAndUnwritablePaths)
{
    // An empty list still writes a valid file; loading it returns 3, as for a file with nothing
    // built.
    ASSERT_EQ(_3mfParser().saveModels({}, path("empty.3mf")), 0);
    std::vector<Placed> out;
    EXPECT_EQ(load(path("empty.3mf"), out), 3);

    ::testing::internal::CaptureStdout();
    // The folder does not exist, so writing fails with 3 and a message.
    const int result = _3mfParser().saveModels({{meshOf(cube()), Matrix4::identity}}, path("no/such/folder.3mf"));
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, 3);
    EXPECT_NE(log.find("could not write file: "), std::string::npos) << log;
}

TEST_F(ThreeMfSave, RoundTripKeepsTrianglesWindingAndPlacement)
{
    // lib3mf 1.8 prints coordinates with six decimals and may miss the last
    // bit, so a coordinate comes back within the larger of one float step
    // and 1e-6 mm; triangles, their order and winding come back exactly, and
    // so do matrix entries of six significant digits.
    const Matrix4 mirrored(-1, 0, 0, 12.5f, 0, 0.5f, 0, -3.25f, 0, 0, 2, 0.125f, 0, 0, 0, 1);
    const Matrix4 turned(0, -1, 0, 40, 1, 0, 0, 0, 0, 0, 1, 7, 0, 0, 0, 1);
    const zqmesh::MeshList list = {
        {meshOf(testkit::uvSphere({1.2345678, -9.8765432, 20.000321}, 20.123456, 64, 32)), mirrored},
        {meshOf(testkit::torus({0, 0, 5}, 80.5, 2.25)), turned},
        {meshOf(testkit::gridBox({-5, -5, 0}, {5, 5, 3}, 6)), Matrix4::identity},
    };
    ASSERT_EQ(_3mfParser().saveModels(list, path("round.3mf")), 0);

    std::vector<Placed> out;
    ASSERT_EQ(load(path("round.3mf"), out), 0);
    ASSERT_EQ(out.size(), list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        const Mesh& written = *list[i].first;
        const Mesh& read = *out[i].mesh;
        EXPECT_EQ(read.indices(), written.indices());
        EXPECT_EQ(out[i].placement, list[i].second);
        ASSERT_EQ(read.vertices().size(), written.vertices().size());
        size_t changed = 0;
        for (size_t v = 0; v < read.vertices().size(); ++v)
            for (unsigned k = 0; k < 3; ++k) {
                const float a = written.vertices()[v][k], b = read.vertices()[v][k];
                // Distance from |a| to the next float above it; for a near 20 that is 2^-19, about
                // 1.9e-6.
                const float step = std::nextafter(std::fabs(a), INFINITY) - std::fabs(a);
                ASSERT_LE(std::fabs(a - b), std::max(step, 1e-6f)) << "vertex " << v << " axis " << k;
                // Counts coordinates that changed at all, for the printed report only; the bound
                // above is what fails the test.
                changed += a != b;
            }
        // The same winding: the solid keeps its volume and stays closed.
        const testkit::IndexedMesh back = testkit::fromMesh(read);
        // A closed mesh whose volume matches the written one shows the winding was kept.
        EXPECT_TRUE(testkit::isWatertight(back));
        const double volume = testkit::signedVolume(testkit::fromMesh(written));
        EXPECT_NEAR(testkit::signedVolume(back), volume, 1e-5 * volume);
        EXPECT_TRUE(out[i].sound);
        std::printf("mesh %zu: %zu of %zu coordinates changed by the round trip\n", i, changed,
                    3 * read.vertices().size());
    }
}

TEST_F(ThreeMfCheck, ClosedAndConsistentlyWoundMeshesAreSound)
{
    auto openBox = cube();
    // Drops the last six indices, two triangles of the cube.
    openBox.indices.resize(openBox.indices.size() - 6); // one side gone
    auto reversed = cube();
    // Swapping two corners of each of the first two triangles reverses their winding.
    std::swap(reversed.indices[0], reversed.indices[1]); // one face turned
    std::swap(reversed.indices[3], reversed.indices[4]);
    auto repeated = meshOf(cube());
    // A triangle whose first two corners are the same vertex.
    repeated->indices().insert(repeated->indices().end(), {4, 4, 7});
    auto pastEnd = meshOf(cube());
    // Index 8 is past the cube's vertices 0 to 7.
    pastEnd->indices().insert(pastEnd->indices().end(), {0, 1, 8});
    auto far = meshOf(cube());
    // A coordinate beyond the 1e9 limit.
    far->vertices()[0].x = 2e9f;

    const struct {
        const char* what;
        std::shared_ptr<Mesh> mesh;
        int result;
        bool sound;
    } cases[] = {
        {"closed cube", meshOf(cube()), 0, true},
        {"sphere", meshOf(testkit::uvSphere({0, 0, 0}, 5)), 0, true},
        {"torus", meshOf(testkit::torus({0, 0, 0}, 8, 2)), 0, true},
        {"two separate cubes", meshOf(testkit::merged(cube(), testkit::box({20, 0, 0}, {25, 5, 5}))), 0, true},
        {"one side removed", meshOf(openBox), 0, false},
        {"one side reversed", meshOf(reversed), 0, false},
        {"inside out", meshOf(testkit::flipped(cube())), 0, true},
        // Geometry lib3mf refuses leaves the answer sound.
        {"triangle (4, 4, 7)", repeated, 3, true},
        {"index past the vertices", pastEnd, 3, true},
        {"vertex at 2e9", far, 3, true},
        {"no mesh", nullptr, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from the opposite of the expected answer, so a passing check shows the call set
        // the flag rather than left it.
        bool sound = !c.sound;
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(_3mfParser().isManifoldAndOriented(c.mesh, sound), c.result);
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(sound, c.sound);
    }
}

// lib3mf's own answer: the mesh handed over with setgeometry and checked by
// the library; true (sound) when it refuses the geometry.
bool lib3mfSound(const Mesh& mesh)
{
    using namespace NMR;
    NMRAutoPtr model, object;
    // Failing to create the model or object is treated like refused geometry: sound.
    if (lib3mf_createmodel(model.out()) != LIB3MF_OK || lib3mf_model_addmeshobject(model.get(), object.out()) != LIB3MF_OK)
        return true;
    auto* vertices = reinterpret_cast<MODELMESHVERTEX*>(const_cast<Vector3*>(mesh.vertices().data()));
    auto* triangles = reinterpret_cast<MODELMESHTRIANGLE*>(const_cast<uint32_t*>(mesh.indices().data()));
    if (lib3mf_meshobject_setgeometry(object.get(), vertices, DWORD(mesh.vertices().size()), triangles,
                                      DWORD(mesh.indices().size() / 3)) != LIB3MF_OK)
        return true;
    BOOL sound = true;
    // When the check itself fails the answer is also sound, so sound is false only on a clean
    // negative verdict.
    if (lib3mf_meshobject_ismanifoldandoriented(object.get(), &sound) != LIB3MF_OK)
        return true;
    return sound != 0;
}

// The check gives lib3mf's answer without handing the mesh over: the same
// on every shape of defect, and on meshes cut at random.
TEST_F(ThreeMfCheck, AnswersAsLib3mfDoes)
{
    std::vector<std::pair<std::string, std::shared_ptr<Mesh>>> meshes;
    const auto add = [&](const std::string& what, const testkit::IndexedMesh& m) { meshes.emplace_back(what, meshOf(m)); };
    const auto addIndices = [&](const std::string& what, const testkit::IndexedMesh& m, std::vector<uint32_t> extra) {
        auto mesh = meshOf(m);
        mesh->indices().insert(mesh->indices().end(), extra.begin(), extra.end());
        meshes.emplace_back(what, mesh);
    };
    add("cube", cube());
    add("sphere", testkit::uvSphere({0, 0, 0}, 5));
    add("torus", testkit::torus({0, 0, 0}, 8, 2));
    add("inside out", testkit::flipped(cube()));
    // Each entry appends one or two triangles to a closed cube, giving a distinct kind of defect.
    addIndices("a face twice", cube(), {0, 1, 2});
    addIndices("a face twice, once turned", cube(), {0, 2, 1});
    addIndices("a face and its turn twice", cube(), {0, 1, 2, 0, 2, 1});
    addIndices("a fin on an edge", cube(), {0, 1, 5});
    addIndices("a repeated corner", cube(), {1, 1, 2});
    addIndices("an index past the end", cube(), {0, 1, 99});
    {
        // Two triangles: fewer than lib3mf takes for a body.
        testkit::IndexedMesh two;
        two.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
        two.indices = {0, 1, 2, 2, 1, 3};
        add("two triangles", two);
        testkit::IndexedMesh pinched = cube();
        // An unused vertex adds no edge, so the cube stays closed.
        pinched.vertices.push_back({0, 0, 0}); // unused vertex: still sound
        add("an unused vertex", pinched);
    }
    {
        auto far = meshOf(cube());
        far->vertices()[3].z = -1.5e9f;
        meshes.emplace_back("a coordinate past 1e9", far);
        auto nan = meshOf(cube());
        nan->vertices()[2].y = std::numeric_limits<float>::quiet_NaN();
        meshes.emplace_back("a coordinate that is no number", nan);
        auto empty = std::make_shared<Mesh>();
        meshes.emplace_back("empty", empty);
        auto noTriangles = meshOf(cube());
        // shrink_to_fit asks the vector to give up its storage, the counterpart of the cleared
        // case below that keeps it.
        noTriangles->indices().clear();
        noTriangles->indices().shrink_to_fit();
        meshes.emplace_back("no triangles", noTriangles);
        auto cleared = meshOf(cube());
        cleared->indices().clear(); // room kept: lib3mf gets a pointer and no triangle
        meshes.emplace_back("triangles cleared", cleared);
    }
    // Sphere meshes with a triangle dropped, turned or doubled at random.
    std::srand(106);
    for (int k = 0; k < 30; ++k) {
        auto mesh = meshOf(testkit::uvSphere({0, 0, 0}, 5));
        std::vector<uint32_t>& ix = mesh->indices();
        // t picks a whole triangle, so each change acts on three consecutive indices.
        const size_t t = size_t(std::rand()) % (ix.size() / 3);
        // Cycles through three changes: drop the triangle, swap two of its corners, or append a
        // copy of it.
        switch (k % 3) {
        case 0: ix.erase(ix.begin() + long(3 * t), ix.begin() + long(3 * t + 3)); break;
        case 1: std::swap(ix[3 * t], ix[3 * t + 1]); break;
        default: ix.insert(ix.end(), ix.begin() + long(3 * t), ix.begin() + long(3 * t + 3)); break;
        }
        meshes.emplace_back("sphere, change " + std::to_string(k), mesh);
    }
    // Counts unsound answers, so the agreement cannot come from a check that answers sound every
    // time.
    int unsound = 0;
    for (const auto& [what, mesh] : meshes) {
        SCOPED_TRACE(what);
        bool sound = false;
        ::testing::internal::CaptureStdout();
        // The return code is ignored here; only the flag is compared with lib3mf's.
        _3mfParser().isManifoldAndOriented(mesh, sound);
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(sound, lib3mfSound(*mesh));
        unsound += !sound;
    }
    EXPECT_GE(unsound, 25); // the table does reach the defects
}

// Passes when checkInterface accepts the lib3mf interface this test is linked against.
TEST_F(ThreeMfCheck, InterfaceOfDebiansLibraryIsAccepted) { EXPECT_TRUE(_3mfParser().checkInterface()); }

// Making scene models builds display lists, so it needs a context.
using ThreeMfGl = testkit::GlTest;

TEST_F(ThreeMfGl, LoadedModelsCarryPlacementFlagAndSharedMesh)
{
    // A folder of its own, since this fixture has no m_dir.
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("plate.3mf");
    auto closed = meshOf(cube());
    auto open = cube();
    // Dropping the last three indices removes one triangle and leaves a hole.
    open.indices.resize(open.indices.size() - 3);
    auto holed = meshOf(open);
    ASSERT_EQ(_3mfParser().saveModels({{closed, translation(0, 0, 0)},
                                       {holed, translation(20, 0, 0)},
                                       {closed, translation(0, 20, 0)}},
                                      file),
              0);

    std::vector<std::shared_ptr<graph::MeshModel>> models;
    // loadModels builds scene models from the placements, so it needs the GL context this fixture
    // provides.
    ASSERT_EQ(_3mfParser().loadModels(models, file), 0);
    ASSERT_EQ(models.size(), 3u);
    // The two items of the closed cube share one mesh in the scene as well.
    EXPECT_EQ(models[0]->getModelMesh(), models[2]->getModelMesh());
    // The error flag follows the soundness check: the closed cube is sound, the holed one has
    // defects.
    EXPECT_EQ(models[0]->errorFlag(), graph::EF_SOUND);
    EXPECT_EQ(models[1]->errorFlag(), graph::EF_DEFECTS);
    EXPECT_EQ(models[2]->errorFlag(), graph::EF_SOUND);
    // The item's placement becomes the model's initial matrix.
    EXPECT_EQ(models[1]->initMatrix(), translation(20, 0, 0));
    EXPECT_EQ(models[2]->initMatrix(), translation(0, 20, 0));
    for (const auto& model : models) {
        // Every model, even the defective one, gets display lists and can be drawn.
        EXPECT_FALSE(model->getModelMesh()->displayLists().empty());
        EXPECT_FALSE(model->isUnrenderable());
    }
}

} // namespace

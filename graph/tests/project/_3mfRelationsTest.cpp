// 3MF packages as other writers leave them: relationships to parts they never
// stored, parts of unknown types, metadata of their own. The geometry read
// must be the source mesh exactly; a package without its model part, or with
// one that is no model, fails with the reason.

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "StoredZip.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"
#include "_3mfPackageScan.h"
#include "_3mfParser.h"
#include "_3mfRelations.h"

namespace {

using graph::_3mfParser;
using graph::_3mfRelations;
using zqmesh::LoadReport;
using zqmesh::Mesh;
using zqmesh::Vector3;
using Entries = std::vector<std::pair<std::string, std::string>>;

// Content types shared by every package here: only the rels, model and png extensions get a
// default type. So the config, json, bin and xyz parts that some cases carry have no declared
// type.
const std::string kTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"model\" ContentType=\"application/vnd.ms-package.3dmanufacturing-3dmodel+xml\"/>"
    "<Default Extension=\"png\" ContentType=\"image/png\"/>"
    "</Types>";

// Root relationship naming the model part by its absolute name; every package that has a model
// part is expected to report exactly "/3D/3dmodel.model" through modelPart().
const std::string kModelRelationship =
    "<Relationship Target=\"/3D/3dmodel.model\" Id=\"rel-1\" "
    "Type=\"http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel\"/>";
// Relationship types for parts a package may name without storing: a thumbnail from the root and
// textures from the model part.
const std::string kThumbnailType = "http://schemas.openxmlformats.org/package/2006/relationships/metadata/thumbnail";
const std::string kTextureType = "http://schemas.microsoft.com/3dmanufacturing/2013/01/3dtexture";

// Wraps already formatted Relationship elements in a Relationships document; the list is pasted
// verbatim, so an empty string gives a list with no entries.
std::string relationships(const std::string& list)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">\n" +
           list + "\n</Relationships>";
}

// Attributes are pasted without escaping, so a target, id or type must hold no quote or ampersand.
std::string relationship(const std::string& target, const std::string& id, const std::string& type)
{
    return "<Relationship Target=\"" + target + "\" Id=\"" + id + "\" Type=\"" + type + "\"/>";
}

// The source mesh: a sphere, its coordinates written so that each float
// reads back as itself.
std::shared_ptr<Mesh> sourceMesh()
{
    // The volume check below compares against 216, six cubed, so the second argument is the radius
    // there; the other two arguments are passed on unchanged.
    auto mesh = testkit::toMesh<Mesh>(testkit::uvSphere({12.5, -3.25, 7}, 6, 24, 12));
    mesh->generateNormal();
    mesh->updateBoundingBox();
    return mesh;
}

// Writes a core model holding one object and one build item with no transform, plus metadata in a
// foreign namespace that the loader has to pass over without failing.
std::string modelText(const Mesh& mesh)
{
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<model unit=\"millimeter\" xml:lang=\"en-US\" xmlns=\"http://schemas.microsoft.com/3dmanufacturing/core/2015/02\" "
        "xmlns:slic3rpe=\"http://schemas.slic3r.org/3mf/2017/06\">\n"
        " <metadata name=\"slic3rpe:Version3mf\">1</metadata>\n"
        " <metadata name=\"Application\">another slicer</metadata>\n"
        " <resources>\n  <object id=\"1\" type=\"model\">\n   <mesh>\n    <vertices>\n";
    // Each vertex line is about forty characters of markup plus three numbers of at most about
    // sixteen characters each, so 160 is enough; snprintf would truncate rather than overrun.
    char line[160];
    for (const Vector3& v : mesh.vertices()) {
        // Nine significant digits are enough for any float to read back bit-identical, which the
        // memcmp check in the first test depends on.
        std::snprintf(line, sizeof(line), "     <vertex x=\"%.9g\" y=\"%.9g\" z=\"%.9g\"/>\n", v.x, v.y, v.z);
        text += line;
    }
    text += "    </vertices>\n    <triangles>\n";
    const auto& idx = mesh.indices();
    // Steps through whole triples only; the bound t + 2 < size leaves out a trailing partial
    // triangle instead of reading past the end.
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        std::snprintf(line, sizeof(line), "     <triangle v1=\"%u\" v2=\"%u\" v3=\"%u\"/>\n", idx[t], idx[t + 1],
                      idx[t + 2]);
        text += line;
    }
    text += "    </triangles>\n   </mesh>\n  </object>\n </resources>\n <build>\n  <item objectid=\"1\"/>\n </build>\n</model>\n";
    return text;
}

// A package of deflated entries, as other programs write them.
bool writeDeflated(const QString& path, const Entries& entries)
{
    // libzip deflates added entries by default, so these packages differ in packing from the
    // stored ones. ZIP_TRUNCATE replaces any file of that name.
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const auto& [name, data] : entries) {
        // With freep 0 libzip neither copies nor frees the buffer; it reads the data only at
        // zip_close, so the entries must outlive this function, which the caller's Entries do.
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            // Drops the half-built archive without writing anything, so a failed call leaves no
            // package behind.
            zip_discard(archive);
            return false;
        }
    }
    // zip_close is the step that actually compresses and writes the file; only a result of 0 means
    // the package is on disk.
    return zip_close(archive) == 0;
}

// Used for stored zips built in memory and for files that are no zip at all. An empty string gives
// a zero-length file, and the result is true only when every byte was written.
bool writeBytes(const QString& path, const std::string& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
}

// Every entry of a package in memory: (name, contents, compressed size).
struct Entry {
    std::string name;
    std::string data;
    // The compressed size lets the copy test show that untouched parts keep the packing they had
    // in the source.
    uint64_t packed = 0;
};

// Lists the entries in archive index order, which the copy test compares position by position. If
// the bytes are no readable zip, the result is empty.
std::vector<Entry> entriesOf(const std::vector<unsigned char>& bytes)
{
    std::vector<Entry> out;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        // When opening fails the source still belongs to the caller and is freed here. After a
        // successful open the archive owns it, and zip_discard releases both.
        zip_source_free(source);
        return out;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
        // The data starts as stat.size zero bytes; if the entry cannot be opened it stays that way
        // and is still listed.
        Entry e{stat.name, std::string(stat.size, '\0'), stat.comp_size};
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        if (file) {
            zip_fread(file, e.data.data(), stat.size);
            zip_fclose(file);
        }
        out.push_back(std::move(e));
    }
    zip_discard(archive);
    return out;
}

std::vector<Entry> entriesOf(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty list, which the size assertions in the callers then catch.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return entriesOf(std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

class ThreeMfPackages : public ::testing::Test {
protected:
    // Each test gets a fresh temporary directory that QTemporaryDir removes on destruction, so
    // file names only need to be distinct within one test.
    QString path(const std::string& name) const { return QDir(m_dir.path()).filePath(QString::fromStdString(name)); }

    // Captures standard output around the load so the caller can look for the parser's "passed
    // over:" lines. The parser's result is returned unchanged: 0 on success, and in these tests 2
    // for an unreadable package and 3 for a package without a mesh.
    int load(const QString& file, std::vector<_3mfParser::PlacedMesh>& out, LoadReport& report,
             std::string* log = nullptr)
    {
        ::testing::internal::CaptureStdout();
        const int result = _3mfParser().loadPlacements(out, file, &report);
        const std::string printed = ::testing::internal::GetCapturedStdout();
        if (log)
            *log = printed;
        return result;
    }

    QTemporaryDir m_dir;
};

// What one mesh measures: the checks made against the source.
struct Measures {
    size_t vertices = 0;
    size_t triangles = 0;
    double volume = 0;
    Vector3 min, max;
};

// Requires at least one vertex, since the box starts from front(). The volume comes from the
// indexed copy, so it depends on both the coordinates and the winding.
Measures measure(const Mesh& mesh)
{
    const testkit::IndexedMesh m = testkit::fromMesh(mesh);
    Measures out{mesh.vertices().size(), mesh.triangleCount(), testkit::signedVolume(m), {}, {}};
    out.min = out.max = mesh.vertices().front();
    for (const Vector3& v : mesh.vertices()) {
        // Widens the box one axis at a time; for example, a point (1, 5, -2) against a box from
        // (0, 0, 0) to (2, 2, 2) gives min (0, 0, -2) and max (2, 5, 2).
        out.min = Vector3(std::min(out.min.x, v.x), std::min(out.min.y, v.y), std::min(out.min.z, v.z));
        out.max = Vector3(std::max(out.max.x, v.x), std::max(out.max.y, v.y), std::max(out.max.z, v.z));
    }
    return out;
}

TEST_F(ThreeMfPackages, OtherWritersPackagesLoadWithTheExactGeometry)
{
    const auto source = sourceMesh();
    const std::string model = modelText(*source);
    const std::string rootRels = relationships(kModelRelationship);
    // Only the first eight bytes are a real PNG signature; the rest is not image data, so these
    // cases depend on whether the thumbnail part exists, not on what it contains.
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "not much of a picture";

    // The expected drops are the absolute names of targets that no entry holds. Part names are
    // matched by exact case, so "Thumbnail.PNG" is dropped beside "thumbnail.png". Relative
    // texture targets resolve against 3D/, so wood.png becomes "/3D/Textures/wood.png". An unknown
    // type is dropped only when its part is absent. An external target is never dropped.
    struct Case {
        const char* what;
        Entries entries;
        bool deflated;
        std::vector<std::string> dropped; // relationships passed over
    } cases[] = {
        {"relationship to a missing thumbnail",
         {{"[Content_Types].xml", kTypes},
          {"_rels/.rels", relationships(kModelRelationship + relationship("/Metadata/thumbnail.png", "rel-2", kThumbnailType))},
          {"3D/3dmodel.model", model}},
         false,
         {"/Metadata/thumbnail.png"}},
        {"the same, deflated and with the writer's own configuration (as Debian's prusa-slicer writes)",
         {{"[Content_Types].xml", kTypes},
          {"_rels/.rels", relationships(kModelRelationship + relationship("/Metadata/thumbnail.png", "rel-2", kThumbnailType))},
          {"3D/3dmodel.model", model},
          {"Metadata/Slic3r_PE_model.config", "<?xml version=\"1.0\"?>\n<config><object id=\"1\"/></config>\n"}},
         true,
         {"/Metadata/thumbnail.png"}},
        {"thumbnail present", 
         {{"[Content_Types].xml", kTypes},
          {"_rels/.rels", relationships(kModelRelationship + relationship("/Metadata/thumbnail.png", "rel-2", kThumbnailType))},
          {"3D/3dmodel.model", model},
          {"Metadata/thumbnail.png", png}},
         true,
         {}},
        {"thumbnail named with another case",
         {{"[Content_Types].xml", kTypes},
          {"_rels/.rels", relationships(kModelRelationship + relationship("/Metadata/Thumbnail.PNG", "rel-2", kThumbnailType))},
          {"3D/3dmodel.model", model},
          {"Metadata/thumbnail.png", png}},
         false,
         {"/Metadata/Thumbnail.PNG"}},
        {"missing texture named relative to the model part",
         {{"[Content_Types].xml", kTypes},
          {"_rels/.rels", rootRels},
          {"3D/3dmodel.model", model},
          {"3D/_rels/3dmodel.model.rels",
           relationships(relationship("Textures/wood.png", "t1", kTextureType) +
                         relationship("../Metadata/missing.png", "t2", kTextureType) +
                         relationship("/3D/Textures/here.png", "t3", kTextureType))},
          {"3D/Textures/here.png", png}},
         true,
         {"/3D/Textures/wood.png", "/Metadata/missing.png"}},
        {"unknown part type",
         {{"[Content_Types].xml", kTypes},
          {"_rels/.rels", relationships(kModelRelationship + relationship("/Metadata/blob.xyz", "rel-9", "http://example.com/unknown"))},
          {"3D/3dmodel.model", model},
          {"Metadata/blob.xyz", "some bytes of a kind nobody here knows"}},
         false,
         {}},
        {"unknown relationship type to a missing part",
         {{"[Content_Types].xml", kTypes},
          {"_rels/.rels", relationships(kModelRelationship + relationship("/Metadata/gone.bin", "rel-9", "http://example.com/unknown"))},
          {"3D/3dmodel.model", model}},
         false,
         {"/Metadata/gone.bin"}},
        {"extra metadata",
         {{"[Content_Types].xml", kTypes},
          {"_rels/.rels", rootRels},
          {"3D/3dmodel.model", model},
          {"Metadata/Slic3r_PE.config", "; generated by another slicer\nlayer_height = 0.05\n"},
          {"Metadata/Slic3r_PE_model.config", "<?xml version=\"1.0\"?>\n<config/>\n"},
          {"Metadata/Cura/settings.json", "{\"layer\": 0.05}"}},
         true,
         {}},
        {"external relationship", 
         {{"[Content_Types].xml", kTypes},
          {"_rels/.rels", relationships(kModelRelationship +
                                        "<Relationship Target=\"https://example.com/model\" TargetMode=\"External\" Id=\"x\" "
                                        "Type=\"http://example.com/link\"/>")},
          {"3D/3dmodel.model", model}},
         false,
         {}},
    };
    // Every case is held to the same measures, because the geometry has to come through whatever
    // else the package holds.
    const Measures expected = measure(*source);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first twenty characters of each description differ, for example "relationship to a
        // mi" and "relationship to a missing" cut to different prefixes than "unknown
        // relationship", so no case overwrites another's file.
        const QString file = path(std::string(c.what).substr(0, 20) + ".3mf");
        ASSERT_TRUE(c.deflated ? writeDeflated(file, c.entries) : writeBytes(file, testkit::storedZip(c.entries)));

        // The scan uses the parser's own depth and visit limits; only a package that fits those
        // limits is handed to the relationship analysis.
        graph::_3mfPackageScan scan(_3mfParser::kMaxDepth, _3mfParser::kMaxVisits);
        ASSERT_EQ(scan.scan(file), graph::_3mfPackageScan::SCAN_FITS);
        _3mfRelations relations;
        // The analysis works from the entry names and the raw text of the relationship parts
        // alone, without opening the package again.
        relations.analyse(scan.entryNames(), scan.relationshipParts());
        EXPECT_EQ(relations.dropped(), c.dropped);
        EXPECT_EQ(relations.modelPart(), "/3D/3dmodel.model");
        EXPECT_FALSE(relations.modelPartMissing());

        std::vector<_3mfParser::PlacedMesh> placed;
        LoadReport report;
        std::string log;
        // The captured output is printed with the failure, so a failed load shows what the parser
        // wrote.
        ASSERT_EQ(load(file, placed, report, &log), 0) << log;
        EXPECT_EQ(report.fault, LoadReport::LF_NONE);
        ASSERT_EQ(placed.size(), 1u);
        const Mesh& mesh = *placed[0].mesh;
        EXPECT_EQ(mesh.indices(), source->indices());
        ASSERT_EQ(mesh.vertices().size(), source->vertices().size());
        // Compares the raw bytes of the coordinates, so each one has to match bit for bit and not
        // just within a tolerance.
        EXPECT_EQ(std::memcmp(mesh.vertices().data(), source->vertices().data(),
                              mesh.vertices().size() * sizeof(Vector3)),
                  0)
            << "every coordinate as written";
        const Measures got = measure(mesh);
        EXPECT_EQ(got.vertices, expected.vertices);
        EXPECT_EQ(got.triangles, expected.triangles);
        // Exact equality of a floating volume holds only because the vertices and indices are
        // identical and are summed in the same order.
        EXPECT_EQ(got.volume, expected.volume);
        // 4/3 · π · 216 is about 904.8, so the bound is about 814.3. A mesh wound inside out would
        // have a negative signed volume and fail here.
        EXPECT_GT(got.volume, 0.9 * 4.0 / 3.0 * M_PI * 216.0);
        EXPECT_EQ(got.min, expected.min);
        EXPECT_EQ(got.max, expected.max);
        // The single build item carries no transform, so its placement has to be the identity.
        EXPECT_TRUE(placed[0].placement == zqmesh::Matrix4::identity);
        EXPECT_TRUE(placed[0].sound);
        // Every dropped target has to show up in the output as "passed over: " followed by its
        // absolute name.
        for (const std::string& part : c.dropped)
            EXPECT_NE(log.find("passed over: " + part), std::string::npos) << log;
    }
}

// The mended copy holds every part of the package: the relationship parts
// without what they named in vain, the others as stored (not even packed
// anew). Nothing of it lands on the disk.
TEST_F(ThreeMfPackages, TheMendedCopyKeepsEveryPartAsStored)
{
    const auto source = sourceMesh();
    const Entries entries = {
        {"[Content_Types].xml", kTypes},
        {"_rels/.rels", relationships(kModelRelationship + relationship("/Metadata/thumbnail.png", "rel-2", kThumbnailType) +
                                      relationship("/Metadata/extra.config", "rel-3", "http://example.com/config"))},
        {"3D/3dmodel.model", modelText(*source)},
        {"Metadata/extra.config", "keep = me\n"},
    };
    const QString file = path("prusa-like.3mf");
    ASSERT_TRUE(writeDeflated(file, entries));
    // The package is read back from disk to learn the compressed sizes libzip actually produced.
    const std::vector<Entry> stored = entriesOf(file);
    ASSERT_EQ(stored.size(), entries.size());

    graph::_3mfPackageScan scan(_3mfParser::kMaxDepth, _3mfParser::kMaxVisits);
    ASSERT_EQ(scan.scan(file), graph::_3mfPackageScan::SCAN_FITS);
    _3mfRelations relations;
    relations.analyse(scan.entryNames(), scan.relationshipParts());
    // Only the root list names a missing part; extra.config exists, so its relationship stays and
    // nothing else needs rewriting.
    ASSERT_EQ(relations.rewritten().size(), 1u);
    std::vector<unsigned char> copy;
    std::string error;
    // The directory listing taken before copyPackage must be unchanged afterwards, which shows the
    // mended copy was built only in memory.
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    ASSERT_TRUE(relations.copyPackage(file, copy, error)) << error;
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), before);

    const std::vector<Entry> copied = entriesOf(copy);
    ASSERT_EQ(copied.size(), stored.size());
    // Compared by index, so the copy also has to keep the entry order of the source.
    for (size_t i = 0; i < stored.size(); ++i) {
        SCOPED_TRACE(stored[i].name);
        EXPECT_EQ(copied[i].name, stored[i].name);
        // The rewritten list has to lose the thumbnail relationship while keeping the other two
        // with their targets and ids. Its packed size is not compared because its contents
        // changed.
        if (stored[i].name == "_rels/.rels") {
            EXPECT_EQ(copied[i].data.find("thumbnail"), std::string::npos) << copied[i].data;
            EXPECT_NE(copied[i].data.find("Target=\"/3D/3dmodel.model\""), std::string::npos) << copied[i].data;
            EXPECT_NE(copied[i].data.find("Target=\"/Metadata/extra.config\""), std::string::npos) << copied[i].data;
            EXPECT_NE(copied[i].data.find("Id=\"rel-3\""), std::string::npos) << copied[i].data;
            continue;
        }
        EXPECT_EQ(copied[i].data, stored[i].data);
        EXPECT_EQ(copied[i].packed, stored[i].packed);
    }
    // Read once more from the copy, the relationships are whole.
    _3mfRelations again;
    std::vector<std::string> names;
    Entries parts;
    for (const Entry& e : copied) {
        names.push_back(e.name);
        // Relationship parts are picked by name, the same test the scan's results stand for in the
        // other tests.
        if (_3mfRelations::isRelationshipPart(e.name))
            parts.emplace_back(e.name, e.data);
    }
    again.analyse(names, parts);
    EXPECT_TRUE(again.dropped().empty());
    EXPECT_TRUE(again.rewritten().empty());
}

TEST_F(ThreeMfPackages, PackagesThatCannotBeReadSayWhy)
{
    const auto source = sourceMesh();
    const std::string rels = relationships(kModelRelationship);
    // The root list names the model part, but the package holds only a thumbnail. The load has to
    // fail naming the missing part.
    ASSERT_TRUE(writeBytes(path("no-model.3mf"),
                           testkit::storedZip({{"[Content_Types].xml", kTypes},
                                               {"_rels/.rels", relationships(kModelRelationship + relationship(
                                                                                 "/Metadata/thumbnail.png", "r2", kThumbnailType))},
                                               {"Metadata/thumbnail.png", "png"}})));
    // The explicit length keeps the leading NUL bytes, which a construction from a plain C string
    // would stop at.
    ASSERT_TRUE(writeDeflated(path("not-xml.3mf"), {{"[Content_Types].xml", kTypes},
                                                    {"_rels/.rels", rels},
                                                    {"3D/3dmodel.model", std::string("\x00\x01\x02 binary, no XML", 19)}}));
    // A well-formed model with no objects and no build items: the package reads, but there is no
    // mesh to place.
    ASSERT_TRUE(writeBytes(path("no-mesh.3mf"),
                           testkit::threeMfPackage("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<model unit=\"millimeter\" "
                                                   "xmlns=\"http://schemas.microsoft.com/3dmanufacturing/core/2015/02\">"
                                                   "<resources/><build/></model>")));
    // Text that is no zip at all fails as a package fault, with lib3mf's message as the detail.
    ASSERT_TRUE(writeBytes(path("text.3mf"), "solid cube\nendsolid cube\n"));
    ASSERT_TRUE(writeBytes(path("empty.3mf"), ""));
    // A directory given a .3mf name is reported as a folder. missing.3mf is never created, so it
    // stands for a file that does not exist.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.3mf"));

    struct Case {
        const char* file;
        int result;
        LoadReport::Fault fault;
        const char* detail; // nullptr: any non-empty message of lib3mf's
    } cases[] = {
        {"no-model.3mf", 2, LoadReport::LF_NO_MODEL_PART, "/3D/3dmodel.model"},
        {"not-xml.3mf", 2, LoadReport::LF_PACKAGE, nullptr},
        {"text.3mf", 2, LoadReport::LF_PACKAGE, nullptr},
        {"no-mesh.3mf", 3, LoadReport::LF_NO_MESH, ""},
        {"empty.3mf", 2, LoadReport::LF_EMPTY, ""},
        {"missing.3mf", 2, LoadReport::LF_MISSING, ""},
        {"folder.3mf", 2, LoadReport::LF_FOLDER, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<_3mfParser::PlacedMesh> placed;
        LoadReport report;
        // Every failing case returns no meshes and reports failed(). The cases whose expected
        // detail is "" must carry an empty detail.
        EXPECT_EQ(load(path(c.file), placed, report), c.result);
        EXPECT_TRUE(placed.empty());
        EXPECT_EQ(report.fault, c.fault);
        EXPECT_TRUE(report.failed());
        if (c.detail)
            EXPECT_EQ(report.detail, c.detail);
        else
            EXPECT_FALSE(report.detail.empty());
    }
}

// A package whose objects are partly unusable loads the rest and says how
// many objects it left out.
TEST_F(ThreeMfPackages, ObjectsLeftOutAreCounted)
{
    // A tetrahedron of four vertices and four triangles, used for both usable objects.
    const std::string tetra = "<mesh><vertices><vertex x=\"0\" y=\"0\" z=\"0\"/><vertex x=\"1\" y=\"0\" z=\"0\"/>"
                              "<vertex x=\"0\" y=\"1\" z=\"0\"/><vertex x=\"0\" y=\"0\" z=\"1\"/></vertices>"
                              "<triangles><triangle v1=\"0\" v2=\"2\" v3=\"1\"/><triangle v1=\"0\" v2=\"1\" v3=\"3\"/>"
                              "<triangle v1=\"1\" v2=\"2\" v3=\"3\"/><triangle v1=\"0\" v2=\"3\" v3=\"2\"/></triangles></mesh>";
    // Object 2 has an empty mesh and is placed by two build items. Two meshes are still placed,
    // yet count is 1 and total is 3: the report counts distinct objects, not the four build items.
    const std::string model =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<model unit=\"millimeter\" "
        "xmlns=\"http://schemas.microsoft.com/3dmanufacturing/core/2015/02\"><resources>"
        "<object id=\"1\" type=\"model\">" + tetra + "</object>"
        "<object id=\"2\" type=\"model\"><mesh><vertices/><triangles/></mesh></object>"
        "<object id=\"3\" type=\"model\">" + tetra + "</object>"
        "</resources><build><item objectid=\"1\"/><item objectid=\"2\"/><item objectid=\"3\"/><item objectid=\"2\"/>"
        "</build></model>";
    ASSERT_TRUE(writeBytes(path("mixed.3mf"), testkit::threeMfPackage(model)));
    std::vector<_3mfParser::PlacedMesh> placed;
    LoadReport report;
    // A partial load still returns 0; only the report's fault and partial flag show that something
    // was left out.
    ASSERT_EQ(load(path("mixed.3mf"), placed, report), 0);
    EXPECT_EQ(placed.size(), 2u);
    EXPECT_EQ(report.fault, LoadReport::LF_OBJECTS_LEFT_OUT);
    EXPECT_TRUE(report.partial);
    EXPECT_EQ(report.count, 1u);
    EXPECT_EQ(report.total, 3u);
}

TEST(ThreeMfRelations, TargetsResolveAgainstTheirSourcePart)
{
    const struct {
        const char* source;
        const char* target;
        const char* part;
    } cases[] = {
        {"", "/3D/3dmodel.model", "3D/3dmodel.model"},
        {"", "3D/3dmodel.model", "3D/3dmodel.model"},
        {"3D/3dmodel.model", "Textures/a.png", "3D/Textures/a.png"},
        {"3D/3dmodel.model", "../Metadata/a.png", "Metadata/a.png"},
        {"3D/3dmodel.model", "./a/./b/../c.png", "3D/a/c.png"},
        {"3D/3dmodel.model", "/x//y.png", "x/y.png"},
        {"3D/3dmodel.model", "../../a.png", ""},
        {"", "https://example.com/a.png", ""},
        {"", "", ""},
        {"", "/Metadata/a.png#frag", "Metadata/a.png"},
    };
    // An empty source stands for the package root. Results carry no leading slash; "//" collapses
    // and a "#" fragment is cut off. A target that climbs above the root, is an absolute URL or is
    // empty gives "", as "../../a.png" from 3D/ shows.
    for (const auto& c : cases) EXPECT_EQ(_3mfRelations::resolve(c.source, c.target), c.part) << c.source << " " << c.target;

    const struct {
        const char* entry;
        bool relationships;
    } names[] = {
        {"_rels/.rels", true},       {"/_rels/.rels", true},        {"3D/_rels/3dmodel.model.rels", true},
        {"3D/_RELS/A.RELS", true},   {"rels/.rels", false},         {"3D/3dmodel.model", false},
        {"_rels/", false},           {"x_rels/a.rels", false},      {".rels", false},
    };
    // An entry is a relationship part when its folder is named "_rels" (in any case, with or
    // without a leading slash) and its file name ends in ".rels". "x_rels", a bare ".rels" and a
    // folder with no file name do not qualify.
    for (const auto& n : names) EXPECT_EQ(_3mfRelations::isRelationshipPart(n.entry), n.relationships) << n.entry;
}

// A relationship part that is no well-formed list is left as it is, for
// lib3mf to judge; the model part is never passed over.
TEST(ThreeMfRelations, OnlyWellFormedListsAreRewritten)
{
    _3mfRelations relations;
    // The nested list is cut off mid-element, so it is kept as it is even though its target is
    // missing. The model part named by the root list is absent from the entry names, yet it is
    // flagged as missing rather than dropped.
    relations.analyse({"_rels/.rels", "3D/_rels/3dmodel.model.rels", "[Content_Types].xml"},
                      {{"_rels/.rels", relationships(kModelRelationship)},
                       {"3D/_rels/3dmodel.model.rels", "<Relationships><Relationship Target=\"gone.png\" Id=\"a\""}});
    EXPECT_TRUE(relations.dropped().empty());
    EXPECT_TRUE(relations.rewritten().empty());
    EXPECT_TRUE(relations.modelPartMissing());
    EXPECT_EQ(relations.modelPart(), "/3D/3dmodel.model");
}

} // namespace

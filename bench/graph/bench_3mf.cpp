// A 1,000,000-triangle sphere written as 3MF, loaded and written again, with
// the load split into its steps: the package scan, lib3mf's read, our
// conversion and lib3mf's manifold test. Debian's prusa-slicer reads the
// same file with --info in the same run as the reference.
//
// A package of about 50 MB as other writers leave it, naming a thumbnail it
// does not hold: what reading it through the mended copy costs against the
// same package with its thumbnail stored (which lib3mf reads as it is).
#include <Model/COM/NMR_DLLInterfaces.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "TestMeshConvert.h"
#include "TestMeshes.h"
#include "_3mfPackageScan.h"
#include "_3mfParser.h"
#include "_3mfRelations.h"

namespace {

using graph::NMRAutoPtr;
using graph::_3mfParser;
using Clock = std::chrono::steady_clock;

// Seconds elapsed from `from` to now, as a double.
double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// 1000 slices and 501 stacks: 2 * 1000 * 500 = 1,000,000 triangles.
std::shared_ptr<zqmesh::Mesh> sphere()
{
    // Centre at z = 20 with radius 20 puts the bottom of the sphere at z = 0.
    auto mesh = testkit::toMesh<zqmesh::Mesh>(testkit::uvSphere({0, 0, 20}, 20, 1000, 501));
    mesh->generateNormal();
    mesh->updateBoundingBox();
    return mesh;
}

// lib3mf's own answer for every mesh object the model builds.
double manifoldSeconds(const NMRAutoPtr& model)
{
    const auto start = Clock::now();
    NMRAutoPtr items;
    NMR::lib3mf_model_getbuilditems(model.get(), items.out());
    BOOL next = false;
    // The loop ends when the iterator reports an error or has no next item; the other lib3mf
    // return codes are not checked.
    while (NMR::lib3mf_builditemiterator_movenext(items.get(), &next) == LIB3MF_OK && next) {
        NMRAutoPtr item, object;
        NMR::lib3mf_builditemiterator_getcurrent(items.get(), item.out());
        NMR::lib3mf_builditem_getobjectresource(item.get(), object.out());
        BOOL sound = true;
        NMR::lib3mf_meshobject_ismanifoldandoriented(object.get(), &sound);
        // DoNotOptimize keeps the result in use, so the manifold test is not optimized away.
        benchmark::DoNotOptimize(sound);
    }
    return seconds(start);
}

void BM_SphereThrough3mf(benchmark::State& state)
{
    // The directory and the file in it are removed when the function returns.
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("sphere.3mf");
    const auto mesh = sphere();

    // `command -v` exits with 0 only when prusa-slicer is on the PATH; this is checked once,
    // before the timed loop.
    const bool havePrusa = std::system("command -v prusa-slicer >/dev/null 2>&1") == 0;
    const std::string prusa = "prusa-slicer --info '" + file.toStdString() + "' >/dev/null 2>&1";

    // The fastest of the runs: other work on the machine only adds.
    double save = 1e30, scan = 1e30, read = 1e30, walk = 1e30, manifold = 1e30, load = 1e30, resave = 1e30,
           reference = 1e30;
    // Every figure starts at 1e30, so the first measured time always replaces it.
    auto keep = [](double& best, double value) { best = std::min(best, value); };
    for (auto _ : state) {
        auto start = Clock::now();
        // Each iteration saves the file again, so every later step reads a fresh save.
        if (_3mfParser().saveModels({{mesh, zqmesh::Matrix4::identity}}, file) != 0) {
            state.SkipWithError("saving failed");
            return;
        }
        keep(save, seconds(start));

        // The whole load, as the model manager calls it.
        std::vector<_3mfParser::PlacedMesh> placed;
        start = Clock::now();
        // Exactly one placed mesh is expected, because one mesh was saved.
        if (_3mfParser().loadPlacements(placed, file) != 0 || placed.size() != 1) {
            state.SkipWithError("loading failed");
            return;
        }
        keep(load, seconds(start));

        // The same load step by step.
        start = Clock::now();
        // The scan's result is discarded; only its time is kept.
        graph::_3mfPackageScan(_3mfParser::kMaxDepth, _3mfParser::kMaxVisits).scan(file);
        keep(scan, seconds(start));
        NMRAutoPtr model, reader;
        start = Clock::now();
        // The return codes of these three calls are not checked; the model read here is the one
        // that convertModel and manifoldSeconds then use.
        NMR::lib3mf_createmodel(model.out());
        NMR::lib3mf_model_queryreader(model.get(), "3mf", reader.out());
        NMR::lib3mf_reader_readfromfileutf8(reader.get(), file.toUtf8().constData());
        keep(read, seconds(start));
        std::vector<_3mfParser::PlacedMesh> walked;
        _3mfParser parser;
        start = Clock::now();
        parser.convertModel(model, walked);
        keep(walk, seconds(start));
        // The manifold test is timed again on the same model, separately from the walk, so that
        // its time can be subtracted.
        keep(manifold, manifoldSeconds(model));

        start = Clock::now();
        // The loaded mesh and its placement overwrite the file, so prusa-slicer and the file_MB
        // counter both see the saved-again package.
        if (_3mfParser().saveModels({{placed[0].mesh, placed[0].placement}}, file) != 0) {
            state.SkipWithError("saving again failed");
            return;
        }
        keep(resave, seconds(start));

        if (havePrusa) {
            start = Clock::now();
            if (std::system(prusa.c_str()) != 0) {
                state.SkipWithError("prusa-slicer --info failed");
                return;
            }
            keep(reference, seconds(start));
        }
    }
    // Our walk asks lib3mf's manifold test once per mesh; the rest is ours.
    const double convert = walk - manifold;
    // walk and manifold are each the fastest of their own runs, so convert is a difference of
    // minima rather than one run's figure.
    state.counters["walk_s"] = walk;
    state.counters["file_MB"] = double(QFileInfo(file).size()) / 1e6;
    state.counters["save_s"] = save;
    state.counters["load_s"] = load;
    state.counters["scan_s"] = scan;
    state.counters["lib3mf_read_s"] = read;
    state.counters["convert_s"] = convert;
    state.counters["manifold_s"] = manifold;
    state.counters["resave_s"] = resave;
    if (havePrusa) {
        state.counters["prusa_info_s"] = reference;
        // Each ratio is our time over prusa-slicer's; values below 1 mean our step is faster than
        // the reference.
        state.counters["load_per_prusa"] = load / reference;
        state.counters["convert_per_prusa"] = convert / reference;
        state.counters["read_per_prusa"] = read / reference;
    } else {
        // Printed once, after the loop, when the reference figures cannot be taken.
        std::printf("prusa-slicer is missing: apt-get install prusa-slicer for the reference figures\n");
    }
}

// Three fixed iterations, because each one saves and loads a million triangles several times.
BENCHMARK(BM_SphereThrough3mf)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

// The root relationships of `file` replaced by `rels`, and `extra` entries added.
bool rewritePackage(const QString& file, const std::string& rels,
                    const std::vector<std::pair<std::string, std::string>>& extra)
{
    int error = 0;
    // Flags of 0 open an existing archive only; if the file is missing or unreadable, the function
    // returns false.
    zip_t* archive = zip_open(file.toUtf8().constData(), 0, &error);
    if (!archive)
        return false;
    auto add = [&](const std::string& name, const std::string& data) {
        // With freep set to 0, libzip neither copies nor frees the buffer and reads it only at
        // zip_close, so `rels` and `extra` must outlive the close, as they do here.
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        // ZIP_FL_OVERWRITE replaces an entry that already has the name, such as the _rels/.rels
        // the save wrote.
        return source && zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) >= 0;
    };
    bool ok = add("_rels/.rels", rels);
    // Once one add fails, `ok` short-circuits and no further entries are added.
    for (const auto& [name, data] : extra) ok = ok && add(name, data);
    if (!ok) {
        // zip_discard drops all pending changes, leaving the file on disk as it was.
        zip_discard(archive);
        return false;
    }
    // The changes reach the file only when zip_close succeeds.
    return zip_close(archive) == 0;
}

void BM_PackageNamingAMissingThumbnail(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString plain = QDir(dir.path()).filePath("with-thumbnail.3mf");
    const QString dangling = QDir(dir.path()).filePath("missing-thumbnail.3mf");
    // 2000 slices and 1101 stacks: 4,400,000 triangles, about 50 MB packed.
    auto mesh = testkit::toMesh<zqmesh::Mesh>(testkit::uvSphere({0, 0, 30}, 30, 2000, 1101));
    // The large package is saved once, before the loop, and this time is not measured.
    if (_3mfParser().saveModels({{mesh, zqmesh::Matrix4::identity}}, plain) != 0) {
        state.SkipWithError("saving failed");
        return;
    }
    // The mesh is freed before the timed loads, so it does not stay in memory next to the meshes
    // being loaded.
    mesh.reset();
    const std::string model =
        "<Relationship Target=\"/3D/3dmodel.model\" Id=\"rel0\" "
        "Type=\"http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel\"/>";
    const std::string thumbnail =
        "<Relationship Target=\"/Metadata/thumbnail.png\" Id=\"rel1\" "
        "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/thumbnail\"/>";
    // Both packages get this relationship list, which names the model and a thumbnail.
    const std::string rels = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships "
                             "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
                             model + thumbnail + "</Relationships>";
    // The copy is made first, so both packages hold the same model; then only `plain` gets an
    // 8-byte thumbnail entry, while `dangling` names a thumbnail it lacks.
    if (!QFile::copy(plain, dangling) ||
        !rewritePackage(plain, rels, {{"Metadata/thumbnail.png", std::string("\x89PNG\r\n\x1a\n", 8)}}) ||
        !rewritePackage(dangling, rels, {})) {
        state.SkipWithError("could not prepare the packages");
        return;
    }

    const bool havePrusa = std::system("command -v prusa-slicer >/dev/null 2>&1") == 0;
    const std::string prusa = "prusa-slicer --info '" + dangling.toStdString() + "' >/dev/null 2>&1";
    double loadPlain = 1e30, loadMended = 1e30, scan = 1e30, copy = 1e30, reference = 1e30;
    auto keep = [](double& best, double value) { best = std::min(best, value); };
    for (auto _ : state) {
        // Both packages are loaded in every iteration, the one with the thumbnail first.
        for (const QString& file : {plain, dangling}) {
            std::vector<_3mfParser::PlacedMesh> placed;
            zqmesh::LoadReport report;
            const auto start = Clock::now();
            // A count other than 2 * 2000 * 1100 = 4,400,000 triangles means the mesh came back
            // incomplete.
            if (_3mfParser().loadPlacements(placed, file, &report) != 0 || placed.size() != 1 ||
                placed[0].mesh->triangleCount() != 4400000) {
                state.SkipWithError(("loading failed: " + report.detail).c_str());
                return;
            }
            keep(file == plain ? loadPlain : loadMended, seconds(start));
        }
        // The steps the mending adds: the scan runs on every load already.
        graph::_3mfPackageScan scanner(_3mfParser::kMaxDepth, _3mfParser::kMaxVisits);
        auto start = Clock::now();
        scanner.scan(dangling);
        keep(scan, seconds(start));
        graph::_3mfRelations relations;
        // The relationship analysis is not timed; only the scan before it and the copy after it
        // are.
        relations.analyse(scanner.entryNames(), scanner.relationshipParts());
        std::vector<unsigned char> bytes;
        std::string error;
        start = Clock::now();
        // The copy goes into memory, in `bytes`; on failure `error` carries the reason.
        if (!relations.copyPackage(dangling, bytes, error)) {
            state.SkipWithError(("copy failed: " + error).c_str());
            return;
        }
        keep(copy, seconds(start));
        if (havePrusa) {
            start = Clock::now();
            if (std::system(prusa.c_str()) != 0) {
                state.SkipWithError("prusa-slicer --info failed");
                return;
            }
            keep(reference, seconds(start));
        }
    }
    state.counters["file_MB"] = double(QFileInfo(dangling).size()) / 1e6;
    state.counters["load_with_thumbnail_s"] = loadPlain;
    state.counters["load_mended_s"] = loadMended;
    // A value above 1 is the share that mending adds to the load of the complete package.
    state.counters["mended_per_plain"] = loadMended / loadPlain;
    state.counters["scan_s"] = scan;
    state.counters["copy_s"] = copy;
    if (havePrusa) {
        state.counters["prusa_info_s"] = reference;
        state.counters["mended_per_prusa"] = loadMended / reference;
    }
}

// Three fixed iterations: each one loads two packages of about 50 MB and scans and copies one of
// them.
BENCHMARK(BM_PackageNamingAMissingThumbnail)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

} // namespace

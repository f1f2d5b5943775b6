// Saving: the plate exported by the user, and the files the slicing engine
// reads (models, supports in three files, drain holes, contour stacks).
// Save lists share the scene's meshes and carry only the placements; every
// file is written beside its target and renamed over it once complete.
#include <QFileInfo>

#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "AsideFile.h"
#include "DataCache.h"
#include "GraphSingleton.h"
#include "MeshLoader.h"
#include "MeshModel.h"
#include "GuardedRun.h"
#include "ModelManagerImpl.h"
#include "PublicFunc.h"
#include "RenderSlcData.h"
#include "ScaffoldPlane.h"
#include "ScaffoldSupport.h"
#include "Scene.h"
#include "SlcModel.h"
#include "SupportRecords.h"
#include "_3mfParser.h"

namespace graph {

namespace {

// Turns scene models into lists of mesh and matrix pairs and writes them as mesh files or 3MF
// packages, or writes a slice model as an SLC file. Every write goes to an AsideFile first, and
// commit() must succeed before 0 is returned. Codes are 4 for an unsupported extension, the
// writer's own code, or 3 for 3MF and -1 for mesh files when the aside cannot be opened or
// committed. The plain mesh and support lists keep each mesh with its placement. save3mf may
// instead bake a model and its supports into one merged mesh. The three-file support save writes
// every part aside before committing any.
enum class Format { Mesh, ThreeMf, Unsupported };

// ext arrives lower-cased from extensionOf; stl, obj and zqm all go to the same mesh writer.
Format formatOf(const std::string& ext)
{
    if (ext == "stl" || ext == "obj" || ext == "zqm")
        return Format::Mesh;
    if (ext == "3mf")
        return Format::ThreeMf;
    return Format::Unsupported;
}

std::string utf8(const QString& path) { return path.toUtf8().toStdString(); }

std::string extensionOf(const std::string& file) { return PublicFunc::toLower(PublicFunc::getFileExt(file)); }

// Writes the list into the open aside file in the target's format; the
// writer's own code (mesh writers -1, the 3MF writer 1 to 3).
int writeAside(const AsideFile& aside, Format format, const zqmesh::MeshList& list, bool binary,
               zqmesh::ProgressCallback cb, void* user)
{
    // A writer is called only on an open aside; otherwise the format's failure code is returned
    // without writing.
    if (format == Format::ThreeMf)
        return aside.isOpen() ? _3mfParser().saveModels(list, QString::fromStdString(aside.path())) : 3;
    return aside.isOpen() ? zqmesh::MeshLoader::saveMesh(aside.path(), list, binary, cb, user) : -1;
}

// The code for a commit that fails, matching the code writeAside gives for an aside that did not
// open.
int replaceFailure(Format format) { return format == Format::ThreeMf ? 3 : -1; }

// The model's own pairs: a mesh model's mesh with its full placement (base
// height included), a plate's and a column's pieces; nothing for others.
void appendModelPairs(zqmesh::MeshList& list, const ModelPtr& model)
{
    if (PublicFunc::isMeshModel(model)) {
        auto meshModel = PublicFunc::modelToMeshModel(model);
        list.emplace_back(meshModel->getModelMesh(), meshModel->fullTransformedMatrix(true));
    } else if (PublicFunc::isScaffoldPlane(model)) {
        list.push_back(PublicFunc::modelToScaffoldPlane(model)->meshInfo());
    } else if (PublicFunc::isScaffoldSupport(model)) {
        const Model::MeshList pieces = PublicFunc::modelToScaffoldSupport(model)->meshInfoList();
        list.insert(list.end(), pieces.begin(), pieces.end());
    }
}

void appendSupportPieces(zqmesh::MeshList& list, const ModelPtr& model)
{
    std::vector<support::MeshTypeInfo> pieces;
    model->getSupportInfo(pieces);
    // Only the mesh and matrix of each piece are kept; its type is dropped.
    for (const support::MeshTypeInfo& piece : pieces) list.emplace_back(piece.mesh, piece.matrix);
}

} // namespace

int ModelManagerImpl::saveMesh(const QString& path, const zqmesh::MeshList& list, bool binary,
                               zqmesh::ProgressCallback cb, void* user)
{
    return guardedRun(GuardKind::Save, [&]() -> int {
        const std::string file = utf8(path);
        const std::string ext = extensionOf(file);
        const Format format = formatOf(ext);
        // This happens before any file is created, so an unsupported target is never touched.
        if (format == Format::Unsupported) {
            std::printf("Unsupport File Type(%s)!\n", ext.c_str());
            return 4;
        }
        // The mesh writers write nothing for an empty list; the 3MF writer
        // writes a package without objects.
        if (format == Format::Mesh && list.empty())
            return 0;
        // The aside is made only after the empty-list return, so an empty mesh save leaves an
        // existing target as it was.
        AsideFile aside(file);
        const int written = writeAside(aside, format, list, binary, cb, user);
        if (written != 0)
            return written;
        return aside.commit() ? 0 : replaceFailure(format);
    });
}

int ModelManagerImpl::saveMesh(const QString& path, const ModelPtrs& models, bool withSupports, bool binary,
                               zqmesh::ProgressCallback cb, void* user)
{
    // A .3mf target goes to save3mf, and binary, cb and user are not passed on.
    if (QFileInfo(path).suffix().toLower() == QLatin1String("3mf"))
        return save3mf(path, models, withSupports);
    zqmesh::MeshList list;
    // Only building the list is guarded here; the write runs under saveMesh's own guard.
    const int built = guardedRun(GuardKind::Save, [&]() -> int {
        for (const ModelPtr& model : models)
            if (model)
                appendModelPairs(list, model);
        // Every support piece after all the models.
        if (withSupports)
            for (const ModelPtr& model : models)
                if (model)
                    appendSupportPieces(list, model);
        return 0;
    });
    return built != 0 ? built : saveMesh(path, list, binary, cb, user);
}

int ModelManagerImpl::save3mf(const QString& path, const ModelPtrs& models, bool withSupports)
{
    return guardedRun(GuardKind::Save, [&]() -> int {
        // The support record in use: in support editing the one kept from
        // before the stay, otherwise the current one.
        DataCache* cache = Singleton<DataCache>::instance();
        const support::SupportParam param = Singleton<Scene>::instance()->renderMode() == RENDER_SUPPORT
                                                ? cache->getPreviousSupportParam()
                                                : cache->getSupportParam();
        // Supports are merged only when the record's type is not 1. With type 1, a 3MF save
        // carries the models without their supports.
        const bool mergeSupports = withSupports && static_cast<int>(param.type) != 1;

        zqmesh::MeshList list;
        for (const ModelPtr& model : models) {
            if (!model)
                continue;
            // Plates, columns and other non-mesh models go in as their own pieces, unmerged.
            if (!PublicFunc::isMeshModel(model)) {
                appendModelPairs(list, model);
                continue;
            }
            auto meshModel = PublicFunc::modelToMeshModel(model);
            std::pair<std::shared_ptr<zqmesh::Mesh>, zqmesh::Matrix4> pair(meshModel->getModelMesh(),
                                                                            meshModel->fullTransformedMatrix(true));
            if (mergeSupports) {
                Model::MeshList pieces;
                meshModel->getSupportInfo(pieces);
                if (!pieces.empty()) {
                    // The model is placed first, so its vertices come before its supports' in the
                    // merged mesh.
                    pieces.insert(pieces.begin(), pair);
                    // The merge bakes every placement into the vertices, so the pair's matrix
                    // becomes identity.
                    if (std::shared_ptr<zqmesh::Mesh> merged = mergeMeshes(pieces))
                        pair = {merged, zqmesh::Matrix4::identity};
                }
            }
            list.push_back(pair);
        }
        AsideFile aside(utf8(path));
        // 3MF takes no binary flag and no progress reporting here.
        const int written = writeAside(aside, Format::ThreeMf, list, false, nullptr, nullptr);
        if (written != 0)
            return written;
        return aside.commit() ? 0 : replaceFailure(Format::ThreeMf);
    });
}

std::shared_ptr<zqmesh::Mesh> ModelManagerImpl::mergeMeshes(const zqmesh::MeshList& list)
{
    if (list.empty())
        return nullptr;
    // The first pass sizes the buffers, rounding index counts down to whole triangles: 10 indices
    // count as 9.
    size_t vertexTotal = 0, indexTotal = 0;
    for (const auto& pair : list)
        if (pair.first) {
            vertexTotal += pair.first->vertices().size();
            indexTotal += pair.first->indices().size() / 3 * 3;
        }
    // Past the uint32 range the base offsets below would wrap, so the merge throws instead.
    if (vertexTotal > std::numeric_limits<uint32_t>::max())
        throw std::length_error("too many vertices to merge into one mesh");

    auto merged = std::make_shared<zqmesh::Mesh>();
    merged->vertices().reserve(vertexTotal);
    merged->normals().reserve(indexTotal / 3);
    merged->indices().reserve(indexTotal);
    for (const auto& pair : list) {
        if (!pair.first)
            continue;
        const zqmesh::Mesh& mesh = *pair.first;
        const zqmesh::Matrix4& m = pair.second;
        // This is the offset of this mesh's vertices in the merged array, which is added to each
        // of its indices.
        const uint32_t base = static_cast<uint32_t>(merged->vertices().size());
        for (const zqmesh::Vector3& v : mesh.vertices()) {
            // Each vertex gets the full 4x4 transform with division by w; a matrix whose last row
            // is 0,0,0,1 gives w = 1.
            const float w = m[3][0] * v.x + m[3][1] * v.y + m[3][2] * v.z + m[3][3];
            merged->vertices().emplace_back((m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3]) / w,
                                            (m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3]) / w,
                                            (m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3]) / w);
        }
        // A mirroring placement turns the faces inside out; the writers swap
        // two corners for it, and so does the merge. Triangles that name a
        // vertex outside their own mesh are left out rather than pointed at
        // another mesh's vertices.
        const bool mirrored = m.determinant() < 0.0f;
        const std::vector<uint32_t>& indices = mesh.indices();
        const size_t count = mesh.vertices().size();
        for (size_t t = 0; t + 2 < indices.size(); t += 3) {
            const uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
            if (a >= count || b >= count || c >= count)
                continue;
            merged->indices().insert(merged->indices().end(),
                                     {base + a, base + (mirrored ? c : b), base + (mirrored ? b : c)});
            const size_t face = t / 3;
            // There is one normal per kept triangle, and a zero vector when the mesh has fewer
            // normals than faces.
            merged->normals().push_back(face < mesh.normals().size() ? mesh.normals()[face] : zqmesh::Vector3());
        }
    }
    return merged;
}

int ModelManagerImpl::saveSupport(const QString& path, const ModelPtrs& models, bool binary,
                                  zqmesh::ProgressCallback cb, void* user)
{
    zqmesh::MeshList list;
    for (const ModelPtr& model : models) {
        if (!model)
            continue;
        Model::MeshList pieces;
        model->getSupportInfo(pieces);
        list.insert(list.end(), pieces.begin(), pieces.end());
    }
    return saveMesh(path, list, binary, cb, user);
}

int ModelManagerImpl::saveSupport(const QString& bodyPath, const QString& tipPath, const QString& bottomTipPath,
                                  const ModelPtrs& models, bool binary, zqmesh::ProgressCallback cb, void* user)
{
    // Each target keeps its own list and its own aside, which stays alive until the commit loop.
    struct Part {
        QString path;
        const char* failure;
        zqmesh::MeshList list;
        std::unique_ptr<AsideFile> aside;
    } parts[3] = {{bodyPath, "save support not tip part fail, %d\n", {}, nullptr},
                  {tipPath, "save support tip part fail, %d\n", {}, nullptr},
                  {bottomTipPath, "save support bottom tip part fail, %d\n", {}, nullptr}};
    Part& body = parts[0];
    Part& tips = parts[1];
    Part& bottomTips = parts[2];

    for (const ModelPtr& model : models) {
        if (!model)
            continue;
        std::vector<support::MeshTypeInfo> pieces;
        model->getSupportInfo(pieces);
        for (const support::MeshTypeInfo& piece : pieces) {
            // Top tips and balls go to the tip file, bottom tips and balls to the bottom-tip file,
            // and everything else to the body.
            Part& part = piece.type == support::SMT_TOP_TIP || piece.type == support::SMT_TOP_BALL ? tips
                         : piece.type == support::SMT_BOTTOM_TIP || piece.type == support::SMT_BOTTOM_BALL
                             ? bottomTips
                             : body;
            part.list.emplace_back(piece.mesh, piece.matrix);
        }
    }

    // Every file aside first; the targets change only when all are written,
    // so the engine never finds half a set.
    for (Part& part : parts) {
        // A part with no pieces gets no aside, so its existing target is neither written nor
        // replaced.
        if (part.list.empty())
            continue;
        const int written = guardedRun(GuardKind::Save, [&]() -> int {
            const std::string file = utf8(part.path);
            const std::string ext = extensionOf(file);
            const Format format = formatOf(ext);
            if (format == Format::Unsupported) {
                std::printf("Unsupport File Type(%s)!\n", ext.c_str());
                return 4;
            }
            part.aside = std::make_unique<AsideFile>(file);
            return writeAside(*part.aside, format, part.list, binary, cb, user);
        });
        if (written != 0) {
            std::printf(part.failure, written);
            return written; // the asides written so far go with `parts`
        }
    }
    for (Part& part : parts) {
        // Commits go in body, tip, bottom-tip order; when one fails, the parts before it have
        // already replaced their targets.
        if (part.aside && !part.aside->commit()) {
            const int code = replaceFailure(formatOf(extensionOf(utf8(part.path))));
            std::printf(part.failure, code);
            return code;
        }
    }
    return 0;
}

int ModelManagerImpl::saveHole(const QString& path, const ModelPtrs& models, bool binary, zqmesh::ProgressCallback cb,
                               void* user)
{
    zqmesh::MeshList list;
    for (const ModelPtr& model : models) {
        if (!model)
            continue;
        Model::MeshList holes;
        // Hole meshes come with their own matrices and go to saveMesh, which returns 0 without
        // writing when the list is empty.
        model->getHoleMeshInfo(holes);
        list.insert(list.end(), holes.begin(), holes.end());
    }
    return saveMesh(path, list, binary, cb, user);
}

int ModelManagerImpl::saveSlc(const QString& path, const ModelPtr& model, zqmesh::ProgressCallback cb, void* user)
{
    return guardedRun(GuardKind::Save, [&]() -> int {
        // A null or non-slice model writes nothing and counts as success.
        if (!model || !PublicFunc::isSlcModel(model))
            return 0;
        auto slc = PublicFunc::modelToSlcModel(model);
        const std::string file = utf8(path);
        // data is null when the model has no slice data, and the writer's refusal then decides the
        // code.
        const std::shared_ptr<zqmesh::slc_data_t> data = slc->data() ? slc->data()->data() : nullptr;
        const zqmesh::Matrix4 placement = slc->fullTransformedMatrix(true);
        // The writer's own refusals (another extension, no data) before any file is made.
        if (extensionOf(file) != "slc" || !data)
            return zqmesh::MeshLoader::saveSlcModel(data, file, placement, cb, user);
        AsideFile aside(file);
        if (!aside.isOpen())
            return -1;
        const int written = zqmesh::MeshLoader::saveSlcModel(data, aside.path(), placement, cb, user);
        if (written != 0)
            return written;
        return aside.commit() ? 0 : -1;
    });
}

} // namespace graph

// The model manager's files that are shown rather than edited: print-file
// previews, sliced-layer files, and reliefs made from pictures.

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <string>

#include "GcodeModel.h"
#include "GraphSingleton.h"
#include "GuardedRun.h"
#include "MeshLoader.h"
#include "MeshModel.h"
#include "ModelLoader.h"
#include "ModelManagerImpl.h"
#include "PublicFunc.h"
#include "Scene.h"
#include "SvgModel.h"
#include "ZlgModel.h"

namespace graph {

namespace {

// Loads print files, sliced-layer files and picture reliefs into models, and answers layer, time
// and material questions about the scene's current print preview. Each loader runs inside
// guardedRun with the Load kind and reports through reference parameters. It returns 0 on success,
// 1 when the reader yields nothing, and 4 for an extension it does not take. The preview queries
// ask the scene's G-code model first and its SVG model second, so the G-code model answers when
// both are present. The sliced-layer getters accept a null model and then report nothing.
Scene* theScene() { return Singleton<Scene>::instance(); }

// The extension is compared in lower case, so "GCODE" and "gcode" pick the same reader.
std::string lowerExt(const std::string& file) { return PublicFunc::toLower(PublicFunc::getFileExt(file)); }

// loadGcode and getPrintTimeAndMaterial share this list, so all three extensions reach the G-code
// reader.
bool isGcodeExt(const std::string& ext) { return ext == "gcode" || ext == "g" || ext == "gx"; }

} // namespace

// ---- Loading ----

int ModelManagerImpl::loadAnaglyphImage(ModelPtr& model, bool& meshError, const QImage& image, const QString& name,
                                        const AnaglyphParam& param, zqmesh::ProgressCallback cb, void* user)
{
    // Set false before the run and not changed below, so no path reports a mesh error for a
    // relief.
    meshError = false;
    return guardedRun(GuardKind::Load, [&]() -> int {
        // The callback and user pointer go to the generator; a null mesh is the generator's only
        // failure signal here.
        std::shared_ptr<zqmesh::Mesh> mesh = ModelLoader::getReliefImageMesh(image, param, cb, user);
        if (!mesh) {
            std::printf("Fail To Make Relief From Image!\n");
            return 1;
        }
        // The generators make closed bodies by construction: no check is run.
        auto relief = std::make_shared<MeshModel>(mesh);
        // With EF_SOUND set, isMeshError on this model answers false at once instead of running
        // the manifold check.
        relief->setErrorFlag(EF_SOUND);
        // The name is recorded only after the mesh is made, so a failed relief leaves the previous
        // name.
        m_lastModelFile = name;
        // model is assigned only on success; on failure the caller's pointer keeps its old value.
        model = relief;
        return 0;
    });
}

int ModelManagerImpl::loadGcode(GcodeId& id, const QString& path, zqmesh::ProgressCallback cb, void* user)
{
    return guardedRun(GuardKind::Load, [&]() -> int {
        const std::string file = path.toUtf8().toStdString();
        const std::string ext = lowerExt(file);
        if (isGcodeExt(ext)) {
            // Nulled first, so that a read that throws leaves no stale pointer either.
            id.model = nullptr;
            // The progress callback and user pointer are forwarded to the reader.
            id.model = ModelLoader::getGcodeModel(file, cb, user, CCT_AUTO);
            if (!id.model) {
                std::printf("Fail To Load Gcode Model(%s)!\n", file.c_str());
                return 1;
            }
            // kind tells callers which preview type the model is, SVG or G-code.
            id.kind = GcodeId::GCODE;
            return 0;
        }
        if (ext == "svgx") {
            id.model = nullptr;
            id.model = ModelLoader::getSvgModel(file, cb, user);
            if (!id.model) {
                std::printf("Fail To Load Svg Model(%s)!\n", file.c_str());
                return 1;
            }
            id.kind = GcodeId::SVG;
            return 0;
        }
        if (ext == "x3g") {
            id.model = nullptr;
            // X3G files are read by their own reader but tagged with the G-code kind below.
            id.model = ModelLoader::getX3GModel(file, cb, user);
            if (!id.model) {
                std::printf("Fail To Load X3G Model(%s)!\n", file.c_str());
                return 1;
            }
            id.kind = GcodeId::GCODE;
            return 0;
        }
        std::printf("Unknown File Type(%s)\n", ext.c_str());
        // 4 marks an extension no reader takes, apart from 1 for a reader that produced nothing.
        return 4;
    });
}

int ModelManagerImpl::loadZlg(ZlgModelPtr& model, const QString& path, zqmesh::ProgressCallback cb, void* user)
{
    return guardedRun(GuardKind::Load, [&]() -> int {
        const std::string file = path.toUtf8().toStdString();
        const std::string ext = lowerExt(file);
        // Only a lower-cased "zlg" passes, so "ZLG" and "Zlg" are taken too.
        if (ext != "zlg") {
            std::printf("Unknown ZLG Type(%s)\n", ext.c_str());
            return 4;
        }
        std::shared_ptr<zqmesh::ZlgData> data = zqmesh::MeshLoader::loadZlgModel(file, cb, user);
        if (!data) {
            std::printf("Fail To Load ZLG Model(%s)!\n", file.c_str());
            return 1;
        }
        auto zlg = std::make_shared<ZlgModel>();
        // The loaded data is attached to a fresh model, and the caller's pointer changes only on
        // success.
        zlg->setData(data);
        model = zlg;
        return 0;
    });
}

// ---- The scene's print-file preview ----

int ModelManagerImpl::getGcodeLayerCount()
{
    Scene* scene = theScene();
    if (GcodeModel* gcode = scene->gcodeModel())
        return gcode->layerCount();
    if (SvgModel* svg = scene->svgModel())
        return int(svg->layerCount());
    return 0;
}

int ModelManagerImpl::getGcodeCurrentLayer()
{
    Scene* scene = theScene();
    // The G-code model's layer is reported one lower, while the SVG model's is passed through; a
    // G-code current layer of 5 returns 4.
    if (GcodeModel* gcode = scene->gcodeModel())
        return gcode->currentLayer() - 1;
    if (SvgModel* svg = scene->svgModel())
        return int(svg->currentLayer());
    // -1 means no preview, while getGcodeLayerCount reports 0 in that case.
    return -1;
}

void ModelManagerImpl::setGcodeCurrentLayer(unsigned layer)
{
    Scene* scene = theScene();
    // Past INT_MAX still means "all layers", not a negative count.
    if (GcodeModel* gcode = scene->gcodeModel())
        gcode->setCurrentLayer(int(std::min<unsigned>(layer, INT_MAX)));
    // Not an else: when both previews exist, both move to the layer.
    if (SvgModel* svg = scene->svgModel())
        svg->setCurrentLayer(layer);
}

float ModelManagerImpl::getGcodePrintTime(PrinterType type)
{
    Scene* scene = theScene();
    // A G-code preview answers 0 here; only an SVG preview gives a time.
    if (scene->gcodeModel())
        return 0.0f;
    if (SvgModel* svg = scene->svgModel())
        return svg->getTimeConsume(type);
    return 0.0f;
}

float ModelManagerImpl::getGcodePrintMaterial(const ExtruderType& type)
{
    Scene* scene = theScene();
    if (GcodeModel* gcode = scene->gcodeModel())
        return gcode->getExtrusionConsume(type);
    // For an SVG preview the material is its volume, and the extruder type is not used.
    if (SvgModel* svg = scene->svgModel())
        return svg->volume();
    return 0.0f;
}

int ModelManagerImpl::getPrintTimeAndMaterial(const QString& path, float& time, float& material2, float& material1)
{
    return guardedRun(GuardKind::Load, [&]() -> int {
        const std::string file = path.toUtf8().toStdString();
        const std::string ext = lowerExt(file);
        if (!isGcodeExt(ext)) {
            std::printf("Unknown File Type(%s)\n", ext.c_str());
            return 4;
        }
        // A separate model is read with CCT_COMPUTED and no progress reporting. The unique_ptr
        // frees it on every return, and the scene's preview is left untouched.
        std::unique_ptr<GcodeModel> model(ModelLoader::getGcodeModel(file, nullptr, nullptr, CCT_COMPUTED));
        if (!model) {
            std::printf("Fail To Load Model(%s)!\n", file.c_str());
            return 1;
        }
        time = model->getTimeConsume();
        // material2 takes the second extruder and material1 the first, in the order of the
        // parameters.
        material2 = model->getExtrusionConsume(ET_SECOND);
        material1 = model->getExtrusionConsume(ET_FIRST);
        return 0;
    });
}

// ---- Sliced-layer files ----

void ModelManagerImpl::getZlgModelInfo(const ZlgModelPtr& model, zqmesh::ZlgHeader& header)
{
    // header is left unchanged for a null model.
    if (model)
        header = model->headerInfo();
}

int ModelManagerImpl::getZlgLayerCount(const ZlgModelPtr& model) { return model ? int(model->layerCount()) : 0; }

bool ModelManagerImpl::getZlgLayerInfo(const ZlgModelPtr& model, int index, ZlgLayerInfo& info)
{
    // Negative indices are refused before the cast to unsigned, so -1 cannot wrap into a huge
    // index.
    if (!model || index < 0 || unsigned(index) >= model->layerCount())
        return false;
    return model->layerInfo(unsigned(index), info);
}

bool ModelManagerImpl::getZlgPreviewImage(const ZlgModelPtr& model, QImage& image)
{
    // The && short-circuit returns false for null without calling previewImage.
    return model && model->previewImage(image);
}

} // namespace graph

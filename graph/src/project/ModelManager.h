#pragma once

#include <QString>
#include <QStringList>

#include "GraphDefs.h"
#include "LoadReport.h"
#include "ModelLoader.h"
#include "Progress.h"
#include "SvgModel.h"
#include "ZlgModel.h"

namespace graph {

// The file side of the scene library as the back end and the slicing driver
// see it: model files into scene models and back, the mesh check and repair,
// and queries over the scene's models. Result codes of the load, save and
// repair operations: 0 success, 1 not read/converted/written (or an unknown
// exception), 2 out of memory, 3 another exception, 4 unhandled extension.
//
// Models it makes are handed back, never added to the scene; the queries read
// the process-wide scene. The load and repair operations run on the task
// thread (with an OpenGL context shared with the view), the queries and
// updateMesh on the GUI thread.
class ModelManager {
public:
    virtual ~ModelManager() = default;

    // Reads an STL, OBJ, 3MF or SLC file and appends its models, named after
    // the file and numbered; meshError tells whether any mesh has defects.
    // `report`, when given, says why the file failed, or what a file that
    // loaded only in part lacks.
    virtual int loadModel(ModelPtrs& models, bool& meshError, const QString& path, zqmesh::ProgressCallback cb,
                          void* user, zqmesh::LoadReport* report = nullptr) = 0;
    // A relief or stamp model from a picture (error flag 2, no name); the
    // name becomes the last model file.
    virtual int loadAnaglyphImage(ModelPtr& model, bool& meshError, const QImage& image, const QString& name,
                                  const AnaglyphParam& param, zqmesh::ProgressCallback cb, void* user) = 0;
    // A G-code, "gx", "x3g" or ".svgx" print file as a preview model for the
    // scene, by the lower-case extension. A failed read nulls the handle's
    // model and keeps its kind; an unhandled extension leaves it untouched.
    virtual int loadGcode(GcodeId& id, const QString& path, zqmesh::ProgressCallback cb, void* user) = 0;
    // A ".zlg" sliced-layer file; the pointer is kept on any failure.
    virtual int loadZlg(ZlgModelPtr& model, const QString& path, zqmesh::ProgressCallback cb, void* user) = 0;

    // Writes the models (mesh models, bracket plates and columns) to one STL,
    // OBJ, ZQM or 3MF file, with every support piece after them when asked.
    virtual int saveMesh(const QString& path, const ModelPtrs& models, bool withSupports, bool binary,
                         zqmesh::ProgressCallback cb, void* user) = 0;
    // Every support piece of the models in one file.
    virtual int saveSupport(const QString& path, const ModelPtrs& models, bool binary, zqmesh::ProgressCallback cb,
                            void* user) = 0;
    // The pieces sorted into three files: top tips, lower tips, the rest in
    // the body file; a kind that does not occur writes no file. Either every
    // file is replaced or none.
    virtual int saveSupport(const QString& bodyPath, const QString& tipPath, const QString& bottomTipPath,
                            const ModelPtrs& models, bool binary, zqmesh::ProgressCallback cb, void* user) = 0;
    virtual int saveHole(const QString& path, const ModelPtrs& models, bool binary, zqmesh::ProgressCallback cb,
                         void* user) = 0;
    // A contour-stack model's layers, placed, as an SLC file; 0 and nothing
    // written for any other model.
    virtual int saveSlc(const QString& path, const ModelPtr& model, zqmesh::ProgressCallback cb, void* user) = 0;

    // Always 0; nothing for a null model.
    virtual int removeMesh(const ModelPtr& model) = 0;
    virtual ExtruderType getMeshExtruder(const ModelPtr& model) = 0;
    // The top level's models that have a drain hole.
    virtual ModelPtrs getHoleModels() = 0;
    // Whether the scene has a redraw request pending afterwards.
    virtual bool setMeshExtruder(const ModelPtr& model, const ExtruderType& type) = 0;
    // Type 0 selects every model.
    virtual ModelPtrs getExtruderTypeMesh(const ExtruderType& type, bool topLevelOnly) = 0;
    virtual ModelPtrs getSlcModel(bool topLevelOnly) = 0;
    virtual ModelPtrs getScaffoldModel() = 0;
    // Any model of any level; an unset type counts as the second extruder.
    virtual bool isExtruderUsed(const ExtruderType& type) = 0;

    // The scene's print-file preview: its G-code model first, else its SVG
    // model; 0 (the current layer -1) without either.
    virtual int getGcodeLayerCount() = 0;
    // A G-code model counts the layers drawn, so one less is reported.
    virtual int getGcodeCurrentLayer() = 0;
    // A G-code model clamps to its layers; an SVG model stores the value.
    virtual void setGcodeCurrentLayer(unsigned layer) = 0;
    // An SVG preview's print time in minutes; 0 for a G-code preview.
    virtual float getGcodePrintTime(PrinterType type) = 0;
    virtual float getGcodePrintMaterial(const ExtruderType& type) = 0;
    // Time and material of a G-code or "gx" file, always computed from its
    // moves, without touching the scene.
    virtual int getPrintTimeAndMaterial(const QString& path, float& time, float& material2, float& material1) = 0;

    virtual QStringList getSupportedMeshExt() = 0;
    virtual QStringList getSupportedGcodeExt() = 0;
    virtual QStringList getSupportedGcodeExtEx() = 0;
    virtual QStringList getSupportedDlpExt() = 0;
    virtual QStringList getSupportedZlgExt() = 0;
    virtual QStringList getSupportedSlcExt() = 0;
    virtual QStringList getSupportedX3GExt() = 0;
    virtual QString getLastModelFile() = 0;

    // Whether the model's mesh has defects, checked once and kept in its
    // error flag; false for anything but a mesh model.
    virtual bool isMeshError(const ModelPtr& model) = 0;
    // Repairs the mesh models' meshes into pending meshes (task thread).
    virtual int repairMesh(const ModelPtrs& models, zqmesh::ProgressCallback cb, void* user) = 0;
    // Installs the pending meshes into their models (GUI thread); always true.
    virtual bool updateMesh(const ModelPtrs& models) = 0;

    virtual int getSupportCount(const ModelPtr& model) = 0;
    // Top tip cones, lower tip cones and all other pieces of the model's supports.
    virtual void getSupportPartCount(int& topTips, int& bottomTips, int& others, const ModelPtr& model) = 0;
    // 1 for a contour-stack model, 0 otherwise.
    virtual int getModelType(const ModelPtr& model) = 0;
    // Removes from the scene the models whose display lists could not be made.
    virtual void removeUnrenderableModel() = 0;
    virtual int getHoleCount(const ModelPtr& model) = 0;
    // The name and picked state; false, outputs untouched, for a null model.
    virtual bool getModelInfo(const ModelPtr& model, QString& name, bool& picked) = 0;

    // A loaded sliced-layer file; each is a no-op on a null model (header
    // unchanged, 0, false).
    virtual void getZlgModelInfo(const ZlgModelPtr& model, zqmesh::ZlgHeader& header) = 0;
    virtual int getZlgLayerCount(const ZlgModelPtr& model) = 0;
    // One layer decoded; false, nothing decoded, for an index outside the layers.
    virtual bool getZlgLayerInfo(const ZlgModelPtr& model, int index, ZlgLayerInfo& info) = 0;
    virtual bool getZlgPreviewImage(const ZlgModelPtr& model, QImage& image) = 0;
};

} // namespace graph

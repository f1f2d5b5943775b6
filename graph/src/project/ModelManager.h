#pragma once

#include <QString>
#include <QStringList>

#include "GraphDefs.h"
#include "Progress.h"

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
    virtual int loadModel(ModelPtrs& models, bool& meshError, const QString& path, zqmesh::ProgressCallback cb,
                          void* user) = 0;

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
};

} // namespace graph

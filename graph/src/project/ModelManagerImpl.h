#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "Mesh.h"
#include "ModelManager.h"

namespace zqrepair {
struct _s_mesh_data;
}

namespace graph {

class MeshModel;

class ModelManagerImpl : public ModelManager {
public:
    ModelManagerImpl() = default;
    ~ModelManagerImpl() override = default;
    ModelManagerImpl(const ModelManagerImpl&) = delete;
    ModelManagerImpl& operator=(const ModelManagerImpl&) = delete;

    int loadModel(ModelPtrs& models, bool& meshError, const QString& path, zqmesh::ProgressCallback cb,
                  void* user, zqmesh::LoadReport* report = nullptr) override;
    int loadAnaglyphImage(ModelPtr& model, bool& meshError, const QImage& image, const QString& name,
                          const AnaglyphParam& param, zqmesh::ProgressCallback cb, void* user) override;
    int loadGcode(GcodeId& id, const QString& path, zqmesh::ProgressCallback cb, void* user) override;
    int loadZlg(ZlgModelPtr& model, const QString& path, zqmesh::ProgressCallback cb, void* user) override;

    int saveMesh(const QString& path, const ModelPtrs& models, bool withSupports, bool binary,
                 zqmesh::ProgressCallback cb, void* user) override;
    int saveSupport(const QString& path, const ModelPtrs& models, bool binary, zqmesh::ProgressCallback cb,
                    void* user) override;
    int saveSupport(const QString& bodyPath, const QString& tipPath, const QString& bottomTipPath,
                    const ModelPtrs& models, bool binary, zqmesh::ProgressCallback cb, void* user) override;
    int saveHole(const QString& path, const ModelPtrs& models, bool binary, zqmesh::ProgressCallback cb,
                 void* user) override;
    int saveSlc(const QString& path, const ModelPtr& model, zqmesh::ProgressCallback cb, void* user) override;

    int removeMesh(const ModelPtr& model) override;
    ExtruderType getMeshExtruder(const ModelPtr& model) override;
    ModelPtrs getHoleModels() override;
    bool setMeshExtruder(const ModelPtr& model, const ExtruderType& type) override;
    ModelPtrs getExtruderTypeMesh(const ExtruderType& type, bool topLevelOnly) override;
    ModelPtrs getSlcModel(bool topLevelOnly) override;
    ModelPtrs getScaffoldModel() override;
    bool isExtruderUsed(const ExtruderType& type) override;

    int getGcodeLayerCount() override;
    int getGcodeCurrentLayer() override;
    void setGcodeCurrentLayer(unsigned layer) override;
    float getGcodePrintTime(PrinterType type) override;
    float getGcodePrintMaterial(const ExtruderType& type) override;
    int getPrintTimeAndMaterial(const QString& path, float& time, float& material2, float& material1) override;

    QStringList getSupportedMeshExt() override;
    QStringList getSupportedGcodeExt() override;
    QStringList getSupportedGcodeExtEx() override;
    QStringList getSupportedDlpExt() override;
    QStringList getSupportedZlgExt() override;
    QStringList getSupportedSlcExt() override;
    QStringList getSupportedX3GExt() override;
    QString getLastModelFile() override;

    bool isMeshError(const ModelPtr& model) override;
    int repairMesh(const ModelPtrs& models, zqmesh::ProgressCallback cb, void* user) override;
    bool updateMesh(const ModelPtrs& models) override;

    int getSupportCount(const ModelPtr& model) override;
    void getSupportPartCount(int& topTips, int& bottomTips, int& others, const ModelPtr& model) override;
    int getModelType(const ModelPtr& model) override;
    void removeUnrenderableModel() override;
    int getHoleCount(const ModelPtr& model) override;
    bool getModelInfo(const ModelPtr& model, QString& name, bool& picked) override;

    void getZlgModelInfo(const ZlgModelPtr& model, zqmesh::ZlgHeader& header) override;
    int getZlgLayerCount(const ZlgModelPtr& model) override;
    bool getZlgLayerInfo(const ZlgModelPtr& model, int index, ZlgLayerInfo& info) override;
    bool getZlgPreviewImage(const ZlgModelPtr& model, QImage& image) override;

    // ---- Beside the interface ----
    // One save list to one file chosen by the extension: "stl", "obj" and
    // "zqm" through the mesh writers (-1 on failure; an empty list writes
    // nothing and gives 0), "3mf" through the 3MF writer (its codes), 4 and a
    // message for anything else.
    static int saveMesh(const QString& path, const zqmesh::MeshList& list, bool binary, zqmesh::ProgressCallback cb,
                        void* user);
    // Mesh models with their supports fused into one mesh each (unless the
    // support type in use is 1 or no supports are asked for), bracket plates
    // and columns; duplicates without supports share one object.
    int save3mf(const QString& path, const ModelPtrs& models, bool withSupports);
    // The list's meshes placed by their matrices in one new mesh (mirroring
    // placements keep their faces outward); null for an empty list.
    static std::shared_ptr<zqmesh::Mesh> mergeMeshes(const zqmesh::MeshList& list);

    // The raw check: true only when the 3MF library's manifold-and-oriented
    // test ran and failed. A test that cannot run reports no defect.
    static bool isMeshError(const std::shared_ptr<zqmesh::Mesh>& mesh);
    // The model's mesh arrays as the repair library takes them; nothing for null.
    static void constructRepairMeshData(zqrepair::_s_mesh_data& data, const std::shared_ptr<MeshModel>& model);
    // The repair library's output as a mesh, unused vertices dropped (kept in
    // order of first use). False, with the mesh left empty, for output that
    // is not a mesh: an index count that is not a multiple of three, an
    // index past the vertices, or not one normal per triangle.
    static bool convertRepairMesh(zqmesh::Mesh& mesh, const zqrepair::_s_mesh_data& data);

    // Whether a repaired mesh waits for the model (for the tests and the back end's checks).
    bool hasPendingMesh(const std::shared_ptr<MeshModel>& model) const;
    size_t pendingMeshCount() const;

private:
    QString m_lastModelFile;
    // Repaired meshes from the task thread, waiting for updateMesh on the GUI
    // thread; an entry keeps its model alive until it is consumed.
    mutable std::mutex m_pendingMutex;
    std::map<std::shared_ptr<MeshModel>, std::shared_ptr<zqmesh::Mesh>> m_pendingMeshes;
};

} // namespace graph

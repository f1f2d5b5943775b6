#pragma once

// The one way the windows reach the scene library: it sets the scene up for
// the stored machine, draws it, moves the camera, picks, answers questions,
// and tells every window what changed through its signals. It owns one of
// each of the library's five managers for the life of the process.
//
// GUI thread; only the long operations (loading, saving, repair, supports,
// cutting, hollowing, hole subtraction) run on the task thread, and they
// never change the scene: their results come back through the queued `_`
// signals, whose slots put them into the scene.

#include <memory>
#include <vector>

#include <QColor>
#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector3D>

#include "GraphDefs.h"
#include "ProjectManager.h"
#include "ScaffoldPlane.h"
#include "Singleton.h"
#include "SupportRecords.h"
#include "ZlgModel.h"

namespace graph {
enum PrinterType : int32_t;
class GraphFactory;
class SceneManager;
class MaterialManager;
class ModelManager;
class EditManager;
} // namespace graph

// The new models of a hole subtraction: one group per model it was made from.
using ModelPtrsList = std::vector<graph::ModelPtrs>;

// Queued signals carry these by value; the names are the ones signals and
// slots are declared with.
Q_DECLARE_METATYPE(graph::ModelPtr)
Q_DECLARE_METATYPE(graph::GcodeId)
Q_DECLARE_METATYPE(graph::ProjectPtr)
Q_DECLARE_METATYPE(graph::ModelPtrs)
Q_DECLARE_METATYPE(graph::SupportPtrs)
Q_DECLARE_METATYPE(std::vector<graph::ModelPtrs>)
Q_DECLARE_METATYPE(graph::ZlgModelPtr)

class GraphMgr : public QObject, public Singleton<GraphMgr> {
    Q_OBJECT

public:
    // Needs the 3D view's OpenGL context current: the scene compiles its
    // shader programs here.
    GraphMgr();
    // Only tests destroy the facade; the program keeps it to the end.
    ~GraphMgr() override;

    // Releases the boolean module; once, when the main window closes.
    void uninitialize();

    // ---- Drawing and camera ----
    void render();
    // Takes out the models whose display lists could not be built (after a
    // draw ran out of memory).
    void removeUnrenderableModel();
    void setViewport(int x, int y, int width, int height);
    // The build volume in mm, when the machine changes.
    void setFrameSize(float x, float y, float z);
    void setRenderMode(graph::RenderMode mode);
    graph::RenderMode getRenderMode();
    // A double click: the preset view of the build-frame side under the pixel.
    void setViewMode(int x, int y);
    void yaw(float angle);
    void pitch(float angle);
    // The two pixel positions of a mouse drag, passed on in this order.
    void translate(int x, int y, int lastX, int lastY);
    void scale(float factor);
    // Zoom about a pixel.
    void mouseScale(int x, int y, float factor);
    void setProjectionMode(graph::ProjectionMode mode);

    // ---- Display options and colours ----
    void clearVisualSlice();
    void setSteepAngle(float degrees);
    void setClipPlane(float height);
    void setModelGradualColorFlag(bool on);
    // Passed on as the scene manager reads them: the height, then the colour.
    void setModelCurrentHeightColor(float height, float r, float g, float b);
    void setModelGraudalLayerColors(const std::vector<graph::GradualLayer>& layers);
    void setRotationBallRadius(float radius);
    // Components truncated to 0..255.
    QColor getModelColor(graph::ExtruderType type);
    void enableFacetHighlight(bool on);
    void showPickedFacet(bool show);
    void highlightPickedFacet(int x, int y);
    void setHighlightType(graph::HighlightType type);
    void clearHighlightStatus();

    // ---- Picking ----
    // Whether a press hit an object is the scene manager's answer, handed
    // back unchanged. Hover is a mouse move without a pressed button: only
    // the hover highlight changes, so no pick signal is sent.
    void setPickMode(graph::PickMode mode);
    bool pointPick(int x, int y, bool hover);
    bool pointPickModel(int x, int y, bool hover);
    bool rectanglePick(int x0, int y0, int x1, int y1);
    void clearPickedModel();
    void clearPickedSupports();
    void clearPickedHoles();
    // Repaints even when no support was picked.
    void clearSupportPickState();

    // ---- Queries (top bracket level unless said otherwise) ----
    int getModelCnt();
    // Models of every level and extruder, then the bracket plates and columns.
    void getModelList(graph::ModelPtrs& out);
    void getPickedModelList(graph::ModelPtrs& out);
    int getPickedModelCnt();
    // Picked contour-stack models.
    int getPickedSlcCnt();
    // With supports, each model's box includes its supports and drain holes.
    void getModelAabb(QVector3D& min, QVector3D& max, bool withSupports);
    void getModelAabb(const graph::ModelPtrs& models, QVector3D& min, QVector3D& max, bool withSupports);
    // Drain holes are never drawn in a thumbnail.
    void getModelThumb(QImage& out, int width, int height, bool withSupports, bool transparent, float shrink);
    // Inside the build volume and resting on the platform.
    bool isModelInPlatform();
    // Resting on the platform and either inside the build volume or centred
    // on the platform (a model wider than the frame may still be printed).
    bool isModelListInPlatformOrCenter(const graph::ModelPtrs& models);
    bool isModelError(const graph::ModelPtr& model);
    void getModelInfo(graph::ModelPtr model, QString& name, bool& picked);
    bool hasSlc();
    void getExtruderUsed(bool& first, bool& second);
    int getModelSupportCnt();
    int getModelSupportCnt(const graph::ModelPtrs& models);
    int getPickedModelSupportCnt();
    int getPickedSupportCnt();
    bool hasSupportPicked();
    // The shape the picked supports share, and what they have (the edit
    // manager's PickedSupportMask bits).
    void getPickedSupportParam(support::SupportStructureParam& param, unsigned& type);
    // The type of the support settings in use.
    int getCurrentSupportType();
    float getSupportMaxTipSize();
    int getHoleCnt();
    int getPickedModelHoleCnt();
    void getHoleModelList(graph::ModelPtrs& out);
    int getBracketLayerCount();
    bool isCurrentScaffoldReady();
    void getPreviewScaffoldPlaneParam(graph::ScaffoldPlaneParam& param);
    void getPickedModelPos(float& x, float& y, float& z);
    void getPickedModelSize(float& x, float& y, float& z);

    // ---- Print-file preview and sliced-layer files ----
    int getGcodeType();
    int getGcodeLayerCnt();
    void setGcodeCurLayer(int layer);
    // Print time of the printer kind, then the resin of the default and of
    // the second colour.
    void getGcodeEstimated(float& time, float& material, float& secondMaterial, graph::PrinterType printer);
    bool isGcodeInFrame();
    void getZlgModelInfo(const graph::ZlgModelPtr& zlg, zqmesh::ZlgHeader& header);
    int getZlgLayerCount(const graph::ZlgModelPtr& zlg);
    void getZlgLayerInfo(const graph::ZlgModelPtr& zlg, int layer, graph::ZlgLayerInfo& info);
    void getZlgPreviewImage(const graph::ZlgModelPtr& zlg, QImage& image);

    // ---- Project state and file types ----
    QString getProjectName();
    bool isProjNew();
    bool isDirty();
    QStringList getModelExtList();
    QStringList getSlcExtList();
    QStringList getXSvgExtList();
    QStringList getZlgExtList();
    // The format written, and the formats offered for reading.
    QStringList getProjExtList();
    QStringList getProjExtListR();

    // ---- Editing operations, then the long operations of the task thread ----

signals:
    // The order fixes the meta-object indices.
    void bracketChanged();
    void cutPosChanged();
    void gcodeLoaded();
    void holeCntChanged();
    void modelLoaded(graph::ModelPtrs idList);
    void modelRepaired();
    void modelExtractShelled();
    void modelCntChanged();
    void pickedModelChanged();
    void pickedModelMoved();
    void pickedModelRotated();
    void pickedModelScaled();
    void pickedSupportChanged();
    void projLoaded();
    void projStateUpdated();
    void sceneUpdated();
    void undoRedoEdit();

    // Results of the long operations, queued from the task thread into the
    // GUI thread.
    void _gcodeLoaded(graph::GcodeId id);
    void _modelCuted(graph::ModelPtrs idList, graph::ModelPtrs retList);
    void _modelExtractShelled(graph::ModelPtrs idList, graph::ModelPtrs retList);
    void _modelHoleSplited(graph::ModelPtrs idList, std::vector<graph::ModelPtrs> newList);
    void _modelLoaded(graph::ModelPtrs idList);
    void _modelRepaired(graph::ModelPtrs idList);
    void _projectLoaded(graph::ProjectPtr ptr);
    void _supportGenerated(graph::SupportPtrs idList);
    // Not connected here: the sliced-file viewer receives it.
    void _zlgLoaded(graph::ZlgModelPtr zlg, QString fileName);

public slots:
    void setHomeView();
    void setTopView();
    void setBottomView();
    void setLeftView();
    void setRightView();
    void setFrontView();
    void setBackView();
    void setShowOutline(bool show);
    void setShowOverhang(bool show);
    void setVisualSlice(bool show);
    void setShowSupportSphere(bool show);
    // The editing slots, in this order around pickAll: newProj,
    // centerPickedModel, deletePickedModel, deletePickedSupport,
    // duplicatePickedModel, maximizePickedModel, onPlatformPickedModel,
    // onPlatformPickedModelInd, pickAll, redoEdit, resetModelExtruder,
    // resetPickedModelExtruder, resetPickedModelPos,
    // resetPickedModelRotation, resetPickedModelSize, undoEdit.
    void pickAll();

private slots:
    // The results of the long operations put into the scene.
    void onCutModel(graph::ModelPtrs idList, graph::ModelPtrs retList);
    void onExtractShellModel(graph::ModelPtrs idList, graph::ModelPtrs retList);
    void onModelHoleSplited(graph::ModelPtrs idList, std::vector<graph::ModelPtrs> newIdList);
    void onLoadGcode(graph::GcodeId id);
    void onLoadModel(graph::ModelPtrs idList);
    void onLoadProject(graph::ProjectPtr ptr);
    void onRepairModel(graph::ModelPtrs idList);
    void onSupportGenerated(graph::SupportPtrs idList);

private:
    // Models carry the default colour (2) or the second colour (1); 0 is any.
    static constexpr graph::ExtruderType kDefaultColour = graph::ET_SECOND;
    static constexpr graph::ExtruderType kSecondColour = graph::ET_FIRST;
    static constexpr graph::ExtruderType kAnyColour = graph::ET_DEFAULT;

    static void registerMetaTypes();
    void setDisplayColors();
    // The signals of a pick report.
    void reportPick(graph::UpdateType report, bool hover, bool modelsOnly);

    std::unique_ptr<graph::GraphFactory> m_factory;
    std::unique_ptr<graph::SceneManager> m_sceneMgr;
    std::unique_ptr<graph::MaterialManager> m_materialMgr;
    std::unique_ptr<graph::ModelManager> m_modelMgr;
    std::unique_ptr<graph::ProjectManager> m_projectMgr;
    std::unique_ptr<graph::EditManager> m_editMgr;
};

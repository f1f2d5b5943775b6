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
#include <QVector>
#include <QVector3D>

#include "GraphDefs.h"
#include "EditManager.h"
#include "LoadReport.h"
#include "ModelLoader.h"
#include "ProjectManager.h"
#include "ScaffoldPlane.h"
#include "SceneGate.h"
#include "Singleton.h"
#include "SupportRecords.h"
#include "ZlgModel.h"

namespace graph {
enum PrinterType : int32_t;
class GraphFactory;
class SceneManager;
class MaterialManager;
class ModelManager;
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
Q_DECLARE_METATYPE(graph::UnsupportedMarks)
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
    // Support points the last automatic supports left without a pillar, and
    // those shown now (support editing keeps them until the supports of
    // their models are made again or removed, an undo or the mode's end).
    int getLastUnsupportedCnt() const { return m_lastUnsupportedCnt; }
    graph::UnsupportedMarks getUnsupportedMarks();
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
    //
    // Each returns whether the scene changed and sends its signals only then,
    // unless said otherwise. While a long operation runs on the task thread
    // the edits that change the scene do nothing and return false (or a
    // nonzero code), whatever they promise to send.

    // Models (the picked ones unless a list is given).
    bool movePickedModel(float x, float y, float z);
    bool rotatePickedModel(float x, float y, float z, float degrees);
    bool scalePickedModel(float x, float y, float z);
    bool mirrorPickedModel(graph::AxisType axis);
    bool setPickedModelExtruder(graph::ExtruderType type);
    bool deleteModelList(const graph::ModelPtrs& models);
    bool centerAndPlatformModelList(const graph::ModelPtrs& models);
    // Moves the models together to a free place of the plate.
    bool layoutModelList(const graph::ModelPtrs& models);
    // Arranges every model of the top level.
    bool layoutModel(float spacing, graph::LayoutType type);
    // Lays the model on the resting face found when it was loaded.
    bool levelModel(const graph::ModelPtr& model);
    // Turns the face under the pixel down onto the plate; `refused` tells
    // that the model there has supports and cannot be turned.
    bool snapModel(int x, int y, bool& refused);

    // Gizmo drags: press, moves, release. The release records the drag as
    // one undo step, also while a long operation runs: the models moved
    // before it began.
    void setDraggingMode(graph::DraggingMode mode);
    void setRotatingMode(graph::RotatingMode mode);
    void beginDragPickedModel(int x, int y);
    // `flag` is the edit manager's (a vertical move).
    bool dragPickedModel(int x, int y, bool flag);
    void endDragPickedModel();
    // The texts shown beside the gizmo, appended (those with a null text left out).
    void getDragText(QVector<graph::TextInfo>& out);

    // Undo history of the current render mode.
    bool canUndoEdit();
    bool canRedoEdit();
    bool clearUndoStack();

    // Supports added and removed by hand in the support mode; the two
    // flags of the hover and the preview flags are the edit manager's.
    bool mouseMoveForSupport(int x, int y, const support::SupportParam& param, bool showHeight, bool preview);
    bool addSupport(int x, int y, const support::SupportParam& param, bool preview);
    // A support drawn between two points: press, moves, release.
    bool beginAddSupport(int x, int y);
    bool dragPreviewSupport(int x, int y, const support::SupportParam& param);
    bool endAddSupport(int x, int y, const support::SupportParam& param);
    // A support drawn up from the platform.
    bool beginAddVSupport(int x, int y);
    bool dragPreviewVSupport(int x, int y, const support::SupportParam& param);
    bool endAddVSupport(int x, int y, const support::SupportParam& param);
    bool resetPreviewedSupport();
    // Gives the picked supports this shape.
    bool updateSupportParam(support::SupportStructureParam& param);
    // The support under the pixel.
    bool deleteSupport(int x, int y);
    // These three send their signals whenever the edit is not refused. The
    // first takes the models of the top bracket level.
    bool removeModelSupport(bool undoable);
    bool removeModelSupport(const graph::ModelPtrs& models, bool undoable);
    bool removePickedModelSupport(bool undoable);

    // Bracket levels.
    bool addBracketLayer(const graph::ScaffoldPlaneParam& param);
    bool removeBracketLayer(int level);
    bool duplicateBracketLayer(int level);
    bool updatePreviewBracketPlatform(const graph::ScaffoldPlaneParam& param);
    bool addBracketSupport(int x, int y, const graph::ScaffoldSupportParam& param, bool preview);
    bool removeBracketSupport(int x, int y);
    bool clearBracketSupport();

    // Drain holes.
    bool addHole(int x, int y, const graph::HoleParam& param, bool preview);
    bool removeHole(int x, int y);
    bool removePickedHoles();
    // The holes of the models of every bracket level; false without holes.
    bool removeModelHoles(bool undoable);
    bool resetPreviewedHole();

    // Cut plane: these send their signals whenever the edit is not refused.
    bool addCutPlane(graph::CutPlaneType type);
    // The four values are passed on as the edit manager reads them.
    bool addCutPlane(float a, float b, float c, float d);
    bool setCutPlaneDist(float distance);
    // The distance of the plane from the origin along its normal.
    float getCutPlaneDist();
    // False when there is no cut plane to drag.
    bool beginDragCutPlane(float x, float y);
    bool dragCutPlane(float x, float y);
    bool endDragCutPlane();
    bool removeCutPlane();

    // The name the save dialog offers: the project's, or for a new project
    // the older-format project opened, else the last model file loaded.
    QString getSceneName();
    // Picks (or unpicks) the first model of that exact name whose state
    // differs, as the file list does; at most one model changes.
    void toggleModel(QString name, bool picked);

    // ---- Long operations, called on the task thread ----
    // They read the scene and only build new objects; on success the result
    // comes back through a queued `_` signal whose slot puts it into the
    // scene on the GUI thread. Results are the managers': 0 success, 2 out
    // of memory, other values other failures; a failure changes nothing.
    // Progress goes to `callback` with `context`, on the calling thread.
    using Progress = void (*)(int percent, void* context);
    // `report`, when given, says why the file failed, or what a file that
    // loaded only in part lacks.
    int loadModel(const QString& path, Progress callback, void* context, zqmesh::LoadReport* report = nullptr);
    // A print file shown as the preview model.
    int loadGcode(const QString& path, Progress callback, void* context);
    // A sliced-layer file, for the sliced-file viewer (`_zlgLoaded`).
    int loadZlg(const QString& path, Progress callback, void* context);
    int loadProj(const QString& path, Progress callback, void* context);
    // A relief model made from a picture, loaded as a model file would be.
    int loadAnaglyphImage(const QImage& image, const QString& name, const graph::AnaglyphParam& param);
    int repairModel(const graph::ModelPtrs& models, Progress callback, void* context);
    // Every model of every bracket level with the plates and columns, in
    // the path's format (STL binary); supports go with them unless the
    // support type in use leaves them out.
    bool saveModel(const QString& path, Progress callback, void* context);
    // The project file at `path`, with `image` as its picture.
    bool saveProj(const QString& path, const QImage& image, Progress callback, void* context);
    // Under the current project name; a clean scene is not written.
    bool saveProj(const QImage& image, Progress callback, void* context);
    // Slices the models for support editing; nothing is sent.
    int prepareSupport(Progress callback, void* context, const support::SupportParam& param);
    int generateSupport(const graph::ModelPtrs& models, const support::SupportParam& param, Progress callback,
                        void* context);
    // Drills the models' drain holes out of them.
    int splitModelHole(const graph::ModelPtrs& models, Progress callback, void* context);
    // A plane that cuts none of the models clears the picks instead, on the
    // GUI thread.
    int cutPickedModel(const graph::ModelPtrs& models, bool keepPartsPos, Progress callback, void* context);
    // Hollows the models.
    int extractShellModel(const graph::ModelPtrs& models, const support::SimpleHollowParam& param,
                          Progress callback, void* context);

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
    void _supportGenerated(graph::SupportPtrs idList, graph::ModelPtrs models, graph::UnsupportedMarks left);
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
    // Editing slots for menu actions: refused edits do nothing.
    // Clears the scene for a new project.
    void newProj();
    void centerPickedModel();
    void deletePickedModel();
    void deletePickedSupport();
    void duplicatePickedModel();
    void maximizePickedModel();
    // The picked models onto the plate together, or each by itself.
    void onPlatformPickedModel();
    void onPlatformPickedModelInd();
    void pickAll();
    void redoEdit();
    // Every model back to the default colour.
    void resetModelExtruder();
    void resetPickedModelExtruder();
    void resetPickedModelPos();
    void resetPickedModelRotation();
    void resetPickedModelSize();
    void undoEdit();

private slots:
    // The results of the long operations put into the scene.
    void onCutModel(graph::ModelPtrs idList, graph::ModelPtrs retList);
    void onExtractShellModel(graph::ModelPtrs idList, graph::ModelPtrs retList);
    void onModelHoleSplited(graph::ModelPtrs idList, std::vector<graph::ModelPtrs> newIdList);
    void onLoadGcode(graph::GcodeId id);
    void onLoadModel(graph::ModelPtrs idList);
    void onLoadProject(graph::ProjectPtr ptr);
    void onRepairModel(graph::ModelPtrs idList);
    void onSupportGenerated(graph::SupportPtrs idList, graph::ModelPtrs models, graph::UnsupportedMarks left);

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
    int m_lastUnsupportedCnt = 0;
    std::unique_ptr<graph::SceneManager> m_sceneMgr;
    std::unique_ptr<graph::MaterialManager> m_materialMgr;
    std::unique_ptr<graph::ModelManager> m_modelMgr;
    std::unique_ptr<graph::ProjectManager> m_projectMgr;
    std::unique_ptr<graph::EditManager> m_editMgr;
    // Held by the long operations; the edits of the GUI thread wait for nothing.
    SceneGate m_gate;
};

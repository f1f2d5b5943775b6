#pragma once

// The state of the interface that several windows share: the UI mode, the
// sub-mode of each tool, the chosen machine, the font size class and the
// keep-parts option of cutting. Windows change it through the setters and
// follow it through the signals. Every setter does nothing when the value is
// unchanged; otherwise it stores the value and emits its signal last, with
// the object that caused the change, so a window can ignore its own changes.
// The setters also put the scene (GraphMgr) into the matching render mode,
// dragging mode and highlighting, once the 3D view has made the scene.
// GUI thread only; windows may read the members directly.

#include <QObject>

#include "DataMgr.h"
#include "MachineId.h"
#include "Singleton.h"
#include "TaskPrepareSupport.h"

enum UiMode : int {
    UM_EDIT_MODEL = 0,
    UM_PREVIEW = 1,       // a sliced file
    UM_SUPPORT = 2,
    UM_MAKE_HOLE = 3,     // drain holes
    UM_BRACKET = 4,       // multi-stacking: bracket levels
    UM_VAR_LAYER_HEIGHT = 5,
};

enum ModelEditMode : int {
    MEM_MOVE = 0,
    MEM_ROTATE = 1,
    MEM_SCALE = 2,
    MEM_CUT = 3,
    MEM_NONE = 4,
    MEM_VIEW = 5,
};

enum ModelRotateMode : int {
    MRM_GIZMO = 0,
    MRM_SNAP = 1, // pick a face to lay on the platform
};

enum ModelRotateSelMode : int {
    MRSM_GROUP = 0,      // the picked models turn together
    MRSM_INDIVIDUAL = 1, // each about its own centre
};

enum ModelCutDir : int {
    MCD_FREE = 0, // plane drawn with the mouse
    MCD_X = 1,
    MCD_Y = 2,
    MCD_Z = 3,
};

enum SupportEditMode : int {
    SEM_ADD = 0,
    SEM_DELETE = 1,
    SEM_EDIT = 2,
    SEM_MODEL_SELECT = 3,
};

enum MakeHoleMode : int {
    MHM_ADD = 0,
    MHM_DELETE = 1,
};

enum BracketEditMode : int {
    BEM_ADD = 1,
    BEM_DELETE = 2,
};

enum FontSize : int {
    FS_SMALL = 0,
    FS_MIDDLE = 1,
    FS_LARGE = 2, // and any other value
};

constexpr int kFontPixelCount = 5;

// The five pixel sizes of a font size class, smallest first.
void initFontSize(FontSize size, int* out);

class UiStateMgr : public QObject, public Singleton<UiStateMgr> {
    Q_OBJECT
public:
    // Start values from the settings (font size class, machine) and the
    // machine table.
    UiStateMgr();

    bool m_cutKeepPartsPos = false;
    int m_fontPixels[kFontPixelCount] = {};
    FontSize m_fontSize = FS_SMALL;
    DMachineId m_machineId = DM_NONE;
    ModelEditMode m_modelEditMode = MEM_VIEW;
    ModelRotateMode m_modelRotateMode = MRM_GIZMO;
    ModelRotateSelMode m_modelRotateSelMode = MRSM_GROUP;
    ModelCutDir m_modelCutDir = MCD_FREE;
    SupportEditMode m_supportEditMode = SEM_ADD;
    MakeHoleMode m_makeHoleMode = MHM_ADD;
    BracketEditMode m_bracketEditMode = BEM_ADD;
    UiMode m_uiMode = UM_EDIT_MODEL;
    const DatMachine* m_machine = nullptr;
    // Readies the scene for supports each time the support mode is entered.
    TaskPrepareSupport m_taskPrepareSupport;

    void setUiMode(UiMode mode, QObject* sender);
    void setModelEditMode(ModelEditMode mode, QObject* sender);
    void setModelRotateMode(ModelRotateMode mode, QObject* sender);
    void setModelRotateSelMode(ModelRotateSelMode mode, QObject* sender);
    void setModelCutDir(ModelCutDir dir, QObject* sender);
    void setSupportEditMode(SupportEditMode mode, QObject* sender);
    void setMakeHoleMode(MakeHoleMode mode, QObject* sender);
    void setBracketEditMode(BracketEditMode mode, QObject* sender);
    // Writes the id into the settings' history at once and resizes the
    // scene's build frame; while a task runs (it may be reading the scene)
    // the frame follows when the task has stopped. An id the machine table
    // does not hold throws (std::runtime_error) with nothing changed.
    void setMachineId(DMachineId id, QObject* sender);
    // Not written to the settings (the preferences dialog does that). The
    // signal names this object as its source, whoever asked, so that every
    // window restyles itself.
    void setFontSize(FontSize size, QObject* sender);
    void setCutKeepPartsPos(bool keep, QObject* sender);

    // The scene's highlight type for a UI mode and support tool; the picked
    // supports stay only where a support tool works on them.
    void resetHighlightType(UiMode mode, SupportEditMode supportMode);

    UiMode getUiMode() const { return m_uiMode; }
    ModelEditMode getModelEditMode() const { return m_modelEditMode; }
    ModelRotateMode getModelRotateMode() const { return m_modelRotateMode; }
    ModelRotateSelMode getModelRotateSelMode() const { return m_modelRotateSelMode; }
    ModelCutDir getModelCutDir() const { return m_modelCutDir; }
    SupportEditMode getSupportEditMode() const { return m_supportEditMode; }
    MakeHoleMode getMakeHoleMode() const { return m_makeHoleMode; }
    BracketEditMode getBracketEditMode() const { return m_bracketEditMode; }
    DMachineId getMachineId() const { return m_machineId; }
    const DatMachine* getMachine() const { return m_machine; }
    FontSize getFontSize() const { return m_fontSize; }
    const int* getFontPixels() const { return m_fontPixels; }
    bool isCutKeepPartsPos() const { return m_cutKeepPartsPos; }

signals:
    void cutKeepPartsPosChanged(bool keepPos, QObject* source);
    void fontSizeChanged(int size, int* pixels, QObject* source);
    void machineIdChanged(int id, QObject* source);
    void modelEditModeChanged(int mode, QObject* source);
    void modelRotateModeChanged(int mode, QObject* source);
    void modelRotateSelModeChanged(int mode, QObject* source);
    void modelCutModeChanged(int mode, QObject* source);
    void supportEditModeChanged(int mode, QObject* source);
    void makeHoleModeChanged(int mode, QObject* source);
    void bracketEditModeChanged(int mode, QObject* source);
    void uiModeChanged(int mode, int lastMode, QObject* source);

private slots:
    void onTaskStoped();

private:
    void resizeFrame();

    bool m_frameWaits = false; // a machine change waits for the running task
};

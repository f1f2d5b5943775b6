#pragma once

// The transparent layer over the 3D view: the large picture buttons with a
// caption under each, and the tool panels of every UI mode. The main window
// puts it into the view's scene as a proxy widget as large as the view;
// clicks on its transparent background fall through to the view. On every
// UI mode change it rebuilds its layout for that mode and shows, hides,
// enables and disables its widgets; it also starts the automatic supports and
// the hole subtraction on the task thread.
//
// Members are built in their declaration order. Slots marked "later:" are
// pieces that do not exist yet; their layouts leave room for them.

#include <QLabel>
#include <initializer_list>
#include <QRect>
#include <QWidget>

#include "BracketOptDlg.h"
#include "EditMenu.h"
#include "HideHeightWgt.h"
#include "GinfoDlg.h"
#include "GlayerWgt.h"
#include "ImgPushBtn.h"
#include "LHeightColorWgt.h"
#include "LHeightEditWgt.h"
#include "MStatusDlg.h"
#include "MakeHoleMenu.h"
#include "MakeHoleOptDlg.h"
#include "StackLayerDlg.h"
#include "StackMenu.h"
#include "SupportMenu.h"
#include "SupportOptDlgDLP.h"
#include "TaskBase.h"

class QBoxLayout;
class QEvent;
class QSpacerItem;
class QVBoxLayout;
class TaskGenSupport;
class TaskSplitHole;

class OverlayMenu : public QWidget {
    Q_OBJECT
public:
    explicit OverlayMenu(QWidget* parent = nullptr);
    ~OverlayMenu() override;

    // One of each for the life of the program, made before main and living
    // on the task thread; never destroyed (the task thread may still run one
    // at process end).
    static TaskGenSupport* const s_supportTask;
    static TaskSplitHole* const s_splitHoleTask;

    // The printer status panel, for the status bar's button.
    MStatusDlg* mStatusDlg() { return &m_mStatusDlg; }
    // The edit menu's buttons and the top row of mode 0, in the coordinates
    // of the overlay's parent (for the first-run wizard).
    QRect getLeftBtnsRect() const;
    QRect getTopBtnsRect() const;

    void translate();

    // The layouts; clearLayout() empties the overlay's layout (the widgets stay).
    void setupLayout();
    void clearLayout();
    void setupNormalLayout();
    void setupGcodeLayout();
    void setupSupportLayout();
    void setupMakeHoleLayout();
    void setupMultiStackLayout();
    void setupLHeightLayout();
    QVBoxLayout* createBtnLblLayout(ImgPushBtn* btn, QLabel* lbl);

    // For the tests and the wizard: the buttons and their captions.
    ImgPushBtn* loadBtn() { return &m_loadBtn; }
    ImgPushBtn* supportBtn() { return &m_supportBtn; }
    ImgPushBtn* printBtn() { return &m_printBtn; }
    ImgPushBtn* supportOptBtn() { return &m_supportOptBtn; }
    ImgPushBtn* autoSupportBtn() { return &m_autoSupportBtn; }
    ImgPushBtn* clearSupportBtn() { return &m_clearSupportBtn; }
    ImgPushBtn* backBtn() { return &m_backBtn; }
    ImgPushBtn* holeOptBtn() { return &m_holeOptBtn; }
    ImgPushBtn* splitHoleBtn() { return &m_splitHoleBtn; }
    ImgPushBtn* clearHoleBtn() { return &m_clearHoleBtn; }
    ImgPushBtn* layerOpBtn() { return &m_layerOpBtn; }
    ImgPushBtn* bracketOptBtn() { return &m_bracketOptBtn; }
    ImgPushBtn* clearPostBtn() { return &m_clearPostBtn; }
    ImgPushBtn* addDelBtn() { return &m_addDelBtn; }
    ImgPushBtn* doneBtn() { return &m_doneBtn; }
    // The caption above which the button stands.
    QLabel* captionOf(const ImgPushBtn* btn);
    EditMenu* editMenu() { return &m_editMenu; }
    SupportMenu* supportMenu() { return &m_supportMenu; }
    MakeHoleMenu* makeHoleMenu() { return &m_makeHoleMenu; }
    StackMenu* stackMenu() { return &m_stackMenu; }
    BracketOptDlg* bracketOptDlg() { return &m_bracketOptDlg; }
    StackLayerDlg* stackLayerDlg() { return &m_stackLayerDlg; }
    HideHeightWgt* hideHeightWgt() { return &m_hideHeightWgt; }
    SupportOptDlgDLP* supportOptDlg() { return &m_supportOptDlg; }
    MakeHoleOptDlg* makeHoleOptDlg() { return &m_makeHoleOptDlg; }
    LHeightColorWgt* lHeightColorWgt() { return &m_lHeightColorWgt; }
    LHeightEditWgt* lHeightEditWgt() { return &m_lHeightEditWgt; }
    // Null outside UI modes 2 and 3.
    QSpacerItem* heightSpacer() const { return m_heightSpacer; }

signals:
    void printClicked();

public slots:
    void onAutoSupport();
    void onClearSupport();
    void onMakeHole();
    void onFontSizeChanged(int sizeClass, int* pixels);
    void onMachineIdChanged(int id);
    void onSupportEditModeChanged(int mode);
    void onSupportFinished(TaskBase* task);
    void onPickedModelChanged();
    void onHoleCntChanged();
    void onProjStateUpdated();
    void onUiModeChanged(int mode);
    void onTaskStarted(TaskBase* task);
    void onTaskStoped(TaskBase* task);

protected:
    // The captions take the lines their words need (fitWrappedLabels).
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void connectEvent();
    // Supports and Print by the mode and the scene.
    void updateModelBtns();
    // Auto Supports and Clear Supports by the mode, the picks and the support
    // edit mode given.
    void updateSupportBtns(int supportEditMode);
    // A button and its caption together.
    void setBtnEnabled(ImgPushBtn& btn, bool enabled);
    void setBtnVisible(ImgPushBtn& btn, bool visible);
    // A row of buttons with their captions, spacing 4 and a stretch at each
    // end; with `spacerWidth` >= 0 the height slider's spacer follows the
    // first stretch.
    QBoxLayout* newTopRow(std::initializer_list<ImgPushBtn*> btns, int spacerWidth = -1);
    // Modes 2 and 3: the top row and a left column of `menu`, beside the
    // height slider.
    void setupSliderLayout(std::initializer_list<ImgPushBtn*> btns, QWidget* menu);
    void addLowerRow(QWidget* menu);
    int heightSliderWidth() const;

    QVBoxLayout* m_layout = nullptr;

    QLabel m_loadLbl;
    ImgPushBtn m_loadBtn;
    QLabel m_supportLbl;
    ImgPushBtn m_supportBtn;
    QLabel m_printLbl;
    ImgPushBtn m_printBtn;
    EditMenu m_editMenu;
    QLabel m_supportOptLbl;
    ImgPushBtn m_supportOptBtn;
    QLabel m_autoSupportLbl;
    ImgPushBtn m_autoSupportBtn;
    QLabel m_clearSupportLbl;
    ImgPushBtn m_clearSupportBtn;
    QLabel m_backLbl;
    ImgPushBtn m_backBtn;
    SupportMenu m_supportMenu;
    HideHeightWgt m_hideHeightWgt;
    QSpacerItem* m_heightSpacer = nullptr;
    SupportOptDlgDLP m_supportOptDlg;
    QLabel m_holeOptLbl;
    ImgPushBtn m_holeOptBtn;
    QLabel m_splitHoleLbl;
    ImgPushBtn m_splitHoleBtn;
    QLabel m_clearHoleLbl;
    ImgPushBtn m_clearHoleBtn;
    MakeHoleMenu m_makeHoleMenu;
    MakeHoleOptDlg m_makeHoleOptDlg;
    GinfoDlg m_ginfoDlg;
    GlayerWgt m_glayerWgt;
    QLabel m_layerOpLbl;
    ImgPushBtn m_layerOpBtn;
    QLabel m_bracketOptLbl;
    ImgPushBtn m_bracketOptBtn;
    QLabel m_clearPostLbl;
    ImgPushBtn m_clearPostBtn;
    StackMenu m_stackMenu;
    BracketOptDlg m_bracketOptDlg;
    // Not modal: stays open beside the view while the user clicks columns.
    StackLayerDlg m_stackLayerDlg;
    QLabel m_addDelLbl;
    ImgPushBtn m_addDelBtn;
    QLabel m_doneLbl;
    ImgPushBtn m_doneBtn;
    LHeightColorWgt m_lHeightColorWgt;
    LHeightEditWgt m_lHeightEditWgt;
    MStatusDlg m_mStatusDlg;
};

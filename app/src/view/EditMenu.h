#pragma once

// The column of tool buttons at the left of the 3D view in model editing:
// View, Move, Rotate, Scale and Cut. The checked button sets the model edit
// mode, which decides what a drag in the view does; a second click on it
// opens its panel beside the column, a third (or the panel's close button)
// closes it. The menu keeps the buttons' enabled states in line with the
// scene and falls back to View while a task runs, selecting the tool of
// before once the task has stopped.
//
// Members are built in their declaration order; "later:" marks a piece that
// does not exist yet.

#include <QLabel>
#include <QRect>
#include <QWidget>

#include "CutDlg.h"
#include "ExpandBtnGrp.h"
#include "ImgExpandBtn.h"
#include "MoveDlg.h"
#include "RotateDlg.h"
#include "ScaleDlg.h"
#include "ViewDlg.h"

class EditDlg;
class QEvent;
class QSpacerItem;
class QVBoxLayout;

class EditMenu : public QWidget {
    Q_OBJECT
public:
    EditMenu();
    ~EditMenu() override;

    // The buttons and their captions, in the coordinates of the menu's parent.
    QRect getBtnsRect() const;
    // Empties the panel column; the panels stay.
    void clearDlgLayout();
    void translate();

    ImgExpandBtn* viewBtn() { return &m_viewBtn; }
    ImgExpandBtn* moveBtn() { return &m_moveBtn; }
    ImgExpandBtn* rotateBtn() { return &m_rotateBtn; }
    ImgExpandBtn* scaleBtn() { return &m_scaleBtn; }
    ImgExpandBtn* cutBtn() { return &m_cutBtn; }
    QLabel* captionOf(const ImgExpandBtn* btn);
    ViewDlg* viewDlg() { return &m_viewDlg; }
    MoveDlg* moveDlg() { return &m_moveDlg; }
    RotateDlg* rotateDlg() { return &m_rotateDlg; }
    ScaleDlg* scaleDlg() { return &m_scaleDlg; }
    CutDlg* cutDlg() { return &m_cutDlg; }
    // The panel of a button; null while that panel does not exist yet.
    EditDlg* panelOf(const ImgExpandBtn* btn);
    // The panel the column holds, or null.
    EditDlg* openPanel() const;

public slots:
    void onChangeMode(bool checked);
    void onDlgAccept();
    void onExpandView(bool expanded);
    void onExpandMove(bool expanded);
    void onExpandRotate(bool expanded);
    void onExpandScale(bool expanded);
    void onExpandCut(bool expanded);
    void onFontSizeChanged(int sizeClass);
    void onModeBeChanged(int mode, QObject* source);
    void onTaskStarted();
    void onTaskStoped();
    void onUiModeChanged(int mode, int oldMode);
    void updateEditEnableState();

protected:
    void changeEvent(QEvent* event) override;

private:
    // One tool: its button, caption, left spacer, panel, model edit mode and
    // the stretches around its panel in the column.
    struct Tool {
        ImgExpandBtn* btn;
        QLabel* lbl;
        QSpacerItem** spacer;
        EditDlg* dlg;
        int mode;
        int stretchBefore;
        int stretchAfter;
    };
    Tool* toolOf(const QObject* btnOrDlg);
    Tool* toolOfMode(int mode);
    int checkedMode();
    void expand(Tool& tool, bool expanded);
    void setupLayout();
    void connectEvent();

    QVBoxLayout* m_btnLayout = nullptr;
    ImgExpandBtn m_viewBtn;
    QLabel m_viewLbl;
    QSpacerItem* m_viewSpacer = nullptr;
    ImgExpandBtn m_moveBtn;
    QLabel m_moveLbl;
    QSpacerItem* m_moveSpacer = nullptr;
    ImgExpandBtn m_rotateBtn;
    QLabel m_rotateLbl;
    QSpacerItem* m_rotateSpacer = nullptr;
    ImgExpandBtn m_scaleBtn;
    QLabel m_scaleLbl;
    QSpacerItem* m_scaleSpacer = nullptr;
    ImgExpandBtn m_cutBtn;
    QLabel m_cutLbl;
    QSpacerItem* m_cutSpacer = nullptr;
    ExpandBtnGrp m_btnGrp;
    ViewDlg m_viewDlg;
    MoveDlg m_moveDlg;
    RotateDlg m_rotateDlg;
    ScaleDlg m_scaleDlg;
    CutDlg m_cutDlg;
    QVBoxLayout* m_dlgLayout = nullptr;
    int m_lastEditMode = 5;
    std::vector<Tool> m_tools;
};

#pragma once

// The slicing settings the user can change before a slice: what happens
// after it (preview, print), the material, the layer height and, behind
// "More Options >>", exposure, raft, size adjustment, infill and support
// spacing. The values of a built-in resin live in the machine's stored copy
// of its solution list, those of a user material in its profile file; the
// choice itself is the machine's "slice%1" record. Nothing is stored before
// saveConfig(), except new and removed user materials, which are written at
// once. Lives inside the slice dialog.

#include <QWidget>

#include "DataMgr.h"
#include "SlicePrefDLP.h"

namespace engine {
struct SliceProfile;
}

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTabWidget;

class SliceCfgWgtDLP : public QWidget {
    Q_OBJECT
public:
    SliceCfgWgtDLP();

    // Load the current machine's stored choice; `changed` tells whether what
    // is shown differs from what is stored.
    void loadConfig(bool& changed);
    // The same after a machine change while the panel is shown: the two
    // action boxes keep their states.
    void reLoadConfig(bool& changed);
    void saveConfig();
    // Writes the panel's values into the request, with the tallest support
    // tip of the scene (none without a scene).
    void getProfile(engine::SliceProfile& profile);
    // The same with the support tip height given.
    void getProfile(engine::SliceProfile& profile, float supportTipTopHeight);
    void getAction(bool& preview, bool& print) const;
    void getPref(SlicePrefDLP& pref) const;
    void loadPref(const SlicePrefDLP& pref);
    // The current material's whole solution list with the shown values at
    // the current height: the contents of a new user material.
    void getNewSln(DatDLPSln& sln) const;
    // Rebuilds the material list and selects (id, name), or the first item.
    void resetMaterialCmb(int materialId, const QString& name);

    void adjustSize();
    void adjustCombo();
    void translate();

    // Top and bottom solid layer count: shell thickness over layer height,
    // rounded up, a quotient within float noise of a whole number taken as
    // that number (1.2 mm at 0.04 mm is 30 layers, not 31).
    static int solidLayerCount(float shellThickness, float layerHeight);

signals:
    void configChanged();
    void moreToggled();
    void setNeedResize();

public slots:
    void onFontSizeChanged(int size);
    void onLoadDefault();
    void onPrintChanged();
    void onMachineIdChanged();
    void onMaterialChanged();
    void onHeightChanged();
    void onSaveAsNewMat();
    void onShowMore(bool show);
    void onRemoveMat();
    void onRaftModeChanged();
    void onRaftShapeChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupLayout();
    void connectEvent();
    void showPrintBox();
    int currentMaterialId() const;
    QString currentMaterialName() const;
    // The solution list of the current material: a user profile's, or the
    // built-in one; empty when the profile is gone.
    QVector<SlicePrefDLP> currentSolutions() const;
    // Loads the values of the current material at the current height.
    void loadCurrentPref();
    // Selects the stored height index, or the first height when the index
    // lies outside the current list (an edited file, a shorter list).
    void selectHeight(int index);
    float layerHeight() const;

    QLabel* m_actionLbl;
    QCheckBox* m_previewChk;
    QCheckBox* m_printChk;
    QLabel* m_materialLbl;
    QComboBox* m_materialCmb;
    QLabel* m_operationLbl;
    QPushButton* m_saveAsNewBtn;
    QPushButton* m_removeBtn;
    QLabel* m_heightLbl;
    QComboBox* m_heightCmb;
    QDoubleSpinBox* m_customHeightSpb;
    QPushButton* m_moreBtn;
    QTabWidget* m_tabWgt;
    QPushButton* m_defaultBtn;

    QWidget* m_exposurePage;
    QLabel* m_baseTimeLbl;
    QDoubleSpinBox* m_baseTimeSpb;
    QLabel* m_attachTimeLbl;
    QDoubleSpinBox* m_attachTimeSpb;
    QLabel* m_attachLayerLbl;
    QDoubleSpinBox* m_attachLayerSpb;
    QLabel* m_gradualLbl;
    QDoubleSpinBox* m_gradualSpb;

    QWidget* m_raftPage;
    QLabel* m_raftModeLbl;
    QComboBox* m_raftModeCmb;
    QLabel* m_raftShapeLbl;
    QComboBox* m_raftShapeCmb;
    QLabel* m_raftThicknessLbl;
    QDoubleSpinBox* m_raftThicknessSpb;
    QLabel* m_raftMarginLbl;
    QDoubleSpinBox* m_raftMarginSpb;

    QWidget* m_sizePage;
    QLabel* m_xAdjustLbl;
    QDoubleSpinBox* m_xAdjustSpb;
    QLabel* m_yAdjustLbl;
    QDoubleSpinBox* m_yAdjustSpb;
    QLabel* m_compensationLbl;
    QDoubleSpinBox* m_compensationSpb;

    QWidget* m_infillPage;
    QLabel* m_densityLbl;
    QDoubleSpinBox* m_densitySpb;
    QLabel* m_shellLbl;
    QDoubleSpinBox* m_shellSpb;
    QLabel* m_fillThicknessLbl;
    QDoubleSpinBox* m_fillThicknessSpb;
    QLabel* m_hollowLbl;
    QComboBox* m_hollowCmb;

    QWidget* m_othersPage;
    QLabel* m_supportSpaceLbl;
    QDoubleSpinBox* m_supportSpaceSpb;

    bool m_firstLoad = false;
};

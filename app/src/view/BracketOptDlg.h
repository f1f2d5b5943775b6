#pragma once

// "Brackets Options": the platform and column values of the multi-level
// mode (settings group "bracket"), and the scene's preview platform kept in
// step with them. Each exec() shows the stored values, the height taken from
// the preview platform when there is one; OK stores them and updates the
// preview platform; "Restore Defaults" only fills the fields. The preview
// platform is made when the multi-level mode is first entered or at the
// first OK, never merely because the dialog exists.

#include "ConfigDlg.h"
#include "DataMgr.h"
#include "ScaffoldPlane.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QTabWidget;

class BracketOptDlg : public ConfigDlg {
    Q_OBJECT
public:
    explicit BracketOptDlg(QWidget* parent = nullptr);

    // The platform record of a bracket level built from these values.
    static graph::ScaffoldPlaneParam platformOf(const CfgBracket& values);

public slots:
    int exec() override;
    void onOk();
    void onSetDef();
    void onFontSizeChanged(int size);
    // Creates or updates the scene's preview platform from the stored values.
    void updateBracketOption();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void translate();
    void setupLayout();
    void connectEvent();
    void loadFields(const CfgBracket& values);
    void onUiModeChanged(int mode);

    QTabWidget* m_tabWgt;
    QWidget* m_platformPage;
    QWidget* m_postPage;
    QLabel* m_heightLbl;
    QDoubleSpinBox* m_heightSpin;
    QLabel* m_thicknessLbl;
    QDoubleSpinBox* m_thicknessSpin;
    QLabel* m_shapeLbl;
    QComboBox* m_shapeCmb;
    QLabel* m_postLbl;
    QDoubleSpinBox* m_postSpin;
    QLabel* m_topDiameterLbl;
    QDoubleSpinBox* m_topDiameterSpin;
    QLabel* m_topHeightLbl;
    QDoubleSpinBox* m_topHeightSpin;
    QLabel* m_bottomDiameterLbl;
    QDoubleSpinBox* m_bottomDiameterSpin;
    QLabel* m_bottomHeightLbl;
    QDoubleSpinBox* m_bottomHeightSpin;
};

#pragma once

// The Rotate tool's panel "Set Rotation": the fields hold the rotation typed
// since the last reload (any rotation by other means, or a new pick, sets
// them to 0), not the models' orientation; each change turns the picked
// models by the difference. Step buttons turn by 45 degrees without touching
// the fields. A picked contour stack may only be flipped about x and y:
// those fields and "Surface to Platform" go off and the x and y steps turn
// by 180 degrees.

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

#include "EditDlg.h"

class QBoxLayout;

class RotateDlg : public EditDlg {
    Q_OBJECT
public:
    RotateDlg();

    void translate();

    QDoubleSpinBox* xSpin() { return &m_xSpin; }
    QDoubleSpinBox* ySpin() { return &m_ySpin; }
    QDoubleSpinBox* zSpin() { return &m_zSpin; }
    QPushButton* xPlusBtn() { return &m_xPlusBtn; }
    QPushButton* xMinusBtn() { return &m_xMinusBtn; }
    QPushButton* yPlusBtn() { return &m_yPlusBtn; }
    QPushButton* yMinusBtn() { return &m_yMinusBtn; }
    QPushButton* zPlusBtn() { return &m_zPlusBtn; }
    QPushButton* zMinusBtn() { return &m_zMinusBtn; }
    QCheckBox* individualChk() { return &m_individualChk; }
    QCheckBox* snapChk() { return &m_snapChk; }

public slots:
    void onFontSizeChanged(int sizeClass, int* pixels);
    void onModelUpdated();
    void onPickedModelChanged();
    void onRotateX();
    void onRotateY();
    void onRotateZ();
    void onSnapChanged(int state);
    void onIndividualChanged(int state);

protected:
    void changeEvent(QEvent* event) override;

private:
    QBoxLayout* createLblBtn2SpinLayout(QPushButton* plus, QPushButton* minus, QDoubleSpinBox* spin, QLabel* lbl);
    // One axis: a step button or the field (sender), the axis, the step in
    // degrees and the angle of the field already applied.
    void rotateAxis(QObject* sender, QPushButton& plus, QPushButton& minus, QDoubleSpinBox& spin, float& last,
                    float ax, float ay, float az, float step);
    void setStepTexts(int degrees);

    QLabel m_xLbl;
    QPushButton m_xPlusBtn;
    QPushButton m_xMinusBtn;
    QDoubleSpinBox m_xSpin;
    QLabel m_yLbl;
    QPushButton m_yPlusBtn;
    QPushButton m_yMinusBtn;
    QDoubleSpinBox m_ySpin;
    QLabel m_zLbl;
    QPushButton m_zPlusBtn;
    QPushButton m_zMinusBtn;
    QDoubleSpinBox m_zSpin;
    QLabel m_wLbl;
    QCheckBox m_individualChk;
    QCheckBox m_snapChk;
    float m_lastX = 0;
    float m_lastY = 0;
    float m_lastZ = 0;
    bool m_updating = false;
    // The second check box row's invisible indent.
    QLabel m_wLbl2;
};

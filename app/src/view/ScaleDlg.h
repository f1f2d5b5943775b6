#pragma once

// The Scale tool's panel "Set Dimensions": the size of the picked models'
// box in millimetres and the scale applied since the last reload in percent.
// A size or percent typed scales the models by its ratio, on all three axes
// with "Uniform Scaling", else on that axis only. The unit button scales by
// 25.4 for models drawn in inches (and back); "Maximun" fits them to the
// build volume.

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

#include "EditDlg.h"

class QBoxLayout;

class ScaleDlg : public EditDlg {
    Q_OBJECT
public:
    ScaleDlg();

    void translate();

    QDoubleSpinBox* xSizeSpin() { return &m_xSizeSpin; }
    QDoubleSpinBox* ySizeSpin() { return &m_ySizeSpin; }
    QDoubleSpinBox* zSizeSpin() { return &m_zSizeSpin; }
    QDoubleSpinBox* xPctSpin() { return &m_xPctSpin; }
    QDoubleSpinBox* yPctSpin() { return &m_yPctSpin; }
    QDoubleSpinBox* zPctSpin() { return &m_zPctSpin; }
    QCheckBox* uniformChk() { return &m_uniformChk; }
    QPushButton* inchBtn() { return &m_inchBtn; }
    QPushButton* maxBtn() { return &m_maxBtn; }

public slots:
    void onFontSizeChanged(int sizeClass, int* pixels);
    void onInchMM();
    void onModelUpdated();
    void onScaleX();
    void onScaleY();
    void onScaleZ();
    void onUiModeChanged(int mode, int oldMode);

protected:
    void changeEvent(QEvent* event) override;

private:
    QBoxLayout* createLblSpin2Layout(QDoubleSpinBox* size, QDoubleSpinBox* pct, QLabel* lbl);
    void updateSpinVal();
    // One axis (0 x, 1 y, 2 z) changed through its size or percent field.
    void scaleAxis(int axis, QObject* sender, QDoubleSpinBox& size, QDoubleSpinBox& pct, float& pctNow);

    QLabel m_xLbl;
    QDoubleSpinBox m_xSizeSpin;
    QDoubleSpinBox m_xPctSpin;
    QLabel m_yLbl;
    QDoubleSpinBox m_ySizeSpin;
    QDoubleSpinBox m_yPctSpin;
    QLabel m_zLbl;
    QDoubleSpinBox m_zSizeSpin;
    QDoubleSpinBox m_zPctSpin;
    QLabel m_wLbl;
    QCheckBox m_uniformChk;
    QPushButton m_inchBtn;
    QPushButton m_maxBtn;
    float m_xPct = 0;
    float m_yPct = 0;
    float m_zPct = 0;
    bool m_inchToMm = true;
    bool m_updating = false;
};

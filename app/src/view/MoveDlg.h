#pragma once

// The Move tool's panel "Set Position": the position of the picked models
// (centre of their box in x and y, its bottom in z) in millimetres. A value
// typed moves them by the difference; the buttons put them on the platform
// (together or each on its own) or in the middle of the plate. The z field
// is off while the picked models stand on supports.

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

#include "EditDlg.h"

class QBoxLayout;

class MoveDlg : public EditDlg {
    Q_OBJECT
public:
    MoveDlg();

    void translate();

    QDoubleSpinBox* xSpin() { return &m_xSpin; }
    QDoubleSpinBox* ySpin() { return &m_ySpin; }
    QDoubleSpinBox* zSpin() { return &m_zSpin; }
    QPushButton* platformIndBtn() { return &m_platformIndBtn; }
    QPushButton* platformBtn() { return &m_platformBtn; }
    QPushButton* centerBtn() { return &m_centerBtn; }

public slots:
    void onFontSizeChanged(int sizeClass, int* pixels);
    void onModelUpdated();
    void onMoveX();
    void onMoveY();
    void onMoveZ();
    void onUiModeChanged(int mode, int oldMode);
    void onUpdatedZSpin();

protected:
    void changeEvent(QEvent* event) override;

private:
    QBoxLayout* createLblSpinLayout(QDoubleSpinBox* spin, QLabel* lbl);
    // Moves the picked models along one axis (0 x, 1 y, 2 z) to the field's value.
    void moveAxis(int axis, const QDoubleSpinBox& spin);

    QLabel m_xLbl;
    QDoubleSpinBox m_xSpin;
    QLabel m_yLbl;
    QDoubleSpinBox m_ySpin;
    QLabel m_zLbl;
    QDoubleSpinBox m_zSpin;
    QPushButton m_platformIndBtn;
    QPushButton m_platformBtn;
    QPushButton m_centerBtn;
    bool m_updating = false;
};

#pragma once

// The edit menu's Cut panel ("Set Cut Plane"): the plane's direction (drawn
// with the mouse or along an axis through the picked models' centre), its
// position along its normal, and whether the parts stay where the model was.
// "Start Cut" hands over to CutDlgMgr. The plane shows only while the Cut
// tool is chosen and models are picked.

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>

#include <vector>

#include "EditDlg.h"

class CutDlg : public EditDlg {
    Q_OBJECT
public:
    CutDlg();

    void translate();
    // Places the plane for a direction (0 drawn with the mouse, 1 to 3 the
    // x, y and z axes); with 0 there is none until the user draws one.
    void resetCutDir(int dir);

    QComboBox* dirCombo() { return &m_dirCombo; }
    QDoubleSpinBox* posSpin() { return &m_posSpin; }
    QCheckBox* keepChk() { return &m_keepChk; }

public slots:
    void onFontSizeChanged(int sizeClass, int* pixels);
    // The widths once the labels carry their new font.
    void _onFontSizeChanged(int sizeClass, int pixel);
    void onCutPosChanged();
    void onCutDirChanged();
    void onCutPosUpdated();
    void onKeepPartsPosChanged();
    void onPickedModelChanged();
    void onModelEditModeChanged(int mode);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupLayout();
    void connectEvent();
    int currentDir() const;

    QLabel m_dirLbl;
    QComboBox m_dirCombo;
    QLabel m_posLbl;
    QDoubleSpinBox m_posSpin;
    QCheckBox m_keepChk;
    // Set while the panel itself moves the plane: the echo is not shown back.
    bool m_settingPos = false;
    // The picks the plane was placed for (compared only): a press on a model
    // already picked reports a pick too, and must not move the plane back.
    std::vector<const void*> m_placedFor;
};

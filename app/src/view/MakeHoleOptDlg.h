#pragma once

// The options of the drain holes still to be added: shape, sizes, depth and
// the direction they are restricted to. Each exec() shows the stored
// "makeHole" settings; OK writes them at once, Cancel forgets the edits.
// Holes already placed keep their own values.

#include "ConfigDlg.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;

class MakeHoleOptDlg : public ConfigDlg {
public:
    explicit MakeHoleOptDlg(QWidget* parent = nullptr);

    int exec() override;
    void translate();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupLayout();
    void connectEvent();
    void onOk();
    void onHoleShapeChanged(int index);
    void onFontSizeChanged(int size);

    QLabel* m_shapeLbl;
    QComboBox* m_shapeBox;
    QLabel* m_sizeLbl;
    QDoubleSpinBox* m_sizeBox;
    QLabel* m_bottomLbl;
    QDoubleSpinBox* m_bottomBox;
    QLabel* m_depthLbl;
    QDoubleSpinBox* m_depthBox;
    QLabel* m_directionLbl;
    QComboBox* m_directionBox;
};

#pragma once

// Arranges every model on the build plate: the space between models and
// whether taller models go to the middle. Each exec() shows the stored
// values; OK arranges and keeps both values for the next write of the
// window history.

#include "ConfigDlg.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;

class AutoLayoutDlg : public ConfigDlg {
public:
    explicit AutoLayoutDlg(QWidget* parent = nullptr);

    void translate();
    int exec() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void connectEvent();
    void onFontSizeChanged(int size);
    void onOk();

    QLabel* m_spaceLbl;
    QDoubleSpinBox* m_spaceBox;
    QLabel* m_middleLbl;
    QCheckBox* m_middleBox;
};

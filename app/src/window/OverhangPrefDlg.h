#pragma once

// The angle from which model surfaces count as steep overhangs in the 3D
// view's overhang colouring, stored as "overhangThresh" in "general_". The
// stored angle reaches the scene as the dialog is built, before it ever
// opens; OK recolours the view at once.

#include "ConfigDlg.h"

class QDoubleSpinBox;
class QLabel;

class OverhangPrefDlg : public ConfigDlg {
public:
    explicit OverhangPrefDlg(QWidget* parent);

    int exec() override;
    void translate();

protected:
    void changeEvent(QEvent* event) override;

private:
    void onOk();
    void onFontSizeChanged(int size);

    QLabel* m_threshLbl;
    QDoubleSpinBox* m_threshSpin;
};

#pragma once

// The hollowing settings: wall thickness and the precision of the inner
// surface, stored in the "extractShell" group. Each exec() shows the stored
// values, so Cancel discards any edit; OK stores them and accepts, which
// ExtractShellDlgMgr follows with the hollowing itself.

#include "ConfigDlg.h"

class QDoubleSpinBox;
class QLabel;

class ExtractShellDlg : public ConfigDlg {
public:
    explicit ExtractShellDlg(QWidget* parent);

    int exec() override;
    void translate();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupLayout();
    void connectEvent();
    void onOk();
    void onShellThicknessChanged(double thickness);
    void onFontSizeChanged(int size);

    QLabel* m_thicknessLbl;
    QDoubleSpinBox* m_thicknessSpin;
    QLabel* m_precisionLbl;
    QDoubleSpinBox* m_precisionSpin;
};

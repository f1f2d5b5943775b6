#pragma once

// The slice dialog ("Print"): the slice settings panel over OK, Cancel and
// "Save Configuration". OK checks the plate (off the platform, too high with
// the raft, too large after the size adjustment), builds the slicing
// request, asks for the output file and starts the slice; a refused question
// or a cancelled file name keeps the dialog open. Only "Save Configuration"
// stores the panel's settings.

#include "ConfigDlg.h"
#include "SliceCfgWgtDLP.h"

class SliceDlgDLP : public ConfigDlg {
    Q_OBJECT
public:
    explicit SliceDlgDLP(QWidget* parent = nullptr);

    // The panel's sizes, then the dialog's.
    void adjustSize();

    SliceCfgWgtDLP* cfgWgt() { return &m_cfgWgt; }
    // The output path chosen at the last OK.
    const QString& saveName() const { return m_saveName; }

public slots:
    // Loads the stored settings into the panel, then runs modally.
    int exec() override;
    void onApply();
    void onConfigChanged();
    void onMachineIdChanged();
    void onOk();
    void onMoreToggled();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    SliceCfgWgtDLP m_cfgWgt;
    QString m_saveName;
    bool m_needResize = true;
};

#pragma once

// The base of the dialogs that edit settings: a TitleDlg whose content widget
// holds the subclass's controls, over a row of "OK", "Cancel" and "Save
// Configuration". The buttons are left unconnected: each subclass connects
// the ones it uses and hides the others. After a language change the sizes
// are recomputed at the next show.

#include "TitleDlg.h"

class QPushButton;

class ConfigDlg : public TitleDlg {
public:
    explicit ConfigDlg(QWidget* parent = nullptr);

    // The button texts; each subclass has its own translate() for its texts.
    void translate();
    // The content widget's size, then the dialog's.
    void adjustSize();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    QWidget* m_centerWgt;
    QPushButton* m_okBtn;
    QPushButton* m_cancelBtn;
    QPushButton* m_saveBtn;
    bool m_needAdjust = false;
};

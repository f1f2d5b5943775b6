#pragma once

// The warning shown before the main window when the graphics driver offers
// OpenGL older than 2.1, with a box to stop showing it.

#include "TitleDlg.h"

class QCheckBox;
class QLabel;
class QPushButton;

class OglExceptDlg : public TitleDlg {
public:
    explicit OglExceptDlg(QWidget* parent = nullptr);

    // Shows the warning only when it is enabled and OpenGL is older than 2.1;
    // a ticked box turns it off for good. Always 1.
    int exec() override;
    // The same, with the dialog built only when it shows (start-up).
    static void warnWhenNeeded();

private:
    QLabel* m_icon;
    QLabel* m_message;
    QCheckBox* m_checkBox;
    QPushButton* m_okBtn;
};

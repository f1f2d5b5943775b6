#pragma once

// The View tool's panel "Set View": six buttons that turn the camera to a
// side of the plate, and "Reset" for the home view. It never shows the hint.

#include <QPushButton>

#include "EditDlg.h"

class ViewDlg : public EditDlg {
public:
    ViewDlg();

    void translate();

    QPushButton* topBtn() { return &m_topBtn; }
    QPushButton* bottomBtn() { return &m_bottomBtn; }
    QPushButton* leftBtn() { return &m_leftBtn; }
    QPushButton* rightBtn() { return &m_rightBtn; }
    QPushButton* frontBtn() { return &m_frontBtn; }
    QPushButton* backBtn() { return &m_backBtn; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QPushButton m_topBtn;
    QPushButton m_bottomBtn;
    QPushButton m_leftBtn;
    QPushButton m_rightBtn;
    QPushButton m_frontBtn;
    QPushButton m_backBtn;
};

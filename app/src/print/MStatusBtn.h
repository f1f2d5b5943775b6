#pragma once

// The printer button of the status bar: it shows whether a printer is
// connected, is pressed in and enabled while one is, and shows or hides the
// printer status panel as it is pressed in or released. The panel also hides
// in the tool modes that need the room (supports, holes, layer heights).

#include <QPixmap>

#include "ImgPushBtn.h"

class MStatusBtn : public ImgPushBtn {
    Q_OBJECT
public:
    // `mStatusDlg`: the panel it shows and hides (not owned).
    explicit MStatusBtn(QWidget* mStatusDlg);

public slots:
    void onMachineIdChanged(int machineId);
    void onMStatusVisibleChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_mStatusDlg;
    QPixmap m_disconnectPix;
    QPixmap m_pressPix; // drawn while pressed in
};

#pragma once

// The printer status panel over the 3D view: the printer's state, the print
// progress and, while a print runs, pause, continue and abort. It reads the
// printer state cache and sends commands only through the printer thread's
// queue. The overlay places it; the status bar's printer button shows it.

#include "OverlayDlg.h"

class ImgPushBtn;
class QLabel;

class MStatusDlg : public OverlayDlg {
    Q_OBJECT
public:
    // Starts hidden. Makes the printer state cache (and so the printer
    // thread) when they do not exist yet.
    MStatusDlg();

    void translate();

    // The text of a printer state; "Busy" for a code outside the table.
    static QString stateText(int state);

public slots:
    void adjustSize();
    void onCtrlPrint();
    void onFontSizeChanged(int size);
    void onPrintInfoUpdated();
    void onStatusUpdated();

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* m_statusCaption;
    QLabel* m_statusText;
    QLabel* m_progressCaption;
    QLabel* m_progressText;
    QLabel* m_ctrlCaption;
    ImgPushBtn* m_pauseBtn;
    ImgPushBtn* m_continueBtn;
    ImgPushBtn* m_abortBtn;
};

#pragma once

// The dialog that connects the program to a printer: the connection kinds
// the current machine offers (USB, Wi-Fi, Ethernet), the USB printers found
// or an address and port, the last choices restored from the settings. It
// asks the printer thread for the connection and waits for the outcome: on
// success it closes, on failure it says so and stays open for another try.
// Built once with the main window and reused.

#include <QEventLoop>
#include <QTimer>

#include <vector>

#include "ComFact.h"
#include "TitleDlg.h"

class Ip4Edit;
class QComboBox;
class QLabel;
class QPushButton;

class ConnectDlg : public TitleDlg {
    Q_OBJECT
public:
    explicit ConnectDlg(QWidget* parent);

    void translate();
    void setupLayout();
    void connectEvent();
    // Aligns the labels and the buttons, then fits the dialog to its content.
    void adjustSize();

public slots:
    // Rescans, restores the last choices, then runs the dialog; Accepted
    // after a connection was set up.
    int exec() override;

private slots:
    void onConnect();
    void onConnectDone(bool succeed);
    void onFontSizeChanged(int size);
    void onMachineIdChanged(int machineId);
    void onModeChanged();
    void onScanUsb();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The data of the current connection kind: 0 USB (also with no kind at
    // all), 1 network.
    int currentMode() const;
    // Waits for the outcome of the request just made, painting on but
    // taking no input, at most as long as the printer thread's set-up can
    // last plus a margin; whether the printer is connected.
    bool waitForOutcome();

    QLabel* m_modeLbl;
    QComboBox* m_modeCmb;
    QPushButton* m_connectBtn;
    QLabel* m_targetLbl;
    QComboBox* m_usbCmb;
    QPushButton* m_scanBtn;
    std::vector<com::usb_dev> m_usbDevs; // index for index the items of m_usbCmb
    Ip4Edit* m_ipEdit;
    QEventLoop m_loop;

    QTimer m_waitBound;
    bool m_waiting = false;
    bool m_succeeded = false;
    // Outcomes still to come of requests whose wait ran out.
    int m_lateOutcomes = 0;
    int m_minWidth = 320; // by the font size class
};

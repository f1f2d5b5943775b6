#pragma once

// The information panel of the sliced-file preview: the loaded print file's
// estimated print time and resin, "Print" to send the file to the printer
// and "Back" to return to model editing. The overlay places it and shows it
// in the preview mode only; Escape does not close it.

#include <memory>

#include <QLabel>
#include <QPushButton>

#include "OverlayDlg.h"

class NoEscFilter;
class QEvent;

class GinfoDlg : public OverlayDlg {
    Q_OBJECT
public:
    GinfoDlg();
    ~GinfoDlg() override;

    void translate();

    // "45 Minutes" up to an hour, then "1 Hours 36 Minutes" (whole minutes
    // rounded); `minutes` as estimated.
    static QString timeText(float minutes);
    // "2.50 Millilitre".
    static QString materialText(float millilitres);
    // The printer kind the time is estimated for on a machine.
    static int printerTypeOf(int machineId);

    // For the tests.
    QLabel* timeLbl() { return &m_timeLbl; }
    QLabel* materialLbl() { return &m_materialLbl; }
    QPushButton* printBtn() { return &m_printBtn; }
    QPushButton* backBtn() { return &m_backBtn; }

public slots:
    void onBack();
    void onPrint();
    void onMachineIdChanged();
    void updateGcodeInfo();

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel m_timeCaption;
    QLabel m_timeLbl;
    QLabel m_materialCaption;
    QLabel m_materialLbl;
    QPushButton m_printBtn;
    QPushButton m_backBtn;
    std::unique_ptr<NoEscFilter> m_noEsc;
};

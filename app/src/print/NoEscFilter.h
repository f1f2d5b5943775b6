#pragma once

// Keeps Escape from closing a dialog that sits in the overlay as a panel:
// a closed panel would leave its UI mode without a way back.

#include <QObject>

class NoEscFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

#pragma once

// A transparent strip with a 12 x 12 size grip at its right end, for the
// bottom row of a frameless window that the user may resize.

#include <QDialog>

class QSizeGrip;

class GripBar : public QDialog {
public:
    explicit GripBar(QWidget* parent = nullptr);

private:
    QSizeGrip* m_grip;
};

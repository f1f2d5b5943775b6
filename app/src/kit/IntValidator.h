#pragma once

// An integer validator whose fix-up pulls a confirmed number outside the
// range to the nearest end (text that is no number reads as 0), so a layer
// field never ends on a layer that does not exist.

#include <QIntValidator>

class IntValidator : public QIntValidator {
public:
    IntValidator(int bottom, int top, QObject* parent = nullptr);

    void fixup(QString& input) const override;
};

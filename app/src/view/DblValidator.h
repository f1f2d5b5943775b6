#pragma once

// A number validator whose fix-up pulls a number outside the range to the
// nearer end and writes every number with the validator's decimals. The
// accepted range is widened by a hundredth of the last decimal on each side,
// so both ends written with those decimals are always acceptable.

#include <QDoubleValidator>

class DblValidator : public QDoubleValidator {
    Q_OBJECT
public:
    explicit DblValidator(QObject* parent = nullptr);

    void setRange(double bottom, double top, int decimals = 0) override;
    void fixup(QString& input) const override;

    double requestedBottom() const { return m_bottom; }
    double requestedTop() const { return m_top; }

private:
    double m_bottom = 0;
    double m_top = 0;
};

#pragma once

// The input check of an e-mail field: the text becomes its trimmed lower-case
// form as it is typed; a whole address is Acceptable, a beginning of one
// Intermediate, anything else Invalid.

#include <QValidator>

class EmailValidator : public QValidator {
public:
    explicit EmailValidator(QObject* parent = nullptr);

    void fixup(QString& input) const override;
    State validate(QString& input, int& pos) const override;
};

#pragma once

// Accepts only text that can be a file name on every system the files travel
// to: none of \ / : * ? " < > | and no NUL, within a byte limit in UTF-8. An
// edit that breaks either rule is refused outright (never Intermediate).

#include <QValidator>

class FileNameValidator : public QValidator {
public:
    FileNameValidator(int byteLimit, QObject* parent);

    State validate(QString& input, int& pos) const override;

    // The characters a file name may not hold.
    static bool isForbidden(QChar c);

private:
    int m_byteLimit;
};

/*
 * Checks a file name in two passes: its UTF-8 length against the byte limit, then each character
 * against the forbidden set.
 */
#include "FileNameValidator.h"

FileNameValidator::FileNameValidator(int byteLimit, QObject* parent) : QValidator(parent), m_byteLimit(byteLimit) {}

bool FileNameValidator::isForbidden(QChar c)
{
    static const QString kForbidden = QStringLiteral("\\/:*?\"<>|");
    // isNull catches the NUL character, which the literal set does not hold.
    return c.isNull() || kForbidden.contains(c);
}

QValidator::State FileNameValidator::validate(QString& input, int&) const
{
    // Counts bytes, not characters: with a limit of 10, "ééééé" is 10 bytes and passes, while
    // "éééééé" is 12 and is refused.
    if (input.toUtf8().size() > m_byteLimit)
        return Invalid;
    for (QChar c : input) {
        if (isForbidden(c))
            return Invalid;
    }
    return Acceptable;
}

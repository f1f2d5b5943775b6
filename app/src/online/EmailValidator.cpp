/*
 * Checks an e-mail field by matching its trimmed lower-case text against two anchored patterns: a
 * whole address, and any beginning of one.
 */
#include "EmailValidator.h"

#include <QRegularExpression>

EmailValidator::EmailValidator(QObject* parent) : QValidator(parent) {}

void EmailValidator::fixup(QString& input) const
{
    input = input.trimmed().toLower();
}

QValidator::State EmailValidator::validate(QString& input, int& pos) const
{
    fixup(input);
    // Trimming can shorten the text, so the cursor is clamped to the new length.
    pos = qMin(pos, int(input.size()));
    static const QRegularExpression whole(QStringLiteral("\\A(?:[a-z0-9._%+-]+@[a-z0-9.-]+\\.[a-z]{2,4})\\z"));
    static const QRegularExpression start(QStringLiteral("\\A(?:[a-z0-9._%+-]*@?[a-z0-9.-]*\\.?[a-z]*)\\z"));
    if (whole.match(input).hasMatch())
        return Acceptable;
    if (start.match(input).hasMatch())
        return Intermediate;
    return Invalid;
}

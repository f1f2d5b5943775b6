/*
 * Buffers incoming bytes and hands out complete SMTP replies. Text after the last LF stays in
 * m_input, and lines of a reply not yet ended stay in m_lines, both kept across calls.
 */
#include "SmtpReplyReader.h"

void SmtpReplyReader::clear()
{
    m_input.clear();
    m_lines.clear();
}

void SmtpReplyReader::feed(const QByteArray& bytes)
{
    m_input += bytes;
}

// Returns false when no whole line is left. The lines collected so far stay for a later call. For
// example, "250-SIZE" waits, and "250 OK" then returns code "250" with both lines.
bool SmtpReplyReader::next(QByteArray& code, QList<QByteArray>& lines,
                           const std::function<void(const QByteArray&)>& onLine)
{
    for (;;) {
        const int end = m_input.indexOf('\n');
        if (end < 0)
            return false;
        QByteArray line = m_input.left(end);
        m_input.remove(0, end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        if (onLine)
            onLine(line);
        m_lines.append(line);
        if (line.size() == 3 || (line.size() > 3 && line[3] == ' ')) {
            code = line.left(3);
            lines = m_lines;
            m_lines.clear();
            return true;
        }
    }
}

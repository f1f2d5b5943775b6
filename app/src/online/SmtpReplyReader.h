#pragma once

// Cuts the bytes a mail server sends into whole replies: lines ending in LF
// (a CR before it is dropped) are collected until a final line, which is the
// code alone ("250") or the code and a blank ("250 Ok"); continuation lines
// ("250-...") and any other lines belong to the reply being collected. Bytes
// may come in pieces of any size.

#include <QByteArray>
#include <QList>

#include <functional>

class SmtpReplyReader {
public:
    // A line longer than this without its end makes the input bad.
    static constexpr int kMaxLine = 64 * 1024;

    void clear();
    void feed(const QByteArray& bytes);
    // The next whole reply: its three-character code and its lines (without
    // line ends). `onLine` sees each line as it is taken.
    bool next(QByteArray& code, QList<QByteArray>& lines,
              const std::function<void(const QByteArray&)>& onLine = nullptr);
    // An unfinished line has grown past kMaxLine.
    bool overlong() const { return m_input.size() > kMaxLine; }

private:
    QByteArray m_input;        // bytes of a line not yet whole
    QList<QByteArray> m_lines; // lines of a reply not yet whole
};

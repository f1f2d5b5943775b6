#pragma once

// Catches what the process writes to standard output (printf, std::cout and
// Qt's messages that go there) while the object lives, as the program's log
// file would receive it.

#include <QByteArray>

namespace apptest {

class StdoutCapture {
public:
    StdoutCapture();
    ~StdoutCapture(); // restores standard output
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    // Everything written so far.
    QByteArray text() const;

private:
    int m_saved = -1;
    int m_file = -1;
};

} // namespace apptest

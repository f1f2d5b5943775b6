/*
 * Points file descriptor 1 at an unnamed temporary file while the object lives, and puts the saved
 * descriptor back on destruction. text() reads the file with pread, which leaves the shared file
 * offset alone, so output keeps being appended and text() can be called any number of times.
 */
#include "StdoutCapture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace apptest {

StdoutCapture::StdoutCapture()
{
    // Flushed first, so output buffered before the capture still goes to the real standard output.
    std::fflush(stdout);
    char name[] = "/tmp/quendralix-stdout-XXXXXX";
    m_file = mkstemp(name);
    if (m_file < 0)
        return;
    // Unlinked at once: the file exists only while a descriptor holds it.
    unlink(name);
    m_saved = dup(STDOUT_FILENO);
    dup2(m_file, STDOUT_FILENO);
}

StdoutCapture::~StdoutCapture()
{
    std::fflush(stdout);
    if (m_saved >= 0) {
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
    }
    if (m_file >= 0)
        close(m_file);
}

QByteArray StdoutCapture::text() const
{
    std::fflush(stdout);
    QByteArray out;
    if (m_file < 0)
        return out;
    char buf[65536];
    for (off_t at = 0;;) {
        const ssize_t n = pread(m_file, buf, sizeof buf, at);
        if (n <= 0)
            break;
        out.append(buf, int(n));
        at += n;
    }
    return out;
}

} // namespace apptest

/*
 * Reads text lines from a stream through a 32 KiB block buffer. fill refills the block straight
 * from the stream's buffer and resets m_pos and m_end, and next, countLines and skipLine each use
 * up bytes from m_pos to m_end before asking fill for more. A failed read is recorded as the
 * stream's bad state and an exhausted stream as its end state, so callers test the stream rather
 * than a return value. rewind clears those states and drops the block, so reading starts again at
 * the first byte.
 */
#include "MeshLineReader.h"

#include <cstring>

namespace zqmesh {

bool MeshLineReader::fill()
{
    // Reset first, so a failed or empty fill leaves m_pos == m_end and the next call tries to fill
    // again.
    m_pos = 0;
    m_end = 0;
    std::streambuf* buf = m_stream.rdbuf();
    if (!buf)
        return false;
    std::streamsize got = 0;
    try {
        // Reading the stream buffer directly skips the istream's own state updates, so this method
        // sets the end and bad states itself.
        got = buf->sgetn(m_buffer.get(), static_cast<std::streamsize>(bufferSize));
    } catch (const std::ios_base::failure&) {
        // The file buffer throws on a failed read where a stream would set
        // its bad state; the readers look for that state.
        m_stream.setstate(std::ios::badbit);
        return false;
    }
    if (got <= 0) {
        m_stream.setstate(std::ios::eofbit);
        return false;
    }
    m_end = static_cast<size_t>(got);
    return true;
}

MeshLineReader::Result MeshLineReader::next(char* text, int& length)
{
    length = 0;
    bool any = false;
    for (;;) {
        if (m_pos == m_end && !fill()) {
            text[length] = '\0';
            // Text taken from earlier blocks with no line feed after it is still a line, the last
            // one.
            return any ? LR_LAST : LR_END;
        }
        const char* start = m_buffer.get() + m_pos;
        size_t avail = m_end - m_pos;
        size_t room = static_cast<size_t>(maxText - length);
        // At most room + 1 bytes are scanned, because a line feed right after room characters
        // still ends a line that fits: with length 1000, room is 23, and a feed at offset 23 gives
        // a 1023-character line.
        size_t scan = avail < room + 1 ? avail : room + 1;
        const void* nl = std::memchr(start, '\n', scan);
        if (nl) {
            size_t n = static_cast<const char*>(nl) - start;
            std::memcpy(text + length, start, n);
            length += static_cast<int>(n);
            m_pos += n + 1;
            text[length] = '\0';
            return LR_LINE;
        }
        // No feed among the room + 1 bytes scanned, so the line is longer than maxText; the byte
        // after the copied ones stays unread for skipLine or the next call.
        if (avail > room) {
            // More than maxText characters before any line feed.
            std::memcpy(text + length, start, room);
            length += static_cast<int>(room);
            m_pos += room;
            text[length] = '\0';
            return LR_TOO_LONG;
        }
        // The block ends mid-line: keep what it holds and loop to refill; any makes an end of file
        // here return LR_LAST, not LR_END.
        std::memcpy(text + length, start, avail);
        length += static_cast<int>(avail);
        m_pos = m_end;
        any = true;
    }
}

size_t MeshLineReader::countLines()
{
    size_t count = 0;
    size_t length = 0; // of the line read into, so far
    for (;;) {
        if (m_pos == m_end && !fill())
            return count + (length > 0 && length <= size_t(maxText) && !m_stream.bad() ? 1 : 0);
        const char* start = m_buffer.get() + m_pos;
        const void* nl = std::memchr(start, '\n', m_end - m_pos);
        if (!nl) {
            length += m_end - m_pos;
            m_pos = m_end;
            continue;
        }
        const size_t n = static_cast<const char*>(nl) - start;
        // length carries the part of the line from earlier blocks, so a line split across blocks
        // is measured whole.
        count += length + n <= size_t(maxText) ? 1 : 0;
        length = 0;
        m_pos += n + 1;
    }
}

void MeshLineReader::skipLine()
{
    for (;;) {
        if (m_pos == m_end && !fill())
            return;
        const char* start = m_buffer.get() + m_pos;
        const void* nl = std::memchr(start, '\n', m_end - m_pos);
        if (nl) {
            m_pos += static_cast<const char*>(nl) - start + 1;
            return;
        }
        m_pos = m_end;
    }
}

void MeshLineReader::rewind()
{
    // Cleared first, because seekg does nothing on a stream whose fail or bad state is set.
    m_stream.clear();
    m_stream.seekg(0, std::ios::beg);
    // Drops buffered bytes, so nothing read before the seek is handed out again.
    m_pos = m_end = 0;
}

} // namespace zqmesh

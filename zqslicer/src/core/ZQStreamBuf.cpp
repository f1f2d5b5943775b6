/*
 * Adapts an IVirtualFile's int-count read, write and seek into std::streambuf overrides, so
 * istreams and ostreams can run over any such file. Input is staged in m_buffer, while output has
 * no put area and reaches the file on every call.
 */
#include "ZQStreamBuf.h"

#include <limits>

#include "IVirtualFile.h"

namespace zqslicer {

ZQStreamBuf::ZQStreamBuf(IVirtualFile* owner) : m_owner(owner)
{
    // An empty get area makes the first read call underflow.
    setg(m_buffer, m_buffer, m_buffer);
}

ZQStreamBuf::int_type ZQStreamBuf::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    int n = m_owner->read(m_buffer, kBufferSize);
    // Both end of file (0) and a closed file (-1) read as end of stream.
    if (n < 1) {
        setg(m_buffer, m_buffer, m_buffer);
        return traits_type::eof();
    }
    setg(m_buffer, m_buffer, m_buffer + n);
    return traits_type::to_int_type(m_buffer[0]);
}

std::streamsize ZQStreamBuf::xsgetn(char* s, std::streamsize n)
{
    // What is buffered first, then large remainders without the copy
    // through the block buffer.
    std::streamsize done = 0;
    const std::streamsize held = egptr() - gptr();
    if (held > 0) {
        const std::streamsize take = held < n ? held : n;
        traits_type::copy(s, gptr(), static_cast<size_t>(take));
        gbump(static_cast<int>(take));
        done = take;
    }
    // Example: n = 10000 with 100 bytes held copies those 100, then reads the other 9900 straight
    // into s; a remainder under 4096 goes through the base class and hence the block buffer.
    if (done < n && n - done >= kBufferSize) {
        while (done < n) {
            std::streamsize piece = n - done;
            if (piece > std::numeric_limits<int>::max())
                piece = std::numeric_limits<int>::max();
            const int got = m_owner->read(s + done, static_cast<int>(piece));
            if (got < 1)
                break;
            done += got;
            // A short read is taken as end of file.
            if (got < piece)
                break;
        }
        return done;
    }
    if (done < n)
        done += std::streambuf::xsgetn(s + done, n - done);
    return done;
}

std::streamsize ZQStreamBuf::xsputn(const char* s, std::streamsize n)
{
    std::streamsize done = 0;
    // The file takes int counts; hand over larger writes in pieces.
    while (done < n) {
        std::streamsize piece = n - done;
        if (piece > std::numeric_limits<int>::max())
            piece = std::numeric_limits<int>::max();
        int w = m_owner->write(s + done, static_cast<int>(piece));
        // Stops at the first failed write, reporting what was written before it.
        if (w <= 0)
            return done > 0 ? done : w;
        done += w;
        if (w < piece)
            break;
    }
    return done;
}

ZQStreamBuf::int_type ZQStreamBuf::overflow(int_type c)
{
    // An EOF argument is a flush request, which needs nothing since output is never buffered.
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    char ch = traits_type::to_char_type(c);
    return m_owner->write(&ch, 1) == 1 ? c : traits_type::eof();
}

ZQStreamBuf::pos_type ZQStreamBuf::seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode)
{
    // The file's own position is ahead of the stream by the unread input.
    off_type fileOff = off;
    if (dir == std::ios_base::cur)
        fileOff -= static_cast<off_type>(egptr() - gptr());
    // Dropping the read-ahead makes the next read refill from the new file position.
    setg(m_buffer, m_buffer, m_buffer);
    IVirtualFile::seek_dir_t sd = dir == std::ios_base::beg   ? IVirtualFile::SD_BEGIN
                                  : dir == std::ios_base::cur ? IVirtualFile::SD_CURRENT
                                                              : IVirtualFile::SD_END;
    if (m_owner->seek(static_cast<int64_t>(fileOff), sd) != 0)
        return pos_type(off_type(-1));
    return pos_type(off);
}

ZQStreamBuf::pos_type ZQStreamBuf::seekpos(pos_type pos, std::ios_base::openmode which)
{
    return seekoff(off_type(pos), std::ios_base::beg, which);
}

} // namespace zqslicer

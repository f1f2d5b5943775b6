#pragma once

#include <streambuf>

namespace zqslicer {

class IVirtualFile;

// Turns a file's read and write operations into a std::streambuf. Input is
// read ahead in blocks of 4096 bytes, except that a bulk read of a block or
// more goes straight into the caller's memory; output goes straight to the
// file.
class ZQStreamBuf : public std::streambuf {
public:
    static constexpr int kBufferSize = 4096;

    explicit ZQStreamBuf(IVirtualFile* owner);

protected:
    int_type underflow() override;
    std::streamsize xsgetn(char* s, std::streamsize n) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int_type overflow(int_type c) override;
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;

private:
    IVirtualFile* m_owner;
    char m_buffer[kBufferSize];
};

} // namespace zqslicer

#pragma once

#include <cstdint>
#include <streambuf>

namespace zqslicer {

// A file as the engine's readers and writers see it: a few operations plus a
// stream buffer to attach standard streams to.
class IVirtualFile {
public:
    enum open_mode_t { OM_READ = 0, OM_WRITE = 1 };
    // Same numbering as std::ios_base::seekdir.
    enum seek_dir_t { SD_BEGIN = 0, SD_CURRENT = 1, SD_END = 2 };

    virtual ~IVirtualFile() = default;
    // Throws std::runtime_error when the file cannot be opened.
    virtual void open(open_mode_t mode) = 0;
    virtual void close() = 0;
    virtual void flush() = 0;
    virtual std::streambuf* rdbuf() const = 0;
    // Bytes transferred, or -1 when the file is not open.
    virtual int read(void* buffer, int count) = 0;
    virtual int write(const void* data, int count) = 0;
    // 0 on success, -1 on failure.
    virtual int seek(int64_t offset, seek_dir_t dir) = 0;
};

} // namespace zqslicer

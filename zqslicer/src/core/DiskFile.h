#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "VirtualFile.h"

namespace zqslicer {

// A file of the local file system, through the C standard I/O library.
// Not opened by the constructor; closed by the destructor.
class DiskFile : public VirtualFile {
public:
    explicit DiskFile(const std::string& path);
    ~DiskFile() override;

    void open(open_mode_t mode) override;
    void close() override;
    void flush() override;
    int read(void* buffer, int count) override;
    int write(const void* data, int count) override;
    int seek(int64_t offset, seek_dir_t dir) override;

    const std::string& path() const { return m_path; }
    // Bytes in the open file, or -1 when it is not open or not a regular file.
    int64_t size() const;

private:
    const std::string m_path;
    FILE* m_file = nullptr;
};

} // namespace zqslicer

/*
 * Implements the virtual file over a C stdio handle opened by path, passing read, write and seek
 * straight to fread, fwrite and fseeko.
 */
#include "DiskFile.h"

#include <stdexcept>

#include <sys/stat.h>

namespace zqslicer {

DiskFile::DiskFile(const std::string& path) : m_path(path) {}

DiskFile::~DiskFile() { close(); }

void DiskFile::open(open_mode_t mode)
{
    // Reopening starts afresh rather than leaking the old handle.
    close();
    // Write mode "wb" creates the file or truncates an existing one to zero length.
    m_file = std::fopen(m_path.c_str(), mode == OM_READ ? "rb" : "wb");
    // A folder opens for reading on Linux, but holds no file to read.
    struct stat info;
    // Closing here leaves m_file null, so the check below throws just as for a missing file.
    if (m_file && fstat(fileno(m_file), &info) == 0 && S_ISDIR(info.st_mode))
        close();
    if (!m_file)
        throw std::runtime_error("fail to open file " + m_path);
}

void DiskFile::close()
{
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
}

void DiskFile::flush()
{
    if (m_file)
        std::fflush(m_file);
}

int64_t DiskFile::size() const
{
    struct stat info;
    if (!m_file || fstat(fileno(m_file), &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    return static_cast<int64_t>(info.st_size);
}

int DiskFile::read(void* buffer, int count)
{
    if (!m_file)
        return -1;
    // Non-positive counts transfer nothing, which keeps the size_t cast below from wrapping a
    // negative count.
    if (count <= 0)
        return 0;
    // fread may return fewer than count bytes at end of file; 0 means nothing remained.
    return static_cast<int>(std::fread(buffer, 1, static_cast<size_t>(count), m_file));
}

int DiskFile::write(const void* data, int count)
{
    if (!m_file)
        return -1;
    if (count <= 0)
        return 0;
    return static_cast<int>(std::fwrite(data, 1, static_cast<size_t>(count), m_file));
}

int DiskFile::seek(int64_t offset, seek_dir_t dir)
{
    if (!m_file)
        return -1;
    int whence;
    switch (dir) {
    case SD_BEGIN: whence = SEEK_SET; break;
    case SD_CURRENT: whence = SEEK_CUR; break;
    case SD_END: whence = SEEK_END; break;
    // Any value outside the three enumerators fails rather than seeking.
    default: return -1;
    }
    return fseeko(m_file, static_cast<off_t>(offset), whence) == 0 ? 0 : -1;
}

} // namespace zqslicer

/*
 * Wraps a POSIX file descriptor that is opened lazily: the constructor only records path and mode,
 * open creates the descriptor, and close, also run by the destructor, releases it. read_data and
 * write_data loop over partial transfers; get_file_size works from the path, not the descriptor.
 */
#include "FileHandle.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace com {

FileHandle::FileHandle(const std::string& path, bool read, bool write, bool private_file)
    : m_path(path), m_read(read), m_write(write), m_private(private_file) {
  // A handle must read, write or both.
  if (!read && !write) throw std::runtime_error("Invalid file mode");
}

FileHandle::~FileHandle() { close(); }

// Returns true at once when already open. There is no O_TRUNC, so an existing file keeps its
// content; private files append.
bool FileHandle::open() {
  if (m_open) return true;
  int flags = O_CLOEXEC;
  if (m_read && m_write) flags |= O_RDWR | O_CREAT;
  else if (m_write) flags |= O_WRONLY | O_CREAT;
  else flags |= O_RDONLY;
  mode_t mode = 0644;
  if (m_private) {
    // The log may hold a printer's serial and address: no link may redirect
    // it, and a planted FIFO must not block the open.
    flags |= O_NOFOLLOW | O_NONBLOCK | O_APPEND;
    mode = 0600;
  }
  int fd;
  do {
    fd = ::open(m_path.c_str(), flags, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return false;
  if (m_private) {
    struct stat st;
    // A private file must be a regular file owned by the effective user; blocking mode is then
    // restored for writes.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
      ::close(fd);
      return false;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  }
  m_fd = fd;
  m_open = true;
  return true;
}

bool FileHandle::close() {
  if (m_open) {
    ::close(m_fd);
    m_fd = -1;
    m_open = false;
  }
  return true;
}

int64_t FileHandle::get_file_size() const {
  struct stat st;
  if (::stat(m_path.c_str(), &st) != 0) return -1;
  return static_cast<int64_t>(st.st_size);
}

// Stops at end of file with true; e.g. size 65536 with 1000 bytes left gives count 1000.
bool FileHandle::read_data(char* buffer, int size, int& count) {
  count = 0;
  if (!m_open || size < 0) return false;
  while (count < size) {
    ssize_t n = ::read(m_fd, buffer + count, static_cast<size_t>(size - count));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) break;
    count += static_cast<int>(n);
  }
  return true;
}

bool FileHandle::write_data(const char* data, int size, int& count) {
  count = 0;
  if (!m_open || size < 0) return false;
  while (count < size) {
    ssize_t n = ::write(m_fd, data + count, static_cast<size_t>(size - count));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A zero-byte write counts as failure, so the loop cannot spin forever.
    if (n == 0) return false;
    count += static_cast<int>(n);
  }
  return true;
}

// Keeps the part after the last '/' and strips trailing spaces; "dir/a.gx  " gives "a.gx".
bool FileHandle::get_filename(const std::string& path, std::string& name) {
  size_t slash = path.rfind('/');
  name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t end = name.find_last_not_of(' ');
  name.erase(end == std::string::npos ? 0 : end + 1);
  return true;
}

// Wall-clock milliseconds; e.g. 2 s and 345678 µs give 2345.
int64_t get_time() {
  struct timeval tv;
  gettimeofday(&tv, nullptr);
  return static_cast<int64_t>(tv.tv_sec) * 1000 + tv.tv_usec / 1000;
}

}  // namespace com

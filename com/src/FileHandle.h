#pragma once

#include <cstdint>
#include <string>

namespace com {

// Thin owner of one POSIX file descriptor, used for uploads and the link log.
class FileHandle {
public:
  // Throws std::runtime_error("Invalid file mode") when neither mode is set.
  // A private file (the link log) is created 0600, never through a symbolic
  // link, is appended to, and must be a regular file of the current user.
  FileHandle(const std::string& path, bool read, bool write, bool private_file = false);
  ~FileHandle();
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  bool open();
  bool close();
  // Size of the file at the path (works on a closed handle), -1 when unknown.
  int64_t get_file_size() const;
  // Fills up to size bytes; count < size only at the end of the file.
  bool read_data(char* buffer, int size, int& count);
  // Writes all size bytes.
  bool write_data(const char* data, int size, int& count);

  bool is_open() const { return m_open; }
  const std::string& path() const { return m_path; }

  // Base name of a path, trailing spaces removed; always true.
  static bool get_filename(const std::string& path, std::string& name);

private:
  std::string m_path;
  bool m_read;
  bool m_write;
  bool m_private;
  bool m_open = false;
  int m_fd = -1;
};

// Wall-clock milliseconds since the epoch.
int64_t get_time();

}  // namespace com

/*
 * Stores the device path, zeroes the saved terminal settings and disconnects on destruction.
 */
#include "ComSerial.h"

#include <cstring>

namespace com {

ComSerial::ComSerial(const std::string& path, const std::string& log_dir, bool log)
    : Com(log_dir, log), m_path(path) {
  std::memset(&m_saved_tio, 0, sizeof m_saved_tio);
  (void)m_fd;
}

ComSerial::~ComSerial() { disconnect(); }

}  // namespace com

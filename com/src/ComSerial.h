/*
 * Declares a serial link whose every operation reports success without touching any device; its
 * only meaningful state is the path it was created with.
 */
#pragma once

#include "Com.h"

#include <string>
#include <termios.h>

namespace com {

// Placeholder link for serial printers: it opens nothing and moves no data.
class ComSerial : public Com {
public:
  ComSerial(const std::string& path, const std::string& log_dir, bool log);
  ~ComSerial() override;

  com_errno connect(int, bool) override { return COM_SUCCESS; }
  com_errno disconnect() override { return COM_SUCCESS; }
  // Always 1, the value ComUsb reports when it has no open handle.
  int get_com_stat() override { return 1; }
  // The count and length outputs are never written, so callers keep whatever they passed in.
  com_errno com_write(const char*, int, int&, int) override { return COM_SUCCESS; }
  com_errno com_readline(char*, int, int&, int) override { return COM_SUCCESS; }
  com_errno com_send_file(const std::string&, const std::string&, progress_callback, void*, int,
                          const std::string&, int) override {
    return COM_SUCCESS;
  }
  com_errno com_read(char*, int, int&, int) override { return COM_SUCCESS; }
  com_errno com_clear_buffer(int) override { return COM_SUCCESS; }

  const std::string& path() const { return m_path; }

private:
  std::string m_path;
  int m_fd = -1;
  struct termios m_saved_tio;
};

}  // namespace com

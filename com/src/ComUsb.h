#pragma once

#include "Com.h"
#include "UsbApi.h"

#include <cstdint>
#include <string>

namespace com {

// One row of the known-device table.
struct dev_info {
  char manufacturer_name[132];
  char product_name[132];
  char serial_number[132];
  uint16_t vendor_id;
  uint16_t product_id;
};

constexpr int zq_device_rows = 20;
// The supported printers; a row with both ids 0 ends the table.
extern const dev_info zq_device_list[zq_device_rows];
// USB vendor ids of the maker and of its partner firm.
constexpr uint16_t zq_vendor_id = 0x3A7C;
constexpr uint16_t zq_partner_vendor_id = 0x3A7D;

// The first row with these ids, or nullptr.
const dev_info* get_dev_info(unsigned short vid, unsigned short pid);

// The printer's line protocol over USB bulk endpoints (libusb-1.0).
class ComUsb : public Com {
public:
  // Throws std::runtime_error "not specify serial" (null serial) or
  // "init libusb failed".
  ComUsb(const char* serial, std::string log_dir, bool log, UsbApi& usb = UsbApi::system());
  // Throws "not specify vid or pid" when either id is 0, or "init libusb failed".
  ComUsb(unsigned short vid, unsigned short pid, std::string log_dir, bool log,
         UsbApi& usb = UsbApi::system());
  ~ComUsb() override;

  com_errno connect(int timeout_ms, bool control) override;
  com_errno disconnect() override;
  int get_com_stat() override;
  com_errno com_write(const char* data, int length, int& count, int timeout_ms) override;
  com_errno com_readline(char* buffer, int size, int& length, int timeout_ms) override;
  com_errno com_send_file(const std::string& local_path, const std::string& remote_name,
                          progress_callback progress, void* ctx, int max_percent,
                          const std::string& end_text, int timeout_ms) override;
  com_errno com_read(char* buffer, int size, int& length, int timeout_ms) override;
  com_errno com_clear_buffer(int timeout_ms) override;

  uint8_t ep_cmd_in() const { return m_ep_cmd_in; }
  uint8_t ep_cmd_out() const { return m_ep_cmd_out; }
  uint8_t ep_data_in() const { return m_ep_data_in; }
  uint8_t ep_data_out() const { return m_ep_data_out; }

private:
  enum class Use { write, read, readline, clear, upload };
  // Maps a libusb result to a code of this link, logging and clearing halts.
  com_errno transfer_result(int r, Use use, uint8_t endpoint, const char* prefix);
  com_errno release_exchange();

  UsbApi& m_usb;
  libusb_device_handle* m_handle = nullptr;
  char m_serial[132];
  uint8_t m_ep_cmd_in = 0, m_ep_cmd_out = 0, m_ep_data_in = 0, m_ep_data_out = 0;
  uint16_t m_vid = 0, m_pid = 0;
};

}  // namespace com

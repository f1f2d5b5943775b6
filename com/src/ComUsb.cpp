/*
 * Drives a supported printer over libusb bulk transfers. A device counts as supported when its
 * vendor and product ids are in the table here. connect finds the device by serial string or by
 * vid/pid, sets the endpoints from the product id, claims interface 0 and can take control with an
 * M601 exchange. disconnect runs the M602 exchange before letting go. Commands use one endpoint
 * pair and file uploads a second, and transfer_result maps and logs each libusb error. Line reads
 * go through the base class's read_line_buffered, with a bulk read supplied as a lambda.
 */
#include "ComUsb.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace com {

#define ZQ_ROW(maker, model, vid, pid) {maker, model, "", vid, pid}
const dev_info zq_device_list[zq_device_rows] = {
    ZQ_ROW("Quorane", "Quorane Vandrel", zq_vendor_id, 1),
    ZQ_ROW("Quorane", "Quorane Sembrot 6.0", zq_vendor_id, 2),
    ZQ_ROW("Quorane", "Quorane Sembrot 8.9", zq_vendor_id, 3),
    ZQ_ROW("Quorane", "Quorane Sembrot 8.9Pro", zq_vendor_id, 4),
    ZQ_ROW("Quorane", "Quorane Model 5", zq_vendor_id, 5),
    ZQ_ROW("Quorane", "Quorane Model 6", zq_vendor_id, 6),
    ZQ_ROW("Quorane", "Quorane Model 7", zq_vendor_id, 7),
    ZQ_ROW("Quorane", "Quorane Model 9", zq_vendor_id, 9),
    ZQ_ROW("Quorane", "Quorane Model 10", zq_vendor_id, 10),
    ZQ_ROW("Quorane Partner", "Quorane Vandrel", zq_partner_vendor_id, 1),
};
#undef ZQ_ROW

// Linear search in which a row with both ids zero ends the scan, so rows after such a row are
// never matched; nullptr means unsupported.
const dev_info* get_dev_info(unsigned short vid, unsigned short pid) {
  for (const dev_info& d : zq_device_list) {
    if (d.vendor_id == 0 && d.product_id == 0) break;
    if (d.vendor_id == vid && d.product_id == pid) return &d;
  }
  return nullptr;
}

ComUsb::ComUsb(const char* serial, std::string log_dir, bool log, UsbApi& usb)
    : Com(log_dir, log), m_usb(usb) {
  std::memset(m_serial, 0, sizeof m_serial);
  // Either failure throws from the constructor; the serial is cut to fit m_serial, with its last
  // byte kept NUL.
  if (!serial) throw std::runtime_error("not specify serial");
  if (m_usb.init(nullptr) != 0) throw std::runtime_error("init libusb failed");
  std::strncpy(m_serial, serial, sizeof m_serial - 1);
}

ComUsb::ComUsb(unsigned short vid, unsigned short pid, std::string log_dir, bool log, UsbApi& usb)
    : Com(log_dir, log), m_usb(usb), m_vid(vid), m_pid(pid) {
  std::memset(m_serial, 0, sizeof m_serial);
  if (vid == 0 || pid == 0) throw std::runtime_error("not specify vid or pid");
  if (m_usb.init(nullptr) != 0) throw std::runtime_error("init libusb failed");
}

ComUsb::~ComUsb() {
  try {
    disconnect();
  } catch (...) {
    // A full disk while logging the release must not end the program.
  }
  // exit balances the init done in both constructors and runs even if disconnect threw.
  m_usb.exit(nullptr);
}

// 0 means a handle is open, 1 means none.
int ComUsb::get_com_stat() { return m_handle ? 0 : 1; }

com_errno ComUsb::transfer_result(int r, Use use, uint8_t endpoint, const char* prefix) {
  auto log = [&](const char* fmt, int value = 0) {
    // A null prefix turns logging off; com_read passes one.
    if (prefix) log_event(fmt, prefix, value);
  };
  switch (r) {
    case LIBUSB_SUCCESS:
      return COM_SUCCESS;
    case LIBUSB_ERROR_PIPE:
      log("%s: device has halted");
      // The halt is cleared so the next transfer on this endpoint can proceed, but the caller
      // still gets COM_ENDPOINT_HALTED.
      m_usb.clear_halt(m_handle, endpoint);
      return COM_ENDPOINT_HALTED;
    case LIBUSB_ERROR_OVERFLOW:
      // For line reads and flushes, an overflow is reported as an unknown error rather than
      // COM_OVERFLOW.
      if (use == Use::readline || use == Use::clear) {
        log("%s: other error, error code: %d", r);
        return COM_UNKNOWN_ERROR;
      }
      log("%s: device buffer overflow");
      return COM_OVERFLOW;
    case LIBUSB_ERROR_TIMEOUT:
      log("%s: timeout");
      return COM_TIMEOUT;
    case LIBUSB_ERROR_NO_DEVICE:
      log("%s: no device");
      return COM_DISCONNECTED;
    default:
      log("%s: other error, error code: %d", r);
      return COM_UNKNOWN_ERROR;
  }
}

com_errno ComUsb::connect(int timeout_ms, bool control) {
  // Drops any earlier connection first, which also sends it the M602 release.
  disconnect();
  uint16_t pid = 0;
  // A non-empty serial selects the search below; otherwise the stored vid/pid is opened directly.
  if (m_serial[0] != '\0') {
    libusb_device** list = nullptr;
    ssize_t n = m_usb.get_device_list(nullptr, &list);
    if (n < 0) return COM_LIST_DEVICES_FAILURE;
    com_errno found = COM_DISCONNECTED;
    for (ssize_t i = 0; i < n; ++i) {
      libusb_device_descriptor desc;
      if (m_usb.get_device_descriptor(list[i], &desc) != 0) {
        found = COM_ACCESS_FAILURE;
        break;
      }
      if (!get_dev_info(desc.idVendor, desc.idProduct)) continue;
      libusb_device_handle* h = m_usb.open_device_with_vid_pid(nullptr, desc.idVendor, desc.idProduct);
      if (!h) {
        std::fprintf(stderr, "libusb_open failed: %s\n", std::strerror(errno));
        found = COM_CONNECT_FAILURE;
        break;
      }
      unsigned char text[128];
      // At most 127 bytes leave room for the NUL written next; a failed read gives an empty string
      // that never matches.
      int got = m_usb.get_string_descriptor_ascii(h, desc.iSerialNumber, text, sizeof text - 1);
      text[got > 0 ? got : 0] = '\0';
      // A non-matching device is closed and the search goes on; if none matches, the result stays
      // COM_DISCONNECTED.
      if (got <= 0 || std::strcmp(reinterpret_cast<char*>(text), m_serial) != 0) {
        m_usb.close(h);
        continue;
      }
      m_handle = h;
      pid = desc.idProduct;
      found = COM_SUCCESS;
      break;
    }
    m_usb.free_device_list(list, 1);
    if (!m_handle) return found;
  } else {
    if (m_vid == 0 || m_pid == 0 || !get_dev_info(m_vid, m_pid)) return COM_DISCONNECTED;
    m_handle = m_usb.open_device_with_vid_pid(nullptr, m_vid, m_pid);
    if (!m_handle) return COM_CONNECT_FAILURE;
    pid = m_pid;
  }
  // Products 4, 6, 7 and 9 send on OUT endpoints 0x02 and 0x04, all others on 0x01 and 0x03; IN
  // endpoints are 0x81 and 0x83 for every product.
  const bool second_pair = pid == 4 || pid == 6 || pid == 7 || pid == 9;
  m_ep_cmd_in = 0x81;
  m_ep_cmd_out = second_pair ? 0x02 : 0x01;
  m_ep_data_in = 0x83;
  m_ep_data_out = second_pair ? 0x04 : 0x03;
  // The kernel's driver must let go of the interface before it can be claimed.
  m_usb.set_auto_detach_kernel_driver(m_handle, 1);
  // On failure the handle and endpoints are reset, so get_com_stat reports no link.
  if (m_usb.claim_interface(m_handle, 0) != 0) {
    m_usb.close(m_handle);
    m_handle = nullptr;
    m_ep_cmd_in = m_ep_cmd_out = m_ep_data_in = m_ep_data_out = 0;
    return COM_CONNECT_FAILURE;
  }
  if (!control) {
    m_control = false;
    return COM_SUCCESS;
  }
  int count = 0;
  // The command is exactly 10 bytes. The printer must answer with the three lines in this order,
  // and the first error is returned with the interface still claimed.
  com_errno rc = com_write("~M601 S0\r\n", 10, count, timeout_ms);
  if (rc != COM_SUCCESS) return rc;
  for (const char* expected : {"CMD M601 Received.", "Control Success.", "ok"}) {
    rc = expect_line(expected, timeout_ms);
    if (rc != COM_SUCCESS) return rc;
  }
  m_control = true;
  return COM_SUCCESS;
}

com_errno ComUsb::release_exchange() {
  int count = 0;
  // Uses the configured handshake time, because disconnect has no timeout to pass in.
  const int t = m_timing.handshake_ms;
  com_errno rc = com_write("~M602\r\n", 7, count, t);
  if (rc != COM_SUCCESS) return rc;
  for (const char* expected : {"CMD M602 Received.", "Control Release.", "ok"}) {
    rc = expect_line(expected, t);
    if (rc != COM_SUCCESS) return rc;
  }
  return COM_SUCCESS;
}

com_errno ComUsb::disconnect() {
  if (!m_handle) return COM_SUCCESS;
  // The result is ignored, so a printer that does not answer is still released.
  release_exchange();
  m_usb.release_interface(m_handle, 0);
  m_usb.close(m_handle);
  m_handle = nullptr;
  m_ep_cmd_in = m_ep_cmd_out = m_ep_data_in = m_ep_data_out = 0;
  // Held bytes are dropped here too, so the next connection starts with none.
  drop_held_bytes();
  return COM_SUCCESS;
}

com_errno ComUsb::com_write(const char* data, int length, int& count, int timeout_ms) {
  if (!m_handle) return COM_UNKNOWN_ERROR;
  int transferred = 0;
  // A non-positive timeout becomes 0, which libusb treats as no time limit.
  int r = m_usb.bulk_transfer(m_handle, m_ep_cmd_out,
                              reinterpret_cast<unsigned char*>(const_cast<char*>(data)), length,
                              &transferred, static_cast<unsigned>(timeout_ms > 0 ? timeout_ms : 0));
  if (r != LIBUSB_SUCCESS) return transfer_result(r, Use::write, m_ep_cmd_out, prefix_write);
  // count is set only on success; on error it keeps the caller's value.
  count = transferred;
  log_bytes(prefix_write, data, transferred);
  return COM_SUCCESS;
}

com_errno ComUsb::com_read(char* buffer, int size, int& length, int timeout_ms) {
  if (!m_handle) return COM_UNKNOWN_ERROR;
  int transferred = 0;
  // Reads straight from the endpoint, without read_line_buffered and without logging.
  int r = m_usb.bulk_transfer(m_handle, m_ep_cmd_in, reinterpret_cast<unsigned char*>(buffer), size,
                              &transferred, static_cast<unsigned>(timeout_ms > 0 ? timeout_ms : 0));
  if (r != LIBUSB_SUCCESS) return transfer_result(r, Use::read, m_ep_cmd_in, nullptr);
  length = transferred;
  return COM_SUCCESS;
}

com_errno ComUsb::com_readline(char* buffer, int size, int& length, int timeout_ms) {
  if (!m_handle) return COM_UNKNOWN_ERROR;
  return read_line_buffered(
      buffer, size, length, timeout_ms, prefix_readline, [this](char* dst, int room, int& got, int wait) {
        // One raw read of up to room bytes; got is reset so that an error reports nothing read.
        got = 0;
        int r = m_usb.bulk_transfer(m_handle, m_ep_cmd_in, reinterpret_cast<unsigned char*>(dst),
                                    room, &got, static_cast<unsigned>(wait > 0 ? wait : 0));
        if (r != LIBUSB_SUCCESS) return transfer_result(r, Use::readline, m_ep_cmd_in, prefix_readline);
        return COM_SUCCESS;
      });
}

com_errno ComUsb::com_clear_buffer(int timeout_ms) {
  if (!m_handle) return COM_UNKNOWN_ERROR;
  drop_held_bytes();
  // A single read of at most 4096 bytes: anything beyond that stays queued on the device, and if
  // nothing arrives in time the result is COM_TIMEOUT.
  unsigned char scratch[4096];
  int got = 0;
  int r = m_usb.bulk_transfer(m_handle, m_ep_cmd_in, scratch, sizeof scratch, &got,
                              static_cast<unsigned>(timeout_ms > 0 ? timeout_ms : 0));
  if (r != LIBUSB_SUCCESS) return transfer_result(r, Use::clear, m_ep_cmd_in, prefix_clear);
  log_bytes(prefix_clear, reinterpret_cast<char*>(scratch), got);
  return COM_SUCCESS;
}

com_errno ComUsb::com_send_file(const std::string& local_path, const std::string& remote_name,
                                progress_callback progress, void* ctx, int max_percent,
                                const std::string& end_text, int timeout_ms) {
  FileHandle file(local_path, true, false);
  int64_t size = 0;
  // begin_upload supplies the byte count that bounds the loop below.
  com_errno rc = begin_upload(file, size, remote_name, end_text, timeout_ms, false);
  if (rc != COM_SUCCESS) return rc;

  Progress prog;
  prog.start(progress, ctx, max_percent, size);
  std::vector<unsigned char> data(4096);
  int64_t remaining = size;
  com_errno data_result = COM_SUCCESS;
  for (;;) {
    if (canceled()) {
      data_result = COM_CANCELED;
      break;
    }
    int got = 0;
    // Example: size 10000 is sent as 4096, 4096 and 1808 bytes; then want is 0, got stays 0 and
    // the loop ends, so no more than size bytes are read even if the file has grown.
    int want = static_cast<int>(std::min<int64_t>(remaining, 4096));
    if (want > 0 && !file.read_data(reinterpret_cast<char*>(data.data()), want, got)) {
      data_result = COM_FILE_FAILURE;
      break;
    }
    if (got == 0) break;
    int taken = 0;
    // If the handle is gone mid-upload, the chunk counts as LIBUSB_ERROR_NO_DEVICE and so as
    // COM_DISCONNECTED.
    int r = m_handle ? m_usb.bulk_transfer(m_handle, m_ep_data_out, data.data(), got, &taken,
                                           static_cast<unsigned>(timeout_ms > 0 ? timeout_ms : 0))
                     : LIBUSB_ERROR_NO_DEVICE;
    if (r != LIBUSB_SUCCESS) {
      data_result = transfer_result(r, Use::upload, m_ep_data_out, prefix_send);
      break;
    }
    // A chunk the device only partly accepts is reported as COM_OVERFLOW.
    if (taken < got) {
      data_result = COM_OVERFLOW;
      break;
    }
    remaining -= got;
    prog.advance(taken, m_timing.progress_interval_ms);
  }
  // end_upload runs even after a failed or canceled chunk and is given 10 more seconds; a data
  // error takes precedence over its result.
  com_errno end = end_upload(end_text, timeout_ms + 10000, timeout_ms);
  return data_result != COM_SUCCESS ? data_result : end;
}

}  // namespace com

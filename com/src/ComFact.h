#pragma once

#include "Com.h"
#include "UsbApi.h"

#include <cstdint>
#include <string>
#include <vector>

namespace com {

// A listed USB printer.
struct usb_dev {
  uint8_t bus_number;
  uint8_t device_address;
  char manufacturer_name[132];
  char product_name[132];
  char serial_number[132];
  uint16_t vendor_id;
  uint16_t product_id;
};

// A listed serial device.
struct serial_dev {
  char dev_path[132];
};

// Finds printers and makes links to them.
class ComFact {
public:
  explicit ComFact(UsbApi& usb = UsbApi::system()) : m_usb(&usb) {}

  // The attached printers of the known-device table.
  com_errno list_dev(std::vector<usb_dev>& devices);
  // The USB modem devices of the system.
  com_errno list_dev(std::vector<serial_dev>& devices);
  // The same, in another folder than "/dev".
  static com_errno list_serial_in(const std::string& folder, std::vector<serial_dev>& devices);

  // Each creates an unconnected link that the caller owns.
  Com* create_com(const usb_dev& dev, std::string log_dir, bool log);
  Com* create_com(unsigned short vid, unsigned short pid, std::string log_dir, bool log);
  Com* create_com(const std::string& ip, unsigned short port, std::string log_dir, bool log);
  Com* create_com(const serial_dev& dev, std::string log_dir, bool log);

private:
  UsbApi* m_usb;
};

}  // namespace com

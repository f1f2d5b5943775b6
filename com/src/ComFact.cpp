/*
 * Enumerates printers and builds link objects for them. The USB listing starts and stops the
 * libusb library within the one call. It keeps only devices whose vendor and product ids are in
 * the known-device table, and opens each such device briefly to read its three descriptor strings.
 * The serial listing scans a folder for modem character devices. Each create_com allocates the
 * matching Com subclass with new and returns it unconnected; the USB links share this factory's
 * UsbApi.
 */
#include "ComFact.h"

#include "ComSerial.h"
#include "ComUsb.h"
#include "ComWifi.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace com {

// usb_dev holds two bytes, three 132-byte strings and two 16-bit ids: 2 + 396 + 4 = 402, which
// also shows the struct carries no padding.
static_assert(sizeof(usb_dev) == 402, "usb_dev is a plain record of 402 bytes");
static_assert(sizeof(serial_dev) == 132, "serial_dev is a plain record of 132 bytes");
static_assert(sizeof(dev_info) == 400, "a device table row is 400 bytes");

com_errno ComFact::list_dev(std::vector<usb_dev>& devices) {
  UsbApi& usb = *m_usb;
  if (usb.init(nullptr) != 0) return COM_INIT_LIB_FAILURE;
  const libusb_version* v = usb.get_version();
  std::printf("Using libusb v%d.%d.%d.%d\n\n", v->major, v->minor, v->micro, v->nano);
  libusb_device** list = nullptr;
  ssize_t n = usb.get_device_list(nullptr, &list);
  if (n < 0) {
    usb.exit(nullptr);
    return COM_LIST_DEVICES_FAILURE;
  }
  devices.clear();
  com_errno rc = COM_SUCCESS;
  for (ssize_t i = 0; i < n; ++i) {
    usb_dev rec;
    // Zeroing keeps every name field NUL-terminated even when fewer bytes are copied in below.
    std::memset(&rec, 0, sizeof rec);
    rec.bus_number = usb.get_bus_number(list[i]);
    rec.device_address = usb.get_device_address(list[i]);
    libusb_device_descriptor desc;
    // A descriptor failure ends the whole scan with COM_ACCESS_FAILURE; devices already pushed
    // stay in the vector.
    if (usb.get_device_descriptor(list[i], &desc) != 0) {
      rc = COM_ACCESS_FAILURE;
      break;
    }
    if (!get_dev_info(desc.idVendor, desc.idProduct)) continue;
    libusb_device_handle* h = usb.open_device_with_vid_pid(nullptr, desc.idVendor, desc.idProduct);
    if (!h) {
      std::fprintf(stderr, "libusb_open_device_with_vid_pid %X:%X failed: %s\n", desc.idVendor,
                   desc.idProduct, std::strerror(errno));
      rc = COM_CONNECT_FAILURE;
      break;
    }
    const uint8_t indexes[3] = {desc.iManufacturer, desc.iProduct, desc.iSerialNumber};
    char* fields[3] = {rec.manufacturer_name, rec.product_name, rec.serial_number};
    for (int k = 0; k < 3; ++k) {
      unsigned char text[129];
      // A descriptor is outside input: never more than 128 characters.
      int got = usb.get_string_descriptor_ascii(h, indexes[k], text, 128);
      // At most 128 bytes land in a zeroed 132-byte field, so the text stays terminated; a
      // negative result, a libusb error, leaves the field empty.
      if (got > 128) got = 128;
      if (got > 0) std::memcpy(fields[k], text, static_cast<size_t>(got));
    }
    rec.vendor_id = desc.idVendor;
    rec.product_id = desc.idProduct;
    usb.close(h);
    devices.push_back(rec);
  }
  // The argument 1 also drops the list's reference on each device; exit pairs with the init at the
  // top.
  usb.free_device_list(list, 1);
  usb.exit(nullptr);
  return rc;
}

com_errno ComFact::list_serial_in(const std::string& folder, std::vector<serial_dev>& devices) {
  devices.clear();
  DIR* dir = opendir(folder.c_str());
  if (!dir) return COM_UNKNOWN_ERROR;
  while (struct dirent* ent = readdir(dir)) {
    if (std::strncmp(ent->d_name, "tty.usbmodem", 12) != 0) continue;
    struct stat st;
    // The entry is examined without following links, so a symlink fails S_ISCHR and is skipped.
    if (fstatat(dirfd(dir), ent->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISCHR(st.st_mode))
      continue;
    serial_dev dev;
    std::memset(&dev, 0, sizeof dev);
    int n = std::snprintf(dev.dev_path, sizeof dev.dev_path, "%s/%s", folder.c_str(), ent->d_name);
    // With folder "/dev" the path is "/dev/" plus the name and must leave room for the NUL in 132
    // bytes, so names up to 126 characters fit.
    if (n < 0 || n >= static_cast<int>(sizeof dev.dev_path)) continue;  // path does not fit
    devices.push_back(dev);
  }
  closedir(dir);
  return COM_SUCCESS;
}

com_errno ComFact::list_dev(std::vector<serial_dev>& devices) {
  return list_serial_in("/dev", devices);
}

Com* ComFact::create_com(const usb_dev& dev, std::string log_dir, bool log) {
  char serial[133];
  // The 133rd byte is set to NUL so a serial filling all 132 bytes still ends; ComUsb's
  // constructor throws if the USB library will not start.
  std::memcpy(serial, dev.serial_number, sizeof dev.serial_number);
  serial[132] = '\0';
  return new ComUsb(serial, log_dir, log, *m_usb);
}

Com* ComFact::create_com(unsigned short vid, unsigned short pid, std::string log_dir, bool log) {
  return new ComUsb(vid, pid, log_dir, log, *m_usb);
}

Com* ComFact::create_com(const std::string& ip, unsigned short port, std::string log_dir, bool log) {
  return new ComWifi(ip, port, log_dir, log);
}

Com* ComFact::create_com(const serial_dev& dev, std::string log_dir, bool log) {
  char path[133];
  std::memcpy(path, dev.dev_path, sizeof dev.dev_path);
  path[132] = '\0';
  return new ComSerial(path, log_dir, log);
}

}  // namespace com

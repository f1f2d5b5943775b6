#pragma once

// The libusb calls the printer links make, behind one interface so that a
// test can stand in for a USB printer that cannot exist on the build machine.

#include <libusb.h>

namespace com {

class UsbApi {
public:
  virtual ~UsbApi() = default;
  virtual int init(libusb_context** ctx) = 0;
  virtual void exit(libusb_context* ctx) = 0;
  virtual const libusb_version* get_version() = 0;
  virtual ssize_t get_device_list(libusb_context* ctx, libusb_device*** list) = 0;
  virtual void free_device_list(libusb_device** list, int unref) = 0;
  virtual int get_device_descriptor(libusb_device* dev, libusb_device_descriptor* desc) = 0;
  virtual uint8_t get_bus_number(libusb_device* dev) = 0;
  virtual uint8_t get_device_address(libusb_device* dev) = 0;
  virtual libusb_device_handle* open_device_with_vid_pid(libusb_context* ctx, uint16_t vid,
                                                         uint16_t pid) = 0;
  virtual void close(libusb_device_handle* handle) = 0;
  virtual int get_string_descriptor_ascii(libusb_device_handle* handle, uint8_t index,
                                          unsigned char* data, int length) = 0;
  virtual int claim_interface(libusb_device_handle* handle, int iface) = 0;
  virtual int release_interface(libusb_device_handle* handle, int iface) = 0;
  virtual int set_auto_detach_kernel_driver(libusb_device_handle* handle, int enable) = 0;
  virtual int bulk_transfer(libusb_device_handle* handle, unsigned char endpoint,
                            unsigned char* data, int length, int* transferred,
                            unsigned int timeout) = 0;
  virtual int clear_halt(libusb_device_handle* handle, unsigned char endpoint) = 0;

  // The real libusb.
  static UsbApi& system();
};

}  // namespace com

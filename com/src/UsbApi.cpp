/*
 * Binds the UsbApi interface to the real libusb. SystemUsb forwards each virtual call to the
 * libusb function of the same meaning, passing its arguments through and returning the library's
 * result unchanged. UsbApi::system hands out one function-local static instance, so every caller
 * shares the same object. The class holds no state of its own, so sharing it adds nothing beyond
 * what libusb itself requires. Tests can pass in a different UsbApi implementation, and production
 * code uses this one.
 */
#include "UsbApi.h"

namespace com {

namespace {

// Declared in an anonymous namespace, so the only way to reach it from outside this file is
// UsbApi::system.
class SystemUsb : public UsbApi {
public:
  int init(libusb_context** ctx) override { return libusb_init(ctx); }
  void exit(libusb_context* ctx) override { libusb_exit(ctx); }
  const libusb_version* get_version() override { return libusb_get_version(); }
  ssize_t get_device_list(libusb_context* ctx, libusb_device*** list) override {
    return libusb_get_device_list(ctx, list);
  }
  void free_device_list(libusb_device** list, int unref) override {
    libusb_free_device_list(list, unref);
  }
  int get_device_descriptor(libusb_device* dev, libusb_device_descriptor* desc) override {
    return libusb_get_device_descriptor(dev, desc);
  }
  uint8_t get_bus_number(libusb_device* dev) override { return libusb_get_bus_number(dev); }
  uint8_t get_device_address(libusb_device* dev) override { return libusb_get_device_address(dev); }
  libusb_device_handle* open_device_with_vid_pid(libusb_context* ctx, uint16_t vid,
                                                 uint16_t pid) override {
    return libusb_open_device_with_vid_pid(ctx, vid, pid);
  }
  void close(libusb_device_handle* handle) override { libusb_close(handle); }
  int get_string_descriptor_ascii(libusb_device_handle* handle, uint8_t index, unsigned char* data,
                                  int length) override {
    return libusb_get_string_descriptor_ascii(handle, index, data, length);
  }
  int claim_interface(libusb_device_handle* handle, int iface) override {
    return libusb_claim_interface(handle, iface);
  }
  int release_interface(libusb_device_handle* handle, int iface) override {
    return libusb_release_interface(handle, iface);
  }
  int set_auto_detach_kernel_driver(libusb_device_handle* handle, int enable) override {
    return libusb_set_auto_detach_kernel_driver(handle, enable);
  }
  int bulk_transfer(libusb_device_handle* handle, unsigned char endpoint, unsigned char* data,
                    int length, int* transferred, unsigned int timeout) override {
    return libusb_bulk_transfer(handle, endpoint, data, length, transferred, timeout);
  }
  int clear_halt(libusb_device_handle* handle, unsigned char endpoint) override {
    return libusb_clear_halt(handle, endpoint);
  }
};

}  // namespace

// The static is constructed on the first call, and C++ runs that initialisation once even when the
// first calls come from several threads at the same time. The returned reference stays valid until
// the program exits.
UsbApi& UsbApi::system() {
  static SystemUsb api;
  return api;
}

}  // namespace com

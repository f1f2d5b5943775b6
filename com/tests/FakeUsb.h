/*
 * A scripted libusb replacement for tests. Each Device record doubles as the opaque libusb_device
 * and device handle through pointer casts, so listing, descriptor, address and string queries read
 * straight from the record. IN bulk transfers (endpoint bit 0x80 set) consume queued results and
 * reply chunks, and OUT transfers are appended to outs. Counters record init, open, claim, release
 * and data-transfer calls so tests can check how many were made and in what order. The cast
 * pointers point into the devices vector, so they stay valid only while that vector is not resized
 * between listing or opening and use.
 */
#pragma once

// A scripted stand-in for libusb: devices are records, replies are chunks
// handed out one per IN transfer, and every OUT transfer is recorded.

#include "UsbApi.h"

#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace comtest {

class FakeUsb : public com::UsbApi {
public:
  // A descriptor_fails record makes get_device_descriptor return LIBUSB_ERROR_IO; string indices
  // 1, 2 and 3 map to manufacturer, product and serial.
  struct Device {
    uint16_t vid, pid;
    std::string manufacturer, product, serial;
    bool descriptor_fails = false;
    uint8_t bus = 1, address = 2;
  };
  struct Out {
    unsigned char endpoint;
    std::string bytes;
  };

  std::vector<Device> devices;
  std::deque<std::string> in_chunks;   // one per IN transfer
  std::deque<int> in_results;          // libusb results of the next IN transfers
  std::deque<int> out_results;         // libusb results of the next OUT transfers
  int short_out_by = 0;                // the next data transfer takes this many bytes less
  std::vector<Out> outs;
  std::vector<unsigned char> halts_cleared;
  std::vector<unsigned> in_timeouts;
  std::function<void(int)> on_data_out;  // called with the count of data transfers so far
  int init_result = 0;
  ssize_t list_result = 0;             // negative: the listing fails
  bool open_fails = false;
  int claim_result = 0;
  bool detach_before_claim = false;
  int inits = 0, exits = 0, opens = 0, closes = 0, claims = 0, releases = 0;
  int data_outs = 0;

  // Joins the recorded OUT transfers to ep in their order, so a payload split across several
  // transfers compares as one string.
  std::string written_to(unsigned char ep) const {
    std::string all;
    for (const Out& o : outs)
      if (o.endpoint == ep) all += o.bytes;
    return all;
  }

  int init(libusb_context**) override {
    ++inits;
    return init_result;
  }
  void exit(libusb_context*) override { ++exits; }
  const libusb_version* get_version() override {
    static const libusb_version v = {1, 0, 26, 11724, "", ""};
    return &v;
  }
  // The array is allocated with new[] and ends in a null entry, matching the delete[] in
  // free_device_list; a negative list_result returns before *list is touched.
  ssize_t get_device_list(libusb_context*, libusb_device*** list) override {
    if (list_result < 0) return list_result;
    auto** arr = new libusb_device*[devices.size() + 1];
    for (size_t i = 0; i < devices.size(); ++i) arr[i] = reinterpret_cast<libusb_device*>(&devices[i]);
    arr[devices.size()] = nullptr;
    *list = arr;
    return static_cast<ssize_t>(devices.size());
  }
  void free_device_list(libusb_device** list, int) override { delete[] list; }
  int get_device_descriptor(libusb_device* dev, libusb_device_descriptor* desc) override {
    const Device& d = *reinterpret_cast<Device*>(dev);
    if (d.descriptor_fails) return LIBUSB_ERROR_IO;
    std::memset(desc, 0, sizeof *desc);
    desc->idVendor = d.vid;
    desc->idProduct = d.pid;
    desc->iManufacturer = 1;
    desc->iProduct = 2;
    desc->iSerialNumber = 3;
    return 0;
  }
  uint8_t get_bus_number(libusb_device* dev) override { return reinterpret_cast<Device*>(dev)->bus; }
  uint8_t get_device_address(libusb_device* dev) override {
    return reinterpret_cast<Device*>(dev)->address;
  }
  libusb_device_handle* open_device_with_vid_pid(libusb_context*, uint16_t vid, uint16_t pid) override {
    if (open_fails) return nullptr;
    for (Device& d : devices)
      if (d.vid == vid && d.pid == pid) {
        ++opens;
        return reinterpret_cast<libusb_device_handle*>(&d);
      }
    return nullptr;
  }
  void close(libusb_device_handle*) override { ++closes; }
  // Index 1 reads the manufacturer, 2 the product and any other index the serial. At most length
  // bytes are copied with no terminating NUL: serial "SIM1" with length 2 yields "SI" and returns
  // 2.
  int get_string_descriptor_ascii(libusb_device_handle* h, uint8_t index, unsigned char* data,
                                  int length) override {
    const Device& d = *reinterpret_cast<Device*>(h);
    const std::string& s = index == 1 ? d.manufacturer : index == 2 ? d.product : d.serial;
    int n = std::min<int>(static_cast<int>(s.size()), length);
    std::memcpy(data, s.data(), static_cast<size_t>(n));
    return n;
  }
  int claim_interface(libusb_device_handle*, int) override {
    ++claims;
    return claim_result;
  }
  int release_interface(libusb_device_handle*, int) override {
    ++releases;
    return 0;
  }
  int set_auto_detach_kernel_driver(libusb_device_handle*, int enable) override {
    // Becomes true only when enabling comes before any claim; a later call with enable 0 sets it
    // back to false.
    detach_before_claim = enable && claims == 0;
    return 0;
  }
  int bulk_transfer(libusb_device_handle*, unsigned char ep, unsigned char* data, int length,
                    int* transferred, unsigned int timeout) override {
    *transferred = 0;
    // The time-out is recorded even when the transfer then fails. A queued nonzero result returns
    // before any chunk is consumed, while a queued zero falls through to the chunks.
    if (ep & 0x80) {
      in_timeouts.push_back(timeout);
      if (!in_results.empty()) {
        int r = in_results.front();
        in_results.pop_front();
        if (r != 0) return r;
      }
      if (in_chunks.empty()) return LIBUSB_ERROR_TIMEOUT;
      std::string& c = in_chunks.front();
      // A chunk longer than length is handed out over several transfers: a 10-byte chunk read with
      // length 4 yields 4, 4 and 2 bytes, and the third call pops it.
      int n = std::min<int>(static_cast<int>(c.size()), length);
      std::memcpy(data, c.data(), static_cast<size_t>(n));
      *transferred = n;
      c.erase(0, static_cast<size_t>(n));
      if (c.empty()) in_chunks.pop_front();
      return 0;
    }
    // Only endpoints 0x03 and 0x04 count as data. on_data_out runs before the queued result is
    // checked, so a failing transfer still counts.
    const bool is_data = ep == 0x03 || ep == 0x04;
    if (is_data) {
      ++data_outs;
      if (on_data_out) on_data_out(data_outs);
    }
    if (!out_results.empty()) {
      int r = out_results.front();
      out_results.pop_front();
      if (r != 0) return r;
    }
    int n = length;
    // A short transfer applies once and only to data endpoints: length 100 with short_out_by 3
    // records and reports 97. A failing queued result returns earlier and leaves short_out_by
    // pending.
    if (is_data && short_out_by > 0) {
      n -= short_out_by;
      short_out_by = 0;
    }
    outs.push_back({ep, std::string(reinterpret_cast<char*>(data), static_cast<size_t>(n))});
    *transferred = n;
    return 0;
  }
  int clear_halt(libusb_device_handle*, unsigned char ep) override {
    halts_cleared.push_back(ep);
    return 0;
  }
};

// Each entry gets CR LF after it; an empty list yields an empty string.
inline std::string lines(std::initializer_list<const char*> ls) {
  std::string all;
  for (const char* l : ls) all += std::string(l) + "\r\n";
  return all;
}

}  // namespace comtest

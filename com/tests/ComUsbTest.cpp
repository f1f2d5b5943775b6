/*
 * Drives the USB link and the link factory against a scripted fake USB library. Tests queue reply
 * chunks or libusb result codes on the fake, call one public operation, and then check three
 * things: the returned com_errno, the bytes the fake saw on each endpoint, and its counts of init,
 * open, close and release calls. open_link registers a matching device, shortens the timing and
 * connects without control. Tests that need the control handshake pass control and connect
 * themselves after queueing the replies.
 */
#include "ComFact.h"
#include "ComSerial.h"
#include "ComTestDir.h"
#include "ComUsb.h"
#include "ComWifi.h"
#include "FakeUsb.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <memory>
#include <random>
#include <stdexcept>

using comtest::FakeUsb;
using comtest::lines;
using comtest::TestDir;
using namespace com;

namespace {

// These are the three reply lines that end an upload after M29. Tests queue them as the second
// chunk, after the reply to M28.
const char* const kEnd[] = {"CMD M29 Received.", "Done saving file.", "ok"};

// The device record must be in the fake before construction, because the link looks its printer up
// by vendor and product id. With control true the connect is left to the caller. Otherwise a
// connect without control must succeed here.
std::unique_ptr<ComUsb> open_link(FakeUsb& usb, uint16_t pid, bool control = false) {
  usb.devices.push_back({zq_vendor_id, pid, "Quorane", "Model", "S1"});
  auto link = std::make_unique<ComUsb>(zq_vendor_id, pid, "", false, usb);
  // Short clear and handshake waits keep failing paths fast. end_pause_ms 0 drops the pause after
  // an upload.
  ComTiming t;
  t.clear_ms = 10;
  t.end_pause_ms = 0;
  t.handshake_ms = 10;
  link->set_timing(t);
  if (!control) {
    EXPECT_EQ(link->connect(100, false), COM_SUCCESS);
  }
  return link;
}

std::string random_bytes(size_t n) {
  // Seeding with the length makes the bytes repeatable: the same n always yields the same string.
  std::mt19937 rng(static_cast<unsigned>(n));
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(rng());
  return s;
}

}  // namespace

TEST(ComUsb, EndpointsFollowTheProductId) {
  // Products 1, 5 and 10 use command out 0x01 and data out 0x03. Products 4, 6, 7 and 9 use 0x02
  // and 0x04. Both IN endpoints are the same for every listed product.
  struct Case {
    uint16_t pid;
    uint8_t cmd_out, data_out;
  } cases[] = {{1, 0x01, 0x03}, {4, 0x02, 0x04}, {5, 0x01, 0x03}, {6, 0x02, 0x04},
               {7, 0x02, 0x04}, {9, 0x02, 0x04}, {10, 0x01, 0x03}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pid);
    FakeUsb usb;
    auto link = open_link(usb, c.pid);
    EXPECT_EQ(link->ep_cmd_in(), 0x81);
    EXPECT_EQ(link->ep_cmd_out(), c.cmd_out);
    EXPECT_EQ(link->ep_data_in(), 0x83);
    EXPECT_EQ(link->ep_data_out(), c.data_out);
    // The fake records that the kernel driver was detached before the interface was claimed. The
    // test requires that order.
    EXPECT_TRUE(usb.detach_before_claim);
    EXPECT_FALSE(link->has_control());
    EXPECT_TRUE(usb.outs.empty());  // without control nothing is exchanged
    // Status 0 is the connected state. A failed connect below leaves it at 1.
    EXPECT_EQ(link->get_com_stat(), 0);
  }
}

TEST(ComUsb, ControlHandshake) {
  FakeUsb usb;
  auto link = open_link(usb, 2, true);
  // The fake hands out queued chunks in order, one per bulk read, so the replies are queued before
  // the connect that reads them.
  usb.in_chunks.push_back(lines({"CMD M601 Received.", "Control Success.", "ok"}));
  ASSERT_EQ(link->connect(100, true), COM_SUCCESS);
  EXPECT_TRUE(link->has_control());
  EXPECT_EQ(usb.written_to(0x01), "~M601 S0\r\n");
  EXPECT_EQ(usb.in_timeouts.size(), 1u);  // three lines from one transfer

  FakeUsb refused;
  auto bad = open_link(refused, 2, true);
  refused.in_chunks.push_back(lines({"CMD M601 Received.", "Control Failed.", "ok"}));
  // A "Control Failed." line makes the handshake fail with COM_EXECUTE_FAILURE, even though the
  // reply still ends with ok.
  EXPECT_EQ(bad->connect(100, true), COM_EXECUTE_FAILURE);
  EXPECT_EQ(bad->get_com_stat(), 0);  // still open and claimed until disconnect
}

TEST(ComUsb, ConnectBySerialNumber) {
  FakeUsb usb;
  // The foreign-vendor device also carries serial B2, yet the link must end up on the product 6
  // printer. Its command endpoint 0x02 shows which one was chosen.
  usb.devices = {{0x1234, 1, "Other", "Mouse", "B2"},
                 {zq_vendor_id, 2, "Quorane", "Sembrot", "A1"},
                 {zq_vendor_id, 6, "Quorane", "Model 6", "B2"}};
  ComUsb link("B2", "", false, usb);
  ASSERT_EQ(link.connect(100, false), COM_SUCCESS);
  EXPECT_EQ(link.ep_cmd_out(), 0x02);  // the product id of the matching printer
  EXPECT_EQ(usb.closes, 1);            // the non-matching printer was closed again

  ComUsb missing("Z9", "", false, usb);
  // A serial that no device carries gives COM_DISCONNECTED rather than an access or list error.
  EXPECT_EQ(missing.connect(100, false), COM_DISCONNECTED);

  FakeUsb broken;
  broken.devices = {{zq_vendor_id, 2, "Q", "S", "A1"}};
  // Failures are switched on one after another on the same fake. open_fails stays set when
  // list_result is added, so the last case shows that listing is tried before any open.
  broken.devices[0].descriptor_fails = true;
  EXPECT_EQ(ComUsb("A1", "", false, broken).connect(100, false), COM_ACCESS_FAILURE);
  broken.devices[0].descriptor_fails = false;
  broken.open_fails = true;
  EXPECT_EQ(ComUsb("A1", "", false, broken).connect(100, false), COM_CONNECT_FAILURE);
  broken.list_result = LIBUSB_ERROR_NO_MEM;
  EXPECT_EQ(ComUsb("A1", "", false, broken).connect(100, false), COM_LIST_DEVICES_FAILURE);

  FakeUsb unclaimed;
  unclaimed.claim_result = LIBUSB_ERROR_BUSY;
  unclaimed.devices = {{zq_vendor_id, 3, "Q", "S", "A1"}};
  // A claim refused as busy fails the connect. The status stays 1 and no endpoints are set, so
  // ep_cmd_out reads 0.
  ComUsb busy(zq_vendor_id, 3, "", false, unclaimed);
  EXPECT_EQ(busy.connect(100, false), COM_CONNECT_FAILURE);
  EXPECT_EQ(busy.get_com_stat(), 1);
  EXPECT_EQ(busy.ep_cmd_out(), 0);

  FakeUsb unknown;
  unknown.devices = {{zq_vendor_id, 42, "Q", "S", "A1"}};
  // Product 42 has no entry in the device table, so a present device with that id is still
  // reported as disconnected.
  EXPECT_EQ(ComUsb(zq_vendor_id, 42, "", false, unknown).connect(100, false), COM_DISCONNECTED);
}

TEST(ComUsb, ConstructionFailures) {
  FakeUsb usb;
  // The lambda runs a constructor and returns its runtime_error text. It returns "no throw" when
  // nothing is thrown, so a missing exception shows in the failure message.
  auto message = [](auto make) {
    try {
      make();
    } catch (const std::runtime_error& e) {
      return std::string(e.what());
    }
    return std::string("no throw");
  };
  EXPECT_EQ(message([&] { ComUsb(0, 2, "", false, usb); }), "not specify vid or pid");
  EXPECT_EQ(message([&] { ComUsb(zq_vendor_id, 0, "", false, usb); }), "not specify vid or pid");
  EXPECT_EQ(usb.inits, 0);  // refused before the library is started
  // The cast selects the serial-number constructor. A null serial gets its own message.
  EXPECT_EQ(message([&] { ComUsb(static_cast<const char*>(nullptr), "", false, usb); }), "not specify serial");
  usb.init_result = LIBUSB_ERROR_OTHER;
  EXPECT_EQ(message([&] { ComUsb("A1", "", false, usb); }), "init libusb failed");
  ComFact fact(usb);
  // The factory lets the same init exception out of create_com.
  EXPECT_EQ(message([&] { delete fact.create_com(zq_vendor_id, 2, "", false); }), "init libusb failed");
}

TEST(ComUsb, DisconnectReleasesOnce) {
  FakeUsb usb;
  {
    // A link that never connected disconnects with success and sends nothing.
    ComUsb never(zq_vendor_id, 2, "", false, usb);
    EXPECT_EQ(never.disconnect(), COM_SUCCESS);
    EXPECT_TRUE(usb.outs.empty());
  }

  auto link = open_link(usb, 2);
  // The release reply is queued once. The second disconnect must send nothing, which written_to
  // proves by holding a single ~M602 and by the fake counting one release and one close.
  usb.in_chunks.push_back(lines({"CMD M602 Received.", "Control Release.", "ok"}));
  EXPECT_EQ(link->disconnect(), COM_SUCCESS);
  EXPECT_EQ(link->disconnect(), COM_SUCCESS);
  EXPECT_EQ(usb.written_to(0x01), "~M602\r\n");
  EXPECT_EQ(usb.releases, 1);
  EXPECT_EQ(usb.closes, 1);
  // After disconnect the endpoints read 0 again.
  EXPECT_EQ(link->ep_data_out(), 0);
  link.reset();
  // Destroying the link must balance every library init with an exit.
  EXPECT_EQ(usb.exits, usb.inits);
}

// Uploads go out in 4096-byte bulk writes on the data endpoint, unframed.
TEST(ComUsb, UploadInBulkWritesOf4096) {
  TestDir dir;
  // The sizes cover no data, exactly two pieces, and a partial last piece. With (size+4095)/4096,
  // 10000 gives 3 pieces (4096, 4096, 1808) and 0 gives none.
  for (size_t size : {size_t(0), size_t(100), size_t(10000), size_t(8192)}) {
    SCOPED_TRACE(size);
    FakeUsb usb;
    auto link = open_link(usb, 6);
    const std::string bytes = random_bytes(size);
    const std::string path = dir.write("f.zlg", bytes);
    // The first chunk answers M28 and the second answers M29.
    usb.in_chunks.push_back(lines({"CMD M28 Received.", "Writing to file: 0:/user/f.zlg", "ok"}));
    usb.in_chunks.push_back(lines({kEnd[0], kEnd[1], kEnd[2]}));
    ASSERT_EQ(link->com_send_file(path, "0:/user/f.zlg", nullptr, nullptr, 99, "", 100), COM_SUCCESS);
    // Product 6 sends commands on 0x02 and data on 0x04. The M28 line carries the byte count
    // before the remote name.
    EXPECT_EQ(usb.written_to(0x02), "~M28 " + std::to_string(size) + " 0:/user/f.zlg\r\n~M29\r\n");
    EXPECT_TRUE(usb.written_to(0x04) == bytes);
    size_t pieces = 0;
    for (const FakeUsb::Out& o : usb.outs)
      if (o.endpoint == 0x04) {
        ++pieces;
        EXPECT_LE(o.bytes.size(), 4096u);
      }
    EXPECT_EQ(pieces, (size + 4095) / 4096);
    // The end of an upload may take the printer long: 10 s more than the step.
    EXPECT_EQ(usb.in_timeouts.back(), 10100u);
  }
}

TEST(ComUsb, UploadRefusalsAndCancel) {
  TestDir dir;
  // Five full pieces leave work undone when the cancel comes after the second one.
  const std::string path = dir.write("f.zlg", random_bytes(5 * 4096));
  {
    FakeUsb usb;
    auto link = open_link(usb, 2);
    usb.in_chunks.push_back(lines({"CMD M28 Received.", "out of space", "ok"}));
    // An "out of space" answer to M28 ends the upload before any data and without sending M29.
    EXPECT_EQ(link->com_send_file(path, "0:/user/f.zlg", nullptr, nullptr, 99, "", 100), COM_OUT_OF_SPACE);
    EXPECT_EQ(usb.data_outs, 0);
    EXPECT_EQ(usb.written_to(0x01).find("M29"), std::string::npos);
  }
  {
    FakeUsb usb;
    auto link = open_link(usb, 2);
    usb.in_chunks.push_back(lines({"CMD M28 Received.", "Writing to file: x", "ok"}));
    usb.in_chunks.push_back(lines({kEnd[0], kEnd[1], kEnd[2]}));
    // The fake calls back after each data write with the count so far. Cancelling inside the
    // second write must stop the link before a third.
    usb.on_data_out = [&](int n) {
      if (n == 2) link->abort_start_print();
    };
    link->abort_start_print();  // before the upload: forgotten
    EXPECT_EQ(link->com_send_file(path, "0:/user/f.zlg", nullptr, nullptr, 99, "", 100), COM_CANCELED);
    EXPECT_EQ(usb.data_outs, 2);
    // Even the cancelled upload ends with M29.
    EXPECT_NE(usb.written_to(0x01).find("~M29\r\n"), std::string::npos);
  }
  {
    FakeUsb usb;
    auto link = open_link(usb, 2);
    usb.in_chunks.push_back(lines({"CMD M28 Received.", "Writing to file: x", "ok"}));
    usb.in_chunks.push_back(lines({kEnd[0], kEnd[1], kEnd[2]}));
    // The fake reports one byte fewer than was asked. That short first data write is returned as
    // COM_OVERFLOW, and no second write follows.
    usb.short_out_by = 1;
    EXPECT_EQ(link->com_send_file(path, "0:/user/f.zlg", nullptr, nullptr, 99, "", 100), COM_OVERFLOW);
    EXPECT_EQ(usb.data_outs, 1);
  }
  {
    FakeUsb usb;
    auto link = open_link(usb, 2);
    // A missing source file is caught before any USB transfer.
    EXPECT_EQ(link->com_send_file(dir.file("missing"), "0:/user/m", nullptr, nullptr, 99, "", 100),
              COM_FILE_FAILURE);
    EXPECT_TRUE(usb.outs.empty());
  }
}

// Each libusb failure becomes the code its operation defines; a halted
// endpoint is cleared on the endpoint that halted.
TEST(ComUsb, TransferErrorsMapToCodes) {
  enum Op { kWrite, kRead, kReadline, kClear, kUpload };
  // code[op] holds the expected result per operation. Overflow becomes COM_OVERFLOW for a raw
  // write, read or upload, but COM_UNKNOWN_ERROR for readline and clear. The other failures map
  // the same way for all five operations.
  struct Case {
    int error;
    com_errno code[5];
  } cases[] = {
      {LIBUSB_ERROR_PIPE, {COM_ENDPOINT_HALTED, COM_ENDPOINT_HALTED, COM_ENDPOINT_HALTED, COM_ENDPOINT_HALTED, COM_ENDPOINT_HALTED}},
      {LIBUSB_ERROR_OVERFLOW, {COM_OVERFLOW, COM_OVERFLOW, COM_UNKNOWN_ERROR, COM_UNKNOWN_ERROR, COM_OVERFLOW}},
      {LIBUSB_ERROR_TIMEOUT, {COM_TIMEOUT, COM_TIMEOUT, COM_TIMEOUT, COM_TIMEOUT, COM_TIMEOUT}},
      {LIBUSB_ERROR_NO_DEVICE, {COM_DISCONNECTED, COM_DISCONNECTED, COM_DISCONNECTED, COM_DISCONNECTED, COM_DISCONNECTED}},
      {LIBUSB_ERROR_IO, {COM_UNKNOWN_ERROR, COM_UNKNOWN_ERROR, COM_UNKNOWN_ERROR, COM_UNKNOWN_ERROR, COM_UNKNOWN_ERROR}},
  };
  // For product 2, a halted write is cleared on command out 0x01, a halted read on command in
  // 0x81, and a halted upload on data out 0x03.
  const uint8_t halted_ep[5] = {0x01, 0x81, 0x81, 0x81, 0x03};
  TestDir dir;
  const std::string path = dir.write("f.zlg", random_bytes(5000));
  for (const Case& c : cases) {
    for (int op = kWrite; op <= kUpload; ++op) {
      SCOPED_TRACE(std::to_string(c.error) + " op " + std::to_string(op));
      FakeUsb usb;
      auto link = open_link(usb, 2);
      int n = 0;
      char buf[128];
      com_errno rc = COM_SUCCESS;
      switch (op) {
        case kWrite:
          usb.out_results = {c.error};
          rc = link->com_write("~M25\r\n", 6, n, 100);
          break;
        case kRead:
          usb.in_results = {c.error};
          rc = link->com_read(buf, 128, n, 100);
          break;
        case kReadline:
          usb.in_results = {c.error};
          rc = link->com_readline(buf, 128, n, 100);
          break;
        case kClear:
          usb.in_results = {c.error};
          rc = link->com_clear_buffer(100);
          break;
        case kUpload:
          usb.in_chunks.push_back(lines({"CMD M28 Received.", "Writing to file: x", "ok"}));
          usb.in_chunks.push_back(lines({kEnd[0], kEnd[1], kEnd[2]}));
          // The first data write succeeds and the second fails. The 5000-byte upload therefore
          // fails on its second piece of 904 bytes.
          usb.out_results = {0, c.error};
          rc = link->com_send_file(path, "0:/user/f.zlg", nullptr, nullptr, 99, "", 100);
          // The failed upload still ends with M29.
          EXPECT_NE(usb.written_to(0x01).find("~M29"), std::string::npos);
          break;
      }
      EXPECT_EQ(rc, c.code[op]);
      if (c.error == LIBUSB_ERROR_PIPE) {
        ASSERT_EQ(usb.halts_cleared.size(), 1u);
        EXPECT_EQ(usb.halts_cleared[0], halted_ep[op]);
      } else {
        EXPECT_TRUE(usb.halts_cleared.empty());
      }
    }
  }
}

TEST(ComUsb, CommandsRunOverUsb) {
  FakeUsb usb;
  auto link = open_link(usb, 2);
  usb.in_chunks.push_back("CMD M27 Rec");  // a reply split over two transfers
  usb.in_chunks.push_back(lines({"eived.", "SD printing byte 5/10", "ok"}));
  int done = 0, total = 0;
  // The split line is joined across the two transfers before "byte 5/10" is parsed into done and
  // total.
  ASSERT_EQ(link->get_print_progress(done, total, 100), COM_SUCCESS);
  EXPECT_EQ(done, 5);
  EXPECT_EQ(total, 10);
  EXPECT_EQ(usb.written_to(0x01), "~M27\r\n");
}

TEST(ComFact, ListsKnownUsbPrinters) {
  FakeUsb usb;
  // Four devices are listed: a foreign vendor, a known printer with an empty serial, an unknown
  // product 99, and a partner printer with a 200-character manufacturer name.
  usb.devices = {{0x1234, 1, "Other", "Mouse", "X"},
                 {zq_vendor_id, 2, "Quorane", "Sembrot 6.0", ""},
                 {zq_vendor_id, 99, "Quorane", "Unknown", "Y"},
                 {zq_partner_vendor_id, 1, std::string(200, 'm'), "Vandrel", "P1"}};
  usb.devices[3].bus = 3;
  usb.devices[3].address = 7;
  ComFact fact(usb);
  // found starts with five stale entries. list_dev replaces its contents, and only the two known
  // printers remain.
  std::vector<usb_dev> found(5);
  ASSERT_EQ(fact.list_dev(found), COM_SUCCESS);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].product_id, 2);
  EXPECT_STREQ(found[0].product_name, "Sembrot 6.0");
  EXPECT_STREQ(found[0].serial_number, "");
  EXPECT_EQ(found[1].vendor_id, zq_partner_vendor_id);
  EXPECT_EQ(found[1].bus_number, 3);
  EXPECT_EQ(found[1].device_address, 7);
  // The 200-character manufacturer name comes back cut to 128 characters.
  EXPECT_EQ(std::string(found[1].manufacturer_name), std::string(128, 'm'));
  // Listing closes every printer it opened and ends the library it started.
  EXPECT_EQ(usb.exits, usb.inits);
  EXPECT_EQ(usb.closes, usb.opens);

  // A link made from a record without serial number finds no printer.
  std::unique_ptr<Com> link(fact.create_com(found[0], "", false));
  EXPECT_EQ(link->connect(100, false), COM_DISCONNECTED);

  FakeUsb none;
  ComFact empty(none);
  // With no devices, found is emptied and success is returned.
  EXPECT_EQ(empty.list_dev(found), COM_SUCCESS);
  EXPECT_TRUE(found.empty());
}

TEST(ComFact, ListingFailures) {
  std::vector<usb_dev> found(1);
  FakeUsb no_lib;
  no_lib.init_result = LIBUSB_ERROR_OTHER;
  EXPECT_EQ(ComFact(no_lib).list_dev(found), COM_INIT_LIB_FAILURE);
  // On init failure, found keeps its old entry untouched.
  EXPECT_EQ(found.size(), 1u);

  FakeUsb no_list;
  no_list.list_result = LIBUSB_ERROR_NO_MEM;
  EXPECT_EQ(ComFact(no_list).list_dev(found), COM_LIST_DEVICES_FAILURE);
  EXPECT_EQ(found.size(), 1u);
  // A listing failure still exits the library once.
  EXPECT_EQ(no_list.exits, 1);

  FakeUsb bad_desc;
  bad_desc.devices = {{zq_vendor_id, 2, "Q", "A", "1"}, {zq_vendor_id, 3, "Q", "B", "2"}};
  bad_desc.devices[1].descriptor_fails = true;
  EXPECT_EQ(ComFact(bad_desc).list_dev(found), COM_ACCESS_FAILURE);
  EXPECT_EQ(found.size(), 1u);  // the records before the stop stay
  EXPECT_EQ(bad_desc.exits, 1);

  FakeUsb no_open;
  no_open.devices = {{zq_vendor_id, 2, "Q", "A", "1"}};
  no_open.open_fails = true;
  EXPECT_EQ(ComFact(no_open).list_dev(found), COM_CONNECT_FAILURE);
  // An open failure returns COM_CONNECT_FAILURE. The record left by the previous call is gone.
  EXPECT_TRUE(found.empty());
}

TEST(ComFact, CreatesEachKindOfLink) {
  FakeUsb usb;
  ComFact fact(usb);
  // A std::string host selects the Wi-Fi overload. Before any connect, its status is 1.
  std::unique_ptr<Com> wifi(fact.create_com(std::string("127.0.0.1"), 8899, "", false));
  EXPECT_NE(dynamic_cast<ComWifi*>(wifi.get()), nullptr);
  EXPECT_EQ(wifi->get_com_stat(), 1);
  std::unique_ptr<Com> byid(fact.create_com(zq_vendor_id, 2, "", false));
  EXPECT_NE(dynamic_cast<ComUsb*>(byid.get()), nullptr);

  serial_dev dev{};
  std::strcpy(dev.dev_path, "/dev/tty.usbmodem1421");
  std::unique_ptr<Com> serial(fact.create_com(dev, "", false));
  auto* s = dynamic_cast<ComSerial*>(serial.get());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->path(), "/dev/tty.usbmodem1421");
  // The serial link's connect returns success. The test then pins that its readline returns
  // success while leaving buf and len as they were.
  EXPECT_EQ(serial->connect(100, true), COM_SUCCESS);
  EXPECT_EQ(serial->get_com_stat(), 1);
  char buf[8] = "keep";
  int len = 42;
  EXPECT_EQ(serial->com_readline(buf, 8, len, 100), COM_SUCCESS);
  EXPECT_STREQ(buf, "keep");
  EXPECT_EQ(len, 42);
}

TEST(ComFact, ListsUsbModemCharacterDevices) {
  TestDir dir;
  // A regular file with a usbmodem name must be skipped, because only character devices are
  // listed.
  dir.write("tty.usbmodem9", "not a device");
  // Making character devices usually needs privileges. When mknod fails, the test expects an empty
  // list instead.
  bool made = mknod(dir.file("tty.usbmodem1421").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0 &&
              mknod(dir.file("cu.usbmodem1421").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
  std::vector<serial_dev> found;
  ASSERT_EQ(ComFact::list_serial_in(dir.path(), found), COM_SUCCESS);
  if (made) {
    ASSERT_EQ(found.size(), 1u);
    // Only the tty. device is listed, not its cu. twin.
    EXPECT_EQ(std::string(found[0].dev_path), dir.file("tty.usbmodem1421"));
  } else {
    EXPECT_TRUE(found.empty());  // no character devices can be made here
  }
  // A missing folder gives COM_UNKNOWN_ERROR.
  EXPECT_EQ(ComFact::list_serial_in(dir.file("missing"), found), COM_UNKNOWN_ERROR);
  EXPECT_EQ(ComFact().list_dev(found), COM_SUCCESS);
}

TEST(ComFact, DeviceTable) {
  // An unknown vendor or product yields null. Product 1 is known for both vendor ids, and the
  // listed row has an empty serial_number.
  EXPECT_EQ(get_dev_info(0, 0), nullptr);
  EXPECT_EQ(get_dev_info(zq_vendor_id, 99), nullptr);
  const dev_info* row = get_dev_info(zq_vendor_id, 1);
  ASSERT_NE(row, nullptr);
  EXPECT_STREQ(row->serial_number, "");
  EXPECT_NE(get_dev_info(zq_partner_vendor_id, 1), nullptr);
}

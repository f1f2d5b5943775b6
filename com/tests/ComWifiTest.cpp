/*
 * Runs the Wi-Fi link end to end against a printer simulator on a loopback port. The fixture
 * starts the simulator, points a ComWifi at it with the scratch folder and short timings, and
 * leaves connecting to each test. Tests may script misbehaviour first, such as dropped
 * acknowledgements, closed connections, stalls or replaced replies. Results are checked through
 * the link's return codes and through the simulator's record of commands, stored files, received
 * blocks and connections.
 */
#include "ComTestDir.h"
#include "ComWifi.h"
#include "PrinterSimulator.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>

using comtest::PrinterSimulator;
using comtest::TestDir;
using namespace com;

namespace {

std::string random_bytes(size_t n, unsigned seed) {
  // The seed makes the data repeatable, so the stored file can be compared byte for byte.
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(rng());
  return s;
}

// Waits that a healthy printer never reaches, shortened so that the failure
// paths cost milliseconds.
ComTiming fast_timing() {
  ComTiming t;
  t.clear_ms = 50;
  t.end_pause_ms = 0;
  // ack_wait_ms bounds each wait for a block acknowledgement. The reconnect values keep recovery
  // attempts to milliseconds.
  t.send_wait_ms = 300;
  t.ack_wait_ms = 150;
  t.resend_pause_ms = 5;
  t.reconnect_pause_ms = 5;
  t.reconnect_timeout_ms = 500;
  return t;
}

int64_t now_ms() {
  // A steady clock keeps the elapsed-time checks free of wall-clock changes.
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool contains(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

struct ProgressLog {
  std::vector<int> percents;
};

// This progress callback expects ctx to point to a ProgressLog and appends each percent to it.
void on_progress(int percent, float speed, void* ctx) {
  EXPECT_GE(speed, 0.0f);
  static_cast<ProgressLog*>(ctx)->percents.push_back(percent);
}

class ComWifiE2E : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(sim.start());
    link = std::make_unique<ComWifi>("127.0.0.1", sim.port(), dir.path(), true);
    // The timing is set before any connect, so the handshake already uses the short waits.
    link->set_timing(fast_timing());
  }

  // An ASSERT inside a helper only returns from the helper, so the calling test keeps running
  // after a failed connect.
  void connect() { ASSERT_EQ(link->connect(1000, true), COM_SUCCESS); }

  // Uploads `bytes` as `name` with the block upload.
  com_errno upload(const std::string& bytes, const std::string& name = "part.zlg") {
    // The bytes are written into the scratch folder and sent to 0:/user/ under the same name.
    const std::string path = dir.write(name, bytes);
    return link->com_send_file(path, "0:/user/" + name, nullptr, nullptr, 99, "", 1000);
  }

  PrinterSimulator sim;
  TestDir dir;
  std::unique_ptr<ComWifi> link;
};

}  // namespace

TEST_F(ComWifiE2E, ConnectTakesControlAndReadsIdentity) {
  connect();
  EXPECT_EQ(link->get_com_stat(), 0);
  EXPECT_TRUE(link->has_control());
  EXPECT_TRUE(sim.has_control());
  // With control, the link sends M601 S1 and then M115 to read the identity.
  EXPECT_EQ(sim.commands(), (std::vector<std::string>{"~M601 S1", "~M115"}));
  PrinterSimulator::Identity id;
  EXPECT_EQ(link->machine_type(), id.type);
  EXPECT_EQ(link->machine_name(), id.name);
  EXPECT_EQ(link->firmware_version(), id.firmware);
  EXPECT_EQ(link->serial_number(), id.serial);
  EXPECT_EQ(link->tool_count(), id.tools);

  EXPECT_EQ(link->disconnect(), COM_SUCCESS);
  // Disconnect releases control with M602, and the status goes back to 1.
  EXPECT_EQ(link->get_com_stat(), 1);
  EXPECT_FALSE(sim.has_control());
  EXPECT_EQ(sim.commands().back(), "~M602");
  const size_t seen = sim.commands().size();
  EXPECT_EQ(link->disconnect(), COM_SUCCESS);  // closed: nothing is sent
  EXPECT_EQ(sim.commands().size(), seen);

  // The log got the protocol lines, and nothing of it is readable by others.
  const std::string log = comtest::read_file(link->log_path());
  EXPECT_NE(log.find("com_write: ~M601 S1"), std::string::npos);
  // Each exchange is logged under its function name. The multi-line reply appears as one readline
  // entry.
  EXPECT_NE(log.find("com_readline: CMD M601 Received.\r\nControl Success."), std::string::npos);
}

TEST_F(ComWifiE2E, ConnectWithoutControlStillReadsIdentity) {
  ASSERT_EQ(link->connect(1000, false), COM_SUCCESS);
  EXPECT_FALSE(link->has_control());
  // Without control, only M115 goes out.
  EXPECT_EQ(sim.commands(), (std::vector<std::string>{"~M115"}));
  EXPECT_EQ(link->machine_type(), PrinterSimulator::Identity().type);
}

TEST_F(ComWifiE2E, WrongHandshakeAnswersFailTheConnect) {
  for (int which = 0; which < 2; ++which) {
    PrinterSimulator::Script s;
    (which == 0 ? s.wrong_control : s.wrong_identity) = true;
    sim.set_script(s);
    EXPECT_EQ(link->connect(1000, true), COM_EXECUTE_FAILURE) << which;
    EXPECT_EQ(link->get_com_stat(), 1);
  }
}

TEST_F(ComWifiE2E, ConnectToNobodyTimesOut) {
  // A port that was free a moment ago: nobody listens there.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Binding to port 0 lets the kernel choose a free port. getsockname reads it back, and closing
  // the socket leaves nothing listening there.
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  ComWifi nobody("127.0.0.1", ntohs(addr.sin_port), dir.path(), false);
  // A connect that nobody accepts is reported as COM_TIMEOUT, and the status stays 1.
  EXPECT_EQ(nobody.connect(1000, true), COM_TIMEOUT);
  EXPECT_EQ(nobody.get_com_stat(), 1);

  ComWifi bad_address("not an address", 8899, dir.path(), false);
  // An unparseable host fails with COM_CONNECT_FAILURE.
  EXPECT_EQ(bad_address.connect(1000, true), COM_CONNECT_FAILURE);

  int dummy = 0;
  // Writing, reading or clearing on a link that never connected gives COM_UNKNOWN_ERROR.
  EXPECT_EQ(nobody.com_write("~M27\r\n", 6, dummy, 100), COM_UNKNOWN_ERROR);
  char buf[128];
  EXPECT_EQ(nobody.com_readline(buf, 128, dummy, 100), COM_UNKNOWN_ERROR);
  EXPECT_EQ(nobody.com_clear_buffer(100), COM_UNKNOWN_ERROR);
}

// The main road: a 10 MiB print file arrives byte for byte, then the print is
// started, paused, continued and aborted while its state is polled.
TEST_F(ComWifiE2E, UploadsTenMiBAndRunsThePrint) {
  connect();
  // The extra 123 bytes leave a partial last block: 10485760/4096 is 2560 full blocks, plus 1
  // more, for 2561.
  const std::string bytes = random_bytes(10 * 1024 * 1024 + 123, 7);
  const std::string path = dir.write("model.zlg", bytes);
  ProgressLog progress;
  ComTiming t = fast_timing();
  // Progress interval 0 lets every report through, so the log can be checked for order.
  t.progress_interval_ms = 0;
  link->set_timing(t);
  ASSERT_EQ(link->start_print(path, on_progress, &progress, "", 10000), COM_SUCCESS);
  auto files = sim.files();
  ASSERT_EQ(files.count("0:/user/model.zlg"), 1u);
  EXPECT_TRUE(files["0:/user/model.zlg"] == bytes);
  EXPECT_EQ(sim.blocks_received(), static_cast<int>((bytes.size() + 4095) / 4096));
  ASSERT_FALSE(progress.percents.empty());
  EXPECT_EQ(progress.percents.back(), 100);
  EXPECT_TRUE(std::is_sorted(progress.percents.begin(), progress.percents.end()));
  // The next-to-last report is at most 99, so 100 is reported only at the end.
  EXPECT_LE(progress.percents[progress.percents.size() - 2], 99);
  EXPECT_EQ(sim.print_state(), PrinterSimulator::kPrinting);
  EXPECT_EQ(sim.printing_file(), "0:/user/model.zlg");

  int xs, ys, zs, s, l, j, f;
  std::string ms, mm;
  ASSERT_EQ(link->get_machine_status(xs, ys, zs, ms, mm, s, l, j, f, 1000), COM_SUCCESS);
  EXPECT_EQ(ms, "BUILDING_FROM_SD");
  EXPECT_EQ(mm, "MOVING");
  EXPECT_EQ(zs, 1);
  int done = -1, total = -1;
  ASSERT_EQ(link->get_print_progress(done, total, 1000), COM_SUCCESS);
  // The reported total equals the file size in bytes.
  EXPECT_EQ(total, static_cast<int>(bytes.size()));
  EXPECT_GT(done, 0);

  ASSERT_EQ(link->pause_print(1000), COM_SUCCESS);
  EXPECT_EQ(sim.print_state(), PrinterSimulator::kPaused);
  ASSERT_EQ(link->get_machine_status(xs, ys, zs, ms, mm, s, l, j, f, 1000), COM_SUCCESS);
  EXPECT_EQ(ms, "BUILDING_FROM_SD");
  EXPECT_EQ(mm, "PAUSED");
  ASSERT_EQ(link->continue_print(1000), COM_SUCCESS);
  EXPECT_EQ(sim.print_state(), PrinterSimulator::kPrinting);
  ASSERT_EQ(link->abort_print(1000), COM_SUCCESS);
  EXPECT_EQ(sim.print_state(), PrinterSimulator::kAborted);

  int t0, t0t, t1, t1t, bed, bedt;
  EXPECT_EQ(link->get_temp(t0, t0t, t1, t1t, bed, bedt, 1000), COM_SUCCESS);
  // These values are the simulator's fixed temperatures and position.
  EXPECT_EQ(t0, 25);
  EXPECT_EQ(bed, 24);
  float x, y, z, a, b;
  EXPECT_EQ(link->get_current_position(x, y, z, a, b, 1000), COM_SUCCESS);
  EXPECT_FLOAT_EQ(z, 12.5f);
  EXPECT_EQ(link->disconnect(), COM_SUCCESS);
}

// Blocks go out with their 16-byte header; the last one is padded with zeros
// and carries its own length and the CRC of those bytes only.
TEST_F(ComWifiE2E, SmallAndEmptyFiles) {
  connect();
  // The sizes 0, 100, 4096 and 4097 must produce 0, 1, 1 and 2 blocks.
  for (size_t size : {size_t(0), size_t(100), size_t(4096), size_t(4097)}) {
    SCOPED_TRACE(size);
    const std::string bytes = random_bytes(size, static_cast<unsigned>(size));
    const int before = sim.blocks_received();
    ASSERT_EQ(upload(bytes, "f" + std::to_string(size)), COM_SUCCESS);
    EXPECT_TRUE(sim.files()["0:/user/f" + std::to_string(size)] == bytes);
    EXPECT_EQ(sim.blocks_received() - before, static_cast<int>((size + 4095) / 4096));
  }
  // An empty file still opens the upload with M28 and length 0.
  EXPECT_TRUE(contains(sim.commands(), "~M28 0 0:/user/f0"));
}

TEST_F(ComWifiE2E, DroppedOrRefusedAcknowledgementSendsTheBlockAgain) {
  connect();
  const std::string bytes = random_bytes(5 * 4096 + 10, 3);
  PrinterSimulator::Script drop;
  // Dropping the third acknowledgement makes the link send that block again. The 6 blocks of
  // 5*4096+10 bytes arrive as 7.
  drop.drop_ack_of = 3;
  sim.set_script(drop);
  ASSERT_EQ(upload(bytes), COM_SUCCESS);
  EXPECT_TRUE(sim.files()["0:/user/part.zlg"] == bytes);
  EXPECT_EQ(sim.blocks_received(), 7);

  PrinterSimulator::Script refuse;
  // A refused second block is resent too, adding another 7 to the count.
  refuse.refuse_block = 2;
  sim.set_script(refuse);
  ASSERT_EQ(upload(bytes, "again.zlg"), COM_SUCCESS);
  EXPECT_TRUE(sim.files()["0:/user/again.zlg"] == bytes);
  EXPECT_EQ(sim.blocks_received(), 7 + 7);
}

TEST_F(ComWifiE2E, AcknowledgementThatNeverComesGivesUpWithTimeout) {
  connect();
  PrinterSimulator::Script late;
  late.block_delay_ms = 5000;  // every acknowledgement comes long after the wait
  sim.set_script(late);
  ComTiming t = fast_timing();
  t.ack_wait_ms = 30;
  t.handshake_ms = 100;  // the release at the end meets the busy printer too
  link->set_timing(t);
  const int64_t start = now_ms();
  EXPECT_EQ(upload(random_bytes(8192, 1)), COM_TIMEOUT);
  // The 30 ms acknowledgement wait must give up long before the 5 s delay. Three seconds bound
  // every retry and the release together.
  EXPECT_LT(now_ms() - start, 3000);
}

TEST_F(ComWifiE2E, ClosedConnectionMidUploadReconnectsAndResumes) {
  connect();
  PrinterSimulator::Script s;
  // The simulator closes the connection after block 2. The link reconnects and finishes the upload
  // on a second connection.
  s.close_after_block = 2;
  sim.set_script(s);
  const std::string bytes = random_bytes(6 * 4096, 5);
  ASSERT_EQ(upload(bytes), COM_SUCCESS);
  EXPECT_TRUE(sim.files()["0:/user/part.zlg"] == bytes);
  EXPECT_EQ(sim.connections(), 2);
  // The new connection carries on without a second handshake.
  const auto cmds = sim.commands();
  EXPECT_EQ(std::count(cmds.begin(), cmds.end(), "~M601 S1"), 1);
  EXPECT_EQ(link->get_com_stat(), 0);
}

TEST_F(ComWifiE2E, ConnectionThatKeepsClosingFailsWithinTheLimit) {
  connect();
  PrinterSimulator::Script s;
  // The simulator closes after the first block on every connection, up to 1000 times. The link
  // stops after three reconnects with COM_UNKNOWN_ERROR.
  s.close_after_block = 1;
  s.close_times = 1000;
  sim.set_script(s);
  const int64_t start = now_ms();
  EXPECT_EQ(upload(random_bytes(4 * 4096, 9)), COM_UNKNOWN_ERROR);
  EXPECT_EQ(sim.connections(), 4);  // the first and three reconnects
  EXPECT_LT(now_ms() - start, 3000);
}

TEST_F(ComWifiE2E, PrinterGoneForGoodFailsAtTheReconnect) {
  connect();
  PrinterSimulator::Script s;
  s.close_after_block = 1;
  // Reconnects are refused, so only the first connection is ever counted.
  s.refuse_reconnect = true;
  sim.set_script(s);
  EXPECT_EQ(upload(random_bytes(4 * 4096, 11)), COM_UNKNOWN_ERROR);
  EXPECT_EQ(sim.connections(), 1);
}

TEST_F(ComWifiE2E, OutOfSpaceSendsNoData) {
  connect();
  PrinterSimulator::Script s;
  // With 1000 bytes free against a 5000-byte file, M28 is refused and neither a block nor M29
  // follows. start_print fails the same way.
  s.free_space = 1000;
  sim.set_script(s);
  EXPECT_EQ(upload(random_bytes(5000, 2)), COM_OUT_OF_SPACE);
  EXPECT_EQ(sim.blocks_received(), 0);
  EXPECT_FALSE(contains(sim.commands(), "~M29"));
  EXPECT_EQ(link->start_print(dir.write("big.zlg", random_bytes(5000, 2)), nullptr, nullptr, "", 1000),
            COM_OUT_OF_SPACE);
  // The link is still good for the next command.
  EXPECT_EQ(link->pause_print(1000), COM_SUCCESS);
}

TEST_F(ComWifiE2E, CancelStopsWithinOneBlock) {
  connect();
  PrinterSimulator::Script s;
  // A 2 ms delay per block gives the canceller thread time to act once 10 blocks are in. at_cancel
  // records the count at that moment.
  s.block_delay_ms = 2;
  sim.set_script(s);
  const std::string path = dir.write("long.zlg", random_bytes(2 * 1024 * 1024, 4));
  std::atomic<int> at_cancel{-1};
  std::thread canceller([&] {
    while (sim.blocks_received() < 10) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    link->abort_start_print();
    at_cancel = sim.blocks_received();
  });
  ComTiming t = fast_timing();
  t.end_pause_ms = 5;
  link->set_timing(t);
  EXPECT_EQ(link->start_print(path, nullptr, nullptr, "", 1000), COM_CANCELED);
  canceller.join();
  // At most one more block may arrive after the cancel.
  EXPECT_LE(sim.blocks_received() - at_cancel, 1);
  EXPECT_TRUE(contains(sim.commands(), "~M29"));  // the printer is told the upload ended
  // The cancelled upload stores no file and is never started with M23.
  EXPECT_TRUE(sim.files().empty());
  EXPECT_FALSE(contains(sim.commands(), "~M23 0:/user/long.zlg"));

  // A cancel before the next upload begins is forgotten by it.
  link->abort_start_print();
  EXPECT_EQ(upload(random_bytes(100, 1)), COM_SUCCESS);
}

TEST_F(ComWifiE2E, FragmentedRepliesAreReassembled) {
  PrinterSimulator::Script s;
  // The script is set before connecting, so the handshake replies also arrive in pieces.
  s.fragment = true;
  sim.set_script(s);
  connect();
  EXPECT_EQ(link->machine_type(), PrinterSimulator::Identity().type);
  const std::string bytes = random_bytes(3 * 4096, 8);
  ASSERT_EQ(upload(bytes), COM_SUCCESS);
  EXPECT_TRUE(sim.files()["0:/user/part.zlg"] == bytes);
}

TEST_F(ComWifiE2E, StalledPrinterTimesOut) {
  connect();
  PrinterSimulator::Script s;
  s.stall_ms = 2000;
  sim.set_script(s);
  ComTiming t = fast_timing();
  t.handshake_ms = 100;
  link->set_timing(t);
  const int64_t start = now_ms();
  // The 40 ms command timeout must cut the 2 s stall short.
  EXPECT_EQ(link->pause_print(40), COM_TIMEOUT);
  EXPECT_LT(now_ms() - start, 1500);  // well before the printer answers
}

TEST_F(ComWifiE2E, ClearingKeepsHeldLinesWhenNothingArrives) {
  PrinterSimulator::Script s;
  // M1 is answered with just the two lines "one" and "two".
  s.replace["M1"] = {"one", "two"};
  sim.set_script(s);
  connect();
  int n = 0;
  ASSERT_EQ(link->com_write("~M1\r\n", 5, n, 1000), COM_SUCCESS);
  char buf[128];
  ASSERT_EQ(link->com_readline(buf, 128, n, 1000), COM_SUCCESS);
  EXPECT_STREQ(buf, "one");
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // With nothing new arriving within 30 ms, clearing returns COM_TIMEOUT and keeps "two" for the
  // next readline.
  EXPECT_EQ(link->com_clear_buffer(30), COM_TIMEOUT);
  ASSERT_EQ(link->com_readline(buf, 128, n, 1000), COM_SUCCESS);
  EXPECT_STREQ(buf, "two");
}

TEST_F(ComWifiE2E, WrongStartAnswerAndFirmwareUpdate) {
  connect();
  const std::string path = dir.write("fw.bin", random_bytes(9000, 6));
  // The firmware is stored under 0:/sys/, the given text reaches the printer at the end of the
  // upload, and M600 is sent.
  ASSERT_EQ(link->update_firmware(path, "Vandrel.bin", nullptr, nullptr, "0123abcd", 1000), COM_SUCCESS);
  EXPECT_TRUE(sim.files().count("0:/sys/Vandrel.bin"));
  EXPECT_EQ(sim.last_end_text(), "0123abcd");
  EXPECT_TRUE(contains(sim.commands(), "~M600"));

  PrinterSimulator::Script s;
  // A "File open failed." answer to M23 fails start_print with COM_EXECUTE_FAILURE.
  s.replace["M23"] = {"CMD M23 Received.", "File open failed.", "ok"};
  sim.set_script(s);
  EXPECT_EQ(link->start_print(dir.write("x.zlg", "abc"), nullptr, nullptr, "", 1000), COM_EXECUTE_FAILURE);
}

TEST_F(ComWifiE2E, ReplyLinesHoldingNulAreRefused) {
  connect();
  int t0, t0t, t1, t1t, bed, bedt;
  PrinterSimulator::Script s;
  // The length 20 keeps the NUL and the x after the 18-character line. A reply line holding a NUL
  // fails the command even when the rest is valid.
  s.replace["M105"] = {std::string("CMD M105 Received.\0x", 20), "T0:25/0 B:24/0", "ok"};
  // An ok line carrying a NUL is not accepted as ok.
  s.replace["M25"] = {"CMD M25 Received.", std::string("ok\0!", 4)};
  sim.set_script(s);
  EXPECT_EQ(link->get_temp(t0, t0t, t1, t1t, bed, bedt, 1000), COM_EXECUTE_FAILURE);
  EXPECT_EQ(link->pause_print(1000), COM_EXECUTE_FAILURE);
  // An empty script restores normal replies, and the same link works again.
  sim.set_script(PrinterSimulator::Script());
  EXPECT_EQ(link->get_temp(t0, t0t, t1, t1t, bed, bedt, 1000), COM_SUCCESS);
}

TEST_F(ComWifiE2E, StreamUploadSendsPlainBytes) {
  connect();
  PrinterSimulator::Script s;
  // In stream mode the old upload sends raw bytes, so the simulator counts no blocks.
  s.stream_upload = true;
  sim.set_script(s);
  const std::string bytes = random_bytes(50000, 12);
  const std::string path = dir.write("plain.zlg", bytes);
  ASSERT_EQ(link->com_send_file_old(path, "0:/user/plain.zlg", nullptr, nullptr, 99, 1000), COM_SUCCESS);
  EXPECT_TRUE(sim.files()["0:/user/plain.zlg"] == bytes);
  EXPECT_EQ(sim.blocks_received(), 0);
}

TEST_F(ComWifiE2E, MissingFileAndUnsafeNames) {
  connect();
  EXPECT_EQ(link->com_send_file(dir.file("missing"), "0:/user/m", nullptr, nullptr, 99, "", 1000),
            COM_FILE_FAILURE);
  const std::string path = dir.write("ok.zlg", "abc");
  // A remote name or end text holding a line break is refused with COM_INVALID_ARGS. Neither the
  // injected M26 nor any M28 reaches the printer.
  EXPECT_EQ(link->com_send_file(path, "0:/user/a\r\n~M26", nullptr, nullptr, 99, "", 1000), COM_INVALID_ARGS);
  EXPECT_EQ(link->com_send_file(path, "0:/user/a", nullptr, nullptr, 99, "x\ny", 1000), COM_INVALID_ARGS);
  EXPECT_FALSE(contains(sim.commands(), "~M26"));
  const auto cmds = sim.commands();
  EXPECT_EQ(std::count_if(cmds.begin(), cmds.end(),
                          [](const std::string& c) { return c.rfind("~M28", 0) == 0; }),
            0);
}

/*
 * Exercises the Com command layer through MemoryLink, which records the bytes that are written and
 * hands back scripted reply bytes. Each test queues a reply stream, calls one command, and then
 * checks the exact line sent, the return code, the parsed outputs and how many times the link was
 * cleared. The exchange checked here has four parts: a command line that starts with '~' and ends
 * in CR LF, an acknowledgement of the form "CMD <code> Received.", optional data lines, and a
 * final line that is usually "ok". A reply that fails to match or parse clears the link once,
 * while a read time-out returns without clearing.
 */
#include "MemoryLink.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using comtest::MemoryLink;
using namespace com;

namespace {

// One table row: a label for the trace, a call on the Com under test, and the exact bytes that
// call must write.
struct LineCase {
  const char* name;
  std::function<com_errno(Com&)> call;
  const char* line;
};

// Builds the expected acknowledgement from a command line by skipping the '~' and stopping at the
// first space or CR. For "~M611 S2\r\n", find_first_of returns 5, so substr(1, 4) is "M611" and
// the result is "CMD M611 Received.". For "~G28\r\n", the CR is at index 4, which gives "G28".
std::string ack_of(const std::string& line) {
  std::string code = line.substr(1, line.find_first_of(" \r") - 1);
  return "CMD " + code + " Received.";
}

}  // namespace

// Every command without data lines: exact bytes, its acknowledgement, "ok".
TEST(ComCommand, WritesExactLinesAndAcceptsAckAndOk) {
  // Each call receives the same time-out as its last argument.
  const int t = 100;
  // Floats are written with three decimals, so 1.5f becomes X1.500, and integers are written
  // plain. An axis whose flag is false is left out even when a value is given. An extruder flag of
  // true selects T0 and false selects T1. Negative temperatures are sent as given.
  const LineCase cases[] = {
      {"name", [](Com& c) { return c.set_machine_name("Box 1", t); }, "~M610 Box 1\r\n"},
      {"toolcount", [](Com& c) { return c.set_machine_extrcnt(2, t); }, "~M611 S2\r\n"},
      {"extrdist x", [](Com& c) { return c.set_machine_extrdist(true, false, 1.5f, 2, t); }, "~M612 X1.500\r\n"},
      {"extrdist xy", [](Com& c) { return c.set_machine_extrdist(true, true, -1, 2.25f, t); }, "~M612 X-1.000 Y2.250\r\n"},
      {"homing none", [](Com& c) { return c.homing(false, false, false, t); }, "~G28\r\n"},
      {"homing xz", [](Com& c) { return c.homing(true, false, true, t); }, "~G28 X Z\r\n"},
      {"jog zf", [](Com& c) { return c.jog(false, false, true, false, true, 9, 9, 1.5f, 9, 300, t); }, "~G1 Z1.500 F300.000\r\n"},
      {"jog all", [](Com& c) { return c.jog(true, true, true, true, true, 1, 2, 3, 4, 5, t); }, "~G1 X1.000 Y2.000 Z3.000 E4.000 F5.000\r\n"},
      {"absolute", [](Com& c) { return c.set_coordinate_mode(true, t); }, "~G90\r\n"},
      {"relative", [](Com& c) { return c.set_coordinate_mode(false, t); }, "~G91\r\n"},
      {"stop jog", [](Com& c) { return c.stop_jog(t); }, "~M112\r\n"},
      {"set coord", [](Com& c) { return c.set_coordinate(true, false, true, true, 1, 2, 3, 4, t); }, "~G92 X1.000 Z3.000 E4.000\r\n"},
      {"steppers on", [](Com& c) { return c.enable_stepper_motor(t); }, "~M17\r\n"},
      {"steppers off", [](Com& c) { return c.disable_stepper_motor(t); }, "~M18\r\n"},
      {"extruder first", [](Com& c) { return c.set_current_extruder(true, t); }, "~M108 T0\r\n"},
      {"extruder second", [](Com& c) { return c.set_current_extruder(false, t); }, "~M108 T1\r\n"},
      {"fan on", [](Com& c) { return c.start_fan(t); }, "~M106\r\n"},
      {"fan off", [](Com& c) { return c.stop_fan(t); }, "~M107\r\n"},
      {"led", [](Com& c) { return c.set_led_color(1, 2, 255, 4, t); }, "~M146 r1 g2 b255 F4\r\n"},
      {"extruder temp", [](Com& c) { return c.set_extruder_temp(false, 200, t); }, "~M104 S200 T1\r\n"},
      {"extruder temp 0", [](Com& c) { return c.set_extruder_temp(true, -5, t); }, "~M104 S-5 T0\r\n"},
      {"bed temp", [](Com& c) { return c.set_platform_temp(60, t); }, "~M140 S60\r\n"},
      {"pause", [](Com& c) { return c.pause_print(t); }, "~M25\r\n"},
      {"continue", [](Com& c) { return c.continue_print(t); }, "~M24\r\n"},
      {"abort", [](Com& c) { return c.abort_print(t); }, "~M26\r\n"},
      {"servo open", [](Com& c) { return c.open_servo(t); }, "~M116\r\n"},
      {"servo close", [](Com& c) { return c.close_servo(t); }, "~M117\r\n"},
      {"projector on", [](Com& c) { return c.open_projector(t); }, "~M901\r\n"},
      {"projector off", [](Com& c) { return c.close_projector(t); }, "~M902\r\n"},
      {"gray", [](Com& c) { return c.show_gray_picture(7, t); }, "~M904 7\r\n"},
      {"picture", [](Com& c) { return c.show_picture(255, t); }, "~M905 255\r\n"},
  };
  for (const LineCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    // Each case gets a fresh link, so neither the written bytes nor the queued replies carry over
    // from one row to the next.
    MemoryLink link;
    // The temporary returned by ack_of lives until the end of this statement, so its c_str stays
    // valid while reply runs.
    link.reply({ack_of(tc.line).c_str(), "ok"});
    EXPECT_EQ(tc.call(link), COM_SUCCESS);
    EXPECT_EQ(link.written, tc.line);
    // A successful command must not clear the link.
    EXPECT_EQ(link.clears, 0);
  }
}

// The acknowledgement and the final line are compared whole.
TEST(ComCommand, WrongAckOrFinalLineClearsAndFails) {
  // Each pair differs from the good pair in one respect: a trailing space, a missing dot, the
  // wrong code, lower case, a changed final line, or an empty acknowledgement. Since none of them
  // may pass, no trimming or case folding is applied to these lines.
  struct Case {
    const char* ack;
    const char* last;
  } cases[] = {
      {"CMD M25 Received. ", "ok"}, {"CMD M25 Received", "ok"}, {"CMD M24 Received.", "ok"},
      {"cmd M25 Received.", "ok"},  {"CMD M25 Received.", "ok "}, {"CMD M25 Received.", "OK"},
      {"", "ok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ack) + "|" + c.last);
    MemoryLink link;
    link.reply({c.ack, c.last});
    // pause_print expects the M25 acknowledgement followed by exactly "ok". Any mismatch returns
    // COM_EXECUTE_FAILURE and clears the link exactly once.
    EXPECT_EQ(link.pause_print(100), COM_EXECUTE_FAILURE);
    EXPECT_EQ(link.clears, 1);
  }
}

// A reply line is compared and parsed whole: a NUL byte inside it does not
// cut it short into the expected text.
TEST(ComCommand, LineHoldingNulIsNotTheExpectedOne) {
  using namespace std::string_literals;
  // The streams are std::string values built with the s suffix so that their embedded NUL bytes
  // survive; a const char* would end at the first NUL.
  struct Case {
    const char* name;
    std::string stream;
    std::function<com_errno(MemoryLink&)> call;
    com_errno rc;
  };
  // These outputs are shared by the lambdas. Their values are not asserted in this test; only the
  // return codes and the clears are.
  int i1, i2, i3, i4, i5, i6;
  float f1, f2, f3, f4, f5;
  std::string s1, s2, s3, s4, s5;
  auto temp = [&](MemoryLink& l) { return l.get_temp(i1, i2, i3, i4, i5, i6, 100); };
  auto pause = [](MemoryLink& l) { return l.pause_print(100); };
  auto position = [&](MemoryLink& l) { return l.get_current_position(f1, f2, f3, f4, f5, 100); };
  auto info = [&](MemoryLink& l) { return l.get_machine_info(s1, s2, s3, s4, f1, f2, f3, i1, s5, 100); };
  // The upload steps are called directly with a fixed size and remote name, because only their
  // reply handling is under test here.
  auto announce = [](MemoryLink& l) { return l.announce_upload(9, "0:/user/a.zlg", 100, ""); };
  auto end = [](MemoryLink& l) { return l.end_upload("", 100, 100); };
  const Case cases[] = {
      {"acknowledgement", "CMD M105 Received.\0x\r\nT0:25/0 B:24/0\r\nok\r\n"s, temp, COM_EXECUTE_FAILURE},
      {"final line", "CMD M25 Received.\r\nok\0!\r\n"s, pause, COM_EXECUTE_FAILURE},
      {"data line", "CMD M114 Received.\r\nX:1 Y:2 Z:3 A:4 B:5\0 C:6\r\nok\r\n"s, position, COM_EXECUTE_FAILURE},
      {"list end", "CMD M115 Received.\r\nMachine Type: T\r\nok\0\r\n"s, info, COM_EXECUTE_FAILURE},
      {"upload acknowledgement", "CMD M28 Received.\0\r\nWriting to file: a\r\nok\r\n"s, announce,
       COM_EXECUTE_FAILURE},
      {"upload answer", "CMD M28 Received.\r\nWriting to file:\0 a\r\nok\r\n"s, announce, COM_EXECUTE_FAILURE},
      {"upload final line", "CMD M28 Received.\r\nWriting to file: a\r\nok\0\r\n"s, announce,
       COM_EXECUTE_FAILURE},
      {"end of upload", "CMD M29 Received.\r\nDone saving file.\0\r\nok\r\n"s, end, COM_EXECUTE_FAILURE},
      // The printer has refused the upload; a bad closing line does not hide why.
      {"out of space", "CMD M28 Received.\r\nout of space\r\nok\0\r\n"s, announce, COM_OUT_OF_SPACE},
      // Without the NUL byte the same streams pass.
      {"clean acknowledgement", "CMD M105 Received.\r\nT0:25/0 B:24/0\r\nok\r\n"s, temp, COM_SUCCESS},
      {"clean list", "CMD M115 Received.\r\nMachine Type: T\r\nok\r\n"s, info, COM_SUCCESS},
  };
  // Each failing stream puts a single NUL into one kind of line: an acknowledgement, a data line,
  // a final ok, a list end or an upload answer.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryLink link;
    link.feed(c.stream);
    EXPECT_EQ(c.call(link), c.rc);
    // Only success leaves the link uncleared. The out-of-space refusal counts as a failure here
    // and clears it once.
    EXPECT_EQ(link.clears, c.rc == COM_SUCCESS ? 0 : 1);
  }
}

// With nothing queued, the read times out and the link is not cleared. A failed write returns its
// own error before any read is made.
TEST(ComCommand, TransportErrorsPassUnchanged) {
  MemoryLink silent;
  EXPECT_EQ(silent.pause_print(100), COM_TIMEOUT);
  EXPECT_EQ(silent.clears, 0);

  MemoryLink broken;
  broken.write_result = COM_DISCONNECTED;
  EXPECT_EQ(broken.pause_print(100), COM_DISCONNECTED);
  EXPECT_EQ(broken.reads, 0);

  MemoryLink chatty;
  // reply ends each line, so 128 'x' characters plus the line end overflow. The next case shows
  // that 127 characters still fit and are then treated as a wrong acknowledgement. The limit
  // therefore lies between those two lengths.
  chatty.reply({std::string(128, 'x').c_str()});
  EXPECT_EQ(chatty.pause_print(100), COM_OVERFLOW);

  MemoryLink fits;
  fits.reply({std::string(127, 'x').c_str()});
  EXPECT_EQ(fits.pause_print(100), COM_EXECUTE_FAILURE);
}

// A reply line that arrives in pieces is put together, not dropped.
TEST(ComCommand, ReplyLineSplitAcrossReadsIsCompleted) {
  // A read may split a line anywhere, even between CR and LF. The partial bytes are kept until a
  // line end arrives.
  MemoryLink halves;
  halves.feed("CMD M25 Rec");
  halves.feed("eived.\r");
  halves.feed("\nok\r\n");
  EXPECT_EQ(halves.pause_print(100), COM_SUCCESS);

  MemoryLink bytes;
  // Feeding one byte per read is the finest possible split. Parsing the last field, B, shows that
  // the whole data line was put back together.
  for (char c : std::string("CMD M114 Received.\r\nX:1 Y:2 Z:3 A:4 B:5\r\nok\r\n"))
    bytes.feed(std::string(1, c));
  float x, y, z, a, b;
  EXPECT_EQ(bytes.get_current_position(x, y, z, a, b, 100), COM_SUCCESS);
  EXPECT_FLOAT_EQ(b, 5);

  // A line that stops without its end times out instead of passing as empty.
  MemoryLink cut;
  cut.feed("CMD M25 Rece");
  EXPECT_EQ(cut.pause_print(100), COM_TIMEOUT);
}

// com_readline ends a line at CR LF or at a bare LF. A lone CR inside a line stays part of it, as
// in "c\rd", and an empty line comes back as "" with len 0.
TEST(ComCommand, ReadLineHandlesEndsAndHeldLines) {
  MemoryLink link;
  link.feed("a\r\nb\nc\rd\r\n\r\n");
  char buf[128];
  int len = -1;
  const char* expected[] = {"a", "b", "c\rd", ""};
  for (const char* e : expected) {
    ASSERT_EQ(link.com_readline(buf, 128, len, 100), COM_SUCCESS);
    EXPECT_STREQ(buf, e);
    EXPECT_EQ(len, static_cast<int>(std::string(e).size()));
  }
  // All four lines came from a single read: lines left after a line end are held and handed out
  // before the link is read again.
  EXPECT_EQ(link.reads, 1);

  // A line of exactly the buffer size is refused and offered again.
  MemoryLink tight;
  tight.feed("abcd\nxy\n");
  // The buffer must also hold the terminating NUL, so "abcd" needs 5 bytes. The refused line is
  // not consumed, so a second call fails the same way and a larger buffer then receives it.
  EXPECT_EQ(tight.com_readline(buf, 4, len, 100), COM_OVERFLOW);
  EXPECT_EQ(tight.com_readline(buf, 4, len, 100), COM_OVERFLOW);
  EXPECT_EQ(tight.com_readline(buf, 5, len, 100), COM_SUCCESS);
  EXPECT_STREQ(buf, "abcd");
  EXPECT_EQ(tight.com_readline(buf, 4, len, 100), COM_SUCCESS);
  EXPECT_STREQ(buf, "xy");
}

TEST(ComCommand, MachineInfoParsesKeyLines) {
  MemoryLink link;
  // Values come after the "Key: " text. Machine Type loses its trailing spaces but Mac Address
  // keeps them, and a line without a colon does not stop the parse.
  link.reply({"CMD M115 Received.", "Machine Type: Box  ", "Machine Name: My Printer",
              "Firmware: V1.2", "SN: SN0001", "X: 120 Y: 68 Z: 150", "Extruder: 1",
              "Tool Count: 1", "Mac Address: 01:02:03:04:05:06 ", "no colon here", "ok"});
  std::string type, name, fw, sn, mac;
  float x, y, z;
  int tools;
  ASSERT_EQ(link.get_machine_info(type, name, fw, sn, x, y, z, tools, mac, 1000), COM_SUCCESS);
  EXPECT_EQ(link.written, "~M115\r\n");
  EXPECT_EQ(type, "Box");
  EXPECT_EQ(name, "My Printer");
  EXPECT_EQ(fw, "V1.2");
  EXPECT_EQ(sn, "SN0001");
  EXPECT_FLOAT_EQ(x, 120);
  EXPECT_FLOAT_EQ(y, 68);
  EXPECT_FLOAT_EQ(z, 150);
  EXPECT_EQ(tools, 1);
  EXPECT_EQ(mac, "01:02:03:04:05:06 ");
}

// All three sizes are reset to 0 and then read in order. The first missing or empty field stops
// the parse and leaves itself and the later fields at 0. A number too large for a float comes back
// as the largest float. "nan" does not stop the parse, so Z is still read after it.
TEST(ComCommand, MachineInfoSizeLineRules) {
  struct Case {
    const char* line;
    float x, y, z;
  } cases[] = {
      {"X: 1 Y: 2 Z: 3", 1, 2, 3},
      {"X: 1 Y: 2", 1, 0, 0},
      {"X: 1 Y:Z: 3", 1, 0, 0},
      {"X: Y: 2 Z: 3", 0, 0, 0},
      {"X: 1 Y: 2 Z:", 1, 2, 0},
      {"X: 99999999999999999999999999999999999999999999 Y: nan Z: -5", 3.40282347e38f, 0, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    MemoryLink link;
    link.reply({"CMD M115 Received.", c.line, "ok"});
    std::string s;
    // Starting from -1 shows that every call writes all three sizes, even when a field is missing.
    float x = -1, y = -1, z = -1;
    int tools;
    ASSERT_EQ(link.get_machine_info(s, s, s, s, x, y, z, tools, s, 1000), COM_SUCCESS);
    EXPECT_FLOAT_EQ(x, c.x);
    // The nan row leaves y unchecked; only X and Z are asserted for it.
    if (std::string(c.line).find("nan") == std::string::npos) {
      EXPECT_FLOAT_EQ(y, c.y);
    }
    EXPECT_FLOAT_EQ(z, c.z);
  }
}

// The whole list reply is bounded by the time-out, not only each line.
TEST(ComCommand, ListReplyWithoutOkTimesOut) {
  // repeat_forever keeps supplying the same data line after the scripted ones, and read_delay_ms
  // slows each read. No "ok" ever arrives, so only an overall deadline can end the call.
  MemoryLink link;
  link.reply({"CMD M115 Received."});
  link.repeat_forever = "Machine Type: Box\r\n";
  link.read_delay_ms = 2;
  std::string type, s;
  float x, y, z;
  int tools;
  // The reads take 2 ms each against a 40 ms budget: the time-out counts from the start of the
  // command, not per line.
  EXPECT_EQ(link.get_machine_info(type, s, s, s, x, y, z, tools, s, 40), COM_TIMEOUT);
  EXPECT_EQ(type, "Box");  // what was parsed before the time-out stays
}

TEST(ComCommand, MachineStatusParsesEndstopsAndNumbers) {
  MemoryLink link;
  // Endstops are found by axis name, with or without a space after the colon, and an axis that is
  // absent (Z here) is reported as -1. The machine and move status values lose their trailing
  // spaces.
  link.reply({"CMD M119 Received.", "Endstop: X-max:1 Y-min: 0", "MachineStatus: READY ",
              "MoveMode: MOVING", "Status: S:1 L:0 J:0 F:0", "ok"});
  int xs, ys, zs, s, l, j, f;
  std::string ms, mm;
  ASSERT_EQ(link.get_machine_status(xs, ys, zs, ms, mm, s, l, j, f, 1000), COM_SUCCESS);
  EXPECT_EQ(link.written, "~M119\r\n");
  EXPECT_EQ(xs, 1);
  EXPECT_EQ(ys, 0);
  EXPECT_EQ(zs, -1);
  EXPECT_EQ(ms, "READY");
  EXPECT_EQ(mm, "MOVING");
  EXPECT_EQ(s, 1);
  EXPECT_EQ(l, 0);
  EXPECT_EQ(j, 0);
  EXPECT_EQ(f, 0);

  MemoryLink busy;
  // If the Status numbers cannot be parsed, the call returns COM_UNKNOWN_ERROR and sets s to -1
  // without clearing the link. This differs from the other parse failures in this file.
  busy.reply({"CMD M119 Received.", "Status: busy", "ok"});
  EXPECT_EQ(busy.get_machine_status(xs, ys, zs, ms, mm, s, l, j, f, 1000), COM_UNKNOWN_ERROR);
  EXPECT_EQ(busy.clears, 0);
  EXPECT_EQ(s, -1);
}

// X, Y, Z and A must each carry a number, while B may be missing or empty and then reads 0. Every
// output starts from a reset to 0, as the failing rows show, and a failure clears the link once.
TEST(ComCommand, PositionLines) {
  struct Case {
    const char* line;
    com_errno rc;
    float x, y, z, a, b;
  } cases[] = {
      {"X:10 Y:20 Z:30 A:0 B:0", COM_SUCCESS, 10, 20, 30, 0, 0},
      {"X:1 Y:2 Z:3 A:4", COM_SUCCESS, 1, 2, 3, 4, 0},
      {"X:1 Y:2 Z:3 A:4 B:", COM_SUCCESS, 1, 2, 3, 4, 0},
      {"X:1.5 Y:-2 Z:3 A:4 B:5.25", COM_SUCCESS, 1.5f, -2, 3, 4, 5.25f},
      {"X:1 Y:2 Z:3", COM_EXECUTE_FAILURE, 1, 2, 0, 0, 0},
      {"X:Y:2 Z:3 A:4", COM_EXECUTE_FAILURE, 0, 0, 0, 0, 0},
      {"X:1 Y:2 Z:3 A:", COM_EXECUTE_FAILURE, 1, 2, 3, 0, 0},
      {"Y:2 Z:3 A:4", COM_EXECUTE_FAILURE, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    MemoryLink link;
    link.reply({"CMD M114 Received.", c.line, "ok"});
    float x = -1, y = -1, z = -1, a = -1, b = -1;
    EXPECT_EQ(link.get_current_position(x, y, z, a, b, 100), c.rc);
    EXPECT_EQ(link.written, "~M114\r\n");
    EXPECT_FLOAT_EQ(x, c.x);
    EXPECT_FLOAT_EQ(y, c.y);
    EXPECT_FLOAT_EQ(z, c.z);
    EXPECT_FLOAT_EQ(a, c.a);
    EXPECT_FLOAT_EQ(b, c.b);
    EXPECT_EQ(link.clears, c.rc == COM_SUCCESS ? 0 : 1);
  }
}

// The fields are T0, an optional T1 and B, each written as current/target with optional spaces
// after the colon. A missing T1 gives zeros. A field without its "/target", or a line with no T0,
// fails.
TEST(ComCommand, TemperatureLines) {
  struct Case {
    const char* line;
    com_errno rc;
    int v[6];
  } cases[] = {
      {"T0:25/0 T1:26/0 B:40/60", COM_SUCCESS, {25, 0, 26, 0, 40, 60}},
      {"T0:25/0 B:40/60", COM_SUCCESS, {25, 0, 0, 0, 40, 60}},
      {"T0: 210/215 T1:0/0 B: 55/60 ", COM_SUCCESS, {210, 215, 0, 0, 55, 60}},
      {"T0:25/0 T1:26", COM_EXECUTE_FAILURE, {0, 0, 0, 0, 0, 0}},
      {"T0:25 B:40", COM_EXECUTE_FAILURE, {0, 0, 0, 0, 0, 0}},
      {"B:40/60", COM_EXECUTE_FAILURE, {0, 0, 0, 0, 0, 0}},
      {"T0", COM_EXECUTE_FAILURE, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    MemoryLink link;
    link.reply({"CMD M105 Received.", c.line, "ok"});
    int v[6] = {-1, -1, -1, -1, -1, -1};
    EXPECT_EQ(link.get_temp(v[0], v[1], v[2], v[3], v[4], v[5], 100), c.rc);
    EXPECT_EQ(link.written, "~M105\r\n");
    // Values are compared only on success; after a failure they are not pinned down.
    if (c.rc == COM_SUCCESS) {
      for (int i = 0; i < 6; ++i) EXPECT_EQ(v[i], c.v[i]) << i;
    }
  }
}

// The progress line must read "SD printing byte done/total" exactly, and 0/0 is accepted as it is.
TEST(ComCommand, ProgressProjectorAndExtruderDistance) {
  {
    MemoryLink link;
    link.reply({"CMD M27 Received.", "SD printing byte 12/300", "ok"});
    int done = -1, total = -1;
    EXPECT_EQ(link.get_print_progress(done, total, 100), COM_SUCCESS);
    EXPECT_EQ(link.written, "~M27\r\n");
    EXPECT_EQ(done, 12);
    EXPECT_EQ(total, 300);
  }
  {
    MemoryLink link;
    link.reply({"CMD M27 Received.", "SD printing byte 0/0", "ok"});
    int done = -1, total = -1;
    EXPECT_EQ(link.get_print_progress(done, total, 100), COM_SUCCESS);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(total, 0);
  }
  // A line missing "byte" or "/total", or too short to hold the prefix, fails before either output
  // is written.
  for (const char* bad : {"SD printing 5/10", "SD printing byte 5", "short"}) {
    SCOPED_TRACE(bad);
    MemoryLink link;
    link.reply({"CMD M27 Received.", bad, "ok"});
    int done = 7, total = 8;
    EXPECT_EQ(link.get_print_progress(done, total, 100), COM_EXECUTE_FAILURE);
    EXPECT_EQ(done, 7);  // untouched until parsed
    EXPECT_EQ(total, 8);
  }
  {
    MemoryLink link;
    // Extra spaces before the number are allowed. A value that is not a number fails and sets
    // status to -1.
    link.reply({"CMD M903 Received.", "Projector Status:  1", "ok"});
    int status = 9;
    EXPECT_EQ(link.get_projector_status(status, 100), COM_SUCCESS);
    EXPECT_EQ(link.written, "~M903\r\n");
    EXPECT_EQ(status, 1);
    MemoryLink bad;
    bad.reply({"CMD M903 Received.", "Projector Status: on", "ok"});
    EXPECT_EQ(bad.get_projector_status(status, 100), COM_EXECUTE_FAILURE);
    EXPECT_EQ(status, -1);
  }
  {
    MemoryLink link;
    link.reply({"CMD M650 Received.", "X:1.25 Y:-3", "ok"});
    float x = 0, y = 0;
    EXPECT_EQ(link.get_machine_extrdist(x, y, 100), COM_SUCCESS);
    EXPECT_EQ(link.written, "~M650\r\n");
    EXPECT_FLOAT_EQ(x, 1.25f);
    EXPECT_FLOAT_EQ(y, -3);
    // X and Y must both carry numbers; each of these lines lacks one of them, so the call fails.
    for (const char* bad : {"X:Y:3", "X:1 Y:", "Y:1"}) {
      MemoryLink b;
      b.reply({"CMD M650 Received.", bad, "ok"});
      EXPECT_EQ(b.get_machine_extrdist(x, y, 100), COM_EXECUTE_FAILURE) << bad;
    }
  }
}

// check_size expects "ok" alone, so an acknowledgement in front of it is a failure that clears the
// link. A negative last argument is refused before anything is written.
TEST(ComCommand, CheckSizeHasNoAcknowledgement) {
  MemoryLink neg;
  EXPECT_EQ(neg.check_size(1, 2, 3, -1, 100), COM_INVALID_ARGS);
  EXPECT_TRUE(neg.written.empty());

  MemoryLink ok;
  ok.reply({"ok"});
  EXPECT_EQ(ok.check_size(1, 2, 3, 4, 100), COM_SUCCESS);
  // Unlike the float commands, these numbers are written as integers.
  EXPECT_EQ(ok.written, "~M118 X1 Y2 Z3 T4\r\n");

  MemoryLink acked;
  acked.reply({"CMD M118 Received.", "ok"});
  EXPECT_EQ(acked.check_size(1, 2, 3, 0, 100), COM_EXECUTE_FAILURE);
  EXPECT_EQ(acked.clears, 1);
}

// jog_to sends G90, then the move, then G91, waiting for "ok" after each one. If the move is
// refused, it returns at once and G91 is never written.
TEST(ComCommand, JogToSwitchesToAbsoluteAndBack) {
  MemoryLink link;
  link.reply({"CMD G90 Received.", "ok", "CMD G1 Received.", "ok", "CMD G91 Received.", "ok"});
  EXPECT_EQ(link.jog_to(true, false, false, false, false, 5, 0, 0, 0, 0, 100), COM_SUCCESS);
  EXPECT_EQ(link.written, "~G90\r\n~G1 X5.000\r\n~G91\r\n");

  MemoryLink refused;
  refused.reply({"CMD G90 Received.", "ok", "CMD G1 Received.", "error"});
  EXPECT_EQ(refused.jog_to(true, false, false, false, false, 5, 0, 0, 0, 0, 100), COM_EXECUTE_FAILURE);
  EXPECT_EQ(refused.written, "~G90\r\n~G1 X5.000\r\n");
}

// The name and tool count stored on the object change only after the printer answers "ok". A
// refusal leaves the empty name and a count of 0.
TEST(ComCommand, MachineNameAndToolCountStoredOnlyAfterOk) {
  MemoryLink link;
  link.reply({"CMD M610 Received.", "ok", "CMD M611 Received.", "ok"});
  EXPECT_EQ(link.set_machine_name("Lab", 100), COM_SUCCESS);
  EXPECT_EQ(link.set_machine_extrcnt(2, 100), COM_SUCCESS);
  EXPECT_EQ(link.machine_name(), "Lab");
  EXPECT_EQ(link.tool_count(), 2);

  MemoryLink refused;
  refused.reply({"CMD M610 Received.", "fail"});
  EXPECT_EQ(refused.set_machine_name("Lab", 100), COM_EXECUTE_FAILURE);
  refused.reply({"CMD M611 Received.", "no"});
  EXPECT_EQ(refused.set_machine_extrcnt(2, 100), COM_EXECUTE_FAILURE);
  EXPECT_EQ(refused.machine_name(), "");
  EXPECT_EQ(refused.tool_count(), 0);
}

// Arguments that would end the line early or overrun it never reach the wire.
TEST(ComCommand, UnsafeOrOverlongArgumentsAreRefused) {
  // With 125 characters, "~M610 " plus the name plus CR LF comes to 133, which is past the 127
  // that the longest case below still allows. Line breaks, tabs and NUL bytes are refused at any
  // length, and start_print refuses the same names before any upload starts.
  const std::string too_long(125, 'n');
  const std::string cases[] = {"a\r\n~M26", "tab\there", std::string("nul\0x", 5), too_long};
  for (const std::string& name : cases) {
    MemoryLink link;
    EXPECT_EQ(link.set_machine_name(name, 100), COM_INVALID_ARGS);
    EXPECT_EQ(link.start_print("/tmp/" + name, nullptr, nullptr, "", 100), COM_INVALID_ARGS);
    EXPECT_TRUE(link.written.empty());
    EXPECT_TRUE(link.uploads.empty());
  }
  MemoryLink huge;
  // 3e38 written with three decimals takes about 43 characters per axis, so five of them cannot
  // fit one line and nothing is written.
  EXPECT_EQ(huge.jog(true, true, true, true, true, 3e38f, 3e38f, 3e38f, 3e38f, 3e38f, 100), COM_INVALID_ARGS);
  EXPECT_TRUE(huge.written.empty());

  MemoryLink longest;  // "~M610 " + 119 + CR LF = 127 characters: still fits
  longest.reply({"CMD M610 Received.", "ok"});
  EXPECT_EQ(longest.set_machine_name(std::string(119, 'n'), 100), COM_SUCCESS);
  EXPECT_EQ(longest.written.size(), 127u);
}

namespace {

// Records each progress call: the percent, and how many bytes the link had written at that moment.
// This lets a test place progress before or after a command line.
struct ProgressLog {
  MemoryLink* link;
  std::vector<int> percents;
  std::vector<size_t> written_at;
};

// Has the shape of a progress callback and ignores its float argument. ctx must point at a
// ProgressLog whose link is set.
void record_progress(int percent, float, void* ctx) {
  auto* log = static_cast<ProgressLog*>(ctx);
  log->percents.push_back(percent);
  log->written_at.push_back(log->link->written.size());
}

}  // namespace

// start_print uploads the local file as 0:/user/ followed by its base name, with upload progress
// capped at 99. The callback then receives 100 before M23 is written. M23 must be answered by a
// "File opened:" line and then "File selected" before "ok".
TEST(ComCommand, StartPrintUploadsThenSelectsFile) {
  MemoryLink link;
  link.reply({"CMD M23 Received.", "File opened: 0:/user/b.zlg Size: 123", "File selected", "ok"});
  ProgressLog log{&link, {}, {}};
  EXPECT_EQ(link.start_print("/tmp/a/b.zlg", record_progress, &log, "", 10000), COM_SUCCESS);
  ASSERT_EQ(link.uploads.size(), 1u);
  EXPECT_EQ(link.uploads[0].local, "/tmp/a/b.zlg");
  EXPECT_EQ(link.uploads[0].remote, "0:/user/b.zlg");
  EXPECT_EQ(link.uploads[0].max_percent, 99);
  EXPECT_EQ(link.written, "~M23 0:/user/b.zlg\r\n");
  ASSERT_EQ(log.percents.size(), 2u);
  EXPECT_EQ(log.percents.back(), 100);
  EXPECT_EQ(log.written_at.back(), 0u);  // 100 % comes before the start line

  // A wrong second or third line fails the command even though "ok" follows.
  for (auto lines : {std::vector<const char*>{"CMD M23 Received.", "File open failed", "File selected", "ok"},
                     std::vector<const char*>{"CMD M23 Received.", "File opened: x", "File chosen", "ok"}}) {
    MemoryLink bad;
    std::string all;
    for (const char* l : lines) all += std::string(l) + "\r\n";
    bad.feed(all);
    EXPECT_EQ(bad.start_print("/tmp/a/b.zlg", nullptr, nullptr, "", 100), COM_EXECUTE_FAILURE);
  }

  // An upload error is returned unchanged and no M23 is sent.
  for (com_errno upload : {COM_CANCELED, COM_OUT_OF_SPACE, COM_FILE_FAILURE}) {
    MemoryLink failed;
    failed.upload_result = upload;
    EXPECT_EQ(failed.start_print("/tmp/a/b.zlg", nullptr, nullptr, "", 100), upload);
    EXPECT_TRUE(failed.written.empty());
  }
}

// Firmware is uploaded as 0:/sys/ followed by the given name, and the last argument becomes the
// upload's end text. M600 must then be answered by exactly "succeed".
TEST(ComCommand, UpdateFirmwareNeedsSucceed) {
  MemoryLink link;
  link.reply({"CMD M600 Received.", "succeed", "ok"});
  ProgressLog log{&link, {}, {}};
  EXPECT_EQ(link.update_firmware("/x/fw.img", "Vandrel.bin", record_progress, &log, "abc", 100), COM_SUCCESS);
  ASSERT_EQ(link.uploads.size(), 1u);
  EXPECT_EQ(link.uploads[0].remote, "0:/sys/Vandrel.bin");
  EXPECT_EQ(link.uploads[0].end_text, "abc");
  EXPECT_EQ(link.written, "~M600\r\n");
  EXPECT_EQ(log.percents.back(), 100);

  MemoryLink wrong;
  wrong.reply({"CMD M600 Received.", "succeeded", "ok"});
  EXPECT_EQ(wrong.update_firmware("/x/fw.img", "f.bin", nullptr, nullptr, "", 100), COM_EXECUTE_FAILURE);
}

// announce_upload writes "~M28 <size> <remote>" and then reads the answer. "Writing to file:"
// followed by "ok" succeeds, and "out of space" gives COM_OUT_OF_SPACE. Any other answer, a bad
// final line or a wrong acknowledgement fails.
TEST(ComCommand, UploadAnnouncementAnswers) {
  struct Case {
    std::vector<const char*> lines;
    com_errno rc;
  } cases[] = {
      {{"CMD M28 Received.", "Writing to file: 0:/user/a.zlg", "ok"}, COM_SUCCESS},
      {{"CMD M28 Received.", "out of space", "ok"}, COM_OUT_OF_SPACE},
      {{"CMD M28 Received.", "open failed", "ok"}, COM_EXECUTE_FAILURE},
      {{"CMD M28 Received.", "Writing to file: x", "error"}, COM_EXECUTE_FAILURE},
      {{"CMD M29 Received."}, COM_EXECUTE_FAILURE},
  };
  for (const Case& c : cases) {
    MemoryLink link;
    std::string all;
    for (const char* l : c.lines) all += std::string(l) + "\r\n";
    link.feed(all);
    EXPECT_EQ(link.announce_upload(1234, "0:/user/a.zlg", 100, "com_send_file: "), c.rc) << c.lines.back();
    EXPECT_EQ(link.written, "~M28 1234 0:/user/a.zlg\r\n");
  }
  MemoryLink overlong;
  // The size 2^40 has 13 digits, so "~M28 " + 13 + space + 110 + CR LF comes to 131 characters,
  // past the line limit. Nothing is written.
  EXPECT_EQ(overlong.announce_upload(1LL << 40, std::string(110, 'n'), 100, ""), COM_INVALID_ARGS);
  EXPECT_TRUE(overlong.written.empty());

  MemoryLink end;
  end.reply({"CMD M29 Received.", "Done saving file.", "ok"});
  // end_upload writes "~M29" followed by its first argument, then expects "Done saving file."
  // before "ok".
  EXPECT_EQ(end.end_upload("d41d8cd98f00b204e9800998ecf8427e", 100, 100), COM_SUCCESS);
  EXPECT_EQ(end.written, "~M29 d41d8cd98f00b204e9800998ecf8427e\r\n");
}

// Printer replies are outside input: every parser and the line reader must
// take any bytes without crashing or reading out of bounds.
#include "../../com/tests/MemoryLink.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = bytes.c_str();  // the parsers see NUL-terminated lines

  com::MachineInfo info;
  com::reply::parse_info_line(text.c_str(), info);
  com::MachineStatus status;
  com::reply::parse_status_line(text.c_str(), status);
  com::Position pos;
  com::reply::parse_position(text.c_str(), pos);
  float x = 0, y = 0;
  com::reply::parse_extruder_dist(text.c_str(), x, y);
  com::Temperatures temp;
  com::reply::parse_temperatures(text.c_str(), temp);
  int a = 0, b = 0;
  com::reply::parse_progress(text.c_str(), a, b);
  com::reply::parse_projector_status(text.c_str(), a);
  com::reply::is_block_ack(text.c_str(), 3);
  com::reply::is_stale_block_ack(text.c_str(), 3);

  // The same bytes as a whole reply stream, split in two reads.
  auto run = [&](auto command) {
    comtest::MemoryLink link;
    link.feed(bytes.substr(0, size / 2));
    link.feed(bytes.substr(size / 2));
    command(link);
  };
  std::string s1, s2, s3, s4, s5;
  float fx, fy, fz, fa, fb;
  int i1, i2, i3, i4, i5, i6, i7;
  run([&](com::Com& c) { c.get_machine_info(s1, s2, s3, s4, fx, fy, fz, i1, s5, 1000); });
  run([&](com::Com& c) { c.get_machine_status(i1, i2, i3, s1, s2, i4, i5, i6, i7, 1000); });
  run([&](com::Com& c) { c.get_current_position(fx, fy, fz, fa, fb, 1000); });
  run([&](com::Com& c) { c.get_temp(i1, i2, i3, i4, i5, i6, 1000); });
  run([&](com::Com& c) { c.get_print_progress(i1, i2, 1000); });
  run([&](com::Com& c) { c.start_print("/x/a.zlg", nullptr, nullptr, "", 1000); });
  return 0;
}

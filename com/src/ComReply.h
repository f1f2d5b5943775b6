#pragma once

// Parsers of the printer's reply lines. A reply comes from outside, so every
// parser takes any NUL-terminated text, never reads past it and never throws.

#include <cstdint>
#include <string>

namespace com {

struct MachineInfo {
  std::string type, name, firmware, serial, mac;
  float x = 0, y = 0, z = 0;
  int tools = 0;
};

struct MachineStatus {
  int x_stop = -1, y_stop = -1, z_stop = -1;
  std::string machine_status, move_mode;
  int s = -1, l = -1, j = -1, f = -1;
};

struct Position {
  float x = 0, y = 0, z = 0, a = 0, b = 0;
};

struct Temperatures {
  int t0 = 0, t0_target = 0, t1 = 0, t1_target = 0, bed = 0, bed_target = 0;
};

namespace reply {

// One data line of the M115 list; unknown keys are skipped.
void parse_info_line(const char* line, MachineInfo& info);
// One data line of the M119 list; false only for a "Status" line that does
// not carry its four numbers.
bool parse_status_line(const char* line, MachineStatus& status);
// The M114 line; false when a required marker or value is missing.
bool parse_position(const char* line, Position& pos);
// The M650 line.
bool parse_extruder_dist(const char* line, float& x, float& y);
// The M105 line.
bool parse_temperatures(const char* line, Temperatures& temp);
// The M27 line ("SD printing byte done/total").
bool parse_progress(const char* line, int& done, int& total);
// The M903 line.
bool parse_projector_status(const char* line, int& status);
// True when the line acknowledges block `index` with "ok".
bool is_block_ack(const char* line, uint32_t index);
// True when the line is a well-formed acknowledgement of a block before
// `index`: a late answer to a block that was already sent again.
bool is_stale_block_ack(const char* line, uint32_t index);

// Number reading with the tolerance of atoi/atof over [begin, end): leading
// blanks skipped, reading stops at the first foreign character, an empty or
// reversed range reads 0, out-of-range values saturate.
int int_between(const char* begin, const char* end);
float float_between(const char* begin, const char* end);

}  // namespace reply
}  // namespace com

/*
 * Turns single reply lines from the printer into fields of the info, status, position and
 * temperature records, and recognizes block acknowledgements. Each parser finds text markers in
 * one NUL-terminated line with strstr or strchr, then converts the text between two markers with
 * int_between or float_between. These copy the range first, so the conversion cannot run past it.
 * Keyed lines are split at the first colon; the status and acknowledgement forms use Boost regexes
 * compiled once as function statics, and a search that throws counts as no match. Fields are
 * written as they are found, so a parser that gives up midway leaves earlier fields set.
 */
#include "ComReply.h"

#include <boost/regex.hpp>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace com {
namespace reply {

namespace {

const char* line_end(const char* s) { return s + std::strlen(s); }

// Only trailing spaces are removed; a value of all spaces becomes empty, while tabs or a trailing
// CR stay.
std::string trim_right(const char* begin) {
  std::string s(begin);
  size_t end = s.find_last_not_of(' ');
  s.erase(end == std::string::npos ? 0 : end + 1);
  return s;
}

// Splits "key: value" at the first colon; the value starts after the blanks.
bool split_key(const char* line, std::string& key, const char*& value) {
  const char* colon = std::strchr(line, ':');
  if (!colon) return false;
  // The key keeps any blanks before the colon, so " SN: 5" does not match "SN".
  key.assign(line, colon);
  value = colon + 1;
  while (*value == ' ') ++value;
  return true;
}

// Boost.Regex may refuse a search it finds too costly; a refused search is a
// line that does not match.
bool search(const char* line, const boost::regex& re, boost::cmatch& m) {
  try {
    return boost::regex_search(line, m, re);
  } catch (const std::exception&) {
    return false;
  }
}

int int_group(const boost::cmatch& m, int i) { return int_between(m[i].first, m[i].second); }

}  // namespace

// Example: "  42abc" reads 42, "-7" reads -7, and "99999999999" exceeds INT_MAX and saturates
// there.
int int_between(const char* begin, const char* end) {
  if (!begin || !end || end <= begin) return 0;
  std::string text(begin, end);
  errno = 0;
  long v = std::strtol(text.c_str(), nullptr, 10);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

float float_between(const char* begin, const char* end) {
  if (!begin || !end || end <= begin) return 0.0f;
  std::string text(begin, end);
  double v = std::strtod(text.c_str(), nullptr);
  // Finite values past float range are clamped, e.g. "1e40" gives FLT_MAX; infinity and NaN are
  // cast unchanged.
  if (std::isfinite(v)) {
    if (v > FLT_MAX) return FLT_MAX;
    if (v < -FLT_MAX) return -FLT_MAX;
  }
  return static_cast<float>(v);
}

void parse_info_line(const char* line, MachineInfo& info) {
  std::string key;
  const char* v;
  if (!split_key(line, key, v)) return;
  if (key == "Machine Type") {
    info.type = trim_right(v);
  } else if (key == "Machine Name") {
    info.name = trim_right(v);
  } else if (key == "Firmware") {
    info.firmware = trim_right(v);
  } else if (key == "SN") {
    info.serial = trim_right(v);
  } else if (key == "X") {
    const char* y = std::strstr(v, "Y:");
    if (!y || y == v) return;
    info.x = float_between(v, y);
    const char* z = std::strstr(y + 2, "Z:");
    if (!z || z == y + 2) return;
    info.y = float_between(y + 2, z);
    if (z[2] != '\0') info.z = float_between(z + 2, line_end(z));
  } else if (key == "Tool Count") {
    info.tools = int_between(v, line_end(v));
  } else if (key == "Mac Address") {
    // The MAC text is stored as is, without trimming.
    info.mac = v;
  }
}

bool parse_status_line(const char* line, MachineStatus& status) {
  static const boost::regex x_stop(R"(X-(max|min):\s*(\d+))");
  static const boost::regex y_stop(R"(Y-(max|min):\s*(\d+))");
  static const boost::regex z_stop(R"(Z-(max|min):\s*(\d+))");
  static const boost::regex numbers(R"(S:(\d+)\s*L:(\d+)\s*J:(\d+)\s*F:(\d+))");
  std::string key;
  const char* v;
  // A line without a colon is not a data line and counts as success.
  if (!split_key(line, key, v)) return true;
  boost::cmatch m;
  // Example "Endstop: X-max:1 Y-max:0 Z-min:1" sets the three stops to 1, 0 and 1; a stop that is
  // absent keeps its earlier value.
  if (key == "Endstop") {
    if (search(line, x_stop, m)) status.x_stop = int_group(m, 2);
    if (search(line, y_stop, m)) status.y_stop = int_group(m, 2);
    if (search(line, z_stop, m)) status.z_stop = int_group(m, 2);
  } else if (key == "MachineStatus") {
    status.machine_status = trim_right(v);
  } else if (key == "MoveMode") {
    status.move_mode = trim_right(v);
  } else if (key == "Status") {
    // Example "Status: S:1 L:0 J:0 F:0" fills s, l, j and f in that order.
    if (!search(line, numbers, m)) return false;
    status.s = int_group(m, 1);
    status.l = int_group(m, 2);
    status.j = int_group(m, 3);
    status.f = int_group(m, 4);
  }
  return true;
}

// Example "X:10 Y:20 Z:5 A:0 B:0": each marker is searched after the previous one and each value
// runs to the next marker. B is optional, and without it A runs to the line's end. A false return
// may leave x, y or z already written.
bool parse_position(const char* line, Position& pos) {
  const char* x = std::strstr(line, "X:");
  if (!x) return false;
  const char* y = std::strstr(x + 2, "Y:");
  if (!y || y == x + 2) return false;
  pos.x = float_between(x + 2, y);
  if (y[2] == '\0') return false;
  const char* z = std::strstr(y + 2, "Z:");
  if (!z || z == y + 2) return false;
  pos.y = float_between(y + 2, z);
  if (z[2] == '\0') return false;
  const char* a = std::strstr(z + 2, "A:");
  if (!a || a == z + 2) return false;
  pos.z = float_between(z + 2, a);
  if (a[2] == '\0') return false;
  const char* b = std::strstr(a + 2, "B:");
  if (!b || b == a + 2) {
    pos.a = float_between(a + 2, line_end(a));
    return true;
  }
  pos.a = float_between(a + 2, b);
  if (b[2] != '\0') pos.b = float_between(b + 2, line_end(b));
  return true;
}

bool parse_extruder_dist(const char* line, float& x, float& y) {
  const char* xm = std::strstr(line, "X:");
  if (!xm) return false;
  const char* ym = std::strstr(xm + 2, "Y:");
  if (!ym || ym == xm + 2 || ym[2] == '\0') return false;
  x = float_between(xm + 2, ym);
  y = float_between(ym + 2, line_end(ym));
  return true;
}

bool parse_temperatures(const char* line, Temperatures& temp) {
  // Example "T0:200/210 T1:0/0 B:60/60" gives 200 and 210 for T0, 0 and 0 for T1, and 60 and 60
  // for the bed. Without T1, the T0 target runs up to "B:".
  if (std::strlen(line) < 3) return false;
  const char* t0 = std::strstr(line, "T0:");
  if (!t0) return false;
  const char* from = t0 + 3;
  const char* t1 = std::strstr(from, "T1:");
  const char* bed = std::strstr(from, "B:");
  const char* slash = std::strchr(from, '/');
  if (!bed || !slash) return false;
  temp.t0 = int_between(from, slash);
  temp.t0_target = int_between(slash + 1, t1 ? t1 : bed);
  if (t1) {
    const char* s1 = std::strchr(t1 + 3, '/');
    if (!s1) return false;
    temp.t1 = int_between(t1 + 3, s1);
    temp.t1_target = int_between(s1 + 1, bed);
  }
  const char* sb = std::strchr(bed + 2, '/');
  if (!sb) return false;
  temp.bed = int_between(bed + 2, sb);
  temp.bed_target = int_between(sb + 1, line_end(sb));
  return true;
}

bool parse_progress(const char* line, int& done, int& total) {
  static const char marker[] = "SD printing byte";
  // Example "SD printing byte 1024/4096": done is read after the marker with its blank skipped,
  // giving 1024, and total is 4096. The length test equals the marker length.
  if (std::strlen(line) < 16) return false;
  const char* sd = std::strstr(line, marker);
  if (!sd) return false;
  const char* slash = std::strchr(line, '/');
  if (!slash) return false;
  // sizeof counts the marker's NUL, hence the minus one.
  done = int_between(sd + sizeof(marker) - 1, slash);
  total = int_between(slash + 1, line_end(slash));
  return true;
}

bool parse_projector_status(const char* line, int& status) {
  static const boost::regex re(R"(Projector Status:\s*(\d+))");
  boost::cmatch m;
  if (!search(line, re, m)) return false;
  status = int_group(m, 1);
  return true;
}

namespace {

bool block_ack(const char* line, unsigned long long& number, bool& ok) {
  static const boost::regex re(R"(N(\d+)\s+(ok|error))");
  boost::cmatch m;
  if (!search(line, re, m)) return false;
  std::string digits(m[1].first, m[1].second);
  errno = 0;
  number = std::strtoull(digits.c_str(), nullptr, 10);
  // A number too large for unsigned long long becomes ULLONG_MAX, which can neither equal nor be
  // below any 32-bit index, so such a line passes neither test.
  if (errno == ERANGE) number = ULLONG_MAX;
  ok = m[2] == "ok";
  return true;
}

}  // namespace

// Example: "N12 ok" acknowledges block 12; "N12 error" does not.
bool is_block_ack(const char* line, uint32_t index) {
  unsigned long long number;
  bool ok;
  return block_ack(line, number, ok) && ok && number == index;
}

// Unlike is_block_ack, an "error" answer also counts here, as long as its number is below index.
bool is_stale_block_ack(const char* line, uint32_t index) {
  unsigned long long number;
  bool ok;
  return block_ack(line, number, ok) && number < index;
}

}  // namespace reply
}  // namespace com

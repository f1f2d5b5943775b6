/*
 * Tests the parts of Com that do not depend on reply parsing: error texts, CRC-32 over memory and
 * over files, FileHandle modes and base names, removal of old logs, and the private log file.
 * Files live in a TestDir. The tests backdate file times with utime so that the age rules can be
 * checked without waiting.
 */
#include "ComTestDir.h"
#include "MemoryLink.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <utime.h>

using comtest::MemoryLink;
using comtest::TestDir;
using namespace com;
namespace fs = std::filesystem;

namespace {

// Backdates both the access and the modification time by the given number of seconds. The result
// of utime is not checked.
void set_age(const std::string& path, int seconds) {
  struct utimbuf t;
  t.actime = t.modtime = time(nullptr) - seconds;
  utime(path.c_str(), &t);
}

// Builds the log file name for a given local time in the format the tests expect, so that files
// can be planted where a log is about to be created.
std::string log_name_at(time_t t) {
  struct tm tm;
  localtime_r(&t, &tm);
  char buf[64];
  strftime(buf, sizeof buf, "libcom-%F_%H-%M-%S.log", &tm);
  return buf;
}

}  // namespace

TEST(ComCore, ErrorTexts) {
  EXPECT_STREQ(Com::error_str(COM_SUCCESS), "success");
  EXPECT_STREQ(Com::error_str(COM_EXECUTE_FAILURE), "printer execute command failure");
  EXPECT_STREQ(Com::error_str(COM_OUT_OF_SPACE), "disk out of space");
  // Codes outside the known range give nullptr, not a placeholder text.
  EXPECT_EQ(Com::error_str(17), nullptr);
  EXPECT_EQ(Com::error_str(-1), nullptr);
}

TEST(ComCore, Crc32IsTheStandardOne) {
  MemoryLink link;
  // The expected value for the nine ASCII digits. An empty buffer and a negative length both give
  // 0.
  EXPECT_EQ(link.crc32("123456789", 9), 0xCBF43926u);
  EXPECT_EQ(link.crc32("", 0), 0u);
  EXPECT_EQ(link.crc32("abc", -1), 0u);

  TestDir dir;
  unsigned int crc = 1;
  // check_crc32 overwrites crc with the value for the file's bytes, so an empty file sets it to 0.
  // A missing file returns false.
  EXPECT_TRUE(link.check_crc32(dir.write("empty", ""), crc));
  EXPECT_EQ(crc, 0u);
  // Larger than one read piece, so the pieces must chain.
  std::string big(10000, '\0');
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  EXPECT_TRUE(link.check_crc32(dir.write("big", big), crc));
  EXPECT_EQ(crc, link.crc32(big.data(), static_cast<int>(big.size())));
  EXPECT_FALSE(link.check_crc32(dir.file("missing"), crc));
}

TEST(ComCore, FileHandleModesAndNames) {
  // A handle with neither read nor write fails at construction, not later at open.
  EXPECT_THROW(FileHandle("x", false, false), std::runtime_error);
  try {
    FileHandle("x", false, false);
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Invalid file mode");
  }
  struct Case {
    const char* path;
    const char* name;
  } names[] = {{"a/b/c.zlg", "c.zlg"}, {"c.zlg", "c.zlg"}, {"a/b.zlg  ", "b.zlg"}, {"a/b/", ""}};
  for (const Case& c : names) {
    std::string name = "?";
    EXPECT_TRUE(FileHandle::get_filename(c.path, name));
    EXPECT_EQ(name, c.name) << c.path;
  }

  TestDir dir;
  const std::string path = dir.write("f", "0123456789");
  FileHandle rw(path, true, true);
  EXPECT_EQ(rw.get_file_size(), 10);
  ASSERT_TRUE(rw.open());
  EXPECT_TRUE(rw.open());
  int count = 0;
  EXPECT_TRUE(rw.write_data("ab", 2, count));  // never truncates, writes at the start
  EXPECT_EQ(count, 2);
  rw.close();
  EXPECT_EQ(comtest::read_file(path), "ab23456789");

  FileHandle r(path, true, false);
  ASSERT_TRUE(r.open());
  char buf[8];
  // read_data keeps returning true at the end of the file and reports the end only through a count
  // of 0.
  EXPECT_TRUE(r.read_data(buf, 8, count));
  EXPECT_EQ(count, 8);
  EXPECT_TRUE(r.read_data(buf, 8, count));
  EXPECT_EQ(count, 2);
  EXPECT_TRUE(r.read_data(buf, 8, count));
  EXPECT_EQ(count, 0);

  FileHandle w(dir.file("new"), false, true);
  ASSERT_TRUE(w.open());
  struct stat st;
  ASSERT_EQ(stat(dir.file("new").c_str(), &st), 0);
  // Group and other write bits are masked out, so the 0644 check passes under any umask that
  // clears only those bits.
  EXPECT_EQ(st.st_mode & 0777 & ~0022, 0644u & ~0022u);
  EXPECT_FALSE(FileHandle(dir.file("missing"), true, false).open());
  EXPECT_EQ(FileHandle(dir.file("missing"), true, false).get_file_size(), -1);
}

// clear_log removes only files named libcom-*.log that are older than the limit in seconds.
// Directories and names that merely resemble the pattern are left alone. A missing folder gives
// -1.
TEST(ComCore, ClearLogDeletesOnlyOldLibraryLogs) {
  TestDir dir;
  struct Case {
    const char* name;
    int age;
    bool kept;
  } cases[] = {
      {"libcom-a.log", 10, true},        {"libcom-b.log", 100000, false},
      {"libcom.log.old", 100000, true},  {"libcom-a.txt", 100000, true},
      {"libcom", 100000, true},          {"xlibcom-a.log", 100000, true},
      {"libcom-x.log.log", 100000, true},
  };
  for (const Case& c : cases) set_age(dir.write(c.name, "x"), c.age);
  fs::create_directory(dir.file("libcom-dir.log"));
  set_age(dir.file("libcom-dir.log"), 100000);
  fs::create_symlink(dir.file("libcom-a.log"), dir.file("libcom-link.log"));

  EXPECT_EQ(Com::clear_log(dir.path(), 86400), 0);
  for (const Case& c : cases) EXPECT_EQ(fs::exists(dir.file(c.name)), c.kept) << c.name;
  EXPECT_TRUE(fs::is_directory(dir.file("libcom-dir.log")));
  EXPECT_EQ(Com::clear_log(dir.file("nowhere"), 86400), -1);
}

// Each log line is a local timestamp, then ": ", then the text. A 9000-byte message is written
// whole, and the file is created with mode 0600.
TEST(ComCore, LogFileIsPrivateAndHoldsTimedLines) {
  TestDir dir;
  MemoryLink link(dir.path(), true);
  ASSERT_FALSE(link.log_path().empty());
  EXPECT_EQ(fs::path(link.log_path()).parent_path(), fs::path(dir.path()));
  link.com_log("hello");
  const std::string big(9000, 'm');
  link.com_log(big.c_str());
  std::string text = comtest::read_file(link.log_path());
  // "YYYY-MM-DD_HH:MM:SS: hello\n"
  ASSERT_GE(text.size(), 27u);
  EXPECT_EQ(text.substr(10, 1), "_");
  EXPECT_EQ(text.substr(19, 8), ": hello\n");
  EXPECT_NE(text.find(": " + big + "\n"), std::string::npos);
  struct stat st;
  ASSERT_EQ(stat(link.log_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // Protocol traffic goes in with its prefix, and a split line is logged as it came.
  link.feed("CMD M25 Received.\r\nok\r\n");
  EXPECT_EQ(link.pause_print(100), COM_SUCCESS);
  text = comtest::read_file(link.log_path());
  EXPECT_NE(text.find(": com_readline: CMD M25 Received."), std::string::npos);

  // With logging off there is no log path, and com_log does nothing without failing.
  MemoryLink quiet(dir.path(), false);
  EXPECT_TRUE(quiet.log_path().empty());
  quiet.com_log("nothing");
}

// A world-writable folder or a missing folder makes construction throw.
TEST(ComCore, LogRefusesSharedFoldersAndLinks) {
  TestDir dir;
  const std::string shared = dir.file("shared");
  fs::create_directory(shared);
  chmod(shared.c_str(), 0777);
  EXPECT_THROW(MemoryLink(shared, true), std::runtime_error);
  EXPECT_THROW(MemoryLink(dir.file("missing"), true), std::runtime_error);

  // A link planted under the log's name is not followed.
  const std::string victim = dir.write("victim", "keep");
  time_t now = time(nullptr);
  // Links planted under the names for the next three seconds cover the moment the log is opened,
  // even if the clock ticks meanwhile. Either construction or logging may throw, but the link's
  // target must stay unchanged.
  for (int i = 0; i < 3; ++i) fs::create_symlink(victim, dir.file(log_name_at(now + i)));
  try {
    MemoryLink link(dir.path(), true);
    link.com_log("secret");
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "open log file failure");
  }
  EXPECT_EQ(comtest::read_file(victim), "keep");
}

// Construction removes old logs from the folder even when logging is off; a two-day-old log is
// deleted.
TEST(ComCore, ConstructionClearsOldLogs) {
  TestDir dir;
  const std::string old_log = dir.write("libcom-old.log", "x");
  set_age(old_log, 2 * 86400);
  MemoryLink link(dir.path(), false);
  EXPECT_FALSE(fs::exists(old_log));
}

TEST(ComCore, GetTimeIsEpochMilliseconds) {
  int64_t before = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch()).count();
  int64_t t = get_time();
  // get_time must match system_clock milliseconds to within a second.
  EXPECT_GE(t, before - 1);
  EXPECT_LE(t, before + 1000);
}

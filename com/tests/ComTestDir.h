/*
 * Gives each test its own scratch folder, made by mkdtemp and removed with everything in it by the
 * destructor, plus whole-file binary write and read helpers. Copying is deleted, so only one owner
 * ever removes the folder.
 */
#pragma once

// A private scratch folder (mode 0700, like the application's temporary
// folder) removed with everything in it when the test ends.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace comtest {

class TestDir {
public:
  TestDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "comtest-XXXXXX").string();
    // mkdtemp fills in the six X's in place. On failure it returns null and the path stays empty,
    // so the destructor removes nothing.
    char* made = mkdtemp(tmpl.data());
    m_path = made ? made : "";
  }
  ~TestDir() {
    std::error_code ec;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
  }
  TestDir(const TestDir&) = delete;
  TestDir& operator=(const TestDir&) = delete;

  const std::string& path() const { return m_path; }
  std::string file(const std::string& name) const { return m_path + "/" + name; }
  std::string write(const std::string& name, const std::string& bytes) const {
    std::ofstream(file(name), std::ios::binary) << bytes;
    return file(name);
  }

private:
  std::string m_path;
};

inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace comtest

#pragma once

// Helpers of the engine tests: temporary folders, file contents, and a file
// that counts the reads its stream buffer makes.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "DiskFile.h"

namespace zqtest {

class TempDir {
public:
    TempDir()
    {
        char tmpl[] = "/tmp/zqslicer-test-XXXXXX";
        m_path = mkdtemp(tmpl);
    }
    ~TempDir() { std::system(("rm -rf '" + m_path + "'").c_str()); }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

inline void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

template <typename T>
void put(std::string& s, T v)
{
    s.append(reinterpret_cast<const char*>(&v), sizeof(T));
}

// A disk file that records the size of every read its owner makes.
class CountingFile : public zqslicer::DiskFile {
public:
    using DiskFile::DiskFile;
    int read(void* buffer, int count) override
    {
        int n = DiskFile::read(buffer, count);
        reads.push_back(n);
        return n;
    }
    std::vector<int> reads;
};

} // namespace zqtest

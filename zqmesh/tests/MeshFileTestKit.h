/*
 * Test support for the mesh file tests. A ScratchDir makes a private folder under TMPDIR (or /tmp)
 * and deletes it with everything inside when it goes out of scope, so each test writes its inputs
 * there through writeBytes and reads outputs back through readBytes. append and readAt build and
 * inspect binary layouts byte by byte. toMesh and toIndexed convert between the test kit's
 * IndexedMesh and zqmesh::Mesh. ProgressLog is handed to a loader as a C callback plus user
 * pointer and checked afterwards.
 */
#pragma once

// Helpers of the mesh file tests: a scratch folder, byte-level file access,
// conversions to the test kit's measured meshes, and a progress recorder.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "Mesh.h"
#include "TestMeshes.h"

namespace meshfiles {

class ScratchDir {
public:
    // If mkdtemp fails, m_path stays empty and the destructor deletes nothing.
    ScratchDir()
    {
        const char* base = std::getenv("TMPDIR");
        // An empty TMPDIR is treated the same as an unset one.
        std::string templ = std::string(base && *base ? base : "/tmp") + "/zqmesh-files-XXXXXX";
        // mkdtemp rewrites the trailing XXXXXX in place, so it needs a writable, NUL-terminated
        // buffer rather than the string's own storage.
        std::vector<char> buf(templ.begin(), templ.end());
        buf.push_back('\0');
        if (mkdtemp(buf.data()))
            m_path = buf.data();
    }
    ~ScratchDir()
    {
        // The path is single-quoted for the shell, so spaces in TMPDIR survive the rm command.
        if (!m_path.empty())
            std::system(("rm -rf '" + m_path + "'").c_str());
    }
    // file("") returns the folder path with a trailing slash; loadHash uses that to strip the
    // folder from printed messages.
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    // A name in the folder that writes to a full disk.
    std::string fullDisk(const std::string& name) const
    {
        // Writes through this link go to /dev/full, which fails every write with "no space left",
        // so a test can exercise a writer's disk-full path. An empty return means the link could
        // not be made and the caller should skip.
        std::string p = file(name);
        if (symlink("/dev/full", p.c_str()) != 0)
            return std::string();
        return p;
    }

private:
    std::string m_path;
};

inline std::string readBytes(const std::string& path)
{
    // A missing or unreadable file gives an empty string, because both iterators then compare
    // equal at once.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const std::string& bytes)
{
    // Truncates any existing file; a failed open or write is not reported.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline bool fileExists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

template <typename T>
void append(std::string& bytes, const T& value)
{
    // Appends the raw object bytes in host byte order, with no padding removed.
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

template <typename T>
T readAt(const std::string& bytes, size_t offset)
{
    T value{};
    // When the read would run past the end, the value-initialised T (zero) is returned instead, so
    // a short buffer reads as zeros.
    if (offset + sizeof(T) <= bytes.size())
        std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

inline zqmesh::MeshPtr toMesh(const testkit::IndexedMesh& m, const std::string& name = "test")
{
    // Normals and the box are computed only after the indices are set, since both depend on the
    // finished vertex and index lists.
    auto mesh = std::make_shared<zqmesh::Mesh>(name);
    for (const auto& v : m.vertices)
        mesh->vertices().emplace_back(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]));
    mesh->indices() = m.indices;
    mesh->generateNormal();
    mesh->updateBoundingBox();
    return mesh;
}

inline testkit::IndexedMesh toIndexed(const zqmesh::Mesh& mesh)
{
    testkit::IndexedMesh m;
    // Only vertices and indices are carried over; the mesh's normals and box are dropped.
    for (const auto& v : mesh.vertices()) m.vertices.push_back({v.x, v.y, v.z});
    m.indices = mesh.indices();
    return m;
}

// The same mesh with every coordinate rounded to 1/1000, so that six
// significant digits of text hold it exactly (for coordinates below 1000).
inline testkit::IndexedMesh roundedToMillis(testkit::IndexedMesh m)
{
    for (auto& v : m.vertices)
        for (auto& c : v) c = static_cast<float>(std::round(c * 1000.0) / 1000.0);
    return m;
}

struct ProgressLog {
    std::vector<int> values;

    static void callback(int percent, void* user)
    {
        // user must be the ProgressLog passed alongside the callback.
        auto* log = static_cast<ProgressLog*>(user);
        log->values.push_back(percent);
    }
    // Strictly growing, ending at 100 (the closing 100 may repeat the last step).
    ::testing::AssertionResult growsTo100() const
    {
        if (values.empty() || values.back() != 100)
            return ::testing::AssertionFailure() << "does not end at 100";
        // The last element is left out of the growth check, so {30, 60, 100, 100} passes while
        // {30, 30, 100} fails at the second value.
        for (size_t i = 1; i + 1 < values.size(); ++i)
            if (values[i] <= values[i - 1])
                return ::testing::AssertionFailure() << "value " << values[i] << " after " << values[i - 1];
        return ::testing::AssertionSuccess();
    }
};

} // namespace meshfiles

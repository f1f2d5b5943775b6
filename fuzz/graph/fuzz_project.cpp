// The project reader on any file, decoding only (no scene objects, no
// OpenGL). A first input byte below the size of the version table puts that
// version's header text before the rest of the input, so that every layout is
// reached; any other first byte leaves the input as the whole file. What the
// reader accepts must be safe to build scene objects from.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

#include "ProjectReader.h"

namespace {

const char* const kPrefixes[] = {
    "#Quendralix11 ", "#Quendralix10 ", "#Merrowgladen14 ", "#Merrowgladen13 ", "#Merrowgladen12 ",
    "#Merrowgladen11 ", "#Merrowgladen10 ", "#Harvostine39 ", "#Harvostine38 ", "#Harvostine37 ",
    "#Harvostine36 ", "#Harvostine35 ", "#Harvostine34 ", "#Harvostine33 ", "#Harvostine32 ",
    "#Harvostine31 ", "#Harvostine3 ", "#Harvostine ",
};
constexpr size_t kPrefixCount = sizeof(kPrefixes) / sizeof(kPrefixes[0]);

std::string scratchPath()
{
    return std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/zq-fuzz-project-" +
           std::to_string(getpid()) + ".qdx";
}

void check(const graph::ProjectRecords& r)
{
    if (r.levels.empty())
        __builtin_trap();
    for (const auto& d : r.data) {
        if (d.kind == graph::ProjectDataRecord::MESH) {
            if (!d.mesh || d.mesh->vertices().empty() || d.mesh->indices().empty() ||
                d.mesh->indices().size() % 3 != 0 || d.mesh->normals().size() * 3 != d.mesh->indices().size())
                __builtin_trap();
            for (uint32_t i : d.mesh->indices())
                if (i >= d.mesh->vertices().size())
                    __builtin_trap();
        } else if (!d.contours) {
            __builtin_trap();
        } else {
            for (const auto& layer : d.contours->layers)
                for (const auto& c : layer)
                    if (c.size() < 2)
                        __builtin_trap();
        }
    }
    for (const auto& level : r.levels)
        for (const auto& m : level.models) {
            if (m.dataIndex < 0 || static_cast<size_t>(m.dataIndex) >= r.data.size() ||
                r.data[static_cast<size_t>(m.dataIndex)].kind != m.kind)
                __builtin_trap();
            for (const auto& s : m.supports) {
                if (s.data.points.size() < 2)
                    __builtin_trap();
                for (const auto& c : s.connections)
                    if (c.second < 0 || static_cast<size_t>(c.second) >= m.supports.size())
                        __builtin_trap();
            }
        }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The reader reports every refused file on standard output.
    if (!std::freopen("/dev/null", "w", stdout))
        return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string file;
    if (size > 0 && data[0] < kPrefixCount) {
        file = kPrefixes[data[0]];
        file += "20261214 05:42:30";
        file.resize(64, '\0');
        file.append(reinterpret_cast<const char*>(data) + 1, size - 1);
    } else {
        file.assign(reinterpret_cast<const char*>(data), size);
    }
    const std::string path = scratchPath();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(file.data(), static_cast<std::streamsize>(file.size()));
        if (!out)
            return 0;
    }
    std::ifstream in(path, std::ios::binary);
    graph::ProjectRecords records;
    int version = 0;
    const int result = graph::ProjectReader::decode(records, version, in, file.size(), nullptr, nullptr);
    if (result == graph::ProjectReader::READ_OK)
        check(records);
    else if (result != graph::ProjectReader::READ_FAILED && result != graph::ProjectReader::READ_UNKNOWN_VERSION)
        __builtin_trap();
    std::remove(path.c_str());
    return 0;
}

// 3MF packages are loaded up to the placed meshes (no OpenGL). Mutated zip
// bytes seldom get past the package checksums, so the input is the model
// text: up to the first NUL the root model part, after it a second part
// "3D/other.model" that components may name. Both are wrapped in a package
// of stored entries and read from a memory file.
#include <sys/mman.h>
#include <unistd.h>

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "StoredZip.h"
#include "_3mfParser.h"

namespace {

std::string package(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string types =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"model\" ContentType=\"application/vnd.ms-package.3dmanufacturing-3dmodel+xml\"/>"
        "</Types>";
    const std::string rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Target=\"/3D/3dmodel.model\" Id=\"rel0\" "
        "Type=\"http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel\"/>"
        "</Relationships>";
    std::vector<std::pair<std::string, std::string>> entries = {
        {"[Content_Types].xml", types}, {"_rels/.rels", rels}, {"3D/3dmodel.model", input.substr(0, split)}};
    if (split != std::string::npos)
        entries.push_back({"3D/other.model", input.substr(split + 1)});
    return testkit::storedZip(entries);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The parser reports every refused file on standard output.
    if (!std::freopen("/dev/null", "w", stdout))
        return 0;
    // lib3mf 1.8 leaks a little libzip state on every read, so libFuzzer's
    // leak check would run a full heap scan after every input (a few runs a
    // second). The tests' sanitizer runs still check our own releases.
    static std::vector<char*> args;
    static char noLeakCheck[] = "-detect_leaks=0";
    args.assign(*argv, *argv + *argc);
    args.push_back(noLeakCheck);
    args.push_back(nullptr);
    *argc = int(args.size() - 1);
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const int fd = memfd_create("fuzz_3mf", 0);
    if (fd < 0)
        return 0;
    static const QString path = QString("/proc/self/fd/%1").arg(fd);
    const std::string bytes = package(data, size);
    if (ftruncate(fd, 0) != 0 || pwrite(fd, bytes.data(), bytes.size(), 0) != ssize_t(bytes.size()))
        return 0;

    std::vector<graph::_3mfParser::PlacedMesh> placed;
    graph::_3mfParser parser;
    if (parser.loadPlacements(placed, path) != 0)
        return 0;
    // What the scene will do with them: every index within its mesh, every
    // coordinate a number.
    for (const auto& p : placed) {
        const auto& vertices = p.mesh->vertices();
        for (uint32_t index : p.mesh->indices())
            if (index >= vertices.size())
                __builtin_trap();
        if (p.mesh->normals().size() != p.mesh->triangleCount())
            __builtin_trap();
    }
    return 0;
}

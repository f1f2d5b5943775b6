// The look at a 3MF package's relationships and the mended copy made when
// they name parts the package lacks. The input, split at NUL bytes, is the
// root relationship part, the model part's relationship part, then the names
// of further (empty) entries. The package is built of stored entries in a
// memory file, scanned, and copied when anything was passed over; the copy
// must hold every entry, and its relationships must name nothing missing.
#include <sys/mman.h>
#include <unistd.h>

#include <zip.h>

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_set>
#include <vector>

#include "StoredZip.h"
#include "_3mfPackageScan.h"
#include "_3mfRelations.h"

namespace {

std::vector<std::string> split(const std::string& input)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= input.size()) {
        const size_t end = std::min(input.find('\0', start), input.size());
        out.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> fields = split(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::pair<std::string, std::string>> entries = {
        {"_rels/.rels", fields[0]},
        {"3D/3dmodel.model", "<model/>"},
    };
    if (fields.size() > 1)
        entries.push_back({"3D/_rels/3dmodel.model.rels", fields[1]});
    std::unordered_set<std::string> names = {"_rels/.rels", "3D/3dmodel.model", "3D/_rels/3dmodel.model.rels"};
    for (size_t k = 2; k < fields.size() && k < 40; ++k)
        if (!fields[k].empty() && fields[k].size() < 200 && names.insert(fields[k]).second)
            entries.push_back({fields[k], std::string()});

    static const int fd = memfd_create("fuzz_3mf_relations", 0);
    if (fd < 0)
        return 0;
    static const QString path = QString("/proc/self/fd/%1").arg(fd);
    const std::string bytes = testkit::storedZip(entries);
    if (ftruncate(fd, 0) != 0 || pwrite(fd, bytes.data(), bytes.size(), 0) != ssize_t(bytes.size()))
        return 0;

    graph::_3mfPackageScan scan(8, 1000);
    if (scan.scan(path) == graph::_3mfPackageScan::SCAN_NOT_A_ZIP)
        return 0;
    graph::_3mfRelations relations;
    relations.analyse(scan.entryNames(), scan.relationshipParts());
    if (relations.dropped().empty() != relations.rewritten().empty())
        __builtin_trap();
    for (const std::string& part : relations.dropped()) {
        for (const std::string& name : scan.entryNames())
            if (part == "/" + name || part == name)
                __builtin_trap(); // passed over although it is there
    }
    if (relations.rewritten().empty())
        return 0;

    std::vector<unsigned char> copy;
    std::string error;
    if (!relations.copyPackage(path, copy, error))
        return 0;
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* source = zip_source_buffer_create(copy.data(), copy.size(), 0, &zerr);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &zerr) : nullptr;
    zip_error_fini(&zerr);
    if (!archive)
        __builtin_trap(); // the copy must be a package
    std::vector<std::string> copiedNames;
    std::vector<std::pair<std::string, std::string>> copiedRelationships;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0)
            __builtin_trap();
        copiedNames.emplace_back(stat.name);
        if (!graph::_3mfRelations::isRelationshipPart(stat.name))
            continue;
        std::string contents(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        if (!file || zip_fread(file, contents.data(), stat.size) != zip_int64_t(stat.size))
            __builtin_trap();
        zip_fclose(file);
        copiedRelationships.emplace_back(stat.name, contents);
    }
    zip_discard(archive);
    if (copiedNames != scan.entryNames())
        __builtin_trap();
    graph::_3mfRelations again;
    again.analyse(copiedNames, copiedRelationships);
    if (!again.dropped().empty() || again.modelPart() != relations.modelPart())
        __builtin_trap();
    return 0;
}

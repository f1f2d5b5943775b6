#pragma once

// Zip archives of stored (uncompressed) entries built in memory, and a 3MF
// package around one model part: fixtures whose model text a test writes by
// hand, and the package a fuzz target wraps its bytes in. Whoever includes
// this links zlib (for crc32).

#include <zlib.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

namespace zipdetail {

inline void le16(std::string& s, uint32_t v)
{
    s.push_back(char(v & 0xff));
    s.push_back(char((v >> 8) & 0xff));
}

inline void le32(std::string& s, uint32_t v)
{
    le16(s, v & 0xffff);
    le16(s, v >> 16);
}

} // namespace zipdetail

// Entries are (name inside the archive, contents), stored in this order.
inline std::string storedZip(const std::vector<std::pair<std::string, std::string>>& entries)
{
    using namespace zipdetail;
    const uint32_t dosDate = (0u << 9) | (1u << 5) | 1u; // 1980-01-01
    std::string out, directory;
    for (const auto& [name, data] : entries) {
        const uint32_t offset = uint32_t(out.size());
        const uint32_t crc = uint32_t(
            crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(data.data()), uInt(data.size())));
        const uint32_t size = uint32_t(data.size());

        le32(out, 0x04034b50);
        le16(out, 20); // version needed
        le16(out, 0);  // flags
        le16(out, 0);  // stored
        le16(out, 0);  // time
        le16(out, dosDate);
        le32(out, crc);
        le32(out, size);
        le32(out, size);
        le16(out, uint32_t(name.size()));
        le16(out, 0); // extra
        out += name;
        out += data;

        le32(directory, 0x02014b50);
        le16(directory, 20); // made by
        le16(directory, 20); // needed
        le16(directory, 0);
        le16(directory, 0);
        le16(directory, 0);
        le16(directory, dosDate);
        le32(directory, crc);
        le32(directory, size);
        le32(directory, size);
        le16(directory, uint32_t(name.size()));
        le16(directory, 0); // extra
        le16(directory, 0); // comment
        le16(directory, 0); // disk
        le16(directory, 0); // internal attributes
        le32(directory, 0); // external attributes
        le32(directory, offset);
        directory += name;
    }
    const uint32_t directoryOffset = uint32_t(out.size());
    out += directory;
    le32(out, 0x06054b50);
    le16(out, 0);
    le16(out, 0);
    le16(out, uint32_t(entries.size()));
    le16(out, uint32_t(entries.size()));
    le32(out, uint32_t(directory.size()));
    le32(out, directoryOffset);
    le16(out, 0); // comment
    return out;
}

// The smallest 3MF package: content types, the root relationship and the
// model part "3D/3dmodel.model" with the given text.
inline std::string threeMfPackage(const std::string& modelPart)
{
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
    return storedZip({{"[Content_Types].xml", types}, {"_rels/.rels", rels}, {"3D/3dmodel.model", modelPart}});
}

} // namespace testkit

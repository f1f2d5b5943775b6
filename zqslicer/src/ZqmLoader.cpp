#include "ZqmLoader.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <stdexcept>

#include "SliceUnits.h"

namespace zqslicer {

TriMesh ZqmLoader::load(const std::shared_ptr<IVirtualFile>& file)
{
    file->open(IVirtualFile::OM_READ);
    std::vector<Point3i32> vertices;
    std::vector<tri_face_t> faces;
    try {
        std::istream in(file->rdbuf());
        in.exceptions(std::ios_base::failbit | std::ios_base::badbit);
        char header[24];
        in.read(header, 24);
        if (std::memcmp(header, "#Harvostine100", 15) != 0)
            throw std::runtime_error("invalid zqm file header!");
        uint32_t vcount, icount;
        std::memcpy(&vcount, header + 16, 4);
        std::memcpy(&icount, header + 20, 4);
        if (vcount > uint32_t(INT32_MAX))
            throw std::runtime_error("invalid zqm file data!");
        // Counts are trusted only as far as the file holds data: the stream
        // throws at its end, so memory grows with what is really there.
        vertices.reserve(std::min<uint32_t>(vcount, 4096));
        float c[3];
        for (uint32_t v = 0; v < vcount; ++v) {
            in.read(reinterpret_cast<char*>(c), 12);
            for (float x : c)
                if (!isSaneMm(x))
                    throw std::runtime_error("invalid zqm file data!");
            vertices.push_back({meshCoordToUm(c[0]), meshCoordToUm(c[1]), meshCoordToUm(c[2])});
        }
        const uint32_t tcount = icount / 3;
        faces.reserve(std::min<uint32_t>(tcount, 4096));
        uint32_t idx[3];
        for (uint32_t t = 0; t < tcount; ++t) {
            in.read(reinterpret_cast<char*>(idx), 12);
            tri_face_t f;
            for (int k = 0; k < 3; ++k) {
                // Every index must name a vertex, or the slicer would read outside the list.
                if (idx[k] >= vcount)
                    throw std::runtime_error("invalid zqm file data!");
                f.v[k] = static_cast<int32_t>(idx[k]);
            }
            faces.push_back(f);
        }
    } catch (...) {
        file->close();
        throw;
    }
    file->close();
    return TriMesh(std::move(vertices), std::move(faces));
}

} // namespace zqslicer

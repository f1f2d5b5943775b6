#pragma once

#include <memory>

#include "IVirtualFile.h"
#include "ZqsTriMesh.h"

namespace zqslicer {

// Reads the indexed ZQM mesh format; vertices are taken as they are (no welding).
class ZqmLoader {
public:
    static TriMesh load(const std::shared_ptr<IVirtualFile>& file);
};

} // namespace zqslicer

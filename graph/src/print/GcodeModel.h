#pragma once

#include <string>

#include "PreviewModel.h"
#include "Vector3.h"

namespace graph {

// Preview of a G-code, "gx" or "x3g" print file: its extrusion paths layer by
// layer. Until its paths are built it draws nothing and has the empty box.
class GcodeModel : public PreviewModel {
public:
    explicit GcodeModel(const std::string& path);
    // A print that declares its range (a fixed box).
    GcodeModel(const std::string& path, const zqmesh::Vector3& range);
    ~GcodeModel() override;

    void render() override;
};

} // namespace graph

#pragma once

#include <memory>
#include <vector>

#include "GraphDefs.h"

namespace graph {

class ScaffoldPlane;
class ScaffoldSupport;

// One bracket level: a platform plate on columns with the models standing on
// it, `height` above the build plate. A plain value: copies share the plate,
// columns and models.
struct ScaffoldInfo {
    float height = 0.0f;
    std::shared_ptr<ScaffoldPlane> plane;
    std::vector<std::shared_ptr<ScaffoldSupport>> supports;
    ModelPtrs models;
};

} // namespace graph

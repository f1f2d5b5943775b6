#include "GcodeModel.h"

namespace graph {

GcodeModel::GcodeModel(const std::string& path) : PreviewModel(path) {}

GcodeModel::GcodeModel(const std::string& path, const zqmesh::Vector3&) : PreviewModel(path) {}

GcodeModel::~GcodeModel() = default;

void GcodeModel::render() {}

} // namespace graph

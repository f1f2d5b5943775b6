#include "SvgModel.h"

namespace graph {

SvgModel::SvgModel(const std::string& path) : PreviewModel(path) {}

SvgModel::~SvgModel() = default;

void SvgModel::render() {}

} // namespace graph

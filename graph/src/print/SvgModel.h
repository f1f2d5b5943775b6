#pragma once

#include <string>

#include "PreviewModel.h"

namespace graph {

// Preview of an ".svgx" sliced file: its layer stack. Until its layers are
// built it draws nothing and has the empty box.
class SvgModel : public PreviewModel {
public:
    explicit SvgModel(const std::string& path);
    ~SvgModel() override;

    void render() override;
};

} // namespace graph

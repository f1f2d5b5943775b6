// The ".svgx" reader on any file; what it reads is triangulated into the
// preview model and its estimates are asked for.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzPrintFile.h"
#include "SvgModel.h"
#include "SvgxParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzprint::scratchPath("svgx");
    if (!fuzzprint::writeScratch(path, data, size))
        return 0;
    graph::svg_file_t file;
    const int result = graph::SvgParser::parseSvgx(path, file, nullptr, nullptr);
    std::remove(path.c_str());
    if (result != 0 && result != -1)
        __builtin_trap();
    if (result != 0)
        return 0;
    // Every layer read is a group in the file, and the count holds.
    if (file.layerCount < 0 || file.layers.size() != size_t(file.layerCount) || file.layers.size() > size)
        __builtin_trap();
    size_t points = 0;
    for (const auto& layer : file.layers)
        for (const auto& part : layer.parts) {
            if (part.contourEnds.empty() || part.contourEnds.back() != int(part.points.size()))
                __builtin_trap();
            for (const auto& p : part.points)
                if (!std::isfinite(p.x) || !std::isfinite(p.y))
                    __builtin_trap();
            points += part.points.size();
        }
    if (points > size)
        __builtin_trap();
    graph::SvgModel model(path, file);
    if (model.layerCount() != size_t(file.layerCount) || !file.layers.empty())
        __builtin_trap();
    (void)model.getTimeConsume(static_cast<graph::PrinterType>(1));
    (void)model.getTimeConsumeTolvaneMax();
    return 0;
}

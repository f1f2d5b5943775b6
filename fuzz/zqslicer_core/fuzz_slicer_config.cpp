// The configuration reader sees the INI text of a slicing job; whatever it
// accepts must come out within the ranges and survive a write and re-read.
#include <cmath>
#include <memory>

#include "ConfigParser.h"
#include "FuzzMemoryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    zqslicer::ConfigParser parser;
    zqslicer::slicer_config_t c;
    try {
        parser.load(std::make_shared<FuzzMemoryFile>(data, size), c);
    } catch (const std::exception&) {
        return 0;
    }
    if (!(c.layerHeight >= 0.01f && c.layerHeight <= 0.4f) || !std::isfinite(c.raftName.lineHeight) ||
        c.infill.topSolidCnt < 1 || c.infill.topSolidCnt > 300)
        __builtin_trap();
    auto out = std::make_shared<FuzzMemoryFile>(nullptr, 0);
    parser.save(out, c);
    zqslicer::slicer_config_t back;
    parser.load(out, back);
    if (back.printParam.color != c.printParam.color || back.raft.edgeAngle != c.raft.edgeAngle)
        __builtin_trap();
    return 0;
}

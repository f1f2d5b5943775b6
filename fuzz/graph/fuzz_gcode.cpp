// The G-code reader on any file, read both as G-code text and as a "gx"
// file (binary header, text offset from the file); what it reads then goes
// through the print-time estimate.
#include <cstdint>
#include <vector>

#include "FuzzPrintFile.h"
#include "GcodeParser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzprint::silenceStdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const char* ext : {"gcode", "gx"}) {
        const std::string path = fuzzprint::scratchPath(ext);
        if (!fuzzprint::writeScratch(path, data, size))
            return 0;
        graph::GcodeParser parser;
        std::vector<graph::LayerCommand> layers;
        const int result = parser.loadGcode(path, layers, nullptr, nullptr);
        if (result != 0 && !layers.empty())
            __builtin_trap(); // only a stream error keeps layers, and a scratch file has none
        if (result == 0 && layers.empty())
            __builtin_trap();
        // A line records at most one move, a layer adds at most one start point.
        fuzzprint::checkLayers(layers, 2 * size + 2);
        zqmesh::Vector3 range;
        parser.hasPrintRange(range);
        (void)parser.getExtrusionConsume(2);
        std::remove(path.c_str());
    }
    return 0;
}

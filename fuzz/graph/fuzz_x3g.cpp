// The x3g reader on any file; what it reads, also from a failed read, then
// goes through the print-time estimate.
#include <cstdint>
#include <vector>

#include "FuzzPrintFile.h"
#include "X3gParser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzprint::silenceStdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzprint::scratchPath("x3g");
    if (!fuzzprint::writeScratch(path, data, size))
        return 0;
    graph::X3gParser parser;
    std::vector<graph::LayerCommand> layers;
    const int result = parser.loadX3g(path, layers, nullptr, nullptr);
    if ((result != 0 && result != -1) || layers.empty())
        __builtin_trap();
    // A move takes 32 bytes; a message's path may carry one move over.
    fuzzprint::checkLayers(layers, 2 * (size / 6 + 1));
    std::remove(path.c_str());
    return 0;
}

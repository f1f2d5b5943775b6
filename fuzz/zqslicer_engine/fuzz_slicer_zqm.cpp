// The engine reads a ZQM file from outside; any bytes must either load or be
// refused with an exception, never read past the data or crash.
#include <exception>
#include <memory>

#include "../zqslicer_core/FuzzMemoryFile.h"
#include "ZqmLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        auto result = zqslicer::ZqmLoader::load(std::make_shared<FuzzMemoryFile>(data, size));
        for (const auto& f : result.faces)
            for (int v : f.v)
                if (v < 0 || size_t(v) >= result.vertices.size())
                    __builtin_trap();
    } catch (const std::exception&) {
    }
    return 0;
}

// The engine reads an SLC contour stack from outside; any bytes must either load or be
// refused with an exception, never read past the data or crash.
#include <exception>
#include <memory>

#include "../zqslicer_core/FuzzMemoryFile.h"
#include "SlcLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        auto result = zqslicer::SlcLoader::load(std::make_shared<FuzzMemoryFile>(data, size));
        (void)result;
    } catch (const std::exception&) {
    }
    return 0;
}

// The engine reads an SLC contour stack from outside; any bytes must either load or be
// refused with an exception, never read past the data or crash.
#include "FuzzLoader.h"
#include "SlcLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzloader::load<zqslicer::SlcLoader>(data, size);
    return 0;
}

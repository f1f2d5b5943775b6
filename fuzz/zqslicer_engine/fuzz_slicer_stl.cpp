// The engine reads an STL file from outside; any bytes must either load or be
// refused with an exception, never read past the data or crash.
#include "FuzzLoader.h"
#include "StlLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzloader::load<zqslicer::StlLoader>(data, size, fuzzloader::checkFaces);
    return 0;
}

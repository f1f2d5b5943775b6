// The engine reads a raft-name glyph file from outside; any bytes must either load or be
// refused with an exception, never read past the data or crash.
#include "FuzzLoader.h"
#include "NameLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzloader::load<zqslicer::NameLoader>(data, size);
    return 0;
}

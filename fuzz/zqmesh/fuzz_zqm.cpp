// The ZQM reader on any file, through the one file entry.
#include "FuzzMeshFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzmesh::silenceStdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzmesh::loadMeshFile("zqm", data, size);
    return 0;
}

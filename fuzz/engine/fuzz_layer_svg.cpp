// The layer SVG reader on any file, at block sizes chosen by the input, then
// the whole conversion into a small sliced-layer file, which the mesh
// library's reader must load with exactly the layers the document announced.
#include <cstdint>
#include <cstdio>
#include <string>

#include <unistd.h>

#include <QFile>

#include "SvgParser.h"
#include "ZQConverter.h"
#include "ZlgParser.h"

namespace {

std::string scratch(const char* ext)
{
    return std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/zq-fuzz-svg-" +
           std::to_string(getpid()) + "." + ext;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!std::freopen("/dev/null", "w", stdout))
        return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > (1u << 16))
        return 0;
    const std::string svg = scratch("svg");
    const std::string zlg = scratch("zlg");
    {
        FILE* f = std::fopen(svg.c_str(), "wb");
        if (!f)
            return 0;
        const bool ok = std::fwrite(data + 1, 1, size - 1, f) == size - 1;
        if (std::fclose(f) != 0 || !ok)
            return 0;
    }

    const unsigned block = 16 + data[0] % 48;
    unsigned layers = 0;
    {
        engine::SvgParser parser(svg, block);
        for (std::string layer = parser.nextLayer(); !layer.empty() && layers < 256; layer = parser.nextLayer()) {
            if (layer.compare(0, 5, "<?xml") != 0)
                __builtin_trap(); // every layer comes as a whole document
            ++layers;
        }
    }

    engine::SliceProfile request;
    request.buildX = 24;
    request.buildY = 16;
    request.buildZ = 10;
    request.projectionX = 12;
    request.projectionY = 8;
    request.resolutionX = 24;
    request.resolutionY = (data[0] & 1) ? 40 : 16; // turned or not
    engine::ZQConverter converter(nullptr, nullptr, nullptr, 0, 100);
    converter.setThreadCount(1 + data[0] % 3);
    QFile::remove(QString::fromStdString(zlg));
    const int result =
        converter.convertGcode(QString::fromStdString(zlg), QString::fromStdString(svg), request, QString(), QString());
    if (result != 0) {
        if (QFile::exists(QString::fromStdString(zlg)))
            __builtin_trap(); // a failed conversion leaves no file
        return 0;
    }
    zqmesh::ZlgData read;
    if (zqmesh::ZlgParser::loadZlg(zlg, read) != 0 || read.layers.size() != size_t(read.header.layerCount))
        __builtin_trap(); // what the writer wrote, the reader reads
    return 0;
}

// The sliced-layer file reader on any file, then the sliced-layer preview
// asked for every layer and the preview picture, as the viewer asks.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "FuzzPrintFile.h"
#include "ZlgModel.h"
#include "ZlgParser.h"

// Runs once before any input, so standard output is silenced a single time rather than on every
// run.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzprint::silenceStdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzprint::scratchPath("zlg");
    if (!fuzzprint::writeScratch(path, data, size))
        return 0;
    auto zlg = std::make_shared<zqmesh::ZlgData>();
    const int result = zqmesh::ZlgParser::loadZlg(path, *zlg);
    // The scratch file is removed before any check, so a later trap or early return leaves no file
    // behind.
    std::remove(path.c_str());
    if (result != 0)
        return 0;
    graph::ZlgModel model;
    model.setData(zlg);
    if (model.layerCount() != zlg->layers.size())
        __builtin_trap();
    // The loop runs one past the last layer. With 3 layers, j goes 0 to 3, and j == 3 must be
    // neither shown nor give layer data.
    for (unsigned j = 0; j <= model.layerCount(); ++j) {
        graph::ZlgLayerInfo info;
        const bool shown = model.layerInfo(j, info);
        // A layer that is shown must have an image of exactly the header's resolution.
        if (shown && (info.image.isNull() || uint32_t(info.image.width()) != zlg->header.resolutionX ||
                      uint32_t(info.image.height()) != zlg->header.resolutionY))
            __builtin_trap();
        if (j == model.layerCount() && shown)
            __builtin_trap();
        zqmesh::ZlgLayer layer;
        if (model.layerData(j, layer) != (j < model.layerCount()))
            __builtin_trap();
    }
    QImage preview;
    // A preview, when one is given, must have the size the file declared.
    if (model.previewImage(preview) &&
        (preview.width() != zlg->previewWidth || preview.height() != zlg->previewHeight))
        __builtin_trap();
    return 0;
}

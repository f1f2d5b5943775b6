// A whole slicing job on an outside mesh: slicing, linking, clearance,
// hollowing, make-hole, raft with holes and the layer SVG must cope with any
// triangles (degenerate, open, crossing, duplicated). The first byte picks the
// format and the crafts; the mesh is kept small in height so a run stays short.
#include <exception>
#include <iostream>
#include <memory>

#include "../zqslicer_core/FuzzMemoryFile.h"
#include "StlLoader.h"
#include "ZQSlicer.h"
#include "ZqmLoader.h"

using namespace zqslicer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        std::cout.setstate(std::ios_base::badbit); // progress lines are not the point here
        return true;
    }();
    (void)quiet;
    if (size < 2)
        return 0;
    const uint8_t flags = data[0];
    auto file = std::make_shared<FuzzMemoryFile>(data + 1, size - 1);
    const obj_format_type_t format = (flags & 1) ? OFT_ZQM : OFT_STL;
    try {
        TriMesh m = format == OFT_ZQM ? ZqmLoader::load(file) : StlLoader::load(file);
        if (m.faces.empty() || m.box.max[2] > 4000 || m.box.min[2] < -4000 || m.box.max[0] - m.box.min[0] > 300000 ||
            m.box.max[1] - m.box.min[1] > 300000)
            return 0;
    } catch (const std::exception&) {
        return 0;
    }

    opt_data_t opts;
    opts.svg = std::make_shared<FuzzMemoryFile>(nullptr, 0);
    opts.plat_holes = {{0, 0, 1}, {5, 5, 2}};
    opts.models.resize(3);
    const obj_type_t second[4] = {OT_POST_SUPPORT, OT_POST_SUPPORT_TIP, OT_POST_SUPPORT_BOTTOM, OT_MAKE_HOLE};
    for (size_t k = 0; k < 3; ++k) {
        opts.models[k].file = file;
        opts.models[k].format = format;
    }
    opts.models[1].type = second[(flags >> 1) & 3];
    opts.models[2].type = second[(flags >> 3) & 3];

    slicer_config_t c;
    ConfigParser::set_default(c);
    c.layerHeight = 0.1f;
    c.raft.squareOutline = flags & 0x20;
    c.raft.bevelEdge = flags & 0x40;
    c.supportSpace.space = (flags & 0x80) ? 0.3f : 0;
    c.infill.enable = true;
    c.infill.topSolidCnt = 3;
    c.infill.bottomSolidCnt = 3;
    c.infill.shellThickness = 0.5f;
    c.outlineOfs = (flags & 0x10) ? 0.05f : 0;
    try {
        ZQSlicer().slice_svg(opts, c);
    } catch (const std::exception&) {
    }
    return 0;
}

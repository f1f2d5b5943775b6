/*
 * Runs one slicing job as a fixed chain. slice_porcess1 loads every model and slices the meshes
 * and SLC stacks into one shared slice_data_t. The space, infill, make-hole, raft and export
 * crafts then change that same data, in that order. ProgressMgr start and finish calls bracket
 * each stage.
 */
#include "ZQSlicer.h"

#include "Export.h"
#include "Infill.h"
#include "MakeHole.h"
#include "Raft.h"
#include "Slice.h"
#include "SlcLoader.h"
#include "Space.h"
#include "StlLoader.h"
#include "ZqmLoader.h"

namespace zqslicer {

void ZQSlicer::do_slice(const opt_data_t& opts, const slicer_config_t& config, progress_callback_t callback,
                        void* callbackData)
{
    // The callback is registered before slice_svg initialises ProgressMgr and starts any stage.
    ProgressMgr::set_callback(callback, callbackData);
    slice_svg(opts, config);
}

void ZQSlicer::slice_svg(const opt_data_t& opts, const slicer_config_t& config)
{
    slice_data_t slice;
    slice.config = config;
    ProgressMgr::init(opts, config);
    // Loading and slicing must fill slice before any craft runs, since every later craft reads
    // what the one before it left.
    slice_porcess1(opts, slice);

    ProgressMgr::start(CT_SPACE, "space");
    Space().doCraft(slice);
    ProgressMgr::finish(CT_SPACE, "space");

    ProgressMgr::start(CT_INFILL, "infill");
    Infill().doCraft(slice);
    ProgressMgr::finish(CT_INFILL, "infill");

    ProgressMgr::start(CT_MAKE_HOLE, "makeHole");
    MakeHole(opts).doCraft(slice);
    ProgressMgr::finish(CT_MAKE_HOLE, "makeHole");

    ProgressMgr::start(CT_RAFT, "raft");
    Raft(opts).doCraft(slice);
    ProgressMgr::finish(CT_RAFT, "raft");

    ProgressMgr::start(CT_EXPORT, "export");
    {
        // The block ends the exporter's life before the export stage is reported finished.
        Export exporter(opts);
        exporter.doCraft(slice);
    }
    ProgressMgr::finish(CT_EXPORT, "export");
}

void ZQSlicer::slice_porcess1(const opt_data_t& opts, slice_data_t& slice)
{
    ProgressMgr::start(CT_LOAD, "load");
    std::vector<TriMesh> meshes;
    std::vector<const opt_model_t*> meshModels;
    std::vector<SlcData> stacks;
    std::vector<const opt_model_t*> stackModels;
    // Any format other than ZQM or SLC is read as STL. meshModels and stackModels keep each loaded
    // item's model at the same index as the item.
    for (const auto& m : opts.models) {
        if (m.format == OFT_ZQM) {
            meshes.push_back(ZqmLoader::load(m.file));
            meshModels.push_back(&m);
        } else if (m.format == OFT_SLC) {
            stacks.push_back(SlcLoader::load(m.file));
            stackModels.push_back(&m);
        } else {
            meshes.push_back(StlLoader::load(m.file));
            meshModels.push_back(&m);
        }
    }
    ProgressMgr::finish(CT_LOAD, "load");

    // Both slicers get the same thicknesses and cuts, taken from the top z of the common box of
    // all meshes and stacks.
    AABB3i box = SliceLayout::getAAbb(meshes, stacks);
    std::vector<int32_t> thicknesses, cuts;
    SliceLayout::getSliceHeights(slice.config, float(box.max[2]), thicknesses, cuts);

    ProgressMgr::start(CT_SLICE, "slice");
    Slice(thicknesses, cuts).doCraft(meshes, meshModels, slice);
    ProgressMgr::finish(CT_SLICE, "slice");

    ProgressMgr::start(CT_SLICE_SLC, "sliceSlc");
    SliceSlc(thicknesses, cuts).doCraft(stacks, stackModels, slice);
    ProgressMgr::finish(CT_SLICE_SLC, "sliceSlc");

    // cuts is moved only after both slicers have used it.
    slice.slice_z = std::move(cuts);
}

} // namespace zqslicer

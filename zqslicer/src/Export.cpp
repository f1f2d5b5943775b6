/*
 * Writes a sliced print as one SVG document through a std::ostream whose buffer is the output
 * file's own. doCraft takes the fill colour from the config and counts model layers up to the
 * highest one with model parts. It then precomputes each layer's area and perimeter and the total
 * volume. After that it writes the header, raft layers, model layers and closing tag, reporting
 * progress after each layer. init_sliceData_infos must run before export_start and export_layer,
 * which read m_volume and index into m_areas and m_perimeters.
 */
#include "Export.h"

#include <cstdarg>
#include <cstdio>

#include "ProgressMgr.h"
#include "SliceUtils.h"

namespace zqslicer {

const char* const Export::kHeaderLines =
    "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n"
    "<svg xmlns:svg=\"http://www.w3.org/2000/svg\" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\">\n";

Export::Export(const opt_data_t& opts) : std::ostream(nullptr), m_opts(&opts)
{
    opts.svg->open(IVirtualFile::OM_WRITE);
    rdbuf(opts.svg->rdbuf());
    // A failed or bad write now throws std::ios_base::failure out of export_str instead of only
    // setting a state bit.
    exceptions(std::ios_base::badbit | std::ios_base::failbit);
}

Export::~Export()
{
    if (m_opts->svg)
        m_opts->svg->close();
}

void Export::export_str(const char* format, ...)
{
    char buf[1024];
    va_list ap;
    va_start(ap, format);
    // vsnprintf returns the length the whole text needs, without the terminator, or a negative
    // value on error, in which case nothing is written.
    int n = std::vsnprintf(buf, sizeof(buf), format, ap);
    va_end(ap);
    if (n < 0)
        return;
    // For example, n = 1023 fits with its terminator in the 1024-byte buffer, while n = 1024 takes
    // the heap path below.
    if (size_t(n) < sizeof(buf)) {
        write(buf, n);
        return;
    }
    // A long material name gets a buffer of its own size instead of being cut.
    std::string big(size_t(n) + 1, '\0');
    // The first pass used up ap, so it must be started again before formatting a second time.
    va_start(ap, format);
    std::vsnprintf(&big[0], big.size(), format, ap);
    va_end(ap);
    write(big.data(), n);
}

void Export::init_vals(const slicer_config_t& c) { m_color = c.printParam.color; }

int Export::get_valid_layer_cnt(const slice_data_t& slice) const
{
    // Scans from the top layer down, so empty layers above the model are dropped. With ten layers
    // and the last model part in layer 6 it returns 7, and it returns 0 when no layer has one.
    for (int i = int(slice.layers.size()) - 1; i >= 0; --i)
        for (const auto& v : slice.layers[size_t(i)].volumes)
            if (v.type == VT_MODEL && !v.parts.empty())
                return i + 1;
    return 0;
}

void Export::get_layer_info(const layer_data_t& layer, float& area, float& perimeter) const
{
    area = 0;
    perimeter = 0;
    for (const auto& v : layer.volumes) {
        // Hole-making volumes add neither area nor perimeter.
        if (v.type == VT_MAKE_HOLE)
            continue;
        for (const auto& part : v.parts) {
            auto it = part.polys.find(PPT_AREA);
            if (it == part.polys.end())
                continue;
            // Area is scaled by 1e-8 and length by 1e-4 of the raw coordinate units.
            area += float(Polygon::area(it->second) * 1e-8);
            perimeter += float(Polygon::length(it->second, true) * 1e-4);
        }
    }
}

void Export::init_sliceData_infos(const slice_data_t& slice, int modelLayers)
{
    m_areas.clear();
    m_perimeters.clear();
    m_volume = 0;
    // Raft layers are appended first, then model layers, so the vector index matches the running
    // index doCraft passes to export_layer.
    auto add = [&](const layer_data_t& layer) {
        float a, p;
        get_layer_info(layer, a, p);
        m_areas.push_back(a);
        m_perimeters.push_back(p);
        // Volume sums thickness × area × 1e-4 over every written layer.
        m_volume += float(layer.thickness) * a * 1e-4f;
    };
    for (const auto& l : slice.raft_layers) add(l);
    for (int i = 0; i < modelLayers; ++i) add(slice.layers[size_t(i)]);
}

void Export::export_start(const slice_data_t& slice, int layerCount)
{
    const slicer_config_t& c = slice.config;
    export_str("%s", kHeaderLines);
    export_str("<printparams materialname=\"%s\" layerheight=\"%g\" volume=\"%g\" layercount=\"%d\" "
               "lightintensity=\"%g\">\n",
               m_opts->material_name.c_str(), double(c.layerHeight), double(m_volume), layerCount,
               double(c.printParam.lightIntensity));
    export_str("<projectiontime attachlayer=\"%d\" buildinlayer=\"%d\" attachtime=\"%g\" basetime=\"%g\"/>\n",
               c.printParam.attachLayer, c.printParam.gradualTimeLayer, double(c.printParam.attachTime),
               double(c.printParam.baseTime));
    export_str("<projectionadjust x=\"%g\" y=\"%g\" />\n", double(c.printParam.adjustX),
               double(c.printParam.adjustY));
    float mn[3], mx[3];
    SliceUtils::get_print_range(slice, mn, mx);
    export_str("<printrange minx=\"%g\" miny=\"%g\" minz=\"%g\"  maxx=\"%g\" maxy=\"%g\" maxz=\"%g\" />\n",
               double(mn[0]), double(mn[1]), double(mn[2]), double(mx[0]), double(mx[1]), double(mx[2]));
    export_str("</printparams>\n");
    export_str("<g id=\"background\">\n");
    export_str("</g>\n");
}

void Export::export_part(const Paths& piece)
{
    export_str("<path d=\"");
    for (const auto& ring : piece) {
        if (ring.empty())
            continue;
        // Coordinates are divided by 1000 and printed with three decimals; for example, X = 12345
        // becomes "12.345". Each ring opens with M, continues with L and closes with Z.
        export_str("M %.3f %.3f L ", double(float(ring[0].X) / 1000.0f), double(float(ring[0].Y) / 1000.0f));
        for (size_t k = 1; k < ring.size(); ++k)
            export_str("%.3f %.3f ", double(float(ring[k].X) / 1000.0f), double(float(ring[k].Y) / 1000.0f));
        export_str("Z ");
    }
    // The even-odd rule makes inner rings of one path render as holes.
    export_str("\" style=\"fill:%s\" fill-rule=\"evenodd\"/>\n", m_color.c_str());
}

void Export::export_layer(const layer_data_t& layer, int index)
{
    export_str("<g id=\"layer-%d\" area=\"%g\" perimeter=\"%g\">\n", index, double(m_areas[size_t(index)]),
               double(m_perimeters[size_t(index)]));
    Paths all;
    for (const auto& v : layer.volumes) {
        if (v.type == VT_MAKE_HOLE)
            continue;
        for (const auto& part : v.parts) {
            auto it = part.polys.find(PPT_AREA);
            if (it != part.polys.end())
                all.insert(all.end(), it->second.begin(), it->second.end());
        }
    }
    // The outlines of all non-hole volumes are gathered first, so each piece Polygon::split
    // returns becomes one path element.
    if (!all.empty())
        for (const auto& piece : Polygon::split(all)) export_part(piece);
    export_str("</g>\n");
}

void Export::export_end() { export_str("</svg>\n"); }

void Export::doCraft(const slice_data_t& slice)
{
    init_vals(slice.config);
    const int modelLayers = get_valid_layer_cnt(slice);
    // This total is the progress denominator; with 2 raft and 8 model layers, progress after the
    // third layer is 0.3. When it is 0 neither loop runs, so no division happens.
    const int total = int(slice.raft_layers.size()) + modelLayers;
    init_sliceData_infos(slice, modelLayers);
    export_start(slice, total);
    int written = 0;
    for (const auto& l : slice.raft_layers) {
        export_layer(l, written++);
        ProgressMgr::update(CT_EXPORT, "export", float(written) / float(total));
    }
    for (int i = 0; i < modelLayers; ++i) {
        export_layer(slice.layers[size_t(i)], written++);
        ProgressMgr::update(CT_EXPORT, "export", float(written) / float(total));
    }
    export_end();
}

} // namespace zqslicer

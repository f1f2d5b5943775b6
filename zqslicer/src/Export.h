#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "SliceTypes.h"

namespace zqslicer {

// Writes the slice as one SVG document: print parameters, then one group of
// filled paths (millimetres) per layer, raft layers first.
class Export : public std::ostream {
public:
    explicit Export(const opt_data_t& opts);
    ~Export() override;

    void doCraft(const slice_data_t& slice);

    void init_vals(const slicer_config_t& config);
    int get_valid_layer_cnt(const slice_data_t& slice) const;
    void init_sliceData_infos(const slice_data_t& slice, int modelLayers);
    void get_layer_info(const layer_data_t& layer, float& area, float& perimeter) const;
    void export_start(const slice_data_t& slice, int layerCount);
    void export_layer(const layer_data_t& layer, int index);
    void export_part(const Paths& piece);
    void export_end();
    // One formatted piece of the document, written as is.
    void export_str(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // The first two lines of every document.
    static const char* const kHeaderLines;

private:
    std::string m_color;
    float m_volume = 0;
    std::vector<float> m_areas;
    std::vector<float> m_perimeters;
    const opt_data_t* m_opts;
};

} // namespace zqslicer

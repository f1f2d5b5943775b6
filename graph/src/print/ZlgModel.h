#pragma once

#include <memory>

#include <QImage>

#include "ZlgData.h"

namespace graph {

// One layer of a sliced-layer file as shown: its top height, exposure time
// and grey image at the printer's resolution.
struct ZlgLayerInfo {
    float z = 0.0f;        // mm
    float exposure = 0.0f; // s
    QImage image;          // Format_Grayscale8
};

// A sliced-layer (".zlg") file for display: header, layers as images and
// the stored preview. The data is shared and only read, so one model may
// serve the loading thread and the viewer at once.
class ZlgModel {
public:
    ZlgModel() = default;

    void setData(const std::shared_ptr<zqmesh::ZlgData>& data) { m_data = data; }
    // The file's 216 header bytes (all zero without data).
    zqmesh::ZlgHeader headerInfo() const;
    unsigned layerCount() const;
    // Copies the layer record with its code; false (reported, nothing
    // copied) for an index past the end.
    bool layerData(unsigned index, zqmesh::ZlgLayer& layer) const;
    // The layer decoded at the header's resolution. False, with `info` left
    // as it was, for an index past the end, a resolution no image can have,
    // or a code that does not cover the image.
    bool layerInfo(unsigned index, ZlgLayerInfo& info) const;
    // The stored preview as an RGB565 image; false when there is none or
    // its words do not cover its size.
    bool previewImage(QImage& image) const;

private:
    std::shared_ptr<zqmesh::ZlgData> m_data;
};

using ZlgModelPtr = std::shared_ptr<ZlgModel>;

} // namespace graph

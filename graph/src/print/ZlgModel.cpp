#include "ZlgModel.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Maths.h"
#include "PublicFunc.h"

namespace graph {

namespace {

// Pixels a layer code draws: a level byte (0x80 set, or the 0 that stands
// for 0xFF) draws one, a run byte its value.
int64_t codedPixels(const std::vector<uint8_t>& code)
{
    int64_t n = 0;
    for (uint8_t b : code) n += (b == 0 || (b & 0x80)) ? 1 : b;
    return n;
}

// Pixels the preview words draw: a word with bit 5 set gives its colour to
// the next word, which repeats it (0x3000 | n - 1) n times, or once.
int64_t previewPixels(const std::vector<uint16_t>& words)
{
    int64_t n = 0;
    bool marked = false;
    for (uint16_t w : words) {
        if (!marked && (w & 0x0020)) {
            marked = true;
            continue;
        }
        n += marked && (w & 0xF000) == 0x3000 ? (w & 0x0FFF) + 1 : 1;
        marked = false;
    }
    return n;
}

} // namespace

zqmesh::ZlgHeader ZlgModel::headerInfo() const
{
    zqmesh::ZlgHeader header;
    std::memset(&header, 0, sizeof(header));
    if (m_data)
        header = m_data->header;
    return header;
}

unsigned ZlgModel::layerCount() const { return m_data ? unsigned(m_data->layers.size()) : 0u; }

bool ZlgModel::layerData(unsigned index, zqmesh::ZlgLayer& layer) const
{
    if (!m_data || index >= m_data->layers.size()) {
        PublicFunc::printLog("ZlgModel.cpp", __LINE__, "Layer %u of %u asked for\n", index, layerCount());
        return false;
    }
    layer = m_data->layers[index];
    return true;
}

bool ZlgModel::layerInfo(unsigned index, ZlgLayerInfo& info) const
{
    if (!m_data || index >= m_data->layers.size())
        return false;
    const uint32_t width = m_data->header.resolutionX, height = m_data->header.resolutionY;
    if (width == 0 || height == 0 || width > INT_MAX / height)
        return false;
    const zqmesh::ZlgLayer& layer = m_data->layers[index];
    const int pixels = int(width * height);
    if (codedPixels(layer.data) < pixels || layer.data.size() > size_t(INT_MAX))
        return false;
    QImage image(int(width), int(height), QImage::Format_Grayscale8);
    if (image.isNull())
        return false;
    // Qt pads each row to 4 bytes; the code runs on without padding.
    if (image.bytesPerLine() == int(width)) {
        zqmesh::Math::decompressZlgData(image.bits(), layer.data.data(), int(layer.data.size()), pixels);
    } else {
        std::vector<uint8_t> plain(static_cast<size_t>(pixels));
        zqmesh::Math::decompressZlgData(plain.data(), layer.data.data(), int(layer.data.size()), pixels);
        for (uint32_t y = 0; y < height; ++y) std::memcpy(image.scanLine(int(y)), plain.data() + size_t(y) * width, width);
    }
    info.image = image;
    info.z = layer.z;
    info.exposure = layer.exposure;
    return true;
}

bool ZlgModel::previewImage(QImage& image) const
{
    if (!m_data || m_data->previewWidth <= 0 || m_data->previewHeight <= 0 ||
        m_data->previewWidth > INT_MAX / m_data->previewHeight || m_data->preview.size() > size_t(INT_MAX))
        return false;
    const int width = m_data->previewWidth, height = m_data->previewHeight;
    // The size comes from the file: no picture larger than its words draw.
    if (previewPixels(m_data->preview) < int64_t(width) * height)
        return false;
    QImage out(width, height, QImage::Format_RGB16);
    if (out.isNull())
        return false;
    std::vector<uint16_t> plain(size_t(width) * size_t(height), 0);
    zqmesh::Math::convertZlgToRGB565(plain.data(), m_data->preview.data(), int(m_data->preview.size()),
                                     int(plain.size()));
    for (int y = 0; y < height; ++y)
        std::memcpy(out.scanLine(y), plain.data() + size_t(y) * size_t(width), size_t(width) * sizeof(uint16_t));
    image = out;
    return true;
}

} // namespace graph

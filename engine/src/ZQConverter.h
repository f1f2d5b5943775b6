#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QImage>
#include <QIODevice>
#include <QString>

#include "DlpPrintParam.h"
#include "RunControl.h"
#include "SliceProfile.h"
#include "ZlgData.h"

namespace engine {

// Turns the engine's layer SVG into the file the user asked for: the
// printer's sliced-layer file (.zlg), the .svgx container, or a copy.
//
// Sliced-layer file, little-endian: 216-byte header (zqmesh::ZlgHeader),
// preview header 1 at 216 and its data, preview header 2 and its data, the
// table of 36-byte layer records (zqmesh::ZlgLayerRecord), then each layer's
// grey run-length code padded to 4 bytes and scrambled.
// Container: "DLP-II 1.1\n" in 16 bytes, the positions of preview 1,
// preview 2 and the SVG (u32 each), the two preview files and the SVG.
class ZQConverter {
public:
    // The engine (may be null) is asked before each layer whether to stop.
    // Progress goes to `callback` within [start, end] percent.
    ZQConverter(const RunControl* engine, ProgressCallback callback, void* user, int start, int end);

    // Writes `outputPath` from the layer SVG. The result is written aside
    // and replaces the output only when complete: on failure or stop any
    // earlier file of that name stays and nothing else is left behind.
    // 0 done, 1 stopped (before any layer, or of any kind of output before
    // it replaces the old file), 2 failed.
    int convertGcode(const QString& outputPath, const QString& svgPath, const SliceProfile& request,
                     const QString& preview1, const QString& preview2);

    // The sliced-layer file into an open, seekable device: 0 all layers
    // written, 1 stopped, 2 failed. Throws when the SVG cannot be opened.
    int convertToZlg(QIODevice& out, const SliceProfile& request, const QString& svgPath, const QString& preview1,
                     const QString& preview2);

    // The header with the three positions (+44, +48, +52) left 0.
    static void makeZlgHeader(zqmesh::ZlgHeader& header, const SliceProfile& request, const DlpPrintParam& param);
    // Estimated print time in seconds before truncation.
    static float calcZlgTime(const DlpPrintParam& param);
    // Exposure of layer `index` (0-based), seconds.
    static float layerExposure(const DlpPrintParam& param, unsigned index);
    // Whether layers are drawn turned by 90 degrees (a landscape machine
    // with a portrait image).
    static bool rotatesLayers(const SliceProfile& request);

    // One preview: the 32-bit pixels of the image at `path` in the 16-bit
    // preview form, and its header placed at `position`. An empty path, an
    // unreadable file or an image that is not 32 bits deep gives a zero
    // header and no words.
    static void convertImageData(std::vector<uint16_t>& words, zqmesh::ZlgPreviewHeader& header,
                                 const QString& path, uint32_t position);

    // Renders one layer document into `image` (black background, the SVG's
    // fill as grey, anti-aliased): a point (x, y) in mm lands at
    // (W/2 + x*scaleX, H/2 + y*scaleY), or turned at (W/2 - y*scaleX, H/2 + x*scaleY).
    // False when the renderer rejects the text.
    static bool drawSvg(QImage& image, const std::string& svg, float scaleX, float scaleY, bool rotate);

    // The container's 28-byte header; an empty or unreadable preview counts as size 0.
    static bool writeDlpHeader(QIODevice& out, const QString& preview1, const QString& preview2);
    // Appends the preview file, or nothing when its path is empty or it cannot be read.
    static bool writeThumb(QIODevice& out, const QString& path);
    // Appends the whole file in pieces of 4096 bytes; false when it cannot
    // be read or a write fails.
    static bool writeFile(QIODevice& out, const QString& path);

    // Reports start + (end - start) * percent / 100.
    void calcPercent(int percent);

    // Threads drawing and encoding layers, 1 to 8 (1 draws on the calling
    // thread; the default is the machine's cores, at most 8). Any count
    // gives the same bytes.
    void setThreadCount(int count);
    int threadCount() const { return m_threads; }

    // Block size the layer SVG is read with.
    static constexpr unsigned kSvgBlockSize = 4048;

private:
    const RunControl* m_engine;
    ProgressCallback m_callback;
    void* m_user;
    int m_start;
    int m_end;
    int m_threads;
};

} // namespace engine

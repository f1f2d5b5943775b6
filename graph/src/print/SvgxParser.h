#pragma once

#include <string>
#include <vector>

#include "Progress.h"

class QFile;
class QDomDocument;

namespace graph {

// One point of a layer contour, in millimetres as written.
struct svg_point_t {
    float x = 0.0f;
    float y = 0.0f;
};

// One path of a layer: the points of all its contours in file order and, for
// each contour, the number of points up to and including it.
struct svg_part_t {
    std::vector<svg_point_t> points;
    std::vector<int> contourEnds;
};

struct svg_layer_t {
    float area = 0.0f; // cm²
    std::vector<svg_part_t> parts;
};

// What a ".svgx" file holds: the print parameters and its layers.
struct svg_file_t {
    float layerHeight = 0.0f; // mm
    float baseTime = 0.0f;    // s
    int attachLayer = 0;
    int buildInLayer = 8; // ramp layers from the attach time down to the base time
    float attachTime = 0.0f; // s
    int layerCount = 0;      // the count the file declares
    // Grows as layer groups are read, so a false count costs nothing.
    std::vector<svg_layer_t> layers;
};

// Reads the layer document of a ".svgx" container: a 28-byte header that
// begins with "DLP-" and holds the document's position at byte 24, preview
// images, then the document to the end of the file. The document is read
// one element block at a time, so only one layer's DOM exists at once.
class SvgParser {
public:
    // 0 on success, -1 on any failure (nothing is printed).
    static int parseSvgx(const std::string& path, svg_file_t& file, zqmesh::ProgressCallback callback, void* user);

    // Reads lines from the file's position until a block that begins with
    // `start` at the first column and ends with a line that begins with
    // `end`, and parses it. False for an unclosed block, an end line before
    // any start, or text that is no XML.
    static bool getXml(QFile& in, QDomDocument& doc, const char* start, const char* end);
    // The print parameters of the printparams element.
    static bool readParam(const QDomDocument& doc, svg_file_t& file);
    // Skips the background group, then reads the declared number of layer
    // groups; later groups are ignored.
    static bool readLayers(QFile& in, const QDomDocument& params, svg_file_t& file, zqmesh::ProgressCallback callback,
                           void* user);
    // Path data ("M x y L x y ... Z", as the slicer writes it) into the
    // part; returns the number of points. Blanks, tabs, line ends and commas
    // separate numbers; other letters are skipped.
    static int readPart(const char* d, svg_part_t& part);
    // The number at `text` (0 for none or for one that is not finite) and the
    // text after it: an optional '-', then digits and dots.
    static const char* readCoord(const char* text, float& value);
};

} // namespace graph

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PreviewModel.h"
#include "SvgxParser.h"

class QOpenGLContextGroup;

namespace graph {

// The printer kind a print time is estimated for; kinds 1, 2 and 3 move the
// plate faster between layers than the others.
enum PrinterType : int32_t {};

// Preview of an ".svgx" sliced file: its layers as a stack of flat slabs,
// each one layer height thick, up to the current layer. Every part is
// triangulated once when the model is made; the first draw compiles one
// display list per layer and frees the contours. The box spans the contours
// in x and y and is empty in z.
class SvgModel : public PreviewModel {
public:
    // An empty preview: no layers, the empty box.
    explicit SvgModel(const std::string& path);
    // Takes the layers over (the record keeps an empty list) and triangulates
    // them; all layers are shown.
    SvgModel(const std::string& path, svg_file_t& file);
    // Deletes the display lists (now, or when their share group is next
    // current).
    ~SvgModel() override;

    // Draws layers 0 to the current layer - 1, each with its top at
    // (j + 1) × layer height; builds the lists on the first call.
    void render() override;
    // One layer's caps and side walls at z 0 down to -layer height, from the
    // vertex array (enabled by the caller).
    void render(unsigned layer);
    // The side walls of one part.
    void renderSide(const svg_part_t& part);
    // The outward normal of the edge a -> b, or nothing when a < 0.
    static void setNormal(const std::vector<svg_point_t>& points, int a, int b);
    // Frees the layers and their triangles.
    void clear();

    // Print time in minutes for a printer kind; kept until another kind is asked for.
    float getTimeConsume(PrinterType type);
    // Print time in minutes with the given seconds of motion per layer.
    float getTimeConsume(float motionPerLayer) const;
    // Print time in minutes on the slow-motion printer, motion from the layer height.
    float getTimeConsumeTolvaneMax();
    // Seconds the plate needs to move between two layers on that printer.
    float getLayerMotorTime() const;

    unsigned currentLayer() const { return m_currentLayer; }
    void setCurrentLayer(unsigned layer) { m_currentLayer = layer; }
    unsigned layerCount() const { return m_layerCount; }
    float layerHeight() const { return m_layerHeight; }
    // Resin in cm³ (ml): layer height × 0.1 × the sum of the layer areas.
    float volume() const { return m_volume; }
    // The contours, until the display lists exist.
    const std::vector<svg_layer_t>& layers() const { return m_layers; }
    // The first of the layer lists; 0 until built.
    unsigned displayListBase() const { return m_displayListBase; }

    // Triangles, fans and strips of one part: indices into the part's points
    // (the points the triangulation added are appended to them). Fans and
    // strips are runs of a count followed by that many indices.
    struct PartIndex {
        std::vector<int> triangles;
        std::vector<int> fans;
        std::vector<int> strips;
    };
    const std::vector<std::vector<PartIndex>>& polyIndex() const { return m_polyIndex; }

private:
    void initSvgVals(svg_file_t& file);
    void initAabb();
    void initPolyIndex();
    void buildDisplayLists();
    void drawPart(const svg_part_t& part, const PartIndex& index);

    unsigned m_currentLayer = 0;
    unsigned m_layerCount = 0;
    float m_layerHeight = 0.0f;
    float m_volume = 0.0f;
    std::vector<svg_layer_t> m_layers;
    std::vector<std::vector<PartIndex>> m_polyIndex;
    unsigned m_displayListBase = 0;
    QOpenGLContextGroup* m_listGroup = nullptr;

    // The kind's time in minutes (-1 for none) and the slow printer's in
    // seconds, kept apart so neither answers in the other's unit.
    float m_cachedTime = -1.0f;
    int m_cachedPrinterType = 0;
    float m_cachedTolvaneSeconds = -1.0f;

    int m_attachLayer = 0;
    int m_buildInLayer = 8;
    float m_attachTime = 0.0f;
    float m_baseTime = 0.0f;
};

} // namespace graph

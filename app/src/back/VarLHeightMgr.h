#pragma once

// The variable layer heights of the layer height editor: heights above the
// platform, each with the layer height from there on, and the colour scale in
// which the editor paints a model by layer height. GUI thread only.

#include <QColor>
#include <QVector>

#include <array>
#include <utility>
#include <vector>

class VarLHeightMgr {
public:
    VarLHeightMgr() = delete;

    // (z above the platform, layer height), both in mm.
    static std::vector<std::pair<double, double>> s_zHeights;

    static void getZLayerHeights(QVector<std::array<float, 2>>& out);
    // True when the number of entries changed.
    static bool setZLayerHeights(const QVector<std::array<float, 2>>& in);
    // z beyond limit by more than 0.005 mm.
    static bool isZOverRange(float z, float limit);
    // The scale's colour 0 to 10; indices outside it take the nearest end.
    static QColor getLayerHeightColor(int index);
};

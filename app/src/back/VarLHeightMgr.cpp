/*
 * Keeps the layer height table as doubles in one static vector and converts it to and from the
 * editor's float pairs; the setter replaces the whole table.
 */
#include "VarLHeightMgr.h"

#include <algorithm>

std::vector<std::pair<double, double>> VarLHeightMgr::s_zHeights;

void VarLHeightMgr::getZLayerHeights(QVector<std::array<float, 2>>& out)
{
    out.clear();
    out.reserve(int(s_zHeights.size()));
    for (const auto& e : s_zHeights) out.append({float(e.first), float(e.second)});
}

bool VarLHeightMgr::setZLayerHeights(const QVector<std::array<float, 2>>& in)
{
    // Only a change of count is reported: replacing three entries with three different ones
    // returns false.
    const bool changed = size_t(in.size()) != s_zHeights.size();
    s_zHeights.clear();
    s_zHeights.reserve(size_t(in.size()));
    for (const auto& e : in) s_zHeights.emplace_back(double(e[0]), double(e[1]));
    return changed;
}

bool VarLHeightMgr::isZOverRange(float z, float limit)
{
    return z > limit + 0.005f;
}

QColor VarLHeightMgr::getLayerHeightColor(int index)
{
    static const QColor scale[] = {
        {180, 0, 0},    {140, 20, 0},   {205, 44, 0},    {251, 85, 4},   {246, 151, 24}, {220, 203, 39},
        {179, 236, 80}, {104, 248, 146}, {66, 227, 190}, {35, 196, 225}, {14, 117, 254},
    };
    const int last = int(sizeof(scale) / sizeof(scale[0])) - 1;
    // For example, index 12 gives colour 10 and index -1 gives colour 0.
    return scale[std::clamp(index, 0, last)];
}

#pragma once

#include <utility>
#include <vector>

#include "SupportPolygon.h"

namespace support {

// Gives every closed contour of a set the orientation its nesting depth asks
// for: outer boundaries positive, holes negative, islands in holes positive.
class PolyOrderFix {
public:
    void fixPointOrder(ClipperLib::Paths& paths);

private:
    void orient(int entry, bool positive);

    std::vector<std::pair<ClipperLib::Path*, double>> m_entries; // smallest |area| first
    std::vector<AABB2i> m_boxes;
    std::vector<int> m_parents;
    std::vector<std::vector<int>> m_children;
};

} // namespace support

/*
 * Orients closed contours by nesting depth. Contours are sorted by absolute area, and each one's
 * parent is the first larger one whose box contains it and whose ring covers it. The resulting
 * trees are walked from their roots, reversing every contour whose signed area disagrees with the
 * sign its depth asks for. The member vectors are scratch state, filled and cleared within each
 * call.
 */
#include "PolyOrderFix.h"

#include <algorithm>
#include <cmath>

#include "BoostGeo.h"

namespace support {

void PolyOrderFix::fixPointOrder(ClipperLib::Paths& paths)
{
    const int n = static_cast<int>(paths.size());
    m_entries.clear();
    m_entries.reserve(paths.size());
    // The stored pointers point into paths, which must not be resized during the call.
    for (auto& p : paths) m_entries.emplace_back(&p, ClipperLib::Area(p));
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const auto& a, const auto& b) { return std::fabs(a.second) < std::fabs(b.second); });

    m_boxes.resize(n);
    for (int i = 0; i < n; ++i) m_boxes[i] = Polygon::aabb(*m_entries[i].first);

    // The parent is the smallest larger contour that holds the path.
    m_parents.assign(n, -1);
    m_children.assign(n, {});
    for (int j = 0; j < n; ++j) {
        // Only entries later in the sorted order can be parents, so the first match is the
        // smallest holder.
        for (int k = j + 1; k < n; ++k) {
            if (!m_boxes[k].contains(m_boxes[j]))
                continue;
            if (BoostGeo::isCoveredByRing(*m_entries[j].first, *m_entries[k].first)) {
                m_parents[j] = k;
                m_children[k].push_back(j);
                break;
            }
        }
    }
    for (int i = 0; i < n; ++i)
        if (m_parents[i] < 0)
            orient(i, true);

    m_entries.clear();
    m_boxes.clear();
    m_parents.clear();
    m_children.clear();
}

void PolyOrderFix::orient(int entry, bool positive)
{
    // Explicit stack: nesting can be deep in sliced lattices.
    std::vector<std::pair<int, bool>> stack{{entry, positive}};
    while (!stack.empty()) {
        auto [e, pos] = stack.back();
        stack.pop_back();
        const double a = m_entries[e].second;
        // A zero-area contour is never reversed.
        if ((pos && a < 0) || (!pos && a > 0))
            std::reverse(m_entries[e].first->begin(), m_entries[e].first->end());
        for (int c : m_children[e]) stack.emplace_back(c, !pos);
    }
}

} // namespace support

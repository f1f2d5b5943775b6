#pragma once

// Bucket grid over integer plan points, for the neighbour searches of the Y
// joining and the cross links: a query returns every point that may lie
// within a radius, in index order, so callers that test each candidate
// exactly visit the same pairs in the same order as a scan over all points.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "clipper.hpp"

namespace support {

class SupportPointGrid {
public:
    SupportPointGrid(const std::vector<ClipperLib::IntPoint>& points, double radius) : m_count(points.size())
    {
        // A cell as wide as the search radius keeps every query to a few cells.
        m_all = !(radius >= 0.0) || !std::isfinite(radius) || radius > 1.0e12;
        if (m_all)
            return;
        m_cell = std::max(1.0, std::ceil(radius));
        for (size_t i = 0; i < points.size(); ++i) m_cells[key(cell(points[i].X), cell(points[i].Y))].push_back(i);
    }

    // Indices of the points that may lie within `radius` of p, ascending.
    void query(const ClipperLib::IntPoint& p, double radius, std::vector<size_t>& out) const
    {
        out.clear();
        if (m_all || !(radius >= 0.0) || !std::isfinite(radius) || radius > 1.0e12) {
            out.resize(m_count);
            for (size_t i = 0; i < m_count; ++i) out[i] = i;
            return;
        }
        const int64_t r = static_cast<int64_t>(std::ceil(radius)) + 1;
        const int64_t x0 = cell(p.X - r), x1 = cell(p.X + r), y0 = cell(p.Y - r), y1 = cell(p.Y + r);
        if (double(x1 - x0 + 1) * double(y1 - y0 + 1) > double(m_cells.size())) {
            for (const auto& c : m_cells) out.insert(out.end(), c.second.begin(), c.second.end());
        } else {
            for (int64_t y = y0; y <= y1; ++y)
                for (int64_t x = x0; x <= x1; ++x) {
                    auto it = m_cells.find(key(x, y));
                    if (it != m_cells.end())
                        out.insert(out.end(), it->second.begin(), it->second.end());
                }
        }
        std::sort(out.begin(), out.end());
    }

private:
    struct Key {
        int64_t x, y;
        bool operator==(const Key& o) const { return x == o.x && y == o.y; }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const
        {
            return static_cast<size_t>(static_cast<uint64_t>(k.x) * 73856093ULL ^ static_cast<uint64_t>(k.y) * 19349663ULL);
        }
    };
    static Key key(int64_t x, int64_t y) { return Key{x, y}; }
    int64_t cell(int64_t v) const { return static_cast<int64_t>(std::floor(static_cast<double>(v) / m_cell)); }

    size_t m_count = 0;
    bool m_all = false;
    double m_cell = 1.0;
    std::unordered_map<Key, std::vector<size_t>, KeyHash> m_cells;
};

} // namespace support

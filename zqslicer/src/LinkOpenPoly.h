/*
 * GridMap buckets values by the square cell of their point for neighbourhood lookups. LinkOpenPoly
 * keeps the polylines being joined, a heap of candidate gaps and a grid of line ends, which its
 * methods keep in step so that an inactive line never has ends in the grid.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ZqsPolygon.h"

namespace zqslicer {

struct GridPoint {
    int32_t x, y;
    bool operator==(const GridPoint& o) const { return x == o.x && y == o.y; }
};

struct GridPointHash {
    // Cells on one anti-diagonal share a hash value; operator== still tells them apart.
    size_t operator()(const GridPoint& p) const { return size_t(int64_t(p.x) + int64_t(p.y)); }
};

// Entries keyed by the square grid cell of their point.
template <typename T>
class GridMap {
public:
    explicit GridMap(int32_t size) : m_size(size) { m_map.max_load_factor(1.0f); }

    // Division truncates toward zero, so cell 0 spans -(size-1) to size-1, twice as wide as the
    // others. With size 10, x=-5 and x=5 both map to 0, x=15 to 1 and x=-15 to -1. A size below 2
    // keys on the raw coordinates.
    GridPoint cell(int32_t x, int32_t y) const
    {
        return m_size >= 2 ? GridPoint{x / m_size, y / m_size} : GridPoint{x, y};
    }
    void insert(int32_t x, int32_t y, const T& v) { m_map.emplace(cell(x, y), v); }
    template <typename Pred>
    void remove_if(int32_t x, int32_t y, Pred pred)
    {
        // Only the point's own cell is searched, so removal must use the coordinates the entry was
        // inserted with.
        auto range = m_map.equal_range(cell(x, y));
        for (auto it = range.first; it != range.second;)
            it = pred(it->second) ? m_map.erase(it) : std::next(it);
    }
    // Every entry of the 3 x 3 cells around the point's cell.
    std::vector<T> get_nearby(int32_t x, int32_t y) const
    {
        std::vector<T> out;
        GridPoint c = cell(x, y);
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j) {
                auto range = m_map.equal_range(GridPoint{c.x + i, c.y + j});
                for (auto it = range.first; it != range.second; ++it) out.push_back(it->second);
            }
        return out;
    }

private:
    int32_t m_size;
    std::unordered_multimap<GridPoint, T, GridPointHash> m_map;
};

// Joins open polylines end to end into closed rings, shortest admissible gap first.
class LinkOpenPoly {
public:
    // active turns false once the line is merged into another or moved into rings.
    struct line_str_t {
        Path points;
        float length = 0;
        bool active = true;
    };
    struct line_str_terminal_t {
        int32_t line;
        bool start;
    };
    // first is the line whose end was searched from; second never has a larger index.
    struct line_str_gap_t {
        int32_t first;
        int32_t second;
        bool firstStart;
        bool secondStart;
        float distance;
        float ratio;
        bool operator<(const line_str_gap_t& b) const;
    };

    // Returns the closed rings; `unlinked` receives what stays open (may be `in` itself).
    Paths link_open_polys(const Paths& in, Paths& unlinked, float maxGap, float ratio);

    void init(const Paths& in, int maxGap, float ratio, Paths& rings);
    int link_best_gap();
    void try_make_poly(int line, Paths& rings);
    void insert_terminal(int line);
    void insert_gap(int line);
    void make_gap(int own, bool ownStart, int other, bool otherStart);
    int link_line_str(const line_str_gap_t& gap);
    Path link_line_str_point2(const line_str_gap_t& gap);
    void remove_gap(int line);
    void get_unlinked_paths(Paths& out) const;

private:
    int32_t m_maxGap = 0;
    float m_maxRatio = 0;
    std::vector<line_str_t> m_lines;
    std::vector<line_str_gap_t> m_heap;
    std::unique_ptr<GridMap<line_str_terminal_t>> m_grid;
};

} // namespace zqslicer

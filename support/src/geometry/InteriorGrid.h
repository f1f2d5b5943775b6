#pragma once

// A coarse grid over an even-odd area (a set of rings), built once and asked
// many times whether another set of rings lies inside the area. Cells no edge
// of the area comes near are wholly inside or wholly outside; rings whose
// edges stay in inside cells cannot touch the area's boundary, which makes
// the answer exact without clipping. Rings that come near the boundary are
// simply not shown to be inside: "false" means "unknown".

#include <cstdint>
#include <vector>

#include "clipper.hpp"

namespace support {

class InteriorGrid {
  public:
    InteriorGrid() = default;
    explicit InteriorGrid(const ClipperLib::Paths& area);

    // True only when the even-odd area of `paths` is not empty and lies in
    // the open inside of the area, so that clipping `paths` to the area
    // cuts nothing off.
    bool holdsInside(const ClipperLib::Paths& paths) const;

  private:
    enum : uint8_t { kOutside = 0, kInside = 1, kEdge = 2 };

    uint8_t& cell(int64_t i, int64_t j) { return m_cells[static_cast<size_t>(j * m_nx + i)]; }
    uint8_t cell(int64_t i, int64_t j) const { return m_cells[static_cast<size_t>(j * m_nx + i)]; }
    void markEdge(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b);
    // Columns and rows of a point; false outside the grid.
    bool cellOf(const ClipperLib::IntPoint& p, int64_t& i, int64_t& j) const;

    std::vector<ClipperLib::IntPoint> m_ringStarts; // one point of every ring of the area
    std::vector<uint8_t> m_cells;                   // row by row
    ClipperLib::cInt m_x0 = 0, m_y0 = 0;
    int m_shift = 0; // cells are 2^shift units wide
    int64_t m_nx = 0, m_ny = 0;
    bool m_valid = false;
};

} // namespace support

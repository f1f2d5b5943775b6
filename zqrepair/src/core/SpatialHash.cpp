/*
 * Builds and queries the uniform face grid: BestDim picks per-axis cell counts, the constructor
 * buckets faces into cells, and query gathers faces whose boxes overlap a search box. Cells are
 * stored as a prefix-sum array m_start, with one slot per cell plus one, indexing a flat m_items
 * array. That array is filled in two passes that visit the same cells in the same order. range
 * turns an interval into clipped cell indices for both building and querying, so both agree on
 * which cells a box covers.
 */
#include "SpatialHash.h"

#include <algorithm>
#include <cmath>

namespace zqrepair {

Box3 SpatialHash::faceBox(const Face* f)
{
    if (f->is(FACE_DELETED))
        return Box3();
    const PointArray& p = *f->points;
    return Box3(p.at(static_cast<size_t>(f->vertexIds[0])), p.at(static_cast<size_t>(f->vertexIds[1])),
                p.at(static_cast<size_t>(f->vertexIds[2])));
}

void SpatialHash::BestDim(size_t count, const Vector3& size, Vector3& cells)
{
    const double n = static_cast<double>(std::max<size_t>(count, 1));
    const double s[3] = {size.x, size.y, size.z};
    // An axis counts as used only if its extent exceeds 1e-4 of the box diagonal; thinner axes
    // keep one cell.
    const double eps = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]) * 1e-4;
    bool used[3];
    int axes = 0;
    for (int k = 0; k < 3; ++k) {
        used[k] = s[k] > eps;
        axes += used[k];
    }
    double c[3] = {1, 1, 1};
    if (axes == 3) {
        // With k = cbrt(n / volume) each axis gets extent*k cells, so their product is about n:
        // for n = 1000 and a 10×10×10 box, k = 1 and each axis gets 10.
        const double k = std::cbrt(n / (s[0] * s[1] * s[2]));
        for (int a = 0; a < 3; ++a) c[a] = std::trunc(s[a] * k);
    } else if (axes == 2) {
        int a = -1, b = -1;
        for (int k = 0; k < 3; ++k)
            if (used[k])
                (a < 0 ? a : b) = k;
        // Two used axes share n by their extents: n = 100 with extents 4 and 1 gives
        // trunc(sqrt(400)) = 20 and trunc(sqrt(25)) = 5 cells.
        c[a] = std::trunc(std::sqrt(n * s[a] / s[b]));
        c[b] = std::trunc(std::sqrt(n * s[b] / s[a]));
    } else if (axes == 1) {
        for (int k = 0; k < 3; ++k)
            if (used[k])
                c[k] = n;
    }
    // Truncation can give 0, and a bad extent NaN; !(v >= 1) catches both and sets one cell.
    for (double& v : c)
        if (!(v >= 1))
            v = 1;
    cells = Vector3(float(c[0]), float(c[1]), float(c[2]));
}

SpatialHash::SpatialHash(const RepairArray<Face*>& faces, const Box3& given)
{
    if (given.isNull()) {
        for (const Face* f : faces)
            if (!f->is(FACE_DELETED))
                m_box.add(faceBox(f));
        if (m_box.isNull())
            return;
        m_box.offset(m_box.diag() / 100.0f);
    } else {
        m_box = given;
    }
    m_size = m_box.max - m_box.min;
    // With no faces, or an infinite or NaN extent, the grid stays invalid and empty.
    if (faces.empty() || !std::isfinite(m_size.x) || !std::isfinite(m_size.y) || !std::isfinite(m_size.z))
        return;
    BestDim(faces.size(), m_size, m_cells);
    for (unsigned a = 0; a < 3; ++a) {
        // An axis of zero extent gets cell size 0, which range maps wholly to cell 0.
        m_cellSize[a] = m_size[a] / m_cells[a];
        m_count[a] = static_cast<int64_t>(m_cells[a]);
    }
    const uint64_t total = uint64_t(m_count[0]) * uint64_t(m_count[1]) * uint64_t(m_count[2]);
    // Offsets in m_start are 32-bit, so a grid of UINT32_MAX cells or more is refused.
    if (total >= UINT32_MAX)
        return;
    m_valid = true;

    // Two passes over the faces: count the entries of every cell, then place
    // them, so that each cell keeps its faces in face-list order.
    m_start.assign(static_cast<size_t>(total) + 1, 0);
    auto forEachCell = [&](Face* f, auto&& visit) {
        if (f->is(FACE_DELETED))
            return;
        const Box3 b = faceBox(f);
        int64_t lo[3], hi[3];
        for (unsigned a = 0; a < 3; ++a)
            if (!range(a, b.min[a], b.max[a], lo[a], hi[a]))
                return;
        for (int64_t x = lo[0]; x <= hi[0]; ++x)
            for (int64_t y = lo[1]; y <= hi[1]; ++y)
                for (int64_t z = lo[2]; z <= hi[2]; ++z) visit(cellIndex(x, y, z));
    };
    uint64_t entries = 0;
    for (Face* f : faces)
        forEachCell(f, [&](size_t c) {
            ++m_start[c + 1];
            ++entries;
        });
    // The entry total must fit the 32-bit offsets too, or the grid is marked invalid again.
    if (entries >= UINT32_MAX) {
        m_valid = false;
        return;
    }
    for (size_t c = 1; c < m_start.size(); ++c) m_start[c] += m_start[c - 1];
    m_items.resize(static_cast<size_t>(entries));
    // Write cursors start at each cell's first slot; since the second pass repeats the first
    // pass's visits, each cursor stops exactly at the next cell's start.
    RepairArray<uint32_t> fill(m_start.begin(), m_start.end() - 1);
    for (Face* f : faces) forEachCell(f, [&](size_t c) { m_items[fill[c]++] = f; });
}

bool SpatialHash::range(unsigned axis, float lo, float hi, int64_t& first, int64_t& last) const
{
    const double count = m_cells[axis];
    const double size = m_cellSize[axis];
    auto cell = [&](float v) {
        if (!(size > 0))
            return 0.0;
        // Truncated toward zero: with min 0 and cell size 2, the interval [3, 7.9] covers cells 1
        // to 3.
        return std::trunc((static_cast<double>(v) - m_box.min[axis]) / size);
    };
    double a = cell(lo), b = cell(hi);
    // A face without a finite box can be in no cell.
    if (!std::isfinite(a) || !std::isfinite(b))
        return false;
    // Clipping sends boxes that reach past the grid to the border cells; a box wholly outside
    // gives a > b and is rejected.
    a = std::max(a, 0.0);
    b = std::min(b, count - 1);
    if (a > b)
        return false;
    first = static_cast<int64_t>(a);
    last = static_cast<int64_t>(b);
    return true;
}

void SpatialHash::query(const Box3& box, std::vector<Face*>& out) const
{
    out.clear();
    if (!m_valid || box.isNull())
        return;
    int64_t lo[3], hi[3];
    for (unsigned a = 0; a < 3; ++a)
        if (!range(a, box.min[a], box.max[a], lo[a], hi[a]))
            return;
    for (int64_t x = lo[0]; x <= hi[0]; ++x)
        for (int64_t y = lo[1]; y <= hi[1]; ++y)
            for (int64_t z = lo[2]; z <= hi[2]; ++z) {
                const size_t c = cellIndex(x, y, z);
                for (uint32_t i = m_start[c]; i < m_start[c + 1]; ++i) {
                    Face* f = m_items[i];
                    // A face listed in several cells is returned once, because its first return
                    // flags it visited; the flag stays set after the call, so later queries skip
                    // it too.
                    if (f->is(FACE_VISITED) || f->is(FACE_DELETED) || f->is(FACE_QUERIED))
                        continue;
                    // Sharing a cell does not mean the boxes meet, so the face box is tested
                    // itself.
                    if (faceBox(f).overlaps(box)) {
                        out.push_back(f);
                        f->flags |= FACE_VISITED;
                    }
                }
            }
}

} // namespace zqrepair

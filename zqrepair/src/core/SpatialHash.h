#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "RepairAABB.h"
#include "RepairBlockAllocator.h"
#include "RepairRecords.h"

namespace zqrepair {

// Uniform grid over the faces of a mesh: each face is entered in every cell
// its box touches, in the order of the face list. The grid has about one
// cell per face, so it is stored densely: one slice of a face array per
// cell. Queries skip faces flagged visited, deleted or queried, and flag
// what they return as visited.
class SpatialHash {
public:
    // A null box means: the faces' own box, widened by 1 % of its diagonal.
    SpatialHash(const RepairArray<Face*>& faces, const Box3& given);

    bool isValid() const { return m_valid; }
    // Faces whose boxes touch the box, cell by cell (x outermost, then y, then z).
    void query(const Box3& box, std::vector<Face*>& out) const;

    // The box of a face's corners; null for a deleted face.
    static Box3 faceBox(const Face* f);
    // Cell counts per axis aiming at about count cells in all.
    static void BestDim(size_t count, const Vector3& size, Vector3& cells);

    const Box3& box() const { return m_box; }
    const Vector3& cells() const { return m_cells; }
    size_t entries() const { return m_items.size(); }

private:
    // Inclusive cell range of [lo, hi] on one axis, clipped to the grid;
    // false when it is empty.
    bool range(unsigned axis, float lo, float hi, int64_t& first, int64_t& last) const;
    size_t cellIndex(int64_t x, int64_t y, int64_t z) const
    {
        return static_cast<size_t>((x * m_count[1] + y) * m_count[2] + z);
    }

    Box3 m_box;
    Vector3 m_size;
    Vector3 m_cells;
    Vector3 m_cellSize;
    int64_t m_count[3] = {0, 0, 0};
    RepairArray<uint32_t> m_start; // per cell, where its faces begin in m_items
    RepairArray<Face*> m_items;
    bool m_valid = false;
};

} // namespace zqrepair

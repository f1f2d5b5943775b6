#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace zqmesh {

// Directed edges (from, to) of a triangle mesh waiting for their reverse,
// each with the triangles that entered it, oldest first. Neighbour searches
// visit the triangles in order, take the oldest waiting reverse of each edge
// and enter the edge otherwise; so only consistently wound triangles pair,
// and of three or more on one edge they pair in index order.
//
// Open addressing with deletion: the table holds only the edges still
// waiting, which on an ordinary mesh is a narrow front of it, so it stays
// small and in cache.
class EdgeMap {
public:
    EdgeMap();

    void insert(uint32_t from, uint32_t to, uint32_t face);
    // Removes and returns the oldest face waiting on (from, to).
    bool take(uint32_t from, uint32_t to, uint32_t& face);
    size_t size() const { return m_used; }

private:
    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    // A vertex index is below the vertex count, so (kNone, kNone) never
    // occurs as an edge and marks a free slot.
    static constexpr uint64_t kFree = ~uint64_t(0);
    struct Slot {
        uint64_t key = kFree;
        uint32_t face = 0;
        uint32_t more = kNone; // queue of later faces on the same edge
    };

    size_t find(uint64_t key) const;
    void erase(size_t i);
    void grow();

    std::vector<Slot> m_slots;
    std::vector<std::deque<uint32_t>> m_queues; // rare: one edge entered twice
    std::vector<uint32_t> m_freeQueues;
    size_t m_used = 0;
    size_t m_mask = 0;
};

} // namespace zqmesh

#pragma once

#include <vector>

namespace support {

// Edge neighbours of triangle lists, connected patch areas, and the winding
// repair that turns horizontal patches to agree with the walls around them.
//
// Neighbour table: three slots per face, filled in the order neighbours are
// found; kNoNeighbour, n + 1 for a neighbour n that runs the shared edge the
// opposite way (same orientation), or -(n + 1) for one that runs it the same
// way (opposite orientation).
class PlaneTriProc {
public:
    static constexpr int kNoNeighbour = 2147483647;

    // Faces of a, then of b.
    static std::vector<int> getNeighbors(const std::vector<int>& a, const std::vector<int>& b);
    // Flips every connected piece of the plane triangles that disagrees with
    // a side triangle next to it.
    static void fixPlaneTriWinding(std::vector<int>& plane, const std::vector<int>& side);
    // Flips the piece of `face` as far as its relations demand (the piece
    // itself when `flip`).
    static void fixNeighborFaces(const std::vector<int>& table, std::vector<int>& faces, std::vector<char>& visited,
                                 int face, bool flip);
    // The area of the largest edge-connected piece, in square units of the
    // x and y coordinates (three doubles per vertex); 0 for no triangles.
    static double getMaxSurfaceArea(const std::vector<int>& tris, const std::vector<double>& vertices);
    static double getSurfaceArea(const std::vector<int>& table, const std::vector<int>& tris,
                                 const std::vector<double>& vertices, std::vector<char>& visited, int face);
};

} // namespace support

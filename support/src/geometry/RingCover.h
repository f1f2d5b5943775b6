#pragma once

// Whether a closed path lies in the closed area a ring bounds, decided exactly
// on the integer coordinates: every predicate is a sign of 128-bit (or, for
// comparing crossing positions, 256-bit) products, so nothing rounds and
// nothing overflows for any coordinate ClipperLib accepts (|c| < 2^62).
//
// The area is the ring's own points plus the points it winds around an odd
// number of times, which for a simple ring is its inside. Self-crossing rings
// (joined chains of a broken mesh) get the same even-odd reading.

#include <cstdint>
#include <vector>

#include "clipper.hpp"

namespace support {

class RingCover {
public:
    explicit RingCover(const ClipperLib::Path& ring);

    // True for an empty path; false for coordinates outside ClipperLib's range.
    bool covers(const ClipperLib::Path& path) const;

private:
    // Edges i..i+count-1 whose x never turns back: their boxes are searched
    // by bisection.
    struct Chain {
        int first = 0;
        int count = 0;
        bool decreasing = false;
        ClipperLib::cInt minX = 0, maxX = 0, minY = 0, maxY = 0;
    };

    template <class Visit>
    void edgesNear(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b, Visit&& visit) const;
    bool pointCovered(const ClipperLib::IntPoint& p) const;

    std::vector<ClipperLib::IntPoint> m_points; // without repeats; edge i joins point i and i + 1
    std::vector<Chain> m_chains;
    bool m_valid = true;
};

} // namespace support

#pragma once

// The edges of a set of rings cut into runs along which x never turns back,
// for exact answers on how rings lie to each other. Two edges of one run can
// only meet as neighbours (no repeated or collinear points), so edges are
// compared run against run, in order of x, at about the cost of reading them
// for rings that do not wind back and forth. Every predicate is the sign of
// a 128-bit product; nothing rounds.

#include <cstddef>
#include <vector>

#include "clipper.hpp"

namespace support {

class RingRuns {
  public:
    // Keeps a reference to `paths`, which must outlive this.
    explicit RingRuns(const ClipperLib::Paths& paths);

    // Rings of three points or more without repeated or collinear
    // neighbours, coordinates within a range where nothing overflows, and
    // not so many runs that comparing them would cost more than clipping.
    bool usable() const { return m_usable; }

    // Usable, no two edges meeting but neighbours at their common point,
    // outer rings positive and holes negative: the rings clipping gives
    // back for an area it leaves whole. (Where a ring starts and the order
    // of the rings are the clipper's choice; for its own output it keeps
    // them.)
    bool plain() const;

    // Both usable, no edge of one meeting an edge of the other, and the
    // even-odd area of these rings not empty and in the open inside of
    // `outer`'s. False when either is not usable.
    bool strictlyInside(const RingRuns& outer) const;

  private:
    struct Edge {
        ClipperLib::IntPoint a, b; // a.X <= b.X
        size_t ring, index;        // edge `index` joins point index and index + 1
    };
    struct Run {
        size_t first, last; // edges, x increasing
        ClipperLib::cInt minX, minY, maxX, maxY;
    };
    struct Box {
        ClipperLib::cInt minX, minY, maxX, maxY;
        bool holds(const ClipperLib::IntPoint& p) const
        {
            return p.X >= minX && p.X <= maxX && p.Y >= minY && p.Y <= maxY;
        }
    };

    // Whether an edge of run u of this meets an edge of run v of `other`
    // (neighbours in one ring left out when other is this).
    bool runsMeet(const Run& u, const RingRuns& other, const Run& v) const;
    // Inside an odd number of the rings.
    bool oddInside(const ClipperLib::IntPoint& p) const;

    const ClipperLib::Paths& m_paths;
    std::vector<Edge> m_edges;
    std::vector<Run> m_runs;
    std::vector<Box> m_boxes; // per ring
    bool m_usable = false;
};

} // namespace support

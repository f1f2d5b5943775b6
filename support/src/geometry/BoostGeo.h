#pragma once

// Operations on open polylines and polygon distances that ClipperLib lacks,
// through boost.geometry (exact integers for inputs within 166 mm, long double
// beyond, where the integer computation would overflow). A Paths read as a
// polygon is one part: the first path the outer ring, the others its holes.

#include "clipper.hpp"

namespace support {

class BoostGeo {
public:
    // Appends the pieces of the polyline outside the polygon (the whole line for an empty polygon).
    static void diffLinestrPolys(const ClipperLib::Path& line, const ClipperLib::Paths& polygon,
                                 ClipperLib::Paths& out);
    // Replaces out by the pieces of all lines outside the polygon; lines and out may be one object.
    static void diffLinestrsPolys(const ClipperLib::Paths& lines, const ClipperLib::Paths& polygon,
                                  ClipperLib::Paths& out);
    static void intersectLinestrMultiPolys(const ClipperLib::Path& line, const std::vector<ClipperLib::Paths>& parts,
                                           ClipperLib::Paths& out);
    static void intersectLinestrsPolys(const ClipperLib::Paths& lines, const ClipperLib::Paths& polygon,
                                       ClipperLib::Paths& out);
    static ClipperLib::IntPoint getPolysCentroid(const ClipperLib::Paths& polygon);
    // Throws boost::geometry::centroid_exception for an empty polyline.
    static ClipperLib::IntPoint getLinestrCentroid(const ClipperLib::Path& line);
    static ClipperLib::IntPoint getLinestrsCentroid(const ClipperLib::Paths& lines);
    // 0 when the polygons touch or overlap; throws boost::geometry::empty_input_exception on empty input.
    static double getPolysPolysDist(const ClipperLib::Paths& a, const ClipperLib::Paths& b);
    // True when no point of the closed path lies outside the area the ring bounds
    // (either orientation), decided exactly for any coordinate (see RingCover).
    static bool isCoveredByRing(const ClipperLib::Path& path, const ClipperLib::Path& ring);
};

} // namespace support

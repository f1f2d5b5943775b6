/*
 * Turns polylines into support points spaced evenly along their length, each point becoming a
 * fresh single-point support path. addPathPoints picks a count and a step from the polyline's
 * length and calls nextPoint repeatedly, carrying a fractional vertex position between calls so
 * that each walk resumes where the last one stopped.
 */
#include "SupportAddPointPath.h"

#include <cmath>

#include "SupportPolygon.h"

namespace support {

using ClipperLib::IntPoint;

// The point sits at z = 0 with a zero normal; callers may overwrite the normal, as the area
// placement does.
SupportPath SupportAddPointPath::newPath(const IntPoint& p)
{
    SupportPath path;
    path.points.push_back(SupportPoint{p.X, p.Y, 0});
    path.normal = zqmesh::Vector3(0, 0, 0);
    path.topOnModel = true;
    path.bottomEnd = false;
    path.id = -1;
    return path;
}

void SupportAddPointPath::nextPoint(const ClipperLib::Path& line, IntPoint& point, double& position, double r,
                                   int tolerance)
{
    const size_t n = line.size();
    const double e = tolerance;
    // Distances below the tolerance are not walked at all. With a non-negative tolerance, a
    // zero-length segment falls to the vertex branch below, so it is stepped over without dividing
    // by its length.
    while (r >= e) {
        size_t i = static_cast<size_t>(position);
        if (i + 1 >= n)
            return; // never past the last vertex
        const double t = position - static_cast<double>(i);
        const double ax = static_cast<double>(line[i].X), ay = static_cast<double>(line[i].Y);
        const double bx = static_cast<double>(line[i + 1].X), by = static_cast<double>(line[i + 1].Y);
        const double seg = std::hypot(bx - ax, by - ay);
        const double remaining = seg * (1.0 - t);
        // Example: from vertex 0 of (0,0)-(100,0)-(100,100) with r = 150 and tolerance 5, the
        // first segment is used up (r becomes 50) and the point stops at (100,50), position 1.5.
        if (remaining > r + e) {
            const double t2 = t + r / seg;
            point = IntPoint(static_cast<ClipperLib::cInt>(ax + (bx - ax) * t2),
                             static_cast<ClipperLib::cInt>(ay + (by - ay) * t2));
            position = static_cast<double>(i) + t2;
            return;
        }
        // The walk lands on the vertex when r − tolerance < remaining ≤ r + tolerance; e.g. r = 98
        // with 100 left and tolerance 5 stops on the vertex.
        point = line[i + 1];
        position = static_cast<double>(i + 1);
        if (remaining > r - e)
            return; // close enough to snap onto the vertex
        r -= remaining;
    }
}

int SupportAddPointPath::addPathPoints(const ClipperLib::Path& line, int spacing, int tolerance,
                                       std::vector<SupportPath>& out)
{
    if (line.empty())
        return 0;
    const float length = Polygon::length(line, false);
    int count;
    float step;
    // A spacing of zero or less (a broken profile) places one point, as for a short line.
    if (spacing <= 0 || length <= static_cast<float>(spacing)) {
        count = 1;
        step = length;
    } else {
        // Example: length 1000 and spacing 360 give round(2.78) = 3 points and a step of 333,
        // placed at 166, 499 and 832 along the line.
        count = static_cast<int>(std::roundf(length / static_cast<float>(spacing)));
        step = length / static_cast<float>(count);
    }
    const int d = static_cast<int>(step);
    IntPoint point = line[0];
    double position = 0.0;
    // The integer half-step start centres the points, so a line no longer than the spacing gets
    // its single point near its middle.
    nextPoint(line, point, position, d / 2, tolerance);
    out.push_back(newPath(point));
    for (int k = 1; k < count; ++k) {
        nextPoint(line, point, position, d, tolerance);
        out.push_back(newPath(point));
    }
    return count;
}

} // namespace support

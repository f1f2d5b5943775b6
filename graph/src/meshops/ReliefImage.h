#pragma once

#include <vector>

#include <QImage>

namespace graph {

// Pictures turned into printable solids: each pixel's brightness (Qt's grey
// weighting, 255 − grey when inverted) becomes a height, closed into a
// watertight body. Vertices are three floats (mm) per vertex, indices three
// per triangle, counter-clockwise seen from outside; the body is centred on
// x = y = 0 and stands on z = 0. Every operation appends to its vectors;
// a null picture or unusable sizes append nothing.
class ReliefImage {
public:
    // A rectangular slab whose top follows the picture (top row at +y).
    static void makeReliefImage(std::vector<float>& vertices, std::vector<unsigned>& indices, const QImage& image,
                                float width, float length, float range, float base, float resolution, bool invert);
    // A tube (bottom thickness below half a pixel row) or cup around the z
    // axis from radius r2 at z = 0 to r1 at the top, whose outer wall
    // carries the picture wrapped around it.
    static void makeReliefImagecolumn(std::vector<float>& vertices, std::vector<unsigned>& indices,
                                      const QImage& image, float r1, float r2, float height, float range,
                                      float wall, float bottom, float resolution, bool invert, bool upright);

    static void processimage(std::vector<float>& vertices, std::vector<unsigned>& indices, const QImage& image,
                             float width, float length, float range, float base, bool invert);
    static void processimagecolumn(std::vector<float>& vertices, std::vector<unsigned>& indices,
                                   const QImage& image, float r1, float r2, float height, float range, float wall,
                                   float bottom, bool invert, bool upright);
    // One ring of the outer wall: N + 1 points (x, y), the last repeating
    // the first; q picture columns, then a plain zone with ramps.
    static void pluscircledata(std::vector<float>& points, const QImage& image, int q, int row, float radius,
                               float range, int segments, bool invert, bool upright);
    // Triangles between two rows of n points starting at `first`; with the
    // flag the faces point to +z (outwards on a counter-clockwise ring).
    static void triangledata(std::vector<unsigned>& indices, int n, int first, bool flag);
    // A plain ring of N + 1 points at the outer wall's angles.
    static void circledata(std::vector<float>& points, float radius, int segments);

    // Grey value of a pixel, or 255 minus it.
    static int pixelValue(const QImage& image, int x, int y, bool invert);
    // The picture the mesh steps work on: shrunk to w × h when it is larger,
    // widened to 2 when it is one pixel wide or high.
    static QImage workingImage(const QImage& image, int w, int h);
};

} // namespace graph

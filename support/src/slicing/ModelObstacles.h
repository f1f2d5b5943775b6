#pragma once

#include <cstdint>
#include <vector>

#include "SupportRecords.h"

namespace support {

// The models' own triangles in world millimetres, bucketed by their plan
// position, for exact clearance tests of pillar pieces. The layer outlines
// see a model only once per layer and a post only at its centre, so a post's
// side could cut a bar thinner than the post or an edge between two layers;
// these tests look at the whole radius against the surface itself.
// Contour stacks (SLC entries) have no triangles and are not held here.
class ModelObstacles {
  public:
    struct Point {
        double x = 0, y = 0, z = 0;
    };

    ModelObstacles() = default;
    explicit ModelObstacles(const ModelInfo& models) { build(models); }

    // Takes the triangles of the models' meshes, reusing the memory of the
    // last build.
    void build(const ModelInfo& models);

    bool empty() const { return m_triangles.empty(); }

    // The highest point at or below zTop where the vertical cylinder of the
    // radius about (x, y) meets a model's surface; false when it meets none.
    bool columnHit(double x, double y, double radius, double zTop, Point& hit) const;

    // True when every ball along the axis from a to b, over the axis
    // fractions [from, to], keeps `margin` clear of the surface: the ball at
    // fraction t has the radius ra + (rb - ra) t. The balls hold the piece
    // (post, link, tip or base) that the axis and radii describe, so a clear
    // answer means the piece is clear. An axis inside a model is not clear.
    bool piecesClear(const Point& a, double ra, const Point& b, double rb, double from, double to,
                     double margin) const;

    // A flat disc: centre, unit normal of its plane, radius.
    struct Disc {
        Point centre;
        Point normal{0, 0, 1};
        double radius = 0;
    };
    // True when the convex hull of the two discs (a post, tip, foot or base
    // between its end sections) keeps `margin` clear of every surface and
    // does not lie inside a model. Exact: the distance to each triangle
    // near it is found by the GJK method.
    bool solidClear(const Disc& a, const Disc& b, double margin) const;

    // Distance from p to the nearest surface, when below `limit`; else limit.
    double distance(const Point& p, double limit) const;
    // Inside a model (winding number of a ray straight up).
    bool inside(const Point& p) const;

  private:
    // Corners by index into the vertex array: a large model's triangles are
    // built anew for every generation, and fresh memory costs more than the
    // work done in it.
    struct Triangle {
        uint32_t v[3];
        float zMin, zMax;
    };
    // A triangle's corners, and the bounding sphere about their mean.
    struct Corners {
        Point p[3];
        Point centre;
        double radius;
    };
    Corners corners(const Triangle& t) const;

    template <class Visit> void forCells(double x0, double y0, double x1, double y1, Visit&& visit) const;
    static double triangleDistance(const Corners& t, const Point& p);
    // Least of dist(axis(t), triangle) - radius(t) over [from, to], or a
    // value at or below `stop` as soon as one is found.
    static double pieceClearance(const Corners& t, const Point& a, double ra, const Point& b, double rb,
                                 double from, double to, double stop);

    // Distance from the hull of the two discs to the triangle, with early
    // answers: true as soon as it is known to be at least `margin`.
    static bool solidTriangleClear(const Disc& a, const Disc& b, const Corners& t, double margin);

    std::vector<float> m_xyz; // world vertices of all meshes, three floats each
    std::vector<Triangle> m_triangles;
    double m_minX = 0, m_minY = 0, m_cell = 1;
    int m_nx = 0, m_ny = 0;
    std::vector<uint32_t> m_start; // per cell, into m_items (CSR)
    std::vector<uint32_t> m_items;
};

} // namespace support

#pragma once

#include "ModelObstacles.h"
#include "PathNode.h"
#include "SupportRecords.h"

namespace support {

class ModelSliceData;

// The exact clearance rules of pillar pieces against the models' triangles.
// A piece keeps its whole radius, plus a small margin, off the surface; a tip
// or foot may reach into the model only in its contact zone: the stretch of
// its axis from the contact over which it would reach into a 45-degree slope
// under a contact sunk two layers deep. Without triangle meshes (contour
// stacks only) nothing is tested and every piece is clear.
class PillarClearance {
  public:
    using Point = ModelObstacles::Point;

    // Clearance kept beyond the radius, in millimetres.
    static constexpr double kMargin = 0.005;

    PillarClearance(const ModelSliceData* slices, const SupportParam& param);

    bool active() const { return m_obstacles != nullptr; }
    const ModelObstacles* obstacles() const { return m_obstacles; }
    double postRadius() const { return m_post; }
    double tipRadius() const { return m_tip; }

    // A path point in millimetres, moved up by `offset` layers.
    Point at(const SupportPoint& p, double offset = 0) const;

    // Length of the contact zone of a cone of the given axis length.
    static double contactLength(double tipRadius, double postRadius, double length, double layerHeight);

    // A tip or foot from its contact (tip radius) to its wide end (post
    // radius): a tip's sections are square to its axis, a foot's level. A
    // leaning tip is joined to its post by a ball of the post's radius.
    bool tipClear(const Point& contact, const Point& wide) const { return coneClear(contact, wide, false); }
    bool footClear(const Point& contact, const Point& wide) const { return coneClear(contact, wide, true); }
    // A post, Y branch or cross link of the post radius.
    bool postClear(const Point& a, const Point& b) const;
    // A base from its top (post radius) down to the platform (base radius).
    bool baseClear(const Point& top) const;
    // The highest point at or below the top where the post's cylinder (with
    // the margin) meets a model.
    bool columnHit(const Point& top, Point& hit) const;

  private:
    bool coneClear(const Point& contact, const Point& wide, bool level) const;

    const ModelObstacles* m_obstacles = nullptr;
    double m_h = 0;
    double m_post = 0;
    double m_tip = 0;
    double m_base = 0;
};

} // namespace support

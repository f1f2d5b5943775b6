#pragma once

#include <array>
#include <memory>

#include "Arrow.h"
#include "GraphDefs.h"
#include "Vector3.h"

namespace graph {

// The six-arrow move gizmo: from its origin, an arrow along +x or -x, +y or
// -y, +z or -z for each axis whose signed length is more than 0.001 mm, in
// the axis colours (x red, y green, z blue). Hidden at creation.
class AxisArrow {
public:
    enum Direction { POSITIVE_X = 0, NEGATIVE_X, POSITIVE_Y, NEGATIVE_Y, POSITIVE_Z, NEGATIVE_Z };

    AxisArrow(const zqmesh::Vector3& lengths, const zqmesh::Vector3& origin);

    // Colours and directions of the six arrows.
    void initArrows();
    // Which arrows show, and how long they are, from the axis lengths.
    void updateArrows();

    void setOrigin(const zqmesh::Vector3& origin) { m_origin = origin; }
    const zqmesh::Vector3& origin() const { return m_origin; }
    // The arrows follow at the next draw.
    void setLengths(const zqmesh::Vector3& lengths);
    const zqmesh::Vector3& lengths() const { return m_lengths; }
    void setArrowsStale() { m_stale = true; }

    const Color& axisColor(AxisType axis) const;
    const Arrow& arrow(Direction d) const { return *m_arrows[d]; }

    void show() { m_visible = true; }
    void hide() { m_visible = false; }
    bool isShown() const { return m_visible; }

    // Nothing while hidden; lighting, depth test and blending off.
    void render();
    void beginRender();
    void endRender();

private:
    zqmesh::Vector3 m_origin;
    zqmesh::Vector3 m_lengths;
    std::array<std::unique_ptr<Arrow>, 6> m_arrows;
    Color m_xColor{1.0f, 0.0f, 0.0f, 1.0f};
    Color m_yColor{0.0f, 1.0f, 0.0f, 1.0f};
    Color m_zColor{0.0f, 0.0f, 1.0f, 1.0f};
    bool m_visible = false;
    bool m_stale = true;
};

} // namespace graph

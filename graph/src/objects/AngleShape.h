#pragma once

#include "GraphDefs.h"
#include "Vector3.h"

namespace graph {

// The angle sector of the rotation ring: two radius lines, one along the
// local x axis and one at `degree` from it, joined by a short arc, all in
// the local xy plane. Drawn with the fixed-function pipeline in the caller's
// context; placed by a position and three turns (degrees about x, y, z).
class AngleShape {
public:
    AngleShape(float radius, float degree);

    // Kept when it differs by 0.001 or less; a radius must be positive.
    void setRadius(float radius);
    void setDegree(float degree);
    double radius() const { return m_radius; }
    double degree() const { return m_degree; }

    void setPosition(const zqmesh::Vector3& position) { m_position = position; }
    const zqmesh::Vector3& position() const { return m_position; }
    void setRotation(float x, float y, float z);
    const float* rotation() const { return m_rotation; }
    void setColor(const Color& color);
    Color color() const { return Color(m_color[0], m_color[1], m_color[2], m_color[3]); }

    void show() { m_visible = true; }
    void hide() { m_visible = false; }
    bool isShown() const { return m_visible; }
    // Set by a new radius or degree.
    bool isChanged() const { return m_changed; }
    void clearChanged() { m_changed = false; }

    // Nothing while hidden.
    void render();
    void beginRender();
    void endRender();

private:
    double m_radius;
    double m_degree;
    bool m_visible = true;
    bool m_changed = true;
    zqmesh::Vector3 m_position = zqmesh::Vector3::zero;
    float m_rotation[3] = {0.0f, 0.0f, 0.0f};
    float m_color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace graph

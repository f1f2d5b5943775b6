#pragma once

#include "GraphDefs.h"
#include "Vector3.h"

struct GLUquadric;

namespace graph {

// One arrow of the move gizmo: a line along the local z axis with a cone of
// 1 mm radius and 2 mm height ending at `length`, placed by a position and
// three turns (degrees about x, y, z). The cone's quadric is made at the
// first draw.
class Arrow {
public:
    explicit Arrow(double length);
    ~Arrow();
    Arrow(const Arrow&) = delete;
    Arrow& operator=(const Arrow&) = delete;

    void setLength(float length) { m_length = length; }
    float length() const { return m_length; }
    void setPosition(const zqmesh::Vector3& position) { m_position = position; }
    const zqmesh::Vector3& position() const { return m_position; }
    void setRotation(float x, float y, float z);
    const float* rotation() const { return m_rotation; }

    void setNormalColor(const Color& color) { m_normalColor = color; }
    const Color& normalColor() const { return m_normalColor; }
    void setHighlightColor(const Color& color) { m_highlightColor = color; }
    const Color& highlightColor() const { return m_highlightColor; }
    void setOtherColor(const Color& color) { m_otherColor = color; }
    const Color& otherColor() const { return m_otherColor; }
    void setHighlight(bool on) { m_highlighted = on; }
    bool isHighlighted() const { return m_highlighted; }

    void show() { m_visible = true; }
    void hide() { m_visible = false; }
    bool isShown() const { return m_visible; }

    // Nothing while hidden.
    void render();
    void beginRender();
    void endRender();

private:
    bool m_visible = true;
    bool m_highlighted = false;
    float m_length;
    zqmesh::Vector3 m_position = zqmesh::Vector3::zero;
    float m_rotation[3] = {0.0f, 0.0f, 0.0f};
    Color m_normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color m_highlightColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color m_otherColor{1.0f, 1.0f, 1.0f, 1.0f};
    GLUquadric* m_quadric = nullptr;
};

} // namespace graph

#pragma once

#include "AABB.h"
#include "Vector3.h"

namespace graph {

// The white outline box shown round the picked models while they are scaled.
class ScaleBox {
public:
    ScaleBox() = default;
    explicit ScaleBox(const zqmesh::AABB& box) : m_box(box) {}
    ScaleBox(const zqmesh::Vector3& min, const zqmesh::Vector3& max) : m_box(min, max) {}

    void setBox(const zqmesh::AABB& box) { m_box = box; }
    const zqmesh::AABB& box() const { return m_box; }

    void show() { m_visible = true; }
    void hide() { m_visible = false; }
    bool isShown() const { return m_visible; }

    // The twelve edges in white, 2 pixels wide; nothing while hidden.
    void render();
    void beginRender();
    void endRender();

private:
    bool m_visible = true;
    zqmesh::AABB m_box = zqmesh::AABB::invalid;
};

} // namespace graph

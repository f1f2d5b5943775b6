#pragma once

#include <memory>

#include "GraphDefs.h"
#include "Triangle.h"
#include "Vector3.h"

namespace graph {

// The red outline of a picked facet, with the model it lies on. The model is
// held weakly: a facet never keeps a removed model alive.
class VisualTriangle {
public:
    VisualTriangle() = default;
    VisualTriangle(const zqmesh::Vector3& a, const zqmesh::Vector3& b, const zqmesh::Vector3& c);
    VisualTriangle(const zqmesh::Vector3& normal, const zqmesh::Vector3& a, const zqmesh::Vector3& b,
                   const zqmesh::Vector3& c);
    explicit VisualTriangle(const zqmesh::Triangle& triangle) : m_triangle(triangle) {}

    void setTriangle(const zqmesh::Triangle& triangle) { m_triangle = triangle; }
    // Stores the vertices and computes the normal.
    void setTriangle(const zqmesh::Vector3& a, const zqmesh::Vector3& b, const zqmesh::Vector3& c);
    const zqmesh::Triangle& triangle() const { return m_triangle; }

    bool isShown() const { return m_visible; }
    void show() { m_visible = true; }
    void hide() { m_visible = false; }

    // Empty once the model is gone.
    ModelPtr model() const { return m_model.lock(); }
    void setModel(const ModelPtr& model) { m_model = model; }

    // A red line loop through the three vertices, when shown.
    void render();
    void beginRender();
    void endRender();

private:
    zqmesh::Triangle m_triangle;
    bool m_visible = true;
    std::weak_ptr<Model> m_model;
};

} // namespace graph

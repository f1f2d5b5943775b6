/*
 * Declares Camera: eye, target and up with the view matrix built from them, plus a window and near
 * and far values stored for callers.
 */
#pragma once

#include "Matrix4.h"
#include "Vector3.h"

namespace graph {

// Eye, target and up, and the view matrix made from them.
class Camera {
public:
    Camera();
    Camera(const zqmesh::Vector3& eye, const zqmesh::Vector3& target, const zqmesh::Vector3& up);

    // The only path that rebuilds the view matrix; the constructors and setPosition call it.
    void lookAt(const zqmesh::Vector3& eye, const zqmesh::Vector3& target, const zqmesh::Vector3& up);
    void setPosition(const zqmesh::Vector3& eye);
    // Stored in the order left, right, bottom, top.
    void setWindow(double left, double right, double bottom, double top);
    void setNear(double value) { m_near = value; }
    void setFar(double value) { m_far = value; }

    // setWindow, setNear and setFar leave this matrix unchanged.
    const zqmesh::Matrix4& getViewMatrix() const { return m_view; }
    const zqmesh::Vector3& eye() const { return m_eye; }
    const zqmesh::Vector3& target() const { return m_target; }
    const zqmesh::Vector3& up() const { return m_up; }
    const double* window() const { return m_window; }
    double nearValue() const { return m_near; }
    double farValue() const { return m_far; }

private:
    double m_window[4] = {-1, 1, -1, 1};
    double m_near = 1;
    // The defaults put far (-1) below near (1).
    double m_far = -1;
    zqmesh::Vector3 m_eye = zqmesh::Vector3::zero;
    zqmesh::Vector3 m_target = zqmesh::Vector3::zero;
    zqmesh::Vector3 m_up = zqmesh::Vector3::unitY;
    zqmesh::Matrix4 m_view = zqmesh::Matrix4::identity;
};

} // namespace graph

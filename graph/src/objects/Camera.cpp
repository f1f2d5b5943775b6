/*
 * Keeps a camera's eye, target and up in step with its view matrix. Every change of the three goes
 * through lookAt, which stores them and rebuilds m_view. setPosition keeps the current target and
 * up.
 */
#include "Camera.h"

namespace graph {

using zqmesh::Vector3;

Camera::Camera()
{
    lookAt(m_eye, m_target, m_up);
}

Camera::Camera(const Vector3& eye, const Vector3& target, const Vector3& up)
{
    lookAt(eye, target, up);
}

void Camera::lookAt(const Vector3& eye, const Vector3& target, const Vector3& up)
{
    m_eye = eye;
    m_target = target;
    m_up = up;
    m_view.lookAt(eye, target, up);
}

void Camera::setPosition(const Vector3& eye)
{
    lookAt(eye, m_target, m_up);
}

// Only stores the bounds; the view matrix is unaffected.
void Camera::setWindow(double left, double right, double bottom, double top)
{
    m_window[0] = left;
    m_window[1] = right;
    m_window[2] = bottom;
    m_window[3] = top;
}

} // namespace graph

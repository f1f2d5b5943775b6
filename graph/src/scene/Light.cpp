/*
 * Stores all four position components as given; the scene pointer is only kept.
 */
#include "Light.h"

namespace graph {

Light::Light(Scene* scene) : m_scene(scene) {}

void Light::setPosition(float x, float y, float z, float w)
{
    m_position[0] = x;
    m_position[1] = y;
    m_position[2] = z;
    m_position[3] = w;
}

} // namespace graph

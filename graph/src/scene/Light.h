#pragma once

#include "GraphDefs.h"

namespace graph {

// The scene's one directional light, loaded into OpenGL by the scene.
class Light {
public:
    explicit Light(Scene* scene = nullptr);

    bool isOn() const { return m_on; }
    void setOn(bool on) { m_on = on; }
    void setAmbient(const Color& c) { m_ambient = c; }
    void setDiffuse(const Color& c) { m_diffuse = c; }
    void setSpecular(const Color& c) { m_specular = c; }
    const Color& ambient() const { return m_ambient; }
    const Color& diffuse() const { return m_diffuse; }
    const Color& specular() const { return m_specular; }
    // x, y, z; the light is loaded as a direction (w = 0).
    void setPosition(float x, float y, float z, float w = 0.0f);
    const float* position() const { return m_position; }
    Scene* scene() const { return m_scene; }
    void setScene(Scene* scene) { m_scene = scene; }

private:
    bool m_on = true;
    Color m_ambient{1, 1, 1, 1};
    Color m_diffuse{1, 1, 1, 1};
    Color m_specular{1, 1, 1, 1};
    float m_position[4] = {0, 0, 0, 0};
    Scene* m_scene = nullptr;
};

} // namespace graph

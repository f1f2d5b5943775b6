#pragma once

#include <GL/gl.h>

#include "GraphDefs.h"

namespace graph {

// Material and colour settings shared by the scene objects' draws.

inline void setAmbientAndDiffuse(GLenum face, const Color& c)
{
    const GLfloat v[4] = {c.r, c.g, c.b, c.a};
    glMaterialfv(face, GL_AMBIENT_AND_DIFFUSE, v);
}

// Ambient, diffuse and specular c, the given shininess: what every model,
// support and hole sets before it draws.
inline void setShinyMaterial(GLenum face, const Color& c, float shininess = 128.0f)
{
    const GLfloat v[4] = {c.r, c.g, c.b, c.a};
    glMaterialfv(face, GL_AMBIENT_AND_DIFFUSE, v);
    glMaterialfv(face, GL_SPECULAR, v);
    glMaterialf(face, GL_SHININESS, shininess);
}

inline void setColor(const Color& c) { glColor4f(c.r, c.g, c.b, c.a); }

} // namespace graph

#pragma once

#include <GL/gl.h>

#include "GraphDefs.h"

namespace graph {

// Material and colour settings shared by the scene objects' draws.
//
// The scene draws with colour material on, and then OpenGL takes the ambient
// and diffuse material from the current colour, not from glMaterial: the
// current colour is set to the same colour, so that both ways agree. (Every
// caller has the current colour pushed.)

inline void setAmbientAndDiffuse(GLenum face, const Color& c)
{
    const GLfloat v[4] = {c.r, c.g, c.b, c.a};
    glMaterialfv(face, GL_AMBIENT_AND_DIFFUSE, v);
    glColor4fv(v);
}

// Ambient, diffuse and specular c, the given shininess: what every model,
// support and hole sets before it draws.
inline void setShinyMaterial(GLenum face, const Color& c, float shininess = 128.0f)
{
    const GLfloat v[4] = {c.r, c.g, c.b, c.a};
    glMaterialfv(face, GL_AMBIENT_AND_DIFFUSE, v);
    glMaterialfv(face, GL_SPECULAR, v);
    glMaterialf(face, GL_SHININESS, shininess);
    glColor4fv(v);
}

inline void setColor(const Color& c) { glColor4f(c.r, c.g, c.b, c.a); }

} // namespace graph

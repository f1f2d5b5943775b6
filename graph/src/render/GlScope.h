#pragma once

#include <GL/gl.h>

#include <utility>

namespace graph {

// Runs a function when it leaves scope, also while an exception unwinds: the
// pops and program releases of a draw happen even when building display
// lists throws std::bad_alloc half-way.
template <class F>
class ScopeExit {
public:
    explicit ScopeExit(F f) : m_f(std::move(f)) {}
    ScopeExit(ScopeExit&& other) : m_f(std::move(other.m_f)), m_armed(other.m_armed) { other.m_armed = false; }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit()
    {
        if (m_armed)
            m_f();
    }

private:
    F m_f;
    bool m_armed = true;
};

template <class F>
ScopeExit<F> onScopeExit(F f)
{
    return ScopeExit<F>(std::move(f));
}

// glPopAttrib that also restores a current colour set since the push but
// never used: Mesa keeps such a colour pending and lets it overwrite the
// popped one. Reading the colour settles it first.
inline void popAttributes()
{
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    glPopAttrib();
}

// Pushes attribute groups (none for 0) and, optionally, the current matrix;
// pops them in reverse order when it goes. The matrix is popped from the
// stack it was pushed on even if the matrix mode changed in between.
class GlStateScope {
public:
    explicit GlStateScope(GLbitfield attributes, bool matrix = true) : m_attributes(attributes != 0), m_matrix(matrix)
    {
        if (m_attributes)
            glPushAttrib(attributes);
        if (m_matrix) {
            glGetIntegerv(GL_MATRIX_MODE, &m_mode);
            glPushMatrix();
        }
    }
    ~GlStateScope()
    {
        if (m_matrix) {
            GLint mode = m_mode;
            glGetIntegerv(GL_MATRIX_MODE, &mode);
            if (mode != m_mode)
                glMatrixMode(static_cast<GLenum>(m_mode));
            glPopMatrix();
            if (mode != m_mode)
                glMatrixMode(static_cast<GLenum>(mode));
        }
        if (m_attributes)
            popAttributes();
    }
    GlStateScope(const GlStateScope&) = delete;
    GlStateScope& operator=(const GlStateScope&) = delete;

private:
    bool m_attributes;
    bool m_matrix;
    GLint m_mode = GL_MODELVIEW;
};

} // namespace graph

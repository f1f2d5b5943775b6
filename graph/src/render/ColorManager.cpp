/*
 * Holds the scene's display colours with their defaults and keeps the gradual height colouring in
 * a one-dimensional OpenGL texture. Colour getters and setters only read and write fields. The
 * texture side needs a current context: setModelGradualColors stores the layers and marks them
 * pending, and uploadGradualTexture creates the texture when it is missing and fills it only while
 * something is pending. Until a context is current, the stored layers simply wait.
 */
#include "ColorManager.h"

#include <QOpenGLContext>

namespace graph {

// Each two-element array is indexed by slot(): index 1 holds ET_FIRST's colour and index 0 every
// other type's. m_currentHeight starts at FLOAT_MIN, so no current-height band shows until one is
// set.
ColorManager::ColorManager()
    : m_modelColor{{0.5f, 0.5f, 0.5f, 1.0f}, {0.4f, 0.4f, 0.7f, 1.0f}},
      m_pickedModelColor{{0.6f, 0.6f, 0.7f, 1.0f}, {0.5f, 0.5f, 0.8f, 1.0f}},
      m_modelHoverColor{{0.7f, 0.7f, 0.8f, 1.0f}, {0.6f, 0.6f, 0.9f, 1.0f}},
      m_pickedModelHoverColor{{0.7f, 0.7f, 0.8f, 1.0f}, {0.6f, 0.6f, 0.9f, 1.0f}},
      m_gcodeModelColor{{0.4f, 0.4f, 0.5f, 1.0f}, {0.4f, 0.4f, 0.7f, 1.0f}},
      m_gcodeSupportColor{{0.25f, 0.25f, 0.67f, 1.0f}, {0.25f, 0.4f, 0.05f, 1.0f}},
      m_modelOutlineColor(1.0f, 1.0f, 1.0f, 1.0f),
      m_steepSurfaceColor(1.0f, 0.0f, 0.0f, 1.0f),
      m_touchFloorSurfaceColor(0.0f, 0.0f, 1.0f, 1.0f),
      m_modelErrorColor(1.0f, 0.0f, 0.0f, 1.0f),
      m_cutPlaneColor(0.4f, 0.0f, 0.0f, 0.5f),
      m_cutPlanePickedColor(0.75f, 0.0f, 0.0f, 0.5f),
      m_supportColor(0.0f, 0.7f, 0.0f, 1.0f),
      m_pickedSupportColor(0.0f, 1.0f, 1.0f, 1.0f),
      m_supportHoverColor(0.0f, 0.7f, 0.7f, 1.0f),
      m_pickedSupportHoverColor(0.0f, 1.0f, 1.0f, 1.0f),
      m_supportPreviewColor(0.0f, 0.7f, 0.0f, 1.0f),
      m_supportPreviewErrorColor(1.0f, 0.0f, 0.0f, 1.0f),
      m_supportBackAlpha(0.2f),
      m_rotationBallRadius(0.5f),
      m_currentHeight(FLOAT_MIN),
      m_currentHeightColor(0.7f, 0.0f, 0.0f, 1.0f),
      m_currentColorForSupport(1.0f, 1.0f, 1.0f, 1.0f)
{
}

bool ColorManager::generateGradualTexture()
{
    // Every gl call below needs a context. Without one, m_gradualTexture and the pending flag stay
    // unchanged.
    if (!QOpenGLContext::currentContext())
        return false;
    deleteGradualTexture();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    m_gradualTexture = texture;
    glBindTexture(GL_TEXTURE_1D, texture);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // A fresh texture has no image, so the layers must be uploaded again even when they have not
    // changed since the last upload.
    m_gradualPending = true;
    return true;
}

void ColorManager::deleteGradualTexture()
{
    if (!QOpenGLContext::currentContext())
        return;
    GLuint texture = m_gradualTexture;
    // glIsTexture is false for a name that this context's share group does not know or that was
    // already deleted, so such a name is left alone.
    if (texture != 0 && glIsTexture(texture))
        glDeleteTextures(1, &texture);
}

void ColorManager::setModelGradualColors(const std::vector<GradualLayer>& layers)
{
    // Guards the case where gradualLayers() itself is passed back in.
    if (&layers != &m_gradualLayers)
        m_gradualLayers = layers;
    m_gradualPending = true;
    // With no current context this returns false, and the pending flag stays set, so the next
    // upload from the gradual shader sends the layers.
    uploadGradualTexture();
}

bool ColorManager::uploadGradualTexture()
{
    if (!QOpenGLContext::currentContext())
        return false;
    const bool exists = m_gradualTexture != 0 && glIsTexture(m_gradualTexture);
    // An existing texture with nothing pending is already up to date.
    if (exists && !m_gradualPending)
        return true;

    // Filled through an explicit binding; whatever was bound comes back.
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_1D, &previous);
    if (!exists)
        generateGradualTexture();
    glBindTexture(GL_TEXTURE_1D, m_gradualTexture);
    // Texel layout is R = ratio, G = B = 0, A = height. For example, two layers give 8 floats and
    // a texture 2 texels wide.
    std::vector<float> texels(m_gradualLayers.size() * 4, 0.0f);
    for (size_t i = 0; i < m_gradualLayers.size(); ++i) {
        texels[4 * i] = m_gradualLayers[i].ratio;
        texels[4 * i + 3] = m_gradualLayers[i].height;
    }
    glTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA, static_cast<GLsizei>(m_gradualLayers.size()), 0, GL_RGBA, GL_FLOAT,
                 texels.empty() ? nullptr : texels.data());
    glBindTexture(GL_TEXTURE_1D, static_cast<GLuint>(previous));
    m_gradualPending = false;
    return true;
}

} // namespace graph

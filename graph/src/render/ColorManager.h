#pragma once

#include <vector>

#include "GraphDefs.h"

namespace graph {

// Every display colour of the scene library, the current-height band of the
// visual slice and the gradual height colouring as a one-dimensional
// texture. One table per process: Singleton<ColorManager>.
//
// The texture belongs to the share group of the context it was made in (the
// view's). Layers set while no context is current are kept and uploaded by
// the next uploadGradualTexture (the gradual shader calls it).
class ColorManager {
public:
    ColorManager();
    ~ColorManager() = default;
    ColorManager(const ColorManager&) = delete;
    ColorManager& operator=(const ColorManager&) = delete;

    // ---- Per extruder type: type 1 has its own slot, every other type the first ----
    void setModelColor(const ExtruderType& type, const Color& color) { m_modelColor[slot(type)] = color; }
    const Color& getModelColor(const ExtruderType& type) const { return m_modelColor[slot(type)]; }
    void setPickedModelColor(const ExtruderType& type, const Color& color) { m_pickedModelColor[slot(type)] = color; }
    const Color& getPickedModelColor(const ExtruderType& type) const { return m_pickedModelColor[slot(type)]; }
    void setModelHoverColor(const ExtruderType& type, const Color& color) { m_modelHoverColor[slot(type)] = color; }
    const Color& getModelHoverColor(const ExtruderType& type) const { return m_modelHoverColor[slot(type)]; }
    void setPickedModelHoverColor(const ExtruderType& type, const Color& color)
    {
        m_pickedModelHoverColor[slot(type)] = color;
    }
    const Color& getPickedModelHoverColor(const ExtruderType& type) const { return m_pickedModelHoverColor[slot(type)]; }
    // A model's colour in its pick state (picked and hovered, picked, hovered or neither).
    const Color& modelStateColor(const ExtruderType& type, bool picked, bool hovered) const
    {
        if (picked)
            return hovered ? getPickedModelHoverColor(type) : getPickedModelColor(type);
        return hovered ? getModelHoverColor(type) : getModelColor(type);
    }
    void setGcodeModelColor(const ExtruderType& type, const Color& color) { m_gcodeModelColor[slot(type)] = color; }
    const Color& getGcodeModelColor(const ExtruderType& type) const { return m_gcodeModelColor[slot(type)]; }
    void setGcodeSupportColor(const ExtruderType& type, const Color& color) { m_gcodeSupportColor[slot(type)] = color; }
    const Color& getGcodeSupportColor(const ExtruderType& type) const { return m_gcodeSupportColor[slot(type)]; }

    // ---- Single colours ----
    void setModelOutlineColor(const Color& color) { m_modelOutlineColor = color; }
    const Color& getModelOutlineColor() const { return m_modelOutlineColor; }
    void setSteepSurfaceColor(const Color& color) { m_steepSurfaceColor = color; }
    const Color& getSteepSurfaceColor() const { return m_steepSurfaceColor; }
    void setTouchFloorSurfaceColor(const Color& color) { m_touchFloorSurfaceColor = color; }
    const Color& getTouchFloorSurfaceColor() const { return m_touchFloorSurfaceColor; }
    void setModelErrorColor(const Color& color) { m_modelErrorColor = color; }
    const Color& getModelErrorColor() const { return m_modelErrorColor; }
    void setCutPlaneColor(const Color& color) { m_cutPlaneColor = color; }
    const Color& getCutPlaneColor() const { return m_cutPlaneColor; }
    void setCutPlanePickedColor(const Color& color) { m_cutPlanePickedColor = color; }
    const Color& getCutPlanePickedColor() const { return m_cutPlanePickedColor; }
    void setSupportColor(const Color& color) { m_supportColor = color; }
    const Color& getSupportColor() const { return m_supportColor; }
    void setPickedSupportColor(const Color& color) { m_pickedSupportColor = color; }
    const Color& getPickedSupportColor() const { return m_pickedSupportColor; }
    void setSupportHoverColor(const Color& color) { m_supportHoverColor = color; }
    const Color& getSupportHoverColor() const { return m_supportHoverColor; }
    void setPickedSupportHoverColor(const Color& color) { m_pickedSupportHoverColor = color; }
    const Color& getPickedSupportHoverColor() const { return m_pickedSupportHoverColor; }
    // A support's or hole's colour in its pick state.
    const Color& supportStateColor(bool picked, bool hovered) const
    {
        if (picked)
            return hovered ? m_pickedSupportHoverColor : m_pickedSupportColor;
        return hovered ? m_supportHoverColor : m_supportColor;
    }
    void setSupportPreviewColor(const Color& color) { m_supportPreviewColor = color; }
    const Color& getSupportPreviewColor() const { return m_supportPreviewColor; }
    void setSupportPreviewErrorColor(const Color& color) { m_supportPreviewErrorColor = color; }
    const Color& getSupportPreviewErrorColor() const { return m_supportPreviewErrorColor; }
    void setSupportBackAlpha(float alpha) { m_supportBackAlpha = alpha; }
    float getSupportBackAlpha() const { return m_supportBackAlpha; }
    // Size of the gizmo's rotate ring.
    void setRotationBallRadius(float radius) { m_rotationBallRadius = radius; }
    float getRotationBallRadius() const { return m_rotationBallRadius; }

    // ---- Current-height band of the visual slice; FLOAT_MIN shows none ----
    void setModelCurrentHeightColor(float height, const Color& color)
    {
        m_currentHeight = height;
        m_currentHeightColor = color;
    }
    void modelCurrentHeightColor(float& height, Color& color) const
    {
        height = m_currentHeight;
        color = m_currentHeightColor;
    }
    void setModelCurrentColorForSupport(const Color& color) { m_currentColorForSupport = color; }
    const Color& modelCurrentColorForSupport() const { return m_currentColorForSupport; }

    // ---- Gradual height colouring ----
    // Deletes the texture when it exists, makes a new one and leaves it bound
    // to GL_TEXTURE_1D (clamped, nearest). False with no current context.
    bool generateGradualTexture();
    // Deletes the texture (the name is kept, as the context may be another).
    void deleteGradualTexture();
    // Keeps the layers and uploads them when a context is current.
    void setModelGradualColors(const std::vector<GradualLayer>& layers);
    // Uploads pending layers (making the texture when needed) in the current
    // context. False with no current context.
    bool uploadGradualTexture();
    unsigned int gradualTexture() const { return m_gradualTexture; }
    const std::vector<GradualLayer>& gradualLayers() const { return m_gradualLayers; }

private:
    static int slot(const ExtruderType& type) { return type == ET_FIRST ? 1 : 0; }

    Color m_modelColor[2];
    Color m_pickedModelColor[2];
    Color m_modelHoverColor[2];
    Color m_pickedModelHoverColor[2];
    Color m_gcodeModelColor[2];
    Color m_gcodeSupportColor[2];
    Color m_modelOutlineColor;
    Color m_steepSurfaceColor;
    Color m_touchFloorSurfaceColor;
    Color m_modelErrorColor;
    Color m_cutPlaneColor;
    Color m_cutPlanePickedColor;
    Color m_supportColor;
    Color m_pickedSupportColor;
    Color m_supportHoverColor;
    Color m_pickedSupportHoverColor;
    Color m_supportPreviewColor;
    Color m_supportPreviewErrorColor;
    float m_supportBackAlpha;
    float m_rotationBallRadius;
    float m_currentHeight;
    Color m_currentHeightColor;
    Color m_currentColorForSupport;
    unsigned int m_gradualTexture = 0;
    std::vector<GradualLayer> m_gradualLayers;
    bool m_gradualPending = false;
};

} // namespace graph

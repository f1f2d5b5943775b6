/*
 * Declares the concrete MaterialManager, each override of which forwards to the ColorManager
 * singleton. Setters take separate float channels and return whether the scene needs a redraw,
 * while getters fill four float references. getColorComponent is static and public, so it needs no
 * instance.
 */
#pragma once

#include "MaterialManager.h"

namespace graph {

// The material manager over the process-wide colour table; no data of its
// own. The redraw answers read the scene and the selection.
class MaterialManagerImpl : public MaterialManager {
public:
    MaterialManagerImpl() = default;
    ~MaterialManagerImpl() override = default;
    // Copying is deleted. With no fields, any two instances would read and write the same colour
    // table anyway.
    MaterialManagerImpl(const MaterialManagerImpl&) = delete;
    MaterialManagerImpl& operator=(const MaterialManagerImpl&) = delete;

    // The per-extruder setters keep one entry per extruder. Each answers true only while the kind
    // of object using it is present: top-level models, the selection, the hover object or a
    // preview.
    bool setModelColor(const ExtruderType& extruder, float red, float green, float blue, float alpha) override;
    void getModelColor(const ExtruderType& extruder, float& red, float& green, float& blue, float& alpha) override;
    bool setPickedModelColor(const ExtruderType& extruder, float red, float green, float blue, float alpha) override;
    void getPickedModelColor(const ExtruderType& extruder, float& red, float& green, float& blue,
                             float& alpha) override;
    bool setModelHoverColor(const ExtruderType& extruder, float red, float green, float blue, float alpha) override;
    void getModelHoverColor(const ExtruderType& extruder, float& red, float& green, float& blue,
                            float& alpha) override;
    bool setPickedModelHoverColor(const ExtruderType& extruder, float red, float green, float blue,
                                  float alpha) override;
    void getPickedModelHoverColor(const ExtruderType& extruder, float& red, float& green, float& blue,
                                  float& alpha) override;
    // These four colours have no extruder key: one value serves every model.
    bool setModelOutlineColor(float red, float green, float blue, float alpha) override;
    void getModelOutlineColor(float& red, float& green, float& blue, float& alpha) override;
    bool setSteepSurfaceColor(float red, float green, float blue, float alpha) override;
    void getSteepSurfaceColor(float& red, float& green, float& blue, float& alpha) override;
    bool setTouchFloorSurfaceColor(float red, float green, float blue, float alpha) override;
    void getTouchFloorSurfaceColor(float& red, float& green, float& blue, float& alpha) override;
    bool setGcodeModelColor(const ExtruderType& extruder, float red, float green, float blue, float alpha) override;
    void getGcodeModelColor(const ExtruderType& extruder, float& red, float& green, float& blue,
                            float& alpha) override;
    bool setGcodeSupportColor(const ExtruderType& extruder, float red, float green, float blue,
                              float alpha) override;
    void getGcodeSupportColor(const ExtruderType& extruder, float& red, float& green, float& blue,
                              float& alpha) override;
    bool setModelErrorColor(float red, float green, float blue, float alpha) override;
    void getModelErrorColor(float& red, float& green, float& blue, float& alpha) override;
    // Every support setter answers true unconditionally, so callers always redraw after one.
    bool setSupportColor(float red, float green, float blue, float alpha) override;
    void getSupportColor(float& red, float& green, float& blue, float& alpha) override;
    // Works on one float rather than a Color, and its getter returns the value instead of filling
    // references.
    bool setSupportBackAlpha(float alpha) override;
    float getSupportBackAlpha() override;
    bool setPickedSupportColor(float red, float green, float blue, float alpha) override;
    void getPickedSupportColor(float& red, float& green, float& blue, float& alpha) override;
    bool setSupportHoverColor(float red, float green, float blue, float alpha) override;
    void getSupportHoverColor(float& red, float& green, float& blue, float& alpha) override;
    bool setPickedSupportHoverColor(float red, float green, float blue, float alpha) override;
    void getPickedSupportHoverColor(float& red, float& green, float& blue, float& alpha) override;
    bool setSupportPreviewColor(float red, float green, float blue, float alpha) override;
    void getSupportPreviewColor(float& red, float& green, float& blue, float& alpha) override;
    bool setSupportPreviewErrorColor(float red, float green, float blue, float alpha) override;
    void getSupportPreviewErrorColor(float& red, float& green, float& blue, float& alpha) override;
    // The radius has no matching getter in this interface.
    bool setRotationBallRadius(float radius) override;
    bool setCutPlaneColor(float red, float green, float blue, float alpha) override;
    void getCutPlaneColor(float& red, float& green, float& blue, float& alpha) override;
    bool setCutPlanePickedColor(float red, float green, float blue, float alpha) override;
    void getCutPlanePickedColor(float& red, float& green, float& blue, float& alpha) override;
    // Neither this nor setModelCurrentColor returns a redraw answer.
    void setModelGraudalLayerColors(const std::vector<GradualLayer>& layers) override;
    void setModelCurrentColor(float red, float green, float blue, float alpha) override;
    void getModelCurrentColor(float& red, float& green, float& blue, float& alpha) override;

    // Fills red, green, blue and alpha from the Color's r, g, b and a; the source colour is the
    // last parameter, after the outputs.
    static void getColorComponent(float& red, float& green, float& blue, float& alpha, const Color& color);
};

} // namespace graph

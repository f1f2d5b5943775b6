#pragma once

#include <vector>

#include "GraphDefs.h"

namespace graph {

// The display colours of the scene as the user interface sets and reads them.
// A colour crosses as red, green, blue and alpha from 0 to 1. Every setter
// stores its colour in the process-wide colour table and answers whether the
// scene needs a redraw because something on view uses it; getters fill their
// references. Made by GraphFactory and never freed. GUI thread.
class MaterialManager {
public:
    virtual ~MaterialManager() = default;

    // True when the top level has models.
    virtual bool setModelColor(const ExtruderType& extruder, float red, float green, float blue, float alpha) = 0;
    virtual void getModelColor(const ExtruderType& extruder, float& red, float& green, float& blue, float& alpha) = 0;
    // True when models are picked.
    virtual bool setPickedModelColor(const ExtruderType& extruder, float red, float green, float blue,
                                     float alpha) = 0;
    virtual void getPickedModelColor(const ExtruderType& extruder, float& red, float& green, float& blue,
                                     float& alpha) = 0;
    // These two: true when there is a hover object.
    virtual bool setModelHoverColor(const ExtruderType& extruder, float red, float green, float blue,
                                    float alpha) = 0;
    virtual void getModelHoverColor(const ExtruderType& extruder, float& red, float& green, float& blue,
                                    float& alpha) = 0;
    virtual bool setPickedModelHoverColor(const ExtruderType& extruder, float red, float green, float blue,
                                          float alpha) = 0;
    virtual void getPickedModelHoverColor(const ExtruderType& extruder, float& red, float& green, float& blue,
                                          float& alpha) = 0;
    // These three: true when the top level has models.
    virtual bool setModelOutlineColor(float red, float green, float blue, float alpha) = 0;
    virtual void getModelOutlineColor(float& red, float& green, float& blue, float& alpha) = 0;
    virtual bool setSteepSurfaceColor(float red, float green, float blue, float alpha) = 0;
    virtual void getSteepSurfaceColor(float& red, float& green, float& blue, float& alpha) = 0;
    virtual bool setTouchFloorSurfaceColor(float red, float green, float blue, float alpha) = 0;
    virtual void getTouchFloorSurfaceColor(float& red, float& green, float& blue, float& alpha) = 0;
    // These two: true when the scene holds a print-file preview.
    virtual bool setGcodeModelColor(const ExtruderType& extruder, float red, float green, float blue,
                                    float alpha) = 0;
    virtual void getGcodeModelColor(const ExtruderType& extruder, float& red, float& green, float& blue,
                                    float& alpha) = 0;
    virtual bool setGcodeSupportColor(const ExtruderType& extruder, float red, float green, float blue,
                                      float alpha) = 0;
    virtual void getGcodeSupportColor(const ExtruderType& extruder, float& red, float& green, float& blue,
                                      float& alpha) = 0;
    // True when the top level has models.
    virtual bool setModelErrorColor(float red, float green, float blue, float alpha) = 0;
    virtual void getModelErrorColor(float& red, float& green, float& blue, float& alpha) = 0;
    // The support colours: always true.
    virtual bool setSupportColor(float red, float green, float blue, float alpha) = 0;
    virtual void getSupportColor(float& red, float& green, float& blue, float& alpha) = 0;
    virtual bool setSupportBackAlpha(float alpha) = 0;
    virtual float getSupportBackAlpha() = 0;
    virtual bool setPickedSupportColor(float red, float green, float blue, float alpha) = 0;
    virtual void getPickedSupportColor(float& red, float& green, float& blue, float& alpha) = 0;
    virtual bool setSupportHoverColor(float red, float green, float blue, float alpha) = 0;
    virtual void getSupportHoverColor(float& red, float& green, float& blue, float& alpha) = 0;
    virtual bool setPickedSupportHoverColor(float red, float green, float blue, float alpha) = 0;
    virtual void getPickedSupportHoverColor(float& red, float& green, float& blue, float& alpha) = 0;
    virtual bool setSupportPreviewColor(float red, float green, float blue, float alpha) = 0;
    virtual void getSupportPreviewColor(float& red, float& green, float& blue, float& alpha) = 0;
    virtual bool setSupportPreviewErrorColor(float red, float green, float blue, float alpha) = 0;
    virtual void getSupportPreviewErrorColor(float& red, float& green, float& blue, float& alpha) = 0;
    // True while the move gizmo is rotating.
    virtual bool setRotationBallRadius(float radius) = 0;
    // These two: true when the scene has a cut plane.
    virtual bool setCutPlaneColor(float red, float green, float blue, float alpha) = 0;
    virtual void getCutPlaneColor(float& red, float& green, float& blue, float& alpha) = 0;
    virtual bool setCutPlanePickedColor(float red, float green, float blue, float alpha) = 0;
    virtual void getCutPlanePickedColor(float& red, float& green, float& blue, float& alpha) = 0;
    // The stops of the colouring by height.
    virtual void setModelGraudalLayerColors(const std::vector<GradualLayer>& layers) = 0;
    // The current-height colour of the visual slice.
    virtual void setModelCurrentColor(float red, float green, float blue, float alpha) = 0;
    virtual void getModelCurrentColor(float& red, float& green, float& blue, float& alpha) = 0;
};

} // namespace graph

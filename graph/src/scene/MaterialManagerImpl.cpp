/*
 * Forwards each getter and setter of the material manager to the process-wide ColorManager
 * singleton. On the way in, the four floats are packed into a Color; on the way out,
 * getColorComponent unpacks them. Each setter's bool tells whether something now on screen uses
 * that value. The top level's models count for model, outline, steep, floor and error colours, and
 * the pick container's selection or hover object for picked and hover colours. A loaded print-file
 * preview counts for the gcode colours, the cut plane for its own colours, and the rotate dragging
 * mode for the ball radius. The support setters always answer true, and the gradual-layer and
 * current-colour setters answer nothing.
 */
#include "MaterialManagerImpl.h"

#include "ColorManager.h"
#include "GraphSingleton.h"
#include "ModelManipulation.h"
#include "PickContainer.h"
#include "Scene.h"

namespace graph {

namespace {

// Each call looks the singleton up again; nothing is cached here, so every method reads and writes
// the one shared colour table.
ColorManager* colors()
{
    return Singleton<ColorManager>::instance();
}

Scene* scene()
{
    return Singleton<Scene>::instance();
}

// getModel(true) returns only the last bracket level's models, so a scene whose models sit only on
// lower levels answers false.
bool topLevelHasModels()
{
    return !scene()->getModel(true).empty();
}

// Any hover object counts, whether or not it is also picked.
bool hasHoverObject()
{
    return Singleton<PickContainer>::instance()->hoverObject() != nullptr;
}

// Either kind of preview is enough; the scene holds at most one of each.
bool hasPreview()
{
    return scene()->gcodeModel() || scene()->svgModel();
}

bool hasCutPlane()
{
    return scene()->cutPlane() != nullptr;
}

} // namespace

// Copies the four channels out unchanged, with no clamping or range check. Every getter in this
// file unpacks through it.
void MaterialManagerImpl::getColorComponent(float& red, float& green, float& blue, float& alpha, const Color& color)
{
    red = color.r;
    green = color.g;
    blue = color.b;
    alpha = color.a;
}

// The extruder picks which table entry changes. The colour is stored even when the answer is
// false, e.g. in a scene with no top-level model, so it is used once a model arrives.
bool MaterialManagerImpl::setModelColor(const ExtruderType& extruder, float red, float green, float blue, float alpha)
{
    colors()->setModelColor(extruder, Color(red, green, blue, alpha));
    return topLevelHasModels();
}

void MaterialManagerImpl::getModelColor(const ExtruderType& extruder, float& red, float& green, float& blue,
                                        float& alpha)
{
    getColorComponent(red, green, blue, alpha, colors()->getModelColor(extruder));
}

bool MaterialManagerImpl::setPickedModelColor(const ExtruderType& extruder, float red, float green, float blue,
                                              float alpha)
{
    colors()->setPickedModelColor(extruder, Color(red, green, blue, alpha));
    // A new picked colour matters only while the pick container holds at least one model.
    return !Singleton<PickContainer>::instance()->getModel().empty();
}

void MaterialManagerImpl::getPickedModelColor(const ExtruderType& extruder, float& red, float& green, float& blue,
                                              float& alpha)
{
    getColorComponent(red, green, blue, alpha, colors()->getPickedModelColor(extruder));
}

bool MaterialManagerImpl::setModelHoverColor(const ExtruderType& extruder, float red, float green, float blue,
                                             float alpha)
{
    colors()->setModelHoverColor(extruder, Color(red, green, blue, alpha));
    // A hover colour is seen only while something is hovered, so the answer follows the hover
    // object alone.
    return hasHoverObject();
}

void MaterialManagerImpl::getModelHoverColor(const ExtruderType& extruder, float& red, float& green, float& blue,
                                             float& alpha)
{
    getColorComponent(red, green, blue, alpha, colors()->getModelHoverColor(extruder));
}

bool MaterialManagerImpl::setPickedModelHoverColor(const ExtruderType& extruder, float red, float green, float blue,
                                                   float alpha)
{
    colors()->setPickedModelHoverColor(extruder, Color(red, green, blue, alpha));
    // Same redraw rule as the plain hover colour: the selection itself is not consulted.
    return hasHoverObject();
}

void MaterialManagerImpl::getPickedModelHoverColor(const ExtruderType& extruder, float& red, float& green,
                                                   float& blue, float& alpha)
{
    getColorComponent(red, green, blue, alpha, colors()->getPickedModelHoverColor(extruder));
}

bool MaterialManagerImpl::setModelOutlineColor(float red, float green, float blue, float alpha)
{
    colors()->setModelOutlineColor(Color(red, green, blue, alpha));
    // Outline, steep, floor and error colours are shared by all extruders, yet answer by the same
    // top-level test as the per-extruder model colour.
    return topLevelHasModels();
}

void MaterialManagerImpl::getModelOutlineColor(float& red, float& green, float& blue, float& alpha)
{
    getColorComponent(red, green, blue, alpha, colors()->getModelOutlineColor());
}

bool MaterialManagerImpl::setSteepSurfaceColor(float red, float green, float blue, float alpha)
{
    colors()->setSteepSurfaceColor(Color(red, green, blue, alpha));
    return topLevelHasModels();
}

void MaterialManagerImpl::getSteepSurfaceColor(float& red, float& green, float& blue, float& alpha)
{
    getColorComponent(red, green, blue, alpha, colors()->getSteepSurfaceColor());
}

bool MaterialManagerImpl::setTouchFloorSurfaceColor(float red, float green, float blue, float alpha)
{
    colors()->setTouchFloorSurfaceColor(Color(red, green, blue, alpha));
    return topLevelHasModels();
}

void MaterialManagerImpl::getTouchFloorSurfaceColor(float& red, float& green, float& blue, float& alpha)
{
    getColorComponent(red, green, blue, alpha, colors()->getTouchFloorSurfaceColor());
}

bool MaterialManagerImpl::setGcodeModelColor(const ExtruderType& extruder, float red, float green, float blue,
                                             float alpha)
{
    colors()->setGcodeModelColor(extruder, Color(red, green, blue, alpha));
    // The gcode colours are seen only in a print-file preview, so no redraw is asked while neither
    // preview is loaded.
    return hasPreview();
}

void MaterialManagerImpl::getGcodeModelColor(const ExtruderType& extruder, float& red, float& green, float& blue,
                                             float& alpha)
{
    getColorComponent(red, green, blue, alpha, colors()->getGcodeModelColor(extruder));
}

bool MaterialManagerImpl::setGcodeSupportColor(const ExtruderType& extruder, float red, float green, float blue,
                                               float alpha)
{
    colors()->setGcodeSupportColor(extruder, Color(red, green, blue, alpha));
    return hasPreview();
}

void MaterialManagerImpl::getGcodeSupportColor(const ExtruderType& extruder, float& red, float& green, float& blue,
                                               float& alpha)
{
    getColorComponent(red, green, blue, alpha, colors()->getGcodeSupportColor(extruder));
}

bool MaterialManagerImpl::setModelErrorColor(float red, float green, float blue, float alpha)
{
    colors()->setModelErrorColor(Color(red, green, blue, alpha));
    return topLevelHasModels();
}

void MaterialManagerImpl::getModelErrorColor(float& red, float& green, float& blue, float& alpha)
{
    getColorComponent(red, green, blue, alpha, colors()->getModelErrorColor());
}

bool MaterialManagerImpl::setSupportColor(float red, float green, float blue, float alpha)
{
    colors()->setSupportColor(Color(red, green, blue, alpha));
    // Nothing is looked up: the answer is true whatever the scene holds, and the same holds for
    // every support setter below.
    return true;
}

void MaterialManagerImpl::getSupportColor(float& red, float& green, float& blue, float& alpha)
{
    getColorComponent(red, green, blue, alpha, colors()->getSupportColor());
}

bool MaterialManagerImpl::setSupportBackAlpha(float alpha)
{
    // Only a bare alpha is stored, not a Color; its getter returns the float directly instead of
    // through out-parameters.
    colors()->setSupportBackAlpha(alpha);
    return true;
}

float MaterialManagerImpl::getSupportBackAlpha()
{
    return colors()->getSupportBackAlpha();
}

bool MaterialManagerImpl::setPickedSupportColor(float red, float green, float blue, float alpha)
{
    colors()->setPickedSupportColor(Color(red, green, blue, alpha));
    return true;
}

void MaterialManagerImpl::getPickedSupportColor(float& red, float& green, float& blue, float& alpha)
{
    getColorComponent(red, green, blue, alpha, colors()->getPickedSupportColor());
}

bool MaterialManagerImpl::setSupportHoverColor(float red, float green, float blue, float alpha)
{
    colors()->setSupportHoverColor(Color(red, green, blue, alpha));
    return true;
}

void MaterialManagerImpl::getSupportHoverColor(float& red, float& green, float& blue, float& alpha)
{
    getColorComponent(red, green, blue, alpha, colors()->getSupportHoverColor());
}

bool MaterialManagerImpl::setPickedSupportHoverColor(float red, float green, float blue, float alpha)
{
    colors()->setPickedSupportHoverColor(Color(red, green, blue, alpha));
    return true;
}

void MaterialManagerImpl::getPickedSupportHoverColor(float& red, float& green, float& blue, float& alpha)
{
    getColorComponent(red, green, blue, alpha, colors()->getPickedSupportHoverColor());
}

bool MaterialManagerImpl::setSupportPreviewColor(float red, float green, float blue, float alpha)
{
    colors()->setSupportPreviewColor(Color(red, green, blue, alpha));
    return true;
}

void MaterialManagerImpl::getSupportPreviewColor(float& red, float& green, float& blue, float& alpha)
{
    getColorComponent(red, green, blue, alpha, colors()->getSupportPreviewColor());
}

bool MaterialManagerImpl::setSupportPreviewErrorColor(float red, float green, float blue, float alpha)
{
    colors()->setSupportPreviewErrorColor(Color(red, green, blue, alpha));
    return true;
}

void MaterialManagerImpl::getSupportPreviewErrorColor(float& red, float& green, float& blue, float& alpha)
{
    getColorComponent(red, green, blue, alpha, colors()->getSupportPreviewErrorColor());
}

bool MaterialManagerImpl::setRotationBallRadius(float radius)
{
    // The radius is kept in the colour table too. A redraw is asked only while a manipulation
    // gizmo exists and is dragging in rotate mode; with no gizmo the answer is false.
    colors()->setRotationBallRadius(radius);
    const ModelManipulation* gizmo = scene()->modelManipulation();
    return gizmo && gizmo->getDraggingMode() == DM_ROTATE;
}

bool MaterialManagerImpl::setCutPlaneColor(float red, float green, float blue, float alpha)
{
    colors()->setCutPlaneColor(Color(red, green, blue, alpha));
    // Both cut plane colours ask a redraw only while the scene holds a cut plane.
    return hasCutPlane();
}

void MaterialManagerImpl::getCutPlaneColor(float& red, float& green, float& blue, float& alpha)
{
    getColorComponent(red, green, blue, alpha, colors()->getCutPlaneColor());
}

bool MaterialManagerImpl::setCutPlanePickedColor(float red, float green, float blue, float alpha)
{
    colors()->setCutPlanePickedColor(Color(red, green, blue, alpha));
    return hasCutPlane();
}

void MaterialManagerImpl::getCutPlanePickedColor(float& red, float& green, float& blue, float& alpha)
{
    getColorComponent(red, green, blue, alpha, colors()->getCutPlanePickedColor());
}

void MaterialManagerImpl::setModelGraudalLayerColors(const std::vector<GradualLayer>& layers)
{
    // The layer list is passed on as it stands, with no redraw answer, so the caller must decide
    // on redrawing by itself.
    colors()->setModelGradualColors(layers);
}

void MaterialManagerImpl::setModelCurrentColor(float red, float green, float blue, float alpha)
{
    // Writes the table's current-colour-for-support entry, which getModelCurrentColor reads back
    // unchanged.
    colors()->setModelCurrentColorForSupport(Color(red, green, blue, alpha));
}

void MaterialManagerImpl::getModelCurrentColor(float& red, float& green, float& blue, float& alpha)
{
    getColorComponent(red, green, blue, alpha, colors()->modelCurrentColorForSupport());
}

} // namespace graph

#pragma once

// What the layer height editor needs of the 3D scene, handed in by whoever
// builds the editor: the models' top and the colouring of the models by
// layer height ratio. Each member mirrors one call of the scene facade; an
// empty member stands for a scene without models (no top, nothing coloured).

#include <functional>
#include <vector>

// One stop of the colouring by ratio: the ratio as a fraction of the base
// layer height (0 to 1) and the height as a fraction of the models' top.
struct LHeightStop {
    float ratio = 0.0f;
    float height = 0.0f;
};

struct LHeightScene {
    // Number of models in the scene.
    std::function<int()> modelCount;
    // Top of the models' bounding box in mm; the box of no model has none.
    std::function<float()> modelTop;
    // The band drawn across the models at a height (mm), in red, green and
    // blue fractions; -FLT_MAX shows no band.
    std::function<void(float height, float red, float green, float blue)> setCurrentHeightColor;
    // Colouring of the models by ratio on or off.
    std::function<void(bool on)> setGradualColorFlag;
    // The stops of that colouring, lowest first.
    std::function<void(const std::vector<LHeightStop>& stops)> setGradualLayers;

    // The top, or a value below every usable top when no scene is set.
    float top() const;

    // The scene facade's calls, once the 3D view has made the facade; an
    // empty seam before.
    static LHeightScene ofFacade();
};

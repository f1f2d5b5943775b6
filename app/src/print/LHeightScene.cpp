/*
 * Builds an LHeightScene whose functions forward to the GraphMgr singleton, looking it up again on
 * every call. A facade gone later leaves each call a no-op or a no-model answer.
 */
#include "LHeightScene.h"

#include <QVector3D>

#include <cfloat>

#include "GraphMgr.h"

namespace {

// Looked up on every call: the seam may outlive a facade only in tests.
GraphMgr* facade()
{
    return Singleton<GraphMgr>::existing();
}

} // namespace

LHeightScene LHeightScene::ofFacade()
{
    LHeightScene s;
    // With no facade yet the seam stays empty, and top() then reports no usable top.
    if (!facade())
        return s;
    s.modelCount = [] {
        GraphMgr* g = facade();
        return g ? g->getModelCnt() : 0;
    };
    s.modelTop = [] {
        GraphMgr* g = facade();
        if (!g || g->getModelCnt() < 1)
            return -FLT_MAX;
        // Only the maximum z of the models' box is used; with no models -FLT_MAX signals that
        // there is no top.
        QVector3D min, max;
        g->getModelAabb(min, max, true);
        return max.z();
    };
    s.setCurrentHeightColor = [](float height, float red, float green, float blue) {
        if (GraphMgr* g = facade())
            g->setModelCurrentHeightColor(height, red, green, blue);
    };
    s.setGradualColorFlag = [](bool on) {
        if (GraphMgr* g = facade())
            g->setModelGradualColorFlag(on);
    };
    s.setGradualLayers = [](const std::vector<LHeightStop>& stops) {
        GraphMgr* g = facade();
        if (!g)
            return;
        // Each stop is copied field by field into the facade's own layer type, keeping the order.
        std::vector<graph::GradualLayer> layers;
        layers.reserve(stops.size());
        for (const LHeightStop& stop : stops) {
            graph::GradualLayer layer;
            layer.ratio = stop.ratio;
            layer.height = stop.height;
            layers.push_back(layer);
        }
        g->setModelGraudalLayerColors(layers);
    };
    return s;
}

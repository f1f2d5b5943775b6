#pragma once

namespace engine {

// Print parameters of a layer SVG (its printparams element), with the values
// a document that lacks an attribute keeps.
struct DlpPrintParam {
    float layerHeight = 0.1f; // mm
    unsigned layerCount = 0;
    float lightIntensity = 1.0f;
    unsigned attachLayers = 0;
    // Layers whose exposure steps from the attach time towards the base time.
    unsigned rampLayers = 8;
    float attachTime = 0.0f; // s
    float baseTime = 0.0f;   // s
    // Read and kept; nothing writes them.
    float attachTimes[4] = {-1.0f, -1.0f, -1.0f, -1.0f};
    // Projection adjustment factors (the document holds percent).
    float adjustX = 1.0f;
    float adjustY = 1.0f;
};

} // namespace engine

#pragma once

#include <QString>

#include "ConfigParser.h"

namespace engine {

// File names in the application's engine folder: the slicing program (no
// suffix on this platform) and the configuration a request starts from.
inline constexpr char kSlicerProgramName[] = "zqslicer-dlp";
inline constexpr char kDefaultSlicerConfigName[] = "default-dlp.cfg";

// One slicing request: where the program, its configuration and the
// temporary files are, the machine's geometry and the slicing settings.
// A plain value: copies share nothing.
struct SliceProfile {
    QString programPath;
    // The configuration the request starts from; a run writes `config` over
    // its own copy, never over this file.
    QString configPath;
    QString tempPath;
    // Build volume in mm: x and y decide whether layer images are rotated,
    // z goes into the sliced-layer header.
    float buildX = 0.0f;
    float buildY = 0.0f;
    float buildZ = 0.0f;
    // Size of the projected image on the plate, mm; the x size sets the
    // pixel scale of the layer images.
    float projectionX = 0.0f;
    float projectionY = 0.0f;
    // Layer image size in pixels.
    int resolutionX = 0;
    int resolutionY = 0;
    // How supports are written: 0 none, 3 with the digit 1, else with the digit 0.
    int supportExtruder = 1;
    QString materialName;
    zqslicer::slicer_config_t config{};
};

} // namespace engine

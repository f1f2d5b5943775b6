#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <QImage>

#include "Mesh.h"
#include "Progress.h"

namespace graph {

class GcodeModel;
class SvgModel;

// Where a G-code preview's print time and material come from.
enum CalConsumeType : int32_t {
    CCT_FROM_FILE = 0, // the values the file declares
    CCT_COMPUTED = 1,  // planned from the moves
    CCT_AUTO = 2,      // planned from the moves, except a "gx" file's header values
};

// What a relief or stamp is made of. The kind picks the shape; every other
// value is handed to the shape's generator as it stands (the column
// diameters halved into radii).
struct AnaglyphParam {
    int kind = 0;             // 0 flat panel; 1, 2, 3 columns; anything else a stamp
    float width = 0.0f;       // panel, stamp
    float length = 0.0f;      // panel, stamp
    float height = 0.0f;      // columns: height; stamp: base thickness
    float range = 0.0f;       // panel, columns: relief height
    float sealRange = 0.0f;   // stamp: relief height
    float base = 0.0f;        // panel: base thickness; columns: wall
    float bottom3 = 0.0f;     // column kind 3: bottom thickness
    float bottom2 = 0.0f;     // column kind 2: bottom thickness
    float resolution = 0.0f;  // mm per picture pixel
    float diameter1 = 0.0f;   // columns: top diameter (bottom for kind 3)
    float diameter2 = 0.0f;   // columns: bottom diameter (top for kind 3)
    bool invert = false;      // dark pixels high instead of light ones
};

// Readers of the files the model manager shows rather than edits, each
// giving a new preview model (the caller owns it) or null, and the relief
// builder.
class ModelLoader {
public:
    ModelLoader() = delete;

    // A G-code or "gx" file; its declared print range, if any, fixes the box.
    static GcodeModel* getGcodeModel(const std::string& path, zqmesh::ProgressCallback cb, void* user,
                                     const CalConsumeType& consume);
    static SvgModel* getSvgModel(const std::string& path, zqmesh::ProgressCallback cb, void* user);
    // An x3g stream; time and material are planned from its moves.
    static GcodeModel* getX3GModel(const std::string& path, zqmesh::ProgressCallback cb, void* user);
    // The shape the kind asks for, with face normals (unit, or zero for a
    // degenerate face) and its box; empty when the picture gives nothing.
    static std::shared_ptr<zqmesh::Mesh> getReliefImageMesh(const QImage& image, const AnaglyphParam& param,
                                                            zqmesh::ProgressCallback cb, void* user);
};

} // namespace graph

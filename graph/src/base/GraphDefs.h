#pragma once

// Constants and small records shared by every part of the scene library.

#include <cfloat>
#include <cstdint>
#include <memory>
#include <vector>

#include "Vector3.h"

namespace graph {

// Every pick starts its distance at FLOAT_MAX; as a clip height FLOAT_MIN
// (the most negative float, not the smallest positive one) cuts nothing away.
constexpr float FLOAT_MAX = FLT_MAX;
constexpr float FLOAT_MIN = -FLT_MAX;

// An RGBA colour, each channel from 0 to 1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color& o) const { return !(*this == o); }
};

// Colour selector of a model: type 1 has colour slots of its own, every
// other value shares the first slots. Project files keep 1 and 2.
enum ExtruderType : int32_t {
    ET_DEFAULT = 0,
    ET_FIRST = 1,
    ET_SECOND = 2,
};

// One stop of the colouring by layer height: `ratio` becomes the red and
// `height` (a fraction of the models' top) the alpha of one texel.
struct GradualLayer {
    float ratio = 0.0f;
    float height = 0.0f;
};

enum ProjectionMode : int32_t {
    PROJ_PERSPECTIVE = 0,
    PROJ_ORTHOGRAPHIC = 1,
};

// The preset views of the scene.
enum ViewMode : int32_t {
    VM_DEFAULT = 0, // oblique: the front, the top and the left side
    VM_TOP = 1,
    VM_BOTTOM = 2,
    VM_FRONT = 3,
    VM_BACK = 4,
    VM_LEFT = 5,
    VM_RIGHT = 6,
};

// Whether a turn of the scene happens in its own frame or in the world's.
enum RotateSpace : int32_t {
    RSP_LOCAL = 0,
    RSP_WORLD = 1,
};

// ---- Scene objects, held through shared pointers ----
class Object;
class Model;
class MeshModel;
class SlcModel;
class Support;
class HoleStructure;
class ScaffoldPlane;
class ScaffoldSupport;
class Scene;
using ModelPtr = std::shared_ptr<Model>;
using ModelPtrs = std::vector<ModelPtr>;
using SupportPtr = std::shared_ptr<Support>;
using SupportPtrs = std::vector<SupportPtr>;
using HolePtr = std::shared_ptr<HoleStructure>;
using HolePtrs = std::vector<HolePtr>;

// A support point that automatic supports left without a pillar (every
// pillar from it would run through the model): its model and the point, in
// the world millimetres of that model's bracket level. Shown in support
// editing only; never saved.
struct UnsupportedMark {
    ModelPtr model;
    zqmesh::Vector3 point;
};
using UnsupportedMarks = std::vector<UnsupportedMark>;

// Status bits of a scene object.
enum RenderStatus : int32_t {
    RS_HOVERED = 1,
    RS_PICKED = 2,
};

// The pass in which an object is drawn.
enum ModelRenderMode : int32_t {
    MRM_NORMAL = 0,
    MRM_PREVIEW = 1,
    MRM_BACKGROUND = 2, // transparent background of the support, hole and bracket editing views
    MRM_GRADUAL = 3,    // gradual height colouring
};

// The scene's mode; modes 0 to 4 keep an undo history each.
enum RenderMode : int32_t {
    RENDER_MODEL = 0,
    RENDER_PREVIEW = 1, // print-file preview
    RENDER_SUPPORT = 2,
    RENDER_HOLE = 3,
    RENDER_SCAFFOLD = 4, // bracket editing
};

// What the scene must redraw; cleared after each frame.
enum UpdateType : int32_t {
    UT_NONE = 0,
    UT_MODEL = 1,
    UT_SUPPORT = 3,
    UT_HOLE = 4,
    UT_SCAFFOLD_SUPPORT = 5,
    UT_ROTATE_RING = 6,
    UT_CUT_PLANE = 7,
    UT_FRAME_SIDE = 8,
    UT_ALL = 9,
};

// Which objects take their model's picked and hovered colours.
enum HighlightType : int32_t {
    HT_NONE = 0,
    HT_ALL = 1,
    HT_MODEL = 2,
    HT_SUPPORT = 3,
    HT_HOLE = 4,
};

enum RotatePolicy : int32_t {
    RP_MODEL_CENTER = 0, // about the model's own centre
    RP_GIVEN_CENTER = 1,
};

enum ScalePolicy : int32_t {
    SP_TRANSLATION = 0, // about the model's translation point (no caller uses it)
    SP_MODEL_CENTER = 1,
    SP_GIVEN_CENTER = 2,
};

// How one turn of several models goes: the group about its common centre, or
// each model about its own centre (every value but 0).
enum RotatingMode : int32_t {
    RM_GROUP = 0,
    RM_EACH = 1,
};

// What a drag in the view does to the picked models.
enum DraggingMode : int32_t {
    DM_NONE = 0,
    DM_MOVE = 1,
    DM_ROTATE = 2,
    DM_SCALE = 3,
    DM_CUT_PLANE = 4, // the cut plane is dragged (edit manager and scene only)
};

enum AxisType : int32_t {
    AT_X = 0,
    AT_Y = 1,
    AT_Z = 2,
};

// Mesh check state of a mesh model; project files keep it.
enum ErrorFlag : int32_t {
    EF_UNCHECKED = 0,
    EF_DEFECTS = 1,
    EF_SOUND = 2,
};

enum DisplayMode : int32_t {
    DISPLAY_NORMAL = 0,
    DISPLAY_EDGES = 1,   // edges only
    DISPLAY_OUTLINE = 2, // filled with an outline
};

// Whether a pick replaces the selection of its kind, toggles, or adds.
enum PickMode : int32_t {
    PICK_SINGLE = 0,
    PICK_TOGGLE = 1,
    PICK_ADD = 2,
};

class GcodeModel;
class SvgModel;

// Handle of a print-file preview made by the model loader and handed to the
// scene, which owns the model from then on. The handle never frees it.
struct GcodeId {
    enum Kind { GCODE = 0, SVG = 1 };
    void* model = nullptr; // a GcodeModel (kind 0) or an SvgModel (kind 1)
    int kind = GCODE;
};

} // namespace graph

/*
 * Draws the build volume and tracks whether models leave it. render first calls update with the
 * scene's box, which sets the drawn height, the grid spacing and the six out-of-volume flags. It
 * then draws the outline, the axis marker and any fence whose side is crossed or picked.
 * m_viewBox.max.z holds the build height, while update overwrites m_size.z with the drawn height,
 * so setFrameSize must run before update to restore the full size. pointPick casts a ray against
 * the twelve triangles of the volume's box and records the nearest side in m_picked, which render
 * reads.
 */
#include "BaseFrame.h"

#include <GL/gl.h>

#include <cmath>

#include "GlMaterial.h"
#include "GlScope.h"
#include "GraphSingleton.h"
#include "Maths.h"
#include "PublicFunc.h"
#include "Scene.h"
#include "ShaderManager.h"
#include "Triangle.h"

namespace graph {

using zqmesh::AABB;
using zqmesh::Matrix3;
using zqmesh::Vector3;

namespace {

// Colour of the outline edges; the floor outline reuses its grey at alpha 0.7.
const Color kEdge(0.4f, 0.4f, 0.4f, 1.0f);

void vertex(const Vector3& v) { glVertex3f(v.x, v.y, v.z); }

} // namespace

BaseFrame::BaseFrame(const Vector3& size, Scene* scene) : m_size(size), m_scene(scene)
{
    updateBoundingBox();
    update(AABB::zero);
}

BaseFrame::~BaseFrame()
{
    if (m_displayList != 0 && glIsList(m_displayList))
        glDeleteLists(m_displayList, 1);
}

void BaseFrame::setFrameSize(const Vector3& size)
{
    m_size = size;
    updateBoundingBox();
}

void BaseFrame::updateBoundingBox()
{
    // Example: for a size of (200, 200, 180) the diagonal is about 335.3, so e is about 586.7, and
    // the box spans ±586.7 in x and y and 0 to 180 in z.
    const float e = 1.75f * m_size.length();
    m_viewBox = AABB(Vector3(-e, -e, 0.0f), Vector3(e, e, m_size.z));
}

void BaseFrame::update(const AABB& box)
{
    // buildHeight comes from the view box, because m_size.z may already hold an earlier drawn
    // height.
    const float w = m_size.x, d = m_size.y, buildHeight = m_viewBox.max.z;
    float h = buildHeight;
    // A tall volume is drawn only a little above the highest model.
    if (!(buildHeight < 1.5f * w - 0.001f || buildHeight < 1.5f * d - 0.001f)) {
        const float t = box.max.z > 0.001f ? box.max.z + 5.0f : 5.0f;
        h = t - buildHeight > 0.001f ? buildHeight : t;
    }
    m_size.z = h;
    // The grid spacing is 5 only when both width and depth are under 100; otherwise it is 10.
    m_gridSpacing = (w < 100.0f && d < 100.0f) ? 5 : 10;
    // Full height means the drawn height is no more than 0.001 below the build height; otherwise
    // renderFrame dashes the top.
    m_fullHeight = h - buildHeight >= -0.001f;

    // Flags are cleared on every update, so a model moved back inside loses its fence. With checks
    // off, all flags stay false.
    resetFenceFlag();
    if (!m_fenceCheck)
        return;
    // The volume is centred on the origin, so its sides lie at ±w/2 and ±d/2. Sides allow 0.0025
    // of overhang; the bottom and top allow 0.005. The top is tested against the build height, not
    // the drawn height.
    m_left = box.min.x + w / 2 < -0.0025f;
    m_right = box.max.x - w / 2 > 0.0025f;
    m_front = box.min.y + d / 2 < -0.0025f;
    m_back = box.max.y - d / 2 > 0.0025f;
    m_bottom = box.min.z < -0.005f;
    m_top = box.max.z - buildHeight > 0.005f;
}

void BaseFrame::resetFenceFlag()
{
    m_left = m_right = m_top = m_bottom = m_front = m_back = false;
}

bool BaseFrame::isOutofFrame() const
{
    return m_left || m_right || m_top || m_bottom || m_front || m_back;
}

// ---- Drawing ----

void BaseFrame::beginRender()
{
    glPushMatrix();
    // Attributes are pushed after the matrix, so endRender pops them first.
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_POLYGON_BIT | GL_LINE_BIT | GL_CURRENT_BIT |
                 GL_DEPTH_BUFFER_BIT);
    // Depth writes are off so the translucent frame and fences do not hide what is drawn after
    // them. The depth test stays on so models still cover them.
    glDepthMask(GL_FALSE);
    glDisable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void BaseFrame::endRender()
{
    popAttributes();
    glPopMatrix();
}

void BaseFrame::render()
{
    bool outline = false;
    if (m_scene) {
        const Vector3 v = PublicFunc::getNormalMatrix(m_scene->getViewMatrix()) * Vector3::unitZ;
        // Seen from below while supports are edited: the floor as lines only.
        outline = m_scene->renderMode() == RENDER_SUPPORT && v.y > 0.0f && std::sqrt(v.x * v.x + v.z * v.z) < 0.99f;
        // Runs on every draw, so the drawn height and the fences follow the models as they move.
        update(m_scene->getBoundingBox(true, false, false));
    }
    beginRender();
    const auto end = onScopeExit([this] { endRender(); });
    renderFrame(outline);
    renderAxis();
    // A fence shows when its side is crossed or hovered. For example, hovering the top of an empty
    // volume draws the top in translucent white.
    if (m_left || m_picked == FP_LEFT)
        renderLeftFence();
    if (m_right || m_picked == FP_RIGHT)
        renderRightFence();
    if (m_top || m_picked == FP_TOP)
        renderTopFence();
    if (m_bottom || m_picked == FP_BOTTOM)
        renderBottomFence();
    if (m_front || m_picked == FP_FRONT)
        renderFrontFence();
    if (m_back || m_picked == FP_BACK)
        renderBackFence();
}

void BaseFrame::renderFrame(bool outline)
{
    const float w = m_size.x, d = m_size.y, h = m_size.z, z0 = m_floorLevel;
    GlStateScope state(GL_LINE_BIT | GL_CURRENT_BIT | GL_ENABLE_BIT);
    // Moves the corner (-w/2, -d/2) to the origin, so the outline runs from 0 to w and from 0 to
    // d.
    glTranslatef(-w / 2, -d / 2, 0.0f);
    glLineWidth(1.0f);
    setColor(kEdge);
    if (!m_fullHeight) {
        // Not the build height: the top is a dashed line.
        glEnable(GL_LINE_STIPPLE);
        glLineStipple(1, 0x00FF);
    }
    glBegin(GL_LINE_LOOP);
    glVertex3f(0, 0, h);
    glVertex3f(w, 0, h);
    glVertex3f(w, d, h);
    glVertex3f(0, d, h);
    glEnd();
    // Stipple is switched off again so the four vertical edges stay solid.
    glDisable(GL_LINE_STIPPLE);
    glBegin(GL_LINES);
    for (const float x : {0.0f, w})
        for (const float y : {0.0f, d}) {
            glVertex3f(x, y, z0);
            glVertex3f(x, y, h);
        }
    glEnd();

    // In outline mode only the floor rectangle is drawn, and the filled border is skipped.
    if (outline) {
        setColor(Color(0.4f, 0.4f, 0.4f, 0.7f));
        glBegin(GL_LINE_LOOP);
        glVertex3f(0, 0, z0);
        glVertex3f(w, 0, z0);
        glVertex3f(w, d, z0);
        glVertex3f(0, d, z0);
        glEnd();
        return;
    }
    // A border 5 % of the width wide; the front strip darker.
    const float b = 0.05f * w;
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    setColor(Color(0.13f, 0.13f, 0.13f, 1.0f));
    glVertex3f(b, 0, z0);
    glVertex3f(w - b, 0, z0);
    glVertex3f(w - b, b, z0);
    glVertex3f(b, b, z0);
    setColor(Color(0.4f, 0.4f, 0.4f, 0.3f));
    glVertex3f(w - b, 0, z0); // right
    glVertex3f(w, 0, z0);
    glVertex3f(w, d, z0);
    glVertex3f(w - b, d, z0);
    glVertex3f(b, d - b, z0); // back
    glVertex3f(w - b, d - b, z0);
    glVertex3f(w - b, d, z0);
    glVertex3f(b, d, z0);
    glVertex3f(0, 0, z0); // left
    glVertex3f(b, 0, z0);
    glVertex3f(b, d, z0);
    glVertex3f(0, d, z0);
    glEnd();
}

void BaseFrame::renderAxis()
{
    // Example: a diagonal of about 335.3 gives axis lines about 16.8 long.
    const float length = 0.05f * m_size.length();
    GlStateScope state(GL_LINE_BIT | GL_CURRENT_BIT);
    // The marker sits 3.82 in from the front-left corner and 1 above the plate.
    glTranslatef(3.82f - m_size.x / 2, 3.82f - m_size.y / 2, 1.0f);
    const Color colours[3] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    glBegin(GL_LINES);
    for (int k = 0; k < 3; ++k) {
        setColor(colours[k]);
        Vector3 end = Vector3::zero;
        // k picks the x, y or z component, so each line runs along one axis.
        end[static_cast<unsigned>(k)] = length;
        glVertex3f(0, 0, 0);
        vertex(end);
    }
    glEnd();

    // Letters in their local x-z plane, turned back against the scene's turn
    // so that they face the viewer.
    Matrix3 back = Matrix3::identity;
    if (m_scene)
        back = m_scene->getViewMatrix().inverse().extract3x3Matrix();
    // The first four floats take back[0][0], back[1][0] and back[2][0] as the first column that
    // glMultMatrixf reads. There is no translation part.
    const float turn[16] = {back[0][0], back[1][0], back[2][0], 0, back[0][1], back[1][1], back[2][1], 0,
                            back[0][2], back[1][2], back[2][2], 0, 0,          0,          0,          1};
    struct Stroke {
        float x0, z0, x1, z1;
    };
    // Strokes in the letter's x-z plane, about ±0.8 wide and ±1 tall.
    const std::vector<Stroke> letters[3] = {
        {{-0.8f, -1, 0.8f, 1}, {-0.8f, 1, 0.8f, -1}},
        {{-0.8f, 1, 0, 0}, {0.8f, 1, -0.8f, -1}},
        {{-0.8f, 1, 0.8f, 1}, {0.8f, 1, -0.8f, -1}, {-0.8f, -1, 0.8f, -1}},
    };
    // Each label sits just past its axis tip; the z label is 2 past instead of 1.
    const Vector3 places[3] = {{length + 1, 0, 0}, {0, length + 1, 0}, {0, 0, length + 2}};
    for (int k = 0; k < 3; ++k) {
        GlStateScope matrix(0, true);
        glTranslatef(places[k].x, places[k].y, places[k].z);
        glMultMatrixf(turn);
        setColor(colours[k]);
        glBegin(GL_LINES);
        for (const Stroke& s : letters[k]) {
            glVertex3f(s.x0, 0, s.z0);
            glVertex3f(s.x1, 0, s.z1);
        }
        glEnd();
    }
}

void BaseFrame::renderFloor(bool faint)
{
    const float radius = m_viewBox.max.x;
    const int spacing = m_gridSpacing;
    // n is the first multiple of the spacing above the radius. Example: radius 586.7 and spacing
    // 10 give 10 × (58 + 1) = 590.
    const float n = static_cast<float>(spacing * (static_cast<int>(radius) / spacing + 1));
    const float z0 = m_floorLevel;
    ShaderManager* shaders = Singleton<ShaderManager>::instance();
    GlStateScope state(GL_CURRENT_BIT, false);
    // The shader may not be taken; the guard releases it only when it was.
    const bool shaded = shaders->useGridFloorShader(radius);
    const auto release = onScopeExit([shaded, shaders] {
        if (shaded)
            shaders->unuseGridFloorShader();
    });
    setColor(Color(0.4f, 0.4f, 0.4f, 0.25f));
    glBegin(GL_POLYGON);
    glVertex3f(-n, -n, z0);
    glVertex3f(n, -n, z0);
    glVertex3f(n, n, z0);
    glVertex3f(-n, n, z0);
    glEnd();
    setColor(Color(1, 1, 1, faint ? 0.05f : 0.75f));
    glBegin(GL_QUADS);
    // Each grid line is a quad 0.6 wide, one every spacing from -n to n in both directions,
    // overrunning the edge by 0.3.
    for (int k = -static_cast<int>(n); k <= static_cast<int>(n); k += spacing) {
        const float c = static_cast<float>(k);
        glVertex3f(-n - 0.3f, c - 0.3f, z0);
        glVertex3f(n + 0.3f, c - 0.3f, z0);
        glVertex3f(n + 0.3f, c + 0.3f, z0);
        glVertex3f(-n - 0.3f, c + 0.3f, z0);
        glVertex3f(c - 0.3f, -n - 0.3f, z0);
        glVertex3f(c + 0.3f, -n - 0.3f, z0);
        glVertex3f(c + 0.3f, n + 0.3f, z0);
        glVertex3f(c - 0.3f, n + 0.3f, z0);
    }
    glEnd();
}

Color BaseFrame::frameColor(bool outOfFrame, bool picked)
{
    // Out and picked gives faint red (alpha 0.1); out only gives red at 0.25; picked only gives
    // white at 0.1. Neither gives alpha 0, so nothing shows.
    if (outOfFrame)
        return picked ? Color(0.5f, 0.0f, 0.0f, 0.1f) : Color(0.5f, 0.0f, 0.0f, 0.25f);
    if (picked)
        return Color(1.0f, 1.0f, 1.0f, 0.1f);
    return Color(0.0f, 0.0f, 0.0f, 0.0f);
}

void BaseFrame::fence(const Vector3& normal, const Vector3 (&corners)[4], bool out, FramePicked face)
{
    GlStateScope state(GL_CURRENT_BIT, false);
    // The colour depends on this side's out flag and on whether this side is the picked one.
    setColor(frameColor(out, m_picked == face));
    glBegin(GL_QUADS);
    glNormal3f(normal.x, normal.y, normal.z);
    for (const Vector3& c : corners) vertex(c);
    glEnd();
}

void BaseFrame::renderLeftFence()
{
    const float x = -m_size.x / 2, y = m_size.y / 2, h = m_size.z, z0 = m_floorLevel;
    fence(Vector3::negativeUnitX, {{x, -y, z0}, {x, y, z0}, {x, y, h}, {x, -y, h}}, m_left, FP_LEFT);
}

void BaseFrame::renderRightFence()
{
    const float x = m_size.x / 2, y = m_size.y / 2, h = m_size.z, z0 = m_floorLevel;
    fence(Vector3::unitX, {{x, -y, z0}, {x, -y, h}, {x, y, h}, {x, y, z0}}, m_right, FP_RIGHT);
}

void BaseFrame::renderFrontFence()
{
    const float x = m_size.x / 2, y = -m_size.y / 2, h = m_size.z, z0 = m_floorLevel;
    fence(Vector3::negativeUnitY, {{-x, y, z0}, {x, y, z0}, {x, y, h}, {-x, y, h}}, m_front, FP_FRONT);
}

void BaseFrame::renderBackFence()
{
    const float x = m_size.x / 2, y = m_size.y / 2, h = m_size.z, z0 = m_floorLevel;
    fence(Vector3::unitY, {{-x, y, z0}, {-x, y, h}, {x, y, h}, {x, y, z0}}, m_back, FP_BACK);
}

void BaseFrame::renderTopFence()
{
    const float x = m_size.x / 2, y = m_size.y / 2, h = m_size.z;
    // The top fence sits at the drawn height, not the build height.
    fence(Vector3::unitZ, {{-x, -y, h}, {x, -y, h}, {x, y, h}, {-x, y, h}}, m_top, FP_TOP);
}

void BaseFrame::renderBottomFence()
{
    const float x = m_size.x / 2, y = m_size.y / 2, z0 = m_floorLevel;
    fence(Vector3::negativeUnitZ, {{-x, -y, z0}, {-x, y, z0}, {x, y, z0}, {x, -y, z0}}, m_bottom, FP_BOTTOM);
}

// ---- Picking ----

bool BaseFrame::pointPick(FramePicked& face, const zqmesh::Ray& ray)
{
    // The pick box runs from z = 0 to the drawn height. The box's floor is at 0, not at the floor
    // level the fences use.
    const float w = m_size.x / 2, d = m_size.y / 2, h = m_size.z;
    const Vector3 v[8] = {{-w, -d, 0}, {w, -d, 0}, {w, -d, h}, {-w, -d, h},
                          {-w, d, 0},  {w, d, 0},  {w, d, h},  {-w, d, h}};
    struct Face {
        int a, b, c;
        FramePicked side;
    };
    // Two triangles per side: indices 0 to 3 are the front face (y = -d) and 4 to 7 the back face
    // (y = d).
    const Face faces[12] = {{0, 1, 2, FP_FRONT}, {0, 2, 3, FP_FRONT},  {4, 6, 5, FP_BACK},   {4, 7, 6, FP_BACK},
                            {3, 7, 4, FP_LEFT},  {0, 3, 4, FP_LEFT},   {1, 5, 2, FP_RIGHT},  {2, 5, 6, FP_RIGHT},
                            {2, 6, 3, FP_TOP},   {3, 6, 7, FP_TOP},    {0, 5, 1, FP_BOTTOM}, {0, 4, 5, FP_BOTTOM}};
    FramePicked best = FP_NONE;
    float nearest = FLOAT_MAX;
    for (const Face& f : faces) {
        const auto hit = zqmesh::Math::intersects(ray, zqmesh::Triangle(v[f.a], v[f.b], v[f.c]));
        // Only hits in front of the ray's origin count, and the nearest wins. A ray starting
        // inside the box picks the side it leaves through.
        if (hit.first && hit.second > 0.0f && hit.second < nearest) {
            nearest = hit.second;
            best = f.side;
        }
    }
    // A redraw is requested only when the picked side changes, so moving within one side asks for
    // none.
    if (best != m_picked) {
        m_picked = best;
        if (m_scene)
            m_scene->needRerender(UT_FRAME_SIDE);
    }
    face = best;
    return best != FP_NONE;
}

bool BaseFrame::resetPickedFrame()
{
    // Clearing the pick asks the scene for no redraw; the return value tells whether anything was
    // cleared.
    const bool was = m_picked != FP_NONE;
    m_picked = FP_NONE;
    return was;
}

std::vector<Vector3> BaseFrame::frameVertices() const
{
    const float w = m_size.x / 2, d = m_size.y / 2, h = m_size.z;
    return {{-w, d, 0}, {w, d, 0}, {w, -d, 0}, {-w, -d, 0}, {-w, d, h}, {w, d, h}, {w, -d, h}, {-w, -d, h}};
}

} // namespace graph

/*
 * DrawGlTest builds on the scene reset with shaders, distinct test colours and an ambient-only
 * light. It then sets orthographic top or side views, records each view the way the picks read it,
 * and reads frames back for checks by pixel, colour or count. GlStateSnapshot turns a set of
 * OpenGL values into one string, so a test can compare the state before and after a draw.
 * BrokenShaders swaps in a fragment shader that cannot compile for as long as it lives. SetUp must
 * run before any helper, and TearDown puts back the five model colours SetUp saved.
 */
#pragma once

// Drawing tests of the scene objects: orthographic views whose pixels map
// onto scene coordinates by a known scale, a flat light under which a face
// shows its material colour unchanged, pixels read back, and a snapshot of
// the OpenGL state a draw must leave as it found it.

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "ColorManager.h"
#include "GraphTestObjects.h"
#include "ShaderManager.h"

namespace graphtest {

// One RGBA pixel held as ints from 0 to 255, so channel differences can go negative when compared.
struct Pixel {
    int r = 0, g = 0, b = 0, a = 0;
};

inline std::ostream& operator<<(std::ostream& os, const Pixel& p)
{
    return os << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

// Maps a 0 to 1 channel to the nearest byte, for example 0.2 * 255 = 51 and 0.8 * 255 = 204.
inline int toByte(float c) { return static_cast<int>(std::lround(c * 255.0f)); }

// Alpha is not compared; each of r, g and b may be off by up to tolerance bytes, 3 by default.
inline bool sameRgb(const Pixel& p, const graph::Color& c, int tolerance = 3)
{
    return std::abs(p.r - toByte(c.r)) <= tolerance && std::abs(p.g - toByte(c.g)) <= tolerance &&
           std::abs(p.b - toByte(c.b)) <= tolerance;
}

// Only a pixel with all four channels zero counts as empty, which is what clear leaves behind.
inline bool isEmpty(const Pixel& p) { return p.r == 0 && p.g == 0 && p.b == 0 && p.a == 0; }

// What a draw must give back: stack depths, the enabled switches, depth mask,
// blending, polygon mode, line width, current colour and the bound program.
struct GlStateSnapshot {
    GLint modelviewDepth = 0, projectionDepth = 0, attribDepth = 0, matrixMode = 0, program = 0;
    GLint blendSrc = 0, blendDst = 0, stencilFunc = 0, polygonMode[2] = {0, 0}, texture1D = 0, activeTexture = 0;
    GLboolean lighting = 0, depthTest = 0, blend = 0, stencilTest = 0, cullFace = 0, offsetFill = 0, depthMask = 0;
    GLfloat lineWidth = 0, color[4] = {0, 0, 0, 0}, modelview[16] = {};

    // Reads each value from whatever context is current at the call; polygonMode receives two
    // values, for front and back faces.
    static GlStateSnapshot take()
    {
        GlStateSnapshot s;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &s.modelviewDepth);
        glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &s.projectionDepth);
        glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &s.attribDepth);
        glGetIntegerv(GL_MATRIX_MODE, &s.matrixMode);
        glGetIntegerv(GL_CURRENT_PROGRAM, &s.program);
        glGetIntegerv(GL_BLEND_SRC, &s.blendSrc);
        glGetIntegerv(GL_BLEND_DST, &s.blendDst);
        glGetIntegerv(GL_STENCIL_FUNC, &s.stencilFunc);
        glGetIntegerv(GL_POLYGON_MODE, s.polygonMode);
        glGetIntegerv(GL_TEXTURE_BINDING_1D, &s.texture1D);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &s.activeTexture);
        s.lighting = glIsEnabled(GL_LIGHTING);
        s.depthTest = glIsEnabled(GL_DEPTH_TEST);
        s.blend = glIsEnabled(GL_BLEND);
        s.stencilTest = glIsEnabled(GL_STENCIL_TEST);
        s.cullFace = glIsEnabled(GL_CULL_FACE);
        s.offsetFill = glIsEnabled(GL_POLYGON_OFFSET_FILL);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &s.depthMask);
        glGetFloatv(GL_LINE_WIDTH, &s.lineWidth);
        glGetFloatv(GL_CURRENT_COLOR, s.color);
        glGetFloatv(GL_MODELVIEW_MATRIX, s.modelview);
        return s;
    }

    // Puts every field into one line of text, ending with the 16 modelview values, so a failing
    // comparison prints which values differ.
    std::string describe() const
    {
        std::ostringstream os;
        os << "stacks " << modelviewDepth << "/" << projectionDepth << "/" << attribDepth << " mode " << matrixMode
           << " program " << program << " blend " << int(blend) << " " << blendSrc << " " << blendDst << " stencil "
           << int(stencilTest) << " " << stencilFunc << " lighting " << int(lighting) << " depth " << int(depthTest)
           << " mask " << int(depthMask) << " cull " << int(cullFace) << " offset " << int(offsetFill)
           << " polygon " << polygonMode[0] << "," << polygonMode[1] << " line " << lineWidth << " colour "
           << color[0] << "," << color[1] << "," << color[2] << "," << color[3] << " texture " << texture1D << "@"
           << activeTexture;
        for (float v : modelview) os << " " << v;
        return os.str();
    }

    // Equality goes through describe, so two snapshots match exactly when their texts match,
    // floats included as printed.
    bool operator==(const GlStateSnapshot& o) const { return describe() == o.describe(); }
};

// A 64 x 64 view in the shared context, the scene reset, the shaders built,
// and picked and hovered colours that differ from each other.
class DrawGlTest : public SceneGlTest {
protected:
    static constexpr int kSize = 64;

    // Shaders are built once and kept for later tests. The defaults are saved before the picked,
    // hover and outline colours are overwritten, in the index order TearDown reads them back.
    void SetUp() override
    {
        SceneGlTest::SetUp();
        shaders = graph::Singleton<graph::ShaderManager>::instance();
        if (!shaders->isInitialized()) {
            ASSERT_TRUE(shaders->initialize());
        }
        colors = graph::Singleton<graph::ColorManager>::instance();
        saved = {colors->getModelColor(graph::ET_DEFAULT), colors->getPickedModelColor(graph::ET_DEFAULT),
                 colors->getModelHoverColor(graph::ET_DEFAULT), colors->getPickedModelHoverColor(graph::ET_DEFAULT),
                 colors->getModelOutlineColor()};
        colors->setPickedModelColor(graph::ET_DEFAULT, kPicked);
        colors->setModelHoverColor(graph::ET_DEFAULT, kHover);
        colors->setPickedModelHoverColor(graph::ET_DEFAULT, kPickedHover);
        colors->setModelOutlineColor(kOutline);
        colors->setModelCurrentHeightColor(graph::FLOAT_MIN, graph::Color(0.7f, 0, 0, 1));
        scene()->setHighlightType(graph::HT_ALL);
        scene()->setClipHeight(graph::FLOAT_MIN);
        scene()->showVisualSlice(false);
        // The light and the cleared buffers give each test a black, empty frame to start from.
        flatLight();
        clear();
    }

    void TearDown() override
    {
        colors->setModelColor(graph::ET_DEFAULT, saved[0]);
        colors->setPickedModelColor(graph::ET_DEFAULT, saved[1]);
        colors->setModelHoverColor(graph::ET_DEFAULT, saved[2]);
        colors->setPickedModelHoverColor(graph::ET_DEFAULT, saved[3]);
        colors->setModelOutlineColor(saved[4]);
        SceneGlTest::TearDown();
    }

    // Ambient light only: a lit face shows its material's ambient colour.
    static void flatLight()
    {
        // Diffuse, specular and the global ambient are all zero, so the light's white ambient is
        // the only term. A position w of 0 makes the light a direction along +z, which matters
        // only to the zeroed terms.
        const float one[4] = {1, 1, 1, 1}, none[4] = {0, 0, 0, 1}, direction[4] = {0, 0, 1, 0};
        glLightfv(GL_LIGHT0, GL_AMBIENT, one);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, none);
        glLightfv(GL_LIGHT0, GL_SPECULAR, none);
        glLightfv(GL_LIGHT0, GL_POSITION, direction);
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
        glEnable(GL_LIGHT0);
    }

    static void clear()
    {
        // Clears to transparent black, so isEmpty and countDrawn see untouched pixels as zero in
        // every channel.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }

    // Looking down: pixel (x, y) covers scene x, y in [-h, h] at 2h / 64 per pixel.
    void topView(float h)
    {
        // With the 64-pixel viewport and h = 8, each pixel spans 16 / 64 = 0.25 mm, so pixel 32
        // starts at scene 0 and pixel 61 at 7.25 mm.
        ortho(-h, h, -h, h);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        readView();
    }

    // Looking along +y: pixel x is scene x over [-h, h], pixel y scene z over
    // [z0, z0 + 2h].
    void sideView(float h, float z0)
    {
        ortho(-h, h, z0, z0 + 2 * h);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // This column-major matrix maps scene (x, y, z) to eye (x, z, -y), so the eye looks along
        // scene +y with z upward.
        const float toSide[16] = {1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1};
        glMultMatrixf(toSide);
        readView();
    }

    static void ortho(float left, float right, float bottom, float top)
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Near and far of -100 and 100 keep eye depths from -100 to 100 inside the view.
        glOrtho(left, right, bottom, top, -100, 100);
    }

    // The view as the picks take it: view matrix, projection and viewport.
    void readView()
    {
        // Must run after the matrices are set, because it copies whatever is current.
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
        double mv[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, mv);
        // OpenGL returns the modelview matrix in column-major order; reading mv[c * 4 + r]
        // transposes it into view[r][c].
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) view[r][c] = static_cast<float>(mv[c * 4 + r]);
    }

    std::vector<unsigned char> frame() const
    {
        // glFinish makes every queued draw reach the framebuffer before the pixels are read.
        glFinish();
        return gl->readPixels();
    }

    Pixel pixel(int x, int y) const { return pixelOf(frame(), x, y); }

    static Pixel pixelOf(const std::vector<unsigned char>& px, int x, int y)
    {
        // Rows hold kSize RGBA pixels of 4 bytes each, so pixel (32, 32) starts at byte 4 * (32 *
        // 64 + 32) = 8320.
        const size_t i = 4 * (static_cast<size_t>(y) * kSize + x);
        return {px[i], px[i + 1], px[i + 2], px[i + 3]};
    }

    static int countDrawn(const std::vector<unsigned char>& px)
    {
        int n = 0;
        // A pixel counts as drawn when any channel, alpha included, is nonzero.
        for (size_t i = 0; i < px.size(); i += 4) n += (px[i] | px[i + 1] | px[i + 2] | px[i + 3]) != 0;
        return n;
    }

    static int countRgb(const std::vector<unsigned char>& px, const graph::Color& c, int tolerance = 3)
    {
        int n = 0;
        // Alpha plays no part here, so a pixel cleared to black matches a black colour.
        for (size_t i = 0; i < px.size(); i += 4)
            n += sameRgb({px[i], px[i + 1], px[i + 2], px[i + 3]}, c, tolerance);
        return n;
    }

    void save(const std::string& name) const
    {
        glFinish();
        gl->saveScreen(name);
    }

    // The shader programs fail to build until the guard goes; the objects
    // then draw with the fixed-function pipeline.
    struct BrokenShaders {
        // The constructor keeps the current fragment source, puts in one that cannot compile and
        // rebuilds. Standard output is captured and dropped during the rebuild, so the build
        // errors stay out of the test log.
        explicit BrokenShaders(graph::ShaderManager* s) : shaders(s), source(graph::ShaderManager::modelFragmentShader)
        {
            graph::ShaderManager::modelFragmentShader = "#version 120\nvoid main() { gl_FragColor = nothing; }\n";
            testing::internal::CaptureStdout();
            shaders->initialize();
            testing::internal::GetCapturedStdout();
        }
        // The destructor restores the saved source and rebuilds, so programs built afterwards use
        // the working shader again.
        ~BrokenShaders()
        {
            graph::ShaderManager::modelFragmentShader = source;
            shaders->initialize();
        }
        graph::ShaderManager* shaders;
        QString source;
    };

    // The picked, hover and picked-hover colours each put 0.6 in a different channel and 0.2 in
    // the others, so every state shows its own dominant channel.
    const graph::Color kPicked{0.2f, 0.6f, 0.2f, 1.0f};
    const graph::Color kHover{0.6f, 0.2f, 0.2f, 1.0f};
    const graph::Color kPickedHover{0.2f, 0.2f, 0.6f, 1.0f};
    const graph::Color kOutline{1.0f, 1.0f, 0.0f, 1.0f};

    graph::ShaderManager* shaders = nullptr;
    graph::ColorManager* colors = nullptr;
    std::vector<graph::Color> saved;
    zqmesh::Matrix4 view = zqmesh::Matrix4::identity;
    double projection[16] = {};
    // This matches kSize until readView overwrites it with the real viewport.
    int viewport[4] = {0, 0, kSize, kSize};
};

} // namespace graphtest

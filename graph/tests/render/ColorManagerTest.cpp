/*
 * Checks ColorManager's built-in colours and its gradual-layer texture against fixed expected
 * values. The first two tests need no GL context; they call the per-extruder and single-value
 * getters through member-function pointers, so one table drives many accessors. The GL tests run
 * in a testkit::GlTest context and read the one-dimensional gradual texture back with texels().
 * They check its contents, that the caller's own 1D binding survives an upload, and that layers
 * set while no context is current are stored at once but reach the texture only after
 * uploadGradualTexture.
 */
#include <vector>

#include <QOpenGLContext>
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "ColorManager.h"
#include "GlTestContext.h"
#include "GraphSingleton.h"

namespace {

using graph::Color;
using graph::ColorManager;
using graph::ExtruderType;

TEST(ColorManager, Defaults)
{
    const ColorManager colors;
    using Getter = const Color& (ColorManager::*)(const ExtruderType&) const;
    struct PerType {
        const char* name;
        Getter get;
        Color others, first;
    };
    // Each row gives the colour a fresh manager returns for ET_DEFAULT and ET_SECOND ("others")
    // and the separate value it returns for ET_FIRST.
    const PerType perType[] = {
        {"model", &ColorManager::getModelColor, {0.5f, 0.5f, 0.5f, 1}, {0.4f, 0.4f, 0.7f, 1}},
        {"picked model", &ColorManager::getPickedModelColor, {0.6f, 0.6f, 0.7f, 1}, {0.5f, 0.5f, 0.8f, 1}},
        {"model hover", &ColorManager::getModelHoverColor, {0.7f, 0.7f, 0.8f, 1}, {0.6f, 0.6f, 0.9f, 1}},
        {"picked hover", &ColorManager::getPickedModelHoverColor, {0.7f, 0.7f, 0.8f, 1}, {0.6f, 0.6f, 0.9f, 1}},
        {"gcode model", &ColorManager::getGcodeModelColor, {0.4f, 0.4f, 0.5f, 1}, {0.4f, 0.4f, 0.7f, 1}},
        {"gcode support", &ColorManager::getGcodeSupportColor, {0.25f, 0.25f, 0.67f, 1}, {0.25f, 0.4f, 0.05f, 1}},
    };
    for (const PerType& c : perType) {
        // SCOPED_TRACE attaches the row name to any failure from the three checks below, because
        // they share one loop.
        SCOPED_TRACE(c.name);
        EXPECT_EQ((colors.*c.get)(graph::ET_DEFAULT), c.others);
        EXPECT_EQ((colors.*c.get)(graph::ET_SECOND), c.others);
        EXPECT_EQ((colors.*c.get)(graph::ET_FIRST), c.first);
    }

    using Single = const Color& (ColorManager::*)() const;
    struct One {
        const char* name;
        Single get;
        Color value;
    };
    const One single[] = {
        {"outline", &ColorManager::getModelOutlineColor, {1, 1, 1, 1}},
        {"steep", &ColorManager::getSteepSurfaceColor, {1, 0, 0, 1}},
        {"touch floor", &ColorManager::getTouchFloorSurfaceColor, {0, 0, 1, 1}},
        {"error", &ColorManager::getModelErrorColor, {1, 0, 0, 1}},
        {"cut plane", &ColorManager::getCutPlaneColor, {0.4f, 0, 0, 0.5f}},
        {"cut plane picked", &ColorManager::getCutPlanePickedColor, {0.75f, 0, 0, 0.5f}},
        {"support", &ColorManager::getSupportColor, {0, 0.7f, 0, 1}},
        {"picked support", &ColorManager::getPickedSupportColor, {0, 1, 1, 1}},
        {"support hover", &ColorManager::getSupportHoverColor, {0, 0.7f, 0.7f, 1}},
        {"picked support hover", &ColorManager::getPickedSupportHoverColor, {0, 1, 1, 1}},
        {"support preview", &ColorManager::getSupportPreviewColor, {0, 0.7f, 0, 1}},
        {"support preview error", &ColorManager::getSupportPreviewErrorColor, {1, 0, 0, 1}},
        {"current for support", &ColorManager::modelCurrentColorForSupport, {1, 1, 1, 1}},
    };
    // The name is streamed after the check so a failing accessor can be identified in the table.
    for (const One& c : single) EXPECT_EQ((colors.*c.get)(), c.value) << c.name;
    EXPECT_EQ(colors.getSupportBackAlpha(), 0.2f);
    EXPECT_EQ(colors.getRotationBallRadius(), 0.5f);

    // height starts at 0, so reading FLOAT_MIN afterwards shows that modelCurrentHeightColor wrote
    // through its out-parameter.
    float height = 0;
    Color band;
    colors.modelCurrentHeightColor(height, band);
    EXPECT_EQ(height, graph::FLOAT_MIN);
    EXPECT_EQ(band, Color(0.7f, 0, 0, 1));
    // A fresh manager holds no texture id and no layers.
    EXPECT_EQ(colors.gradualTexture(), 0u);
    EXPECT_TRUE(colors.gradualLayers().empty());
}

TEST(ColorManager, ExtruderOneHasItsOwnSlot)
{
    ColorManager colors;
    const Color green(0, 1, 0, 1);
    // After setting ET_SECOND, both ET_DEFAULT and the out-of-range type 7 return green while
    // ET_FIRST keeps its default, so every type other than ET_FIRST is expected to share one slot.
    colors.setModelColor(graph::ET_SECOND, green);
    EXPECT_EQ(colors.getModelColor(graph::ET_DEFAULT), green);
    EXPECT_EQ(colors.getModelColor(static_cast<ExtruderType>(7)), green);
    EXPECT_EQ(colors.getModelColor(graph::ET_FIRST), Color(0.4f, 0.4f, 0.7f, 1));

    // The gcode support colour works the same way: setting ET_FIRST leaves the shared slot at its
    // default.
    colors.setGcodeSupportColor(graph::ET_FIRST, green);
    EXPECT_EQ(colors.getGcodeSupportColor(graph::ET_FIRST), green);
    EXPECT_EQ(colors.getGcodeSupportColor(graph::ET_SECOND), Color(0.25f, 0.25f, 0.67f, 1));
}

// The texels of a one-dimensional texture, four floats each.
std::vector<float> texels(GLuint texture)
{
    GLint previous = 0;
    // The current 1D binding is saved first and restored before returning, so reading a texture
    // does not disturb the binding that LayersBecomeTexels checks.
    glGetIntegerv(GL_TEXTURE_BINDING_1D, &previous);
    glBindTexture(GL_TEXTURE_1D, texture);
    GLint width = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_1D, 0, GL_TEXTURE_WIDTH, &width);
    // A failed width query leaves -1, which std::max clamps to 0, giving an empty vector; a width
    // of 2 gives 8 floats.
    std::vector<float> out(static_cast<size_t>(std::max(width, 0)) * 4);
    if (width > 0)
        glGetTexImage(GL_TEXTURE_1D, 0, GL_RGBA, GL_FLOAT, out.data());
    glBindTexture(GL_TEXTURE_1D, static_cast<GLuint>(previous));
    return out;
}

using ColorManagerGl = testkit::GlTest;

TEST_F(ColorManagerGl, LayersBecomeTexels)
{
    ColorManager colors;
    // Whatever the caller had bound stays bound and untouched.
    GLuint other = 0;
    glGenTextures(1, &other);
    // A one-texel red texture is bound first, so the test can show that setModelGradualColors
    // neither rebinds nor overwrites it.
    glBindTexture(GL_TEXTURE_1D, other);
    const float red[4] = {1, 0, 0, 1};
    glTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA, 1, 0, GL_RGBA, GL_FLOAT, red);

    // Each pair becomes one texel, with the first value in red, the second in alpha, and green and
    // blue at zero, so two pairs give the eight floats below.
    colors.setModelGradualColors({{0.25f, 1.0f}, {0.75f, 0.5f}});
    ASSERT_NE(colors.gradualTexture(), 0u);
    EXPECT_TRUE(glIsTexture(colors.gradualTexture()));
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_1D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), other);

    const std::vector<float> expected = {0.25f, 0, 0, 1, 0.75f, 0, 0, 0.5f};
    const std::vector<float> got = texels(colors.gradualTexture());
    ASSERT_EQ(got.size(), expected.size());
    // The 1/255 tolerance allows for the texture being stored with 8 bits per channel.
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1.0f / 255) << i;
    EXPECT_EQ(texels(other), std::vector<float>(red, red + 4));

    // An empty layer list keeps the same texture id but shrinks it to width 0, so texels() returns
    // nothing.
    colors.setModelGradualColors({});
    EXPECT_TRUE(texels(colors.gradualTexture()).empty());
    GLint width = -1;
    glBindTexture(GL_TEXTURE_1D, colors.gradualTexture());
    glGetTexLevelParameteriv(GL_TEXTURE_1D, 0, GL_TEXTURE_WIDTH, &width);
    EXPECT_EQ(width, 0);

    colors.deleteGradualTexture();
    glDeleteTextures(1, &other);
}

TEST_F(ColorManagerGl, LayersSetWithoutContextWaitForOne)
{
    ColorManager colors;
    colors.setModelGradualColors({{0.5f, 1.0f}});
    const GLuint texture = colors.gradualTexture();
    // With no context current, the three new layers are stored right away, but the texture read
    // after makeCurrent still holds the one texel from before.
    gl->doneCurrent();
    colors.setModelGradualColors({{0.1f, 0.2f}, {0.3f, 0.4f}, {0.5f, 0.6f}});
    EXPECT_EQ(colors.gradualLayers().size(), 3u);
    ASSERT_TRUE(gl->makeCurrent());
    EXPECT_EQ(texels(texture).size(), 4u);
    // uploadGradualTexture writes the pending layers: 3 texels make 12 floats, and the third pair
    // (0.5, 0.6) lands at index 8 (red) and index 11 (alpha).
    EXPECT_TRUE(colors.uploadGradualTexture());
    const std::vector<float> got = texels(colors.gradualTexture());
    ASSERT_EQ(got.size(), 12u);
    EXPECT_NEAR(got[8], 0.5f, 1.0f / 255);
    EXPECT_NEAR(got[11], 0.6f, 1.0f / 255);
    colors.deleteGradualTexture();
}

} // namespace

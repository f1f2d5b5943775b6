#pragma once

// The whole scene in a 640 x 480 view: initialized for a build volume, the
// view reset, the levels emptied, the light made flat so that colours can be
// computed (a lit face shows 1.2 times its material colour: the light's
// ambient 1 plus the scene's light-model ambient 0.2).

#include <QOpenGLContext>
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseFrame.h"
#include "Camera.h"
#include "ColorManager.h"
#include "DataCache.h"
#include "Frustum.h"
#include "GraphDrawTest.h"
#include "Light.h"

namespace graphtest {

class SceneViewTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    void SetUp() override
    {
        gl = std::make_unique<testkit::GlTestContext>(kWidth, kHeight);
        ASSERT_TRUE(gl->isValid()) << gl->error().toStdString();
        graph::ShaderManager* shaders = graph::Singleton<graph::ShaderManager>::instance();
        if (!shaders->isInitialized()) {
            ASSERT_TRUE(shaders->initialize());
        }
        s = scene();
        s->setRenderMode(graph::RENDER_MODEL, true);
        s->resetScaffold({graph::ScaffoldInfo()});
        s->clearModel();
        s->clearGcodeModel();
        s->setPreviewSupport(nullptr);
        s->setPreviewHole(nullptr);
        s->setPreviewScaffoldPlane(nullptr);
        s->setPreviewScaffoldSupport(nullptr);
        s->setClipHeight(graph::FLOAT_MIN);
        s->setGradualColorFlag(false);
        s->setSupportSphere(false);
        s->showOutline(false);
        s->setHighlightType(graph::HT_ALL);
        graph::Singleton<graph::DataCache>::instance()->clearUnattachedSupport();
        picks()->reset();
        s->initialize(kVolume);
        s->addFrame(new graph::BaseFrame(kVolume, s));
        s->setProjectionMode(graph::PROJ_PERSPECTIVE);
        s->setViewPort(0, 0, kWidth, kHeight);
        // The fit maps the frame onto the window whatever zoom and pan an
        // earlier test left.
        s->setView(graph::VM_DEFAULT);
        flatLight();
    }

    void TearDown() override
    {
        s->setRenderMode(graph::RENDER_MODEL, true);
        s->resetScaffold({graph::ScaffoldInfo()});
        s->clearGcodeModel();
        gl.reset();
    }

    void flatLight()
    {
        graph::Light* light = s->light();
        light->setAmbient(graph::Color(1, 1, 1, 1));
        light->setDiffuse(graph::Color(0, 0, 0, 1));
        light->setSpecular(graph::Color(0, 0, 0, 1));
    }

    std::vector<unsigned char> frame() const
    {
        glFinish();
        return gl->readPixels();
    }

    Pixel pixelOf(const std::vector<unsigned char>& px, int x, int y) const
    {
        const size_t i = 4 * (static_cast<size_t>(y) * kWidth + x);
        return {px[i], px[i + 1], px[i + 2], px[i + 3]};
    }

    std::vector<float> depths() const
    {
        std::vector<float> d(static_cast<size_t>(kWidth) * kHeight);
        glFinish();
        glReadPixels(0, 0, kWidth, kHeight, GL_DEPTH_COMPONENT, GL_FLOAT, d.data());
        return d;
    }

    void save(const std::string& name) const
    {
        glFinish();
        gl->saveScreen(name);
    }

    static const zqmesh::Vector3 kVolume;
    std::unique_ptr<testkit::GlTestContext> gl;
    graph::Scene* s = nullptr;
};

inline const zqmesh::Vector3 SceneViewTest::kVolume{100.0f, 80.0f, 120.0f};

} // namespace graphtest

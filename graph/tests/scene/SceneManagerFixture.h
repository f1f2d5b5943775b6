#pragma once

// The scene, material and edit managers as the application makes them (from
// the factory, the scene manager initialised with the build volume), over the
// whole scene in the 640 x 480 view, with empty histories and selection.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CommandManager.h"
#include "EditManager.h"
#include "GraphFactory.h"
#include "GraphTestObjects.h"
#include "MaterialManager.h"
#include "SceneManager.h"
#include "SceneViewFixture.h"

namespace scenemanagertest {

using graph::ModelPtr;
using graph::ModelPtrs;
using graphtest::picks;
using zqmesh::Vector2;
using zqmesh::Vector3;

inline graph::CommandManager* commands()
{
    return graph::Singleton<graph::CommandManager>::instance();
}

class ManagerFixture : public graphtest::SceneViewTest {
protected:
    void SetUp() override
    {
        graphtest::SceneViewTest::SetUp();
        if (HasFatalFailure())
            return;
        commands()->clearAllCommand();
        picks()->reset();
        picks()->setPickMode(graph::PICK_SINGLE);
        graph::GraphFactory factory;
        sm.reset(factory.createSceneManager());
        mm.reset(factory.createMaterialManager());
        em.reset(factory.createEditManager());
        testing::internal::CaptureStdout();
        sm->initialize(kVolume.x, kVolume.y, kVolume.z);
        initOutput = testing::internal::GetCapturedStdout();
        sm->setViewport(0, 0, kWidth, kHeight);
        flatLight();
        s->needRerender(graph::UT_NONE);
    }

    void TearDown() override
    {
        if (sm)
            sm->setRenderMode(graph::RENDER_MODEL, true);
        commands()->clearAllCommand();
        picks()->reset();
        s->setCutPlane(nullptr);
        em.reset();
        mm.reset();
        sm.reset();
        graphtest::SceneViewTest::TearDown();
    }

    // A 10 mm cube put into the top level through the edit manager, its
    // bottom centre at (x, y, z).
    ModelPtr addCube(float x, float y, float z = 0.0f, const std::string& name = "cube")
    {
        ModelPtr cube = graphtest::cubeModel(name);
        cube->translate(Vector3(x, y, z), true);
        em->addModel({cube}, graph::ET_DEFAULT, false);
        return cube;
    }

    // The window point over a scene point, as drawn.
    Vector2 at(const Vector3& scenePoint) const
    {
        const Vector3 w = s->sceneToViewport(scenePoint);
        return Vector2(w.x, w.y);
    }
    int ix(const Vector2& p) const { return static_cast<int>(std::lround(p.x)); }
    int iy(const Vector2& p) const { return static_cast<int>(std::lround(p.y)); }

    std::unique_ptr<graph::SceneManager> sm;
    std::unique_ptr<graph::MaterialManager> mm;
    std::unique_ptr<graph::EditManager> em;
    std::string initOutput;
};

} // namespace scenemanagertest

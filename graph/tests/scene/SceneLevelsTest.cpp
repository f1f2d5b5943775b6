#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "GraphTestObjects.h"
#include "PublicFunc.h"
#include "ScaffoldPlane.h"
#include "ScaffoldSupport.h"

namespace {

using graph::ModelPtr;
using graph::ModelPtrs;
using graph::ScaffoldInfo;
using graph::ScaffoldPlane;
using graph::ScaffoldSupport;
using graphtest::scene;
using zqmesh::Vector3;

std::shared_ptr<ScaffoldSupport> column(float x)
{
    auto c = std::make_shared<ScaffoldSupport>();
    c->setSupportParam(graph::ScaffoldSupportParam());
    c->setPosition(Vector3(x, 0, 0));
    return c;
}

// A level at `height` with a plate, two columns and one model.
ScaffoldInfo level(float height)
{
    ScaffoldInfo info;
    info.height = height;
    info.plane = std::make_shared<ScaffoldPlane>(100, 80);
    info.plane->setPlaneParam({height, 1, graph::ScaffoldPlaneParam::SOLID, 1});
    info.supports = {column(-20), column(20)};
    info.models = {graphtest::cubeModel()};
    return info;
}

// Whether every part of the level reports to the scene at the level's height.
void expectAdopted(const ScaffoldInfo& info, bool adopted)
{
    std::vector<ModelPtr> parts(info.models.begin(), info.models.end());
    if (info.plane)
        parts.push_back(info.plane);
    parts.insert(parts.end(), info.supports.begin(), info.supports.end());
    for (const ModelPtr& part : parts) {
        EXPECT_EQ(part->scene(), adopted ? scene() : nullptr);
        if (adopted) {
            EXPECT_EQ(part->baseHeight(), info.height);
        }
    }
}

class SceneLevelsGl : public graphtest::SceneGlTest {
protected:
    void SetUp() override
    {
        graphtest::SceneGlTest::SetUp();
        scene()->resetScaffold({ScaffoldInfo()});
    }
    void TearDown() override
    {
        scene()->resetScaffold({ScaffoldInfo()});
        graphtest::SceneGlTest::TearDown();
    }
};

TEST_F(SceneLevelsGl, AddAndRemoveLevels)
{
    const ScaffoldInfo second = level(30);
    scene()->addScaffold(second, 99); // past the end: on top
    ASSERT_EQ(scene()->scaffolds().size(), 2u);
    EXPECT_EQ(scene()->topScaffoldHeight(), 30.0f);
    expectAdopted(scene()->scaffolds().back(), true);
    EXPECT_EQ(scene()->scaffoldPlane(), second.plane);
    EXPECT_EQ(scene()->scaffordSupports(), second.supports);
    const ModelPtrs parts = scene()->getScaffoldModels();
    EXPECT_EQ(parts, (ModelPtrs{second.plane, second.supports[0], second.supports[1]}));
    EXPECT_EQ(scene()->getModel(true), second.models);

    // Inserted below the top.
    const ScaffoldInfo middle = level(15);
    scene()->addScaffold(middle, 1);
    ASSERT_EQ(scene()->scaffolds().size(), 3u);
    EXPECT_EQ(scene()->scaffolds()[1].height, 15.0f);
    EXPECT_EQ(scene()->topScaffoldHeight(), 30.0f);
    EXPECT_EQ(scene()->getScaffoldModels().size(), 6u);

    struct Case {
        int index;
        size_t levelsAfter;
        float removedHeight;
        float topAfter;
    };
    // Three levels 0, 15, 30.
    const Case cases[] = {
        {5, 2, 30, 15},  // out of range: the top level
        {0, 1, 0, 15},   // the bottom level by index
        {-1, 1, 15, 0},  // the only level: an empty one of height 0 takes its place
        {0, 0, 0, 0},    // the only level by index: none remains
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        scene()->setDirty(false);
        const ScaffoldInfo removed = scene()->removeScaffold(c.index);
        EXPECT_EQ(scene()->scaffolds().size(), c.levelsAfter);
        EXPECT_EQ(removed.height, c.removedHeight);
        EXPECT_EQ(scene()->topScaffoldHeight(), c.topAfter);
        EXPECT_TRUE(scene()->isDirty());
        // What the level held no longer reports to the scene.
        expectAdopted(removed, false);
    }

    // No level left: the top-level operations give empty answers or make a level.
    EXPECT_TRUE(scene()->scaffordSupports().empty());
    EXPECT_FALSE(scene()->scaffoldPlane());
    EXPECT_FALSE(scene()->setScaffoldPlane(std::make_shared<ScaffoldPlane>(10, 10)));
    scene()->clearScaffoldSupport();
    auto lone = column(0);
    scene()->addScaffoldSupport(lone);
    ASSERT_EQ(scene()->scaffolds().size(), 1u);
    EXPECT_EQ(scene()->topScaffoldHeight(), 0.0f);
    EXPECT_EQ(lone->scene(), scene());
    scene()->removeScaffoldSupport(column(3)); // not there: nothing
    EXPECT_EQ(scene()->scaffordSupports().size(), 1u);
    scene()->removeScaffoldSupport(lone);
    EXPECT_EQ(lone->scene(), nullptr);
    EXPECT_TRUE(scene()->scaffordSupports().empty());
}

TEST_F(SceneLevelsGl, ResetClearAndPlates)
{
    ScaffoldInfo bottom = level(0), top = level(25);
    graph::SupportPtr parent = graphtest::attachSupport(bottom.models[0], {{0, 0, 5}, {0, 0, 0}});
    graph::SupportPtr child = graphtest::makeSupport({{1, 0, 5}, {1, 0, 0}});
    graph::SupportPtr grandchild = graphtest::makeSupport({{2, 0, 5}, {2, 0, 0}});
    parent->addChild(child);
    child->addChild(grandchild);

    scene()->showOutline(true);
    scene()->resetScaffold({bottom, top});
    ASSERT_EQ(scene()->scaffolds().size(), 2u);
    expectAdopted(bottom, true);
    expectAdopted(top, true);
    auto mesh = graph::PublicFunc::modelToMeshModel(top.models[0]);
    EXPECT_EQ(mesh->displayMode(), graph::DISPLAY_OUTLINE);
    scene()->showOutline(false);
    EXPECT_EQ(scene()->getModel(false).size(), 2u);

    // A plate replaced: the new one stands at the level's height, the old one leaves.
    auto plate = std::make_shared<ScaffoldPlane>(100, 80);
    EXPECT_EQ(scene()->setScaffoldPlane(plate), top.plane);
    EXPECT_EQ(plate->scene(), scene());
    EXPECT_EQ(plate->baseHeight(), 25.0f);
    EXPECT_EQ(top.plane->scene(), nullptr);

    // Reset with the scene's own list keeps it.
    scene()->resetScaffold(scene()->scaffolds());
    EXPECT_EQ(scene()->scaffolds().size(), 2u);

    // Clearing empties the support nests and leaves no level.
    scene()->clearScaffolds();
    EXPECT_TRUE(scene()->scaffolds().empty());
    EXPECT_TRUE(bottom.models[0]->supports().empty());
    EXPECT_TRUE(parent->children().empty());
    EXPECT_TRUE(child->children().empty());
    EXPECT_FALSE(child->isAttached());
    expectAdopted(bottom, false);
    EXPECT_EQ(plate->scene(), nullptr);
    for (const auto& c : top.supports) EXPECT_EQ(c->scene(), nullptr);
    EXPECT_TRUE(scene()->scaffordSupports().empty());
    EXPECT_TRUE(scene()->getScaffoldModels().empty());
    // A model added now gets a level of height 0 first.
    auto cube = graphtest::cubeModel();
    scene()->addModel(cube);
    ASSERT_EQ(scene()->scaffolds().size(), 1u);
    EXPECT_EQ(cube->baseHeight(), 0.0f);

    // A column added to a given level takes its height; removed, it stops reporting.
    ScaffoldInfo& only = scene()->scaffolds().back();
    auto post = column(5);
    scene()->addScaffoldSupport(only, post);
    EXPECT_EQ(post->scene(), scene());
    post->aabb(); // a box already stale asks for nothing more
    scene()->needRerender(graph::UT_NONE);
    post->setPosition(Vector3(6, 0, 0));
    EXPECT_EQ(scene()->updateType(), graph::UT_SCAFFOLD_SUPPORT);
    scene()->clearScaffoldSupport();
    EXPECT_EQ(post->scene(), nullptr);
    post->aabb();
    scene()->needRerender(graph::UT_NONE);
    post->setPosition(Vector3(7, 0, 0));
    EXPECT_EQ(scene()->updateType(), graph::UT_NONE);
}

TEST_F(SceneLevelsGl, PreviewPlateAndColumn)
{
    auto plate = std::make_shared<ScaffoldPlane>(100, 80);
    auto post = column(0);
    scene()->setPreviewScaffoldPlane(plate);
    scene()->setPreviewScaffoldSupport(post);
    EXPECT_EQ(scene()->previewScaffoldPlane(), plate);
    EXPECT_EQ(scene()->previewScaffoldSupport(), post);
    scene()->setPreviewScaffoldPlane(nullptr);
    scene()->setPreviewScaffoldSupport(nullptr);
    EXPECT_FALSE(scene()->previewScaffoldPlane());
    EXPECT_FALSE(scene()->previewScaffoldSupport());
}

} // namespace

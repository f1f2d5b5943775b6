// The manager factory and the scene manager's life, its guard before
// initialize, the shader fallback and the queries, on the real scene.
#include <cmath>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditManagerImpl.h"
#include "FailingAllocation.h"
#include "GcodeModel.h"
#include "MaterialManagerImpl.h"
#include "ModelManagerImpl.h"
#include "ProjectManagerImpl.h"
#include "ScaffoldInfoCommand.h"
#include "SceneManagerFixture.h"
#include "SceneManagerImpl.h"
#include "ShaderManager.h"

namespace {

using namespace scenemanagertest;
using graph::GraphFactory;

// Counts matches that may overlap, since each search resumes one character after the last match;
// "aaa" holds "aa" twice.
int countOf(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// ---- Factory ----

TEST(GraphFactory, MakesEveryManagerAndKeepsItOnDelete)
{
    GraphFactory factory;
    std::unique_ptr<graph::ModelManager> model(factory.createModelManager());
    std::unique_ptr<graph::SceneManager> sceneManager(factory.createSceneManager());
    std::unique_ptr<graph::EditManager> edit(factory.createEditManager());
    std::unique_ptr<graph::MaterialManager> material(factory.createMaterialManager());
    std::unique_ptr<graph::ProjectManager> project(factory.createProjectManager());
    // Each factory method returns the concrete manager class, checked with dynamic_cast.
    EXPECT_NE(dynamic_cast<graph::ModelManagerImpl*>(model.get()), nullptr);
    EXPECT_NE(dynamic_cast<graph::SceneManagerImpl*>(sceneManager.get()), nullptr);
    EXPECT_NE(dynamic_cast<graph::EditManagerImpl*>(edit.get()), nullptr);
    EXPECT_NE(dynamic_cast<graph::MaterialManagerImpl*>(material.get()), nullptr);
    EXPECT_NE(dynamic_cast<graph::ProjectManagerImpl*>(project.get()), nullptr);

    // Managers live until the process ends: handing one back frees nothing,
    // and it keeps answering.
    factory.deleteModelManager(model.get());
    factory.deleteSceneManager(sceneManager.get());
    factory.deleteEditManager(edit.get());
    factory.deleteMaterialManager(material.get());
    factory.deleteProjectManager(project.get());
    EXPECT_EQ(sceneManager->getScaffoldCount(), 1);
    // Starting every channel at -1 lets the alpha check show that getSupportColor wrote a value.
    float r = -1, g = -1, b = -1, a = -1;
    material->getSupportColor(r, g, b, a);
    EXPECT_GE(a, 0.0f);
    EXPECT_FALSE(model->getSupportedMeshExt().isEmpty());
}

TEST(GraphFactory, ReportsAFailedCreationAndThrowsItOn)
{
    struct Case {
        const char* message;
        std::function<void(GraphFactory&)> create;
    };
    // Each message is the exact text the factory prints for that manager, spelling included.
    const std::vector<Case> cases = {
        {"Exception When New ModelManagerImpl!", [](GraphFactory& f) { delete f.createModelManager(); }},
        {"Exception When New SceneManager!", [](GraphFactory& f) { delete f.createSceneManager(); }},
        {"Exception When New EditManager!", [](GraphFactory& f) { delete f.createEditManager(); }},
        {"Exception When New MaterialManager!", [](GraphFactory& f) { delete f.createMaterialManager(); }},
        {"Exception When New ProjectorManager!", [](GraphFactory& f) { delete f.createProjectManager(); }},
    };
    for (const Case& c : cases) {
        GraphFactory factory;
        bool thrown = false;
        testing::internal::CaptureStdout();
        try {
            // While failing is in scope, the creation is expected to end in std::bad_alloc, which
            // the catch records.
            graphtest::FailingAllocation failing;
            c.create(factory);
        } catch (const std::bad_alloc&) {
            thrown = true;
        }
        // Stdout is captured around the attempt, so the equality check below shows the factory
        // printed its message and nothing else.
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(thrown) << c.message;
        // As it stands, without a line end.
        EXPECT_EQ(out, c.message);
    }
}

// ---- Life ----

class SceneManagerLifeGl : public ManagerFixture {};

TEST_F(SceneManagerLifeGl, InitializePrintsItsLinesAndSetsTheDefaultView)
{
    // initOutput is the text the fixture captured while initializing.
    EXPECT_NE(initOutput.find("Begin Initialize Scene!\n"), std::string::npos) << initOutput;
    EXPECT_NE(initOutput.find("Success Initialize Scene!\n"), std::string::npos) << initOutput;
    EXPECT_LT(initOutput.find("Begin Initialize Scene!"), initOutput.find("Success Initialize Scene!"));

    s->setView(graph::VM_DEFAULT);
    const zqmesh::Matrix4 defaultView = s->getViewMatrix();
    s->setView(graph::VM_TOP);
    ASSERT_NE(s->getViewMatrix(), defaultView);
    // A second initialize must reset the view to the default one; its printed lines are captured
    // and dropped.
    testing::internal::CaptureStdout();
    sm->initialize(kVolume.x, kVolume.y, kVolume.z);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(s->getViewMatrix(), defaultView);
}

TEST_F(SceneManagerLifeGl, OperationsBeforeInitializeSayOneLineAndDoNothing)
{
    // A manager from a new factory that is never initialized. The checks below read the scene that
    // the fixture's initialized manager uses.
    std::unique_ptr<graph::SceneManager> fresh(GraphFactory().createSceneManager());
    addCube(0, 0);
    sm->setViewMode(graph::VM_FRONT);
    int viewport[4];
    s->getViewport(viewport);
    const zqmesh::Matrix4 view = s->getViewMatrix();
    const float zoom = s->scaleFactor();
    // A print-preview handle for the addGcodeModel case; the scene's g-code model must still be
    // null afterwards.
    const auto gcode = std::make_unique<graph::GcodeModel>("never.gcode", Vector3(5, 5, 5));

    struct Case {
        const char* name;
        std::function<void()> call;
    };
    const std::vector<Case> cases = {
        {"render", [&] { fresh->render(); }},
        {"setViewport", [&] { fresh->setViewport(0, 0, 10, 10); }},
        {"setViewMode", [&] { fresh->setViewMode(graph::VM_TOP); }},
        {"yaw", [&] { fresh->yaw(30); }},
        {"pitch", [&] { fresh->pitch(30); }},
        {"roll", [&] { fresh->roll(30); }},
        {"translate", [&] { fresh->translate(100, 100, 10, 10); }},
        {"scale", [&] { fresh->scale(2); }},
        {"mouseScale", [&] { fresh->mouseScale(10, 10, 2); }},
        {"showOutline", [&] { EXPECT_FALSE(fresh->showOutline(true)); }},
        {"showOverhang", [&] { EXPECT_FALSE(fresh->showOverhang(true)); }},
        {"setPickMode", [&] { fresh->setPickMode(graph::PICK_ADD); }},
        {"addGcodeModel", [&] { fresh->addGcodeModel(graph::GcodeId{gcode.get(), graph::GcodeId::GCODE}); }},
        {"clearGcodeModel", [&] { fresh->clearGcodeModel(); }},
    };
    // Each call must print exactly one line naming the call. The shared scene's viewport, view,
    // zoom, pick mode, outline, overhang and print preview must stay as recorded above.
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        c.call();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(countOf(out, "\n"), 1) << c.name << ": " << out;
        EXPECT_NE(out.find(c.name), std::string::npos) << out;
        int now[4];
        s->getViewport(now);
        EXPECT_EQ(std::vector<int>(now, now + 4), std::vector<int>(viewport, viewport + 4)) << c.name;
        EXPECT_EQ(s->getViewMatrix(), view) << c.name;
        EXPECT_EQ(s->scaleFactor(), zoom) << c.name;
        EXPECT_EQ(picks()->getPickMode(), graph::PICK_SINGLE) << c.name;
        EXPECT_FALSE(s->isOutlineShown()) << c.name;
        EXPECT_FALSE(s->isSteepShown()) << c.name;
        EXPECT_EQ(s->gcodeModel(), nullptr) << c.name;
    }
}

TEST_F(SceneManagerLifeGl, BrokenShadersStillDrawTheModels)
{
    const ModelPtr cube = addCube(0, 0);
    const Vector2 top = at(Vector3(0, 0, 10));
    // Window pixel (3, 3) is used as a background pixel that no model covers.
    const Vector2 empty(3, 3);
    sm->render();
    // The reference frame, drawn with the working shader programs.
    const std::vector<unsigned char> good = frame();

    const QString saved = graph::ShaderManager::modelFragmentShader;
    // The replacement fragment shader reads an undeclared identifier, so GLSL cannot compile it
    // and the shader programs cannot be built.
    graph::ShaderManager::modelFragmentShader = QStringLiteral("#version 120\nvoid main() { gl_FragColor = none; }\n");
    testing::internal::CaptureStdout();
    sm->initialize(kVolume.x, kVolume.y, kVolume.z);
    const std::string out = testing::internal::GetCapturedStdout();
    // The source is put back straight after initializing, before any later initialization can read
    // it.
    graph::ShaderManager::modelFragmentShader = saved;
    EXPECT_FALSE(graph::Singleton<graph::ShaderManager>::instance()->isInitialized());
    EXPECT_EQ(countOf(out, "Shader programs unavailable"), 1) << out;
    // The scene still initializes and reports success even though the shader programs are
    // unavailable.
    EXPECT_NE(out.find("Success Initialize Scene!"), std::string::npos) << out;

    sm->setViewport(0, 0, kWidth, kHeight);
    flatLight();
    sm->render();
    const std::vector<unsigned char> fallback = frame();
    save("fallback");
    const graphtest::Pixel model = pixelOf(fallback, ix(top), iy(top));
    const graphtest::Pixel background = pixelOf(fallback, ix(empty), iy(empty));
    const graphtest::Pixel shaded = pixelOf(good, ix(top), iy(top));
    // The model must still show against the background, and each colour channel must be within 8
    // of the shaded frame.
    EXPECT_FALSE(model.r == background.r && model.g == background.g && model.b == background.b)
        << model << " on " << background;
    EXPECT_NEAR(model.r, shaded.r, 8) << model << " vs " << shaded;
    EXPECT_NEAR(model.g, shaded.g, 8) << model << " vs " << shaded;
    EXPECT_NEAR(model.b, shaded.b, 8) << model << " vs " << shaded;

    // The next test gets working programs again.
    ASSERT_TRUE(graph::Singleton<graph::ShaderManager>::instance()->initialize());
}

// ---- Queries ----

class SceneManagerQueryGl : public ManagerFixture {};

TEST_F(SceneManagerQueryGl, CentreTestTakesHalfAMillimetreEitherWay)
{
    struct Case {
        float x, y;
        bool atCentre;
    };
    // An offset of up to 0.5 in x or y still counts as the centre; 0.51 in either axis does not.
    const std::vector<Case> cases = {
        {0.5f, -0.5f, true}, {-0.5f, 0.5f, true}, {0.0f, 0.0f, true}, {0.51f, 0.0f, false}, {0.0f, -0.51f, false},
    };
    for (const Case& c : cases) {
        s->clearModel();
        const ModelPtr cube = addCube(c.x, c.y);
        // Seeds the opposite of the expected answer so a call that leaves atCentre unwritten
        // fails.
        bool atCentre = !c.atCentre;
        EXPECT_TRUE(sm->isModelInFrame(atCentre)) << c.x << ", " << c.y;
        EXPECT_EQ(atCentre, c.atCentre) << c.x << ", " << c.y;
        atCentre = !c.atCentre;
        EXPECT_TRUE(sm->isModelInFrame(atCentre, {cube}));
        EXPECT_EQ(atCentre, c.atCentre) << c.x << ", " << c.y;
    }
    // Out of the build volume.
    s->clearModel();
    // The cube's centre is half the volume's width from the origin, which the check expects to
    // leave it out of the frame.
    addCube(kVolume.x / 2, 0);
    bool atCentre = true;
    EXPECT_FALSE(sm->isModelInFrame(atCentre));
    EXPECT_FALSE(atCentre);
}

TEST_F(SceneManagerQueryGl, EmptySceneGivesTheInvalidBoxAndNoCounts)
{
    // Seeded with ordinary numbers so the check can see them replaced by the invalid box.
    float b[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(sm->getAllModelAABB(b[0], b[1], b[2], b[3], b[4], b[5], true, false), 0);
    const zqmesh::AABB invalid = zqmesh::AABB::invalid;
    // The invalid box has FLOAT_MAX as its minimum and FLOAT_MIN as its maximum, so any real box
    // would enlarge it.
    EXPECT_EQ(zqmesh::AABB(Vector3(b[0], b[1], b[2]), Vector3(b[3], b[4], b[5])), invalid);
    EXPECT_EQ(b[0], graph::FLOAT_MAX);
    EXPECT_EQ(b[3], graph::FLOAT_MIN);
    EXPECT_EQ(sm->getSupportMaxTipSize(), 0.0f);
    EXPECT_EQ(sm->getScaffoldCount(), 1);
    s->clearScaffolds();
    ASSERT_TRUE(s->scaffolds().empty());
    // The count stays 1 even with the scaffold list empty.
    EXPECT_EQ(sm->getScaffoldCount(), 1);
    EXPECT_TRUE(sm->isCurrentScaffoldReady());
    EXPECT_TRUE(sm->isScaffoldValid());
    EXPECT_EQ(sm->getAllModelAABB(b[0], b[1], b[2], b[3], b[4], b[5], false, true), 0);
    EXPECT_EQ(b[0], graph::FLOAT_MAX);
    EXPECT_EQ(sm->getSupportCount(false), 0);
    EXPECT_EQ(sm->getHoleCount(false), 0);
    EXPECT_FALSE(sm->hasSlcModel());
}

TEST_F(SceneManagerQueryGl, BoundsCountsAndTipSizesOfModels)
{
    const ModelPtr a = addCube(-20, 0);
    const ModelPtr b = addCube(10, 5, 3);
    graphtest::attachSupport(b, {{-2.5f, -2.5f, 3}, {-2.5f, -2.5f, 0}});
    graphtest::attachSupport(b, {{2.5f, 2.5f, 3}, {2.5f, 2.5f, 0}});
    graphtest::attachHole(b, Vector3(10, 10, 8), Vector3(0, 1, 0));
    float v[6];
    // The union of the two boxes: a gives the minimum x of -25 and minimum y of -5, b reaches x
    // 15, y 10 and z 13, and the floor gives the minimum z of 0.
    EXPECT_EQ(sm->getAllModelAABB(v[0], v[1], v[2], v[3], v[4], v[5], false, true), 2);
    EXPECT_FLOAT_EQ(v[0], -25);
    EXPECT_FLOAT_EQ(v[1], -5);
    EXPECT_FLOAT_EQ(v[2], 0);
    EXPECT_FLOAT_EQ(v[3], 15);
    EXPECT_FLOAT_EQ(v[4], 10);
    EXPECT_FLOAT_EQ(v[5], 13);
    sm->getModelAABB({b}, v[0], v[1], v[2], v[3], v[4], v[5], true);
    const zqmesh::AABB all = b->allAABB();
    EXPECT_EQ(zqmesh::AABB(Vector3(v[0], v[1], v[2]), Vector3(v[3], v[4], v[5])), all);
    EXPECT_EQ(sm->getModelCount(true), 2);
    EXPECT_EQ(sm->getSupportCount(true), 2);
    EXPECT_EQ(sm->getModelSupportCount({a}), 0);
    EXPECT_EQ(sm->getModelSupportCount({a, b}), 2);
    EXPECT_EQ(sm->getHoleCount(true), 1);
    float largest = 0;
    // The manager's largest tip size must equal the largest tip among b's two supports, the only
    // supports in the scene.
    for (const graph::SupportPtr& sp : b->supports()) largest = std::max(largest, sp->getMaxTipSize());
    EXPECT_GT(largest, 0.0f);
    EXPECT_EQ(sm->getSupportMaxTipSize(), largest);
}

TEST_F(SceneManagerQueryGl, PreviewPlateRoundTripsAndTheSameHeightRecordsNothing)
{
    graph::ScaffoldPlaneParam param;
    // With no preview plate the call returns -1 and leaves param at its default height.
    EXPECT_EQ(sm->getPreviewScaffoldPlaneParam(param), -1);
    EXPECT_EQ(param.height, graph::ScaffoldPlaneParam().height);

    param.height = 7.0f;
    param.thickness = 1.5f;
    param.kind = graph::ScaffoldPlaneParam::HEXAGON_HOLES;
    param.fourth = 3.0f;
    EXPECT_EQ(sm->updatePreviewScaffoldPlane(param), 0);
    ASSERT_NE(s->previewScaffoldPlane(), nullptr);
    // The plate keeps its top, and is as wide and deep as the build frame.
    EXPECT_FLOAT_EQ(s->previewScaffoldPlane()->planeParam().height, 8.5f);
    EXPECT_FLOAT_EQ(s->previewScaffoldPlane()->width(), kVolume.x);
    graph::ScaffoldPlaneParam back;
    EXPECT_EQ(sm->getPreviewScaffoldPlaneParam(back), 0);
    EXPECT_FLOAT_EQ(back.height, 7.0f);
    EXPECT_FLOAT_EQ(back.thickness, 1.5f);
    EXPECT_EQ(back.kind, graph::ScaffoldPlaneParam::HEXAGON_HOLES);
    EXPECT_FLOAT_EQ(back.fourth, 3.0f);

    // A level with a column: the same height again (within 0.001) records
    // nothing, a new one records one step that undo turns back.
    addCube(0, 0);
    sm->setRenderMode(graph::RENDER_SCAFFOLD, true);
    graph::ScaffoldSupportParam columnParam;
    const Vector2 floor = at(Vector3(30, 20, 0));
    ASSERT_EQ(em->addScaffoldSupport(ix(floor), iy(floor), columnParam, false), 0);
    ASSERT_EQ(s->scaffordSupports().size(), 1u);
    commands()->clearCommand();
    // Neither the same height of 7 nor 7.0005, which is within 0.001 of it, records an undo step.
    EXPECT_EQ(sm->updatePreviewScaffoldPlane(param), 0);
    param.height += 0.0005f;
    EXPECT_EQ(sm->updatePreviewScaffoldPlane(param), 0);
    EXPECT_FALSE(commands()->canUndo());
    param.height = 12.0f;
    EXPECT_EQ(sm->updatePreviewScaffoldPlane(param), 0);
    EXPECT_TRUE(commands()->canUndo());
    EXPECT_EQ(sm->getPreviewScaffoldPlaneParam(back), 0);
    EXPECT_FLOAT_EQ(back.height, 12.0f);
}

TEST_F(SceneManagerQueryGl, PrintPreviewIsHandedOverAndCheckedAgainstTheVolume)
{
    // Handles carrying no model: out of the volume, atCentre left true.
    bool atCentre = false;
    // A handle with no model is out of the frame, and atCentre is set to true.
    EXPECT_FALSE(sm->isGcodeInFrame(atCentre, graph::GcodeId{nullptr, graph::GcodeId::GCODE}));
    EXPECT_TRUE(atCentre);

    auto* inside = new graph::GcodeModel("inside.gcode", Vector3(10, 10, 20));
    const graph::GcodeId id{inside, graph::GcodeId::GCODE};
    atCentre = false;
    EXPECT_TRUE(sm->isGcodeInFrame(atCentre, id));
    EXPECT_TRUE(atCentre);
    sm->addGcodeModel(id);
    EXPECT_EQ(s->gcodeModel(), inside);
    EXPECT_EQ(sm->getGcodeModelType(), 0);
    atCentre = false;
    // Without a handle the call checks the scene's current print preview and never writes
    // atCentre.
    EXPECT_TRUE(sm->isGcodeInFrame(atCentre));
    EXPECT_FALSE(atCentre) << "the scene's own preview leaves the flag alone";

    // Ten units taller than the build volume, so the frame check fails.
    auto* tooTall = new graph::GcodeModel("tall.gcode", Vector3(10, 10, kVolume.z + 10));
    sm->addGcodeModel(graph::GcodeId{tooTall, graph::GcodeId::GCODE});
    EXPECT_FALSE(sm->isGcodeInFrame(atCentre));
    sm->clearGcodeModel();
    EXPECT_EQ(s->gcodeModel(), nullptr);
    EXPECT_EQ(sm->getGcodeModelType(), 1);
}

} // namespace

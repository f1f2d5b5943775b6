/*
 * Tests ModelManagerImpl's queries over models already in the scene: lists by extruder type and
 * bracket level, per-model counts, extruder changes, removal, and the supported-extension lists.
 * Before each test, ModelQueriesGl builds a two-level bracket layout with resetScaffold, and after
 * it resets the scene to a single empty level, so every test starts from the same four models. The
 * queries are compared with the fixture's own shared pointers, so each EXPECT_EQ on a list also
 * checks its order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GraphTestObjects.h"
#include "ModelManagerImpl.h"
#include "RenderSlcData.h"
#include "ScaffoldInfo.h"
#include "ScaffoldPlane.h"
#include "ScaffoldSupport.h"
#include "SlcModel.h"

namespace {

using graph::ModelManagerImpl;
using graph::ModelPtr;
using graph::ModelPtrs;
using graphtest::scene;

// A model the view could not make lists for.
class UnrenderableModel : public graphtest::PlainModel {
public:
    // Always true, so removeUnrenderableModel must drop every instance of this class.
    bool isUnrenderable() const override { return true; }
};

// One layer holding a 4 × 4 square outline at thickness 1, wrapped for rendering.
std::shared_ptr<graph::SlcModel> slcModel()
{
    auto data = std::make_shared<zqmesh::slc_data_t>();
    data->thickness = 1.0f;
    data->layers.push_back({{{0, 0}, {4, 0}, {4, 4}, {0, 4}}});
    auto model = std::make_shared<graph::SlcModel>();
    model->setData(std::make_shared<graph::RenderSlcData>(data));
    return model;
}

// Two bracket levels: the lower one holds a model of type 0, the top one a
// model of type 1 with a support and a hole, a contour model of type 2 and
// a plain model of type 1.
class ModelQueriesGl : public graphtest::SceneGlTest {
protected:
    void SetUp() override
    {
        graphtest::SceneGlTest::SetUp();
        lower = graphtest::cubeModel("lower");
        upper = graphtest::cubeModel("upper");
        upper->setExtruder(graph::ET_FIRST);
        // Two supports and one hole on upper, so the count queries have more than one support to
        // add up.
        graphtest::attachSupport(upper, {{0, 0, 10}, {0, 0, 0}});
        graphtest::attachSupport(upper, {{2, 0, 10}, {2, 0, 0}});
        graphtest::attachHole(upper, {0, 0, 5}, {1, 0, 0});
        contour = slcModel();
        contour->setExtruder(graph::ET_SECOND);
        plain = std::make_shared<graphtest::PlainModel>();
        plain->setExtruder(graph::ET_FIRST);
        plate = std::make_shared<graph::ScaffoldPlane>(40.0f, 40.0f);

        graph::ScaffoldInfo bottom, top;
        bottom.models = {lower};
        top.height = 12.0f;
        top.plane = plate;
        top.models = {upper, contour, plain};
        // The bottom level has no plate; the top level stands at 12 with a 40 × 40 plate, which
        // getScaffoldModel later returns.
        scene()->resetScaffold({bottom, top});
    }
    void TearDown() override
    {
        scene()->resetScaffold({graph::ScaffoldInfo()});
        graphtest::SceneGlTest::TearDown();
    }

    std::shared_ptr<graph::MeshModel> lower, upper;
    std::shared_ptr<graph::SlcModel> contour;
    std::shared_ptr<graphtest::PlainModel> plain;
    std::shared_ptr<graph::ScaffoldPlane> plate;
};

TEST_F(ModelQueriesGl, ModelListsFollowLevelsAndTypes)
{
    ModelManagerImpl manager;
    // Every query runs while the table is built, before any case is checked. ET_DEFAULT returns
    // every model, ET_FIRST and ET_SECOND only their own, and true limits the list to the top
    // level.
    struct Case {
        const char* what;
        ModelPtrs got;
        ModelPtrs expected;
    } cases[] = {
        {"type 0, all levels", manager.getExtruderTypeMesh(graph::ET_DEFAULT, false), {lower, upper, contour, plain}},
        {"type 0, top level", manager.getExtruderTypeMesh(graph::ET_DEFAULT, true), {upper, contour, plain}},
        {"type 1, all levels", manager.getExtruderTypeMesh(graph::ET_FIRST, false), {upper, plain}},
        {"type 2, all levels", manager.getExtruderTypeMesh(graph::ET_SECOND, false), {contour}},
        {"contour models", manager.getSlcModel(false), {contour}},
        {"models with holes", manager.getHoleModels(), {upper}},
        {"bracket parts", manager.getScaffoldModel(), {plate}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(k.got, k.expected);
    }
    // The lower model alone with a hole: the top level has none then.
    upper->clearHoles();
    graphtest::attachHole(lower, {0, 0, 5}, {1, 0, 0});
    // The hole query looks only at the top level, so lower's hole is not reported.
    EXPECT_TRUE(manager.getHoleModels().empty());
}

TEST_F(ModelQueriesGl, ExtruderUseCountsAnUnsetTypeAsTheSecond)
{
    ModelManagerImpl manager;
    // The fixture's layout has models of all three types.
    EXPECT_TRUE(manager.isExtruderUsed(graph::ET_FIRST));
    EXPECT_TRUE(manager.isExtruderUsed(graph::ET_SECOND));
    EXPECT_TRUE(manager.isExtruderUsed(graph::ET_DEFAULT));

    // Only a type-0 model: the second extruder is used, the first is not.
    scene()->resetScaffold({graph::ScaffoldInfo{0.0f, nullptr, {}, {lower}}});
    EXPECT_TRUE(manager.isExtruderUsed(graph::ET_SECOND));
    EXPECT_FALSE(manager.isExtruderUsed(graph::ET_FIRST));
    scene()->resetScaffold({graph::ScaffoldInfo()});
    // With no models at all, no extruder counts as used.
    EXPECT_FALSE(manager.isExtruderUsed(graph::ET_SECOND));

    scene()->resetScaffold({graph::ScaffoldInfo{0.0f, nullptr, {}, {lower}}});
    scene()->needRerender(graph::UT_NONE);
    // The return tells whether the extruder changed; lower is already ET_DEFAULT.
    EXPECT_FALSE(manager.setMeshExtruder(lower, graph::ET_DEFAULT)) << "no change, no redraw";
    EXPECT_TRUE(manager.setMeshExtruder(lower, graph::ET_FIRST));
    EXPECT_EQ(manager.getMeshExtruder(lower), graph::ET_FIRST);
    EXPECT_TRUE(manager.isExtruderUsed(graph::ET_FIRST));
    EXPECT_FALSE(manager.isExtruderUsed(graph::ET_SECOND));
}

TEST_F(ModelQueriesGl, PerModelAnswersAndNullModels)
{
    ModelManagerImpl manager;
    EXPECT_EQ(manager.getSupportCount(upper), 2);
    EXPECT_EQ(manager.getHoleCount(upper), 1);
    int tips = -1, bottoms = -1, others = -1;
    manager.getSupportPartCount(tips, bottoms, others, upper);
    // Expected totals come from each support's own nest counts.
    int expectTips = 0, expectBottoms = 0, expectOthers = 0;
    for (const auto& support : upper->supports()) {
        int t = 0, b = 0, o = 0;
        support->getNestPartCount(t, b, o);
        expectTips += t;
        expectBottoms += b;
        expectOthers += o;
    }
    EXPECT_EQ(tips, expectTips);
    EXPECT_EQ(bottoms, expectBottoms);
    EXPECT_EQ(others, expectOthers);
    EXPECT_EQ(tips, 2) << "one top tip cone per support";
    // The contour model is type 1 and the mesh model type 0.
    EXPECT_EQ(manager.getModelType(contour), 1);
    EXPECT_EQ(manager.getModelType(upper), 0);

    QString name;
    bool picked = true;
    // Returns whether the model is picked and also writes that into picked, while filling in the
    // name.
    EXPECT_FALSE(manager.getModelInfo(upper, name, picked));
    EXPECT_EQ(name, QString("upper"));
    EXPECT_FALSE(picked);
    upper->setStatus(graph::RS_PICKED);
    EXPECT_TRUE(manager.getModelInfo(upper, name, picked));
    EXPECT_TRUE(picked);

    // Null models: zero, untouched outputs, nothing removed.
    const ModelPtr none;
    EXPECT_EQ(manager.getSupportCount(none), 0);
    EXPECT_EQ(manager.getHoleCount(none), 0);
    EXPECT_EQ(manager.getMeshExtruder(none), graph::ET_DEFAULT);
    EXPECT_EQ(manager.getModelType(none), 0);
    tips = bottoms = others = 7;
    manager.getSupportPartCount(tips, bottoms, others, none);
    // For a null model the outputs, preset to 7, are zeroed, unlike getModelInfo, which leaves its
    // outputs as they were.
    EXPECT_EQ(tips + bottoms + others, 0);
    name = "kept";
    picked = true;
    EXPECT_FALSE(manager.getModelInfo(none, name, picked));
    EXPECT_EQ(name, QString("kept"));
    EXPECT_TRUE(picked);
    EXPECT_EQ(manager.removeMesh(none), 0);
    // All four models are still in the scene.
    EXPECT_EQ(scene()->getModel(false).size(), 4u);
    scene()->needRerender(graph::UT_NONE);
    EXPECT_FALSE(manager.setMeshExtruder(none, graph::ET_FIRST));

    EXPECT_EQ(manager.removeMesh(contour), 0);
    // Removing contour leaves upper and plain on the top level.
    EXPECT_EQ(scene()->getModel(true), (ModelPtrs{upper, plain}));
}

TEST_F(ModelQueriesGl, UnrenderableModelsLeaveEveryLevel)
{
    ModelManagerImpl manager;
    auto broken = std::make_shared<UnrenderableModel>();
    auto brokenBelow = std::make_shared<UnrenderableModel>();
    scene()->addModel(broken);
    // One broken model on the default level and one on the lower level, so removal must reach
    // every level.
    scene()->addModel(scene()->scaffolds().front(), brokenBelow);
    manager.removeUnrenderableModel();
    EXPECT_EQ(scene()->getModel(false), (ModelPtrs{lower, upper, contour, plain}));
    // The removed model no longer refers to a scene.
    EXPECT_EQ(broken->scene(), nullptr);
}

TEST(ModelManagerNames, SupportedExtensions)
{
    ModelManagerImpl manager;
    // Lower-case extensions without dots; the G-code list holds only g, with gx in a list of its
    // own.
    EXPECT_EQ(manager.getSupportedMeshExt(), (QStringList{"stl", "obj", "3mf"}));
    EXPECT_EQ(manager.getSupportedGcodeExt(), QStringList{"g"});
    EXPECT_EQ(manager.getSupportedGcodeExtEx(), QStringList{"gx"});
    EXPECT_EQ(manager.getSupportedDlpExt(), QStringList{"svgx"});
    EXPECT_EQ(manager.getSupportedZlgExt(), QStringList{"zlg"});
    EXPECT_EQ(manager.getSupportedSlcExt(), QStringList{"slc"});
    EXPECT_EQ(manager.getSupportedX3GExt(), QStringList{"x3g"});
    // No model has been loaded yet, so the last model file is empty.
    EXPECT_TRUE(manager.getLastModelFile().isEmpty());
}

} // namespace

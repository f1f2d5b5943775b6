/*
 * Tests the edit manager's automatic support generation and the steps around it. Scene models are
 * first converted into generator input, with the listed ones lifted to the raise height. Requests
 * the manager cannot serve are refused. Generated supports are turned into scene supports and
 * committed with the model lift as one undoable step. Cross links, slice models, generator results
 * that don't match and the preview switches are also covered. The fixture resets the singleton
 * data cache around every test and enters support editing by setting the mode, starting the stay
 * and calling prepareForSupport, which generation needs first.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataCache.h"
#include "EditManagerTestScene.h"
#include "RenderSlcData.h"
#include "SlcModel.h"
#include "SlcStacks.h"
#include "SupportCommand.h"

namespace {

using namespace edittest;
using graph::SupportPtr;
using graph::SupportPtrs;
using zqmesh::Vector3;

// The process-wide data cache, shared by every edit manager in the process.
graph::DataCache* cache() { return graph::Singleton<graph::DataCache>::instance(); }

ModelPtr meshBox(const testkit::Vec3& min, const testkit::Vec3& max)
{
    return std::make_shared<graph::MeshModel>(graphtest::meshOf(testkit::box(min, max)));
}

// A square of side 2 * half centred at (cx, 0), repeated for the given number of layers; for
// example, 5 and 20 give a 10 x 10 mm footprint, 20 layers tall.
ModelPtr slcSquare(float cx, float half, int layers)
{
    auto slc = std::make_shared<graph::SlcModel>();
    slc->setData(std::make_shared<graph::RenderSlcData>(
        graphtest::stackOf({graphtest::square(cx, 0, half)}, layers)));
    return slc;
}

// Pillar supports with cross links allowed, lifted by raiseHeight.
support::SupportParam pillars(float raiseHeight)
{
    support::SupportParam p;
    p.type = support::ST_PILLAR;
    p.raiseHeight = raiseHeight;
    p.linkPosts = true;
    return p;
}

class EditManagerSupportGl : public EditManagerTest {
  protected:
    void SetUp() override
    {
        EditManagerTest::SetUp();
        resetCache();
    }
    void TearDown() override
    {
        resetCache();
        s->setPreviewSupport(nullptr);
        EditManagerTest::TearDown();
    }
    // The scene models, both lists of the stay, the platform list and the support parameters are
    // all cleared, so no test sees another's leftovers.
    static void resetCache()
    {
        cache()->clearCachedSupport();
        cache()->clearUnattachedSupport();
        cache()->setSceneModels({});
        cache()->setSupportParam(support::SupportParam());
        cache()->setSupportParam(support::SupportParam());
    }
    // Support editing as the interface enters it: the stay begins, the
    // models are prepared.
    void enterSupportEditing(const support::SupportParam& param)
    {
        s->setRenderMode(graph::RENDER_SUPPORT, true);
        cache()->initCachedSupport();
        // prepareForSupport returns 0 on success; the generation tests rely on this having
        // succeeded.
        EXPECT_EQ(0, edit.prepareForSupport(param, nullptr, nullptr));
    }
};

TEST_F(EditManagerSupportGl, ModelsAreHandedOverMeshesFirstWithTheListedOnesLifted)
{
    ModelPtr slcA = slcSquare(-30, 4, 50), meshA = meshBox({-5, -5, 6}, {5, 5, 16}), slcB = slcSquare(30, 4, 20),
             meshB = meshBox({15, -5, 0}, {25, 5, 4});
    auto plain = std::make_shared<graphtest::PlainModel>();
    ModelPtrs models = {slcA, meshA, plain, slcB, meshB};
    support::ModelInfo info;
    // meshA and slcB are listed for lifting by 2.5 mm; the plain model is neither a mesh nor a
    // slice.
    edit.convertModelToModelInfo(models, info, {meshA, slcB}, 2.5f);

    // The list is reordered in place: meshes first, then slices, each group in its original order,
    // with the plain model dropped.
    EXPECT_EQ((ModelPtrs{meshA, meshB, slcA, slcB}), models);
    ASSERT_EQ(2u, info.meshes.size());
    ASSERT_EQ(2u, info.slcs.size());
    EXPECT_EQ(std::static_pointer_cast<graph::MeshModel>(meshA)->getModelMesh(), info.meshes[0].model.first);
    EXPECT_EQ(std::static_pointer_cast<graph::SlcModel>(slcB)->data()->data(), info.slcs[1].slc);
    // Listed: bottom at the raise height, in the box and in the matrix.
    EXPECT_FLOAT_EQ(2.5f, info.meshes[0].aabb.min.z);
    // meshA spans z 6 to 16; lifted so its bottom sits at 2.5, its top lands at 12.5 and the
    // matrix moves it by 2.5 - 6 = -3.5 on z.
    EXPECT_FLOAT_EQ(12.5f, info.meshes[0].aabb.max.z);
    EXPECT_FLOAT_EQ(-3.5f, info.meshes[0].model.second[2][3]);
    EXPECT_FLOAT_EQ(2.5f, info.slcs[1].aabb.min.z);
    // Not listed: where it is.
    EXPECT_FLOAT_EQ(0.0f, info.meshes[1].aabb.min.z);
    EXPECT_FLOAT_EQ(0.0f, info.slcs[0].aabb.min.z);
    EXPECT_FLOAT_EQ(meshA->aabb().min.z, 6.0f) << "the scene is not changed";

    // No lift at 0.001 mm.
    ModelPtrs again = {meshA};
    support::ModelInfo flat;
    // A raise of 0.001 mm is treated as no lift, so the box stays at 6, both per model and
    // overall.
    edit.convertModelToModelInfo(again, flat, {meshA}, 0.001f);
    EXPECT_FLOAT_EQ(6.0f, flat.meshes[0].aabb.min.z);
    EXPECT_FLOAT_EQ(6.0f, flat.aabb.min.z);
}

TEST_F(EditManagerSupportGl, GenerationRefusesWhatItCannotSupport)
{
    ModelPtr plate = meshBox({-10, -10, 5}, {10, 10, 7});
    s->addModel(plate);
    ModelPtr stranger = meshBox({30, 0, 5}, {35, 5, 7});
    struct Row {
        const char* name;
        bool supportMode;
        ModelPtrs models;
    };
    const Row rows[] = {
        {"outside support editing", false, {plate}},
        {"an empty list", true, {}},
        {"only models that were not prepared", true, {stranger}},
        {"a null model", true, {nullptr}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Every row starts in model editing, so only the rows that enter support editing are in
        // it.
        s->setRenderMode(graph::RENDER_MODEL, true);
        if (r.supportMode)
            enterSupportEditing(pillars(3));
        // out starts non-empty so the test can see a refusal clear it.
        SupportPtrs out = {graphtest::makeSupport({{0, 0, 1}, {0, 0, 0}})};
        EXPECT_EQ(1, edit.generateSupport(out, r.models, pillars(3), nullptr, nullptr));
        EXPECT_TRUE(out.empty());
        EXPECT_TRUE(edit.supportModels().empty());
        EXPECT_FLOAT_EQ(5.0f, plate->aabb().min.z);
        EXPECT_EQ(0, stepCount(stackOf(graph::RENDER_SUPPORT)));
    }
    // A type other than pillars is the generator's own refusal.
    support::SupportParam other = pillars(3);
    other.type = static_cast<support::SupportType>(1);
    SupportPtrs out;
    // A generator refusal returns -1, distinct from the manager's own refusal code of 1.
    EXPECT_EQ(-1, edit.generateSupport(out, plate, other, nullptr, nullptr));
    EXPECT_TRUE(out.empty());
    // The empty list records nothing and keeps the models of the generation.
    EXPECT_TRUE(edit.addSupport({}));
    EXPECT_EQ(0, stepCount(stackOf(graph::RENDER_SUPPORT)));
    EXPECT_EQ(ModelPtrs{plate}, edit.supportModels());
}

// A 20 x 20 x 2 mm plate at z 5, raise height 3: the result names the plate
// but changes nothing until addSupport, which lowers it to 3 and attaches the
// supports in one step.
TEST_F(EditManagerSupportGl, GeneratedSupportsEnterTheSceneAsOneStep)
{
    ModelPtr plate = meshBox({-10, -10, 5}, {10, 10, 7});
    ModelPtr other = meshBox({30, -5, 0}, {40, 5, 10});
    s->addModel(plate);
    s->addModel(other);
    const support::SupportParam param = pillars(3);
    enterSupportEditing(param);
    int lastPercent = -1;
    // The callback writes each percent into the int passed as context; the last value written must
    // be 100.
    auto progress = [](int percent, void* context) { *static_cast<int*>(context) = percent; };

    SupportPtrs out;
    ASSERT_EQ(0, edit.generateSupport(out, plate, param, progress, &lastPercent));
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(100, lastPercent);
    for (const SupportPtr& sp : out) EXPECT_EQ(plate, sp->parentModel());
    // Generation alone attaches nothing and moves nothing; it only names the plate as a model
    // awaiting addSupport.
    EXPECT_TRUE(plate->supports().empty());
    EXPECT_FLOAT_EQ(5.0f, plate->aabb().min.z);
    EXPECT_EQ(ModelPtrs{plate}, edit.supportModels());
    EXPECT_FLOAT_EQ(3.0f, cache()->getSupportParam().raiseHeight);

    // The supports reach from under the lifted plate to the plate.
    for (const SupportPtr& sp : out) {
        // Only pillars are checked: each reaches from the plate at z 0 up to at most 0.5 mm above
        // the 3 mm raise.
        if (sp->supportType() != support::SST_PILLAR)
            continue;
        const zqmesh::AABB box = sp->getAABB();
        EXPECT_LE(box.max.z, 3.0f + 0.5f);
        EXPECT_NEAR(0.0f, box.min.z, 0.05f);
    }
    ASSERT_TRUE(edit.addSupport(out));
    EXPECT_EQ(1, stepCount(stackOf(graph::RENDER_SUPPORT)));
    EXPECT_EQ(nameOf<graph::SupportAddCommand>(), newestStep(stackOf(graph::RENDER_SUPPORT)));
    EXPECT_TRUE(edit.supportModels().empty());
    // The plate's bottom moves from 5 to 3, the raise height, as part of the same step that
    // attaches the supports.
    EXPECT_FLOAT_EQ(3.0f, plate->aabb().min.z);
    EXPECT_FLOAT_EQ(0.0f, other->aabb().min.z) << "only the listed model is lifted";
    EXPECT_EQ(out.size(), plate->supports().size());
    SupportPtrs added, removed;
    cache()->getCachedSupport(added, removed);
    EXPECT_EQ(out.size(), added.size());

    ASSERT_TRUE(edit.undo());
    EXPECT_FLOAT_EQ(5.0f, plate->aabb().min.z);
    EXPECT_TRUE(plate->supports().empty());
    ASSERT_TRUE(edit.redo());
    EXPECT_FLOAT_EQ(3.0f, plate->aabb().min.z);
    EXPECT_EQ(out.size(), plate->supports().size());

    // A second run sees the supports already there and adds few near them.
    SupportPtrs second;
    ASSERT_EQ(0, edit.generateSupport(second, ModelPtrs{plate}, param, nullptr, nullptr));
    // With the first supports in place, the second run must find fewer than a quarter as many.
    EXPECT_LT(second.size() * 4, out.size()) << "first " << out.size() << ", second " << second.size();
    for (const SupportPtr& sp : second) EXPECT_EQ(plate, sp->parentModel());
}

// Links need room: the plate raised to 20 mm.
TEST_F(EditManagerSupportGl, CrossLinksRestOnBothPillarsAndTheyNameThem)
{
    ModelPtr plate = meshBox({-10, -10, 5}, {10, 10, 7});
    s->addModel(plate);
    const support::SupportParam param = pillars(20);
    enterSupportEditing(param);
    SupportPtrs out;
    ASSERT_EQ(0, edit.generateSupport(out, plate, param, nullptr, nullptr));
    int links = 0;
    for (const SupportPtr& sp : out) {
        if (sp->supportType() != support::SST_LINK)
            continue;
        ++links;
        // Each link has exactly two ends, both flagged true and both pillars, and each pillar
        // lists the link back with the flag false.
        const auto ends = sp->connections();
        ASSERT_EQ(2u, ends.size());
        for (const auto& end : ends) {
            EXPECT_TRUE(end.first);
            EXPECT_EQ(support::SST_PILLAR, end.second->supportType());
            const auto back = end.second->connections();
            EXPECT_NE(back.end(), std::find(back.begin(), back.end(), graph::Support::Connection(false, sp)));
        }
    }
    EXPECT_GT(links, 0);
    // Recorded, the links hang on the lifted plate's pillars; removing a
    // pillar takes its links along.
    ASSERT_TRUE(edit.addSupport(out));
    EXPECT_FLOAT_EQ(20.0f, plate->aabb().min.z);
    SupportPtr pillar;
    // The last pillar that has any connection; it rests under at least one link.
    for (const SupportPtr& sp : out)
        if (sp->supportType() == support::SST_PILLAR && sp->connections().size() > 0)
            pillar = sp;
    ASSERT_TRUE(pillar);
    // Only constructed, not executed: the command gathers the pillar first, then only links.
    graph::SupportRemoveCommand removal({pillar});
    EXPECT_GT(removal.supports().size(), 1u);
    for (size_t i = 1; i < removal.supports().size(); ++i)
        EXPECT_EQ(support::SST_LINK, removal.supports()[i]->supportType());
}

TEST_F(EditManagerSupportGl, SlcModelsAreSupportedAfterTheMeshes)
{
    ModelPtr slc = slcSquare(-20, 5, 20); // 10 x 10 x 2 mm
    // Moved up 4 mm, the slice spans z 4 to 6, the same height as the mesh box.
    slc->translate(Vector3(0, 0, 4), true);
    ModelPtr mesh = meshBox({10, -5, 4}, {20, 5, 6});
    s->addModel(slc);
    s->addModel(mesh);
    enterSupportEditing(pillars(0));
    // prepareForSupport stores the scene models meshes first, even though the slice was added
    // first.
    EXPECT_EQ((ModelPtrs{mesh, slc}), cache()->sceneModels());
    SupportPtrs out;
    EXPECT_EQ(1, edit.generateSupportPicked(out, pillars(0), nullptr, nullptr)) << "nothing picked";
    EXPECT_TRUE(out.empty());
    pick({slc, mesh});
    ASSERT_EQ(0, edit.generateSupportPicked(out, pillars(0), nullptr, nullptr));
    int onSlc = 0, onMesh = 0;
    for (const SupportPtr& sp : out) {
        const zqmesh::AABB box = sp->getAABB();
        if (sp->parentModel() == slc) {
            ++onSlc;
            // The slice covers x -25 to -15 and the mesh x 10 to 20, so each support's box must
            // fall on its own model's side.
            EXPECT_LT(box.max.x, -10.0f);
        } else if (sp->parentModel() == mesh) {
            ++onMesh;
            EXPECT_GT(box.min.x, 5.0f);
        } else {
            ADD_FAILURE() << "a support without one of the models";
        }
    }
    EXPECT_GT(onSlc, 0);
    EXPECT_GT(onMesh, 0);
}

// A generator result with a list count unlike the model count is a failed
// generation, not a crash or a silent partial result.
TEST_F(EditManagerSupportGl, AResultNotMatchingTheModelsFails)
{
    ModelPtr a = meshBox({0, 0, 5}, {5, 5, 6}), b = meshBox({10, 0, 5}, {15, 5, 6});
    auto structure = std::make_shared<support::SupportStructure>();
    structure->data.points = {{1, 1, 5}, {1, 1, 0}};
    structure->data.topOnModel = structure->data.bottomEnd = true;
    // One support list for two models, a mismatch the conversion must reject.
    const std::vector<std::vector<support::SupportStructurePtr>> one = {{structure}};
    SupportPtrs out;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(3, edit.convertGenerated(out, one, {a, b}, pillars(0)));
    EXPECT_EQ("Runtime Error: 1 support lists for 2 models\n", ::testing::internal::GetCapturedStdout());
    EXPECT_TRUE(out.empty());
    // With one model the same list converts to one support, parented to that model.
    EXPECT_EQ(0, edit.convertGenerated(out, one, {a}, pillars(0)));
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ(a, out[0]->parentModel());
}

TEST_F(EditManagerSupportGl, PreviewSwitches)
{
    // With no preview set, reset and disable do nothing.
    edit.resetPreviewedSupport(); // no preview: nothing to do
    edit.disableSupportPreview();
    SupportPtr preview = graphtest::makeSupport({{0, 0, 2}, {0, 0, 0}});
    s->setPreviewSupport(preview);
    edit.enableSupportPreview();
    EXPECT_TRUE(preview->isShown());
    edit.disableSupportPreview();
    EXPECT_FALSE(preview->isShown());
    preview->show(); // a second disable finds it already off and leaves it
    edit.disableSupportPreview();
    EXPECT_TRUE(preview->isShown());
    preview->hide();
    // After being hidden from outside, enable shows the preview again.
    edit.enableSupportPreview();
    EXPECT_TRUE(preview->isShown());
    // Reset drops the preview from the scene entirely.
    edit.resetPreviewedSupport();
    EXPECT_EQ(nullptr, s->previewSupport());
}

} // namespace

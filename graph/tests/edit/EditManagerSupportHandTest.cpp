#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ColorManager.h"
#include "SupportCommand.h"
#include "SupportGenerator.h"
#include "SupportEditFixture.h"

namespace {

using namespace edittest;
using namespace supportedit;
using graph::Color;

support::SupportParam pillars()
{
    support::SupportParam p;
    p.type = support::ST_PILLAR;
    p.linkPosts = false;
    return p;
}

graph::ColorManager* colors() { return graph::Singleton<graph::ColorManager>::instance(); }

// Under the flat light of the view fixture a lit face shows 1.2 times its colour.
Color lit(const Color& c)
{
    return Color(std::min(1.0f, 1.2f * c.r), std::min(1.0f, 1.2f * c.g), std::min(1.0f, 1.2f * c.b), 1.0f);
}

Vector3 worldTop(const SupportPtr& sp) { return sp->matrix() * sp->data().points.front(); }
Vector3 worldFoot(const SupportPtr& sp) { return sp->matrix() * sp->data().points.back(); }

float horizontal(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool connected(const SupportPtr& from, const SupportPtr& to, bool flag)
{
    for (const auto& c : from->connections())
        if (c.second == to && c.first == flag)
            return true;
    return false;
}

class EditManagerSupportHandGl : public SupportEditTest {
  protected:
    float bandHeight() const
    {
        float h = 0;
        Color c;
        colors()->modelCurrentHeightColor(h, c);
        return h;
    }
    int countLit(const Color& c)
    {
        s->render();
        const std::vector<unsigned char> px = frame();
        int n = 0;
        for (size_t i = 0; i < px.size(); i += 4)
            n += graphtest::sameRgb({px[i], px[i + 1], px[i + 2], px[i + 3]}, lit(c), 4);
        return n;
    }
};

// One click on the faces of a box floating 10 mm over the plate, each seen
// from a side that shows it: the hover preview shows exactly what the click
// adds. The generator grows nothing from a wall (the point lies in the
// model's own outline below it), so only the downward faces get one here.
TEST_F(EditManagerSupportHandGl, OneClickAddsWhereThePreviewShowsOne)
{
    struct Row {
        const char* name;
        graph::ViewMode view;
        testkit::Vec3 min, max;
        Vector3 point, normal;
    };
    const Row rows[] = {
        {"a face pointing down", graph::VM_BOTTOM, {-10, -10, 10}, {10, 10, 20}, {3, 2, 10}, {0, 0, -1}},
        {"a face pointing sideways", graph::VM_FRONT, {-10, -10, 10}, {10, 10, 20}, {3, -10, 15}, {0, -1, 0}},
        {"a face pointing up", graph::VM_TOP, {-10, -10, 10}, {10, 10, 20}, {3, 2, 20}, {0, 0, 1}},
        {"off the plate, on a model reaching out of it", graph::VM_BOTTOM, {42, -10, 10}, {60, 10, 20},
         {55, 0, 10}, {0, 0, -1}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        s->clearModel();
        manager()->clearAllCommand();
        resetCache();
        s->setView(r.view);
        ModelPtr box = boxModel(r.min, r.max);
        s->addModel(box);
        enterSupportEditing(pillars());
        const Pixel p = px(r.point);
        graph::PickInfo pick;
        ASSERT_TRUE(edit.pointPickModel(pick, asPoint(p), false));
        ASSERT_EQ(box, pick.model);
        ASSERT_NEAR(1.0f, pick.normal.dotProduct(r.normal), 1e-4f);
        // What generation returns at the point, and whether a click may add it.
        ModelPtrs models = {box};
        support::ModelInfo info;
        edit.convertModelToModelInfo(models, info, {}, 0.0f);
        auto generated =
            support::SupportGenerator().generateSinglePillarSupport_1(info, {}, pick.point, pick.normal, pillars());
        const bool adds = !generated.empty() && r.normal.z <= 0.001f;
        support::releaseLinks(generated);
        if (r.normal.z < -0.5f) {
            EXPECT_TRUE(adds) << "a downward face gets a support";
        }

        ASSERT_TRUE(edit.mouseMoveForSupport(p.x, p.y, pillars(), true, true));
        EXPECT_NEAR(r.point.z, bandHeight(), 0.3f);
        const SupportPtr preview = s->previewSupport();
        EXPECT_EQ(adds, preview != nullptr);
        if (preview) {
            EXPECT_LT(worldTop(preview).distance(r.point), 0.5f);
            EXPECT_FALSE(holds(box, preview)) << "a preview is in no model";
        }

        ASSERT_TRUE(edit.addSupport(p.x, p.y, pillars(), false));
        EXPECT_EQ(nullptr, s->previewSupport()) << "a click drops the preview";
        EXPECT_EQ(adds ? 1 : 0, stepCount(stackOf(graph::RENDER_SUPPORT)));
        ASSERT_EQ(adds, !box->supports().empty());
        if (!adds)
            continue;
        const SupportPtr added = box->supports().front();
        EXPECT_EQ(box, added->parentModel());
        EXPECT_LT(worldTop(added).distance(r.point), 0.5f);
        EXPECT_NEAR(0.0f, worldFoot(added).z, 0.3f) << "down to the plate";
        SupportPtrs inStay, removed;
        cache()->getCachedSupport(inStay, removed);
        EXPECT_EQ(box->supports().size(), inStay.size());
        ASSERT_TRUE(edit.undo());
        EXPECT_TRUE(box->supports().empty());
    }
}

// The face's normal decides for the preview and the click alike: where
// generation returns a support, down or sideways the click adds it and the
// preview shows it; up, neither.
TEST_F(EditManagerSupportHandGl, TheNormalDecidesForPreviewAndClickAlike)
{
    ModelPtr box = boxModel({-10, -10, 10}, {10, 10, 20});
    s->addModel(box);
    enterSupportEditing(pillars());
    ModelPtrs models = {box};
    support::ModelInfo info;
    edit.convertModelToModelInfo(models, info, {}, 0.0f);
    struct Row {
        const char* name;
        Vector3 normal;
        bool allowed;
    };
    const Row rows[] = {
        {"down", {0, 0, -1}, true},
        {"down and out", Vector3(0, -1, -1).normalisedCopy(), true},
        {"sideways", {0, -1, 0}, true},
        {"sideways within 0.001", Vector3(0, -1, 0.0009f).normalisedCopy(), true},
        {"slightly up", Vector3(0, -1, 0.01f).normalisedCopy(), false},
        {"up", {0, 0, 1}, false},
    };
    int generatedSomewhere = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        graph::PickInfo pick;
        pick.model = box;
        pick.point = Vector3(3, 2, 10);
        pick.normal = r.normal;
        auto generated =
            support::SupportGenerator().generateSinglePillarSupport_1(info, {}, pick.point, pick.normal, pillars());
        const bool adds = !generated.empty() && r.allowed;
        generatedSomewhere += !generated.empty() && !r.allowed;
        support::releaseLinks(generated);
        ASSERT_TRUE(edit.addSupport(pick, pillars(), true));
        EXPECT_EQ(adds, s->previewSupport() != nullptr);
        const int before = stepCount(stackOf(graph::RENDER_SUPPORT));
        ASSERT_TRUE(edit.addSupport(pick, pillars(), false));
        EXPECT_EQ(before + (adds ? 1 : 0), stepCount(stackOf(graph::RENDER_SUPPORT)));
    }
    // This generator grows supports only from faces that point down: no
    // refused normal ever had one to show.
    EXPECT_EQ(0, generatedSomewhere);
}

// On the platform nothing is generated: with pillars the pick misses, with
// another type it falls through to the platform, whose height shows.
TEST_F(EditManagerSupportHandGl, AClickOnThePlatformAddsNothing)
{
    ModelPtr box = boxModel({-10, -10, 10}, {10, 10, 20});
    s->addModel(box);
    enterSupportEditing(pillars());
    const Pixel p = px(Vector3(30, -25, 0));
    struct Row {
        const char* name;
        int type;
        float band;
    };
    const Row rows[] = {{"pillars", support::ST_PILLAR, graph::FLOAT_MIN}, {"type 1", 1, 0.0f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        support::SupportParam param = pillars();
        param.type = static_cast<support::SupportType>(r.type);
        s->setPreviewSupport(graphtest::makeSupport({{0, 0, 5}, {0, 0, 0}}));
        ASSERT_TRUE(edit.mouseMoveForSupport(p.x, p.y, param, true, true));
        EXPECT_EQ(nullptr, s->previewSupport());
        EXPECT_FLOAT_EQ(r.band, bandHeight());
        ASSERT_TRUE(edit.addSupport(p.x, p.y, param, false));
        EXPECT_TRUE(box->supports().empty());
        EXPECT_TRUE(cache()->unattachedSupports().empty());
        EXPECT_EQ(0, stepCount(stackOf(graph::RENDER_SUPPORT)));
    }
    EXPECT_FALSE(edit.mouseMoveForSupport(p.x, p.y, pillars(), false, false)) << "asked for nothing";
}

// A picked point off the plate counts only within a model's full box widened
// by the post diameter.
TEST_F(EditManagerSupportHandGl, PointsFarOffThePlateAreRefused)
{
    ModelPtr box = boxModel({42, -10, 10}, {60, 10, 20});
    s->addModel(box);
    enterSupportEditing(pillars());
    graph::PickInfo pick;
    pick.model = box;
    pick.normal = Vector3(0, 0, -1);
    pick.point = Vector3(63, 0, 10); // 3 mm beyond the box, the post is 2 mm
    s->setPreviewSupport(graphtest::makeSupport({{0, 0, 5}, {0, 0, 0}}));
    ASSERT_TRUE(edit.addSupport(pick, pillars(), true));
    EXPECT_NE(nullptr, s->previewSupport()) << "refused at once: even the preview stays";
    ASSERT_TRUE(edit.addSupport(pick, pillars(), false));
    EXPECT_TRUE(box->supports().empty());
    EXPECT_EQ(0, stepCount(stackOf(graph::RENDER_SUPPORT)));
    // Refused outside support editing too, and a click there only drops the preview.
    s->setRenderMode(graph::RENDER_MODEL, true);
    const Pixel p = px(Vector3(50, 0, 20));
    EXPECT_TRUE(edit.addSupport(p.x, p.y, pillars(), false));
    EXPECT_EQ(nullptr, s->previewSupport());
    EXPECT_TRUE(box->supports().empty());
}

// A prism over the plate whose front face slants down (normal (0, -1, -1)):
// x from -10 to 10, the top at z 30 and the back at y 10, the slanted face
// from the top's front edge (y -10) to the back at z 10. A box B on the plate
// under it, and a pillar from the slanted face down to the plate in front
// of B.
graph::ModelPtr overhang()
{
    testkit::IndexedMesh m;
    m.vertices = {{-10, -10, 30}, {10, -10, 30}, {-10, 10, 30}, {10, 10, 30}, {-10, 10, 10}, {10, 10, 10}};
    m.indices = {0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4, 0, 4, 5, 0, 5, 1, 0, 2, 4, 1, 5, 3};
    return std::make_shared<graph::MeshModel>(graphtest::meshOf(m));
}

class EditManagerSupportDrawGl : public EditManagerSupportHandGl {
  protected:
    void SetUp() override
    {
        EditManagerSupportHandGl::SetUp();
        s->setView(graph::VM_FRONT); // the eye a little over the plate: the slanted face shows
        a = overhang();
        b = boxModel({-10, -3, 0}, {10, 3, 8});
        s->addModel(a);
        s->addModel(b);
        pillar = pillarOn(a, Vector3(5, -5, 25), 0);
        enterSupportEditing(pillars());
    }
    // Press, one move and release between two scene points.
    void draw(const Vector3& from, const Vector3& to)
    {
        const Pixel p = px(from), q = px(to);
        ASSERT_TRUE(edit.beginAddSupport(p.x, p.y));
        ASSERT_TRUE(edit.dragPreviewSupport(q.x, q.y, pillars()));
        preview = s->previewSupport();
        ASSERT_NE(nullptr, preview);
        errorPixels = countLit(colors()->getSupportPreviewErrorColor());
        save(std::string("support_draw_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_TRUE(edit.endAddSupport(q.x, q.y, pillars()));
        EXPECT_EQ(nullptr, s->previewSupport());
    }
    SupportPtrs newOn(const ModelPtr& m) const
    {
        SupportPtrs out;
        for (const SupportPtr& sp : m->supports())
            if (sp != pillar)
                out.push_back(sp);
        return out;
    }
    ModelPtr a, b;
    SupportPtr pillar, preview;
    int errorPixels = 0;
};

TEST_F(EditManagerSupportDrawGl, FromAnUpwardFaceNothingCanHang)
{
    s->setView(graph::VM_DEFAULT); // from above: B's top shows
    // B's top near its front edge, steeply down to the plate in front of it.
    draw(Vector3(-5, -2.5f, 8), Vector3(-5, -5, 0));
    EXPECT_TRUE(preview->data().reserved);
    EXPECT_EQ(colors()->getSupportPreviewErrorColor(), preview->getSupportColor(graph::MRM_PREVIEW));
    EXPECT_GT(errorPixels, 20) << "drawn in the error colour";
    EXPECT_TRUE(newOn(a).empty());
    EXPECT_TRUE(newOn(b).empty());
    EXPECT_EQ(0, stepCount(stackOf(graph::RENDER_SUPPORT)));
}

TEST_F(EditManagerSupportDrawGl, FromASupportDownToAModelIsACrossLinkBothWaysKnow)
{
    draw(Vector3(5, -6, 15), Vector3(3, -3, 5));
    EXPECT_FALSE(preview->data().reserved);
    EXPECT_EQ(0, errorPixels);
    SupportPtrs made = newOn(a);
    ASSERT_EQ(1u, made.size());
    SupportPtr link = made.front();
    EXPECT_EQ(support::SST_LINK, link->supportType());
    EXPECT_TRUE(connected(link, pillar, true));
    EXPECT_TRUE(connected(pillar, link, false));
    EXPECT_LT(horizontal(worldTop(link), Vector3(5, -5, 0)), 0.05f) << "hangs from the pillar's axis";
    EXPECT_NEAR(15.0f, worldTop(link).z, 0.3f);
    EXPECT_NEAR(5.0f, worldFoot(link).z, 0.3f);
    EXPECT_EQ(1, stepCount(stackOf(graph::RENDER_SUPPORT)));

    // Undone, the entry the pillar keeps neither brings the link back with
    // the pillar's removal undone nor keeps it alive.
    ASSERT_TRUE(edit.undo());
    EXPECT_TRUE(newOn(a).empty());
    picks()->addSupport(pillar);
    ASSERT_TRUE(edit.removePickedSupport());
    ASSERT_TRUE(edit.undo());
    EXPECT_TRUE(holds(a, pillar));
    EXPECT_TRUE(newOn(a).empty());
    std::weak_ptr<graph::Support> watch = link;
    made.clear();
    link.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(EditManagerSupportDrawGl, FromAModelDownToASupportIsAPillarRestingOnIt)
{
    draw(Vector3(-3, -6, 26), Vector3(5, -6, 15));
    EXPECT_FALSE(preview->data().reserved);
    const SupportPtrs made = newOn(a);
    ASSERT_EQ(1u, made.size());
    const SupportPtr added = made.front();
    EXPECT_EQ(support::SST_PILLAR, added->supportType());
    EXPECT_TRUE(added->data().topOnModel);
    EXPECT_TRUE(connected(added, pillar, true));
    EXPECT_TRUE(connected(pillar, added, false));
    EXPECT_LT(horizontal(worldFoot(added), Vector3(5, -5, 0)), 0.05f) << "its foot on the pillar's axis";
    EXPECT_NEAR(15.0f, worldFoot(added).z, 0.3f);
    EXPECT_NEAR(26.0f, worldTop(added).z, 0.3f);
}

TEST_F(EditManagerSupportDrawGl, PointsWithin45DegreesOfTheHorizontalGiveNothing)
{
    // 13 mm across, 4 mm down.
    draw(Vector3(-8, -8, 28), Vector3(5, -6, 24));
    EXPECT_TRUE(preview->data().reserved);
    EXPECT_GT(errorPixels, 20);
    EXPECT_TRUE(newOn(a).empty());
    EXPECT_EQ(0, stepCount(stackOf(graph::RENDER_SUPPORT)));
    // A release with no press that began a support adds nothing either.
    const Pixel p = px(Vector3(3, -3, 5));
    EXPECT_TRUE(edit.endAddSupport(p.x, p.y, pillars()));
    EXPECT_EQ(0, stepCount(stackOf(graph::RENDER_SUPPORT)));
}

// A support standing on the platform belongs to no model: a link drawn from
// it down to a model belongs to that model, so that it is drawn, printed and
// removed with it.
TEST_F(EditManagerSupportDrawGl, FromASupportOnThePlatformTheLinkBelongsToTheModelBelow)
{
    SupportPtr standing = platformPillar(-5, -8, 20);
    draw(Vector3(-5, -9, 15), Vector3(-1, -3, 5));
    EXPECT_FALSE(preview->data().reserved);
    const SupportPtrs made = newOn(b);
    ASSERT_EQ(1u, made.size());
    EXPECT_EQ(support::SST_LINK, made.front()->supportType());
    EXPECT_EQ(b, made.front()->parentModel());
    EXPECT_TRUE(connected(made.front(), standing, true));
    EXPECT_TRUE(connected(standing, made.front(), false));
    EXPECT_NEAR(15.0f, worldTop(made.front()).z, 0.3f);
    ASSERT_TRUE(edit.undo());
    EXPECT_TRUE(newOn(b).empty());
    EXPECT_TRUE(onPlatform(standing));
}

// Vertical supports from the platform next to a 10 mm box: the foot may lie
// at most half the models' height (5 mm) outside their box.
TEST_F(EditManagerSupportHandGl, VerticalSupportsStandOnFreePlatformNearTheModels)
{
    ModelPtr box = boxModel({-10, -10, 0}, {10, 10, 10});
    s->addModel(box);
    SupportPtr standing = platformPillar(-14, -14, 6);
    enterSupportEditing(pillars(), false);

    struct Row {
        const char* name;
        Vector3 press;
        bool begins;
        Vector3 reach; // where the mouse goes up to
        bool adds;
    };
    const Row rows[] = {
        {"over the model", {0, -10, 5}, false, {}, false},
        {"over a support", {-14, -15, 3}, false, {}, false},
        {"beside the model", {14, -13, 0}, true, {14, -13, 7}, true},
        {"too far out", {30, -25, 0}, true, {30, -25, 7}, false},
        {"not above the platform", {17, -11, 0}, true, {17, -11, -3}, false},
    };
    // Not higher than the models.
    const Pixel foot = px(Vector3(14, -13, 0)), high = px(Vector3(14, -13, 40));
    ASSERT_TRUE(edit.beginAddVerticalSupport(foot.x, foot.y));
    ASSERT_TRUE(edit.endAddVerticalSupport(high.x, high.y, pillars()));
    EXPECT_NEAR(10.0f, worldTop(cache()->unattachedSupports().back()).z, 1e-3f);
    ASSERT_TRUE(edit.undo());
    EXPECT_EQ(SupportPtrs{standing}, cache()->unattachedSupports());

    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const size_t before = cache()->unattachedSupports().size();
        const Pixel p = px(r.press);
        ASSERT_EQ(r.begins, edit.beginAddVerticalSupport(p.x, p.y));
        const Pixel q = px(r.reach);
        if (r.begins) {
            ASSERT_TRUE(edit.dragPreviewVerticalSupport(q.x, q.y, pillars()));
            ASSERT_NE(nullptr, s->previewSupport());
            EXPECT_EQ(!r.adds, s->previewSupport()->data().reserved);
        }
        EXPECT_EQ(r.adds, edit.endAddVerticalSupport(q.x, q.y, pillars()));
        ASSERT_EQ(before + (r.adds ? 1 : 0), cache()->unattachedSupports().size());
        if (!r.adds)
            continue;
        const SupportPtr added = cache()->unattachedSupports().back();
        EXPECT_EQ(nullptr, added->parentModel());
        EXPECT_FALSE(added->data().topOnModel);
        EXPECT_TRUE(added->data().bottomEnd);
        EXPECT_LT(horizontal(worldTop(added), r.press), 0.75f) << "a pixel is about 0.2 mm";
        EXPECT_NEAR(r.reach.z, worldTop(added).z, 0.5f);
        EXPECT_NEAR(0.0f, worldFoot(added).z, 1e-4f);
        EXPECT_EQ(nameOf<graph::UnattachedSupportAddCommand>(), newestStep(stackOf(graph::RENDER_SUPPORT)));
    }
    // A press that did not begin leaves nothing for a later release.
    const Pixel over = px(Vector3(0, -10, 5));
    EXPECT_FALSE(edit.beginAddVerticalSupport(over.x, over.y));
    EXPECT_FALSE(edit.endAddVerticalSupport(high.x, high.y, pillars()));
}

// The point of a support's axis at the height of a picked point.
TEST_F(EditManagerSupportHandGl, PointsOnASupportSnapToItsAxis)
{
    SupportPtr free = graphtest::makeSupport({{20, 0, 8}, {20, 0, 0}}, false, true);
    SupportPtr onModel = graphtest::makeSupport({{0, 0, 8}, {2, 0, 4}, {2, 0, 0}}, true, true);
    struct Row {
        const char* name;
        SupportPtr support;
        Vector3 p;
        Vector3 expected;
    };
    const Row rows[] = {
        {"just under a free top", free, {20.6f, 0.4f, 7.5f}, {20, 0, 8}},
        {"a millimetre under a free top", free, {20.6f, 0.4f, 6.9f}, {20, 0, 6.9f}},
        {"under a top on a model", onModel, {0.6f, 0.4f, 7.5f}, {0.25f, 0, 7.5f}},
        {"above the top", onModel, {1, 1, 9}, {0, 0, 8}},
        {"below the foot", free, {21, 1, -1}, {20, 0, 0}},
        {"between two points", onModel, {3, 3, 2}, {2, 0, 2}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Vector3 got = edit.convertSupportPoint(r.support, r.p);
        EXPECT_LT(got.distance(r.expected), 1e-4f) << got.x << " " << got.y << " " << got.z;
    }
    // Placed elsewhere, the support's placement counts.
    free->translate(Vector3(0, 0, 2));
    EXPECT_LT(edit.convertSupportPoint(free, Vector3(20, 0, 9.5f)).distance(Vector3(20, 0, 10)), 1e-4f);
}

// The platform is the background: behind everything, and the answer where
// nothing else is hit or it is as near.
TEST_F(EditManagerSupportHandGl, PicksFallBackToThePlatform)
{
    ModelPtr box = boxModel({-10, -10, 0}, {10, 10, 10});
    s->addModel(box);
    SupportPtr standing = platformPillar(20, -20, 6);
    s->setRenderMode(graph::RENDER_SUPPORT, true);
    graph::PickInfo pick;
    ASSERT_TRUE(edit.pointPickModelSupport(pick, asPoint(px(Vector3(0, -10, 5)))));
    EXPECT_EQ(box, pick.model);
    ASSERT_TRUE(edit.pointPickModelSupport(pick, asPoint(px(Vector3(20, -21, 3)))));
    EXPECT_EQ(standing, pick.support);
    EXPECT_EQ(nullptr, pick.model);
    ASSERT_TRUE(edit.pointPickModelSupport(pick, asPoint(px(Vector3(30, -30, 0)))));
    EXPECT_EQ(nullptr, pick.model);
    EXPECT_EQ(nullptr, pick.support);
    EXPECT_LT(pick.point.distance(Vector3(30, -30, 0)), 0.3f);
    EXPECT_EQ(Vector3(0, 0, 1), pick.normal);
    EXPECT_FALSE(edit.pointPickModel(pick, asPoint(px(Vector3(30, -30, 0))), false));
    EXPECT_TRUE(edit.pointPickModel(pick, asPoint(px(Vector3(30, -30, 0))), true));
    EXPECT_NEAR(0.0f, pick.point.z, 1e-6f);
}

} // namespace

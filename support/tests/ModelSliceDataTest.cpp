/*
 * Tests the cached model slices: ModelSliceData::sliceModel slices a ModelInfo's meshes and
 * contour stacks into layers, needReslice tells whether new input differs from what is cached,
 * optimizeData builds per-layer outlines, grown outlines and boxes from the support parameters,
 * and isPointInPolygon answers point queries against them. Every test slices first, then runs
 * optimizeData, then queries. The cache holds references to the models until clearup. The last
 * test drives the same cache through SupportGenerator and its Singleton instance.
 */
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "ModelSliceData.h"
#include "SlcData.h"
#include "SupportGenerator.h"
#include "SupportSingleton.h"
#include "SupportTestMeshes.h"

using namespace support;
using supporttest::params;
using supporttest::Progress;
using ClipperLib::IntPoint;
using supporttest::meshInfo;
using supporttest::modelInfo;
using supporttest::toMesh;
using zqmesh::Matrix4;
using zqmesh::Vector3;

namespace {

// A fresh 10 mm cube and a 5 mm tall cylinder for each test, kept as shared pointers so tests can
// reuse the same objects and watch references.
class ModelSliceDataTest : public ::testing::Test {
protected:
    std::shared_ptr<zqmesh::Mesh> cube = toMesh(testkit::box({0, 0, 0}, {10, 10, 10}));
    std::shared_ptr<zqmesh::Mesh> post = toMesh(testkit::cylinder(0, 0, 0, 1, 5, 24));
    ModelSliceData data;
};

TEST_F(ModelSliceDataTest, ReslicesOnlyWhenModelsOrLayerHeightChange)
{
    const SupportParam p = params();
    ModelInfo models = modelInfo({meshInfo(cube), meshInfo(post, Matrix4::translation(Vector3(20, 0, 0)))});
    Progress first;
    // The 10 mm cube sets 100 layers at 0.1 mm, with one report per layer ending at 98, the top of
    // the range.
    data.sliceModel(models, p, &Progress::record, &first, 0, 98);
    ASSERT_EQ(data.layerCount(), 100);
    EXPECT_EQ(first.values.size(), 100u);
    EXPECT_EQ(first.values.back(), 98);
    // The post ends at 5 mm, yet its record stays at layer 60, so record j keeps belonging to
    // model j.
    ASSERT_EQ(data.sliceData().layers[60].parts.size(), 2u);
    EXPECT_EQ(data.sliceData().layers[60].parts[1].id, 1);
    EXPECT_TRUE(data.sliceData().layers[60].parts[1].polygons.empty()); // above the post, still aligned

    struct Case {
        const char* name;
        ModelInfo models;
        float layerHeight;
        bool reslice;
    };
    ModelInfo reordered = modelInfo({meshInfo(post, Matrix4::translation(Vector3(20, 0, 0))), meshInfo(cube)});
    // The same meshes and matrices in swapped order, with a zeroed box, count as unchanged input.
    reordered.aabb = zqmesh::AABB::zero; // boxes are not compared
    Matrix4 nudged = Matrix4::translation(Vector3(20, 0, 0));
    // A change of 1e-6 in one element already requires reslicing, while the layer height tolerates
    // differences within 0.001.
    nudged[1][2] = 1e-6f;
    const Case cases[] = {
        {"same models", models, 0.1f, false},
        {"same models in another order", reordered, 0.1f, false},
        {"layer height within 0.001", models, 0.1005f, false},
        {"other layer height", models, 0.05f, true},
        {"one matrix element changed", modelInfo({meshInfo(cube), meshInfo(post, nudged)}), 0.1f, true},
        {"another mesh object", modelInfo({meshInfo(toMesh(testkit::box({0, 0, 0}, {10, 10, 10}))),
                                          meshInfo(post, Matrix4::translation(Vector3(20, 0, 0)))}),
         0.1f, true},
        {"one model less", modelInfo({meshInfo(cube)}), 0.1f, true},
    };
    for (const Case& c : cases) {
        SupportParam q = p;
        q.layerHeight = c.layerHeight;
        EXPECT_EQ(data.needReslice(c.models, q), c.reslice) << c.name;
    }
    Progress again;
    // Input that needReslice accepts as unchanged causes no slicing and no progress calls.
    data.sliceModel(reordered, p, &Progress::record, &again, 0, 98);
    EXPECT_TRUE(again.values.empty());

    Progress moved;
    data.sliceModel(modelInfo({meshInfo(cube), meshInfo(post, nudged)}), p, &Progress::record, &moved, 0, 98);
    EXPECT_FALSE(moved.values.empty());
}

TEST_F(ModelSliceDataTest, ContourStacksCountByIdentityAndMatrix)
{
    auto stack = std::make_shared<zqmesh::slc_data_t>();
    stack->thickness = 0.5f;
    for (int i = 0; i < 10; ++i) stack->layers.push_back({{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}});
    auto info = [&](const std::shared_ptr<zqmesh::slc_data_t>& slc, const Matrix4& m) {
        ModelInfo models = modelInfo({meshInfo(cube)});
        SlcInfo entry;
        entry.slc = slc;
        entry.matrix = m;
        models.slcs.push_back(entry);
        return models;
    };
    const SupportParam p = params();
    // The 5 mm stack sits under the 10 mm cube, so there are still 100 layers, and the stack gets
    // record id 1 after the mesh.
    data.sliceModel(info(stack, Matrix4::identity), p, nullptr, nullptr, 0, 98);
    ASSERT_EQ(data.layerCount(), 100);
    EXPECT_EQ(data.sliceData().layers[20].parts.size(), 2u);
    EXPECT_EQ(data.sliceData().layers[20].parts[1].id, 1);
    EXPECT_FALSE(data.needReslice(info(stack, Matrix4::identity), p));
    EXPECT_TRUE(data.needReslice(info(stack, Matrix4::translation(Vector3(1, 0, 0))), p));
    // A copy with equal contents is a different object and needs reslicing, as does dropping the
    // stack.
    auto copy = std::make_shared<zqmesh::slc_data_t>(*stack);
    EXPECT_TRUE(data.needReslice(info(copy, Matrix4::identity), p));
    EXPECT_TRUE(data.needReslice(modelInfo({meshInfo(cube)}), p));
    data.optimizeData(p, nullptr, nullptr, 99, 100);
    int id = -1;
    // The point (2, 2) mm at layer 20 is in both the cube and the stack; the cube's id 0 is
    // reported.
    EXPECT_TRUE(data.isPointInPolygon(IntPoint(20000, 20000), 20, false, id));
    EXPECT_EQ(id, 0); // the cube comes first
}

TEST_F(ModelSliceDataTest, OutlinesAreRebuiltOnlyWhenTheirSizesChange)
{
    SupportParam p = params();
    data.sliceModel(modelInfo({meshInfo(cube)}), p, nullptr, nullptr, 0, 98);
    Progress built;
    // The first build sends one report per layer.
    data.optimizeData(p, &Progress::record, &built, 99, 100);
    EXPECT_EQ(built.values.size(), 100u); // one report per layer
    EXPECT_EQ(built.values.back(), 100);
    // 13000 and 18000 units are 1.3 and 1.8 mm, the clearances used in the next test.
    EXPECT_EQ(data.postOffset(), 13000);
    EXPECT_EQ(data.baseOffset(), 18000);
    EXPECT_EQ(data.baseLayers(), 4);
    ASSERT_EQ(data.outlines().size(), 100u);
    ASSERT_EQ(data.grownOutlines().size(), 100u);
    ASSERT_EQ(data.layerBoxes().size(), 100u);

    Progress current;
    // Unchanged parameters keep the outlines, so only the end of the range is reported.
    data.optimizeData(p, &Progress::record, &current, 99, 100);
    EXPECT_EQ(current.values, std::vector<int>{100}); // only the end of the range

    // A new postSize rebuilds every layer's outline and moves postOffset to 19500, while the
    // slices are kept.
    p.structure.postSize = 3.0f;
    Progress rebuilt;
    data.optimizeData(p, &Progress::record, &rebuilt, 99, 100);
    EXPECT_EQ(rebuilt.values.size(), 100u);
    EXPECT_EQ(data.postOffset(), 19500);
    EXPECT_FALSE(data.needReslice(modelInfo({meshInfo(cube)}), p)); // the slices stayed
}

TEST_F(ModelSliceDataTest, PointQueriesOnExactGrownAndOffsetOutlines)
{
    SupportParam p = params();
    // The post stands at (20, 5) mm, which is (200000, 50000) units.
    data.sliceModel(modelInfo({meshInfo(cube), meshInfo(post, Matrix4::translation(Vector3(20, 5, 0)))}), p, nullptr,
                    nullptr, 0, 98);
    data.optimizeData(p, nullptr, nullptr, 99, 100);

    struct Case {
        const char* name;
        IntPoint point;
        int layer;
        bool exact, grown;
        int id;
    };
    // Post clearance 1.3 mm above the base layers, 1.8 mm in the first four.
    const Case cases[] = {
        {"inside the cube", {50000, 50000}, 50, true, true, 0},
        {"on the cube's side", {100000, 50000}, 50, true, true, 0},
        {"1 mm beside the cube", {110000, 50000}, 50, false, true, 0},
        {"1.5 mm beside, above the base", {115000, 50000}, 50, false, false, -1},
        {"1.5 mm beside, in the base", {115000, 50000}, 2, false, true, 0},
        {"in the post", {200000, 50000}, 20, true, true, 1},
        {"above the post", {200000, 50000}, 60, false, false, -1},
        {"between them", {150000, 50000}, 20, false, false, -1},
    };
    for (const Case& c : cases) {
        int id = -1;
        EXPECT_EQ(data.isPointInPolygon(c.point, c.layer, false, id), c.exact) << c.name;
        if (c.exact) {
            EXPECT_EQ(id, c.id) << c.name;
        }
        id = -1;
        // With true the query uses the grown outline; on a miss id stays -1.
        EXPECT_EQ(data.isPointInPolygon(c.point, c.layer, true, id), c.grown) << c.name;
        EXPECT_EQ(id, c.grown ? c.id : -1) << c.name;
    }
    int id = -1;
    // A float argument offsets the outline by that many mm: 100500 is 0.05 mm beyond the cube's
    // side, so 0.04 misses and 0.06 hits.
    EXPECT_FALSE(data.isPointInPolygon(IntPoint(100500, 50000), 50, 0.04f, id));
    EXPECT_TRUE(data.isPointInPolygon(IntPoint(100500, 50000), 50, 0.06f, id));
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(data.isPointInPolygon(IntPoint(100500, 50000), 50, 0.06f, id)); // again, from the kept outline

    // The box is widened by the margin on each side: at layer 20 the cube starts at 0 and the post
    // ends at 210000, giving -100..210100; layer 60 has only the cube, and a layer past the end
    // gives an empty box.
    AABB2i box = data.layerAABB(20, 100);
    EXPECT_EQ(box.minX, -100);
    EXPECT_EQ(box.maxX, 210100);
    AABB2i top = data.layerAABB(60, 0);
    EXPECT_EQ(top.maxX, 100000);
    EXPECT_TRUE(data.layerAABB(500, 0).isEmpty());
}

TEST_F(ModelSliceDataTest, KeptOffsetOutlinesAnswerLikeFreshOnes)
{
    SupportParam p = params();
    auto sphere = toMesh(testkit::uvSphere({0, 0, 6}, 6, 40, 20));
    data.sliceModel(modelInfo({meshInfo(sphere), meshInfo(post, Matrix4::translation(Vector3(4, 4, 1)))}), p, nullptr,
                    nullptr, 0, 98);
    data.optimizeData(p, nullptr, nullptr, 99, 100);
    // A fixed seed keeps the 600 random queries repeatable.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int64_t> coord(-80000, 80000);
    std::uniform_int_distribution<int> layer(0, data.layerCount() - 1);
    const float offsets[] = {1.0f, 0.25f, -0.3f};
    for (int i = 0; i < 600; ++i) {
        const IntPoint pt(coord(rng), coord(rng));
        const int l = layer(rng);
        // Offsets are cycled so that growing, a small grow and shrinking are each checked.
        const float off = offsets[i % 3];
        // The outline grown on the spot, record by record.
        int expectedId = -1;
        for (const SliceRecord& r : data.sliceData().layers[l].parts) {
            ClipperLib::Paths grown;
            // The reference offsets each record by off mm (e.g. 0.25 mm is 2500 units), splits it
            // into PathPolygons and takes the first record hit, as the cache must.
            Polygon::offset(r.polygons, static_cast<int>(std::llround(off * 10000.0)), grown);
            std::vector<PathPolygon> polys;
            ModelSliceData::updatePathPolygons(grown, polys);
            bool hit = false;
            for (const PathPolygon& poly : polys) hit = hit || ModelSliceData::isPointInPolygon(pt, poly);
            if (hit) {
                expectedId = r.id;
                break;
            }
        }
        int id = -1;
        EXPECT_EQ(data.isPointInPolygon(pt, l, off, id), expectedId >= 0);
        EXPECT_EQ(id, expectedId);
    }
}

TEST_F(ModelSliceDataTest, OutOfRangeLayersAnswerFalse)
{
    SupportParam p = params();
    data.sliceModel(modelInfo({meshInfo(cube)}), p, nullptr, nullptr, 0, 98);
    data.optimizeData(p, nullptr, nullptr, 99, 100);
    // id starts at 5 to show that failed queries leave it untouched; layer 100 is one past the
    // last of 100, and -1 is below the first.
    int id = 5;
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(data.isPointInPolygon(IntPoint(50000, 50000), 100, true, id));
    EXPECT_FALSE(data.isPointInPolygon(IntPoint(50000, 50000), 100, 0.5f, id));
    EXPECT_FALSE(data.isPointInPolygon(IntPoint(50000, 50000), -1, false, id));
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("line support out of range: layer (100), total (100)"), std::string::npos);
    EXPECT_NE(out.find("line support outofrange: layer (100), total (100)"), std::string::npos);
    EXPECT_EQ(id, 5);
}

TEST_F(ModelSliceDataTest, PathPolygonsAndBoxes)
{
    std::vector<PathPolygon> polys;
    ModelSliceData::updatePathPolygons({}, polys);
    EXPECT_TRUE(polys.empty());
    AABB2i box{1, 2, 3, 4};
    ModelSliceData::updateAABB(polys, box);
    // With no polygons the box is left as it was.
    EXPECT_EQ(box, (AABB2i{1, 2, 3, 4}));

    // The reversed square is a hole; updatePathPolygons groups it with its enclosing square, so
    // there are two polygons: a frame with a hole and a separate 10-unit square.
    ClipperLib::Path hole = supporttest::square(20, 20, 60);
    std::reverse(hole.begin(), hole.end());
    ModelSliceData::updatePathPolygons({supporttest::square(0, 0, 100), hole, supporttest::square(200, 0, 10)}, polys);
    ASSERT_EQ(polys.size(), 2u);
    ModelSliceData::updateAABB(polys, box);
    EXPECT_EQ(box, (AABB2i{0, 0, 210, 100}));
    const PathPolygon& frame = polys[0].size() == 2 ? polys[0] : polys[1];
    EXPECT_EQ(frame[1].aabb, (AABB2i{20, 20, 80, 80}));
    EXPECT_TRUE(ModelSliceData::isPointInPolygon(IntPoint(10, 10), frame));
    // A point on the outer edge counts as inside, while one on the hole's edge counts as outside.
    EXPECT_TRUE(ModelSliceData::isPointInPolygon(IntPoint(0, 50), frame));
    EXPECT_FALSE(ModelSliceData::isPointInPolygon(IntPoint(50, 50), frame));
    EXPECT_FALSE(ModelSliceData::isPointInPolygon(IntPoint(20, 50), frame)); // on the hole's edge
    EXPECT_FALSE(ModelSliceData::isPointInPolygon(IntPoint(10, 10), PathPolygon{}));
}

TEST_F(ModelSliceDataTest, ClearupKeepsTheSettingsAndDropsTheModels)
{
    SupportParam p = params();
    // weak_ptr watches the cube without keeping it alive.
    std::weak_ptr<zqmesh::Mesh> watch = cube;
    data.sliceModel(modelInfo({meshInfo(cube)}), p, nullptr, nullptr, 0, 98);
    data.optimizeData(p, nullptr, nullptr, 99, 100);
    data.clearup();
    EXPECT_TRUE(data.isEmpty());
    EXPECT_TRUE(data.outlines().empty());
    EXPECT_TRUE(data.models().meshes.empty());
    // The layer height survives clearup.
    EXPECT_FLOAT_EQ(data.layerHeight(), 0.1f);
    cube.reset();
    EXPECT_TRUE(watch.expired()); // the cache held the only other reference
    // Same empty input after clearup: nothing to do.
    EXPECT_FALSE(data.needReslice(ModelInfo{}, p));
}

TEST(SupportGeneratorFacade, PrepareSlicesOnceAndClearupEmptiesTheCaches)
{
    // The box spans z 2..6, and 60 layers show that slicing starts at z 0, not at the model's
    // bottom.
    auto cube = toMesh(testkit::box({0, 0, 2}, {10, 10, 6}));
    const ModelInfo models = modelInfo({meshInfo(cube)});
    SupportParam p = params();
    SupportGenerator gen;
    Progress first;
    EXPECT_EQ(gen.prepareForSupport(models, p, &Progress::record, &first), 0);
    ASSERT_FALSE(first.values.empty());
    EXPECT_TRUE(std::is_sorted(first.values.begin(), first.values.end()));
    EXPECT_EQ(first.values.back(), 100);
    EXPECT_EQ(Singleton<ModelSliceData>::instance()->layerCount(), 60);

    Progress second;
    // The second prepare with the same input reslices nothing and reports only 100.
    gen.prepareForSupport(models, p, &Progress::record, &second);
    EXPECT_EQ(second.values, std::vector<int>{100});

    // clearup empties the shared singleton cache.
    EXPECT_EQ(gen.clearup(), 0);
    EXPECT_TRUE(Singleton<ModelSliceData>::instance()->isEmpty());
}

} // namespace

#include <cfloat>
#include <memory>
#include <string>
#include <vector>

#include <QOpenGLContext>
#include <gtest/gtest.h>

#include "GraphDrawTest.h"
#include "RenderSlcData.h"
#include "SlcStacks.h"

namespace {

using graph::LayerPolygon;
using graph::RenderSlcData;
using graphtest::Contour;
using graphtest::rectangle;
using graphtest::square;
using graphtest::stackOf;
using zqmesh::Vector2;

// Primitives OpenGL assembles while the lists are called.
class PrimitiveCounter {
public:
    PrimitiveCounter()
    {
        QOpenGLContext* c = QOpenGLContext::currentContext();
        gen = reinterpret_cast<void (*)(GLsizei, GLuint*)>(c->getProcAddress("glGenQueries"));
        begin = reinterpret_cast<void (*)(GLenum, GLuint)>(c->getProcAddress("glBeginQuery"));
        end = reinterpret_cast<void (*)(GLenum)>(c->getProcAddress("glEndQuery"));
        get = reinterpret_cast<void (*)(GLuint, GLenum, GLuint*)>(c->getProcAddress("glGetQueryObjectuiv"));
        remove = reinterpret_cast<void (*)(GLsizei, const GLuint*)>(c->getProcAddress("glDeleteQueries"));
    }
    bool valid() const { return gen && begin && end && get && remove; }
    unsigned count(const std::function<void()>& draw)
    {
        GLuint query = 0, result = 0;
        gen(1, &query);
        begin(0x8C87 /* GL_PRIMITIVES_GENERATED */, query);
        draw();
        end(0x8C87);
        get(query, 0x8866 /* GL_QUERY_RESULT */, &result);
        remove(1, &query);
        return result;
    }

private:
    void (*gen)(GLsizei, GLuint*) = nullptr;
    void (*begin)(GLenum, GLuint) = nullptr;
    void (*end)(GLenum) = nullptr;
    void (*get)(GLuint, GLenum, GLuint*) = nullptr;
    void (*remove)(GLsizei, const GLuint*) = nullptr;
};

// The polygons of a layer as lists of contour indices, in order.
std::vector<std::vector<int>> groups(const RenderSlcData& data, int layer)
{
    std::vector<std::vector<int>> out;
    for (const LayerPolygon& p : data.layerPolygons()[static_cast<size_t>(layer)].polygons) {
        out.emplace_back();
        for (const LayerPolygon::Entry& e : p.entries) out.back().push_back(e.contour);
    }
    return out;
}

class SlcDataGl : public graphtest::DrawGlTest {
protected:
    void SetUp() override
    {
        graphtest::DrawGlTest::SetUp();
        glEnable(GL_LIGHTING);
        const float grey[4] = {0.5f, 0.5f, 0.5f, 1};
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, grey);
    }
};

// One closed 10 mm square at z = 2, 0.5 thick: seen from above over [-8, 8]
// it covers pixels 12 to 51; from the side over z in [0, 16] rows 8 and 9.
TEST_F(SlcDataGl, OneSquareIsOneSlab)
{
    RenderSlcData data(stackOf({square(0, 0, 5)}, 1, 2.0f, 0.5f));
    ASSERT_EQ(data.displayLists().size(), 1u);
    EXPECT_EQ(data.box(), zqmesh::AABB(zqmesh::Vector3(-5, -5, 2), zqmesh::Vector3(5, 5, 2.5f)));

    PrimitiveCounter counter;
    ASSERT_TRUE(counter.valid());
    // Two triangles per cap and four wall quads (a quad counts as one).
    topView(8);
    EXPECT_EQ(counter.count([&] { data.render(); }), 2u + 2u + 4u);
    const auto px = frame();
    EXPECT_EQ(countDrawn(px), 40 * 40);
    save("slc_square_top");

    clear();
    sideView(8, 0);
    data.render();
    const auto side = frame();
    save("slc_square_side");
    int rows = 0;
    for (int y = 0; y < kSize; ++y) rows += !graphtest::isEmpty(pixelOf(side, 32, y));
    EXPECT_EQ(rows, 2); // 0.5 mm at 4 pixels per mm
    EXPECT_FALSE(graphtest::isEmpty(pixelOf(side, 32, 8)));
    EXPECT_FALSE(graphtest::isEmpty(pixelOf(side, 32, 9)));
}

TEST_F(SlcDataGl, BoxesOfStacks)
{
    // Points spread over layers, one layer empty.
    auto stack = stackOf({}, 3, -1.0f, 0.25f);
    stack->layers[0] = {square(1, 2, 1)};
    stack->layers[2] = {rectangle(-4, 0, 0, 7)};
    RenderSlcData data(stack);
    EXPECT_EQ(data.box(), zqmesh::AABB(zqmesh::Vector3(-4, 0, -1), zqmesh::Vector3(2, 7, -0.25f)));
    EXPECT_TRUE(data.layerPolygons()[1].box.isEmpty());
    EXPECT_TRUE(data.layerPolygons()[1].polygons.empty());

    // No points at all: x and y stay empty, z spans the layers.
    RenderSlcData none(stackOf({}, 4, 3.0f, 0.5f));
    EXPECT_EQ(none.box().min.x, FLT_MAX);
    EXPECT_EQ(none.box().min.y, FLT_MAX);
    EXPECT_EQ(none.box().max.x, -FLT_MAX);
    EXPECT_EQ(none.box().max.y, -FLT_MAX);
    EXPECT_EQ(none.box().min.z, 3.0f);
    EXPECT_EQ(none.box().max.z, 5.0f);
    none.render();
}

TEST_F(SlcDataGl, ContoursNestIntoPolygonsWhicheverWayTheyWind)
{
    struct Case {
        const char* name;
        std::vector<Contour> contours;
        std::vector<std::vector<int>> polygons;
    };
    const Case cases[] = {
        {"outer with a hole", {square(0, 0, 10), square(0, 0, 4, false)}, {{0, 1}}},
        {"two disjoint outers", {square(-20, 0, 5), square(20, 0, 5)}, {{0}, {1}}},
        {"outer, hole, island", {square(0, 0, 10), square(0, 0, 6, false), square(0, 0, 2)}, {{0, 1}, {2}}},
        {"hole listed before its outer", {square(0, 0, 4, false), square(0, 0, 10)}, {{1, 0}}},
        {"two holes", {square(0, 0, 10), square(-5, 0, 2, false), square(5, 0, 2, false)}, {{0, 1, 2}}},
        {"an empty layer", {}, {}},
        {"degenerate contours left out", {{}, {{1, 1}}, {{0, 0}, {3, 3}}, square(0, 0, 5)}, {{3}}},
    };
    for (const Case& c : cases) {
        for (bool flip : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (flip ? ", wound the other way" : ""));
            std::vector<Contour> contours = c.contours;
            if (flip)
                for (Contour& k : contours) k = graphtest::reversed(k);
            RenderSlcData data(stackOf(contours, 1));
            EXPECT_EQ(groups(data, 0), c.polygons);
            graph::AABB2f expected;
            for (const auto& polygon : c.polygons)
                for (const Vector2& p : contours[static_cast<size_t>(polygon.front())]) expected.merge(p);
            const graph::AABB2f& box = data.layerPolygons()[0].box;
            EXPECT_EQ(box.isEmpty(), c.polygons.empty());
            if (!box.isEmpty()) {
                EXPECT_EQ(box.minX, expected.minX);
                EXPECT_EQ(box.maxY, expected.maxY);
            }
        }
    }

    // Sorted by box diagonal, not by area: the long thin contour comes after
    // the compact one although it encloses less.
    RenderSlcData data(stackOf({rectangle(0, 0, 30, 0.5f), square(0, 10, 5)}, 1));
    LayerPolygon sorted;
    data.makeSortedLayerPolygon(sorted, 0);
    ASSERT_EQ(sorted.entries.size(), 2u);
    EXPECT_EQ(sorted.entries[0].contour, 1);
    EXPECT_EQ(sorted.entries[1].contour, 0);
    EXPECT_FALSE(data.isParent(sorted, 0, 1, 0));
    data.makeSortedLayerPolygon(sorted, 5); // no such layer: empty
    EXPECT_TRUE(sorted.entries.empty());
}

// Contours as files may hold them: empty, one or two points, unclosed, crossing.
TEST_F(SlcDataGl, BadContoursNeitherCrashNorLoseTheirCaps)
{
    topView(8);
    const Contour unclosed = square(0, 0, 5, true, false);
    RenderSlcData odd(stackOf({{}, {{1, 1}}, {{2, 2}, {3, 3}}, {{4, 4}, {4, 4}, {4, 4}}, unclosed}, 2));
    odd.render();
    EXPECT_EQ(countDrawn(frame()), 40 * 40); // the unclosed square, whole

    // A figure eight: one contour crossing itself at the origin; both lobes capped.
    clear();
    const Contour eight = {{-6, -3}, {0, 0}, {6, 3}, {6, -3}, {0, 0}, {-6, 3}, {-6, -3}};
    RenderSlcData crossed(stackOf({eight}, 1, 0.0f, 1.0f));
    crossed.render();
    const auto px = frame();
    save("slc_figure_eight");
    EXPECT_FALSE(graphtest::isEmpty(pixelOf(px, 32 - 16, 32))); // x = -4
    EXPECT_FALSE(graphtest::isEmpty(pixelOf(px, 32 + 16, 32))); // x = 4
    EXPECT_TRUE(graphtest::isEmpty(pixelOf(px, 32, 32 + 8)));  // x = 0, y = 2: between the lobes

    // Two squares that overlap: the odd rule leaves their common part open.
    clear();
    RenderSlcData overlap(stackOf({square(-2, 0, 3), square(2, 0, 3)}, 1));
    overlap.render();
    const auto o = frame();
    EXPECT_FALSE(graphtest::isEmpty(pixelOf(o, 32 - 16, 32)));
    EXPECT_TRUE(graphtest::isEmpty(pixelOf(o, 32, 32)));
}

TEST_F(SlcDataGl, TallStacksSplitIntoSeveralLists)
{
    // Two closed squares: 3 x 4 cap doubles each, 24 a layer; a list is
    // closed once its layers exceed 20,000 doubles: 834 layers a list.
    auto stack = stackOf({square(0, 0, 5), square(0, 0, 2, false)}, 3000, 0.0f, 0.01f);
    RenderSlcData data(stack);
    const size_t layersPerList = RenderSlcData::kCapDoublesPerList / 24 + 1;
    EXPECT_EQ(data.displayLists().size(), (3000 + layersPerList - 1) / layersPerList);
    EXPECT_GT(data.displayLists().size(), 1u);
    for (unsigned id : data.displayLists()) EXPECT_TRUE(glIsList(id));
    EXPECT_EQ(data.layerPolygons().size(), 3000u);
    EXPECT_EQ(groups(data, 2999), (std::vector<std::vector<int>>{{0, 1}}));

    // The lists go with the data.
    const std::vector<unsigned> ids = data.displayLists();
    { RenderSlcData gone(stack); }
    testing::internal::CaptureStdout();
    {
        RenderSlcData temporary(stack);
        const unsigned first = temporary.displayLists().front();
        temporary.destoryDisplayList();
        EXPECT_FALSE(glIsList(first));
        EXPECT_TRUE(temporary.displayLists().empty());
        temporary.render(); // made again
        EXPECT_FALSE(temporary.displayLists().empty());
    }
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Destory RenderSlcData"), std::string::npos);
    for (unsigned id : ids) EXPECT_TRUE(glIsList(id));
}

} // namespace

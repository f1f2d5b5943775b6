// The plain repair mesh: storage, merging, centring, picking and display lists.
#include <cfloat>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "GlTestContext.h"
#include "ModelData.h"
#include "ModelRepairData.h"
#include "RepairFixtures.h"

using namespace zqrepair;

namespace {

// A flat grid of n triangles in the z = 0 plane, normals up.
void fillGrid(ModelData& m, size_t triangles)
{
    // Half as many quads as triangles, rounded up; side is the smallest square grid that holds
    // them. For 10 triangles: 5 quads, side 3, 16 points.
    size_t quads = (triangles + 1) / 2;
    size_t side = 1;
    while (side * side < quads) ++side;
    for (size_t y = 0; y <= side; ++y)
        for (size_t x = 0; x <= side; ++x) m.points().emplace_back(float(x), float(y), 0.0f);
    size_t made = 0;
    for (size_t y = 0; y < side && made < triangles; ++y)
        for (size_t x = 0; x < side && made < triangles; ++x) {
            // a is the quad's lower-left point, b its right neighbour, c the one above and d the
            // diagonal; a,b,d and a,d,c both run counterclockwise in the xy plane, matching the +z
            // normals. An odd count stops after the first half of the last quad, and zero
            // triangles still add four points.
            unsigned a = unsigned(y * (side + 1) + x), b = a + 1, c = a + unsigned(side) + 1, d = c + 1;
            m.indices().insert(m.indices().end(), {a, b, d});
            m.normals().emplace_back(0.0f, 0.0f, 1.0f);
            if (++made < triangles) {
                m.indices().insert(m.indices().end(), {a, d, c});
                m.normals().emplace_back(0.0f, 0.0f, 1.0f);
                ++made;
            }
        }
}

} // namespace

TEST(ModelData, MergeAppendsTransformedFacesWithOffsetIndices)
{
    ModelData target;
    for (int i = 0; i < 10; ++i) target.points().emplace_back(float(i), 0.0f, 0.0f);
    ModelData src;
    src.points() = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(1, 1, 0)};
    src.indices() = {0, 1, 2, 1, 3, 2};
    Matrix4 m = Matrix4::identity;
    // Row 2, column 3 is the z translation, so source point (1,0,0) ends at (-1,0,5).
    m[2][3] = 5.0f;  // lift by 5
    m[0][0] = -1.0f; // and mirror x, which turns the winding
    int added = target.merge(ModelDataInfo{&src, m});
    EXPECT_EQ(added, 2);
    ASSERT_EQ(target.points().size(), 14u);
    EXPECT_EQ(target.points()[11].x, -1.0f);
    EXPECT_EQ(target.points()[11].z, 5.0f);
    ASSERT_EQ(target.indices().size(), 6u);
    // Source indices are shifted by the ten points already in the target: 0 becomes 10 and 3
    // becomes 13.
    EXPECT_EQ(target.indices()[0], 10u);
    EXPECT_EQ(target.indices()[4], 13u);
    ASSERT_EQ(target.normals().size(), 2u);
    // The source has no normals, yet each merged face gets one from its transformed corners:
    // (0,0,5), (-1,0,5), (0,1,5) give (0,0,-1).
    EXPECT_FLOAT_EQ(target.normals()[0].z, -1.0f);
    // The box is not updated by a merge.
    EXPECT_EQ(target.aabb().getMin().x, FLT_MAX);

    // A source whose indices run past its points is refused whole.
    ModelData bad;
    bad.points() = {Vector3(0, 0, 0)};
    bad.indices() = {0, 0, 7};
    EXPECT_THROW(target.merge(ModelDataInfo{&bad, Matrix4::identity}), std::out_of_range);
    EXPECT_EQ(target.points().size(), 14u);
}

TEST(ModelData, BoxAndCentre)
{
    ModelData m;
    // An empty mesh gets the inverted box FLT_MAX to -FLT_MAX.
    m.updateBoundingBox();
    EXPECT_EQ(m.aabb().getMin().x, FLT_MAX);
    EXPECT_EQ(m.aabb().getMax().x, -FLT_MAX);
    m.points() = {Vector3(1, 2, 3), Vector3(3, 6, 5)};
    m.updateBoundingBox();
    // The box centre (2,4,4) is subtracted from every point, giving (-1,-2,-1) and (1,2,1), and
    // the box follows, so z runs from -1 to 1.
    m.centerModel();
    EXPECT_FLOAT_EQ(m.points()[0].x, -1.0f);
    EXPECT_FLOAT_EQ(m.points()[1].y, 2.0f);
    EXPECT_FLOAT_EQ(m.aabb().getMin().z, -1.0f);
    EXPECT_FLOAT_EQ(m.aabb().getMax().z, 1.0f);
    m.clear();
    EXPECT_TRUE(m.points().empty());
}

TEST(ModelData, PickFaceTakesNearestFrontFacingFace)
{
    ModelData m;
    // Two stacked squares facing +z at z = 0 and z = 1.
    m.points() = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0),
                  Vector3(0, 0, 1), Vector3(1, 0, 1), Vector3(0, 1, 1)};
    m.indices() = {0, 1, 2, 3, 4, 5};
    m.normals() = {Vector3(0, 0, 1), Vector3(0, 0, 1)};
    m.updateBoundingBox();
    float dist = 0;
    Vector3 hit, normal;
    // Coming down from z = 10, the ray meets the upper square first, at distance 9.
    ASSERT_TRUE(m.pickFace(Ray(Vector3(0.2f, 0.2f, 10), Vector3(0, 0, -1)), dist, hit, normal));
    EXPECT_FLOAT_EQ(dist, 9.0f);
    EXPECT_FLOAT_EQ(hit.z, 1.0f);
    EXPECT_FLOAT_EQ(normal.z, 1.0f);
    // From below every face is turned away.
    EXPECT_FALSE(m.pickFace(Ray(Vector3(0.2f, 0.2f, -10), Vector3(0, 0, 1)), dist, hit, normal));
    // A ray that misses the box leaves the distance at the float limit.
    EXPECT_FALSE(m.pickFace(Ray(Vector3(5, 5, 10), Vector3(0, 0, -1)), dist, hit, normal));
    EXPECT_EQ(dist, FLT_MAX);
}

class ModelDataGl : public testkit::GlTest {};

TEST_F(ModelDataGl, ShadedListsHoldAtMost10001Faces)
{
    struct Case {
        size_t faces;
        size_t lists;
    } cases[] = {{0, 1}, {10, 1}, {10001, 2}, {25000, 3}};
    for (const Case& c : cases) {
        ModelData m;
        fillGrid(m, c.faces);
        ASSERT_EQ(m.faceCount(), c.faces);
        ASSERT_TRUE(m.formNormalDisplayLists()) << c.faces;
        const auto& lists = m.getNormalDisplayIndex();
        EXPECT_EQ(lists.size(), c.lists) << c.faces;
        for (unsigned id : lists) EXPECT_TRUE(glIsList(id));
        std::vector<unsigned> ids = lists;
        m.clear();
        // After clear, none of the copied ids names a list in the context any more.
        for (unsigned id : ids) EXPECT_FALSE(glIsList(id)) << "list " << id << " left behind";
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

TEST_F(ModelDataGl, ListsDrawTheMesh)
{
    ModelData m;
    // One square covering the whole view.
    m.points() = {Vector3(-1, -1, 0), Vector3(1, -1, 0), Vector3(1, 1, 0), Vector3(-1, 1, 0)};
    m.indices() = {0, 1, 2, 0, 2, 3};
    m.normals() = {Vector3(0, 0, 1), Vector3(0, 0, 1)};
    // No formNormalDisplayLists call here: asking for the ids is enough to get one list for the
    // square.
    const auto& lists = m.getNormalDisplayIndex();
    ASSERT_EQ(lists.size(), 1u);
    const auto& outline = m.getNormalOutlineDisplayIndex();
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_TRUE(glIsList(outline[0]));

    glViewport(0, 0, gl->width(), gl->height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 1, 1);
    // Identity projection and view stretch the square over all of clip space, so with lighting off
    // every pixel should turn white.
    for (unsigned id : lists) glCallList(id);
    glFinish();
    auto pixels = gl->readPixels();
    size_t lit = 0;
    // readPixels gives four bytes per pixel; a red byte above 200 marks a lit pixel, and every
    // pixel must be lit.
    for (size_t i = 0; i < pixels.size(); i += 4)
        if (pixels[i] > 200)
            ++lit;
    EXPECT_EQ(lit, pixels.size() / 4);

    m.clearNormalOutlineDisplayList();
    EXPECT_TRUE(m.getNormalOutlineDisplayIndex().size() == 1u);
}

TEST_F(ModelDataGl, ErrorTextForKnownCodes)
{
    ModelData m;
    std::string text = "unchanged";
    // With no pending error the result is 0 and the text is left untouched.
    EXPECT_EQ(m.getGLError(text), 0u);
    EXPECT_EQ(text, "unchanged");
    glEnable(0xFFFF); // not an enable: GL_INVALID_ENUM
    EXPECT_EQ(m.getGLError(text), unsigned(GL_INVALID_ENUM));
    EXPECT_EQ(text, "OpenGL Error:  GL_INVALID_ENUM");
}

TEST_F(ModelDataGl, RepairMeshBuildsNoLists)
{
    ModelRepairData r(repairtest::toMeshData(testkit::box({0, 0, 0}, {1, 1, 1})));
    EXPECT_TRUE(r.getNormalDisplayIndex().empty());
    EXPECT_TRUE(r.getNormalDisplayIndex().empty());
}

TEST_F(ModelDataGl, PickRayThroughWindowPoint)
{
    glViewport(0, 0, gl->width(), gl->height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, 1, 10);
    Matrix4 view;
    view.lookAt(Vector3(0, 0, 5), Vector3(0, 0, 0), Vector3(0, 1, 0));
    // The window centre lies on the view axis; the orthographic near plane at 1 puts the ray's
    // origin at z = 5 - 1 = 4, pointing along -z.
    Ray r = Util::getRay(Vector2(float(gl->width()) / 2, float(gl->height()) / 2), view);
    EXPECT_NEAR(r.origin.x, 0.0f, 0.05f);
    EXPECT_NEAR(r.origin.z, 4.0f, 1e-3f);
    EXPECT_NEAR(r.direction.z, -1.0f, 1e-5f);
}

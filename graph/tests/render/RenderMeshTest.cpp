/*
 * Exercises RenderMesh's display-list building, its drawing, and its ray and rectangle picking
 * inside a GL test context. makeMesh turns testkit index lists into Meshes and fills in their
 * normals and bounding box before any RenderMesh sees them. The display lists are stored on the
 * Mesh itself: every RenderMesh of that mesh shares them, and they are deleted when the mesh is
 * freed. When no fitting context is current at that point, the deletion waits until the next build
 * or draw. The pick tests use a faceted sphere fixture and small hand-built triangles, and they
 * check hits against geometric bounds rather than exact coordinates.
 */
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include "GlTestContext.h"
#include "Maths.h"
#include "Mesh.h"
#include "PublicFunc.h"
#include "RenderMesh.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"

namespace {

using graph::RenderMesh;
using zqmesh::Mesh;
using zqmesh::Ray;
using zqmesh::Vector2;
using zqmesh::Vector3;

std::shared_ptr<Mesh> makeMesh(const testkit::IndexedMesh& im)
{
    // Normals and the bounding box are filled here because the pick tests compare hit normals with
    // normals() and one ray test reads box().
    auto mesh = testkit::toMesh<Mesh>(im);
    mesh->generateNormal();
    mesh->updateBoundingBox();
    return mesh;
}

// `count` small triangles side by side.
std::shared_ptr<Mesh> triangleRow(int count)
{
    testkit::IndexedMesh im;
    for (int i = 0; i < count; ++i) {
        const uint32_t base = static_cast<uint32_t>(im.vertices.size());
        // x steps by 2/count across [-1, 1); for example, count 4 gives x = -1, -0.5, 0 and 0.5.
        // std::max keeps count 0 from dividing by zero, and in that case the loop body never runs.
        const double x = -1.0 + 2.0 * i / std::max(count, 1);
        im.vertices.push_back({x, -0.5, 0});
        // A 1e-4 base width keeps each triangle non-degenerate while the row stays small.
        im.vertices.push_back({x + 1e-4, -0.5, 0});
        im.vertices.push_back({x, 0.5, 0});
        im.indices.insert(im.indices.end(), {base, base + 1, base + 2});
    }
    return makeMesh(im);
}

// Triangles that one display list emits, counted by OpenGL itself.
GLuint primitivesOf(GLuint list)
{
    // A current context with query support is required. GL_PRIMITIVES_GENERATED counts what the
    // list emits without needing to inspect the framebuffer.
    QOpenGLExtraFunctions* f = QOpenGLContext::currentContext()->extraFunctions();
    GLuint query = 0;
    f->glGenQueries(1, &query);
    f->glBeginQuery(GL_PRIMITIVES_GENERATED, query);
    glCallList(list);
    f->glEndQuery(GL_PRIMITIVES_GENERATED);
    GLuint count = 0;
    // Asking for GL_QUERY_RESULT waits until the count is available, so no polling is needed.
    f->glGetQueryObjectuiv(query, GL_QUERY_RESULT, &count);
    f->glDeleteQueries(1, &query);
    return count;
}

using RenderMeshGl = testkit::GlTest;

TEST_F(RenderMeshGl, ListsSplitEveryTenThousandTriangles)
{
    struct Case {
        int triangles;
        std::vector<GLuint> perList;
    };
    // The table expects a new list to open right after the triangles at index 10000, 20000 and so
    // on. The first list therefore holds 10001 triangles and each later list 10000, a count of
    // 10000k + 1 leaves an empty trailing list, and zero triangles still yield one empty list.
    const Case cases[] = {
        {0, {0}},
        {10000, {10000}},
        {10001, {10001, 0}},
        {10002, {10001, 1}},
        {20001, {10001, 10000, 0}},
        {20002, {10001, 10000, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.triangles);
        auto mesh = triangleRow(c.triangles);
        // The context is current, so the constructor builds the lists at once; they are checked
        // without any render() call.
        RenderMesh render(mesh);
        ASSERT_EQ(mesh->displayLists().size(), c.perList.size());
        for (size_t i = 0; i < c.perList.size(); ++i) {
            EXPECT_TRUE(glIsList(mesh->displayLists()[i]));
            EXPECT_EQ(primitivesOf(mesh->displayLists()[i]), c.perList[i]) << "list " << i;
        }
        // Even the empty mesh is not reported as unrenderable.
        EXPECT_FALSE(render.isUnrenderable());
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(RenderMeshGl, CubeCoversItsPixels)
{
    // A 1 x 1 cube in a 2 x 2 orthographic view of 64 x 64 pixels covers the
    // middle 32 x 32 pixels.
    auto mesh = makeMesh(testkit::box({-0.5, -0.5, -0.5}, {0.5, 0.5, 0.5}));
    RenderMesh render(mesh);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The 2-unit view spans 64 pixels, or 32 per unit, so the face at x, y in [-0.5, 0.5] covers
    // pixels 16 to 47. Near and far at ±2 keep the whole cube inside the view.
    glOrtho(-1, 1, -1, 1, -2, 2);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // White on a black clear, so a covered pixel reads 255 in red, the only channel checked.
    glColor3f(1, 1, 1);
    render.render();
    glFinish();

    const auto px = gl->readPixels();
    int covered = 0, outside = 0;
    for (int y = 0; y < gl->height(); ++y)
        for (int x = 0; x < gl->width(); ++x) {
            if (px[4 * (y * gl->width() + x)] != 255)
                continue;
            ++covered;
            // Any covered pixel outside [16, 48) on either axis would mean the cube was drawn
            // outside its face.
            if (x < 16 || x >= 48 || y < 16 || y >= 48)
                ++outside;
        }
    EXPECT_EQ(covered, 32 * 32);
    EXPECT_EQ(outside, 0);
}

TEST_F(RenderMeshGl, ListsBelongToTheMesh)
{
    auto mesh = makeMesh(testkit::box({0, 0, 0}, {1, 1, 1}));
    std::vector<GLuint> first;
    {
        RenderMesh a(mesh);
        first = mesh->displayLists();
        ASSERT_EQ(first.size(), 1u);
        // b (through the constructor) and c (through setMesh) must reuse the lists that a already
        // built.
        RenderMesh b(mesh);
        RenderMesh c;
        c.setMesh(mesh);
        // Built once: the others found them.
        EXPECT_EQ(mesh->displayLists(), first);
    }
    // Render meshes come and go; the lists stay with the mesh.
    EXPECT_TRUE(glIsList(first[0]));

    std::weak_ptr<Mesh> watch = mesh;
    // Dropping the last reference destroys the Mesh while this context is current, so its list is
    // deleted at once.
    mesh.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(glIsList(first[0]));
}

TEST_F(RenderMeshGl, MeshFreedWithoutItsContextIsSafe)
{
    // Freed on a thread with no context, and freed here while the context is
    // released: the ids wait, and go at the next build or draw.
    auto onThread = makeMesh(testkit::box({0, 0, 0}, {1, 1, 1}));
    auto released = makeMesh(testkit::box({0, 0, 0}, {2, 2, 2}));
    RenderMesh(onThread).render();
    RenderMesh(released).render();
    const GLuint threadList = onThread->displayLists().at(0);
    const GLuint releasedList = released->displayLists().at(0);

    // The lambda takes ownership, so the last reference dies on a thread that has no current
    // context.
    std::thread([mesh = std::move(onThread)]() mutable { mesh.reset(); }).join();
    gl->doneCurrent();
    released.reset();
    ASSERT_TRUE(gl->makeCurrent());
    EXPECT_TRUE(glIsList(threadList));
    EXPECT_TRUE(glIsList(releasedList));

    auto other = makeMesh(testkit::box({0, 0, 0}, {3, 3, 3}));
    // Building and drawing another mesh in this context deletes the ids that were waiting.
    RenderMesh(other).render();
    EXPECT_FALSE(glIsList(threadList));
    EXPECT_FALSE(glIsList(releasedList));

    // A mesh that outlives its context's whole group: nothing to delete.
    std::shared_ptr<Mesh> survivor;
    {
        // Sharing::Own creates a context outside gl's share group. survivor's list belongs to that
        // group, which goes away when own is destroyed at the end of the block.
        testkit::GlTestContext own(64, 64, testkit::GlTestContext::Sharing::Own);
        ASSERT_TRUE(own.isValid());
        survivor = makeMesh(testkit::box({0, 0, 0}, {1, 1, 1}));
        RenderMesh(survivor).render();
        EXPECT_EQ(survivor->displayLists().size(), 1u);
    }
    // Lists of different share groups can carry the same id, so the check below shows that freeing
    // survivor deleted nothing in gl's group.
    survivor.reset();
    EXPECT_TRUE(gl->makeCurrent());
    EXPECT_TRUE(glIsList(other->displayLists().at(0)));
}

TEST_F(RenderMeshGl, NoContextBuildsNothing)
{
    gl->doneCurrent();
    auto mesh = makeMesh(testkit::box({0, 0, 0}, {1, 1, 1}));
    RenderMesh render(mesh);
    // The test expects 1 from generateDisplayList with no context current, yet no list is stored
    // on the mesh.
    EXPECT_EQ(render.generateDisplayList(), 1);
    EXPECT_TRUE(mesh->displayLists().empty());
    ASSERT_TRUE(gl->makeCurrent());
    render.render(); // builds, draws nothing
    EXPECT_EQ(mesh->displayLists().size(), 1u);
}

// ---- Picks ----

constexpr double kRadius = 10.0;
const testkit::Vec3 kCentre = {1, 2, 3};

// Each test gets a fresh sphere of radius kRadius centred at kCentre, already attached to render
// by SetUp.
class RenderMeshPickGl : public testkit::GlTest {
protected:
    void SetUp() override
    {
        testkit::GlTest::SetUp();
        sphere = makeMesh(testkit::uvSphere(kCentre, kRadius, 48, 24));
        render.setMesh(sphere);
    }
    std::shared_ptr<Mesh> sphere;
    RenderMesh render;
};

TEST_F(RenderMeshPickGl, RayHitsComeSortedOnTheSurface)
{
    const Vector3 centre(1, 2, 3);
    // The direction has length about 2, not 1; the check origin + direction * distance below shows
    // that distance is measured in multiples of the direction vector.
    const Ray ray(Vector3(-30, 2.3f, 3.7f), Vector3(2, 0.1f, -0.05f));
    std::vector<RenderMesh::PickResult> hits;
    ASSERT_TRUE(render.pointPick(ray, hits));
    ASSERT_EQ(hits.size(), 2u);
    // Hits come nearest first.
    EXPECT_LT(hits[0].distance, hits[1].distance);
    // Faceting: a flat face lies at most r (1 - cos(pi / 24)) inside the sphere.
    const float sag = static_cast<float>(kRadius * (1 - std::cos(3.14159265 / 24)));
    for (const auto& hit : hits) {
        const float r = (hit.point - centre).length();
        EXPECT_LE(r, kRadius + 1e-3f);
        EXPECT_GE(r, kRadius - sag);
        // The hit normal is the face normal that makeMesh stored at faceIndex, not an interpolated
        // one.
        EXPECT_EQ(hit.normal, sphere->normals()[hit.faceIndex]);
        // A facet normal stays close to the radial direction, so its dot product with the unit
        // radial vector exceeds 0.95.
        EXPECT_GT(hit.normal.dotProduct((hit.point - centre) / r), 0.95f);
        const Vector3 along = ray.origin + ray.direction * hit.distance;
        EXPECT_LT((along - hit.point).length(), 1e-4f);
    }
    // The near hit faces the ray, the far one faces away.
    EXPECT_LT(hits[0].normal.dotProduct(ray.direction), 0.0f);
    EXPECT_GT(hits[1].normal.dotProduct(ray.direction), 0.0f);
}

TEST_F(RenderMeshPickGl, RayFromInsideSeesOnlyWhatLiesAhead)
{
    // The origin lies about 0.35 from the centre, inside the sphere, so only the exit hit ahead of
    // it counts and the wall behind is skipped.
    const Ray ray(Vector3(1.2f, 2.1f, 3.3f), Vector3(0.3f, 0.9f, 0.2f).normalisedCopy());
    std::vector<RenderMesh::PickResult> hits;
    ASSERT_TRUE(render.pointPick(ray, hits));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_GT(hits[0].distance, 0.0f);
    EXPECT_GT(hits[0].normal.dotProduct(ray.direction), 0.0f);
}

TEST_F(RenderMeshPickGl, RayThroughTheBoxCornerMissesTheSphere)
{
    // Inside the box (|x|, |y| < r) but 1.27 r from the axis.
    const Ray ray(Vector3(1 + 9, 2 + 9, 30), Vector3(0, 0, -1));
    // hits starts with three entries, so finding it empty afterwards shows that a miss clears the
    // vector.
    std::vector<RenderMesh::PickResult> hits(3);
    EXPECT_TRUE(zqmesh::Math::intersects(ray, sphere->box()).first);
    EXPECT_FALSE(render.pointPick(ray, hits));
    EXPECT_TRUE(hits.empty());

    // A RenderMesh with no mesh reports no hit.
    RenderMesh none;
    EXPECT_FALSE(none.pointPick(ray, hits));
}

TEST_F(RenderMeshPickGl, CoincidentTrianglesAreBothHit)
{
    testkit::IndexedMesh im;
    im.vertices = {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}};
    // The same triangle is listed twice, as two faces.
    im.indices = {0, 1, 2, 0, 1, 2};
    auto twice = makeMesh(im);
    RenderMesh pair(twice);
    std::vector<RenderMesh::PickResult> hits;
    ASSERT_TRUE(pair.pointPick(Ray(Vector3(1, 1, 5), Vector3(0, 0, -1)), hits));
    ASSERT_EQ(hits.size(), 2u);
    // Both coincident faces are kept at the same distance, with no deduplication.
    EXPECT_EQ(hits[0].distance, hits[1].distance);
    EXPECT_NE(hits[0].faceIndex, hits[1].faceIndex);
}

TEST_F(RenderMeshPickGl, RectangleTouchesProjectedTriangles)
{
    // One triangle (0,0)-(100,0)-(0,100) in window pixels: an orthographic
    // view of 200 x 200 units onto 200 x 200 pixels, moved by (50, 50).
    testkit::IndexedMesh im;
    im.vertices = {{0, 0, 0}, {100, 0, 0}, {0, 100, 0}};
    im.indices = {0, 1, 2};
    auto triangle = makeMesh(im);
    RenderMesh pick(triangle);
    const int viewport[4] = {0, 0, 200, 200};
    // Column-major: x and y are scaled by 0.01 and shifted by -1, mapping [0, 200] onto [-1, 1],
    // which is one unit per pixel on the 200-pixel viewport. With the view shift of 50, the
    // triangle's corners land at pixels (50, 50), (150, 50) and (50, 150), and the hypotenuse runs
    // along x + y = 200.
    const double projection[16] = {0.01, 0, 0, 0, 0, 0.01, 0, 0, 0, 0, -0.01, 0, -1, -1, 0, 1};
    const zqmesh::Matrix4 view = zqmesh::Matrix4::translation(Vector3(50, 50, 0));

    struct Case {
        const char* what;
        Vector2 a, b;
        bool hit;
    };
    const Case cases[] = {
        {"rectangle inside the triangle", {60, 60}, {70, 70}, true},
        {"triangle inside the rectangle", {190, 190}, {40, 40}, true},
        {"crossing edges", {40, 100}, {80, 110}, true},
        {"touching a corner", {150, 50}, {160, 40}, true},
        {"inside the box, beside the hypotenuse", {130, 130}, {145, 145}, false},
        {"missing the box", {160, 10}, {190, 30}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pick.rectanglePick(view, projection, viewport, c.a, c.b), c.hit);
        // The free function gets the corners in swapped order, so both calls are expected to
        // ignore corner order.
        EXPECT_EQ(graph::PublicFunc::rectanglePick(triangle, view, projection, viewport, c.b, c.a), c.hit);
    }
}

} // namespace

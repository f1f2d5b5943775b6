/*
 * Checks scaffold plates and columns: their boxes for each plate kind, the shape of the
 * hexagon-holed plate mesh, the column meshes built from stacked 32-sided frustums, when column
 * pieces are rebuilt, placement and picking, and drawing colours. expectBox compares boxes within
 * a tolerance. throughHoles counts holes from the Euler characteristic, and polygonFrustum gives
 * the exact volume to compare against signed mesh volumes. The hole count and the volume checks
 * assume a closed mesh, so each test checks watertightness first.
 */
#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "GraphDrawTest.h"
#include "Maths.h"
#include "PublicFunc.h"
#include "ScaffoldPlane.h"
#include "ScaffoldSupport.h"
#include "TestMeshConvert.h"

namespace {

using graph::ScaffoldPlane;
using graph::ScaffoldPlaneParam;
using graph::ScaffoldSupport;
using graph::ScaffoldSupportParam;
using graphtest::scene;
using zqmesh::AABB;
using zqmesh::Ray;
using zqmesh::Vector3;

// Compares each of the six coordinates separately, within the tolerance, because mesh boxes are
// built from float vertices.
void expectBox(const AABB& box, const Vector3& min, const Vector3& max, float tolerance = 1e-4f)
{
    EXPECT_NEAR(box.min.x, min.x, tolerance);
    EXPECT_NEAR(box.min.y, min.y, tolerance);
    EXPECT_NEAR(box.min.z, min.z, tolerance);
    EXPECT_NEAR(box.max.x, max.x, tolerance);
    EXPECT_NEAR(box.max.y, max.y, tolerance);
    EXPECT_NEAR(box.max.z, max.z, tolerance);
}

// Through-holes of a closed surface, from its Euler characteristic: V - E + F = 2 - 2g.
int throughHoles(const testkit::IndexedMesh& m)
{
    // Each edge is stored with its smaller index first, so an edge shared by two triangles is
    // counted once whichever way they wind.
    std::set<std::pair<uint32_t, uint32_t>> edges;
    // The t + 2 bound skips a trailing incomplete triangle.
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            uint32_t a = m.indices[t + k], b = m.indices[t + (k + 1) % 3];
            edges.insert({std::min(a, b), std::max(a, b)});
        }
    // Needs triangles that share vertex indices along edges. Example: a box split into triangles
    // has 8 vertices, 18 edges and 12 faces, so chi is 2 and there are 0 holes. A plate with one
    // hole has chi 0 and gives 1.
    const long chi = static_cast<long>(m.vertices.size()) - static_cast<long>(edges.size()) +
                     static_cast<long>(m.triangleCount());
    return static_cast<int>((2 - chi) / 2);
}

// Volume of a frustum of a regular 32-gon between radii a and b.
double polygonFrustum(double a, double b, double h)
{
    // The area of a regular n-gon with circumradius r is n/2 * sin(2 pi / n) * r^2. With n = 32
    // that is 16 * sin(pi / 16) * r^2.
    const double k = 16.0 * std::sin(2.0 * 3.14159265358979323846 / 32.0); // area = k r^2
    // The frustum formula h/3 * (A1 + A2 + sqrt(A1 * A2)). Here sqrt(k a^2 * k b^2) = k a b, and
    // with a = b it reduces to the prism k a^2 h.
    return h / 3.0 * (k * a * a + k * b * b + k * a * b);
}

using ScaffoldGl = graphtest::DrawGlTest;

TEST_F(ScaffoldGl, PlateBoxesFollowTheParametersForEveryKind)
{
    struct Case {
        int kind;
        float width, depth;
        ScaffoldPlaneParam param;
    };
    // The first two parameters are the plate's height and thickness, e.g. 30 and 2 put the plate
    // between z = 28 and z = 30.
    const Case cases[] = {
        {ScaffoldPlaneParam::SOLID, 100, 80, {30, 2, ScaffoldPlaneParam::SOLID, 1}},
        {ScaffoldPlaneParam::HEXAGON_HOLES, 100, 80, {30, 2, ScaffoldPlaneParam::HEXAGON_HOLES, 1}},
        {7, 100, 80, {30, 2, 7, 1}}, // an unknown kind is the solid plate
        {ScaffoldPlaneParam::HEXAGON_HOLES, 60, 40, {12.5f, 0.5f, ScaffoldPlaneParam::HEXAGON_HOLES, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " " << c.width << " x " << c.depth);
        ScaffoldPlane plate(c.width, c.depth);
        plate.setPlaneParam(c.param);
        // Read before anything was drawn: the mesh is made for the box.
        const Vector3 min(-c.width / 2, -c.depth / 2, c.param.height - c.param.thickness);
        const Vector3 max(c.width / 2, c.depth / 2, c.param.height);
        expectBox(plate.aabb(), min, max);
        ASSERT_TRUE(plate.mesh());
        EXPECT_FALSE(plate.mesh()->vertices().empty());
        // The file mesh stands where the box says, raised by the level's height.
        plate.setBaseHeight(100);
        const auto info = plate.meshInfo();
        // meshInfo pairs the mesh with the placement that calcAABB applies to its vertices.
        const AABB placed = graph::PublicFunc::calcAABB(info.first->vertices(), info.second);
        expectBox(placed, min + Vector3(0, 0, 100), max + Vector3(0, 0, 100));
        EXPECT_EQ(plate.modelCenter(), plate.mesh()->box().getCenter());
    }

    // The plate follows the frame's size.
    ScaffoldPlane plate(100, 80);
    plate.setPlaneParam({30, 2, ScaffoldPlaneParam::SOLID, 1});
    // Only x and y follow the new size: 50 x 20 gives plus or minus 25 and 10, and height and
    // thickness keep z at 28 to 30.
    plate.setPlaneSize(50, 20);
    expectBox(plate.aabb(), Vector3(-25, -10, 28), Vector3(25, 10, 30));
}

TEST_F(ScaffoldGl, HexagonPlateIsAClosedPlateWithThroughHoles)
{
    const float w = 100, d = 80;
    // This mesh stands at the origin with z from 0 to 1, so its volume is its top area times 1.
    const auto mesh = ScaffoldPlane::makePlaneWidthHexagonHole(w, d);
    const testkit::IndexedMesh im = testkit::fromMesh(*mesh);
    // Watertightness comes first, because both the Euler count and the signed volume are
    // meaningful only for a closed surface.
    EXPECT_TRUE(testkit::isWatertight(im));
    const int holes = throughHoles(im);
    EXPECT_GT(holes, 20);
    const double flats = ScaffoldPlane::kHexagonAcrossFlats;
    // The area of a regular hexagon with distance f across flats is sqrt(3)/2 * f^2.
    const double hexagon = std::sqrt(3.0) / 2.0 * flats * flats;
    // The solid volume is the full plate minus one hexagonal prism per hole, all 1 thick.
    EXPECT_NEAR(testkit::signedVolume(im), w * d - holes * hexagon, 1e-2);
    expectBox(mesh->box(), Vector3(-w / 2, -d / 2, 0), Vector3(w / 2, d / 2, 1));
    for (size_t i = 0; i < mesh->normals().size(); ++i) EXPECT_NEAR(mesh->normals()[i].length(), 1.0f, 1e-4f);

    // Rays straight down: through the middle hole, through the web above it,
    // through the solid rim.
    graph::RenderMesh picker(mesh);
    // The pitch is the spacing from one hole centre to the next along y, so y = pitch lands in a
    // hole and y = pitch / 2 lands on the web between two holes.
    const float pitch = ScaffoldPlane::kHexagonAcrossFlats + ScaffoldPlane::kHexagonWeb;
    std::vector<graph::RenderMesh::PickResult> hits;
    EXPECT_FALSE(picker.pointPick(Ray(Vector3(0, 0, 5), Vector3::negativeUnitZ), hits));
    EXPECT_FALSE(picker.pointPick(Ray(Vector3(0, pitch, 5), Vector3::negativeUnitZ), hits));
    // The web ray passes through the top face at z = 1 and then the bottom face, which gives two
    // hits with the nearer one first.
    ASSERT_TRUE(picker.pointPick(Ray(Vector3(0, pitch / 2, 5), Vector3::negativeUnitZ), hits));
    EXPECT_NEAR(hits.front().point.z, 1.0f, 1e-5f);
    EXPECT_EQ(hits.size(), 2u);
    // Points 1 mm inside the outer edge lie on the solid rim in both directions.
    EXPECT_TRUE(picker.pointPick(Ray(Vector3(0, d / 2 - 1, 5), Vector3::negativeUnitZ), hits));
    EXPECT_TRUE(picker.pointPick(Ray(Vector3(w / 2 - 1, 0, 5), Vector3::negativeUnitZ), hits));

    // One mesh per size, shared by the plates of that size.
    EXPECT_EQ(ScaffoldPlane::makePlaneWidthHexagonHole(w, d), mesh);
    const auto other = ScaffoldPlane::makePlaneWidthHexagonHole(60, 40);
    EXPECT_NE(other, mesh);
    EXPECT_LT(throughHoles(testkit::fromMesh(*other)), holes);
    ScaffoldPlane a(w, d), b(w, d), c(60, 40);
    // Each plate needs the hexagon kind set before its mesh is the shared holed one.
    for (ScaffoldPlane* p : {&a, &b, &c}) p->setPlaneParam({10, 1, ScaffoldPlaneParam::HEXAGON_HOLES, 1});
    EXPECT_EQ(a.mesh(), mesh);
    EXPECT_EQ(b.mesh(), mesh);
    EXPECT_EQ(c.mesh(), other);

    // Too small for any hole: a closed slab.
    const testkit::IndexedMesh small = testkit::fromMesh(*ScaffoldPlane::makePlaneWidthHexagonHole(8, 8));
    EXPECT_TRUE(testkit::isWatertight(small));
    EXPECT_EQ(throughHoles(small), 0);
    EXPECT_NEAR(testkit::signedVolume(small), 64.0, 1e-4);
}

TEST_F(ScaffoldGl, ColumnMeshesAreClosedFrustums)
{
    struct Case {
        float post, height, top, topHeight, bottom, bottomHeight;
        // Each ring holds 32 vertices. The two extra vertices are cap centres. There are 64
        // triangles per ring: 64 for each band between rings, minus one band, plus 32 for each of
        // the two caps.
        size_t rings;
    };
    // The post always gives 2 rings, and each top or bottom part that is present adds one, e.g.
    // both present gives 4 rings, 130 vertices and 256 triangles.
    const Case cases[] = {
        {1, 10, 2, 1, 3, 2, 4}, {1, 10, 2, 0, 3, 0, 2}, {1, 10, 2, 1, 3, 0, 3},
        {1, 10, 2, 0, 3, 2, 3}, {0.5f, 3, 0.5f, 0.0005f, 1, 0.0005f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.top << "/" << c.topHeight << " " << c.bottom << "/" << c.bottomHeight);
        const auto mesh = ScaffoldSupport::makeColumn(c.post, c.height, c.top, c.topHeight, c.bottom, c.bottomHeight);
        EXPECT_EQ(mesh->vertices().size(), 32 * c.rings + 2);
        EXPECT_EQ(mesh->triangleCount(), 64 * c.rings);
        const testkit::IndexedMesh im = testkit::fromMesh(*mesh);
        EXPECT_TRUE(testkit::isWatertight(im));
        // A part 0.001 high or less counts as absent, so the last row's 0.0005 parts leave a plain
        // post of 2 rings.
        const bool top = c.topHeight > 0.001f, bottom = c.bottomHeight > 0.001f;
        double volume = 0;
        // The straight post runs between the parts that are present. The bottom part widens from
        // the bottom radius at z = 0 to the post, and the top part widens from the post to the top
        // radius.
        const double postTop = top ? c.height - c.topHeight : c.height;
        const double postBottom = bottom ? c.bottomHeight : 0;
        volume += polygonFrustum(c.post, c.post, postTop - postBottom);
        if (top)
            volume += polygonFrustum(c.post, c.top, c.topHeight);
        if (bottom)
            volume += polygonFrustum(c.bottom, c.post, c.bottomHeight);
        // The tolerance is relative, 0.1% of the expected volume.
        EXPECT_NEAR(testkit::signedVolume(im), volume, 1e-3 * volume);
        // Outward normals of unit length.
        for (const Vector3& n : mesh->normals()) EXPECT_NEAR(n.length(), 1.0f, 1e-4f);
        // In x and y the box reaches the widest radius among the post and the parts that are
        // present.
        const float r = std::max({c.post, top ? c.top : 0.0f, bottom ? c.bottom : 0.0f});
        expectBox(mesh->box(), Vector3(-r, -r, 0), Vector3(r, r, c.height));
    }
}

TEST_F(ScaffoldGl, ColumnPiecesBoxesAndPicks)
{
    ScaffoldSupportParam param; // height 10, cap 5 x 0.5, post 2
    ScaffoldSupport column;
    column.setSupportParam(param);
    ASSERT_EQ(column.pieces().size(), 2u);
    // With both parts present, piece 0 is the cap and piece 1 is the post.
    const auto cap = column.pieces()[0].mesh.mesh(), post = column.pieces()[1].mesh.mesh();
    // Setting equal parameters keeps the existing meshes instead of rebuilding them.
    column.setSupportParam(param); // nothing changes: the same meshes
    EXPECT_EQ(column.pieces()[0].mesh.mesh(), cap);
    ScaffoldSupportParam close = param;
    // A height change of 0.0005 is within the tolerance and keeps the post mesh, while a change to
    // 12 rebuilds it.
    close.height += 0.0005f;
    column.setSupportParam(close);
    EXPECT_EQ(column.pieces()[1].mesh.mesh(), post);
    ScaffoldSupportParam taller = param;
    taller.height = 12;
    column.setSupportParam(taller);
    EXPECT_NE(column.pieces()[1].mesh.mesh(), post);
    // The cap 5 wide sets the x and y extent at plus or minus 2.5.
    expectBox(column.aabb(), Vector3(-2.5f, -2.5f, 0), Vector3(2.5f, 2.5f, 12));

    ScaffoldSupportParam capOnly = param;
    // A height only just above the cap height leaves no post, only the cap piece, which is still 5
    // wide.
    capOnly.height = capOnly.capHeight + 0.0005f;
    ScaffoldSupport short1;
    short1.setSupportParam(capOnly);
    ASSERT_EQ(short1.pieces().size(), 1u);
    EXPECT_NEAR(short1.pieces()[0].mesh.mesh()->box().getSize().x, 5.0f, 1e-4f);
    ScaffoldSupportParam postOnly = param;
    // With no cap the post is the only piece and spans the full height of 10.
    postOnly.capHeight = 0;
    ScaffoldSupport bare;
    bare.setSupportParam(postOnly);
    ASSERT_EQ(bare.pieces().size(), 1u);
    EXPECT_NEAR(bare.pieces()[0].mesh.mesh()->box().getSize().z, 10.0f, 1e-4f);

    // Placed columns: boxes where they stand, files raised by the level's height.
    ScaffoldSupport a, b;
    a.setSupportParam(param);
    b.setSupportParam(param);
    a.setPosition(Vector3(10, 0, 0));
    b.setPosition(Vector3(-5, 7, 0));
    EXPECT_EQ(a.position(), Vector3(10, 0, 0));
    // The box moves with the position: x of 10 plus or minus 2.5 gives 7.5 to 12.5.
    expectBox(a.aabb(), Vector3(7.5f, -2.5f, 0), Vector3(12.5f, 2.5f, 10));
    expectBox(b.aabb(), Vector3(-7.5f, 4.5f, 0), Vector3(-2.5f, 9.5f, 10));
    b.setBaseHeight(20);
    // One mesh and placement pair per piece. Base height 20 lifts the merged pieces from z = 0 to
    // 10 up to z = 20 to 30.
    const auto list = b.meshInfoList();
    ASSERT_EQ(list.size(), 2u);
    AABB placed = AABB::invalid;
    for (const auto& piece : list) placed.merge(graph::PublicFunc::calcAABB(piece.first->vertices(), piece.second));
    expectBox(placed, Vector3(-7.5f, 4.5f, 20), Vector3(-2.5f, 9.5f, 30));

    // A ray across the post at z = 5: the world point on its surface.
    graph::PickInfo info;
    // The post around x = 10 has its surface near x = 9, so the ray from x = -20 meets it there.
    // The 0.02 tolerance allows for the flat sides of the 32-gon.
    ASSERT_TRUE(a.pointPick(info, Ray(Vector3(-20, 0, 5), Vector3::unitX), graph::FLOAT_MIN));
    EXPECT_NEAR(info.point.x, 9.0f, 0.02f);
    EXPECT_NEAR(info.point.z, 5.0f, 1e-4f);
    ASSERT_TRUE(a.pointPick(info, Ray(Vector3(10, 0, 40), Vector3::negativeUnitZ), graph::FLOAT_MIN));
    EXPECT_NEAR(info.point.z, 10.0f, 1e-4f); // the cap's top
    // A ray at the origin passes 10 away from column a and misses it.
    EXPECT_FALSE(a.pointPick(info, Ray(Vector3(0, 0, 40), Vector3::negativeUnitZ), graph::FLOAT_MIN));
    EXPECT_FALSE(a.rectanglePick({0, 0}, {64, 64}, view, projection, viewport));

    // Plates are never picked.
    ScaffoldPlane plate(100, 80);
    plate.setPlaneParam({30, 2, ScaffoldPlaneParam::SOLID, 1});
    // A plate gives no hit even for a ray straight down through its middle.
    EXPECT_FALSE(plate.pointPick(info, Ray(Vector3(0, 0, 40), Vector3::negativeUnitZ), graph::FLOAT_MIN));
    EXPECT_TRUE(graph::PublicFunc::isScaffoldPlane(std::make_shared<ScaffoldPlane>(plate)));
    EXPECT_FALSE(graph::PublicFunc::isScaffoldSupport(std::make_shared<ScaffoldPlane>(plate)));
    EXPECT_TRUE(graph::PublicFunc::modelToScaffoldSupport(std::make_shared<ScaffoldSupport>(a)));
    EXPECT_FALSE(graph::PublicFunc::modelToScaffoldPlane(graphtest::cubeModel()));
}

// From above over [-8, 8]: a plate of 12 x 12 (pixels 8 to 56) and a column
// at (5, 5) (pixel 52, 52) standing on it, its cap reaching past the plate's
// edge (pixel 58, 52).
TEST_F(ScaffoldGl, DrawnInTheBracketColours)
{
    auto plate = std::make_shared<ScaffoldPlane>(12, 12);
    plate->setPlaneParam({2, 1, ScaffoldPlaneParam::SOLID, 1});
    auto column = std::make_shared<ScaffoldSupport>();
    column->setSupportParam(ScaffoldSupportParam());
    column->setPosition(Vector3(5, 5, 0));
    // The expected colours come from the fixture's colour table, so the checks do not depend on
    // particular colour values.
    const graph::Color model2 = colors->getModelColor(graph::ET_SECOND);
    const graph::Color support = colors->getSupportColor();
    const graph::Color picked = colors->getPickedSupportColor();

    struct Case {
        graph::RenderMode mode;
        int status;
        const graph::Color* colour;
    };
    // In model mode plate and column take the second-model colour, in scaffold mode the support
    // colour, and when picked the picked-support colour.
    const Case cases[] = {
        {graph::RENDER_MODEL, 0, &model2},
        {graph::RENDER_SCAFFOLD, 0, &support},
        {graph::RENDER_MODEL, graph::RS_PICKED, &picked},
    };
    topView(8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        scene()->setRenderMode(c.mode, true);
        plate->resetStatus(c.status);
        column->resetStatus(c.status);
        clear();
        // Drawing must leave the OpenGL state as it found it, so a snapshot is compared before and
        // after.
        const graphtest::GlStateSnapshot before = graphtest::GlStateSnapshot::take();
        plate->render(graph::MRM_NORMAL, plate->aabb(), graph::FLOAT_MIN, 1.0f);
        column->render(graph::MRM_NORMAL, column->aabb(), graph::FLOAT_MIN, 1.0f);
        EXPECT_EQ(graphtest::GlStateSnapshot::take().describe(), before.describe());
        const auto px = frame();
        // Pixels map at 4 per mm from -8: pixel 20 is x = -3 on the plate only, 52 is x = 5 at the
        // column, and 58 is x = 6.5, beyond the plate edge at 6 but within the cap's 2.5 radius.
        EXPECT_TRUE(graphtest::sameRgb(pixelOf(px, 20, 20), *c.colour)) << pixelOf(px, 20, 20);
        EXPECT_TRUE(graphtest::sameRgb(pixelOf(px, 52, 52), *c.colour)) << pixelOf(px, 52, 52);
        EXPECT_TRUE(graphtest::sameRgb(pixelOf(px, 58, 52), *c.colour)) << pixelOf(px, 58, 52); // column only
        // Pixel (60, 60) is at (7, 7), which is 2.83 from the column's centre at (5, 5) and
        // outside its 2.5 cap, so it stays empty.
        EXPECT_TRUE(graphtest::isEmpty(pixelOf(px, 4, 4)));
        EXPECT_TRUE(graphtest::isEmpty(pixelOf(px, 60, 60)));
        save(std::string("scaffold_") + std::to_string(c.mode) + "_" + std::to_string(c.status));
    }
    // A hidden column draws nothing; the plate is drawn all the same.
    plate->hide();
    column->hide();
    clear();
    plate->render(graph::MRM_NORMAL, plate->aabb(), graph::FLOAT_MIN, 1.0f);
    column->render(graph::MRM_NORMAL, column->aabb(), graph::FLOAT_MIN, 1.0f);
    const auto px = frame();
    EXPECT_FALSE(graphtest::isEmpty(pixelOf(px, 20, 20)));
    EXPECT_TRUE(graphtest::isEmpty(pixelOf(px, 58, 52)));
    // Model mode is restored so later tests start from it.
    scene()->setRenderMode(graph::RENDER_MODEL, true);

    // The hexagonal plate shows its holes from above.
    ScaffoldPlane holed(40, 40);
    holed.setPlaneParam({2, 1, ScaffoldPlaneParam::HEXAGON_HOLES, 1});
    // The wider view fits the 40 x 40 plate, so the test can see its middle hole and its rim.
    topView(20);
    clear();
    holed.render(graph::MRM_NORMAL, holed.aabb(), graph::FLOAT_MIN, 1.0f);
    const auto hex = frame();
    save("scaffold_hexagon_plate");
    EXPECT_TRUE(graphtest::isEmpty(pixelOf(hex, 32, 32)));                   // the middle hole
    EXPECT_TRUE(graphtest::sameRgb(pixelOf(hex, 32, 32 + 6), model2));      // its web, 4 mm up
    EXPECT_TRUE(graphtest::sameRgb(pixelOf(hex, 32, 62), model2));          // the rim
}

} // namespace

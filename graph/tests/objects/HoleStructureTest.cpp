/*
 * Builds holes on their own and on a cube model and checks their geometry and bookkeeping. It
 * covers the frustum's profile and how far it reaches past the surface, and the span along the
 * normal after the full transform for each shape. It also checks how parameters, the bounding box
 * and the mesh info follow changes, model transforms and copies. Radii are measured on the
 * untransformed mesh at a given height; spans are measured by mapping vertices through
 * fullTransformedMatrix.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "GraphTestObjects.h"
#include "PublicFunc.h"

namespace {

using graph::HoleParam;
using graph::HoleStructure;
using zqmesh::Matrix4;
using zqmesh::Vector3;

// Largest distance from the z axis among the vertices at height z.
float radiusAt(const zqmesh::Mesh& mesh, float z)
{
    // Stays -1 when no vertex lies within 1e-4 of height z.
    float r = -1;
    for (const Vector3& v : mesh.vertices())
        if (std::fabs(v.z - z) < 1e-4f)
            r = std::max(r, std::hypot(v.x, v.y));
    return r;
}

using HoleGl = graphtest::SceneGlTest;

TEST_F(HoleGl, FrustumExtendsAlongItsTaper)
{
    struct Case {
        const char* what;
        float size, bottom, depth;
        float extension, top;
    };
    // extension is how far past depth the mesh reaches, and top is the diameter there. With depth
    // 0 the mesh runs 2 mm straight at size 2. Widening from 1 to 3 over depth 4 gains 0.5 per mm
    // and reaches 4 at 2 mm further. Narrowing from 3 to 1.5 over depth 4 loses 0.375 per mm and
    // reaches 0.75.
    const Case cases[] = {
        {"equal sizes", 2, 2, 3, 2, 2},
        {"depth 0", 2, 1, 0, 2, 2},
        {"widening to the surface", 3, 1, 4, 2, 4},
        // Narrowing towards the surface: the taper closes 1 mm above it.
        {"closing within 2 mm", 1, 3, 2, 1, 0},
        {"narrowing, open at 2 mm", 1.5f, 3, 4, 2, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HoleParam param;
        param.shape = HoleParam::FRUSTUM;
        param.size = c.size;
        param.bottomSize = c.bottom;
        param.depth = c.depth;
        HoleStructure hole(Vector3::zero, Vector3::unitZ, param);
        const zqmesh::Mesh& mesh = *hole.mesh().mesh();
        // The local mesh starts at z = 0 with the bottom size, and depth plus extension gives its
        // top.
        const float height = c.depth + c.extension;
        EXPECT_NEAR(mesh.box().min.z, 0, 1e-5f);
        EXPECT_NEAR(mesh.box().max.z, height, 1e-4f);
        EXPECT_LE(height - c.depth, 2.0f + 1e-5f);
        EXPECT_NEAR(radiusAt(mesh, 0), c.bottom / 2, 1e-4f);
        const float top = radiusAt(mesh, height);
        // A top of 0 in the table means the taper closed, so only a near-zero radius is required.
        if (c.top > 0)
            EXPECT_NEAR(top, c.top / 2, 1e-4f);
        else
            EXPECT_LE(top, 1e-4f);
    }
}

TEST_F(HoleGl, SpansFromDepthInsideToTwoMillimetresOutside)
{
    const Vector3 position(3, -2, 7);
    // Three normals, one oblique, one straight down and one sideways, each tried with shapes 0, 1
    // and 2.
    for (const Vector3& normal : {Vector3(0.3f, -0.5f, 0.8f).normalisedCopy(), Vector3::negativeUnitZ, Vector3::unitX})
        for (int shape : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "shape " << shape << " normal " << normal.x << ", " << normal.y << ", "
                                            << normal.z);
            HoleParam param;
            param.shape = shape;
            param.size = 1.5f;
            param.bottomSize = 1.5f;
            param.depth = 4;
            HoleStructure hole(position, normal, param);
            const Matrix4 full = hole.fullTransformedMatrix();
            // A rotation, never a reflection: the hole is never inside out.
            EXPECT_GT(full.extract3x3Matrix().determinant(), 0.0f);
            float lo = 1e9f, hi = -1e9f, side = 0;
            for (const Vector3& v : hole.mesh().mesh()->vertices()) {
                const Vector3 w = full * v;
                const float along = (w - position).dotProduct(normal);
                lo = std::min(lo, along);
                hi = std::max(hi, along);
                side = std::max(side, ((w - position) - normal * along).length());
            }
            // Whatever the normal, the hole reaches 4 mm, its depth, below the position and 2 mm
            // above it along the normal.
            EXPECT_NEAR(lo, -4, 1e-4f);
            EXPECT_NEAR(hi, 2, 1e-4f);
            // Shape 1's farthest vertex lies sqrt 2 times the half-size from the axis, 0.75 *
            // 1.414 ≈ 1.06; the other shapes reach exactly the half-size, 0.75.
            const float across = shape == 1 ? 0.75f * std::sqrt(2.0f) : 0.75f;
            EXPECT_NEAR(side, across, 1e-3f);
        }
}

TEST_F(HoleGl, ParametersAndBox)
{
    auto model = graphtest::cubeModel();
    graph::HolePtr hole = graphtest::attachHole(model, Vector3(5, 0, 5), Vector3::unitX);
    graphtest::scene()->addModel(model);
    // Dirty is cleared after adding the model, so the checks below see only what setParam does.
    graphtest::scene()->setDirty(false);

    HoleParam same = hole->param();
    // Changing only the direction counts as no change: setParam returns false and the hole keeps
    // ALONG_NORMAL.
    same.direction = HoleParam::VERTICAL;
    EXPECT_FALSE(hole->isParamChanged(same));
    EXPECT_FALSE(hole->setParam(same));
    EXPECT_EQ(hole->param().direction, HoleParam::ALONG_NORMAL);
    EXPECT_FALSE(graphtest::scene()->isDirty());

    HoleParam deeper = same;
    deeper.depth = 3;
    const auto oldMesh = hole->mesh().mesh();
    // Once the depth differs, the whole parameter set is taken, direction included. The mesh is
    // rebuilt and the scene is marked dirty.
    EXPECT_TRUE(hole->setParam(deeper));
    EXPECT_EQ(hole->param().direction, HoleParam::VERTICAL);
    EXPECT_NE(hole->mesh().mesh(), oldMesh);
    EXPECT_TRUE(graphtest::scene()->isDirty());
    // A hole at x = 5 along +x with depth 3 spans x from 5 - 3 = 2 to 5 + 2 = 7.
    EXPECT_NEAR(hole->getAABB().min.x, 2, 1e-4f);
    EXPECT_NEAR(hole->getAABB().max.x, 7, 1e-4f);

    // The box follows every model transform the hole undergoes.
    model->translate(Vector3(10, 0, 0), false);
    // Moving the model by 10 moves the box minimum from 2 to 12.
    EXPECT_NEAR(hole->getAABB().min.x, 12, 1e-4f);
    auto info = hole->getMeshInfo();
    EXPECT_EQ(info.first, hole->mesh().mesh());
    EXPECT_EQ(info.second, hole->fullTransformedMatrix());
    model->setBaseHeight(3);
    graph::Model::MeshList list;
    ASSERT_EQ(model->getHoleMeshInfo(list), 1);
    // Element [2][3] is the z translation; info was read before the base height rose by 3, so the
    // model's list shows 3 more.
    EXPECT_FLOAT_EQ(list[0].second[2][3], info.second[2][3] + 3);

    // A default hole: the unit cylinder scaled to 0.5 across and 2.5 along.
    const HoleStructure plain;
    EXPECT_NEAR(plain.mesh().mesh()->box().max.z, 1, 1e-5f);
    EXPECT_NEAR(radiusAt(*plain.mesh().mesh(), 1), 0.5f, 1e-5f);
    EXPECT_NEAR(plain.getAABB().max.z - plain.getAABB().min.z, 2.5f, 1e-5f);

    const HoleStructure copy(*hole);
    // The copy shares the mesh and the transform but has no parent model.
    EXPECT_EQ(copy.parentModel(), nullptr);
    EXPECT_EQ(copy.mesh().mesh(), hole->mesh().mesh());
    EXPECT_EQ(copy.fullTransformedMatrix(), hole->fullTransformedMatrix());
}

} // namespace

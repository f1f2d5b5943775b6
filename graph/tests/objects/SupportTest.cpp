/*
 * Checks how Support rebuilds its polyline and mesh pieces from given points and structure
 * parameters, derives parameters back from a polyline, nests child supports under a model, counts
 * and lists the nest's pieces, builds segment matrices, and keeps connections and copies. Supports
 * come from makeSupport, or attachSupport for ones attached to a cube model in the scene fixture.
 * Expected points are worked out from the default tip length kTip.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "GraphTestObjects.h"
#include "Maths.h"
#include "PublicFunc.h"

namespace {

using graph::Support;
using graph::SupportPtr;
using graphtest::makeSupport;
using graphtest::scene;
using zqmesh::Matrix4;
using zqmesh::Vector3;

// A multiset compares piece kinds without regard to order while still counting repeats, such as
// the two joints.
std::multiset<int> kinds(const Support& s)
{
    std::multiset<int> out;
    for (const auto& piece : s.pieces()) out.insert(piece.type);
    return out;
}

// Half the width difference, (2 - 0.6) / 2 = 0.7, over tan 20° ≈ 0.364 gives a tip about 1.92 mm
// long.
const float kTip = 0.7f / std::tan(20.0f * zqmesh::Math::deg2Rad); // default post 2, tip 0.6, 20 degrees

using SupportGl = graphtest::SceneGlTest;

TEST_F(SupportGl, UpdateDataRebuildsTheEnds)
{
    support::SupportStructureParam wideTip;
    wideTip.tipSize = 3.0f;
    // 0.5 / tan 20° ≈ 1.37 mm, shorter than the default tip of about 1.92 mm.
    const float wideLength = 0.5f / std::tan(20.0f * zqmesh::Math::deg2Rad);
    // The short support: the foot would start 0.4 - (2 - tip) above the tip's end.
    const float s = (kTip - 1.6f) / (0.4f + kTip) * kTip;

    struct Case {
        const char* what;
        std::vector<Vector3> points;
        bool top, bottom;
        support::SupportStructureParam param;
        std::vector<Vector3> expected;
        std::multiset<int> pieces;
    };
    using namespace support;
    // Middle points are replaced by the tip's end and the 0.4 mm base top; a polyline crossing the
    // plate is cut there, e.g. (0, 0, 1) to (3, 0, -2) meets z = 0 at x = 1.
    const Case cases[] = {
        {"foot on the plate",
         {{0, 0, 10}, {0, 0, 6}, {0, 0, 3}, {0, 0, 0}},
         true, true, {},
         {{0, 0, 10}, {0, 0, 10 - kTip}, {0, 0, 0.4f}, {0, 0, 0}},
         {SMT_TOP_TIP, SMT_BASE, SMT_POST}},
        {"tip wider than the post",
         {{0, 0, 10}, {0, 0, 0}},
         true, true, wideTip,
         {{0, 0, 10}, {0, 0, 10 - wideLength}, {0, 0, 0.4f}, {0, 0, 0}},
         {SMT_TOP_TIP, SMT_BASE, SMT_POST}},
        {"short support keeps three points",
         {{0, 0, 2}, {0, 0, 0}},
         true, true, {},
         {{0, 0, 2}, {0, 0, 2 - s}, {0, 0, 0}},
         {SMT_TOP_TIP, SMT_BASE}},
        {"foot on the model",
         {{0, 0, 10}, {0, 0, 5}, {3, 0, 5}, {3, 0, 2}},
         true, true, {},
         {{0, 0, 10}, {0, 0, 10 - kTip}, {3, 0, 2 + kTip}, {3, 0, 2}},
         {SMT_TOP_TIP, SMT_BOTTOM_TIP, SMT_POST, SMT_JOINT, SMT_JOINT}},
        {"end below the plate cut at z = 0",
         {{0, 0, 1}, {3, 0, -2}, {3, 0, -5}},
         true, false, {},
         {{0, 0, 1}, {1, 0, 0}},
         {SMT_TOP_TIP}},
        {"level tip below the plate",
         {{0, 0, -1}, {5, 0, -1}},
         true, false, {},
         {{0, 0, -1}, {kTip, 0, 0}},
         {SMT_TOP_TIP}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SupportPtr support = makeSupport(c.points, c.top, c.bottom, c.param);
        ASSERT_TRUE(support->updateData());
        const auto& points = support->data().points;
        ASSERT_EQ(points.size(), c.expected.size());
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].x, c.expected[i].x, 1e-5f) << "point " << i;
            EXPECT_NEAR(points[i].y, c.expected[i].y, 1e-5f) << "point " << i;
            EXPECT_NEAR(points[i].z, c.expected[i].z, 1e-5f) << "point " << i;
            // No point may come out as NaN or infinity, including the short and level cases.
            EXPECT_TRUE(std::isfinite(points[i].x) && std::isfinite(points[i].z));
        }
        EXPECT_EQ(kinds(*support), c.pieces);
        // The parameters stay as given: only the pieces use the clamped tip.
        EXPECT_EQ(support->param().tipSize, c.param.tipSize);
    }

    // The wide tip is drawn at the post's width: its cone is 2 mm across, not 3.
    SupportPtr wide = makeSupport({{0, 0, 10}, {0, 0, 0}}, true, true, wideTip);
    wide->updateData();
    for (const auto& piece : wide->pieces())
        if (piece.type == support::SMT_TOP_TIP) {
            // The vertices are placed by the support's matrix times the piece placement, so the
            // box is the cone's size as drawn.
            const zqmesh::AABB box =
                graph::PublicFunc::calcAABB(piece.mesh.mesh()->vertices(), wide->matrix() * piece.placement);
            EXPECT_NEAR(box.max.x - box.min.x, 2.0f, 0.01f);
        }
}

TEST_F(SupportGl, TooFewPointsLeaveTheSupportAsItIs)
{
    // With 0 or 1 point updateData fails, prints a message about two points, and leaves both
    // points and pieces untouched.
    for (size_t n : {0u, 1u}) {
        SupportPtr support = makeSupport({{0, 0, 10}, {0, 0, 0}});
        const size_t pieces = support->pieces().size();
        support->data().points.resize(n);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(support->updateData());
        EXPECT_NE(testing::internal::GetCapturedStdout().find("two points"), std::string::npos);
        EXPECT_EQ(support->data().points.size(), n);
        EXPECT_EQ(support->pieces().size(), pieces);
    }
}

TEST_F(SupportGl, ParametersFromThePolyline)
{
    SupportPtr support = makeSupport({{0, 0, 10}, {0, 0, 8}, {0, 0, 0.5f}, {0, 0, 0}});
    // A 2 mm top segment gives atan(1.4 / 2) ≈ 35°; the 0.5 mm last segment on the plate becomes
    // the base height.
    support->updateParam();
    EXPECT_NEAR(support->param().tipAngle, std::atan(1.4f / 2.0f) * zqmesh::Math::rad2Deg, 1e-4f);
    EXPECT_NEAR(support->param().baseHeight, 0.5f, 1e-6f);
    // A foot on the model is no base.
    SupportPtr onModel = makeSupport({{0, 0, 10}, {0, 0, 8}, {0, 0, 3}, {0, 0, 2}});
    onModel->updateParam();
    // A foot ending at z = 2 is not on the plate, so the base height stays 0.4.
    EXPECT_EQ(onModel->param().baseHeight, 0.4f);
}

TEST_F(SupportGl, NestsAndCounts)
{
    auto model = graphtest::cubeModel();
    scene()->addModel(model);
    SupportPtr a = graphtest::attachSupport(model, {{0, 0, 5}, {0, 0, 0}});
    SupportPtr b = makeSupport({{1, 0, 5}, {1, 0, 0}}, false, true);
    SupportPtr c = makeSupport({{2, 0, 5}, {2, 0, 3}, {2, 0, 1}}, true, true);
    SupportPtr d = makeSupport({{3, 0, 5}, {3, 0, 0}}, true, false);
    // b and c hang under a, d under b; each link is set from both sides.
    for (const auto& [child, parent] : {std::pair{b, a}, std::pair{c, a}, std::pair{d, b}}) {
        child->setParentSupport(parent);
        parent->addChild(child);
    }
    a->setParentModel(model, true);
    // Adding b a second time leaves a with two children.
    a->addChild(b);
    EXPECT_EQ(a->children().size(), 2u);
    EXPECT_TRUE(a->hasChild(d));
    EXPECT_FALSE(b->hasChild(c));
    EXPECT_TRUE(d->isAttached());
    EXPECT_EQ(d->parentModel(), model);

    // nestChildren lists b, c, d, while the mesh list below walks depth-first: a, b, d, c.
    EXPECT_EQ(a->nestChildren(), (graph::SupportPtrs{b, c, d}));
    EXPECT_EQ(model->allSupports(), (graph::SupportPtrs{a, b, c, d}));
    EXPECT_EQ(a->getNestChildCount(), 3);
    EXPECT_EQ(model->getAllSupportCount(), 4);

    // Pieces: own first, then each child's nest in order (a, b, d, c).
    std::vector<support::MeshTypeInfo> list = a->getNestMeshList();
    std::vector<std::shared_ptr<zqmesh::Mesh>> expected;
    for (const SupportPtr& s : {a, b, d, c})
        for (const auto& piece : s->pieces()) expected.push_back(piece.mesh.mesh());
    ASSERT_EQ(list.size(), expected.size());
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].mesh, expected[i]) << i;
    int tips = -1, bottomTips = -1, others = -1;
    // The counts start at -1, so any that getNestPartCount left unset would fail the checks.
    a->getNestPartCount(tips, bottomTips, others);
    int countedTips = 0, countedBottom = 0;
    for (const auto& info : list) {
        countedTips += info.type == support::SMT_TOP_TIP;
        countedBottom += info.type == support::SMT_BOTTOM_TIP;
    }
    EXPECT_EQ(tips, countedTips);
    EXPECT_EQ(bottomTips, countedBottom);
    EXPECT_EQ(tips + bottomTips + others, static_cast<int>(list.size()));
    EXPECT_EQ(countedBottom, 1); // c stands on the model

    // Status and flags reach the whole nest.
    a->setStatus(graph::RS_PICKED);
    EXPECT_TRUE(d->isPicked());
    a->enableHighlight(false);
    EXPECT_FALSE(d->isHighlighted());
    d->translate(Vector3(0, 0, 1));
    EXPECT_TRUE(d->isDirty());
    model->clearDirtyFlag();
    EXPECT_FALSE(a->isDirty());
    EXPECT_FALSE(d->isDirty());

    // A nested move marks the boxes up the chain and the model's all-box.
    (void)model->allAABB();
    a->translate(Vector3(0, 0, -4));
    EXPECT_TRUE(scene()->isDirty());
    EXPECT_NEAR(model->allAABB().min.z, -4, 1e-4f);

    // The mesh list for files is lifted by the base height.
    model->setBaseHeight(12);
    graph::Model::MeshList lifted;
    EXPECT_EQ(model->getSupportInfo(lifted), static_cast<int>(list.size()));
    std::vector<support::MeshTypeInfo> liftedInfo;
    model->getSupportInfo(liftedInfo);
    list = a->getNestMeshList();
    for (size_t i = 0; i < list.size(); ++i) {
        // The base height adds 12 to each piece's z translation in row 2, column 3.
        EXPECT_FLOAT_EQ(lifted[i].second[2][3], list[i].matrix[2][3] + 12) << i;
        EXPECT_EQ(liftedInfo[i].type, list[i].type);
        EXPECT_FLOAT_EQ(liftedInfo[i].matrix[2][3], list[i].matrix[2][3] + 12);
    }

    a->removeChild(c);
    // Removing c again is harmless; b and d remain in the nest.
    a->removeChild(c);
    EXPECT_FALSE(c->isAttached());
    EXPECT_EQ(a->getNestChildCount(), 2);
    a->clearChildren();
    EXPECT_TRUE(a->children().empty());
    EXPECT_FALSE(b->isAttached());
}

TEST_F(SupportGl, TransformMatrixMapsTheUnitSegment)
{
    const Support s;
    const Vector3 a(1, 2, 9), b(4, -2, 3);
    for (bool flip : {false, true}) {
        // The matrix maps z = 0 to b and z = 1 to a; flip swaps the ends.
        const Matrix4 m = s.makeTransformMatrix(a, b, flip);
        const Vector3 start = m * Vector3(0, 0, 0), end = m * Vector3(0, 0, 1);
        const Vector3 from = flip ? a : b, to = flip ? b : a;
        EXPECT_LT(start.distance(from), 1e-5f) << flip;
        EXPECT_LT(end.distance(to), 1e-5f) << flip;
    }
}

TEST_F(SupportGl, ConnectionsAndCopies)
{
    SupportPtr pillar = makeSupport({{0, 0, 5}, {0, 0, 0}});
    SupportPtr link = makeSupport({{0, 0, 3}, {2, 0, 2}}, false, false);
    pillar->addConnection(link, false);
    // The same link added twice is counted twice, and removeConnection takes out one entry.
    pillar->addConnection(link, false);
    EXPECT_EQ(pillar->connections().size(), 2u);
    pillar->removeConnection(link);
    ASSERT_EQ(pillar->connections().size(), 1u);
    EXPECT_FALSE(pillar->connections()[0].first);
    link.reset();
    // Once the last owner of link drops it, its connection entry is gone.
    EXPECT_TRUE(pillar->connections().empty());

    SupportPtr child = makeSupport({{1, 0, 5}, {1, 0, 0}});
    pillar->addChild(child);
    pillar->setStatus(graph::RS_PICKED);
    // The copy constructor shares the piece meshes but takes neither children nor the picked
    // status.
    const Support copy(*pillar);
    EXPECT_TRUE(copy.children().empty());
    EXPECT_FALSE(copy.isPicked());
    EXPECT_EQ(copy.pieces().size(), pillar->pieces().size());
    EXPECT_EQ(copy.pieces()[0].mesh.mesh(), pillar->pieces()[0].mesh.mesh());

    auto model = graphtest::cubeModel();
    // duplicate makes new children whose parent support is the copy and whose model is the given
    // one.
    SupportPtr dup = pillar->duplicate(model, nullptr);
    ASSERT_EQ(dup->children().size(), 1u);
    EXPECT_EQ(dup->children()[0]->parentSupport(), dup);
    EXPECT_EQ(dup->children()[0]->parentModel(), model);
    EXPECT_NE(dup->children()[0], child);

    auto other = std::make_shared<Support>();
    // copyFrom, unlike the copy constructor, takes the same children and the picked status.
    other->copyFrom(pillar);
    EXPECT_EQ(other->children(), pillar->children());
    EXPECT_TRUE(other->isPicked());
    EXPECT_NEAR(pillar->getMaxTipSize(), 0.8f, 1e-6f); // the tip ball
}

} // namespace

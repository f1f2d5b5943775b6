/*
 * Tests for the mesh model inside the scene fixture: which changes ask the scene for a rerender or
 * mark it dirty, which attached objects a transform carries, how placement splits into parts, when
 * cached boxes are rebuilt, what a duplicate shares or copies, and how supports and selection stay
 * in step. Most tests build a cube from the graphtest helpers and check its effects through the
 * shared scene() and picks() objects. Later tests cover freeing a dropped model, joining a
 * world-space mesh into a placed model, and the PublicFunc kind checks and casts.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "GraphTestObjects.h"
#include "Maths.h"
#include "PublicFunc.h"

namespace {

using graph::ModelPtr;
using graph::PublicFunc;
using graphtest::cubeModel;
using graphtest::picks;
using graphtest::scene;
using zqmesh::Matrix4;
using zqmesh::Vector3;

// Compares all sixteen entries one by one within the tolerance, and tags each failure with its row
// and column so the report shows which entry differs.
void expectMatrixNear(const Matrix4& a, const Matrix4& b, float tolerance = 1e-4f)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(a[r][c], b[r][c], tolerance) << "[" << r << "][" << c << "]";
}

using ModelGl = graphtest::SceneGlTest;

// The cases run in order on one model, so each expectation depends on the state left by the case
// before: "hide it again" expects UT_NONE only because the case before already hid the model. Only
// the extruder change marks the scene dirty; hiding and picking ask for a UT_MODEL rerender but
// leave the scene clean.
TEST_F(ModelGl, NoChangeCallsNoHook)
{
    auto model = cubeModel();
    // The support is attached before the model joins the scene, so the "add a present support"
    // case adds it a second time; the size check after the loop proves the duplicate was ignored.
    graph::SupportPtr present = graphtest::attachSupport(model, {{0, 0, 5}, {0, 0, 0}});
    scene()->addModel(model);
    scene()->setDirty(false);

    struct Case {
        const char* what;
        std::function<void()> act;
        graph::UpdateType request;
        bool dirty;
    };
    const Case cases[] = {
        {"show a shown model", [&] { model->show(); }, graph::UT_NONE, false},
        {"hide it", [&] { model->hide(); }, graph::UT_MODEL, false},
        {"hide it again", [&] { model->hide(); }, graph::UT_NONE, false},
        {"set the picked bit", [&] { model->setStatus(graph::RS_PICKED); }, graph::UT_MODEL, false},
        {"set it again", [&] { model->setStatus(graph::RS_PICKED); }, graph::UT_NONE, false},
        {"unset a bit not set", [&] { model->unsetStatus(graph::RS_HOVERED); }, graph::UT_NONE, false},
        {"add a present support", [&] { model->addSupport(present); }, graph::UT_NONE, false},
        {"same extruder", [&] { model->setExtruder(graph::ET_DEFAULT); }, graph::UT_NONE, false},
        {"another extruder", [&] { model->setExtruder(graph::ET_FIRST); }, graph::UT_MODEL, true},
    };
    for (const Case& c : cases) {
        // Both the request and the dirty flag are reset before each action, so every case is
        // measured on its own and not on what earlier cases left behind.
        scene()->needRerender(graph::UT_NONE);
        scene()->setDirty(false);
        c.act();
        EXPECT_EQ(scene()->updateType(), c.request) << c.what;
        EXPECT_EQ(scene()->isDirty(), c.dirty) << c.what;
    }
    EXPECT_EQ(model->supports().size(), 1u);

    // Outside the scene, every kind of model changes silently.
    auto plain = std::make_shared<graphtest::PlainModel>();
    // The plain model joins only so that both can be removed. Afterwards neither reports a scene,
    // and the loop below shows that none of their changes reach the scene as a request or as dirt.
    scene()->addModel(plain);
    scene()->removeModel(model);
    scene()->removeModel(plain);
    EXPECT_EQ(model->scene(), nullptr);
    EXPECT_EQ(plain->scene(), nullptr);
    scene()->needRerender(graph::UT_NONE);
    scene()->setDirty(false);
    // Each one is wrapped as a ModelPtr, so the mesh model and the plain model go through the same
    // base interface. ET_SECOND differs from the ET_FIRST set above, so this is a real change.
    for (const ModelPtr& m : {ModelPtr(model), ModelPtr(plain)}) {
        m->show();
        m->hide();
        m->setExtruder(graph::ET_SECOND);
        m->translate(Vector3(1, 2, 3), true);
    }
    EXPECT_EQ(scene()->updateType(), graph::UT_NONE);
    EXPECT_FALSE(scene()->isDirty());
    // With no scene to tell, the model still records the change on itself.
    EXPECT_TRUE(model->isDirty());
}

// A saved scene becomes unsaved with the next change, even when no box was
// asked for since the change before the save.
TEST_F(ModelGl, ChangeAfterASaveMarksTheSceneWhileTheBoxIsStale)
{
    auto model = cubeModel();
    scene()->addModel(model);
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"translate", [&] { model->translate(Vector3(1, 0, 0), true); }},
        {"set the init matrix", [&] { model->setInitMatrix(Matrix4::identity); }},
        {"change the mesh", [&] { model->updateMesh(); }},
    };
    for (const auto& c : cases) {
        // Each of the three passes moves the cube 1 along y, and no case moves it along y again.
        // The box min.y therefore goes from -5 to -2, which is checked after the loop.
        model->translate(Vector3(0, 1, 0), true); // box stale, nobody asks for it
        scene()->setDirty(false); // what a save does: the scene and its models clean
        c.act();
        EXPECT_TRUE(model->isDirty()) << c.what;
        EXPECT_TRUE(scene()->isDirty()) << c.what;
    }
    EXPECT_NEAR(model->aabb().min.y, -2, 1e-4f);
}

// Which objects a transform carries: supports, holes.
TEST_F(ModelGl, TransformsCarrySupportsAndHoles)
{
    // Each case builds a fresh cube with a support at x = 3 and a hole at (5, 0, 5) facing +x. A
    // translation under 1e-6 is dropped entirely. A rotation carries the holes but leaves the
    // supports at identity.
    struct Case {
        const char* what;
        std::function<void(graph::Model&)> act;
        bool supportsMove;
        bool holesMove;
    };
    const Case cases[] = {
        {"translation under 1e-6", [](graph::Model& m) { m.translate(Vector3(9e-7f, -9e-7f, 5e-7f), true); }, false,
         false},
        {"translate without supports", [](graph::Model& m) { m.translate(Vector3(1, 2, 3), false); }, false, true},
        {"translate with supports", [](graph::Model& m) { m.translate(Vector3(1, 2, 3), true); }, true, true},
        {"scale", [](graph::Model& m) { m.scale(Vector3(2, 2, 2), graph::SP_GIVEN_CENTER, Vector3(1, 1, 0)); }, true,
         true},
        {"mirror", [](graph::Model& m) { m.mirror(graph::AT_Y, Vector3(0, 3, 0)); }, true, true},
        {"rotate", [](graph::Model& m) { m.rotate(Vector3::unitZ, 0.5f, graph::RP_MODEL_CENTER, Vector3::zero); },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto model = cubeModel();
        graph::SupportPtr s = graphtest::attachSupport(model, {{3, 0, 5}, {3, 0, 0}});
        graph::HolePtr h = graphtest::attachHole(model, Vector3(5, 0, 5), Vector3::unitX);
        const Matrix4 before = model->transformedMatrix();
        c.act(*model);
        // What moved, moved exactly as the model did.
        const Matrix4 change = model->transformedMatrix() * before.inverse();
        expectMatrixNear(s->matrix(), c.supportsMove ? change : Matrix4::identity);
        expectMatrixNear(h->transformedMatrix(), c.holesMove ? change : Matrix4::identity);
        if (!c.supportsMove && !c.holesMove) {
            // Only the dropped tiny translation gets here, and it must leave the model's matrix
            // untouched as well.
            EXPECT_EQ(model->transformedMatrix(), before);
        }
    }
}

// setTranslation is absolute: after two rotations and a scale about other centres, the translation
// still reads back as exactly (10, -20, 3).
TEST_F(ModelGl, PlacementParts)
{
    auto model = cubeModel();
    model->rotate(Vector3(1, 1, 0).normalisedCopy(), 0.7f, graph::RP_MODEL_CENTER, Vector3::zero);
    model->scale(Vector3(2, 0.5f, 1.5f), graph::SP_GIVEN_CENTER, Vector3(4, -1, 2));
    model->rotate(Vector3::unitZ, -1.2f, graph::RP_GIVEN_CENTER, Vector3(7, 7, 0));
    model->setTranslation(Vector3(10, -20, 3), true);
    EXPECT_NEAR(model->translation().x, 10, 1e-4f);
    EXPECT_NEAR(model->translation().y, -20, 1e-4f);
    EXPECT_NEAR(model->translation().z, 3, 1e-4f);

    // Mirroring twice about any centre restores the transform and the scale signs.
    const Matrix4 before = model->transformedMatrix();
    const Vector3 scale = model->scaleFactor();
    model->mirror(graph::AT_Y, Vector3(2, 5, 1));
    // A negative product of the old and new y scales means the first mirror flipped the sign of
    // the y scale.
    EXPECT_LT(model->scaleFactor().y * scale.y, 0.0f);
    model->mirror(graph::AT_Y, Vector3(2, 5, 1));
    expectMatrixNear(model->transformedMatrix(), before);
    EXPECT_EQ(model->scaleFactor(), scale);

    // The base height changes the z translation only.
    model->setBaseHeight(7.5f);
    Matrix4 lifted = model->fullTransformedMatrix(true);
    const Matrix4 plain = model->fullTransformedMatrix(false);
    // Entry [2][3] holds the z translation. Only the matrix built with true includes the base
    // height, so its z is 7.5 higher, and once that entry is copied back the two matrices are
    // equal.
    EXPECT_FLOAT_EQ(lifted[2][3], plain[2][3] + 7.5f);
    lifted[2][3] = plain[2][3];
    EXPECT_EQ(lifted, plain);

    // setTransformedMatrix splits a transform into its parts.
    auto other = cubeModel();
    zqmesh::Matrix3 r;
    r.fromAngleAxis(Vector3::unitX, 0.3f);
    Matrix4 m;
    // makeTransform takes the translation, the scale and the rotation. setTransformedMatrix then
    // has to recover each part: the translation exactly, the scale and rotation within 1e-5.
    m.makeTransform(Vector3(1, 2, 3), Vector3(2, 3, 4), r);
    other->setTransformedMatrix(m);
    EXPECT_EQ(other->translation(), Vector3(1, 2, 3));
    EXPECT_NEAR(other->scaleFactor().z, 4, 1e-5f);
    EXPECT_NEAR(other->rotation()[1][2], r[1][2], 1e-5f);
}

// The cube box runs from (-5, -5, 0) to (5, 5, 10). Editing vertex 7 directly leaves the cached
// max.z at 10 until needUpdateAABB marks the box stale. After the vertex is restored and the cube
// is raised by 4, min.z reads 4.
TEST_F(ModelGl, BoxesAreRecomputedOnlyWhenStale)
{
    auto model = cubeModel();
    EXPECT_EQ(model->aabb(), zqmesh::AABB(Vector3(-5, -5, 0), Vector3(5, 5, 10)));
    // The mesh changed behind the model's back: the cached box stays until marked.
    model->getModelMesh()->vertices()[7].z = 30;
    EXPECT_EQ(model->aabb().max.z, 10);
    model->needUpdateAABB();
    EXPECT_EQ(model->aabb().max.z, 30);
    model->getModelMesh()->vertices()[7].z = 10;
    model->updateMesh();
    model->translate(Vector3(0, 0, 4), true);
    EXPECT_EQ(model->aabb().min.z, 4);

    // The all-box reaches the supports, the model box does not.
    graphtest::attachSupport(model, {{0, 0, 4}, {0, 0, -6}});
    graphtest::attachHole(model, Vector3(0, 0, 14), Vector3::unitZ);
    EXPECT_EQ(model->aabb().min.z, 4);
    // The support reaches down to z = -6 and the hole sits at z = 14, both outside the cube. The
    // all-box grows to cover them, while aabb keeps min.z at 4.
    EXPECT_NEAR(model->allAABB().min.z, -6, 1e-4f);
    EXPECT_NEAR(model->allAABB().max.z, 14, 1e-4f);
    EXPECT_NEAR(PublicFunc::getModelAABB({model}, true).min.z, -6, 1e-4f);
    EXPECT_EQ(PublicFunc::getModelAABB({model}, false).min.z, 4);
    // An empty list yields the invalid box and not a zero-sized one.
    EXPECT_EQ(PublicFunc::getModelAABB({}, true), zqmesh::AABB::invalid);
}

// A duplicate shares the mesh pointer and keeps the matrix, box, sequence and error flag. It
// resets the base height, scene, visibility, pick state, highlight, dirty flag, error edges and
// steep value, and it deep-copies its supports and holes onto itself.
TEST_F(ModelGl, DuplicatesShareTheMeshAndCopySupportsAndHoles)
{
    auto model = cubeModel("part");
    model->setSequence(2);
    // name() appends the sequence in brackets; pureName() does not.
    EXPECT_EQ(model->name(), "part(2)");
    model->translate(Vector3(3, 4, 0), true);
    graph::SupportPtr s = graphtest::attachSupport(model, {{0, 0, 5}, {0, 0, 0}});
    graph::HolePtr h = graphtest::attachHole(model, Vector3(5, 0, 5), Vector3::unitX);
    scene()->addModel(model);
    model->setBaseHeight(2);
    model->setStatus(graph::RS_PICKED);
    model->enableHighlight(false);
    model->hide();
    model->setErrorEdges({{0, 0, 0}, {1, 0, 0}});
    model->setErrorFlag(graph::EF_DEFECTS);
    model->setSteepSinValue(0.2f);
    (void)model->allAABB();

    auto copy = PublicFunc::modelToMeshModel(model->duplicate());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getModelMesh(), model->getModelMesh());
    EXPECT_EQ(copy->transformedMatrix(), model->transformedMatrix());
    EXPECT_EQ(copy->aabb(), model->aabb());
    EXPECT_EQ(copy->sequence(), 2);
    EXPECT_EQ(copy->baseHeight(), 0);
    EXPECT_EQ(copy->scene(), nullptr);
    EXPECT_TRUE(copy->isShown());
    EXPECT_FALSE(copy->isPicked());
    EXPECT_TRUE(copy->isHighlighted());
    EXPECT_FALSE(copy->isDirty());
    EXPECT_EQ(copy->errorFlag(), graph::EF_DEFECTS);
    EXPECT_TRUE(copy->errorEdges().empty());
    // The copy's steep value returns to sin 45 degrees (about 0.7071) and not the 0.2 set on the
    // source.
    EXPECT_NEAR(copy->steepSinValue(), std::sin(zqmesh::Math::deg2Rad * 45), 1e-6f);

    ASSERT_EQ(copy->supports().size(), 1u);
    EXPECT_NE(copy->supports()[0], s);
    EXPECT_EQ(copy->supports()[0]->parentModel(), copy);
    EXPECT_EQ(copy->supports()[0]->data().points, s->data().points);
    ASSERT_EQ(copy->holes().size(), 1u);
    EXPECT_NE(copy->holes()[0], h);
    EXPECT_EQ(copy->holes()[0]->parentModel(), copy);
    EXPECT_EQ(copy->holes()[0]->transformedMatrix(), h->transformedMatrix());

    // One name for every model of the mesh.
    copy->setName("renamed");
    // The name is held with the shared mesh, so renaming the copy also renames the source, which
    // still adds its own "(2)" suffix.
    EXPECT_EQ(model->name(), "renamed(2)");
    EXPECT_EQ(copy->pureName(), "renamed");
}

// removeSupport also drops the support from the picked list and from hover, and it clears the
// support's parent and picked state. clearSupport empties the picked supports as well.
TEST_F(ModelGl, SupportListAndSelection)
{
    auto model = cubeModel();
    graph::SupportPtr a = graphtest::attachSupport(model, {{1, 0, 5}, {1, 0, 0}});
    graph::SupportPtr b = graphtest::attachSupport(model, {{-1, 0, 5}, {-1, 0, 0}});
    picks()->setPickMode(graph::PICK_ADD);
    picks()->addSupport(a);
    picks()->addSupport(b);
    picks()->setHoverObject(a);
    model->removeSupport(a);
    EXPECT_EQ(model->supports(), graph::SupportPtrs{b});
    EXPECT_EQ(picks()->getSupport(), graph::SupportPtrs{b});
    EXPECT_EQ(picks()->hoverObject(), nullptr);
    EXPECT_EQ(a->parentModel(), nullptr);
    EXPECT_FALSE(a->isPicked());
    // Removing a support that is already gone has no effect and must not fail.
    model->removeSupport(a);
    model->clearSupport();
    EXPECT_TRUE(model->supports().empty());
    EXPECT_TRUE(picks()->getSupport().empty());
    // Cleared supports keep their parent; removed ones do not.
    EXPECT_EQ(b->parentModel(), model);
}

// Weak pointers watch the model, mesh, supports and hole. Inside the block they are wired into the
// scene, the picks and the picked facet. Once the model is removed, picks are reset and the block
// ends, all of them must expire, even though the link and the pillars name each other.
TEST_F(ModelGl, DroppedModelGoesWithSupportsHolesAndMesh)
{
    std::weak_ptr<graph::Model> watchModel;
    std::weak_ptr<zqmesh::Mesh> watchMesh;
    std::vector<std::weak_ptr<graph::Support>> watchSupports;
    std::weak_ptr<graph::HoleStructure> watchHole;
    {
        auto model = cubeModel();
        graph::SupportPtr pillar = graphtest::attachSupport(model, {{1, 0, 5}, {1, 0, 0}});
        graph::SupportPtr other = graphtest::attachSupport(model, {{-1, 0, 5}, {-1, 0, 0}});
        graph::SupportPtr link = graphtest::makeSupport({{1, 0, 3}, {-1, 0, 2}}, false, false);
        link->setParentSupport(pillar);
        link->setParentModel(model, false);
        pillar->addChild(link);
        // A cross link and its pillars name each other.
        pillar->addConnection(link, false);
        link->addConnection(pillar, true);
        link->addConnection(other, true);
        other->addConnection(link, false);
        graph::HolePtr hole = graphtest::attachHole(model, Vector3(5, 0, 5), Vector3::unitX);
        scene()->addModel(model);
        picks()->addModel(model);
        picks()->addHole(hole);
        scene()->setPickedFacet(model->getModelMesh()->getTriangle(0), model);

        watchModel = model;
        watchMesh = model->getModelMesh();
        watchSupports = {pillar, other, link};
        watchHole = hole;
        EXPECT_EQ(link->connections().size(), 2u);
        scene()->removeModel(model);
        picks()->reset();
    }
    EXPECT_TRUE(watchModel.expired());
    EXPECT_TRUE(watchMesh.expired());
    EXPECT_TRUE(watchHole.expired());
    for (const auto& s : watchSupports) EXPECT_TRUE(s.expired());
    // The picked facet must let go of the model it pointed to.
    EXPECT_EQ(scene()->pickedFacet().model(), nullptr);
}

// The source is placed by an init matrix, a rotation, a scale and a translation before the join,
// so that a wrong placement would show in the vertex check.
TEST_F(ModelGl, JoinedMeshStandsWhereTheModelStood)
{
    auto model = cubeModel("shell");
    model->setSequence(4);
    model->setInitMatrix(Matrix4::translation(Vector3(0, 0, 1)));
    model->rotate(Vector3::unitZ, 0.4f, graph::RP_MODEL_CENTER, Vector3::zero);
    model->scale(Vector3(2, 1, 0.5f), graph::SP_GIVEN_CENTER, Vector3(1, 2, 0));
    model->translate(Vector3(5, -3, 2), true);
    const Matrix4 placed = model->fullTransformedMatrix(false);
    const size_t sourceVertices = model->getModelMesh()->vertices().size();

    // The extra part is given where it stands in the world.
    auto extra = graphtest::meshOf(testkit::box({20, 20, 0}, {22, 23, 4}), "extra");
    // The joined model keeps the source's placement, so the extra mesh, given in world
    // coordinates, is stored in model space after the source's vertices and indices.
    auto joined = PublicFunc::modelToMeshModel(PublicFunc::addMeshIntoMeshModeled(model, extra));
    ASSERT_TRUE(joined);
    const auto& vertices = joined->getModelMesh()->vertices();
    ASSERT_EQ(vertices.size(), sourceVertices + extra->vertices().size());
    ASSERT_EQ(joined->getModelMesh()->indices().size(),
              model->getModelMesh()->indices().size() + extra->indices().size());
    expectMatrixNear(joined->fullTransformedMatrix(false), placed);
    for (size_t i = 0; i < extra->vertices().size(); ++i) {
        // Each stored extra vertex, mapped back through the joined model's placement, must land on
        // its world position within 1e-3.
        const Vector3 world = joined->fullTransformedMatrix(false) * vertices[sourceVertices + i];
        EXPECT_NEAR(world.distance(extra->vertices()[i]), 0.0f, 1e-3f) << i;
    }
    for (size_t i = 0; i < sourceVertices; ++i) EXPECT_EQ(vertices[i], model->getModelMesh()->vertices()[i]);
    EXPECT_EQ(joined->pureName(), "shell");
    EXPECT_EQ(joined->sequence(), 4);
    EXPECT_FALSE(joined->isDirty());
    EXPECT_EQ(joined->errorFlag(), graph::EF_UNCHECKED);
    // The join recomputes one normal per triangle and resets the error flag to unchecked.
    EXPECT_EQ(joined->getModelMesh()->normals().size(), joined->getModelMesh()->triangleCount());

    // The source is unchanged.
    EXPECT_EQ(model->getModelMesh()->vertices().size(), sourceVertices);
    EXPECT_EQ(model->fullTransformedMatrix(false), placed);
    EXPECT_EQ(model->getModelMesh()->name(), "shell");

    // A model that is not a mesh model, or a null model, yields a null result.
    EXPECT_FALSE(PublicFunc::addMeshIntoMeshModeled(std::make_shared<graphtest::PlainModel>(), extra));
    EXPECT_FALSE(PublicFunc::addMeshIntoMeshModeled(nullptr, extra));
}

TEST_F(ModelGl, KindTests)
{
    ModelPtr mesh = cubeModel();
    ModelPtr plain = std::make_shared<graphtest::PlainModel>();
    EXPECT_TRUE(PublicFunc::isMeshModel(mesh));
    EXPECT_FALSE(PublicFunc::isMeshModel(plain));
    EXPECT_FALSE(PublicFunc::isMeshModel(nullptr));
    EXPECT_EQ(PublicFunc::modelToMeshModel(mesh).get(), mesh.get());
    EXPECT_FALSE(PublicFunc::modelToMeshModel(plain));
    // The list cast drops non-mesh entries but keeps repeats: {mesh, plain, mesh} gives 2.
    EXPECT_EQ(PublicFunc::modelToMeshModel(graph::ModelPtrs{mesh, plain, mesh}).size(), 2u);
}

} // namespace

#pragma once

// Real scene objects for the tests: mesh models from generated meshes,
// supports with the generator's real pieces, and a scene reset through its
// own operations.

#include <memory>
#include <string>
#include <vector>

#include "GlTestContext.h"
#include "GraphSingleton.h"
#include "HoleStructure.h"
#include "Mesh.h"
#include "MeshModel.h"
#include "Model.h"
#include "PickContainer.h"
#include "Scene.h"
#include "Support.h"
#include "SupportGenerator.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"

namespace graphtest {

inline std::shared_ptr<zqmesh::Mesh> meshOf(const testkit::IndexedMesh& im, const std::string& name = "part")
{
    auto mesh = testkit::toMesh<zqmesh::Mesh>(im);
    mesh->generateNormal();
    mesh->updateBoundingBox();
    mesh->name() = name;
    return mesh;
}

// A 10 mm cube standing on the plate, centred on the z axis.
inline std::shared_ptr<graph::MeshModel> cubeModel(const std::string& name = "part")
{
    return std::make_shared<graph::MeshModel>(meshOf(testkit::box({-5, -5, 0}, {5, 5, 10}), name));
}

// A support along `points` (top first) with the generator's pieces.
inline graph::SupportPtr makeSupport(const std::vector<zqmesh::Vector3>& points, bool top = true, bool bottom = true,
                                     const support::SupportStructureParam& param = {})
{
    support::SupportStructure structure;
    structure.data.topOnModel = top;
    structure.data.bottomEnd = bottom;
    structure.data.points = points;
    structure.meshes = support::SupportGenerator().getSupportMeshInfo(support::ST_PILLAR, structure.data, param);
    return std::make_shared<graph::Support>(structure, support::ST_PILLAR, param);
}

inline graph::SupportPtr attachSupport(const graph::ModelPtr& model, const std::vector<zqmesh::Vector3>& points)
{
    graph::SupportPtr s = makeSupport(points);
    model->addSupport(s);
    s->setParentModel(model, true);
    return s;
}

inline graph::HolePtr attachHole(const graph::ModelPtr& model, const zqmesh::Vector3& position,
                                 const zqmesh::Vector3& normal, const graph::HoleParam& param = {})
{
    auto hole = std::make_shared<graph::HoleStructure>(position, normal, param);
    hole->setParentModel(model);
    model->addHole(hole);
    return hole;
}

// A model with no mesh: bracket parts and contour models are such models.
class PlainModel : public graph::Model {
public:
    void render(graph::ModelRenderMode, const zqmesh::AABB&, float, float) override {}
    bool pointPick(graph::PickInfo&, const zqmesh::Ray&, float) override { return false; }
    bool rectanglePick(const zqmesh::Vector2&, const zqmesh::Vector2&, const zqmesh::Matrix4&, const double*,
                       const int*) override
    {
        return false;
    }
    zqmesh::Vector3 modelCenter() const override { return zqmesh::Vector3::zero; }
    void setName(const std::string& name) override { m_name = name; }
    std::string pureName() const override { return m_name; }

private:
    std::string m_name;
};

inline graph::Scene* scene() { return graph::Singleton<graph::Scene>::instance(); }
inline graph::PickContainer* picks() { return graph::Singleton<graph::PickContainer>::instance(); }

// Each test starts from an empty, clean scene and selection in model editing.
class SceneGlTest : public testkit::GlTest {
protected:
    void SetUp() override
    {
        testkit::GlTest::SetUp();
        graph::Scene* s = scene();
        s->clearModel();
        s->setRenderMode(graph::RENDER_MODEL, true);
        s->showOutline(false);
        s->showSteep(false);
        s->setSteepAngle(45.0f);
        s->setPreviewSupport(nullptr);
        s->setPreviewHole(nullptr);
        s->clearFileNameChecker();
        s->setDirty(false);
        s->needRerender(graph::UT_NONE);
        picks()->reset();
        picks()->setPickMode(graph::PICK_SINGLE);
    }
};

} // namespace graphtest

// The helpers of PublicFunc that know the model classes; the rest of
// PublicFunc stays below them.
#include "PublicFunc.h"

#include <typeinfo>

#include "MeshModel.h"
#include "ScaffoldPlane.h"
#include "ScaffoldSupport.h"
#include "SlcModel.h"
#include "Model.h"

namespace graph {

using zqmesh::AABB;
using zqmesh::Matrix4;
using zqmesh::Mesh;
using zqmesh::Rect;

// Starts from the invalid box, so an empty list, or one of only null entries, returns
// AABB::invalid. Each model's box, with its supports when asked, is merged in.
AABB PublicFunc::getModelAABB(const ModelPtrs& models, bool withSupports)
{
    AABB box = AABB::invalid;
    for (const ModelPtr& model : models)
        if (model)
            box.merge(withSupports ? model->allAABB() : model->aabb());
    return box;
}

// The same fold over the models' screen rectangles, each projected with the given matrices and
// viewport; an empty list gives Rect::invalid.
Rect PublicFunc::getModelProjectRect(const ModelPtrs& models, const Matrix4& view, const double* projection,
                                     const int* viewport)
{
    Rect rect = Rect::invalid;
    for (const ModelPtr& model : models)
        if (model)
            rect.merge(model->projectionRect(view, projection, viewport, true));
    return rect;
}

bool PublicFunc::isMeshModel(const ModelPtr& model)
{
    if (!model)
        return false;
    // typeid on the referenced object yields its dynamic type. A subclass of MeshModel therefore
    // answers false here, unlike modelToMeshModel's dynamic cast.
    const Model& object = *model;
    return typeid(object) == typeid(MeshModel);
}

namespace {

// Exact type test shared by the three checks below: a null model, or any derived type, gives
// false.
template <class T>
bool isExactly(const ModelPtr& model)
{
    if (!model)
        return false;
    const Model& object = *model;
    return typeid(object) == typeid(T);
}

} // namespace

bool PublicFunc::isSlcModel(const ModelPtr& model) { return isExactly<SlcModel>(model); }
bool PublicFunc::isScaffoldPlane(const ModelPtr& model) { return isExactly<ScaffoldPlane>(model); }
bool PublicFunc::isScaffoldSupport(const ModelPtr& model) { return isExactly<ScaffoldSupport>(model); }

// Empty pointer on null or on any model that is neither a MeshModel nor derived from one.
std::shared_ptr<MeshModel> PublicFunc::modelToMeshModel(const ModelPtr& model)
{
    return std::dynamic_pointer_cast<MeshModel>(model);
}

std::shared_ptr<SlcModel> PublicFunc::modelToSlcModel(const ModelPtr& model)
{
    return std::dynamic_pointer_cast<SlcModel>(model);
}

std::shared_ptr<ScaffoldPlane> PublicFunc::modelToScaffoldPlane(const ModelPtr& model)
{
    return std::dynamic_pointer_cast<ScaffoldPlane>(model);
}

std::shared_ptr<ScaffoldSupport> PublicFunc::modelToScaffoldSupport(const ModelPtr& model)
{
    return std::dynamic_pointer_cast<ScaffoldSupport>(model);
}

// Keeps only the entries that cast to MeshModel, in their order, so the result may be shorter than
// the input.
std::vector<std::shared_ptr<MeshModel>> PublicFunc::modelToMeshModel(const ModelPtrs& models)
{
    std::vector<std::shared_ptr<MeshModel>> meshes;
    meshes.reserve(models.size());
    for (const ModelPtr& model : models)
        if (auto mesh = modelToMeshModel(model))
            meshes.push_back(mesh);
    return meshes;
}

// Builds a new model from a copy of the source mesh plus the extra mesh, without changing the
// source's mesh. Returns an empty pointer when the model is not a MeshModel or has no mesh; a null
// extra gives a plain copy.
ModelPtr PublicFunc::addMeshIntoMeshModeled(const ModelPtr& model, const std::shared_ptr<Mesh>& extra)
{
    auto source = modelToMeshModel(model);
    if (!source || !source->getModelMesh())
        return ModelPtr();
    const Mesh& base = *source->getModelMesh();

    auto mesh = std::make_shared<Mesh>();
    mesh->vertices() = base.vertices();
    mesh->indices() = base.indices();
    // The extra mesh is in world coordinates: bring it into the model's own.
    const Matrix4 m = model->fullTransformedMatrix(false);
    const Matrix4 inverse = m.inverse();
    // Extra indices are shifted past the copied vertices: with 100 base vertices, extra index 0
    // becomes 100.
    const uint32_t offset = static_cast<uint32_t>(base.vertices().size());
    if (extra) {
        mesh->vertices().reserve(mesh->vertices().size() + extra->vertices().size());
        for (const zqmesh::Vector3& v : extra->vertices()) mesh->vertices().push_back(inverse * v);
        mesh->indices().reserve(mesh->indices().size() + extra->indices().size());
        for (uint32_t i : extra->indices()) mesh->indices().push_back(i + offset);
    }
    mesh->name() = model->pureName();
    mesh->generateNormal();
    mesh->updateBoundingBox();

    auto joined = std::make_shared<MeshModel>(mesh);
    joined->setSequence(model->sequence());
    // The source's full transform becomes the new initial matrix, so extra vertices taken into
    // model space by its inverse are drawn back where they were in the world.
    joined->setInitMatrix(m);
    joined->clearDirtyFlag();
    joined->setErrorFlag(EF_UNCHECKED);
    return joined;
}

} // namespace graph

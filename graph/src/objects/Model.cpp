/*
 * Keeps a placed model's transform in step with its supports and drain holes. Each placement edit
 * (translate, rotate, scale, mirror) multiplies a world-space matrix onto the left of m_transform
 * and updates the separate translation, rotation and scale parts. It then passes the same matrix
 * to the holes, and for some edits to the supports, before marking the boxes stale and the model
 * dirty. The world placement is m_transform times m_initMatrix, with the base height added to z
 * only where a caller asks for it. Supports and holes draw and pick themselves through the loops
 * here, and removing one also takes it out of the shared PickContainer.
 */
#include "Model.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "GraphSingleton.h"
#include "HoleStructure.h"
#include "PickContainer.h"
#include "PublicFunc.h"
#include "Scene.h"
#include "Support.h"
#include "SupportRecords.h"

namespace graph {

using zqmesh::AABB;
using zqmesh::Matrix3;
using zqmesh::Matrix4;
using zqmesh::Vector3;

namespace {

// The selection and its hover object let go of an object leaving a model.
void unpick(const std::shared_ptr<Object>& object)
{
    // Only the hover object is compared and cleared here; callers remove the object from the
    // picked lists themselves before calling this.
    PickContainer* picks = Singleton<PickContainer>::instance();
    if (picks->hoverObject() == object)
        picks->setHoverObject(nullptr);
}

Matrix4 aroundPoint(const Vector3& centre, const Matrix4& m)
{
    // Moves the centre to the origin, applies m, then moves it back. For example, scaling by 2
    // about (1,0,0) sends (2,0,0) to (1,0,0), then (2,0,0), then (3,0,0).
    return Matrix4::translation(centre) * m * Matrix4::translation(-centre);
}

} // namespace

// The stale flags and cached boxes are copied with the rest, so a copy of a stale model recomputes
// its boxes just as the source would.
Model::Model(const Model& other)
    : Object(other),
      m_aabbStale(other.m_aabbStale),
      m_allAabbStale(other.m_allAabbStale),
      m_sequence(other.m_sequence),
      m_baseHeight(0.0f),
      m_aabb(other.m_aabb),
      m_allAabb(other.m_allAabb),
      m_initMatrix(other.m_initMatrix),
      m_transform(other.m_transform),
      m_rotation(other.m_rotation),
      m_translation(other.m_translation),
      m_scale(other.m_scale),
      m_extruder(other.m_extruder),
      m_initExtruder(other.m_initExtruder)
{
}

Model::~Model()
{
    m_holes.clear();
    m_supports.clear();
}

// ---- Drawing: the model's supports and holes draw themselves ----

void Model::renderSupport(ModelRenderMode mode, const AABB& box, float clipHeight)
{
    if (!isShown())
        return;
    for (const SupportPtr& s : m_supports) s->render(mode, box, clipHeight);
}

void Model::renderHole(ModelRenderMode mode, const AABB& box, float clipHeight)
{
    if (!isShown())
        return;
    for (const HolePtr& h : m_holes) h->render(mode, box, clipHeight);
}

void Model::renderSupportMesh(const RenderMesh& mesh)
{
    if (!isShown())
        return;
    for (const SupportPtr& s : m_supports) s->renderMesh(mesh);
}

void Model::renderHoleForImage()
{
    if (!isShown())
        return;
    for (const HolePtr& h : m_holes) h->renderForImage();
}

void Model::transform(const Matrix4& m) const
{
    // toGLMatrix fills the 16 doubles in the layout glMultMatrixd expects.
    double gl[16];
    PublicFunc::toGLMatrix(m, gl);
    glMultMatrixd(gl);
}

// ---- Boxes ----

const AABB& Model::allAABB() const
{
    // Rebuilt lazily from aabb() and each top-level support's box; needUpdateAllAABB sets the flag
    // on any change of supports or placement.
    if (m_allAabbStale) {
        m_allAabb = aabb();
        for (const SupportPtr& s : m_supports) m_allAabb.merge(s->getAABB());
        m_allAabbStale = false;
    }
    return m_allAabb;
}

zqmesh::Rect Model::projectionRect(const Matrix4&, const double*, const int*, bool) const
{
    // Always an empty rectangle at this level, whatever the arguments.
    return zqmesh::Rect();
}

void Model::setName(const std::string&) {}

void Model::needUpdateAABB()
{
    // A change while the box is still stale from an earlier one (say, a move
    // right after a save, with no redraw between) is a change all the same:
    // without the mark the project would look saved and the change be lost.
    if (m_aabbStale) {
        setDirtyFlag();
        return;
    }
    // The first change marks the box stale and cascades: dirty flag, redraw request, and the
    // all-supports box marked stale too.
    m_aabbStale = true;
    setDirtyFlag();
    needUpdate();
    needUpdateAllAABB();
}

// ---- Picking: nearest support or hole hit, by distance from the ray origin ----

bool Model::pointPickSupport(PickInfo& info, const zqmesh::Ray& ray)
{
    // Reset first, so a caller's earlier result never competes with the hits found here.
    info.distance = FLOAT_MAX;
    bool result = false;
    for (const SupportPtr& s : m_supports) {
        PickInfo candidate;
        bool ownHit = false;
        if (!s->pointPick(candidate, ownHit, ray))
            continue;
        // The distance is recomputed from the ray origin rather than taken from the support, so
        // every support is compared on the same measure.
        const float d = ray.origin.distance(candidate.point);
        candidate.distance = d;
        if (d < info.distance) {
            info = candidate;
            result = true;
            // When a nested part was hit, the candidate's own support field is kept in place of
            // the top-level support.
            if (ownHit)
                info.support = s;
        }
    }
    return result;
}

bool Model::pointPickHole(PickInfo& info, const zqmesh::Ray& ray)
{
    info.distance = FLOAT_MAX;
    bool result = false;
    for (const HolePtr& h : m_holes) {
        PickInfo candidate;
        if (!h->pointPick(candidate, ray))
            continue;
        const float d = ray.origin.distance(candidate.point);
        candidate.distance = d;
        if (d < info.distance) {
            info = candidate;
            info.hole = h;
            result = true;
        }
    }
    return result;
}

bool Model::rectanglePickSupport(std::vector<PickInfo>& out, const zqmesh::Vector2& a, const zqmesh::Vector2& b,
                                 const Matrix4& view, const double* projection, const int* viewport)
{
    for (const SupportPtr& s : m_supports) {
        std::vector<PickInfo> nested;
        bool ownHit = false;
        if (!s->rectanglePick(nested, ownHit, a, b, view, projection, viewport))
            continue;
        // A hit on the support itself yields one entry for it; otherwise the nested hits it
        // reported are passed on as they are.
        if (ownHit) {
            PickInfo info;
            info.support = s;
            out.push_back(info);
        } else {
            out.insert(out.end(), nested.begin(), nested.end());
        }
    }
    // Reports whether out holds any entry, including entries that were already in it before the
    // call.
    return !out.empty();
}

bool Model::rectanglePickHole(std::vector<PickInfo>& out, const zqmesh::Vector2& a, const zqmesh::Vector2& b,
                              const Matrix4& view, const double* projection, const int* viewport)
{
    for (const HolePtr& h : m_holes) {
        if (h->rectanglePick(a, b, view, projection, viewport)) {
            PickInfo info;
            info.hole = h;
            out.push_back(info);
        }
    }
    return !out.empty();
}

// ---- Duplicates ----

void Model::duplicateSupports(const ModelPtr& target) const
{
    if (m_supports.empty() || !target)
        return;
    // Whatever supports the target held are replaced slot by slot with copies parented to the
    // target.
    target->m_supports.resize(m_supports.size());
    for (size_t i = 0; i < m_supports.size(); ++i) target->m_supports[i] = m_supports[i]->duplicate(target, nullptr);
}

void Model::duplicateHoles(const ModelPtr& target) const
{
    if (m_holes.empty() || !target)
        return;
    target->m_holes.resize(m_holes.size());
    // Each copy is made with the target as its model, so holes move with the target and not with
    // this model.
    for (size_t i = 0; i < m_holes.size(); ++i) target->m_holes[i] = m_holes[i]->duplicate(target);
}

// ---- Object hooks ----

void Model::clearDirtyFlag()
{
    Object::clearDirtyFlag();
    // Holes keep their own flags; only the supports are cleared along with the model.
    for (const SupportPtr& s : m_supports) s->clearDirtyFlag();
}

void Model::needUpdate()
{
    if (m_scene)
        m_scene->needRerender(UT_MODEL);
}

void Model::needResave()
{
    // Passes on this model's own dirty state, so a clean model can mark the scene clean as well.
    if (m_scene)
        m_scene->setDirty(m_dirty);
}

// ---- Placement ----

void Model::setInitMatrix(const Matrix4& m)
{
    m_initMatrix = m;
    needUpdateAABB();
}

Vector3 Model::initPosition() const
{
    Vector3 position, scale;
    Matrix3 rotation;
    m_initMatrix.decomposition(position, scale, rotation);
    return position;
}

Vector3 Model::initScale() const
{
    Vector3 position, scale;
    Matrix3 rotation;
    m_initMatrix.decomposition(position, scale, rotation);
    return scale;
}

Vector3 Model::initRotation() const
{
    Vector3 axis;
    float angle = 0.0f;
    m_initMatrix.extract3x3Matrix().toAngleAxis(axis, angle);
    // A rotation vector: for a 90 degree turn about z this gives (0, 0, pi/2).
    return axis * angle;
}

void Model::translate(const Vector3& v, bool withSupports)
{
    if (std::fabs(v.x) < 1e-6f && std::fabs(v.y) < 1e-6f && std::fabs(v.z) < 1e-6f)
        return;
    const Matrix4 t = Matrix4::translation(v);
    // Multiplying on the left applies the move in world space after the earlier transform and the
    // init matrix.
    m_transform = t * m_transform;
    m_translation += v;
    needUpdateAABB();
    if (withSupports)
        for (const SupportPtr& s : m_supports) s->translate(t);
    // Holes follow every move; supports follow only when the caller asks.
    for (const HolePtr& h : m_holes) h->transform(t);
}

void Model::setTranslation(const Vector3& t, bool withSupports)
{
    // Moves by the difference: from (10,0,0) to (12,0,0) is a translate of (2,0,0), so the usual
    // threshold and support rules apply.
    translate(t - m_translation, withSupports);
}

void Model::rotate(const Vector3& axis, float angle, RotatePolicy policy, const Vector3& centre)
{
    Matrix3 r;
    r.fromAngleAxis(axis, angle);
    rotate(r, policy, centre);
}

void Model::rotate(const Matrix3& r, RotatePolicy policy, const Vector3& centre)
{
    // The model centre is taken into world space without the base height, matching the space
    // m_transform works in.
    const Vector3 c = policy == RP_MODEL_CENTER ? fullTransformedMatrix(false) * modelCenter() : centre;
    const Matrix4 m = aroundPoint(c, Matrix4(r));
    m_transform = m * m_transform;
    needUpdateAABB();
    // Accumulates the turn; supports are left where they are.
    m_rotation = r * m_rotation;
    for (const HolePtr& h : m_holes) h->transform(m);
}

void Model::setRotation(const Matrix3& r)
{
    // r times the inverse of the current rotation is the extra turn that takes the model from its
    // present rotation to r.
    rotate(r * m_rotation.inverse(0.001f), RP_MODEL_CENTER, Vector3::zero);
    // rotate has already marked the box stale, so this call only sets the dirty flag again.
    needUpdateAABB();
}

void Model::scale(const Vector3& s, ScalePolicy policy, const Vector3& centre)
{
    Vector3 p = centre;
    if (policy == SP_MODEL_CENTER)
        p = fullTransformedMatrix(false) * modelCenter();
    else if (policy == SP_TRANSLATION)
        p = m_translation;
    const Matrix4 m = aroundPoint(p, Matrix4::scaling(s));
    m_transform = m * m_transform;
    // Component-wise, so mirroring makes one component negative, and a second mirror on that axis
    // makes it positive again.
    m_scale = Vector3(m_scale.x * s.x, m_scale.y * s.y, m_scale.z * s.z);
    // Supports receive the full scale matrix through translate, so they move and resize with the
    // model.
    for (const SupportPtr& support : m_supports) support->translate(m);
    for (const HolePtr& h : m_holes) h->transform(m);
    needUpdateAABB();
}

void Model::setScale(const Vector3& s, ScalePolicy policy, const Vector3& centre)
{
    // Turns the target into a factor relative to the current scale: from scale 2 to scale 3 is a
    // factor of 1.5 on that axis.
    scale(Vector3(s.x / m_scale.x, s.y / m_scale.y, s.z / m_scale.z), policy, centre);
}

void Model::setTransformedMatrix(const Matrix4& m)
{
    m_transform = m;
    // A matrix that is not affine (from a damaged file) keeps its parts as they were.
    if (m.isAffine())
        m.decomposition(m_translation, m_scale, m_rotation);
    needUpdateAABB();
}

Matrix4 Model::fullTransformedMatrix(bool withBaseHeight) const
{
    Matrix4 full = m_transform * m_initMatrix;
    if (withBaseHeight)
        full[2][3] += m_baseHeight;
    return full;
}

void Model::mirror(AxisType axis, const Vector3& centre)
{
    Vector3 s = Vector3::unitScale;
    // The axis value is clamped to 0..2 so an out-of-range value still flips a real axis.
    s[static_cast<unsigned>(std::min(std::max(static_cast<int>(axis), 0), 2))] = -1.0f;
    scale(s, SP_GIVEN_CENTER, centre);
}

void Model::setExtruder(ExtruderType e)
{
    // Setting the same extruder does nothing, so the project is not marked dirty by a no-op.
    if (m_extruder == e)
        return;
    m_extruder = e;
    setDirtyFlag();
    needUpdate();
}

// ---- Supports ----

SupportPtrs Model::allSupports() const
{
    // Top-level supports come first, followed by each support's nested children in the order of
    // their parents.
    SupportPtrs all = m_supports;
    for (const SupportPtr& s : m_supports) {
        SupportPtrs nested = s->nestChildren();
        all.insert(all.end(), nested.begin(), nested.end());
    }
    return all;
}

int Model::getAllSupportCount() const
{
    int count = static_cast<int>(m_supports.size());
    for (const SupportPtr& s : m_supports) count += s->getNestChildCount();
    return count;
}

int Model::getSupportInfo(MeshList& out) const
{
    out.clear();
    // Three entries per support is only a first guess at capacity; the vector grows as needed.
    out.reserve(m_supports.size() * 3);
    for (const SupportPtr& s : m_supports)
        for (support::MeshTypeInfo& piece : s->getNestMeshList()) {
            // The base height is added to each piece's z translation before it is stored, so the
            // pieces come out in level-raised coordinates.
            piece.matrix[2][3] += m_baseHeight;
            out.emplace_back(piece.mesh, piece.matrix);
        }
    return static_cast<int>(out.size());
}

int Model::getSupportInfo(std::vector<support::MeshTypeInfo>& out) const
{
    out.clear();
    out.reserve(m_supports.size() * 3);
    for (const SupportPtr& s : m_supports)
        for (support::MeshTypeInfo& piece : s->getNestMeshList()) {
            piece.matrix[2][3] += m_baseHeight;
            out.push_back(piece);
        }
    return static_cast<int>(out.size());
}

void Model::addSupport(const SupportPtr& support)
{
    // Null and already-held supports are ignored. Only the all-supports box goes stale, because
    // the model's own box does not include supports.
    if (!support || std::find(m_supports.begin(), m_supports.end(), support) != m_supports.end())
        return;
    m_supports.push_back(support);
    setDirtyFlag();
    needUpdateAllAABB();
}

void Model::removeSupport(const SupportPtr& support)
{
    auto it = std::find(m_supports.begin(), m_supports.end(), support);
    if (it == m_supports.end())
        return;
    m_supports.erase(it);
    Singleton<PickContainer>::instance()->removeSupport(support);
    unpick(support);
    // Unlike clearSupport, this also clears the support's parent model.
    support->setParentModel(nullptr, false);
    setDirtyFlag();
    needUpdateAllAABB();
}

void Model::clearSupport()
{
    if (m_supports.empty())
        return;
    for (const SupportPtr& s : m_supports) {
        Singleton<PickContainer>::instance()->removeSupport(s);
        unpick(s);
    }
    m_supports.clear();
    setDirtyFlag();
    needUpdateAllAABB();
}

// ---- Drain holes ----

int Model::getHoleMeshInfo(MeshList& out) const
{
    out.clear();
    out.reserve(m_holes.size());
    for (const HolePtr& h : m_holes) {
        auto info = h->getMeshInfo();
        // The base height is added here too, matching getSupportInfo.
        info.second[2][3] += m_baseHeight;
        out.push_back(info);
    }
    return static_cast<int>(out.size());
}

void Model::addHole(const HolePtr& hole)
{
    if (!hole || std::find(m_holes.begin(), m_holes.end(), hole) != m_holes.end())
        return;
    m_holes.push_back(hole);
    setDirtyFlag();
    // Holes are not part of either box, so a redraw is requested but no box is marked stale.
    needUpdate();
}

void Model::removeHole(const HolePtr& hole)
{
    auto it = std::find(m_holes.begin(), m_holes.end(), hole);
    if (it == m_holes.end())
        return;
    m_holes.erase(it);
    Singleton<PickContainer>::instance()->removeHole(hole);
    unpick(hole);
    setDirtyFlag();
    needUpdate();
}

void Model::clearHoles()
{
    if (m_holes.empty())
        return;
    for (const HolePtr& h : m_holes) {
        Singleton<PickContainer>::instance()->removeHole(h);
        unpick(h);
    }
    m_holes.clear();
    setDirtyFlag();
    needUpdate();
}

} // namespace graph

/*
 * Holds one support in the scene: its point data and parameters, the meshes built from them (each
 * a piece with its own placement), a placement matrix for the whole support, a tree of child
 * supports and weak links to connected supports. Meshes come in through setData or updateData,
 * which build them with SupportGenerator, wrap them in convertMeshInfo and mark the support
 * changed. changed() marks the object dirty and walks up the parent supports to the model so that
 * boxes are recomputed lazily. Drawing, picking, status flags, translation and copying each act on
 * the own pieces first and then recurse through the children.
 */
#include "Support.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ColorManager.h"
#include "GlMaterial.h"
#include "GlScope.h"
#include "GraphSingleton.h"
#include "Maths.h"
#include "Model.h"
#include "PickContainer.h"
#include "PublicFunc.h"
#include "Scene.h"
#include "ShaderManager.h"
#include "SupportGenerator.h"

namespace graph {

using zqmesh::AABB;
using zqmesh::Matrix4;
using zqmesh::Vector3;

namespace {

// Takes the support out of the shared pick container's selection and clears the hover if it points
// at this support, so a detached child is not left selected or hovered.
void unpick(const SupportPtr& support)
{
    PickContainer* picks = Singleton<PickContainer>::instance();
    picks->removeSupport(support);
    if (picks->hoverObject() == support)
        picks->setHoverObject(nullptr);
}

// Multiplies the current OpenGL matrix by m.
void transformGl(const Matrix4& m)
{
    // PublicFunc::toGLMatrix fills the 16 values in OpenGL's layout; glMultMatrixd multiplies them
    // onto whatever matrix is current, so the caller's pushes decide the scope.
    double gl[16];
    PublicFunc::toGLMatrix(m, gl);
    glMultMatrixd(gl);
}

} // namespace

Support::Support() = default;

// Both constructors go through setData, so the pieces come straight from the given meshes; no
// parent is set yet, so changed() reaches no model.
Support::Support(const support::SupportStructure& structure, support::SupportType type,
                 const support::SupportStructureParam& param)
{
    setData(structure, type, param);
}

Support::Support(const support::SupportStructure& structure, const support::SupportParam& param)
{
    setData(structure, param);
}

// Every field is copied except the children: m_children starts empty and duplicate() fills it with
// deep copies. The parent links still point at the original's model and parent until duplicate()
// replaces them.
Support::Support(const Support& other)
    : Object(other),
      m_boxStale(false),
      m_box(other.m_box),
      m_parentModel(other.m_parentModel),
      m_parentSupport(other.m_parentSupport),
      m_data(other.m_data),
      m_type(other.m_type),
      m_param(other.m_param),
      m_pieces(other.m_pieces),
      m_matrix(other.m_matrix),
      m_supportType(other.m_supportType),
      m_connections(other.m_connections)
{
}

// ---- Data ----

void Support::setData(const support::SupportStructure& structure, support::SupportType type,
                      const support::SupportStructureParam& param)
{
    // The meshes in the structure are taken as they are; nothing is rebuilt from the data here.
    m_type = type;
    m_data = structure.data;
    m_param = param;
    convertMeshInfo(structure.meshes);
    changed();
}

void Support::setData(const support::SupportStructure& structure, const support::SupportParam& param)
{
    setData(structure, param.type, param.structure);
}

// Rebuilds the meshes from the new data with the current type and parameters, using a fresh
// SupportGenerator each time.
void Support::setData(const support::SupportData& data)
{
    m_data = data;
    convertMeshInfo(support::SupportGenerator().getSupportMeshInfo(m_type, m_data, m_param));
    changed();
}

// Only stores the parameters and marks the support dirty; the meshes keep their old shape until
// updateData() or setData(data) runs.
void Support::setParam(const support::SupportStructureParam& param)
{
    m_param = param;
    setDirtyFlag();
}

// Rebuilds the polyline from its end points into at most four points (top, tip end, foot start,
// bottom), dropping any middle points, then regenerates the meshes. Example: a vertical support
// from z 10 to the plate, with tip length 2 and base height 1, becomes z 10, 8, 1 and 0.
bool Support::updateData()
{
    const std::vector<Vector3>& p = m_data.points;
    const size_t n = p.size();
    if (n < 2) {
        PublicFunc::printLog("Support.cpp", __LINE__, "A support needs two points to be rebuilt, it has %zu; left as it is\n",
                             n);
        return false;
    }

    // A local copy, so the tip size swap below only shapes the generated mesh and m_param keeps
    // what the user set.
    support::SupportStructureParam param = m_param;
    float t = PublicFunc::calcTipLength(param);
    if (t < -0.001f) {
        // A tip wider than the post: a cone at the post's width, as long as the tip asks.
        t = -t;
        param.tipSize = param.postSize;
    }
    const float h = param.baseHeight;

    std::vector<Vector3> q{p[0]};
    Vector3 d = Vector3::negativeUnitZ;
    if (m_data.topOnModel) {
        d = (p[1] - p[0]).normalisedCopy();
        q.push_back(p[0] + d * t);
    }

    if (m_data.bottomEnd) {
        // A negative base height counts as no foot.
        const float e = h < -0.001f ? 0.0f : h;
        const float zLast = p[n - 1].z;
        Vector3 f = Vector3::unitZ;
        float length = e;
        // With a bottom above the plate, the foot takes the tip length rather than the base
        // height, and it points back along the first earlier point whose z differs from the
        // bottom's.
        if (zLast > 0.001f) {
            // Resting on the model: the foot points back along the polyline.
            for (size_t i = n - 1; i-- > 0;)
                if (std::fabs(p[i].z - zLast) > 0.001f) {
                    f = (p[i] - p[n - 1]).normalisedCopy();
                    break;
                }
            length = t;
        }
        if (length > 0.001f) {
            const Vector3 foot = p[n - 1] + f * length;
            if (foot.z - q.back().z < -0.001f) {
                q.push_back(foot);
            } else {
                // Too short for both ends: a shorter tip and no foot.
                const float s = std::min(p[0].z - zLast, foot.z - q.back().z) / (length + t) * t;
                q.back() = p[0] + d * s;
            }
        }
        q.push_back(p[n - 1]);
    } else if (q.back().z < 0.0f) {
        // Ends on the plate, along the tip direction; a level tip goes straight down.
        if (std::fabs(d.z) > 1e-6f)
            q.back() = q[0] + d * ((0.0f - q[0].z) / d.z);
        else
            q.back().z = 0.0f;
    } else {
        q.push_back(p[n - 1]);
    }

    m_data.points = q;
    convertMeshInfo(support::SupportGenerator().getSupportMeshInfo(m_type, m_data, param));
    changed();
    return true;
}

void Support::updateParam()
{
    const std::vector<Vector3>& p = m_data.points;
    const size_t n = p.size();
    if (n < 2)
        return;
    // The tip angle follows from the widening over the first segment. Example: post 1.0, tip 0.4
    // and a first segment 2 long give atan(0.3) ≈ 16.7 degrees. It stays unchanged when the tip is
    // not narrower than the post.
    if (m_param.postSize - m_param.tipSize > 0.001f)
        m_param.tipAngle =
            std::atan((m_param.postSize - m_param.tipSize) / (p[1] - p[0]).length()) * zqmesh::Math::rad2Deg;
    // The base height is read back from the last segment only when a foot exists and the bottom
    // rests on the plate.
    if (m_data.bottomEnd && n >= 3 && std::fabs(p[n - 1].z) <= 0.001f)
        m_param.baseHeight = (p[n - 1] - p[n - 2]).length();
}

void Support::convertMeshInfo(const std::vector<support::MeshTypeInfo>& pieces)
{
    m_pieces.clear();
    m_pieces.reserve(pieces.size());
    for (const support::MeshTypeInfo& info : pieces) {
        RenderMeshInfo piece;
        piece.type = info.type;
        piece.mesh.setMesh(info.mesh);
        piece.placement = info.matrix;
        m_pieces.push_back(std::move(piece));
    }
    // The box is only flagged here; getAABB() recomputes it on its next call.
    m_boxStale = true;
}

// ---- Drawing ----

namespace {

ColorManager* colors() { return Singleton<ColorManager>::instance(); }
ShaderManager* shaders() { return Singleton<ShaderManager>::instance(); }

} // namespace

void Support::render(ModelRenderMode mode, const AABB& box, float clipHeight)
{
    if (!isShown())
        return;
    {
        // The scope guard calls endRender() when the block ends, including the early continue in
        // the loop. The children are drawn after the state has been popped.
        beginRender(mode);
        const auto end = onScopeExit([this] { endRender(); });
        transformGl(m_matrix);
        const ColorManager* table = colors();
        const Color& steep = table->getSteepSurfaceColor();
        const Color& floor = table->getTouchFloorSurfaceColor();
        const Color c = getSupportColor(mode);
        setShinyMaterial(GL_FRONT, c);
        const bool editing = Singleton<Scene>::instance()->renderMode() == RENDER_SUPPORT;
        // The sine of 45 degrees goes to the shader together with the steep-surface colour.
        const float sin45 = std::sin(zqmesh::Math::deg2Rad * 45.0f);

        for (const RenderMeshInfo& piece : m_pieces) {
            GlStateScope matrix(0, true);
            transformGl(piece.placement);
            const Matrix4 m = m_matrix * piece.placement;
            // In gradual mode the shader receives the box's z range and no colour is set up.
            if (mode == MRM_GRADUAL) {
                const bool shaded = shaders()->useGradualShader(m, box.min.z, box.max.z);
                const auto release = onScopeExit([shaded] {
                    if (shaded)
                        shaders()->unuseGradualShader();
                });
                piece.mesh.render();
                continue;
            }
            bool shaded;
            float alpha;
            // In preview or support editing, pieces use the support colour at alpha 0.3 with no
            // clip height. Otherwise they use the floor colour at alpha 0.05, and the clip height
            // applies except in the background pass.
            if (mode == MRM_PREVIEW || editing) {
                alpha = 0.3f;
                shaded = shaders()->useColorOnFloorShader(c, false, steep, sin45, m, false, alpha, 0.0f, true, false);
            } else {
                alpha = 0.05f;
                shaded = shaders()->useColorOnFloorShader(floor, false, steep, sin45, m, mode == MRM_BACKGROUND,
                                                          alpha, clipHeight, mode != MRM_BACKGROUND, false);
            }
            const auto release = onScopeExit([shaded] {
                if (shaded)
                    shaders()->unuseColorOnFloorShader();
            });
            // When the shader could not be used, a plain colour is set instead.
            if (!shaded) {
                // Lighting is off in the background pass: the colour itself.
                Color flat = c;
                if (mode == MRM_BACKGROUND)
                    flat.a = alpha;
                setColor(flat);
            }
            piece.mesh.render();
        }
    }
    // Children are never clipped: they show whole above a clip height that
    // cuts their parent.
    for (const SupportPtr& child : m_children) child->render(mode, box, FLOAT_MAX);
}

void Support::beginRender(ModelRenderMode mode)
{
    glPushMatrix();
    // Pushes all attributes so that the background changes (no lighting, no depth writes, alpha
    // blending) are undone by endRender(); endRender pops them in reverse order.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glEnable(GL_DEPTH_TEST);
    if (mode == MRM_BACKGROUND) {
        glDisable(GL_LIGHTING);
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDepthMask(GL_TRUE);
        glEnable(GL_LIGHTING);
    }
}

void Support::endRender()
{
    popAttributes();
    glPopMatrix();
}

Color Support::getSupportColor(ModelRenderMode mode) const
{
    const ColorManager* table = colors();
    // The one scene of the process: loose supports and the preview support
    // have no model to ask.
    const Scene* scene = Singleton<Scene>::instance();
    // Support editing (except in the background pass) colours by the support's own state, and a
    // reserved support shows the error colour. Otherwise the support takes its model's extruder
    // colour, and pick or hover show only when the highlight type covers supports.
    if (mode != MRM_BACKGROUND && scene->renderMode() == RENDER_SUPPORT) {
        if (m_data.reserved)
            return table->getSupportPreviewErrorColor();
        return table->supportStateColor(isPicked(), isHovered());
    }
    const ModelPtr model = parentModel();
    if (!model)
        return table->getModelColor(ET_DEFAULT);
    const bool lit = scene->highlightType() == HT_ALL || scene->highlightType() == HT_SUPPORT;
    return table->modelStateColor(model->extruder(), lit && model->isPicked(), lit && model->isHovered());
}

void Support::renderMesh(const RenderMesh& mesh)
{
    // Draws the given mesh at the top point, in the support's frame, only for supports that are
    // shown and whose top sits on a model. Children are visited even when this support is hidden.
    if (isShown() && !m_data.points.empty() && m_data.topOnModel) {
        GlStateScope state(GL_ALL_ATTRIB_BITS);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glEnable(GL_LIGHTING);
        transformGl(m_matrix);
        const Vector3& top = m_data.points.front();
        glTranslatef(top.x, top.y, top.z);
        setShinyMaterial(GL_FRONT, getSupportColor(MRM_NORMAL));
        mesh.render();
    }
    for (const SupportPtr& child : m_children) child->renderMesh(mesh);
}

void Support::renderForImage()
{
    if (isShown()) {
        GlStateScope state(GL_ALL_ATTRIB_BITS);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glEnable(GL_LIGHTING);
        setShinyMaterial(GL_FRONT, getSupportColor(MRM_NORMAL));
        // Each piece is drawn with its full matrix and the floor clip shader, which gets the same
        // matrix.
        for (const RenderMeshInfo& piece : m_pieces) {
            GlStateScope matrix(0, true);
            const Matrix4 m = m_matrix * piece.placement;
            transformGl(m);
            const bool shaded = shaders()->useFloorClipShader(m);
            const auto release = onScopeExit([shaded] {
                if (shaded)
                    shaders()->unuseFloorClipShader();
            });
            piece.mesh.render();
        }
    }
    for (const SupportPtr& child : m_children) child->renderForImage();
}

// ---- Picking ----

bool Support::pointPick(PickInfo& info, bool& hit, const zqmesh::Ray& ray)
{
    // info.distance starts at FLOAT_MAX, so the first hit always wins. hit ends true only when the
    // nearest hit is one of this support's own pieces.
    hit = false;
    info.distance = FLOAT_MAX;
    bool result = false;
    for (const RenderMeshInfo& piece : m_pieces) {
        PickInfo local;
        if (!pointPick(local, ray, piece))
            continue;
        // The distance is measured again in model space, because the mesh reports it in the
        // piece's own scaled frame.
        const float d = ray.origin.distance(local.point);
        if (d < info.distance) {
            local.distance = d;
            info = local;
            hit = true;
            result = true;
        }
    }
    for (const SupportPtr& child : m_children) {
        PickInfo nested;
        bool childHit = false;
        if (!child->pointPick(nested, childHit, ray) || !(nested.distance < info.distance))
            continue;
        info = nested;
        // A hit on one of the child's own pieces names the child as the support. A deeper hit
        // keeps the support already set by the nested call.
        if (childHit)
            info.support = child;
        // The accepted hit is no longer one of the own pieces.
        hit = false;
        result = true;
    }
    return result;
}

bool Support::pointPick(PickInfo& info, const zqmesh::Ray& ray, const RenderMeshInfo& piece)
{
    const auto& mesh = piece.mesh.mesh();
    if (!mesh)
        return false;
    // The ray is moved into the piece's frame with the inverse matrix. The result is mapped back
    // with the matrix, and the normal with its normal matrix.
    const Matrix4 m = m_matrix * piece.placement;
    std::vector<RenderMesh::PickResult> hits;
    if (!piece.mesh.pointPick(PublicFunc::transformRay(ray, m.inverse()), hits))
        return false;
    const RenderMesh::PickResult& first = hits.front();
    // The model is cleared, so the result names no model.
    info.model.reset();
    info.distance = first.distance;
    info.point = m * first.point;
    info.normal = PublicFunc::getNormalMatrix(m) * first.normal;
    if (info.normal.length() > 0.0f)
        info.normal.normalise();
    // The triangle is stored in model space.
    info.triangle = PublicFunc::meshTriangle(*mesh, first.faceIndex, m);
    return true;
}

bool Support::rectanglePick(std::vector<PickInfo>& out, bool& hit, const zqmesh::Vector2& a, const zqmesh::Vector2& b,
                            const Matrix4& view, const double* projection, const int* viewport)
{
    // Any own piece inside the rectangle ends the search at once with hit set, and children are
    // not examined. Entries are appended to out, and the result reports whether out holds any
    // entry.
    hit = false;
    const Matrix4 v = view * m_matrix;
    for (const RenderMeshInfo& piece : m_pieces) {
        if (piece.mesh.mesh() && piece.mesh.rectanglePick(v * piece.placement, projection, viewport, a, b)) {
            hit = true;
            return true;
        }
    }
    for (const SupportPtr& child : m_children) {
        std::vector<PickInfo> nested;
        bool childHit = false;
        if (!child->rectanglePick(nested, childHit, a, b, view, projection, viewport))
            continue;
        if (childHit) {
            PickInfo info;
            info.support = child;
            out.push_back(info);
        } else {
            out.insert(out.end(), nested.begin(), nested.end());
        }
    }
    return !out.empty();
}

// ---- Status and flags ----

void Support::resetStatus(int status)
{
    // Each status change is passed down the whole subtree.
    Object::resetStatus(status);
    for (const SupportPtr& c : m_children) c->resetStatus(status);
}

void Support::setStatus(RenderStatus bit)
{
    Object::setStatus(bit);
    for (const SupportPtr& c : m_children) c->setStatus(bit);
}

void Support::unsetStatus(RenderStatus bit)
{
    Object::unsetStatus(bit);
    for (const SupportPtr& c : m_children) c->unsetStatus(bit);
}

void Support::clearDirtyFlag()
{
    Object::clearDirtyFlag();
    for (const SupportPtr& c : m_children) c->clearDirtyFlag();
}

void Support::enableHighlight(bool on)
{
    // Returns early when nothing changes. Children are switched before this object.
    if (m_highlight == on)
        return;
    for (const SupportPtr& c : m_children) c->enableHighlight(on);
    Object::enableHighlight(on);
}

// ---- Tree ----

void Support::setParentModel(const ModelPtr& model, bool nested)
{
    m_parentModel = model;
    // The model is passed down the subtree only when nested is true.
    if (nested)
        for (const SupportPtr& c : m_children) c->setParentModel(model, true);
}

void Support::addChild(const SupportPtr& child)
{
    // Null and already present children are ignored. A new child takes this support's status and
    // is flagged as attached.
    if (!child || std::find(m_children.begin(), m_children.end(), child) != m_children.end())
        return;
    m_children.push_back(child);
    child->resetStatus(m_status);
    child->setAttachFlag(true);
    needUpdate();
    needResave();
}

void Support::removeChild(const SupportPtr& child)
{
    // Only direct children are removed. The removed child is also taken out of the selection.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end())
        return;
    child->setAttachFlag(false);
    m_children.erase(it);
    unpick(child);
    needUpdate();
    needResave();
}

bool Support::hasChild(const SupportPtr& child) const
{
    // Searches the whole subtree, depth first.
    for (const SupportPtr& c : m_children)
        if (c == child || c->hasChild(child))
            return true;
    return false;
}

void Support::clearChildren()
{
    for (const SupportPtr& c : m_children) {
        unpick(c);
        c->setAttachFlag(false);
    }
    m_children.clear();
    needUpdate();
    needResave();
}

SupportPtrs Support::nestChildren() const
{
    // Order: all direct children first, then each child's descendants. Example: children A and B,
    // with A1 under A, give A, B, A1.
    SupportPtrs all = m_children;
    for (const SupportPtr& c : m_children) {
        SupportPtrs nested = c->nestChildren();
        all.insert(all.end(), nested.begin(), nested.end());
    }
    return all;
}

int Support::getNestChildCount() const
{
    int count = static_cast<int>(m_children.size());
    for (const SupportPtr& c : m_children) count += c->getNestChildCount();
    return count;
}

void Support::getNestPartCount(int& tips, int& bottomTips, int& others) const
{
    // The outputs are reset here, so callers need not zero them. Pieces that are neither top nor
    // bottom tips count as others.
    tips = bottomTips = others = 0;
    for (const RenderMeshInfo& piece : m_pieces) {
        if (piece.type == support::SMT_TOP_TIP)
            ++tips;
        else if (piece.type == support::SMT_BOTTOM_TIP)
            ++bottomTips;
        else
            ++others;
    }
    for (const SupportPtr& c : m_children) {
        int t = 0, b = 0, o = 0;
        c->getNestPartCount(t, b, o);
        tips += t;
        bottomTips += b;
        others += o;
    }
}

std::vector<support::MeshTypeInfo> Support::getNestMeshList() const
{
    std::vector<support::MeshTypeInfo> list;
    for (const RenderMeshInfo& piece : m_pieces)
        list.push_back(support::MeshTypeInfo{piece.type, piece.mesh.mesh(), m_matrix * piece.placement});
    for (const SupportPtr& c : m_children) {
        std::vector<support::MeshTypeInfo> nested = c->getNestMeshList();
        list.insert(list.end(), nested.begin(), nested.end());
    }
    return list;
}

std::vector<std::pair<std::shared_ptr<zqmesh::Mesh>, Matrix4>> Support::getMeshInfo() const
{
    std::vector<std::pair<std::shared_ptr<zqmesh::Mesh>, Matrix4>> list;
    for (const RenderMeshInfo& piece : m_pieces) list.emplace_back(piece.mesh.mesh(), m_matrix * piece.placement);
    return list;
}

float Support::getMaxTipSize() const
{
    float size = m_param.tipSize;
    // A non-zero tip kind counts the ball size when it is larger; the result is the largest value
    // over the subtree.
    if (m_param.tipKind != 0 && m_param.tipBallSize > size)
        size = m_param.tipBallSize;
    for (const SupportPtr& c : m_children) size = std::max(size, c->getMaxTipSize());
    return size;
}

// ---- Connections ----

void Support::addConnection(const SupportPtr& other, bool pillar)
{
    // Duplicates are not checked. The other support is held weakly, so a removed support simply
    // drops out of connections().
    m_connections.emplace_back(pillar, other);
}

void Support::removeConnection(const SupportPtr& other)
{
    // Removes only the first matching link.
    for (auto it = m_connections.begin(); it != m_connections.end(); ++it)
        if (it->second.lock() == other) {
            m_connections.erase(it);
            return;
        }
}

std::vector<Support::Connection> Support::connections() const
{
    std::vector<Connection> live;
    for (const auto& c : m_connections)
        if (SupportPtr other = c.second.lock())
            live.emplace_back(c.first, other);
    return live;
}

// ---- Boxes and transforms ----

const AABB& Support::getAABB() const
{
    // The box covers only this support's pieces, not its children. It is rebuilt lazily after
    // convertMeshInfo or needUpdateAABB mark it stale.
    if (m_boxStale) {
        updateAABB();
        m_boxStale = false;
    }
    return m_box;
}

void Support::updateAABB() const
{
    // With no pieces, or pieces without meshes, the box stays invalid.
    m_box = AABB::invalid;
    for (const RenderMeshInfo& piece : m_pieces)
        if (piece.mesh.mesh())
            m_box.merge(PublicFunc::calcAABB(piece.mesh.mesh()->vertices(), m_matrix * piece.placement));
}

void Support::needUpdateAABB()
{
    // Every support up the chain, then the model under the topmost one.
    Support* top = this;
    m_boxStale = true;
    // Every ancestor's box is marked stale too, so getAABB() on any of them recomputes it.
    for (SupportPtr parent = parentSupport(); parent; parent = parent->parentSupport()) {
        parent->m_boxStale = true;
        top = parent.get();
    }
    if (ModelPtr model = top->parentModel())
        model->needUpdateAllAABB();
}

zqmesh::Rect Support::getProjectionRect(const Matrix4& view, const double* projection, const int* viewport) const
{
    zqmesh::Rect rect = zqmesh::Rect::invalid;
    // Only this support's pieces are projected; children are not included.
    const Matrix4 v = view * m_matrix;
    for (const RenderMeshInfo& piece : m_pieces)
        if (piece.mesh.mesh())
            rect.merge(PublicFunc::calcProjectRect(piece.mesh.mesh(), v * piece.placement, projection, viewport));
    return rect;
}

void Support::translate(const Matrix4& m)
{
    // Pre-multiplying applies m after the current placement, in model space. The same m moves
    // every child, and each one calls changed().
    m_matrix = m * m_matrix;
    changed();
    for (const SupportPtr& c : m_children) c->translate(m);
}

void Support::translate(const Vector3& v)
{
    translate(Matrix4::translation(v));
}

Matrix4 Support::makeTransformMatrix(const Vector3& a, const Vector3& b, bool flip) const
{
    // A zero height becomes 1e-6 to avoid dividing by zero.
    float hz = std::fabs(a.z - b.z);
    if (hz == 0.0f)
        hz = 1e-6f;
    Matrix4 t = Matrix4::identity;
    // Maps local z 0 to 1 onto the segment through a shear: unflipped, z 0 lands on b and z 1 on a
    // (when a lies above b). Flipped, y and z are negated, which is a half turn about x, so z 0
    // lands on a and z 1 on b. Example: a = (1,2,10), b = (0,0,4) give a height of 6, and (0,0,1)
    // maps to a.
    if (flip) {
        t[0][2] = (b.x - a.x) / hz;
        t[1][2] = (b.y - a.y) / hz;
        t.setTrans(a);
        t[1][1] = -1.0f;
        t[2][2] = -1.0f;
    } else {
        t[0][2] = (a.x - b.x) / hz;
        t[1][2] = (a.y - b.y) / hz;
        t.setTrans(b);
    }
    return t * Matrix4::scaling(Vector3(1, 1, hz));
}

// ---- Copies ----

void Support::copyFrom(const SupportPtr& other)
{
    // Null input or copying from itself does nothing. The children here are the same shared
    // pointers, not copies, and the box state comes along unchanged.
    if (!other || other.get() == this)
        return;
    Object::operator=(*other);
    m_boxStale = other->m_boxStale;
    m_box = other->m_box;
    m_parentModel = other->m_parentModel;
    m_parentSupport = other->m_parentSupport;
    m_data = other->m_data;
    m_type = other->m_type;
    m_param = other->m_param;
    m_pieces = other->m_pieces;
    m_matrix = other->m_matrix;
    m_children = other->m_children;
    m_supportType = other->m_supportType;
    m_connections = other->m_connections;
}

SupportPtr Support::duplicate(const ModelPtr& model, const SupportPtr& parent) const
{
    // The copy constructor leaves children empty, so each child is copied exactly once here. Each
    // copied child gets the given model and the new copy as its parent.
    auto copy = std::make_shared<Support>(*this);
    copy->m_parentModel = model;
    copy->m_parentSupport = parent;
    for (const SupportPtr& c : m_children) copy->m_children.push_back(c->duplicate(model, copy));
    return copy;
}

// ---- Object hooks ----

void Support::needUpdate()
{
    // Only the topmost support of the chain informs its model.
    if (SupportPtr parent = parentSupport())
        parent->needUpdate();
    else if (ModelPtr model = parentModel())
        model->needUpdateAllAABB();
}

void Support::needResave()
{
    // Goes up only while supports are dirty and stops at the first ancestor that is not. The model
    // is flagged dirty only when every support on the way is dirty.
    if (!m_dirty)
        return;
    if (SupportPtr parent = parentSupport())
        parent->needResave();
    else if (ModelPtr model = parentModel())
        model->setDirtyFlag();
}

void Support::changed()
{
    // The dirty flag is set first. needUpdate and needUpdateAABB then both reach the root's model,
    // so it is told twice.
    setDirtyFlag();
    needUpdate();
    needUpdateAABB();
}

} // namespace graph

/*
 * Builds pillar supports and their render pieces on top of the process-wide slice data and
 * unit-shape singletons. Automatic generation slices the models, lays out support points, gives
 * each path a normal, grows pillar and cross-link nodes, then turns the kept nodes into
 * SupportStructures whose links point at each other. The two hand-placed paths grow or check a
 * single pillar against slices already prepared. Every structure's pieces come from
 * getTreeMeshInfo, which places unit shapes along the point polyline with makeTransformMatrix.
 */
#include "SupportGeneratorImpl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "Matrix3.h"
#include "ModelSliceData.h"
#include "PillarSupport.h"
#include "SupportLayoutProj.h"
#include "SupportLink.h"
#include "SupportMesh.h"
#include "SupportNormal.h"
#include "SupportSingleton.h"
#include "SupportUtils.h"

namespace support {

using zqmesh::Matrix3;
using zqmesh::Matrix4;
using zqmesh::Vector3;

namespace {

// Tolerance in millimetres for the height and length tests of the mesh builder.
constexpr float kEps = 0.001f;

// Layer index of height z: z/h truncated toward zero, so 0.12 mm at h = 0.05 gives 2.4 and layer
// 2; not-a-number gives 0, and the clamp keeps the cast inside int32.
int32_t toLayer(float z, float h)
{
    const float l = z / h;
    if (!(l == l))
        return 0;
    return static_cast<int32_t>(std::max(-2.0e9f, std::min(2.0e9f, l)));
}

Matrix4 translation(const Vector3& p) { return Matrix4::translation(p); }
Matrix4 scaling(float x, float y, float z) { return Matrix4::scaling(Vector3(x, y, z)); }

// Rotation taking the unit Z axis onto `to`; every caller passes a normalised direction.
Matrix4 rotationFromZ(const Vector3& to)
{
    Matrix3 r;
    r.makeupMatrix(Vector3::unitZ, to);
    return Matrix4(r);
}

} // namespace

// x and y become 0.0001 mm units and z a layer index, so the height keeps only whole layers.
SupportPoint SupportGeneratorImpl::convertVector3ToPoint(const Vector3& p, float layerHeight)
{
    return SupportPoint{toPointUnits(p.x), toPointUnits(p.y), toLayer(p.z, layerHeight)};
}

// X and Y come back to millimetres to within 0.0001 mm; the height is rebuilt from the layer
// alone, moved by offset.
Vector3 SupportGeneratorImpl::convertPointToVector3(const SupportPoint& p, float layerHeight, float offset)
{
    return Vector3(static_cast<float>(static_cast<double>(p.X) / 10000.0),
                   static_cast<float>(static_cast<double>(p.Y) / 10000.0), layerToMM(p.layer, layerHeight, offset));
}

float SupportGeneratorImpl::layerToMM(int layer, float layerHeight, float offset)
{
    // Negative heights clamp to the platform: layer 0 with offset -0.025 gives 0, not -0.025.
    return std::max(0.0f, static_cast<float>(layer) * layerHeight + offset);
}

ClipperLib::IntPoint SupportGeneratorImpl::calcInterpolationPoint(const SupportPoint& a, const SupportPoint& b,
                                                                  int layer)
{
    if (layer == a.layer)
        return ClipperLib::IntPoint(a.X, a.Y);
    if (layer == b.layer)
        return ClipperLib::IntPoint(b.X, b.Y);
    // Linear in the layer and truncated toward zero: a at layer 10 (0,0) and b at layer 20
    // (1000,2000) give (500,1000) at layer 15.
    const float t = static_cast<float>(layer - a.layer) / static_cast<float>(b.layer - a.layer);
    const float x = static_cast<float>(a.X) + static_cast<float>(b.X - a.X) * t;
    const float y = static_cast<float>(a.Y) + static_cast<float>(b.Y - a.Y) * t;
    return ClipperLib::IntPoint(static_cast<ClipperLib::cInt>(x), static_cast<ClipperLib::cInt>(y));
}

int SupportGeneratorImpl::prepareForSupport(const ModelInfo& models, const SupportParam& param,
                                            ProgressCallback callback, void* context)
{
    ModelSliceData* slices = Singleton<ModelSliceData>::instance();
    slices->sliceModel(models, param, callback, context, 0, 98);
    slices->optimizeData(param, callback, context, 99, 100);
    return 0;
}

int SupportGeneratorImpl::makeInteriorShell(const ModelInfo& models,
                                            std::pair<std::shared_ptr<zqmesh::Mesh>, zqmesh::Matrix4>& out,
                                            const SimpleHollowParam& param, ProgressCallback callback, void* context,
                                            int progressBegin, int progressEnd)
{
    return Singleton<ModelSliceData>::instance()->makeInteriorShell(models, out, param, callback, context,
                                                                     progressBegin, progressEnd);
}

int SupportGeneratorImpl::clearup()
{
    Singleton<ModelSliceData>::instance()->clearup();
    Singleton<SupportMesh>::instance()->destory();
    return 0;
}

std::vector<MeshTypeInfo> SupportGeneratorImpl::getSupportMesh(SupportType, const SupportData& data,
                                                               const SupportStructureParam& param)
{
    return getTreeMeshInfo(*Singleton<SupportMesh>::instance(), data, param, Vector3(0, 0, -1));
}

Matrix4 SupportGeneratorImpl::makeTransformMatrix(const Vector3& a, const Vector3& b, bool fromTop,
                                                  bool keepHorizontal)
{
    // General case: the unit shape's Z axis is turned onto a - b and stretched to its length, then
    // moved to a when fromTop, else to b; its cross-sections tilt with the segment.
    if (!keepHorizontal) {
        const Vector3 d = a - b;
        const Vector3 u = d.normalisedCopy();
        return translation(fromTop ? a : b) * rotationFromZ(u) * scaling(1, 1, d.length());
    }
    // keepHorizontal uses a shear so cross-sections stay level; dz = 0 becomes 1e-6 to avoid
    // dividing by zero, giving an almost flat piece.
    float dz = a.z - b.z;
    if (dz == 0.0f)
        dz = 0.000001f;
    Matrix4 shear;
    // From b upwards local z = 1 lands on a: a = (1,0,10), b = (0,0,0) give dz = 10 and x slope
    // 0.1, so (0,0,1) maps to (1,0,10). From the top, z is flipped and the shape runs down from a
    // to b.
    if (!fromTop)
        shear = Matrix4(1, 0, (a.x - b.x) / dz, b.x, 0, 1, (a.y - b.y) / dz, b.y, 0, 0, 1, b.z, 0, 0, 0, 1);
    else
        shear = Matrix4(1, 0, (b.x - a.x) / dz, a.x, 0, 1, (b.y - a.y) / dz, a.y, 0, 0, -1, a.z, 0, 0, 0, 1);
    return shear * scaling(1, 1, dz);
}

// Pieces for one support's polyline: tips or balls at the ends, posts on segments and joints at
// bends, each a unit shape from `shapes` with its placing matrix; dir moves the top end when a
// ball is drawn.
std::vector<MeshTypeInfo> SupportGeneratorImpl::getTreeMeshInfo(const SupportMesh& shapes, const SupportData& data,
                                                                 const SupportStructureParam& s, const Vector3& dir)
{
    std::vector<MeshTypeInfo> pieces;
    const size_t n = data.points.size();
    // Fewer than two points has no segment, so no pieces.
    if (n < 2)
        return pieces;
    // A working copy: ball tips move the end points, while the ball centres use the stored ones.
    std::vector<Vector3> p = data.points;
    // Only posts get P, the scaling to the post radius; the other shapes are placed without it.
    const float r = s.postSize / 2;
    const Matrix4 P = scaling(r, r, 1);
    auto add = [&](SupportMeshType type, const Matrix4& m) {
        pieces.push_back(MeshTypeInfo{type, shapes.getMesh(type, s), m});
    };

    if (s.tipKind == 1) {
        const float D = s.tipBallSize;
        const float t = s.tipSize;
        // lift is a quarter of sqrt(D² - t²): ball 1.0 and tip 0.6 give sqrt(0.64) = 0.8 and lift
        // 0.2; a tip at least as wide as the ball gives none.
        const float lift = t < D ? 0.25f * std::sqrt(D * D - t * t) : 0.0f;
        float topShift = 0.0f;
        float bottomShift = 0.0f;
        // A top ball only when its whole sphere lies above the platform; the top point then moves
        // lift along dir, 0.2 lower for a downward dir.
        if (data.topOnModel && p[0].z - D / 2 > kEps) {
            add(SMT_TOP_BALL, translation(p[0]) * scaling(D / 2, D / 2, D / 2));
            p[0] += dir * lift;
            topShift = lift;
        }
        bool bottomBall = false;
        const Vector3& last = data.points[n - 1];
        // A bottom ball on a tip above the platform sits no lower than its radius, and the end
        // point is raised lift above its centre.
        if (data.bottomEnd && last.z > kEps) {
            const float zc = std::max(D / 2, last.z);
            add(SMT_BOTTOM_BALL, translation(Vector3(last.x, last.y, zc)) * scaling(D / 2, D / 2, D / 2));
            p[n - 1].z = zc + lift;
            bottomShift = p[n - 1].z - last.z;
            bottomBall = true;
        }
        // The second point follows the top by topShift along dir's z, but never below the
        // platform.
        p[1].z = std::max(0.0f, p[1].z + topShift * dir.z);
        if (n >= 3) {
            // Three points with a bottom ball: the middle point goes halfway between the moved
            // ends.
            if (n == 3 && bottomBall) {
                p[1].z = (p[0].z + p[2].z) / 2;
            } else {
                // Otherwise the point above the bottom follows the bottom shift; if the second
                // point then sits lower, both take their mean so the polyline does not rise
                // between them.
                p[n - 2].z += bottomShift;
                if (p[1].z < p[n - 2].z) {
                    const float mean = (p[1].z + p[n - 2].z) / 2;
                    p[1].z = mean;
                    p[n - 2].z = mean;
                }
            }
        }
    }

    // Two points make one piece: a tip on the model wins over a bottom end, and a bottom end on
    // the platform is a base. Only a post tilts with the segment and gets P; the others are
    // sheared.
    if (n == 2) {
        SupportMeshType type = SMT_POST;
        if (data.topOnModel)
            type = SMT_TOP_TIP;
        else if (data.bottomEnd)
            type = p[1].z > kEps ? SMT_BOTTOM_TIP : SMT_BASE;
        Matrix4 m = makeTransformMatrix(p[0], p[1], false, type != SMT_POST);
        if (type == SMT_POST)
            m = m * P;
        add(type, m);
        return pieces;
    }

    // Top piece.
    if (!data.topOnModel) {
        add(SMT_POST, makeTransformMatrix(p[0], p[1], false, true) * P);
    } else {
        // Shear the cone instead of tilting it when a tilted cone would reach below the platform.
        const Vector3 d = p[0] - p[1];
        const float len = d.length();
        // sinTheta is the segment's lean, and the tilted cone's rim reaches r * sinTheta below
        // p[1]: p[1].z = 0.1, r = 0.5 at 45 degrees gives 0.1 - 0.354 < 0, so the cone is sheared.
        const float sinTheta = len > 0.0f ? std::sqrt(d.x * d.x + d.y * d.y) / len : 0.0f;
        const bool shear = p[1].z - r * sinTheta < -kEps;
        add(SMT_TOP_TIP, makeTransformMatrix(p[0], p[1], false, shear));
    }

    // Bottom piece.
    const Vector3& a = p[n - 2];
    const Vector3& b = p[n - 1];
    if (!data.bottomEnd) {
        add(SMT_POST, makeTransformMatrix(a, b, false, false) * P);
    } else if (b.z <= kEps) {
        if (a.z - b.z > kEps) {
            const Matrix4 m = makeTransformMatrix(a, b, false, true);
            if (std::fabs(s.baseHeight) <= kEps)
                add(SMT_POST, m * P);
            else
                add(SMT_BASE, m);
        }
    } else {
        add(SMT_BOTTOM_TIP, makeTransformMatrix(a, b, true, true));
    }

    // Joints where the polyline bends.
    for (size_t i = 1; i + 1 < n; ++i) {
        // Collinear neighbours give a near-zero cross product and need no joint.
        const Vector3 bend = (p[i] - p[i - 1]).crossProduct(p[i + 1] - p[i]);
        if (bend.squaredLength() <= 0.00001f)
            continue;
        // Each joint turns along the next segment, but the last bend, above the bottom piece,
        // stays unrotated.
        const Matrix4 R = i < n - 2 ? rotationFromZ((p[i] - p[i + 1]).normalisedCopy()) : Matrix4::identity;
        add(SMT_JOINT, translation(p[i]) * R * scaling(r, r, r));
    }

    // Middle posts on the segments that drop.
    for (size_t i = 2; i + 1 < n; ++i)
        if (p[i - 1].z - p[i].z > kEps)
            add(SMT_POST, makeTransformMatrix(p[i - 1], p[i], false, true) * P);
    return pieces;
}

// ---- Automatic pillar supports ----

namespace {

// Pillars and links point at each other; dropping the nodes needs the cycle cut.
struct ConnectionRelease {
    const std::vector<PathNodePtr>& nodes;
    ~ConnectionRelease()
    {
        for (const PathNodePtr& n : nodes)
            if (n)
                n->clearConnection();
    }
};

} // namespace

int SupportGeneratorImpl::generateSupport(std::vector<std::vector<SupportStructurePtr>>& out,
                                          const std::vector<int>& modelIndices, const ModelInfo& models,
                                          const SupportParam& param, const std::vector<SupportDataParamPair>& existing,
                                          ProgressCallback callback, void* context,
                                          std::vector<UnsupportedPoint>* unsupported)
{
    if (param.type != ST_PILLAR) {
        std::printf("support type (%i) not supported\n", static_cast<int>(param.type));
        return -1;
    }
    generatePillarSupport(out, modelIndices, models, param, existing, callback, context, unsupported);
    return 0;
}

void SupportGeneratorImpl::convertSupportPoints(std::vector<std::pair<SupportPoint, float>>& out,
                                                const std::vector<SupportDataParamPair>& existing, float layerHeight)
{
    for (const SupportDataParamPair& e : existing) {
        // A stored support always has its top point; one without any marks nothing.
        if (e.data.points.empty())
            continue;
        // Each stored support marks its top point, with its tip size, for the layout.
        out.emplace_back(convertVector3ToPoint(e.data.points.front(), layerHeight), e.param.tipSize);
    }
}

void SupportGeneratorImpl::filterSupportPath(std::vector<SupportPath>& paths, const std::vector<int>& modelIndices)
{
    // Keeps only paths of requested models; hand-placed paths (id -1) go unless -1 is requested.
    paths.erase(std::remove_if(paths.begin(), paths.end(),
                               [&](const SupportPath& p) {
                                   return std::find(modelIndices.begin(), modelIndices.end(), p.id) ==
                                          modelIndices.end();
                               }),
                paths.end());
}

SupportStructurePtr SupportGeneratorImpl::convertNodeToStructrue(const SupportMesh& shapes, const PathNodePtr& node,
                                                                 const SupportParam& param)
{
    auto s = std::make_shared<SupportStructure>();
    s->type = node->supportStructureType();
    s->data.reserved = false;
    s->data.topOnModel = node->topOnModel;
    s->data.bottomEnd = node->bottomEnd;
    const float h = param.layerHeight;
    const size_t n = node->points.size();
    for (size_t i = 0; i < n; ++i) {
        // Half-layer offsets: a top on the model sits half a layer higher, a tip end above layer 0
        // half a layer lower; h = 0.05 puts top layer 40 at 2.025 mm. Platform ends stay on their
        // layer.
        float offset = 0.0f;
        if (i == 0 && node->topOnModel)
            offset = 0.5f * h;
        else if (i + 1 == n && node->bottomEnd && node->points[i].layer > 0)
            offset = -0.5f * h;
        s->data.points.push_back(convertPointToVector3(node->points[i], h, offset));
    }
    s->meshes = getTreeMeshInfo(shapes, s->data, param.structure, zqmesh::Vector3(0, 0, -1));
    return s;
}

void SupportGeneratorImpl::filterStructures(std::vector<std::vector<SupportStructurePtr>>& out,
                                            const std::vector<int>& modelIndices)
{
    std::vector<std::vector<SupportStructurePtr>> picked;
    picked.reserve(modelIndices.size());
    // Rebuilds out in request order from the per-model lists: an index out of range gets an empty
    // list and a repeated index shares the same structures.
    for (int index : modelIndices)
        picked.push_back(index >= 0 && static_cast<size_t>(index) < out.size() ? out[static_cast<size_t>(index)]
                                                                               : std::vector<SupportStructurePtr>{});
    out.swap(picked);
}

int SupportGeneratorImpl::generatePillarSupport(std::vector<std::vector<SupportStructurePtr>>& out,
                                                const std::vector<int>& modelIndices, const ModelInfo& models,
                                                const SupportParam& param,
                                                const std::vector<SupportDataParamPair>& existing,
                                                ProgressCallback callback, void* context,
                                                std::vector<UnsupportedPoint>* unsupported)
{
    if (unsupported)
        unsupported->clear();
    // out is sized to one list per request before any early return.
    out.resize(modelIndices.size());
    if (models.meshes.empty() && models.slcs.empty())
        return 0;
    ModelSliceData* slices = Singleton<ModelSliceData>::instance();
    SupportMesh* shapes = Singleton<SupportMesh>::instance();
    auto report = [&](int percent) {
        if (callback)
            callback(percent, context);
    };
    report(0);
    // Progress runs 0 to 10 for slicing and outlines, 11 to 84 for the layout, 85 to 87 for
    // filtering and normals, 88 to 99 for pillars, and 100 at the end.
    slices->sliceModel(models, param, callback, context, 0, 8);
    slices->optimizeData(param, callback, context, 9, 10);

    // Boxes are listed meshes first, then slice models; node ids below index the models in the
    // same order.
    std::vector<zqmesh::AABB> boxes;
    for (const MeshInfo& m : models.meshes) boxes.push_back(m.aabb);
    for (const SlcInfo& m : models.slcs) boxes.push_back(m.aabb);
    std::vector<std::pair<SupportPoint, float>> existingPoints;
    convertSupportPoints(existingPoints, existing, param.layerHeight);

    std::vector<SupportPath> paths;
    {
        // The layout sits in its own block, so it is destroyed before the later stages.
        SupportLayoutProj layout;
        layout.setProgressCallback(callback, context, 11, 84, !existing.empty());
        layout.makeLayout(slices->sliceData(), param, boxes, paths, existingPoints);
    }
    report(85);
    filterSupportPath(paths, modelIndices);
    report(86);
    SupportNormal normals;
    normals.generatePathNormal(paths, models, param);
    report(87);
    std::vector<PathNodePtr> nodes;
    // Declared right after nodes so the cycles are cut before the vector is destroyed.
    ConnectionRelease release{nodes};
    PillarSupport pillars(slices);
    pillars.generatePaths(nodes, paths, param, callback, context, 88, 99);
    // Tips the pillar stage dropped are reported by their top point.
    if (unsupported)
        for (const SupportPath& tip : pillars.droppedTips())
            if (!tip.points.empty())
                unsupported->push_back(
                    UnsupportedPoint{tip.id, convertPointToVector3(tip.points.front(), param.layerHeight, 0.0f)});
    if (paths.empty())
        return 0;

    // out is refilled with one list per model index; filterStructures maps it back to request
    // order.
    const size_t total = models.meshes.size() + models.slcs.size();
    out.assign(total, {});
    std::unordered_map<const PathNode*, SupportStructurePtr> made;
    for (const PathNodePtr& node : nodes) {
        const size_t n = node->points.size();
        if (n == 0)
            continue;
        const SupportPoint& last = node->points.back();
        // A node that does not reach layer 0 is dropped when it is a single point or a bare tip of
        // two points.
        if ((n < 2 || (n < 3 && node->topOnModel)) && last.layer != 0)
            continue;
        // For example, with exteriorSupport a three-point pillar whose base is at layer 12 is
        // skipped; only a requested model's tip is reported.
        if (n >= 3 && param.exteriorSupport && node->bottomEnd && last.layer > 0) {
            // Supports stand on the platform only: a pillar that found the
            // model in its way leaves its tip without a support.
            if (unsupported && node->topOnModel && node->id >= 0 &&
                std::find(modelIndices.begin(), modelIndices.end(), node->id) != modelIndices.end())
                unsupported->push_back(
                    UnsupportedPoint{node->id, convertPointToVector3(node->points.front(), param.layerHeight, 0.0f)});
            continue;
        }
        // Nodes without a valid model index, hand-placed ones included, make no structure.
        if (node->id < 0 || static_cast<size_t>(node->id) >= total)
            continue;
        SupportStructurePtr s = convertNodeToStructrue(*shapes, node, param);
        out[static_cast<size_t>(node->id)].push_back(s);
        // made ties each kept node to its structure, so links are copied in a second pass once
        // every structure exists; links to skipped nodes are dropped.
        made.emplace(node.get(), s);
    }
    for (const PathNodePtr& node : nodes) {
        auto self = made.find(node.get());
        if (self == made.end())
            continue;
        for (const PathNodePtr& other : node->connections()) {
            auto it = made.find(other.get());
            if (it != made.end())
                self->second->links.push_back(it->second);
        }
    }
    filterStructures(out, modelIndices);
    report(100);
    return 0;
}

// ---- Single supports placed by hand ----

void SupportGeneratorImpl::convertSupportDataToPathNode(const std::vector<SupportData>& supports, float layerHeight,
                                                        std::vector<PathNodePtr>& nodes,
                                                        std::map<PathNode*, int>& index)
{
    // Every stored support becomes a node with id 0; index keeps its position in `supports` so a
    // link to it can be reported by number.
    for (size_t i = 0; i < supports.size(); ++i) {
        auto node = std::make_shared<PathNode>();
        node->id = 0;
        node->topOnModel = supports[i].topOnModel;
        node->bottomEnd = supports[i].bottomEnd;
        for (const zqmesh::Vector3& p : supports[i].points) node->points.push_back(convertVector3ToPoint(p, layerHeight));
        index[node.get()] = static_cast<int>(i);
        nodes.push_back(node);
    }
}

std::vector<SupportStructurePtr> SupportGeneratorImpl::generateSinglePillarSupport_1(
    const ModelInfo&, const std::vector<SupportData>& existing, const zqmesh::Vector3& point,
    const zqmesh::Vector3& normal, const SupportParam& param)
{
    std::vector<SupportStructurePtr> result;
    // A picked point below 0.009 mm is rejected: 0.005 gives an empty result.
    if (point.z - 0.01f < -0.001f)
        return result;
    ModelSliceData* slices = Singleton<ModelSliceData>::instance();
    SupportMesh* shapes = Singleton<SupportMesh>::instance();
    if (slices->isEmpty()) {
        std::printf("call beginSupport first!");
        return result;
    }
    SupportPath path;
    path.points.push_back(convertVector3ToPoint(point, param.layerHeight));
    path.normal = normal;
    path.topOnModel = true;
    path.bottomEnd = false;
    path.id = -1;

    slices->optimizeData(param, nullptr, nullptr, 0, 100);
    std::vector<PathNodePtr> nodes;
    ConnectionRelease release{nodes};
    PillarSupport pillars(slices);
    pillars.generatePaths(nodes, {path}, param, nullptr, nullptr, 0, 100);
    if (!nodes.empty() && !nodes.front()->points.empty()) {
        auto& pts = nodes.front()->points;
        // The pillar's top moves up one layer and its bottom down one unless it is on the
        // platform; points are converted below with no half-layer offset.
        pts.front().layer += 1;
        if (pts.back().layer > 0)
            pts.back().layer -= 1;
    }

    std::vector<PathNodePtr> existingNodes;
    ConnectionRelease releaseExisting{existingNodes};
    std::map<PathNode*, int> existingIndex;
    // Cross links only when there are stored supports, linking is on and a pillar was made; the
    // links go right after the pillar, so it stays first.
    if (!existing.empty() && param.linkPosts && !nodes.empty()) {
        convertSupportDataToPathNode(existing, param.layerHeight, existingNodes, existingIndex);
        SupportLink link;
        link.init(slices, param);
        std::vector<PathNodePtr> links;
        link.linkSupports(existingNodes, nodes.front(), links);
        nodes.insert(nodes.begin() + 1, links.begin(), links.end());
    }

    std::unordered_map<const PathNode*, SupportStructurePtr> made;
    for (const PathNodePtr& node : nodes) {
        auto s = std::make_shared<SupportStructure>();
        s->type = node->supportStructureType();
        s->data.reserved = false;
        s->data.topOnModel = node->topOnModel;
        s->data.bottomEnd = node->bottomEnd;
        for (const SupportPoint& p : node->points) s->data.points.push_back(convertPointToVector3(p, param.layerHeight, 0.0f));
        s->meshes = getTreeMeshInfo(*shapes, s->data, param.structure, normal);
        result.push_back(s);
        made.emplace(node.get(), s);
    }
    for (const PathNodePtr& node : nodes) {
        const SupportStructurePtr& s = made.at(node.get());
        for (const PathNodePtr& other : node->connections()) {
            auto it = made.find(other.get());
            if (it != made.end()) {
                s->links.push_back(it->second);
                continue;
            }
            // A connection to a stored support is reported by its index in existing.
            auto old = existingIndex.find(other.get());
            if (old != existingIndex.end())
                s->linkedIndices.push_back(old->second);
        }
    }
    return result;
}

SupportStructurePtr SupportGeneratorImpl::generateSinglePillarSupport_2(const ModelInfo&, const zqmesh::Vector3& upper,
                                                                      const zqmesh::Vector3& upperNormal,
                                                                      const zqmesh::Vector3& lower,
                                                                      const zqmesh::Vector3& lowerNormal,
                                                                      bool upperTip, bool lowerTip,
                                                                      const SupportParam& param)
{
    ModelSliceData* slices = Singleton<ModelSliceData>::instance();
    SupportMesh* shapes = Singleton<SupportMesh>::instance();
    if (slices->isEmpty()) {
        std::printf("call beginSupport first!");
        return nullptr;
    }
    zqmesh::Vector3 U = upper, nU = upperNormal, L = lower, nL = lowerNormal;
    // U becomes the higher point, keeping its own normal.
    if (upper.z < lower.z) {
        std::swap(U, L);
        std::swap(nU, nL);
    }
    const zqmesh::Vector3 d = (L - U).normalisedCopy();
    const float cos45 = std::cos(0.7853982f);
    // The support must point down within 45 degrees with a small margin: straight down gives dot
    // 1, well above cos 45 = 0.707.
    if (!(d.dotProduct(zqmesh::Vector3(0, 0, -1)) - cos45 > 0.001f))
        return nullptr; // leans 45 degrees or more from the vertical

    const SupportStructureParam& st = param.structure;
    const float tipLen = SupportUtils::calcTipLength(st);
    const float hd = std::hypot(U.x - L.x, U.y - L.y);
    const float H = U.z - L.z;
    // Tip length shortened so its sideways lean stays within postSize: tipLen 2, postSize 0.8 and
    // lean 0.6 give 1.2 > 0.8, so 0.8 / 0.6 = 1.33.
    auto tipLength = [&](const zqmesh::Vector3& n) {
        const float lean = std::hypot(n.x, n.y);
        return tipLen * lean > st.postSize ? st.postSize / lean : tipLen;
    };
    float topLen = 0, topRoom = 0, bottomLen = 0, bottomRoom = 0;
    zqmesh::Vector3 topLean(nU.x, nU.y, 0), bottomLean(nL.x, nL.y, 0);
    if (upperTip) {
        topLen = tipLength(nU);
        topRoom = st.postSize;
    }
    // A bottom tip only above the platform; each tip reserves postSize of height.
    if (lowerTip && L.z > 0.001f) {
        bottomLen = tipLength(nL);
        bottomRoom = st.postSize;
    }
    const float tan45 = std::tan(0.7853982f);
    if (H - topRoom - bottomRoom < hd / tan45 || H - topLen - bottomLen < hd / tan45) {
        // Too little height for both tips and a post at 45 degrees: the tips lean along the support.
        topLean = zqmesh::Vector3(d.x, d.y, 0);
        const zqmesh::Vector3 up = (U - L).normalisedCopy();
        bottomLean = zqmesh::Vector3(up.x, up.y, 0);
        // spare is the height above hd, since tan 45 is 1: H = 3, hd = 1 give 2, all of it for a
        // lone top tip; with both tips the top gets half and the bottom none.
        const float spare = H - hd / tan45;
        if (spare > 0.001f) {
            const bool top = upperTip;
            const bool bottom = lowerTip && L.z > 0.001f;
            if (top && bottom) {
                topLen = spare / 2;
                bottomLen = 0;
            } else if (top) {
                topLen = spare;
            } else if (bottom) {
                bottomLen = spare;
            }
        }
    }

    // The polyline runs U, the top tip's end, the bottom tip's start, then L, leaving out tips of
    // 0.001 or less.
    std::vector<zqmesh::Vector3> polyline{U};
    zqmesh::Vector3 topEnd = U, bottomEnd = L;
    if (topLen > 0.001f) {
        topEnd = zqmesh::Vector3(U.x + topLean.x * topLen, U.y + topLean.y * topLen, U.z - topLen);
        polyline.push_back(topEnd);
    }
    if (bottomLen > 0.001f) {
        bottomEnd = zqmesh::Vector3(L.x + bottomLean.x * bottomLen, L.y + bottomLean.y * bottomLen, L.z + bottomLen);
        polyline.push_back(bottomEnd);
    }
    polyline.push_back(L);

    // Only the post between the tip ends is checked against the slices; a failed check gives null.
    SupportPath check;
    check.points = {convertVector3ToPoint(topEnd, param.layerHeight), convertVector3ToPoint(bottomEnd, param.layerHeight)};
    check.normal = zqmesh::Vector3(0, 0, 0);
    check.topOnModel = true;
    check.bottomEnd = false;
    check.id = -1;
    slices->optimizeData(param, nullptr, nullptr, 0, 100);
    PillarSupport pillars(slices);
    if (!pillars.checkPath(check))
        return nullptr;

    auto s = std::make_shared<SupportStructure>();
    s->type = SST_PILLAR;
    s->data.reserved = false;
    s->data.topOnModel = upperTip;
    s->data.bottomEnd = lowerTip;
    s->data.points = polyline;
    s->meshes = getTreeMeshInfo(*shapes, s->data, param.structure, d);
    return s;
}

} // namespace support

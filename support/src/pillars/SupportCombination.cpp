/*
 * Joins neighbouring pillar posts into Y shapes. Each post of two or more points becomes a node.
 * Its top lies a short tip length below the post's top, and its bottom is the base height or, for
 * a post on the model, the point above its touch. Nodes are taken highest first; each gathers the
 * lower posts within reach that a branch at the set slope meets between their bottom and top. It
 * keeps the shortest pair lying nearly in line through it, and when its trunk and both branches
 * pass the slice and clearance tests, it ends at the junction. The nodes hold each other through
 * shared candidate pointers, so a post's layer and depth move as higher posts land on it.
 */
#include "SupportCombination.h"

#include <algorithm>
#include <cmath>

#include "Maths.h"
#include "ModelSliceData.h"
#include "PillarClearance.h"
#include "SupportPointGrid.h"
#include "SupportUtils.h"

namespace support {

using ClipperLib::IntPoint;

namespace {

// Sampled branch layers near the model that a branch may pass.
constexpr int kBranchHitLimit = 3;

// One pairing tried in optimizeCombination: indices into the node's candidate list, and the cosine
// between the direction from c to the node and from the node to j.
struct Pair {
    size_t c;
    size_t j;
    float cosine;
};

} // namespace

// Highest top first; used with stable_sort, so nodes of equal top keep their list order.
bool nodeSortFunc(const CombinationNodePtr& a, const CombinationNodePtr& b)
{
    return a->top > b->top;
}

SupportCombination::SupportCombination(ModelSliceData* sliceData, const SupportParam& param)
    : m_sliceData(sliceData)
{
    setSupportParam(param);
}

void SupportCombination::setSupportParam(const SupportParam& param)
{
    m_param = param;
    // Reach in mm, turned to integer units (10000 per mm), e.g. space 2 and factor 1.5 give 30000
    // and m_reach2 9e8; a non-finite product gives 0, so nothing is in reach.
    const float reach = param.space * param.yReachFactor;
    const double units = std::round(static_cast<double>(reach) * 10000.0);
    m_reach = std::isfinite(units) ? static_cast<float>(static_cast<int64_t>(std::max(-4.0e15, std::min(4.0e15, units))))
                                   : 0.0f;
    m_reach2 = static_cast<double>(m_reach) * static_cast<double>(m_reach);
}

int SupportCombination::combinateSupports(std::vector<SupportPath>& paths, std::vector<SupportPath>& branches,
                                          float angle, ProgressCallback callback, void* context, int begin, int end)
{
    m_removed.clear();
    // With fewer than three paths no Y is built, and paths and branches are left untouched.
    if (paths.size() < 3)
        return 0;
    m_callback = callback;
    m_context = context;
    m_paths = &paths;
    m_cosAngle = std::cos(angle * zqmesh::Math::deg2Rad);
    // Progress is split at 5% and 15% of the range: node building, sorting, then the combination
    // pass.
    const int d = SupportUtils::calcEndProcess(begin, end, 0.05f);
    const int e = SupportUtils::calcEndProcess(begin, end, 0.15f);

    std::vector<CombinationNodePtr> nodes;
    std::vector<CombinationPath> combined;
    convertCombinationNodes(nodes, paths, begin, d);
    sortCombinationNodes(nodes, d, e);
    makeFullCombination(nodes, paths, combined, e, end);
    // Exterior supports must stand on the platform, so trees that rest only on the model are
    // removed with their branches.
    if (m_param.exteriorSupport) {
        filterInternalNodes(nodes, paths, branches, combined);
    } else {
        for (const CombinationPath& c : combined) branches.push_back(c.path);
    }
    // The nodes refer to each other through their candidates; drop those
    // references so that the run's nodes are released.
    for (auto& n : nodes) n->candidates.clear();
    m_paths = nullptr;
    return 0;
}

CombinationNodePtr SupportCombination::makeNode(const SupportPath& path, int index) const
{
    const float h = m_param.layerHeight;
    const SupportStructureParam& s = m_param.structure;
    // l1 is the tip stretch kept free of junctions below the post's top, at most two post sizes;
    // l2 is the lowest a junction may reach on a platform post.
    const int l1 = SupportUtils::mmToLayerCount(std::min(2.0f * s.postSize, SupportUtils::calcTipLength(s)), h);
    const int l2 = std::max(SupportUtils::mmToLayerCount(s.baseHeight, h), SupportUtils::mmToLayerCount(s.postSize, h));
    const auto& pts = path.points;
    auto node = std::make_shared<CombinationNode>();
    // pts[1] is the post's top below the tip contact; its XY stands for the whole vertical post.
    node->point = IntPoint(pts[1].X, pts[1].Y);
    node->top = std::max(0, pts[1].layer - l1);
    // A post ends on the model when its bottom tip is kept and its last point is above the
    // platform.
    node->onModel = path.bottomEnd && pts.back().layer > 0;
    // On the model the post reaches down to the point above its touch point; both bounds are
    // clamped at layer 0, and length may come out negative.
    node->bottom = std::max(0, node->onModel ? pts[pts.size() - 2].layer : l2);
    node->layer = node->top;
    node->length = node->top - node->bottom;
    node->pathIndex = index;
    node->depth = 0;
    return node;
}

void SupportCombination::convertCombinationNodes(std::vector<CombinationNodePtr>& nodes,
                                                 const std::vector<SupportPath>& paths, int begin, int end)
{
    const size_t count = paths.size();
    for (size_t i = 0; i < count; ++i) {
        if (paths[i].points.size() >= 2)
            nodes.push_back(makeNode(paths[i], static_cast<int>(i)));
        SupportUtils::updateProgress(m_callback, m_context, begin, end,
                                     static_cast<float>(i + 1) / static_cast<float>(count));
    }
    SupportUtils::updateProgress(m_callback, m_context, begin, end, 1.0f);
}

void SupportCombination::sortCombinationNodes(std::vector<CombinationNodePtr>& nodes, int begin, int end)
{
    std::stable_sort(nodes.begin(), nodes.end(), nodeSortFunc);
    SupportUtils::updateProgress(m_callback, m_context, begin, end, 1.0f);
}

int32_t SupportCombination::branchLayers(float distance) const
{
    // Layers a branch drops across `distance` units: m_slope times the distance in mm over the
    // layer height, plus just under one, so truncation rounds positive values up, e.g. slope 1,
    // 0.52 mm at 0.05 mm layers gives 10.4 + 0.999999, or 11.
    const double m = static_cast<double>(m_slope) * (static_cast<double>(distance) / 10000.0) /
                         static_cast<double>(m_param.layerHeight) +
                     static_cast<double>(0.999999f);
    // Only NaN fails this comparison; it counts as no drop.
    if (!(m == m))
        return 0;
    return static_cast<int32_t>(std::max(-2.0e9, std::min(2.0e9, m)));
}

int SupportCombination::branchHits(const IntPoint& a, int layerA, const IntPoint& b, int layerB, int limit) const
{
    if (!m_sliceData)
        return 0;
    const float radius = m_param.structure.postSize * 0.5f;
    int hits = 0;
    int id = -1;
    // Every second layer from layerA down to layerB is tested with a post radius around the
    // interpolated point; counting stops once `limit` is reached.
    for (int t = layerA; t >= layerB; t -= 2) {
        const IntPoint p = SupportUtils::calcInterPoint(a, layerA, b, layerB, t);
        if (m_sliceData->isPointInPolygon(p, t, radius, id) && ++hits >= limit)
            break;
    }
    return hits;
}

bool SupportCombination::trunkClear(const CombinationNode& node, const SupportPath& path) const
{
    const auto& pts = path.points;
    if (!m_sliceData || pts.size() < 2)
        return true;
    // The post's end as the join leaves it: a platform post gains a point
    // below its last one; a post on the model loses its touch point and its
    // new last point moves to the junction. Only what lies below the present
    // end is new; the junction, where the branches start, is its lowest layer.
    const bool dropsTouch = node.onModel && pts.size() >= 3;
    const SupportPoint& from = dropsTouch ? pts[pts.size() - 3] : pts.back();
    const SupportPoint& end = dropsTouch ? pts[pts.size() - 2] : pts.back();
    const IntPoint a(from.X, from.Y);
    const IntPoint b(end.X, end.Y);
    int id = -1;
    // Each new layer of the trunk, from just below its present end down to the junction, must lie
    // outside the slices.
    for (int k = end.layer - 1; k >= node.layer; --k)
        if (m_sliceData->isPointInPolygon(SupportUtils::calcInterPoint(a, from.layer, b, node.layer, k), k, false, id))
            return false;
    // The post's whole cylinder down to the junction, against the surface.
    const PillarClearance clearance(m_sliceData, m_param);
    const PillarClearance::Point junction = clearance.at(SupportPoint{end.X, end.Y, node.layer});
    // A post whose tip ran straight into its foot becomes one longer tip.
    if (dropsTouch && pts.size() == 3)
        return clearance.tipClear(clearance.at(from, 0.5), junction);
    return clearance.postClear(clearance.at(from), junction);
}

bool SupportCombination::branchClear(const CombinationNode& node, const CombinationCandidate& candidate) const
{
    if (!m_sliceData)
        return true;
    // The branch runs from the node's end at node.layer down to the lower post at `junction`; the
    // layers strictly between are tested, the two ends are not.
    const int junction = node.layer - candidate.layers;
    int id = -1;
    for (int k = node.layer - 1; k > junction; --k)
        if (m_sliceData->isPointInPolygon(
                SupportUtils::calcInterPoint(node.point, node.layer, candidate.node->point, junction, k), k, false, id))
            return false;
    // The branch's whole cylinder, against the surface.
    const PillarClearance clearance(m_sliceData, m_param);
    return clearance.postClear(clearance.at(SupportPoint{node.point.X, node.point.Y, node.layer}),
                               clearance.at(SupportPoint{candidate.node->point.X, candidate.node->point.Y, junction}));
}

// A segment counts as crossing the model only when at least kBranchHitLimit sampled layers hit it,
// so single grazes pass.
bool SupportCombination::isIntersectModel(const IntPoint& a, int layerA, const IntPoint& b, int layerB) const
{
    return branchHits(a, layerA, b, layerB, kBranchHitLimit) >= kBranchHitLimit;
}

void SupportCombination::makeCombination(CombinationNodePtr& upper, const CombinationNodePtr& lower)
{
    CombinationNode& A = *upper;
    const CombinationNode& B = *lower;
    const double dx = static_cast<double>(A.point.X - B.point.X);
    const double dy = static_cast<double>(A.point.Y - B.point.Y);
    const double d2 = dx * dx + dy * dy;
    // Both squares are in units squared, so no square root is taken for posts out of reach.
    if (d2 > m_reach2)
        return;
    const float dist = static_cast<float>(std::sqrt(d2));
    // 45 degrees: one layer down per layer height across, whole layers.
    const int32_t m = branchLayers(dist);
    const int junction = A.layer - m;
    // The junction must fall on the lower post's own stretch, between its bottom and top.
    if (junction < B.bottom || junction > B.top)
        return;
    if (branchHits(A.point, A.layer, B.point, junction, kBranchHitLimit) >= kBranchHitLimit)
        return;
    // The distance is kept truncated to whole units; optimizeCombination and makeTargetCombination
    // compare these.
    A.candidates.push_back(CombinationCandidate{lower, m, static_cast<int32_t>(dist)});
}

bool SupportCombination::optimizeCombination(CombinationNodePtr& node)
{
    CombinationNode& P = *node;
    // A Y needs two branches; a node with fewer keeps none.
    if (P.candidates.size() < 2) {
        P.candidates.clear();
        return false;
    }
    std::vector<Pair> pairs;
    const size_t n = P.candidates.size();
    // For every ordered pair (c, j), so each pair appears in both orders; coincident candidates
    // give a zero direction and are skipped.
    for (size_t ci = 0; ci < n; ++ci) {
        const IntPoint& c = P.candidates[ci].node->point;
        float dx = static_cast<float>(P.point.X - c.X);
        float dy = static_cast<float>(P.point.Y - c.Y);
        const float len = std::sqrt(dx * dx + dy * dy);
        if (len > 0.0f) {
            dx /= len;
            dy /= len;
        }
        if (std::fabs(dx) <= 0.001f && std::fabs(dy) <= 0.001f)
            continue;
        for (size_t ji = 0; ji < n; ++ji) {
            if (ji == ci)
                continue;
            const IntPoint& j = P.candidates[ji].node->point;
            const float ex = static_cast<float>(P.point.X - j.X);
            const float ey = static_cast<float>(P.point.Y - j.Y);
            // j must lie beyond P as seen from c.
            if (!(ex * dx + ey * dy < 0.0f))
                continue;
            float fx = -ex;
            float fy = -ey;
            const float flen = std::sqrt(fx * fx + fy * fy);
            if (flen > 0.0f) {
                fx /= flen;
                fy /= flen;
            }
            // cosine is near 1 when c, the node and j lie on one line with the node between, e.g.
            // an angle of 30 degrees demands at least 0.866.
            const float cosine = fx * dx + fy * dy;
            if (cosine >= m_cosAngle)
                pairs.push_back(Pair{ci, ji, cosine});
        }
    }
    std::vector<CombinationCandidate> candidates;
    // The candidates are moved out first, so a node with no acceptable pair ends with none.
    candidates.swap(P.candidates);
    if (pairs.empty())
        return false;

    auto sumOf = [&](const Pair& p) {
        return static_cast<double>(candidates[p.c].distance) + static_cast<double>(candidates[p.j].distance);
    };
    auto imbalanceOf = [&](const Pair& p) {
        const double s = sumOf(p);
        const double diff = std::fabs(static_cast<double>(candidates[p.c].distance - candidates[p.j].distance));
        return s > 0.0 ? static_cast<float>(diff / s) : 0.0f;
    };
    // The shortest total branch length wins; within 0.001 units, a pair wins by being more even or
    // by having a smaller cosine.
    size_t best = 0;
    double bestSum = sumOf(pairs[0]);
    float bestImbalance = imbalanceOf(pairs[0]);
    for (size_t i = 1; i < pairs.size(); ++i) {
        const double s = sumOf(pairs[i]);
        const float imbalance = imbalanceOf(pairs[i]);
        bool better = s < bestSum - 0.001;
        if (!better && std::fabs(s - bestSum) <= 0.001)
            better = imbalance < bestImbalance - 0.001f || pairs[i].cosine < pairs[best].cosine - 0.001f;
        if (better) {
            best = i;
            bestSum = s;
            bestImbalance = imbalance;
        }
    }
    // The winning pair is stored in its (c, j) order, and exactly two candidates remain.
    P.candidates.push_back(candidates[pairs[best].c]);
    P.candidates.push_back(candidates[pairs[best].j]);
    return true;
}

void SupportCombination::makeFullCombination(std::vector<CombinationNodePtr>& nodes, std::vector<SupportPath>& paths,
                                             std::vector<CombinationPath>& combined, int begin, int end)
{
    const size_t count = nodes.size();
    std::vector<IntPoint> points(count);
    for (size_t i = 0; i < count; ++i) points[i] = nodes[i]->point;
    // Only posts within reach can take part in a Y; the grid hands them out
    // in list order, as a scan over all posts would meet them.
    const double radius = static_cast<double>(m_reach) + 1.0;
    // The grid radius is one unit past the reach, so posts exactly at the reach are not lost to
    // rounding.
    SupportPointGrid grid(points, radius);
    std::vector<size_t> near;
    for (size_t pi = 0; pi < count; ++pi) {
        CombinationNodePtr& P = nodes[pi];
        // Depth counts how many Y levels lie above a post; one on the model takes part while at
        // most 1, one on the platform while at most 3.
        if (P->depth <= (P->onModel ? 1 : 3)) {
            grid.query(P->point, radius, near);
            for (size_t qi : near) {
                if (qi == pi)
                    continue;
                // A platform post never hands its load to a post that rests on the model.
                if (!P->onModel && nodes[qi]->onModel)
                    continue;
                makeCombination(P, nodes[qi]);
            }
            bool joined = optimizeCombination(P);
            // A post may end at its junction only where the stretch it gains
            // down to it, and the two branches from it, stay out of the model.
            if (joined && (!trunkClear(*P, paths[static_cast<size_t>(P->pathIndex)]) ||
                           !branchClear(*P, P->candidates[0]) || !branchClear(*P, P->candidates[1]))) {
                P->candidates.clear();
                joined = false;
            }
            if (joined) {
                P->depth += 1;
                // The node's own stretch now ends at the junction, so later branches can only land
                // on it above there.
                P->bottom = P->layer;
                SupportPath& path = paths[static_cast<size_t>(P->pathIndex)];
                // The post ends at the junction; its load goes down the branches.
                if (P->onModel) {
                    if (path.points.size() >= 3)
                        path.points.pop_back();
                    // The touch point goes, and the point above it drops to the junction; a
                    // two-point path just has its last point lowered.
                    path.points.back().layer = P->layer;
                } else {
                    const SupportPoint last = path.points.back();
                    path.points.push_back(SupportPoint{last.X, last.Y, P->layer});
                }
                path.bottomEnd = false;
                for (const CombinationCandidate& c : P->candidates) {
                    CombinationPath branch;
                    branch.path.points.push_back(SupportPoint{P->point.X, P->point.Y, P->layer});
                    branch.path.points.push_back(SupportPoint{c.node->point.X, c.node->point.Y, P->layer - c.layers});
                    branch.path.normal = zqmesh::Vector3::zero;
                    branch.path.topOnModel = false;
                    branch.path.bottomEnd = false;
                    branch.path.id = path.id;
                    branch.upper = P;
                    branch.lower = c.node;
                    combined.push_back(std::move(branch));
                    CombinationNode& i = *c.node;
                    // The lower post now carries load from the junction down, so its own branches,
                    // if any, start no higher than there.
                    i.layer = std::min(i.layer, P->layer - c.layers);
                    i.depth = std::max(i.depth, P->depth);
                    // A Y with any leg reaching the platform no longer counts as resting on the
                    // model.
                    if (!i.onModel)
                        P->onModel = false;
                }
            }
        }
        SupportUtils::updateProgress(m_callback, m_context, begin, end,
                                     static_cast<float>(pi + 1) / static_cast<float>(count));
    }
    SupportUtils::updateProgress(m_callback, m_context, begin, end, 1.0f);
}

// A node is internal when it and every post below it through its branches rest on the model; a
// node with no branches is internal when on the model.
bool SupportCombination::isNodeInternal(const CombinationNodePtr& node) const
{
    if (!node->onModel)
        return false;
    if (node->candidates.empty())
        return true;
    for (const CombinationCandidate& c : node->candidates)
        if (!isNodeInternal(c.node))
            return false;
    return true;
}

void SupportCombination::filterInternalNodes(std::vector<CombinationNodePtr>& nodes, std::vector<SupportPath>& paths,
                                             std::vector<SupportPath>& branches,
                                             const std::vector<CombinationPath>& combined)
{
    std::vector<SupportPath> kept;
    for (CombinationNodePtr& node : nodes) {
        const bool internal = isNodeInternal(node);
        // onModel is overwritten with the internal flag, which the branch filter below reads.
        node->onModel = internal;
        if (!internal)
            kept.push_back(paths[static_cast<size_t>(node->pathIndex)]);
        else
            m_removed.push_back(paths[static_cast<size_t>(node->pathIndex)]);
    }
    // paths now holds only the kept posts, in node order (highest top first); paths with fewer
    // than two points had no node and are not carried over.
    paths.swap(kept);
    // A branch stays only when neither of its ends belongs to a removed tree.
    for (const CombinationPath& c : combined)
        if (!c.upper->onModel && !c.lower->onModel)
            branches.push_back(c.path);
}

int SupportCombination::combinateTargetSupports(std::vector<SupportPath>& paths, std::vector<SupportPath>& targets,
                                                float angle, ProgressCallback callback, void* context, int begin,
                                                int end)
{
    m_callback = callback;
    m_context = context;
    m_paths = &paths;
    m_cosAngle = std::cos(angle * zqmesh::Math::deg2Rad);
    std::vector<CombinationNodePtr> targetNodes;
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets[i].points.size() >= 2)
            targetNodes.push_back(makeNode(targets[i], static_cast<int>(i)));
    const size_t count = paths.size();
    for (size_t i = 0; i < count; ++i) {
        SupportPath& path = paths[i];
        if (path.points.size() >= 2) {
            CombinationNodePtr node = makeNode(path, static_cast<int>(i));
            if (makeTargetCombination(node, targetNodes, angle)) {
                const CombinationCandidate& c = node->candidates.front();
                // The post gains one point on the target post's XY at the junction layer below its
                // own top, and stops being a bottom tip.
                path.points.push_back(SupportPoint{c.node->point.X, c.node->point.Y, node->layer - c.layers});
                path.bottomEnd = false;
            }
            node->candidates.clear();
        }
        SupportUtils::updateProgress(m_callback, m_context, begin, end,
                                     static_cast<float>(i + 1) / static_cast<float>(count));
    }
    SupportUtils::updateProgress(m_callback, m_context, begin, end, 1.0f);
    m_paths = nullptr;
    return 0;
}

bool SupportCombination::makeTargetCombination(CombinationNodePtr& node, std::vector<CombinationNodePtr>& targets,
                                               float)
{
    node->candidates.clear();
    for (const CombinationNodePtr& t : targets) makeCombination(node, t);
    if (node->candidates.empty())
        return false;
    // Among the targets that passed makeCombination, the one of least distance is kept, the first
    // on a tie.
    size_t best = 0;
    for (size_t i = 1; i < node->candidates.size(); ++i)
        if (node->candidates[i].distance < node->candidates[best].distance)
            best = i;
    const CombinationCandidate chosen = node->candidates[best];
    node->candidates.assign(1, chosen);
    return true;
}

} // namespace support

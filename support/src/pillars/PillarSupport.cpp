#include "PillarSupport.h"

#include <algorithm>
#include <cmath>

#include "ModelSliceData.h"
#include "SupportCombination.h"
#include "SupportLink.h"
#include "SupportUtils.h"

namespace support {

using ClipperLib::IntPoint;

namespace {

// Graze layers in a row (after the first) that end a post.
constexpr int kGrazeRun = 5;

IntPoint xy(const SupportPoint& p) { return IntPoint(p.X, p.Y); }

int64_t roundUnits(double mm)
{
    const double v = std::round(mm * 10000.0);
    const double limit = 4.0e15;
    if (!(v == v))
        return 0;
    return static_cast<int64_t>(std::max(-limit, std::min(limit, v)));
}

IntPoint interpolate(const SupportPoint& a, const SupportPoint& b, int layer)
{
    return SupportUtils::calcInterPoint(xy(a), a.layer, xy(b), b.layer, layer);
}

} // namespace

PillarSupport::PillarSupport(ModelSliceData* sliceData) : m_sliceData(sliceData) {}

bool PillarSupport::inModel(const IntPoint& p, int layer) const
{
    int id = -1;
    return m_sliceData && m_sliceData->isPointInPolygon(p, layer, false, id);
}

bool PillarSupport::inClearance(const IntPoint& p, int layer) const
{
    int id = -1;
    return m_sliceData && m_sliceData->isPointInPolygon(p, layer, true, id);
}

void PillarSupport::report(int begin, int end, float fraction) const
{
    SupportUtils::updateProgress(m_callback, m_context, begin, end, fraction);
}

int PillarSupport::generatePaths(std::vector<PathNodePtr>& out, const std::vector<SupportPath>& paths,
                                 const SupportParam& param, ProgressCallback callback, void* context, int begin,
                                 int end)
{
    m_callback = callback;
    m_context = context;
    const float h = param.layerHeight;
    // Without a usable layer height there are no layers to grow posts in.
    if (!(h > 0.0f) || !std::isfinite(h)) {
        report(begin, end, 1.0f);
        return 0;
    }
    const bool yJoin = param.yConnection;
    const int p1 = SupportUtils::calcEndProcess(begin, end, 0.05f);
    const int p2 = SupportUtils::calcEndProcess(begin, end, yJoin ? 0.35f : 0.7f);
    const int p3 = SupportUtils::calcEndProcess(begin, end, yJoin ? 0.8f : 0.7f);
    const int p4 = SupportUtils::calcEndProcess(begin, end, yJoin ? 0.85f : 0.8f);

    const SupportStructureParam& s = param.structure;
    m_tipLayers = std::max(SupportUtils::mmToLayerCount(s.postSize * 0.5f, h),
                           SupportUtils::mmToLayerCount(SupportUtils::calcTipLength(s), h));
    m_baseLayers = SupportUtils::mmToLayerCount(s.baseHeight, h);
    m_layerHeight = h;
    m_clearance = std::make_unique<PillarClearance>(m_sliceData, param);
    m_dropped.clear();
    m_droppedEnds.clear();
    std::vector<SupportPath> work = paths;

    makeSupportTop(work, param, begin, p1);
    makeSupportPath(work, param, p1, p2);

    std::vector<SupportPath> branches;
    if (yJoin) {
        SupportCombination combination(m_sliceData, param);
        combination.combinateSupports(work, branches, 25.0f, callback, context, p2, p3);
        for (const SupportPath& removed : combination.removedPaths())
            if (removed.topOnModel)
                m_dropped.push_back(removed);
    }

    makeSupportBase(work, param, p3, p4);
    if (!m_droppedEnds.empty())
        branches.erase(std::remove_if(branches.begin(), branches.end(),
                                      [&](const SupportPath& b) {
                                          return !b.points.empty() && m_droppedEnds.count(postKey(b.points.front()));
                                      }),
                       branches.end());
    removeAttachedSupport(work, param, p4, end);
    removeSamePoints(work);
    std::vector<SupportPath> rescued;
    rescueTips(work, rescued, param);

    std::vector<PathNodePtr> pillars;
    for (const SupportPath& path : work)
        if (path.points.size() >= 2)
            pillars.push_back(std::make_shared<PathNode>(path));

    if (param.linkPosts && work.size() > 1) {
        SupportLink link;
        link.init(m_sliceData, param);
        link.linkSupports(pillars, out);
    } else {
        out.insert(out.end(), pillars.begin(), pillars.end());
    }
    // Rescued pillars bend or end on another post: no cross link is made for them.
    for (const SupportPath& path : rescued) out.push_back(std::make_shared<PathNode>(path));
    for (const SupportPath& branch : branches) out.push_back(std::make_shared<PathNode>(branch));
    report(begin, end, 1.0f);
    return 0;
}

void PillarSupport::makeSupportTop(std::vector<SupportPath>& paths, const SupportParam& param, int begin, int end)
{
    const float h = param.layerHeight;
    const float post = param.structure.postSize;
    const size_t count = paths.size();
    std::vector<SupportPath> kept;
    kept.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        SupportPath& path = paths[i];
        if (!path.points.empty() && path.points.front().layer > 0 && path.normal.z < -0.001f) {
            const zqmesh::Vector3& n = path.normal;
            float s = static_cast<float>(m_tipLayers) * h;
            float ox = n.x * s;
            float oy = n.y * s;
            // The tip never leans out by more than one post diameter.
            if (ox * ox + oy * oy > post * post) {
                s = post / std::sqrt(n.x * n.x + n.y * n.y);
                ox = n.x * s;
                oy = n.y * s;
            }
            int drop = static_cast<int>(-n.z * s / h + 0.5f);
            if (drop < 3)
                drop = 3;
            const SupportPoint first = path.points.front();
            const SupportPoint last = path.points.back();
            const SupportPoint top{first.X + roundUnits(ox), first.Y + roundUnits(oy), std::max(0, last.layer - drop)};
            // A tip that would cut into another part of the model (a bar
            // just under the overhang, a wall beside it) gets no pillar.
            if (m_clearance && !m_clearance->tipClear(m_clearance->at(first, 0.5), m_clearance->at(top))) {
                m_dropped.push_back(path);
            } else {
                path.points.push_back(top);
                kept.push_back(std::move(path));
            }
        }
        report(begin, end, static_cast<float>(i + 1) / static_cast<float>(count));
    }
    paths.swap(kept);
    report(begin, end, 1.0f);
}

void PillarSupport::endOnModel(SupportPath& path, int k, const IntPoint& touch) const
{
    SupportPoint& last = path.points.back();
    const int L = last.layer;
    if (k + m_tipLayers < L)
        path.points.push_back(SupportPoint{last.X, last.Y, k + m_tipLayers});
    else
        last.layer = (L + k) / 2;
    path.bottomEnd = true;
    path.points.push_back(SupportPoint{touch.X, touch.Y, k});
}

bool PillarSupport::walk(SupportPath& path, const SupportParam& param) const
{
    const IntPoint cur = xy(path.points.back());
    int run = 0;
    IntPoint probe;
    for (int k = path.points.back().layer - 1; k > m_baseLayers; --k) {
        if (inModel(cur, k)) {
            endOnModel(path, k, cur);
            return true;
        }
        IntPoint found;
        if (inClearance(cur, k) && getPointInPolygon(cur, k, param, found)) {
            if (run == 0) {
                run = 1;
                probe = found;
            } else if (run >= kGrazeRun) {
                // The post has run along the model's side for six layers:
                // rest it on the model where it first grazed.
                endOnModel(path, k, probe);
                return true;
            } else {
                ++run;
            }
        } else {
            run = 0;
        }
    }
    return false;
}

void PillarSupport::drop(SupportPath& path)
{
    m_dropped.push_back(path);
    path.points.clear();
}

bool PillarSupport::endsClear(const SupportPath& path) const
{
    const auto& pts = path.points;
    const size_t n = pts.size();
    if (n < 2)
        return true;
    const PillarClearance& c = *m_clearance;
    // The tip cone, when the stop moved the post's top down to it.
    if (n == 3 && !c.tipClear(c.at(pts[0], 0.5), c.at(pts[1])))
        return false;
    const SupportPoint& touch = pts[n - 1];
    return c.footClear(c.at(touch, touch.layer > 0 ? -0.5 : 0.0), c.at(pts[n - 2]));
}

bool PillarSupport::endOnObstacle(SupportPath& path, const PillarClearance::Point& hit) const
{
    const int L = path.points.back().layer;
    // The layer whose cut lies just inside the model under the highest
    // point, as the walk finds it; the contact sits half a layer below it.
    const double k0 = std::floor(hit.z / static_cast<double>(m_layerHeight) - 0.5);
    if (!(k0 >= 1.0) || k0 + 2.0 > static_cast<double>(L))
        return false;
    const ModelObstacles& obstacles = *m_clearance->obstacles();
    const IntPoint cur = xy(path.points.back());
    const IntPoint top(std::llround(hit.x * 10000.0), std::llround(hit.y * 10000.0));
    // Where the foot may touch, best first: straight down onto the model
    // under the post's centre; slanted onto the highest point under the
    // post, moved a tip radius on from the centre so that the contact sits
    // on the model rather than on its edge; onto that point itself.
    std::vector<IntPoint> touches{cur};
    const double ox = hit.x - double(cur.X) / 10000.0, oy = hit.y - double(cur.Y) / 10000.0;
    const double off = std::hypot(ox, oy);
    if (off > 1e-4) {
        const double s = m_clearance->tipRadius() / off;
        touches.push_back(IntPoint(top.X + std::llround(ox * s * 10000.0), top.Y + std::llround(oy * s * 10000.0)));
        touches.push_back(top);
    }
    // A contact sunk into the model, at that layer or, for a part thinner
    // than that, one layer higher; else one that touches the surface.
    const int k = static_cast<int>(k0);
    struct Try {
        int layer;
        bool sunk;
    };
    const Try tries[] = {{k, true}, {k + 1, true}, {k, false}};
    for (const Try& t : tries) {
        if (t.layer + 2 > L)
            continue;
        for (const IntPoint& touch : touches) {
            SupportPath p = path;
            endOnModel(p, t.layer, touch);
            const PillarClearance::Point contact = m_clearance->at(p.points.back(), -0.5);
            if (contact.z > hit.z)
                continue;
            if (!obstacles.inside(contact) &&
                (t.sunk || obstacles.distance(contact, m_layerHeight) >= m_layerHeight))
                continue;
            if (endsClear(p)) {
                path = std::move(p);
                return true;
            }
        }
    }
    return false;
}

PillarSupport::Descent PillarSupport::descend(SupportPath& path, const SupportParam& param) const
{
    if (!m_clearance || !m_clearance->active())
        return walk(path, param) ? Descent::OnModel : Descent::Clear;
    const SupportPath original = path;
    const bool stopped = walk(path, param);
    // The walk sees the model at the post's centre and a few probes once per
    // layer; the post's whole cylinder must stay clear down to its end.
    PillarClearance::Point hit;
    const bool blocked = m_clearance->columnHit(m_clearance->at(original.points.back()), hit);
    if (stopped) {
        const auto& pts = path.points;
        if ((!blocked || m_clearance->at(pts[pts.size() - 2]).z > hit.z) && endsClear(path))
            return Descent::OnModel;
    } else if (!blocked) {
        return Descent::Clear;
    }
    path = original;
    if (blocked && endOnObstacle(path, hit))
        return Descent::OnModel;
    path = original;
    return Descent::Dropped;
}

void PillarSupport::makeSupportPath(std::vector<SupportPath>& paths, const SupportParam& param, int begin, int end)
{
    m_clearPosts.clear();
    const size_t count = paths.size();
    for (size_t i = 0; i < count; ++i) {
        SupportPath& path = paths[i];
        if (path.points.size() >= 2 && path.points.back().layer > 0) {
            const Descent d = descend(path, param);
            if (d == Descent::Clear)
                m_clearPosts.insert(postKey(path.points.back()));
            else if (d == Descent::Dropped)
                drop(path);
        }
        report(begin, end, static_cast<float>(i + 1) / static_cast<float>(count));
    }
    report(begin, end, 1.0f);
}

void PillarSupport::makeSupportBase(std::vector<SupportPath>& paths, const SupportParam& param, int begin, int end)
{
    const size_t count = paths.size();
    for (size_t i = 0; i < count; ++i) {
        SupportPath& path = paths[i];
        // A post that reaches here without the descent having walked down
        // from its end (one that a Y join moved) is walked first: the base
        // must not run it through the model on its way to the platform.
        // One that ends low is still tested against the model's surface.
        const bool unwalked =
            path.points.size() == 2 && !m_clearPosts.count(postKey(path.points.back())) &&
            (path.points.back().layer > m_baseLayers + 1 || (m_clearance && m_clearance->active()));
        const Descent d = unwalked ? descend(path, param) : Descent::Clear;
        if (d == Descent::OnModel) {
            // It now ends on the model.
        } else if (d == Descent::Dropped) {
            // The post cannot go on below where the Y join ended it: it
            // goes, and the branches from its end with it.
            m_droppedEnds.insert(postKey(path.points.back()));
            drop(path);
        } else if (!path.points.empty() && path.points.size() <= 2 && path.points.back().layer > 0) {
            addBase(path);
        }
        report(begin, end, static_cast<float>(i + 1) / static_cast<float>(count));
    }
    report(begin, end, 1.0f);
}

void PillarSupport::addBase(SupportPath& path) const
{
    const SupportPoint last = path.points.back();
    const IntPoint cur = xy(last);
    bool nearModel = false;
    for (int n = std::min(last.layer, m_baseLayers); n >= 1; --n) {
        if (inModel(cur, n)) {
            endOnModel(path, n, cur);
            return;
        }
        if (!nearModel && inClearance(cur, n))
            nearModel = true;
    }
    const SupportPoint baseTop{cur.X, cur.Y, std::min(m_baseLayers, last.layer)};
    if (!nearModel && m_clearance && !m_clearance->baseClear(m_clearance->at(baseTop)))
        nearModel = true;
    // A base cone would cut into the model: the post stands on the platform
    // without one.
    if (!nearModel) {
        path.points.push_back(baseTop);
        path.bottomEnd = true;
    }
    path.points.push_back(SupportPoint{cur.X, cur.Y, 0});
}

void PillarSupport::removeAttachedSupport(std::vector<SupportPath>& paths, const SupportParam& param, int begin,
                                          int end)
{
    const float radius = param.structure.postSize * 0.5f;
    const size_t count = paths.size();
    std::vector<bool> removed(count, false);
    for (size_t v = 0; v < count; ++v) {
        const size_t i = count - 1 - v;
        const SupportPath& path = paths[i];
        if (path.points.empty() || path.points.back().layer >= path.points.front().layer - 1) {
            removed[i] = true;
        } else {
            // A post that runs within half a post diameter of the model all
            // the way down is useless: it would merge with the model.
            bool outside = false;
            int id = -1;
            for (int j = path.points.front().layer - 1; j > path.points.back().layer; j -= 2) {
                const IntPoint p = getIinterpolationPoint(path.points, j);
                if (!m_sliceData || !m_sliceData->isPointInPolygon(p, j, radius, id)) {
                    outside = true;
                    break;
                }
            }
            removed[i] = !outside;
        }
        report(begin, end, static_cast<float>(v + 1) / static_cast<float>(count));
    }
    size_t w = 0;
    for (size_t i = 0; i < count; ++i)
        if (!removed[i]) {
            if (w != i)
                paths[w] = std::move(paths[i]);
            ++w;
        }
    paths.resize(w);
    report(begin, end, 1.0f);
}

void PillarSupport::removeSamePoints(std::vector<SupportPath>& paths)
{
    for (SupportPath& path : paths) {
        auto& pts = path.points;
        if (pts.size() < 2)
            continue;
        std::vector<SupportPoint> kept;
        kept.reserve(pts.size());
        kept.push_back(pts.front());
        for (size_t i = 1; i < pts.size(); ++i)
            if (pts[i].layer != pts[i - 1].layer)
                kept.push_back(pts[i]);
        pts.swap(kept);
    }
}

bool PillarSupport::getPointInPolygon(const IntPoint& point, int layer, const SupportParam& param,
                                      IntPoint& out) const
{
    static const float kSin45 = std::sin(3.14159265f * 0.25f);
    static const float kCos22 = std::cos(3.14159265f * 0.125f);
    static const float kSin22 = std::sin(3.14159265f * 0.125f);
    const int64_t r = roundUnits(std::min(0.25f, param.structure.tipSize * 0.5f));
    const float rf = static_cast<float>(r);
    const int64_t a = static_cast<int64_t>(rf * kSin45);
    const int64_t c = static_cast<int64_t>(rf * kCos22);
    const int64_t s = static_cast<int64_t>(rf * kSin22);
    const IntPoint offsets[16] = {{r, 0},   {-r, 0},  {0, r},   {0, -r},  {a, a},  {-a, a},  {-a, -a}, {a, -a},
                                  {c, s},   {s, c},   {-s, c},  {-c, s},  {-c, -s}, {-s, -c}, {s, -c}, {c, -s}};
    for (const IntPoint& o : offsets) {
        const IntPoint p(point.X + o.X, point.Y + o.Y);
        if (inModel(p, layer)) {
            out = p;
            return true;
        }
    }
    return false;
}

bool PillarSupport::checkPath(const SupportPath& path) const
{
    const auto& pts = path.points;
    if (pts.empty())
        return true;
    const size_t n = pts.size();
    size_t s = 0;
    for (int j = pts.front().layer - 1; j > pts.back().layer; --j) {
        if (s + 1 < n && pts[s + 1].layer >= j + 1)
            ++s;
        if (s + 1 >= n)
            break;
        if (inModel(interpolate(pts[s], pts[s + 1], j), j))
            return false;
    }
    return true;
}

IntPoint PillarSupport::getIinterpolationPoint(const std::vector<SupportPoint>& points, int layer)
{
    if (points.empty())
        return IntPoint(0, 0);
    for (size_t s = 0; s + 1 < points.size(); ++s)
        if (points[s + 1].layer < layer)
            return interpolate(points[s], points[s + 1], layer);
    return xy(points.front());
}

} // namespace support

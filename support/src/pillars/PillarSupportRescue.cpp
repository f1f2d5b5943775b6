// The second chance of a tip whose own pillar ran into the model: the ways
// down the pillar stage already builds, tried in turn around the tip.
#include <algorithm>
#include <cmath>

#include "PillarSupport.h"

namespace support {

using ClipperLib::IntPoint;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Directions tried around a tip, and around a post's top for a shifted post.
constexpr int kTipDirections = 16;
constexpr int kShiftDirections = 8;
// Tip tops from which shifted posts and branches are tried: the first clear
// ones only, as each costs a walk down the whole height.
constexpr size_t kTopsForPosts = 2;
// Standing posts, nearest first, that a branch is tried onto.
constexpr size_t kBranchTargets = 8;

IntPoint xy(const SupportPoint& p) { return IntPoint(p.X, p.Y); }

int64_t units(double mm) { return std::llround(mm * 10000.0); }

double planDistance(const SupportPoint& a, const SupportPoint& b)
{
    return std::hypot(double(a.X - b.X), double(a.Y - b.Y)) / 10000.0;
}

// The vertical post a standing pillar ends in: its top and the lowest layer
// a branch may land on (above the base).
struct Column {
    SupportPoint top;
    int32_t bottom = 0;
};

bool columnOf(const SupportPath& path, int32_t above, Column& column)
{
    const auto& pts = path.points;
    const size_t n = pts.size();
    if (n < 3 || pts.back().layer != 0)
        return false;
    size_t i = n - 1;
    while (i > 1 && xy(pts[i - 1]) == xy(pts.back())) --i;
    column.top = pts[i];
    column.bottom = (path.bottomEnd ? pts[n - 2].layer : 0) + above;
    return column.top.layer > column.bottom;
}

} // namespace

bool PillarSupport::standsFrom(SupportPath& path, const SupportParam& param) const
{
    // A pillar that must reach the platform cannot pass a blocked column;
    // the test is cheaper than the walk.
    PillarClearance::Point hit;
    if (param.exteriorSupport && m_clearance && m_clearance->active() &&
        m_clearance->columnHit(m_clearance->at(path.points.back()), hit))
        return false;
    const Descent d = descend(path, param);
    if (d == Descent::Dropped)
        return false;
    if (d == Descent::Clear)
        addBase(path);
    const SupportPoint& last = path.points.back();
    return last.layer == 0 || (!param.exteriorSupport && path.bottomEnd);
}

bool PillarSupport::rescue(SupportPath& path, const std::vector<const SupportPath*>& targets,
                           const SupportParam& param) const
{
    const float h = m_layerHeight;
    const SupportPoint contact = path.points.front();
    const zqmesh::Vector3& n = path.normal;
    const double post = param.structure.postSize;
    const int lowest = m_baseLayers + 2;

    // Tip tops: the tip's own lean first, then leaning a post radius and a
    // post diameter in every direction (nearest the surface's own lean
    // first) and straight down.
    struct Top {
        double ox, oy;
    };
    std::vector<Top> tops;
    {
        const double s = m_tipLayers * h;
        double ox = n.x * s, oy = n.y * s;
        if (ox * ox + oy * oy > post * post) {
            const double k = post / std::sqrt(double(n.x) * n.x + double(n.y) * n.y);
            ox = n.x * k;
            oy = n.y * k;
        }
        tops.push_back({ox, oy});
        const double lean = std::atan2(double(n.y), double(n.x));
        for (double r : {post / 2, post}) {
            std::vector<std::pair<double, Top>> ring;
            for (int k = 0; k < kTipDirections; ++k) {
                const double a = 2 * kPi * k / kTipDirections;
                const double off = std::fabs(std::remainder(a - lean, 2 * kPi));
                ring.push_back({off, Top{r * std::cos(a), r * std::sin(a)}});
            }
            std::stable_sort(ring.begin(), ring.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& t : ring) tops.push_back(t.second);
            if (r == post / 2)
                tops.push_back({0, 0});
        }
    }

    std::vector<SupportPoint> clearTops;
    for (const Top& t : tops) {
        const double r = std::hypot(t.ox, t.oy);
        const int drop = std::max({3, m_tipLayers, int(std::ceil(r / h))});
        const SupportPoint top{contact.X + units(t.ox), contact.Y + units(t.oy), contact.layer - drop};
        if (top.layer < lowest)
            continue;
        if (m_clearance && !m_clearance->tipClear(m_clearance->at(contact, 0.5), m_clearance->at(top)))
            continue;
        clearTops.push_back(top);
        // A leaning tip onto a clear column.
        SupportPath p = path;
        p.points.assign({contact, top});
        p.bottomEnd = false;
        if (standsFrom(p, param)) {
            path = std::move(p);
            return true;
        }
    }
    if (clearTops.size() > kTopsForPosts)
        clearTops.resize(kTopsForPosts);

    // A post shifted aside at 45 degrees under the tip, onto a clear column.
    std::vector<double> shifts{post, double(param.space), 2 * post, double(param.space * param.yReachFactor)};
    std::sort(shifts.begin(), shifts.end());
    shifts.erase(std::unique(shifts.begin(), shifts.end()), shifts.end());
    for (const SupportPoint& top : clearTops)
        for (double d : shifts) {
            if (!(d > 0) || !std::isfinite(d))
                continue;
            const SupportPoint bendBase{top.X, top.Y, top.layer - int(std::ceil(d / h))};
            if (bendBase.layer < lowest)
                continue;
            for (int k = 0; k < kShiftDirections; ++k) {
                const double a = 2 * kPi * k / kShiftDirections;
                const SupportPoint bend{top.X + units(d * std::cos(a)), top.Y + units(d * std::sin(a)),
                                        bendBase.layer};
                if (m_clearance && !m_clearance->postClear(m_clearance->at(top), m_clearance->at(bend)))
                    continue;
                SupportPath p = path;
                p.points.assign({contact, top, bend});
                p.bottomEnd = false;
                // The walk may move a short post's end: then the slanted
                // piece tested above is not the one built.
                if (standsFrom(p, param) && p.points[2] == bend) {
                    path = std::move(p);
                    return true;
                }
            }
        }

    // A branch at 45 degrees or steeper onto a standing post nearby.
    const double reach = double(param.space) * double(param.yReachFactor);
    const int32_t above = std::max(m_baseLayers, int(std::lround(post / h)));
    for (const SupportPoint& top : clearTops) {
        std::vector<std::pair<double, Column>> near;
        for (const SupportPath* target : targets) {
            Column c;
            if (!columnOf(*target, above, c))
                continue;
            const double dist = planDistance(top, c.top);
            if (dist <= reach)
                near.push_back({dist, c});
        }
        std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        if (near.size() > kBranchTargets)
            near.resize(kBranchTargets);
        for (const auto& [dist, c] : near) {
            const int32_t layer = std::min(top.layer - int(std::ceil(dist / h)), c.top.layer - 1);
            if (layer < c.bottom)
                continue;
            const SupportPoint junction{c.top.X, c.top.Y, layer};
            if (m_clearance && !m_clearance->postClear(m_clearance->at(top), m_clearance->at(junction)))
                continue;
            path.points.assign({contact, top, junction});
            path.bottomEnd = false;
            return true;
        }
    }
    return false;
}

void PillarSupport::rescueTips(std::vector<SupportPath>& standing, std::vector<SupportPath>& rescued,
                               const SupportParam& param)
{
    if (!(m_layerHeight > 0.0f))
        return;
    std::vector<SupportPath> tips;
    tips.swap(m_dropped);
    // Automatic pillars to the plate only: one that ends on the model would
    // be dropped. (One placed by hand may rest on the model.)
    std::vector<bool> onModel(standing.size(), false);
    bool anyOnModel = false;
    if (param.exteriorSupport)
        for (size_t i = 0; i < standing.size(); ++i) {
            const SupportPath& path = standing[i];
            onModel[i] = path.id >= 0 && path.topOnModel && path.bottomEnd && path.points.size() >= 3 &&
                         path.points.back().layer > 0;
            anyOnModel = anyOnModel || onModel[i];
        }
    if (tips.empty() && !anyOnModel)
        return;
    std::vector<const SupportPath*> targets;
    targets.reserve(standing.size());
    for (size_t i = 0; i < standing.size(); ++i)
        if (!onModel[i])
            targets.push_back(&standing[i]);

    // Those that found no way are left as they were: generation drops them
    // and reports their tips.
    std::vector<bool> replaced(standing.size(), false);
    for (size_t i = 0; i < standing.size(); ++i) {
        if (!onModel[i])
            continue;
        SupportPath path = standing[i];
        if (rescue(path, targets, param)) {
            rescued.push_back(std::move(path));
            replaced[i] = true;
        }
    }
    for (SupportPath& tip : tips) {
        SupportPath path = tip;
        if (!tip.points.empty() && tip.topOnModel && rescue(path, targets, param))
            rescued.push_back(std::move(path));
        else
            m_dropped.push_back(std::move(tip));
    }
    removeSamePoints(rescued);
    if (std::find(replaced.begin(), replaced.end(), true) == replaced.end())
        return;
    size_t w = 0;
    for (size_t i = 0; i < standing.size(); ++i)
        if (!replaced[i]) {
            if (w != i)
                standing[w] = std::move(standing[i]);
            ++w;
        }
    standing.resize(w);
}

} // namespace support

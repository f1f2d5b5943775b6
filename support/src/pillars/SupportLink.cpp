/*
 * Builds slanted link bars between neighbouring pillars and then thins them out. Each pillar gets
 * a SupportNode holding its plan point, a usable height and one SupportLinkInfo per linked
 * neighbour, whose paths are the link PathNodes that the neighbour's matching entry also holds.
 * The batch linkSupports runs makeFullLinks, which finds pillar pairs through a point grid, trims
 * the layer ranges each pair can use and lays zigzag links that miss the model, then reduceLinks,
 * which drops overlapping, surplus and short-to-short links. A link is removed by clearing its
 * points, so eraseRemovedDstNodes must run afterwards to drop it from the output list. init must
 * be called first, because it turns the millimetre settings into units of 0.0001 mm and into layer
 * counts.
 */
#include "SupportLink.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>
#include <utility>

#include "ModelSliceData.h"
#include "SupportPointGrid.h"
#include "SupportPolygon.h"
#include "SupportUtils.h"

namespace support {

using ClipperLib::IntPoint;

namespace {

// π in single precision, used to scale angles into [0, 1] in the link scores.
constexpr float kPi = 3.14159265f;

// Settings arrive from profiles; a zero or absurd value must not turn into
// an undefined conversion.
int32_t clampToInt(double v)
{
    // A NaN fails v == v and maps to 0; anything else is clamped to ±2e9 and then truncated toward
    // zero, so 19.9 becomes 19.
    if (!(v == v))
        return 0;
    return static_cast<int32_t>(std::max(-2.0e9, std::min(2.0e9, v)));
}

// round(mm × 10000) as a whole number of units, held in a float.
float unitsOf(float mm)
{
    // Example: 0.8 mm rounds to 8000 units.
    const double v = std::round(static_cast<double>(mm) * 10000.0);
    if (!(v == v))
        return 0.0f;
    return static_cast<float>(static_cast<int64_t>(std::max(-4.0e15, std::min(4.0e15, v))));
}

// Points run from the top down (newSupportNode subtracts later layers from pts[1]), so pts[1] is
// the point just below the tip. A one-point pillar gives its only point and an empty one gives (0,
// 0). This plan point stands for the pillar in every distance and direction test of the file.
IntPoint second(const PathNodePtr& pillar)
{
    const auto& pts = pillar->points;
    if (pts.empty())
        return IntPoint(0, 0);
    const SupportPoint& p = pts.size() >= 2 ? pts[1] : pts[0];
    return IntPoint(p.X, p.Y);
}

double distance(const IntPoint& a, const IntPoint& b)
{
    const double dx = static_cast<double>(a.X - b.X);
    const double dy = static_cast<double>(a.Y - b.Y);
    return std::sqrt(dx * dx + dy * dy);
}

// Coordinate products are taken in 128 bits, so squared lengths of large plan vectors do not
// overflow 64 bits.
__int128 dot(const IntPoint& a, const IntPoint& b)
{
    return static_cast<__int128>(a.X) * b.X + static_cast<__int128>(a.Y) * b.Y;
}

// Angle between two plan vectors, single precision; the cosine is kept in
// [-1, 1] so rounding cannot make it undefined.
float angleBetween(const IntPoint& a, const IntPoint& b)
{
    const float la = static_cast<float>(std::sqrt(static_cast<double>(dot(a, a))));
    const float lb = static_cast<float>(std::sqrt(static_cast<double>(dot(b, b))));
    float c = static_cast<float>(static_cast<int64_t>(dot(a, b))) / (la * lb);
    // A zero-length vector makes the quotient NaN, which this test turns into a cosine of 1 and so
    // an angle of 0.
    if (!(c == c))
        c = 1.0f;
    c = std::max(-1.0f, std::min(1.0f, c));
    return std::acos(c);
}

} // namespace

// Converts the settings once; every later method reads these members.
void SupportLink::init(ModelSliceData* sliceData, const SupportParam& param)
{
    const float post = param.structure.postSize;
    const float h = param.layerHeight;
    m_exterior = param.exteriorSupport;
    // With a 0.8 mm post, 2 mm spacing and 0.05 mm layers: post diameter 8000, minimum distance
    // 10000, near radius 30000, far radius 70000 and half space 10000.
    m_postDiameter = unitsOf(post);
    m_minDistance = unitsOf(1.25f * post);
    m_nearRadius = unitsOf(1.5f * param.space);
    m_farRadius = unitsOf(3.5f * param.space);
    m_halfSpace = unitsOf(0.5f * param.space);
    // spread is the falloff width of the distance terms in the link scores. For a positive spacing
    // it equals nearRadius − halfSpace, one whole space, e.g. 20000.
    m_spread = std::max(m_halfSpace, m_nearRadius - m_halfSpace);
    m_layerUnits = clampToInt(std::round(static_cast<double>(h) * 10000.0));
    // Layers kept free above the last point of a pillar that stands on the platform or ends at a Y
    // junction. Example: max(0.8, 1.0) / 0.05 = 20.
    m_footLayers = clampToInt(std::max(post, param.structure.baseHeight) / h);
    // The +0.5 rounds to the nearest layer, so 0.8 / 0.05 gives 16. minRise is then 48 and
    // shortHeight 80.
    m_postLayers = clampToInt(post / h + 0.5f);
    m_minRise = clampToInt(3.0f * post / h);
    m_shortHeight = clampToInt(5.0f * post / h);
    // 45 degrees in radians; makeLinks turns it into a slope of about 1, so a link climbs as far
    // as it spans.
    m_angle = 0.7853982f;
    m_sliceData = sliceData;
    m_clearance = std::make_shared<PillarClearance>(sliceData, param);
}

// height is the pillar length usable for links, in layers from pts[1] down. A pillar with fewer
// than two points keeps its point and the default height.
SupportNode SupportLink::newSupportNode(const PathNodePtr& pillar) const
{
    SupportNode node;
    node.point = second(pillar);
    const auto& pts = pillar->points;
    if (pts.size() < 2)
        return node;
    const SupportPoint& last = pts.back();
    // With pts[1] at layer 300: a pillar on the platform gets 300; one with a bottom tip whose
    // upper point is at 120 gets 180; one ended at layer 100 by a Y joint, with minRise 48, gets
    // 152.
    if (last.layer <= 0)
        node.height = pts[1].layer;
    else if (pillar->bottomEnd)
        node.height = pts[1].layer - pts[pts.size() - 2].layer;
    else // ended by a Y joint: the branches start at its last point
        node.height = pts[1].layer - last.layer - m_minRise;
    return node;
}

// out receives the surviving links first and then every pillar. The SupportNodes live only for
// this call.
void SupportLink::linkSupports(const std::vector<PathNodePtr>& pillars, std::vector<PathNodePtr>& out)
{
    std::vector<SupportNodePtr> nodes;
    makeFullLinks(pillars, out, nodes);
    reduceLinks(nodes, out);
    out.insert(out.end(), pillars.begin(), pillars.end());
}

// Links one new pillar to the existing ones with the far radius and keeps the links to a single
// neighbour. The nodes built here carry only this call's links and are not thinned by reduceLinks.
void SupportLink::linkSupports(const std::vector<PathNodePtr>& pillars, const PathNodePtr& newPillar,
                               std::vector<PathNodePtr>& out)
{
    std::vector<SupportNodePtr> nodes;
    nodes.reserve(pillars.size());
    for (const PathNodePtr& p : pillars) nodes.push_back(std::make_shared<SupportNode>(newSupportNode(p)));
    SupportNode fresh = newSupportNode(newPillar);
    for (size_t j = 0; j < pillars.size(); ++j)
        if (canMakeLinks(pillars, newPillar, j))
            makeLinks(pillars[j], newPillar, out, *nodes[j], fresh, m_farRadius);
    if (!fresh.links.empty()) {
        // All links go to the one neighbour with most links per unit of distance.
        const IntPoint n = second(newPillar);
        size_t best = 0;
        double bestScore = 0.0;
        // Example: 3 links at 40000 units score 7.5e-5 and 2 links at 20000 score 1e-4, so the
        // second neighbour is kept. The first entry holds until a strictly higher score appears.
        for (size_t i = 0; i < fresh.links.size(); ++i) {
            const SupportLinkInfo& e = fresh.links[i];
            const double score =
                static_cast<double>(e.paths.size()) / (distance(e.other->point, n) + 0.000001);
            if (i == 0 || score > bestScore) {
                best = i;
                bestScore = score;
            }
        }
        // The losing links are emptied, not erased; eraseRemovedDstNodes then drops every emptied
        // path from out.
        for (size_t i = 0; i < fresh.links.size(); ++i)
            if (i != best)
                for (const PathNodePtr& link : fresh.links[i].paths) link->points.clear();
    }
    eraseRemovedDstNodes(out);
}

void SupportLink::makeFullLinks(const std::vector<PathNodePtr>& pillars, std::vector<PathNodePtr>& out,
                                std::vector<SupportNodePtr>& nodes)
{
    const size_t count = pillars.size();
    nodes.clear();
    nodes.reserve(count);
    std::vector<bool> eligible(count);
    std::vector<IntPoint> points(count);
    for (size_t i = 0; i < count; ++i) {
        nodes.push_back(std::make_shared<SupportNode>(newSupportNode(pillars[i])));
        const auto& pts = pillars[i]->points;
        // A pillar can be linked only when it has at least two points and, under exterior support,
        // only when it reaches the platform (last layer 0).
        eligible[i] = pts.size() >= 2 && (!m_exterior || pts.back().layer == 0);
        points[i] = nodes[i]->point;
    }
    // makeLinks does nothing beyond its radius, so only the pairs the grid
    // hands out (in list order) need to be tried.
    std::vector<size_t> near;
    {
        // The query radius is one unit over the limit that makeLinks applies; makeLinks still
        // rejects anything beyond its own radius.
        const double radius = static_cast<double>(m_nearRadius) + 1.0;
        SupportPointGrid grid(points, radius);
        for (size_t k = 0; k < count; ++k) {
            if (!eligible[k])
                continue;
            grid.query(points[k], radius, near);
            // e > k tries each unordered pair once, from its lower index.
            for (size_t e : near)
                if (e > k && eligible[e])
                    makeLinks(pillars[k], pillars[e], out, *nodes[k], *nodes[e], m_nearRadius);
        }
    }
    // Pillars left alone get a second chance with a longer reach.
    const double radius = static_cast<double>(m_farRadius) + 1.0;
    // Only pillars still without a link search again. A partner may already have links, and a
    // pillar linked here is skipped when its own turn comes.
    SupportPointGrid grid(points, radius);
    for (size_t m = 0; m < count; ++m) {
        if (!eligible[m] || !nodes[m]->links.empty())
            continue;
        grid.query(points[m], radius, near);
        for (size_t b : near)
            if (b != m && eligible[b])
                makeLinks(pillars[m], pillars[b], out, *nodes[m], *nodes[b], m_farRadius);
    }
}

bool SupportLink::canMakeLinks(const std::vector<PathNodePtr>& pillars, const PathNodePtr& newPillar,
                               unsigned long index) const
{
    // Repeats the pair checks of makeFullLinks for a new pillar: index in range, at least two
    // points on both, the exterior rule on the existing pillar only, and a plan distance from
    // minDistance to farRadius.
    if (index >= pillars.size())
        return false;
    const PathNodePtr& pillar = pillars[index];
    if (pillar->points.size() < 2 || newPillar->points.size() < 2)
        return false;
    if (m_exterior && pillar->points.back().layer > 0)
        return false;
    const IntPoint P = second(pillar);
    const IntPoint N = second(newPillar);
    const double d = distance(P, N);
    if (d < m_minDistance || d > m_farRadius)
        return false;
    // No link may pass over another pillar standing close to the line.
    const IntPoint a(N.X - P.X, N.Y - P.Y);
    const double a2 = static_cast<double>(dot(a, a));
    for (size_t i = 0; i < pillars.size(); ++i) {
        if (i == index || pillars[i]->points.size() < 2)
            continue;
        const IntPoint Q = second(pillars[i]);
        const __int128 fromP = dot(a, IntPoint(Q.X - P.X, Q.Y - P.Y));
        const __int128 fromN = dot(a, IntPoint(Q.X - N.X, Q.Y - N.Y));
        // fromP > 0 and fromN < 0 put Q's projection strictly between P and N, and R is its foot.
        // Example: P (0,0), N (40000,0), Q (20000,400) and an 8000 post give R (20000,0), 400
        // units from Q and under the 6000 limit, so the link is refused.
        if (fromP > 0 && fromN < 0) {
            const IntPoint R = P + a * (static_cast<double>(fromP) / a2);
            if (distance(Q, R) < 0.75 * static_cast<double>(m_postDiameter))
                return false;
        }
    }
    return true;
}

void SupportLink::makeLinks(const PathNodePtr& a, const PathNodePtr& b, std::vector<PathNodePtr>& out,
                            SupportNode& nodeA, SupportNode& nodeB, float radius)
{
    const double d = distance(second(a), second(b));
    if (d < m_minDistance || d > radius)
        return;
    // A link climbs about as much as it spans (45 degrees), never less than minRise.
    const float slope = std::tan(m_angle);
    // Example: d = 30000 with 500-unit layers gives round(30000 × 1 / 500) = 60 layers, above
    // minRise 48. A 20000 span gives 40, which is raised to 48.
    const int rise =
        std::max(m_minRise, clampToInt(std::round(d * static_cast<double>(slope) / static_cast<double>(m_layerUnits))));
    int a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    if (!getZSection(a, b, rise, a1, a2, b1, b2))
        return;
    std::vector<int> za, zb;
    // The pillar with the narrower layer range is laid out first as lo1/hi1 of layoutNodeZ, and
    // the other pillar's list is fitted to it; on equal widths b goes first.
    if (a2 - a1 < b2 - b1)
        layoutNodeZ(a1, a2, b1, b2, rise, za, zb);
    else
        layoutNodeZ(b1, b2, a1, a2, rise, zb, za);
    if (!za.empty() && !zb.empty())
        linkNodeZList(a, b, za, zb, out, nodeA, nodeB);
}

// Finds each pillar's link range [lo, hi] in layers, rejects pairs that no link of this rise can
// join, and trims each range so its ends lie at most rise from the other's.
bool SupportLink::getZSection(const PathNodePtr& a, const PathNodePtr& b, int rise, int& a1, int& a2, int& b1,
                              int& b2) const
{
    auto range = [this](const PathNodePtr& p, int& lo, int& hi) {
        const auto& pts = p->points;
        const size_t n = pts.size();
        if (n < 2)
            return false;
        // Links stay above the bottom tip, or above the base or the Y junction.
        if (p->bottomEnd && pts.back().layer > 0)
            lo = pts[n - 2].layer + m_postLayers;
        else
            lo = pts.back().layer + m_footLayers;
        // hi stays postLayers below pts[1], leaving a post length under the top free.
        hi = pts[1].layer - m_postLayers;
        return true;
    };
    if (!range(a, a1, a2) || !range(b, b1, b2))
        return false;
    // The pair is refused when a's range starts more than rise above b's top, ends more than rise
    // below b's bottom, or when both ranges are empty.
    if (a1 > b2 + rise || (a1 >= a2 && b1 >= b2) || a2 < b1 - rise)
        return false;
    // Example: a [100, 400], b [250, 300], rise 60: a1 rises to 190 and a2 falls to 360.
    if (a1 < b1 - rise)
        a1 = b1 - rise;
    else if (b1 < a1 - rise)
        b1 = a1 - rise;
    if (a2 > b2 + rise)
        a2 = b2 + rise;
    else if (b2 > a2 + rise)
        b2 = a2 + rise;
    return true;
}

int SupportLink::getBestZ1(int lo1, int hi1, int lo2, int hi2, int rise) const
{
    // One link, its other end rise layers below or above: the mean of both
    // ranges moved into the admissible interval, the smaller move winning.
    struct Choice {
        bool exists = false;
        int z = 0;
        int shift = 0;
    };
    // Example: range 1 [200, 240], range 2 [250, 300], rise 60. With the partner 60 above, z may
    // lie in [200, 240] and the mean 870 / 4 = 217 needs no move; with it 60 below the interval
    // [310, 240] is empty, so 217 is returned. Equal moves pick the partner below, and when
    // neither works the middle of range 1 is returned.
    auto choose = [&](int other) {
        Choice c;
        const int lo = std::max(lo1, lo2 + other);
        const int hi = std::min(hi1, hi2 + other);
        if (lo > hi)
            return c;
        const int mid = (hi1 + lo1 + (lo2 + other) + (hi2 + other)) / 4;
        c.exists = true;
        c.z = std::max(lo, std::min(hi, mid));
        c.shift = std::abs(c.z - mid);
        return c;
    };
    const Choice lower = choose(-rise);
    const Choice upper = choose(rise);
    if (lower.exists && (!upper.exists || lower.shift < upper.shift))
        return lower.z;
    if (upper.exists)
        return upper.z;
    return (hi1 + lo1) / 2;
}

// z1 gets link layers spaced 2 × rise apart, so each z2 layer falls between two of them and the
// links zigzag. When range 1 is no wider than that spacing, a single layer comes from getBestZ1.
void SupportLink::layoutNodeZ(int lo1, int hi1, int lo2, int hi2, int rise, std::vector<int>& z1,
                              std::vector<int>& z2) const
{
    z1.clear();
    z2.clear();
    // A zero rise makes step 0; both uses of step are guarded, so no loop runs forever.
    const int step = 2 * rise;
    if (hi1 - lo1 > step && step > 0) {
        // Example: lo1 190, hi1 360, rise 60: step 120, and the leftover 170 % 120 = 50 is split
        // evenly, giving 215 and 335.
        for (int z = lo1 + ((hi1 - lo1) % step) / 2; z <= hi1; z += step) z1.push_back(z);
    } else {
        z1.push_back(getBestZ1(lo1, hi1, lo2, hi2, rise));
    }
    // z2 starts rise below the first z1 layer, or rise above it when that falls below lo2. When
    // that one is also past hi2, z2 stays empty and makeLinks lays no link.
    int z = z1.front() - rise;
    if (z < lo2) {
        z = z1.front() + rise;
        if (z > hi2)
            return;
    }
    z2.push_back(z);
    // At most one link layer more on the second pillar than on the first.
    while (step > 0 && z2.back() + step <= hi2 && z2.size() <= z1.size()) z2.push_back(z2.back() + step);
}

void SupportLink::linkNodeZList(const PathNodePtr& a, const PathNodePtr& b, const std::vector<int>& za,
                                const std::vector<int>& zb, std::vector<PathNodePtr>& out, SupportNode& nodeA,
                                SupportNode& nodeB)
{
    // Example: za [215, 335], zb [275, 395] give links b 275–a 215, a 335–b 275 and b 395–a 335.
    // The loop stops at the end of the shorter list.
    if (za.empty() || zb.empty())
        return;
    SupportLinkInfo infoA{&nodeB, {}};
    SupportLinkInfo infoB{&nodeA, {}};
    // Links zigzag between the two lists, the first from the node that
    // starts higher (a on a tie).
    const bool aLow = za.front() < zb.front();
    const PathNodePtr& low = aLow ? a : b;
    const PathNodePtr& high = aLow ? b : a;
    const std::vector<int>& zLow = aLow ? za : zb;
    const std::vector<int>& zHigh = aLow ? zb : za;
    SupportLinkInfo& infoLow = aLow ? infoA : infoB;
    SupportLinkInfo& infoHigh = aLow ? infoB : infoA;
    for (size_t j = 0;; ++j) {
        linkNodeZ(high, low, zHigh[j], zLow[j], out, infoHigh, infoLow);
        if (j + 1 < zLow.size())
            linkNodeZ(low, high, zLow[j + 1], zHigh[j], out, infoLow, infoHigh);
        if (!(j + 1 < za.size() && j + 1 < zb.size()))
            break;
    }
    // The pair is recorded on both nodes only when at least one link missed the model. Both
    // entries hold the same paths, so testing infoA is enough.
    if (!infoA.paths.empty()) {
        nodeA.links.push_back(std::move(infoA));
        nodeB.links.push_back(std::move(infoB));
    }
}

void SupportLink::linkNodeZ(const PathNodePtr& x, const PathNodePtr& y, int zx, int zy,
                            std::vector<PathNodePtr>& out, SupportLinkInfo& infoX, SupportLinkInfo& infoY)
{
    // The link runs from x's point at layer zx to y's point at zy and is dropped without notice
    // when it meets the model. The link and both pillars hold connections to each other.
    const IntPoint px = getPoint(x, zx);
    const IntPoint py = getPoint(y, zy);
    if (isIntersectModel(px, zx, py, zy))
        return;
    auto link = std::make_shared<PathNode>();
    link->points = {SupportPoint{px.X, px.Y, zx}, SupportPoint{py.X, py.Y, zy}};
    link->normal = zqmesh::Vector3::negativeUnitZ;
    link->topOnModel = false;
    link->bottomEnd = false;
    link->id = x->id;
    link->setSupportStructureType(SST_LINK);
    link->addConnection(x);
    link->addConnection(y);
    x->addConnection(link);
    y->addConnection(link);
    out.push_back(link);
    infoX.paths.push_back(link);
    infoY.paths.push_back(link);
}

// Plan position of a pillar at a layer, interpolated along its top-down points; layers at or below
// the last point return that point. Example: lo at layer 100 (0,0), hi at layer 200 (1000,0),
// layer 150 gives ratio 0.5 and (500,0). Equal layers return the upper point, and the last return
// is reached only by a one-point pillar.
IntPoint SupportLink::getPoint(const PathNodePtr& pillar, int layer)
{
    const auto& pts = pillar->points;
    if (pts.empty())
        return IntPoint(0, 0);
    if (pts.back().layer >= layer)
        return IntPoint(pts.back().X, pts.back().Y);
    for (size_t j = 1; j < pts.size(); ++j) {
        if (pts[j].layer > layer)
            continue;
        const SupportPoint& lo = pts[j];
        const SupportPoint& hi = pts[j - 1];
        if (hi.layer == lo.layer)
            return IntPoint(hi.X, hi.Y);
        const float ratio = static_cast<float>(layer - lo.layer) / static_cast<float>(hi.layer - lo.layer);
        const IntPoint base(lo.X, lo.Y);
        return base + (IntPoint(hi.X, hi.Y) - base) * static_cast<double>(ratio);
    }
    return IntPoint(pts.front().X, pts.front().Y);
}

bool SupportLink::isIntersectModel(const IntPoint& p1, int z1, const IntPoint& p2, int z2) const
{
    // Without slice data nothing is tested and every link is accepted.
    if (!m_sliceData)
        return false;
    const bool firstLow = z1 <= z2;
    const IntPoint start = firstLow ? p1 : p2;
    const IntPoint upper = firstLow ? p2 : p1;
    const int lower = firstLow ? z1 : z2;
    const int n = (firstLow ? z2 : z1) - lower;
    int id = -1;
    // The grown outlines are sampled once per layer: the link's whole
    // cylinder is tested against the model's surface as well.
    if (m_clearance && m_clearance->active()) {
        const SupportPoint a{p1.X, p1.Y, z1}, b{p2.X, p2.Y, z2};
        if (!m_clearance->postClear(m_clearance->at(a), m_clearance->at(b)))
            return true;
    }
    // A flat link is tested once. Otherwise the segment is walked from its lower end with its plan
    // point interpolated, n + 1 samples in all, e.g. 61 for a 60-layer link; any sample inside an
    // outline counts as a hit.
    if (n == 0)
        return m_sliceData->isPointInPolygon(start, lower, true, id);
    const IntPoint delta = upper - start;
    for (int i = 0; i <= n; ++i) {
        const float ratio = static_cast<float>(i) / static_cast<float>(n);
        if (m_sliceData->isPointInPolygon(start + delta * static_cast<double>(ratio), lower + i, true, id))
            return true;
    }
    return false;
}

void SupportLink::eraseRemovedDstNodes(std::vector<PathNodePtr>& out)
{
    // Every removal in this file clears a path's points; this sweep drops all such paths from out
    // and keeps the order of the rest.
    out.erase(std::remove_if(out.begin(), out.end(), [](const PathNodePtr& n) { return n->points.empty(); }),
              out.end());
}

void SupportLink::releaseConnections(const std::vector<PathNodePtr>& nodes)
{
    for (const PathNodePtr& n : nodes)
        if (n)
            n->clearConnection();
}

// ---- Thinning ----

void SupportLink::compact(SupportNode& node)
{
    // Drops the entries that eraseLink marked with a null partner; until then, indices into links
    // stay stable.
    auto& l = node.links;
    l.erase(std::remove_if(l.begin(), l.end(), [](const SupportLinkInfo& e) { return e.other == nullptr; }), l.end());
}

void SupportLink::eraseLink(SupportNode& node, int index)
{
    // The partner's matching entry is erased from its list at once. This node's entry keeps its
    // slot with a null partner, so callers looping over indices can go on until compact. The link
    // paths are emptied for eraseRemovedDstNodes, and an index out of range does nothing.
    if (index < 0 || static_cast<size_t>(index) >= node.links.size())
        return;
    SupportLinkInfo& entry = node.links[static_cast<size_t>(index)];
    if (entry.other) {
        auto& back = entry.other->links;
        for (auto it = back.begin(); it != back.end(); ++it)
            if (it->other == &node) {
                back.erase(it);
                break;
            }
    }
    for (const PathNodePtr& link : entry.paths) link->points.clear();
    entry.other = nullptr;
}

void SupportLink::reduceLinks(std::vector<SupportNodePtr>& nodes, std::vector<PathNodePtr>& out)
{
    // Thinning runs in three passes: near-parallel links on each node, then each node with three
    // or more links down to at most three, then links that short pillars do not need.
    for (SupportNodePtr& n : nodes) removeLappedLinks(*n);

    // Fewest entries first (list order on equal counts). Counts only fall
    // while nodes are reduced, so an ordered set re-keyed for the neighbours
    // of each reduced node always holds the current counts.
    std::unordered_map<const SupportNode*, size_t> indexOf;
    indexOf.reserve(nodes.size());
    std::vector<size_t> key(nodes.size());
    std::set<std::pair<size_t, size_t>> queue;
    for (size_t i = 0; i < nodes.size(); ++i) {
        indexOf[nodes[i].get()] = i;
        key[i] = nodes[i]->links.size();
        queue.insert({key[i], i});
    }
    std::vector<SupportNode*> neighbours;
    for (;;) {
        // The smallest count of three or more is picked. Nodes with two or fewer links stay in the
        // set but are never picked, and the loop ends when none has three. Example: with counts 5,
        // 3, 4 and 2, the node with 3 goes first and the others are re-keyed as their neighbours
        // lose links.
        auto it = queue.lower_bound({3, 0});
        if (it == queue.end())
            break;
        const size_t i = it->second;
        queue.erase(it);
        SupportNode& node = *nodes[i];
        neighbours.clear();
        // The partners are copied before reduceNodeLinks, because erasing empties the entries that
        // name them.
        for (const SupportLinkInfo& e : node.links) neighbours.push_back(e.other);
        reduceNodeLinks(node);
        node.reduced = true;
        for (SupportNode* other : neighbours) {
            auto found = indexOf.find(other);
            if (found == indexOf.end())
                continue;
            const size_t j = found->second;
            // A reduced neighbour is no longer in the set, and an unchanged count needs no
            // re-keying.
            if (nodes[j]->reduced || key[j] == nodes[j]->links.size())
                continue;
            queue.erase({key[j], j});
            key[j] = nodes[j]->links.size();
            queue.insert({key[j], j});
        }
    }

    for (SupportNodePtr& n : nodes) removeUnnecessaryLinks(*n);
    eraseRemovedDstNodes(out);
}

void SupportLink::removeLappedLinks(SupportNode& node)
{
    auto& l = node.links;
    if (l.size() < 2)
        return;
    for (size_t i = 0; i < l.size(); ++i) {
        for (size_t k = i + 1; k < l.size() && l[i].other; ++k) {
            if (!l[k].other)
                continue;
            const IntPoint e = l[i].other->point - node.point;
            const IntPoint g = l[k].other->point - node.point;
            const float le = static_cast<float>(std::sqrt(static_cast<double>(dot(e, e))));
            const float lg = static_cast<float>(std::sqrt(static_cast<double>(dot(g, g))));
            const float c = static_cast<float>(static_cast<int64_t>(dot(e, g))) / (le * lg);
            // Two links in nearly one direction: the longer one goes.
            if (c > 0.995f) {
                if (le < lg) {
                    eraseLink(node, static_cast<int>(k));
                } else {
                    eraseLink(node, static_cast<int>(i));
                    break;
                }
            }
        }
    }
    compact(node);
}

// Scores keeping links i and k together from five terms of at most 1 each: a wider angle between
// the partners, each partner's distance near halfSpace (1 there, falling by 1 per spread away),
// and each link's path count, full at 10. Scaled by 1e6 / 5 the best case is 1,000,000, below the
// smallest bonus of 10,000,000.
int SupportLink::calcLinkPairVal(SupportNode& node, int i, int k)
{
    const SupportLinkInfo& ei = node.links[static_cast<size_t>(i)];
    const SupportLinkInfo& ek = node.links[static_cast<size_t>(k)];
    const IntPoint e = ei.other->point - node.point;
    const IntPoint g = ek.other->point - node.point;
    const float di = static_cast<float>(std::sqrt(static_cast<double>(dot(e, e))));
    const float dk = static_cast<float>(std::sqrt(static_cast<double>(dot(g, g))));
    const float angle = angleBetween(e, g);
    int64_t bonus = 0;
    // Tall partners with few links are worth more than any score.
    for (const SupportNode* other : {ei.other, ek.other})
        if (other->links.size() <= 2 && other->height > m_shortHeight)
            bonus += 10000000 + (2 - static_cast<int64_t>(other->links.size())) * 1000000;
    const float ni = static_cast<float>(ei.paths.size());
    const float nk = static_cast<float>(ek.paths.size());
    const float v = std::pow(angle / kPi, 0.75f) + (1.0f - std::fabs(m_halfSpace - di) / m_spread) +
                    (1.0f - std::fabs(m_halfSpace - dk) / m_spread) + std::sqrt(std::min(1.0f, 0.1f * ni)) +
                    std::sqrt(std::min(1.0f, 0.1f * nk));
    return clampToInt(static_cast<double>(bonus) + static_cast<double>(clampToInt(v * 1000000.0f / 5.0f)));
}

// Scores t as a third link beside i and k: equal angles to both, a distance near halfSpace, and a
// large total angle from them. Example: i and k opposite, t square to both at halfSpace: 1 + 1 +
// 0.5 = 2.5, so 250,000,000.
int SupportLink::calcLinkPair3Val(SupportNode& node, int i, int k, int t)
{
    const IntPoint b = node.links[static_cast<size_t>(i)].other->point - node.point;
    const IntPoint c = node.links[static_cast<size_t>(k)].other->point - node.point;
    const IntPoint d = node.links[static_cast<size_t>(t)].other->point - node.point;
    const float alpha = angleBetween(b, d);
    const float beta = angleBetween(c, d);
    const float ld = static_cast<float>(std::sqrt(static_cast<double>(dot(d, d))));
    const float v = (1.0f - std::fabs(alpha - beta) / kPi) + (1.0f - std::fabs(m_halfSpace - ld) / m_spread) +
                    (alpha + beta) / (2.0f * kPi);
    return clampToInt(v * 100000000.0f);
}

int SupportLink::findHighValLink(SupportNode& node, int i, int k)
{
    int best = -1;
    int bestVal = 0;
    for (int t = 0; t < static_cast<int>(node.links.size()); ++t) {
        // Only partners with at most one link entry can be the third. The highest score wins, the
        // first on ties, and -1 means none, so reduceNodeLinks keeps just the pair.
        if (t == i || t == k || node.links[static_cast<size_t>(t)].other->links.size() > 1)
            continue;
        const int v = calcLinkPair3Val(node, i, k, t);
        if (best < 0 || v > bestVal) {
            best = t;
            bestVal = v;
        }
    }
    return best;
}

void SupportLink::reduceNodeLinks(SupportNode& node)
{
    // Keeps the best pair and the third link, if any, and erases the rest. All scores are taken
    // before any erasure, so the partner counts are those at entry.
    const int n = static_cast<int>(node.links.size());
    if (n <= 2)
        return;
    struct PairVal {
        int i, k, value;
    };
    std::vector<PairVal> pairs;
    for (int i = 0; i < n; ++i)
        for (int k = i + 1; k < n; ++k) pairs.push_back(PairVal{i, k, calcLinkPairVal(node, i, k)});
    // Equal values keep the earlier pair.
    std::stable_sort(pairs.begin(), pairs.end(), [](const PairVal& a, const PairVal& b) { return a.value > b.value; });
    const int bi = pairs.front().i;
    const int bk = pairs.front().k;
    const int t = findHighValLink(node, bi, bk);
    for (int j = 0; j < n; ++j)
        if (j != bi && j != bk && j != t)
            eraseLink(node, j);
    compact(node);
}

void SupportLink::removeUnnecessaryLinks(SupportNode& node)
{
    // Only short pillars (height below shortHeight) drop links here.
    if (node.height >= m_shortHeight || node.links.empty())
        return;
    for (size_t j = 0; j < node.links.size(); ++j) {
        SupportNode* r = node.links[j].other;
        if (!r)
            continue;
        if (r->height < m_shortHeight) {
            eraseLink(node, static_cast<int>(j));
            continue;
        }
        // Example: with shortHeight 80, a short pillar 35000 units from a tall one that also holds
        // a short pillar at 20000 loses its link, while the nearer one keeps its link. On equal
        // distances the first one found lets go.
        if (r->links.size() >= 2) {
            // Of the short pillars hanging on a tall one, the farthest lets go.
            const SupportNode* farthest = nullptr;
            double farDistance = 0.0;
            for (const SupportLinkInfo& e : r->links) {
                if (!e.other || e.other->height >= m_shortHeight)
                    continue;
                const double dd = distance(e.other->point, r->point);
                if (!farthest || dd > farDistance) {
                    farthest = e.other;
                    farDistance = dd;
                }
            }
            if (farthest == &node)
                eraseLink(node, static_cast<int>(j));
        }
    }
    compact(node);
}

} // namespace support

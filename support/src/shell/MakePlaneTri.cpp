/*
 * Triangulates the horizontal patch between two layers' interiors. The lower layer's contours go
 * in as they stand and the upper layer's reversed, all in one tessellation with nonzero winding.
 * vexSources ties each input vertex to its contour, its original index and that contour's
 * extra-point list, so vertices the tessellator creates where edges cross can be traced back to an
 * edge and stored as HollowPointInfo, letting the walls share them. makePlaneTri sizes the lists,
 * tessellates, rejects small patches, then records the created points. vertices and vexSources
 * must start empty together, since coordinates go to one and indices are counted in the other.
 */
#include "MakePlaneTri.h"

#include <cmath>

#include "PlaneTriProc.h"

namespace support {

namespace {

// GLU_TESS_WINDING_NONZERO: with the upper contours fed reversed, windings
// cancel where both interiors cover a point.
constexpr unsigned kWindingNonZero = 100131;

struct Xy {
    double x;
    double y;
};

Xy at(const std::vector<double>& v, int i)
{
    // Vertices are stored as x, y, z triples, so vertex i starts at offset 3i.
    return {v[3 * size_t(i)], v[3 * size_t(i) + 1]};
}

// Cosine of the angle between (a - p) and (b - p); NaN for a zero vector.
double cosAt(const Xy& p, const Xy& a, const Xy& b)
{
    const double ax = a.x - p.x, ay = a.y - p.y;
    const double bx = b.x - p.x, by = b.y - p.y;
    return (ax * bx + ay * by) / (std::sqrt(ax * ax + ay * ay) * std::sqrt(bx * bx + by * by));
}

} // namespace

bool MakePlaneTri::makePlaneTri(HollowLayer& lower, HollowLayer& upper, std::vector<double>& vertices,
                                std::vector<int>& tris, double threshold)
{
    // The lists must be sized now and not resized until processNewVexs ends, because vexSources
    // keeps pointers into them.
    initNewPointData(lower);
    initNewPointData(upper);
    makeTri(lower, upper, vertices, tris);
    // A rejected patch returns before any created point is recorded, though vertices and tris are
    // already filled.
    if (threshold > PlaneTriProc::getMaxSurfaceArea(tris, vertices))
        return false;
    processNewVexs(vertices);
    return true;
}

void MakePlaneTri::initNewPointData(HollowLayer& layer)
{
    for (HollowPart& part : layer.parts) {
        part.upperPoints.resize(part.interiors.size());
        part.lowerPoints.resize(part.interiors.size());
        for (size_t k = 0; k < part.interiors.size(); ++k) {
            part.upperPoints[k].resize(part.interiors[k].polys.size());
            part.lowerPoints[k].resize(part.interiors[k].polys.size());
        }
    }
}

void MakePlaneTri::makeTri(HollowLayer& lower, HollowLayer& upper, std::vector<double>& vertices,
                           std::vector<int>& tris)
{
    std::vector<int> contourEnds;
    auto feed = [&](HollowLayer& layer, bool reversed) {
        for (HollowPart& part : layer.parts) {
            // The lower layer's patch lies on its top, so its points go to upperPoints; the upper
            // layer's go to lowerPoints.
            HollowPointLists& lists = reversed ? part.lowerPoints : part.upperPoints;
            for (size_t k = 0; k < part.interiors.size(); ++k) {
                const ClipperLib::Paths& polys = part.interiors[k].polys;
                for (size_t c = 0; c < polys.size(); ++c) {
                    const ClipperLib::Path& contour = polys[c];
                    const int count = static_cast<int>(contour.size());
                    for (int t = 0; t < count; ++t) {
                        // The stored index j is the vertex's position in the unreversed contour,
                        // so edge indices later match the contour itself.
                        const int j = reversed ? count - 1 - t : t;
                        vertices.insert(vertices.end(),
                                        {static_cast<double>(contour[j].X), static_cast<double>(contour[j].Y), 0.0});
                        vexSources.push_back({&contour, &lists[k][c], j});
                    }
                    // Contour ends are cumulative vertex counts: contours of 4 and 3 vertices give
                    // 4 and 7.
                    contourEnds.push_back(static_cast<int>(vexSources.size()));
                }
            }
        }
    };
    feed(lower, false);
    feed(upper, true);

    const size_t inputCount = vexSources.size();
    // With no contours, tris and vertices stay as they were.
    if (inputCount == 0)
        return;
    zqmesh::GluPoly2Tri tess(kWindingNonZero);
    // An error of the tessellator leaves its triangles so far; a crack that
    // follows is caught when the whole shell is checked.
    tess.getIndex(vertices.data(), inputCount, contourEnds, newVexInfos, tris);
    // Created vertices follow the inputs, so vertex m + i is newVexInfos[i], the numbering
    // getEndVexIdxs relies on.
    for (const zqmesh::p2t_vex_info_t& v : newVexInfos)
        vertices.insert(vertices.end(), {v.pos[0], v.pos[1], v.pos[2]});
}

void MakePlaneTri::processNewVexs(const std::vector<double>& vertices)
{
    const int total = static_cast<int>(vertices.size() / 3);
    auto valid = [total](int i) { return i >= 0 && i < total; };
    for (const zqmesh::p2t_vex_info_t& p : newVexInfos) {
        bool usable = true;
        // All four source indices must name existing vertices before any position is read.
        for (int i = 0; i < 4; ++i) usable = usable && valid(p.index[i]);
        if (!usable)
            continue;
        const Xy s[4] = {at(vertices, p.index[0]), at(vertices, p.index[1]), at(vertices, p.index[2]),
                         at(vertices, p.index[3])};
        // Vertices merged at one position, not a crossing.
        if ((s[0].x == s[1].x && s[0].y == s[1].y) || (s[2].x == s[3].x && s[2].y == s[3].y))
            continue;
        // A crossing joins two edges, given by indices 0–1 and 2–3; the point is recorded on each,
        // so both contours get it.
        for (int pair = 0; pair < 2; ++pair) {
            int a = p.index[2 * pair];
            int b = p.index[2 * pair + 1];
            double wa = p.weight[2 * pair];
            double wb = p.weight[2 * pair + 1];
            if (preProcessVexInfo(vertices, p, a, b, wa, wb))
                pushNewPointInfo(p, a, b, wa, wb);
        }
    }
}

bool MakePlaneTri::preProcessVexInfo(const std::vector<double>& vertices, const zqmesh::p2t_vex_info_t& p, int& a,
                                     int& b, double& wa, double& wb) const
{
    const int m = static_cast<int>(vexSources.size());
    auto neighbours = [this](int u, int v) {
        const VexSource& su = vexSources[size_t(u)];
        const VexSource& sv = vexSources[size_t(v)];
        if (su.contour != sv.contour)
            return false;
        const int lo = std::min(su.index, sv.index);
        const int hi = std::max(su.index, sv.index);
        const int last = static_cast<int>(su.contour->size()) - 1;
        return lo + 1 == hi || (lo == 0 && hi == last && last > 0);
    };
    // Two original vertices form an edge only if they are neighbours on one contour, counting the
    // closing pair of vertex 0 and the last vertex; last > 0 excludes a one-vertex contour.
    if (a < m && b < m)
        return neighbours(a, b);

    std::set<int> endsA;
    std::set<int> endsB;
    {
        // Seeding `seen` with the opposite end keeps the walk from crossing to the other side of
        // the edge.
        std::set<int> seen{b};
        getEndVexIdxs(a, endsA, seen);
    }
    {
        std::set<int> seen{a};
        getEndVexIdxs(b, endsB, seen);
    }
    // An empty endsB leaves best at 0 in the loop below and so also returns false.
    if (endsA.empty())
        return false;

    const Xy pos{p.pos[0], p.pos[1]};
    const Xy pa = at(vertices, a);
    const Xy pb = at(vertices, b);
    double best = 0.0;
    int bestU = -1;
    int bestV = -1;
    for (int u : endsA)
        for (int v : endsB) {
            if (!neighbours(u, v))
                continue;
            // Each cosine nears 1 when the original vertex lies in the same direction from the
            // point as the created end it stands for; two deviations of about 18° give roughly
            // 0.95 × 0.95, just over the 0.9 limit.
            const double score = cosAt(pos, pa, at(vertices, u)) * cosAt(pos, pb, at(vertices, v));
            if (score > best) {
                best = score;
                bestU = u;
                bestV = v;
            }
        }
    if (!(best > 0.9))
        return false;
    const Xy pu = at(vertices, bestU);
    const Xy pv = at(vertices, bestV);
    a = bestU;
    b = bestV;
    // Each weight is the distance to the opposite end, so the nearer vertex weighs more: with u at
    // 0, v at 10 and the point at 2, wa = 8 and wb = 2.
    wa = std::hypot(pv.x - pos.x, pv.y - pos.y);
    wb = std::hypot(pu.x - pos.x, pu.y - pos.y);
    return true;
}

void MakePlaneTri::pushNewPointInfo(const zqmesh::p2t_vex_info_t& p, int a, int b, double wa, double wb)
{
    // A zero weight means the point sits on one end vertex, which the contour already has.
    if (wa == 0.0 || wb == 0.0)
        return;
    const VexSource& sa = vexSources[size_t(a)];
    const VexSource& sb = vexSources[size_t(b)];
    const bool aIsHi = sa.index > sb.index;
    const VexSource& hi = aIsHi ? sa : sb;
    const VexSource& lo = aIsHi ? sb : sa;
    const double wHi = aIsHi ? wa : wb;
    const double wLo = aIsHi ? wb : wa;
    HollowPointInfo info;
    info.x = p.pos[0];
    info.y = p.pos[1];
    info.distance2 = 0.0;
    // Edge i runs into vertex i, so the ratio is the share of the edge from lo to the point; with
    // lo = 2, hi = 3 and the point a quarter of the way along, edgeIndex is 3 and ratio 0.25.
    if (lo.index != 0 || hi.index == 1) {
        info.edgeIndex = hi.index;
        info.ratio = wHi / (wa + wb);
    } else {
        // The closing edge, from the last vertex (hi) to vertex 0 (lo).
        info.edgeIndex = 0;
        info.ratio = wLo / (wa + wb);
    }
    // Both ends lie on one contour, so lo's list is that contour's list.
    lo.points->push_back(info);
}

void MakePlaneTri::getEndVexIdxs(int v, std::set<int>& ends, std::set<int>& visited) const
{
    // Chains of created vertices can be long; walk them without recursion.
    const int m = static_cast<int>(vexSources.size());
    const int total = m + static_cast<int>(newVexInfos.size());
    std::vector<int> stack{v};
    visited.insert(v);
    while (!stack.empty()) {
        const int w = stack.back();
        stack.pop_back();
        // Indices outside the input and created vertices are skipped.
        if (w < 0 || w >= total)
            continue;
        // Original vertices end the walk; created ones expand into the vertices they were made
        // from.
        if (w < m) {
            ends.insert(w);
            continue;
        }
        const zqmesh::p2t_vex_info_t& info = newVexInfos[size_t(w - m)];
        for (int pair = 1; pair >= 0; --pair) {
            const int i0 = info.index[2 * pair];
            const int i1 = info.index[2 * pair + 1];
            if (i0 == i1)
                continue;
            for (int i : {i1, i0})
                if (visited.insert(i).second)
                    stack.push_back(i);
        }
    }
}

} // namespace support

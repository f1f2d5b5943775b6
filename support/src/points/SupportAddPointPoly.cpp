/*
 * Lays out support points over overhang regions and along thin overhang lines, in integer units,
 * with m_s as the base spacing. addWidePolysPoints peels a region inward one spacing per round. In
 * each round, splitThinPolys sorts what is left into wide, medium and thin parts,
 * getSupportLayoutPaths turns them into shrunken rings and medial-axis centre lines, and
 * SupportAddPointPath walks each path. addThinPolysPoints walks lines in the given order and trims
 * later lines away from the band around each earlier one. Both record counts and used paths in a
 * support_add_info_t.
 */
#include "SupportAddPointPoly.h"

#include <cmath>

#include "BoostGeo.h"
#include "MedialAxis.h"
#include "SupportAddPointPath.h"
#include "SupportPolygon.h"

namespace support {

using ClipperLib::Path;
using ClipperLib::Paths;

namespace {

constexpr float kStraight = 179.9f;

// Contours shrunk by d, each closed by repeating its first point.
Paths closedRings(const Paths& polygons, int d)
{
    Paths rings;
    Polygon::offset(polygons, -d, rings);
    for (Path& r : rings)
        if (!r.empty())
            r.push_back(r.front());
    return rings;
}

} // namespace

void SupportAddPointPoly::initVals(const SupportParam& param, int a, int b)
{
    m_a = a;
    m_b = b;
    // param.space times 10000, rounded to the nearest integer, e.g. 3.6 gives 36000.
    m_s = static_cast<int32_t>(std::llround(static_cast<double>(param.space) * 10000.0));
}

// Line fields are always cleared and area fields only when all is set, which lets line placement
// be redone while the area results stand.
void SupportAddPointPoly::resetSupportAddInfo(support_add_info_t& info, bool all)
{
    if (all) {
        info.areaPoints = 0;
        info.areaPaths.clear();
    }
    info.linePoints = 0;
    info.linePaths.clear();
}

void SupportAddPointPoly::splitThinPolys(const Paths& w, int s, Paths& wide, Paths& medium, Paths& thin) const
{
    // With s = 36000, wide is what offset2AndOptimize keeps at 30240 (0.84·s). Medium is the rest,
    // minus pieces under s² in area, filtered at 18000.
    Polygon::offset2AndOptimize(w, static_cast<int>(0.84 * s), wide, m_a, m_b);
    if (!wide.empty()) {
        Polygon::difference(w, wide, medium);
        Polygon::removeTinyPolygon(medium, static_cast<int64_t>(s) * s);
    } else {
        medium = w;
    }
    Polygon::offset2AndOptimize(medium, static_cast<int>(0.5 * s), medium, m_a, m_b);
    // When neither wide nor medium survives, the whole input is thin.
    if (wide.empty() && medium.empty()) {
        thin = w;
        return;
    }
    // Thin excludes a 0.1·s band around wide and medium as well as the parts themselves, and
    // leftovers under m_a² in area are dropped.
    const int grow = static_cast<int>(0.1 * s);
    Paths wideGrown, mediumGrown;
    Polygon::offset(wide, grow, wideGrown);
    Polygon::optimizePolygons(wideGrown, m_a, m_b, kStraight);
    Polygon::offset(medium, grow, mediumGrown);
    Polygon::optimizePolygons(mediumGrown, m_a, m_b, kStraight);
    Polygon::difference(w, wideGrown, thin);
    Polygon::difference(thin, mediumGrown, thin);
    Polygon::removeTinyPolygon(thin, static_cast<int64_t>(m_a) * m_a);
    Polygon::offset2AndOptimize(thin, static_cast<int>(0.5 * m_a), thin, m_a, m_b);
}

void SupportAddPointPoly::getSupportLayoutPaths(const Paths& w, int s, Paths& rings, Paths& innerRings,
                                                Paths& centreLines) const
{
    Paths wide, medium, thin;
    splitThinPolys(w, s, wide, medium, thin);
    // Rings sit 0.5·s inside the wide parts and 0.35·s inside the medium ones; each connected
    // piece of thin gets its own medial axis.
    rings = closedRings(wide, static_cast<int>(0.5 * s));
    innerRings = closedRings(medium, static_cast<int>(0.35 * s));
    centreLines.clear();
    std::vector<Paths> parts;
    Polygon::split(thin, parts);
    for (const Paths& part : parts) {
        MedialAxis axis;
        Paths lines;
        axis.construct(part, static_cast<int>(0.5 * s), lines);
        centreLines.insert(centreLines.end(), lines.begin(), lines.end());
    }
}

int SupportAddPointPoly::addWidePolysPoints(const Paths& polygons, support_add_info_t& info,
                                            std::vector<SupportPath>& out) const
{
    // Remembered so that only the points placed by this call get the downward normal set below.
    const size_t first = out.size();
    int total = 0;
    Paths w = polygons;
    // Since w shrinks by s each round, rings lie about 0.5·s, 1.5·s, 2.5·s and so on inside the
    // boundary, and the medium and thin parts of each shrunken w get their own paths. The loop
    // ends when no wide ring is found or w is empty.
    while (!w.empty()) {
        Paths r1, r2, r3;
        getSupportLayoutPaths(w, m_s, r1, r2, r3);
        for (const Path& p : r1) {
            total += SupportAddPointPath::addPathPoints(p, m_s, m_b, out);
            info.areaPaths.push_back(p);
        }
        for (const Path& p : r2) {
            // Medium rings are walked at 1.1·s, a little sparser than the rest.
            total += SupportAddPointPath::addPathPoints(p, static_cast<int>(1.1 * m_s), m_b, out);
            info.areaPaths.push_back(p);
        }
        for (const Path& p : r3) {
            total += SupportAddPointPath::addPathPoints(p, m_s, m_b, out);
            info.areaPaths.push_back(p);
        }
        // A spacing of zero or less would never shrink w, so it also ends the loop.
        if (r1.empty() || m_s <= 0)
            break;
        Polygon::offset(w, -m_s, w);
        Polygon::optimizePolygons(w, m_a, m_b, kStraight);
    }
    for (size_t i = first; i < out.size(); ++i) out[i].normal = zqmesh::Vector3(0, 0, -1);
    info.areaPoints += total;
    return total;
}

int SupportAddPointPoly::addThinPolysPoints(const Paths& lines, support_add_info_t& info,
                                            std::vector<SupportPath>& out, float spaceRatio) const
{
    // spaceRatio scales the spacing and the trimming band together, e.g. ratio 1.6 with m_s =
    // 36000 gives spacing 57600 and band 43200.
    const int s2 = static_cast<int>(static_cast<float>(m_s) * spaceRatio);
    const int band = static_cast<int>(0.75 * s2);
    Paths work = lines;
    int count = 0;
    // The size is re-read on each iteration, so pieces appended below are placed in later
    // iterations.
    for (size_t j = 0; j < work.size(); ++j) {
        if (work[j].empty())
            continue;
        count += SupportAddPointPath::addPathPoints(work[j], s2, m_b, out);
        Paths cover;
        Polygon::offset(work[j], false, band, cover);
        Polygon::optimizePolygons(cover, m_a, m_b, kStraight);
        const size_t present = work.size();
        // Only lines present before this step are trimmed, because pieces appended during it
        // already lie outside this band. A line wholly inside the band is emptied and skipped
        // later. Its first leftover piece takes its slot and the others go to the end, so the
        // order decides which lines keep points.
        for (size_t k = j + 1; k < present; ++k) {
            if (work[k].empty())
                continue;
            Paths pieces;
            BoostGeo::diffLinestrPolys(work[k], cover, pieces);
            if (pieces.empty()) {
                work[k].clear();
                continue;
            }
            work[k] = pieces[0];
            for (size_t p = 1; p < pieces.size(); ++p) work.push_back(pieces[p]);
        }
        info.linePaths.push_back(work[j]);
    }
    // Assigned, not added, because one call is one pass over the lines; the line paths still
    // accumulate until resetSupportAddInfo clears them.
    info.linePoints = count;
    return count;
}

float SupportAddPointPoly::estimateSpaceRatio(const support_add_info_t& info, float ratio, float& lower, float& upper,
                                              int n)
{
    const int c = info.areaPoints + info.linePoints;
    // With too many points, the current ratio becomes the lower bound and the spacing is scaled by
    // c / n. With too few, the ratio goes halfway back towards lower. An exact hit keeps the
    // ratio.
    if (c > n) {
        lower = ratio;
        upper = static_cast<float>(c) * ratio / static_cast<float>(n);
        return upper;
    }
    if (c < n)
        return (ratio + lower) * 0.5f;
    return ratio;
}

} // namespace support

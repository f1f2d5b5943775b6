/*
 * Applies the clearance rules to single pieces by turning path points into millimetre positions
 * and handing discs, segments and columns to the model obstacles. Each check passes when no
 * obstacles were taken, which happens when the slices are null or the layer height is not a
 * positive finite number.
 */
#include "PillarClearance.h"

#include <algorithm>
#include <cmath>

#include "ModelSliceData.h"

namespace support {

PillarClearance::PillarClearance(const ModelSliceData* slices, const SupportParam& param)
    : m_h(param.layerHeight), m_post(param.structure.postSize * 0.5), m_tip(param.structure.tipSize * 0.5),
      m_base(param.structure.baseSize * 0.5)
{
    if (slices && m_h > 0 && std::isfinite(m_h))
        m_obstacles = slices->obstacles();
}

PillarClearance::Point PillarClearance::at(const SupportPoint& p, double offset) const
{
    // Path coordinates are in 0.0001 mm, and the height is clamped to the platform. For example,
    // layer 10 with offset 0.5 and h 0.05 gives z = 0.525.
    return {double(p.X) / 10000.0, double(p.Y) / 10000.0, std::max(0.0, (p.layer + offset) * m_h)};
}

double PillarClearance::contactLength(double tipRadius, double postRadius, double length, double layerHeight)
{
    // A ball of the cone's radius at distance u from the contact reaches
    // tipRadius + flare u - (u - sink) into a flat surface under it.
    const double flare = length > 0 ? std::fabs(postRadius - tipRadius) / length : 1.0;
    // A cone this steep, or one of zero length, is contact zone along its whole length.
    if (flare >= 0.95)
        return length;
    // For example, radii 0.2 and 0.5 over length 3 with h 0.05 give a flare of 0.1 and a zone of
    // 0.3 / 0.9 = 0.333.
    return std::min(length, (tipRadius + 2.0 * layerHeight) / (1.0 - flare));
}

bool PillarClearance::coneClear(const Point& contact, const Point& wide, bool level) const
{
    if (!m_obstacles)
        return true;
    const double dx = wide.x - contact.x, dy = wide.y - contact.y, dz = wide.z - contact.z;
    const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (len <= 0)
        return true;
    // f is the share of the axis that lies in the contact zone. Only the rest is tested, from a
    // disc at that point with the interpolated radius to the wide end, and nothing is tested when
    // f reaches 1.
    const double f = contactLength(m_tip, m_post, len, m_h) / len;
    const Point axis{dx / len, dy / len, dz / len};
    const Point normal = level ? Point{0, 0, 1} : axis;
    ModelObstacles::Disc from{
        {contact.x + dx * f, contact.y + dy * f, contact.z + dz * f}, normal, m_tip + (m_post - m_tip) * f};
    ModelObstacles::Disc to{wide, normal, m_post};
    if (f < 1 && !m_obstacles->solidClear(from, to, kMargin))
        return false;
    // The joint at the bend between a leaning tip and its post.
    const bool leaning = !level && std::hypot(axis.x, axis.y) > 1e-3;
    // The wide end must lie outside the models and at least a post radius plus the margin away
    // from them.
    return !leaning || (m_obstacles->distance(wide, m_post + 2 * kMargin) >= m_post + kMargin &&
                        !m_obstacles->inside(wide));
}

bool PillarClearance::postClear(const Point& a, const Point& b) const
{
    return !m_obstacles || m_obstacles->piecesClear(a, m_post, b, m_post, 0.0, 1.0, kMargin);
}

bool PillarClearance::baseClear(const Point& top) const
{
    if (!m_obstacles)
        return true;
    return m_obstacles->solidClear(ModelObstacles::Disc{top, {0, 0, 1}, m_post},
                                   ModelObstacles::Disc{{top.x, top.y, 0.0}, {0, 0, 1}, m_base}, kMargin);
}

bool PillarClearance::columnHit(const Point& top, Point& hit) const
{
    return m_obstacles && m_obstacles->columnHit(top.x, top.y, m_post + kMargin, top.z, hit);
}

} // namespace support

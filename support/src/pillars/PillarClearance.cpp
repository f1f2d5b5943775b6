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
    return {double(p.X) / 10000.0, double(p.Y) / 10000.0, std::max(0.0, (p.layer + offset) * m_h)};
}

double PillarClearance::contactLength(double tipRadius, double postRadius, double length, double layerHeight)
{
    // A ball of the cone's radius at distance u from the contact reaches
    // tipRadius + flare u - (u - sink) into a flat surface under it.
    const double flare = length > 0 ? std::fabs(postRadius - tipRadius) / length : 1.0;
    if (flare >= 0.95)
        return length;
    return std::min(length, (tipRadius + 2.0 * layerHeight) / (1.0 - flare));
}

bool PillarClearance::coneClear(const Point& contact, const Point& wide) const
{
    if (!m_obstacles)
        return true;
    const double dx = wide.x - contact.x, dy = wide.y - contact.y, dz = wide.z - contact.z;
    const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (len <= 0)
        return true;
    const double from = contactLength(m_tip, m_post, len, m_h) / len;
    return m_obstacles->piecesClear(contact, m_tip, wide, m_post, from, 1.0, kMargin);
}

bool PillarClearance::postClear(const Point& a, const Point& b) const
{
    return !m_obstacles || m_obstacles->piecesClear(a, m_post, b, m_post, 0.0, 1.0, kMargin);
}

bool PillarClearance::baseClear(const Point& top) const
{
    if (!m_obstacles)
        return true;
    const Point bottom{top.x, top.y, 0.0};
    return m_obstacles->piecesClear(top, m_post, bottom, m_base, 0.0, 1.0, kMargin);
}

bool PillarClearance::columnHit(const Point& top, Point& hit) const
{
    return m_obstacles && m_obstacles->columnHit(top.x, top.y, m_post + kMargin, top.z, hit);
}

} // namespace support

#pragma once

#include <list>
#include <vector>

#include "SupportAddPointPoly.h"
#include "SupportPartGraph.h"

namespace support {

// The support points of one node's overhangs: areas always, thin lines only
// when the demanded count is not reached, with the spacing along the lines
// fitted to bring the total close to the demand.
class SupportAddPointOverhang {
public:
    void initVals(const SupportParam& param, int a, int b);

    // Returns the number of points placed; `covered` gets the rings and lines used.
    int addPoints(const std::list<part_overhang_t>& overhangs, int n, ClipperLib::Paths& covered,
                  std::vector<SupportPath>& out);
    void iterativeAddPoints(const ClipperLib::Paths& lines, int n, support_add_info_t& info,
                            std::vector<SupportPath>& out);
    // By the centroid's x or y, whichever way the lines spread more; the
    // direction alternates from call to call.
    void sortByCentorid(const ClipperLib::Paths& lines, ClipperLib::Paths& sorted);

    const SupportAddPointPoly& polyPlacer() const { return m_poly; }

private:
    int32_t m_a = 250;
    int32_t m_b = 50;
    bool m_ascending = false;
    SupportAddPointPoly m_poly;
    support_add_info_t m_info;
};

} // namespace support

/*
 * Converts millimetres to a SupportPoint's integer units and unlinks one node from another's
 * connection list.
 */
#include "PathNode.h"

#include <algorithm>
#include <cmath>

namespace support {

int64_t toPointUnits(float mm)
{
    const double v = std::round(static_cast<double>(mm) * 10000.0);
    const double limit = 4.0e15;
    if (!(v == v))
        return 0;
    return static_cast<int64_t>(std::max(-limit, std::min(limit, v)));
}

void PathNode::removeConnection(const PathNodePtr& node)
{
    // Erases only the first match, so a node added twice stays linked once.
    auto it = std::find(m_connections.begin(), m_connections.end(), node);
    if (it != m_connections.end())
        m_connections.erase(it);
}

} // namespace support

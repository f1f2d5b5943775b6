#include "PathNode.h"

#include <algorithm>

namespace support {

void PathNode::removeConnection(const PathNodePtr& node)
{
    auto it = std::find(m_connections.begin(), m_connections.end(), node);
    if (it != m_connections.end())
        m_connections.erase(it);
}

} // namespace support

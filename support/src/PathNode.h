#pragma once

// Records that pass between the stages of support generation. x and y are
// integers in 0.0001 mm, heights are layer indices.

#include <cstdint>
#include <memory>
#include <vector>

#include "SupportRecords.h"
#include "Vector3.h"

namespace support {

struct SupportPoint {
    int64_t X = 0;
    int64_t Y = 0;
    int32_t layer = 0;

    bool operator==(const SupportPoint& o) const { return X == o.X && Y == o.Y && layer == o.layer; }
    bool operator!=(const SupportPoint& o) const { return !(*this == o); }
};

// Millimetres to the 0.0001 mm of a SupportPoint, rounded; clamped far outside
// any build volume so that hostile records stay defined (not a number: 0).
int64_t toPointUnits(float mm);

// One support being built, top point first.
struct SupportPath {
    std::vector<SupportPoint> points;
    zqmesh::Vector3 normal;  // world surface normal at the top point; zero until filled
    bool topOnModel = true;
    bool bottomEnd = false;  // tip on the model above layer 0, base on the platform at layer 0
    int32_t id = -1;         // model index; -1 for a support placed by hand
};

class PathNode;
using PathNodePtr = std::shared_ptr<PathNode>;

class PathNode : public SupportPath {
public:
    PathNode() = default;
    explicit PathNode(const SupportPath& path) : SupportPath(path) {}

    void setSupportStructureType(SupportStructureType type) { m_type = type; }
    SupportStructureType supportStructureType() const { return m_type; }

    // A pillar lists its cross links, a cross link its two pillars. The two
    // directions make a reference cycle: whoever links nodes clears the
    // connections when it drops them.
    const std::vector<PathNodePtr>& connections() const { return m_connections; }
    void addConnection(const PathNodePtr& node) { m_connections.push_back(node); }
    void removeConnection(const PathNodePtr& node);
    void clearConnection() { m_connections.clear(); }

private:
    SupportStructureType m_type = SST_PILLAR;
    std::vector<PathNodePtr> m_connections;
};

} // namespace support

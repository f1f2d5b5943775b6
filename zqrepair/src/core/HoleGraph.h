#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "RepairRecords.h"

namespace zqrepair {

struct HoleGraphNode {
    int32_t vertexId = -1;
    EdgeNode* edges = nullptr;
};

// Undirected graph of the boundary edges: nodes are their end vertices,
// every edge is stored once in the list of each end. Lives for one call of
// hole detection.
class HoleGraph {
public:
    explicit HoleGraph(int32_t capacity);
    HoleGraph(const HoleGraph&) = delete;
    HoleGraph& operator=(const HoleGraph&) = delete;

    void addNode(Vertex* vertex);
    bool addEdge(int32_t a, int32_t b, uint32_t edgeId, int32_t weight);
    bool removeEdge(int32_t i, int32_t k);
    // Closes three-edge loops (and open V shapes); true when one was found.
    bool findTriangleLoops(std::vector<std::vector<uint32_t>>& loops);
    void findLoops(std::vector<std::vector<uint32_t>>& loops);
    bool findLoopFrom(int32_t start, int32_t current, std::vector<EdgeNode*>& path);

    int32_t nodeCount() const { return m_nodeCount; }
    int32_t capacity() const { return m_capacity; }
    const HoleGraphNode& node(int32_t i) const { return m_nodes.at(static_cast<size_t>(i)); }
    int32_t nodeOf(int32_t vertexId) const;
    static size_t listSize(const EdgeNode* head);

private:
    EdgeNode* reverseOf(const EdgeNode* r) const;

    std::vector<HoleGraphNode> m_nodes;
    int32_t m_nodeCount = 0;
    int32_t m_capacity = 0;
    std::vector<uint8_t> m_marks;
    // Node lookup by vertex id; numbering and list order are those of the
    // linear search it replaces.
    std::unordered_map<int32_t, int32_t> m_nodeOfVertex;
    std::deque<EdgeNode> m_records;
};

} // namespace zqrepair

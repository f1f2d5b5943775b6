#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <boost/polygon/polygon.hpp>
#include <boost/polygon/voronoi.hpp>

#include "clipper.hpp"

namespace support {

// Centre lines of one thin part (outer boundary first, then holes) from the
// Voronoi diagram of its edges: the inside edges become a tree whose end fans
// are straightened and whose short side branches are pruned.
class MedialAxis {
public:
    struct GraphNode {
        int vertex = -1; // index of the Voronoi vertex
        GraphNode* parent = nullptr;
        std::vector<GraphNode*> children;
    };
    struct StackInfo {
        GraphNode* node = nullptr;
        int parent = -1;             // index of the parent's entry in the walk's stack
        std::vector<double> lengths; // one per child already processed
    };

    MedialAxis();
    ~MedialAxis();
    MedialAxis(const MedialAxis&) = delete;
    MedialAxis& operator=(const MedialAxis&) = delete;

    // Clears `out` and appends the centre lines as open polylines; side
    // branches shorter than pruneLength are dropped.
    void construct(const ClipperLib::Paths& part, int pruneLength, ClipperLib::Paths& out);

private:
    void makeVoronoi(const ClipperLib::Paths& part);
    void markOutside();
    void flood(const boost::polygon::voronoi_vertex<double>* start, int colour);
    void markInside(unsigned long outerSegments);
    bool makeGraph();
    void mergeLeafs();
    void mergeLeaf(GraphNode* node);
    void mergeStarLeaf();
    void mergeHeadLeaf(GraphNode* node);
    void pruneGraph(double length);
    double pruneNode(StackInfo& entry, double length);
    void buildPath(ClipperLib::Paths& out) const;
    void clear();

    double x(const GraphNode* n) const { return m_x[static_cast<size_t>(n->vertex)]; }
    double y(const GraphNode* n) const { return m_y[static_cast<size_t>(n->vertex)]; }
    int degree(const GraphNode* n) const { return m_degree[static_cast<size_t>(n->vertex)]; }

    using Diagram = boost::polygon::voronoi_diagram<double>;
    std::unique_ptr<Diagram> m_diagram;
    int m_insideEdges = 0;
    unsigned long m_outerSegments = 0; // sites of the outer boundary come first
    std::vector<GraphNode> m_nodes;
    // Vertex positions and degrees, kept beside the diagram so the tidying can move them.
    std::vector<double> m_x;
    std::vector<double> m_y;
    std::vector<int> m_degree;
    std::vector<int> m_edgeColour; // per edge: 0 unclassified, 1 inside, 2 outside, 3 in the tree
};

} // namespace support

#pragma once

#include <array>
#include <deque>
#include <unordered_map>
#include <vector>

#include "CutRecords.h"
#include "Mesh.h"

namespace graph {

// Second stage of a plane cut: links the cut segments into closed polygons,
// first by walking across neighbouring triangles, then by chaining the open
// paths whose ends meet (same point, then within 0.001 mm, then within
// 0.1 mm), and gives the polygons 2D coordinates in the cut plane.
class Seg2Poly {
public:
    // A path: segment indices in walking order.
    using Path = std::vector<int>;
    // A chain entry: a path and whether it is walked backwards.
    struct ChainLink {
        int path;
        bool reversed;
    };

    // True when every cut loop closed into a polygon; false when some path
    // stayed open (that part of the cut gets no cap).
    bool genPolys(const zqmesh::Mesh& mesh, const zqmesh::Mesh& first, const zqmesh::Vector3& normal,
                  const cut_info_t& info, cut_poly_data_t& data);

    void findAdjacents(const zqmesh::Mesh& mesh);
    void linkPolys(const std::unordered_map<int, int>& segIndex, const std::vector<cut_seg_t>& segs,
                   std::vector<Path>& unclosed, std::vector<cut_poly_t>& polys);
    // Returns the number of paths still open after the last pass.
    size_t linkUnclosedPaths(const zqmesh::Mesh& first, const std::vector<cut_seg_t>& segs,
                             std::vector<Path>& paths, std::vector<cut_poly_t>& polys);
    void genPoint2(const zqmesh::Mesh& first, const zqmesh::Vector3& normal, cut_poly_data_t& data);
    static bool makePoly(const Path& path, const std::vector<cut_seg_t>& segs, std::vector<cut_poly_t>& polys);
    static bool makePoly(const std::deque<ChainLink>& chain, std::vector<Path>& paths,
                         const std::vector<cut_seg_t>& segs, std::vector<cut_poly_t>& polys);
    static void getAxis(const zqmesh::Mesh& first, const zqmesh::Vector3& normal, cut_poly_data_t& data);

    const std::vector<std::array<int, 3>>& adjacents() const { return m_adjacents; }

private:
    std::vector<std::array<int, 3>> m_adjacents;
};

} // namespace graph

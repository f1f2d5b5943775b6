#pragma once

#include <cstdint>
#include <vector>

#include "CutRecords.h"
#include "GraphGluPoly2Tri.h"
#include "Mesh.h"

namespace graph {

// Fourth stage of a plane cut: triangulates every part (outer polygon and
// holes, odd winding rule) and appends the cap to both halves, wound the
// tessellator's way in the second half and the opposite way in the first.
class Poly2Tri {
public:
    explicit Poly2Tri(GluPoly2Tri& tessellator) : m_tess(tessellator) {}

    // True when the tessellator reported no error for any part.
    bool genTris(const cut_poly_data_t& data, const std::vector<std::vector<int>>& parts, zqmesh::Mesh& first,
                 zqmesh::Mesh& second);

    bool triangulate(const std::vector<cut_poly_t>& polys, const std::vector<int>& part, zqmesh::Mesh& first,
                     zqmesh::Mesh& second);
    void insertIndexs(zqmesh::Mesh& first, zqmesh::Mesh& second);
    void procNewVexs(zqmesh::Mesh& first, zqmesh::Mesh& second, const std::vector<double>& newVex);

private:
    GluPoly2Tri& m_tess;
    std::vector<int> m_index1;  // first-half index of each tessellator vertex
    std::vector<int> m_index2;  // second-half index of each tessellator vertex
    std::vector<int> m_tris;    // three tessellator vertices per triangle
    std::vector<int> m_ends;    // contour ends
    std::vector<double> m_coords;
    size_t m_inputCount = 0;
};

} // namespace graph

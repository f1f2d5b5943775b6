#pragma once

#include <array>
#include <memory>
#include <vector>

#include "CutRecords.h"

namespace graph {

// Third stage of a plane cut: nests the cap polygons (each polygon's parent
// is the smallest polygon that covers it) and groups them into parts, one
// outer polygon followed by its holes; an island inside a hole starts a
// part of its own, listed before the part that holds it.
class PartPolys {
public:
    struct AreaInfo {
        int index;
        double area;
    };
    // min x, min y, max x, max y
    using Box = std::array<double, 4>;

    PartPolys();
    ~PartPolys();

    void genParts(const std::vector<cut_poly_t>& polys, std::vector<std::vector<int>>& parts);

    void sortByArea(const std::vector<cut_poly_t>& polys);
    void getAabbs(const std::vector<cut_poly_t>& polys);
    void genPolyTree(const std::vector<cut_poly_t>& polys);
    bool isParent(const std::vector<cut_poly_t>& polys, int parent, int child);
    void tree2parts(int poly, std::vector<std::vector<int>>& parts);
    void clear();

    static double polyArea(const cut_poly_t& poly);

private:
    struct Rings;

    std::vector<AreaInfo> m_areas;
    std::vector<Box> m_boxes;
    std::vector<int> m_parents;
    std::vector<std::vector<int>> m_children;
    std::unique_ptr<Rings> m_rings; // oriented copies for the cover test, made when needed
};

} // namespace graph

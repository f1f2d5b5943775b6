#pragma once

// The layer part graph: every connected part of every model's outline in
// every layer is a node, joined to the nodes below it that it rests on.
// Lengths in 0.0001 mm, areas in square units, heights as layer indices.

#include <cstdint>
#include <list>
#include <map>
#include <vector>

#include "SupportPolygon.h"

namespace support {

struct part_graph_node_t;

// What a node does not rest on: an area, or the centre lines of a thin rim.
// Exactly one of the two is filled.
struct part_overhang_t {
    ClipperLib::Paths polygons;
    ClipperLib::Paths lines;
};

// One contact of a node with a node of the layer below. Owned by the upper
// node's lowers; the lower node's uppers point at it.
struct part_intersection_t {
    part_graph_node_t* lower = nullptr;
    part_graph_node_t* upper = nullptr;
    ClipperLib::Paths polygons;       // one part of the contact area
    ClipperLib::Paths grownPolygons;  // the contact grown by the reach
    std::map<int32_t, ClipperLib::Paths> tractions; // layer -> cross-section pulling on the contact
};

struct part_graph_node_t {
    int32_t layer = 0;
    int32_t modelIndex = 0;
    ClipperLib::Paths polygons; // one part: outer boundary, then holes
    AABB2i box;
    ClipperLib::Paths supportedArea;
    std::list<part_overhang_t> overhangs;
    std::vector<part_intersection_t*> uppers;
    std::list<part_intersection_t> lowers;
};

// One list of nodes per layer; lists keep node addresses stable.
using support_part_garph_t = std::vector<std::list<part_graph_node_t>>;

} // namespace support

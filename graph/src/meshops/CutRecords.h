#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "Vector3.h"

namespace graph {

// Hash of exact float points: the bit patterns of x, y and z as signed
// 32-bit integers, added with wrap-around and sign-extended. Keys compare
// as floats, so -0.0 is hashed as +0.0 to keep equal keys in one bucket.
struct vec3_hash_t {
    size_t operator()(const zqmesh::Vector3& v) const
    {
        const uint32_t sum = bits(v.x) + bits(v.y) + bits(v.z);
        return static_cast<size_t>(static_cast<int64_t>(static_cast<int32_t>(sum)));
    }
    static uint32_t bits(float f)
    {
        f += 0.0f; // -0.0 becomes +0.0
        uint32_t u;
        std::memcpy(&u, &f, sizeof(u));
        return u;
    }
};

// One cut segment: the crossed triangle and the segment's end points in
// each half's vertex list. It runs the way the cut edge runs in the first
// half's piece of the triangle.
struct cut_seg_t {
    int32_t face = 0;
    int32_t start1 = 0;
    int32_t end1 = 0;
    int32_t start2 = 0;
    int32_t end2 = 0;
};

// The cut segments of one cut, one per crossed triangle.
struct cut_info_t {
    std::unordered_map<int, int> segIndex; // triangle → index in segs
    std::vector<cut_seg_t> segs;
};

struct Point2d {
    double x = 0.0;
    double y = 0.0;
};

// One closed cap polygon, its first point repeated at the end: indices into
// the first and the second half, and the same points in the plane frame.
struct cut_poly_t {
    std::vector<int> indices1;
    std::vector<int> indices2;
    std::vector<Point2d> points;
};

// The cap polygons of one cut with their plane frame.
struct cut_poly_data_t {
    zqmesh::Vector3 origin;
    zqmesh::Vector3 xAxis;
    zqmesh::Vector3 yAxis;
    std::vector<cut_poly_t> polys;
};

} // namespace graph

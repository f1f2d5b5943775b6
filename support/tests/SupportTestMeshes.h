#pragma once

// Generated test meshes as project meshes, and independent measures of
// integer slices.

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "Matrix4.h"
#include "Mesh.h"
#include "StlSlicer.h"
#include "SupportRecords.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"
#include "clipper.hpp"

namespace supporttest {

// With normals and bounding box, as a loaded model has them.
inline std::shared_ptr<zqmesh::Mesh> toMesh(const testkit::IndexedMesh& im)
{
    auto m = testkit::toMesh<zqmesh::Mesh>(im);
    m->generateNormal();
    m->updateBoundingBox();
    return m;
}

inline testkit::IndexedMesh fromMesh(const zqmesh::Mesh& m, const zqmesh::Matrix4& world = zqmesh::Matrix4::identity)
{
    testkit::IndexedMesh im;
    for (const auto& v : m.vertices()) {
        zqmesh::Vector3 w = world * v;
        im.vertices.push_back({double(w.x), double(w.y), double(w.z)});
    }
    im.indices.assign(m.indices().begin(), m.indices().end());
    return im;
}

inline support::MeshInfo meshInfo(const std::shared_ptr<zqmesh::Mesh>& mesh,
                                  const zqmesh::Matrix4& m = zqmesh::Matrix4::identity)
{
    support::MeshInfo info;
    info.model = {mesh, m};
    info.aabb = zqmesh::AABB::invalid;
    for (const auto& v : mesh->vertices()) info.aabb.merge(m * v);
    return info;
}

inline support::ModelInfo modelInfo(std::initializer_list<support::MeshInfo> meshes)
{
    support::ModelInfo info;
    info.aabb = zqmesh::AABB::invalid;
    for (const auto& m : meshes) {
        info.meshes.push_back(m);
        info.aabb.merge(m.aabb);
    }
    return info;
}

// Area of a mesh's cross-section at height z (mm), from the triangles
// directly: the oriented cut segments of a closed outward mesh sum to the
// enclosed area whatever order they come in.
inline double crossSectionArea(const testkit::IndexedMesh& m, double z)
{
    double area = 0;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const testkit::Vec3* p[3] = {&m.vertices[m.indices[t]], &m.vertices[m.indices[t + 1]],
                                     &m.vertices[m.indices[t + 2]]};
        int below = 0;
        for (auto* v : p) below += (*v)[2] < z;
        if (below == 0 || below == 3)
            continue;
        const bool aloneBelow = below == 1;
        int a = 0;
        while ((((*p[a])[2] < z)) != aloneBelow) ++a;
        const int b = aloneBelow ? (a + 2) % 3 : (a + 1) % 3;
        const int c = aloneBelow ? (a + 1) % 3 : (a + 2) % 3;
        auto cut = [&](int i, int j) {
            const double s = (z - (*p[i])[2]) / ((*p[j])[2] - (*p[i])[2]);
            return std::make_pair((*p[i])[0] + s * ((*p[j])[0] - (*p[i])[0]), (*p[i])[1] + s * ((*p[j])[1] - (*p[i])[1]));
        };
        auto s0 = cut(a, b);
        auto s1 = cut(a, c);
        area += 0.5 * (s0.first * s1.second - s1.first * s0.second);
    }
    return area;
}

// Slice areas are in units of 0.0001 mm: square millimetres times 1e8.
inline double toMM2(double units2) { return units2 / 1e8; }

inline ClipperLib::Path square(ClipperLib::cInt x0, ClipperLib::cInt y0, ClipperLib::cInt size)
{
    return {{x0, y0}, {x0 + size, y0}, {x0 + size, y0 + size}, {x0, y0 + size}};
}

// Generation settings of the tests: the given layer height, no reserved area.
inline support::SupportParam params(float layerHeight = 0.1f)
{
    support::SupportParam p;
    p.layerHeight = layerHeight;
    p.reserved = false;
    return p;
}

// Collects the percentages a progress callback reports.
struct Progress {
    std::vector<int> values;
    static void record(int percent, void* ctx) { static_cast<Progress*>(ctx)->values.push_back(percent); }
};

// The meshes sliced as they stand, model i from mesh i, with the slicer's
// usual tolerances.
inline support::SliceData slicesOf(const std::vector<testkit::IndexedMesh>& meshes, float layerHeight = 0.1f)
{
    std::vector<support::TriMesh> tri;
    for (size_t i = 0; i < meshes.size(); ++i)
        tri.emplace_back(std::make_pair(toMesh(meshes[i]), zqmesh::Matrix4::identity), static_cast<int>(i));
    support::StlSlicer slicer(250, 50);
    support::SliceData out;
    slicer.doSlice(tri, layerHeight, out);
    return out;
}

} // namespace supporttest

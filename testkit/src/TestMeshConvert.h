#pragma once

// Bridges between testkit::IndexedMesh and a project mesh type with
// vertices() and indices() accessors (templates, so the test kit stays free
// of project headers), plus a few more generated shapes.

#include <cmath>
#include <cstdint>
#include <memory>

#include "TestMeshes.h"

namespace testkit {

template <class MeshT>
std::shared_ptr<MeshT> toMesh(const IndexedMesh& im)
{
    auto m = std::make_shared<MeshT>();
    using V = typename std::decay_t<decltype(m->vertices())>::value_type;
    m->vertices().reserve(im.vertices.size());
    for (const auto& v : im.vertices)
        m->vertices().push_back(V(float(v[0]), float(v[1]), float(v[2])));
    m->indices().assign(im.indices.begin(), im.indices.end());
    return m;
}

template <class MeshT>
IndexedMesh fromMesh(const MeshT& m)
{
    IndexedMesh im;
    im.vertices.reserve(m.vertices().size());
    for (const auto& v : m.vertices())
        im.vertices.push_back({double(v.x), double(v.y), double(v.z)});
    im.indices.assign(m.indices().begin(), m.indices().end());
    return im;
}

// Closed tube (annular prism) standing on z = z0, axis along z.
inline IndexedMesh tube(double rIn, double rOut, double z0, double h, int slices = 32)
{
    IndexedMesh m;
    const double pi = 3.14159265358979323846;
    // Rings: 0 outer bottom, 1 outer top, 2 inner bottom, 3 inner top.
    const double radius[4] = {rOut, rOut, rIn, rIn};
    const double height[4] = {z0, z0 + h, z0, z0 + h};
    for (int r = 0; r < 4; ++r)
        for (int j = 0; j < slices; ++j) {
            double th = 2 * pi * j / slices;
            m.vertices.push_back({radius[r] * std::cos(th), radius[r] * std::sin(th), height[r]});
        }
    const uint32_t n = static_cast<uint32_t>(slices);
    auto at = [n](uint32_t ring, uint32_t j) { return ring * n + (j % n); };
    for (uint32_t j = 0; j < n; ++j) {
        // outer wall outward, inner wall towards the axis, top up, bottom down
        m.indices.insert(m.indices.end(), {at(0, j), at(0, j + 1), at(1, j + 1)});
        m.indices.insert(m.indices.end(), {at(0, j), at(1, j + 1), at(1, j)});
        m.indices.insert(m.indices.end(), {at(2, j), at(3, j + 1), at(2, j + 1)});
        m.indices.insert(m.indices.end(), {at(2, j), at(3, j), at(3, j + 1)});
        m.indices.insert(m.indices.end(), {at(1, j), at(1, j + 1), at(3, j + 1)});
        m.indices.insert(m.indices.end(), {at(1, j), at(3, j + 1), at(3, j)});
        m.indices.insert(m.indices.end(), {at(0, j), at(2, j + 1), at(0, j + 1)});
        m.indices.insert(m.indices.end(), {at(0, j), at(2, j), at(2, j + 1)});
    }
    return m;
}

// Sum of the areas of the triangles whose unit normal is within 1e-4 of
// `normal`, in any mesh with vertices(), indices().
template <class MeshT>
double areaFacing(const MeshT& m, double nx, double ny, double nz)
{
    IndexedMesh im = fromMesh(m);
    double area = 0;
    for (size_t t = 0; t + 2 < im.indices.size(); t += 3) {
        const Vec3& a = im.vertices[im.indices[t]];
        Vec3 c = cross(sub(im.vertices[im.indices[t + 1]], a), sub(im.vertices[im.indices[t + 2]], a));
        double len = norm(c);
        if (len == 0)
            continue;
        if (std::fabs(c[0] / len - nx) < 1e-4 && std::fabs(c[1] / len - ny) < 1e-4 && std::fabs(c[2] / len - nz) < 1e-4)
            area += 0.5 * len;
    }
    return area;
}

} // namespace testkit

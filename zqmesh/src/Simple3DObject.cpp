/*
 * Builds each primitive by appending vertices ring by ring with appendRing and triangles with
 * addTri straight into the mesh's own vectors. It then fills normals, either one per triangle here
 * or through Mesh::generateNormal, and updates the bounding box. The domes share appendUpperDome,
 * whose first ring is the equator, so makeSemiSphere and makeFrustum can stitch rims by index. The
 * seam between the last and first point of a ring is closed either by an explicit closing triangle
 * or by taking k modulo the ring size.
 */
#include "Simple3DObject.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Maths.h"
#include "MeshUtils.h"

namespace zqmesh {

namespace {

// Ring k of `count` points starts on +x and runs counter-clockwise seen from +z.
float ringAngle(int k, int count) { return float(k) * Math::twoPi / float(count); }

// Appends `count` points on a circle of `radius` at height z, point k at angle 2πk/count; a count
// of 0 or less appends nothing. Callers rely on the points being contiguous, so point k of a ring
// is its first index plus k.
void appendRing(std::vector<Vector3>& v, int count, float radius, float z)
{
    for (int k = 0; k < count; ++k) {
        const float theta = ringAngle(k, count);
        v.emplace_back(radius * std::cos(theta), radius * std::sin(theta), z);
    }
}

// The order of the three indices fixes the triangle's winding.
void addTri(std::vector<uint32_t>& idx, int a, int b, int c)
{
    idx.insert(idx.end(), {uint32_t(a), uint32_t(b), uint32_t(c)});
}

// Sizes normals to one per whole triangle and sets each to the normalised face normal of its
// corners, so normals follow triangle order exactly.
void computeFaceNormals(Mesh& mesh)
{
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    auto& normals = mesh.normals();
    normals.resize(idx.size() / 3);
    for (size_t t = 0; t < normals.size(); ++t) {
        Vector3 n = Math::calculateFaceNormal(v[idx[3 * t]], v[idx[3 * t + 1]], v[idx[3 * t + 2]]);
        n.normalise();
        normals[t] = n;
    }
}

} // namespace

// An allocation failure is logged and rethrown, so callers never get a null pointer from here.
MeshPtr Simple3DObject::createMesh()
{
    try {
        return std::make_shared<Mesh>();
    } catch (const std::bad_alloc& e) {
        MeshUtils::printLog("src/Simple3DObject", 478, "Exception In makeCylinder, %s\n", e.what());
        throw;
    }
}

MeshPtr Simple3DObject::makeCube(float size)
{
    MeshPtr mesh = createMesh();
    // Vertices 0–3 form the y = −h face and 4–7 the y = +h face, each going bottom-left,
    // bottom-right, top-right, top-left in x and z.
    const float h = size / 2.0f;
    mesh->vertices() = {Vector3(-h, -h, 0), Vector3(h, -h, 0), Vector3(h, -h, size), Vector3(-h, -h, size),
                        Vector3(-h, h, 0),  Vector3(h, h, 0),  Vector3(h, h, size),  Vector3(-h, h, size)};
    // Two triangles per face, in the face order −y, +y, −x, +x, +z, −z; the normal table below
    // must keep that order, since each entry is pushed twice.
    mesh->indices() = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 3, 7, 4, 0, 3, 4,
                       1, 5, 2, 2, 5, 6, 2, 6, 3, 3, 6, 7, 0, 5, 1, 0, 4, 5};
    const Vector3 faceNormals[6] = {Vector3::negativeUnitY, Vector3::unitY, Vector3::negativeUnitX,
                                    Vector3::unitX,         Vector3::unitZ, Vector3::negativeUnitZ};
    auto& normals = mesh->normals();
    for (const Vector3& n : faceNormals)
        normals.insert(normals.end(), {n, n});
    mesh->updateBoundingBox();
    return mesh;
}

MeshPtr Simple3DObject::makeCylinder(float radius, float height, int segments)
{
    MeshPtr mesh = createMesh();
    // With n clamped to at least 4: vertex 0 is the bottom centre, 1..n the bottom ring, n+1 the
    // top centre, n+2..2n+1 the top ring; for n = 4 that is 0, 1–4, 5, 6–9. The mesh ends with 4n
    // triangles: n bottom, n top, 2n side.
    const int n = std::max(segments, 4);
    auto& v = mesh->vertices();
    auto& idx = mesh->indices();
    v.reserve(size_t(2 * n + 2));
    idx.reserve(size_t(12 * n));
    v.emplace_back(0.0f, 0.0f, 0.0f);
    appendRing(v, n, radius, 0.0f);
    v.emplace_back(0.0f, 0.0f, height);
    appendRing(v, n, radius, height);

    auto& normals = mesh->normals();
    // Wound (0, k+1, k) so the bottom faces −z; for n = 4 this gives (0,2,1), (0,3,2), (0,4,3),
    // then the closing (0,1,4).
    for (int k = 1; k <= n - 1; ++k)
        addTri(idx, 0, k + 1, k);
    addTri(idx, 0, 1, n);
    normals.assign(size_t(n), Vector3::negativeUnitZ);

    // Wound the other way, (centre, top k, top k+1), so the top faces +z; the call after the loop
    // joins top point n−1 back to point 0.
    for (int k = 0; k <= n - 2; ++k)
        addTri(idx, n + 1, n + 2 + k, n + 3 + k);
    addTri(idx, n + 1, 2 * n + 1, n + 2);
    normals.insert(normals.end(), size_t(n), Vector3::unitZ);

    // Both triangles of a side segment share the first one's normal.
    auto side = [&](int a, int b, int c, int d, int e, int f) {
        addTri(idx, a, b, c);
        addTri(idx, d, e, f);
        Vector3 normal = Math::calculateFaceNormal(v[size_t(a)], v[size_t(b)], v[size_t(c)]);
        normal.normalise();
        normals.insert(normals.end(), {normal, normal});
    };
    // Segment k takes top k, bottom k, bottom k+1, then top k, bottom k+1, top k+1; the call after
    // the loop closes the wall between ring point n−1 and point 0.
    for (int k = 0; k <= n - 2; ++k)
        side(n + 2 + k, 1 + k, 2 + k, n + 2 + k, 2 + k, n + 3 + k);
    side(2 * n + 1, n, 1, 2 * n + 1, 1, n + 2);

    mesh->updateBoundingBox();
    return mesh;
}

MeshPtr Simple3DObject::makeTorus(float majorRadius, float minorRadius, int tubeSegments, int ringSegments)
{
    MeshPtr mesh = createMesh();
    // Vertex j·b + k lies on tube circle j at ring angle k; (j+1) % a and (k+1) % b close the
    // surface both ways, giving 2ab triangles and no duplicated seam vertices.
    const int a = std::max(tubeSegments, 4);
    const int b = std::max(ringSegments, 4);
    auto& v = mesh->vertices();
    auto& idx = mesh->indices();
    v.reserve(size_t(a) * size_t(b));
    idx.reserve(size_t(6) * size_t(a) * size_t(b));
    // Tube angle 0 is the inner equator, R − r from the axis.
    for (int j = 0; j < a; ++j) {
        const float phi = ringAngle(j, a);
        const float dist = majorRadius - minorRadius * std::cos(phi);
        const float z = minorRadius * std::sin(phi);
        for (int k = 0; k < b; ++k) {
            const float theta = ringAngle(k, b);
            v.emplace_back(std::cos(theta) * dist, std::sin(theta) * dist, z);
        }
    }
    for (int j = 0; j < a; ++j) {
        const int j1 = (j + 1) % a;
        for (int k = 0; k < b; ++k) {
            const int k1 = (k + 1) % b;
            addTri(idx, j * b + k, j1 * b + k1, j * b + k1);
            addTri(idx, j1 * b + k1, j * b + k, j1 * b + k);
        }
    }
    computeFaceNormals(*mesh);
    mesh->updateBoundingBox();
    return mesh;
}

MeshPtr Simple3DObject::makeSphere(float radius, int slices, int stacks)
{
    MeshPtr mesh = createMesh();
    // Vertex 0 is the north pole, rings i = 1..t−1 follow at polar angle iπ/t, and the south pole
    // comes last; ring(i, k) maps ring point k, taken modulo s, to its index. For s = t = 4 that
    // is 14 vertices, south pole at 13, and 2s(t−1) = 24 triangles.
    const int s = std::max(slices, 4);
    const int t = std::max(stacks, 4);
    auto& v = mesh->vertices();
    auto& idx = mesh->indices();
    v.reserve(size_t(s) * size_t(t - 1) + 2);
    idx.reserve(size_t(6) * size_t(s) * size_t(t - 1));
    v.emplace_back(0.0f, 0.0f, radius);
    for (int i = 1; i <= t - 1; ++i) {
        const float phi = float(i) * Math::pi / float(t);
        appendRing(v, s, radius * std::sin(phi), radius * std::cos(phi));
    }
    v.emplace_back(0.0f, 0.0f, -radius);
    const int south = int(v.size()) - 1;
    auto ring = [s](int i, int k) { return 1 + (i - 1) * s + (k % s); };

    // Ring 1 occupies indices 1..s, so k = s closes the cap back to index 1.
    for (int k = 1; k <= s; ++k)
        addTri(idx, 0, k, k == s ? 1 : k + 1);
    for (int i = 1; i < t - 1; ++i)
        for (int k = 0; k < s; ++k) {
            addTri(idx, ring(i, k), ring(i + 1, k + 1), ring(i, k + 1));
            addTri(idx, ring(i, k), ring(i + 1, k), ring(i + 1, k + 1));
        }
    for (int k = 0; k < s; ++k)
        addTri(idx, south, ring(t - 1, k + 1), ring(t - 1, k));

    computeFaceNormals(*mesh);
    mesh->updateBoundingBox();
    return mesh;
}

namespace {

// Rings of a half sphere from the equator (ring 0) up to the pole, then the
// pole; bands and the pole fan. `first` is the index of ring 0.
void appendUpperDome(std::vector<Vector3>& v, std::vector<uint32_t>& idx, int n, float radius, float baseZ)
{
    // Makes m = n/2 rings; ring j sits at polar angle (m−j)·π/(2m), so ring 0 is the equator at
    // baseZ with full radius. With n = 4, m = 2 and the rings lie at 90° and 45°. When m is 0 only
    // the pole is added and the pole fan is skipped.
    const int m = n / 2;
    const int first = int(v.size());
    for (int j = 0; j < m; ++j) {
        const float phi = float(m - j) * Math::halfPi / float(m);
        appendRing(v, n, radius * std::sin(phi), radius * std::cos(phi) + baseZ);
    }
    const int pole = int(v.size());
    v.emplace_back(0.0f, 0.0f, baseZ + radius);
    auto ring = [first, n](int j, int k) { return first + j * n + (k % n); };
    for (int j = 0; j <= m - 2; ++j)
        for (int k = 0; k < n; ++k) {
            addTri(idx, ring(j, k), ring(j, k + 1), ring(j + 1, k));
            addTri(idx, ring(j, k + 1), ring(j + 1, k + 1), ring(j + 1, k));
        }
    if (m > 0)
        for (int k = 0; k < n; ++k)
            addTri(idx, pole, ring(m - 1, k), ring(m - 1, k + 1));
}

} // namespace

MeshPtr Simple3DObject::makeSemiSphere(float radius, int segments, bool closed)
{
    MeshPtr mesh = createMesh();
    const int n = std::max(segments, 4);
    auto& v = mesh->vertices();
    auto& idx = mesh->indices();
    appendUpperDome(v, idx, n, radius, 0.0f);
    // The dome went into an empty mesh, so its equator is indices 0..n−1; the disc fans from those
    // to a centre vertex and faces −z.
    if (closed) {
        const int centre = int(v.size());
        v.emplace_back(0.0f, 0.0f, 0.0f);
        for (int k = 0; k < n; ++k)
            addTri(idx, k, centre, (k + 1) % n);
    }
    mesh->updateBoundingBox();
    mesh->generateNormal();
    return mesh;
}

MeshPtr Simple3DObject::makeFrustum(float topRadius, float bottomRadius, float height, int segments, bool roundTop,
                                   bool roundBottom)
{
    MeshPtr mesh = createMesh();
    const int n = segments;
    // m is the ring count of a rounded end, as in appendUpperDome.
    const int m = n / 2;
    auto& v = mesh->vertices();
    auto& idx = mesh->indices();

    // Top: its first n vertices are the top rim.
    if (roundTop) {
        appendUpperDome(v, idx, n, topRadius, height);
    } else {
        if (n > 0)
            appendRing(v, n, topRadius, height);
        const int centre = int(v.size());
        v.emplace_back(0.0f, 0.0f, height);
        for (int k = 0; k < n; ++k)
            addTri(idx, centre, k, (k + 1) % n);
    }

    // Bottom, from vertex B: its first n vertices are the bottom rim.
    const int base = int(v.size());
    auto ring = [base, n](int j, int k) { return base + j * n + (k % n); };
    if (roundBottom) {
        // Mirrors the dome downwards: ring j lies at polar angle π/2 + jπ/(2m), so ring 0 is the
        // rim at z = 0 with full bottom radius and later rings shrink towards the pole at z =
        // −bottomRadius. For n = 1, m would be 0, so rings is forced to 0 and nothing divides by
        // m.
        const int rings = n > 1 ? m : 0;
        for (int j = 0; j < rings; ++j) {
            const float phi = float(j) * Math::halfPi / float(m) + Math::halfPi;
            appendRing(v, n, bottomRadius * std::sin(phi), bottomRadius * std::cos(phi));
        }
        const int pole = int(v.size());
        v.emplace_back(0.0f, 0.0f, -bottomRadius);
        // Each band joins ring j to ring j+1 nearer the pole, two triangles per segment, wound so
        // the lower surface faces down and out.
        for (int j = 0; j <= rings - 2; ++j)
            for (int k = 0; k < n; ++k) {
                addTri(idx, ring(j, k), ring(j + 1, k), ring(j + 1, k + 1));
                addTri(idx, ring(j, k), ring(j + 1, k + 1), ring(j, k + 1));
            }
        if (rings > 0)
            for (int k = 0; k < n; ++k)
                addTri(idx, ring(rings - 1, k), pole, ring(rings - 1, k + 1));
    } else {
        if (n > 0)
            appendRing(v, n, bottomRadius, 0.0f);
        const int centre = int(v.size());
        v.emplace_back(0.0f, 0.0f, 0.0f);
        // Wound (centre, k+1, k), opposite to the flat top's fan, so the disc faces −z.
        for (int k = 0; k < n; ++k)
            addTri(idx, centre, ring(0, k + 1), ring(0, k));
    }

    // Joins top rim point k (index k) to bottom rim point k (base + k). For n = 4 with two flat
    // ends, the top is 0–3 plus centre 4 and base is 5, so segment 0 gives (0,5,6) and (0,6,1).
    for (int k = 0; k < n; ++k) {
        const int k1 = (k + 1) % n;
        addTri(idx, k, base + k, base + k1);
        addTri(idx, k, base + k1, k1);
    }

    mesh->updateBoundingBox();
    mesh->generateNormal();
    return mesh;
}

} // namespace zqmesh

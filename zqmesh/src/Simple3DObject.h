#pragma once

#include <memory>

#include "Mesh.h"

namespace zqmesh {

// Procedural meshes around the z axis in millimetres: the pieces supports,
// drain holes, bracket columns and gizmos are made of. Vertex and triangle
// order are fixed (stored files and later code rely on them); every triangle
// is counter-clockwise seen from outside. Each maker returns a new mesh with
// vertices, indices, one normal per triangle and its bounding box.
class Simple3DObject {
public:
    static MeshPtr createMesh();
    // Edge `size`, standing on z = 0, centred on the z axis.
    static MeshPtr makeCube(float size);
    // Closed, from z = 0 to z = height; at least 4 segments.
    static MeshPtr makeCylinder(float radius, float height, int segments);
    // Around the z axis in the plane z = 0; at least 4 segments each way.
    static MeshPtr makeTorus(float majorRadius, float minorRadius, int tubeSegments, int ringSegments);
    // Centred at the origin; at least 4 slices and stacks.
    static MeshPtr makeSphere(float radius, int slices, int stacks);
    // Upper half on z = 0, optionally closed by a bottom disc.
    static MeshPtr makeSemiSphere(float radius, int segments, bool closed);
    // From z = 0 (bottom radius) to z = height (top radius), each end flat or
    // rounded by a half sphere of its radius. The segment count is used as
    // given: 0 or less makes no triangles.
    static MeshPtr makeFrustum(float topRadius, float bottomRadius, float height, int segments, bool roundTop,
                               bool roundBottom);
};

} // namespace zqmesh

#pragma once

#include "Mesh.h"
#include "Vector3.h"

namespace graph {

// Cuts one triangle mesh by a plane (a point on it and a normal of any
// length) into two meshes and closes each with a cap over the cut, so a
// closed input gives two closed halves. `first` gets what lies on the side
// the normal points to, the plane included; `second` the rest. Each cap is
// wound to face out of its half.
class PlaneCut {
public:
    using Callback = void (*)(int percent, void* context);

    PlaneCut() = default;

    // Progress is reported at 30, 60, 80, 95 and 100 % of [first, last].
    void setCallBack(Callback callback, void* context, int first, int last);

    // `first` and `second` arrive empty. Returns false when a half is left
    // cracked: a cut loop that could not be closed (an open or broken mesh)
    // or a cap the tessellator failed on; the halves then hold what could be
    // built. Returns false with both halves empty when the mesh cannot be
    // cut at all (an index outside the vertex list, a non-finite
    // coordinate, point or normal). A plane that misses the mesh is a
    // success with one half empty.
    bool cutMesh(const zqmesh::Mesh& mesh, const zqmesh::Vector3& point, const zqmesh::Vector3& normal,
                 zqmesh::Mesh& first, zqmesh::Mesh& second);

    void callBack(float fraction);
    // One unit normal per triangle, as the mesh computes them.
    static void genNormels(zqmesh::Mesh& mesh);

private:
    Callback m_callback = nullptr;
    void* m_context = nullptr;
    int m_first = 0;
    int m_last = 100;
};

} // namespace graph

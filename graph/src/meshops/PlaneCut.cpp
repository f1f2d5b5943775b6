/*
 * Runs a plane cut as a pipeline of single-use stages: validation, splitting into two halves with
 * cut segments, linking the segments into loops, nesting the loops into parts, and capping both
 * halves. It then builds normals and bounds, and it reports progress after each stage.
 */
#include "PlaneCut.h"

#include <cmath>

#include "CutRecords.h"
#include "GraphGluPoly2Tri.h"
#include "PartPolys.h"
#include "PlaneSplit.h"
#include "Poly2Tri.h"
#include "Seg2Poly.h"

namespace graph {

using zqmesh::Vector3;

namespace {

constexpr unsigned kWindingOdd = 100130; // GLU_TESS_WINDING_ODD

bool finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool cuttable(const zqmesh::Mesh& mesh, const Vector3& point, const Vector3& normal)
{
    // All input is checked before anything is written, so a rejected mesh leaves both halves
    // empty.
    if (!finite(point) || !finite(normal))
        return false;
    const size_t count = mesh.vertices().size();
    for (uint32_t i : mesh.indices())
        if (i >= count)
            return false;
    for (const Vector3& v : mesh.vertices())
        if (!finite(v))
            return false;
    return true;
}

} // namespace

void PlaneCut::setCallBack(Callback callback, void* context, int first, int last)
{
    m_callback = callback;
    m_context = context;
    m_first = first;
    m_last = last;
}

void PlaneCut::callBack(float fraction)
{
    if (!m_callback)
        return;
    // Truncates toward first: with first 10 and last 20, a fraction of 0.95 reports 10 + 9 = 19.
    const float span = float(m_last - m_first) * fraction;
    m_callback(m_first + static_cast<int>(span), m_context);
}

bool PlaneCut::cutMesh(const zqmesh::Mesh& mesh, const Vector3& point, const Vector3& normal, zqmesh::Mesh& first,
                       zqmesh::Mesh& second)
{
    if (!cuttable(mesh, point, normal))
        return false;

    cut_poly_data_t polys;
    bool closed = true;
    {
        // The segment records live only in this block, so they are freed once the loops are built.
        cut_info_t info;
        PlaneSplit().splitMesh(mesh, point, normal, first, second, info);
        callBack(0.3f);
        closed = Seg2Poly().genPolys(mesh, first, normal, info, polys);
    }
    callBack(0.6f);

    std::vector<std::vector<int>> parts;
    PartPolys().genParts(polys.polys, parts);
    callBack(0.8f);

    GluPoly2Tri tessellator(kWindingOdd);
    const bool capped = Poly2Tri(tessellator).genTris(polys, parts, first, second);
    callBack(0.95f);

    genNormels(first);
    first.updateBoundingBox();
    genNormels(second);
    second.updateBoundingBox();
    callBack(1.0f);
    // Normals and bounds are made even when a cap failed, so partial halves still carry them.
    return closed && capped;
}

void PlaneCut::genNormels(zqmesh::Mesh& mesh) { mesh.generateNormal(); }

} // namespace graph

#include "Corefinement.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <exception>
#include <vector>

// GCC 12 takes a descriptor copied inside CGAL's face-pair test for
// uninitialised; it is not, and the warning cannot be fixed from here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/boost/graph/copy_face_graph.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/orient_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/orientation.h>
#include <CGAL/Polygon_mesh_processing/polygon_soup_to_polygon_mesh.h>
#include <CGAL/Polygon_mesh_processing/repair_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/self_intersections.h>
#include <CGAL/Surface_mesh.h>
#include <CGAL/boost/graph/helpers.h>
#pragma GCC diagnostic pop

namespace PMP = CGAL::Polygon_mesh_processing;

namespace vodizaveduz {

namespace {

// Exact constructions: the intersection points of nearly coplanar faces
// must not drift, or the result would not close.
using Kernel = CGAL::Exact_predicates_exact_constructions_kernel;
using Point = Kernel::Point_3;
using SurfaceMesh = CGAL::Surface_mesh<Point>;
// Inputs are checked in doubles, which hold every float input exactly, with
// exact predicates: the same answers as the exact kernel at a fraction of
// its cost, since the checks construct nothing that is kept.
using CheckKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using CheckPoint = CheckKernel::Point_3;
using CheckMesh = CGAL::Surface_mesh<CheckPoint>;

// Union-find over vertex numbers, for welding.
uint32_t root(std::vector<uint32_t>& parent, uint32_t v)
{
    while (parent[v] != v) {
        parent[v] = parent[parent[v]];
        v = parent[v];
    }
    return v;
}

bool samePosition(const std::vector<float>& xyz, uint32_t a, uint32_t b)
{
    return xyz[3 * a] == xyz[3 * b] && xyz[3 * a + 1] == xyz[3 * b + 1] && xyz[3 * a + 2] == xyz[3 * b + 2];
}

// Rounding to float can put the two ends of a tiny edge on one position.
// Such edges are collapsed and the faces left without area dropped, so that
// one position is one vertex and every face has three distinct corners.
void collapseRoundedEdges(std::vector<float>& xyz, std::vector<uint32_t>& indices)
{
    const uint32_t count = static_cast<uint32_t>(xyz.size() / 3);
    std::vector<uint32_t> parent(count);
    for (uint32_t v = 0; v < count; ++v) parent[v] = v;
    bool collapsed = false;
    for (size_t t = 0; t + 2 < indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = indices[t + k];
            const uint32_t b = indices[t + (k + 1) % 3];
            if (samePosition(xyz, a, b)) {
                const uint32_t ra = root(parent, a);
                const uint32_t rb = root(parent, b);
                if (ra != rb) {
                    parent[std::max(ra, rb)] = std::min(ra, rb);
                    collapsed = true;
                }
            }
        }
    if (!collapsed)
        return;

    std::vector<uint32_t> number(count, UINT32_MAX);
    std::vector<float> kept;
    kept.reserve(xyz.size());
    for (uint32_t v = 0; v < count; ++v)
        if (root(parent, v) == v) {
            number[v] = static_cast<uint32_t>(kept.size() / 3);
            kept.insert(kept.end(), xyz.begin() + 3 * v, xyz.begin() + 3 * v + 3);
        }
    size_t out = 0;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const uint32_t a = number[root(parent, indices[t])];
        const uint32_t b = number[root(parent, indices[t + 1])];
        const uint32_t c = number[root(parent, indices[t + 2])];
        if (a == b || b == c || c == a)
            continue;
        indices[out++] = a;
        indices[out++] = b;
        indices[out++] = c;
    }
    indices.resize(out);
    xyz.swap(kept);
}

bool toBooleanMesh(const SurfaceMesh& sm, BooleanMesh& out, std::string& error)
{
    std::vector<float> xyz;
    std::vector<uint32_t> indices;
    xyz.reserve(sm.number_of_vertices() * 3);
    indices.reserve(sm.number_of_faces() * 3);
    // Removed elements may still sit in the mesh, so number what is left.
    std::vector<uint32_t> index(sm.num_vertices());
    uint32_t next = 0;
    for (auto v : sm.vertices()) {
        const Point& p = sm.point(v);
        xyz.push_back(static_cast<float>(CGAL::to_double(p.x())));
        xyz.push_back(static_cast<float>(CGAL::to_double(p.y())));
        xyz.push_back(static_cast<float>(CGAL::to_double(p.z())));
        index[v.idx()] = next++;
    }
    for (auto f : sm.faces()) {
        size_t corners = 0;
        for (auto v : CGAL::vertices_around_face(sm.halfedge(f), sm)) {
            if (++corners > 3)
                break;
            indices.push_back(index[v.idx()]);
        }
        if (corners != 3) {
            error = "the result has a face that is not a triangle";
            return false;
        }
    }
    collapseRoundedEdges(xyz, indices);
    out.clear();
    out.positions().swap(xyz);
    out.indices().swap(indices);
    return true;
}

} // namespace

class Solid {
public:
    SurfaceMesh mesh;
};

void SolidDeleter::operator()(Solid* solid) const
{
    delete solid;
}

SolidPtr makeSolid(const BooleanMesh& mesh, std::string& error)
{
    try {
        if (!mesh.facesAccepted()) {
            error = "a face is not a triangle";
            return nullptr;
        }
        const std::vector<float>& xyz = mesh.positions();
        const std::vector<uint32_t>& indices = mesh.indices();
        const size_t vertexCount = xyz.size() / 3;
        for (float c : xyz)
            if (!std::isfinite(c)) {
                error = "a coordinate is not finite";
                return nullptr;
            }
        std::vector<CheckPoint> points;
        points.reserve(vertexCount);
        for (size_t i = 0; i < vertexCount; ++i) points.emplace_back(xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]);
        std::vector<std::array<size_t, 3>> triangles;
        triangles.reserve(indices.size() / 3);
        for (size_t t = 0; t + 2 < indices.size(); t += 3) {
            std::array<size_t, 3> tri{indices[t], indices[t + 1], indices[t + 2]};
            for (size_t i : tri)
                if (i >= vertexCount) {
                    error = "a face refers to a missing vertex";
                    return nullptr;
                }
            triangles.push_back(tri);
        }

        SolidPtr solid(new Solid);
        if (triangles.empty())
            return solid;

        // Readers often repeat a position for every triangle that uses it;
        // welding makes such a soup one surface again, and drops the faces
        // that had two corners on one position.
        PMP::merge_duplicate_points_in_polygon_soup(points, triangles);
        triangles.erase(std::remove_if(triangles.begin(), triangles.end(),
                                       [](const std::array<size_t, 3>& t) {
                                           return t[0] == t[1] || t[1] == t[2] || t[2] == t[0];
                                       }),
                        triangles.end());
        if (triangles.empty()) {
            error = "no face has three distinct corners";
            return nullptr;
        }
        // Most inputs are already one consistently wound surface: they are
        // built face by face, which refuses any face that does not fit. The
        // rest go through the soup orienter, which turns faces wound against
        // their neighbours and splits vertices where surfaces only touch.
        CheckMesh checked;
        checked.reserve(static_cast<CheckMesh::size_type>(points.size()),
                        static_cast<CheckMesh::size_type>(triangles.size() * 3 / 2),
                        static_cast<CheckMesh::size_type>(triangles.size()));
        for (const CheckPoint& p : points) checked.add_vertex(p);
        bool fits = true;
        for (const auto& t : triangles)
            if (checked.add_face(CheckMesh::Vertex_index(static_cast<CheckMesh::size_type>(t[0])),
                                 CheckMesh::Vertex_index(static_cast<CheckMesh::size_type>(t[1])),
                                 CheckMesh::Vertex_index(static_cast<CheckMesh::size_type>(t[2]))) ==
                CheckMesh::null_face()) {
                fits = false;
                break;
            }
        if (!fits) {
            checked.clear();
            PMP::orient_polygon_soup(points, triangles);
            if (!PMP::is_polygon_soup_a_polygon_mesh(triangles)) {
                error = "the mesh is not a manifold surface";
                return nullptr;
            }
            PMP::polygon_soup_to_polygon_mesh(points, triangles, checked);
        }
        if (!CGAL::is_closed(checked)) {
            error = "the mesh is not closed";
            return nullptr;
        }
        if (PMP::does_self_intersect(checked)) {
            error = "the mesh intersects itself or has degenerate faces";
            return nullptr;
        }
        // Shells turned inside out, and cavities turned outwards, are fixed
        // rather than refused: the volume they enclose is still clear.
        PMP::orient_to_bound_a_volume(checked);
        CGAL::copy_face_graph(checked, solid->mesh);
        return solid;
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown failure";
    }
    return nullptr;
}

bool computeBoolean(const Solid& a, const Solid& b, Operation op, BooleanMesh& out, std::string& error)
{
    try {
        const bool aEmpty = a.mesh.is_empty();
        const bool bEmpty = b.mesh.is_empty();
        if (aEmpty || bEmpty) {
            // Corefinement needs two surfaces; with the empty solid the
            // answer is one of the inputs or nothing.
            const Solid* kept = nullptr;
            if (op == OperationUnion)
                kept = aEmpty ? &b : &a;
            else if (op == OperationDifference)
                kept = &a;
            if (!kept || kept->mesh.is_empty()) {
                out.clear();
                return true;
            }
            return toBooleanMesh(kept->mesh, out, error);
        }

        // Corefinement splits the faces of both operands in place; copies keep
        // the prepared solids ready for the next operation.
        SurfaceMesh first = a.mesh;
        SurfaceMesh second = b.mesh;
        SurfaceMesh result;
        bool ok = false;
        switch (op) {
        case OperationUnion:
            ok = PMP::corefine_and_compute_union(first, second, result);
            break;
        case OperationIntersection:
            ok = PMP::corefine_and_compute_intersection(first, second, result);
            break;
        case OperationDifference:
            ok = PMP::corefine_and_compute_difference(first, second, result);
            break;
        }
        if (!ok) {
            error = "the result would not be a manifold surface";
            return false;
        }
        return toBooleanMesh(result, out, error);
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown failure";
    }
    return false;
}

} // namespace vodizaveduz

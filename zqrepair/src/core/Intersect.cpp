/*
 * Decides whether two faces of a repair mesh intersect, picking a test by how many corner ids they
 * share. Two shared corners count only when the faces fold onto each other, and one shared corner
 * tests the far edges. With none shared, Möller's interval test runs along the line where the two
 * planes meet. Coplanar cases drop to 2D edge-crossing and point-in-triangle tests on the two axes
 * projectionAxes keeps. Segment tests first clip against the face's bounding box, then run a
 * barycentric line test. Corner positions come from each face's point array through its vertex
 * ids, and the stored face normals are used as they are.
 */
#include "Intersect.h"

#include <cassert>
#include <cmath>

namespace zqrepair {

namespace {

// Position of corner k of f, read from the face's point array by its vertex id; at() throws if the
// id is outside that array.
const Vector3& corner(const Face* f, int k) { return f->points->at(static_cast<size_t>(f->vertexIds[k])); }

struct D3 {
    double v[3];
    explicit D3(const Vector3& p) : v{p.x, p.y, p.z} {}
    D3(double x, double y, double z) : v{x, y, z} {}
    double dot(const D3& o) const { return v[0] * o.v[0] + v[1] * o.v[1] + v[2] * o.v[2]; }
    D3 cross(const D3& o) const
    {
        return {v[1] * o.v[2] - v[2] * o.v[1], v[2] * o.v[0] - v[0] * o.v[2], v[0] * o.v[1] - v[1] * o.v[0]};
    }
};

// Projection axes of the coplanar tests: drop the normal's largest axis.
void projectionAxes(const Vector3& n, int& i0, int& i1)
{
    // Example: a normal of (0, 0, 1) keeps axes 0 and 1, the xy-plane. On ties the later branches
    // win, so (1, 1, 0) keeps axes 0 and 2.
    const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    if (ax > ay) {
        if (ax > az) {
            i0 = 1;
            i1 = 2;
        } else {
            i0 = 0;
            i1 = 1;
        }
    } else if (az > ay) {
        i0 = 0;
        i1 = 1;
    } else {
        i0 = 0;
        i1 = 2;
    }
}

// Möller's edge–edge test in the projection: the edge S–E against S'–E'.
bool edgeEdge(const Vector3& s, const Vector3& e, const Vector3& s2, const Vector3& e2, int i0, int i1)
{
    const float ax = e[i0] - s[i0], ay = e[i1] - s[i1];
    const float bx = s2[i0] - e2[i0], by = s2[i1] - e2[i1];
    const float cx = s[i0] - s2[i0], cy = s[i1] - s2[i1];
    // f is the cross term of the two directions. It is zero for parallel edges, collinear ones
    // included, and then no crossing is reported. d/f and g/f are the parameters along each edge,
    // checked against [0, 1] by sign and size so no division is needed.
    const float f = ay * bx - ax * by;
    const float d = by * cx - bx * cy;
    if ((f > 0 && d >= 0 && d <= f) || (f < 0 && d <= 0 && d >= f)) {
        const float g = ax * cy - ay * cx;
        if (f > 0)
            return g >= 0 && g <= f;
        return g <= 0 && g >= f;
    }
    return false;
}

bool edgeAgainstTriangle(const Vector3& s, const Vector3& e, const Vector3& u0, const Vector3& u1, const Vector3& u2,
                         int i0, int i1)
{
    return edgeEdge(s, e, u0, u1, i0, i1) || edgeEdge(s, e, u1, u2, i0, i1) || edgeEdge(s, e, u2, u0, i0, i1);
}

// Strictly inside, by the signs against the three edge lines.
bool pointInTriangle(const Vector3& p, const Vector3& u0, const Vector3& u1, const Vector3& u2, int i0, int i1)
{
    auto side = [&](const Vector3& a, const Vector3& b) {
        const float la = b[i1] - a[i1];
        const float lb = -(b[i0] - a[i0]);
        const float lc = -la * a[i0] - lb * a[i1];
        return la * p[i0] + lb * p[i1] + lc;
    };
    const float d0 = side(u0, u1), d1 = side(u1, u2), d2 = side(u2, u0);
    // Comparing the three signs with each other makes the test hold for either winding. A point on
    // an edge, or a degenerate triangle, gives a zero product and counts as outside.
    return d0 * d1 > 0.0f && d0 * d2 > 0.0f;
}

// One triangle's interval on the line of intersection, in Möller's
// division-free form. False when the triangle lies in the other's plane.
bool interval(double vv0, double vv1, double vv2, double d0, double d1, double d2, double d0d1, double d0d2,
              double& a, double& b, double& c, double& x0, double& x1)
{
    // Picks the corner that lies alone on its side of the other plane. The interval ends are a +
    // b/x0 and a + c/x1, where the plane crosses the two edges from that corner. Example: d0 = 1,
    // d1 = d2 = −1 picks corner 0 with x0 = x1 = 2, so the ends are the midpoints of edges 0–1 and
    // 0–2.
    if (d0d1 > 0.0) {
        a = vv2; b = (vv0 - vv2) * d2; c = (vv1 - vv2) * d2; x0 = d2 - d0; x1 = d2 - d1;
    } else if (d0d2 > 0.0) {
        a = vv1; b = (vv0 - vv1) * d1; c = (vv2 - vv1) * d1; x0 = d1 - d0; x1 = d1 - d2;
    } else if (d1 * d2 > 0.0 || d0 != 0.0) {
        a = vv0; b = (vv1 - vv0) * d0; c = (vv2 - vv0) * d0; x0 = d0 - d1; x1 = d0 - d2;
    } else if (d1 != 0.0) {
        a = vv1; b = (vv0 - vv1) * d1; c = (vv2 - vv1) * d1; x0 = d1 - d0; x1 = d1 - d2;
    } else if (d2 != 0.0) {
        a = vv2; b = (vv0 - vv2) * d2; c = (vv1 - vv2) * d2; x0 = d2 - d0; x1 = d2 - d1;
    } else {
        return false;
    }
    return true;
}

} // namespace

// Counts matching id pairs over all nine combinations, so a face that repeats an id can give more
// than three; only the first three matches are written.
int Intersect::getSharedVertexCount(const Face* f0, const Face* f1, int32_t* shared)
{
    int count = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (f0->vertexIds[i] == f1->vertexIds[j]) {
                if (count < 3)
                    shared[count] = f0->vertexIds[i];
                ++count;
            }
    return count;
}

bool Intersect::testFaceFaceIntersection(const Face* f0, const Face* f1)
{
    assert(f0 != f1);
    int32_t shared[3] = {-1, -1, -1};
    const int count = getSharedVertexCount(f0, f1, shared);
    const double c = std::fabs(static_cast<double>(f0->normal.dotProduct(f1->normal)));
    if (count >= 3)
        return true; // the same triangle twice
    if (count == 2) {
        // Faces sharing an edge are reported only when nearly parallel; the negated comparison
        // also sends a NaN cosine to false.
        if (!(c > 0.9999))
            return false;
        // Folded onto each other: both far corners on one side of the shared edge.
        auto far = [&](const Face* f) {
            for (int k = 0; k < 3; ++k)
                if (f->vertexIds[k] != shared[0] && f->vertexIds[k] != shared[1])
                    return corner(f, k);
            return corner(f, 0);
        };
        const Vector3& pc = f0->points->at(static_cast<size_t>(shared[0]));
        const Vector3& pd = f0->points->at(static_cast<size_t>(shared[1]));
        const Vector3& a = far(f0);
        const Vector3& b = far(f1);
        // Each cross product is the normal of the triangle from a far corner to the shared edge. A
        // positive dot product puts both far corners on the same side of that edge, so the faces
        // overlap.
        return (a - pc).crossProduct(a - pd).dotProduct((b - pc).crossProduct(b - pd)) > 0.0f;
    }
    if (count == 1) {
        const int s0 = f0->cornerOf(shared[0]);
        const int s1 = f1->cornerOf(shared[0]);
        // A stricter cosine limit than for two shared corners chooses the coplanar test.
        if (c > 0.999999)
            return isShare1PntFaceIntersect(f0->normal, corner(f0, 0), corner(f0, 1), corner(f0, 2), corner(f1, 0),
                                            corner(f1, 1), corner(f1, 2), s0, s1);
        // The edge opposite the shared corner of each face against the other face.
        if (intersectionOfSegment2Triangle(corner(f0, (s0 + 1) % 3), corner(f0, (s0 + 2) % 3), f1))
            return true;
        return intersectionOfSegment2Triangle(corner(f1, (s1 + 1) % 3), corner(f1, (s1 + 2) % 3), f0);
    }
    // 0.707 is about cos 45°. For steeper pairs without a shared corner, the plane-side check can
    // reject before the full test.
    if (c < 0.707 && !checkTri2TriDisWhenVertical(f0, f1))
        return false;
    return intersectionOfTriangle2Triangle(f0, f1);
}

bool Intersect::intersectionOfTriangle2Triangle(const Face* f0, const Face* f1)
{
    // In double precision: the points are floats (exact in double), and on
    // a fine mesh far from the origin the signed distances of neighbouring,
    // nearly coplanar faces are below the rounding of float sums, which
    // made whole rows of untouched faces "intersect".
    const D3 v0(corner(f0, 0)), v1(corner(f0, 1)), v2(corner(f0, 2));
    const D3 u0(corner(f1, 0)), u1(corner(f1, 1)), u2(corner(f1, 2));
    const D3 n1(f0->normal), n2(f1->normal);
    // d1 completes f0's plane as n1·x + d1 = 0, so du0..du2 are the signed distances of f1's
    // corners from it. All three strictly on one side rejects, while a zero distance never does.
    const double d1 = -n1.dot(v0);
    const double du0 = n1.dot(u0) + d1, du1 = n1.dot(u1) + d1, du2 = n1.dot(u2) + d1;
    const double du0du1 = du0 * du1, du0du2 = du0 * du2;
    if (du0du1 > 0.0 && du0du2 > 0.0)
        return false;

    const double d2 = -n2.dot(u0);
    const double dv0 = n2.dot(v0) + d2, dv1 = n2.dot(v1) + d2, dv2 = n2.dot(v2) + d2;
    const double dv0dv1 = dv0 * dv1, dv0dv2 = dv0 * dv2;
    if (dv0dv1 > 0.0 && dv0dv2 > 0.0)
        return false;

    // Direction of the line shared by the two planes. Only its largest axis is kept for the
    // interval coordinates, which preserves their order along the line.
    const D3 dir = n1.cross(n2);
    int index = 0;
    double best = std::fabs(dir.v[0]);
    if (std::fabs(dir.v[1]) > best) {
        best = std::fabs(dir.v[1]);
        index = 1;
    }
    if (std::fabs(dir.v[2]) > best)
        index = 2;

    double a, b, c, x0, x1, d, e, f, y0, y1;
    // interval fails only when all three distances are zero, meaning the faces are coplanar and go
    // to the 2D test.
    if (!interval(v0.v[index], v1.v[index], v2.v[index], dv0, dv1, dv2, dv0dv1, dv0dv2, a, b, c, x0, x1) ||
        !interval(u0.v[index], u1.v[index], u2.v[index], du0, du1, du2, du0du1, du0du2, d, e, f, y0, y1))
        return intersectionOfTriangle2TrianlgeInCoplanar(f0->normal, corner(f0, 0), corner(f0, 1), corner(f0, 2),
                                                         corner(f1, 0), corner(f1, 1), corner(f1, 2));

    // Both intervals are multiplied through by x0·x1·y0·y1 instead of divided, so each end is a
    // scaled position on the line. Touching ends still count as an intersection.
    const double xx = x0 * x1, yy = y0 * y1, xxyy = xx * yy;
    double tmp = a * xxyy;
    double i10 = tmp + b * x1 * yy, i11 = tmp + c * x0 * yy;
    tmp = d * xxyy;
    double i20 = tmp + e * xx * y1, i21 = tmp + f * xx * y0;
    if (i10 > i11)
        std::swap(i10, i11);
    if (i20 > i21)
        std::swap(i20, i21);
    return !(i11 < i20 || i21 < i10);
}

bool Intersect::intersectionOfTriangle2TrianlgeInCoplanar(const Vector3& n, const Vector3& v0, const Vector3& v1,
                                                          const Vector3& v2, const Vector3& u0, const Vector3& u1,
                                                          const Vector3& u2)
{
    int i0, i1;
    projectionAxes(n, i0, i1);
    if (edgeAgainstTriangle(v0, v1, u0, u1, u2, i0, i1) || edgeAgainstTriangle(v1, v2, u0, u1, u2, i0, i1) ||
        edgeAgainstTriangle(v2, v0, u0, u1, u2, i0, i1))
        return true;
    // With no edge crossing, the triangles either nest or lie apart, so testing one corner of each
    // for containment settles it.
    return pointInTriangle(v0, u0, u1, u2, i0, i1) || pointInTriangle(u0, v0, v1, v2, i0, i1);
}

bool Intersect::isShare1PntFaceIntersect(const Vector3& n, const Vector3& v0, const Vector3& v1, const Vector3& v2,
                                         const Vector3& u0, const Vector3& u1, const Vector3& u2, int s0, int s1)
{
    int i0, i1;
    projectionAxes(n, i0, i1);
    const Vector3* v[3] = {&v0, &v1, &v2};
    const Vector3* u[3] = {&u0, &u1, &u2};
    // Only the edges opposite the shared corner move against the other face:
    // touching at the shared corner alone is no intersection.
    auto oppositeAgainst = [&](const Vector3* const* t, int s, const Vector3* const* o) {
        const Vector3& a = *t[(s + 1) % 3];
        const Vector3& b = *t[(s + 2) % 3];
        if (edgeAgainstTriangle(a, b, *o[0], *o[1], *o[2], i0, i1))
            return true;
        return pointInTriangle(a, *o[0], *o[1], *o[2], i0, i1) || pointInTriangle(b, *o[0], *o[1], *o[2], i0, i1);
    };
    if (s0 < 0 || s0 > 2 || s1 < 0 || s1 > 2)
        return false;
    return oppositeAgainst(v, s0, u) || oppositeAgainst(u, s1, v);
}

bool Intersect::checkTri2TriDisWhenVertical(const Face* f0, const Face* f1)
{
    auto separated = [](const Face* a, const Face* b) {
        const Vector3& n = a->normal;
        const float base = n.dotProduct(corner(a, 0));
        const float d0 = n.dotProduct(corner(b, 0)) - base;
        const float d1 = n.dotProduct(corner(b, 1)) - base;
        const float d2 = n.dotProduct(corner(b, 2)) - base;
        if (d0 * d1 > 0.0f && d0 * d2 > 0.0f)
            return true;
        // Touching the plane at a corner or along an edge, or lying in it.
        if ((d0 == 0.0f && d1 * d2 >= 0.0f) || (d1 == 0.0f && d0 * d2 >= 0.0f) || (d2 == 0.0f && d0 * d1 >= 0.0f))
            return true;
        return false;
    };
    // True, meaning the faces may intersect, only when neither face lies wholly to one side of the
    // other's plane or merely touches it.
    return !separated(f0, f1) && !separated(f1, f0);
}

bool Intersect::intersectionOfSegment2Triangle(const Vector3& p, const Vector3& q, const Face* f)
{
    const Box3 faceBox(corner(f, 0), corner(f, 1), corner(f, 2));
    const Box3 segBox(Vector3(std::min(p.x, q.x), std::min(p.y, q.y), std::min(p.z, q.z)),
                      Vector3(std::max(p.x, q.x), std::max(p.y, q.y), std::max(p.z, q.z)));
    if (!faceBox.overlaps(segBox))
        return false;
    Vector3 hit;
    if (!intersectionOfLine2Box(faceBox, p, q - p, hit))
        return false;
    // The point where the line enters the face box must lie within the segment's box; otherwise
    // that entry point is off the segment.
    for (unsigned k = 0; k < 3; ++k)
        if (hit[k] < segBox.min[k] || hit[k] > segBox.max[k])
            return false;
    return intersectionOfLine2Triangle(f, p, q - p);
}

// Ray against an axis-aligned box by candidate planes. Each axis where the origin lies outside
// picks the near face of the box, and the largest parameter among them marks the entering plane.
// Example: box [0,1]³, origin (−1, 0.5, 0.5) and direction (2, 0, 0) give t = 0.5 on x and −1
// elsewhere, so hit = (0, 0.5, 0.5).
bool Intersect::intersectionOfLine2Box(const Box3& box, const Vector3& origin, const Vector3& direction, Vector3& hit)
{
    enum { LEFT, RIGHT, MIDDLE };
    int quadrant[3];
    float candidate[3] = {0, 0, 0};
    bool inside = true;
    for (unsigned i = 0; i < 3; ++i) {
        if (origin[i] < box.min[i]) {
            quadrant[i] = LEFT;
            candidate[i] = box.min[i];
            inside = false;
        } else if (origin[i] > box.max[i]) {
            quadrant[i] = RIGHT;
            candidate[i] = box.max[i];
            inside = false;
        } else {
            quadrant[i] = MIDDLE;
        }
    }
    if (inside) {
        hit = origin;
        return true;
    }
    float maxT[3];
    for (unsigned i = 0; i < 3; ++i)
        maxT[i] = (quadrant[i] != MIDDLE && direction[i] != 0.0f) ? (candidate[i] - origin[i]) / direction[i] : -1.0f;
    unsigned which = 0;
    for (unsigned i = 1; i < 3; ++i)
        if (maxT[which] < maxT[i])
            which = i;
    // A negative largest parameter means the box is behind the origin, or the ray runs parallel on
    // every outside axis; the negated comparison also rejects NaN.
    if (!(maxT[which] >= 0.0f))
        return false;
    for (unsigned i = 0; i < 3; ++i) {
        if (i == which) {
            hit[i] = candidate[i];
            continue;
        }
        hit[i] = origin[i] + maxT[which] * direction[i];
        if (hit[i] < box.min[i] || hit[i] > box.max[i])
            return false;
    }
    return true;
}

// Barycentric test without early division: u and v stay scaled by det, and the sign of det picks
// which inequalities apply, so both windings are handled. A |det| up to 1e-6 is treated as
// parallel.
bool Intersect::intersectionOfLine2Triangle(const Face* f, const Vector3& origin, const Vector3& direction)
{
    const Vector3& p0 = corner(f, 0);
    const Vector3 e1 = corner(f, 1) - p0;
    const Vector3 e2 = corner(f, 2) - p0;
    const Vector3 pv = direction.crossProduct(e2);
    const float det = e1.dotProduct(pv);
    const Vector3 s = origin - p0;
    float u, v;
    Vector3 q;
    if (static_cast<double>(det) > 1e-6) {
        u = s.dotProduct(pv);
        if (u < 0.0f || u > det)
            return false;
        q = s.crossProduct(e1);
        v = direction.dotProduct(q);
        if (v < 0.0f || u + v > det)
            return false;
    } else if (static_cast<double>(det) < -1e-6) {
        u = s.dotProduct(pv);
        if (u > 0.0f || u < det)
            return false;
        q = s.crossProduct(e1);
        v = direction.dotProduct(q);
        if (v > 0.0f || u + v < det)
            return false;
    } else {
        return false; // parallel, or a degenerate face
    }
    const float t = e2.dotProduct(q) / det;
    if (!(t >= 0.0f && t <= direction.length()))
        return false;
    const float bu = u / det, bv = v / det;
    // Strict here, so a hit exactly on the edge between corners 1 and 2 counts as no intersection,
    // though the det-scaled checks above accept it.
    return bu >= 0.0f && bv >= 0.0f && bu + bv < 1.0f;
}

} // namespace zqrepair

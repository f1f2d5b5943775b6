#pragma once

#include <memory>
#include <string>

#include "BooleanMesh.h"

namespace vodizaveduz {

// A closed, outward oriented triangle mesh without self-intersections, in
// exact coordinates: what the corefinement booleans need. Kept opaque so that
// only Corefinement.cpp includes CGAL.
class Solid;
struct SolidDeleter {
    void operator()(Solid* solid) const;
};
using SolidPtr = std::unique_ptr<Solid, SolidDeleter>;

// Welds coincident positions and orients the mesh to bound its volume. Null
// (and why in `error`) when the mesh is not a closed, self-intersection-free
// triangle mesh with finite coordinates. An empty mesh is the empty solid.
SolidPtr makeSolid(const BooleanMesh& mesh, std::string& error);

// Writes a op b into `out` as a welded triangle mesh; the solids are not
// changed. False (and why in `error`) when the operation fails.
bool computeBoolean(const Solid& a, const Solid& b, Operation op, BooleanMesh& out, std::string& error);

} // namespace vodizaveduz

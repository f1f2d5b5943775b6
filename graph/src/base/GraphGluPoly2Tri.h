#pragma once

// The scene library's name for the mesh library's polygon tessellator: one
// class under two names.
#include "GluPoly2Tri.h"

namespace graph {

using zqmesh::GluPoly2Tri;
using zqmesh::p2t_vex_info_t;

} // namespace graph

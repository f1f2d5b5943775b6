#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

// The GLU tessellator type, kept opaque so callers need no GL headers.
struct GLUtesselator;

namespace zqmesh {

// A vertex the tessellator made where contours cross or meet: its position
// and the (up to four) input vertices it was blended from.
struct p2t_vex_info_t {
    double pos[3] = {0.0, 0.0, 0.0};
    int32_t index[4] = {0, 0, 0, 0};
    double weight[4] = {0.0, 0.0, 0.0, 0.0};
};

// Planar polygons with holes (several closed contours in one vertex array)
// into index triangles, through the GLU polygon tessellator. No OpenGL
// context is needed.
//
// Input: three doubles (x, y, z) per vertex, the vertex count and the contour
// ends: for each contour the index one past its last vertex. Output triangle
// indices refer to the input vertices; vertices the tessellator creates are
// numbered from the vertex count upwards, in creation order.
//
// Each call keeps its working state on its own stack and the tessellator is
// guarded by a lock, so any number of objects may triangulate on any threads
// at once, and one object may be shared between threads.
class GluPoly2Tri {
public:
    // windingRule is a GLU winding rule constant (GLU_TESS_WINDING_ODD,
    // GLU_TESS_WINDING_NONZERO, ...). Throws std::runtime_error("gluNewTess")
    // when GLU cannot make a tessellator.
    explicit GluPoly2Tri(unsigned windingRule);
    ~GluPoly2Tri();
    GluPoly2Tri(const GluPoly2Tri&) = delete;
    GluPoly2Tri& operator=(const GluPoly2Tri&) = delete;

    // Each returns true when the tessellator reported an error (or the input
    // was unusable); the triangles made until then stay in the output.
    bool getIndex(const double* vertices, size_t vexCnt, const std::vector<int>& contourEnds,
                  std::vector<p2t_vex_info_t>& newVexInfo, std::vector<int>& tris);
    bool getIndex(const double* vertices, size_t vexCnt, const std::vector<int>& contourEnds,
                  std::vector<double>& newVex, std::vector<int>& tris);
    // Fans and strips are left as runs (count, then count indices) instead of
    // being turned into triangles.
    bool getIndex(const double* vertices, size_t vexCnt, const std::vector<int>& contourEnds,
                  std::vector<double>& newVex, std::vector<int>& tris, std::vector<int>& fans,
                  std::vector<int>& strips);

    // Appends the triangles of all fan runs, then of all strip runs, keeping
    // one winding.
    static void convertIndex(std::vector<int>& tris, const std::vector<int>& fans,
                             const std::vector<int>& strips);

private:
    struct State;

    bool getIndex(State& state, const double* vertices, size_t count, const std::vector<int>& contourEnds,
                  bool combine);
    bool run(State& state, const double* vertices, size_t vexCnt, const std::vector<int>& contourEnds,
             std::vector<int>* fans, std::vector<int>* strips);

    // Tessellator callbacks; the last argument is the call's State.
    static void begin(unsigned type, void* state);
    static void vertex(void* data, void* state);
    static void end(void* state);
    static void error(unsigned code, void* state);
    static void combine(double coords[3], void* data[4], float weight[4], void** out, void* state);

    GLUtesselator* m_tess = nullptr;
    std::mutex m_mutex;
};

} // namespace zqmesh

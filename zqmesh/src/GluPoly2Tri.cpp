/*
 * Triangulates polygons given as contours of 3D points with the GLU tessellator. Each public
 * getIndex fills a State on its own stack and hands it to run. run refuses non-finite or oversized
 * input, then feeds the vertices to the shared tessellator under a mutex. GLU reports primitives
 * through the static callbacks, which append indices to the State's lists. Vertices GLU creates
 * where edges cross get indices after the inputs. Unless the caller asks for fans and strips,
 * these are unrolled into the triangle list.
 */
#include "GluPoly2Tri.h"

#include <GL/glu.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace zqmesh {

namespace {

// GL primitive types the tessellator emits; 7 marks "no primitive open".
constexpr unsigned kTriangles = 4;  // GL_TRIANGLES
constexpr unsigned kStrip = 5;      // GL_TRIANGLE_STRIP
constexpr unsigned kFan = 6;        // GL_TRIANGLE_FAN
constexpr unsigned kNoPrimitive = 7;

// Carries a vertex index in GLU's per-vertex pointer and back through intptr_t, so the callbacks
// get indices without any vertex storage.
void* indexToData(int index) { return reinterpret_cast<void*>(static_cast<intptr_t>(index)); }
int dataToIndex(void* data) { return static_cast<int>(reinterpret_cast<intptr_t>(data)); }

} // namespace

// Everything one tessellation writes to. It lives on the caller's stack and
// reaches the callbacks as GLU's polygon data, so concurrent tessellations
// never share it.
struct GluPoly2Tri::State {
    unsigned type = kNoPrimitive;
    // Input vertex count, where the indices of vertices made by combine begin.
    int32_t vexCnt = 0;
    // Vertices combine has made so far, so each one takes the next free index.
    int32_t created = 0;
    std::vector<double>* newVex = nullptr;
    std::vector<p2t_vex_info_t>* newVexInfo = nullptr;
    // Position in fans or strips of the count of the run now open.
    size_t cntIdx = 0;
    std::vector<int>* tris = nullptr;
    std::vector<int>* fans = nullptr;
    std::vector<int>* strips = nullptr;
    // Set by the error callback, by an unexpected primitive type, or by a vertex outside a
    // primitive; getIndex and run return it, so true means failure.
    bool isError = false;
};

GluPoly2Tri::GluPoly2Tri(unsigned windingRule)
{
    m_tess = gluNewTess();
    if (!m_tess)
        throw std::runtime_error("gluNewTess");
    // The _DATA callbacks receive the pointer given to gluTessBeginPolygon, which is the caller's
    // State.
    gluTessCallback(m_tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(&GluPoly2Tri::begin));
    gluTessCallback(m_tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&GluPoly2Tri::vertex));
    gluTessCallback(m_tess, GLU_TESS_END_DATA, reinterpret_cast<_GLUfuncptr>(&GluPoly2Tri::end));
    gluTessCallback(m_tess, GLU_TESS_ERROR_DATA, reinterpret_cast<_GLUfuncptr>(&GluPoly2Tri::error));
    // The winding rule decides which regions count as inside where contours nest or overlap.
    gluTessProperty(m_tess, GLU_TESS_WINDING_RULE, windingRule);
}

GluPoly2Tri::~GluPoly2Tri()
{
    gluDeleteTess(m_tess);
}

// Records each combined vertex with its source indices and weights.
bool GluPoly2Tri::getIndex(const double* vertices, size_t vexCnt, const std::vector<int>& contourEnds,
                           std::vector<p2t_vex_info_t>& newVexInfo, std::vector<int>& tris)
{
    State state;
    state.newVexInfo = &newVexInfo;
    state.tris = &tris;
    return run(state, vertices, vexCnt, contourEnds, nullptr, nullptr);
}

// Records each combined vertex as a plain xyz triple.
bool GluPoly2Tri::getIndex(const double* vertices, size_t vexCnt, const std::vector<int>& contourEnds,
                           std::vector<double>& newVex, std::vector<int>& tris)
{
    State state;
    state.newVex = &newVex;
    state.tris = &tris;
    return run(state, vertices, vexCnt, contourEnds, nullptr, nullptr);
}

// Keeps fans and strips as (count, indices...) runs instead of unrolling them into tris.
bool GluPoly2Tri::getIndex(const double* vertices, size_t vexCnt, const std::vector<int>& contourEnds,
                           std::vector<double>& newVex, std::vector<int>& tris, std::vector<int>& fans,
                           std::vector<int>& strips)
{
    State state;
    state.newVex = &newVex;
    state.tris = &tris;
    return run(state, vertices, vexCnt, contourEnds, &fans, &strips);
}

bool GluPoly2Tri::run(State& state, const double* vertices, size_t vexCnt, const std::vector<int>& contourEnds,
                      std::vector<int>* fans, std::vector<int>* strips)
{
    // The tessellator's sweep has no defence against NaN or infinite
    // coordinates, and our indices are 32-bit; refuse such input up front.
    if (vexCnt > size_t(INT_MAX) || (vexCnt > 0 && !vertices))
        return true;
    for (size_t i = 0; i < 3 * vexCnt; ++i)
        if (!std::isfinite(vertices[i]))
            return true;

    std::vector<int> localFans;
    std::vector<int> localStrips;
    state.vexCnt = static_cast<int32_t>(vexCnt);
    // Without caller lists, the runs go to locals, which convertIndex then unrolls into tris.
    state.fans = fans ? fans : &localFans;
    state.strips = strips ? strips : &localStrips;

    // The combine callback stays on, because GLU reports an error instead of splitting crossing
    // edges when it has none.
    getIndex(state, vertices, vexCnt, contourEnds, true);
    if (!fans)
        convertIndex(*state.tris, localFans, localStrips);
    return state.isError;
}

bool GluPoly2Tri::getIndex(State& state, const double* vertices, size_t count, const std::vector<int>& contourEnds,
                           bool combine)
{
    // All calls share one tessellator, so the mutex keeps them from interleaving on it, though
    // each call has its own State.
    std::lock_guard<std::mutex> lock(m_mutex);
    gluTessCallback(m_tess, GLU_TESS_COMBINE_DATA,
                    combine ? reinterpret_cast<_GLUfuncptr>(&GluPoly2Tri::combine) : nullptr);

    gluTessBeginPolygon(m_tess, &state);
    gluTessBeginContour(m_tess);
    size_t next = 0;
    for (size_t k = 0; k < count; ++k) {
        // Equal consecutive ends (an empty contour) start only one contour,
        // so later boundaries are not lost.
        bool split = false;
        // Each end is the index that starts a new contour, read in ascending order; ends below k
        // are passed over and a negative end stops the search. With ends {3, 3, 6} and 9 vertices,
        // k = 3 splits once and skips the second 3, giving contours 0-2, 3-5 and 6-8.
        while (next < contourEnds.size() && contourEnds[next] >= 0 && size_t(contourEnds[next]) <= k) {
            if (size_t(contourEnds[next]) == k && !split) {
                gluTessEndContour(m_tess);
                gluTessBeginContour(m_tess);
                split = true;
            }
            ++next;
        }
        // GLU copies the coordinates; the data pointer carries the index.
        double coords[3] = {vertices[3 * k], vertices[3 * k + 1], vertices[3 * k + 2]};
        gluTessVertex(m_tess, coords, indexToData(static_cast<int>(k)));
    }
    gluTessEndContour(m_tess);
    gluTessEndPolygon(m_tess);
    return state.isError;
}

void GluPoly2Tri::convertIndex(std::vector<int>& tris, const std::vector<int>& fans, const std::vector<int>& strips)
{
    // Runs are (count, indices...); a count running past the list is cut short.
    auto forEachRun = [](const std::vector<int>& runs, auto&& fn) {
        size_t i = 0;
        while (i < runs.size()) {
            // A count of zero or less gives an empty run, and the next entry is read as a count.
            size_t c = runs[i] > 0 ? size_t(runs[i]) : 0;
            size_t first = i + 1;
            if (c > runs.size() - first)
                c = runs.size() - first;
            fn(&runs[first], c);
            i = first + c;
        }
    };
    size_t extra = 0;
    // A run of c corners gives c - 2 triangles and shorter runs give none, so a 5-vertex fan adds
    // 9 indices.
    auto count = [&extra](const int*, size_t c) {
        if (c >= 3)
            extra += 3 * (c - 2);
    };
    forEachRun(fans, count);
    forEachRun(strips, count);
    tris.reserve(tris.size() + extra);

    forEachRun(fans, [&tris](const int* w, size_t c) {
        for (size_t k = 2; k < c; ++k)
            tris.insert(tris.end(), {w[0], w[k - 1], w[k]});
    });
    forEachRun(strips, [&tris](const int* w, size_t c) {
        // Each odd strip triangle swaps its first two corners to keep the winding of the even
        // ones: strip 0 1 2 3 gives (0,1,2) and (2,1,3).
        for (size_t k = 0; k + 2 < c; ++k) {
            if (k % 2 == 0)
                tris.insert(tris.end(), {w[k], w[k + 1], w[k + 2]});
            else
                tris.insert(tris.end(), {w[k + 1], w[k], w[k + 2]});
        }
    });
}

void GluPoly2Tri::begin(unsigned type, void* data)
{
    State& s = *static_cast<State*>(data);
    s.type = type;
    // The run's count starts at 0 and vertex raises it, so each run reads (count, indices...).
    if (type == kFan) {
        s.cntIdx = s.fans->size();
        s.fans->push_back(0);
    } else if (type == kStrip) {
        s.cntIdx = s.strips->size();
        s.strips->push_back(0);
    } else if (type == kTriangles) {
        s.cntIdx = 0;
    } else {
        s.isError = true;
    }
}

void GluPoly2Tri::vertex(void* vertexData, void* data)
{
    State& s = *static_cast<State*>(data);
    const int index = dataToIndex(vertexData);
    if (s.type == kTriangles) {
        s.tris->push_back(index);
    } else if (s.type == kFan) {
        s.fans->push_back(index);
        ++(*s.fans)[s.cntIdx];
    } else if (s.type == kStrip) {
        s.strips->push_back(index);
        ++(*s.strips)[s.cntIdx];
    } else {
        s.isError = true;
    }
}

void GluPoly2Tri::end(void* data)
{
    // Once no primitive is open, a vertex that arrives before the next begin sets isError.
    static_cast<State*>(data)->type = kNoPrimitive;
}

void GluPoly2Tri::error(unsigned, void* data)
{
    static_cast<State*>(data)->isError = true;
}

void GluPoly2Tri::combine(double coords[3], void* vertexData[4], float weight[4], void** out, void* data)
{
    State& s = *static_cast<State*>(data);
    // New vertices are numbered after the inputs in creation order. With 8 inputs the first gets
    // 8, and it is also the first triple of newVex or the first entry of newVexInfo.
    const int index = s.vexCnt + s.created;
    ++s.created;
    *out = indexToData(index);
    if (s.newVexInfo) {
        p2t_vex_info_t info;
        for (int i = 0; i < 3; ++i)
            info.pos[i] = coords[i];
        for (int i = 0; i < 4; ++i) {
            // Source slots GLU leaves null are recorded as index 0, with the weight GLU gives for
            // them.
            info.index[i] = vertexData[i] ? dataToIndex(vertexData[i]) : 0;
            info.weight[i] = static_cast<double>(weight[i]);
        }
        s.newVexInfo->push_back(info);
    } else if (s.newVex) {
        s.newVex->insert(s.newVex->end(), {coords[0], coords[1], coords[2]});
    }
}

} // namespace zqmesh

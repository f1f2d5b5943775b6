/*
 * Turns the parsed moves of a print file into drawable layers of box-shaped beads and keeps the
 * print estimate beside them. setCommands starts the time and filament estimate on a thread of its
 * own. It then splits the moves into GcodeLayer objects, by the file's layer markers or, without
 * any, by changes in z, builds those layers in parallel and computes the overall box. Each
 * GcodeLayer holds pairs of model and support groups of GcodePath segments; a segment stores only
 * its endpoints, width and height and expands them into four quads when drawn. render draws the
 * layers below m_currentLayer, model then support, one extruder colour at a time.
 */
#include "GcodeModel.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include "ColorManager.h"
#include "GlMaterial.h"
#include "GlScope.h"
#include "GraphSingleton.h"
#include "TextWindows.h"

namespace graph {

using zqmesh::AABB;
using zqmesh::Vector3;

// ---- GcodePath ----

bool GcodePath::setPath(const G1Command& a, const G1Command& b, float h)
{
    start = a.position;
    // On a tool change the start is shifted in x by toolOffset: plus when the new tool is
    // ET_SECOND, minus otherwise.
    if (a.extruder != b.extruder)
        start.x += b.extruder == ET_SECOND ? toolOffset : -toolOffset;
    end = b.position;
    const float length = (end - start).length();
    // A segment of 0.001 or less is rejected, and add removes the entry it just appended.
    if (length <= 0.001f)
        return false;
    travel = 0;
    height = h;
    // A tool change or an E that goes back makes a travel segment, which is neither drawn nor
    // boxed.
    if (a.extruder != b.extruder || a.extrusion > b.extrusion) {
        travel = 1;
        extruder = b.extruder;
        return true;
    }
    const double advance = b.extrusion - a.extrusion;
    double w;
    // The filament advance times filamentArea is spread over a bead of height h along this length:
    // advance 0.1, filamentArea 2, h 0.2 and length 2 give w = 0.2 / 0.4 = 0.5. Without a usable
    // height the bead is taken as 1.5 times as wide as high, and the expression equals sqrt(1.5 *
    // volume / length).
    if (std::fabs(h) > 0.001f)
        w = advance * filamentArea / (double(h) * length);
    else
        w = 1.5 * std::sqrt(advance * filamentArea / (1.5 * length));
    width = float(w);
    // A width that is zero, negative or NaN (the negated compare catches NaN), or over ten times
    // the length, makes a travel segment kept with the earlier tool.
    if (!(w > 0.001) || w / length - 10.0 > 0.001) {
        travel = 1;
        extruder = a.extruder;
        return true;
    }
    // Only the values are stored; box() derives the quads from them at draw time.
    generateMesh(start, end, width, h);
    extruder = b.extruder;
    return true;
}

// The box of a segment: one bottom edge, its direction and its top, from
// which the eight corners follow by additions.
struct GcodePath::Box {
    Vector3 a;    // A at the bottom
    Vector3 b;    // B at the bottom
    Vector3 span; // D
    Vector3 side; // unit A -> B, zero for a vertical segment
    float top;    // z of A and B at the top

    // Corners 0, 1, 6 and 7 lie on edge A and 2 to 5 on edge B; odd indices are moved by span to
    // the far end, and indices 4 and up are raised to top. span.z is added at the top too, so a
    // sloped segment gives a sheared box.
    Vector3 corner(int i) const
    {
        const Vector3& at = i == 0 || i == 1 || i == 6 || i == 7 ? a : b;
        const bool far = i % 2 == 1;
        const bool up = i >= 4;
        return Vector3(far ? at.x + span.x : at.x, far ? at.y + span.y : at.y,
                       (up ? top : at.z) + (far ? span.z : 0.0f));
    }
    // Face normals in emitQuads order: the A side, the bottom, the B side and, for 3 and above,
    // the top.
    Vector3 normal(int i) const
    {
        switch (i) {
        case 0:
            return -side;
        case 1:
            return Vector3(0.0f, 0.0f, -1.0f);
        case 2:
            return side;
        default:
            return Vector3(0.0f, 0.0f, 1.0f);
        }
    }
};

void GcodePath::generateMesh(const Vector3& s, const Vector3& e, float w, float h)
{
    start = s;
    end = e;
    width = w;
    height = h;
}

GcodePath::Box GcodePath::box() const
{
    const Vector3 d = end - start;
    const float length = d.length();
    // A zero-length segment keeps u as zero instead of dividing by zero.
    const Vector3 u = length > 0.0f ? d / length : d;
    Vector3 n(-u.y, u.x, 0.0f);
    const float sideLength = n.length();
    // A vertical segment has no horizontal perpendicular, so side is zero and A and B coincide.
    n = sideLength > 0.0f ? n / sideLength : Vector3(0.0f, 0.0f, 0.0f);
    // The bead starts 0.2 before start and, through the 0.4 added to span, ends 0.2 past end, so
    // consecutive beads overlap at their joints.
    const Vector3 p = start - u * 0.2f;
    const Vector3 a = p - n * (width / 2), b = p + n * (width / 2);
    Box box;
    // The bottom lies height below the path but never below z 0.
    box.a = Vector3(a.x, a.y, std::max(0.0f, p.z - height));
    box.b = Vector3(b.x, b.y, box.a.z);
    box.span = d + u * 0.4f;
    box.side = n;
    box.top = p.z;
    return box;
}

Vector3 GcodePath::corner(int i) const { return box().corner(i); }

Vector3 GcodePath::normal(int i) const { return box().normal(i); }

void GcodePath::emitQuads() const
{
    // Corner order of each quad, counter-clockwise seen from outside.
    static constexpr int quads[4][4] = {{0, 1, 7, 6}, {1, 0, 2, 3}, {3, 2, 4, 5}, {6, 7, 5, 4}};
    // Four faces and no end caps: 16 vertices go into a GL_QUADS block the caller has already
    // opened.
    const Box b = box();
    Vector3 c[8];
    for (int i = 0; i < 8; ++i) c[i] = b.corner(i);
    for (int q = 0; q < 4; ++q) {
        const Vector3 n = b.normal(q);
        glNormal3f(n.x, n.y, n.z);
        for (int k : quads[q]) glVertex3f(c[k].x, c[k].y, c[k].z);
    }
}

void GcodePath::render() const
{
    if (travel)
        return;
    glBegin(GL_QUADS);
    emitQuads();
    glEnd();
}

// ---- GcodeLayer ----

void GcodeLayer::add(GcodePathGroup& model, GcodePathGroup& support, const G1Command& a, const G1Command& b,
                     float height)
{
    // Built in place: a segment is a couple of hundred bytes.
    GcodePathList& list = (b.isModel ? model : support).paths;
    list.emplace_back();
    // A rejected segment is removed again, so the list holds only segments that setPath accepted.
    if (!list.back().setPath(a, b, height)) {
        list.pop_back();
        return;
    }
    // Only a drawn segment clears m_noVisibleSegment, which the layer trimming in
    // GcodeModel::initlize reads.
    if (!list.back().travel)
        m_noVisibleSegment = false;
}

namespace {

// Room for the segments of a run of moves, by kind, so that the lists are
// allocated once.
void reserveFor(MoveList::const_iterator first, MoveList::const_iterator last,
                GcodePathGroup& model, GcodePathGroup& support)
{
    size_t models = 0, total = 0;
    // This counts moves, not segments, so it is an upper bound: n moves give at most n-1 segments.
    for (auto it = first; it != last; ++it, ++total) models += it->isModel != 0;
    model.paths.reserve(model.paths.size() + models);
    support.paths.reserve(support.paths.size() + total - models);
}

} // namespace

void GcodeLayer::addRun(MoveList::const_iterator first, MoveList::const_iterator last, float lineHeight)
{
    if (first == last)
        return;
    // Every non-empty run adds one model group and one support group, even when they stay empty,
    // so getPathCount sees two groups per run.
    GcodePathGroup model, support;
    model.lineHeight = support.lineHeight = lineHeight;
    reserveFor(first, last, model, support);
    uint8_t kind = first->isModel;
    for (auto b = std::next(first); b != last; ++b) {
        // A segment is kept only when both of its ends are the same kind; a step from model to
        // support or back draws nothing.
        if (b->isModel == kind)
            add(model, support, *std::prev(b), *b, lineHeight);
        kind = b->isModel;
    }
    m_modelGroups.push_back(std::move(model));
    m_supportGroups.push_back(std::move(support));
}

void GcodeLayer::setPath(const std::vector<PathCommand>& paths)
{
    for (const PathCommand& path : paths) addRun(path.moves.begin(), path.moves.end(), path.lineHeight);
}

void GcodeLayer::setPath(const std::vector<Run>& runs)
{
    for (const Run& run : runs) addRun(run.first, run.last, run.lineHeight);
}

void GcodeLayer::setPath(MoveList::const_iterator first, MoveList::const_iterator last,
                         float lowerZ)
{
    // The layer has one model group and one support group even when the range is empty.
    m_modelGroups.resize(1);
    m_supportGroups.resize(1);
    if (first == last)
        return;
    // lowerZ is the z below the layer; each segment's own height is its end z minus lowerZ.
    m_modelGroups[0].lineHeight = m_supportGroups[0].lineHeight = first->position.z - lowerZ;
    reserveFor(first, last, m_modelGroups[0], m_supportGroups[0]);
    for (auto b = std::next(first); b != last; ++b) {
        const G1Command& a = *std::prev(b);
        if (a.isModel == b->isModel)
            add(m_modelGroups[0], m_supportGroups[0], a, *b, b->position.z - lowerZ);
    }
}

void GcodeLayer::renderGroups(const std::vector<GcodePathGroup>& groups, const ExtruderType& type)
{
    // A single GL_QUADS block serves the whole list; only the drawn segments of the requested
    // extruder add vertices.
    glBegin(GL_QUADS);
    for (const GcodePathGroup& group : groups)
        for (const GcodePath& path : group.paths)
            if (!path.travel && path.extruder == uint8_t(type))
                path.emitQuads();
    glEnd();
}

void GcodeLayer::renderModel(const ExtruderType& type) const { renderGroups(m_modelGroups, type); }

void GcodeLayer::renderSupport(const ExtruderType& type) const { renderGroups(m_supportGroups, type); }

void GcodeLayer::merge(const GcodeLayer& other)
{
    m_modelGroups.insert(m_modelGroups.end(), other.m_modelGroups.begin(), other.m_modelGroups.end());
    m_supportGroups.insert(m_supportGroups.end(), other.m_supportGroups.begin(), other.m_supportGroups.end());
    // The merged layer has nothing to draw only when both layers had nothing.
    m_noVisibleSegment = m_noVisibleSegment && other.m_noVisibleSegment;
}

AABB GcodeLayer::getAABB() const
{
    AABB box = AABB::invalid;
    // Only the endpoints of drawn segments count, not the bead width or the 0.2 overshoot; a layer
    // with none stays AABB::invalid.
    for (const auto* groups : {&m_modelGroups, &m_supportGroups})
        for (const GcodePathGroup& group : *groups)
            for (const GcodePath& path : group.paths)
                if (!path.travel) {
                    box.merge(path.start);
                    box.merge(path.end);
                }
    return box;
}

// ---- GcodeModel ----

GcodeModel::GcodeModel(const std::string& path) : PreviewModel(path) {}

GcodeModel::GcodeModel(const std::string& path, const Vector3& range) : PreviewModel(path), m_computeBox(false)
{
    // A fixed box from (-x, -y, 0) to range; because m_computeBox is false, setCommands keeps it.
    m_aabb = AABB(Vector3(-range.x, -range.y, 0.0f), range);
}

GcodeModel::~GcodeModel() = default;

int GcodeModel::setCommands(const std::vector<LayerCommand>& layers, bool compute, float minutes, float filament2,
                            float filament1)
{
    try {
        // The time estimate plans the moves in file order; it runs beside the
        // building of the layers, which reads the same moves.
        std::unique_ptr<GcodeConsume> estimate;
        std::exception_ptr failed;
        std::thread planner;
        if (compute) {
            try {
                // The thread captures these locals by reference, so it must be joined on every way
                // out; destroying a joinable std::thread calls std::terminate.
                planner = std::thread([&] {
                    try {
                        estimate = std::make_unique<GcodeConsume>(layers);
                    } catch (...) {
                        // The failure is stored here and rethrown on the calling thread after the
                        // join.
                        failed = std::current_exception();
                    }
                });
            } catch (const std::system_error&) {
                estimate = std::make_unique<GcodeConsume>(layers); // no thread to be had: here
            }
        }
        try {
            initlize(layers);
            if (m_computeBox)
                calcAABB();
        } catch (...) {
            // Joining before the rethrow keeps the thread from outliving the locals it uses.
            if (planner.joinable())
                planner.join();
            throw;
        }
        if (planner.joinable())
            planner.join();
        if (failed)
            std::rethrow_exception(failed);
        // Without compute, the figures passed in are used, reordered to the constructor's order of
        // minutes, filament1, filament2.
        if (compute)
            m_gcodeConsume = std::move(estimate);
        else
            m_gcodeConsume = std::make_unique<GcodeConsume>(minutes, filament1, filament2);
    } catch (const std::bad_alloc&) {
        // Only out of memory drops the half-built layers and the estimate; other exceptions pass
        // on and leave them as they are.
        clearLayerList();
        m_gcodeConsume.reset();
        throw;
    }
    return 0;
}

void GcodeModel::initlize(const std::vector<LayerCommand>& layers)
{
    clearLayerList();
    if (layers.empty())
        return;
    // A single entry means the file has no layer markers; only its first path's moves are then
    // split into layers by z.
    if (layers.size() == 1) {
        if (!layers[0].paths.empty())
            initlize(layers[0].paths[0].moves);
        return;
    }
    // Layers without paths are skipped, so layer indices count only the marked layers that hold
    // something.
    std::vector<const LayerCommand*> marked;
    for (const LayerCommand& layer : layers)
        if (!layer.paths.empty())
            marked.push_back(&layer);
    buildLayers(marked.size(), [&](size_t k) { m_layers[k].setPath(marked[k]->paths); });
    m_currentLayer = int(m_layers.size());
}

void GcodeModel::buildLayers(size_t count, const std::function<void(size_t)>& build)
{
    // The vector is sized before any thread starts, and each build writes only its own element.
    m_layers.resize(count);
    const int threads = int(std::min<size_t>(count, size_t(zqread::TextSplit().threadCount())));
    if (threads <= 1) {
        for (size_t k = 0; k < count; ++k) build(k);
        return;
    }
    // Every thread takes every threads-th layer: neighbouring layers are much alike.
    std::exception_ptr failed;
    std::mutex mutex;
    zqread::JobThreads jobs;
    jobs.run(threads, [&](int t) {
        try {
            for (size_t k = size_t(t); k < count; k += size_t(threads)) build(k);
        } catch (...) {
            std::lock_guard<std::mutex> lock(mutex);
            // Several threads may fail, so the mutex guards failed and only the first exception is
            // kept.
            if (!failed)
                failed = std::current_exception();
        }
    });
    if (failed)
        std::rethrow_exception(failed);
}

void GcodeModel::initlize(const MoveList& m)
{
    clearLayerList();
    const size_t count = m.size();
    if (count == 0)
        return;
    // Start at the move before the first that extrudes.
    size_t s = count - 1;
    for (size_t i = 0; i < count; ++i)
        if (std::fabs(m[i].extrusion) > 0.001) {
            // If the first extruding move is at index 5, s is 4, the move that gives its start
            // point; with no extruding move, s is the last index and no layers result.
            s = i > 0 ? i - 1 : 0;
            break;
        }
    const auto z = [&m](size_t i) { return m[i].position.z; };
    using Run = GcodeLayer::Run;
    const auto run = [&m](size_t from, size_t to, float height) {
        return Run{m.begin() + long(from), m.begin() + long(to), height};
    };
    // found holds the layers, each a list of runs of moves at one z; o is where the current run
    // starts, and base is the z of the last layer opened.
    std::vector<std::vector<Run>> found;
    size_t o = s;
    float base = 0.0f;
    bool descending = false;
    for (size_t t = s + 1; t < count; ++t) {
        // Moves at the same z as o extend the current run.
        if (std::fabs(z(o) - z(t)) <= 0.001f)
            continue;
        if (descending) {
            // A run back down belongs to the layer below, one bead higher; a
            // file that goes down first starts its first layer with it.
            float below = 0.0f;
            if (found.empty())
                found.emplace_back();
            else if (!found.back().empty())
                below = found.back().back().lineHeight;
            // With base 0.4, a last height of 0.2 below and a run at 0.3, the height is 0.2 + (0.3
            // - 0.4) = 0.1, and base becomes 0.3.
            found.back().push_back(run(o, t, below + (z(o) - base)));
            descending = false;
            base = z(o);
        } else {
            const float dz = z(o) - base;
            // A climb above 0 and up to 1 opens a layer, and other runs are not kept: with base
            // 0.3, a run at 0.5 opens a layer of height 0.2.
            if (dz > 0.0f && dz <= 1.0f) {
                found.emplace_back();
                found.back().push_back(run(o, t, dz));
                base = z(o);
            }
        }
        // Whether the run starting at t lies below base decides how it is handled once it ends.
        descending = z(t) - base < -0.001f;
        o = t;
    }
    // A first layer thicker than the next (a raft's base) joins layer 0.
    if (found.size() >= 4 && !found[1].empty() && !found[2].empty() && !found[0].empty() &&
        std::fabs(found[1].back().lineHeight - found[2].back().lineHeight) > 0.001f) {
        // With heights 0.3, 0.5 and 0.2 for layers 0, 1 and 2, layer 1's last run joins layer 0
        // with height 0.5 + 0.3 = 0.8, and layer 1 is removed.
        Run copy = found[1].back();
        copy.lineHeight += found[0].front().lineHeight;
        found[0].push_back(copy);
        found.erase(found.begin() + 1);
    }
    found.erase(std::remove_if(found.begin(), found.end(), [](const std::vector<Run>& l) { return l.empty(); }),
                found.end());
    // The moves from o to the end met no change of z; they form a last layer only when there are
    // at least two of them, enough for one segment.
    const bool rest = count - o > 1;
    buildLayers(found.size() + (rest ? 1 : 0), [&](size_t k) {
        if (k < found.size())
            m_layers[k].setPath(found[k]);
        else
            m_layers[k].setPath(m.begin() + long(o), m.end(), base);
    });
    // Layers with nothing to draw are trimmed from both ends.
    size_t first = 0, last = m_layers.size();
    while (first < last && m_layers[first].hasNoVisibleSegment()) ++first;
    while (last > first && m_layers[last - 1].hasNoVisibleSegment()) --last;
    // The tail is erased first, so first still points at the same layer.
    m_layers.erase(m_layers.begin() + long(last), m_layers.end());
    m_layers.erase(m_layers.begin(), m_layers.begin() + long(first));
    // Every layer is shown by default.
    m_currentLayer = int(m_layers.size());
}

void GcodeModel::calcAABB()
{
    // Each layer's box goes into its own element, with the threads interleaved as in buildLayers.
    std::vector<AABB> boxes(m_layers.size(), AABB::invalid);
    const int threads = int(std::min<size_t>(m_layers.size(), size_t(zqread::TextSplit().threadCount())));
    const auto boxOf = [&](size_t k) { boxes[k] = m_layers[k].getAABB(); };
    if (threads <= 1) {
        for (size_t k = 0; k < boxes.size(); ++k) boxOf(k);
    } else {
        zqread::JobThreads jobs;
        jobs.run(threads, [&](int t) {
            for (size_t k = size_t(t); k < boxes.size(); k += size_t(threads)) boxOf(k);
        });
    }
    m_aabb = AABB::invalid;
    // Empty layers give AABB::invalid and are left out; with no drawn segment anywhere, m_aabb
    // stays invalid.
    for (const AABB& box : boxes)
        if (box != AABB::invalid)
            m_aabb.merge(box);
}

void GcodeModel::beginRender()
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    // Back faces are culled, which relies on the counter-clockwise corner order in emitQuads.
    glEnable(GL_CULL_FACE);
}

void GcodeModel::endRender() { popAttributes(); }

void GcodeModel::render()
{
    if (m_layers.empty())
        return;
    beginRender();
    // The guard pops the attributes even if drawing throws.
    const auto guard = onScopeExit([this] { endRender(); });
    ColorManager* colors = Singleton<ColorManager>::instance();
    // Only layers below m_currentLayer are drawn, clamped to 0 through size.
    const size_t shown = std::min(size_t(std::max(m_currentLayer, 0)), m_layers.size());
    // There is one colour pass per extruder, and each layer draws only that extruder's paths,
    // model beads first, then support.
    for (ExtruderType type : {ET_SECOND, ET_FIRST}) {
        setAmbientAndDiffuse(GL_FRONT_AND_BACK, colors->getGcodeModelColor(type));
        for (size_t j = 0; j < shown; ++j) m_layers[j].renderModel(type);
    }
    for (ExtruderType type : {ET_SECOND, ET_FIRST}) {
        setAmbientAndDiffuse(GL_FRONT_AND_BACK, colors->getGcodeSupportColor(type));
        for (size_t j = 0; j < shown; ++j) m_layers[j].renderSupport(type);
    }
}

int GcodeModel::setCurrentLayer(int n)
{
    // With 300 layers, -5 gives 0 and 1000 gives 300.
    m_currentLayer = n < 0 ? 0 : std::min(n, int(m_layers.size()));
    return m_currentLayer;
}

int GcodeModel::getPathCount(int n) const
{
    const int total = int(m_layers.size());
    // -1 means all layers; the result counts groups, two per run, not segments.
    const int layers = n == -1 ? total : std::max(0, std::min(n, total));
    int count = 0;
    for (int j = 0; j < layers; ++j)
        count += int(m_layers[size_t(j)].modelGroups().size() + m_layers[size_t(j)].supportGroups().size());
    return count;
}

float GcodeModel::getTimeConsume() const { return m_gcodeConsume ? m_gcodeConsume->getTimeConsume() : 0.0f; }

float GcodeModel::getExtrusionConsume(const ExtruderType& type) const
{
    // ExtruderType is passed as int: type 1 reads filament1, any other type filament2, and the
    // result is zero without an estimate.
    return m_gcodeConsume ? m_gcodeConsume->getExtrusionConsume(type) : 0.0f;
}

void GcodeModel::clearLayerList()
{
    // Swapping with an empty vector releases the memory, which clear would keep.
    std::vector<GcodeLayer>().swap(m_layers);
    m_currentLayer = 0;
}

} // namespace graph

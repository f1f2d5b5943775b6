/*
 * Loads an ".svgx" file's layers and draws them as flat slabs, one display list per layer, and
 * estimates print time and resin volume from the file's parameters. The constructor copies the
 * parameters, takes the layers over, computes the x/y box and triangulates every part into index
 * runs. The first render compiles all lists, drawing the shown layers while compiling, and then
 * frees the contours and triangles; later renders only call lists. Time estimates are cached: one
 * per printer kind in minutes, and one for the slow printer in seconds.
 */
#include "SvgModel.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

#include "ColorManager.h"
#include "GlMaterial.h"
#include "GlScope.h"
#include "GluPoly2Tri.h"
#include "GraphSingleton.h"
#include "RenderMesh.h"

namespace graph {

SvgModel::SvgModel(const std::string& path) : PreviewModel(path) {}

SvgModel::SvgModel(const std::string& path, svg_file_t& file) : PreviewModel(path)
{
    initSvgVals(file);
    initAabb();
    initPolyIndex();
}

// With no lists built there is nothing to release; otherwise the ids are the consecutive block
// glGenLists returned, base to base + count - 1.
SvgModel::~SvgModel()
{
    if (m_displayListBase == 0)
        return;
    std::vector<unsigned> ids(m_layerCount);
    for (unsigned j = 0; j < m_layerCount; ++j) ids[j] = m_displayListBase + j;
    RenderMesh::releaseLists(m_listGroup, ids);
}

void SvgModel::initSvgVals(svg_file_t& file)
{
    m_layerHeight = file.layerHeight;
    m_attachLayer = file.attachLayer;
    m_buildInLayer = file.buildInLayer;
    m_attachTime = file.attachTime;
    m_baseTime = file.baseTime;
    m_cachedTime = -1.0f;
    m_cachedPrinterType = 0;
    m_cachedTolvaneSeconds = -1.0f;
    m_displayListBase = 0;
    float area = 0.0f;
    for (const svg_layer_t& layer : file.layers) area += layer.area;
    // Layer height in mm times 0.1 gives cm, so times an area in cm² gives cm³; e.g. 0.05 mm over
    // layers summing to 200 cm² gives 1 cm³.
    m_volume = m_layerHeight * 0.1f * area;
    m_layers = std::move(file.layers);
    file.layers.clear();
    // The current layer starts at the count, so every layer is drawn until setCurrentLayer lowers
    // it.
    m_layerCount = m_currentLayer = unsigned(m_layers.size());
}

void SvgModel::initAabb()
{
    // Starting from the invalid box and only widening x and y leaves z as the invalid box has it,
    // and a file without points keeps the whole box invalid.
    m_aabb = zqmesh::AABB::invalid;
    for (const svg_layer_t& layer : m_layers)
        for (const svg_part_t& part : layer.parts)
            for (const svg_point_t& p : part.points) {
                m_aabb.min.x = std::min(m_aabb.min.x, p.x);
                m_aabb.min.y = std::min(m_aabb.min.y, p.y);
                m_aabb.max.x = std::max(m_aabb.max.x, p.x);
                m_aabb.max.y = std::max(m_aabb.max.y, p.y);
            }
}

void SvgModel::initPolyIndex()
{
    // Odd winding makes a contour lying inside another a hole, so nested outlines need no
    // particular order or direction.
    zqmesh::GluPoly2Tri tess(GLU_TESS_WINDING_ODD);
    m_polyIndex.assign(m_layers.size(), {});
    std::vector<double> coords;
    std::vector<double> added;
    for (size_t j = 0; j < m_layers.size(); ++j) {
        std::vector<PartIndex>& indices = m_polyIndex[j];
        indices.resize(m_layers[j].parts.size());
        for (size_t k = 0; k < m_layers[j].parts.size(); ++k) {
            svg_part_t& part = m_layers[j].parts[k];
            if (part.points.empty())
                continue;
            coords.clear();
            coords.reserve(part.points.size() * 3);
            // The tessellator takes x, y, z triples, so every 2D point gets z 0.
            for (const svg_point_t& p : part.points) coords.insert(coords.end(), {double(p.x), double(p.y), 0.0});
            added.clear();
            PartIndex& index = indices[k];
            tess.getIndex(coords.data(), part.points.size(), part.contourEnds, added, index.triangles, index.fans,
                          index.strips);
            // Points the tessellator created are appended after the file's points, which is where
            // the returned indices expect them; contourEnds is left alone, so renderSide never
            // walls them. A trailing partial triple is ignored.
            for (size_t v = 0; v + 2 < added.size(); v += 3) part.points.push_back({float(added[v]), float(added[v + 1])});
        }
    }
}

void SvgModel::clear()
{
    // Swapping with empty vectors gives the memory back, which clear() alone would not.
    std::vector<svg_layer_t>().swap(m_layers);
    std::vector<std::vector<PartIndex>>().swap(m_polyIndex);
}

void SvgModel::render()
{
    GlStateScope state(GL_LIGHTING_BIT | GL_CURRENT_BIT, true);
    setAmbientAndDiffuse(GL_FRONT_AND_BACK, Singleton<ColorManager>::instance()->getGcodeModelColor(ET_SECOND));
    if (m_displayListBase != 0) {
        // Capping at the count keeps a current layer set past the end from calling ids outside the
        // block.
        const unsigned shown = std::min(m_currentLayer, m_layerCount);
        for (unsigned j = 0; j < shown; ++j) glCallList(m_displayListBase + j);
        return;
    }
    buildDisplayLists();
}

void SvgModel::buildDisplayLists()
{
    // Errors left by earlier draws would stop the build at once; the count
    // is bounded in case no context answers.
    for (int i = 0; i < 64 && glGetError() != GL_NO_ERROR; ++i) {
    }
    if (m_layerCount == 0)
        return;
    // GLsizei is signed, so the count is capped at its largest value.
    const GLuint base = glGenLists(GLsizei(std::min<unsigned>(m_layerCount, 0x7fffffff)));
    if (base == 0)
        return; // tried again on the next draw
    // The base is stored only after glGenLists succeeded, so a failed call leaves it 0 and render
    // builds again.
    m_displayListBase = base;
    m_listGroup = RenderMesh::currentShareGroup();
    if (m_listGroup)
        RenderMesh::watchShareGroup(m_listGroup);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    // Each list lifts the matrix by one layer and the lists run one after
    // the other, so layer j is drawn with its top at (j + 1) × layer height.
    for (unsigned j = 0; j < m_layerCount; ++j) {
        if (glGetError() != GL_NO_ERROR)
            break; // the remaining lists stay empty
        // Layers below the current one are also executed while compiling, so the first frame
        // already shows them.
        glNewList(base + j, j < m_currentLayer ? GL_COMPILE_AND_EXECUTE : GL_COMPILE);
        glTranslatef(0.0f, 0.0f, m_layerHeight);
        render(j);
        glEndList();
    }
    glPopClientAttrib();
    // After this, render(j) finds no layers and draws nothing; only the lists remain.
    clear();
}

void SvgModel::render(unsigned layer)
{
    // Both arrays are checked because clear() empties them and they may differ in length.
    if (layer >= m_layers.size() || layer >= m_polyIndex.size())
        return;
    const std::vector<svg_part_t>& parts = m_layers[layer].parts;
    const std::vector<PartIndex>& indices = m_polyIndex[layer];
    for (size_t k = 0; k < parts.size() && k < indices.size(); ++k) drawPart(parts[k], indices[k]);
}

void SvgModel::drawPart(const svg_part_t& part, const PartIndex& index)
{
    if (part.points.empty())
        return;
    glNormal3f(0.0f, 0.0f, 1.0f);
    // Two floats per point with the struct as stride, read straight from the part's points.
    glVertexPointer(2, GL_FLOAT, sizeof(svg_point_t), part.points.data());
    if (!index.triangles.empty())
        glDrawElements(GL_TRIANGLES, GLsizei(index.triangles.size()), GL_UNSIGNED_INT, index.triangles.data());
    const auto drawRuns = [](GLenum mode, const std::vector<int>& runs) {
        // Each run is a count followed by that many indices; e.g. {3, 0, 1, 2, 4, ...} draws a fan
        // of 0, 1, 2 and the next run starts at the 4. A negative count is read as 0, which skips
        // one entry. A count larger than what remains ends the loop.
        for (size_t i = 0; i < runs.size();) {
            const size_t count = size_t(std::max(runs[i], 0));
            if (count > runs.size() - i - 1)
                break;
            glDrawElements(mode, GLsizei(count), GL_UNSIGNED_INT, runs.data() + i + 1);
            i += count + 1;
        }
    };
    drawRuns(GL_TRIANGLE_FAN, index.fans);
    drawRuns(GL_TRIANGLE_STRIP, index.strips);
    renderSide(part);
}

void SvgModel::setNormal(const std::vector<svg_point_t>& points, int a, int b)
{
    if (a < 0 || b < 0 || size_t(a) >= points.size() || size_t(b) >= points.size())
        return;
    // Right of the walking direction: outward for a counter-clockwise outline
    // and inward, toward the hole, for a clockwise one.
    const float nx = points[size_t(b)].y - points[size_t(a)].y;
    // For a = (0, 0) and b = (1, 0) this gives (0, -1): walking along +x, the right side is -y.
    const float ny = -(points[size_t(b)].x - points[size_t(a)].x);
    const float length = std::sqrt(nx * nx + ny * ny);
    // Two equal points leave the previous normal in place.
    if (length > 0.0f)
        glNormal3f(nx / length, ny / length, 0.0f);
}

void SvgModel::renderSide(const svg_part_t& part)
{
    const std::vector<svg_point_t>& pts = part.points;
    const float h = m_layerHeight;
    // The contours cover the file's points; the points the triangulation
    // added after them have no walls.
    int begin = 0;
    // contourEnds holds running totals, so each contour covers begin to end - 1. Clamping to the
    // point count and skipping empty ranges keep the indices inside the points.
    for (int end : part.contourEnds) {
        end = std::min(end, int(pts.size()));
        if (end <= begin)
            continue;
        glBegin(GL_TRIANGLE_STRIP);
        // The first point takes the normal of the edge that closes the contour.
        setNormal(pts, end - 1, begin);
        // Each point adds a top vertex at z 0 and a bottom one at -h, and takes the normal of the
        // edge that ends at it.
        for (int k = begin; k < end; ++k) {
            if (k > begin)
                setNormal(pts, k - 1, k);
            glVertex3f(pts[size_t(k)].x, pts[size_t(k)].y, 0.0f);
            glVertex3f(pts[size_t(k)].x, pts[size_t(k)].y, -h);
        }
        // Repeating the first point closes the wall along the edge from the last point back to it.
        setNormal(pts, end - 1, begin);
        glVertex3f(pts[size_t(begin)].x, pts[size_t(begin)].y, 0.0f);
        glVertex3f(pts[size_t(begin)].x, pts[size_t(begin)].y, -h);
        glEnd();
        begin = end;
    }
}

float SvgModel::getTimeConsume(PrinterType type)
{
    // A different kind makes the cached minutes stale; the first call finds -1 and computes.
    if (int(type) != m_cachedPrinterType) {
        m_cachedTime = -1.0f;
        m_cachedPrinterType = int(type);
    }
    if (m_cachedTime >= 0.0f)
        return m_cachedTime;
    // Kinds 1, 2 and 3 take 6.5 seconds of motion per layer, all others 10.7.
    const bool fast = type == 1 || type == 2 || type == 3;
    m_cachedTime = getTimeConsume(fast ? 6.5f : 10.7f);
    return m_cachedTime;
}

float SvgModel::getTimeConsume(float motionPerLayer) const
{
    const int n = int(m_layerCount);
    const int a = m_attachLayer;
    // A file without ramp layers goes from the attach time straight to the base time.
    const int r = std::max(m_buildInLayer, 0);
    float t = motionPerLayer * float(n);
    // The first a layers take the attach time and the rest the base time; up to r of them add step
    // × 1 + step × 2 + ... + step × ramp on top. E.g. n 10, a 2, r 8, attach 30, base 6, motion
    // 6.5: 65 + 60 + 3 × 36 + 48 = 281 s, and (281 + 59) / 60 ≈ 5.67.
    if (n > a) {
        t += float(a) * m_attachTime;
        const int e = n - a;
        const int ramp = std::min(e, r);
        if (ramp > 0) {
            const float step = (m_attachTime - m_baseTime) / float(r);
            t += step * float(ramp + 1) * float(ramp) * 0.5f;
        }
        t += m_baseTime * float(e);
    } else {
        // When every layer is an attach layer there is no ramp and no base time.
        t += float(n) * m_attachTime;
    }
    // 59 seconds are added before dividing by 60, so any started minute reaches the next whole
    // value.
    return (t + 59.0f) / 60.0f;
}

float SvgModel::getLayerMotorTime() const
{
    // The first term shrinks as the layer height grows and is kept from going below 0; the
    // constants then add about 11.454. For a layer height of 0.05: (19950 - 8016.67) / 10000 ≈
    // 1.193, so about 12.65 s.
    float t = std::max(0.0f, ((20.0f - m_layerHeight) * 1000.0f - 450.00003f - 3033.3333f - 1500.0f - 3033.3333f) /
                                 10000.0f);
    t += 9.987861f;
    t += 0.46666667f;
    t += 0.9997982f;
    return t;
}

float SvgModel::getTimeConsumeTolvaneMax()
{
    if (m_cachedTolvaneSeconds < 0.0f) {
        const int n = int(m_layerCount);
        const int a = m_attachLayer;
        const int r = std::max(m_buildInLayer, 0);
        int ramp = 0, rest = 0, attach = n;
        if (n > a) {
            const int e = n - a;
            ramp = std::min(e, r);
            rest = e - ramp;
            attach = a;
        }
        // Every layer pays the plate motion plus 3 s. Attach layers take the attach time and
        // layers past the ramp the base time.
        float t = float(attach) * m_attachTime + (getLayerMotorTime() + 3.0f) * float(ramp + rest + attach) +
                  float(rest) * m_baseTime;
        // Here the ramp step is (attach - base) / ramp, not / r, so the ramp layers together add
        // (ramp + 1) × (attach - base) / 2 plus their base time.
        if (ramp > 0)
            t += float(ramp + 1) * ((m_attachTime - m_baseTime) / float(ramp)) * float(ramp) * 0.5f +
                 m_baseTime * float(ramp);
        m_cachedTolvaneSeconds = t;
    }
    // The cache holds seconds; minutes are worked out on each call.
    return (m_cachedTolvaneSeconds + 59.0f) / 60.0f;
}

} // namespace graph

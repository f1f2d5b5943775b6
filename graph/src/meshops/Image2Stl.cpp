/*
 * Builds a closed triangle mesh of a relief stamp from a picture. makeSeal first resamples the
 * picture to a pixel grid matching the stamp's size at the given resolution, then appends vertices
 * and triangles to the caller's buffers. genVertexs and genIndexs share one vertex layout: a
 * bottom centre point, then the bottom outline points, then one top point per pixel row by row.
 * Because of that layout, genIndexs computes every position from w, h and the first vertex number
 * alone. Data is appended, so several meshes can share one buffer.
 */
#include "Image2Stl.h"

#include <cmath>
#include <utility>

#include "ReliefImage.h"

namespace graph {

namespace {

// Nearest whole pixel count, halves away from zero; at least 2, never more
// than the picture has.
int stampTarget(float pixels, int picture)
{
    // A target at or above the picture's size keeps the picture's count, and so does a NaN target
    // because the comparison fails. For example, 250 on a 100-pixel picture gives 100.
    if (!(double(pixels) < double(picture)))
        return picture;
    // Under 1.5 the grid gets 2, the fewest genVertexs can space. For example, 0.4 gives 2, or 1
    // on a one-pixel picture.
    if (pixels < 1.5f)
        return std::min(picture, 2);
    // A target of 37.5 rounds to 38.
    return static_cast<int>(std::lround(pixels));
}

} // namespace

void Image2Stl::makeSeal(std::vector<float>& vertices, std::vector<unsigned>& indices, const QImage& image,
                         float width, float length, float base, float range, float resolution, bool invert)
{
    if (image.isNull())
        return;
    const QImage work = preprocessImage(image, width, length, resolution);
    // Fewer than two pixels on a side would make the step width/(w-1) divide by zero, so such a
    // picture adds nothing.
    if (work.width() < 2 || work.height() < 2)
        return;
    // The vertex buffer holds three floats per vertex, and new indices are offset by the count
    // already there.
    const unsigned first = unsigned(vertices.size() / 3);
    genVertexs(vertices, work, width, length, base, range, invert);
    genIndexs(indices, work.width(), work.height(), first);
}

QImage Image2Stl::preprocessImage(const QImage& image, float width, float length, float resolution)
{
    // A width of 40 at resolution 0.1 asks for 400 pixels, capped at the picture's own width.
    const int w = stampTarget(width / resolution, image.width());
    const int h = stampTarget(length / resolution, image.height());
    return ReliefImage::workingImage(image, w, h);
}

void Image2Stl::genVertexs(std::vector<float>& vertices, const QImage& image, float width, float length, float base,
                           float range, bool invert)
{
    const int w = image.width();
    const int h = image.height();
    const float stepX = width / float(w - 1);
    const float stepY = length / float(h - 1);
    auto x = [&](int m) { return float(m) * stepX - width / 2.0f; };
    auto y = [&](int k) { return float(k) * stepY - length / 2.0f; };
    vertices.reserve(vertices.size() + 3 * (1 + 2 * size_t(w) + 2 * size_t(h) + size_t(w) * size_t(h)));
    // The bottom centre sits at the origin and serves only as the hub of the bottom fan.
    vertices.insert(vertices.end(), {0.0f, 0.0f, 0.0f});
    // Front and back bottom points share each column's x, and interior rows add left and right
    // points. This way the bottom outline meets the top edge point for point, all at z = 0.
    for (int m = 0; m < w; ++m)
        vertices.insert(vertices.end(), {x(m), -length / 2.0f, 0.0f, x(m), length / 2.0f, 0.0f});
    for (int k = 1; k <= h - 2; ++k)
        vertices.insert(vertices.end(), {-width / 2.0f, y(k), 0.0f, width / 2.0f, y(k), 0.0f});
    // Picture row 0 at -length/2: seen from above the picture is mirrored
    // top to bottom, so the stamp prints it the right way round.
    for (int k = 0; k < h; ++k)
        for (int m = 0; m < w; ++m) {
            // The height runs from base at value 0 to base+range at 255; for example, base 2,
            // range 1 and value 255 give 3.
            const float z = base + float(ReliefImage::pixelValue(image, m, k, invert)) * range / 255.0f;
            vertices.insert(vertices.end(), {x(m), y(k), z});
        }
}

void Image2Stl::genIndexs(std::vector<unsigned>& indices, int w, int h, unsigned first)
{
    const unsigned centre = first;
    auto front = [&](int m) { return first + 1 + 2 * unsigned(m); };
    auto back = [&](int m) { return first + 2 + 2 * unsigned(m); };
    auto left = [&](int k) { return first + 1 + 2 * unsigned(w) + 2 * unsigned(k - 1); };
    auto right = [&](int k) { return left(k) + 1; };
    // The top grid follows 1 + 2w + 2(h-2) bottom points.
    auto top = [&](int k, int m) { return first + 1 + 2 * unsigned(w) + 2 * unsigned(h - 2) + unsigned(k * w + m); };

    // The outline counter-clockwise seen from above, as (bottom, top) pairs.
    std::vector<std::pair<unsigned, unsigned>> outline;
    outline.reserve(2 * size_t(w + h));
    for (int m = 0; m < w; ++m)
        outline.push_back({front(m), top(0, m)});
    for (int k = 1; k <= h - 2; ++k)
        outline.push_back({right(k), top(k, w - 1)});
    for (int m = w - 1; m >= 0; --m)
        outline.push_back({back(m), top(h - 1, m)});
    for (int k = h - 2; k >= 1; --k)
        outline.push_back({left(k), top(k, 0)});

    // n is 2w + 2(h-2). A 2 × 2 stamp gives 4 outline points, 9 vertices and 4+8+2 = 14 triangles,
    // which matches the reserve.
    const size_t n = outline.size();
    indices.reserve(indices.size() + 3 * (3 * n + 2 * size_t(w - 1) * size_t(h - 1)));
    for (size_t i = 0; i < n; ++i) {
        const unsigned p = outline[i].first, q = outline[(i + 1) % n].first;
        // Putting q before p turns the counter-clockwise outline clockwise, so the bottom
        // triangles face down.
        indices.insert(indices.end(), {centre, q, p});
    }
    for (size_t i = 0; i < n; ++i) {
        const auto& p = outline[i];
        const auto& q = outline[(i + 1) % n];
        // Each outline edge gets two triangles joining its bottom pair to its top pair.
        indices.insert(indices.end(), {p.first, q.first, q.second, p.first, q.second, p.second});
    }
    // Each pixel cell splits into two triangles, wound counter-clockwise seen from above so the
    // relief faces up.
    for (int k = 0; k + 1 < h; ++k)
        for (int m = 0; m + 1 < w; ++m)
            indices.insert(indices.end(), {top(k, m), top(k, m + 1), top(k + 1, m), top(k, m + 1), top(k + 1, m + 1),
                                           top(k + 1, m)});
}

} // namespace graph

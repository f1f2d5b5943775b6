/*
 * Builds solid meshes from a picture's grey levels: a flat plaque (makeReliefImage, then
 * processimage) and a relief wrapped round a hollow column (makeReliefImagecolumn, then
 * processimagecolumn). Each entry point turns size and resolution into a pixel grid and lets
 * workingImage fit the picture to it. The builders append xyz floats and triangle indices to the
 * caller's vectors, offset by the vertices already there, and add nothing for a grid under 2×2.
 * Relief is grey × range / 255 added to a base height or radius.
 */
#include "ReliefImage.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace graph {

namespace {

// Pixel count from a size in pixels: a shrink target of at least 2 (fewer
// leave no grid to build); sizes that are not numbers or beyond the picture
// leave the picture's own size.
int shrinkTarget(double pixels, int picture)
{
    // The negated test also catches NaN. For a 500-pixel picture, 120.7 gives 120, 1.2 gives 2,
    // and NaN or 800 give 500; a 1-pixel picture stays 1.
    if (!(pixels < double(picture)))
        return picture;
    if (pixels < 2.0)
        return std::min(picture, 2);
    return static_cast<int>(pixels);
}

void push(std::vector<float>& v, float x, float y, float z) { v.insert(v.end(), {x, y, z}); }

void tri(std::vector<unsigned>& idx, unsigned a, unsigned b, unsigned c) { idx.insert(idx.end(), {a, b, c}); }

// More vertices than this come only from sizes no printer holds (and
// would overflow the 32-bit indices).
constexpr double kMaxVertices = 4.0e8;

} // namespace

int ReliefImage::pixelValue(const QImage& image, int x, int y, bool invert)
{
    const QRgb c = image.pixel(x, y);
    // The weights sum to 32, so the shift divides by 32 and white maps to 255; pure red gives
    // 11·255 >> 5 = 87.
    const int grey = (11 * qRed(c) + 16 * qGreen(c) + 5 * qBlue(c)) >> 5;
    return invert ? 255 - grey : grey;
}

QImage ReliefImage::workingImage(const QImage& image, int w, int h)
{
    // Both sides are rescaled, ignoring aspect, when either target is smaller. A picture one pixel
    // wide or high is widened to two, and scaledToWidth keeps the aspect ratio, so 1×1 becomes
    // 2×2.
    if (w < image.width() || h < image.height())
        return image.scaled(QSize(w, h), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.width() <= 1)
        return image.scaledToWidth(2, Qt::FastTransformation);
    if (image.height() <= 1)
        return image.scaledToHeight(2, Qt::FastTransformation);
    return image;
}

void ReliefImage::triangledata(std::vector<unsigned>& indices, int n, int first, bool flag)
{
    // Two triangles per quad between the row at first and the next row, so n vertices per row make
    // n − 1 quads, and flag picks the winding. For n = 3, first = 0 and flag set: (0,4,3),
    // (1,4,0), (1,5,4), (2,5,1).
    for (int k = 0; k <= n - 2; ++k) {
        const unsigned c = unsigned(first + k);
        const unsigned u = unsigned(first + n + k);
        if (flag) {
            tri(indices, c, u + 1, u);
            tri(indices, c + 1, u + 1, c);
        } else {
            tri(indices, u, u + 1, c);
            tri(indices, c, u + 1, c + 1);
        }
    }
}

void ReliefImage::makeReliefImage(std::vector<float>& vertices, std::vector<unsigned>& indices, const QImage& image,
                                  float width, float length, float range, float base, float resolution, bool invert)
{
    if (image.isNull())
        return;
    // Pixels per side are size over resolution, rounded: width 50 at resolution 0.1 asks for 500,
    // so an 800-pixel picture shrinks to 500 and a 300-pixel one keeps 300.
    const int w = shrinkTarget(width / resolution + 0.5f, image.width());
    const int h = shrinkTarget(length / resolution + 0.5f, image.height());
    processimage(vertices, indices, workingImage(image, w, h), width, length, range, base, invert);
}

void ReliefImage::processimage(std::vector<float>& vertices, std::vector<unsigned>& indices, const QImage& image,
                               float width, float length, float range, float base, bool invert)
{
    const int w = image.width();
    const int h = image.height();
    if (w < 2 || h < 2)
        return;
    const unsigned first = unsigned(vertices.size() / 3);
    const float sx = width / float(w - 1);
    const float sy = length / float(h - 1);
    const float cx = float(w - 1) / 2.0f;
    const float cy = float(h - 1) / 2.0f;
    const float step = range / 255.0f;

    std::vector<unsigned> border;
    border.reserve(size_t(2 * w + 2 * h));
    vertices.reserve(vertices.size() + 3 * (size_t(w) * size_t(h) + 2 * size_t(w + h)));
    indices.reserve(indices.size() + 6 * size_t(w - 1) * size_t(h - 1) + 18 * size_t(w + h));
    // Mesh row j reads picture row h − 1 − j: the picture's top row at +y.
    for (int j = 0; j < h; ++j) {
        const int row = h - 1 - j;
        for (int k = 0; k < w; ++k) {
            const float z = base + float(pixelValue(image, k, row, invert)) * step;
            push(vertices, (float(k) - cx) * sx, (float(j) - cy) * sy, z);
            // Border vertices are listed in grid order: all of row 0, then the two ends of each
            // middle row, then all of the last row, which is the layout low() decodes.
            if (j == 0 || j == h - 1 || k == 0 || k == w - 1)
                border.push_back(unsigned(j * w + k));
        }
        if (j < h - 1)
            triangledata(indices, w, int(first) + j * w, true);
    }
    for (unsigned g : border) {
        const size_t at = 3 * size_t(first + g);
        push(vertices, vertices[at], vertices[at + 1], 0.0f);
    }
    const unsigned bottom = first + unsigned(w * h);
    const unsigned centre = bottom + unsigned(border.size());
    push(vertices, 0.0f, 0.0f, 0.0f);

    auto top = [&](int j, int k) { return first + unsigned(j * w + k); };
    auto low = [&](int j, int k) {
        if (j == 0)
            return bottom + unsigned(k);
        if (j == h - 1)
            return bottom + unsigned(w + 2 * (h - 2) + k);
        // Example for w = 4, h = 3: row 0 maps to bottom + 0..3, row 1's ends to bottom + 4 and 5,
        // and the last row to bottom + 6..9.
        return bottom + unsigned(w + 2 * (j - 1) + (k == 0 ? 0 : 1));
    };
    // Two wall triangles and one bottom triangle per outline edge a → a'
    // (a' further along x on the rows, along y on the columns).
    auto frontOrRight = [&](unsigned ta, unsigned ta2, unsigned ba, unsigned ba2) {
        tri(indices, ta, ba, ba2);
        tri(indices, ba2, ba, centre);
        tri(indices, ba2, ta2, ta);
    };
    // The same three triangles wound the other way, for the outline edges whose a → a' runs the
    // opposite way round.
    auto backOrLeft = [&](unsigned ta, unsigned ta2, unsigned ba, unsigned ba2) {
        tri(indices, ba2, ba, ta);
        tri(indices, ba, ba2, centre);
        tri(indices, ta, ta2, ba2);
    };
    for (int k = 0; k + 1 < w; ++k) {
        frontOrRight(top(0, k), top(0, k + 1), low(0, k), low(0, k + 1));
        backOrLeft(top(h - 1, k), top(h - 1, k + 1), low(h - 1, k), low(h - 1, k + 1));
    }
    auto columns = [&](int j) {
        backOrLeft(top(j, 0), top(j + 1, 0), low(j, 0), low(j + 1, 0));
        frontOrRight(top(j, w - 1), top(j + 1, w - 1), low(j, w - 1), low(j + 1, w - 1));
    };
    // With the two calls below, this covers each column edge j → j + 1 once: for h = 4 the loop
    // does j = 1, then j = 0 and j = 2.
    for (int j = 1; j + 2 < h; ++j)
        columns(j);
    // The column edges at the corners; with two rows there is only one.
    columns(0);
    if (h > 2)
        columns(h - 2);
}

void ReliefImage::makeReliefImagecolumn(std::vector<float>& vertices, std::vector<unsigned>& indices,
                                        const QImage& image, float r1, float r2, float height, float range,
                                        float wall, float bottom, float resolution, bool invert, bool upright)
{
    if (image.isNull())
        return;
    // Pixels round the mean circumference: r1 = r2 = 20 at resolution 0.5 gives 2·20·π / 0.5 ≈
    // 251.
    const double around = double((r1 + r2) / 2.0f * 2.0f) * 3.1415926 / resolution;
    const double up = double(height / resolution);
    // Counts too large, zero, negative or NaN become INT_MAX, so that side never limits the scale
    // below.
    const int pc = around < double(INT_MAX) && around > 0 ? int(around) : INT_MAX;
    const int ph = up < double(INT_MAX) && up > 0 ? int(up) : INT_MAX;
    // One scale for both sides keeps the aspect ratio: a 400×200 picture with 251 around and 100
    // up takes 0.5 and becomes 200×100.
    const float scale = std::min(float(pc) / float(image.width()), float(ph) / float(image.height()));
    const int w = shrinkTarget(double(float(image.width()) * scale + 0.5f), image.width());
    const int h = shrinkTarget(double(float(image.height()) * scale + 0.5f), image.height());
    processimagecolumn(vertices, indices, workingImage(image, w, h), r1, r2, height, range, wall, bottom, invert,
                       upright);
}

void ReliefImage::pluscircledata(std::vector<float>& points, const QImage& image, int q, int row, float radius,
                                 float range, int segments, bool invert, bool upright)
{
    const int n = segments;
    const int pictureRow = upright ? image.height() - 1 - row : row;
    const float step = range / 255.0f;
    // Not upright, the picture is read turned by half a turn.
    auto relief = [&](int a) {
        const int column = upright ? a : q - 1 - a;
        return float(pixelValue(image, column, pictureRow, invert)) * step;
    };
    // Heights at the picture's two edge columns, which the ramps run from and to.
    const float last = q > 0 ? relief(q - 1) : 0.0f;
    const float firstHeight = q > 0 ? relief(0) : 0.0f;
    for (int i = 0; i <= n; ++i) {
        const int a = i == n ? 0 : i; // the closing point repeats segment 0
        const double angle = double(float(a) * (360.0f / float(n)) * 0.017453292f) + 3.1415926;
        float r = radius;
        // Segments past the picture stay at the plain radius when the gap is at most 30. Otherwise
        // segments q..q+14 fall from 14/15 of the last height to nothing, and n−15..n−1 rise from
        // 1/15 to the full first height, which segment 0 repeats.
        if (a < q)
            r = radius + relief(a);
        else if (q + 30 >= n)
            r = radius;
        else if (a <= q + 14)
            r = radius + float(14 - (a - q)) * last / 15.0f; // ramp down from the picture's edge
        else if (a <= n - 16)
            r = radius;
        else
            r = radius + float(a - (n - 16)) * firstHeight / 15.0f; // ramp up to meet its start
        points.push_back(float(std::cos(angle) * r));
        points.push_back(float(std::sin(angle) * r));
    }
}

void ReliefImage::circledata(std::vector<float>& points, float radius, int segments)
{
    const int n = segments;
    for (int a = 0; a < n; ++a) {
        const double angle = double(float(a) * (360.0f / float(n)) * 0.017453292f) + 3.1415926;
        points.push_back(float(std::cos(angle) * radius));
        points.push_back(float(std::sin(angle) * radius));
    }
    // Closed by its own first point, so the seam welds exactly.
    if (n > 0) {
        const float x = points[points.size() - 2 * size_t(n)];
        const float y = points[points.size() - 2 * size_t(n) + 1];
        points.push_back(x);
        points.push_back(y);
    }
}

void ReliefImage::processimagecolumn(std::vector<float>& vertices, std::vector<unsigned>& indices,
                                     const QImage& image, float r1, float r2, float height, float range, float wall,
                                     float bottom, bool invert, bool upright)
{
    const int w = image.width();
    const int h = image.height();
    if (w < 2 || h < 2)
        return;
    const float dz = height / float(h - 1);
    // About as many segments as make a segment as wide as a row is high.
    const float segments = float(w) * ((3.14159f * (r1 + r2) / height) / (float(w) / float(h)));
    // Fewer than three segments make no ring, and the negated tests also reject NaN; the vertex
    // bound is checked in double before any conversion to int.
    if (!(segments >= 3.0f) || !((double(segments) + 1.0) * double(h + 4) < kMaxVertices))
        return;
    const int n = int(segments);
    // Only the first q picture columns are drawn, so columns beyond n are left out.
    const int q = std::min(w, n);
    const float dr = (r1 - r2) / float(h);
    const unsigned first = unsigned(vertices.size() / 3);
    const unsigned ring = unsigned(n + 1);

    std::vector<float> xy;
    xy.reserve(2 * size_t(ring));
    float radius = r2;
    for (int j = 0; j < h; ++j) {
        xy.clear();
        pluscircledata(xy, image, q, j, radius, range, n, invert, upright);
        for (size_t i = 0; i + 1 < xy.size(); i += 2)
            push(vertices, xy[i], xy[i + 1], float(j) * dz);
        if (j < h - 1)
            triangledata(indices, int(ring), int(first + unsigned(j) * ring), true);
        radius += dr;
    }

    const float half = bottom / dz + 0.5f;
    // Base thickness in whole rows, rounded and clamped: bottom 2 with dz 0.5 gives 4.
    const int kb = half < float(INT_MAX) && half > 0.0f ? int(half) : (half > 0.0f ? INT_MAX : 0);
    const unsigned ringA = first + unsigned(h) * ring;
    const unsigned ringB = ringA + ring;
    xy.clear();
    // The inner wall runs from ringA at the base height to ringB at the top, each set in by wall
    // from the outer radius of its row; the rim then joins ringB to the outer top row.
    circledata(xy, r2 + float(kb) * dr - wall, n);
    for (size_t i = 0; i + 1 < xy.size(); i += 2)
        push(vertices, xy[i], xy[i + 1], bottom);
    xy.clear();
    circledata(xy, r2 + float(h - 1) * dr - wall, n);
    for (size_t i = 0; i + 1 < xy.size(); i += 2)
        push(vertices, xy[i], xy[i + 1], height);
    triangledata(indices, int(ring), int(ringA), false);

    const unsigned outerTop = first + unsigned(h - 1) * ring;
    for (unsigned i = 0; i < unsigned(n); ++i) {
        tri(indices, ringB + i, outerTop + i, outerTop + i + 1);
        tri(indices, ringB + i + 1, ringB + i, outerTop + i + 1);
    }

    if (kb < 1) {
        // With no base rows, an annulus from the outer bottom row to ringA closes the underside,
        // and the inside stays open.
        for (unsigned i = 0; i < unsigned(n); ++i) {
            tri(indices, first + i, ringA + i, ringA + i + 1);
            tri(indices, ringA + i + 1, first + i + 1, first + i);
        }
    } else {
        const unsigned floor = ringB + ring;
        // With a base, the inside floor fans from a centre at the base height, and the underside
        // fans from the origin with the opposite winding.
        push(vertices, 0.0f, 0.0f, dz * float(kb));
        for (unsigned i = 0; i < unsigned(n); ++i)
            tri(indices, floor, ringA + i, ringA + i + 1);
        const unsigned outerCentre = floor + 1;
        push(vertices, 0.0f, 0.0f, 0.0f);
        for (unsigned i = 0; i < unsigned(n); ++i)
            tri(indices, outerCentre, first + i + 1, first + i);
    }
}

} // namespace graph

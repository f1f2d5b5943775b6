/*
 * Tests the picture-to-solid builders: ReliefImage::makeReliefImage for a flat relief panel,
 * ReliefImage::makeReliefImagecolumn for a picture wrapped around a cylinder, and
 * Image2Stl::makeSeal for a stamp. Each builder appends packed x, y, z floats and triangle index
 * triples into a Body. The tests convert that output to a testkit mesh, welding first where seams
 * repeat points, and check vertex and triangle counts, watertightness, positive volume, and
 * heights derived from pixel brightness.
 */
#include <cmath>

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include "Image2Stl.h"
#include "ReliefImage.h"
#include "TestMeshes.h"

using namespace graph;

namespace {

// Builder output: v packs three floats per vertex, and idx holds three indices per triangle.
struct Body {
    std::vector<float> v;
    std::vector<unsigned> idx;
    size_t vertexCount() const { return v.size() / 3; }
    size_t triangleCount() const { return idx.size() / 3; }
};

QImage picture(int w, int h, QColor colour)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

testkit::IndexedMesh asIs(const Body& b)
{
    testkit::IndexedMesh m;
    for (size_t i = 0; i < b.vertexCount(); ++i) m.vertices.push_back({b.v[3 * i], b.v[3 * i + 1], b.v[3 * i + 2]});
    m.indices.assign(b.idx.begin(), b.idx.end());
    return m;
}

std::pair<float, float> zRange(const Body& b)
{
    // The ±1e30 seeds are replaced by the first z; an empty body returns them unchanged.
    float lo = 1e30f, hi = -1e30f;
    // Starting at offset 2 and stepping by 3 visits only z coordinates.
    for (size_t i = 2; i < b.v.size(); i += 3) {
        lo = std::min(lo, b.v[i]);
        hi = std::max(hi, b.v[i]);
    }
    return {lo, hi};
}

TEST(ReliefImage, PanelCountsFollowTheWorkingPicture)
{
    struct Case {
        const char* name;
        int pw, ph;
        float width, length, resolution;
        int w, h; // working size
    };
    // The cases expect the working width to be the smaller of the picture width and width /
    // resolution, but at least 2. For example, 10 / 0.5 = 20 columns from a 100-pixel picture,
    // while 0.2 / 0.5 = 0.4 is raised to 2.
    const Case cases[] = {
        {"4 x 3 at full resolution", 4, 3, 40, 30, 0.1f, 4, 3},
        {"1 x 1 widened to 2 x 2", 1, 1, 10, 10, 0.1f, 2, 2},
        {"two rows", 5, 2, 10, 10, 0.1f, 5, 2},
        {"shrunk", 100, 80, 10, 8, 0.5f, 20, 16},
        {"shrunk below two pixels stays at two", 50, 50, 0.2f, 0.2f, 0.5f, 2, 2},
    };
    for (const auto& k : cases) {
        Body b;
        ReliefImage::makeReliefImage(b.v, b.idx, picture(k.pw, k.ph, Qt::gray), k.width, k.length, 2, 1,
                                     k.resolution, false);
        // Pixels on the picture's boundary; a w × h grid has 2w + 2h − 4 of them.
        const size_t border = size_t(2 * k.w + 2 * k.h - 4);
        EXPECT_EQ(b.vertexCount(), size_t(k.w * k.h) + border + 1) << k.name;
        // For 4 × 3 the border is 10, giving 12 + 10 + 1 = 23 vertices and 2·3·2 + 30 = 42
        // triangles, the same numbers checked for the black picture below.
        EXPECT_EQ(b.triangleCount(), size_t(2 * (k.w - 1) * (k.h - 1)) + 3 * border) << k.name;
        testkit::IndexedMesh m = asIs(b);
        EXPECT_TRUE(testkit::isWatertight(m)) << k.name;
        EXPECT_GT(testkit::signedVolume(m), 0) << k.name;
    }
    Body small;
    ReliefImage::makeReliefImage(small.v, small.idx, picture(4, 3, Qt::black), 40, 30, 2, 1, 0.1f, false);
    EXPECT_EQ(small.vertexCount(), 23u);
    EXPECT_EQ(small.triangleCount(), 42u);
}

TEST(ReliefImage, BrightnessSetsTheHeight)
{
    struct Case {
        const char* name;
        QColor colour;
        bool invert;
        float top;
    };
    const float base = 1.5f, range = 3;
    const Case cases[] = {
        {"black", Qt::black, false, base},
        {"white", Qt::white, false, base + range},
        {"black inverted", Qt::black, true, base + range},
        {"white inverted", Qt::white, true, base},
    };
    for (const auto& k : cases) {
        Body b;
        // makeReliefImage takes range before base: black is expected at base, white at base +
        // range, and invert swaps them. A flat top over 12 × 10 then gives volume 120 × top.
        ReliefImage::makeReliefImage(b.v, b.idx, picture(6, 5, k.colour), 12, 10, range, base, 0.1f, k.invert);
        auto [lo, hi] = zRange(b);
        EXPECT_EQ(lo, 0) << k.name;
        EXPECT_FLOAT_EQ(hi, k.top) << k.name;
        EXPECT_NEAR(testkit::signedVolume(asIs(b)), 12.0 * 10 * k.top, 1e-3) << k.name;
    }

    // Qt's grey weighting (11 R + 16 G + 5 B) / 32, top picture row at +y.
    QImage img = picture(2, 2, Qt::black);
    img.setPixel(0, 0, qRgb(200, 100, 40));
    Body b;
    ReliefImage::makeReliefImage(b.v, b.idx, img, 2, 2, 255, 0, 0.1f, false);
    // (2200 + 1600 + 200) >> 5 = 4000 >> 5 = 125; with range 255 and base 0 that vertex sits at z
    // = 125.
    const int grey = (11 * 200 + 16 * 100 + 5 * 40) >> 5;
    // Vertex (row j = 1, column 0) is picture pixel (0, 0): x = -1, y = +1.
    EXPECT_EQ(b.v[3 * 2], -1);
    EXPECT_EQ(b.v[3 * 2 + 1], 1);
    EXPECT_FLOAT_EQ(b.v[3 * 2 + 2], float(grey));
}

TEST(ReliefImage, NothingForAPictureWithoutPixels)
{
    Body b;
    ReliefImage::makeReliefImage(b.v, b.idx, QImage(), 10, 10, 1, 1, 0.1f, false);
    // All three builders must add nothing for a null picture.
    ReliefImage::makeReliefImagecolumn(b.v, b.idx, QImage(), 5, 5, 10, 1, 1, 0, 0.1f, false, true);
    Image2Stl::makeSeal(b.v, b.idx, QImage(), 10, 10, 1, 1, 0.1f, false);
    EXPECT_TRUE(b.v.empty());
    EXPECT_TRUE(b.idx.empty());
}

struct ColumnRing {
    int atRelief = 0;  // points at the full relief height
    int plain = 0;     // points at the bare radius
    int ramp = 0;      // points in between
};

// The first (bottom) outer ring of a white-picture column: N + 1 points.
ColumnRing bottomRing(const Body& b, int n, float r2, float range)
{
    // Classifies the first n + 1 points by their distance from the z axis: r2 + range is full
    // relief, r2 is bare, and anything else counts as ramp, each within 1e-4.
    ColumnRing ring;
    for (int i = 0; i <= n; ++i) {
        const float r = std::hypot(b.v[3 * size_t(i)], b.v[3 * size_t(i) + 1]);
        if (std::fabs(r - (r2 + range)) < 1e-4f)
            ++ring.atRelief;
        else if (std::fabs(r - r2) < 1e-4f)
            ++ring.plain;
        else
            ++ring.ramp;
    }
    return ring;
}

TEST(ReliefImage, ColumnWrapsThePictureWithRampsAndCloses)
{
    // h = 10 rows over 10 mm at radius 10 makes N = 62 segments.
    struct Case {
        const char* name;
        int pw;
        float bottom;
        int q;         // picture segments
        bool ramps;
    };
    // Expected per case: q is the number of segments that carry the picture, and ramps says
    // whether the ring slopes between picture and bare zone.
    const Case cases[] = {
        {"picture wider than the ring: first N columns", 70, 0, 62, false},
        {"plain zone without ramps", 40, 0, 40, false},
        {"ramps down and up", 20, 0, 20, true},
        {"closed cup", 20, 3, 20, true},
    };
    const float r = 10, height = 10, range = 1.5f, wall = 2;
    for (const auto& k : cases) {
        Body b;
        ReliefImage::makeReliefImagecolumn(b.v, b.idx, picture(k.pw, 10, Qt::white), r, r, height, range, wall,
                                           k.bottom, 0.01f, false, true);
        const int h = 10;
        // 2N(h + 2) triangles: outer wall, inner wall, rim and bottom.
        ASSERT_EQ(b.triangleCount() % size_t(2 * (h + 2)), 0u) << k.name;
        const int n = int(b.triangleCount() / size_t(2 * (h + 2)));
        EXPECT_EQ(n, 62) << k.name;
        // The cup threshold is height / (h − 1) / 2 = 10 / 9 / 2 ≈ 0.56, so only bottom = 3
        // qualifies and adds two vertices.
        const bool cup = k.bottom >= height / (h - 1) / 2;
        EXPECT_EQ(b.vertexCount(), size_t((h + 2) * (n + 1) + (cup ? 2 : 0))) << k.name;

        ColumnRing ring = bottomRing(b, n, r, range);
        // The closing point repeats segment 0, which carries the picture; the
        // up ramp ends at full height, the down ramp at the bare radius, so
        // each has 14 points in between.
        EXPECT_EQ(ring.atRelief, k.q + 1 + (k.ramps ? 1 : 0)) << k.name;
        EXPECT_EQ(ring.ramp, k.ramps ? 28 : 0) << k.name;
        EXPECT_EQ(ring.atRelief + ring.plain + ring.ramp, n + 1) << k.name;

        // The column repeats its seam points under separate indices.
        testkit::IndexedMesh m = testkit::welded(asIs(b));
        EXPECT_TRUE(testkit::isWatertight(m)) << k.name;
        EXPECT_GT(testkit::signedVolume(m), 0) << k.name;
        auto [lo, hi] = zRange(b);
        EXPECT_EQ(lo, 0) << k.name;
        EXPECT_FLOAT_EQ(hi, height) << k.name;
    }
}

TEST(ReliefImage, ColumnTurnsThePictureWhenNotUpright)
{
    // One white column at the picture's left edge, the rest black.
    QImage img = picture(20, 10, Qt::black);
    // Only picture column 0 is white, so exactly one picture segment stands out at radius r +
    // range = 11.
    for (int y = 0; y < 10; ++y) img.setPixel(0, y, qRgb(255, 255, 255));
    for (bool upright : {true, false}) {
        Body b;
        ReliefImage::makeReliefImagecolumn(b.v, b.idx, img, 10, 10, 10, 1, 2, 0, 0.01f, false, upright);
        // Segment 0 carries picture column 0 upright and column q − 1 turned.
        const float r0 = std::hypot(b.v[0], b.v[1]);
        const float r19 = std::hypot(b.v[3 * 19], b.v[3 * 19 + 1]);
        EXPECT_NEAR(r0, upright ? 11 : 10, 1e-4) << upright;
        EXPECT_NEAR(r19, upright ? 10 : 11, 1e-4) << upright;
    }
}

TEST(Image2Stl, StampCountsHeightsAndMirror)
{
    struct Case {
        int pw, ph;
        float resolution;
        int w, h;
    };
    // Cases include a 1 × 1 picture raised to 2 × 2 and a 60 × 40 picture reduced to 10 / 0.5 by 5
    // / 0.5 = 20 × 10.
    for (const Case& k : {Case{4, 3, 0.1f, 4, 3}, Case{7, 2, 0.1f, 7, 2}, Case{1, 1, 0.1f, 2, 2},
                          Case{60, 40, 0.5f, 20, 10}}) {
        Body b;
        Image2Stl::makeSeal(b.v, b.idx, picture(k.pw, k.ph, Qt::black), 10, 5, 2, 1, k.resolution, false);
        // For 4 × 3: 1 + 8 + 2 + 12 = 23 vertices, and 24 + 16 + 12 − 10 = 42 triangles.
        EXPECT_EQ(b.vertexCount(), size_t(1 + 2 * k.w + 2 * (k.h - 2) + k.w * k.h)) << k.pw;
        EXPECT_EQ(b.triangleCount(), size_t(2 * k.w * k.h + 4 * k.w + 4 * k.h - 10)) << k.pw;
        testkit::IndexedMesh m = asIs(b);
        EXPECT_TRUE(testkit::isWatertight(m)) << k.pw;
        // Unlike the relief, a black stamp stands at the first of the two heights (here 2), so the
        // 10 × 5 block has volume 100.
        EXPECT_NEAR(testkit::signedVolume(m), 10.0 * 5 * 2, 1e-3) << k.pw;
    }

    // Picture row 0 lies at -length/2: seen from above the stamp is mirrored.
    QImage img = picture(3, 3, Qt::black);
    for (int x = 0; x < 3; ++x) img.setPixel(x, 0, qRgb(255, 255, 255));
    Body b;
    Image2Stl::makeSeal(b.v, b.idx, img, 6, 4, 1, 2, 0.1f, false);
    // 1 + 2·3 + 2·1 = 9 is the index of the first grid vertex; the grid rows of three follow, row
    // 0 at y = −length / 2 = −2.
    const size_t top = 1 + 2 * 3 + 2 * 1;
    for (int m = 0; m < 3; ++m) {
        EXPECT_FLOAT_EQ(b.v[3 * (top + size_t(m)) + 1], -2);
        // White row 0 rises to 1 + 2 = 3, while black row 2 (offset 6) stays at 1.
        EXPECT_FLOAT_EQ(b.v[3 * (top + size_t(m)) + 2], 3);
        EXPECT_FLOAT_EQ(b.v[3 * (top + 6 + size_t(m)) + 2], 1);
    }
    // The raised white row lifts the volume above the plain 6 × 4 × 1 = 24 block.
    EXPECT_GT(testkit::signedVolume(asIs(b)), 6.0 * 4 * 1);
}

} // namespace

/*
 * Checks the generated test meshes against exact figures. Each mesh must be closed, and its
 * surface area and signed volume must match the expected values, with the volume changing sign
 * when the mesh is flipped. Further cases break the watertight check on purpose, and MeshProbe
 * depth, inside and distance answers are compared with distances worked out by hand.
 */
#include <gtest/gtest.h>

#include "MeshProbe.h"
#include "TestMeshes.h"

namespace {

TEST(Testkit, GeneratedMeshesAreClosedWithKnownMeasures)
{
    const double pi = 3.14159265358979323846;
    struct Case {
        const char* name;
        testkit::IndexedMesh mesh;
        double area;
        double volume;
        double tolerance;
    };
    const int n = 64;
    // Inscribed polygons: the exact figures of the faceted shapes.
    const double polyArea = 0.5 * n * std::sin(2 * pi / n); // unit-radius n-gon
    // The cylinder figures imply radius 5 and height 10: two capped polygons scaled by 25, plus n
    // side faces, each one chord wide and 10 high.
    Case cases[] = {
        {"box", testkit::box({0, 0, 0}, {10, 20, 5}), 2 * (200 + 50 + 100), 1000, 1e-9},
        {"cylinder", testkit::cylinder(1, 2, 3, 5, 10, n),
         2 * polyArea * 25 + n * 2 * 5 * std::sin(pi / n) * 10, polyArea * 25 * 10, 1e-6},
        {"sphere", testkit::uvSphere({0, 0, 0}, 10, 64, 32), 4 * pi * 100, 4.0 / 3 * pi * 1000, 0.01},
        {"grid box", testkit::gridBox({-1, 2, 3}, {9, 22, 8}, 5), 2 * (200 + 50 + 100), 1000, 1e-9},
        {"torus", testkit::torus({1, 2, 3}, 10, 3, 128, 64), 4 * pi * pi * 10 * 3, 2 * pi * pi * 10 * 9, 0.01},
        // 13 long (5, 12, 0), 2 across, 3 up; turned, sloping, standing.
        {"beam", testkit::beam({1, 2, 3}, {6, 14, 3}, 2, 3, 0.4), 2 * (13 * 2 + 13 * 3 + 6), 78, 1e-9},
        {"sloping beam", testkit::beam({0, 0, 0}, {3, 0, 4}, 1, 0.5, 0), 2 * (5 * 1 + 5 * 0.5 + 0.5), 2.5, 1e-9},
        {"standing beam", testkit::beam({0, 0, 0}, {0, 0, 7}, 1, 2, 0), 2 * (7 * 1 + 7 * 2 + 2), 14, 1e-9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(testkit::isWatertight(c.mesh));
        // Tolerances are relative to the expected value, e.g. 1% for the faceted sphere and torus.
        EXPECT_NEAR(testkit::surfaceArea(c.mesh), c.area, c.area * c.tolerance);
        EXPECT_NEAR(testkit::signedVolume(c.mesh), c.volume, c.volume * c.tolerance);
        EXPECT_NEAR(testkit::signedVolume(testkit::flipped(c.mesh)), -c.volume, c.volume * c.tolerance);
    }
}

TEST(Testkit, WatertightRejectsOpenAndDoubledEdges)
{
    auto open = testkit::box({0, 0, 0}, {1, 1, 1});
    // Dropping the last triangle leaves open edges.
    open.indices.resize(open.indices.size() - 3);
    EXPECT_FALSE(testkit::isWatertight(open));

    auto inconsistent = testkit::box({0, 0, 0}, {1, 1, 1});
    // Swapping two corners reverses the first triangle's winding, so its edges run the same way as
    // their neighbours' edges.
    std::swap(inconsistent.indices[1], inconsistent.indices[2]);
    EXPECT_FALSE(testkit::isWatertight(inconsistent));

    auto twice = testkit::merged(testkit::box({0, 0, 0}, {1, 1, 1}), testkit::box({0, 0, 0}, {1, 1, 1}));
    // Two coincident closed boxes still pass, while an empty mesh fails.
    EXPECT_TRUE(testkit::isWatertight(twice)); // two separate closed shells
    EXPECT_FALSE(testkit::isWatertight(testkit::IndexedMesh{}));
}

TEST(Testkit, MeshProbeMeasuresAgainstTheSurface)
{
    const testkit::IndexedMesh cube = testkit::gridBox({0, 0, 0}, {10, 10, 10}, 4);
    const testkit::MeshProbe probe(cube, 2.0);
    struct Case {
        testkit::Vec3 p;
        double depth; // inside positive, capped at 3
    };
    // The cube spans 0..10. E.g. (1, 5, 5) lies 1 inside the x = 0 face. (11, 12, 10) lies sqrt(1
    // + 4) from the edge at x = 10, y = 10. (20, 5, 5) is 10 away and is capped to -3.
    const Case cases[] = {
        {{5, 5, 5}, 3},       {{1, 5, 5}, 1},          {{2.5, 2.5, 9.5}, 0.5}, {{0, 5, 5}, 0},
        {{-1, 5, 5}, -1},     {{11, 12, 10}, -std::sqrt(5.0)}, {{20, 5, 5}, -3},
        {{5, 2.5, 2.5}, 2.5}, // on a grid line of the ray's row
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(probe.depth(c.p, 3.0), c.depth, 1e-9) << c.p[0] << " " << c.p[1] << " " << c.p[2];
    }
    // Inside a torus means inside the tube, not in the hole.
    const testkit::IndexedMesh ring = testkit::torus({0, 0, 0}, 10, 3, 96, 48);
    const testkit::MeshProbe torus(ring);
    EXPECT_TRUE(torus.inside({10, 0, 0}));
    // This point lies 2.5 out from the ring's centre circle and 1 above it, so it is sqrt(7.25),
    // about 2.69, from that circle, which is inside the tube of radius 3.
    EXPECT_TRUE(torus.inside({0, -12.5, 1}));
    EXPECT_FALSE(torus.inside({0, 0, 0}));
    EXPECT_FALSE(torus.inside({14, 0, 0}));
    // The point lies on the centre circle, so the surface is the tube radius away; the 0.01
    // tolerance allows for the facets.
    EXPECT_NEAR(torus.distance({0, 10, 0}, 5), 3.0, 0.01);
}

} // namespace

// Hollowing end to end: generated models go through the slice cache's shell
// entry, and the inner surface that comes back is measured: closed, wound
// into the cavity, and of the volume the wall construction predicts.

#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "HollowMesh.h"
#include "MeshProbe.h"
#include "ModelSliceData.h"
#include "SupportGenerator.h"
#include "SupportSingleton.h"
#include "SupportTestMeshes.h"

using namespace support;
using supporttest::Progress;
using supporttest::fromMesh;
using supporttest::meshInfo;
using supporttest::modelInfo;
using supporttest::toMesh;
using zqmesh::Matrix4;
using zqmesh::Vector3;

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Shell {
    int result = -1;
    std::pair<std::shared_ptr<zqmesh::Mesh>, Matrix4> out;
    testkit::IndexedMesh mesh; // the result as an indexed mesh, empty on failure
};

Shell hollow(const testkit::IndexedMesh& model, float thickness = 2.5f, float precision = 0.2f,
             const Matrix4& placement = Matrix4::identity, Progress* progress = nullptr, int begin = 0, int end = 99)
{
    ModelSliceData cache;
    SimpleHollowParam p;
    p.precision = precision;
    p.shellThickness = thickness;
    Shell s;
    s.result = cache.makeInteriorShell(modelInfo({meshInfo(toMesh(model), placement)}), s.out, p,
                                       progress ? &Progress::record : nullptr, progress, begin, end);
    if (s.out.first)
        s.mesh = fromMesh(*s.out.first);
    return s;
}

struct Bounds {
    testkit::Vec3 min{1e30, 1e30, 1e30};
    testkit::Vec3 max{-1e30, -1e30, -1e30};
};

Bounds boundsOf(const testkit::IndexedMesh& m)
{
    Bounds b;
    for (const auto& v : m.vertices)
        for (int k = 0; k < 3; ++k) {
            b.min[k] = std::min(b.min[k], v[k]);
            b.max[k] = std::max(b.max[k], v[k]);
        }
    return b;
}

// V - E + F over the vertices the faces use.
long eulerCharacteristic(const testkit::IndexedMesh& m)
{
    std::set<uint32_t> vertices(m.indices.begin(), m.indices.end());
    std::set<std::pair<uint32_t, uint32_t>> edges;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            uint32_t a = m.indices[t + k], b = m.indices[t + (k + 1) % 3];
            edges.insert({std::min(a, b), std::max(a, b)});
        }
    return long(vertices.size()) - long(edges.size()) + long(m.triangleCount());
}

// Closed prism over the annulus rIn..rOut standing on z = 0.
testkit::IndexedMesh tube(double rIn, double rOut, double h, int slices)
{
    testkit::IndexedMesh m;
    for (int ring = 0; ring < 4; ++ring) // outer bottom, outer top, inner bottom, inner top
        for (int j = 0; j < slices; ++j) {
            const double a = 2 * kPi * j / slices;
            const double r = ring < 2 ? rOut : rIn;
            m.vertices.push_back({r * std::cos(a), r * std::sin(a), (ring % 2) * h});
        }
    auto v = [slices](int ring, int j) { return uint32_t(ring * slices + (j % slices)); };
    for (int j = 0; j < slices; ++j) {
        auto quad = [&m](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
            m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
        };
        quad(v(0, j), v(0, j + 1), v(1, j + 1), v(1, j)); // outside wall, facing out
        quad(v(2, j + 1), v(2, j), v(3, j), v(3, j + 1)); // inside wall, facing the axis
        quad(v(1, j), v(1, j + 1), v(3, j + 1), v(3, j)); // top
        quad(v(0, j + 1), v(0, j), v(2, j), v(2, j + 1)); // bottom
    }
    return m;
}

testkit::IndexedMesh torus(double R, double r, int nu, int nv, double cz, double tilt)
{
    testkit::IndexedMesh m;
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            const double a = 2 * kPi * i / nu, b = 2 * kPi * j / nv;
            const double x = (R + r * std::cos(b)) * std::cos(a), y = (R + r * std::cos(b)) * std::sin(a);
            const double z = r * std::sin(b);
            m.vertices.push_back({x, y * std::cos(tilt) - z * std::sin(tilt), y * std::sin(tilt) + z * std::cos(tilt) + cz});
        }
    auto id = [&](int i, int j) { return uint32_t((i % nu) * nv + j % nv); };
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j)
            m.indices.insert(m.indices.end(),
                             {id(i, j), id(i + 1, j), id(i + 1, j + 1), id(i, j), id(i + 1, j + 1), id(i, j + 1)});
    return m;
}

// A sphere with a wavy, slightly noisy radius: contours that cross between
// layers everywhere.
testkit::IndexedMesh bumpySphere(double r, int slices, int stacks, unsigned seed)
{
    testkit::IndexedMesh m = testkit::uvSphere({0, 0, 0}, r, slices, stacks);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> noise(-0.1, 0.1);
    for (auto& v : m.vertices) {
        const double len = testkit::norm(v);
        const double k = (len + 2.0 * std::sin(3 * v[0] / r * 3.1) * std::cos(2 * v[2] / r * 2.7) + noise(rng)) / len;
        v = {v[0] * k, v[1] * k, v[2] * k + r + 3};
    }
    return m;
}

// Boxes stacked with some sides flush, so contours of neighbouring layers
// overlap along whole edges.
testkit::IndexedMesh stairs(unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> step(0, 6);
    testkit::IndexedMesh m;
    double z = 0;
    for (int k = 0; k < 4; ++k) {
        const double h = 4 + step(rng) * 1.1;
        auto b = testkit::box({step(rng) * 1.37, double(step(rng)), z}, {20.0 + step(rng) * 2, 18.0 + step(rng), z + h});
        m = k == 0 ? b : testkit::merged(m, b);
        z += h;
    }
    return testkit::merged(m, testkit::cylinder(40, 30, 0, 7, 20, 7));
}

// The cavity the wall construction leaves in a ball of radius r: at every
// height the disc shrunk by t that fits all layers within t above and below,
// i.e. the ball eroded by an upright cylinder of radius t and half-height t.
double erodedBallVolume(double r, double t)
{
    const double zMax = std::sqrt(r * r - t * t) - t;
    const int n = 20000;
    double v = 0;
    for (int i = 0; i < n; ++i) {
        const double z = (i + 0.5) / n * zMax;
        const double rho = std::sqrt(r * r - (z + t) * (z + t)) - t;
        v += kPi * rho * rho * zMax / n;
    }
    return 2 * v;
}

void expectClosedInward(const Shell& s, const char* name)
{
    EXPECT_EQ(s.result, SR_DONE) << name;
    EXPECT_TRUE(testkit::isWatertight(s.mesh)) << name;
    EXPECT_LT(testkit::signedVolume(s.mesh), 0.0) << name;
}

} // namespace

TEST(ShellExtraction, CubeGivesInnerBoxInWorldCoordinates)
{
    // Walls 2.5 mm inside the sides; floor and ceiling 13 layers of 0.2 mm
    // inside the bottom and top faces.
    struct Case {
        const char* name;
        Matrix4 placement;
        testkit::Vec3 min, max;
    };
    const Case cases[] = {
        {"on the plate", Matrix4::identity, {2.5, 2.5, 2.6}, {17.5, 17.5, 17.4}},
        {"moved", Matrix4::translation(Vector3(30, -5, 2)), {32.5, -2.5, 4.6}, {47.5, 12.5, 19.4}},
    };
    for (const Case& c : cases) {
        const Shell s = hollow(testkit::box({0, 0, 0}, {20, 20, 20}), 2.5f, 0.2f, c.placement);
        expectClosedInward(s, c.name);
        EXPECT_NEAR(testkit::signedVolume(s.mesh), -15.0 * 15.0 * 14.8, 0.01) << c.name;
        const Bounds b = boundsOf(s.mesh);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(b.min[k], c.min[k], 1e-4) << c.name << " axis " << k;
            EXPECT_NEAR(b.max[k], c.max[k], 1e-4) << c.name << " axis " << k;
        }
        // Every face of the convex cavity has its centre in front of it.
        const testkit::Vec3 centre{(c.min[0] + c.max[0]) / 2, (c.min[1] + c.max[1]) / 2, (c.min[2] + c.max[2]) / 2};
        for (size_t t = 0; t < s.mesh.indices.size(); t += 3) {
            const auto& a = s.mesh.vertices[s.mesh.indices[t]];
            const testkit::Vec3 n = testkit::cross(testkit::sub(s.mesh.vertices[s.mesh.indices[t + 1]], a),
                                                   testkit::sub(s.mesh.vertices[s.mesh.indices[t + 2]], a));
            EXPECT_GT(testkit::dot(n, testkit::sub(centre, a)), 0.0) << c.name << " face " << t / 3;
        }
        // Vertices and indices only, placed in the world.
        ASSERT_TRUE(s.out.first);
        EXPECT_TRUE(s.out.first->normals().empty());
        EXPECT_TRUE(s.out.first->name().empty());
        EXPECT_TRUE(s.out.second == Matrix4::identity);
    }
}

TEST(ShellExtraction, SphereCavityHasTheErodedVolumeAndKeepsTheWall)
{
    struct Case {
        double r;
        float t;
    };
    for (const Case c : {Case{10, 2.5f}, Case{12, 1.5f}}) {
        const testkit::Vec3 centre{1.3, -0.7, c.r + 0.5};
        const Shell s = hollow(testkit::uvSphere(centre, c.r, 128, 64), c.t);
        expectClosedInward(s, "sphere");
        const double expected = erodedBallVolume(c.r, c.t);
        EXPECT_NEAR(-testkit::signedVolume(s.mesh), expected, 0.03 * expected) << "r " << c.r;
        // The wall is nowhere thinner than asked: the whole cavity lies in
        // the ball shrunk by t (up to the slice precision).
        double farthest = 0;
        for (const auto& v : s.mesh.vertices) farthest = std::max(farthest, testkit::norm(testkit::sub(v, centre)));
        EXPECT_LE(farthest, c.r - c.t + 0.05) << "r " << c.r;
        EXPECT_GT(farthest, c.r - c.t - 1.0) << "r " << c.r;
    }
}

TEST(ShellExtraction, TubeGivesAnAnnularCavityOfGenusOne)
{
    const Shell s = hollow(tube(5, 15, 20, 96));
    expectClosedInward(s, "tube");
    EXPECT_EQ(eulerCharacteristic(s.mesh), 0);
    // Annulus 7.5..12.5 mm (the polygon's area) from z = 2.6 to 17.4.
    const double ring = 0.5 * 96 * std::sin(2 * kPi / 96) * (12.5 * 12.5 - 7.5 * 7.5);
    EXPECT_NEAR(-testkit::signedVolume(s.mesh), ring * 14.8, 0.01 * ring * 14.8);
}

TEST(ShellExtraction, StackedBoxesStepAtTheShellReach)
{
    // A 30 mm box under a 16 mm one and the other way round, 10 mm each at
    // 0.2 mm layers (s = 13): a layer's interior is the smaller raw interior
    // as soon as a layer of the other box lies within 12 layers above or 13
    // below it.
    struct Case {
        const char* name;
        double lowerSide, upperSide;
        double volume;
    };
    const Case cases[] = {
        {"small on large", 30, 16, 25.0 * 25.0 * (38 - 13) * 0.2 + 11.0 * 11.0 * (87 - 38) * 0.2},
        {"large on small", 16, 30, 11.0 * 11.0 * (63 - 13) * 0.2 + 25.0 * 25.0 * (87 - 63) * 0.2},
    };
    for (const Case& c : cases) {
        const double lo = (30 - c.lowerSide) / 2, up = (30 - c.upperSide) / 2;
        const auto model = testkit::merged(testkit::box({lo, lo, 0}, {30 - lo, 30 - lo, 10}),
                                           testkit::box({up, up, 10}, {30 - up, 30 - up, 20}));
        const Shell s = hollow(model);
        expectClosedInward(s, c.name);
        EXPECT_EQ(eulerCharacteristic(s.mesh), 2) << c.name;
        EXPECT_NEAR(-testkit::signedVolume(s.mesh), c.volume, 1e-3 * c.volume) << c.name;
    }
}

TEST(ShellExtraction, ModelTooThinReportsNoInteriorAndKeepsOut)
{
    // 2t = 5 mm; s = 13 layers need 2s + 1 = 27 layers (5.4 mm) for a cavity.
    struct Case {
        const char* name;
        testkit::IndexedMesh model;
        int result;
    };
    const Case cases[] = {
        {"plate 4.9 mm", testkit::box({0, 0, 0}, {20, 20, 4.9}), SR_NO_INTERIOR},
        {"plate 5.2 mm (26 layers)", testkit::box({0, 0, 0}, {20, 20, 5.2}), SR_NO_INTERIOR},
        {"bar 4.8 mm wide", testkit::box({0, 0, 0}, {4.8, 20, 20}), SR_NO_INTERIOR},
        {"plate 5.4 mm (27 layers)", testkit::box({0, 0, 0}, {20, 20, 5.4}), SR_DONE},
    };
    auto sentinel = std::make_shared<zqmesh::Mesh>("kept");
    for (const Case& c : cases) {
        ModelSliceData cache;
        std::pair<std::shared_ptr<zqmesh::Mesh>, Matrix4> out{sentinel, Matrix4::translation(Vector3(1, 2, 3))};
        SimpleHollowParam p{0.2f, 2.5f};
        EXPECT_EQ(cache.makeInteriorShell(modelInfo({meshInfo(toMesh(c.model))}), out, p, nullptr, nullptr, 0, 99),
                  c.result)
            << c.name;
        if (c.result == SR_DONE) {
            // One layer of cavity: 15 × 15 × 0.2 mm.
            const testkit::IndexedMesh m = fromMesh(*out.first);
            EXPECT_TRUE(testkit::isWatertight(m)) << c.name;
            EXPECT_NEAR(testkit::signedVolume(m), -45.0, 1e-3) << c.name;
        } else {
            EXPECT_EQ(out.first, sentinel) << c.name;
            EXPECT_FALSE(out.second == Matrix4::identity) << c.name;
        }
    }
    ModelSliceData cache;
    std::pair<std::shared_ptr<zqmesh::Mesh>, Matrix4> out{sentinel, Matrix4::identity};
    EXPECT_EQ(cache.makeInteriorShell(ModelInfo(), out, SimpleHollowParam{0.2f, 2.5f}, nullptr, nullptr, 0, 99),
              SR_NO_INTERIOR);
    EXPECT_EQ(out.first, sentinel);
}

TEST(ShellExtraction, UnusableSettingsAreRefused)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const SimpleHollowParam cases[] = {{0.0f, 2.5f}, {-0.2f, 2.5f}, {nan, 2.5f}, {inf, 2.5f},
                                       {0.2f, 0.0f}, {0.2f, -1.0f}, {0.2f, nan}, {0.2f, 1e30f}};
    auto cube = toMesh(testkit::box({0, 0, 0}, {20, 20, 20}));
    for (const SimpleHollowParam& p : cases) {
        ModelSliceData cache;
        std::pair<std::shared_ptr<zqmesh::Mesh>, Matrix4> out;
        Progress progress;
        EXPECT_EQ(cache.makeInteriorShell(modelInfo({meshInfo(cube)}), out, p, &Progress::record, &progress, 0, 99),
                  SR_BAD_PARAM)
            << p.precision << " " << p.shellThickness;
        EXPECT_FALSE(out.first);
        EXPECT_TRUE(progress.values.empty());
    }
}

TEST(ShellExtraction, ProgressRisesInsideTheGivenRange)
{
    Progress progress;
    const Shell s = hollow(testkit::uvSphere({0, 0, 10}, 10, 48, 24), 2.5f, 0.2f, Matrix4::identity, &progress, 10, 60);
    ASSERT_EQ(s.result, SR_DONE);
    ASSERT_FALSE(progress.values.empty());
    for (size_t i = 0; i < progress.values.size(); ++i) {
        EXPECT_GE(progress.values[i], 10);
        EXPECT_LT(progress.values[i], 60);
        if (i > 0) {
            EXPECT_GE(progress.values[i], progress.values[i - 1]) << "at " << i;
        }
    }
    // Slicing ends at b + 0.15·d, the part split at b + 0.2·d, the raw
    // interior at b + 0.472·d and the interior at b + 0.88·d.
    std::set<int> seen(progress.values.begin(), progress.values.end());
    for (int v : {17, 20, 33, 54}) EXPECT_TRUE(seen.count(v)) << v;
    // The mesh stage reports before every layer, from b + 0.88·d up.
    EXPECT_EQ(progress.values.back(), 59);
}

TEST(ShellExtraction, ShellSlicesReplaceTheSupportCache)
{
    ModelSliceData cache;
    auto cube = toMesh(testkit::box({0, 0, 0}, {20, 20, 20}));
    const ModelInfo models = modelInfo({meshInfo(cube)});
    SupportParam support;
    support.layerHeight = 0.1f;
    cache.sliceModel(models, support, nullptr, nullptr, 0, 98);
    ASSERT_EQ(cache.layerCount(), 200);
    ASSERT_FALSE(cache.needReslice(models, support));

    std::pair<std::shared_ptr<zqmesh::Mesh>, Matrix4> out;
    ASSERT_EQ(cache.makeInteriorShell(models, out, SimpleHollowParam{0.2f, 2.5f}, nullptr, nullptr, 0, 99), SR_DONE);
    EXPECT_EQ(cache.layerCount(), 100);
    // The support slices are gone, so a support run must slice again.
    EXPECT_TRUE(cache.needReslice(models, support));
    cache.sliceModel(models, support, nullptr, nullptr, 0, 98);
    EXPECT_EQ(cache.layerCount(), 200);
}

TEST(ShellExtraction, FacadeUsesTheSharedCache)
{
    SupportGenerator generator;
    std::pair<std::shared_ptr<zqmesh::Mesh>, Matrix4> out;
    const ModelInfo models = modelInfo({meshInfo(toMesh(testkit::box({0, 0, 0}, {20, 20, 20})))});
    ASSERT_EQ(generator.makeInteriorShell(models, out, SimpleHollowParam{0.2f, 2.5f}, nullptr, nullptr, 0, 99),
              SR_DONE);
    EXPECT_NEAR(testkit::signedVolume(fromMesh(*out.first)), -3330.0, 0.01);
    EXPECT_EQ(Singleton<ModelSliceData>::instance()->layerCount(), 100);
    generator.clearup();
    EXPECT_TRUE(Singleton<ModelSliceData>::instance()->isEmpty());
}

TEST(ShellExtraction, VariedShapesGiveClosedInwardShells)
{
    // Contours that cross, touch, overlap along edges, split and merge
    // between layers; each at a few precisions and thicknesses.
    struct Case {
        const char* name;
        testkit::IndexedMesh model;
        float thickness, precision;
    };
    const Case cases[] = {
        {"tilted torus", torus(15, 6, 72, 36, 12, 0.6), 2.5f, 0.2f},
        {"flat torus", torus(15, 7, 64, 32, 8, 0.0), 1.7f, 0.35f},
        {"bumpy sphere", bumpySphere(12, 90, 45, 1), 2.5f, 0.2f},
        {"bumpy sphere fine", bumpySphere(12, 70, 35, 2), 1.0f, 0.15f},
        {"stairs", stairs(3), 2.5f, 0.2f},
        {"stairs thin wall", stairs(4), 1.5f, 0.1f},
        {"coarse cylinder", testkit::cylinder(0.3, 0, 0.37, 9, 17, 9), 3.2f, 0.2f},
    };
    for (const Case& c : cases) {
        const Shell s = hollow(c.model, c.thickness, c.precision);
        expectClosedInward(s, c.name);
        ASSERT_TRUE(s.out.first) << c.name;
        EXPECT_TRUE(HollowMesh::isClosedInward(*s.out.first)) << c.name;
    }
}

TEST(ShellExtraction, ClosedInwardCheckCatchesBrokenSurfaces)
{
    auto make = [](testkit::IndexedMesh m) { return toMesh(m); };
    const testkit::IndexedMesh inward = testkit::flipped(testkit::box({0, 0, 0}, {1, 1, 1}));
    testkit::IndexedMesh open = inward;
    open.indices.resize(open.indices.size() - 3);
    testkit::IndexedMesh doubled = testkit::merged(inward, inward);
    doubled.vertices.resize(inward.vertices.size());
    for (auto& i : doubled.indices) i %= uint32_t(inward.vertices.size());
    testkit::IndexedMesh oneFlipped = inward;
    std::swap(oneFlipped.indices[1], oneFlipped.indices[2]);
    struct Case {
        const char* name;
        testkit::IndexedMesh mesh;
        bool closedInward;
    };
    const Case cases[] = {
        {"inward box", inward, true},
        {"outward box", testkit::box({0, 0, 0}, {1, 1, 1}), false},
        {"missing face", open, false},
        {"every face twice", doubled, false},
        {"one face turned", oneFlipped, false},
        {"empty", testkit::IndexedMesh(), false},
    };
    for (const Case& c : cases) EXPECT_EQ(HollowMesh::isClosedInward(*make(c.mesh)), c.closedInward) << c.name;
}

// Walls at or below the slice precision: every inner surface that comes back
// as done lies inside the model, its wall nowhere thinner than the thickness
// less one precision step; the thicker walls keep that too.
TEST(ShellExtraction, ThinWallsStayInsideTheModel)
{
    struct Case {
        const char* name;
        testkit::IndexedMesh model;
        float thickness, precision;
    };
    const testkit::IndexedMesh sphere = testkit::uvSphere({0.3, -0.2, 10.5}, 10, 96, 48);
    const testkit::IndexedMesh ring = testkit::torus({0, 0, 4.5}, 12, 4, 96, 48);
    const Case cases[] = {
        {"sphere 0.5/0.5", sphere, 0.5f, 0.5f}, {"sphere 0.2/0.2", sphere, 0.2f, 0.2f},
        {"sphere 0.5/1", sphere, 0.5f, 1.0f},   {"sphere 0.6/1", sphere, 0.6f, 1.0f},
        {"sphere 0.4/0.5", sphere, 0.4f, 0.5f}, {"sphere 1/0.5", sphere, 1.0f, 0.5f},
        {"sphere 2.5/0.2", sphere, 2.5f, 0.2f}, {"torus 0.5/1", ring, 0.5f, 1.0f},
        {"torus 0.3/0.3", ring, 0.3f, 0.3f},    {"torus 1.5/0.5", ring, 1.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Shell s = hollow(c.model, c.thickness, c.precision);
        expectClosedInward(s, c.name);
        const testkit::MeshProbe probe(c.model, 1.0);
        const double wall = std::max(0.0, double(c.thickness) - double(c.precision));
        double thinnest = 1e9;
        // Every corner and every face centre of the inner surface.
        for (size_t t = 0; t < s.mesh.triangleCount(); ++t) {
            testkit::Vec3 centre{0, 0, 0};
            for (int k = 0; k < 3; ++k) {
                const testkit::Vec3& v = s.mesh.vertices[s.mesh.indices[3 * t + k]];
                thinnest = std::min(thinnest, probe.depth(v, wall + 0.3));
                for (int a = 0; a < 3; ++a) centre[a] += v[a] / 3;
            }
            thinnest = std::min(thinnest, probe.depth(centre, wall + 0.3));
        }
        EXPECT_GT(thinnest, 0.0);
        EXPECT_GE(thinnest, wall);
    }
}

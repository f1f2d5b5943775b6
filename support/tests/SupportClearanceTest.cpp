// Pillars keep their whole radius out of the model, thin parts included:
// every piece of every generated support (tip, post, foot, base, Y branch,
// cross link and the joints between them) is measured against the model's
// own triangles, on scenes of thin bars under plates and on generated
// furniture. A tip or foot may reach into the model only in its contact zone.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MeshProbe.h"
#include "ModelObstacles.h"
#include "SupportGenerator.h"
#include "SupportTestMeshes.h"

using namespace support;
using testkit::Vec3;

namespace {

// The deepest any piece may reach into the model, in millimetres.
constexpr double kLimit = 0.01;
constexpr double kPi = 3.14159265358979323846;

Vec3 lerp(const Vec3& a, const Vec3& b, double f)
{
    return {a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f, a[2] + (b[2] - a[2]) * f};
}
Vec3 unit(const Vec3& v)
{
    const double n = testkit::norm(v);
    return {v[0] / n, v[1] / n, v[2] / n};
}

// One piece of a support as its mesh is built: a frustum (or cylinder) from
// a (radius ra) to b (radius rb), its sections level (a sheared piece) or
// square to its axis (a tilted one). `contact`: the length from a that rests
// on the model and is not measured.
struct Piece {
    Vec3 a, b;
    double ra, rb;
    bool level;
    double contact;
    const char* kind;
};

// A joint at a bend: the half ball on the side `up` of its centre.
struct Joint {
    Vec3 centre, up;
    double r;
};

// The contact zone of a tip or foot: the stretch of its axis from the
// contact over which it would reach into a 45-degree slope under a contact
// sunk two layers deep (the rule the generator keeps to).
double contactLength(double tipR, double postR, double len, double h)
{
    const double flare = len > 0 ? std::fabs(postR - tipR) / len : 1.0;
    if (flare >= 0.95)
        return len;
    return std::min(len, (tipR + 2.0 * h) / (1.0 - flare));
}

// The pieces of a plain-tipped support, as the generator's mesh builder
// lays them out.
void piecesOf(const SupportStructure& s, const SupportParam& param, std::vector<Piece>& pieces,
              std::vector<Joint>& joints)
{
    const auto& st = param.structure;
    const double R = st.postSize / 2, t = st.tipSize / 2, B = st.baseSize / 2, h = param.layerHeight;
    const double eps = 0.001;
    std::vector<Vec3> p;
    for (const auto& v : s.data.points)
        p.push_back({v.x, v.y, v.z});
    const size_t n = p.size();
    if (n < 2)
        return;
    auto cone = [&](const Vec3& contact, const Vec3& wide, bool level, const char* kind) {
        const double len = testkit::norm(testkit::sub(wide, contact));
        pieces.push_back({contact, wide, t, R, level, contactLength(t, R, len, h), kind});
    };
    if (n == 2) {
        if (s.data.topOnModel)
            cone(p[0], p[1], true, "tip");
        else if (s.data.bottomEnd && p[1][2] > eps)
            cone(p[1], p[0], true, "foot");
        else if (s.data.bottomEnd)
            pieces.push_back({p[0], p[1], R, B, true, 0, "base"});
        else
            pieces.push_back({p[0], p[1], R, R, false, 0, s.type == SST_LINK ? "link" : "branch"});
        return;
    }
    if (!s.data.topOnModel) {
        pieces.push_back({p[0], p[1], R, R, true, 0, "post"});
    } else {
        const Vec3 d = testkit::sub(p[0], p[1]);
        const double sinTheta = std::hypot(d[0], d[1]) / testkit::norm(d);
        cone(p[0], p[1], p[1][2] - R * sinTheta < -eps, "tip");
    }
    const Vec3& a = p[n - 2];
    const Vec3& b = p[n - 1];
    if (!s.data.bottomEnd)
        pieces.push_back({a, b, R, R, false, 0, "post"});
    else if (b[2] <= eps) {
        if (a[2] - b[2] > eps)
            pieces.push_back({a, b, R, st.baseHeight > eps ? B : R, true, 0, "base"});
    } else {
        cone(b, a, true, "foot");
    }
    for (size_t i = 1; i + 1 < n; ++i) {
        const Vec3 bend = testkit::cross(testkit::sub(p[i], p[i - 1]), testkit::sub(p[i + 1], p[i]));
        if (testkit::dot(bend, bend) <= 0.00001)
            continue;
        joints.push_back({p[i], i + 2 < n ? unit(testkit::sub(p[i], p[i + 1])) : Vec3{0, 0, 1}, R});
    }
    for (size_t i = 2; i + 1 < n; ++i)
        if (p[i - 1][2] - p[i][2] > eps)
            pieces.push_back({p[i - 1], p[i], R, R, true, 0, "post"});
}

// Two unit vectors square to m and to each other.
void frame(const Vec3& m, Vec3& e1, Vec3& e2)
{
    e1 = unit(std::fabs(m[2]) < 0.9 ? testkit::cross(m, Vec3{0, 0, 1}) : testkit::cross(m, Vec3{1, 0, 0}));
    e2 = testkit::cross(m, e1);
}

struct Depth {
    double depth = -1e9; // deepest reach into the model (negative: clear by that much)
    std::string where;
    void take(double d, const std::string& w)
    {
        if (d > depth) {
            depth = d;
            where = w;
        }
    }
};

// The deepest point of a disc inside the model: while the ball of the
// disc's radius about its centre stays outside, that bound is the answer.
// Otherwise squares over the disc are split, the one that may hold the
// deepest point first, while they may hold a point less than 0.001 mm clear
// and 0.001 mm deeper than the deepest found so far (depth changes no faster
// than position, so no point of a square lies deeper than its sample by
// more than its half diagonal), down to squares of 0.005 mm: the measure is
// within 0.005 mm of the deepest point. A disc deep in the model, where
// every square looks alike, stops after 20,000 samples at the deepest found.
double discDepth(const testkit::MeshProbe& probe, const Vec3& c, const Vec3& m, double r,
                 bool* bound = nullptr)
{
    // Depths are capped a millimetre past the radius: deeper is as wrong.
    const double centre = probe.depth(c, r + 1.0);
    if (bound)
        *bound = r + centre <= 0;
    if (r + centre <= 0)
        return r + centre;
    Vec3 e1, e2;
    frame(m, e1, e2);
    struct Square {
        double u, v, half, top; // top: the deepest any of its points may lie
        bool operator<(const Square& o) const { return top < o.top; }
    };
    double best = centre;
    std::priority_queue<Square> todo;
    auto visit = [&](double su, double sv, double half) {
        // The square's point nearest its centre that lies on the disc.
        double u = su, v = sv;
        const double d = std::hypot(u, v);
        if (d > r) {
            if (d - r > half * std::sqrt(2.0))
                return; // wholly off the disc
            u *= r / d;
            v *= r / d;
        }
        const Vec3 p{c[0] + u * e1[0] + v * e2[0], c[1] + u * e1[1] + v * e2[1],
                     c[2] + u * e1[2] + v * e2[2]};
        const double depth = probe.depth(p, 1.0);
        best = std::max(best, depth);
        // Its farthest point on the disc from the sample: the half diagonal,
        // or twice it when the sample was pulled in onto the disc.
        const double top = depth + half * std::sqrt(2.0) * (d > r ? 2 : 1);
        if (half > 0.0025 && top >= -0.001)
            todo.push({su, sv, half, top});
    };
    visit(0, 0, r);
    for (int samples = 0; !todo.empty() && samples < 20000; samples += 4) {
        const Square q = todo.top();
        todo.pop();
        if (q.top < best + 0.001)
            break; // nothing left that may lie deeper
        const double h = q.half / 2;
        for (double su : {-h, h})
            for (double sv : {-h, h})
                visit(q.u + su, q.v + sv, h);
    }
    return best;
}

// A piece measured section by section every 0.01 mm along its axis. Where a
// section lies clear by x, the next x / (1 + flare) of the axis is clear too
// (a section moves no faster than that): those sections are passed over.
double pieceDepth(const testkit::MeshProbe& probe, const Piece& piece)
{
    const Vec3 d = testkit::sub(piece.b, piece.a);
    const double len = testkit::norm(d);
    const Vec3 m = piece.level || len <= 0 ? Vec3{0, 0, 1} : unit(d);
    // A level section of a slanted piece moves sideways as well.
    const double speed = (piece.level && len > 0 ? len / std::max(std::fabs(d[2]), 1e-9) : 1.0) +
                         (len > 0 ? std::fabs(piece.rb - piece.ra) / len : 0.0);
    const int steps = std::max(1, int(std::ceil(len / 0.01)));
    double best = -1e9;
    for (int k = 0; k <= steps; ++k) {
        const double f = double(k) / steps;
        if (f * len < piece.contact)
            continue;
        bool bound = false;
        const double depth =
            discDepth(probe, lerp(piece.a, piece.b, f), m, piece.ra + (piece.rb - piece.ra) * f, &bound);
        best = std::max(best, depth);
        if (bound && depth < -0.02 && k < steps)
            k = std::min(steps, k + std::max(0, int(-depth / speed / (len / steps)) - 1));
    }
    return best;
}

// A half ball measured on shells every r/4 and directions 0.01 mm apart.
double jointDepth(const testkit::MeshProbe& probe, const Joint& j)
{
    const double centre = probe.depth(j.centre, j.r + 1.0);
    if (j.r + centre <= 0)
        return j.r + centre;
    Vec3 e1, e2;
    frame(j.up, e1, e2);
    double best = centre;
    for (int s = 1; s <= 4; ++s) {
        const double rr = j.r * s / 4;
        const int rings = std::max(4, int(std::ceil(0.5 * kPi * rr / 0.01)));
        for (int a = 0; a <= rings; ++a) {
            const double phi = 0.5 * kPi * a / rings; // from the pole
            const int count = std::max(1, int(std::ceil(2 * kPi * rr * std::sin(phi) / 0.01)));
            for (int k = 0; k < count; ++k) {
                const double th = 2 * kPi * k / count;
                Vec3 q = j.centre;
                for (int i = 0; i < 3; ++i)
                    q[i] += rr * (std::cos(phi) * j.up[i] +
                                  std::sin(phi) * (std::cos(th) * e1[i] + std::sin(th) * e2[i]));
                best = std::max(best, probe.depth(q, 1.0));
            }
        }
    }
    return best;
}

Depth deepest(const std::vector<SupportStructurePtr>& list, const SupportParam& param,
              const testkit::MeshProbe& probe)
{
    Depth d;
    for (size_t i = 0; i < list.size(); ++i) {
        std::vector<Piece> pieces;
        std::vector<Joint> joints;
        piecesOf(*list[i], param, pieces, joints);
        for (const Piece& p : pieces) {
            char text[200];
            std::snprintf(text, sizeof text, "structure %zu %s from (%.3f, %.3f, %.3f) to (%.3f, %.3f, %.3f)",
                          i, p.kind, p.a[0], p.a[1], p.a[2], p.b[0], p.b[1], p.b[2]);
            d.take(pieceDepth(probe, p), text);
        }
        for (const Joint& j : joints) {
            char text[160];
            std::snprintf(text, sizeof text, "structure %zu joint at (%.3f, %.3f, %.3f)", i, j.centre[0],
                          j.centre[1], j.centre[2]);
            d.take(jointDepth(probe, j), text);
        }
    }
    return d;
}

SupportStructurePtr structure(std::vector<Vec3> points, bool top, bool bottom,
                              SupportStructureType type = SST_PILLAR)
{
    auto s = std::make_shared<SupportStructure>();
    s->type = type;
    s->data.topOnModel = top;
    s->data.bottomEnd = bottom;
    for (const Vec3& p : points)
        s->data.points.push_back(zqmesh::Vector3(float(p[0]), float(p[1]), float(p[2])));
    return s;
}

struct Generated {
    std::vector<std::vector<SupportStructurePtr>> out;
    std::vector<UnsupportedPoint> unsupported;
    ~Generated() { releaseLinks(out); }
    size_t count() const { return out.empty() ? 0 : out[0].size(); }
};

void generate(Generated& r, const testkit::IndexedMesh& model, const SupportParam& p)
{
    const ModelInfo models = supporttest::modelInfo({supporttest::meshInfo(supporttest::toMesh(model))});
    SupportGenerator().clearup();
    ASSERT_EQ(SupportGenerator().generateSupport(r.out, {0}, models, p, {}, nullptr, nullptr, &r.unsupported),
              0);
    SupportGenerator().clearup();
    ASSERT_EQ(r.out.size(), 1u);
}

struct Setting {
    const char* name;
    bool yConnection, exteriorSupport, linkPosts;
};
const Setting kSettings[] = {
    {"defaults", true, true, false},
    {"inner posts, links", true, false, true},
    {"no Y joins", false, false, false},
};

SupportParam settingParams(const Setting& s)
{
    SupportParam p = supporttest::params(0.1f);
    p.yConnection = s.yConnection;
    p.exteriorSupport = s.exteriorSupport;
    p.linkPosts = s.linkPosts;
    return p;
}

// A 40 x 24 x 2 mm plate at z = 14 (on no legs: every tip under it needs a pillar).
testkit::IndexedMesh plate()
{
    return testkit::box({-20, -12, 14}, {20, 12, 16});
}

} // namespace

// The measure itself, on pieces whose depth is known.
TEST(SupportClearance, DepthMeasureOnKnownCases)
{
    const SupportParam p = supporttest::params(0.1f);
    const double R = p.structure.postSize / 2;
    const testkit::IndexedMesh block = testkit::box({0, -5, 0}, {5, 5, 10});
    const testkit::MeshProbe probe(block, 1.0);
    struct Case {
        const char* name;
        SupportStructurePtr s;
        double depth, tolerance;
    };
    // The measure finds the deepest point to within 0.005 mm.
    const Case cases[] = {
        {"post 0.3 mm into the face", structure({{-0.7, 0, 6}, {-0.7, 0, 5}}, false, false), R - 0.7, 0.005},
        {"post touching the face", structure({{-1.0, 0, 6}, {-1.0, 0, 5}}, false, false), 0.0, 0.005},
        {"post clear by 0.2 mm", structure({{-1.2, 0, 8}, {-1.2, 0, 2}}, false, false), -0.2, 0.005},
        // Deepest on the diagonal towards the edge: as far from both faces.
        {"post over the block's edge", structure({{-0.5, 5.5, 6}, {-0.5, 5.5, 5}}, false, false),
         std::sqrt(0.5) - 0.5, 0.005},
        // Level, beside the face: its sections are square to its axis.
        {"link 0.25 mm into the face", structure({{-0.75, -0.5, 5}, {-0.75, 0.5, 5}}, false, false, SST_LINK),
         R - 0.75, 0.005},
        {"post standing 0.4 mm into the top", structure({{2.5, 0, 11}, {2.5, 0, 9.6}}, false, false), 0.4,
         0.005},
    };
    for (const Case& c : cases) {
        const Depth d = deepest({c.s}, p, probe);
        EXPECT_NEAR(d.depth, c.depth, c.tolerance) << c.name << ": " << d.where;
    }

    // A bar thinner than the post, through it: half the bar's thickness,
    // found inside the post where no ring of the surface would see it.
    const testkit::IndexedMesh bar = testkit::box({-10, -0.3, 4.7}, {10, 0.3, 5.3});
    const testkit::MeshProbe barProbe(bar, 1.0);
    const Depth through = deepest({structure({{0.2, 0.1, 6}, {0.2, 0.1, 4}}, false, false)}, p, barProbe);
    EXPECT_NEAR(through.depth, 0.3, 0.006) << through.where;

    // A tip on the block's top: its contact zone is not measured, the rest
    // stands clear; a post beside it ends in a foot whose contact sinks in.
    const Depth tip = deepest({structure({{2.5, 0, 9.95}, {2.5, 0, 8.05}, {2.5, 0, 0}}, true, false)}, p,
                              testkit::MeshProbe(testkit::box({0, -5, 10}, {5, 5, 12}), 1.0));
    EXPECT_LT(tip.depth, 0.0) << tip.where;
    const Depth foot =
        deepest({structure({{2.5, 0, 14}, {2.5, 0, 11.9}, {2.5, 0, 9.95}}, false, true)}, p, probe);
    EXPECT_LT(foot.depth, 0.0) << foot.where;
    // A foot sunk a millimetre: what lies beyond its contact zone is inside.
    const Depth sunkFoot =
        deepest({structure({{2.5, 0, 14}, {2.5, 0, 11.9}, {2.5, 0, 9.0}}, false, true)}, p, probe);
    EXPECT_NEAR(sunkFoot.depth, 10.0 - (9.0 + contactLength(0.3, 1.0, 2.9, 0.1)), 0.006) << sunkFoot.where;
    EXPECT_GT(sunkFoot.depth, kLimit) << sunkFoot.where;
}

// The library's exact tests agree with the measure on the same cases.
TEST(SupportClearance, ObstacleQueriesOnABlock)
{
    const testkit::IndexedMesh block = testkit::merged(
        testkit::box({0, -5, 0}, {5, 5, 10}), testkit::box({2, -1, 5}, {8, 1, 6})); // overlapping shell
    ModelObstacles o(supporttest::modelInfo({supporttest::meshInfo(supporttest::toMesh(block))}));
    using P = ModelObstacles::Point;
    // Column: the top face under a post half over it; a bar ledge beside the block.
    P hit;
    ASSERT_TRUE(o.columnHit(-0.5, 0, 1.0, 20, hit));
    EXPECT_NEAR(hit.z, 10, 1e-6);
    EXPECT_NEAR(hit.x, 0, 1e-6); // the nearest point of the top to the axis
    EXPECT_NEAR(hit.y, 0, 1e-6);
    ASSERT_TRUE(o.columnHit(8.8, 0, 1.0, 20, hit));
    EXPECT_NEAR(hit.z, 6, 1e-6);
    EXPECT_FALSE(o.columnHit(9.1, 0, 1.0, 20, hit));
    ASSERT_TRUE(o.columnHit(8.8, 0, 1.0, 5.5, hit)); // below the ledge's top: the cut at the top
    EXPECT_NEAR(hit.z, 5.5, 1e-6);
    // Inside by winding, also where the two shells overlap.
    EXPECT_TRUE(o.inside({1, 0, 1}));
    EXPECT_TRUE(o.inside({3, 0, 5.5}));
    EXPECT_TRUE(o.inside({7, 0, 5.5}));
    EXPECT_FALSE(o.inside({7, 0, 6.5}));
    EXPECT_FALSE(o.inside({-1, 0, 5}));
    // Distance.
    EXPECT_NEAR(o.distance({-0.7, 0, 3}, 5), 0.7, 1e-6);
    // Pieces: clear by more or less than the margin.
    EXPECT_TRUE(o.piecesClear({-1.01, 0, 8}, 1.0, {-1.01, 0, 2}, 1.0, 0, 1, 0.005));
    EXPECT_FALSE(o.piecesClear({-1.003, 0, 8}, 1.0, {-1.003, 0, 2}, 1.0, 0, 1, 0.005));
    using D = ModelObstacles::Disc;
    EXPECT_TRUE(o.solidClear(D{{-1.01, 0, 8}, {0, 0, 1}, 1.0}, D{{-1.01, 0, 2}, {0, 0, 1}, 1.0}, 0.005));
    EXPECT_FALSE(o.solidClear(D{{-1.003, 0, 8}, {0, 0, 1}, 1.0}, D{{-1.003, 0, 2}, {0, 0, 1}, 1.0}, 0.005));
    // A cone standing on the top face, its wide end up: clear above the
    // face by the margin, not 0.003 mm above it; a ball about the axis
    // would call both too near (its wide end's ball reaches below it).
    EXPECT_TRUE(o.solidClear(D{{2.5, 0, 10.01}, {0, 0, 1}, 1.0}, D{{2.5, 0, 10.5}, {0, 0, 1}, 0.3}, 0.005));
    EXPECT_FALSE(o.solidClear(D{{2.5, 0, 10.003}, {0, 0, 1}, 1.0}, D{{2.5, 0, 10.5}, {0, 0, 1}, 0.3}, 0.005));
    EXPECT_FALSE(o.piecesClear({2.5, 0, 10.01}, 1.0, {2.5, 0, 10.5}, 0.3, 0, 1, 0.005));
    // Wholly inside: not clear.
    EXPECT_FALSE(o.solidClear(D{{2.5, 0, 2}, {0, 0, 1}, 0.5}, D{{2.5, 0, 3}, {0, 0, 1}, 0.5}, 0.005));
}

namespace {

// Thin bars under a plate: at several heights and angles, thinner than a
// post, a grid of two layers of bars, a diamond bar turned 45 degrees.
std::vector<std::pair<std::string, testkit::IndexedMesh>> barScenes()
{
    using testkit::beam;
    using testkit::merged;
    std::vector<std::pair<std::string, testkit::IndexedMesh>> scenes;
    testkit::IndexedMesh heights = plate();
    for (int i = 0; i < 5; ++i)
        heights = merged(
            heights, beam({-19, -10.0 + 5 * i, 3.0 + 2.1 * i}, {19, -10.0 + 5 * i, 3.0 + 2.1 * i}, 1.0, 1.0));
    scenes.push_back({"square bars at five heights", heights});
    testkit::IndexedMesh angled = plate();
    for (int i = 0; i < 4; ++i) {
        const double a = 0.35 + 0.4 * i;
        angled = merged(angled, beam({-18 * std::cos(a), -11 * std::sin(a), 4.0 + 2 * i},
                                     {18 * std::cos(a), 11 * std::sin(a), 6.0 + 1.5 * i}, 1.0, 1.0, 0.3 * i));
    }
    scenes.push_back({"bars crossing at angles, sloping", angled});
    testkit::IndexedMesh thin = plate();
    for (int i = 0; i < 6; ++i)
        thin = merged(thin, beam({-19, -11.0 + 4.3 * i, 5.0 + 1.3 * i}, {19, -11.0 + 4.3 * i, 5.0 + 1.3 * i},
                                 0.4, 0.3));
    scenes.push_back({"bars thinner than a post", thin});
    testkit::IndexedMesh grid = plate();
    for (int i = 0; i < 7; ++i)
        grid = merged(grid, beam({-19, -9.0 + 3 * i, 8}, {19, -9.0 + 3 * i, 8}, 0.8, 0.8));
    for (int i = 0; i < 12; ++i)
        grid = merged(grid, beam({-16.5 + 3 * i, -11, 8.85}, {-16.5 + 3 * i, 11, 8.85}, 0.8, 0.8));
    scenes.push_back({"grid of bars", grid});
    testkit::IndexedMesh diamonds = plate();
    for (int i = 0; i < 4; ++i)
        diamonds = merged(diamonds, beam({-19, -9.0 + 6 * i, 6.0 + 1.7 * i},
                                         {19, -9.0 + 6 * i, 6.0 + 1.7 * i}, 1.0, 1.0, kPi / 4));
    scenes.push_back({"diamond bars", diamonds});
    return scenes;
}

} // namespace

TEST(SupportClearance, NoPieceCutsThinBarsUnderAPlate)
{
    for (const auto& scene : barScenes()) {
        const testkit::MeshProbe probe(scene.second, 1.0);
        for (const Setting& s : kSettings) {
            SCOPED_TRACE(scene.first + ", " + s.name);
            const SupportParam p = settingParams(s);
            Generated r;
            generate(r, scene.second, p);
            ASSERT_GT(r.count(), 10u);
            const Depth d = deepest(r.out[0], p, probe);
            EXPECT_LE(d.depth, kLimit) << d.depth << " mm deep: " << d.where;
            std::printf("%s, %s: %zu structures, %zu tips left unsupported, deepest %.4f mm\n",
                        scene.first.c_str(), s.name, r.count(), r.unsupported.size(), d.depth);
            // Every tip left without a pillar is a point under the model.
            for (const UnsupportedPoint& u : r.unsupported) {
                EXPECT_EQ(u.modelIndex, 0);
                EXPECT_LT(probe.distance({u.point.x, u.point.y, u.point.z}, 1.0), 0.2);
            }
        }
    }
}

// A support placed by hand right above a bar: it rests on the bar, clear of
// it but at its contact.
TEST(SupportClearance, BarExactlyUnderATip)
{
    struct Case {
        const char* name;
        double barX, width, height, roll;
    };
    const Case cases[] = {
        {"under the tip", 0.0, 1.0, 1.0, 0},         {"half a post aside", 0.6, 1.0, 1.0, 0},
        {"a post's radius aside", 1.0, 1.0, 1.0, 0}, {"thin, under the tip", 0.0, 0.4, 0.3, 0},
        {"thin, aside", 0.8, 0.4, 0.3, 0},           {"diamond, aside", 0.7, 1.0, 1.0, kPi / 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testkit::IndexedMesh model = testkit::merged(
            plate(), testkit::beam({c.barX, -10, 7}, {c.barX, 10, 7}, c.width, c.height, c.roll));
        const ModelInfo models = supporttest::modelInfo({supporttest::meshInfo(supporttest::toMesh(model))});
        SupportParam p = supporttest::params(0.1f);
        SupportGenerator().clearup();
        SupportGenerator().prepareForSupport(models, p, nullptr, nullptr);
        std::vector<SupportStructurePtr> single = SupportGenerator().generateSinglePillarSupport_1(
            models, {}, zqmesh::Vector3(0, 0, 14), zqmesh::Vector3(0, 0, -1), p);
        SupportGenerator().clearup();
        ASSERT_EQ(single.size(), 1u);
        const auto& pts = single[0]->data.points;
        ASSERT_GE(pts.size(), 3u);
        std::printf("%s: %zu points, last (%.3f, %.3f, %.3f)\n", c.name, pts.size(), pts.back().x,
                    pts.back().y, pts.back().z);
        // It ends on the bar, not on the platform past it.
        EXPECT_GT(pts.back().z, 6.0f);
        EXPECT_LT(pts.back().z, 7.0f + float(c.height));
        const Depth d = deepest(single, p, testkit::MeshProbe(model, 1.0));
        EXPECT_LE(d.depth, kLimit) << d.where;
        releaseLinks(single);
    }
}

namespace {

// Furniture: a top on four legs, bars between the legs at random heights,
// some sloping, turned or thinner than a post, sometimes a shelf. No two
// parts touch, so that the mesh is a plain union of closed shells.
testkit::IndexedMesh furniture(unsigned seed, std::string& what)
{
    using testkit::beam;
    using testkit::merged;
    std::mt19937 rng(seed);
    auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    const double w = uni(20, 36), d = uni(14, 26), top = uni(9, 16), thick = uni(1, 2.5), leg = uni(1.5, 3);
    const double gap = 0.05;
    testkit::IndexedMesh m = testkit::box({-w / 2, -d / 2, top}, {w / 2, d / 2, top + thick});
    const double lx = w / 2 - leg - 1, ly = d / 2 - leg - 1;
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
            m = merged(m, testkit::box({sx * lx - leg / 2, sy * ly - leg / 2, 0},
                                       {sx * lx + leg / 2, sy * ly + leg / 2, top - gap}));
    // A shelf on one side, sometimes; the bars keep above or below it.
    const bool shelf = uni(0, 1) < 0.4;
    const double zs = uni(3, top - 3);
    if (shelf)
        m = merged(m, testkit::box({-lx + leg / 2 + gap, -ly + leg / 2 + gap, zs},
                                   {lx - leg / 2 - gap, -gap, zs + 0.8}));
    // Parallel bars, spaced so that no two touch however they are turned.
    const bool alongX = uni(0, 1) < 0.5;
    const double room = 2 * (alongX ? ly : lx);
    const int bars = std::min(2 + int(uni(0, 5)), std::max(1, int(room / 2.4)));
    int made = 0;
    for (int i = 0; i < bars; ++i) {
        const double across = -room / 2 + room * (i + 0.5) / bars;
        const double bw = uni(0.4, 1.5), bh = uni(0.3, 1.5), roll = uni(0, 1) < 0.3 ? uni(0, kPi / 2) : 0;
        const double span = (alongX ? lx : ly) - leg / 2 - gap - bw;
        for (int attempt = 0; attempt < 20; ++attempt) {
            const double z0 = uni(2, top - 2), slope = uni(0, 1) < 0.3 ? uni(-1.5, 1.5) : 0;
            const double z1 = std::clamp(z0 + slope, 1.5, top - 1.5);
            if (shelf && std::max(z0, z1) + 1.1 > zs && std::min(z0, z1) - 1.1 < zs + 0.8)
                continue;
            if (alongX)
                m = merged(m, beam({-span, across, z0}, {span, across, z1}, bw, bh, roll));
            else
                m = merged(m, beam({across, -span, z0}, {across, span, z1}, bw, bh, roll));
            ++made;
            break;
        }
    }
    char text[160];
    std::snprintf(text, sizeof text, "seed %u: top %.1f x %.1f at %.1f, %d bars along %s%s", seed, w, d, top,
                  made, alongX ? "x" : "y", shelf ? ", a shelf" : "");
    what = text;
    return m;
}

} // namespace

// Random furniture, seeds fixed and printed: no piece inside, and the tips
// left without a pillar are counted.
TEST(SupportClearance, RandomFurnitureKeepsOutOfTheModel)
{
    size_t total = 0, unsupported = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::string what;
        const testkit::IndexedMesh model = furniture(seed, what);
        const Setting& s = kSettings[seed % 3];
        SCOPED_TRACE(what + ", " + s.name);
        const SupportParam p = settingParams(s);
        Generated r;
        generate(r, model, p);
        ASSERT_GT(r.count(), 0u);
        const Depth d = deepest(r.out[0], p, testkit::MeshProbe(model, 1.0));
        EXPECT_LE(d.depth, kLimit) << d.depth << " mm deep: " << d.where;
        std::printf("%s, %s: %zu structures, %zu tips dropped, deepest %.4f mm\n", what.c_str(), s.name,
                    r.count(), r.unsupported.size(), d.depth);
        total += r.count();
        unsupported += r.unsupported.size();
    }
    std::printf("furniture: %zu structures, %zu tips dropped\n", total, unsupported);
}

// The tips left without a support are reported: over the middle of a shelf
// wider than the plate, pillars that must stand on the platform have no way
// down (no lean, shift or branch reaches past its edge); inside supports
// rest on it.
TEST(SupportClearance, TipsLeftWithoutASupportAreReported)
{
    const testkit::IndexedMesh model = testkit::merged(plate(), testkit::box({-12, -20, 5}, {12, 20, 6}));
    const testkit::MeshProbe probe(model, 1.0);
    for (bool exterior : {true, false}) {
        SCOPED_TRACE(exterior ? "exterior supports" : "supports on the model too");
        SupportParam p = supporttest::params(0.1f);
        p.exteriorSupport = exterior;
        p.yConnection = false; // no Y branch carries a post over to the platform
        Generated r;
        generate(r, model, p);
        ASSERT_GT(r.count(), 10u);
        size_t overShelf = 0;
        for (const auto& s : r.out[0]) {
            const auto& pts = s->data.points;
            if (s->data.topOnModel && std::fabs(pts.front().x) < 4.0f && pts.front().z > 13.0f)
                ++overShelf; // a tip on the plate over the shelf
        }
        if (exterior) {
            EXPECT_EQ(overShelf, 0u);
            EXPECT_GT(r.unsupported.size(), 5u);
            // With Y joins, posts over the shelf join others or are reported.
            SupportParam y = p;
            y.yConnection = true;
            Generated joined;
            generate(joined, model, y);
            size_t joinedOver = 0;
            for (const auto& s : joined.out[0])
                joinedOver += s->data.topOnModel && std::fabs(s->data.points.front().x) < 4.0f &&
                              s->data.points.front().z > 13.0f;
            EXPECT_GE(joinedOver + joined.unsupported.size(), overShelf + r.unsupported.size() / 2);
            EXPECT_FALSE(joined.unsupported.empty());
        } else {
            EXPECT_GT(overShelf, 5u);
            EXPECT_TRUE(r.unsupported.empty());
        }
        for (const UnsupportedPoint& u : r.unsupported) {
            EXPECT_EQ(u.modelIndex, 0);
            EXPECT_LT(std::fabs(u.point.x), 12.5f); // over the shelf
            EXPECT_NEAR(u.point.z, 14.0f, 0.2f);   // on the plate's underside
        }
        const Depth d = deepest(r.out[0], p, probe);
        EXPECT_LE(d.depth, kLimit) << d.where;
    }
}

namespace {

// The farthest point of the model's overhangs from any tip, counting the
// tips that were generated and those reported as left without a pillar.
// Overhangs: faces turned down past the threshold, above the platform,
// joined by their corners into regions; regions under 2 mm² are passed
// over, as the point placement passes over them. So is the rim within two
// spacings of a part that carries the face from just below (a leg's top
// under a table's top): the placement puts points there only when the pull
// of the layers above asks for them. Points are sampled about every 0.25 mm
// over each face.
struct Coverage {
    double farthest = 0;
    std::string where;
    size_t regions = 0;
};

Coverage overhangCoverage(const testkit::IndexedMesh& model, const SupportParam& p, const Generated& r)
{
    std::vector<Vec3> tips;
    for (const auto& s : r.out[0])
        if (s->data.topOnModel && !s->data.points.empty())
            tips.push_back({s->data.points.front().x, s->data.points.front().y, s->data.points.front().z});
    for (const UnsupportedPoint& u : r.unsupported) tips.push_back({u.point.x, u.point.y, u.point.z});

    const testkit::IndexedMesh m = testkit::welded(model);
    const size_t n = m.triangleCount();
    const double limit = -std::cos(p.overhangAngle * kPi / 180.0) - 0.01; // clear of faces at the threshold
    std::vector<int> parent(m.vertices.size());
    for (size_t i = 0; i < parent.size(); ++i) parent[i] = int(i);
    auto root = [&](int i) {
        while (parent[size_t(i)] != i) i = parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
        return i;
    };
    auto corner = [&](size_t t, int c) { return m.vertices[m.indices[3 * t + size_t(c)]]; };
    std::vector<bool> down(n, false);
    std::vector<double> area(n, 0);
    for (size_t t = 0; t < n; ++t) {
        const Vec3 c = testkit::cross(testkit::sub(corner(t, 1), corner(t, 0)), testkit::sub(corner(t, 2), corner(t, 0)));
        const double len = testkit::norm(c);
        const double top = std::max({corner(t, 0)[2], corner(t, 1)[2], corner(t, 2)[2]});
        if (len <= 0 || c[2] / len > limit || top < 0.1)
            continue;
        down[t] = true;
        area[t] = len / 2;
        for (int c2 = 1; c2 < 3; ++c2)
            parent[size_t(root(int(m.indices[3 * t + size_t(c2)])))] = root(int(m.indices[3 * t]));
    }
    // Faces turned up that lie at most half a millimetre under an overhang:
    // their boxes in plan, and their height.
    struct Carrier {
        double x0, y0, x1, y1, z;
    };
    std::vector<Carrier> carriers;
    for (size_t t = 0; t < n; ++t) {
        const Vec3 c = testkit::cross(testkit::sub(corner(t, 1), corner(t, 0)), testkit::sub(corner(t, 2), corner(t, 0)));
        const double len = testkit::norm(c);
        if (len <= 0 || c[2] / len < 0.9)
            continue;
        Carrier k{1e9, 1e9, -1e9, -1e9, corner(t, 0)[2]};
        for (int i = 0; i < 3; ++i) {
            k.x0 = std::min(k.x0, corner(t, i)[0]);
            k.y0 = std::min(k.y0, corner(t, i)[1]);
            k.x1 = std::max(k.x1, corner(t, i)[0]);
            k.y1 = std::max(k.y1, corner(t, i)[1]);
        }
        carriers.push_back(k);
    }
    auto carried = [&](const Vec3& q) {
        for (const Carrier& k : carriers) {
            const double dz = q[2] - k.z;
            if (dz <= 0 || dz > 0.5)
                continue;
            const double dx = std::max({k.x0 - q[0], 0.0, q[0] - k.x1}), dy = std::max({k.y0 - q[1], 0.0, q[1] - k.y1});
            if (std::hypot(dx, dy) <= 2 * p.space)
                return true;
        }
        return false;
    };
    std::vector<double> regionArea(m.vertices.size(), 0);
    for (size_t t = 0; t < n; ++t)
        if (down[t])
            regionArea[size_t(root(int(m.indices[3 * t])))] += area[t];
    Coverage cov;
    for (double a : regionArea) cov.regions += a >= 2.0;
    for (size_t t = 0; t < n; ++t) {
        if (!down[t] || regionArea[size_t(root(int(m.indices[3 * t])))] < 2.0)
            continue;
        const Vec3 a = corner(t, 0), b = corner(t, 1), c = corner(t, 2);
        const double span = std::max({testkit::norm(testkit::sub(b, a)), testkit::norm(testkit::sub(c, a)),
                                      testkit::norm(testkit::sub(c, b))});
        const int k = std::max(1, int(std::ceil(span / 0.25)));
        for (int i = 0; i <= k; ++i)
            for (int j = 0; i + j <= k; ++j) {
                const double u = double(i) / k, v = double(j) / k;
                const Vec3 q{a[0] + (b[0] - a[0]) * u + (c[0] - a[0]) * v, a[1] + (b[1] - a[1]) * u + (c[1] - a[1]) * v,
                             a[2] + (b[2] - a[2]) * u + (c[2] - a[2]) * v};
                if (carried(q))
                    continue;
                double nearest = 1e9;
                for (const Vec3& tip : tips) nearest = std::min(nearest, testkit::norm(testkit::sub(q, tip)));
                if (nearest > cov.farthest) {
                    cov.farthest = nearest;
                    char text[120];
                    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", q[0], q[1], q[2]);
                    cov.where = text;
                }
            }
    }
    return cov;
}

} // namespace

// Tables whose pillars must find their way between bars: no piece inside the
// model, and no overhang left bare without a word: every point of every
// overhang region lies within the support spacing of a tip, generated or
// reported as left without a pillar. The counts are printed.
TEST(SupportClearance, EveryOverhangOfABarTableHasATipOrIsReported)
{
    const std::pair<const char*, testkit::IndexedMesh> models[] = {
        {"thin-bar table", testkit::thinBarTable()},
        {"bar-grid table", testkit::barGridTable()},
    };
    for (const auto& model : models) {
        const testkit::MeshProbe probe(model.second, 1.0);
        for (bool exterior : {true, false}) {
            SCOPED_TRACE(std::string(model.first) + (exterior ? ", to the plate only" : ", on the model too"));
            SupportParam p = supporttest::params(0.1f);
            p.exteriorSupport = exterior;
            Generated r;
            generate(r, model.second, p);
            ASSERT_GT(r.count(), 10u);
            const Depth d = deepest(r.out[0], p, probe);
            EXPECT_LE(d.depth, kLimit) << d.depth << " mm deep: " << d.where;
            const Coverage cov = overhangCoverage(model.second, p, r);
            EXPECT_GT(cov.regions, 3u);
            EXPECT_LE(cov.farthest, p.space) << "bare overhang at " << cov.where;
            std::printf("%s, %s: %zu structures, %zu tips dropped, deepest %.4f mm, farthest overhang point "
                        "%.2f mm from a tip\n",
                        model.first, exterior ? "to the plate only" : "on the model too", r.count(),
                        r.unsupported.size(), d.depth, cov.farthest);
            for (const UnsupportedPoint& u : r.unsupported) {
                EXPECT_EQ(u.modelIndex, 0);
                EXPECT_LT(probe.distance({u.point.x, u.point.y, u.point.z}, 1.0), 0.2);
            }
        }
    }
}

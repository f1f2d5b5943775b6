// The module through its own interface, loaded as a host loads it. The host
// binding's tests (zqmesh) cover the operations end to end; these cover what
// that binding never sends: other face shapes, bad channels and operations,
// out-of-range queries, reuse of one object.

#include <dlfcn.h>

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BooleanApi.h"
#include "TestMeshes.h"

using namespace vodizaveduz;

namespace {

class BooleanModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_handle = dlopen(ZQ_BOOLEAN_MODULE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_handle, nullptr) << dlerror();
        auto create = reinterpret_cast<IBoolean* (*)()>(dlsym(m_handle, "ivCreateBoolean"));
        ASSERT_NE(create, nullptr);
        m_boolean = create();
        ASSERT_NE(m_boolean, nullptr);
    }

    void TearDown() override
    {
        if (m_boolean)
            m_boolean->release();
        if (m_handle) {
            auto done = reinterpret_cast<void (*)()>(dlsym(m_handle, "iv3dDone"));
            ASSERT_NE(done, nullptr);
            done();
            dlclose(m_handle);
        }
    }

    static void load(IMesh* mesh, const testkit::IndexedMesh& m)
    {
        std::vector<float> xyz;
        for (const auto& v : m.vertices)
            for (double c : v) xyz.push_back(float(c));
        ASSERT_TRUE(mesh->setVertices(xyz.data(), unsigned(m.vertices.size())));
        ASSERT_TRUE(mesh->setFaceCount(unsigned(m.triangleCount())));
        for (size_t t = 0; t < m.triangleCount(); ++t) ASSERT_TRUE(mesh->addFace(3, &m.indices[3 * t]));
    }

    static testkit::IndexedMesh read(const IMesh* mesh)
    {
        testkit::IndexedMesh m;
        const float* xyz = nullptr;
        unsigned count = 0;
        EXPECT_TRUE(mesh->getVertices(&xyz, &count));
        for (unsigned i = 0; i < count; ++i) m.vertices.push_back({xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]});
        for (unsigned f = 0; f < mesh->faceCount(); ++f) {
            FaceRecord record{};
            EXPECT_TRUE(mesh->getFace(f, &record));
            EXPECT_EQ(record.cornerCount, 3u);
            m.indices.insert(m.indices.end(), record.indices, record.indices + record.cornerCount);
        }
        return m;
    }

    void *m_handle = nullptr;
    IBoolean* m_boolean = nullptr;
};

const testkit::IndexedMesh kCubeA = testkit::box({0, 0, 0}, {2, 2, 2});
const testkit::IndexedMesh kCubeB = testkit::box({1, 1, 1}, {3, 3, 3});

TEST_F(BooleanModule, OneObjectComputesEveryOperationOnTheSameInputs)
{
    load(m_boolean->input(0, 0), kCubeA);
    load(m_boolean->input(1, 0), kCubeB);
    // Twice round, so a prepared input that was changed by one operation
    // would show in the next.
    for (int round = 0; round < 2; ++round) {
        const struct {
            unsigned op;
            double volume;
        } cases[] = {{OperationDifference, 7}, {OperationIntersection, 1}, {OperationUnion, 15}};
        for (const auto& c : cases) {
            ASSERT_TRUE(m_boolean->compute(c.op, 4)) << c.op;
            testkit::IndexedMesh r = read(m_boolean->result());
            EXPECT_NEAR(testkit::signedVolume(r), c.volume, 1e-5) << c.op;
            EXPECT_TRUE(testkit::isWatertight(r)) << c.op;
        }
    }
}

TEST_F(BooleanModule, RefusesWhatItCannotComputeWithoutCrashing)
{
    EXPECT_EQ(m_boolean->input(2, 0), nullptr);
    EXPECT_EQ(m_boolean->result(), nullptr);
    load(m_boolean->input(0, 0), kCubeA);
    load(m_boolean->input(1, 0), kCubeB);
    EXPECT_FALSE(m_boolean->compute(0, 4));
    EXPECT_FALSE(m_boolean->compute(4, 4));
    EXPECT_EQ(m_boolean->result(), nullptr);

    ASSERT_TRUE(m_boolean->compute(OperationIntersection, 4));
    IMesh* result = m_boolean->result();
    ASSERT_NE(result, nullptr);
    FaceRecord record{};
    record.cornerCount = 77;
    EXPECT_FALSE(result->getFace(result->faceCount(), &record));
    EXPECT_EQ(record.cornerCount, 77u);
    EXPECT_FALSE(result->getFace(0, nullptr));
    EXPECT_FALSE(result->getVertices(nullptr, nullptr));

    // A quad cannot be taken as it stands, and leaving it out would open
    // the surface: the mesh is refused until its faces are set again.
    IMesh* in = m_boolean->input(1, 0);
    const uint32_t quad[4] = {0, 1, 2, 3};
    EXPECT_FALSE(in->addFace(4, quad));
    EXPECT_FALSE(in->addFace(3, nullptr));
    EXPECT_FALSE(m_boolean->compute(OperationIntersection, 4));
    EXPECT_EQ(m_boolean->result(), nullptr);
    load(in, kCubeB);
    EXPECT_TRUE(m_boolean->compute(OperationIntersection, 4));
}

TEST_F(BooleanModule, ResetEmptiesBothChannels)
{
    load(m_boolean->input(0, 0), kCubeA);
    load(m_boolean->input(1, 0), kCubeB);
    ASSERT_TRUE(m_boolean->compute(OperationUnion, 4));
    m_boolean->reset();
    EXPECT_EQ(m_boolean->result(), nullptr);
    EXPECT_EQ(m_boolean->input(0, 0)->faceCount(), 0u);
    EXPECT_EQ(m_boolean->input(1, 0)->faceCount(), 0u);

    // Fresh inputs after a reset give their own answer, not the old one.
    load(m_boolean->input(0, 0), testkit::box({0, 0, 0}, {1, 1, 1}));
    load(m_boolean->input(1, 0), testkit::box({5, 0, 0}, {6, 2, 1}));
    ASSERT_TRUE(m_boolean->compute(OperationUnion, 4));
    EXPECT_NEAR(testkit::signedVolume(read(m_boolean->result())), 3.0, 1e-6);
}

TEST_F(BooleanModule, EmptyChannelIsTheEmptySolid)
{
    load(m_boolean->input(0, 0), kCubeA);
    const struct {
        unsigned op;
        double volume;
        unsigned faces;
    } cases[] = {{OperationUnion, 8, 12}, {OperationIntersection, 0, 0}, {OperationDifference, 8, 12}};
    for (const auto& c : cases) {
        ASSERT_TRUE(m_boolean->compute(c.op, 4)) << c.op;
        testkit::IndexedMesh r = read(m_boolean->result());
        EXPECT_EQ(r.triangleCount(), c.faces) << c.op;
        EXPECT_NEAR(testkit::signedVolume(r), c.volume, 1e-6) << c.op;
    }
}

TEST_F(BooleanModule, RoundingToFloatLeavesNoFaceWithCoincidentCorners)
{
    // 48 slices put meridians 1e-16 off the plane x = 0, so the cut there
    // makes edges that exist only in exact arithmetic.
    load(m_boolean->input(0, 0), testkit::uvSphere({0, 0, 0}, 1, 48, 24));
    load(m_boolean->input(1, 0), testkit::box({0, -2, -2}, {2, 2, 2}));
    ASSERT_TRUE(m_boolean->compute(OperationDifference, 4));
    const testkit::IndexedMesh r = read(m_boolean->result());
    EXPECT_TRUE(testkit::isWatertight(r));
    size_t coincident = 0;
    for (size_t t = 0; t < r.triangleCount(); ++t)
        for (int k = 0; k < 3; ++k)
            if (r.vertices[r.indices[3 * t + k]] == r.vertices[r.indices[3 * t + (k + 1) % 3]])
                ++coincident;
    EXPECT_EQ(coincident, 0u);
    EXPECT_GT(testkit::signedVolume(r), 2.0);
}

} // namespace

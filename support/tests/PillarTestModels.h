#pragma once

// Scenes for the pillar stages: box models sliced into a local slice cache,
// an exact inside test against those boxes, and path builders.

#include <cmath>
#include <memory>
#include <vector>

#include "ModelSliceData.h"
#include "PathNode.h"
#include "SupportLink.h"
#include "SupportRecords.h"
#include "SupportTestMeshes.h"

namespace pillartest {

constexpr int64_t kUnits = 10000; // units per millimetre

struct Box {
    double x0, y0, z0, x1, y1, z1;
};

inline support::SupportParam params()
{
    support::SupportParam p = supporttest::params();
    p.yConnection = false;
    p.linkPosts = false;
    p.exteriorSupport = false;
    return p;
}

// The boxes merged into one mesh (model 0), sliced and outlined.
class Scene {
public:
    Scene(std::vector<Box> boxes, const support::SupportParam& param) : m_boxes(std::move(boxes))
    {
        testkit::IndexedMesh all;
        for (const Box& b : m_boxes)
            all = testkit::merged(all, testkit::box({b.x0, b.y0, b.z0}, {b.x1, b.y1, b.z1}));
        mesh = supporttest::toMesh(all);
        models = supporttest::modelInfo({supporttest::meshInfo(mesh)});
        data.sliceModel(models, param, nullptr, nullptr, 0, 98);
        data.optimizeData(param, nullptr, nullptr, 99, 100);
        m_h = param.layerHeight;
    }

    // Exactly inside a box at the cut height of the layer, with a margin that
    // absorbs the simplification of the slices.
    bool inside(int64_t X, int64_t Y, int layer, double margin = 0.01) const
    {
        const double x = double(X) / kUnits, y = double(Y) / kUnits, z = (layer + 0.5) * m_h;
        for (const Box& b : m_boxes)
            if (x > b.x0 + margin && x < b.x1 - margin && y > b.y0 + margin && y < b.y1 - margin &&
                z > b.z0 && z < b.z1)
                return true;
        return false;
    }

    std::shared_ptr<zqmesh::Mesh> mesh;
    support::ModelInfo models;
    support::ModelSliceData data;

private:
    std::vector<Box> m_boxes;
    float m_h = 0.1f;
};

inline support::SupportPoint pt(double xmm, double ymm, int layer)
{
    return support::SupportPoint{std::llround(xmm * kUnits), std::llround(ymm * kUnits), layer};
}

inline support::SupportPath path(std::vector<support::SupportPoint> points, bool bottomEnd = false, int id = 0)
{
    support::SupportPath p;
    p.points = std::move(points);
    p.normal = zqmesh::Vector3::negativeUnitZ;
    p.topOnModel = true;
    p.bottomEnd = bottomEnd;
    p.id = id;
    return p;
}

inline support::PathNodePtr node(std::vector<support::SupportPoint> points, bool bottomEnd = false)
{
    return std::make_shared<support::PathNode>(path(std::move(points), bottomEnd));
}

// Pillars and links refer to each other; tests drop them through this.
struct Release {
    std::vector<std::vector<support::PathNodePtr>*> lists;
    ~Release()
    {
        for (auto* l : lists) support::SupportLink::releaseConnections(*l);
    }
};

} // namespace pillartest

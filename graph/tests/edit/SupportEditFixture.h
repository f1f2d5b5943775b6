#pragma once

// Support editing in the fixed view of the edit manager's tests: the edit
// cache emptied, the window points of scene points, and the supports the
// tests put on models and on the platform.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "DataCache.h"
#include "MeshModel.h"
#include "EditManagerTestScene.h"
#include "PickContainer.h"
#include "Support.h"

namespace supportedit {

using graph::ModelPtr;
using graph::ModelPtrs;
using graph::SupportPtr;
using graph::SupportPtrs;
using zqmesh::Vector2;
using zqmesh::Vector3;

inline graph::DataCache* cache() { return graph::Singleton<graph::DataCache>::instance(); }

inline ModelPtr boxModel(const testkit::Vec3& min, const testkit::Vec3& max)
{
    return std::make_shared<graph::MeshModel>(graphtest::meshOf(testkit::box(min, max)));
}

// A window point in whole pixels, as the view hands the mouse over.
struct Pixel {
    int x = 0;
    int y = 0;
};

class SupportEditTest : public edittest::EditManagerTest {
  protected:
    void SetUp() override
    {
        edittest::EditManagerTest::SetUp();
        resetCache();
    }
    void TearDown() override
    {
        resetCache();
        s->setPreviewSupport(nullptr);
        edittest::EditManagerTest::TearDown();
    }
    static void resetCache()
    {
        cache()->clearCachedSupport();
        cache()->clearUnattachedSupport();
        cache()->setSceneModels({});
        cache()->setSupportParam(support::SupportParam());
        cache()->setSupportParam(support::SupportParam());
    }
    // Support editing as the interface enters it: the stay begins and, when
    // asked, the models are sliced for the generator.
    void enterSupportEditing(const support::SupportParam& param, bool prepare = true)
    {
        s->setRenderMode(graph::RENDER_SUPPORT, true);
        cache()->initCachedSupport();
        if (prepare) {
            EXPECT_EQ(0, edit.prepareForSupport(param, nullptr, nullptr));
        }
    }

    Pixel px(const Vector3& scenePoint) const
    {
        const Vector3 w = s->sceneToViewport(scenePoint);
        return {static_cast<int>(std::lround(w.x)), static_cast<int>(std::lround(w.y))};
    }
    static Vector2 asPoint(const Pixel& p) { return Vector2(static_cast<float>(p.x), static_cast<float>(p.y)); }

    // A box whose face towards the eye crosses the view ray through `p` at
    // `distance` from the ray's origin, 5 mm deep.
    ModelPtr blockerAt(const Pixel& p, float distance) const
    {
        const zqmesh::Ray ray = s->getSceneRay(asPoint(p));
        zqmesh::Vector3 dir = ray.direction;
        dir.normalise();
        const Vector3 q = ray.origin + dir * distance;
        unsigned k = 0;
        for (unsigned i = 1; i < 3; ++i)
            if (std::fabs(dir[i]) > std::fabs(dir[k]))
                k = i;
        testkit::Vec3 lo{q.x - 5.0, q.y - 5.0, q.z - 5.0}, hi{q.x + 5.0, q.y + 5.0, q.z + 5.0};
        if (dir[k] > 0) {
            lo[k] = q[k];
            hi[k] = q[k] + 5.0;
        } else {
            hi[k] = q[k];
            lo[k] = q[k] - 5.0;
        }
        return boxModel(lo, hi);
    }
};

// A pillar of the model from `top` straight down to `bottomZ`.
inline SupportPtr pillarOn(const ModelPtr& model, const Vector3& top, float bottomZ,
                           const support::SupportStructureParam& param = {})
{
    SupportPtr p = graphtest::makeSupport({top, Vector3(top.x, top.y, bottomZ)}, true, true, param);
    model->addSupport(p);
    p->setParentModel(model, true);
    return p;
}

// A support standing on the platform, as a vertical one is made.
inline SupportPtr platformPillar(float x, float y, float height)
{
    SupportPtr p = graphtest::makeSupport({{x, y, height}, {x, y, 0}}, false, true);
    cache()->addUnattachedSupport(p);
    return p;
}

// A cross link of the model between two of its pillars, resting on both.
inline SupportPtr linkBetween(const ModelPtr& model, const SupportPtr& a, const SupportPtr& b)
{
    const Vector3 ta = a->matrix() * a->data().points.front(), tb = b->matrix() * b->data().points.front();
    SupportPtr l = graphtest::makeSupport({Vector3(ta.x, ta.y, ta.z * 0.7f), Vector3(tb.x, tb.y, tb.z * 0.4f)},
                                          false, false);
    l->setSupportType(support::SST_LINK);
    model->addSupport(l);
    l->setParentModel(model, true);
    l->addConnection(a, true);
    l->addConnection(b, true);
    a->addConnection(l, false);
    b->addConnection(l, false);
    return l;
}

inline bool holds(const ModelPtr& model, const SupportPtr& support)
{
    const SupportPtrs& list = model->supports();
    return std::find(list.begin(), list.end(), support) != list.end();
}

inline bool onPlatform(const SupportPtr& support)
{
    const SupportPtrs& list = cache()->unattachedSupports();
    return std::find(list.begin(), list.end(), support) != list.end();
}

} // namespace supportedit

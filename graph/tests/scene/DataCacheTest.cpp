/*
 * Checks DataCache, a singleton that records what changes during a stay. initCachedSupport() and
 * initCachedHole() snapshot what the scene holds, the add and remove calls log changes, and
 * getCachedSupport() and getCachedHole() report only the net difference from that snapshot.
 * Removed holes are reported only for models in the list given to setSceneModels(), and added
 * models carry the first translation set for them. Loose supports sit in a separate list that
 * clearing the stay leaves alone. Support parameters are kept as whole current and previous
 * records, read here while another thread writes them.
 */
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "DataCache.h"
#include "GraphTestObjects.h"

namespace {

using graph::DataCache;
using graph::HolePtr;
using graph::HolePtrs;
using graph::ModelPtr;
using graph::ModelPtrs;
using graph::SupportPtr;
using graph::SupportPtrs;
using graphtest::scene;
using zqmesh::Vector3;

class DataCacheGl : public graphtest::SceneGlTest {
protected:
    // The singleton survives from test to test, so every log, snapshot and the scene-model list
    // are cleared before each test. Without this, an earlier test's changes would show up in the
    // net results.
    void SetUp() override
    {
        graphtest::SceneGlTest::SetUp();
        cache = graph::Singleton<DataCache>::instance();
        cache->clearCachedSupport();
        cache->clearUnattachedSupport();
        cache->clearCachedHole();
        cache->setSceneModels({});
    }
    DataCache* cache = nullptr;
};

TEST_F(DataCacheGl, SupportsRecordTheNetChangeOfAStay)
{
    auto cube = graphtest::cubeModel();
    // The cube is raised 2 mm, so the single model height cached at init reads 2.
    cube->translate(Vector3(0, 0, 2), false);
    scene()->addModel(cube);
    SupportPtr first = graphtest::attachSupport(cube, {{0, 0, 2}, {0, 0, 0}});
    SupportPtr second = graphtest::attachSupport(cube, {{1, 0, 2}, {1, 0, 0}});
    // fresh and stranger have no parent model, so no snapshot includes them.
    SupportPtr fresh = graphtest::makeSupport({{2, 0, 2}, {2, 0, 0}});
    SupportPtr stranger = graphtest::makeSupport({{3, 0, 2}, {3, 0, 0}});

    struct Case {
        const char* name;
        std::function<void()> act;
        SupportPtrs added, removed;
    };
    // Removing a support that is not in the snapshot reports nothing. Adding the same new support
    // twice reports it twice, so additions are not made unique.
    const Case cases[] = {
        {"remove a support that was there, add it back",
         [&] {
             // Removing a snapshot support and then adding it back cancels out.
             cache->removeCachedSupport({first});
             cache->addCachedSupport({first});
         },
         {},
         {}},
        {"remove a support that was there", [&] { cache->removeCachedSupport({second}); }, {}, {second}},
        {"add a new support, remove it", [&] {
             // A support outside the snapshot that is added and then removed leaves no trace.
             cache->addCachedSupport({fresh});
             cache->removeCachedSupport({fresh});
         },
         {}, {}},
        {"remove a support that was never there", [&] { cache->removeCachedSupport({stranger}); }, {}, {}},
        {"add a new support twice", [&] { cache->addCachedSupport({fresh, fresh}); }, {fresh, fresh}, {}},
    };
    for (const Case& c : cases) {
        // Each row starts from a fresh snapshot holding first and second.
        cache->clearCachedSupport();
        cache->initCachedSupport();
        EXPECT_EQ(cache->initialSupports(), (SupportPtrs{first, second})) << c.name;
        ASSERT_EQ(cache->getSupportModelZCached().size(), 1u);
        EXPECT_FLOAT_EQ(cache->getSupportModelZCached()[0], 2.0f);
        c.act();
        SupportPtrs added, removed;
        // The net additions and removals are written into the two output lists.
        cache->getCachedSupport(added, removed);
        EXPECT_EQ(added, c.added) << c.name;
        EXPECT_EQ(removed, c.removed) << c.name;
    }

    // Loose supports: each once, kept past the end of the stay.
    cache->addUnattachedSupport(fresh);
    // Loose supports are stored once each, so this second add is ignored and two remain.
    cache->addUnattachedSupport(fresh);
    cache->addUnattachedSupport(stranger);
    EXPECT_EQ(cache->unattachedSupports().size(), 2u);
    EXPECT_TRUE(cache->getAttachedSupport().empty());
    // getAttachedSupport() returns the loose supports that have since gained a parent model.
    stranger->setParentModel(cube, false);
    EXPECT_EQ(cache->getAttachedSupport(), (SupportPtrs{stranger}));
    // Clearing the stay drops the snapshot and the cached heights but leaves the loose list.
    cache->clearCachedSupport();
    EXPECT_TRUE(cache->initialSupports().empty());
    EXPECT_TRUE(cache->getSupportModelZCached().empty());
    EXPECT_EQ(cache->unattachedSupports().size(), 2u);
    cache->removeUnattachedSupport(fresh);
    EXPECT_EQ(cache->unattachedSupports(), (SupportPtrs{stranger}));
    cache->clearUnattachedSupport();
    EXPECT_TRUE(cache->unattachedSupports().empty());
}

TEST_F(DataCacheGl, HolesModelsAndTranslations)
{
    auto a = graphtest::cubeModel("a");
    auto b = graphtest::cubeModel("b");
    scene()->addModel(a);
    scene()->addModel(b);
    // Both holes exist before initCachedHole(), so both belong to the snapshot.
    HolePtr kept = graphtest::attachHole(a, {0, 0, 10}, {0, 0, 1});
    HolePtr dropped = graphtest::attachHole(b, {0, 0, 10}, {0, 0, 1});
    cache->initCachedHole();

    // Drilling replaces b by b2; a hole added to b before that goes with it.
    auto b2 = graphtest::cubeModel("b2");
    auto c = graphtest::cubeModel("c");
    HolePtr onOld = graphtest::attachHole(b, {1, 0, 10}, {0, 0, 1});
    HolePtr onNew = graphtest::attachHole(b2, {1, 0, 10}, {0, 0, 1});
    // kept is already in the snapshot, so re-adding it is no change, and onOld is added and then
    // removed below, so it cancels.
    cache->addCachedHole(HolePtrs{onOld, onNew, kept});
    cache->removeCachedHole(HolePtrs{dropped, onOld});
    // Removing c, which the cache never had, is a no-op, so c's later addition still counts.
    cache->removeCacheModels({b, c}); // c was never there
    // b2 is added twice but reported once, in first-added order.
    cache->addCacheModels({b2, c, b2});
    cache->setCachedTranslation({b2}, {Vector3(1, 2, 3)});
    cache->setCachedTranslation({b2}, {Vector3(9, 9, 9)}); // the first one is kept
    // This model list decides which removed holes are reported.
    cache->setSceneModels({a, b2, c});

    // getCachedHole appends rather than replaces: added already holds kept, and only onNew is
    // appended after it.
    HolePtrs added{kept}, removed; // outputs are appended to
    ModelPtrs addedModels, removedModels;
    std::vector<Vector3> translations;
    cache->getCachedHole(added, removed, addedModels, removedModels, translations);
    EXPECT_EQ(added, (HolePtrs{kept, onNew}));
    EXPECT_EQ(removed, HolePtrs{}); // the removed hole belongs to b, no longer in the scene
    EXPECT_EQ(addedModels, (ModelPtrs{b2, c}));
    EXPECT_EQ(removedModels, (ModelPtrs{b}));
    // There is one translation per added model, in the same order: b2's first recorded one, then
    // zero for c, which has none.
    ASSERT_EQ(translations.size(), 2u);
    EXPECT_EQ(translations[0], Vector3(1, 2, 3));
    EXPECT_EQ(translations[1], Vector3(0, 0, 0));

    // With b still in the scene its removed hole is reported.
    cache->setSceneModels({a, b});
    added.clear();
    translations.clear();
    // removed was still empty before this call; addedModels and removedModels are appended to
    // again but not checked.
    cache->getCachedHole(added, removed, addedModels, removedModels, translations);
    EXPECT_EQ(removed, (HolePtrs{dropped}));

    // With b2's translation removed, its entry falls back to zero.
    cache->removeCachedTranslation({b2});
    translations.clear();
    cache->getCachedHole(added, removed, addedModels, removedModels, translations);
    EXPECT_EQ(translations[0], Vector3(0, 0, 0));
    // clearCachedHole() drops the snapshot and logs but keeps the scene-model list.
    cache->clearCachedHole();
    EXPECT_EQ(cache->sceneModels().size(), 2u); // kept
    translations.clear();
    addedModels.clear();
    cache->getCachedHole(added, removed, addedModels, removedModels, translations);
    EXPECT_TRUE(addedModels.empty());
    EXPECT_TRUE(translations.empty());
}

// A model that was there when the stay began and comes back after leaving
// (an undone subtraction) is neither added nor removed.
TEST_F(DataCacheGl, AModelThatComesBackIsNoChange)
{
    auto a = graphtest::cubeModel("a");
    scene()->addModel(a);
    cache->initCachedHole();
    auto drilled = graphtest::cubeModel("drilled");
    // a leaves and comes back and drilled arrives and leaves, so both pairs of log entries cancel.
    cache->addCacheModels({drilled});
    cache->removeCacheModels({a});
    cache->addCacheModels({a});
    cache->removeCacheModels({drilled});
    cache->setSceneModels({a});
    HolePtrs added, removed;
    ModelPtrs addedModels, removedModels;
    std::vector<Vector3> translations;
    cache->getCachedHole(added, removed, addedModels, removedModels, translations);
    EXPECT_TRUE(addedModels.empty());
    EXPECT_TRUE(removedModels.empty());
    EXPECT_TRUE(translations.empty());
    cache->clearCachedHole();
}

// Builds a record whose fields each hold a different offset from seed, so a record mixing fields
// from two seeds matches neither seed in isRecord().
support::SupportParam record(float seed)
{
    support::SupportParam p;
    p.overhangAngle = seed;
    p.space = seed + 1;
    p.layerHeight = seed + 2;
    p.bottomThickness = seed + 3;
    p.raiseHeight = seed + 4;
    p.yReachFactor = seed + 5;
    p.structure.postSize = seed + 6;
    p.structure.tipSize = seed + 7;
    p.structure.baseHeight = seed + 8;
    return p;
}

bool isRecord(const support::SupportParam& p, float seed)
{
    // Exact comparison holds because both sides repeat the same float additions.
    return p.overhangAngle == seed && p.space == seed + 1 && p.layerHeight == seed + 2 &&
           p.bottomThickness == seed + 3 && p.raiseHeight == seed + 4 && p.yReachFactor == seed + 5 &&
           p.structure.postSize == seed + 6 && p.structure.tipSize == seed + 7 && p.structure.baseHeight == seed + 8;
}

TEST(DataCache, SupportParametersAreWholeRecords)
{
    DataCache cache;
    // A new DataCache starts from the defaults checked here.
    const support::SupportParam start = cache.getSupportParam();
    EXPECT_EQ(start.type, 0);
    EXPECT_EQ(start.overhangAngle, 45.0f);
    EXPECT_EQ(start.space, 3.6f);
    EXPECT_TRUE(start.reserved && start.exteriorSupport && !start.linkPosts && !start.bottomSupport &&
                start.yConnection);
    EXPECT_EQ(start.yReachFactor, 1.5f);
    EXPECT_EQ(start.structure.baseSize, 3.6f);

    cache.setSupportParam(record(10));
    // Each set moves the current record to previous, so after 10 then 20, previous is 10 and
    // current is 20.
    cache.setSupportParam(record(20));
    EXPECT_TRUE(isRecord(cache.getPreviousSupportParam(), 10));
    EXPECT_TRUE(isRecord(cache.getSupportParam(), 20));

    // A project reader on another thread sets records while the interface reads them.
    std::atomic<bool> done{false};
    std::thread writer([&] {
        // The writer alternates seeds 10 and 20 over its 20000 sets.
        for (int i = 0; i < 20000; ++i) cache.setSupportParam(record(i % 2 ? 10 : 20));
        done = true;
    });
    int torn = 0, reads = 0;
    // The reader runs until the writer is done and at least 100 reads have happened, so the check
    // still runs if the writer finishes first.
    while (!done || reads < 100) {
        // now and before come from separate calls and may belong to different writes, so only the
        // wholeness of each record is checked.
        const support::SupportParam now = cache.getSupportParam();
        const support::SupportParam before = cache.getPreviousSupportParam();
        torn += !(isRecord(now, 10) || isRecord(now, 20));
        torn += !(isRecord(before, 10) || isRecord(before, 20));
        ++reads;
    }
    writer.join();
    // A torn read would be a record showing fields from both seeds.
    EXPECT_EQ(torn, 0) << reads << " reads";
}

} // namespace

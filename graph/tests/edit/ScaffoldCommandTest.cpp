/*
 * Tests the scaffold undo commands against a live scene: adding, removing and exchanging whole
 * levels, and adding, removing and re-heighting the plate and columns of the top level. The
 * helpers build levels from shared plates, columns and models. Held reduces a level to raw
 * pointers, so comparisons check object identity and not just values. Each test runs a command
 * through the manager, compares the scene's level list, then undoes and redoes and compares again.
 * The fixture resets the scene to a single default level and clears history and the preview plate
 * before and after every test.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandTestScenes.h"
#include "ScaffoldCommand.h"
#include "ScaffoldInfoCommand.h"
#include "ScaffoldPlane.h"
#include "ScaffoldSupport.h"

namespace {

using namespace commandtest;
using graph::ScaffoldInfo;
using graph::ScaffoldPlane;
using graph::ScaffoldPlaneParam;
using graph::ScaffoldSupport;
using graph::ScaffoldSupportParam;
using ColumnPtr = std::shared_ptr<ScaffoldSupport>;
using PlatePtr = std::shared_ptr<ScaffoldPlane>;

// Builds a column standing at x on the x axis, with its support height (default 10) set through
// the param before the position.
ColumnPtr column(float x, float height = 10.0f)
{
    auto c = std::make_shared<ScaffoldSupport>();
    ScaffoldSupportParam param;
    param.height = height;
    c->setSupportParam(param);
    c->setPosition(Vector3(x, 0, 0));
    return c;
}

// Builds a 100 by 80 plate where only thickness is set; tests pass 2 to get a second, distinct
// plate and 1.5 to make the preview height checks add up.
PlatePtr plate(float thickness = 1.0f)
{
    auto p = std::make_shared<ScaffoldPlane>(100, 80);
    ScaffoldPlaneParam param;
    param.thickness = thickness;
    p->setPlaneParam(param);
    return p;
}

// A level at `height` with a plate, two columns and two models.
ScaffoldInfo level(float height)
{
    ScaffoldInfo info;
    info.height = height;
    info.plane = plate();
    info.supports = {column(-20), column(20)};
    info.models = {graphtest::cubeModel("a"), graphtest::cubeModel("b")};
    return info;
}

// What a level holds, compared object by object.
struct Held {
    float height = 0.0f;
    const graph::Model* plate = nullptr;
    std::vector<const graph::Model*> columns;
    std::vector<const graph::Model*> models;
    // Compares pointers, not contents, so a copied plate or column with equal values compares
    // unequal; this is how the tests tell copies from originals. Height uses exact float equality,
    // which holds because it is copied straight from the level.
    bool operator==(const Held& o) const
    {
        return height == o.height && plate == o.plate && columns == o.columns && models == o.models;
    }
};

// gtest calls this to print a Held in failure messages instead of dumping its bytes.
void PrintTo(const Held& h, std::ostream* out)
{
    *out << "level at " << h.height << ": plate " << h.plate << ", " << h.columns.size() << " columns, "
         << h.models.size() << " models";
}

// Keeps the order of columns and models, so a level whose parts come back reordered fails the
// comparison.
Held held(const ScaffoldInfo& info)
{
    Held h;
    h.height = info.height;
    h.plate = info.plane.get();
    for (const ColumnPtr& c : info.supports) h.columns.push_back(c.get());
    for (const ModelPtr& m : info.models) h.models.push_back(m.get());
    return h;
}

// Snapshot of the scene's whole level list in order, the base level included.
std::vector<Held> levels()
{
    std::vector<Held> all;
    for (const ScaffoldInfo& info : scene()->scaffolds()) all.push_back(held(info));
    return all;
}

// Every part of the level reports to the scene at the level's height, or to none.
void expectInScene(const ScaffoldInfo& info, bool in, const std::string& when)
{
    // Parts are models, then the plate if the level has one, then columns; a level may lack a
    // plate, so a null plate is skipped.
    ModelPtrs parts(info.models.begin(), info.models.end());
    if (info.plane)
        parts.push_back(info.plane);
    parts.insert(parts.end(), info.supports.begin(), info.supports.end());
    for (const ModelPtr& part : parts) {
        EXPECT_EQ(part->scene(), in ? scene() : nullptr) << when;
        // The base height is only checked for parts in the scene, since a removed part's height is
        // not expected to mean anything.
        if (in) {
            EXPECT_EQ(part->baseHeight(), info.height) << when;
        }
    }
}

class ScaffoldCommandGl : public graphtest::SceneGlTest {
  protected:
    void SetUp() override
    {
        graphtest::SceneGlTest::SetUp();
        // Clearing history first means undo and redo in a test reach only that test's commands.
        manager()->clearAllCommand();
        scene()->resetScaffold({ScaffoldInfo()});
        // The preview plate is cleared because ScaffoldInfoUpdateCommand changes its height when
        // one is set.
        scene()->setPreviewScaffoldPlane(nullptr);
    }
    void TearDown() override
    {
        manager()->clearAllCommand();
        scene()->resetScaffold({ScaffoldInfo()});
        scene()->setPreviewScaffoldPlane(nullptr);
        graphtest::SceneGlTest::TearDown();
    }
};

TEST_F(ScaffoldCommandGl, UndoingADuplicatedLevelTakesItsCopiesAway)
{
    // The floor model is not expected among getModel(true), which the test expects to list only
    // the top level's two copies.
    scene()->addModel(graphtest::cubeModel("floor"));
    scene()->addScaffold(level(12), -1);
    // Taken by value after the add, so it shares the same plate, column and model pointers as the
    // scene's top level.
    const ScaffoldInfo source = scene()->scaffolds().back();
    const std::vector<Held> before = levels();

    // As the editor duplicates the top level: copies of plate, columns and
    // models, one gap (12) higher.
    ScaffoldInfo copy = source;
    copy.height = source.height + 12.0f;
    copy.plane = std::make_shared<ScaffoldPlane>(*source.plane);
    copy.supports.clear();
    for (const ColumnPtr& c : source.supports) copy.supports.push_back(std::make_shared<ScaffoldSupport>(*c));
    copy.models.clear();
    for (const ModelPtr& m : source.models) copy.models.push_back(m->duplicate());
    // A weak pointer, so the test itself does not keep the copy alive and can later see whether
    // the command does.
    std::weak_ptr<graph::Model> firstCopy = copy.models[0];

    ASSERT_TRUE(manager()->callCommand(new graph::ScaffoldAddCommand(copy), true));
    // The expected list is the old levels plus the copy, compared by identity.
    std::vector<Held> after = before;
    after.push_back(held(copy));
    EXPECT_EQ(levels(), after);
    expectInScene(copy, true, "added");
    EXPECT_EQ(scene()->getModel(true).size(), 2u);

    ASSERT_TRUE(manager()->undo());
    EXPECT_EQ(levels(), before);
    expectInScene(copy, false, "undone");
    expectInScene(source, true, "undone, the source");
    // Dropping the test's copy leaves the command as the only holder of its models.
    copy = ScaffoldInfo();
    EXPECT_FALSE(firstCopy.expired()) << "the command keeps the copies for the redo";

    ASSERT_TRUE(manager()->redo());
    EXPECT_EQ(levels(), after) << "the same objects again";
    expectInScene(scene()->scaffolds().back(), true, "redone");
    // The redo puts back the very same model object, not a fresh duplicate.
    EXPECT_EQ(scene()->getModel(true)[0], firstCopy.lock());
}

TEST_F(ScaffoldCommandGl, RemovedLevelsComeBackWhereTheyWere)
{
    struct Row {
        const char* what;
        int levelsAbove; // levels added over the build plate before the removal
    };
    // The only level: removing it leaves an empty build plate, and the undo
    // must not stack the level onto that.
    const Row rows[] = {{"the top of three levels", 2}, {"the only level", 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        manager()->clearAllCommand();
        scene()->resetScaffold({ScaffoldInfo()});
        scene()->addModel(graphtest::cubeModel("floor"));
        // With two levels above, they are added at 12 and 24, giving three levels counting the
        // base.
        for (int i = 0; i < r.levelsAbove; ++i) scene()->addScaffold(level(12.0f * float(i + 1)), -1);
        const ScaffoldInfo top = scene()->scaffolds().back();
        const std::vector<Held> before = levels();

        // As the expected list shows, -1 removes the last level.
        ASSERT_TRUE(manager()->callCommand(new graph::ScaffoldRemoveCommand(-1), true));
        std::vector<Held> removed(before.begin(), before.end() - 1);
        // Removing the only remaining level leaves one default level with no plate, columns or
        // models, which a default Held matches.
        if (removed.empty())
            removed.push_back(Held());
        EXPECT_EQ(levels(), removed);
        expectInScene(top, false, "removed");

        ASSERT_TRUE(manager()->undo());
        // The undo restores the exact list, so in the only-level row the restored level replaces
        // the empty one rather than being added after it.
        EXPECT_EQ(levels(), before);
        expectInScene(top, true, "undone");
        ASSERT_TRUE(manager()->redo());
        EXPECT_EQ(levels(), removed);
        // A second undo after the redo checks the command can be cycled more than once.
        ASSERT_TRUE(manager()->undo());
        EXPECT_EQ(levels(), before);
    }
}

TEST_F(ScaffoldCommandGl, LevelListsAreExchangedBothWays)
{
    scene()->addScaffold(level(12), -1);
    const std::vector<ScaffoldInfo> entered = scene()->scaffolds();
    const std::vector<Held> before = levels();
    // Bracket editing changed the levels: the second replaced, a third added.
    std::vector<ScaffoldInfo> changed = {entered[0], level(20), level(35)};
    auto* command = new graph::ScaffoldUpdateCommand();
    // The command gets both lists: doing it sets the changed levels, undoing it sets the entered
    // ones.
    command->setScaffoldInfo(changed);
    command->setPreScaffoldInfo(entered);
    ASSERT_TRUE(manager()->callCommand(command, true));
    std::vector<Held> after;
    for (const ScaffoldInfo& info : changed) after.push_back(held(info));
    EXPECT_EQ(levels(), after);
    expectInScene(entered[1], false, "replaced");
    expectInScene(changed[2], true, "added");
    ASSERT_TRUE(manager()->undo());
    EXPECT_EQ(levels(), before);
    expectInScene(entered[1], true, "back");
    expectInScene(changed[1], false, "taken back");
    ASSERT_TRUE(manager()->redo());
    EXPECT_EQ(levels(), after);
}

TEST_F(ScaffoldCommandGl, PlatesAndColumnsOfTheTopLevel)
{
    const PlatePtr present = plate();
    const PlatePtr other = plate(2.0f);
    const ColumnPtr c1 = column(-30);
    const ColumnPtr c2 = column(30);
    struct Row {
        const char* what;
        PlatePtr plateBefore; // the top level's
        std::vector<ColumnPtr> columnsBefore;
        // Each row builds its command only when it runs, so every row gets its own command.
        std::function<graph::Command*()> make;
        PlatePtr plateAfter;
        std::vector<ColumnPtr> columnsAfter;
    };
    const std::vector<Row> rows = {
        {"a column on a level without a plate leaves the plate alone", nullptr, {},
         [&] { return new graph::ScaffoldInfoAddCommand(c1); }, nullptr, {c1}},
        {"a column on a level with a plate leaves the plate alone", present, {c2},
         [&] { return new graph::ScaffoldInfoAddCommand(c1); }, present, {c2, c1}},
        {"a plate replaces the one there", present, {}, [&] { return new graph::ScaffoldInfoAddCommand(other); },
         other, {}},
        {"a plate where there was none", nullptr, {}, [&] { return new graph::ScaffoldInfoAddCommand(other); }, other,
         {}},
        {"a plate with columns", nullptr, {},
         [&] { return new graph::ScaffoldInfoAddCommand(other, {c1, nullptr, c2}); }, other, {c1, c2}},
        {"the plate taken off", present, {c1}, [&] { return new graph::ScaffoldInfoRemoveCommand(present); }, nullptr,
         {c1}},
        {"one column taken away", present, {c1, c2}, [&] { return new graph::ScaffoldInfoRemoveCommand(c2); },
         present, {c1}},
        {"all columns cleared", present, {c1, c2},
         [&] { return new graph::ScaffoldInfoRemoveCommand(nullptr, {c1, c2}); }, present, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        manager()->clearAllCommand();
        ScaffoldInfo top;
        top.height = 12;
        top.plane = r.plateBefore;
        top.supports = r.columnsBefore;
        // Two levels, so the commands act on the top one at height 12 and not on the base.
        scene()->resetScaffold({ScaffoldInfo(), top});
        const std::vector<Held> before = levels();

        ASSERT_TRUE(manager()->callCommand(r.make(), true));
        EXPECT_EQ(scene()->scaffoldPlane(), r.plateAfter);
        EXPECT_EQ(scene()->scaffordSupports(), r.columnsAfter);
        for (const ColumnPtr& c : r.columnsAfter) EXPECT_EQ(c->scene(), scene());
        // The old plate is only expected to leave the scene when the row actually changed or
        // removed it.
        if (r.plateBefore && r.plateAfter != r.plateBefore) {
            EXPECT_EQ(r.plateBefore->scene(), nullptr) << "the plate taken off leaves the scene";
        }

        ASSERT_TRUE(manager()->undo());
        // The undo must bring back the same plate and column objects, which the pointer comparison
        // of levels() checks.
        EXPECT_EQ(levels(), before);
        expectInScene(scene()->scaffolds().back(), true, "undone");
        ASSERT_TRUE(manager()->redo());
        EXPECT_EQ(scene()->scaffoldPlane(), r.plateAfter);
        EXPECT_EQ(scene()->scaffordSupports(), r.columnsAfter);
    }
}

TEST_F(ScaffoldCommandGl, ColumnHeightsSwapWithTheCommandsHeight)
{
    const ColumnPtr c1 = column(-30, 5.0f);
    const ColumnPtr c2 = column(30, 5.0f);
    ScaffoldInfo top;
    top.height = 12;
    top.supports = {c1, c2};
    scene()->resetScaffold({ScaffoldInfo(), top});
    const PlatePtr preview = plate(1.5f);
    scene()->setPreviewScaffoldPlane(preview);

    // The command swaps heights: on start the columns take 8 and the command keeps their old 5;
    // undo swaps back, leaving 8 in the command. The null entry is skipped.
    auto* command = new graph::ScaffoldInfoUpdateCommand({c1, nullptr, c2}, 8.0f);
    ASSERT_TRUE(manager()->callCommand(command, true));
    EXPECT_EQ(c1->supportParam().height, 8.0f);
    EXPECT_EQ(c2->supportParam().height, 8.0f);
    EXPECT_EQ(command->height(), 5.0f);
    // 8 plus 1.5 gives 9.5; after the undo, 5 plus 1.5 gives 6.5.
    EXPECT_EQ(preview->planeParam().height, 9.5f) << "the gap plus the plate's thickness";
    EXPECT_EQ(c1->aabb().getSize().z, 8.0f) << "the column is rebuilt to its new height";

    ASSERT_TRUE(manager()->undo());
    EXPECT_EQ(c1->supportParam().height, 5.0f);
    EXPECT_EQ(c2->supportParam().height, 5.0f);
    EXPECT_EQ(command->height(), 8.0f);
    EXPECT_EQ(preview->planeParam().height, 6.5f);
    ASSERT_TRUE(manager()->redo());
    EXPECT_EQ(c1->supportParam().height, 8.0f);
    EXPECT_EQ(command->height(), 5.0f);

    // No column to exchange with: the height stays, both ways.
    auto* lone = new graph::ScaffoldInfoUpdateCommand({}, 7.0f);
    ASSERT_TRUE(manager()->callCommand(lone, true));
    EXPECT_EQ(preview->planeParam().height, 8.5f);
    ASSERT_TRUE(manager()->undo());
    EXPECT_EQ(lone->height(), 7.0f);
    EXPECT_EQ(preview->planeParam().height, 8.5f);

    // Without a preview plate only the columns change.
    scene()->setPreviewScaffoldPlane(nullptr);
    // Built on the stack and started directly, without the manager, to show start alone applies
    // the height.
    graph::ScaffoldInfoUpdateCommand bare({c1}, 3.0f);
    bare.start();
    EXPECT_EQ(c1->supportParam().height, 3.0f);
}

} // namespace

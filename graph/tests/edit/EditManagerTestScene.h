#pragma once

// The edit manager's tests: the whole scene in a fixed view with empty
// histories, and what they read of a history without changing it.

#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "CommandManager.h"
#include "CommandTestScenes.h"
#include "EditManagerImpl.h"
#include "SceneViewFixture.h"

namespace edittest {

using commandtest::manager;
using commandtest::World;
using graph::Command;
using graph::ModelPtr;
using graph::ModelPtrs;
using graphtest::picks;

// The type of the newest step of a history, "" for none; the history is left as it was.
inline std::string newestStep(graph::CommandStack* stack)
{
    Command* top = stack->popUndoCommand();
    if (!top)
        return "";
    const std::string name = typeid(*top).name();
    stack->pushUndoCommand(top);
    return name;
}

// The number of undo steps of a history; the history is left as it was.
inline int stepCount(graph::CommandStack* stack)
{
    std::vector<Command*> taken;
    while (Command* c = stack->popUndoCommand())
        taken.push_back(c);
    for (auto it = taken.rbegin(); it != taken.rend(); ++it)
        stack->pushUndoCommand(*it);
    return static_cast<int>(taken.size());
}

template <class C> inline std::string nameOf()
{
    return typeid(C).name();
}

// The scene of SceneViewTest (a 100 x 80 x 120 build volume in a 640 x 480
// view) with empty histories, an empty selection in single-pick mode and
// fresh name counters.
class EditManagerTest : public graphtest::SceneViewTest {
protected:
    void SetUp() override
    {
        graphtest::SceneViewTest::SetUp();
        manager()->clearAllCommand();
        picks()->reset();
        picks()->setPickMode(graph::PICK_SINGLE);
        s->clearFileNameChecker();
        s->needRerender(graph::UT_NONE);
        // The history of each render mode, reached as the scene reaches it.
        for (int mode = 0; mode < graph::CommandManager::STACK_COUNT; ++mode) {
            s->setRenderMode(static_cast<graph::RenderMode>(mode), true);
            stacks[mode] = manager()->commandStack();
        }
        s->setRenderMode(graph::RENDER_MODEL, true);
        s->needRerender(graph::UT_NONE);
    }

    graph::CommandStack* stackOf(graph::RenderMode mode) const { return stacks[mode]; }

    void TearDown() override
    {
        manager()->clearAllCommand();
        picks()->reset();
        graphtest::SceneViewTest::TearDown();
    }

    // Models placed and named as a loader would.
    World threeCubes()
    {
        World w = commandtest::standardScene();
        for (const ModelPtr& m : w.all)
            s->setModelFileInfo(m, m->pureName(), -1);
        return w;
    }

    void pick(const ModelPtrs& models)
    {
        picks()->clearModel();
        picks()->setPickMode(graph::PICK_ADD);
        for (const ModelPtr& m : models)
            picks()->addModel(m);
        picks()->setPickMode(graph::PICK_SINGLE);
    }

    graph::EditManagerImpl edit;
    graph::CommandStack* stacks[graph::CommandManager::STACK_COUNT] = {};
};

} // namespace edittest

// The material manager: every colour set and read back through the colour
// table, and the redraw answer of each setter in the scene situations it
// depends on.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ColorManager.h"
#include "GcodeModel.h"
#include "GraphFactory.h"
#include "MaterialManager.h"
#include "SceneManagerFixture.h"

namespace {

using namespace scenemanagertest;
using graph::Color;
using graph::MaterialManager;

// What a setter's answer depends on.
enum Need { ALWAYS, TOP_MODELS, PICKED, HOVER, PREVIEW, CUT_PLANE, ROTATING };

// One row per colour setting: set() stores a colour and returns the setter's answer, get() reads
// the colour back through the manager, and table() reads the colour table's stored entry, so a
// test can compare all three.
struct Entry {
    const char* name;
    Need need;
    // Sets the colour (alpha carries the redraw-independent part) and answers.
    std::function<bool(MaterialManager&, const Color&)> set;
    std::function<Color(MaterialManager&)> get;
    // The colour table's own entry.
    std::function<Color(const graph::ColorManager&)> table;
};

// Turns an out-parameter getter that takes four float references into one that returns a Color.
template <class Getter>
Color read(Getter getter)
{
    // Every channel starts at -1, so a channel the getter fails to write shows up as a mismatch
    // rather than as a plausible leftover value.
    Color c(-1, -1, -1, -1);
    getter(c.r, c.g, c.b, c.a);
    return c;
}

// Builds an Entry from the setting's name alone, naming set##NAME and get##NAME on the manager and
// get##NAME on the colour table, all without an extruder key.
#define COLOUR_ENTRY(NAME, NEED)                                                                             \
    Entry                                                                                                    \
    {                                                                                                        \
        #NAME, NEED, [](MaterialManager& m, const Color& c) { return m.set##NAME(c.r, c.g, c.b, c.a); },      \
            [](MaterialManager& m) {                                                                         \
                return read([&](float& r, float& g, float& b, float& a) { m.get##NAME(r, g, b, a); });        \
            },                                                                                               \
            [](const graph::ColorManager& t) { return t.get##NAME(); }                                       \
    }

// Extruder-keyed colours, through the second slot's key (type 1).
#define EXTRUDER_ENTRY(NAME, NEED)                                                                           \
    Entry                                                                                                    \
    {                                                                                                        \
        #NAME, NEED,                                                                                         \
            [](MaterialManager& m, const Color& c) { return m.set##NAME(graph::ET_FIRST, c.r, c.g, c.b, c.a); }, \
            [](MaterialManager& m) {                                                                         \
                return read([&](float& r, float& g, float& b, float& a) {                                    \
                    m.get##NAME(graph::ET_FIRST, r, g, b, a);                                                \
                });                                                                                          \
            },                                                                                               \
            [](const graph::ColorManager& t) { return t.get##NAME(graph::ET_FIRST); }                        \
    }

// Builds a fresh list on each call: eighteen colour entries followed by the two single values.
std::vector<Entry> entries()
{
    std::vector<Entry> list = {
        EXTRUDER_ENTRY(ModelColor, TOP_MODELS),
        EXTRUDER_ENTRY(PickedModelColor, PICKED),
        EXTRUDER_ENTRY(ModelHoverColor, HOVER),
        EXTRUDER_ENTRY(PickedModelHoverColor, HOVER),
        COLOUR_ENTRY(ModelOutlineColor, TOP_MODELS),
        COLOUR_ENTRY(SteepSurfaceColor, TOP_MODELS),
        COLOUR_ENTRY(TouchFloorSurfaceColor, TOP_MODELS),
        EXTRUDER_ENTRY(GcodeModelColor, PREVIEW),
        EXTRUDER_ENTRY(GcodeSupportColor, PREVIEW),
        COLOUR_ENTRY(ModelErrorColor, TOP_MODELS),
        COLOUR_ENTRY(SupportColor, ALWAYS),
        COLOUR_ENTRY(PickedSupportColor, ALWAYS),
        COLOUR_ENTRY(SupportHoverColor, ALWAYS),
        COLOUR_ENTRY(PickedSupportHoverColor, ALWAYS),
        COLOUR_ENTRY(SupportPreviewColor, ALWAYS),
        COLOUR_ENTRY(SupportPreviewErrorColor, ALWAYS),
        COLOUR_ENTRY(CutPlaneColor, CUT_PLANE),
        COLOUR_ENTRY(CutPlanePickedColor, CUT_PLANE),
    };
    // The single values ride in the red channel.
    list.push_back(Entry{"SupportBackAlpha", ALWAYS,
                         [](MaterialManager& m, const Color& c) { return m.setSupportBackAlpha(c.r); },
                         [](MaterialManager& m) { return Color(m.getSupportBackAlpha(), 0, 0, 0); },
                         [](const graph::ColorManager& t) { return Color(t.getSupportBackAlpha(), 0, 0, 0); }});
    // This entry's getter reads the colour table singleton rather than the manager, so the only
    // thing checked is that the setter reached the table.
    list.push_back(Entry{"RotationBallRadius", ROTATING,
                         [](MaterialManager& m, const Color& c) { return m.setRotationBallRadius(c.r); },
                         [](MaterialManager&) {
                             const auto* t = graph::Singleton<graph::ColorManager>::instance();
                             return Color(t->getRotationBallRadius(), 0, 0, 0);
                         },
                         [](const graph::ColorManager& t) { return Color(t.getRotationBallRadius(), 0, 0, 0); }});
    return list;
}

class MaterialManagerGl : public ManagerFixture {};

// In every scene situation, each setter must store its value and return true only when its colour
// is on view. Here that means the entry's need is ALWAYS or is one the situation holds.
TEST_F(MaterialManagerGl, SettersStoreAndAnswerWhetherTheColourIsOnView)
{
    struct Situation {
        const char* name;
        std::set<Need> holds;
        std::function<void()> make;
    };
    // holds lists the needs each situation makes true. A cut plane, for example, is added to a
    // picked model, so that situation also holds TOP_MODELS and PICKED.
    const std::vector<Situation> situations = {
        {"empty scene", {}, [] {}},
        {"models", {TOP_MODELS}, [&] { addCube(0, 0); }},
        {"picked models", {TOP_MODELS, PICKED},
         [&] { sm->toggleModel(addCube(0, 0)); }},
        {"hovered model", {TOP_MODELS, HOVER},
         [&] {
             addCube(0, 0);
             graph::UpdateType update = graph::UT_NONE;
             const Vector2 p = at(Vector3(0, 0, 10));
             // The hover comes from a pick with the cursor over the cube's centre at height 10,
             // and a failed pick stops the setup.
             ASSERT_TRUE(sm->pointPick(update, ix(p), iy(p), true));
         }},
        {"print preview", {PREVIEW},
         [&] {
             sm->addGcodeModel(graph::GcodeId{new graph::GcodeModel("p.gcode", Vector3(5, 5, 5)),
                                              graph::GcodeId::GCODE});
         }},
        {"cut plane", {TOP_MODELS, PICKED, CUT_PLANE},
         [&] {
             sm->toggleModel(addCube(0, 0));
             ASSERT_TRUE(em->addCutPlane(graph::CPT_AXIS_X));
         }},
        {"moving", {TOP_MODELS, PICKED},
         [&] {
             sm->toggleModel(addCube(0, 0));
             em->setDraggingMode(graph::DM_MOVE);
         }},
        {"rotating", {TOP_MODELS, PICKED, ROTATING},
         [&] {
             sm->toggleModel(addCube(0, 0));
             em->setDraggingMode(graph::DM_ROTATE);
         }},
    };
    // shade steps by 0.05 per entry across all situations and wraps to 0.1 once past 0.8, so
    // neighbouring entries get different colours.
    float shade = 0.1f;
    for (const Situation& situation : situations) {
        // Each situation starts from an empty, unpicked scene with no print preview, no cut plane
        // and no drag mode.
        s->clearModel();
        sm->clearGcodeModel();
        em->removeCutPlane();
        em->setDraggingMode(graph::DM_NONE);
        sm->clearPickedModels();
        picks()->setPickMode(graph::PICK_SINGLE);
        situation.make();
        // An ASSERT inside make() returns only from the lambda, so a fatal failure there has to be
        // checked here before the entries run.
        ASSERT_FALSE(HasFatalFailure()) << situation.name;
        for (const Entry& e : entries()) {
            shade = shade > 0.8f ? 0.1f : shade + 0.05f;
            // With shade 0.15, for example, the colour is (0.15, 0.85, 0.075, 0.575).
            const Color colour(shade, 1 - shade, shade / 2, 0.5f + shade / 2);
            const bool expected = e.need == ALWAYS || situation.holds.count(e.need) > 0;
            EXPECT_EQ(e.set(*mm, colour), expected) << e.name << " in the " << situation.name;
            const Color stored = e.table(*graph::Singleton<graph::ColorManager>::instance());
            const Color got = e.get(*mm);
            // The two single values fill only the red channel and leave the rest at zero, so only
            // red is compared.
            if (std::string(e.name) == "SupportBackAlpha" || std::string(e.name) == "RotationBallRadius") {
                EXPECT_EQ(stored.r, colour.r) << e.name;
                EXPECT_EQ(got.r, colour.r) << e.name;
            } else {
                EXPECT_EQ(stored, colour) << e.name;
                EXPECT_EQ(got, colour) << e.name;
            }
        }
    }
}

TEST_F(MaterialManagerGl, ModelColourSetOnAnEmptySceneColoursModelsLoadedLater)
{
    // With no model on view the setter answers false, yet the colour is still stored and used for
    // the model added next.
    EXPECT_FALSE(mm->setModelColor(graph::ET_DEFAULT, 0.2f, 0.4f, 0.6f, 1.0f));
    addCube(0, 0);
    sm->render();
    const Vector2 p = at(Vector3(0, 0, 10));
    // The lit face should come out at 1.2 times (0.2, 0.4, 0.6), that is (0.24, 0.48, 0.72),
    // within 4 per channel.
    const graphtest::Pixel px = pixelOf(frame(), ix(p), iy(p));
    // The flat light shows a lit face at 1.2 times its colour.
    EXPECT_TRUE(graphtest::sameRgb(px, Color(0.24f, 0.48f, 0.72f), 4)) << px;
}

TEST_F(MaterialManagerGl, ExtruderSlotsAndTheCurrentColourAreKeptApart)
{
    // ET_FIRST and ET_SECOND get separate colours, red in one and green in the other.
    mm->setModelColor(graph::ET_FIRST, 1, 0, 0, 1);
    mm->setModelColor(graph::ET_SECOND, 0, 1, 0, 1);
    float r, g, b, a;
    mm->getModelColor(graph::ET_FIRST, r, g, b, a);
    EXPECT_EQ(Color(r, g, b, a), Color(1, 0, 0, 1));
    // Every type but 1 shares the first slots.
    mm->getModelColor(graph::ET_DEFAULT, r, g, b, a);
    // ET_DEFAULT reads the green just set for ET_SECOND, not ET_FIRST's red.
    EXPECT_EQ(Color(r, g, b, a), Color(0, 1, 0, 1));

    // The current colour is a separate value from the extruder slots, and the table exposes it as
    // modelCurrentColorForSupport().
    mm->setModelCurrentColor(0.1f, 0.2f, 0.3f, 0.4f);
    mm->getModelCurrentColor(r, g, b, a);
    EXPECT_EQ(Color(r, g, b, a), Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(graph::Singleton<graph::ColorManager>::instance()->modelCurrentColorForSupport(),
              Color(0.1f, 0.2f, 0.3f, 0.4f));

    const std::vector<graph::GradualLayer> layers = {{0.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}};
    // The layers must be kept in the given order with ratio and height unchanged.
    mm->setModelGraudalLayerColors(layers);
    const auto& kept = graph::Singleton<graph::ColorManager>::instance()->gradualLayers();
    ASSERT_EQ(kept.size(), layers.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].ratio, layers[i].ratio);
        EXPECT_EQ(kept[i].height, layers[i].height);
    }
}

// Every getter against a colour table nobody has set; the number of differences.
int differencesFromDefaults()
{
    // A default-constructed table supplies the reference values, and the manager made by the
    // factory is checked against them.
    const graph::ColorManager defaults;
    std::unique_ptr<MaterialManager> m(graph::GraphFactory().createMaterialManager());
    int wrong = 0;
    for (const Entry& e : entries()) {
        const Color want = e.table(defaults);
        const Color got = e.get(*m);
        const bool single = std::string(e.name) == "SupportBackAlpha" || std::string(e.name) == "RotationBallRadius";
        if (single ? got.r != want.r : got != want) {
            // Mismatches are printed to stderr because this runs in a child process, where only
            // the exit code reaches the test.
            std::fprintf(stderr, "%s differs\n", e.name);
            ++wrong;
        }
    }
    float r, g, b, a;
    m->getModelColor(graph::ET_DEFAULT, r, g, b, a);
    wrong += Color(r, g, b, a) != defaults.getModelColor(graph::ET_DEFAULT);
    m->getModelCurrentColor(r, g, b, a);
    wrong += Color(r, g, b, a) != defaults.modelCurrentColorForSupport();
    // Returns the number of mismatches, which becomes the exit code, so zero means every getter
    // matched.
    return wrong;
}

// In a process of its own, so that no colour has been set before.
TEST(MaterialManagerDefaults, GettersBeforeAnySetterGiveTheTableDefaults)
{
    // The threadsafe style runs this test in a re-executed copy of the binary, so the child starts
    // with a colour table that no earlier test has set.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child exits with the mismatch count, and the test expects 0 without checking stderr.
    EXPECT_EXIT(std::exit(differencesFromDefaults()), ::testing::ExitedWithCode(0), "");
}

} // namespace

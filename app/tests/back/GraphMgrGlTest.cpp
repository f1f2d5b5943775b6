// The scene facade on the real scene library, in a 640 x 480 view: models
// come from generated STL and SLC files through the library's own loader,
// and what the facade tells the windows is recorded from its signals.

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMetaMethod>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestPrinter.h"
#include "BackTestKit.h"
#include "BaseFrame.h"
#include "ConfigMgr.h"
#include "DataMgr.h"
#include "EditManager.h"
#include "GcodeModel.h"
#include "HoleStructure.h"
#include "GlTestContext.h"
#include "GraphFactory.h"
#include "GraphMgr.h"
#include "GraphMgrTestKit.h"
#include "GraphSingleton.h"
#include "MaterialManager.h"
#include "MeshBoolean.h"
#include "MeshLoader.h"
#include "ModelManager.h"
#include "PathMgr.h"
#include "PrintFileWriters.h"
#include "StdoutCapture.h"
#include "Support.h"
#include "Scene.h"
#include "SceneManager.h"
#include "TestMeshes.h"
#include "ZlgTestFiles.h"

namespace {

using graph::ModelPtr;
using graph::ModelPtrs;
using zqmesh::Vector3;

using facadetest::NamedSignal;
using facadetest::scene;
using facadetest::SignalLog;

// Fixture giving each test a fresh 640 x 480 GL context; tests call start() for the facade, and
// TearDown clears the project, drops the facade singleton and destroys the scene, so no models or
// signal connections carry over into the next test.
class GraphMgrGl : public ::testing::Test {
protected:
    // The same size serves the context and the facade's viewport, so the window points that at()
    // computes are pixels of the drawn frame.
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    // A failed ASSERT here ends the test before its body runs; TearDown then sees an invalid
    // context and only releases it.
    void SetUp() override
    {
        // The context has to be current when the facade is first built, since the facade compiles
        // its shader programs then (see SetUpWithoutOpenGLKeepsGoing).
        gl = std::make_unique<testkit::GlTestContext>(kWidth, kHeight);
        ASSERT_TRUE(gl->isValid()) << gl->error().toStdString();
    }

    void TearDown() override
    {
        // Teardown of the scene is skipped when SetUp failed, because start() never ran and there
        // is nothing to release.
        if (gl && gl->isValid()) {
            // The project is cleared while the facade still exists; only then is the singleton
            // reset, so the facade is never asked about models that are already gone.
            project->clearProject();
            Singleton<GraphMgr>::resetInstance();
            // The next facade sets the scene up anew, as at a program start.
            sceneMgr->destroy();
        }
        // Released last, after the scene has been destroyed.
        gl.reset();
    }

    // The facade over an empty scene, with the view filling the window.
    GraphMgr* start()
    {
        // The first instance() call after a reset builds a new facade over the shared scene.
        mgr = Singleton<GraphMgr>::instance();
        // Cleared again here because some tests rebuild the facade part-way through and must still
        // begin from an empty scene.
        project->clearProject();
        // The viewport and home view fix the scene-to-window mapping that at() and overTop() rely
        // on for presses.
        mgr->setViewport(0, 0, kWidth, kHeight);
        mgr->setHomeView();
        // Every named signal appends its name to log; with the facade as the context object and
        // both on one thread, the connection is direct, so names arrive in emission order while
        // the operation is still running.
        for (const NamedSignal& s : facadetest::namedSignals())
            QObject::connect(mgr, s.signal, mgr, [this, name = s.name] { log.push_back(name); });
        QObject::connect(mgr, &GraphMgr::modelLoaded, mgr, [this] { log.push_back("modelLoaded"); });
        return mgr;
    }

    // The signals one operation sends; the scene is drawn first, so that no
    // repaint request of an earlier step is pending, as in the view.
    SignalLog signalsOf(const std::function<void()>& operation)
    {
        // Drawing here leaves the scene with nothing pending, so an operation that changes nothing
        // records an empty log.
        mgr->render();
        log.clear();
        operation();
        return log;
    }

    // A model read from an STL file of a box, standing on the plate with its
    // footprint centred at (x, y), put into the scene.
    ModelPtr addBox(const QString& name, float x, float y, float sizeX = 10, float sizeY = 10, float sizeZ = 10)
    {
        // The file takes the model's name, so a second box with the same name in a later test
        // overwrites the file.
        const QString path = QDir(apptest::testTemp()).filePath(name + ".stl");
        const testkit::IndexedMesh mesh = testkit::box({0, 0, 0}, {sizeX, sizeY, sizeZ});
        // A write failure gives nullptr, which each caller checks with ASSERT_TRUE.
        if (!testkit::writeBinaryStl(path.toStdString(), mesh))
            return nullptr;
        return addFile(path, x, y);
    }

    ModelPtr addFile(const QString& path, float x, float y, graph::ExtruderType colour = graph::ET_SECOND)
    {
        ModelPtrs loaded;
        bool meshError = false;
        // A nonzero return or any count other than one model counts as failure; meshError is not
        // consulted, and open meshes are checked later through isModelError.
        if (models->loadModel(loaded, meshError, path, nullptr, nullptr) != 0 || loaded.size() != 1)
            return nullptr;
        ModelPtr model = loaded.front();
        // The model joins the scene through the library's edit manager with the chosen colour,
        // bypassing the facade; the facade still sees it because the two share one scene.
        edit->addModel(loaded, colour, false);
        // Placement comes after adding, so it works on the model as the scene holds it.
        placeAt(model, x, y);
        return model;
    }

    // Moves a model so its bounding-box footprint is centred on (x, y) and its lowest point sits
    // at z = 0. For example, a 10 mm box spanning 0..10 with x = -15 has centre 5, so it shifts by
    // -20 and ends up spanning -20..-10.
    static void placeAt(const ModelPtr& model, float x, float y)
    {
        const zqmesh::AABB& box = model->aabb();
        const Vector3 centre = (box.min + box.max) * 0.5f;
        // The offset is computed fully from the box before translate is called, so the reference
        // box changing during the move does not matter.
        model->translate(Vector3(x - centre.x, y - centre.y, -box.min.z), true);
    }

    // The window point over a scene point.
    static QPoint at(const Vector3& p)
    {
        const Vector3 w = scene()->sceneToViewport(p);
        // Adding 0.5 before truncation rounds to the nearest pixel for points inside the window
        // (100.6 becomes 101). Points with negative coordinates, which lie outside the window,
        // round toward zero instead.
        return QPoint(int(w.x + 0.5f), int(w.y + 0.5f));
    }

    static QPoint overTop(const ModelPtr& model)
    {
        const zqmesh::AABB& box = model->aabb();
        // The centre of the top face is seen from above in the home view, so a press at this point
        // lands on the model itself.
        return at(Vector3((box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2, box.max.z));
    }

    std::unique_ptr<testkit::GlTestContext> gl;
    // Declared before the managers so it exists when their initializers call it; members are built
    // in declaration order.
    graph::GraphFactory factory;
    // The library's own managers beside the facade's: they share its scene.
    std::unique_ptr<graph::ProjectManager> project{factory.createProjectManager()};
    std::unique_ptr<graph::ModelManager> models{factory.createModelManager()};
    std::unique_ptr<graph::EditManager> edit{factory.createEditManager()};
    std::unique_ptr<graph::SceneManager> sceneMgr{factory.createSceneManager()};
    std::unique_ptr<graph::MaterialManager> material{factory.createMaterialManager()};
    // Not owned: the singleton holds it, and TearDown resets it.
    GraphMgr* mgr = nullptr;
    // Signal names in the order they were received; cleared by signalsOf before each operation.
    SignalLog log;
};

// ---- Set-up ----

TEST_F(GraphMgrGl, SetsTheSceneUpForTheStoredMachine)
{
    // For each machine the stored choice is written, the config manager restarted so it reads the
    // stored value, and the facade and scene rebuilt, so start() sets up that machine's frame.
    for (int id : {int(DM_SEMBROT_89), int(DM_VANDREL)}) {
        SCOPED_TRACE(id);
        Singleton<ConfigMgr>::instance()->m_machineId = id;
        ASSERT_TRUE(ConfigMgr::syncHistory());
        backtest::restart<ConfigMgr>();
        Singleton<GraphMgr>::resetInstance();
        sceneMgr->destroy();

        start();
        // The base frame must match the chosen machine's build volume along all three axes.
        const DatMachine& machine = DataMgr::machine(id);
        ASSERT_NE(scene()->baseFrame(), nullptr);
        const Vector3 size = scene()->baseFrame()->size();
        EXPECT_FLOAT_EQ(size.x, machine.sizeX);
        EXPECT_FLOAT_EQ(size.y, machine.sizeY);
        EXPECT_FLOAT_EQ(size.z, machine.sizeZ);
    }
}

TEST_F(GraphMgrGl, SetsTheDisplayColours)
{
    start();
    // The facade turns the float colours into 8-bit values by truncation: model 1's (0, 0.3, 0.25)
    // gives 0.3 × 255 = 76.5 → 76 and 0.25 × 255 = 63.75 → 63.
    EXPECT_EQ(mgr->getModelColor(graph::ET_SECOND), QColor(127, 127, 127, 255)) << "0.5 truncated";
    EXPECT_EQ(mgr->getModelColor(graph::ET_FIRST), QColor(0, 76, 63, 255));

    using Getter = std::function<void(float&, float&, float&, float&)>;
    // first holds ET_SECOND and second holds ET_FIRST; the case labels number the colours by these
    // variables, not by the enum names.
    const graph::ExtruderType first = graph::ET_SECOND, second = graph::ET_FIRST;
    graph::MaterialManager* m = material.get();
    const struct {
        const char* what;
        Getter get;
        float r, g, b, a;
    } cases[] = {
        {"model 2", [&](float& r, float& g, float& b, float& a) { m->getModelColor(first, r, g, b, a); }, 0.5f, 0.5f, 0.5f, 1},
        {"hover 2", [&](float& r, float& g, float& b, float& a) { m->getModelHoverColor(first, r, g, b, a); }, 0.63f, 0.63f, 0.63f, 1},
        {"picked 2", [&](float& r, float& g, float& b, float& a) { m->getPickedModelColor(first, r, g, b, a); }, 0.7f, 0.7f, 0.7f, 1},
        {"picked hover 2", [&](float& r, float& g, float& b, float& a) { m->getPickedModelHoverColor(first, r, g, b, a); }, 0.7f, 0.7f, 0.7f, 1},
        {"print file 2", [&](float& r, float& g, float& b, float& a) { m->getGcodeModelColor(first, r, g, b, a); }, 0.5f, 0.5f, 0.6f, 1},
        {"print supports 2", [&](float& r, float& g, float& b, float& a) { m->getGcodeSupportColor(first, r, g, b, a); }, 0.4f, 0.4f, 0.63f, 1},
        {"model 1", [&](float& r, float& g, float& b, float& a) { m->getModelColor(second, r, g, b, a); }, 0, 0.3f, 0.25f, 1},
        {"hover 1", [&](float& r, float& g, float& b, float& a) { m->getModelHoverColor(second, r, g, b, a); }, 0, 0.45f, 0.4f, 1},
        {"picked 1", [&](float& r, float& g, float& b, float& a) { m->getPickedModelColor(second, r, g, b, a); }, 0, 0.5f, 0.45f, 1},
        {"picked hover 1", [&](float& r, float& g, float& b, float& a) { m->getPickedModelHoverColor(second, r, g, b, a); }, 0, 0.5f, 0.45f, 1},
        {"print file 1", [&](float& r, float& g, float& b, float& a) { m->getGcodeModelColor(second, r, g, b, a); }, 0.1f, 0.35f, 0.25f, 1},
        {"print supports 1", [&](float& r, float& g, float& b, float& a) { m->getGcodeSupportColor(second, r, g, b, a); }, 0.2f, 0.35f, 0.15f, 1},
        {"outline", [&](float& r, float& g, float& b, float& a) { m->getModelOutlineColor(r, g, b, a); }, 1, 1, 0, 1},
        {"steep", [&](float& r, float& g, float& b, float& a) { m->getSteepSurfaceColor(r, g, b, a); }, 0.9f, 0.29f, 0.35f, 1},
    };
    // The library's getters are checked directly against the expected float values, with no facade
    // conversion in between.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Outputs start at -1, so a getter that leaves one unwritten fails its check.
        float r = -1, g = -1, b = -1, a = -1;
        c.get(r, g, b, a);
        // Exact comparison: each stored component must equal its float literal bit for bit.
        EXPECT_EQ(r, c.r);
        EXPECT_EQ(g, c.g);
        EXPECT_EQ(b, c.b);
        EXPECT_EQ(a, c.a);
    }
}

TEST_F(GraphMgrGl, LoadsTheBooleanModuleBesideTheProgram)
{
    // Beside the program: the module is loaded, and released again.
    PathMgr::setAppDir(QFileInfo(ZQ_BOOLEAN_MODULE).path());
    // setAppDir points the path manager at the module's directory; if the file is not there,
    // everything after this would test nothing.
    ASSERT_TRUE(QFileInfo::exists(Singleton<PathMgr>::instance()->m_booleanModulePath));
    start();
    EXPECT_TRUE(zqmesh::MeshBoolean::init("")) << "an empty path only reports a loaded module";
    // uninitialize releases the module, so init("") reports false afterwards.
    mgr->uninitialize();
    EXPECT_FALSE(zqmesh::MeshBoolean::init(""));

    // Without it the facade is set up all the same.
    Singleton<GraphMgr>::resetInstance();
    sceneMgr->destroy();
    // The path manager is reset so that its module path is computed again from the new program
    // directory, where no module exists.
    Singleton<PathMgr>::resetInstance();
    PathMgr::setAppDir(apptest::testTemp());
    start();
    EXPECT_FALSE(zqmesh::MeshBoolean::init(""));
    // The facade still works without the module: it answers queries on an empty scene.
    EXPECT_EQ(mgr->getModelCnt(), 0);
}

TEST_F(GraphMgrGl, SetUpWithoutOpenGLKeepsGoing)
{
    // No context current: the scene cannot compile its programs. The facade
    // is made all the same, and the log says once why the view stays plain.
    gl->doneCurrent();
    QByteArray text;
    {
        // Only what the facade's construction prints is captured, so the message count refers to
        // set-up alone.
        apptest::StdoutCapture out;
        mgr = Singleton<GraphMgr>::instance();
        text = out.text();
    }
    // The context is made current again before the checks so that the rest of the test and
    // TearDown have a working context.
    ASSERT_TRUE(gl->makeCurrent());
    EXPECT_EQ(text.count("Shader programs unavailable"), 1) << text.constData();
    EXPECT_EQ(mgr->getModelCnt(), 0);
    EXPECT_EQ(mgr->getModelColor(graph::ET_SECOND), QColor(127, 127, 127, 255));
}

TEST_F(GraphMgrGl, QueuedSignalsCarryTheSceneTypes)
{
    // start() registers the scene types, so the aliases below resolve.
    start();
    // Every short name names the declared type.
    const struct {
        const char* alias;
        int id;
    } names[] = {
        {"ModelPtr", qMetaTypeId<graph::ModelPtr>()},
        {"GcodeId", qMetaTypeId<graph::GcodeId>()},
        {"ProjectPtr", qMetaTypeId<graph::ProjectPtr>()},
        {"ModelPtrs", qMetaTypeId<graph::ModelPtrs>()},
        {"SupportPtrs", qMetaTypeId<graph::SupportPtrs>()},
        {"ModelPtrsList", qMetaTypeId<std::vector<graph::ModelPtrs>>()},
        {"ZlgModelPtr", qMetaTypeId<graph::ZlgModelPtr>()},
    };
    // QMetaType::type must map each alias to the id of its full type; queued signals look their
    // argument types up by the names they were declared with.
    for (const auto& n : names)
        EXPECT_EQ(QMetaType::type(n.alias), n.id) << n.alias;
    const QMetaMethod split = QMetaMethod::fromSignal(&GraphMgr::_modelHoleSplited);
    // Argument 1 of the hole-split signal is declared under the list alias, so a queued delivery
    // can copy it.
    EXPECT_EQ(split.parameterType(1), QMetaType::type("ModelPtrsList"));

    // Models handed over from another thread arrive whole in the GUI thread.
    const ModelPtr a = addBox("a", 0, 0);
    const ModelPtr b = addBox("b", 20, 0);
    ASSERT_TRUE(a && b);
    QObject receiver;
    ModelPtrs received;
    graph::ZlgModelPtr zlg = std::make_shared<graph::ZlgModel>();
    graph::ZlgModelPtr zlgReceived;
    QString fileReceived;
    // Queued connections to a receiver on this thread: arguments emitted from another thread are
    // packed into events and delivered only when this thread processes events.
    QObject::connect(mgr, &GraphMgr::modelLoaded, &receiver, [&](graph::ModelPtrs list) { received = list; },
                     Qt::QueuedConnection);
    QObject::connect(mgr, &GraphMgr::_zlgLoaded, &receiver,
                     [&](graph::ZlgModelPtr model, QString file) {
                         zlgReceived = model;
                         fileReceived = file;
                     },
                     Qt::QueuedConnection);
    std::thread sender([&] {
        emit mgr->modelLoaded({a, b});
        emit mgr->_zlgLoaded(zlg, "layers.zlg");
    });
    // Joined before waiting, so both events are already posted when the wait starts.
    sender.join();
    // Waits until both slots have run in this thread.
    ASSERT_TRUE(apptest::waitFor([&] { return !received.empty() && zlgReceived; }));
    // The shared pointers arrive as the same objects, in the order emitted.
    EXPECT_EQ(received, (ModelPtrs{a, b}));
    EXPECT_EQ(zlgReceived, zlg);
    EXPECT_EQ(fileReceived, "layers.zlg");
}

TEST_F(GraphMgrGl, SignalsDeclaredInTheirFixedOrder)
{
    const QMetaObject& meta = GraphMgr::staticMetaObject;
    const char* const expected[] = {
        "bracketChanged", "cutPosChanged", "gcodeLoaded", "holeCntChanged", "modelLoaded", "modelRepaired",
        "modelExtractShelled", "modelCntChanged", "pickedModelChanged", "pickedModelMoved", "pickedModelRotated",
        "pickedModelScaled", "pickedSupportChanged", "projLoaded", "projStateUpdated", "sceneUpdated",
        "undoRedoEdit", "_gcodeLoaded", "_modelCuted", "_modelExtractShelled", "_modelHoleSplited", "_modelLoaded",
        "_modelRepaired", "_projectLoaded", "_supportGenerated", "_zlgLoaded",
    };
    std::vector<std::string> declared;
    // Starting at methodOffset skips QObject's inherited methods; methods are listed in
    // declaration order, so the vector follows the class's declaration order.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            declared.push_back(meta.method(i).name().toStdString());
    EXPECT_EQ(declared, std::vector<std::string>(std::begin(expected), std::end(expected)));
}

// ---- What each operation tells the windows ----

TEST_F(GraphMgrGl, OperationsSendTheirSignals)
{
    start();
    const ModelPtr cube = addBox("cube", 0, 0);
    ASSERT_TRUE(cube);
    bool previewGoneFirst = false;
    // Checks, at the moment the signal fires, whether the scene still holds a print-file model;
    // the result is checked at the end.
    QObject::connect(mgr, &GraphMgr::projStateUpdated, mgr,
                     [&] { previewGoneFirst = scene()->gcodeModel() == nullptr; });
    // Read from the library's scene manager, so the unchanged case sets exactly the value already
    // in force.
    const float angle = sceneMgr->steepAngle();

    // The cases run in order and each depends on the state left by the ones before it: pick all
    // selects the cube for the rotate case and the clear that follows; that clear's before-step
    // leaves rotate mode; the last case's before-step enters preview with a print-file model so
    // that leaving the preview can be observed.
    const struct {
        const char* what;
        std::function<void()> before;
        std::function<void()> operation;
        SignalLog expected;
    } cases[] = {
        {"outline shown", [] {}, [&] { mgr->setShowOutline(true); }, {"sceneUpdated"}},
        {"outline shown again", [] {}, [&] { mgr->setShowOutline(true); }, {}},
        {"outline hidden", [] {}, [&] { mgr->setShowOutline(false); }, {"sceneUpdated"}},
        {"steep angle unchanged", [] {}, [&] { mgr->setSteepAngle(angle); }, {}},
        {"steep angle changed", [] {}, [&] { mgr->setSteepAngle(angle + 10); }, {"sceneUpdated"}},
        {"visual slice", [] {}, [&] { mgr->setVisualSlice(true); }, {"sceneUpdated"}},
        {"visual slice again", [] {}, [&] { mgr->setVisualSlice(true); }, {"sceneUpdated"}},
        {"ball radius without the turn gizmo", [] {}, [&] { mgr->setRotationBallRadius(30); }, {}},
        {"pick all", [] {}, [&] { mgr->pickAll(); }, {"pickedModelChanged", "sceneUpdated"}},
        {"ball radius with the turn gizmo", [&] { edit->setDraggingMode(graph::DM_ROTATE); },
         [&] { mgr->setRotationBallRadius(40); }, {"sceneUpdated"}},
        {"clear picked models", [&] { edit->setDraggingMode(graph::DM_NONE); }, [&] { mgr->clearPickedModel(); },
         {"modelCntChanged", "pickedModelChanged", "sceneUpdated"}},
        {"clear picked models, none picked", [] {}, [&] { mgr->clearPickedModel(); }, {}},
        {"clear support picks", [] {}, [&] { mgr->clearSupportPickState(); }, {"sceneUpdated"}},
        {"turn", [] {}, [&] { mgr->yaw(15); }, {"sceneUpdated"}},
        {"orthographic", [] {}, [&] { mgr->setProjectionMode(graph::PROJ_ORTHOGRAPHIC); }, {"sceneUpdated"}},
        {"orthographic again", [] {}, [&] { mgr->setProjectionMode(graph::PROJ_ORTHOGRAPHIC); }, {}},
        {"perspective", [] {}, [&] { mgr->setProjectionMode(graph::PROJ_PERSPECTIVE); }, {"sceneUpdated"}},
        {"double click on a model", [] {},
         [&] {
             const QPoint p = overTop(cube);
             mgr->setViewMode(p.x(), p.y());
         },
         {}},
        {"no hover to clear", [] {}, [&] { mgr->clearHighlightStatus(); }, {}},
        {"render mode unchanged", [] {}, [&] { mgr->setRenderMode(graph::RENDER_MODEL); }, {}},
        {"print-file preview left",
         [&] {
             mgr->setRenderMode(graph::RENDER_PREVIEW);
             scene()->addGcodeModel(new graph::GcodeModel("preview.gcode"));
         },
         [&] { mgr->setRenderMode(graph::RENDER_MODEL); }, {"projStateUpdated"}},
    };
    // Each before-step runs outside signalsOf, so only the operation's own signals are compared.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        EXPECT_EQ(signalsOf(c.operation), c.expected);
    }
    EXPECT_TRUE(previewGoneFirst) << "the preview model goes before the windows hear of the change";
    // The last case left the preview, so the model render mode is in force again.
    EXPECT_EQ(mgr->getRenderMode(), graph::RENDER_MODEL);
}

// ---- Picking ----

TEST_F(GraphMgrGl, PicksReportWhatChanged)
{
    start();
    const ModelPtr left = addBox("left", -15, 0);
    const ModelPtr right = addBox("right", 15, 0);
    ASSERT_TRUE(left && right);
    const QPoint onLeft = overTop(left);
    // A plate point at y = 25; both boxes span y -5..5, so no model lies under it.
    const QPoint empty = at(Vector3(0, 25, 0));

    bool hit = false;
    // The final true marks a hover: it finds the model but leaves the pick set empty.
    EXPECT_EQ(signalsOf([&] { hit = mgr->pointPick(onLeft.x(), onLeft.y(), true); }), SignalLog{"sceneUpdated"})
        << "hovering changes only the highlight";
    EXPECT_TRUE(hit);
    EXPECT_EQ(mgr->getPickedModelCnt(), 0);

    EXPECT_EQ(signalsOf([&] { hit = mgr->pointPick(onLeft.x(), onLeft.y(), false); }),
              (SignalLog{"pickedModelChanged", "sceneUpdated"}));
    EXPECT_TRUE(hit);
    ModelPtrs picked;
    mgr->getPickedModelList(picked);
    EXPECT_EQ(picked, ModelPtrs{left});

    mgr->clearPickedModel();
    // Nothing was picked before the press and nothing after it, so no signal is sent.
    EXPECT_EQ(signalsOf([&] { hit = mgr->pointPick(empty.x(), empty.y(), false); }), SignalLog{});
    EXPECT_FALSE(hit) << "a press on the empty plate";
    EXPECT_EQ(mgr->getPickedModelCnt(), 0);

    // The models-only pick reports a press as a model change.
    EXPECT_EQ(signalsOf([&] { hit = mgr->pointPickModel(onLeft.x(), onLeft.y(), false); }),
              (SignalLog{"pickedModelChanged", "sceneUpdated"}));
    EXPECT_TRUE(hit);
    mgr->clearPickedModel();

    // A rubber band around both models picks both.
    const QPoint a = at(Vector3(-25, -10, 0)), b = at(Vector3(25, 10, 10));
    EXPECT_EQ(signalsOf([&] { hit = mgr->rectanglePick(a.x(), a.y(), b.x(), b.y()); }),
              (SignalLog{"pickedModelChanged", "sceneUpdated"}));
    EXPECT_TRUE(hit);
    EXPECT_EQ(mgr->getPickedModelCnt(), 2);
    mgr->getPickedModelList(picked);
    EXPECT_EQ(picked.size(), 2u);

    mgr->clearPickedModel();
    // A band over y 30..35 holds no model, so the pick fails silently.
    const QPoint c = at(Vector3(-5, 30, 0)), d = at(Vector3(5, 35, 0));
    EXPECT_EQ(signalsOf([&] { hit = mgr->rectanglePick(c.x(), c.y(), d.x(), d.y()); }), SignalLog{});
    EXPECT_FALSE(hit);
}

TEST_F(GraphMgrGl, PickedSupportsInSupportEditing)
{
    start();
    // A flat plate lifted by the supports made for it.
    const ModelPtr plate = addBox("plate", 0, 0, 20, 20, 2);
    ASSERT_TRUE(plate);
    support::SupportParam param;
    param.type = support::ST_PILLAR;
    param.raiseHeight = 4;
    param.structure.postSize = 1.5f;
    param.structure.tipSize = 0.5f;
    param.structure.tipBallSize = 0.7f; // the larger end counts
    // Support mode is entered before generating, so the supports belong to the mode that the pick
    // checks below use.
    mgr->setRenderMode(graph::RENDER_SUPPORT);
    // Preparation has to precede generation; then generateSupport fills made and addSupport puts
    // the supports into the scene.
    ASSERT_EQ(edit->prepareForSupport(param, nullptr, nullptr), 0);
    graph::SupportPtrs made;
    ASSERT_EQ(edit->generateSupport(made, ModelPtrs{plate}, param, nullptr, nullptr), 0);
    ASSERT_FALSE(made.empty());
    ASSERT_TRUE(edit->addSupport(made));
    EXPECT_EQ(mgr->getCurrentSupportType(), int(param.type)) << "the settings of the stay";
    EXPECT_GT(mgr->getModelSupportCnt(), 0);
    // The plate is the only model, so its own count equals the total.
    EXPECT_EQ(mgr->getModelSupportCnt({plate}), mgr->getModelSupportCnt());
    EXPECT_NEAR(mgr->getSupportMaxTipSize(), param.structure.tipBallSize, 1e-4);
    EXPECT_FALSE(mgr->hasSupportPicked());
    EXPECT_EQ(signalsOf([&] { mgr->clearPickedSupports(); }), SignalLog{}) << "nothing picked";

    // In support mode pickAll selects supports.
    mgr->pickAll();
    EXPECT_TRUE(mgr->hasSupportPicked());
    EXPECT_EQ(mgr->getPickedSupportCnt(), int(edit->getPickedSupportCount()));
    EXPECT_GT(mgr->getPickedSupportCnt(), 0);

    // Handed out by name although the edit manager takes them the other way round.
    support::SupportStructureParam shape;
    unsigned type = 0;
    mgr->getPickedSupportParam(shape, type);
    // The returned type is a bitmask; the picked flag must be set once supports are picked.
    EXPECT_NE(type & graph::PSM_PICKED, 0u);
    EXPECT_FLOAT_EQ(shape.postSize, param.structure.postSize);
    EXPECT_FLOAT_EQ(shape.tipSize, param.structure.tipSize);

    EXPECT_EQ(signalsOf([&] { mgr->clearPickedSupports(); }), (SignalLog{"pickedSupportChanged", "sceneUpdated"}));
    EXPECT_FALSE(mgr->hasSupportPicked());

    // A press on the front support picks it.
    graph::SupportPtr front;
    // Takes the support with the smallest minimum y.
    for (const graph::SupportPtr& s : plate->supports())
        if (!front || s->getAABB().min.y < front->getAABB().min.y)
            front = s;
    ASSERT_TRUE(front);
    const zqmesh::AABB box = front->getAABB();
    // The centre of its bounding box, mapped to the window, is where the press lands.
    const QPoint onFront = at((box.min + box.max) * 0.5f);
    bool hit = false;
    EXPECT_EQ(signalsOf([&] { hit = mgr->pointPick(onFront.x(), onFront.y(), false); }),
              (SignalLog{"pickedSupportChanged", "sceneUpdated"}));
    EXPECT_TRUE(hit);
    EXPECT_EQ(mgr->getPickedSupportCnt(), 1);
    mgr->render();
    // The frame is drawn first so that the saved picture shows the picked support.
    gl->saveScreen("GraphMgrGl.support-picked");

    mgr->setRenderMode(graph::RENDER_MODEL);
    EXPECT_GT(mgr->getModelSupportCnt(), 0) << "the stay is kept";
}

TEST_F(GraphMgrGl, DrainHolesPickedAndCounted)
{
    start();
    const ModelPtr cube = addBox("cube", 0, 0, 20, 20, 20);
    ASSERT_TRUE(cube);
    // A hole 3 wide and 3 deep.
    graph::HoleParam hole;
    hole.size = 3;
    hole.depth = 3;
    mgr->setRenderMode(graph::RENDER_HOLE);
    const QPoint onTop = overTop(cube);
    // The hole is placed by window point, on the cube's top face; 0 means success.
    ASSERT_EQ(edit->addHole(onTop.x(), onTop.y(), hole, false), 0);
    EXPECT_EQ(mgr->getHoleCnt(), 1);
    ModelPtrs withHoles;
    mgr->getHoleModelList(withHoles);
    EXPECT_EQ(withHoles, ModelPtrs{cube});

    // The hole stands out of the top face: a press there picks it.
    EXPECT_EQ(signalsOf([&] { mgr->clearPickedHoles(); }), SignalLog{}) << "nothing picked";
    // One unit above the top face at its centre, where the hole stands out.
    const QPoint onHole = at(Vector3(0, 0, cube->aabb().max.z + 1));
    EXPECT_TRUE(mgr->pointPick(onHole.x(), onHole.y(), false));
    // Clearing a picked hole sends only a redraw request.
    EXPECT_EQ(signalsOf([&] { mgr->clearPickedHoles(); }), SignalLog{"sceneUpdated"});

    mgr->setRenderMode(graph::RENDER_MODEL);
    // Back in model mode, the count covers only holes on picked models.
    EXPECT_EQ(mgr->getPickedModelHoleCnt(), 0) << "no model picked";
    mgr->pickAll();
    EXPECT_EQ(mgr->getPickedModelHoleCnt(), 1);
}

TEST_F(GraphMgrGl, PrintFilePreviewAndSlicedLayers)
{
    start();
    EXPECT_EQ(mgr->getGcodeLayerCnt(), 0) << "no preview";

    // A 40-layer G-code file of one tool, squares about the plate's centre,
    // shown as the preview as its load result would put it.
    const QString path = QDir(apptest::testTemp()).filePath("part.gcode");
    {
        // A header line set before any layer.
        std::string text = "G28\nG90\nM82\nG92 E0\n";
        double e = 0;
        // Each layer rises to Z = 0.1 × layer and traces a 20 mm square, with E growing by 1 per
        // side; after layer 40, E reaches 160.
        for (int layer = 1; layer <= 40; ++layer) {
            text += ";layer:0.1\nG0 X-10 Y-10 Z" + testkit::gcodeNumber(0.1 * layer) + " F3000\n";
            for (const char* corner : {"X10 Y-10", "X10 Y10", "X-10 Y10", "X-10 Y-10"}) {
                e += 1;
                text += std::string("G1 ") + corner + " E" + testkit::gcodeNumber(e) + " F1800\n";
            }
        }
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(text));
    }
    graph::GcodeId id;
    // Loaded through the library's model manager; id.model holds the parsed preview model.
    ASSERT_EQ(models->loadGcode(id, path, nullptr, nullptr), 0);
    ASSERT_TRUE(id.model);
    mgr->setRenderMode(graph::RENDER_PREVIEW);
    // The preview mode is set before the model is added, as a completed load would do.
    scene()->addGcodeModel(static_cast<graph::GcodeModel*>(id.model));
    EXPECT_EQ(mgr->getGcodeType(), 0);
    EXPECT_EQ(mgr->getGcodeLayerCnt(), 40);
    EXPECT_TRUE(mgr->isGcodeInFrame());
    // Passing 12 to the facade gives index 11 in the model manager, so layers up to the 12th are
    // drawn.
    mgr->setGcodeCurLayer(12);
    EXPECT_EQ(models->getGcodeCurrentLayer(), 11) << "layers up to the 12th drawn";
    float time = -1, material = -1, second = -1;
    // The facade's estimated time must equal the model manager's print time for the same printer
    // type.
    mgr->getGcodeEstimated(time, material, second, graph::PrinterType(1));
    EXPECT_EQ(time, models->getGcodePrintTime(graph::PrinterType(1)));
    EXPECT_GT(material, 0.0f) << "the default colour's resin";
    EXPECT_EQ(second, 0.0f) << "nothing of the second colour";
    mgr->render();
    gl->saveScreen("GraphMgrGl.gcode-preview");
    mgr->setRenderMode(graph::RENDER_MODEL);
    // Leaving the preview mode removes the preview model, so the layer count drops back to 0.
    EXPECT_EQ(mgr->getGcodeLayerCnt(), 0) << "the preview went with its mode";

    // A sliced-layer file, as the viewer reads it.
    const zlgfiles::ZlgFile file = zlgfiles::threeDiscs();
    const QString zlgPath = QDir(apptest::testTemp()).filePath("plate.zlg");
    {
        QFile f(zlgPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The built bytes are written as they are, for the library's loader to parse.
        f.write(QByteArray::fromStdString(file.build()));
    }
    graph::ZlgModelPtr zlg;
    ASSERT_EQ(models->loadZlg(zlg, zlgPath, nullptr, nullptr), 0);
    zqmesh::ZlgHeader header{};
    mgr->getZlgModelInfo(zlg, header);
    EXPECT_EQ(header.resolutionX, file.resolutionX);
    EXPECT_EQ(header.resolutionY, file.resolutionY);
    // One layer for each layer code in the generated file.
    ASSERT_EQ(mgr->getZlgLayerCount(zlg), int(file.codes.size()));
    graph::ZlgLayerInfo top;
    mgr->getZlgLayerInfo(zlg, 2, top);
    // Index 2 is the third layer, so it sits at three layer heights.
    EXPECT_FLOAT_EQ(top.z, 3 * file.layerHeight);
    EXPECT_EQ(top.image.size(), QSize(int(file.resolutionX), int(file.resolutionY)));
    QImage preview;
    mgr->getZlgPreviewImage(zlg, preview);
    // The preview image takes the size of the file's second preview.
    EXPECT_EQ(preview.size(), QSize(file.preview2Width, file.preview2Height));
}

// ---- Queries ----

TEST_F(GraphMgrGl, CountsAndBoxesOfAPlate)
{
    start();
    // Box a spans x -25..-15; b spans x -5..5 and is 20 tall; c spans x 15..25 and y 0..10.
    // Together they give min (-25, -5, 0) and max (25, 10, 20).
    const ModelPtr a = addBox("a", -20, 0);
    const ModelPtr b = addBox("b", 0, 0, 10, 10, 20);
    const ModelPtr c = addBox("c", 20, 5);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(mgr->getModelCnt(), 3);
    // With no scaffold, the plate alone makes one level.
    EXPECT_EQ(mgr->getBracketLayerCount(), 1);

    QVector3D min, max;
    mgr->getModelAabb(min, max, false);
    EXPECT_NEAR(min.x(), -25, 1e-4);
    EXPECT_NEAR(min.y(), -5, 1e-4);
    EXPECT_NEAR(min.z(), 0, 1e-4);
    EXPECT_NEAR(max.x(), 25, 1e-4);
    EXPECT_NEAR(max.y(), 10, 1e-4);
    EXPECT_NEAR(max.z(), 20, 1e-4);
    // Only a and c, both 10 tall, so max z is 10 while min x still comes from a.
    mgr->getModelAabb({a, c}, min, max, false);
    EXPECT_NEAR(max.z(), 10, 1e-4) << "the tall model is not among them";
    EXPECT_NEAR(min.x(), -25, 1e-4);

    // A second bracket level holding one model: counts follow the top level,
    // the model list every level, then the plates and columns.
    graph::ScaffoldPlaneParam plate;
    plate.height = 30;
    // A scaffold plane at height 30 opens a second level; the box added next goes onto it.
    ASSERT_EQ(edit->addScaffold(plate), 0);
    const ModelPtr top = addBox("top", 0, 0);
    ASSERT_TRUE(top);
    EXPECT_EQ(mgr->getBracketLayerCount(), 2);
    EXPECT_EQ(mgr->getModelCnt(), 1);
    ModelPtrs list;
    mgr->getModelList(list);
    // The scaffold's own models come last in the facade's list, after every placed model in the
    // order they were added.
    const ModelPtrs bracket = models->getScaffoldModel();
    ASSERT_FALSE(bracket.empty());
    ModelPtrs expected{a, b, c, top};
    expected.insert(expected.end(), bracket.begin(), bracket.end());
    EXPECT_EQ(list, expected);
}

TEST_F(GraphMgrGl, CountsPickedContourStacks)
{
    start();
    const QString path = QDir(apptest::testTemp()).filePath("stack.slc");
    // Eight layers 0.5 apart, so the stack is 4 tall; each layer is one 10 x 6 rectangle closed by
    // repeating its first point.
    auto data = std::make_shared<zqmesh::slc_data_t>();
    data->thickness = 0.5f;
    for (int layer = 0; layer < 8; ++layer)
        data->layers.push_back({{{0, 0}, {10, 0}, {10, 6}, {0, 6}, {0, 0}}});
    // Saved with the identity transform, so the contour coordinates are kept as given.
    ASSERT_EQ(zqmesh::MeshLoader::saveSlcModel(data, path.toStdString(), zqmesh::Matrix4::identity, nullptr, nullptr), 0);
    // The contour stack loads through the same loader as the meshes.
    const ModelPtr stack = addFile(path, 15, 0);
    const ModelPtr mesh = addBox("mesh", -15, 0);
    ASSERT_TRUE(stack && mesh);
    EXPECT_TRUE(mgr->hasSlc());

    mgr->pickAll();
    EXPECT_EQ(mgr->getPickedModelCnt(), 2);
    // Both models are picked, but only one of them is a contour stack.
    EXPECT_EQ(mgr->getPickedSlcCnt(), 1);
    mgr->clearPickedModel();
    const QPoint onMesh = overTop(mesh);
    // A press on the mesh picks it alone, so no contour stack remains picked.
    mgr->pointPick(onMesh.x(), onMesh.y(), false);
    EXPECT_EQ(mgr->getPickedSlcCnt(), 0);
}

TEST_F(GraphMgrGl, PlatformChecksAllowACentredOversizedModel)
{
    start();
    const Vector3 frame = scene()->baseFrame()->size();
    // Twenty units wider than the frame along x.
    const ModelPtr wide = addBox("wide", 0, 0, frame.x + 20, 10, 10);
    ASSERT_TRUE(wide);
    EXPECT_FALSE(mgr->isModelInPlatform()) << "wider than the frame";
    EXPECT_TRUE(mgr->isModelListInPlatformOrCenter({wide})) << "but centred on the platform";

    // Shifting it by 3 along x takes it off centre.
    placeAt(wide, 3, 0);
    EXPECT_FALSE(mgr->isModelListInPlatformOrCenter({wide})) << "off centre";

    const ModelPtr small = addBox("small", 5, 5);
    ASSERT_TRUE(small);
    EXPECT_TRUE(mgr->isModelListInPlatformOrCenter({small}));
    // Raised 5 above the plate, it no longer rests on the platform.
    small->translate(Vector3(0, 0, 5), true);
    EXPECT_FALSE(mgr->isModelListInPlatformOrCenter({small})) << "floating above the platform";
}

TEST_F(GraphMgrGl, AnswersAboutModelsAndTheProject)
{
    start();
    const ModelPtr sound = addBox("sound", -15, 0);
    ASSERT_TRUE(sound);
    // A box with one face missing: its mesh has open edges.
    testkit::IndexedMesh open = testkit::box({0, 0, 0}, {10, 10, 10});
    // Dropping the last three indices removes one triangle, leaving the mesh with open edges.
    open.indices.resize(open.indices.size() - 3);
    const QString openPath = QDir(apptest::testTemp()).filePath("open.stl");
    ASSERT_TRUE(testkit::writeBinaryStl(openPath.toStdString(), open));
    const ModelPtr broken = addFile(openPath, 15, 0);
    ASSERT_TRUE(broken);
    EXPECT_FALSE(mgr->isModelError(sound));
    EXPECT_TRUE(mgr->isModelError(broken));
    // The library added the models, yet the facade reports the scene as changed.
    EXPECT_TRUE(mgr->isDirty()) << "models were added";

    // Both outputs start opposite to the expected result, so each must be written.
    bool first = false, second = true;
    // Models in the default colour, ET_SECOND, are reported through the first output.
    mgr->getExtruderUsed(first, second);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    // A model in ET_FIRST sets the second output as well.
    ASSERT_TRUE(addFile(openPath, 0, 20, graph::ET_FIRST));
    mgr->getExtruderUsed(first, second);
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);

    const QPoint onSound = overTop(sound);
    ASSERT_TRUE(mgr->pointPick(onSound.x(), onSound.y(), false));
    QString name;
    bool picked = false;
    mgr->getModelInfo(sound, name, picked);
    // The model's name starts with its file's base name.
    EXPECT_TRUE(name.startsWith("sound")) << name.toStdString();
    EXPECT_TRUE(picked);
    mgr->getModelInfo(broken, name, picked);
    EXPECT_TRUE(name.startsWith("open")) << name.toStdString();
    EXPECT_FALSE(picked);
    float x = 0, y = 0, z = 0;
    // The position is the footprint centre at the base: x = -15 (the min corner would be -20) and
    // z = 0 (the box centre would be 5).
    mgr->getPickedModelPos(x, y, z);
    EXPECT_NEAR(x, -15, 1e-4);
    EXPECT_NEAR(y, 0, 1e-4);
    EXPECT_NEAR(z, 0, 1e-4);
    mgr->getPickedModelSize(x, y, z);
    EXPECT_NEAR(x, 10, 1e-4);
    EXPECT_NEAR(y, 10, 1e-4);
    EXPECT_NEAR(z, 10, 1e-4);

    // Saved by the library's own project manager: the scene is clean for the facade too.
    const QString projectPath = QDir(apptest::testTemp()).filePath("plate.qdx");
    // Empty images serve as the project's pictures; 0 means the save succeeded.
    ASSERT_EQ(project->saveProject(projectPath, QImage(), QImage(), nullptr, nullptr), 0);
    EXPECT_TRUE(QFileInfo::exists(projectPath));
    // Saving through the shared scene clears the dirty state the facade reports.
    EXPECT_FALSE(mgr->isDirty());
}

TEST_F(GraphMgrGl, FileTypeLists)
{
    start();
    const struct {
        const char* what;
        QStringList got;
        QStringList expected;
    } cases[] = {
        {"meshes", mgr->getModelExtList(), {"stl", "obj", "3mf"}},
        {"contour stacks", mgr->getSlcExtList(), {"slc"}},
        {"sliced containers", mgr->getXSvgExtList(), {"svgx"}},
        {"sliced layers", mgr->getZlgExtList(), {"zlg"}},
        {"projects written", mgr->getProjExtList(), {"qdx"}},
        {"projects read", mgr->getProjExtListR(), {"qdx", "mgp"}},
    };
    // QStringList comparison takes order into account, so each list must match in sequence.
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
}

// ---- Pictures ----

TEST_F(GraphMgrGl, ThumbnailShowsThePlate)
{
    start();
    ASSERT_TRUE(addBox("a", -12, 0, 10, 20, 10));
    ASSERT_TRUE(addBox("b", 12, 0, 10, 10, 25));

    QImage clear, solid, shrunk;
    // Three pictures of the same plate: transparent, opaque, and transparent at a shrink factor of
    // 0.5.
    mgr->getModelThumb(clear, 256, 256, true, true, 0);
    mgr->getModelThumb(solid, 256, 256, true, false, 0);
    mgr->getModelThumb(shrunk, 256, 256, true, true, 0.5f);
    ASSERT_EQ(clear.size(), QSize(256, 256));
    ASSERT_EQ(solid.size(), QSize(256, 256));
    EXPECT_TRUE(clear.hasAlphaChannel());
    testkit::GlTestContext::saveImage(clear, "GraphMgrGl.thumb-transparent");
    testkit::GlTestContext::saveImage(solid, "GraphMgrGl.thumb-opaque");

    // The opaque pixels of the transparent picture are the models: where the
    // opaque picture differs from its background.
    const QRgb background = solid.pixel(0, 0);
    int silhouette = 0, agree = 0, shrunkArea = 0, seeThrough = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // A model pixel is one that is not fully transparent in the transparent picture.
            const bool model = qAlpha(clear.pixel(x, y)) > 0;
            seeThrough += qAlpha(solid.pixel(x, y)) < 255;
            silhouette += model;
            // Counts the pixels where both pictures agree on whether a model is there.
            agree += model == (solid.pixel(x, y) != background);
            shrunkArea += qAlpha(shrunk.pixel(x, y)) > 0;
        }
    EXPECT_EQ(seeThrough, 0) << "the picture without transparency is opaque everywhere";
    EXPECT_GT(silhouette, 256 * 256 / 20) << "the models fill a good part of the picture";
    EXPECT_LT(silhouette, 256 * 256);
    EXPECT_GT(agree, 256 * 256 * 98 / 100) << "both pictures show the same silhouette";
    EXPECT_GT(shrunkArea, 0);
    // Half the size gives a quarter of the area, well below half the silhouette.
    EXPECT_LT(shrunkArea, silhouette / 2) << "half the size, a quarter of the area";
}

TEST_F(GraphMgrGl, PresetViewsShowThePlateFromEachSide)
{
    start();
    ASSERT_TRUE(addBox("a", -12, 0, 10, 20, 10));
    ASSERT_TRUE(addBox("b", 12, 0, 10, 10, 25));
    const struct {
        const char* name;
        void (GraphMgr::*view)();
    } views[] = {
        {"home", &GraphMgr::setHomeView}, {"top", &GraphMgr::setTopView},     {"bottom", &GraphMgr::setBottomView},
        {"front", &GraphMgr::setFrontView}, {"back", &GraphMgr::setBackView}, {"left", &GraphMgr::setLeftView},
        {"right", &GraphMgr::setRightView},
    };
    std::vector<std::vector<unsigned char>> frames;
    for (const auto& v : views) {
        SCOPED_TRACE(v.name);
        // Copied into locals so the lambda captures only the facade and the member pointer.
        GraphMgr* facade = mgr;
        const auto view = v.view;
        // Each preset view sends only a redraw request.
        EXPECT_EQ(signalsOf([facade, view] { (facade->*view)(); }), SignalLog{"sceneUpdated"});
        mgr->render();
        // Read after rendering, so each stored frame shows its own view.
        frames.push_back(gl->readPixels());
        gl->saveScreen(std::string("GraphMgrGl.view-") + v.name);
    }
    // Every pair of views must produce a different frame.
    for (size_t i = 0; i < frames.size(); ++i)
        for (size_t j = i + 1; j < frames.size(); ++j)
            EXPECT_NE(frames[i], frames[j]) << views[i].name << " and " << views[j].name << " look alike";
}

} // namespace

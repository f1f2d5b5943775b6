// The variable layer height editor on the real scene facade: the models' top
// it reads, the colouring and the band it sends, and the dialog following
// the project's changes.
#define QTEST_QPA_MOUSE_HANDLING

#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QTest>

#include <cfloat>
#include <memory>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "ColorManager.h"
#include "EditManager.h"
#include "GlTestContext.h"
#include "GraphFactory.h"
#include "GraphMgr.h"
#include "GraphSingleton.h"
#include "LHeightEditDlg.h"
#include "LHeightEditWgt.h"
#include "ModelManager.h"
#include "ProjectManager.h"
#include "Scene.h"
#include "SceneManager.h"
#include "TestMeshes.h"
#include "VarLHeightMgr.h"

namespace {

class LHeightEditGl : public ::testing::Test {
protected:
    void SetUp() override
    {
        // s_zHeights is static, so it is cleared on both sides of each test to keep one test's
        // bands out of the next.
        VarLHeightMgr::s_zHeights.clear();
        gl = std::make_unique<testkit::GlTestContext>(320, 240);
        ASSERT_TRUE(gl->isValid()) << gl->error().toStdString();
        mgr = Singleton<GraphMgr>::instance();
        project->clearProject();
        mgr->setViewport(0, 0, 320, 240);
        mgr->setHomeView();
    }

    void TearDown() override
    {
        VarLHeightMgr::s_zHeights.clear();
        // Without a valid context the scene was never set up, so only the context itself is
        // released.
        if (gl && gl->isValid()) {
            project->clearProject();
            Singleton<GraphMgr>::resetInstance();
            sceneMgr->destroy();
        }
        gl.reset();
    }

    // A box standing on the plate, put into the scene.
    void addBox(float height)
    {
        const QString path = QDir(apptest::testTemp()).filePath("box.stl");
        // The box runs from -10,-10,0 to 10,10,height, standing centred on the plate; it goes
        // through a temporary binary STL and the model loader like a user's file.
        ASSERT_TRUE(testkit::writeBinaryStl(path.toStdString(), testkit::box({-10, -10, 0}, {10, 10, height})));
        graph::ModelPtrs loaded;
        bool meshError = false;
        ASSERT_EQ(models->loadModel(loaded, meshError, path, nullptr, nullptr), 0);
        edit->addModel(loaded, graph::ET_SECOND, false);
    }

    static LHeightEditDlg* dialog()
    {
        // Returns the first top-level LHeightEditDlg, or null if none is open; the test expects
        // constructing an LHeightEditWgt to leave one open.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<LHeightEditDlg*>(w))
                return d;
        return nullptr;
    }

    std::unique_ptr<testkit::GlTestContext> gl;
    graph::GraphFactory factory;
    std::unique_ptr<graph::ProjectManager> project{factory.createProjectManager()};
    std::unique_ptr<graph::SceneManager> sceneMgr{factory.createSceneManager()};
    std::unique_ptr<graph::ModelManager> models{factory.createModelManager()};
    std::unique_ptr<graph::EditManager> edit{factory.createEditManager()};
    GraphMgr* mgr = nullptr;
};

TEST_F(LHeightEditGl, EditorReadsAndColoursTheScene)
{
    LHeightEditWgt column;
    column.resize(40, 200);
    LHeightEditDlg* dlg = dialog();
    ASSERT_NE(dlg, nullptr);
    auto* height = dlg->findChild<QDoubleSpinBox*>("height");
    ASSERT_NE(height, nullptr);

    // An empty plate has no top: the dialog keeps its range.
    mgr->setRenderMode(graph::RENDER_SUPPORT);
    EXPECT_DOUBLE_EQ(height->maximum(), 296);
    mgr->setRenderMode(graph::RENDER_MODEL);

    addBox(40);
    // Any change of the project tells the dialog.
    mgr->setRenderMode(graph::RENDER_SUPPORT);
    EXPECT_NEAR(height->maximum(), 40, 1e-4);
    mgr->setRenderMode(graph::RENDER_MODEL);

    // Half the base layer height from 20 mm up.
    VarLHeightMgr::s_zHeights = {{20, 50}};
    column.resetModelPreview(true);
    const graph::Scene* scene = graph::Singleton<graph::Scene>::instance();
    EXPECT_TRUE(scene->gradualColorFlag());
    const auto& layers = graph::Singleton<graph::ColorManager>::instance()->gradualLayers();
    ASSERT_FALSE(layers.empty());
    EXPECT_FLOAT_EQ(layers.front().height, 0.0f);
    EXPECT_FLOAT_EQ(layers.front().ratio, 1.0f);
    bool halfAtHalf = false;
    for (const graph::GradualLayer& l : layers)
        halfAtHalf = halfAtHalf || (std::abs(l.height - 0.5f) < 1e-4f && std::abs(l.ratio - 0.5f) < 1e-4f);
    EXPECT_TRUE(halfAtHalf) << "20 mm of a 40 mm top at 50 %";
    mgr->render();
    gl->saveScreen("LHeightEditGl.coloured");

    // The mouse over row 150 of 200 lights the models at a quarter of the top.
    column.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&column));
    // Row 150 of 200 lies 50 rows above the bottom, a quarter of the way up, so 10 mm of the 40 mm
    // top; qWaitFor keeps processing events for up to 5000 ms until the band matches.
    QTest::mouseMove(&column, QPoint(20, 150));
    float band = 0;
    graph::Color colour;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        graph::Singleton<graph::ColorManager>::instance()->modelCurrentHeightColor(band, colour);
        return std::abs(band - 10.0f) < 1e-4f;
    }, 5000)) << band;
    QEvent leave(QEvent::Leave);
    // Leaving the column sets the band to -FLT_MAX.
    QApplication::sendEvent(&column, &leave);
    graph::Singleton<graph::ColorManager>::instance()->modelCurrentHeightColor(band, colour);
    EXPECT_EQ(band, -FLT_MAX);

    // Turning the preview off must clear the scene's gradual colour flag.
    column.resetModelPreview(false);
    EXPECT_FALSE(scene->gradualColorFlag());
}

} // namespace

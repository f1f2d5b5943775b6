// The hollowing settings and the overhang threshold in the whole main window,
// over the real scene and task thread: both opened from their menu entries,
// edited and answered as a user does, then what the scene, the settings file
// and the view hold afterwards.

#include <cmath>
#include <memory>

#include <QAction>
#include <QDoubleSpinBox>
#include <QGLWidget>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "ConfigMgr.h"
#include "DialogDriveKit.h"
#include "ExtractShellDlg.h"
#include "ExtractShellDlgMgr.h"
#include "GraphFactory.h"
#include "GraphMgr.h"
#include "GraphSingleton.h"
#include "GraphicsScene.h"
#include "LoadDlgMgr.h"
#include "MainWindow.h"
#include "MeshModel.h"
#include "Model.h"
#include "OverhangPrefDlg.h"
#include "PathMgr.h"
#include "ProjectManager.h"
#include "PublicFunc.h"
#include "Scene.h"
#include "SceneManager.h"
#include "ShaderManager.h"
#include "ScreenGrab.h"
#include "SupportSlnMgr.h"
#include "TaskGenSupport.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"
#include "TextMgr.h"
#include "UiStateMgr.h"
#include "WindowTestKit.h"

using apptest::answerModal;
using apptest::clickButton;
using graph::ModelPtr;
using graph::ModelPtrs;
using wintest::settle;
using wintest::waitFor;

namespace {

TaskMgr* tasks() { return Singleton<TaskMgr>::instance(); }

// The enclosed volume of a model's mesh and whether it is closed.
struct Solid {
    double volume = 0;
    bool watertight = false;
};
Solid solidOf(const ModelPtr& model)
{
    const auto mesh = graph::PublicFunc::modelToMeshModel(model);
    if (!mesh || !mesh->getModelMesh())
        return {};
    const testkit::IndexedMesh m = testkit::fromMesh(*mesh->getModelMesh());
    return {std::fabs(testkit::signedVolume(m)), testkit::isWatertight(testkit::welded(m))};
}

// The settings file as another program run would read it.
QVariant storedValue(const QString& key)
{
    QSettings file(apptest::testHome() + "/.Quendralix/config", QSettings::IniFormat);
    return file.value(key);
}

class ShellOverhangGl : public ::testing::Test {
protected:
    void SetUp() override
    {
        PathMgr::setAppDir(QString(ZQ_BIN_DIR));
        wintest::storeCurrentSettings(); // no machine question at the first show
        openWindow();
    }

    void TearDown() override { closeWindow(); }

    void openWindow()
    {
        window = std::make_unique<MainWindow>();
        ASSERT_TRUE(window->view()->glWidget()->isValid());
        window->resize(1000, 760);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        window->view()->glWidget()->makeCurrent();
        mgr = GraphMgr::instance();
        settle();
    }

    // As the window's close does: the task thread ends before the scene goes.
    void closeWindow()
    {
        if (!window)
            return;
        waitFor([] { return !tasks()->isBusy(); });
        settle();
        window->view()->glWidget()->makeCurrent();
        QCoreApplication::removePostedEvents(mgr);
        tasks()->exit(20000);
        Singleton<TaskMgr>::resetInstance();
        project->clearProject();
        Singleton<GraphMgr>::resetInstance();
        sceneMgr->destroy();
        window.reset();
    }

    QAction* act(int id) { return window->action(id); }

    // Files loaded by the program's own flow, then every model picked with
    // Select All.
    void loadAndPick(const QString& name, const testkit::IndexedMesh& mesh)
    {
        const QString path = QDir(apptest::testTemp()).filePath(name);
        ASSERT_TRUE(testkit::writeBinaryStl(path.toStdString(), mesh));
        const int before = mgr->getModelCnt();
        ASSERT_TRUE(Singleton<LoadDlgMgr>::instance()->loadFile(QStringList{path}));
        ASSERT_TRUE(waitFor([&] { return !tasks()->isBusy() && mgr->getModelCnt() == before + 1; }));
        settle();
        act(TI_50_SELECT_ALL)->trigger();
        settle();
        ASSERT_GT(mgr->getPickedModelCnt(), 0);
    }

    ModelPtrs modelList()
    {
        ModelPtrs list;
        mgr->getModelList(list);
        return list;
    }

    std::unique_ptr<MainWindow> window;
    GraphMgr* mgr = nullptr;
    graph::GraphFactory factory;
    std::unique_ptr<graph::ProjectManager> project{factory.createProjectManager()};
    std::unique_ptr<graph::SceneManager> sceneMgr{factory.createSceneManager()};
};

// ---- Shell extraction ----

class ExtractShellGl : public ShellOverhangGl {
protected:
    // Edit > Extract Shell, the dialog handled by `inDialog`, then the boxes
    // that follow answered by `then`, in order. What each showed, the
    // dialog first.
    std::vector<std::shared_ptr<apptest::ModalSeen>> openShellDialog(
        const std::function<void(ExtractShellDlg*)>& inDialog, const std::vector<apptest::ModalAction>& then = {})
    {
        std::vector<std::shared_ptr<apptest::ModalSeen>> seen;
        seen.push_back(answerModal([&](QWidget* d) {
            auto* dialog = dynamic_cast<ExtractShellDlg*>(d);
            if (!dialog) {
                ADD_FAILURE() << "not the shell dialog: " << d->windowTitle().toStdString();
                d->close();
                return;
            }
            inDialog(dialog);
        }));
        for (const apptest::ModalAction& a : then)
            seen.push_back(answerModal(a));
        EXPECT_TRUE(act(TI_61_EXTRACT_SHELL)->isEnabled());
        act(TI_61_EXTRACT_SHELL)->trigger();
        settle();
        EXPECT_TRUE(seen.front()->answered);
        return seen;
    }
    static QDoubleSpinBox* thickness(QWidget* d) { return dlgdrive::spin(d, "thicknessSpin"); }
    static QDoubleSpinBox* precision(QWidget* d) { return dlgdrive::spin(d, "precisionSpin"); }
    // The click comes after the answer returns, as a person's would: boxes
    // it opens are answered by the queue.
    static void clickText(QWidget* d, int textId)
    {
        QTimer::singleShot(0, d, [d, textId] { clickNow(d, textId); });
    }
    static void clickNow(QWidget* d, int textId)
    {
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->isVisible() && b->text() == TextMgr::text(TextId(textId))) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no button " << textId;
    }
};

// Opens with the stored values; the precision never exceeds the thickness;
// Cancel keeps the stored values and starts nothing.
TEST_F(ExtractShellGl, DialogShowsStoredValuesAndCancelKeepsThem)
{
    loadAndPick("cube.stl", testkit::box({0, 0, 0}, {20, 20, 20}));
    const ModelPtrs before = modelList();
    wintest::TaskLog log(tasks());
    openShellDialog([&](ExtractShellDlg* d) {
        EXPECT_EQ(d->windowTitle(), "Extract Shell Options");
        QStringList labels;
        for (QLabel* l : d->findChildren<QLabel*>())
            if (l->isVisible())
                labels << l->text();
        EXPECT_TRUE(labels.contains("Shell Thickness")) << labels.join("|").toStdString();
        EXPECT_TRUE(labels.contains("Precision"));
        EXPECT_EQ(thickness(d)->text(), "2.5mm");
        EXPECT_EQ(precision(d)->text(), "0.20mm");
        EXPECT_EQ(precision(d)->maximum(), 2.5);
        QStringList buttons;
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->isVisible())
                buttons << b->text();
        EXPECT_EQ(buttons, (QStringList{"OK", "Cancel"})) << "no Save Configuration";
        apptest::saveScreenGrab(d, "shell-dialog");

        // Thickness below the precision: the precision follows it down.
        dlgdrive::typeInto(precision(d), "1.5");
        EXPECT_DOUBLE_EQ(precision(d)->value(), 1.5);
        dlgdrive::typeInto(thickness(d), "0.8");
        EXPECT_DOUBLE_EQ(thickness(d)->value(), 0.8);
        EXPECT_DOUBLE_EQ(precision(d)->value(), 0.8);
        // Nor can it be stepped or typed past it.
        QTest::keyClick(precision(d), Qt::Key_Up);
        EXPECT_DOUBLE_EQ(precision(d)->value(), 0.8);
        dlgdrive::typeInto(thickness(d), "10");
        dlgdrive::typeInto(precision(d), "12");
        EXPECT_LE(precision(d)->value(), 10);
        // The thickness's own range and steps.
        dlgdrive::typeInto(thickness(d), "3");
        QTest::keyClick(thickness(d), Qt::Key_Up);
        EXPECT_DOUBLE_EQ(thickness(d)->value(), 3.5);
        dlgdrive::typeInto(thickness(d), "0");
        QTest::keyClick(thickness(d), Qt::Key_Tab);
        EXPECT_GE(thickness(d)->value(), 0.1);
        clickText(d, TI_123_CANCEL);
    });
    settle();
    const CfgExtractShell& stored = Singleton<ConfigMgr>::instance()->m_extractShell;
    EXPECT_EQ(stored.shellThickness, 2.5);
    EXPECT_EQ(stored.precision, double(0.2f));
    EXPECT_FALSE(storedValue("extractShell/shellThickness").isValid()) << "nothing written";
    EXPECT_TRUE(log.events.isEmpty()) << log.events.join(" ").toStdString();
    EXPECT_EQ(modelList(), before);

    // Opened again: the stored values, not the edits.
    openShellDialog([&](ExtractShellDlg* d) {
        EXPECT_DOUBLE_EQ(thickness(d)->value(), 2.5);
        EXPECT_NEAR(precision(d)->value(), 0.2, 1e-9);
        clickText(d, TI_123_CANCEL);
    });
}

// OK on a 30 mm cube: the settings are written, the cube becomes a hollow
// model whose volume lost the inner cavity, and the user is told.
TEST_F(ExtractShellGl, OkHollowsThePickedCube)
{
    loadAndPick("cube.stl", testkit::box({0, 0, 0}, {30, 30, 30}));
    const ModelPtr cube = modelList().front();
    const Solid solid = solidOf(cube);
    ASSERT_NEAR(solid.volume, 27000, 1);
    mgr->clearUndoStack();

    wintest::TaskLog log(tasks());
    const auto done = openShellDialog(
        [&](ExtractShellDlg* d) {
            dlgdrive::typeInto(thickness(d), "3");
            dlgdrive::typeInto(precision(d), "0.5");
            clickText(d, TI_126_OK);
        },
        {clickButton("OK")})[1];
    ASSERT_TRUE(log.waitStopped(1, 120000));
    ASSERT_TRUE(waitFor([&] { return done->answered; }, 60000));
    EXPECT_EQ(log.events, (QStringList{"started", "finished", "stoped"}));
    EXPECT_EQ(done->className, "QMessageBox");
    EXPECT_EQ(done->title, "Information");
    EXPECT_TRUE(done->labels.contains("Shell extraction succeed!")) << done->labels.join("|").toStdString();

    EXPECT_EQ(storedValue("extractShell/shellThickness").toDouble(), 3.0);
    EXPECT_EQ(storedValue("extractShell/precision").toDouble(), 0.5);
    const ModelPtrs after = modelList();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_NE(after.front(), cube) << "the hollow model took the cube's place";
    EXPECT_EQ(mgr->getPickedModelCnt(), 0);
    // Outer cube less a cavity of about 24 mm a side; the inner surface is
    // only as exact as the precision asked.
    const Solid hollow = solidOf(after.front());
    const double cavity = 24.0 * 24 * 24;
    EXPECT_NEAR(hollow.volume, 27000 - cavity, 0.08 * cavity) << hollow.volume;
    EXPECT_TRUE(hollow.watertight);
    settle();
    apptest::saveScreenGrab(window.get(), "hollowed");

    // One undo step brings the cube back.
    ASSERT_TRUE(mgr->canUndoEdit());
    mgr->undoEdit();
    EXPECT_EQ(modelList(), ModelPtrs{cube});
}

// Models that carry supports or drain holes lose them: the user is asked
// first; No keeps the new values but starts nothing, Yes hollows.
TEST_F(ExtractShellGl, SupportsAndHolesAskFirst)
{
    // A plate floating over the platform (left there: No), with supports.
    auto floating = answerModal(clickButton(TextMgr::text(TI_269_NO)));
    loadAndPick("plate.stl", testkit::box({-10, -10, 6}, {10, 10, 12}));
    EXPECT_TRUE(floating->answered);
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    {
        wintest::TaskLog prepare(tasks());
        ui->setUiMode(UM_SUPPORT, nullptr);
        ASSERT_TRUE(prepare.waitStopped());
    }
    TaskGenSupport generate;
    generate.setArgs(modelList(), SupportSlnMgr::currentSupportSln());
    auto generated = answerModal(clickButton(TextMgr::text(TI_126_OK)));
    {
        wintest::TaskLog run(tasks());
        ASSERT_TRUE(tasks()->doTask(&generate));
        ASSERT_TRUE(run.waitStopped());
    }
    ASSERT_TRUE(waitFor([&] { return generated->answered; }));
    ui->setUiMode(UM_EDIT_MODEL, nullptr);
    settle();
    act(TI_50_SELECT_ALL)->trigger();
    settle();
    ASSERT_GT(mgr->getPickedModelSupportCnt(), 0);
    const ModelPtrs before = modelList();

    wintest::TaskLog log(tasks());
    const auto asked = openShellDialog(
        [&](ExtractShellDlg* d) {
            dlgdrive::typeInto(thickness(d), "2");
            clickText(d, TI_126_OK);
        },
        {clickButton("&No")})[1];
    ASSERT_TRUE(asked->answered);
    EXPECT_EQ(asked->className, "QMessageBox");
    EXPECT_EQ(asked->title, "Information");
    EXPECT_TRUE(asked->labels.join(" ").contains(TextMgr::text(TI_316_IF_THE_MODEL_WITH)))
        << asked->labels.join("|").toStdString();
    settle();
    EXPECT_EQ(storedValue("extractShell/shellThickness").toDouble(), 2.0) << "stored before the question";
    EXPECT_TRUE(log.events.isEmpty()) << log.events.join(" ").toStdString();
    EXPECT_EQ(modelList(), before);
    EXPECT_GT(mgr->getModelSupportCnt(), 0);

    // A cube with a drain hole: Yes hollows it, and the hole goes.
    act(TI_52_DELETE)->trigger(); // the picked plate
    settle();
    ASSERT_EQ(mgr->getModelCnt(), 0);
    loadAndPick("drilled.stl", testkit::box({0, 0, 0}, {20, 20, 20}));
    const ModelPtr drilled = modelList().front();
    ui->setUiMode(UM_MAKE_HOLE, nullptr);
    settle();
    graph::HoleParam hole = window->view()->graphicsScene()->getMakeHoleParam();
    hole.depth = 4;
    const zqmesh::AABB& box = drilled->aabb();
    const zqmesh::Vector3 top = graph::Singleton<graph::Scene>::instance()->sceneToViewport(
        zqmesh::Vector3((box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2, box.max.z));
    ASSERT_TRUE(mgr->addHole(int(top.x + 0.5f), int(top.y + 0.5f), hole, false));
    ui->setUiMode(UM_EDIT_MODEL, nullptr);
    settle();
    act(TI_50_SELECT_ALL)->trigger();
    settle();
    ASSERT_EQ(mgr->getPickedModelHoleCnt(), 1);

    const auto boxes = openShellDialog([&](ExtractShellDlg* d) { clickText(d, TI_126_OK); },
                                       {clickButton("&Yes"), clickButton("OK")});
    const auto yes = boxes[1];
    const auto done = boxes[2];
    ASSERT_TRUE(yes->answered);
    ASSERT_TRUE(log.waitStopped(1, 120000));
    ASSERT_TRUE(waitFor([&] { return done->answered; }, 60000));
    settle();
    const ModelPtrs after = modelList();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_NE(after.front(), drilled);
    EXPECT_EQ(mgr->getHoleCnt(), 0) << "the hole went with the hollowing";
}

// A task that starts while the dialog is open: OK stores the values, starts
// nothing and says why, as every other start does.
TEST_F(ExtractShellGl, OkWhileATaskRunsSaysSo)
{
    loadAndPick("cube.stl", testkit::box({0, 0, 0}, {20, 20, 20}));
    const ModelPtrs before = modelList();
    wintest::HeldTask held(TI_158_CUTTING_MODEL);
    wintest::TaskLog log(tasks());
    const auto busy = openShellDialog(
        [&](ExtractShellDlg* d) {
            ASSERT_TRUE(tasks()->doTask(&held));
            dlgdrive::typeInto(thickness(d), "4");
            clickText(d, TI_126_OK);
        },
        {clickButton(TextMgr::text(TI_126_OK))})[1];
    ASSERT_TRUE(busy->answered);
    EXPECT_EQ(busy->title, "Information");
    EXPECT_TRUE(busy->labels.contains(TextMgr::text(TI_362_LAST_TASK_IS_IN))) << busy->labels.join("|").toStdString();
    EXPECT_EQ(storedValue("extractShell/shellThickness").toDouble(), 4.0);
    held.release();
    ASSERT_TRUE(log.waitStopped());
    settle();
    EXPECT_EQ(log.events.count("started"), 1) << "only the held task ran";
    EXPECT_EQ(modelList(), before);

    // The manager itself refuses while busy, and says so too.
    wintest::HeldTask again(TI_158_CUTTING_MODEL);
    ASSERT_TRUE(tasks()->doTask(&again));
    auto said = answerModal(clickButton(TextMgr::text(TI_126_OK)));
    EXPECT_FALSE(Singleton<ExtractShellDlgMgr>::instance()->startExtractShell());
    EXPECT_TRUE(said->answered);
    again.release();
    ASSERT_TRUE(log.waitStopped(2));
}

// ---- Overhang threshold ----

class OverhangThresholdGl : public ShellOverhangGl {
protected:
    bool openOverhangDialog(const std::function<void(QWidget*)>& inDialog)
    {
        auto seen = answerModal([&](QWidget* d) {
            if (!dynamic_cast<OverhangPrefDlg*>(d)) {
                ADD_FAILURE() << "not the overhang dialog: " << d->windowTitle().toStdString();
                d->close();
                return;
            }
            inDialog(d);
        });
        QMenu* menu = window->overhangMenu();
        EXPECT_EQ(menu->title(), TextMgr::text(TI_77_SHOW_STEEP_OVERHANG));
        EXPECT_TRUE(menu->actions().contains(act(TI_80_SET_OVERHANG_THRESHOLD)));
        act(TI_80_SET_OVERHANG_THRESHOLD)->trigger();
        settle();
        return seen->answered;
    }
    static QDoubleSpinBox* field(QWidget* d) { return dlgdrive::spin(d, "threshSpin"); }
    static void press(QWidget* d, const QString& text)
    {
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->isVisible() && b->text() == text) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no button " << text.toStdString();
    }
    QImage viewShot(const QString& name)
    {
        window->view()->viewport()->repaint();
        settle();
        const QImage image = apptest::grabScreen(window->view()->glWidget());
        apptest::saveScreenGrab(window->view()->glWidget(), name);
        return image;
    }
};

// Whole degrees from 15 to 60 in steps of 5, shown with the degree sign.
TEST_F(OverhangThresholdGl, FieldTakesWholeDegreesInSteps)
{
    ASSERT_TRUE(openOverhangDialog([&](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "Set Overhang Threshold");
        EXPECT_EQ(field(d)->text(), QString("45") + QChar(0xB0));
        apptest::saveScreenGrab(d, "overhang-dialog");
        const struct {
            Qt::Key key;
            int times;
            double value;
        } steps[] = {{Qt::Key_Up, 1, 50}, {Qt::Key_Up, 5, 60}, {Qt::Key_Down, 2, 50}, {Qt::Key_Down, 20, 15}};
        for (const auto& s : steps) {
            for (int i = 0; i < s.times; ++i)
                QTest::keyClick(field(d), s.key);
            EXPECT_EQ(field(d)->value(), s.value) << s.times;
        }
        // No fractions: the point is refused as it is typed.
        dlgdrive::typeInto(field(d), "32.5");
        QTest::keyClick(field(d), Qt::Key_Tab);
        EXPECT_EQ(field(d)->value(), std::floor(field(d)->value()));
        EXPECT_FALSE(field(d)->text().contains('.')) << field(d)->text().toStdString();
        press(d, "Cancel");
    }));
    EXPECT_EQ(Singleton<ConfigMgr>::instance()->m_overhangThresh, 45) << "Cancel changes nothing";
    EXPECT_EQ(sceneMgr->steepAngle(), 45);
}

// OK recolours the steep overhangs at once and stores the angle, which a new
// window built over the settings file uses before its dialog opens.
TEST_F(OverhangThresholdGl, OkRecoloursAndSurvivesANewWindow)
{
    EXPECT_EQ(sceneMgr->steepAngle(), 45) << "the stored default from the start";
    loadAndPick("sphere.stl", testkit::uvSphere({0, 0, 15}, 15, 64, 32));
    mgr->clearPickedModel();
    QAction* show = act(TI_79_ENABLE_DISABLE);
    ASSERT_TRUE(window->overhangMenu()->actions().contains(show));
    show->setChecked(true);
    act(TI_73_FRONT_VIEW)->trigger();
    settle();

    const auto sphereMesh = graph::PublicFunc::modelToMeshModel(modelList().front());
    ASSERT_TRUE(sphereMesh);
    EXPECT_TRUE(sphereMesh->isSteepShown());
    QImage shots[2];
    const double angles[] = {30, 60};
    for (int i = 0; i < 2; ++i) {
        wintest::EventCounter paints(window->view()->viewport(), QEvent::Paint);
        ASSERT_TRUE(openOverhangDialog([&](QWidget* d) {
            dlgdrive::typeInto(field(d), QString::number(angles[i]));
            press(d, "OK");
        }));
        EXPECT_EQ(sceneMgr->steepAngle(), float(angles[i]));
        // The model's colouring limit: faces steeper than the angle.
        EXPECT_NEAR(sphereMesh->steepSinValue(), std::sin((90 - angles[i]) * M_PI / 180), 1e-5);
        EXPECT_GT(paints.count, 0) << "redrawn at once";
        shots[i] = viewShot(QString("sphere-%1").arg(angles[i]));
    }
    // The colouring is the model shader's: where this display's OpenGL
    // cannot build it, the models draw plain and only the limit above shows.
    if (graph::Singleton<graph::ShaderManager>::instance()->isInitialized()) {
        ASSERT_EQ(shots[0].size(), shots[1].size());
        int differing = 0;
        for (int y = 0; y < shots[0].height(); ++y)
            for (int x = 0; x < shots[0].width(); ++x)
                differing += shots[0].pixel(x, y) != shots[1].pixel(x, y);
        // A band of the sphere's underside changes colour: hundreds of pixels.
        EXPECT_GT(differing, 500);
    }
    EXPECT_EQ(storedValue("general_/overhangThresh").toDouble(), 60);

    // A new run: the window over the written file.
    closeWindow();
    Singleton<ConfigMgr>::resetInstance();
    openWindow();
    EXPECT_EQ(Singleton<ConfigMgr>::instance()->m_overhangThresh, 60);
    EXPECT_EQ(sceneMgr->steepAngle(), 60) << "before the dialog ever opened";
    ASSERT_TRUE(openOverhangDialog([&](QWidget* d) {
        EXPECT_EQ(field(d)->value(), 60);
        press(d, "Cancel");
    }));
}

} // namespace

// The slice settings panel driven as a person would: materials and heights
// picked with the keyboard, values typed, tabs and buttons clicked, the name
// and question dialogs answered; then what the settings file, the profile
// files and the slicing request hold. The printer is the simulated one on
// loopback; the connection dialog is the real one.
#define QTEST_QPA_MOUSE_HANDLING

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "AppTestPrinter.h"
#include "ComMgr.h"
#include "ConfigMgr.h"
#include "ConnectDlg.h"
#include "ConnectMgr.h"
#include "CustomSlnMgrDLP.h"
#include "DataMgr.h"
#include "EditManager.h"
#include "FakeUsb.h"
#include "GlTestContext.h"
#include "GraphFactory.h"
#include "GraphMgr.h"
#include "MainWndPtr.h"
#include "ModelManager.h"
#include "PathMgr.h"
#include "PrinterSimulator.h"
#include "ProjectManager.h"
#include "SceneManager.h"
#include "SliceCfgWgtDLP.h"
#include "SlicePanelKit.h"
#include "SliceProfile.h"
#include "TestMeshes.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

using apptest::answerModal;
using apptest::clickButton;
using apptest::ModalSeen;
using apptest::pressKey;
using apptest::waitFor;

namespace {

// Shorthand for the translated string of a text id; the button, label and dialog lookups below
// match on it, so they follow whatever text table TextMgr serves.
QString text(TextId id)
{
    return TextMgr::text(id);
}

// The INI file that the panel's saveConfig writes and writeSettings prepares. It sits under the
// test home, so each run works on its own copy.
QString settingsPath()
{
    return apptest::testHome() + "/.Quendralix/config";
}

// Reads one key of that INI file. A check made after saveConfig therefore looks at what was
// written, not at what the panel holds.
QVariant setting(const QString& key)
{
    return QSettings(settingsPath(), QSettings::IniFormat).value(key);
}

using slicepanel::choose;
using slicepanel::fieldOf;
using slicepanel::itemsOf;
using slicepanel::type;
using slicepanel::withText;

// The name dialog's answer: the name typed over the proposal, then OK.
apptest::ModalAction typeName(const QString& name)
{
    return [name](QWidget* d) {
        // Takes the first line edit of the dialog; the name dialog is expected to hold one.
        QLineEdit* edit = d->findChild<QLineEdit*>();
        // Ctrl+A selects the proposed name, so the typed keys replace it instead of being added to
        // it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, name);
        for (QPushButton* b : d->findChildren<QPushButton*>()) {
            if (b->text() == text(TI_126_OK)) {
                // The click is posted with a zero timer instead of being made here, so the action
                // returns first. If the button has been deleted by the time the timer fires, the
                // QPointer is null and no click is sent.
                QPointer<QPushButton> ok(b);
                QTimer::singleShot(0, [ok] {
                    if (ok)
                        QTest::mouseClick(ok, Qt::LeftButton);
                });
            }
        }
    };
}

// The panel in a window as the slice dialog will hold it, with the
// connection dialog registered as the main window registers it.
struct Host {
    // Builds the panel inside a plain window, registers the real connection dialog with ConnectMgr
    // and points MainWndPtr at the window. It then waits until the window is exposed, so the mouse
    // clicks that follow reach shown widgets.
    Host()
    {
        auto* layout = new QVBoxLayout(&window);
        panel = new SliceCfgWgtDLP;
        layout->addWidget(panel);
        // Parented to the window, so the dialog is deleted with the Host.
        connectDlg = new ConnectDlg(&window);
        Singleton<ConnectMgr>::instance()->setConnectDlg(connectDlg);
        MainWndPtr::s_ptr = &window;
        window.move(40, 40);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        panel->adjustSize(); // as the slice dialog does when it shows
    }
    // Clears the global main-window pointer, so nothing that runs after this Host reaches the
    // destroyed window through it.
    ~Host() { MainWndPtr::s_ptr = nullptr; }

    // Fields are found by the text of their row label. The layer height row holds both a combo box
    // and a spin box, so heights() and customHeight() pass the same label and differ only in the
    // type they ask for.
    QComboBox* materials() const { return fieldOf<QComboBox>(panel, TextMgr::get_append_colon(TI_176_MATERIAL_TYPE)); }
    QComboBox* heights() const { return fieldOf<QComboBox>(panel, TextMgr::get_append_colon(TI_179_LAYER_HEIGHT)); }
    QDoubleSpinBox* customHeight() const
    {
        return fieldOf<QDoubleSpinBox>(panel, TextMgr::get_append_colon(TI_179_LAYER_HEIGHT));
    }
    // A field of a tab page, its page brought to the front first.
    QDoubleSpinBox* spin(TextId label) { return reveal(fieldOf<QDoubleSpinBox>(panel, TextMgr::get_append_colon(label))); }
    QComboBox* list(TextId label) { return reveal(fieldOf<QComboBox>(panel, TextMgr::get_append_colon(label))); }
    template <class T>
    T* reveal(T* field)
    {
        // Walks the tab pages and brings forward the one that holds the field, so that typing or
        // choosing reaches a visible widget. A null field skips the loop and comes back null
        // unchanged.
        for (int i = 0; field && i < tabs()->count(); ++i) {
            if (tabs()->widget(i)->isAncestorOf(field) && tabs()->currentIndex() != i)
                showTab(i);
        }
        return field;
    }
    // The check boxes and buttons are found by their visible text rather than by type, since the
    // panel holds several of each.
    QCheckBox* previewBox() const { return withText<QCheckBox>(panel, text(TI_174_PREVIEW)); }
    QCheckBox* printBox() const { return withText<QCheckBox>(panel, text(TI_175_PRINT_WHEN_SLICE_DONE)); }
    QPushButton* button(TextId id) const { return withText<QPushButton>(panel, text(id)); }
    // The panel is taken to hold a single tab widget: the options area that More Options shows and
    // hides.
    QTabWidget* tabs() const { return panel->findChild<QTabWidget*>(); }

    void click(TextId id) { QTest::mouseClick(button(id), Qt::LeftButton); }
    void openMore()
    {
        // The More Options button toggles, so it is clicked only while the tabs are hidden; a
        // click while they show would close them.
        if (!tabs()->isVisible())
            click(TI_132_MORE_OPTIONS);
        ASSERT_TRUE(tabs()->isVisible());
    }
    void showTab(int i)
    {
        openMore();
        QTabBar* bar = tabs()->tabBar();
        // Clicks the middle of the tab's rectangle in the bar, as a user would, instead of setting
        // the index directly. The assertion then proves that the click landed on the tab.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        ASSERT_EQ(tabs()->currentIndex(), i);
    }
    // Fills a fresh profile from the panel with the given support tip height. It then checks that
    // three values set beforehand come back unchanged, so a panel that overwrote fields it does
    // not own fails every test that reads a profile.
    engine::SliceProfile profile(float tip = 0.0f)
    {
        engine::SliceProfile p;
        // Values of the base file the panel must leave alone.
        p.config.fixOpenPoly.maxGapDist = 7.5f;
        p.config.raftName.enable = true;
        p.config.infill.zPrecision = 0.125f;
        panel->getProfile(p, tip);
        EXPECT_EQ(p.config.fixOpenPoly.maxGapDist, 7.5f);
        EXPECT_TRUE(p.config.raftName.enable);
        EXPECT_EQ(p.config.infill.zPrecision, 0.125f);
        return p;
    }

    // Declared before the pointers, so it is constructed first; panel and connectDlg are its
    // children and are deleted with it.
    QWidget window;
    SliceCfgWgtDLP* panel = nullptr;
    ConnectDlg* connectDlg = nullptr;
};

class SliceCfgWgtGl : public testing::Test {
protected:
    void SetUp() override
    {
        // The returned string is discarded, so only the call's effect on TextMgr matters; it runs
        // before any widget is made.
        TextMgr::text(TI_0_CELSIUS);
        com = Singleton<ComMgr>::instance();
        // The fast timing and the fake USB layer are handed to ComMgr before any panel or
        // connection uses it.
        com->setTiming(apptest::fastPrinterTiming());
        com->setUsbApi(usb);
    }
    void TearDown() override
    {
        // The Host goes first, so the panel and the connection dialog registered with ConnectMgr
        // are destroyed while the managers they use still exist.
        host.reset();
        Singleton<ConnectMgr>::resetInstance();
        Singleton<ComMgr>::resetInstance();
    }
    // The settings file as an edited one would be, before anything reads it.
    void writeSettings(const QString& content)
    {
        // Managers made so far read the old file (and may write it when they go).
        Singleton<UiStateMgr>::resetInstance();
        // ConfigMgr is reset as well, so the next instance reads the file written below.
        Singleton<ConfigMgr>::resetInstance();
        QDir().mkpath(apptest::testHome() + "/.Quendralix");
        QFile f(settingsPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The version line comes first and holds ConfigMgr's own kSettingsVersion. Opening with
        // WriteOnly truncates any earlier file.
        f.write(QByteArray("version=") + ConfigMgr::kSettingsVersion + "\n" + content.toUtf8());
    }
    // A user profile with these heights, base time 3 + index, written to its file.
    void writeProfile(DMachineId machine, const QString& name, const QVector<float>& heights)
    {
        // Entry i gets base time 3 + i. For heights {0.03, 0.05} that is 3.0 at 0.03 mm and 4.0 at
        // 0.05 mm, the values the material tests read back from the Base time field.
        DatDLPSln sln;
        sln.prefs.resize(heights.size());
        for (int i = 0; i < heights.size(); ++i) {
            SlicePrefDLP& p = sln.prefs[i];
            p.layerHeight = heights[i];
            p.baseTime = 3.0f + float(i);
            p.shellThickness = 1.5f;
        }
        // saveNewSln writes the profile file for this machine; if it fails, the test stops before
        // any panel is built.
        ASSERT_TRUE(CustomSlnMgrDLP::saveNewSln(machine, name, sln));
    }
    void start(DMachineId machine, bool load = true)
    {
        // The machine is set before the Host exists, so the panel is built for that machine from
        // the start.
        Singleton<UiStateMgr>::instance()->setMachineId(machine, nullptr);
        host = std::make_unique<Host>();
        // The spy is attached after the Host is built but before loadConfig. So changes counts
        // configChanged from the load onward, and nothing from building the panel.
        changes = std::make_unique<QSignalSpy>(host->panel, &SliceCfgWgtDLP::configChanged);
        if (load) {
            bool changed = false;
            // loadConfig reports through its out-parameter whether the shown state differs from
            // the stored one; the result is kept in loadChanged for the tests to check.
            host->panel->loadConfig(changed);
            loadChanged = changed;
        }
    }

    comtest::FakeUsb usb;
    ComMgr* com = nullptr;
    std::unique_ptr<Host> host;
    std::unique_ptr<QSignalSpy> changes;
    bool loadChanged = false;
};

TEST_F(SliceCfgWgtGl, ProfileCarriesThePanelValues)
{
    start(DM_SEMBROT);
    Host& h = *host;
    // A resin is picked first, so the rows start from its first height, 0.05 mm, which the first
    // shell row expects.
    choose(h.materials(), "Quorane Standard Grey");
    h.openMore();

    // Each row's action is applied on top of all earlier rows on the same panel, so order matters.
    // For example, the 0.1 mm height chosen in one row holds for the rows after it, until the
    // custom material is picked.
    struct Row {
        const char* what;
        std::function<void()> act;
        std::function<void(const zqslicer::slicer_config_t&)> check;
    };
    const Row rows[] = {
        {"fill 100 %", [&] { type(h.spin(TI_190_FILL_DENSITY), 100); },
         [](const auto& c) {
             // At 100 % the infill is switched off and the density is stored as 1.0. A lower
             // value, 95 % here, keeps infill on with density = percent / 100, which is 0.95.
             EXPECT_FALSE(c.infill.enable);
             EXPECT_FLOAT_EQ(c.infill.density, 1.0f);
         }},
        {"fill 95 %", [&] { type(h.spin(TI_190_FILL_DENSITY), 95); },
         [](const auto& c) {
             EXPECT_TRUE(c.infill.enable);
             EXPECT_FLOAT_EQ(c.infill.density, 0.95f);
         }},
        {"raft base mode", [&] { choose(h.list(TI_196_MODE), text(TI_197_BASE_MODE)); },
         [](const auto& c) {
             EXPECT_TRUE(c.raft.enable);
             EXPECT_FALSE(c.raft.bevelEdge);
             EXPECT_FLOAT_EQ(c.raft.thickness, 0.2f);
         }},
        {"raft thickness typed, then disabled",
         [&] {
             type(h.spin(TI_202_THICKNESS), 0.85);
             choose(h.list(TI_196_MODE), text(TI_228_DISABLE));
         },
         [](const auto& c) {
             EXPECT_FALSE(c.raft.enable);
             EXPECT_FALSE(c.raft.bevelEdge);
             // Disabling the raft keeps the typed 0.85 mm thickness in the profile; the next row
             // switches to Bevel edge and expects 0.5 instead.
             EXPECT_FLOAT_EQ(c.raft.thickness, 0.85f);
         }},
        {"bevel edge", [&] { choose(h.list(TI_196_MODE), text(TI_198_BEVEL_EDGE)); },
         [](const auto& c) {
             EXPECT_TRUE(c.raft.enable);
             EXPECT_TRUE(c.raft.bevelEdge);
             EXPECT_FLOAT_EQ(c.raft.thickness, 0.5f);
         }},
        {"projection of models", [&] { choose(h.list(TI_199_SHAPE), text(TI_201_PROJECTION_OF_MODELS)); },
         [](const auto& c) {
             EXPECT_FALSE(c.raft.squareOutline);
             // Each shape carries its own margin: 2 mm for projection of models and 5 mm for
             // rectangle.
             EXPECT_FLOAT_EQ(c.raft.margin, 2.0f);
         }},
        {"rectangle", [&] { choose(h.list(TI_199_SHAPE), text(TI_200_RECTANGLE)); },
         [](const auto& c) {
             EXPECT_TRUE(c.raft.squareOutline);
             EXPECT_FLOAT_EQ(c.raft.margin, 5.0f);
         }},
        {"shell 2 mm at 0.05 mm", [&] { type(h.spin(TI_191_SHELL_THICKNESS), 2.0); },
         [](const auto& c) {
             EXPECT_FLOAT_EQ(c.layerHeight, 0.05f);
             EXPECT_FLOAT_EQ(c.infill.shellThickness, 2.0f);
             // The solid layer counts are shell thickness over layer height: 2 / 0.05 = 40, for
             // both top and bottom.
             EXPECT_EQ(c.infill.topSolidCnt, 40);
             EXPECT_EQ(c.infill.bottomSolidCnt, 40);
         }},
        {"shell 2.5 mm at 0.1 mm",
         [&] {
             choose(h.heights(), "0.1mm");
             type(h.spin(TI_191_SHELL_THICKNESS), 2.5);
         },
         [](const auto& c) {
             EXPECT_FLOAT_EQ(c.layerHeight, 0.1f);
             // After the switch to 0.1 mm, 2.5 / 0.1 = 25.
             EXPECT_EQ(c.infill.topSolidCnt, 25);
             EXPECT_EQ(c.infill.bottomSolidCnt, 25);
         }},
        {"exposure, size and support values",
         [&] {
             type(h.spin(TI_181_BASE_TIME), 3.5);
             type(h.spin(TI_183_ATTACH_TIME), 42.5);
             type(h.spin(TI_182_ATTACH_LAYER), 6);
             type(h.spin(TI_184_GRADUAL_TIME_LAYERS), 9);
             type(h.spin(TI_186_X_ADJUST), 101.5);
             type(h.spin(TI_187_Y_ADJUST), 98.25);
             type(h.spin(TI_188_OUTLINE_COMPENSATION), -0.125);
             type(h.spin(TI_192_INFILL_THICKNESS), 1.5);
             choose(h.list(TI_193_HOLLOW_BASE), text(TI_268_YES));
             type(h.spin(TI_205_SPACE_BETWEEN_SUPPORT_AND), 0.35);
         },
         [](const auto& c) {
             // Each typed field lands in its own config member, and the hollow-base answer Yes
             // turns into hollowTouchPlat.
             EXPECT_FLOAT_EQ(c.printParam.baseTime, 3.5f);
             EXPECT_FLOAT_EQ(c.printParam.attachTime, 42.5f);
             EXPECT_EQ(c.printParam.attachLayer, 6);
             EXPECT_EQ(c.printParam.gradualTimeLayer, 9);
             EXPECT_FLOAT_EQ(c.printParam.adjustX, 101.5f);
             EXPECT_FLOAT_EQ(c.printParam.adjustY, 98.25f);
             EXPECT_FLOAT_EQ(c.outlineOfs, -0.125f);
             EXPECT_FLOAT_EQ(c.infill.infillThickness, 1.5f);
             EXPECT_TRUE(c.infill.hollowTouchPlat);
             EXPECT_FLOAT_EQ(c.supportSpace.space, 0.35f);
         }},
        // The custom material slices at its own height: the quotients that
        // fall just off a whole number are the ones that matter.
        {"custom 0.03 mm, shell 2 mm",
         [&] {
             choose(h.materials(), "[Custom Material]");
             type(h.customHeight(), 0.03);
             type(h.spin(TI_191_SHELL_THICKNESS), 2.0);
         },
         [](const auto& c) {
             EXPECT_FLOAT_EQ(c.layerHeight, 0.03f);
             // 2 / 0.03 ≈ 66.7 gives 67, and below 1 / 0.045 ≈ 22.2 gives 23, so a fractional
             // quotient is rounded up, not to the nearest whole number.
             EXPECT_EQ(c.infill.topSolidCnt, 67);
             EXPECT_EQ(c.infill.bottomSolidCnt, 67);
         }},
        {"custom 0.04 mm, shell 1.2 mm",
         [&] {
             type(h.customHeight(), 0.04);
             type(h.spin(TI_191_SHELL_THICKNESS), 1.2);
         },
         [](const auto& c) {
             EXPECT_FLOAT_EQ(c.layerHeight, 0.04f);
             EXPECT_EQ(c.infill.topSolidCnt, 30);
             // 1.2 / 0.04 is exactly 30 in decimal, and 30 is expected. A float quotient a hair
             // above 30 must therefore not be rounded up to 31; the same holds for 0.7 / 0.035 =
             // 20 in the next row.
             EXPECT_EQ(c.infill.bottomSolidCnt, 30);
         }},
        {"custom 0.035 mm, shell 0.7 mm",
         [&] {
             type(h.customHeight(), 0.035);
             type(h.spin(TI_191_SHELL_THICKNESS), 0.7);
         },
         [](const auto& c) { EXPECT_EQ(c.infill.topSolidCnt, 20); }},
        {"custom 0.045 mm, shell 1 mm (22.2 rounds up)",
         [&] {
             type(h.customHeight(), 0.045);
             type(h.spin(TI_191_SHELL_THICKNESS), 1.0);
         },
         [](const auto& c) { EXPECT_EQ(c.infill.topSolidCnt, 23); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        r.act();
        // In every row, the tip height passed to getProfile comes back as tipTopHeight, and
        // precision stays 0.02 whatever the row changed.
        const engine::SliceProfile p = h.profile(0.75f);
        EXPECT_FLOAT_EQ(p.config.precision, 0.02f);
        EXPECT_FLOAT_EQ(p.config.supportSpace.tipTopHeight, 0.75f);
        r.check(p.config);
    }
    // After the last row the custom material is still selected, and its name is what the profile
    // carries.
    EXPECT_EQ(h.profile().materialName, "[Custom Material]");
}

// The request's support tip height is the tallest tip of the supports in
// the scene; without a scene there are none.
TEST_F(SliceCfgWgtGl, ProfileTakesTheSupportTipOfTheScene)
{
    start(DM_SEMBROT);
    engine::SliceProfile bare;
    // 9 is set in advance, so reading back 0 proves that getProfile wrote the field rather than
    // leaving it.
    bare.config.supportSpace.tipTopHeight = 9;
    // With no tip argument the height comes from the scene, which has no supports yet.
    host->panel->getProfile(bare);
    EXPECT_EQ(bare.config.supportSpace.tipTopHeight, 0.0f);

    // A GL context is made before any graph manager exists, and the test stops with its error if
    // the context cannot be created.
    testkit::GlTestContext gl(320, 240);
    ASSERT_TRUE(gl.isValid()) << gl.error().toStdString();
    graph::GraphFactory factory;
    std::unique_ptr<graph::ProjectManager> project{factory.createProjectManager()};
    std::unique_ptr<graph::SceneManager> sceneMgr{factory.createSceneManager()};
    std::unique_ptr<graph::ModelManager> models{factory.createModelManager()};
    std::unique_ptr<graph::EditManager> edit{factory.createEditManager()};
    GraphMgr* mgr = Singleton<GraphMgr>::instance();
    project->clearProject();

    // A plate held up by supports with 0.7 mm tip balls.
    const QString path = QDir(apptest::testTemp()).filePath("plate.stl");
    // A 20 × 20 × 2 mm box standing on the plate, written as binary STL and loaded back as a
    // model.
    ASSERT_TRUE(testkit::writeBinaryStl(path.toStdString(), testkit::box({-10, -10, 0}, {10, 10, 2})));
    graph::ModelPtrs loaded;
    bool meshError = false;
    ASSERT_EQ(models->loadModel(loaded, meshError, path, nullptr, nullptr), 0);
    edit->addModel(loaded, graph::ET_SECOND, false);
    // Support render mode is set while the supports are prepared, generated and added; model mode
    // is restored afterwards.
    mgr->setRenderMode(graph::RENDER_SUPPORT);
    support::SupportParam param;
    param.type = support::ST_PILLAR;
    param.raiseHeight = 4;
    param.structure.tipSize = 0.5f;
    param.structure.tipBallSize = 0.7f;
    ASSERT_EQ(edit->prepareForSupport(param, nullptr, nullptr), 0);
    graph::SupportPtrs made;
    ASSERT_EQ(edit->generateSupport(made, loaded, param, nullptr, nullptr), 0);
    ASSERT_TRUE(edit->addSupport(made));
    mgr->setRenderMode(graph::RENDER_MODEL);

    engine::SliceProfile withSupports;
    host->panel->getProfile(withSupports);
    // The tip ball size 0.7 becomes the tip height, within float tolerance, and it equals exactly
    // what GraphMgr reports as the largest tip.
    EXPECT_NEAR(withSupports.config.supportSpace.tipTopHeight, 0.7f, 1e-4);
    EXPECT_EQ(withSupports.config.supportSpace.tipTopHeight, mgr->getSupportMaxTipSize());

    // The project is cleared, GraphMgr reset and the scene destroyed while gl still exists, since
    // locals are destroyed only when the function ends.
    project->clearProject();
    Singleton<GraphMgr>::resetInstance();
    sceneMgr->destroy();
}

TEST_F(SliceCfgWgtGl, MaterialSwitchKeepsAHeightItHasAndTheCustomHeightIsItsOwn)
{
    // The stored custom height 0.07 is one that no height list offers, so reading it back later
    // shows where the custom value comes from.
    writeSettings("[slice2]\ncustomHeight=0.07\n");
    writeProfile(DM_SEMBROT, "thin", {0.03f, 0.05f});
    start(DM_SEMBROT);
    Host& h = *host;

    // User profiles first, then the machine's resins.
    const QStringList items = itemsOf(h.materials());
    // User profiles are listed with " *" after their name.
    ASSERT_EQ(items.value(0), "thin *");
    EXPECT_EQ(items.value(1), "Quorane Standard Grey");
    EXPECT_EQ(items.last(), "[Custom Material]");
    EXPECT_EQ(items.size(), DataMgr::machine(DM_SEMBROT).solution.dlp.size() + 1);

    choose(h.materials(), "Quorane Standard Grey");
    // The grey resin offers two heights. 0.1 mm is chosen there and kept by the white resin, which
    // offers it too; White's base time at that height is 3.9.
    EXPECT_EQ(itemsOf(h.heights()), QStringList({"0.05mm", "0.1mm"}));
    choose(h.heights(), "0.1mm");
    choose(h.materials(), "Quorane Standard White");
    EXPECT_EQ(h.heights()->currentText(), "0.1mm");
    h.openMore();
    EXPECT_DOUBLE_EQ(h.spin(TI_181_BASE_TIME)->value(), 3.9); // White's own at 0.1 mm
    // Restore Defaults is enabled for a resin and Remove disabled; for a user profile it is the
    // other way round.
    EXPECT_TRUE(h.button(TI_128_RESTORE_DEFAULTS)->isEnabled());
    EXPECT_FALSE(h.button(TI_121_REMOVE)->isEnabled());

    choose(h.materials(), "thin *");
    EXPECT_EQ(itemsOf(h.heights()), QStringList({"0.03mm", "0.05mm"}));
    // thin has no 0.1 mm, so it opens on its first height with base time 3.0; at 0.05 mm,
    // writeProfile gave it 4.0.
    EXPECT_EQ(h.heights()->currentText(), "0.03mm"); // no 0.1 here: the first
    EXPECT_DOUBLE_EQ(h.spin(TI_181_BASE_TIME)->value(), 3.0);
    EXPECT_TRUE(h.button(TI_121_REMOVE)->isEnabled());
    EXPECT_FALSE(h.button(TI_128_RESTORE_DEFAULTS)->isEnabled());
    choose(h.heights(), "0.05mm");
    EXPECT_DOUBLE_EQ(h.spin(TI_181_BASE_TIME)->value(), 4.0);
    choose(h.materials(), "Quorane Standard Grey");
    // Back on the grey resin, 0.05 mm is kept because that resin offers it too.
    EXPECT_EQ(h.heights()->currentText(), "0.05mm");

    choose(h.materials(), "[Custom Material]");
    // The custom material swaps the height list for the spin box, which shows the stored 0.07.
    EXPECT_TRUE(h.heights()->isHidden());
    EXPECT_FALSE(h.customHeight()->isHidden());
    EXPECT_DOUBLE_EQ(h.customHeight()->value(), 0.07);
    apptest::saveScreen(h.panel, "custom-material");
    type(h.customHeight(), 0.045);
    EXPECT_FLOAT_EQ(h.profile().config.layerHeight, 0.045f);
    // Saving with the custom material selected stores the typed height and -2 as the material.
    h.panel->saveConfig();
    EXPECT_DOUBLE_EQ(setting("slice2/customHeight").toDouble(), 0.045);
    EXPECT_EQ(setting("slice2/material").toInt(), -2);

    // Another material, saved, leaves the custom height alone.
    choose(h.materials(), "Quorane Standard Grey");
    EXPECT_FALSE(h.heights()->isHidden());
    EXPECT_TRUE(h.customHeight()->isHidden());
    choose(h.heights(), "0.1mm");
    h.panel->saveConfig();
    EXPECT_DOUBLE_EQ(setting("slice2/customHeight").toDouble(), 0.045);
    // The grey resin is stored as 1000 together with its name. Solution 1 is the index of 0.1 mm
    // in its list {0.05 mm, 0.1 mm}.
    EXPECT_EQ(setting("slice2/material").toInt(), 1000);
    EXPECT_EQ(setting("slice2/materialName").toString(), "Quorane Standard Grey");
    EXPECT_EQ(setting("slice2/solution").toInt(), 1);

    // Back to the custom material: the stored height, not the list's.
    choose(h.materials(), "[Custom Material]");
    EXPECT_DOUBLE_EQ(h.customHeight()->value(), 0.045);
}

TEST_F(SliceCfgWgtGl, PrintAfterSliceFollowsTheMachineAndAPrinter)
{
    writeSettings("[slice2]\nprintAfterSlice=true\npreviewAfterSlice=false\n");
    start(DM_VANDREL);
    EXPECT_TRUE(host->printBox()->isHidden());
    // The first Host is destroyed before the next one is made. Otherwise the new Host would be
    // built, and would register its dialog, while the old one still existed.
    host.reset();

    start(DM_SEMBROT);
    Host& h = *host;
    EXPECT_FALSE(h.printBox()->isHidden());
    // Stored, but no printer: shown unticked, and the panel says it differs.
    EXPECT_TRUE(loadChanged);
    EXPECT_FALSE(h.printBox()->isChecked());
    EXPECT_FALSE(h.previewBox()->isChecked());
    // Both flags start true, so getAction must set them: preview false comes from the stored
    // setting, and print false from the missing printer.
    bool preview = true, print = true;
    h.panel->getAction(preview, print);
    EXPECT_FALSE(preview);
    EXPECT_FALSE(print);

    // Ticking it asks for a printer; closing the dialog unticks it again.
    changes->clear();
    // The answer is queued before the click, because the connection dialog is modal and the click
    // returns only once the dialog has closed.
    auto seen = answerModal(pressKey(Qt::Key_Escape));
    // Clicks at a point 8 pixels in from the box's left edge, at half its height.
    QTest::mouseClick(h.printBox(), Qt::LeftButton, {}, QPoint(8, h.printBox()->height() / 2));
    ASSERT_TRUE(seen->answered);
    EXPECT_EQ(seen->title, text(TI_9_CONNECT_MACHINE));
    EXPECT_FALSE(h.printBox()->isChecked());
    // A refused tick emits no configChanged.
    EXPECT_EQ(changes->count(), 0);

    // With a printer connected it stays ticked, and the change is reported.
    comtest::PrinterSimulator sim;
    ASSERT_TRUE(sim.start());
    QSignalSpy connected(com, &ComMgr::connectChanged);
    ASSERT_TRUE(com->connect("127.0.0.1", sim.port()));
    ASSERT_TRUE(waitFor([&] { return com->isConnect(); }));
    QTest::mouseClick(h.printBox(), Qt::LeftButton, {}, QPoint(8, h.printBox()->height() / 2));
    EXPECT_TRUE(h.printBox()->isChecked());
    EXPECT_EQ(changes->count(), 1);
    // No queued answer was used, so no dialog opened this time.
    EXPECT_EQ(apptest::pendingModalAnswers(), 0);
    h.panel->getAction(preview, print);
    EXPECT_TRUE(print);

    // Now the stored choice loads ticked and unchanged.
    h.panel->saveConfig();
    EXPECT_TRUE(setting("slice2/printAfterSlice").toBool());
    bool changed = true;
    h.panel->loadConfig(changed);
    // With the printer still connected, the reload finds the box matching the stored value and
    // reports no change.
    EXPECT_FALSE(changed);
    EXPECT_TRUE(h.printBox()->isChecked());

    // A machine without any connection kind hides it again.
    Singleton<UiStateMgr>::instance()->setMachineId(DM_VANDREL, nullptr);
    EXPECT_TRUE(h.printBox()->isHidden());
    Singleton<UiStateMgr>::instance()->setMachineId(DM_SEMBROT, nullptr);
    EXPECT_FALSE(h.printBox()->isHidden());
    // The managers are reset here, while sim is still alive, so the connection ends before the
    // simulator is destroyed at the end of the test. com is cleared because the instance it
    // pointed to is gone.
    Singleton<ConnectMgr>::resetInstance();
    Singleton<ComMgr>::resetInstance();
    com = nullptr;
}

TEST_F(SliceCfgWgtGl, SaveAsNewWritesAProfileAndRemoveDeletesIt)
{
    start(DM_SEMBROT);
    Host& h = *host;
    QSignalSpy resized(h.panel, &SliceCfgWgtDLP::setNeedResize);
    choose(h.materials(), "Quorane Standard Grey");
    choose(h.heights(), "0.1mm");
    h.openMore();
    type(h.spin(TI_181_BASE_TIME), 4.2);
    // The grey resin's stored values at index 0 (0.05 mm), read before saving; the new profile's
    // first entry must equal them.
    const SlicePrefDLP stored05 = ConfigMgr::solutionDLP(DM_SEMBROT, 1000, 0);

    auto seen = answerModal(typeName("mine"));
    h.click(TI_120_SAVE_AS_NEW);
    ASSERT_TRUE(seen->answered);
    EXPECT_EQ(seen->title, text(TI_21_SAVE_NEW_MATERIAL));
    EXPECT_TRUE(seen->labels.contains(TextMgr::get_append_colon(TI_178_ENTER_A_NAME_FOR)));
    // The name dialog is at least 280 pixels wide.
    EXPECT_GE(seen->size.width(), 280);
    EXPECT_EQ(h.materials()->currentText(), "mine *");
    EXPECT_EQ(h.heights()->currentText(), "0.1mm");
    EXPECT_TRUE(h.button(TI_121_REMOVE)->isEnabled());
    // Adding the profile asks the host dialog to resize exactly once.
    EXPECT_EQ(resized.count(), 1);

    // The file holds the whole list: the current height with the typed value.
    const QString path = CustomSlnMgrDLP::getSlnFileName(DM_SEMBROT, "mine");
    EXPECT_TRUE(path.endsWith(".profile_dlp"));
    ASSERT_TRUE(QFile::exists(path));
    {
        CustomSlnMgrDLP reader;
        DMachineId machine = DM_NONE;
        QString name;
        QVector<SlicePrefDLP> list;
        reader.loadSlnSetting(path, machine, name, list);
        EXPECT_EQ(machine, DM_SEMBROT);
        EXPECT_EQ(name, "mine");
        ASSERT_EQ(list.size(), 2);
        // The untouched height is copied as stored; only the current height carries the typed 4.2.
        EXPECT_EQ(list[0].toString(), stored05.toString());
        EXPECT_FLOAT_EQ(list[1].layerHeight, 0.1f);
        EXPECT_FLOAT_EQ(list[1].baseTime, 4.2f);
    }
    // The resin's own values are untouched.
    EXPECT_FLOAT_EQ(ConfigMgr::solutionDLP(DM_SEMBROT, 1000, 1).baseTime, 3.8f);

    // Names taken by a profile or a resin, and one whose file another profile
    // already has, are refused with nothing added.
    auto saveAs = [&](const QString& name) {
        // Each refused save uses two queued answers: the name first, then OK on the warning that
        // follows.
        auto s = answerModal(typeName(name));
        auto warning = answerModal(clickButton(text(TI_126_OK)));
        h.click(TI_120_SAVE_AS_NEW);
        EXPECT_TRUE(s->answered);
        return warning;
    };
    {
        // "a/" is accepted and listed as "a/ *"; the later refusal of "a47" rests on the file this
        // profile now has.
        auto first = answerModal(typeName("a/"));
        h.click(TI_120_SAVE_AS_NEW);
        ASSERT_TRUE(first->answered);
        EXPECT_EQ(h.materials()->currentText(), "a/ *");
    }
    // The count and the file list are taken after "a/" was added, so each refused name must leave
    // both exactly as they are.
    const int count = h.materials()->count();
    const QStringList files = QDir(Singleton<PathMgr>::instance()->m_sliceProfileDir).entryList(QDir::Files);
    for (const QString name : {"mine", "Quorane Standard Grey", "a47"}) {
        SCOPED_TRACE(name.toStdString());
        auto warning = saveAs(name);
        ASSERT_TRUE(warning->answered);
        EXPECT_TRUE(warning->labels.contains(text(TI_335_A_MATERIAL_WITH_THIS)));
        EXPECT_EQ(h.materials()->count(), count);
        EXPECT_FALSE(CustomSlnMgrDLP::slnMap(DM_SEMBROT).contains("a47"));
        EXPECT_EQ(QDir(Singleton<PathMgr>::instance()->m_sliceProfileDir).entryList(QDir::Files), files);
    }
    // Drops any queued answer that no dialog used, so it cannot answer a later dialog.
    apptest::clearModalAnswers();

    // Remove asks first; "No" keeps the file, "Yes" deletes it.
    choose(h.materials(), "mine *");
    auto no = answerModal(clickButton(text(TI_269_NO)));
    h.click(TI_121_REMOVE);
    ASSERT_TRUE(no->answered);
    // The question names the profile through the %1 argument of its text.
    EXPECT_TRUE(no->labels.contains(text(TI_321_ARE_YOU_SURE_TO).arg("mine")));
    EXPECT_TRUE(QFile::exists(path));
    auto yes = answerModal(clickButton(text(TI_268_YES)));
    h.click(TI_121_REMOVE);
    ASSERT_TRUE(yes->answered);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(itemsOf(h.materials()).contains("mine *"));
    EXPECT_EQ(h.materials()->currentText(), "Quorane Standard Grey"); // the stored choice
    EXPECT_FALSE(h.button(TI_121_REMOVE)->isEnabled());
}

TEST_F(SliceCfgWgtGl, RestoreDefaultsShowsTheBuiltInValuesWithoutStoringThem)
{
    start(DM_SEMBROT);
    Host& h = *host;
    choose(h.materials(), "Quorane Standard Grey");
    choose(h.heights(), "0.05mm");
    h.openMore();
    type(h.spin(TI_181_BASE_TIME), 5.5);
    type(h.spin(TI_203_MARGIN), 7.5);
    // Saving stores the edited values under the key for this material and height, so the stored
    // entry differs from the built-in one.
    h.panel->saveConfig();
    const QString key = "solution/DLP2_1000_0";
    const QString saved = setting(key).toString();
    EXPECT_TRUE(saved.contains("5.5")) << saved.toStdString();

    const SlicePrefDLP builtIn = DataMgr::solutionDLP(DM_SEMBROT, 1000).at(0);
    h.click(TI_128_RESTORE_DEFAULTS);
    // Restore fills the fields with DataMgr's built-in values but leaves the stored entry as it
    // was until the next saveConfig.
    EXPECT_NEAR(h.spin(TI_181_BASE_TIME)->value(), double(builtIn.baseTime), 1e-6);
    EXPECT_NEAR(h.spin(TI_203_MARGIN)->value(), double(builtIn.raftMargin), 1e-6);
    EXPECT_EQ(setting(key).toString(), saved);
    h.panel->saveConfig();
    SlicePrefDLP now;
    ASSERT_TRUE(now.fromString(setting(key).toString()));
    // After saving, the stored entry parses back and matches the built-in values in every field
    // that toString writes.
    EXPECT_EQ(now.toString(), builtIn.toString());

    // The custom material gets the built-in height back as well.
    choose(h.materials(), "[Custom Material]");
    type(h.customHeight(), 0.12);
    h.click(TI_128_RESTORE_DEFAULTS);
    // For the custom material, Restore also resets the height spin box, to the first built-in
    // height listed under -2.
    EXPECT_NEAR(h.customHeight()->value(), double(DataMgr::solutionDLP(DM_SEMBROT, -2).at(0).layerHeight), 1e-6);
}

TEST_F(SliceCfgWgtGl, StoredHeightOutsideTheListOpensOnTheFirst)
{
    writeProfile(DM_SEMBROT, "thin", {0.03f, 0.05f});
    struct Case {
        const char* settings;
        const char* material;
        float height;
        float baseTime;
    };
    // Solutions 99 and -4 are outside every list, and "gone" names no profile. Each case must open
    // on height index 0, with the material being the stored resin or the first item.
    const Case cases[] = {
        {"[slice2]\nmaterial=-1\nmaterialName=thin\nsolution=99\n", "thin *", 0.03f, 3.0f},
        {"[slice2]\nmaterial=-1\nmaterialName=thin\nsolution=-4\n", "thin *", 0.03f, 3.0f},
        {"[slice2]\nmaterial=1000\nmaterialName=Quorane Standard Grey\nsolution=99\n", "Quorane Standard Grey",
         0.05f, 2.7f},
        // A stored profile that is gone: the first item, at its first height.
        {"[slice2]\nmaterial=-1\nmaterialName=gone\nsolution=5\n", "thin *", 0.03f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // The previous panel is destroyed before writeSettings resets the managers it uses.
        host.reset();
        writeSettings(c.settings);
        start(DM_SEMBROT);
        EXPECT_EQ(host->materials()->currentText(), c.material);
        EXPECT_EQ(host->heights()->currentIndex(), 0);
        const engine::SliceProfile p = host->profile();
        // thin's first height is 0.03 mm, with base time 3.0 from writeProfile; the grey resin's
        // first is 0.05 mm, with 2.7.
        EXPECT_FLOAT_EQ(p.config.layerHeight, c.height);
        EXPECT_FLOAT_EQ(p.config.printParam.baseTime, c.baseTime);
    }
}

TEST_F(SliceCfgWgtGl, MoreOptionsShowsTheFiveTabsWithTheirRanges)
{
    start(DM_SEMBROT);
    Host& h = *host;
    QSignalSpy toggled(h.panel, &SliceCfgWgtDLP::moreToggled);
    EXPECT_TRUE(h.tabs()->isHidden());
    EXPECT_TRUE(h.button(TI_128_RESTORE_DEFAULTS)->isHidden());
    apptest::saveScreen(&h.window, "closed");
    // The size hint with the tabs closed, so the check below can show that opening them makes the
    // panel ask for more height.
    const int closedHeight = h.panel->sizeHint().height();

    h.click(TI_132_MORE_OPTIONS);
    // Each More Options click emits moreToggled once.
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_FALSE(h.button(TI_128_RESTORE_DEFAULTS)->isHidden());
    EXPECT_GT(h.panel->sizeHint().height(), closedHeight);
    const QStringList tabNames = {text(TI_180_EXPOSURE_TIME), text(TI_195_RAFT), text(TI_185_SIZE_ADJUST),
                                  text(TI_189_INFILL), text(TI_204_OTHERS)};
    ASSERT_EQ(h.tabs()->count(), tabNames.size());
    for (int i = 0; i < tabNames.size(); ++i) {
        EXPECT_EQ(h.tabs()->tabText(i), tabNames[i]);
        h.showTab(i);
        // The window is fitted to the panel and given 20 ms to repaint before each screenshot.
        h.window.adjustSize();
        QTest::qWait(20);
        apptest::saveScreen(&h.window, QString("tab-%1").arg(i));
    }

    struct Range {
        TextId label;
        double min, max, step;
        int decimals;
        const char* suffix;
    };
    // Each row gives the minimum, maximum, single step, decimals and suffix of the field with that
    // label.
    const Range ranges[] = {
        {TI_181_BASE_TIME, 0.1, 60, 1, 1, "s"},
        {TI_183_ATTACH_TIME, 0.1, 300, 1, 1, "s"},
        {TI_182_ATTACH_LAYER, 1, 10, 1, 0, ""},
        {TI_184_GRADUAL_TIME_LAYERS, 1, 15, 1, 0, ""},
        {TI_202_THICKNESS, 0.2, 2, 0.05, 2, "mm"},
        {TI_203_MARGIN, 0, 15, 0.1, 1, "mm"},
        {TI_186_X_ADJUST, 50, 150, 0.1, 2, "%"},
        {TI_187_Y_ADJUST, 50, 150, 0.1, 2, "%"},
        {TI_188_OUTLINE_COMPENSATION, -1, 1, 0.01, 3, "mm"},
        {TI_190_FILL_DENSITY, 0, 100, 5, 0, "%"},
        {TI_191_SHELL_THICKNESS, 0.2, 10, 0.5, 1, "mm"},
        {TI_192_INFILL_THICKNESS, 0.1, 5, 0.5, 1, "mm"},
        {TI_205_SPACE_BETWEEN_SUPPORT_AND, 0, 0.5, 0.05, 2, "mm"},
    };
    for (const Range& r : ranges) {
        // spin() brings the field's tab forward, so the loop moves between the pages as it goes.
        QDoubleSpinBox* box = h.spin(r.label);
        ASSERT_NE(box, nullptr);
        SCOPED_TRACE(text(r.label).toStdString());
        EXPECT_DOUBLE_EQ(box->minimum(), r.min);
        EXPECT_DOUBLE_EQ(box->maximum(), r.max);
        EXPECT_DOUBLE_EQ(box->singleStep(), r.step);
        EXPECT_EQ(box->decimals(), r.decimals);
        EXPECT_EQ(box->suffix(), r.suffix);
    }
    EXPECT_EQ(itemsOf(h.list(TI_196_MODE)),
              QStringList({text(TI_197_BASE_MODE), text(TI_198_BEVEL_EDGE), text(TI_228_DISABLE)}));
    EXPECT_EQ(itemsOf(h.list(TI_199_SHAPE)), QStringList({text(TI_200_RECTANGLE), text(TI_201_PROJECTION_OF_MODELS)}));
    EXPECT_EQ(itemsOf(h.list(TI_193_HOLLOW_BASE)), QStringList({text(TI_268_YES), text(TI_269_NO)}));

    // The row labels share one width, the field labels another.
    QList<int> rowLabels, fieldLabels;
    // Labels are matched by their text with a colon appended, as the panel shows them.
    for (QLabel* l : h.panel->findChildren<QLabel*>()) {
        for (TextId id : {TI_173_I_WANT_TO, TI_176_MATERIAL_TYPE, TI_177_OPERATION, TI_179_LAYER_HEIGHT})
            if (l->text() == TextMgr::get_append_colon(id))
                rowLabels << l->width();
        for (TextId id : {TI_181_BASE_TIME, TI_196_MODE, TI_186_X_ADJUST, TI_193_HOLLOW_BASE})
            if (l->text() == TextMgr::get_append_colon(id))
                fieldLabels << l->width();
    }
    ASSERT_EQ(rowLabels.size(), 4);
    ASSERT_EQ(fieldLabels.size(), 4);
    // Each group's width appears four times, so all four labels in the group are equally wide.
    EXPECT_EQ(rowLabels.count(rowLabels[0]), 4);
    EXPECT_EQ(fieldLabels.count(fieldLabels[0]), 4);

    // The second click hides the tabs and Restore Defaults again.
    h.click(TI_132_MORE_OPTIONS);
    EXPECT_EQ(toggled.count(), 2);
    EXPECT_TRUE(h.tabs()->isHidden());
    EXPECT_TRUE(h.button(TI_128_RESTORE_DEFAULTS)->isHidden());
}

TEST_F(SliceCfgWgtGl, MachineChangeReloadsItsOwnChoice)
{
    // Two records, [slice2] and [slice1]; the checks below show DM_SEMBROT opening on the first
    // and DM_VANDREL on the second.
    writeSettings("[slice2]\npreviewAfterSlice=false\nmaterial=1001\nmaterialName=Quorane Standard White\n"
                  "solution=1\n[slice1]\npreviewAfterSlice=false\nmaterial=1008\n"
                  "materialName=Quorane Washable White\nsolution=0\n");
    start(DM_SEMBROT);
    Host& h = *host;
    EXPECT_EQ(h.materials()->currentText(), "Quorane Standard White");
    EXPECT_EQ(h.heights()->currentText(), "0.1mm");

    // The other machine's record, its resins only; the boxes keep their states.
    Singleton<UiStateMgr>::instance()->setMachineId(DM_VANDREL, nullptr);
    bool changed = true;
    // reLoadConfig reads the new machine's record. changed goes in true and comes back false,
    // because the stored state matches what the panel shows.
    h.panel->reLoadConfig(changed);
    EXPECT_FALSE(changed);
    EXPECT_EQ(h.materials()->currentText(), "Quorane Washable White");
    EXPECT_EQ(h.materials()->count(), DataMgr::machine(DM_VANDREL).solution.dlp.size());
    // The lists are rebuilt for this machine alone: its only height is 0.05 mm, with base time
    // 4.0.
    EXPECT_EQ(itemsOf(h.heights()), QStringList({"0.05mm"}));
    EXPECT_DOUBLE_EQ(h.spin(TI_181_BASE_TIME)->value(), 4.0);
    EXPECT_TRUE(h.printBox()->isHidden());

    // A machine whose stored "Preview" differs from the box reports the change.
    Singleton<UiStateMgr>::instance()->setMachineId(DM_SEMBROT_89, nullptr);
    h.panel->reLoadConfig(changed);
    // The file holds no record for DM_SEMBROT_89. The panel opens on the grey resin and reports a
    // change, while the preview box stays unticked.
    EXPECT_TRUE(changed);
    EXPECT_FALSE(h.previewBox()->isChecked());
    EXPECT_EQ(h.materials()->currentText(), "Quorane Standard Grey");
}

TEST_F(SliceCfgWgtGl, FontClassSetsTheWidths)
{
    start(DM_SEMBROT);
    struct Case {
        FontSize size;
        int material, min, max;
    };
    // For each font class the material box and the panel's limits scale together: middle is 1.5
    // times small, large is twice small, and the panel's maximum is twice its minimum.
    for (const Case& c : {Case{FS_SMALL, 160, 300, 600}, Case{FS_MIDDLE, 240, 450, 900}, Case{FS_LARGE, 320, 600, 1200}}) {
        // Setting the font size through UiStateMgr is enough: no reload is called before the
        // widths are read.
        Singleton<UiStateMgr>::instance()->setFontSize(c.size, nullptr);
        EXPECT_EQ(host->materials()->minimumWidth(), c.material);
        EXPECT_EQ(host->panel->minimumWidth(), c.min);
        EXPECT_EQ(host->panel->maximumWidth(), c.max);
    }
}

} // namespace

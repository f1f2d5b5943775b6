// The multi-level tools over the real scene facade: the layer window's
// buttons and the brackets options with the scene's preview platform, the
// mode set through the interface state as the overlay column sets it.
#define QTEST_QPA_MOUSE_HANDLING

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <thread>

#include "AppTestModal.h"
#include "BracketOptDlg.h"
#include "ConfigMgr.h"
#include "DialogDriveKit.h"
#include "GraphMgrTestKit.h"
#include "PathMgr.h"
#include "StackLayerDlg.h"
#include "TextMgr.h"
#include "UiStateMgr.h"
#include "WindowTestKit.h"

namespace {

using namespace facadetest;
using apptest::answerModal;
using apptest::clickButton;
using dlgdrive::MainStandIn;

QString configPath()
{
    return Singleton<PathMgr>::instance()->m_userDir + "/config";
}

QByteArray configBytes()
{
    QFile file(configPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class BracketToolsGl : public FacadeGl {
protected:
    void SetUp() override
    {
        FacadeGl::SetUp();
        // The library's scene lives as long as the process: a fresh start
        // has no preview platform.
        scene()->setPreviewScaffoldPlane(nullptr);
        ui = Singleton<UiStateMgr>::instance();
    }

    bool load(const QString& path)
    {
        int result = -1;
        std::thread worker([&] { result = mgr->loadModel(path, nullptr, nullptr); });
        worker.join();
        wintest::settle();
        return result == 0;
    }

    // The preview platform, when the scene has one.
    bool preview(graph::ScaffoldPlaneParam& out)
    {
        graph::ScaffoldPlaneParam probe;
        probe.thickness = -7;
        mgr->getPreviewScaffoldPlaneParam(probe);
        if (probe.thickness == -7)
            return false;
        out = probe;
        return true;
    }

    // A column put on the top level where the Add tool clicks.
    bool addColumn(float x, float y)
    {
        const QPoint p = at(Vector3(x, y, scene()->topScaffoldHeight()));
        graph::ScaffoldSupportParam column;
        column.height = float(Singleton<ConfigMgr>::instance()->m_bracket.platformHeight);
        return mgr->addBracketSupport(p.x(), p.y(), column, false) && mgr->isCurrentScaffoldReady();
    }

    int openDialog(BracketOptDlg& dlg, const apptest::ModalAction& answer)
    {
        auto seen = answerModal(answer);
        const int result = dlg.exec();
        EXPECT_TRUE(seen->answered);
        EXPECT_TRUE(gl->makeCurrent());
        return result;
    }

    // The enabled buttons, as "add delete copy" with "-" for a disabled one.
    static QString buttonsOf(StackLayerDlg& dlg)
    {
        QStringList out;
        for (const char* name : {"addLayerBtn", "deleteLayerBtn", "copyLayerBtn"}) {
            auto* b = dlg.findChild<QPushButton*>(name);
            out << (b && b->isEnabled() ? QString(name).remove("LayerBtn") : "-");
        }
        return out.join(" ");
    }
    static void click(StackLayerDlg& dlg, const char* name)
    {
        QTest::mouseClick(dlg.findChild<QPushButton*>(name), Qt::LeftButton);
        wintest::settle();
    }

    UiStateMgr* ui = nullptr;
};

} // namespace

// The buttons follow the scene from the first showing: an empty scene
// disables Add and Copy; one level disables Delete; a top level without a
// column or without a model disables Add and Copy. Add, Copy and Delete
// change the level count by one each.
TEST_F(BracketToolsGl, LayerButtonsFollowTheScene)
{
    // Both built at start, as the overlay column builds them; entering the
    // mode makes the preview platform that copies are shaped by.
    BracketOptDlg options;
    StackLayerDlg dlg;
    ui->setUiMode(UM_BRACKET, nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(buttonsOf(dlg), "- - -") << "an empty scene, from the first showing";
    apptest::saveScreen(&dlg, "empty");

    ASSERT_TRUE(load(boxFile("box")));
    EXPECT_EQ(mgr->getBracketLayerCount(), 1);
    EXPECT_EQ(buttonsOf(dlg), "- - -") << "no column on the top level";
    ASSERT_TRUE(addColumn(40, 0));
    EXPECT_EQ(buttonsOf(dlg), "add - copy");

    click(dlg, "addLayerBtn");
    EXPECT_EQ(mgr->getBracketLayerCount(), 2);
    EXPECT_EQ(buttonsOf(dlg), "- delete -") << "the new level holds nothing yet";
    ASSERT_TRUE(load(boxFile("upper")));
    ASSERT_TRUE(addColumn(40, 0));
    EXPECT_EQ(buttonsOf(dlg), "add delete copy");
    apptest::saveScreen(&dlg, "two-levels");

    click(dlg, "copyLayerBtn");
    EXPECT_EQ(mgr->getBracketLayerCount(), 3);
    EXPECT_EQ(buttonsOf(dlg), "add delete copy") << "the copy has the column and the model";
    click(dlg, "deleteLayerBtn");
    EXPECT_EQ(mgr->getBracketLayerCount(), 2);
    mgr->undoEdit();
    EXPECT_EQ(mgr->getBracketLayerCount(), 3);
    EXPECT_EQ(buttonsOf(dlg), "add delete copy") << "after an undo";
}

// Placed at the main window's upper right when first shown only; the
// minimum width follows the font size class.
TEST_F(BracketToolsGl, LayerWindowIsPlacedOnItsFirstShowingOnly)
{
    MainStandIn main;
    ASSERT_TRUE(main.exposed);
    const struct {
        FontSize size;
        QPoint anchor;
        int minWidth;
    } cases[] = {{FS_SMALL, {41, 64}, 300}, {FS_MIDDLE, {61, 96}, 450}, {FS_LARGE, {81, 128}, 600}};
    for (const auto& c : cases) {
        ui->setFontSize(c.size, nullptr);
        StackLayerDlg dlg(&main.window);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        EXPECT_GE(dlg.width(), c.minWidth) << int(c.size);
        const QPoint anchor = main.window.mapToGlobal(QPoint(main.window.width() - c.anchor.x(), c.anchor.y()));
        EXPECT_EQ(dlg.pos(), QPoint(anchor.x() - dlg.width(), anchor.y())) << int(c.size);
        dlg.move(dlg.pos() + QPoint(-100, 50));
        const QPoint left = dlg.pos();
        dlg.hide();
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        EXPECT_EQ(dlg.pos(), left) << "kept where the user left it";
    }
}

// A start in the model mode leaves the scene without a preview platform,
// also once the options dialog exists; entering the multi-level mode makes
// it from the stored values.
TEST_F(BracketToolsGl, PreviewPlatformWaitsForTheMultiLevelMode)
{
    graph::ScaffoldPlaneParam held;
    BracketOptDlg dlg;
    EXPECT_FALSE(preview(held)) << "built in the model mode";
    const int levels = mgr->getBracketLayerCount();
    ui->setUiMode(UM_BRACKET, nullptr);
    ASSERT_TRUE(preview(held));
    const CfgBracket& stored = Singleton<ConfigMgr>::instance()->m_bracket;
    EXPECT_FLOAT_EQ(held.height, float(stored.platformHeight));
    EXPECT_FLOAT_EQ(held.thickness, float(stored.platformThickness));
    EXPECT_EQ(held.kind, stored.platformShape == 1 ? 2 : 0);
    EXPECT_EQ(mgr->getBracketLayerCount(), levels) << "a preview is no level";
}

// Without a preview platform the dialog shows the stored height, and OK
// keeps it (and makes the preview platform); the shape chosen decides the
// platform's kind.
TEST_F(BracketToolsGl, OkKeepsTheStoredHeightAndSetsThePlatformKind)
{
    BracketOptDlg dlg;
    graph::ScaffoldPlaneParam held;
    ASSERT_FALSE(preview(held));
    double shown = 0;
    EXPECT_EQ(openDialog(dlg,
                         [&](QWidget* d) {
                             shown = dlgdrive::spin(d, "heightSpin")->value();
                             apptest::saveScreen(d, "platform");
                             dlgdrive::clickTab(d, 1);
                             apptest::saveScreen(d, "post");
                             clickButton(TextMgr::text(TI_126_OK))(d);
                         }),
              QDialog::Accepted);
    EXPECT_DOUBLE_EQ(shown, 48);
    QSettings file(configPath(), QSettings::IniFormat);
    EXPECT_DOUBLE_EQ(file.value("bracket/platformHeight").toDouble(), 48);
    ASSERT_TRUE(preview(held));
    EXPECT_FLOAT_EQ(held.height, 48);
    EXPECT_EQ(held.kind, 2) << "hexagon hollow by default";

    const struct {
        const char* entry;
        int shape, kind;
    } cases[] = {{"Solid", 0, 0}, {"Hexgon Hollow", 1, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(openDialog(dlg,
                             [&](QWidget* d) {
                                 auto* box = d->findChild<QComboBox*>("shapeBox");
                                 box->setFocus();
                                 const int row = box->findText(c.entry);
                                 while (box->currentIndex() != row && box->currentIndex() >= 0)
                                     QTest::keyClick(box, box->currentIndex() < row ? Qt::Key_Down : Qt::Key_Up);
                                 clickButton(TextMgr::text(TI_126_OK))(d);
                             }),
                  QDialog::Accepted);
        ASSERT_TRUE(preview(held));
        EXPECT_EQ(held.kind, c.kind) << c.entry;
        QSettings again(configPath(), QSettings::IniFormat);
        EXPECT_EQ(again.value("bracket/platformShape").toInt(), c.shape) << c.entry;
    }
}

// The height changed in the scene shows at the next opening; "Restore
// Defaults" then Cancel leaves the settings file and the platform as they were.
TEST_F(BracketToolsGl, RestoreDefaultsThenCancelChangesNothing)
{
    BracketOptDlg dlg;
    ui->setUiMode(UM_BRACKET, nullptr);
    graph::ScaffoldPlaneParam held;
    ASSERT_TRUE(preview(held));
    held.height = 30;
    held.kind = 0;
    ASSERT_TRUE(mgr->updatePreviewBracketPlatform(held));
    CfgBracket& stored = Singleton<ConfigMgr>::instance()->m_bracket;
    stored.postDiameter = 7.5;
    ConfigMgr::syncBracket();
    const QByteArray before = configBytes();

    double shownHeight = 0, restoredPost = 0;
    EXPECT_EQ(openDialog(dlg,
                         [&](QWidget* d) {
                             shownHeight = dlgdrive::spin(d, "heightSpin")->value();
                             QTest::mouseClick(d->findChild<QPushButton*>("restoreDefaultsBtn"), Qt::LeftButton);
                             restoredPost = dlgdrive::spin(d, "postSpin")->value();
                             clickButton(TextMgr::text(TI_123_CANCEL))(d);
                         }),
              QDialog::Rejected);
    EXPECT_DOUBLE_EQ(shownHeight, 30);
    EXPECT_DOUBLE_EQ(restoredPost, 3);
    EXPECT_EQ(configBytes(), before);
    ASSERT_TRUE(preview(held));
    EXPECT_FLOAT_EQ(held.height, 30);
    EXPECT_EQ(held.kind, 0);
}

// The drain-hole menu, the hole options dialog and the multi-level menu,
// driven by keys and clicks over the real settings file. They draw no OpenGL,
// so they run on the offscreen platform, where no window of a test running
// beside them can take the keyboard focus away.
#define QTEST_QPA_MOUSE_HANDLING

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include "AppTestEnv.h"
#include "AppTestCombo.h"
#include "AppTestModal.h"
#include "ConfigMgr.h"
#include "ImgRdoBtn.h"
#include "KitTestKit.h"
#include "MakeHoleMenu.h"
#include "MakeHoleOptDlg.h"
#include "PathMgr.h"
#include "StackMenu.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

using apptest::answerModal;
using apptest::clickButton;

namespace {

// Runs the event loop until `done` holds or the time is up.
bool waitFor(const std::function<bool()>& done, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QTest::qWait(1);
    }
    return true;
}

// Delivers every event waiting now, the posted resizes and repaints included.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QString configPath()
{
    return Singleton<PathMgr>::instance()->m_userDir + "/config";
}

QByteArray configBytes()
{
    QFile f(configPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The "makeHole" group as the settings file holds it.
struct StoredHole {
    int shape;
    double size, bottom, depth;
    int direction;
};

StoredHole storedHole()
{
    QSettings s(configPath(), QSettings::IniFormat);
    s.beginGroup("makeHole");
    return {s.value("holeShape", -1).toInt(), s.value("holeSize", -1).toDouble(),
            s.value("holeBottomSize", -1).toDouble(), s.value("holeDepth", -1).toDouble(),
            s.value("holeDirection", -1).toInt()};
}

void storeHole(const CfgMakeHole& v)
{
    Singleton<ConfigMgr>::instance()->m_makeHole = v;
    ASSERT_TRUE(ConfigMgr::syncMakeHole());
}

template <class T> T* child(QWidget* d, const char* name)
{
    T* w = d->findChild<T*>(name);
    EXPECT_TRUE(w) << name;
    return w;
}

// Opens the box's list with a click and clicks the item with this text.
void chooseItem(QWidget* dialog, const char* box, const QString& text)
{
    auto* combo = child<QComboBox>(dialog, box);
    ASSERT_TRUE(combo);
    const int row = combo->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    EXPECT_TRUE(apptest::clickComboRow(combo, row)) << text.toStdString();
    EXPECT_EQ(combo->currentText(), text);
}

// Selects the number and types over it, as a person does.
void typeInto(QDoubleSpinBox* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

QStringList itemsOf(QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
}

// A menu in a window of its own, shown and active, so that its shortcuts work.
template <class Menu> struct MenuWindow {
    QWidget window;
    Menu* menu;
    MenuWindow() : menu(new Menu(&window))
    {
        window.resize(160, 320);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    ImgRdoBtn* button(const char* name) { return menu->template findChild<ImgRdoBtn*>(name); }
    // A key typed into the active window until `done` holds: shortcuts act
    // in the active window only, and a window of another test on the shared
    // display may take the activation away between two steps.
    bool press(Qt::Key key, Qt::KeyboardModifiers mods, const std::function<bool()>& done)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            window.raise();
            window.activateWindow();
            (void)QTest::qWaitForWindowActive(&window, 2000);
            QTest::keyClick(&window, key, mods);
            if (waitFor(done, 2000))
                return true;
        }
        return false;
    }
};

MakeHoleMode holeMode()
{
    return Singleton<UiStateMgr>::instance()->getMakeHoleMode();
}

BracketEditMode bracketMode()
{
    return Singleton<UiStateMgr>::instance()->getBracketEditMode();
}

} // namespace

// D and A switch the hole sub-mode as a click does, naming the menu as the
// source; the checked button shows its pressed picture; the checked button
// clicked again sends nothing.
TEST(MakeHoleMenu, KeysAndClicksSwitchTheSubMode)
{
    MenuWindow<MakeHoleMenu> w;
    EXPECT_EQ(holeMode(), MHM_ADD);
    EXPECT_TRUE(w.button("addBtn")->isChecked());
    QSignalSpy changes(Singleton<UiStateMgr>::instance(), SIGNAL(makeHoleModeChanged(int, QObject*)));
    const struct {
        Qt::Key key;
        const char* button;
        MakeHoleMode mode;
        const char* pressed;
    } cases[] = {
        {Qt::Key_D, "deleteBtn", MHM_DELETE, ":/menu-delPress"},
        {Qt::Key_A, "addBtn", MHM_ADD, ":/menu-addPress"},
    };
    int expected = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(w.press(c.key, Qt::NoModifier, [&] { return holeMode() == c.mode; }));
        EXPECT_TRUE(w.button(c.button)->isChecked());
        ASSERT_EQ(changes.count(), ++expected);
        EXPECT_EQ(changes.last().at(0).toInt(), int(c.mode));
        EXPECT_EQ(changes.last().at(1).value<QObject*>(), w.menu);
    }
    QTest::mouseClick(w.button("deleteBtn"), Qt::LeftButton);
    EXPECT_EQ(holeMode(), MHM_DELETE);
    EXPECT_EQ(changes.count(), ++expected);
    settle();
    EXPECT_EQ(kittest::shownPicture(w.button("deleteBtn"), {":/menu-del", ":/menu-delPress"}), ":/menu-delPress");
    EXPECT_EQ(kittest::shownPicture(w.button("addBtn"), {":/menu-add", ":/menu-addPress"}), ":/menu-add");
    QTest::mouseClick(w.button("deleteBtn"), Qt::LeftButton);
    w.window.activateWindow();
    (void)QTest::qWaitForWindowActive(&w.window, 2000);
    QTest::keyClick(&w.window, Qt::Key_D);
    QTest::qWait(300); // a shortcut's click is animated
    EXPECT_EQ(changes.count(), expected);
    apptest::saveScreen(&w.window, "menu");
}

// Leaving the hole mode and coming back keeps the sub-mode and the button.
TEST(MakeHoleMenu, SubModeSurvivesLeavingHoleMode)
{
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    ui->setUiMode(UM_MAKE_HOLE, nullptr);
    MenuWindow<MakeHoleMenu> w;
    ASSERT_TRUE(w.press(Qt::Key_D, Qt::NoModifier, [&] { return holeMode() == MHM_DELETE; }));
    w.menu->hide();
    ui->setUiMode(UM_EDIT_MODEL, nullptr);
    ui->setUiMode(UM_MAKE_HOLE, nullptr);
    w.menu->show();
    EXPECT_EQ(holeMode(), MHM_DELETE);
    EXPECT_TRUE(w.button("deleteBtn")->isChecked());
    EXPECT_FALSE(w.button("addBtn")->isChecked());
}

// Buttons and captions grow with the font size class; the tips are the
// support menu's.
TEST(MakeHoleMenu, SizesFollowTheFontSizeAndTextsAreTheSupportMenus)
{
    MenuWindow<MakeHoleMenu> w;
    const struct {
        FontSize size;
        int side, addCaption, deleteCaption;
    } cases[] = {{FS_MIDDLE, 72, 96, 90}, {FS_LARGE, 96, 128, 120}, {FS_SMALL, 48, 64, 60}};
    for (const auto& c : cases) {
        Singleton<UiStateMgr>::instance()->setFontSize(c.size, nullptr);
        settle();
        for (const char* name : {"addBtn", "deleteBtn"})
            EXPECT_EQ(w.button(name)->size(), QSize(c.side, c.side)) << name;
        const QList<QLabel*> captions = w.menu->findChildren<QLabel*>();
        ASSERT_EQ(captions.size(), 2);
        for (QLabel* l : captions)
            EXPECT_EQ(l->width(), l->text() == "Add" ? c.addCaption : c.deleteCaption) << l->text().toStdString();
    }
    QStringList texts;
    for (QLabel* l : w.menu->findChildren<QLabel*>()) texts << l->text();
    EXPECT_EQ(texts, (QStringList{"Add", "Delete"}));
    EXPECT_EQ(w.button("addBtn")->toolTip(), TextMgr::text(TI_383_HOLD_CTRL_KEY_AND));
    EXPECT_EQ(w.button("deleteBtn")->toolTip(), TextMgr::text(TI_384_PRESS_CTRL_BUTTON_AND));
    EXPECT_TRUE(w.button("addBtn")->toolTip().startsWith("Hold Ctrl key"));
}

// Each shape chosen with the mouse: the cuboid names row 1 "Hole Size:" and
// hides the bottom diameter, the frustum shows it, and the dialog takes the
// height of its rows each time. Cancel then leaves the file as it was.
TEST(MakeHoleOptDlg, ShapeChoiceRelabelsAndResizes)
{
    storeHole(CfgMakeHole{});
    const QByteArray before = configBytes();
    ASSERT_FALSE(before.isEmpty());
    MakeHoleOptDlg dlg;
    auto seen = answerModal([&](QWidget* d) {
        auto* sizeLbl = child<QLabel>(d, "sizeLbl");
        auto* bottom = child<QDoubleSpinBox>(d, "bottomBox");
        EXPECT_EQ(sizeLbl->text(), "Hole Diameter:");
        EXPECT_FALSE(bottom->isVisible());
        apptest::saveScreen(d, "cylinder");
        const int cylinderHeight = d->height();

        chooseItem(d, "shapeBox", "Cuboid");
        EXPECT_EQ(sizeLbl->text(), "Hole Size:");
        EXPECT_FALSE(bottom->isVisible());
        EXPECT_FALSE(child<QLabel>(d, "bottomLbl")->isVisible());
        EXPECT_TRUE(waitFor([&] { return d->height() == cylinderHeight; }, 5000));
        apptest::saveScreen(d, "cuboid");

        chooseItem(d, "shapeBox", "Frustum");
        EXPECT_EQ(sizeLbl->text(), "Hole Diameter:");
        EXPECT_TRUE(bottom->isVisible());
        EXPECT_TRUE(waitFor([&] { return d->height() > cylinderHeight; }, 5000));
        EXPECT_GE(d->height() - cylinderHeight, bottom->height());
        apptest::saveScreen(d, "frustum");

        chooseItem(d, "shapeBox", "Cuboid");
        EXPECT_TRUE(waitFor([&] { return d->height() == cylinderHeight; }, 5000));
        typeInto(child<QDoubleSpinBox>(d, "sizeBox"), "7.5");
        chooseItem(d, "directionBox", "Y-Axis");
        clickButton("Cancel")(d);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    ASSERT_TRUE(seen->answered);
    EXPECT_EQ(seen->title, "Hole Options");
    EXPECT_EQ(seen->buttons, (QStringList{"OK", "Cancel"}));
    EXPECT_EQ(seen->labels, (QStringList{"Hole Options", "Shape:", "Hole Diameter:", "Hole Depth:",
                                         "Restrict Hole Direction:"}));
    EXPECT_EQ(configBytes(), before);
    EXPECT_EQ(Singleton<ConfigMgr>::instance()->m_makeHole.holeShape, 0);
    EXPECT_DOUBLE_EQ(Singleton<ConfigMgr>::instance()->m_makeHole.holeSize, 1.0);
}

// OK stores every field, read back from the file; the next exec() shows the
// stored values, and the combo boxes list their entries in order.
TEST(MakeHoleOptDlg, OkWritesEveryFieldAndTheNextOpeningShowsThem)
{
    MakeHoleOptDlg dlg;
    auto first = answerModal([&](QWidget* d) {
        EXPECT_EQ(itemsOf(child<QComboBox>(d, "shapeBox")), (QStringList{"Cylinder", "Cuboid", "Frustum"}));
        EXPECT_EQ(itemsOf(child<QComboBox>(d, "directionBox")),
                  (QStringList{"Not Restricted", "Vertical", "Horizontal", "X-Axis", "Y-Axis"}));
        // The defaults, none stored yet.
        EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(d, "sizeBox")->value(), 1.0);
        EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(d, "bottomBox")->value(), 1.3);
        EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(d, "depthBox")->value(), 3.0);
        chooseItem(d, "shapeBox", "Frustum");
        typeInto(child<QDoubleSpinBox>(d, "sizeBox"), "2.5");
        typeInto(child<QDoubleSpinBox>(d, "bottomBox"), "4");
        typeInto(child<QDoubleSpinBox>(d, "depthBox"), "12.5");
        chooseItem(d, "directionBox", "X-Axis");
        clickButton("OK")(d);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    ASSERT_TRUE(first->answered);
    const StoredHole s = storedHole();
    EXPECT_EQ(s.shape, 2);
    EXPECT_DOUBLE_EQ(s.size, 2.5);
    EXPECT_DOUBLE_EQ(s.bottom, 4.0);
    EXPECT_DOUBLE_EQ(s.depth, 12.5);
    EXPECT_EQ(s.direction, 3);

    // Out of range typed values are held to the field's range.
    auto second = answerModal([&](QWidget* d) {
        EXPECT_EQ(child<QComboBox>(d, "shapeBox")->currentText(), "Frustum");
        EXPECT_TRUE(child<QDoubleSpinBox>(d, "bottomBox")->isVisible());
        EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(d, "sizeBox")->value(), 2.5);
        EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(d, "bottomBox")->value(), 4.0);
        EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(d, "depthBox")->value(), 12.5);
        EXPECT_EQ(child<QComboBox>(d, "directionBox")->currentText(), "X-Axis");
        chooseItem(d, "shapeBox", "Cylinder");
        typeInto(child<QDoubleSpinBox>(d, "depthBox"), "500");
        clickButton("OK")(d);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    ASSERT_TRUE(second->answered);
    const StoredHole t = storedHole();
    EXPECT_EQ(t.shape, 0);
    EXPECT_LE(t.depth, 200.0);
    EXPECT_GE(t.depth, 1.0);
    EXPECT_DOUBLE_EQ(t.bottom, 4.0); // hidden, kept
}

// A stored shape or direction this version has no entry for opens with an
// empty box (and no bottom diameter); OK then stores 0 for it.
TEST(MakeHoleOptDlg, UnknownStoredValuesOpenEmptyAndOkStoresZero)
{
    const struct {
        int shape, direction;
        bool shapeEmpty, directionEmpty;
    } cases[] = {{7, 2, true, false}, {1, 9, false, true}, {-1, -3, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        CfgMakeHole v;
        v.holeShape = c.shape;
        v.holeDirection = c.direction;
        v.holeDepth = 8;
        storeHole(v);
        MakeHoleOptDlg dlg;
        auto seen = answerModal([&](QWidget* d) {
            auto* shape = child<QComboBox>(d, "shapeBox");
            auto* direction = child<QComboBox>(d, "directionBox");
            EXPECT_EQ(shape->currentIndex() < 0, c.shapeEmpty);
            EXPECT_EQ(shape->currentText().isEmpty(), c.shapeEmpty);
            EXPECT_EQ(direction->currentIndex() < 0, c.directionEmpty);
            EXPECT_FALSE(child<QDoubleSpinBox>(d, "bottomBox")->isVisible());
            if (c.shape == 7)
                apptest::saveScreen(d, "unknownShape");
            clickButton("OK")(d);
        });
        EXPECT_EQ(dlg.exec(), QDialog::Accepted);
        ASSERT_TRUE(seen->answered);
        const StoredHole s = storedHole();
        EXPECT_EQ(s.shape, c.shapeEmpty ? 0 : c.shape);
        EXPECT_EQ(s.direction, c.directionEmpty ? 0 : c.direction);
        EXPECT_DOUBLE_EQ(s.depth, 8.0);
    }
}

// The content's minimum width follows the font size class.
TEST(MakeHoleOptDlg, WidthFollowsTheFontSize)
{
    MakeHoleOptDlg dlg;
    const struct {
        FontSize size;
        int width;
    } cases[] = {{FS_MIDDLE, 480}, {FS_LARGE, 640}, {FS_SMALL, 320}};
    for (const auto& c : cases) {
        Singleton<UiStateMgr>::instance()->setFontSize(c.size, nullptr);
        int shownWidth = 0;
        answerModal([&](QWidget* d) {
            shownWidth = d->width();
            clickButton("Cancel")(d);
        });
        dlg.exec();
        EXPECT_GE(shownWidth, c.width);
    }
}

// Shift+D and Shift+A switch the bracket sub-mode, naming the menu as the
// source; the plain keys (the other modes' shortcuts) leave it alone.
TEST(StackMenu, ShiftKeysSwitchTheBracketSubMode)
{
    MenuWindow<StackMenu> w;
    EXPECT_EQ(bracketMode(), BEM_ADD);
    EXPECT_TRUE(w.button("addBtn")->isChecked());
    QSignalSpy changes(Singleton<UiStateMgr>::instance(), SIGNAL(bracketEditModeChanged(int, QObject*)));
    w.window.activateWindow();
    (void)QTest::qWaitForWindowActive(&w.window, 2000);
    QTest::keyClick(&w.window, Qt::Key_D);
    QTest::qWait(300);
    EXPECT_EQ(bracketMode(), BEM_ADD);
    EXPECT_EQ(changes.count(), 0);
    const struct {
        Qt::Key key;
        const char* button;
        BracketEditMode mode;
    } cases[] = {{Qt::Key_D, "deleteBtn", BEM_DELETE}, {Qt::Key_A, "addBtn", BEM_ADD}};
    int expected = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(w.press(c.key, Qt::ShiftModifier, [&] { return bracketMode() == c.mode; }));
        EXPECT_TRUE(w.button(c.button)->isChecked());
        ASSERT_EQ(changes.count(), ++expected);
        EXPECT_EQ(changes.last().at(0).toInt(), int(c.mode));
        EXPECT_EQ(changes.last().at(1).value<QObject*>(), w.menu);
    }
    QTest::mouseClick(w.button("deleteBtn"), Qt::LeftButton);
    EXPECT_EQ(bracketMode(), BEM_DELETE);
    EXPECT_EQ(changes.count(), ++expected);
    EXPECT_TRUE(w.button("addBtn")->toolTip().isEmpty());
    apptest::saveScreen(&w.window, "menu");
}

// Buttons and the unwrapped captions grow with the font size class.
TEST(StackMenu, SizesFollowTheFontSize)
{
    MenuWindow<StackMenu> w;
    for (QLabel* l : w.menu->findChildren<QLabel*>()) EXPECT_FALSE(l->wordWrap());
    const struct {
        FontSize size;
        int side, caption;
    } cases[] = {{FS_MIDDLE, 72, 90}, {FS_LARGE, 96, 120}, {FS_SMALL, 48, 60}};
    for (const auto& c : cases) {
        Singleton<UiStateMgr>::instance()->setFontSize(c.size, nullptr);
        settle();
        for (const char* name : {"addBtn", "deleteBtn"})
            EXPECT_EQ(w.button(name)->size(), QSize(c.side, c.side)) << name;
        for (QLabel* l : w.menu->findChildren<QLabel*>()) EXPECT_EQ(l->width(), c.caption);
    }
}

// A language change while the dialog is open retranslates the labels, row 1
// following the chosen shape, and the entries; the menus' captions follow.
TEST(MakeHoleOptDlg, LanguageChangeFollowsTheChosenShape)
{
    kittest::installTestTranslations();
    MenuWindow<MakeHoleMenu> holeMenu;
    MenuWindow<StackMenu> stackMenu;
    MakeHoleOptDlg dlg;
    auto seen = answerModal([&](QWidget* d) {
        chooseItem(d, "shapeBox", "Cuboid");
        kittest::switchLanguage("de_DE");
        settle();
        EXPECT_EQ(d->windowTitle(), "Lochoptionen");
        EXPECT_EQ(child<QLabel>(d, "sizeLbl")->text(), "Lochgröße:");
        EXPECT_EQ(child<QComboBox>(d, "shapeBox")->currentText(), "Quader");
        apptest::saveScreen(d, "german");
        chooseItem(d, "shapeBox", "Cylinder"); // no German text in the tests' file
        EXPECT_EQ(child<QLabel>(d, "sizeLbl")->text(), "Lochdurchmesser:");
        clickButton("Abbrechen")(d);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    ASSERT_TRUE(seen->answered);
    for (QWidget* menu : {static_cast<QWidget*>(holeMenu.menu), static_cast<QWidget*>(stackMenu.menu)}) {
        QStringList captions;
        for (QLabel* l : menu->findChildren<QLabel*>()) captions << l->text();
        EXPECT_EQ(captions, (QStringList{"Hinzufügen", "Löschen"}));
    }
    EXPECT_EQ(holeMenu.button("addBtn")->toolTip(), TextMgr::text(TI_383_HOLD_CTRL_KEY_AND));
}

// Sizes outside the fields' ranges in the settings file (an edited file, or
// a value that is no number) open held to the range, and OK stores that.
TEST(MakeHoleOptDlg, StoredSizesOutsideTheRangesAreHeldToThem)
{
    {
        QSettings s(configPath(), QSettings::IniFormat);
        s.setValue("version", ConfigMgr::kSettingsVersion);
        s.beginGroup("makeHole");
        s.setValue("holeShape", 2);
        s.setValue("holeSize", 999.0);
        s.setValue("holeBottomSize", "nan");
        s.setValue("holeDepth", -5.0);
        s.endGroup();
    }
    // The settings manager reads the file edited above at its first use.
    ASSERT_DOUBLE_EQ(Singleton<ConfigMgr>::instance()->m_makeHole.holeSize, 999.0);
    MakeHoleOptDlg dlg;
    auto seen = answerModal([&](QWidget* d) {
        EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(d, "sizeBox")->value(), 10.0);
        EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(d, "depthBox")->value(), 1.0);
        const double bottom = child<QDoubleSpinBox>(d, "bottomBox")->value();
        EXPECT_TRUE(bottom >= 0.1 && bottom <= 10.0) << bottom;
        clickButton("OK")(d);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    ASSERT_TRUE(seen->answered);
    const StoredHole s = storedHole();
    EXPECT_EQ(s.shape, 2);
    EXPECT_DOUBLE_EQ(s.size, 10.0);
    EXPECT_DOUBLE_EQ(s.depth, 1.0);
    EXPECT_TRUE(s.bottom >= 0.1 && s.bottom <= 10.0) << s.bottom;
}

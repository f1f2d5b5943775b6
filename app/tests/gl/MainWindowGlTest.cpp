// The main window on the display: its menus and entries, their shortcuts and
// pictures, the enable rules driven by the real scene and task thread, the
// title, language and font size changes, and the entries it serves itself.
#define QTEST_QPA_MOUSE_HANDLING

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "MainWindow.h"
#include "MainWndPtr.h"
#include "WindowTestKit.h"

namespace {

// One entry of a menu as the user sees it: its text (a sub-menu's title), its
// shortcut and whether it has a picture; "-" is a separator.
struct Entry {
    QString text;
    QString shortcut;
    bool icon;
};

std::vector<Entry> entriesOf(QMenu* menu)
{
    std::vector<Entry> out;
    for (QAction* act : menu->actions()) {
        if (act->isSeparator())
            out.push_back({"-", QString(), false});
        else
            out.push_back({act->text(), act->shortcut().toString(QKeySequence::PortableText), !act->icon().isNull()});
    }
    return out;
}

void showAndWait(QWidget* w)
{
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
}

// The window with an open menu drawn over it where it shows on the screen.
QImage withMenu(QWidget* window, QMenu* menu)
{
    QImage image = window->grab().toImage();
    QPainter painter(&image);
    const QPoint at = window->mapFromGlobal(menu->mapToGlobal(QPoint(0, 0)));
    painter.drawPixmap(at, menu->grab());
    return image;
}

void saveImage(const QImage& image, const QString& name)
{
    QLabel label;
    label.setPixmap(QPixmap::fromImage(image));
    label.resize(image.size());
    apptest::saveScreen(&label, name);
}

// Menu titles, every entry in order with its shortcut and picture, and the
// construction states.
TEST(MainWindowGl, MenusHoldEveryEntryInOrder)
{
    MainWindow window;
    EXPECT_EQ(MainWndPtr::s_ptr, &window);
    showAndWait(&window);

    QStringList titles;
    for (QAction* act : window.menuBar()->actions())
        titles << act->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Print", "&View", "&Help"}));

    const struct {
        QMenu* menu;
        std::vector<Entry> entries;
    } menus[] = {
        {window.fileMenu(),
         {{"New Project", "Ctrl+N", false},
          {"Save Project", "Ctrl+S", true},
          {"Load File...", "Ctrl+O", true},
          {"Save As...", "", false},
          {"Examples", "", false},
          {"Recent Files", "", false},
          {"File List", "", false},
          {"-", "", false},
          {"Preferences", "", true},
          {"Quit", "", true}}},
        {window.editMenu(),
         {{"Undo", "Ctrl+Z", true},
          {"Redo", "Ctrl+Y", true},
          {"Empty Undo-Stack", "", false},
          {"-", "", false},
          {"Select All", "Ctrl+A", false},
          {"Duplicate", "Ctrl+V", false},
          {"Delete", "Ctrl+Backspace", false},
          {"-", "", false},
          {"Auto Layout All", "", false},
          {"Mirror Models", "", false},
          {"Repair Models", "", false},
          {"Supports", "", false},
          {"Extract Shell", "", false},
          {"Leading Hole", "", false}}},
        {window.mirrorMenu(), {{"Mirror X", "", false}, {"Mirror Y", "", false}, {"Mirror Z", "", false}}},
        {window.viewMenu(),
         {{"Perspective", "", false},
          {"Orthographic", "", false},
          {"-", "", false},
          {"Home View", "", false},
          {"Top View", "", false},
          {"Bottom View", "", false},
          {"Left View", "", false},
          {"Right View", "", false},
          {"Front View", "", false},
          {"Back View", "", false},
          {"-", "", false},
          {"Show Model Outline", "", false},
          {"Show Model Slice Outline", "", false},
          {"Show Steep Overhang", "", false},
          {"Show Support Points Only", "", false}}},
        {window.overhangMenu(), {{"Enable/Disable", "", false}, {"Set Overhang Threshold", "", false}}},
        {window.helpMenu(),
         {{"First Run Wizard", "", false},
          {"Help Contents", "", false},
          {"Feedback", "", false},
          {"Check for Updates", "", false},
          {"Contact Us", "", false},
          {"About Quendralix", "", false}}},
    };
    for (const auto& m : menus) {
        const std::vector<Entry> seen = entriesOf(m.menu);
        ASSERT_EQ(seen.size(), m.entries.size()) << m.menu->title().toStdString();
        for (size_t i = 0; i < seen.size(); ++i) {
            SCOPED_TRACE(m.menu->title().toStdString() + " entry " + std::to_string(i));
            EXPECT_EQ(seen[i].text, m.entries[i].text);
            EXPECT_EQ(seen[i].shortcut, m.entries[i].shortcut);
            EXPECT_EQ(seen[i].icon, m.entries[i].icon) << seen[i].text.toStdString();
        }
    }
    // The Print menu starts with its own four entries; the machine type
    // sub-menu comes after the separator.
    const std::vector<Entry> print = entriesOf(window.printMenu());
    ASSERT_GE(print.size(), 4u);
    const Entry printHead[] = {{"Connect Machine", "", true}, {"Disconnect", "", true}, {"Print", "Ctrl+P", true},
                               {"-", "", false}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(print[i].text, printHead[i].text);
        EXPECT_EQ(print[i].shortcut, printHead[i].shortcut);
        EXPECT_EQ(print[i].icon, printHead[i].icon) << print[i].text.toStdString();
    }
    EXPECT_EQ(window.printMenu()->actions().at(3), window.machineTypeAnchor());

    // Shortcut entries also act on the window itself.
    for (int id : {TI_38_NEW_PROJECT, TI_39_SAVE_PROJECT, TI_40_LOAD_FILE, TI_47_UNDO, TI_48_REDO,
                   TI_49_EMPTY_UNDO_STACK, TI_50_SELECT_ALL, TI_51_DUPLICATE, TI_52_DELETE, TI_64_PRINT})
        EXPECT_TRUE(window.actions().contains(window.action(id))) << id;
    EXPECT_FALSE(window.action(TI_63_DISCONNECT)->isEnabled());
    EXPECT_FALSE(window.action(TI_76_SHOW_MODEL_SLICE_OUTLINE)->isVisible());
    EXPECT_FALSE(window.action(TI_78_SHOW_SUPPORT_POINTS_ONLY)->isVisible());
    EXPECT_TRUE(window.action(TI_75_SHOW_MODEL_OUTLINE)->isVisible());
    for (int id : {TI_19_PREFERENCES, TI_46_QUIT, TI_7_ABOUT_QUENDRALIX})
        EXPECT_EQ(window.action(id)->menuRole(), QAction::NoRole) << id;
    EXPECT_TRUE(window.action(TI_66_PERSPECTIVE)->isCheckable());
    EXPECT_EQ(window.action(TI_66_PERSPECTIVE)->actionGroup(), window.action(TI_67_ORTHOGRAPHIC)->actionGroup());
    EXPECT_TRUE(window.action(TI_66_PERSPECTIVE)->actionGroup()->isExclusive());

    // Each menu opened with a click on its title, as a screenshot.
    const QString names[] = {"file", "edit", "print", "view", "help"};
    const QList<QAction*> bar = window.menuBar()->actions();
    for (int i = 0; i < bar.size(); ++i) {
        QMenu* menu = bar[i]->menu();
        QTest::mouseClick(window.menuBar(), Qt::LeftButton, Qt::NoModifier,
                          window.menuBar()->actionGeometry(bar[i]).center());
        ASSERT_TRUE(wintest::waitFor([&] { return menu->isVisible(); }, 5000)) << names[i].toStdString();
        wintest::settle();
        saveImage(withMenu(&window, menu), "menu-" + names[i]);
        QTest::keyClick(menu, Qt::Key_Escape);
        ASSERT_TRUE(wintest::waitFor([&] { return !menu->isVisible(); }, 5000));
    }
}

} // namespace

#pragma once

// Driving the settings dialogs as a person does: tabs and check boxes
// clicked where they are drawn, numbers typed over the shown ones; and a
// stand-in for the main window that places the tool windows.

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "AppTestCombo.h"
#include "WindowTestKit.h"

namespace dlgdrive {

inline void clickTab(QWidget* dialog, int tab)
{
    QTabBar* bar = dialog->findChild<QTabWidget*>()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
}

// The entry with this text chosen with the arrow keys, as from the keyboard.
inline bool chooseEntry(QComboBox* box, const QString& text)
{
    const int row = box ? box->findText(text) : -1;
    if (row < 0)
        return false;
    box->setFocus();
    if (box->currentIndex() < 0)
        QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i <= box->count() && box->currentIndex() != row; ++i)
        QTest::keyClick(box, box->currentIndex() < row ? Qt::Key_Down : Qt::Key_Up);
    return box->currentIndex() == row;
}

// A click on the box's mark.
inline void clickBox(QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect mark = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, mark.center());
}

inline QDoubleSpinBox* spin(QWidget* dialog, const char* name)
{
    return dialog->findChild<QDoubleSpinBox*>(name);
}

// Selects the number and types over it.
inline void typeInto(QDoubleSpinBox* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

// Opens the box's list with a click and clicks the item with this text.
inline void chooseItem(QWidget* dialog, const char* box, const QString& text)
{
    auto* combo = dialog->findChild<QComboBox*>(box);
    ASSERT_TRUE(combo) << box;
    const int row = combo->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    EXPECT_TRUE(apptest::clickComboRow(combo, row)) << text.toStdString();
    EXPECT_EQ(combo->currentText(), text);
}

// The main window's parts the tool windows are placed by, standing in for
// it: a shown window with a menu bar.
struct MainStandIn {
    QMainWindow window;
    bool exposed = false;
    MainStandIn()
    {
        window.menuBar()->addMenu("File");
        window.menuBar()->addMenu("Help");
        window.setGeometry(100, 80, 900, 600);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }
};

} // namespace dlgdrive

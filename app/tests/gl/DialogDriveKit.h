#pragma once

// Driving the settings dialogs as a person does: tabs and check boxes
// clicked where they are drawn, numbers typed over the shown ones.

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace dlgdrive {

inline void clickTab(QWidget* dialog, int tab)
{
    QTabBar* bar = dialog->findChild<QTabWidget*>()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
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

} // namespace dlgdrive

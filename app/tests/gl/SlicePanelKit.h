#pragma once

// Driving the slice settings panel as a person does, wherever it is shown:
// the control beside a label, lists picked from their opened popup with the
// mouse, values typed over the shown ones.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include "AppTestCombo.h"
#include "AppTestPrinter.h"

namespace slicepanel {

// The widgets after `label` in the layout row that holds it.
inline QList<QWidget*> rowAfter(QLayout* layout, QWidget* label, bool* found)
{
    QList<QWidget*> after;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->layout()) {
            const QList<QWidget*> inner = rowAfter(item->layout(), label, found);
            if (*found)
                return inner;
        } else if (item->widget() == label) {
            *found = true;
        } else if (*found && item->widget()) {
            after << item->widget();
        }
    }
    return after;
}

// What a person reads beside a label: the first control after it.
template <class T>
T* fieldOf(QWidget* panel, const QString& labelText, int skip = 0)
{
    for (QLabel* l : panel->findChildren<QLabel*>()) {
        if (l->text() != labelText)
            continue;
        bool found = false;
        const QList<QWidget*> row = rowAfter(l->parentWidget()->layout(), l, &found);
        int seen = 0;
        for (QWidget* w : row) {
            if (auto* t = qobject_cast<T*>(w)) {
                if (seen++ == skip)
                    return t;
            }
        }
    }
    ADD_FAILURE() << "no field beside " << labelText.toStdString();
    return nullptr;
}

template <class T>
T* withText(QWidget* panel, const QString& label)
{
    for (T* b : panel->findChildren<T*>()) {
        if (b->text() == label)
            return b;
    }
    ADD_FAILURE() << "no control " << label.toStdString();
    return nullptr;
}

inline QStringList itemsOf(QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Picks an item from the opened list with the mouse.
inline void choose(QComboBox* combo, const QString& item)
{
    const int index = combo->findText(item);
    ASSERT_GE(index, 0) << item.toStdString() << " not in " << itemsOf(combo).join(", ").toStdString();
    if (combo->currentIndex() == index)
        return;
    ASSERT_TRUE(apptest::waitFor([] { return QApplication::activePopupWidget() == nullptr; }, 5000));
    ASSERT_TRUE(apptest::clickComboRow(combo, index)) << item.toStdString();
    ASSERT_EQ(combo->currentText(), item);
}

// Types a value over a spin box's text and presses Enter.
inline void type(QDoubleSpinBox* box, double value)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QLocale().toString(value, 'f', box->decimals()));
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_DOUBLE_EQ(box->value(), value);
}

} // namespace slicepanel

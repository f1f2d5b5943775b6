/*
 * Picks a row of a combo box's popup list with real mouse events and reports whether the combo
 * then shows that row. It makes up to three tries: it activates the combo's window, opens the list
 * if it is closed, scrolls the row into view, then clicks it up to 50 times until the list closes.
 * The double-click interval is set to 1 ms meanwhile, so repeated clicks are never taken as a
 * double click, and the old interval is restored before returning.
 */
#define QTEST_QPA_MOUSE_HANDLING

#include "AppTestCombo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace apptest {

bool clickComboRow(QComboBox* combo, int row)
{
    const int interval = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(1);
    QAbstractItemView* list = combo->view();
    bool picked = false;
    for (int attempt = 0; attempt < 3 && !picked; ++attempt) {
        QWidget* window = combo->window();
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window, 2000);
        if (!list->isVisible()) {
            QTest::mouseClick(combo, Qt::LeftButton);
            if (!QTest::qWaitFor([&] { return list->isVisible(); }, 3000))
                continue;
        }
        const QModelIndex index = combo->model()->index(row, 0);
        list->scrollTo(index);
        // The row's middle height, half-way across the visible list.
        const QPoint at(list->viewport()->width() / 2, list->visualRect(index).center().y());
        QTest::mouseMove(list->viewport(), at);
        for (int i = 0; i < 50 && list->isVisible(); ++i) {
            QTest::qWait(10);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            (void)QTest::qWaitFor([&] { return !list->isVisible(); }, 100);
        }
        // The try counts only if the list closed on the requested row.
        picked = !list->isVisible() && combo->currentIndex() == row;
    }
    QApplication::setDoubleClickInterval(interval);
    return picked;
}

} // namespace apptest

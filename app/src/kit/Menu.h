#pragma once

// A menu with square top corners (it hangs from the menu bar) and rounded
// bottom corners.

#include <QMenu>

class Menu : public QMenu {
public:
    explicit Menu(QWidget* parent = nullptr);
    Menu(const QString& title, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

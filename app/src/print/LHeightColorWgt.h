#pragma once

// The legend of the variable layer height column: ten bands, 10 % at the
// top to 100 % at the bottom, each in its colour and labelled with its ratio.

#include <QWidget>

class LHeightColorWgt : public QWidget {
public:
    explicit LHeightColorWgt(QWidget* parent = nullptr) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

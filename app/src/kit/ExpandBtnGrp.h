#pragma once

// An exclusive group of ImgExpandBtn that spreads the armed state: while one
// button's panel is open the others are armed, so one click on another button
// both checks it and opens its panel; once the open panel is closed by a
// click, the others are disarmed and a click only checks.

#include <QButtonGroup>

class ImgExpandBtn;

class ExpandBtnGrp : public QButtonGroup {
    Q_OBJECT
public:
    using QButtonGroup::QButtonGroup;

    void addButton(ImgExpandBtn* button);
    void addButton(ImgExpandBtn* button, int id);
    void removeButton(ImgExpandBtn* button);

public slots:
    // Arms or disarms every button of the group but the sender.
    void onReady(bool ready);
};

#pragma once

// Installed on the application object: in every language but English and
// Chinese, a plain tooltip is turned into rich text, which Qt word-wraps
// (long translated tooltips would otherwise run off the screen) and draws in
// black. Lets every event through.

#include <QObject>

class TooltipEventFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

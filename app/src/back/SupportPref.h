#pragma once

// The values that steer automatic support generation, with a one-line text
// form that the settings file stores.

#include <QString>

struct SupportPref {
    double overhagThresh = 45.0; // degrees; the key is spelled so in every file
    double space = 5.0;          // mm between posts
    double raiseHeight = 0.0;    // mm the model is raised before supporting
    bool linkPosts = true;
    bool yConnection = false;
    bool exteriorSupport = false;
    double tipSize = 0.5;  // mm
    double tipAngle = 20.0; // degrees from the vertical
    double postSize = 1.0;
    double baseSize = 1.0;
    double baseHeight = 2.0;
    double trunkSize = 2.0;
    double trunkBaseSize = 3.0;
    double trunkBaseHeight = 2.0;
    bool tipBall = false;
    double tipBallSize = 1.0;
    bool bottomSupport = false;
    double bottomThickness = 1.0;

    static constexpr int kValueCount = 18;

    QString toString() const;
    bool fromString(const QString& text);

    static void strToDouble(const QString& s, double& v);
    static void strToBool(const QString& s, bool& v);
};

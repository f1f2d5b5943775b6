#pragma once

// The exposure, size, hollowing and raft values of one slicing solution (one
// resin at one layer height on one machine), with a one-line text form that
// the settings file stores.

#include <QString>

// Raft kinds: 0 and 1 make a raft (1 with a bevelled edge), 2 none.
enum SvgRaftMode : int {
    SRM_STRAIGHT = 0,
    SRM_BEVELLED = 1,
    SRM_NONE = 2,
};

struct SlicePrefDLP {
    float layerHeight = 0.05f;     // mm
    float baseTime = 2.0f;         // s, ordinary layer
    float attachTime = 10.0f;      // s, attach (bottom) layer
    float gradualTimeLayer = 8.0f; // transition layers from attach to base time
    float attachLayer = 4.0f;      // attach layers
    float xAdjust = 100.0f;        // percent
    float yAdjust = 100.0f;        // percent
    float xyCompensation = 0.0f;   // mm
    float fillDensity = 1.0f;      // fraction, 1 solid
    float shellThickness = 2.0f;   // mm
    float fillThickness = 1.0f;    // mm
    float hollowTouchPlat = 0.0f;  // "Hollow Base": 1 on, 0 off
    SvgRaftMode raftMode = SRM_STRAIGHT;
    bool raftSquared = true;
    float raftThickness = 0.2f; // mm
    float raftMargin = 5.0f;    // mm
    float supportSpace = 0.0f;  // mm

    static constexpr int kValueCount = 17;

    // The values separated by single blanks, C locale.
    QString toString() const;
    // Reads all 17 values; false when the count is wrong or a value does not
    // convert. On a failure after the count check the values read so far stay
    // changed, so the caller replaces the record.
    bool fromString(const QString& text);

    // Each stores the converted value, then throws the int 0 on failure.
    static void strToFloat(const QString& s, float& v);
    static void strToInt(const QString& s, int& v);
    static void strToBool(const QString& s, bool& v);
    static void strToRaftMode(const QString& s, SvgRaftMode& v);
};

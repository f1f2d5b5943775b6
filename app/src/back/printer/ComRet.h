#pragma once

// What a printer command found out. The records are copied by value into
// queued signals, so they travel from the printer thread to any other thread.

#include <QMetaType>
#include <QString>

class ComRet {
public:
    ComRet() = default;
    ComRet(const ComRet&) = default;
    ComRet& operator=(const ComRet&) = default;
    virtual ~ComRet() = default;

    // A com::com_errno code (0 success), or 1 from an unknown printer type.
    int ret = 0;
};

class ComExtruderDist : public ComRet {
public:
    float x = 0;
    float y = 0;
};

class ComInfo : public ComRet {
public:
    int machineId = 0; // DMachineId
    QString type;
    QString name;
    QString firmware;
    QString serial;
    float x = 0; // build size
    float y = 0;
    float z = 0;
    int toolCount = 0;
};

class ComPos : public ComRet {
public:
    float x = 0;
    float y = 0;
    float z = 0;
    float a = 0;
    float b = 0;
};

class ComPrintInfo : public ComRet {
public:
    int percent = 0; // 0 to 100
};

// Machine states as the status panel shows them.
enum ComState : int {
    CS_READY = 0,
    CS_BUSY = 1,
    CS_ERROR = 2,
    CS_HOMING = 3,
    CS_PAUSED = 4,
    CS_PREHEATING = 5,
    CS_PRINTING = 6,
};

class ComStatus : public ComRet {
public:
    bool endstopX = false;
    bool endstopY = false;
    bool endstopZ = false;
    bool statusS = false;
    int state = CS_READY; // ComState
};

class ComTemp : public ComRet {
public:
    int extruder0Temp = 0;
    int extruder0Target = 0;
    int extruder1Temp = 0;
    int extruder1Target = 0;
    int bedTemp = 0;
    int bedTarget = 0;
};

Q_DECLARE_METATYPE(ComExtruderDist)
Q_DECLARE_METATYPE(ComInfo)
Q_DECLARE_METATYPE(ComPos)
Q_DECLARE_METATYPE(ComPrintInfo)
Q_DECLARE_METATYPE(ComStatus)
Q_DECLARE_METATYPE(ComTemp)

// Registers the six records under their class names, so that queued signals
// can carry them. Safe to call more than once.
void registerComMetaTypes();

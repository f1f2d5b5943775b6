#pragma once

// The fixed knowledge the program is built with: interface languages,
// printer models with their recommended exposure and support solutions,
// resins, and the factory defaults of the hole, bracket and shell options.
// Built once on first use and never changed, so any thread may read it.

#include <QString>
#include <QVector>

#include "MachineId.h"
#include "Singleton.h"
#include "SlicePrefDLP.h"
#include "SupportPref.h"

enum SupportSlnId : int {
    SSI_USER = -1, // a user support profile, in the settings
    SSI_GENERAL = 0,
};

struct CfgMakeHole {
    int holeShape = 0;
    double holeSize = 1.0;       // mm
    double holeBottomSize = 1.3; // mm
    double holeDepth = 3.0;      // mm
    int holeDirection = 0;
};

struct CfgBracket {
    double platformHeight = 48.0;   // mm
    double platformThickness = 2.0; // mm
    int platformShape = 1;
    double postDiameter = 3.0;
    double postTopDiameter = 25.0;
    double postTopHeight = 4.0;
    double postBottomDiameter = 6.0;
    double postBottomHeight = 4.0;
};

struct CfgExtractShell {
    double shellThickness = 2.5; // mm
    // The single-precision 0.2 widened, as the settings file has always held it.
    double precision = double(0.2f);
};

struct DatLanguage {
    QString code; // locale code: names the translation file, stored in the settings
    QString name; // the language's own name
    bool noColon = false;
};

struct DatMaterial {
    int id = 0;
    QString name; // also the translation source of its shown name
};

// The exposure solutions of one resin on one machine, one per layer height.
struct DatDLPSln {
    int materialId = 0;
    QVector<SlicePrefDLP> prefs;
};

struct DatSupportSln {
    int id = SSI_GENERAL;
    QString name; // also the translation source of its shown name
    SupportPref pref;
};

struct DatSolution {
    QVector<DatDLPSln> dlp; // in the order the slice settings list the resins
    QVector<DatSupportSln> support;
};

struct DatMachine {
    int id = DM_NONE;
    QString name;
    QString color; // layer colour written into the slicing configuration
    // Set to false, -1, -1 in every row and read by nothing.
    bool unusedFlag = false;
    int unusedA = -1;
    int unusedB = -1;
    bool usb = false;
    bool wifi = false;
    bool ethernet = false;
    float sizeX = 0, sizeY = 0, sizeZ = 0; // build volume, mm
    int resolutionX = 0, resolutionY = 0;  // screen image pixels, in the screen's own axis order
    float projectionX = 0, projectionY = 0; // mm the screen image covers, same order
    DatSolution solution;
};

class DataMgr {
public:
    DataMgr();

    CfgMakeHole m_cfgMakeHole;
    CfgBracket m_cfgBracket;
    CfgExtractShell m_cfgExtractShell;
    QVector<DatLanguage> m_languages;
    QVector<DatMachine> m_machines;
    QVector<DatMaterial> m_materials;

    // Lookups in table order; each throws std::runtime_error for an id or
    // code outside its table.
    static const DatLanguage& language(const QString& code);
    static const DatMachine& machine(int id);
    static const DatMaterial& materialDLP(int id);
    static const QVector<SlicePrefDLP>& solutionDLP(int machineId, int materialId);
    static const SupportPref& solutionSupport(int machineId, int supportId);
    // Whether a resin offered on the machine, or a built-in support solution
    // of it, has exactly this name.
    static bool findSolutionDLP(int machineId, const QString& name);
    static bool findSolutionSupport(int machineId, const QString& name);

    void initMakeHoleCfg();
    void initBracketCfg();
    void initExtractShellCfg();
    void initLanguage();
    void initMachine();
    void initMaterialDLP();

    void initVandrelSln(DatSolution& sln);
    void initVandrelSupportSln(DatSolution& sln);
    void initSembrotSln(DatSolution& sln);
    void initSembrotSupportSln(DatSolution& sln);
    void initSembrot89Sln(DatSolution& sln);
    void initSembrot89SupportSln(DatSolution& sln);
    void initSembrot89ProSln(DatSolution& sln);
    void initSembrot89ProSupportSln(DatSolution& sln);
};

/*
 * Builds the program's fixed tables once, in the singleton's constructor: languages, machines,
 * resin names and the default hole, bracket and shell options. Each machine row names a pair of
 * member functions that fill its exposure and support solutions. appendExposures turns compact
 * per-resin time rows into SlicePrefDLP lists, and appendGeneralSupport adds the one support
 * solution. The static lookups reach the singleton through data() and scan the tables linearly,
 * throwing std::runtime_error when nothing matches. solutionDLP, solutionSupport and the find
 * functions go through machine() first, so a bad machine id throws before anything else is
 * checked.
 */
#include "DataMgr.h"

#include <stdexcept>

namespace {

// The custom resin's id; a user slicing profile uses -1 instead.
constexpr int kCustomMaterial = -2;

// The recommended times of one resin: at 0.05 mm, and at 0.1 mm where the
// machine offers it (base10 < 0: not offered).
struct ResinTimes {
    int materialId;
    float base05, attach05;
    float base10, attach10;
};

// Appends one DatDLPSln per row, in row order, which becomes the order of the machine's resin
// list. Example: {1000, 2.7f, 30, 3.8f, 40} gives two entries, 0.05 mm with base 2.7 and attach
// 30, and 0.1 mm with base 3.8 and attach 40, both with 4 transition layers. {1000, 8, 60, -1, -1}
// gives only the 0.05 mm entry.
void appendExposures(DatSolution& sln, std::initializer_list<ResinTimes> resins)
{
    for (const ResinTimes& r : resins) {
        DatDLPSln dlp;
        dlp.materialId = r.materialId;
        // Only base10 decides the count; attach10 is ignored when base10 is negative.
        dlp.prefs.resize(r.base10 < 0 ? 1 : 2);
        for (int i = 0; i < dlp.prefs.size(); ++i) {
            SlicePrefDLP& p = dlp.prefs[i];
            p.baseTime = i == 0 ? r.base05 : r.base10;
            p.attachTime = i == 0 ? r.attach05 : r.attach10;
            // The custom resin keeps the record's layer height and transition layers.
            if (r.materialId != kCustomMaterial) {
                p.layerHeight = i == 0 ? 0.05f : 0.1f;
                p.gradualTimeLayer = 4.0f;
            }
        }
        sln.dlp.append(dlp);
    }
}

// Every field is set here, so the General solution does not depend on SupportPref's own defaults.
void appendGeneralSupport(DatSolution& sln)
{
    DatSupportSln s;
    s.id = SSI_GENERAL;
    s.name = QStringLiteral("General");
    SupportPref& p = s.pref;
    p.overhagThresh = 15.0;
    p.space = 4.0;
    p.raiseHeight = 0.0;
    p.linkPosts = true;
    p.yConnection = false;
    p.exteriorSupport = false;
    p.tipSize = 0.5;
    p.tipAngle = 20.0;
    p.postSize = 1.5;
    p.baseSize = 2.0;
    p.baseHeight = 1.0;
    p.trunkSize = 2.0;
    p.trunkBaseSize = 3.0;
    p.trunkBaseHeight = 2.0;
    p.tipBall = false;
    p.tipBallSize = 0.6;
    p.bottomSupport = false;
    p.bottomThickness = 1.0;
    sln.support.append(s);
}

// Const view of the singleton for the static lookups; the first call runs the constructor.
const DataMgr& data()
{
    return *Singleton<DataMgr>::instance();
}

} // namespace

DataMgr::DataMgr()
{
    initMakeHoleCfg();
    initBracketCfg();
    initExtractShellCfg();
    initLanguage();
    initMachine();
    initMaterialDLP();
}

void DataMgr::initMakeHoleCfg()
{
    // Assigning a fresh struct gives the defaults declared with it.
    m_cfgMakeHole = CfgMakeHole();
}

void DataMgr::initBracketCfg()
{
    m_cfgBracket = CfgBracket();
}

void DataMgr::initExtractShellCfg()
{
    m_cfgExtractShell = CfgExtractShell();
}

void DataMgr::initLanguage()
{
    // Codes are unique, so language() finds at most one row; only the Arabic row sets noColon.
    const struct {
        const char* code;
        const char* name;
        bool noColon;
    } rows[] = {
        {"ar_AE", "\u00a0عربي\u00a0", true},
        {"cs_CZ", "česky", false},
        {"de_DE", "Deutsch", false},
        {"en_US", "English", false},
        {"es_ES", "Español", false},
        {"fr_FR", "Français", false},
        {"it_IT", "Italiano", false},
        {"ja_JP", "日本語", false},
        {"pl_PL", "Polski", false},
        {"pt_BR", "Português", false},
        {"tr_TR", "Türk dili", false},
        {"zh_CN", "简体中文", false},
        {"zh_TW", "繁體中文", false},
    };
    // Codes are plain ASCII and are read as Latin-1; the native names need UTF-8.
    for (const auto& r : rows) m_languages.append({QString::fromLatin1(r.code), QString::fromUtf8(r.name), r.noColon});
}

void DataMgr::initMachine()
{
    // Each row pairs a machine with the two member functions that fill its solutions, called
    // through member pointers in the loop.
    const struct {
        DMachineId id;
        bool usb, wifi, ethernet;
        float sizeX, sizeY, sizeZ;
        int resolutionX, resolutionY;
        float projectionX, projectionY;
        void (DataMgr::*exposures)(DatSolution&);
        void (DataMgr::*supports)(DatSolution&);
    } rows[] = {
        {DM_VANDREL, false, false, false, 120.96f, 68.04f, 155, 1440, 2560, 68.04f, 120.96f,
         &DataMgr::initVandrelSln, &DataMgr::initVandrelSupportSln},
        {DM_SEMBROT, false, true, false, 130, 76, 155, 1620, 2560, 78, 130, &DataMgr::initSembrotSln,
         &DataMgr::initSembrotSupportSln},
        {DM_SEMBROT_89, false, false, true, 192, 120, 200, 3840, 2400, 192, 120, &DataMgr::initSembrot89Sln,
         &DataMgr::initSembrot89SupportSln},
        {DM_SEMBROT_89PRO, false, false, false, 192, 120, 200, 3840, 2400, 192, 120,
         &DataMgr::initSembrot89ProSln, &DataMgr::initSembrot89ProSupportSln},
    };
    // Resolution and projection follow the screen's axes, so for DM_VANDREL the projection pair is
    // the build-size pair swapped (1440 by 2560 pixels over 68.04 by 120.96 mm).
    for (const auto& r : rows) {
        DatMachine m;
        m.id = r.id;
        m.name = machineName(r.id);
        // Every machine gets the colour white; unusedFlag, unusedA and unusedB keep their declared
        // defaults.
        m.color = QStringLiteral("white");
        m.usb = r.usb;
        m.wifi = r.wifi;
        m.ethernet = r.ethernet;
        m.sizeX = r.sizeX;
        m.sizeY = r.sizeY;
        m.sizeZ = r.sizeZ;
        m.resolutionX = r.resolutionX;
        m.resolutionY = r.resolutionY;
        m.projectionX = r.projectionX;
        m.projectionY = r.projectionY;
        m_machines.append(m);
        // The solution is filled on the copy stored in m_machines, not on m. The reference is used
        // before the next append, which could move the vector's storage.
        DatSolution& sln = m_machines.last().solution;
        (this->*r.exposures)(sln);
        (this->*r.supports)(sln);
    }
}

void DataMgr::initMaterialDLP()
{
    // Row order is list order, not id order: 1004 and 1005 come before 1003, and the custom resin
    // comes last.
    const struct {
        int id;
        const char* name;
    } rows[] = {
        {1000, "Quorane Standard Grey"},  {1001, "Quorane Standard White"}, {1002, "Quorane Standard Transparent"},
        {1004, "Quorane Standard Red"},   {1005, "Quorane Standard Green"}, {1003, "Quorane Standard Black"},
        {1006, "Quorane ABS-like Grey"},  {1007, "Quorane Washable Grey"},  {1008, "Quorane Washable White"},
        {1009, "Quorane Washable Beige"}, {kCustomMaterial, "[Custom Material]"},
    };
    for (const auto& r : rows) m_materials.append({r.id, QString::fromLatin1(r.name)});
}

void DataMgr::initVandrelSln(DatSolution& sln)
{
    // Vandrel offers only 0.05 mm and has no 1007 or 1009 row, so solutionDLP throws for those two
    // on it.
    appendExposures(sln, {
                             {1000, 8, 60, -1, -1},
                             {1001, 9, 60, -1, -1},
                             {1002, 10, 60, -1, -1},
                             {1003, 10, 60, -1, -1},
                             {1004, 10, 60, -1, -1},
                             {1005, 10, 60, -1, -1},
                             {1006, 10, 60, -1, -1},
                             {1008, 4, 40, -1, -1},
                             {kCustomMaterial, 8, 60, -1, -1},
                         });
}

void DataMgr::initSembrotSln(DatSolution& sln)
{
    // Every resin but the custom one gets a 0.1 mm entry here; 1009 alone keeps a 50 s attach time
    // at both heights.
    appendExposures(sln, {
                             {1000, 2.7f, 30, 3.8f, 40},
                             {1001, 2.6f, 30, 3.9f, 40},
                             {1002, 3.5f, 30, 5.3f, 40},
                             {1004, 3, 30, 4.6f, 40},
                             {1005, 3, 30, 4.6f, 40},
                             {1003, 3.2f, 30, 4.8f, 40},
                             {1006, 2.8f, 30, 4.3f, 40},
                             {1007, 2.5f, 30, 3.8f, 40},
                             {1008, 2, 30, 2.8f, 40},
                             {1009, 3, 50, 5, 50},
                             {kCustomMaterial, 2.7f, 30, -1, -1},
                         });
}

void DataMgr::initSembrot89Sln(DatSolution& sln)
{
    // Same resin order as initSembrotSln; only the times differ.
    appendExposures(sln, {
                             {1000, 2.5f, 30, 4, 40},
                             {1001, 2.4f, 30, 3.9f, 40},
                             {1002, 3, 30, 5.3f, 40},
                             {1004, 2.6f, 30, 4.5f, 40},
                             {1005, 2.6f, 30, 4.5f, 40},
                             {1003, 2.8f, 30, 4.7f, 40},
                             {1006, 2.6f, 30, 4.2f, 40},
                             {1007, 2.3f, 30, 3.7f, 40},
                             {1008, 1.9f, 30, 3, 40},
                             {1009, 3, 50, 5, 50},
                             {kCustomMaterial, 2.5f, 30, -1, -1},
                         });
}

void DataMgr::initSembrot89ProSln(DatSolution& sln)
{
    // Same resin order and 0.1 mm times as initSembrot89Sln except 1000; several 0.05 mm base
    // times differ.
    appendExposures(sln, {
                             {1000, 2.7f, 30, 4, 40},
                             {1001, 2.5f, 30, 3.9f, 40},
                             {1002, 3.2f, 30, 5.3f, 40},
                             {1004, 2.8f, 30, 4.5f, 40},
                             {1005, 2.8f, 30, 4.5f, 40},
                             {1003, 3, 30, 4.7f, 40},
                             {1006, 2.6f, 30, 4.2f, 40},
                             {1007, 2.3f, 30, 3.7f, 40},
                             {1008, 1.9f, 30, 3, 40},
                             {1009, 3, 50, 5, 50},
                             {kCustomMaterial, 2.7f, 30, -1, -1},
                         });
}

void DataMgr::initVandrelSupportSln(DatSolution& sln)
{
    // All four machines get the same single General solution, so SSI_GENERAL is the only id
    // solutionSupport accepts.
    appendGeneralSupport(sln);
}

void DataMgr::initSembrotSupportSln(DatSolution& sln)
{
    appendGeneralSupport(sln);
}

void DataMgr::initSembrot89SupportSln(DatSolution& sln)
{
    appendGeneralSupport(sln);
}

void DataMgr::initSembrot89ProSupportSln(DatSolution& sln)
{
    appendGeneralSupport(sln);
}

// Linear scan; an unknown code throws "invalid language".
const DatLanguage& DataMgr::language(const QString& code)
{
    for (const DatLanguage& l : data().m_languages) {
        if (l.code == code)
            return l;
    }
    throw std::runtime_error("invalid language");
}

const DatMachine& DataMgr::machine(int id)
{
    // Any int not among the table's DMachineId values throws "invalid machine id".
    for (const DatMachine& m : data().m_machines) {
        if (m.id == id)
            return m;
    }
    throw std::runtime_error("invalid machine id");
}

const DatMaterial& DataMgr::materialDLP(int id)
{
    for (const DatMaterial& m : data().m_materials) {
        if (m.id == id)
            return m;
    }
    throw std::runtime_error("invalid material id");
}

const QVector<SlicePrefDLP>& DataMgr::solutionDLP(int machineId, int materialId)
{
    // Example: DM_VANDREL with resin 1007 passes machine() but matches no row, so it throws
    // "invalid material id", the same text materialDLP uses.
    for (const DatDLPSln& s : machine(machineId).solution.dlp) {
        if (s.materialId == materialId)
            return s.prefs;
    }
    throw std::runtime_error("invalid material id");
}

const SupportPref& DataMgr::solutionSupport(int machineId, int supportId)
{
    // Only SSI_GENERAL can match, so SSI_USER (-1) throws here.
    for (const DatSupportSln& s : machine(machineId).solution.support) {
        if (s.id == supportId)
            return s.pref;
    }
    throw std::runtime_error("invalid support solution id");
}

bool DataMgr::findSolutionDLP(int machineId, const QString& name)
{
    for (const DatDLPSln& s : machine(machineId).solution.dlp) {
        // Compares the untranslated table name exactly, case included; "Quorane Washable Beige"
        // gives false for DM_VANDREL, which has no 1009 row.
        if (materialDLP(s.materialId).name == name)
            return true;
    }
    return false;
}

bool DataMgr::findSolutionSupport(int machineId, const QString& name)
{
    // Each machine here has only "General", so only that exact name is found.
    for (const DatSupportSln& s : machine(machineId).solution.support) {
        if (s.name == name)
            return true;
    }
    return false;
}

/*
 * Checks the fixed tables that DataMgr serves: machines, resins, languages, per-machine resin and
 * support solutions, and the option defaults. Each test reads one table, either through the static
 * lookups such as DataMgr::machine and DataMgr::solutionDLP or by reaching into the singleton's
 * members directly. The lookups report a bad id or code by throwing std::runtime_error, and
 * errorOf turns that into a comparable string. The tests share only the singleton, which none of
 * them changes, so they can run in any order.
 */
#include <functional>
#include <stdexcept>

#include <QStringList>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "DataMgr.h"

namespace {

// The text of the runtime_error that `f` throws, or "" when it throws none.
template <class F>
std::string errorOf(F&& f)
{
    // Only std::runtime_error is caught, so any other exception escapes and fails the calling test
    // instead of being reported as an error text.
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    // An empty result stands for "no throw", so an error thrown with an empty message could not be
    // told apart from success.
    return "";
}

} // namespace

TEST(DataMgr, MachineRows)
{
    const struct {
        int id;
        const char* name;
        bool usb, wifi, ethernet;
        float size[3];
        int resolution[2];
        float projection[2];
    } rows[] = {
        {1, "Quorane Vandrel", false, false, false, {120.96f, 68.04f, 155}, {1440, 2560}, {68.04f, 120.96f}},
        {2, "Quorane Sembrot 6.0", false, true, false, {130, 76, 155}, {1620, 2560}, {78, 130}},
        {3, "Quorane Sembrot 8.9", false, false, true, {192, 120, 200}, {3840, 2400}, {192, 120}},
        {4, "Quorane Sembrot 8.9Pro", false, false, false, {192, 120, 200}, {3840, 2400}, {192, 120}},
    };
    // Asserting the count first means the four rows below cover the whole machine table, not just
    // part of it.
    ASSERT_EQ(Singleton<DataMgr>::instance()->m_machines.size(), 4);
    for (const auto& r : rows) {
        const DatMachine& m = DataMgr::machine(r.id);
        EXPECT_EQ(m.id, r.id);
        EXPECT_EQ(m.name, r.name);
        EXPECT_EQ(m.color, "white");
        EXPECT_EQ(m.usb, r.usb) << r.id;
        EXPECT_EQ(m.wifi, r.wifi) << r.id;
        EXPECT_EQ(m.ethernet, r.ethernet) << r.id;
        EXPECT_FALSE(m.unusedFlag);
        EXPECT_EQ(m.unusedA, -1);
        EXPECT_EQ(m.unusedB, -1);
        EXPECT_EQ(m.sizeX, r.size[0]) << r.id;
        EXPECT_EQ(m.sizeY, r.size[1]) << r.id;
        EXPECT_EQ(m.sizeZ, r.size[2]) << r.id;
        EXPECT_EQ(m.resolutionX, r.resolution[0]) << r.id;
        EXPECT_EQ(m.resolutionY, r.resolution[1]) << r.id;
        EXPECT_EQ(m.projectionX, r.projection[0]) << r.id;
        EXPECT_EQ(m.projectionY, r.projection[1]) << r.id;
        // The printer link matches reported types against the same names.
        EXPECT_EQ(machineIdOfName(m.name), r.id);
    }
    // The name match is exact: a lower-case spelling and a trailing space both give DM_NONE, so
    // reported names must match these strings character for character.
    EXPECT_EQ(machineIdOfName("quorane vandrel"), DM_NONE);
    EXPECT_EQ(machineIdOfName("Quorane Sembrot 8.9 "), DM_NONE);
}

TEST(DataMgr, LookupsAndTheirErrors)
{
    // Each case pairs a lookup with the runtime_error text it must raise, where "" means the call
    // must succeed.
    const struct {
        const char* what;
        std::function<void()> call;
        std::string error;
    } cases[] = {
        {"machine 0", [] { DataMgr::machine(0); }, "invalid machine id"},
        {"machine 5", [] { DataMgr::machine(5); }, "invalid machine id"},
        {"machine 4", [] { DataMgr::machine(4); }, ""},
        {"resin -2", [] { DataMgr::materialDLP(-2); }, ""},
        {"resin 1010", [] { DataMgr::materialDLP(1010); }, "invalid material id"},
        {"language en_GB", [] { DataMgr::language("en_GB"); }, "invalid language"},
        {"language en_us", [] { DataMgr::language("en_us"); }, "invalid language"},
        {"support 1 on machine 1", [] { DataMgr::solutionSupport(1, 1); }, "invalid support solution id"},
        {"support 0 on machine 9", [] { DataMgr::solutionSupport(9, 0); }, "invalid machine id"},
        {"resin 1009 on machine 1", [] { DataMgr::solutionDLP(1, 1009); }, "invalid material id"},
        {"resin 1000 on machine 0", [] { DataMgr::solutionDLP(0, 1000); }, "invalid machine id"},
        {"find on machine 7", [] { DataMgr::findSolutionDLP(7, "x"); }, "invalid machine id"},
    };
    // The description is streamed after the check, so a failing case names itself; each case runs
    // once and is independent of the others.
    for (const auto& c : cases) EXPECT_EQ(errorOf(c.call), c.error) << c.what;

    // Id -2 is a valid resin id, the custom resin, even though the range check rejects 1010.
    EXPECT_EQ(DataMgr::materialDLP(-2).name, "[Custom Material]");
    EXPECT_EQ(DataMgr::materialDLP(1003).name, "Quorane Standard Black");
    // Machine 2 keeps two entries for this resin, one per layer height, as traced in
    // ExposureTimes.
    EXPECT_EQ(DataMgr::solutionDLP(2, 1009).size(), 2);
    // The 15 here is also the first field of the support preference string checked in
    // SolutionShapes.
    EXPECT_EQ(DataMgr::solutionSupport(1, 0).overhagThresh, 15.0);
    EXPECT_EQ(Singleton<DataMgr>::instance()->m_machines[0].solution.support[0].name, "General");
}

TEST(DataMgr, Languages)
{
    const QStringList codes{"ar_AE", "cs_CZ", "de_DE", "en_US", "es_ES", "fr_FR", "it_IT",
                            "ja_JP", "pl_PL", "pt_BR", "tr_TR", "zh_CN", "zh_TW"};
    const DataMgr* d = Singleton<DataMgr>::instance();
    ASSERT_EQ(d->m_languages.size(), codes.size());
    for (int i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(d->m_languages[i].code, codes[i]);
        // Only the first language, ar_AE at index 0, has noColon set; every other row must have it
        // false.
        EXPECT_EQ(d->m_languages[i].noColon, i == 0) << qPrintable(codes[i]);
    }
    const QString arabic = DataMgr::language("ar_AE").name;
    // The Arabic name is wrapped in a no-break space (U+00A0) on each side, and the comparison
    // includes both.
    EXPECT_EQ(arabic, QString(QChar(0x00A0)) + QString::fromUtf8("عربي") + QChar(0x00A0));
    EXPECT_EQ(DataMgr::language("cs_CZ").name, QString::fromUtf8("česky"));
    EXPECT_EQ(DataMgr::language("zh_TW").name, QString::fromUtf8("繁體中文"));
    EXPECT_EQ(DataMgr::language("tr_TR").name, QString::fromUtf8("Türk dili"));
}

TEST(DataMgr, ResinTableOrder)
{
    // The table is not in id order: 1004 and 1005 come before 1003, and the custom resin -2 is
    // last.
    const int ids[] = {1000, 1001, 1002, 1004, 1005, 1003, 1006, 1007, 1008, 1009, -2};
    const DataMgr* d = Singleton<DataMgr>::instance();
    // Asserting 11 first keeps the fixed-size loop from reading past the end of m_materials.
    ASSERT_EQ(d->m_materials.size(), 11);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(d->m_materials[i].id, ids[i]);
}

TEST(DataMgr, SolutionShapes)
{
    // Machine 1 has no 1007 or 1009 and keeps 1003 in numeric order, while the others follow the
    // resin table's own order.
    const QVector<int> vandrel{1000, 1001, 1002, 1003, 1004, 1005, 1006, 1008, -2};
    const QVector<int> sembrot{1000, 1001, 1002, 1004, 1005, 1003, 1006, 1007, 1008, 1009, -2};
    for (int id = 1; id <= 4; ++id) {
        const DatSolution& s = DataMgr::machine(id).solution;
        const QVector<int>& order = id == 1 ? vandrel : sembrot;
        ASSERT_EQ(s.dlp.size(), order.size()) << id;
        for (int i = 0; i < order.size(); ++i) {
            EXPECT_EQ(s.dlp[i].materialId, order[i]) << id;
            // Machine 1 and the custom resin have one preference entry, every other pair has two;
            // for example, machine 2 with 1009 gives 2 and machine 2 with -2 gives 1.
            const int entries = (id == 1 || order[i] == -2) ? 1 : 2;
            EXPECT_EQ(s.dlp[i].prefs.size(), entries) << id << " " << order[i];
        }
        // Each machine has exactly one support solution, id 0, whose preference string must be the
        // same on all four.
        ASSERT_EQ(s.support.size(), 1) << id;
        const DatSupportSln& g = s.support[0];
        EXPECT_EQ(g.id, 0);
        EXPECT_EQ(g.name, "General");
        EXPECT_EQ(g.pref.toString(), "15 4 0 1 0 0 0.5 20 1.5 2 1 2 3 2 0 0.6 0 1") << id;
        EXPECT_EQ(g.pref.tipBallSize, 0.6);
    }
}

// Checks every stored DLP preference entry of every machine against a hand-written row, then
// checks that only the four varied fields differ from the defaults.
TEST(DataMgr, ExposureTimes)
{
    // machine, resin, entry, base time, attach time (the entry's layer
    // height follows from its index; the custom resin has only the first).
    const struct {
        int machine, resin, entry;
        float base, attach;
    } rows[] = {
        {1, 1000, 0, 8, 60},     {1, 1001, 0, 9, 60},     {1, 1002, 0, 10, 60},    {1, 1003, 0, 10, 60},
        {1, 1004, 0, 10, 60},    {1, 1005, 0, 10, 60},    {1, 1006, 0, 10, 60},    {1, 1008, 0, 4, 40},
        {1, -2, 0, 8, 60},

        {2, 1000, 0, 2.7f, 30},  {2, 1000, 1, 3.8f, 40},  {2, 1001, 0, 2.6f, 30},  {2, 1001, 1, 3.9f, 40},
        {2, 1002, 0, 3.5f, 30},  {2, 1002, 1, 5.3f, 40},  {2, 1003, 0, 3.2f, 30},  {2, 1003, 1, 4.8f, 40},
        {2, 1004, 0, 3, 30},     {2, 1004, 1, 4.6f, 40},  {2, 1005, 0, 3, 30},     {2, 1005, 1, 4.6f, 40},
        {2, 1006, 0, 2.8f, 30},  {2, 1006, 1, 4.3f, 40},  {2, 1007, 0, 2.5f, 30},  {2, 1007, 1, 3.8f, 40},
        {2, 1008, 0, 2, 30},     {2, 1008, 1, 2.8f, 40},  {2, 1009, 0, 3, 50},     {2, 1009, 1, 5, 50},
        {2, -2, 0, 2.7f, 30},

        {3, 1000, 0, 2.5f, 30},  {3, 1000, 1, 4, 40},     {3, 1001, 0, 2.4f, 30},  {3, 1001, 1, 3.9f, 40},
        {3, 1002, 0, 3, 30},     {3, 1002, 1, 5.3f, 40},  {3, 1003, 0, 2.8f, 30},  {3, 1003, 1, 4.7f, 40},
        {3, 1004, 0, 2.6f, 30},  {3, 1004, 1, 4.5f, 40},  {3, 1005, 0, 2.6f, 30},  {3, 1005, 1, 4.5f, 40},
        {3, 1006, 0, 2.6f, 30},  {3, 1006, 1, 4.2f, 40},  {3, 1007, 0, 2.3f, 30},  {3, 1007, 1, 3.7f, 40},
        {3, 1008, 0, 1.9f, 30},  {3, 1008, 1, 3, 40},     {3, 1009, 0, 3, 50},     {3, 1009, 1, 5, 50},
        {3, -2, 0, 2.5f, 30},

        {4, 1000, 0, 2.7f, 30},  {4, 1000, 1, 4, 40},     {4, 1001, 0, 2.5f, 30},  {4, 1001, 1, 3.9f, 40},
        {4, 1002, 0, 3.2f, 30},  {4, 1002, 1, 5.3f, 40},  {4, 1003, 0, 3, 30},     {4, 1003, 1, 4.7f, 40},
        {4, 1004, 0, 2.8f, 30},  {4, 1004, 1, 4.5f, 40},  {4, 1005, 0, 2.8f, 30},  {4, 1005, 1, 4.5f, 40},
        {4, 1006, 0, 2.6f, 30},  {4, 1006, 1, 4.2f, 40},  {4, 1007, 0, 2.3f, 30},  {4, 1007, 1, 3.7f, 40},
        {4, 1008, 0, 1.9f, 30},  {4, 1008, 1, 3, 40},     {4, 1009, 0, 3, 50},     {4, 1009, 1, 5, 50},
        {4, -2, 0, 2.7f, 30},
    };
    // Entries are counted from the data: 9 for machine 1, and 10 resins times 2 plus 1 custom
    // entry, or 21, for each of machines 2 to 4, giving 72, which must equal the number of rows.
    int total = 0;
    for (int id = 1; id <= 4; ++id)
        for (const DatDLPSln& s : DataMgr::machine(id).solution.dlp) total += s.prefs.size();
    EXPECT_EQ(total, int(sizeof(rows) / sizeof(rows[0])));

    // A default-constructed record supplies the baseline that every field not listed in a row must
    // keep.
    const SlicePrefDLP defaults;
    for (const auto& r : rows) {
        // at() rather than [] so a row naming a missing entry index throws inside the test instead
        // of reading out of range.
        const SlicePrefDLP& p = DataMgr::solutionDLP(r.machine, r.resin).at(r.entry);
        const std::string where =
            std::to_string(r.machine) + "/" + std::to_string(r.resin) + "/" + std::to_string(r.entry);
        EXPECT_EQ(p.baseTime, r.base) << where;
        EXPECT_EQ(p.attachTime, r.attach) << where;
        // Entry 0 is the 0.05 layer height and entry 1 the 0.1 one, so a row's index alone fixes
        // its height.
        EXPECT_EQ(p.layerHeight, r.entry == 0 ? 0.05f : 0.1f) << where;
        // Only the custom resin uses 8 gradual layers; all the others use 4.
        EXPECT_EQ(p.gradualTimeLayer, r.resin == -2 ? 8.0f : 4.0f) << where;
        // Everything else stays at the record defaults.
        SlicePrefDLP rest = p;
        rest.layerHeight = defaults.layerHeight;
        rest.baseTime = defaults.baseTime;
        rest.attachTime = defaults.attachTime;
        rest.gradualTimeLayer = defaults.gradualTimeLayer;
        EXPECT_EQ(rest.toString(), defaults.toString()) << where;
    }
    // The full string pins the field order of toString; it begins with this entry's row values
    // 0.05, 8 and 60.
    EXPECT_EQ(DataMgr::solutionDLP(1, 1000)[0].toString(), "0.05 8 60 4 4 100 100 0 1 2 1 0 0 1 0.2 5 0");
    EXPECT_EQ(DataMgr::solutionDLP(2, 1000)[1].toString(), "0.1 3.8 40 4 4 100 100 0 1 2 1 0 0 1 0.2 5 0");
}

TEST(DataMgr, FindByName)
{
    // Machine 1 has no 1009 resin, so looking it up by name on machine 1 fails while machine 2
    // finds it.
    EXPECT_FALSE(DataMgr::findSolutionDLP(1, "Quorane Washable Beige"));
    EXPECT_TRUE(DataMgr::findSolutionDLP(2, "Quorane Washable Beige"));
    EXPECT_TRUE(DataMgr::findSolutionDLP(1, "[Custom Material]"));
    // Name lookups are case-sensitive, and an empty name matches no support solution.
    EXPECT_FALSE(DataMgr::findSolutionDLP(2, "Quorane Washable beige"));
    EXPECT_TRUE(DataMgr::findSolutionSupport(3, "General"));
    EXPECT_FALSE(DataMgr::findSolutionSupport(3, "general"));
    EXPECT_FALSE(DataMgr::findSolutionSupport(3, ""));
}

TEST(DataMgr, OptionDefaults)
{
    const DataMgr* d = Singleton<DataMgr>::instance();
    const CfgMakeHole& h = d->m_cfgMakeHole;
    EXPECT_EQ(h.holeShape, 0);
    EXPECT_EQ(h.holeSize, 1.0);
    EXPECT_EQ(h.holeBottomSize, 1.3);
    EXPECT_EQ(h.holeDepth, 3.0);
    EXPECT_EQ(h.holeDirection, 0);
    const CfgBracket& b = d->m_cfgBracket;
    // platformShape is cast to double so all eight fields can be checked in one loop against one
    // array.
    const double bracket[] = {b.platformHeight,  b.platformThickness, double(b.platformShape),
                              b.postDiameter,    b.postTopDiameter,   b.postTopHeight,
                              b.postBottomDiameter, b.postBottomHeight};
    const double expected[] = {48, 2, 1, 3, 25, 4, 6, 4};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(bracket[i], expected[i]) << i;
    EXPECT_EQ(d->m_cfgExtractShell.shellThickness, 2.5);
    // The stored precision equals the single-precision value nearest 0.2 widened to double, so it
    // is not equal to the double literal 0.2, and the next line checks exactly that.
    EXPECT_EQ(d->m_cfgExtractShell.precision, 0.20000000298023224);
    EXPECT_NE(d->m_cfgExtractShell.precision, 0.2);
}

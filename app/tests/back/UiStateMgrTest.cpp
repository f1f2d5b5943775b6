/*
 * Tests the UI state singleton from outside. They check the start values read from the stored
 * settings and the fallbacks for damaged ones, that each setter signals only real changes and
 * passes on its source, the pixel table of each font size class, and that a machine choice is
 * written to the settings at once. Each test stores the settings it needs before it asks for the
 * manager, and tests that need a fresh manager reset the singletons first. The table of setter
 * cases lets one loop check every setter the same way.
 */
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "BackTestKit.h"
#include "ConfigMgr.h"
#include "UiStateMgr.h"

using backtest::configPath;

namespace {

// The spies keep the pixel pointer of fontSizeChanged.
const int kIntPtrType = qRegisterMetaType<int*>("int*");

UiStateMgr* ui()
{
    // Looked up on every call rather than kept, so a reset of the singletons between cases is
    // seen.
    return Singleton<UiStateMgr>::instance();
}

// One setter seen from outside: how to call it with a value, what the reader
// then says, and the signal it emits.
struct SetterCase {
    // Used for the trace and to pick out the two setters that behave differently: fontSize and
    // uiMode.
    const char* name;
    // A SIGNAL() string, so the same text serves both QSignalSpy and QObject::connect.
    const char* signal;
    // What the reader must report once font class 0 and machine 1 are stored, as the setter loop
    // stores them.
    int startValue;
    int newValue;
    // Takes the value as an int and the sender to pass on; each lambda casts the int to the
    // setter's own enum or bool.
    std::function<void(int, QObject*)> set;
    std::function<int()> get;
};

std::vector<SetterCase> setterCases()
{
    // The fontSize start 0 and machineId start 1 match storeGeneralAndHistory(0, 1) in the setter
    // loop; each newValue differs from its start, so setting it must count as a change.
    return {
        {"uiMode", SIGNAL(uiModeChanged(int, int, QObject*)), 0, 3,
         [](int v, QObject* s) { ui()->setUiMode(UiMode(v), s); }, [] { return int(ui()->getUiMode()); }},
        {"modelEditMode", SIGNAL(modelEditModeChanged(int, QObject*)), 5, 1,
         [](int v, QObject* s) { ui()->setModelEditMode(ModelEditMode(v), s); },
         [] { return int(ui()->getModelEditMode()); }},
        {"modelRotateMode", SIGNAL(modelRotateModeChanged(int, QObject*)), 0, 1,
         [](int v, QObject* s) { ui()->setModelRotateMode(ModelRotateMode(v), s); },
         [] { return int(ui()->getModelRotateMode()); }},
        {"modelRotateSelMode", SIGNAL(modelRotateSelModeChanged(int, QObject*)), 0, 1,
         [](int v, QObject* s) { ui()->setModelRotateSelMode(ModelRotateSelMode(v), s); },
         [] { return int(ui()->getModelRotateSelMode()); }},
        {"modelCutDir", SIGNAL(modelCutModeChanged(int, QObject*)), 0, 3,
         [](int v, QObject* s) { ui()->setModelCutDir(ModelCutDir(v), s); },
         [] { return int(ui()->getModelCutDir()); }},
        {"supportEditMode", SIGNAL(supportEditModeChanged(int, QObject*)), 0, 2,
         [](int v, QObject* s) { ui()->setSupportEditMode(SupportEditMode(v), s); },
         [] { return int(ui()->getSupportEditMode()); }},
        {"makeHoleMode", SIGNAL(makeHoleModeChanged(int, QObject*)), 0, 1,
         [](int v, QObject* s) { ui()->setMakeHoleMode(MakeHoleMode(v), s); },
         [] { return int(ui()->getMakeHoleMode()); }},
        {"bracketEditMode", SIGNAL(bracketEditModeChanged(int, QObject*)), 1, 2,
         [](int v, QObject* s) { ui()->setBracketEditMode(BracketEditMode(v), s); },
         [] { return int(ui()->getBracketEditMode()); }},
        {"machineId", SIGNAL(machineIdChanged(int, QObject*)), 1, 4,
         [](int v, QObject* s) { ui()->setMachineId(DMachineId(v), s); }, [] { return int(ui()->getMachineId()); }},
        {"fontSize", SIGNAL(fontSizeChanged(int, int*, QObject*)), 0, 2,
         [](int v, QObject* s) { ui()->setFontSize(FontSize(v), s); }, [] { return int(ui()->getFontSize()); }},
        {"cutKeepPartsPos", SIGNAL(cutKeepPartsPosChanged(bool, QObject*)), 0, 1,
         [](int v, QObject* s) { ui()->setCutKeepPartsPos(v != 0, s); },
         [] { return int(ui()->isCutKeepPartsPos()); }},
    };
}

// Stored values before the first start, as the preferences dialog and the
// machine choice leave them.
void storeGeneralAndHistory(int fontSize, int machineId)
{
    // Creates the user folder first, so QSettings has somewhere to write the file.
    QDir().mkpath(backtest::userDir());
    QSettings s(configPath(), QSettings::IniFormat);
    s.setValue("version", ConfigMgr::kSettingsVersion);
    s.setValue("general_/fontSize", fontSize);
    s.setValue("history/machineId", machineId);
}

} // namespace

TEST(UiStateMgr, StartValues)
{
    // Class 1 must read back as FS_MIDDLE with the table {18, 21, 24, 27, 30}, and machine 3 as
    // DM_SEMBROT_89 pointing at DataMgr::machine(3).
    storeGeneralAndHistory(1, 3);
    const UiStateMgr* s = ui();
    EXPECT_EQ(s->getUiMode(), UM_EDIT_MODEL);
    EXPECT_EQ(s->getModelEditMode(), MEM_VIEW);
    EXPECT_EQ(s->getModelRotateMode(), MRM_GIZMO);
    EXPECT_EQ(s->getModelRotateSelMode(), MRSM_GROUP);
    EXPECT_EQ(s->getModelCutDir(), MCD_FREE);
    EXPECT_EQ(s->getSupportEditMode(), SEM_ADD);
    EXPECT_EQ(s->getMakeHoleMode(), MHM_ADD);
    EXPECT_EQ(s->getBracketEditMode(), BEM_ADD);
    EXPECT_FALSE(s->isCutKeepPartsPos());
    EXPECT_EQ(s->getFontSize(), FS_MIDDLE);
    EXPECT_EQ(std::vector<int>(s->getFontPixels(), s->getFontPixels() + 5), (std::vector<int>{18, 21, 24, 27, 30}));
    EXPECT_EQ(s->getMachineId(), DM_SEMBROT_89);
    ASSERT_NE(s->getMachine(), nullptr);
    EXPECT_EQ(s->getMachine(), &DataMgr::machine(3));
}

TEST(UiStateMgr, StartValuesOfDamagedSettingsAreTheCheckedOnes)
{
    // Both values are out of range: the font size falls back to ConfigMgr::defaultFontSize(), and
    // the machine falls back to DM_VANDREL, whose machine has id 1.
    storeGeneralAndHistory(-1, 9);
    EXPECT_EQ(ui()->getFontSize(), FontSize(ConfigMgr::defaultFontSize()));
    EXPECT_EQ(ui()->getMachineId(), DM_VANDREL);
    EXPECT_EQ(ui()->getMachine()->id, 1);
}

// Notes what the reader says each time a signal comes.
class Recorder : public QObject {
    Q_OBJECT
public:
    explicit Recorder(std::function<int()> get) : m_get(std::move(get)) {}
    std::vector<int> seen;
public slots:
    // Calls the reader inside the slot, so it records the value as it stands when the signal is
    // emitted.
    void record() { seen.push_back(m_get()); }

private:
    std::function<int()> m_get;
};

// Each setter with a new value signals once, after the value is stored, with
// the sender (the font size: the manager itself); the same value again, or
// the start value, signals nothing.
TEST(UiStateMgr, SettersSignalOnlyChangesWithTheirSource)
{
    for (const SetterCase& c : setterCases()) {
        SCOPED_TRACE(c.name);
        // Without this reset, a case would start from the value the previous case set rather than
        // from the stored one.
        SingletonRegistry::resetAll();
        storeGeneralAndHistory(0, 1);
        QObject sender;
        UiStateMgr* s = ui();
        ASSERT_EQ(c.get(), c.startValue);
        QSignalSpy spy(s, c.signal);
        Recorder recorder(c.get);
        // Both objects live in the same thread, so the slot runs during the emit; the value it
        // records shows whether the setter stored the value before signalling.
        ASSERT_TRUE(QObject::connect(s, c.signal, &recorder, SLOT(record())));

        c.set(c.startValue, &sender);
        EXPECT_EQ(spy.count(), 0) << "unchanged value";

        c.set(c.newValue, &sender);
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(recorder.seen, std::vector<int>{c.newValue}) << "stored before the signal";
        const QList<QVariant> args = spy.takeFirst();
        EXPECT_EQ(args.first().toInt(), c.newValue);
        QObject* source = args.last().value<QObject*>();
        // fontSizeChanged names the manager itself as the source, while every other signal names
        // the caller's sender.
        EXPECT_EQ(source, QByteArray(c.name) == "fontSize" ? static_cast<QObject*>(s) : &sender);
        if (QByteArray(c.name) == "uiMode") {
            EXPECT_EQ(args.at(1).toInt(), c.startValue); // the previous mode
        }

        // takeFirst emptied the spy, so a count of zero here means no second emission.
        c.set(c.newValue, &sender);
        EXPECT_EQ(spy.count(), 0) << "same value again";
    }
}

TEST(UiStateMgr, FontSizeClassesAndTheirPixels)
{
    struct Case {
        int size;
        std::vector<int> pixels;
    };
    // Classes 0, 1 and 2 each have their own table, rising by 2, 3 and 4 pixels from 12, 18 and
    // 24. The out-of-range 7 and -1 both get class 2's table.
    const Case cases[] = {
        {0, {12, 14, 16, 18, 20}},
        {1, {18, 21, 24, 27, 30}},
        {2, {24, 28, 32, 36, 40}},
        {7, {24, 28, 32, 36, 40}},
        {-1, {24, 28, 32, 36, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        int out[kFontPixelCount] = {};
        initFontSize(FontSize(c.size), out);
        EXPECT_EQ(std::vector<int>(out, out + kFontPixelCount), c.pixels);

        SingletonRegistry::resetAll();
        // The stored class always differs from c.size (2 when c.size is 0, otherwise 0), so
        // setFontSize must count as a change and signal once.
        storeGeneralAndHistory(c.size == 0 ? 2 : 0, 1);
        QSignalSpy spy(ui(), SIGNAL(fontSizeChanged(int, int*, QObject*)));
        QObject window;
        ui()->setFontSize(FontSize(c.size), &window);
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(0).toInt(), c.size);
        // The int* argument is read straight from the QVariant's data, which works because int* is
        // registered as a metatype at the top of the file.
        int* sent = *static_cast<int* const*>(spy.at(0).at(1).constData());
        ASSERT_EQ(sent, ui()->getFontPixels());
        EXPECT_EQ(std::vector<int>(sent, sent + kFontPixelCount), c.pixels);
        // The class is not written by the state: the settings keep theirs.
        EXPECT_EQ(QSettings(configPath(), QSettings::IniFormat).value("general_/fontSize").toInt(),
                  c.size == 0 ? 2 : 0);
    }
}

TEST(UiStateMgr, MachineChangeIsWrittenAtOnceAndAnUnknownOneChangesNothing)
{
    QObject chooser;
    UiStateMgr* s = ui();
    ASSERT_EQ(s->getMachineId(), DM_VANDREL);
    QSignalSpy spy(s, &UiStateMgr::machineIdChanged);

    s->setMachineId(DM_SEMBROT_89, &chooser);
    // The new id 3 is in the file straight after the call, and the manager's machine and the
    // config's m_machineId follow it.
    EXPECT_EQ(QSettings(configPath(), QSettings::IniFormat).value("history/machineId").toInt(), 3);
    EXPECT_EQ(s->getMachine(), &DataMgr::machine(3));
    EXPECT_EQ(Singleton<ConfigMgr>::instance()->m_machineId, 3);
    ASSERT_EQ(spy.count(), 1);

    // The current id again writes nothing: the file stays as another writer left it.
    QSettings(configPath(), QSettings::IniFormat).setValue("history/machineId", 2);
    s->setMachineId(DM_SEMBROT_89, &chooser);
    EXPECT_EQ(QSettings(configPath(), QSettings::IniFormat).value("history/machineId").toInt(), 2);
    EXPECT_EQ(spy.count(), 1);

    const QByteArray before = backtest::readFile(configPath());
    // Unknown ids 9 and DM_NONE throw std::runtime_error and leave everything as it was: the id,
    // the machine, the config value, the file's bytes and the signal count.
    EXPECT_THROW(s->setMachineId(DMachineId(9), &chooser), std::runtime_error);
    EXPECT_THROW(s->setMachineId(DM_NONE, &chooser), std::runtime_error);
    EXPECT_EQ(s->getMachineId(), DM_SEMBROT_89);
    EXPECT_EQ(s->getMachine()->id, 3);
    EXPECT_EQ(Singleton<ConfigMgr>::instance()->m_machineId, 3);
    EXPECT_EQ(backtest::readFile(configPath()), before);
    EXPECT_EQ(spy.count(), 1);

    // A restart starts with the machine chosen last.
    Singleton<UiStateMgr>::resetInstance();
    backtest::restart<ConfigMgr>();
    QSettings(configPath(), QSettings::IniFormat).setValue("history/machineId", 4);
    // The second restart reads the 4 written after the first, so the manager built next reports
    // DM_SEMBROT_89PRO.
    backtest::restart<ConfigMgr>();
    EXPECT_EQ(ui()->getMachineId(), DM_SEMBROT_89PRO);
}

#include "UiStateMgrTest.moc"

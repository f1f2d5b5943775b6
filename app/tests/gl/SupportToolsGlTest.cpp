// The support options dialog and the support menu, driven by clicks and keys
// over the real settings file and support profile files.
#define QTEST_QPA_MOUSE_HANDLING

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QPointer>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestCombo.h"
#include "AppTestModal.h"
#include "ConfigMgr.h"
#include "DialogDriveKit.h"
#include "CustomSupSlnMgr.h"
#include "ImgRdoBtn.h"
#include "KitTestKit.h"
#include "PathMgr.h"
#include "SupportMenu.h"
#include "SupportOptDlgDLP.h"
#include "TextMgr.h"
#include "UiStateMgr.h"
#include "WindowTestKit.h"

using apptest::answerModal;
using apptest::clickButton;
using wintest::waitFor;
using dlgdrive::clickBox;
using dlgdrive::clickTab;
using dlgdrive::spin;
using dlgdrive::typeInto;

namespace {

DMachineId machine()
{
    return Singleton<UiStateMgr>::instance()->getMachineId();
}

QString configPath()
{
    return Singleton<PathMgr>::instance()->m_userDir + "/config";
}

QString profileDir()
{
    return Singleton<PathMgr>::instance()->m_supportProfileDir;
}

// Every file under the test's home, the settings file and profiles included.
QStringList filesUnderHome()
{
    QStringList files;
    QDirIterator it(apptest::testHome(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    files.sort();
    return files;
}

QStringList profileFiles()
{
    return QDir(profileDir()).entryList({"*.sprofile"}, QDir::Files);
}

QStringList comboTexts(QWidget* d)
{
    auto* combo = d->findChild<QComboBox*>("profileBox");
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    return texts;
}

// The machine's stored choice as the settings file holds it.
QPair<int, QString> storedChoice()
{
    QSettings file(configPath(), QSettings::IniFormat);
    const int m = int(machine());
    return {file.value(QString("supportDLP/slnId_%1").arg(m), -99).toInt(),
            file.value(QString("supportDLP/slnName_%1").arg(m)).toString()};
}

// A user profile file as another program (or an earlier version) left it,
// written before the profile manager reads the folder.
void writeProfileFile(const QString& name, const SupportPref& p)
{
    QSettings s(CustomSupSlnMgr::getSlnFileName(machine(), name), QSettings::IniFormat);
    s.setValue("machineId", int(machine()));
    s.setValue("slnName", name);
    s.setValue("tipSize", p.tipSize);
    s.setValue("postSize", p.postSize);
    s.setValue("tipBallSize", p.tipBallSize);
    s.setValue("trunkSize", p.trunkSize);
    s.setValue("trunkBaseSize", p.trunkBaseSize);
    s.setValue("trunkBaseHeight", p.trunkBaseHeight);
    s.sync();
}

double fileValue(const QString& name, const char* key)
{
    QSettings s(CustomSupSlnMgr::getSlnFileName(machine(), name), QSettings::IniFormat);
    return s.value(key, -1).toDouble();
}

// Opens the box's list with a click and clicks the item with this text.
void chooseItem(QWidget* dialog, const QString& text)
{
    auto* combo = dialog->findChild<QComboBox*>("profileBox");
    const int row = combo->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    EXPECT_TRUE(apptest::clickComboRow(combo, row)) << text.toStdString();
    EXPECT_EQ(combo->currentText(), text);
}

void clickNamed(QWidget* d, const char* name)
{
    auto* b = d->findChild<QPushButton*>(name);
    ASSERT_TRUE(b) << name;
    QTest::mouseClick(b, Qt::LeftButton);
}

// What a dialog shows: its visible labels' texts, top to bottom.
QString labelsOf(QWidget* dialog)
{
    QList<QLabel*> labels;
    for (QLabel* l : dialog->findChildren<QLabel*>()) {
        if (l->isVisible() && !l->text().isEmpty())
            labels << l;
    }
    std::stable_sort(labels.begin(), labels.end(), [dialog](QLabel* a, QLabel* b) {
        return a->mapTo(dialog, QPoint()).y() < b->mapTo(dialog, QPoint()).y();
    });
    QStringList texts;
    for (QLabel* l : labels) texts << l->text();
    return texts.join(" ");
}

// Does `open` (a click in the dialog `outer` that opens dialogs of its own)
// and answers each modal dialog it opens, in turn, with the next action;
// returns what each answered dialog said. The test's answer queue runs on a
// timer that does not fire again while its own answer runs, hence this one.
QStringList answerNested(QWidget* outer, QList<apptest::ModalAction> actions, const std::function<void()>& open)
{
    QStringList said;
    QPointer<QWidget> last;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (last && !last->isVisible())
            last.clear();
        if (!w || w == outer || w == last || !w->isVisible() || actions.isEmpty())
            return;
        last = w;
        said << labelsOf(w);
        actions.takeFirst()(w);
    });
    timer.start();
    open();
    EXPECT_TRUE(actions.isEmpty()) << actions.size() << " dialogs not seen";
    return said;
}

// The answer to the name box: the name typed over the preset, then OK.
apptest::ModalAction typeName(const QString& name)
{
    return [name](QWidget* input) {
        auto* edit = input->findChild<QLineEdit*>();
        ASSERT_TRUE(edit);
        edit->setFocus();
        edit->selectAll();
        for (const QChar ch : name) {
            // QTest maps only ASCII to keys; other letters come as text, as an input method sends them.
            if (ch.unicode() < 0x80)
                QTest::keyClick(edit, ch.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
        clickButton(TextMgr::text(TI_126_OK))(input);
    };
}

// "Save As New" with this name; returns what the warning (if any) said.
QString saveAsNew(QWidget* d, const QString& name, bool expectWarning)
{
    QList<apptest::ModalAction> answers{typeName(name)};
    if (expectWarning)
        answers << clickButton(TextMgr::text(TI_126_OK));
    const QStringList said = answerNested(d, answers, [&] { clickNamed(d, "saveAsNewBtn"); });
    return said.size() > 1 ? said.at(1) : QString();
}

} // namespace

// The list offers the user profiles with " *" in name order, then the
// built-in solution; a stored choice whose profile is gone selects the first
// entry. Each page is shown once for the screenshots.
TEST(SupportOptDlgGl, ListsUserProfilesFirstAndShowsEachPage)
{
    SupportPref p;
    writeProfileFile("thin", p);
    writeProfileFile("b-fine", p);
    ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    cfg->m_supportDLP[machine()] = {SSI_USER, "gone"};

    SupportOptDlgDLP dlg;
    QStringList texts;
    bool removeEnabled = false, restoreEnabled = true;
    auto seen = answerModal([&](QWidget* d) {
        texts = comboTexts(d);
        removeEnabled = d->findChild<QPushButton*>("removeBtn")->isEnabled();
        restoreEnabled = d->findChild<QPushButton*>("restoreDefaultsBtn")->isEnabled();
        apptest::saveScreen(d, "general");
        clickTab(d, 1);
        apptest::saveScreen(d, "post-size");
        clickTab(d, 2);
        apptest::saveScreen(d, "others");
        // The built-in entry: Remove off, Restore Defaults on.
        chooseItem(d, "General");
        EXPECT_FALSE(d->findChild<QPushButton*>("removeBtn")->isEnabled());
        EXPECT_TRUE(d->findChild<QPushButton*>("restoreDefaultsBtn")->isEnabled());
        clickButton("Cancel")(d);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    ASSERT_TRUE(seen->answered);
    EXPECT_EQ(seen->title, "Supports Options");
    EXPECT_EQ(texts, (QStringList{"b-fine *", "thin *", "General"}));
    EXPECT_TRUE(removeEnabled);
    EXPECT_FALSE(restoreEnabled);
    QStringList buttons = seen->buttons;
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Cancel", "OK", "Remove", "Restore Defaults", "Save As New"}));
    for (const char* label : {"Supports Type:", "Select Profile:", "Operation:", "Overhang Threshold:"})
        EXPECT_TRUE(seen->labels.contains(label)) << label << ": " << seen->labels.join(" | ").toStdString();
    // The trunk fields are never shown.
    for (const char* label : {"Trunk Diameter:", "Trunk Base Diameter:", "Trunk Base Height:"})
        EXPECT_FALSE(seen->labels.contains(label)) << label;
    // Cancel stores nothing.
    EXPECT_EQ(storedChoice().first, -99);
}

// "Save As New" writes the profile's file with the shown values and selects
// it, while the machine's choice waits for OK.
TEST(SupportOptDlgGl, SaveAsNewWritesTheFileAndOkMakesItTheChoice)
{
    SupportOptDlgDLP dlg;
    QString shown;
    answerModal([&](QWidget* d) {
        clickTab(d, 1);
        typeInto(spin(d, "postSpin"), "1.5");
        typeInto(spin(d, "tipSpin"), "0.7");
        clickTab(d, 2);
        clickBox(d->findChild<QCheckBox*>("tipBallChk"));
        EXPECT_EQ(saveAsNew(d, "thick", false), QString());
        shown = d->findChild<QComboBox*>("profileBox")->currentText();
        // Written at once; the choice is not.
        EXPECT_EQ(storedChoice().first, -99);
        clickButton("Cancel")(d);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    EXPECT_EQ(shown, "thick *");
    ASSERT_TRUE(QFileInfo::exists(CustomSupSlnMgr::getSlnFileName(machine(), "thick")));
    EXPECT_DOUBLE_EQ(fileValue("thick", "postSize"), 1.5);
    EXPECT_DOUBLE_EQ(fileValue("thick", "tipSize"), 0.7);
    EXPECT_EQ(fileValue("thick", "tipBall"), 1.0);
    EXPECT_EQ(storedChoice().first, -99);

    // Opened again it shows the stored choice, General; choosing thick and OK stores it.
    QString first;
    answerModal([&](QWidget* d) {
        first = d->findChild<QComboBox*>("profileBox")->currentText();
        chooseItem(d, "thick *");
        EXPECT_DOUBLE_EQ(spin(d, "postSpin")->value(), 1.5);
        clickButton("OK")(d);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_EQ(first, "General");
    EXPECT_EQ(storedChoice(), qMakePair(-1, QString("thick")));
    const CfgSupportDLP& choice = Singleton<ConfigMgr>::instance()->m_supportDLP[machine()];
    EXPECT_EQ(choice.slnId, -1);
    EXPECT_EQ(choice.slnName, "thick");
}

// Names already taken, built-in or user, trimmed or not, and a name whose
// file another profile holds: warning 346, no entry, no file.
TEST(SupportOptDlgGl, TakenNamesAreRefusedWithNoNewEntry)
{
    SupportOptDlgDLP dlg;
    answerModal([&](QWidget* d) {
        EXPECT_EQ(saveAsNew(d, "thick", false), QString());
        EXPECT_EQ(saveAsNew(d, "a/", false), QString());
        clickButton("Cancel")(d);
    });
    dlg.exec();
    const QStringList filesBefore = filesUnderHome();
    ASSERT_EQ(profileFiles().size(), 2);

    const char* taken[] = {"General", "thick", "  thick ", "a47", "a/"};
    for (const char* name : taken) {
        SCOPED_TRACE(name);
        QString warning;
        QStringList texts;
        answerModal([&](QWidget* d) {
            warning = saveAsNew(d, name, true);
            texts = comboTexts(d);
            clickButton("Cancel")(d);
        });
        dlg.exec();
        EXPECT_EQ(warning, "Warning A profile with this name already exists.");
        EXPECT_EQ(texts, (QStringList{"a/ *", "thick *", "General"}));
        EXPECT_EQ(filesUnderHome(), filesBefore);
        EXPECT_FALSE(CustomSupSlnMgr::slnMap(machine()).contains("a47"));
    }
    // The profile a47 collided with keeps its own name in its file.
    QSettings s(CustomSupSlnMgr::getSlnFileName(machine(), "a/"), QSettings::IniFormat);
    EXPECT_EQ(s.value("slnName").toString(), "a/");
}

// Only a blank name keeps the name box's OK disabled, so a name that trims
// to nothing never reaches the profiles.
TEST(SupportOptDlgGl, BlankNamesKeepTheNameBoxOkDisabled)
{
    SupportOptDlgDLP dlg;
    struct Case {
        QString typed;
        bool okEnabled;
    };
    const Case cases[] = {{"", false}, {"   ", false}, {"\t", false}, {" x ", true}, {".", true}};
    QList<bool> seenEnabled;
    answerModal([&](QWidget* d) {
        for (const Case& c : cases) {
            answerNested(d, {[&](QWidget* input) {
                auto* edit = input->findChild<QLineEdit*>();
                edit->setFocus();
                edit->selectAll();
                QTest::keyClick(edit, Qt::Key_Delete);
                QTest::keyClicks(edit, c.typed);
                for (QPushButton* b : input->findChildren<QPushButton*>()) {
                    if (b->text() == "OK")
                        seenEnabled << b->isEnabled();
                }
                clickButton("Cancel")(input);
            }},
                         [&] { clickNamed(d, "saveAsNewBtn"); });
        }
        clickButton("Cancel")(d);
    });
    dlg.exec();
    ASSERT_EQ(seenEnabled.size(), int(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(seenEnabled[int(i)], cases[i].okEnabled) << cases[i].typed.toStdString();
    EXPECT_TRUE(profileFiles().isEmpty());
}

// Names with path separators, dots, colons or 200 characters keep their
// exact names through a restart, and every file lies in the profile folder.
// A name whose file name no file system holds is refused with 330.
TEST(SupportOptDlgGl, OddNamesRoundTripInsideTheProfileFolder)
{
    const QStringList names{"a/b",          "back\\slash", "../../escape", "..",      "c:d",
                            "/etc/passwd",  "x*?<>|\"y",   QString(200, 'n'), QString(100, QChar(0x00e9))};
    SupportOptDlgDLP dlg;
    answerModal([&](QWidget* d) {
        for (const QString& name : names) EXPECT_EQ(saveAsNew(d, name, false), QString()) << name.toStdString();
        EXPECT_EQ(saveAsNew(d, QString(200, '/'), true), "Warning Invalid profile name entered.");
        clickButton("Cancel")(d);
    });
    dlg.exec();

    const QString folder = QDir(profileDir()).canonicalPath();
    const QStringList files = profileFiles();
    EXPECT_EQ(files.size(), names.size());
    for (const QString& path : filesUnderHome()) {
        if (path != configPath()) {
            EXPECT_EQ(QFileInfo(path).canonicalPath(), folder) << path.toStdString();
        }
    }
    // As the next start reads them.
    Singleton<CustomSupSlnMgr>::resetInstance();
    QStringList loaded = CustomSupSlnMgr::slnMap(machine()).keys();
    QStringList wanted = names;
    loaded.sort();
    wanted.sort();
    EXPECT_EQ(loaded, wanted);

    QStringList texts;
    answerModal([&](QWidget* d) {
        texts = comboTexts(d);
        clickButton("Cancel")(d);
    });
    dlg.exec();
    for (const QString& name : names) EXPECT_TRUE(texts.contains(name + " *")) << name.toStdString();
}

// Remove asks first; removing the stored choice makes the entry shown after
// the rebuild the stored choice at once.
TEST(SupportOptDlgGl, RemoveAsksAndMovesTheStoredChoice)
{
    SupportPref p;
    writeProfileFile("alpha", p);
    writeProfileFile("beta", p);
    Singleton<ConfigMgr>::instance()->m_supportDLP[machine()] = {SSI_USER, "beta"};

    SupportOptDlgDLP dlg;
    QStringList question;
    QStringList afterNo, afterYes;
    answerModal([&](QWidget* d) {
        EXPECT_EQ(d->findChild<QComboBox*>("profileBox")->currentText(), "beta *");
        answerNested(d, {clickButton("No")}, [&] { clickNamed(d, "removeBtn"); });
        afterNo = comboTexts(d);
        question = answerNested(d, {clickButton("Yes")}, [&] { clickNamed(d, "removeBtn"); });
        afterYes = comboTexts(d);
        clickButton("Cancel")(d);
    });
    dlg.exec();
    EXPECT_EQ(question, QStringList{"Information Are you Sure to remove profile \"beta\"?"});
    EXPECT_EQ(afterNo, (QStringList{"alpha *", "beta *", "General"}));
    EXPECT_EQ(afterYes, (QStringList{"alpha *", "General"}));
    EXPECT_FALSE(QFileInfo::exists(CustomSupSlnMgr::getSlnFileName(machine(), "beta")));
    EXPECT_TRUE(QFileInfo::exists(CustomSupSlnMgr::getSlnFileName(machine(), "alpha")));
    // Stored although the dialog was cancelled.
    EXPECT_EQ(storedChoice(), qMakePair(-1, QString("alpha")));
}

// Restore Defaults shows the factory values; Cancel keeps the stored copy,
// OK stores the factory values and the edits.
TEST(SupportOptDlgGl, RestoreDefaultsReachesTheSettingsOnlyThroughOk)
{
    const DMachineId m = machine();
    const SupportPref factory = DataMgr::solutionSupport(m, SSI_GENERAL);
    SupportPref edited = factory;
    edited.postSize = 1.75;
    edited.overhagThresh = 30;
    ConfigMgr::solutionSupport(m, SSI_GENERAL) = edited;
    ASSERT_TRUE(ConfigMgr::syncSolutionSupport(m, SSI_GENERAL));
    auto storedCopy = [&] {
        QSettings file(configPath(), QSettings::IniFormat);
        SupportPref p;
        EXPECT_TRUE(p.fromString(file.value(QString("solutionSupport/%1_0").arg(m)).toString()));
        return p;
    };

    SupportOptDlgDLP dlg;
    double shownPost = 0, restoredPost = 0;
    answerModal([&](QWidget* d) {
        shownPost = spin(d, "postSpin")->value();
        clickNamed(d, "restoreDefaultsBtn");
        restoredPost = spin(d, "postSpin")->value();
        clickButton("Cancel")(d);
    });
    dlg.exec();
    EXPECT_DOUBLE_EQ(shownPost, 1.75);
    EXPECT_DOUBLE_EQ(restoredPost, factory.postSize);
    EXPECT_DOUBLE_EQ(storedCopy().postSize, 1.75);
    EXPECT_DOUBLE_EQ(ConfigMgr::solutionSupport(m, SSI_GENERAL).postSize, 1.75);

    answerModal([&](QWidget* d) {
        clickNamed(d, "restoreDefaultsBtn");
        typeInto(spin(d, "overhangSpin"), "55");
        clickTab(d, 2);
        typeInto(spin(d, "bottomThickSpin"), "12.5");
        clickButton("OK")(d);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    const SupportPref stored = storedCopy();
    EXPECT_DOUBLE_EQ(stored.postSize, factory.postSize);
    EXPECT_DOUBLE_EQ(stored.overhagThresh, 55);
    EXPECT_DOUBLE_EQ(stored.bottomThickness, 12.5);
    EXPECT_EQ(ConfigMgr::solutionSupport(m, SSI_GENERAL).toString(), stored.toString());
    EXPECT_EQ(storedChoice(), qMakePair(0, QString("General")));
}

// The post diameter caps the tip and the tip floors the tip ball; a loaded
// profile shows its own values, whatever the fields showed before.
TEST(SupportOptDlgGl, CoupledBoundsFollowTheFieldsAndLoadedProfiles)
{
    SupportPref big;
    big.postSize = 2.0;
    big.tipSize = 1.8;
    big.tipBallSize = 2.5;
    writeProfileFile("big", big);
    SupportPref small;
    small.postSize = 2.0;
    small.tipSize = 0.3;
    small.tipBallSize = 0.3;
    writeProfileFile("small", small);
    SupportPref general = DataMgr::solutionSupport(machine(), SSI_GENERAL);
    ASSERT_LT(general.postSize, big.tipSize);
    Singleton<ConfigMgr>::instance()->m_supportDLP[machine()] = {SSI_GENERAL, "General"};

    SupportOptDlgDLP dlg;
    answerModal([&](QWidget* d) {
        QDoubleSpinBox* post = spin(d, "postSpin");
        QDoubleSpinBox* tip = spin(d, "tipSpin");
        QDoubleSpinBox* ball = spin(d, "tipBallSizeSpin");
        // General shows a post thinner than big's tip; loading big shows it unclipped.
        chooseItem(d, "big *");
        EXPECT_DOUBLE_EQ(post->value(), 2.0);
        EXPECT_DOUBLE_EQ(tip->value(), 1.8);
        EXPECT_DOUBLE_EQ(ball->value(), 2.5);
        // And small's ball below big's tip.
        chooseItem(d, "small *");
        EXPECT_DOUBLE_EQ(tip->value(), 0.3);
        EXPECT_DOUBLE_EQ(ball->value(), 0.3);

        chooseItem(d, "big *");
        clickTab(d, 1);
        typeInto(post, "1");
        EXPECT_DOUBLE_EQ(post->value(), 1.0);
        EXPECT_DOUBLE_EQ(tip->value(), 1.0);
        EXPECT_DOUBLE_EQ(tip->maximum(), 1.0);
        EXPECT_DOUBLE_EQ(ball->minimum(), 1.0);
        EXPECT_DOUBLE_EQ(ball->value(), 2.5);
        typeInto(tip, "0.5");
        EXPECT_DOUBLE_EQ(ball->minimum(), 0.5);
        EXPECT_DOUBLE_EQ(ball->value(), 2.5);
        // A tip typed above the post is refused.
        typeInto(tip, "1.5");
        EXPECT_LE(tip->value(), 1.0);
        clickButton("OK")(d);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(fileValue("big", "postSize"), 1.0);
    EXPECT_LE(fileValue("big", "tipSize"), 1.0);
    EXPECT_DOUBLE_EQ(fileValue("big", "tipBallSize"), 2.5);
}

// Trunk values no one can see come back unchanged after OK, whatever their
// size or number of decimals, for user profiles and built-in solutions.
TEST(SupportOptDlgGl, HiddenTrunkValuesSurviveOk)
{
    struct Case {
        double size, baseSize, baseHeight;
    };
    const Case cases[] = {{0.125, 150.25, 150.25}, {7.5, 0.001, 0.125}, {1234.5678, 99.995, 1e-7}};
    const DMachineId m = machine();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        const QString name = QString("trunk%1").arg(n++);
        SupportPref p;
        p.trunkSize = c.size;
        p.trunkBaseSize = c.baseSize;
        p.trunkBaseHeight = c.baseHeight;
        writeProfileFile(name, p);
        Singleton<CustomSupSlnMgr>::resetInstance();
        SupportPref& builtIn = ConfigMgr::solutionSupport(m, SSI_GENERAL);
        builtIn.trunkSize = c.size;
        builtIn.trunkBaseSize = c.baseSize;
        builtIn.trunkBaseHeight = c.baseHeight;
        Singleton<ConfigMgr>::instance()->m_supportDLP[m] = {SSI_USER, name};

        SupportOptDlgDLP dlg;
        answerModal([&](QWidget* d) {
            clickTab(d, 1);
            typeInto(spin(d, "tipAngleSpin"), "25");
            clickButton("OK")(d);
        });
        EXPECT_EQ(dlg.exec(), QDialog::Accepted);
        EXPECT_DOUBLE_EQ(fileValue(name, "tipAngle"), 25);
        EXPECT_EQ(fileValue(name, "trunkSize"), c.size);
        EXPECT_EQ(fileValue(name, "trunkBaseSize"), c.baseSize);
        EXPECT_EQ(fileValue(name, "trunkBaseHeight"), c.baseHeight);

        answerModal([&](QWidget* d) {
            chooseItem(d, "General");
            clickButton("OK")(d);
        });
        EXPECT_EQ(dlg.exec(), QDialog::Accepted);
        // Exact in the working copy; in the settings file as its text form
        // writes them (six significant digits), the same as before the dialog.
        const SupportPref& kept = ConfigMgr::solutionSupport(m, SSI_GENERAL);
        EXPECT_EQ(kept.trunkSize, c.size);
        EXPECT_EQ(kept.trunkBaseSize, c.baseSize);
        EXPECT_EQ(kept.trunkBaseHeight, c.baseHeight);
        QSettings file(configPath(), QSettings::IniFormat);
        SupportPref stored, written;
        ASSERT_TRUE(stored.fromString(file.value(QString("solutionSupport/%1_0").arg(m)).toString()));
        ASSERT_TRUE(written.fromString(builtIn.toString()));
        EXPECT_EQ(stored.trunkSize, written.trunkSize);
        EXPECT_EQ(stored.trunkBaseSize, written.trunkBaseSize);
        EXPECT_EQ(stored.trunkBaseHeight, written.trunkBaseHeight);
        EXPECT_NEAR(stored.trunkSize, c.size, c.size * 1e-5);
    }
}

// The combo's minimum width follows the font size class, also while open.
TEST(SupportOptDlgGl, ProfileBoxWidthFollowsTheFontSize)
{
    SupportOptDlgDLP dlg;
    auto* combo = dlg.findChild<QComboBox*>("profileBox");
    const struct {
        FontSize size;
        int width;
    } cases[] = {{FS_MIDDLE, 360}, {FS_LARGE, 480}, {FS_SMALL, 240}};
    for (const auto& c : cases) {
        Singleton<UiStateMgr>::instance()->setFontSize(c.size, nullptr);
        EXPECT_EQ(combo->minimumWidth(), c.width);
        int shownWidth = 0;
        answerModal([&](QWidget* d) {
            shownWidth = d->findChild<QComboBox*>("profileBox")->width();
            clickButton("Cancel")(d);
        });
        dlg.exec();
        EXPECT_GE(shownWidth, c.width);
    }
}

namespace {

// The menu in a window of its own, shown and active, so that its shortcuts work.
struct MenuWindow {
    QWidget window;
    SupportMenu* menu;
    MenuWindow() : menu(new SupportMenu(&window))
    {
        window.resize(160, 480);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Another suite's window on the same display may keep the display's
        // focus; the shortcuts follow the application's active window.
        QApplication::setActiveWindow(&window);
    }
    ImgRdoBtn* button(const char* name) { return menu->findChild<ImgRdoBtn*>(name); }
    // Shortcuts reach only the active window; other suites' windows on the
    // same display may have taken the focus meanwhile.
    void press(Qt::Key key)
    {
        if (QApplication::activeWindow() != &window)
            QApplication::setActiveWindow(&window);
        QTest::keyClick(&window, key);
    }
};

SupportEditMode editMode()
{
    return Singleton<UiStateMgr>::instance()->getSupportEditMode();
}

} // namespace

// A, D, E and S switch the sub-mode as a click on the button does, naming the
// menu as the source; the checked button shows its pressed picture.
TEST(SupportMenuGl, KeysAndClicksSwitchTheSubMode)
{
    MenuWindow w;
    EXPECT_EQ(editMode(), SEM_ADD);
    EXPECT_TRUE(w.button("addBtn")->isChecked());
    QSignalSpy changes(Singleton<UiStateMgr>::instance(), SIGNAL(supportEditModeChanged(int, QObject*)));
    const struct {
        Qt::Key key;
        const char* button;
        SupportEditMode mode;
        const char* pressed;
    } cases[] = {
        {Qt::Key_D, "deleteBtn", SEM_DELETE, ":/menu-delPress"},
        {Qt::Key_E, "editBtn", SEM_EDIT, ":/menu-editPress"},
        {Qt::Key_S, "selectBtn", SEM_MODEL_SELECT, ":/menu-selPress"},
        {Qt::Key_A, "addBtn", SEM_ADD, ":/menu-addPress"},
    };
    int expected = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        w.press(c.key);
        ASSERT_TRUE(waitFor([&] { return editMode() == c.mode; }));
        ++expected;
        EXPECT_TRUE(w.button(c.button)->isChecked());
        ASSERT_EQ(changes.count(), expected);
        EXPECT_EQ(changes.last().at(0).toInt(), int(c.mode));
        EXPECT_EQ(changes.last().at(1).value<QObject*>(), w.menu);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ImgRdoBtn* b = w.button(c.button);
        if (c.mode == SEM_ADD) // checked already: tested below
            continue;
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(editMode(), c.mode);
        EXPECT_TRUE(b->isChecked());
        wintest::settle();
        EXPECT_EQ(kittest::shownPicture(b, {":/menu-del", ":/menu-edit", ":/menu-sel", c.pressed}), c.pressed);
        EXPECT_EQ(changes.count(), ++expected);
    }
    apptest::saveScreen(&w.window, "menu");
}

// The checked button, clicked or pressed again, sends nothing.
TEST(SupportMenuGl, CheckedButtonSendsNothing)
{
    MenuWindow w;
    QTest::mouseClick(w.button("editBtn"), Qt::LeftButton);
    ASSERT_EQ(editMode(), SEM_EDIT);
    QSignalSpy changes(Singleton<UiStateMgr>::instance(), SIGNAL(supportEditModeChanged(int, QObject*)));
    QTest::mouseClick(w.button("editBtn"), Qt::LeftButton);
    w.press(Qt::Key_E);
    QTest::qWait(300); // a shortcut's click is animated
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(editMode(), SEM_EDIT);
    EXPECT_TRUE(w.button("editBtn")->isChecked());
}

// Leaving the support mode and coming back keeps the sub-mode and the button.
TEST(SupportMenuGl, SubModeSurvivesLeavingSupportMode)
{
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    ui->setUiMode(UM_SUPPORT, nullptr);
    MenuWindow w;
    w.press(Qt::Key_S);
    ASSERT_TRUE(waitFor([&] { return editMode() == SEM_MODEL_SELECT; }));
    w.menu->hide();
    ui->setUiMode(UM_EDIT_MODEL, nullptr);
    ui->setUiMode(UM_SUPPORT, nullptr);
    w.menu->show();
    EXPECT_EQ(editMode(), SEM_MODEL_SELECT);
    EXPECT_TRUE(w.button("selectBtn")->isChecked());
    EXPECT_FALSE(w.button("addBtn")->isChecked());
}

// Buttons and captions grow with the font size class.
TEST(SupportMenuGl, SizesFollowTheFontSize)
{
    MenuWindow w;
    const struct {
        FontSize size;
        int side, firstCaption, caption;
    } cases[] = {{FS_MIDDLE, 72, 96, 90}, {FS_LARGE, 96, 128, 120}, {FS_SMALL, 48, 64, 60}};
    for (const auto& c : cases) {
        Singleton<UiStateMgr>::instance()->setFontSize(c.size, nullptr);
        wintest::settle();
        for (const char* name : {"addBtn", "deleteBtn", "editBtn", "selectBtn"})
            EXPECT_EQ(w.button(name)->size(), QSize(c.side, c.side)) << name;
        const QList<QLabel*> captions = w.menu->findChildren<QLabel*>();
        ASSERT_EQ(captions.size(), 4);
        for (QLabel* l : captions) {
            const int wanted = l->text() == "Add" ? c.firstCaption : c.caption;
            EXPECT_EQ(l->width(), wanted) << l->text().toStdString();
        }
    }
    QStringList texts;
    for (QLabel* l : w.menu->findChildren<QLabel*>()) texts << l->text();
    EXPECT_EQ(texts, (QStringList{"Add", "Delete", "Edit", "Model Select"}));
    EXPECT_EQ(w.button("editBtn")->toolTip(),
              "Click mouse left to select supports need editing (hold Ctrl to do multi selection),\nclick mouse "
              "right to edit selected supports.");
}

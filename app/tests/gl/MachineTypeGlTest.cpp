// The machine type question and the Print menu's Machine Type entries, driven
// with the mouse and keys over the real settings file; the menu also follows
// the simulated printer through the printer thread.
#define QTEST_QPA_MOUSE_HANDLING

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "AppTestPrinter.h"
#include "ComDatMgr.h"
#include "ComMgr.h"
#include "ConfigMgr.h"
#include "DataMgr.h"
#include "MSelectDlg.h"
#include "MTypeMenu.h"
#include "PrinterSimulator.h"
#include "TaskMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"
#include "WindowTestKit.h"

using apptest::answerModal;
using wintest::waitFor;

namespace {

// Reads one key straight from the INI settings file under the test home, so tests check what
// reached the disk rather than the in-memory value; a missing key gives an invalid QVariant, whose
// toInt() is 0.
QVariant setting(const QString& key)
{
    return QSettings(apptest::testHome() + "/.Quendralix/config", QSettings::IniFormat).value(key);
}

// Picks an item of a combo box as a person does with the keyboard: the list
// opened with a click, the arrow keys, Enter.
void chooseWithKeys(QComboBox* combo, const QString& text)
{
    // findText returns -1 for a name not in the box; the assertion then stops the helper before
    // any click opens the popup.
    const int row = combo->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(waitFor([&] { return list->isVisible(); }));
    // Counts key presses from the row the popup highlights: from row 1 to row 3 gives two Down
    // presses, and only one of the two loops ever runs.
    const int from = list->currentIndex().row();
    for (int i = from; i < row; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    for (int i = from; i > row; --i)
        QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    // Return commits the row and hides the popup; waiting for it to close makes sure currentText
    // is read after the choice took effect.
    ASSERT_TRUE(waitFor([&] { return !list->isVisible(); }));
    EXPECT_EQ(combo->currentText(), text);
}

// The machine table's names in its own order, which both the dialog's box and the menu's entries
// must match exactly.
QStringList machineNames()
{
    QStringList names;
    for (const DatMachine& m : Singleton<DataMgr>::instance()->m_machines)
        names << m.name;
    return names;
}

// The dialog's content widget, which the tests measure.
class MSelectDlgProbe : public MSelectDlg {
public:
    // Exposes m_centerWgt so the font-class test can read the minimum width the dialog gives it.
    QWidget* content() const { return m_centerWgt; }
};

TEST(MSelectDlgGl, OkMakesTheChosenMachineCurrentAndStoresIt)
{
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    // Set before the connect below, so this change is not recorded and the list holds only what
    // the dialog causes.
    ui->setMachineId(DM_VANDREL, nullptr);
    QList<int> changes;
    QObject::connect(ui, &UiStateMgr::machineIdChanged, ui, [&](int id, QObject*) { changes << id; });
    MSelectDlg dlg;
    QStringList items, buttons;
    auto seen = answerModal([&](QWidget* d) {
        auto* box = d->findChild<QComboBox*>("machineBox");
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        EXPECT_EQ(box->currentText(), "Quorane Vandrel") << "the stored machine is selected";
        chooseWithKeys(box, "Quorane Sembrot 6.0");
        apptest::saveScreen(d, "dialog");
        // findChild returns the first QPushButton; this relies on OK being the only button.
        QTest::mouseClick(d->findChild<QPushButton*>(), Qt::LeftButton); // OK, the one button shown
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    ASSERT_TRUE(seen->answered);
    EXPECT_EQ(seen->title, "Select type of Machine");
    EXPECT_EQ(seen->buttons, QStringList{"OK"});
    EXPECT_TRUE(seen->labels.contains("Machine Type:"));
    EXPECT_TRUE(seen->labels.filter("You can change the machine type via [Print]->[Machine Type]").size() == 1)
        << seen->labels.join(" | ").toStdString();
    EXPECT_EQ(items, machineNames());
    // Three separate effects of OK: the current machine, exactly one change signal with the new
    // id, and the id written to the settings file.
    EXPECT_EQ(ui->getMachineId(), DM_SEMBROT);
    EXPECT_EQ(changes, QList<int>{DM_SEMBROT});
    EXPECT_EQ(setting("history/machineId").toInt(), int(DM_SEMBROT));
}

TEST(MSelectDlgGl, ClosingWithoutOkOrOkOnTheCurrentMachineChangesNothing)
{
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    ui->setMachineId(DM_SEMBROT_89, nullptr);
    int changes = 0;
    QObject::connect(ui, &UiStateMgr::machineIdChanged, ui, [&] { ++changes; });
    MSelectDlg dlg;
    // Another machine chosen, then the dialog closed with Escape.
    auto closed = answerModal([&](QWidget* d) {
        // Escape rejects the dialog, so the choice made here must not reach UiStateMgr.
        chooseWithKeys(d->findChild<QComboBox*>("machineBox"), "Quorane Vandrel");
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    ASSERT_TRUE(closed->answered);
    EXPECT_EQ(ui->getMachineId(), DM_SEMBROT_89);
    // The dialog keeps its last choice; putting back the current machine and OK.
    QString shown;
    // The same dialog object is shown again: its box still shows the rejected choice, which is put
    // back to the current machine before OK.
    auto same = answerModal([&](QWidget* d) {
        auto* box = d->findChild<QComboBox*>("machineBox");
        shown = box->currentText();
        chooseWithKeys(box, machineName(DM_SEMBROT_89));
        QTest::mouseClick(d->findChild<QPushButton*>(), Qt::LeftButton);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_EQ(shown, "Quorane Vandrel");
    EXPECT_EQ(ui->getMachineId(), DM_SEMBROT_89);
    // OK on the machine that is already current sends no machineIdChanged signal at all.
    EXPECT_EQ(changes, 0);
}

TEST(MSelectDlgGl, AStoredMachineOutsideTheTableLeavesTheFirstItem)
{
    // Built first, so its construction happens before m_machineId is overwritten in the loop
    // below.
    Singleton<UiStateMgr>::instance(); // made from the settings as read
    // Each of these stored values leaves the box on its first row; a value in the table selects
    // its own item.
    for (int stored : {0, 9, -1}) {
        Singleton<ConfigMgr>::instance()->m_machineId = stored;
        MSelectDlg dlg;
        EXPECT_EQ(dlg.findChild<QComboBox*>("machineBox")->currentIndex(), 0) << stored;
    }
    Singleton<ConfigMgr>::instance()->m_machineId = DM_SEMBROT_89PRO;
    MSelectDlg dlg;
    // Checked through the item's data, which carries the machine id, not through its row.
    EXPECT_EQ(dlg.findChild<QComboBox*>("machineBox")->currentData().toInt(), int(DM_SEMBROT_89PRO));
}

TEST(MSelectDlgGl, FontClassSetsTheWidthAndTheNoteLineHeight)
{
    // Worked from the comment below: 36 px is 1.5 × 24, 27 is 1.5 × 18, 18 is 1.5 × 12.
    struct Case {
        FontSize size;
        int minWidth;
        int lineHeight; // one and a half times the class's smallest font
    };
    // From the largest down, so that each step shrinks what the last one set.
    const Case cases[] = {{FS_LARGE, 800, 36}, {FS_MIDDLE, 600, 27}, {FS_SMALL, 400, 18}};
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    for (const Case& c : cases) {
        ui->setFontSize(c.size, nullptr);
        MSelectDlgProbe built;
        EXPECT_EQ(built.content()->minimumWidth(), c.minWidth) << c.size;
        // The note is the dialog's last QLabel; its rich text carries the line-height as an inline
        // style.
        const QString note = built.findChildren<QLabel*>().last()->text();
        EXPECT_TRUE(note.contains(QString("line-height:%1px").arg(c.lineHeight))) << note.toStdString();
        int shownWidth = 0;
        auto seen = answerModal([&](QWidget* d) {
            // Measured once shown, since layout may widen the content past its minimum; only the
            // lower bound is checked.
            shownWidth = static_cast<MSelectDlgProbe*>(d)->content()->width();
            if (c.size == FS_LARGE)
                apptest::saveScreen(d, "large");
            QTest::keyClick(d, Qt::Key_Escape);
        });
        built.exec();
        ASSERT_TRUE(seen->answered);
        EXPECT_GE(shownWidth, c.minWidth) << c.size;
    }
    // Open windows follow a change at once.
    MSelectDlgProbe open;
    // The loop ended at FS_SMALL, so this dialog was built at 400 and must grow to 800 without
    // being rebuilt.
    ui->setFontSize(FS_LARGE, nullptr);
    EXPECT_EQ(open.content()->minimumWidth(), 800);
    EXPECT_TRUE(open.findChildren<QLabel*>().last()->text().contains("line-height:36px"));
}

// The menu in a menu bar, as the Print menu holds it.
struct MenuHost {
    // The menu bar owns the Print menu, and the window owns MTypeMenu, so both go with the host.
    MenuHost()
    {
        print = window.menuBar()->addMenu("Print");
        menu = new MTypeMenu(&window);
        print->addMenu(menu);
        window.resize(400, 200);
        window.move(40, 40);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Print > Machine Type > the entry, with the mouse.
    void pick(const QString& name)
    {
        QMenuBar* bar = window.menuBar();
        bool shown = false;
        // A click on the bar may not open the menu while the window is not active; up to five
        // tries, each waiting two seconds.
        for (int attempt = 0; attempt < 5 && !shown; ++attempt) {
            window.activateWindow();
            QApplication::setActiveWindow(&window);
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(print->menuAction()).center());
            shown = waitFor([&] { return print->isVisible(); }, 2000);
        }
        ASSERT_TRUE(shown);
        QTest::mouseClick(print, Qt::LeftButton, {}, print->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(waitFor([&] { return menu->isVisible(); }));
        QAction* entry = action(name);
        ASSERT_TRUE(entry);
        // Hovering first makes the entry active, so the click lands on it as a person's would.
        QTest::mouseMove(menu, menu->actionGeometry(entry).center());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        // Not asserted: the wait only gives the menus time to close before the test reads the
        // state.
        waitFor([&] { return !print->isVisible(); }, 2000);
    }
    QAction* action(const QString& name) const
    {
        // Looks only among the group's actions; nullptr when no entry has that text, which pick
        // asserts against.
        for (QAction* a : menu->actionGroup()->actions()) {
            if (a->text() == name)
                return a;
        }
        return nullptr;
    }
    QString checked() const
    {
        // An empty string when no entry is checked.
        QAction* a = menu->actionGroup()->checkedAction();
        return a ? a->text() : QString();
    }
    int enabledCount() const
    {
        // The number of entries a user can pick: 4 when free, 0 while a printer is connected.
        int n = 0;
        for (QAction* a : menu->actionGroup()->actions())
            n += a->isEnabled() ? 1 : 0;
        return n;
    }

    QMainWindow window;
    QMenu* print = nullptr;
    MTypeMenu* menu = nullptr;
};

TEST(MTypeMenuGl, EntriesPickTheMachineAndFollowEveryChange)
{
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    ui->setMachineId(DM_SEMBROT_89, nullptr);
    MenuHost host;
    EXPECT_EQ(host.menu->title(), "Machine Type");
    QStringList entries;
    for (QAction* a : host.menu->actions())
        entries << a->text();
    EXPECT_EQ(entries, machineNames());
    EXPECT_TRUE(host.menu->actionGroup()->isExclusive());
    EXPECT_EQ(host.checked(), machineName(DM_SEMBROT_89));
    EXPECT_EQ(host.enabledCount(), 4);

    QList<QObject*> sources;
    // Records each change's source object, to tell changes made by the menu from changes made
    // elsewhere.
    QObject::connect(ui, &UiStateMgr::machineIdChanged, ui, [&](int, QObject* s) { sources << s; });
    host.pick("Quorane Vandrel");
    EXPECT_EQ(ui->getMachineId(), DM_VANDREL);
    EXPECT_EQ(host.checked(), "Quorane Vandrel");
    EXPECT_EQ(setting("history/machineId").toInt(), int(DM_VANDREL));
    // The menu passes itself as the source of the change it makes.
    EXPECT_EQ(sources, QList<QObject*>{host.menu});
    // The checked entry again: nothing changes.
    host.pick("Quorane Vandrel");
    EXPECT_EQ(sources.size(), 1);

    // Another window changes the machine: the check moves, the menu sends nothing.
    QObject other;
    // A change from another object moves the check; sources gains only &other, so the menu does
    // not echo the change back.
    ui->setMachineId(DM_SEMBROT_89PRO, &other);
    EXPECT_EQ(host.checked(), machineName(DM_SEMBROT_89PRO));
    EXPECT_EQ(sources, (QList<QObject*>{host.menu, &other}));
    EXPECT_EQ(ui->getMachineId(), DM_SEMBROT_89PRO);
}

TEST(MTypeMenuGl, AConnectedPrinterDisablesTheEntriesAndChecksItsMachine)
{
    comtest::PrinterSimulator sim; // reports "Quorane Sembrot 6.0"
    ASSERT_TRUE(sim.start());
    ComMgr* com = Singleton<ComMgr>::instance();
    com->setTiming(apptest::fastPrinterTiming());
    Singleton<ComDatMgr>::instance(); // the printer's identity sets the machine
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    ui->setMachineId(DM_VANDREL, nullptr);
    {
        // The inner scope destroys the window and menu before the singletons are reset below.
        MenuHost host;
        QList<bool> changes;
        QObject::connect(com, &ComMgr::connectChanged, host.menu, [&](bool on) { changes << on; });
        ASSERT_TRUE(com->connect("127.0.0.1", sim.port()));
        // First the connection, then the machine id taken from the printer's identity; the two
        // arrive separately.
        ASSERT_TRUE(waitFor([&] { return changes.contains(true); }));
        ASSERT_TRUE(waitFor([&] { return ui->getMachineId() == DM_SEMBROT; }));
        EXPECT_EQ(host.enabledCount(), 0);
        EXPECT_EQ(host.checked(), "Quorane Sembrot 6.0");
        apptest::saveScreen(&host.window, "connected");
        // A menu made while connected starts disabled.
        MTypeMenu late;
        for (QAction* a : late.actionGroup()->actions())
            EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();

        // After disconnecting, every entry is enabled again and the check stays on the printer's
        // machine.
        ASSERT_TRUE(com->disconnect());
        ASSERT_TRUE(waitFor([&] { return changes.contains(false); }));
        EXPECT_EQ(host.enabledCount(), 4);
        EXPECT_EQ(host.checked(), "Quorane Sembrot 6.0");
    }
    // Reset so later tests start with fresh communication state, not this connection's.
    Singleton<ComDatMgr>::resetInstance();
    Singleton<ComMgr>::resetInstance();
}

} // namespace

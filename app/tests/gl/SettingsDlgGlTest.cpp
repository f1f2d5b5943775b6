// The preferences and the auto-layout dialog, opened with exec() and driven
// by clicks and keys while they run, over the real settings file and the
// tests' German translation.
#define QTEST_QPA_MOUSE_HANDLING

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "AutoLayoutDlg.h"
#include "DialogDriveKit.h"
#include "ConfigMgr.h"
#include "KitTestKit.h"
#include "PathMgr.h"
#include "PrefDlg.h"
#include "StatusBar.h"
#include "TaskMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"
#include "WindowTestKit.h"

using apptest::answerModal;
using apptest::clickButton;
using dlgdrive::chooseItem;
using wintest::waitFor;

namespace {

// The dialogs' content widget, which the tests measure.
class PrefDlgProbe : public PrefDlg {
public:
    QWidget* content() const { return m_centerWgt; }
};

// A click on the box itself (the check box has no text beside it).
void clickBox(QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect mark = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, mark.center());
}

void clickTab(QWidget* dialog, int tab)
{
    QTabBar* bar = dialog->findChild<QTabWidget*>()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
}

QVariant dataOf(QWidget* dialog, const char* box)
{
    return dialog->findChild<QComboBox*>(box)->currentData();
}

QString configPath()
{
    return Singleton<PathMgr>::instance()->m_userDir + "/config";
}

// Stored preferences before any window exists, so that the interface state
// starts from them.
void storePreferences(const QString& language, int fontSize, bool update, bool layout)
{
    ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    cfg->m_language = language;
    cfg->m_fontSize = fontSize;
    cfg->m_autoCheckUpdate = update;
    cfg->m_autoLayout = layout;
    ASSERT_TRUE(ConfigMgr::syncGeneral());
}

// German, a larger font, no update check and automatic layout, chosen with
// clicks on both pages: OK applies them to the open windows and writes the
// four values at once.
TEST(PrefDlgGl, OkAppliesTheChoicesAndWritesThemAtOnce)
{
    kittest::installTestTranslations();
    storePreferences("en_US", FS_SMALL, true, false);
    StatusBar bar(nullptr);
    bar.resize(600, 40);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    wintest::EventCounter languageChanges(&bar, QEvent::LanguageChange);
    QSignalSpy fontSizes(Singleton<UiStateMgr>::instance(), SIGNAL(fontSizeChanged(int, int*, QObject*)));

    PrefDlgProbe dlg;
    auto seen = answerModal([&](QWidget* d) {
        EXPECT_EQ(dataOf(d, "languageBox"), "en_US");
        chooseItem(d, "languageBox", "Deutsch");
        chooseItem(d, "fontSizeBox", "Large");
        chooseItem(d, "updateBox", "No");
        apptest::saveScreen(d, "general");
        clickTab(d, 1);
        chooseItem(d, "layoutBox", "Yes");
        apptest::saveScreen(d, "print");
        clickButton("OK")(d);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    ASSERT_TRUE(seen->answered);
    EXPECT_EQ(seen->title, "Preferences");
    EXPECT_TRUE(seen->labels.contains("Language:")) << seen->labels.join(" | ").toStdString();
    EXPECT_EQ(seen->buttons, (QStringList{"OK", "Cancel"}));

    const ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    EXPECT_EQ(cfg->m_language, "de_DE");
    EXPECT_EQ(cfg->m_fontSize, FS_LARGE);
    EXPECT_FALSE(cfg->m_autoCheckUpdate);
    EXPECT_TRUE(cfg->m_autoLayout);
    QSettings file(configPath(), QSettings::IniFormat);
    EXPECT_EQ(file.value("general_/language").toString(), "de_DE");
    EXPECT_EQ(file.value("general_/fontSize").toInt(), 2);
    EXPECT_EQ(file.value("general_/autoCheckUpdate").toBool(), false);
    EXPECT_EQ(file.value("general_/autoLayout").toBool(), true);

    ASSERT_EQ(fontSizes.count(), 1);
    EXPECT_EQ(fontSizes.at(0).at(0).toInt(), FS_LARGE);
    // The open windows take the new language from the language-change event.
    ASSERT_TRUE(waitFor([&] { return languageChanges.count > 0; }));
    EXPECT_EQ(bar.findChild<QPushButton*>()->text(), "Abbruch");
    EXPECT_EQ(dlg.windowTitle(), "Einstellungen");
    EXPECT_GE(dlg.content()->minimumWidth(), 640);
}

// The language and font size already in use: OK reloads no translation and
// announces no font size; the values are written all the same.
TEST(PrefDlgGl, UnchangedLanguageAndFontSizeAreNotApplied)
{
    kittest::installTestTranslations();
    storePreferences("de_DE", FS_MIDDLE, true, false);
    ASSERT_EQ(TextMgr::text(TI_19_PREFERENCES), "Einstellungen");
    PrefDlg dlg;
    wintest::settle(); // the change of the first translation, when the texts were built
    wintest::EventCounter languageChanges(&dlg, QEvent::LanguageChange);
    QSignalSpy fontSizes(Singleton<UiStateMgr>::instance(), SIGNAL(fontSizeChanged(int, int*, QObject*)));
    QFile::remove(configPath());
    answerModal([&](QWidget* d) {
        chooseItem(d, "languageBox", "Deutsch");
        chooseItem(d, "fontSizeBox", "Middle");
        clickButton("OK")(d);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    wintest::settle();
    EXPECT_EQ(languageChanges.count, 0);
    EXPECT_EQ(fontSizes.count(), 0);
    QSettings file(configPath(), QSettings::IniFormat);
    EXPECT_EQ(file.value("general_/language").toString(), "de_DE");
    EXPECT_EQ(file.value("general_/fontSize").toInt(), 1);
}

// The content is as wide as the font size class asks, and follows a change
// of the class while the dialog is open at once.
TEST(PrefDlgGl, ContentWidthFollowsTheFontSizeClass)
{
    storePreferences("en_US", FS_MIDDLE, true, false);
    PrefDlgProbe dlg;
    EXPECT_EQ(dlg.content()->minimumWidth(), 480);
    answerModal([&](QWidget* d) {
        chooseItem(d, "fontSizeBox", "Large");
        clickButton("OK")(d);
    });
    dlg.exec();
    EXPECT_EQ(dlg.content()->minimumWidth(), 640);

    int openWidth = 0, smallWhileOpen = 0;
    answerModal([&](QWidget* d) {
        openWidth = dlg.content()->width();
        Singleton<UiStateMgr>::instance()->setFontSize(FS_SMALL, nullptr);
        smallWhileOpen = dlg.content()->minimumWidth();
        clickButton("Cancel")(d);
    });
    dlg.exec();
    EXPECT_GE(openWidth, 640);
    EXPECT_EQ(smallWhileOpen, 320);
}

// Cancel keeps the stored values and the file; the next exec() shows them.
TEST(PrefDlgGl, CancelStoresNothing)
{
    storePreferences("en_US", FS_SMALL, true, false);
    const QByteArray before = [] {
        QFile f(configPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(before.isEmpty());
    PrefDlg dlg;
    answerModal([&](QWidget* d) {
        chooseItem(d, "languageBox", "Deutsch");
        chooseItem(d, "fontSizeBox", "Large");
        chooseItem(d, "updateBox", "No");
        clickTab(d, 1);
        chooseItem(d, "layoutBox", "Yes");
        clickButton("Cancel")(d);
    });
    dlg.exec();
    const ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    EXPECT_EQ(cfg->m_language, "en_US");
    EXPECT_EQ(cfg->m_fontSize, FS_SMALL);
    EXPECT_TRUE(cfg->m_autoCheckUpdate);
    EXPECT_FALSE(cfg->m_autoLayout);
    QFile f(configPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);

    QVariantList shown;
    answerModal([&](QWidget* d) {
        for (const char* box : {"languageBox", "fontSizeBox", "updateBox", "layoutBox"})
            shown << dataOf(d, box);
        clickButton("Cancel")(d);
    });
    dlg.exec();
    EXPECT_EQ(shown, (QVariantList{"en_US", 0, true, false}));
}

// The space box takes 0 to 50 mm with one decimal: typed values are stored
// on OK as far as the box takes them, with the placement check box.
TEST(AutoLayoutDlgGl, OkStoresTheSpaceAndThePlacement)
{
    ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    cfg->m_autoLayoutSpace = 7.5f;
    cfg->m_autoLayoutCenterHighModel = false;
    AutoLayoutDlg dlg;

    QString shownText;
    answerModal([&](QWidget* d) {
        auto* space = d->findChild<QDoubleSpinBox*>();
        shownText = space->text();
        clickBox(d->findChild<QCheckBox*>());
        apptest::saveScreen(d, "dialog");
        clickButton("OK")(d);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_EQ(shownText, "7.5mm");
    EXPECT_FLOAT_EQ(cfg->m_autoLayoutSpace, 7.5f);
    EXPECT_TRUE(cfg->m_autoLayoutCenterHighModel);

    struct Case {
        const char* typed;
        float stored;
    };
    const Case cases[] = {
        {"50.0", 50.0f}, // the largest space
        {"50.1", 50.0f}, // the last digit is refused
        {"51", 5.0f},    // so is the second digit here
        {"0", 0.0f},
        {"12.5", 12.5f},
        {"3.25", 3.2f}, // one decimal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QString seenText;
        answerModal([&](QWidget* d) {
            auto* space = d->findChild<QDoubleSpinBox*>();
            space->setFocus();
            QTest::keyClick(space, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(space, c.typed);
            seenText = space->text();
            clickButton("OK")(d);
        });
        EXPECT_EQ(dlg.exec(), QDialog::Accepted);
        EXPECT_FLOAT_EQ(cfg->m_autoLayoutSpace, c.stored) << seenText.toStdString();
        EXPECT_TRUE(cfg->m_autoLayoutCenterHighModel);
    }
}

} // namespace

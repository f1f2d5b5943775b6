// The contact dialog: its rows by interface language and by the deployment
// settings, links opened by clicks (recorded, not opened), captions with a
// colon even in Arabic.
#define QTEST_QPA_MOUSE_HANDLING

#include <QFile>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestUrls.h"
#include "ConfigMgr.h"
#include "ContactUsDlg.h"
#include "KitTestKit.h"
#include "PrefDlg.h"
#include "TextMgr.h"
#include "WindowTestKit.h"

namespace {

// Points the program at a deployment file of the test (or at none).
class DeployFile {
public:
    explicit DeployFile(const QByteArray& content, bool exists = true)
    {
        const QString path = apptest::testTemp() + "/deploy.ini";
        if (exists) {
            QFile f(path);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(content) == content.size());
        }
        // The variable is set whether or not a file was written, so with exists false the program
        // is pointed at a path this constructor left untouched.
        qputenv("QUENDRALIX_DEPLOY", QFile::encodeName(path));
    }
    // Unset on destruction so the deployment file reaches only the dialogs built while this object
    // lives.
    ~DeployFile() { qunsetenv("QUENDRALIX_DEPLOY"); }
};

// The captions of the rows shown, top to bottom.
QStringList shownCaptions(QWidget* dialog)
{
    // Only visible labels ending in a colon count as captions, which leaves out the value labels
    // beside them.
    QList<QLabel*> labels;
    for (QLabel* l : dialog->findChildren<QLabel*>())
        if (l->isVisible() && l->text().endsWith(":"))
            labels << l;
    // Sorting by y turns the layout into the top-to-bottom order the expected lists use.
    std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    QStringList out;
    for (QLabel* l : labels)
        out << l->text();
    return out;
}

// Finds the caption by exact text (the last match wins), then returns the first other visible
// label whose vertical centre is less than 4 pixels from the caption's; null when either is
// missing.
QLabel* valueBeside(QWidget* dialog, const QString& caption)
{
    QLabel* cap = nullptr;
    for (QLabel* l : dialog->findChildren<QLabel*>())
        if (l->text() == caption)
            cap = l;
    if (!cap)
        return nullptr;
    for (QLabel* l : dialog->findChildren<QLabel*>())
        if (l != cap && l->isVisible() && qAbs(l->geometry().center().y() - cap->geometry().center().y()) < 4)
            return l;
    return nullptr;
}

const QByteArray kBoth = "[contact]\nemail = help@quendralix.example\ntelephone = \"+1 555 0100\"\n";

// The rows follow the interface language; e-mail and telephone follow the
// deployment file.
TEST(ContactUsDlgGl, RowsFollowTheLanguageAndTheDeployment)
{
    struct Case {
        const char* name;
        QString language;
        QByteArray deploy;
        bool exists;
        QStringList rows;
    };
    // Language picks the channel rows: zh_CN adds Youku, en_US adds Facebook and Youtube. Email
    // and Telephone rows are expected only with a non-empty value, and the en_US telephone-only
    // case expects no Telephone row at all.
    const std::vector<Case> cases = {
        {"zh_CN, both set", "zh_CN", kBoth, true, {"Website:", "Email:", "Telephone:", "Youku:"}},
        {"en_US, both set", "en_US", kBoth, true, {"Website:", "Email:", "Facebook:", "Youtube:"}},
        {"zh_CN, both empty", "zh_CN", "[contact]\nemail =\ntelephone =\n", true, {"Website:", "Youku:"}},
        {"zh_CN, no file", "zh_CN", "", false, {"Website:", "Youku:"}},
        {"en_US, only a telephone", "en_US", "[contact]\ntelephone = 555\n", true,
         {"Website:", "Facebook:", "Youtube:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built inside the loop so each case's dialog reads its own file and the variable is
        // cleared before the next case.
        DeployFile deploy(c.deploy, c.exists);
        // Written before the dialog is constructed, since the rows are expected to follow the
        // language in effect then.
        Singleton<ConfigMgr>::instance()->m_language = c.language;
        ContactUsDlg dlg;
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        EXPECT_EQ(dlg.windowTitle(), "Contact Us");
        EXPECT_EQ(shownCaptions(&dlg), c.rows);
        if (c.rows.contains("Email:")) {
            QLabel* email = valueBeside(&dlg, "Email:");
            ASSERT_TRUE(email);
            EXPECT_EQ(email->text(), "help@quendralix.example");
        }
        if (c.rows.contains("Telephone:")) {
            QLabel* phone = valueBeside(&dlg, "Telephone:");
            ASSERT_TRUE(phone);
            EXPECT_EQ(phone->text(), "+1 555 0100");
        }
        if (QString(c.name) == "zh_CN, both set")
            apptest::saveScreen(&dlg, "zh_CN");
        if (QString(c.name) == "en_US, both set")
            apptest::saveScreen(&dlg, "en_US");
    }
}

// Each channel link opens its address.
TEST(ContactUsDlgGl, LinksOpenTheirAddresses)
{
    // One deployment file serves both languages, so the Email and Telephone rows are present and
    // clicked too.
    DeployFile deploy(kBoth);
    for (const QString& language : {QString("en_US"), QString("zh_CN")}) {
        Singleton<ConfigMgr>::instance()->m_language = language;
        ContactUsDlg dlg;
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        for (const QString& caption : shownCaptions(&dlg)) {
            QLabel* value = valueBeside(&dlg, caption);
            ASSERT_TRUE(value) << caption.toStdString();
            const QPoint at(8, value->height() / 2);
            QTest::mouseMove(value, at);
            QTest::mouseClick(value, Qt::LeftButton, Qt::NoModifier, at);
        }
    }
    // Five addresses, in click order: en_US's three rows (Website, Facebook, Youtube), then
    // zh_CN's two (Website, Youku); the Email and Telephone clicks add none.
    const QList<QUrl> expected = {
        QUrl("https://www.example.com/"),         QUrl("https://www.example.com/facebook"),
        QUrl("https://www.example.com/youtube"),  QUrl("https://www.example.com/"),
        QUrl("https://www.example.com/youku"),
    };
    EXPECT_EQ(apptest::openedUrls(), expected) << "e-mail and telephone are plain text";
}

// With Arabic loaded the contact captions keep their colon, the preference
// captions go without; a dialog open during the switch takes the new texts.
TEST(ContactUsDlgGl, CaptionsKeepTheirColonInArabic)
{
    // The test translations must be installed before the switch so that ar_AE has texts to load.
    kittest::installTestTranslations();
    DeployFile deploy(kBoth);
    // Shown before the switch, to check that an already open dialog takes the new texts.
    ContactUsDlg openBefore;
    openBefore.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&openBefore));
    kittest::switchLanguage("ar_AE");
    // m_noColon is set for Arabic, yet the contact captions below still end in a colon.
    ASSERT_TRUE(Singleton<TextMgr>::instance()->m_noColon);
    // Lets the language change reach the open dialog before its title is read.
    QCoreApplication::processEvents();
    EXPECT_NE(openBefore.windowTitle(), "Contact Us") << "an open dialog is re-texted";
    EXPECT_EQ(openBefore.windowTitle(), TextMgr::text(TI_32_CONTACT_US));
    EXPECT_TRUE(shownCaptions(&openBefore).contains(TextMgr::text(TI_291_EMAIL) + ":"));
    ContactUsDlg contact;
    contact.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&contact));
    const QStringList captions = shownCaptions(&contact);
    // Four caption rows are expected with both deployment values present.
    ASSERT_EQ(captions.size(), 4);
    EXPECT_EQ(captions.first(), TextMgr::text(TI_290_WEBSITE) + ":");
    EXPECT_NE(captions.first(), "Website:") << "the test translation is loaded";
    apptest::saveScreen(&contact, "arabic");

    PrefDlg pref;
    bool found = false;
    for (QLabel* l : pref.findChildren<QLabel*>()) {
        // Any label starting with the language text must equal it exactly, so a trailing colon
        // would fail here.
        if (l->text().startsWith(TextMgr::text(TI_271_LANGUAGE))) {
            EXPECT_EQ(l->text(), TextMgr::text(TI_271_LANGUAGE));
            found = true;
        }
    }
    // Without this flag the loop would pass even if no language label were found.
    EXPECT_TRUE(found);
}

} // namespace

/*
 * Tests TextMgr, which maps each TextId to a display string: either the built-in source wording or
 * a translation loaded from a language_<code>.qm file in the program's data folder, chosen by
 * ConfigMgr's language code. Each test points PathMgr at a program folder of its own. start()
 * rebuilds the singleton and fills the data folder with only the given translation files, plus an
 * unreadable one if asked. The tests cover fallbacks, retranslation reaching open windows, readers
 * on other threads, tryTs when the manager cannot be built, and the tooltip filter.
 */
#include <atomic>
#include <new>
#include <thread>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include "BackTestKit.h"
#include "ConfigMgr.h"
#include "PathMgr.h"
#include "TextMgr.h"
#include "TooltipEventFilter.h"

namespace {

// Each test gets a program folder of its own whose data folder holds only the
// translation files the test puts there (compiled from tests/back/translations).
class TextMgrTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The data folder sits inside the folder that PathMgr is pointed at below.
        m_data = apptest::testTemp() + "/app/data";
        ASSERT_TRUE(QDir().mkpath(m_data));
        PathMgr::setAppDir(apptest::testTemp() + "/app");
    }
    // Clears any throwing hook, so a later test can build the manager.
    void TearDown() override { TextMgr::setBuildHook(nullptr); }

    // A fresh start in `code` with only these translation files (a code
    // without a fixture file gets a damaged one when `damaged`).
    void start(const QString& code, const QStringList& files, bool damaged = false)
    {
        // The reset comes first, so the next text() call builds a new manager that reads the files
        // and language set below.
        Singleton<TextMgr>::resetInstance();
        // Removes the files of the previous case when start() runs inside a loop over cases.
        QDir(m_data).removeRecursively();
        QDir().mkpath(m_data);
        for (const QString& f : files)
            ASSERT_TRUE(QFile::copy(QString(ZQ_TEST_QM_DIR "/language_%1.qm").arg(f),
                                    QString("%1/language_%2.qm").arg(m_data, f)));
        if (damaged) {
            // The bytes are not a valid translation file, and the "a damaged file" case expects
            // source texts.
            ASSERT_TRUE(backtest::writeFile(QString("%1/language_%2.qm").arg(m_data, code), QByteArray(300, '\x3c')));
        }
        // The manager reads this code when it is built.
        Singleton<ConfigMgr>::instance()->m_language = code;
    }

    QString m_data;
};

QString t(int id)
{
    // Lets the tables list text ids as plain numbers.
    return TextMgr::text(TextId(id));
}

} // namespace

TEST_F(TextMgrTest, WithoutATranslationEveryTextIsItsSource)
{
    start("de_DE", {});
    const struct {
        int id;
        QString text;
    } spots[] = {
        {0, QString::fromUtf8("℃")},
        {1, QString::fromUtf8("©")},
        {2, QString::fromUtf8("°")},
        {7, "About Quendralix"},
        {14, "File List"},
        {45, "File List"},
        {27, "Print"},
        {103, "Print"},
        {133, "Direction"},
        {321, "Are you Sure to remove material \"%1\"?"},
        {328, "The printing file is out of the print range, the printer cannot print it. "},
        {344, "Out of memory!"},
        {362, "Last task is in progress, pending..."},
        {381, "After finished cutting,the new model will be in their original position,\n"
              "won't be shifted automatically anymore."},
    };
    for (const auto& s : spots) EXPECT_EQ(t(s.id), s.text) << s.id;

    int placeholders = 0;
    // Every id below kTextCount has a non-empty text; the loop also counts the texts that hold a
    // %1 placeholder.
    for (int i = 0; i < kTextCount; ++i) {
        EXPECT_FALSE(t(i).isNull()) << i;
        EXPECT_FALSE(t(i).isEmpty()) << i;
        placeholders += t(i).contains("%1");
    }
    EXPECT_EQ(placeholders, 25);
    // Ids 3 to 6 open a link but do not close it.
    for (int i = 3; i <= 6; ++i) {
        EXPECT_TRUE(t(i).startsWith("<a href=\"https://www.example.com/")) << i;
        EXPECT_FALSE(t(i).contains("</a>")) << i;
    }
    // Here get_append_colon adds a colon to the source text of id 13.
    EXPECT_EQ(TextMgr::get_append_colon(TextId(13)), "Error:");
    EXPECT_TRUE(Singleton<TextMgr>::instance()->assertCheck());
    // When no file is loaded, no translator is kept.
    EXPECT_EQ(Singleton<TextMgr>::instance()->m_translator, nullptr);
}

TEST_F(TextMgrTest, LanguagesAndTheirFiles)
{
    const struct {
        const char* what;
        QString code;
        QStringList files;
        bool damaged;
        QString print;     // texts 27 and 64
        QString fileList;  // texts 14 and 45
        bool colon;
    } cases[] = {
        {"de_DE with its file", "de_DE", {"de_DE", "ar_AE"}, false, "Drucken", "Dateiliste", true},
        {"ar_AE with its file", "ar_AE", {"ar_AE"}, false, QString::fromUtf8("طباعة"), "File List", false},
        {"ar_AE without a file", "ar_AE", {"de_DE"}, false, "Print", "File List", true},
        {"a code outside the table with a file", "nl_NL", {"nl_NL"}, false, "Afdrukken", "File List", true},
        {"a damaged file", "pl_PL", {}, true, "Print", "File List", true},
    };
    // Texts 27 and 64 always get the same translation, while 103 stays "Print", so the translation
    // depends on the context. An Arabic file leaves no colon from get_append_colon, but Arabic
    // falling back to source wording does get one. A code that is not in the table still loads its
    // file.
    for (const auto& c : cases) {
        start(c.code, c.files, c.damaged);
        EXPECT_EQ(t(27), c.print) << c.what;
        EXPECT_EQ(t(64), c.print) << c.what;
        EXPECT_EQ(t(103), "Print") << c.what; // another context
        EXPECT_EQ(t(14), c.fileList) << c.what;
        EXPECT_EQ(t(45), t(14)) << c.what;
        EXPECT_EQ(t(0), QString::fromUtf8("℃")) << c.what;
        EXPECT_EQ(TextMgr::get_append_colon(TextId(27)), c.print + (c.colon ? ":" : "")) << c.what;
    }
}

namespace {

// Reads a text when Qt tells it the language changed, as every window does.
class Window : public QWidget {
public:
    int changes = 0;
    QString seen;

protected:
    // Reads text 27 while handling the change, as windows do when they retranslate.
    void changeEvent(QEvent* e) override
    {
        if (e->type() == QEvent::LanguageChange) {
            ++changes;
            seen = TextMgr::text(TextId(27));
        }
        QWidget::changeEvent(e);
    }
};

} // namespace

TEST_F(TextMgrTest, RetranslateReachesOpenWindowsAfterItReturns)
{
    start("de_DE", {"de_DE"});
    Window window;
    window.show();
    QCoreApplication::processEvents();
    // Resets the count after show's own events, so only changes from retranslate are counted.
    window.changes = 0;
    const QString before = t(27);
    ASSERT_EQ(before, "Drucken");

    Singleton<ConfigMgr>::instance()->m_language = "fr_FR"; // no file
    TextMgr::retranslate();
    // retranslate changes the table at once, but the LanguageChange event reaches the window only
    // through the event loop.
    EXPECT_EQ(window.changes, 0);
    EXPECT_EQ(t(27), "Print");
    // At most three passes of the event loop deliver the change.
    for (int i = 0; i < 3 && window.changes == 0; ++i) QCoreApplication::processEvents();
    EXPECT_GE(window.changes, 1);
    EXPECT_EQ(window.seen, "Print");
    // A QString copy keeps its old wording after the switch.
    EXPECT_EQ(before, "Drucken"); // a copy keeps its wording
    EXPECT_EQ(Singleton<TextMgr>::instance()->m_translator, nullptr);

    Singleton<ConfigMgr>::instance()->m_language = "de_DE";
    TextMgr::retranslate();
    EXPECT_EQ(t(27), "Drucken");
    // Loading a file installs a translator again.
    EXPECT_NE(Singleton<TextMgr>::instance()->m_translator, nullptr);
}

// A reader on another thread, while the GUI thread switches languages, only
// ever sees a text of the old or of the new table.
TEST_F(TextMgrTest, ReadersOnOtherThreadsSeeWholeTables)
{
    start("de_DE", {"de_DE"});
    QVector<QString> german(kTextCount), english(kTextCount);
    for (int i = 0; i < kTextCount; ++i) german[i] = t(i);
    Singleton<ConfigMgr>::instance()->m_language = "en_US";
    TextMgr::retranslate();
    for (int i = 0; i < kTextCount; ++i) english[i] = t(i);
    ASSERT_NE(german[27], english[27]);

    std::atomic<bool> stop{false};
    // strange counts any read that matches neither full table, which would mean a half-switched
    // table.
    std::atomic<long> reads{0}, strange{0};
    std::thread reader([&] {
        while (!stop) {
            for (int i = 0; i < kTextCount; ++i) {
                const QString s = t(i);
                if (s != german[i] && s != english[i])
                    ++strange;
                ++reads;
            }
        }
    });
    // The switches start once the reader reads, so the two overlap even when
    // a busy machine starts the thread late.
    while (reads.load() == 0)
        std::this_thread::yield();
    // 300 switches, alternating between the two languages.
    for (int round = 0; round < 300; ++round) {
        Singleton<ConfigMgr>::instance()->m_language = round % 2 ? "en_US" : "de_DE";
        TextMgr::retranslate();
    }
    stop = true;
    reader.join();
    EXPECT_EQ(strange.load(), 0);
    EXPECT_GT(reads.load(), 0);
}

TEST_F(TextMgrTest, TryTsFallsBackWhenTheManagerCannotBeBuilt)
{
    start("en_US", {});
    TextMgr::setBuildHook([] { throw std::bad_alloc(); });
    // The build fails, so tryTs returns its fallback and leaves no instance; the next call tries
    // to build again.
    EXPECT_EQ(tryTs(TextId(344), "out of memory"), "out of memory");
    EXPECT_EQ(Singleton<TextMgr>::s_inst.load(), nullptr);
    TextMgr::setBuildHook([] { throw 7; });
    // A thrown value that is not a std::exception also gives the fallback.
    EXPECT_EQ(tryTs(TextId(364), "unknown error"), "unknown error");
    TextMgr::setBuildHook(nullptr);
    // With the hook cleared, the build succeeds and the real text is returned.
    EXPECT_EQ(tryTs(TextId(344), "out of memory"), "Out of memory!");
    // Built now: no second build is tried.
    TextMgr::setBuildHook([] { throw std::bad_alloc(); });
    EXPECT_EQ(tryTs(TextId(364), "unknown error"), "Unknown error!");
}

TEST_F(TextMgrTest, TooltipFilter)
{
    TooltipEventFilter filter;
    // Installed on the application, so the tooltip changes of every widget pass through it.
    qApp->installEventFilter(&filter);
    const QString plain = "Spacing between support posts";
    const QString rich = "<b>Bold</b> help";
    const struct {
        QString code;
        QString tip;
        QString shown;
    } cases[] = {
        {"en_US", plain, plain},
        {"zh_CN", plain, plain},
        {"zh_TW", plain, plain},
        {"de_DE", plain, "<FONT COLOR=black>" + plain + "</FONT>"},
        {"ar_AE", plain, "<FONT COLOR=black>" + plain + "</FONT>"},
        {"de_DE", rich, rich},
        {"de_DE", "", ""},
    };
    for (const auto& c : cases) {
        Singleton<ConfigMgr>::instance()->m_language = c.code;
        QLabel label;
        label.setToolTip(c.tip);
        // The filter rewrites the tooltip when setToolTip raises ToolTipChange: plain text is
        // wrapped for de_DE and ar_AE, while English, Chinese, rich text and empty tips stay as
        // they are.
        EXPECT_EQ(label.toolTip(), c.shown) << qPrintable(c.code + " " + c.tip);
    }
    qApp->removeEventFilter(&filter);

    // Not a widget, and every event passes, tooltip changes included.
    Singleton<ConfigMgr>::instance()->m_language = "de_DE";
    QObject plainObject;
    QEvent change(QEvent::ToolTipChange);
    // The filter never consumes an event; it returns false for objects that are not widgets too.
    EXPECT_FALSE(filter.eventFilter(&plainObject, &change));
    QLabel label;
    label.setToolTip(plain);
    EXPECT_FALSE(filter.eventFilter(&label, &change));
    // A direct call on a label set while the filter was uninstalled still wraps its tooltip.
    EXPECT_EQ(label.toolTip(), "<FONT COLOR=black>" + plain + "</FONT>");
    QEvent other(QEvent::MouseButtonPress);
    EXPECT_FALSE(filter.eventFilter(&label, &other));
}

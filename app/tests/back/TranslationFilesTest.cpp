// The translation files the program ships (app/res/translations): one per
// language of the preferences, each holding the texts the program translates,
// with translations that keep what the program fills in or Qt reads
// (placeholders, line breaks, HTML tags, mnemonics); and the compiled files
// of the build, which carry Qt's own catalogue of the language as well.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include <array>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "DataMgr.h"
#include "TextMgr.h"
#include "TextTable.h"
#include "TsFileRead.h"

namespace {

using Key = QPair<QString, QString>; // context, source

QStringList languageCodes()
{
    QStringList codes;
    for (const DatLanguage& language : Singleton<DataMgr>::instance()->m_languages)
        codes << language.code;
    return codes;
}

apptest::TsFile readLanguage(const QString& code)
{
    return apptest::readTsFile(QString(ZQ_TS_DIR "/language_%1.ts").arg(code));
}

// Notes every (context, source) that a translate call asks for while it
// records (not Qt's own look-ups on the language change of its installation).
class RecordingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (recording)
            asked.insert({QString::fromUtf8(context), QString::fromUtf8(source)});
        return QString();
    }
    bool isEmpty() const override { return false; }
    bool recording = false;
    mutable QSet<Key> asked;
};

QSet<Key> extraTexts()
{
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    recorder.recording = true;
    TextMgr::showExtraTs();
    recorder.recording = false;
    QCoreApplication::removeTranslator(&recorder);
    return recorder.asked;
}

QSet<Key> tableTexts()
{
    QSet<Key> keys;
    for (const TextSource& s : kTextSources) {
        if (s.context)
            keys.insert({QString::fromUtf8(s.context), QString::fromUtf8(s.source)});
    }
    return keys;
}

// Qt's own contexts among the extra texts (the program's are lower case).
QSet<QString> qtContexts()
{
    QSet<QString> contexts;
    for (const Key& k : extraTexts()) {
        if (k.first.startsWith('Q'))
            contexts.insert(k.first);
    }
    return contexts;
}

// Debian's catalogue of Qt's texts for a language code, as the build picks it.
QString qtCatalogue(const QString& code)
{
    for (const QString& name : {"qtbase_" + code, "qtbase_" + code.section('_', 0, 0)}) {
        const QString path = QString(ZQ_QT_TRANSLATIONS "/%1.qm").arg(name);
        if (QFileInfo(path).size() > 0)
            return path;
    }
    return QString();
}

// What a translation must keep of its source.
struct Marks {
    std::array<int, 10> placeholders{}; // how often %1 ... %9 occur
    int breaks = 0;
    QStringList tags;  // HTML tag names in order, "/a" for a closing one
    QStringList links; // href targets
    int mnemonics = 0; // "&" before a letter, not "&&" nor an entity

    bool operator==(const Marks& o) const
    {
        return placeholders == o.placeholders && breaks == o.breaks && tags == o.tags && links == o.links &&
               mnemonics == o.mnemonics;
    }
};

Marks marksOf(const QString& text)
{
    Marks m;
    static const QRegularExpression placeholder("%([1-9])");
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        ++m.placeholders[size_t(it.next().captured(1).toInt())];
    m.breaks = text.count('\n');
    // HTML's tags only: "<different values>" is a plain text.
    static const QRegularExpression tag("<\\s*(/?)\\s*(a|b|i|u|s|br|p|font|span|div|img|html|body|head|style|table|tr|"
                                        "td|th|ul|ol|li|h[1-6]|center|strong|em|qt|nobr|pre|sub|sup|hr)\\b",
                                        QRegularExpression::CaseInsensitiveOption);
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        m.tags << match.captured(1) + match.captured(2).toLower();
    }
    static const QRegularExpression link("href\\s*=\\s*\"([^\"]*)\"");
    for (auto it = link.globalMatch(text); it.hasNext();)
        m.links << it.next().captured(1);
    static const QRegularExpression entity("^&(#[0-9]+|[A-Za-z]+);");
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] == '&') {
            ++i;
        } else if (!text[i + 1].isSpace() && !entity.match(text.mid(i)).hasMatch()) {
            ++m.mnemonics;
        }
    }
    return m;
}

QString describe(const QString& code, const apptest::TsEntry& e)
{
    return QString("%1 [%2] \"%3\" -> \"%4\"").arg(code, e.context, e.source, e.translation);
}

void expectNone(const QStringList& faults, const char* what)
{
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " " << what << ":\n"
                                  << faults.mid(0, 40).join('\n').toStdString();
}

} // namespace

TEST(TranslationFiles, OneFileForEachLanguageOfThePreferences)
{
    QStringList expected;
    for (const QString& code : languageCodes())
        expected << QString("language_%1.ts").arg(code);
    expected.sort();
    EXPECT_EQ(expected.size(), 13);
    EXPECT_EQ(QDir(ZQ_TS_DIR).entryList({"*.ts"}, QDir::Files, QDir::Name), expected);

    for (const QString& code : languageCodes()) {
        const apptest::TsFile ts = readLanguage(code);
        ASSERT_TRUE(ts.error.isEmpty()) << ts.error.toStdString();
        EXPECT_EQ(ts.language, code);
        QSet<Key> seen;
        for (const apptest::TsEntry& e : ts.entries) {
            EXPECT_FALSE(seen.contains({e.context, e.source})) << describe(code, e).toStdString();
            seen.insert({e.context, e.source});
        }
    }
}

// The table's texts and the extra texts (resin and solution names, Qt's
// widgets) are in every file; English translates each text by itself.
TEST(TranslationFiles, EachHoldsTheTableAndTheExtraTexts)
{
    const QSet<Key> table = tableTexts();
    const QSet<Key> extra = extraTexts();
    EXPECT_EQ(extra.size(), 95);
    EXPECT_GT(table.size(), 380);
    for (const QString& code : languageCodes()) {
        const apptest::TsFile ts = readLanguage(code);
        QSet<Key> held;
        for (const apptest::TsEntry& e : ts.entries)
            held.insert({e.context, e.source});
        QStringList missing;
        for (const Key& k : table + extra) {
            if (!held.contains(k))
                missing << QString("%1 [%2] \"%3\"").arg(code, k.first, k.second);
        }
        expectNone(missing, "texts missing");
    }

    QStringList notItself;
    for (const apptest::TsEntry& e : readLanguage("en_US").entries) {
        if (!e.finished || e.translation != e.source)
            notItself << describe("en_US", e);
    }
    expectNone(notItself, "English texts not translated by themselves");
}

TEST(TranslationFiles, TranslationsKeepPlaceholdersBreaksTagsAndMnemonics)
{
    // The checker itself, on the kinds of text the files hold.
    const struct {
        QString source, translation;
        bool same;
    } cases[] = {
        {"Cursor at %1, %2, color: %3\nPress ESC", "%3 bei %1, %2\nESC", true},
        {"Cursor at %1, %2", "bei %1, %1", false},
        {"Line one\nline two", "Zeile eins, Zeile zwei", false},
        {"<a href=\"https://x/\">Site", "<a href=\"https://x/\">Seite", true},
        {"<a href=\"https://x/\">Site", "<a href=\"https://y/\">Site", false},
        {"<b>Bold</b> text", "fett", false},
        {"&File", "&Datei", true},
        {"&File", QString::fromUtf8("文件(&F)"), true},
        {"&File", "Datei", false},
        {"Crown & Bridge", "Krone & Br\u00fccke", true},
        {"Fish && Chips", "Fisch && Pommes", true},
        {"a&nbsp;b", "a b", true},
        {"<different values>", "<verschiedene Werte>", true},
        {"<br>Line", "<br/>Zeile", true},
        {"<B>Bold</b>", "<b>Fett</B>", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(marksOf(c.source) == marksOf(c.translation), c.same) << c.source.toStdString();

    for (const QString& code : languageCodes()) {
        QStringList faults;
        int checked = 0;
        for (const apptest::TsEntry& e : readLanguage(code).entries) {
            if (!e.finished)
                continue;
            ++checked;
            if (!(marksOf(e.source) == marksOf(e.translation)))
                faults << describe(code, e);
        }
        EXPECT_GT(checked, 0) << code.toStdString();
        expectNone(faults, "translations that lose a placeholder, line break, tag or mnemonic");
    }
}

// Where Debian's Qt catalogue of the language translates one of Qt's own
// texts, the file holds that translation, so Qt's dialogs read alike.
TEST(TranslationFiles, QtTextsComeFromDebiansCatalogue)
{
    const QSet<QString> contexts = qtContexts();
    ASSERT_EQ(contexts.size(), 9);
    int languagesWithCatalogue = 0;
    for (const QString& code : languageCodes()) {
        const QString catalogue = qtCatalogue(code);
        if (catalogue.isEmpty() || code == "en_US")
            continue;
        ++languagesWithCatalogue;
        QTranslator debian;
        ASSERT_TRUE(debian.load(catalogue)) << catalogue.toStdString();
        QStringList faults;
        int taken = 0;
        for (const apptest::TsEntry& e : readLanguage(code).entries) {
            if (!contexts.contains(e.context))
                continue;
            // A translation of Debian's that loses a mark (pt_BR gives "Step &down"
            // two mnemonics) is written anew; the marks test checks that one.
            const QString theirs = debian.translate(e.context.toUtf8(), e.source.toUtf8());
            if (theirs.isEmpty() || !(marksOf(theirs) == marksOf(e.source)))
                continue;
            ++taken;
            if (!e.finished || e.translation != theirs)
                faults << describe(code, e) + " (Debian: \"" + theirs + "\")";
        }
        EXPECT_GT(taken, 50) << code.toStdString();
        expectNone(faults, "Qt texts that differ from Debian's");
    }
    // Debian 12 has Qt's texts in all twelve languages besides English.
    EXPECT_EQ(languagesWithCatalogue, 12);
}

// build/bin/data holds language_<code>.qm for every language and never a
// plain language.qm (which a failed load would fall back to). Each file gives
// the file's own translations, Qt's texts of Debian's catalogue beyond those,
// and no layout direction, so Arabic does not mirror the windows.
TEST(TranslationFiles, BuiltFilesCarryQtsCatalogueButNotItsLayoutDirection)
{
    EXPECT_FALSE(QFile::exists(ZQ_QM_DIR "/language.qm"));
    const char* layoutComment = "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
                                "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.";
    // Texts of Qt's dialogs that the program's own files do not list.
    const Key qtOnly[] = {{"QMessageBox", "Show Details..."}, {"QFileSystemModel", "Name"}, {"QShortcut", "Ctrl"}};

    for (const QString& code : languageCodes()) {
        SCOPED_TRACE(code.toStdString());
        QTranslator built;
        ASSERT_TRUE(built.load(QString(ZQ_QM_DIR "/language_%1.qm").arg(code)));
        EXPECT_TRUE(built.translate("QGuiApplication", "QT_LAYOUT_DIRECTION", layoutComment).isEmpty());

        QStringList faults;
        for (const apptest::TsEntry& e : readLanguage(code).entries) {
            if (e.finished && built.translate(e.context.toUtf8(), e.source.toUtf8()) != e.translation)
                faults << describe(code, e);
        }
        expectNone(faults, "translations of the file missing from the built file");

        const QString catalogue = qtCatalogue(code);
        if (catalogue.isEmpty())
            continue;
        QTranslator debian;
        ASSERT_TRUE(debian.load(catalogue));
        if (code == "ar_AE") { // the entry that is left out
            EXPECT_EQ(debian.translate("QGuiApplication", "QT_LAYOUT_DIRECTION", layoutComment), "RTL");
        }
        int merged = 0;
        for (const Key& k : qtOnly) {
            const QString theirs = debian.translate(k.first.toUtf8(), k.second.toUtf8());
            if (!theirs.isEmpty()) {
                ++merged;
                EXPECT_EQ(built.translate(k.first.toUtf8(), k.second.toUtf8()), theirs) << k.second.toStdString();
            }
        }
        if (code != "en_US") {
            EXPECT_GT(merged, 0);
        }
    }
}

// Every file holds exactly the texts that lupdate finds in the sources now
// (the table, the extra texts, the windows' and the tour pictures' words),
// each one translated: a text added to the code without its translations, or
// one the code no longer uses, fails here until scripts/update-translations.sh
// has run and the new texts are translated.
TEST(TranslationFiles, HoldExactlyTheTextsOfTheSourcesEachTranslated)
{
    const QString fromSources = apptest::testTemp() + "/sources.ts";
    QProcess lupdate;
    lupdate.setWorkingDirectory(ZQ_APP_DIR);
    lupdate.start(ZQ_LUPDATE, {"-silent", "-locations", "none", "-no-obsolete", "src", "tools", "-ts", fromSources});
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    const apptest::TsFile sources = apptest::readTsFile(fromSources);
    ASSERT_TRUE(sources.error.isEmpty()) << sources.error.toStdString();
    QSet<Key> used;
    for (const apptest::TsEntry& e : sources.entries)
        used.insert({e.context, e.source});
    // The table and the extra texts are among them.
    EXPECT_TRUE(used.contains(tableTexts() + extraTexts()));

    for (const QString& code : languageCodes()) {
        QSet<Key> held;
        QStringList open;
        for (const apptest::TsEntry& e : readLanguage(code).entries) {
            held.insert({e.context, e.source});
            if (!e.finished)
                open << describe(code, e);
        }
        QStringList missing, stale;
        for (const Key& k : used - held)
            missing << QString("%1 [%2] \"%3\"").arg(code, k.first, k.second);
        for (const Key& k : held - used)
            stale << QString("%1 [%2] \"%3\"").arg(code, k.first, k.second);
        expectNone(missing, "texts of the sources missing (run scripts/update-translations.sh)");
        expectNone(stale, "texts the sources no longer use (run scripts/update-translations.sh)");
        expectNone(open, "texts not translated yet");
    }
}

/*
 * Fills a table of every interface text from the English sources in kTextSources and serves it to
 * any thread. The texts are translated through a QTranslator loaded from the data directory for
 * the configured language. Construction runs the test hook, loads the translation, fills the table
 * and checks it. A language switch through retranslate removes the installed translator, loads the
 * new one and refills. A read-write lock guards the table: readers lock only to copy one entry,
 * and a refill builds its new table unlocked and swaps it in under the write lock.
 */
#include "TextMgr.h"

#include <cstdio>
#include <stdexcept>

#include <QCoreApplication>
#include <QTranslator>

#include "AppUtils.h"
#include "ConfigMgr.h"
#include "DataMgr.h"
#include "GraphTrace.h"
#include "PathMgr.h"
#include "TextTable.h"

namespace {

// A function-local static, so the hook exists on first use whatever the order of static
// initialisation, and setBuildHook may run before any manager is built.
std::function<void()>& buildHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

void TextMgr::setBuildHook(std::function<void()> hook)
{
    buildHook() = std::move(hook);
}

TextMgr::TextMgr()
{
    // The hook runs before anything is loaded, so a throwing hook fails the build with no
    // translator installed; loadQm must precede setupText because translate only sees a translator
    // once it is installed.
    if (buildHook())
        buildHook()();
    loadQm();
    setupText();
    // A null entry makes the build throw after its index is printed, which is the failure tryTs
    // turns into its fallback.
    if (!assertCheck())
        throw std::logic_error("interface text table incomplete");
    graph::trace("translations");
}

TextMgr::~TextMgr()
{
    // Taken out of the application's translator list before deletion, so lookups no longer go
    // through it.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
    delete m_translator;
}

QString TextMgr::text(TextId id)
{
    const TextMgr* mgr = Singleton<TextMgr>::instance();
    // The read lock is held only while one entry is copied out, so a later refill cannot change a
    // text a caller already holds; id must be below kTextCount, as the index is not checked.
    QReadLocker lock(&mgr->m_lock);
    return mgr->m_textTbl[size_t(id)];
}

QString TextMgr::get_append_colon(TextId id)
{
    const QString t = text(id);
    // For example "Layer height" becomes "Layer height:" unless the loaded language set noColon;
    // with no translation loaded, loadQm cleared the flag, so the colon is always added.
    return Singleton<TextMgr>::instance()->m_noColon ? t : t + ":";
}

void TextMgr::setupText()
{
    // Built aside without the lock, so readers wait only for the final swap and never see a
    // half-filled table.
    std::array<QString, kTextCount> table;
    for (int i = 0; i < kTextCount; ++i) {
        const TextSource& s = kTextSources[i];
        // A source with a context goes through the installed translators and comes back unchanged
        // when none has it; a source without a context is used as it is, never translated.
        table[size_t(i)] = s.context ? QCoreApplication::translate(s.context, s.source, nullptr, -1)
                                     : QString::fromUtf8(s.source);
    }
    QWriteLocker lock(&m_lock);
    // The old texts end up in `table` and are freed when it leaves scope, after the lock has
    // already been released.
    m_textTbl.swap(table);
}

bool TextMgr::assertCheck() const
{
    QReadLocker lock(&m_lock);
    // Stops at the first null entry, so each check prints at most one missing index.
    for (int i = 0; i < kTextCount; ++i) {
        if (m_textTbl[size_t(i)].isNull()) {
            std::printf("interface text %d is missing\n", i);
            return false;
        }
    }
    return true;
}

void TextMgr::loadQm()
{
    // Any previous translator is deleted here without being removed from the application, so a
    // caller with one installed must remove it first, as retranslate does; the constructor starts
    // with none.
    delete m_translator;
    m_translator = new QTranslator;
    const QString code = Singleton<ConfigMgr>::instance()->m_language;
    // For a language code de_DE this gives language_de_DE.qm in the data directory.
    const QString path =
        Utils::joinPath(Singleton<PathMgr>::instance()->m_dataDir, QString("language_%1.qm").arg(code));
    if (m_translator->load(path)) {
        QCoreApplication::installTranslator(m_translator);
        try {
            // A runtime_error from the language lookup keeps colons on, while the translation
            // itself stays installed.
            m_noColon = DataMgr::language(code).noColon;
        } catch (const std::runtime_error&) {
            m_noColon = false;
        }
        return;
    }
    // No file, or one that fails to load: no translator is installed, so setupText falls back to
    // the English sources and colons are appended.
    delete m_translator;
    m_translator = nullptr;
    m_noColon = false;
}

void TextMgr::retranslate()
{
    TextMgr* mgr = Singleton<TextMgr>::instance();
    // The old translator must leave the application before loadQm deletes it; setupText then
    // refills from the new one, and readers keep getting the old texts until its swap.
    if (mgr->m_translator)
        QCoreApplication::removeTranslator(mgr->m_translator);
    mgr->loadQm();
    mgr->setupText();
}

QString tryTs(TextId id, const char* fallback)
{
    try {
        return TextMgr::text(id);
    } catch (...) {
        return QString::fromUtf8(fallback);
    }
}

void TextMgr::showExtraTs()
{
    // Resin names, shown translated by the slice settings.
    QCoreApplication::translate("material", "Quorane Standard Grey");
    QCoreApplication::translate("material", "Quorane Standard White");
    QCoreApplication::translate("material", "Quorane Standard Transparent");
    QCoreApplication::translate("material", "Quorane Standard Red");
    QCoreApplication::translate("material", "Quorane Standard Green");
    QCoreApplication::translate("material", "Quorane Standard Black");
    QCoreApplication::translate("material", "Quorane ABS-like Grey");
    QCoreApplication::translate("material", "Quorane Washable Grey");
    QCoreApplication::translate("material", "Quorane Washable White");
    QCoreApplication::translate("material", "Quorane Washable Beige");
    QCoreApplication::translate("material", "[Custom Material]");
    // Support solution names, shown translated by the support options.
    QCoreApplication::translate("resolution", "General");
    QCoreApplication::translate("resolution", "VOV1200 Dental Cast (Crown & Bridge)");
    QCoreApplication::translate("resolution", "VOV1200 Dental Cast (Partial frame)");
    QCoreApplication::translate("resolution", "Vazizavod Guide HR");
    QCoreApplication::translate("resolution", "Vazizavod Tray HR");
    QCoreApplication::translate("resolution", "Vazizavod Cast HR");
    QCoreApplication::translate("resolution", "Vazizavod Splint HR");
    QCoreApplication::translate("resolution", "Vazizavod Temp 385");
    QCoreApplication::translate("resolution", "Vazizavod Mock up HR 385");
    // Qt's own widgets, so that one translation file serves them too.
    QCoreApplication::translate("QAbstractSpinBox", "&Step up");
    QCoreApplication::translate("QAbstractSpinBox", "Step &down");
    QCoreApplication::translate("QAbstractSpinBox", "&Select All");
    QCoreApplication::translate("QDialog", "What's This?");
    QCoreApplication::translate("QDialogButtonBox", "&OK");
    QCoreApplication::translate("QDialogButtonBox", "Cancel");
    QCoreApplication::translate("QLineEdit", "&Undo");
    QCoreApplication::translate("QLineEdit", "&Redo");
    QCoreApplication::translate("QLineEdit", "Cu&t");
    QCoreApplication::translate("QLineEdit", "&Copy");
    QCoreApplication::translate("QLineEdit", "&Paste");
    QCoreApplication::translate("QLineEdit", "Delete");
    QCoreApplication::translate("QLineEdit", "Select All");
    QCoreApplication::translate("QWidgetTextControl", "&Undo");
    QCoreApplication::translate("QWidgetTextControl", "&Redo");
    QCoreApplication::translate("QWidgetTextControl", "Cu&t");
    QCoreApplication::translate("QWidgetTextControl", "&Copy");
    QCoreApplication::translate("QWidgetTextControl", "&Paste");
    QCoreApplication::translate("QWidgetTextControl", "Delete");
    QCoreApplication::translate("QWidgetTextControl", "Select All");
    QCoreApplication::translate("QColorDialog", "Select Color");
    QCoreApplication::translate("QColorDialog", "Hu&e:");
    QCoreApplication::translate("QColorDialog", "&Sat:");
    QCoreApplication::translate("QColorDialog", "&Val:");
    QCoreApplication::translate("QColorDialog", "&Red:");
    QCoreApplication::translate("QColorDialog", "&Green:");
    QCoreApplication::translate("QColorDialog", "Bl&ue:");
    QCoreApplication::translate("QColorDialog", "A&lpha channel:");
    QCoreApplication::translate("QColorDialog", "&Basic colors");
    QCoreApplication::translate("QColorDialog", "&Custom colors");
    QCoreApplication::translate("QColorDialog", "Cursor at %1, %2, color: %3\nPress ESC to cancel");
    QCoreApplication::translate("QColorDialog", "&Add to Custom Colors");
    QCoreApplication::translate("QColorDialog", "Pick Screen Color");
    QCoreApplication::translate("QFileDialog", "All Files (*)");
    QCoreApplication::translate("QFileDialog", "Directories");
    QCoreApplication::translate("QFileDialog", "&Open");
    QCoreApplication::translate("QFileDialog", "&Save");
    QCoreApplication::translate("QFileDialog", "Open");
    QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
    QCoreApplication::translate("QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.");
    QCoreApplication::translate("QFileDialog", "My Computer");
    QCoreApplication::translate("QFileDialog", "&Rename");
    QCoreApplication::translate("QFileDialog", "&Delete");
    QCoreApplication::translate("QFileDialog", "Show &hidden files");
    QCoreApplication::translate("QFileDialog", "Back");
    QCoreApplication::translate("QFileDialog", "Parent Directory");
    QCoreApplication::translate("QFileDialog", "List View");
    QCoreApplication::translate("QFileDialog", "Detail View");
    QCoreApplication::translate("QFileDialog", "Files of type:");
    QCoreApplication::translate("QFileDialog", "Directory:");
    QCoreApplication::translate("QFileDialog",
                                "%1\nDirectory not found.\nPlease verify the correct directory name was given.");
    QCoreApplication::translate("QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?");
    QCoreApplication::translate("QFileDialog", "Are sure you want to delete '%1'?");
    QCoreApplication::translate("QFileDialog", "Could not delete directory.");
    QCoreApplication::translate("QFileDialog", "Recent Places");
    QCoreApplication::translate("QFileDialog", "Save As");
    QCoreApplication::translate("QFileDialog", "Drive");
    QCoreApplication::translate("QFileDialog", "File");
    QCoreApplication::translate("QFileDialog", "Unknown");
    QCoreApplication::translate("QFileDialog", "Find Directory");
    QCoreApplication::translate("QFileDialog", "Show ");
    QCoreApplication::translate("QFileDialog", "Forward");
    QCoreApplication::translate("QFileDialog", "New Folder");
    QCoreApplication::translate("QFileDialog", "&New Folder");
    QCoreApplication::translate("QFileDialog", "&Choose");
    QCoreApplication::translate("QFileDialog", "Remove");
    QCoreApplication::translate("QFileDialog", "File &name:");
    QCoreApplication::translate("QFileDialog", "Look in:");
    QCoreApplication::translate("QFileDialog", "Create New Folder");
    QCoreApplication::translate("QFileDialog", "All Files (*.*)");
    QCoreApplication::translate("QGnomeTheme", "&Cancel");
    QCoreApplication::translate("QPlatformTheme", "&Yes");
    QCoreApplication::translate("QPlatformTheme", "&No");
    QCoreApplication::translate("QPlatformTheme", "Cancel");
    QCoreApplication::translate("QPlatformTheme", "OK");
}

#pragma once

// Every text the program shows, by TextId, already in the chosen language.
// The table is filled when the manager is built and refilled when the
// language changes (GUI thread only); any thread may read texts at any time:
// a refill is built aside and swapped in whole, so a reader gets a text of the
// old table or of the new one, never a mix.

#include <QReadWriteLock>
#include <QString>

#include <array>
#include <atomic>
#include <functional>

#include "Singleton.h"
#include "TextId.h"

class QTranslator;

class TextMgr {
public:
    TextMgr();
    ~TextMgr();

    static QString text(TextId id);
    // The text with ":" appended, unless the language writes labels without.
    static QString get_append_colon(TextId id);

    // Refills every entry from the installed translation.
    void setupText();
    // Whether every entry is filled (an empty entry is a programming error).
    bool assertCheck() const;
    // Replaces the translator by the one of the configured language, when its
    // file loads.
    void loadQm();
    // Switches to the language now held by the settings; open windows get
    // Qt's language-change event once the event loop runs.
    static void retranslate();
    // Never called: lists the texts the translation files also carry
    // (resin and solution names, Qt's own widgets), for lupdate.
    static void showExtraTs();

    // Test seam: called first when a manager is built; a throw makes the
    // build fail.
    static void setBuildHook(std::function<void()> hook);

    QTranslator* m_translator = nullptr;
    std::array<QString, kTextCount> m_textTbl;
    std::atomic<bool> m_noColon{false};

private:
    mutable QReadWriteLock m_lock; // guards m_textTbl against a refill
};

// The text of `id`, or `fallback` (UTF-8) when the text manager cannot be built.
QString tryTs(TextId id, const char* fallback);

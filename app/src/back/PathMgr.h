#pragma once

// Every folder and fixed file path of the program: the folders that ship
// beside the program, the user folder with its sub-folders, the private
// temporary folder, the default folder for opening files and the boolean
// module. Computed once; the user-side folders are created when missing.
// Never changed afterwards, so any thread may read it.

#include <QString>

#include "Singleton.h"

class PathMgr {
public:
    PathMgr();

    // Test-only, before first use: the program folder to use instead of the
    // executable's own (an empty text restores that).
    static void setAppDir(const QString& dir);

    QString m_adDir;             // user folder / "ad"
    QString m_userDir;           // home / ".Quendralix": the settings file
    QString m_sliceProfileDir;   // user folder / "slice_profile"
    QString m_supportProfileDir; // user folder / "support_resolution"
    QString m_dataDir;           // program folder / "data": translations, wizard pictures
    QString m_docDir;            // program folder / "doc"
    QString m_engineDir;         // program folder / "engine": the slicing program and its base configuration
    QString m_exampleDir;        // program folder / "example"
    QString m_firmwareDir;       // program folder / "firmware"
    QString m_userFirmwareDir;   // user folder / "firmware1.0.0"
    QString m_homeDir;
    QString m_tempDir;           // private to this user: logs and slicing work
    QString m_appDir;
    QString m_documentsDir;      // home / "Documents" / "Quendralix"
    QString m_booleanModulePath; // program folder / "vodizaveduz.so"

    // Finds or makes a folder for this user only under `parent`: "<parent>/<name>"
    // when it is free or already a real folder of this user (its mode then
    // set to 0700); otherwise another name. Empty when none can be made.
    static QString privateFolder(const QString& parent, const QString& name);
};

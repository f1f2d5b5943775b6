#pragma once

// Values that belong to whoever ships the program rather than to the program:
// the update servers, the feedback mailbox with its password, the support
// contact. They are read from "deploy.ini" in the program's data folder, or
// from the file named by the environment variable QUENDRALIX_DEPLOY when it is
// set (tests, packagers). Nothing here is compiled in: the build installs a
// template with every value empty, and an empty value means that the feature
// using it is not configured. No value read here is ever written to a log.
//
// The file is an INI file as Qt reads it: a value holding a comma, a
// semicolon, a backslash or surrounding blanks goes in double quotes.

#include <QString>

struct DeploySettings {
    // [contact]
    QString contactEmail;
    QString contactTelephone;

    // [update]: each host "name" or "name:port" (IPv6 as "[addr]:port").
    QString updateHost1; // port 80 unless given
    QString updateHost2; // port 20080 unless given
    // Prefix of the version keys of the server's version file ("<prefix>Ver",
    // "<prefix>Url"): letters, digits and "_" only.
    QString versionKeyPrefix = QStringLiteral("mac64");

    // [feedback]
    QString feedbackMailbox; // the login, the sender and the recipient
    QString feedbackPassword;
    QString feedbackHost; // a name or an address, no port
    quint16 feedbackPort = 25;
    bool feedbackPlainLogin = false; // a login without TLS is allowed

    // The file that read() reads.
    static QString path();
    // The settings of path(); defaults for what is missing, empty or unusable
    // (a note naming the key, never its value, goes to standard output).
    static DeploySettings read();
    // The same from a given file.
    static DeploySettings readFile(const QString& file);

    bool updateConfigured() const { return !updateHost1.isEmpty() || !updateHost2.isEmpty(); }
    bool feedbackConfigured() const { return !feedbackMailbox.isEmpty() && !feedbackHost.isEmpty(); }
};

/*
 * Reads the deploy INI file into a DeploySettings value, starting from the struct's defaults and
 * replacing each one only when the file gives a usable value. Every value goes through text(),
 * which refuses anything Qt did not read as one string. Host entries are then checked against a
 * name-or-address form with an optional port, and ports against 1..65535. A refused value keeps
 * its default and prints a note that names only its key.
 */
#include "DeploySettings.h"

#include <cstdio>

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QVariant>

#include "AppUtils.h"
#include "PathMgr.h"
#include "SettingsFile.h"

namespace {

// Notes name the key only: the values may be secrets.
void note(const QString& key, const char* what)
{
    std::printf("deploy settings: %s %s\n", qPrintable(key), what);
}

// A text value; a value Qt split at its commas (unquoted) is refused rather
// than joined back, since the blanks around the commas are lost.
QString text(const QSettings& s, const QString& key)
{
    // An absent key gives an invalid QVariant and so an empty result, the same as an empty value.
    const QVariant v = s.value(key);
    if (!v.isValid())
        return QString();
    // Qt reads an unquoted value such as a, b as a string list, so it fails this check and is
    // dropped.
    if (v.type() != QVariant::String) {
        note(key, "is not one text (put a value with a comma in double quotes); ignored");
        return QString();
    }
    return v.toString();
}

// A host entry: a name or address, optionally followed by a colon and a port;
// nothing that would change the path of the addresses built from it.
QString host(const QSettings& s, const QString& key)
{
    const QString h = text(s, key).trimmed();
    static const QRegularExpression form(
        QStringLiteral("^(?:[A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?|\\[[0-9A-Fa-f:.]+\\])(?::[0-9]{1,5})?$"));
    if (h.isEmpty())
        return h;
    // The form allows at most five port digits, so the toInt below cannot overflow; only the range
    // is left to check.
    if (!form.match(h).hasMatch()) {
        note(key, "is not a host name with an optional port; ignored");
        return QString();
    }
    // A colon after the last "]" starts a port. For "[::1]" the last colon comes before "]", so
    // there is no port; for "[::1]:8080" it comes after. For a plain name lastIndexOf(']') is -1,
    // so any colon counts.
    const int colon = h.lastIndexOf(':');
    if (colon > h.lastIndexOf(']')) {
        const int port = h.mid(colon + 1).toInt();
        if (port < 1 || port > 65535) {
            note(key, "has a port outside 1..65535; ignored");
            return QString();
        }
    }
    return h;
}

} // namespace

QString DeploySettings::path()
{
    // An empty variable counts as unset, so the data folder's file is used.
    const QByteArray env = qgetenv("QUENDRALIX_DEPLOY");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    return Utils::joinPath(Singleton<PathMgr>::instance()->m_dataDir, "deploy.ini");
}

DeploySettings DeploySettings::read()
{
    return readFile(path());
}

DeploySettings DeploySettings::readFile(const QString& file)
{
    DeploySettings d;
    // A missing file, or a folder with that name, gives the defaults without any note.
    if (!QFileInfo(file).isFile())
        return d;
    // This check comes before QSettings is built here, so a file that would throw std::bad_alloc
    // is never opened with it.
    if (!settingsfile::readable(file)) {
        std::printf("deploy settings: %s cannot be read; nothing configured\n", qPrintable(file));
        return d;
    }
    const QSettings s(file, QSettings::IniFormat);

    d.contactEmail = text(s, "contact/email").trimmed();
    d.contactTelephone = text(s, "contact/telephone").trimmed();

    d.updateHost1 = host(s, "update/host1");
    d.updateHost2 = host(s, "update/host2");
    const QString prefix = text(s, "update/versionKeyPrefix").trimmed();
    static const QRegularExpression keyForm(QStringLiteral("^[A-Za-z0-9_]{1,32}$"));
    // An empty prefix does not match the form either, so it keeps the default without a note.
    if (keyForm.match(prefix).hasMatch())
        d.versionKeyPrefix = prefix;
    else if (!prefix.isEmpty())
        note("update/versionKeyPrefix", "may hold only letters, digits and \"_\"; the default is used");

    d.feedbackMailbox = text(s, "feedback/mailbox").trimmed();
    d.feedbackPassword = text(s, "feedback/password"); // blanks may belong to it
    d.feedbackHost = host(s, "feedback/host");
    const QString port = text(s, "feedback/port").trimmed();
    if (!port.isEmpty()) {
        bool ok = false;
        // Text such as "25x" fails the conversion and "0" fails the range; both keep port 25.
        const int p = port.toInt(&ok);
        if (ok && p >= 1 && p <= 65535)
            d.feedbackPort = quint16(p);
        else
            note("feedback/port", "is not a port number; 25 is used");
    }
    // host() has already allowed only hex digits, colons and dots inside brackets, so "[::1]"
    // becomes "::1". "[::1]:25" does not end with "]", so it reaches the colon branch and is
    // cleared.
    if (d.feedbackHost.startsWith('[') && d.feedbackHost.endsWith(']')) {
        d.feedbackHost = d.feedbackHost.mid(1, d.feedbackHost.size() - 2);
    } else if (d.feedbackHost.contains(':')) {
        note("feedback/host", "takes no port (feedback/port gives it); ignored");
        d.feedbackHost.clear();
    }
    const QString plain = text(s, "feedback/allowPlainLogin").trimmed().toLower();
    // Any other text, including "on" or an empty value, leaves plain login off.
    d.feedbackPlainLogin = plain == "true" || plain == "1" || plain == "yes";
    return d;
}

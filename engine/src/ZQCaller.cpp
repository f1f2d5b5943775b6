#include "ZQCaller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include <QDebug>
#include <QDir>
#include <QFile>

#include "ConfigParser.h"
#include "DiskFile.h"
#include "Utils.h"

namespace engine {

namespace {

// The program splits its command file at blanks, tabs and line ends and
// honours double quotes, with no escape: a quote or a control character in
// a path would end the path and start options of its own. Model entries are
// further split at '*' into their fields.
bool passable(const QString& path, const char* what, bool modelEntry)
{
    const char* reason = nullptr;
    if (path.isEmpty())
        reason = "it is empty";
    for (const QChar c : path) {
        if (reason)
            break;
        if (c == QLatin1Char('"'))
            reason = "it holds a double quote";
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            reason = "it holds a control character";
        else if (modelEntry && c == QLatin1Char('*'))
            reason = "it holds a '*'";
    }
    if (!reason)
        return true;
    std::printf("refused %s path (%s): %s\n", what, path.toUtf8().constData(), reason);
    return false;
}

// Linux file names are bytes, UTF-8 by convention; the command line holds
// them so whatever the locale of this process.
QByteArray pathBytes(const QString& path) { return QDir::toNativeSeparators(path).toUtf8(); }

QByteArray number(float v) { return QByteArray::number(double(v), 'g', 6); }

} // namespace

int ZQCaller::start(const QString& svgPath, const QString& commandPath, const std::vector<ZQModel>& models,
                    const SliceProfile& request, int /*supportType*/)
{
    m_request = request;
    qDebug().noquote() << "exe path: " + m_request.programPath;
    qDebug().noquote() << "profile path: " + commandPath;

    QByteArray line;
    if (!getDlpCommandParameter(line, models, svgPath))
        return -1;
    QFile file(commandPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::printf("open file (%s) fail\n", commandPath.toUtf8().constData());
        return -1;
    }
    const bool written = file.write(line) == line.size();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        std::printf("write file (%s) fail\n", commandPath.toUtf8().constData());
        return -1;
    }
    return launch(m_request.programPath, QStringList{commandPath});
}

bool ZQCaller::getDlpCommandParameter(QByteArray& out, const std::vector<ZQModel>& models, const QString& svgPath)
{
    bool ok = passable(m_request.programPath, "program", false) && passable(svgPath, "output", false) &&
              passable(m_request.configPath, "configuration", false);
    for (const ZQModel& m : models)
        ok = ok && (m.path.isEmpty() || passable(m.path, "model", true));
    if (!ok)
        return false;

    zqslicer::ConfigParser().save(
        std::make_shared<zqslicer::DiskFile>(Utils::toNativeStdFilePath(m_request.configPath)), m_request.config);

    out += '"' + pathBytes(m_request.programPath) + '"';
    out += " -S \"" + pathBytes(svgPath) + '"';
    out += " --config \"" + pathBytes(m_request.configPath) + '"';
    out += " --maxsize " + number(m_request.buildX) + 'x' + number(m_request.buildY) + 'x' + number(m_request.buildZ);
    // The program drops an empty quoted word and would then miss the name's
    // value altogether; without the option it labels the layers with an
    // empty name, as asked.
    const QByteArray material = materialWord(m_request.materialName);
    if (!material.isEmpty())
        out += " --material-name \"" + material + '"';
    for (const ZQModel& m : models) {
        if (m.path.isEmpty())
            continue;
        out += " --model file:\"" + pathBytes(m.path) + "\"*type:" + typeWord(m.type) + "*format:" +
               formatWord(m.type);
    }
    return true;
}

QByteArray ZQCaller::materialWord(const QString& name)
{
    QByteArray bytes = name.toUtf8();
    for (char& c : bytes) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '"' || c == '<' || c == '>' || c == '&')
            c = ' ';
    }
    return bytes;
}

const char* ZQCaller::typeWord(ZQModelType type)
{
    switch (type) {
    case MT_MODEL:
        return "model";
    case MT_POST_SUPPORT:
        return "post-support";
    case MT_POST_SUPPORT_TIP:
        return "post-support-tip";
    case MT_POST_SUPPORT_BOTTOM:
        return "post-support-bottom";
    case MT_MAKE_HOLE:
        return "make-hole";
    default:
        return "model";
    }
}

const char* ZQCaller::formatWord(ZQModelType type)
{
    return type >= MT_MODEL && type <= MT_MAKE_HOLE ? "zqm" : "slc";
}

void ZQCaller::beginParseProgress()
{
    Caller::beginParseProgress();
    m_stepTimer.start();
}

bool ZQCaller::parseProgress(const QByteArray& line)
{
    if (line.isEmpty())
        return false;
    bool progressLine = false;
    if (line.startsWith("progress:")) {
        progressLine = true;
        const QByteArray last = line.mid(line.lastIndexOf(':') + 1).trimmed();
        bool ok = false;
        const float v = last.toFloat(&ok);
        // A broken child must not hand the run a value it cannot scale.
        m_progress = ok && std::isfinite(v) ? std::min(std::max(v, 0.0f), 1.0f) : 0.0f;
    }
    const int finished = line.indexOf("finished");
    if (finished >= 0) {
        progressLine = true;
        const qint64 ms = m_stepTimer.isValid() ? m_stepTimer.elapsed() : 0;
        qDebug().noquote() << QString::fromUtf8(line.left(finished)) + ':' + QString::number(ms);
        m_stepTimer.start();
    }
    return progressLine || line.trimmed().endsWith(" start!");
}

} // namespace engine

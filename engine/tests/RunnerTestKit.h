#pragma once

// Helpers of the engine runner's tests: requests aimed at a folder, meshes
// written as ZQM files, small shell scripts standing in for the program.

#include <sys/stat.h>

#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTextCodec>

#include "ConfigParser.h"
#include "MeshLoader.h"
#include "SliceProfile.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"
#include "ZQCaller.h"

namespace runnertest {

// Settings of a plain slice: no raft, 0.1 mm layers.
inline zqslicer::slicer_config_t plainConfig()
{
    zqslicer::slicer_config_t c;
    zqslicer::ConfigParser::set_default(c);
    c.raft.enable = false;
    c.layerHeight = 0.1f;
    return c;
}

// A request whose configuration and files live in `folder`.
inline engine::SliceProfile requestIn(const QString& folder, const QString& program)
{
    engine::SliceProfile r;
    r.programPath = program;
    r.configPath = folder + "/run.cfg";
    r.tempPath = folder;
    r.buildX = 192.0f;
    r.buildY = 120.0f;
    r.buildZ = 200.0f;
    r.projectionX = 120.0f;
    r.projectionY = 68.0f;
    r.resolutionX = 1920;
    r.resolutionY = 1080;
    r.materialName = "resin";
    r.config = plainConfig();
    return r;
}

// A request that only names the program to run.
inline engine::SliceProfile programRequest(const QString& program)
{
    engine::SliceProfile r;
    r.programPath = program;
    return r;
}

inline bool saveZqm(const QString& path, const testkit::IndexedMesh& mesh)
{
    const auto m = testkit::toMesh<zqmesh::Mesh>(mesh);
    return zqmesh::MeshLoader::saveMesh(path.toStdString(), {{m, zqmesh::Matrix4::identity}}, false, nullptr,
                                        nullptr) == 0;
}

// An executable shell script in `folder`.
inline QString script(const QString& folder, const QString& name, const std::string& body)
{
    const QString path = folder + '/' + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    const std::string text = "#!/bin/sh\n" + body + "\n";
    f.write(text.data(), qint64(text.size()));
    f.close();
    ::chmod(QFile::encodeName(path).constData(), 0755);
    return path;
}

// Follows a started run to its end; the progress seen on each turn.
inline std::vector<float> follow(engine::Caller& caller)
{
    std::vector<float> seen;
    float p = 0;
    while (caller.isRunning(p)) seen.push_back(p);
    seen.push_back(p);
    return seen;
}

// Makes this process's 8-bit encoding something other than UTF-8 for the
// scope, as a legacy locale would.
class LegacyLocale {
public:
    LegacyLocale() : m_saved(QTextCodec::codecForLocale())
    {
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    }
    ~LegacyLocale() { QTextCodec::setCodecForLocale(m_saved); }
    LegacyLocale(const LegacyLocale&) = delete;
    LegacyLocale& operator=(const LegacyLocale&) = delete;

private:
    QTextCodec* m_saved;
};

} // namespace runnertest

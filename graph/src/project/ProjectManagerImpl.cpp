/*
 * Turns project files into Project values and back, keeping the project's names and new/dirty
 * state beside the Scene singleton. openProject decodes a file through ProjectReader and builds a
 * Project with ProjectScene that the scene does not yet hold, and applyProject later installs it
 * into the Scene and DataCache. Saving takes a ProjectSnapshot of the scene's levels and hands it
 * to ProjectWriter. Only a successful write renames the project and clears the dirty flag. The
 * name fields are guarded by a mutex, while the new-project flag and the file version are atomics.
 */
#include "ProjectManagerImpl.h"

#include <cstdio>
#include <fstream>

#include "BaseFrame.h"
#include "CommandManager.h"
#include "DataCache.h"
#include "GcodeModel.h"
#include "GraphSingleton.h"
#include "GuardedRun.h"
#include "PickContainer.h"
#include "ProjectReader.h"
#include "ProjectScene.h"
#include "ProjectWriter.h"
#include "PublicFunc.h"
#include "Scene.h"
#include "SvgModel.h"

namespace graph {

namespace {

const QString kUntitled = QStringLiteral("untitled.qdx");

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

Scene* scene() { return Singleton<Scene>::instance(); }

// The plate's size for the levels read back: the build frame's width and
// depth, or none before the scene was initialised.
void plateSize(float& width, float& depth)
{
    // Both stay zero when the scene has no base frame.
    width = depth = 0.0f;
    if (BaseFrame* frame = scene()->baseFrame()) {
        width = frame->size().x;
        depth = frame->size().y;
    }
}

} // namespace

// The stored version is the one fileVersion later reports.
int ProjectManagerImpl::getVersionNum(const char* headerText, int length)
{
    const int version = ProjectFile::versionOf(headerText, length);
    m_fileVersion = version;
    return version;
}

// Only the names and flags are reset here; the scene's contents are left to clearProject.
int ProjectManagerImpl::newProject()
{
    {
        std::lock_guard<std::mutex> lock(m_nameMutex);
        m_projectName = kUntitled;
        m_otherProjectName.clear();
    }
    m_newProject = true;
    scene()->setDirty(false);
    return 0;
}

int ProjectManagerImpl::openProject(ProjectPtr& project, const QString& path, zqmesh::ProgressCallback cb,
                                    void* user)
{
    const std::string file = utf8(path);
    const std::string ext = PublicFunc::getFileExt(file);
    // Only qdx counts as the current format. hvx and mgp files are still read, but they come back
    // dirty and under a new name.
    const bool current = ext == "qdx";
    if (!current && ext != "hvx" && ext != "mgp") {
        PublicFunc::printLog("ProjectManagerImpl.cpp", __LINE__, "Unknown File Type(%s)!\n", ext.c_str());
        return -1;
    }
    // A fresh Project is made before reading, and it is reset again on any nonzero result, so the
    // caller sees either a complete project or none.
    project = std::make_shared<Project>();

    int result = guardedRun(GuardKind::Save, [&]() -> int {
        std::fstream in;
        if (!PublicFunc::openFileStream(in, file, true, false)) {
            PublicFunc::printLog("ProjectManagerImpl.cpp", __LINE__, "Fail To Open File (%s)!\n", file.c_str());
            return 1;
        }
        // The file size is found by seeking to the end and back. Every bounded read in the reader
        // is checked against it.
        in.seekg(0, std::ios::end);
        const std::streamoff end = in.tellg();
        in.seekg(0, std::ios::beg);
        if (end < 0 || !in) {
            PublicFunc::printLog("ProjectManagerImpl.cpp", __LINE__, "Fail To Open File (%s)!\n", file.c_str());
            return 1;
        }

        ProjectRecords records;
        int version = 0;
        const int read = ProjectReader::decode(records, version, in, static_cast<uint64_t>(end), cb, user);
        // Stored even when decoding fails, so fileVersion names whatever the header gave, or 0.
        m_fileVersion = version;
        if (read == ProjectReader::READ_UNKNOWN_VERSION) {
            PublicFunc::printLog("ProjectManagerImpl.cpp", __LINE__,
                                 "Fail To Open File (%s)!\nUnknown File Version (%i)!\n", file.c_str(), version);
            return 5;
        }
        // Any other reader failure is returned unchanged as the open's result.
        if (read != ProjectReader::READ_OK)
            return read;
        in.close();
        // The reader's own progress stops short of the end, so completion is reported once the
        // stream is done with.
        if (cb)
            cb(100, user);

        const int kind = ProjectScene::firstUnsupportedSupportType(records);
        // The open is refused with 1 when any support's type is other than ST_PILLAR.
        if (kind != support::ST_PILLAR) {
            PublicFunc::printLog("ProjectManagerImpl.cpp", __LINE__, "Unsupport Support Type (%i)!\n", kind);
            return 1;
        }
        float width = 0.0f, depth = 0.0f;
        plateSize(width, depth);
        ProjectScene::buildProject(records, *project, width, depth);
        // Projects from the earlier formats are applied as unsaved, so that they get saved in the
        // current format.
        project->dirty = !current;
        return 0;
    });

    // On failure the names and flags keep the previous project's values.
    if (result != 0) {
        project.reset();
        return result;
    }
    {
        std::lock_guard<std::mutex> lock(m_nameMutex);
        // For an earlier format the real path goes to the other name, and the project name falls
        // back to untitled.qdx, so a plain save cannot overwrite the old file.
        if (current) {
            m_projectName = path;
            m_otherProjectName.clear();
        } else {
            // An earlier program's project is saved in this format under a new name.
            m_projectName = kUntitled;
            m_otherProjectName = path;
        }
    }
    // An earlier-format project counts as new, so it behaves like an unsaved project until it is
    // first saved.
    m_newProject = !current;
    return 0;
}

int ProjectManagerImpl::applyProject(const ProjectPtr& project)
{
    if (!project)
        return -1;
    Scene* s = scene();
    // The scene's levels are replaced before the support parameters go to the cache.
    s->resetScaffold(project->scaffolds);
    s->initFileNameChecker();
    DataCache* cache = Singleton<DataCache>::instance();
    // Parameters are handed over one by one in the order the file stored them.
    for (const support::SupportParam& p : project->supportParams) cache->setSupportParam(p);
    // The scene always ends clean unless the project was read from an earlier format.
    s->setDirty(false);
    if (project->dirty)
        s->setDirty(true);
    return 0;
}

std::shared_ptr<const ProjectSnapshot> ProjectManagerImpl::takeSnapshot() const
{
    return std::make_shared<const ProjectSnapshot>(ProjectScene::takeSnapshot(scene()->scaffolds()));
}

int ProjectManagerImpl::saveProject(const QImage& first, const QImage& second, zqmesh::ProgressCallback cb,
                                    void* user)
{
    // Returns 0 without writing when nothing is unsaved, which includes every case in preview
    // mode.
    if (!isDirty())
        return 0;
    return saveProject(getProjectName(), first, second, cb, user);
}

int ProjectManagerImpl::saveProject(const QString& name, const QImage& first, const QImage& second,
                                    zqmesh::ProgressCallback cb, void* user)
{
    std::shared_ptr<const ProjectSnapshot> snapshot;
    // A snapshot is taken only when the save can go on. Otherwise the empty static snapshot is
    // passed on, and the third overload rejects the save with its own message.
    if (scene()->renderMode() != RENDER_PREVIEW && !name.isEmpty()) {
        const int taken = guardedRun(GuardKind::Save, [&]() -> int {
            snapshot = takeSnapshot();
            return 0;
        });
        // Any nonzero result while taking the snapshot is reported as 1, and nothing is written.
        if (taken != 0)
            return 1;
    }
    // A function-local static, so the fallback is built once and outlives every call.
    static const ProjectSnapshot none;
    return saveProject(snapshot ? *snapshot : none, name, first, second, cb, user);
}

int ProjectManagerImpl::saveProject(const ProjectSnapshot& snapshot, const QString& name, const QImage& first,
                                    const QImage& second, zqmesh::ProgressCallback cb, void* user)
{
    // Checked again here, since this overload can also be called directly with a snapshot.
    if (scene()->renderMode() == RENDER_PREVIEW) {
        PublicFunc::printLog("ProjectManagerImpl.cpp", __LINE__, "Not Support To Save Gcode Model!\n");
        return 1;
    }
    if (name.isEmpty()) {
        PublicFunc::printLog("ProjectManagerImpl.cpp", __LINE__, "None FileName\n");
        return 1;
    }
    const int written = guardedRun(GuardKind::Save, [&]() -> int {
        return ProjectWriter(snapshot, cb, user).write(name, first, second);
    });
    // Any nonzero writer result is reported as 1, and the name and flags then stay as they were.
    if (written != 0)
        return 1;
    {
        std::lock_guard<std::mutex> lock(m_nameMutex);
        // The other project name is not cleared here.
        m_projectName = name;
    }
    scene()->setDirty(false);
    m_newProject = false;
    return 0;
}

void ProjectManagerImpl::clearProject()
{
    // Every history: an editing mode's own would otherwise bring the old
    // project's models back into the new scene on undo.
    Singleton<CommandManager>::instance()->clearAllCommand();
    Scene* s = scene();
    // Rendering returns to model mode before the levels are cleared.
    s->setRenderMode(RENDER_MODEL, true);
    s->clearScaffolds();
    s->setPreviewSupport(nullptr);
    s->clearFileNameChecker();
    Singleton<PickContainer>::instance()->reset();
}

bool ProjectManagerImpl::isNewProject() { return m_newProject; }

bool ProjectManagerImpl::isDirty()
{
    Scene* s = scene();
    // Preview mode never counts as dirty, whatever the scene's flag says.
    return s->renderMode() != RENDER_PREVIEW && s->isDirty();
}

QString ProjectManagerImpl::getProjectName()
{
    Scene* s = scene();
    // In preview mode the name comes from the G-code model first, then the SVG model, then a fixed
    // default; the stored project name is not used.
    if (s->renderMode() == RENDER_PREVIEW) {
        if (GcodeModel* gcode = s->gcodeModel())
            return QString::fromStdString(gcode->fileName());
        if (SvgModel* svg = s->svgModel())
            return QString::fromStdString(svg->fileName());
        return QStringLiteral("untitled.g");
    }
    std::lock_guard<std::mutex> lock(m_nameMutex);
    return m_projectName;
}

QString ProjectManagerImpl::getOtherProjectName()
{
    std::lock_guard<std::mutex> lock(m_nameMutex);
    return m_otherProjectName;
}

QStringList ProjectManagerImpl::getSupportedProjectExt() { return {QStringLiteral("qdx")}; }

// Reading lists qdx and mgp, while openProject also accepts hvx.
QStringList ProjectManagerImpl::getSupportedProjectExtR() { return {QStringLiteral("qdx"), QStringLiteral("mgp")}; }

} // namespace graph

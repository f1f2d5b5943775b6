#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "ProjectFile.h"
#include "ProjectManager.h"
#include "ProjectRecords.h"

namespace graph {

class ProjectManagerImpl : public ProjectManager {
public:
    using _SupportInfo = ProjectFile::_SupportInfo;

    ProjectManagerImpl() = default;
    ~ProjectManagerImpl() override = default;
    ProjectManagerImpl(const ProjectManagerImpl&) = delete;
    ProjectManagerImpl& operator=(const ProjectManagerImpl&) = delete;

    int newProject() override;
    int openProject(ProjectPtr& project, const QString& path, zqmesh::ProgressCallback cb, void* user) override;
    int applyProject(const ProjectPtr& project) override;
    int saveProject(const QImage& first, const QImage& second, zqmesh::ProgressCallback cb, void* user) override;
    int saveProject(const QString& name, const QImage& first, const QImage& second, zqmesh::ProgressCallback cb,
                    void* user) override;
    void clearProject() override;
    bool isNewProject() override;
    bool isDirty() override;
    QString getProjectName() override;
    QString getOtherProjectName() override;
    QStringList getSupportedProjectExt() override;
    QStringList getSupportedProjectExtR() override;

    // ---- Beside the interface ----
    // Everything a save writes, taken from the scene on the thread that owns
    // it, so that the writing may run elsewhere while the scene changes.
    std::shared_ptr<const ProjectSnapshot> takeSnapshot() const;
    // Writes a snapshot; results, messages and state as the save with a name.
    int saveProject(const ProjectSnapshot& snapshot, const QString& name, const QImage& first, const QImage& second,
                    zqmesh::ProgressCallback cb, void* user);

    // Sets and returns the version the header text names (0 for none).
    int getVersionNum(const char* headerText, int length);
    int fileVersion() const { return m_fileVersion; }

private:
    std::atomic<bool> m_newProject{true};
    std::atomic<int> m_fileVersion{0};
    // Names are set by the task thread's open and save and read by the GUI thread.
    mutable std::mutex m_nameMutex;
    QString m_projectName = QStringLiteral("untitled.qdx");
    QString m_otherProjectName;
};

} // namespace graph

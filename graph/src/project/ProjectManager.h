#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "GraphDefs.h"
#include "Progress.h"
#include "ScaffoldInfo.h"
#include "SupportRecords.h"

namespace graph {

// An opened project, not yet in the scene: its levels with their plates,
// columns and models (the models carry their supports and holes).
struct Project {
    std::vector<ScaffoldInfo> scaffolds;
    // The editing cache's support parameters the file set, handed to the
    // cache in this order when the project is applied.
    std::vector<support::SupportParam> supportParams;
    // Applied as unsaved: a project of an earlier program, to be saved in the
    // current format under a new name.
    bool dirty = false;
};
using ProjectPtr = std::shared_ptr<Project>;

// How the back end creates, opens, applies, saves and clears projects.
class ProjectManager {
public:
    virtual ~ProjectManager() = default;

    virtual int newProject() = 0;
    // -1 unknown extension (`project` untouched), 0 read, 1 failure, 2 out of
    // memory, 3 runtime error, 5 unknown version; `project` is empty unless 0.
    virtual int openProject(ProjectPtr& project, const QString& path, zqmesh::ProgressCallback cb, void* user) = 0;
    // -1 for a null project, else 0.
    virtual int applyProject(const ProjectPtr& project) = 0;
    // Under the project's name, only when there is something unsaved: 0 saved
    // or nothing to save, 1 failure.
    virtual int saveProject(const QImage& first, const QImage& second, zqmesh::ProgressCallback cb, void* user) = 0;
    virtual int saveProject(const QString& name, const QImage& first, const QImage& second,
                            zqmesh::ProgressCallback cb, void* user) = 0;
    virtual void clearProject() = 0;
    virtual bool isNewProject() = 0;
    virtual bool isDirty() = 0;
    virtual QString getProjectName() = 0;
    virtual QString getOtherProjectName() = 0;
    virtual QStringList getSupportedProjectExt() = 0;
    virtual QStringList getSupportedProjectExtR() = 0;
};

} // namespace graph

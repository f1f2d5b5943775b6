#pragma once

#include <QImage>
#include <QString>

#include "GraphDefs.h"
#include "RunControl.h"
#include "SliceProfile.h"

namespace graph {
class EditManager;
class ModelManager;
class ProjectManager;
class SceneManager;
} // namespace graph

namespace engine {

// One slicing run over the scene library: the run's stop and progress state
// and the four managers through which it reaches the plate's models. The
// managers come from the scene library's factory, made once per process
// (they live until it ends), and are handed back at destruction.
class Engine : public RunControl {
public:
    Engine();
    ~Engine() override;

    // Slices the models into `outputPath`; the result codes of the driver.
    virtual int slice(const QString& outputPath, const graph::ModelPtrs& models, const SliceProfile& request,
                      const QImage* preview1, const QImage* preview2) = 0;
    // Takes the project, scene, model and edit managers (made in that order).
    virtual void initModelManager();
    // The model manager the runs share (for the print-file helpers).
    static graph::ModelManager* processModelManager();

protected:
    graph::ProjectManager* m_projectManager = nullptr;
    graph::SceneManager* m_sceneManager = nullptr;
    graph::ModelManager* m_modelManager = nullptr;
    graph::EditManager* m_editManager = nullptr;
};

} // namespace engine

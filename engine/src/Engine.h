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
// managers are made by the scene library's factory at construction and
// handed back at destruction.
class Engine : public RunControl {
public:
    Engine();
    ~Engine() override;

    // Slices the models into `outputPath`; the result codes of the driver.
    virtual int slice(const QString& outputPath, const graph::ModelPtrs& models, const SliceProfile& request,
                      const QImage* preview1, const QImage* preview2) = 0;
    // Makes the project, scene, model and edit managers, in that order.
    virtual void initModelManager();

protected:
    graph::ProjectManager* m_projectManager = nullptr;
    graph::SceneManager* m_sceneManager = nullptr;
    graph::ModelManager* m_modelManager = nullptr;
    graph::EditManager* m_editManager = nullptr;
};

} // namespace engine

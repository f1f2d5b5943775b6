#include "Engine.h"

#include "GraphFactory.h"

namespace engine {

namespace {

// The factory's managers live until the process ends (handing one back does
// nothing), and they all work on the one scene: every run shares one set
// instead of making four more per slice.
struct SceneManagers {
    graph::ProjectManager* project = nullptr;
    graph::SceneManager* scene = nullptr;
    graph::ModelManager* model = nullptr;
    graph::EditManager* edit = nullptr;
};

const SceneManagers& processManagers()
{
    static const SceneManagers managers = [] {
        graph::GraphFactory factory;
        SceneManagers m;
        m.project = factory.createProjectManager();
        m.scene = factory.createSceneManager();
        m.model = factory.createModelManager();
        m.edit = factory.createEditManager();
        return m;
    }();
    return managers;
}

} // namespace

graph::ModelManager* Engine::processModelManager()
{
    return processManagers().model;
}

Engine::Engine()
{
    initModelManager();
}

Engine::~Engine()
{
    graph::GraphFactory factory;
    factory.deleteProjectManager(m_projectManager);
    factory.deleteSceneManager(m_sceneManager);
    factory.deleteModelManager(m_modelManager);
    factory.deleteEditManager(m_editManager);
}

void Engine::initModelManager()
{
    const SceneManagers& managers = processManagers();
    m_projectManager = managers.project;
    m_sceneManager = managers.scene;
    m_modelManager = managers.model;
    m_editManager = managers.edit;
}

} // namespace engine

#include "Engine.h"

#include "GraphFactory.h"

namespace engine {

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
    graph::GraphFactory factory;
    m_projectManager = factory.createProjectManager();
    m_sceneManager = factory.createSceneManager();
    m_modelManager = factory.createModelManager();
    m_editManager = factory.createEditManager();
}

} // namespace engine

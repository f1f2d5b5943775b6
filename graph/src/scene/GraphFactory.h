#pragma once

namespace graph {

class EditManager;
class MaterialManager;
class ModelManager;
class ProjectManager;
class SceneManager;

// Makes the managers through which the application reaches the scene
// library. Managers live until the process ends: the delete functions take
// one back and do nothing. What a construction throws is reported on
// standard output and thrown on unchanged.
class GraphFactory {
public:
    ModelManager* createModelManager();
    SceneManager* createSceneManager();
    EditManager* createEditManager();
    MaterialManager* createMaterialManager();
    ProjectManager* createProjectManager();

    void deleteModelManager(ModelManager* manager);
    void deleteSceneManager(SceneManager* manager);
    void deleteEditManager(EditManager* manager);
    void deleteMaterialManager(MaterialManager* manager);
    void deleteProjectManager(ProjectManager* manager);
};

} // namespace graph

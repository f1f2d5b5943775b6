/*
 * Constructs each manager implementation through one helper and hands it back through its
 * interface pointer. Any exception from a constructor, allocation failure included, prints a fixed
 * message. The output is flushed so the message appears before the exception is thrown on
 * unchanged. The delete functions have empty bodies, so a manager stays allocated after being
 * passed to them.
 */
#include "GraphFactory.h"

#include <cstdio>

#include "EditManagerImpl.h"
#include "MaterialManagerImpl.h"
#include "ModelManagerImpl.h"
#include "ProjectManagerImpl.h"
#include "SceneManagerImpl.h"

namespace graph {

namespace {

// The message goes out as it stands, without a line end, before the
// exception travels on.
template <class Impl>
Impl* create(const char* failure)
{
    try {
        return new Impl();
    } catch (...) {
        // Flushing pushes the message out before unwinding continues, even if the process then
        // ends.
        std::fputs(failure, stdout);
        std::fflush(stdout);
        throw;
    }
}

} // namespace

ModelManager* GraphFactory::createModelManager()
{
    return create<ModelManagerImpl>("Exception When New ModelManagerImpl!");
}

SceneManager* GraphFactory::createSceneManager()
{
    return create<SceneManagerImpl>("Exception When New SceneManager!");
}

EditManager* GraphFactory::createEditManager()
{
    return create<EditManagerImpl>("Exception When New EditManager!");
}

MaterialManager* GraphFactory::createMaterialManager()
{
    return create<MaterialManagerImpl>("Exception When New MaterialManager!");
}

ProjectManager* GraphFactory::createProjectManager()
{
    return create<ProjectManagerImpl>("Exception When New ProjectorManager!");
}

// Empty: the pointer is ignored and the object is not freed.
void GraphFactory::deleteModelManager(ModelManager*) {}
void GraphFactory::deleteSceneManager(SceneManager*) {}
void GraphFactory::deleteEditManager(EditManager*) {}
void GraphFactory::deleteMaterialManager(MaterialManager*) {}
void GraphFactory::deleteProjectManager(ProjectManager*) {}

} // namespace graph

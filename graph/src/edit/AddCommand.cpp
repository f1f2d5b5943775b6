/*
 * Three commands built on two helpers. addAll puts each listed model into the scene singleton and
 * removeAll takes each one out. Every command's start and cancel call them as an opposite pair, so
 * undo and redo can alternate freely. Nulls are dropped once, at construction, so neither helper
 * ever sees one.
 */
#include "AddCommand.h"

#include <cstdio>

#include "GraphSingleton.h"
#include "Scene.h"

namespace graph {

namespace {

void addAll(const ModelPtrs& models)
{
    // The scene is looked up on each call rather than kept in the command.
    Scene* scene = Singleton<Scene>::instance();
    for (const ModelPtr& model : models)
        scene->addModel(model);
}

void removeAll(const ModelPtrs& models)
{
    Scene* scene = Singleton<Scene>::instance();
    for (const ModelPtr& model : models)
        scene->removeModel(model);
}

} // namespace

AddCommand::AddCommand(const ModelPtrs& models) : m_models(withoutNull(models)) {}
AddCommand::~AddCommand()
{
    std::printf("Add Command\n");
}
void AddCommand::start()
{
    addAll(m_models);
}
void AddCommand::cancel()
{
    removeAll(m_models);
}

DeleteCommand::DeleteCommand(const ModelPtrs& models) : m_models(withoutNull(models)) {}
DeleteCommand::~DeleteCommand()
{
    std::printf("~DeleteCommand\n");
}
void DeleteCommand::start()
{
    removeAll(m_models);
}
void DeleteCommand::cancel()
{
    addAll(m_models);
}

DuplicateCommand::DuplicateCommand(const ModelPtrs& models) : m_models(withoutNull(models)) {}
void DuplicateCommand::start()
{
    addAll(m_models);
}
void DuplicateCommand::cancel()
{
    removeAll(m_models);
}

} // namespace graph

/*
 * Sets up the one facade over the scene library. It registers the types that the queued result
 * signals carry, has the factory make the five managers, sizes the scene to the stored machine's
 * build volume, sets the display colours and loads the boolean module. It then routes each queued
 * `_` signal to the slot that puts that result into the scene. A failed scene set-up is only
 * logged. uninitialize later releases the boolean module through the edit manager.
 */
#include "GraphMgr.h"

#include <cstdio>
#include <exception>

#include "ConfigMgr.h"
#include "DataMgr.h"
#include "EditManager.h"
#include "GraphFactory.h"
#include "GraphTrace.h"
#include "MaterialManager.h"
#include "ModelManager.h"
#include "PathMgr.h"
#include "SceneManager.h"

GraphMgr::GraphMgr() : QObject(nullptr)
{
    // Comes first, so the types are known before any queued signal carries them.
    registerMetaTypes();

    // The factory stays a member. Each manager it creates is owned by its unique_ptr member from
    // here on.
    m_factory = std::make_unique<graph::GraphFactory>();
    m_sceneMgr.reset(m_factory->createSceneManager());
    m_materialMgr.reset(m_factory->createMaterialManager());
    m_modelMgr.reset(m_factory->createModelManager());
    m_projectMgr.reset(m_factory->createProjectManager());
    m_editMgr.reset(m_factory->createEditManager());

    // ConfigMgr keeps only machine ids of the built-in table.
    const DatMachine& machine = DataMgr::machine(Singleton<ConfigMgr>::instance()->m_machineId);
    try {
        m_sceneMgr->initialize(machine.sizeX, machine.sizeY, machine.sizeZ);
    } catch (const std::exception& e) {
        // The program goes on without a scene to draw; the log says why the
        // view stays empty.
        std::printf("Scene set-up failed: %s\n", e.what());
        // Flushed so the message reaches the log at once.
        std::fflush(stdout);
    }

    setDisplayColors();
    graph::trace("scene and shaders");

    // Without the module only the boolean operations fail later; the module
    // says why it could not be loaded.
    m_editMgr->initialize(Singleton<PathMgr>::instance()->m_booleanModulePath);
    graph::trace("boolean module");

    // These connections use the default type. An emission on the task thread is queued to this
    // object's thread, the GUI thread, so the slot changes the scene there. An emission on the GUI
    // thread runs the slot at once.
    connect(this, &GraphMgr::_modelExtractShelled, this, &GraphMgr::onExtractShellModel);
    connect(this, &GraphMgr::_modelHoleSplited, this, &GraphMgr::onModelHoleSplited);
    connect(this, &GraphMgr::_modelCuted, this, &GraphMgr::onCutModel);
    connect(this, &GraphMgr::_gcodeLoaded, this, &GraphMgr::onLoadGcode);
    connect(this, &GraphMgr::_modelLoaded, this, &GraphMgr::onLoadModel);
    connect(this, &GraphMgr::_modelRepaired, this, &GraphMgr::onRepairModel);
    connect(this, &GraphMgr::_projectLoaded, this, &GraphMgr::onLoadProject);
    connect(this, &GraphMgr::_supportGenerated, this, &GraphMgr::onSupportGenerated);
}

// Defined here, where the managers' types are complete, so the unique_ptr members can delete them.
GraphMgr::~GraphMgr() = default;

void GraphMgr::registerMetaTypes()
{
    // The strings match the type names in the signal and slot declarations. The vector is
    // registered under the ModelPtrsList alias.
    qRegisterMetaType<graph::ModelPtr>("ModelPtr");
    qRegisterMetaType<graph::GcodeId>("GcodeId");
    qRegisterMetaType<graph::ProjectPtr>("ProjectPtr");
    qRegisterMetaType<graph::ModelPtrs>("ModelPtrs");
    qRegisterMetaType<graph::SupportPtrs>("SupportPtrs");
    qRegisterMetaType<graph::UnsupportedMarks>("UnsupportedMarks");
    qRegisterMetaType<std::vector<graph::ModelPtrs>>("ModelPtrsList");
    qRegisterMetaType<graph::ZlgModelPtr>("ZlgModelPtr");
}

void GraphMgr::setDisplayColors()
{
    graph::MaterialManager* m = m_materialMgr.get();
    // The default colour, then the second colour; the rest keep the table's defaults.
    const graph::ExtruderType first = kDefaultColour;
    m->setModelColor(first, 0.5f, 0.5f, 0.5f, 1.0f);
    m->setModelHoverColor(first, 0.63f, 0.63f, 0.63f, 1.0f);
    m->setPickedModelColor(first, 0.7f, 0.7f, 0.7f, 1.0f);
    m->setPickedModelHoverColor(first, 0.7f, 0.7f, 0.7f, 1.0f);
    m->setGcodeModelColor(first, 0.5f, 0.5f, 0.6f, 1.0f);
    m->setGcodeSupportColor(first, 0.4f, 0.4f, 0.63f, 1.0f);

    const graph::ExtruderType second = kSecondColour;
    m->setModelColor(second, 0.0f, 0.3f, 0.25f, 1.0f);
    m->setModelHoverColor(second, 0.0f, 0.45f, 0.4f, 1.0f);
    m->setPickedModelColor(second, 0.0f, 0.5f, 0.45f, 1.0f);
    m->setPickedModelHoverColor(second, 0.0f, 0.5f, 0.45f, 1.0f);
    m->setGcodeModelColor(second, 0.1f, 0.35f, 0.25f, 1.0f);
    m->setGcodeSupportColor(second, 0.2f, 0.35f, 0.15f, 1.0f);

    // These two take no extruder type: one colour each for all models.
    m->setModelOutlineColor(1.0f, 1.0f, 0.0f, 1.0f);
    m->setSteepSurfaceColor(0.9f, 0.29f, 0.35f, 1.0f);
}

void GraphMgr::uninitialize()
{
    // Only the edit manager is released here. The other managers last until the facade is
    // destroyed.
    m_editMgr->uninitialize();
}

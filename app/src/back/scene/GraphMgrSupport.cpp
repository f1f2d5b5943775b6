// The facade's edits of supports added and removed by hand.

#include "GraphMgr.h"

#include "ModelManager.h"
#include "SceneManager.h"

// Refused, returning false with no signal, when a long operation holds the scene gate on another
// thread or when the edit manager reports no change. Only a repaint follows, never
// projStateUpdated, because a hover preview changes nothing in the project.
bool GraphMgr::mouseMoveForSupport(int x, int y, const support::SupportParam& param, bool showHeight, bool preview)
{
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->mouseMoveForSupport(x, y, param, showHeight, preview))
        return false;
    emit sceneUpdated();
    return true;
}

bool GraphMgr::addSupport(int x, int y, const support::SupportParam& param, bool preview)
{
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->addSupport(x, y, param, preview))
        return false;
    // Only a committed support counts as a project change; a preview placement only asks for a
    // repaint.
    if (!preview)
        emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

// Of the begin, drag and end calls for a support, only the end call emits projStateUpdated; the
// first two only repaint.
bool GraphMgr::beginAddSupport(int x, int y)
{
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->beginAddSupport(x, y))
        return false;
    emit sceneUpdated();
    return true;
}

bool GraphMgr::dragPreviewSupport(int x, int y, const support::SupportParam& param)
{
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->dragPreviewSupport(x, y, param))
        return false;
    emit sceneUpdated();
    return true;
}

bool GraphMgr::endAddSupport(int x, int y, const support::SupportParam& param)
{
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->endAddSupport(x, y, param))
        return false;
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::beginAddVSupport(int x, int y)
{
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->beginAddVerticalSupport(x, y))
        return false;
    emit sceneUpdated();
    return true;
}

bool GraphMgr::dragPreviewVSupport(int x, int y, const support::SupportParam& param)
{
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->dragPreviewVerticalSupport(x, y, param))
        return false;
    emit sceneUpdated();
    return true;
}

bool GraphMgr::endAddVSupport(int x, int y, const support::SupportParam& param)
{
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->endAddVerticalSupport(x, y, param))
        return false;
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

// Returns false, with no signals, when the gate is taken or when the edit manager updated no
// picked support.
bool GraphMgr::updateSupportParam(support::SupportStructureParam& param)
{
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->updatePickedSupport(param))
        return false;
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::deleteSupport(int x, int y)
{
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->removeSupport(x, y))
        return false;
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

// Gives the caller no result, unlike deleteSupport, but emits pickedSupportChanged because the
// picked supports are removed.
void GraphMgr::deletePickedSupport()
{
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->removePickedSupport())
        return;
    emit pickedSupportChanged();
    emit projStateUpdated();
    emit sceneUpdated();
}

bool GraphMgr::removeModelSupport(bool undoable)
{
    SceneGate::Editing edit(m_gate);
    if (!edit)
        return false;
    // The edit manager's result is not checked here, so once the gate is held the signals always
    // follow. Every unsupported mark is cleared, not only those of the meshes passed in.
    m_editMgr->removeModelSupport(m_modelMgr->getExtruderTypeMesh(kAnyColour, true), undoable);
    m_sceneMgr->clearUnsupportedMarks();
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::removeModelSupport(const graph::ModelPtrs& models, bool undoable)
{
    SceneGate::Editing edit(m_gate);
    if (!edit)
        return false;
    m_editMgr->removeModelSupport(models, undoable);
    // Only the given models lose their marks: each is given an empty mark list, and the marks of
    // other models stay.
    m_sceneMgr->setUnsupportedMarks(models, {});
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::removePickedModelSupport(bool undoable)
{
    SceneGate::Editing edit(m_gate);
    if (!edit)
        return false;
    // The picked models' marks are emptied before their supports are removed, in the same way as
    // in the overload above.
    m_sceneMgr->setUnsupportedMarks(m_sceneMgr->getPickedModel(), {});
    m_editMgr->removePickedModelSupport(undoable);
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

graph::UnsupportedMarks GraphMgr::getUnsupportedMarks()
{
    // No gate is taken for this read; the marks are those left by the last support generation or
    // removal.
    return m_sceneMgr->getUnsupportedMarks();
}

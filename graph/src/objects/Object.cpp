/*
 * Setters for a scene object's flags and status bits. Each returns early when the value is
 * unchanged, so needUpdate and needResave fire only on a real change; clearDirtyFlag calls neither
 * hook.
 */
#include "Object.h"

namespace graph {

void Object::show()
{
    if (m_visible)
        return;
    needUpdate();
    m_visible = true;
}

void Object::hide()
{
    if (!m_visible)
        return;
    needUpdate();
    m_visible = false;
}

void Object::resetStatus(int status)
{
    if (m_status == status)
        return;
    m_status = status;
    needUpdate();
}

void Object::setStatus(RenderStatus bit)
{
    if (m_status & bit)
        return;
    m_status |= bit;
    needUpdate();
}

void Object::unsetStatus(RenderStatus bit)
{
    if (!(m_status & bit))
        return;
    m_status &= ~bit;
    needUpdate();
}

// Dirtiness changes only the saved state, so just needResave fires and no redraw is asked for.
void Object::setDirtyFlag()
{
    if (m_dirty)
        return;
    m_dirty = true;
    needResave();
}

void Object::setAttachFlag(bool attached)
{
    if (m_attached == attached)
        return;
    m_attached = attached;
    // An attach change affects both the saved state and the picture, so both hooks fire.
    needResave();
    needUpdate();
}

void Object::enableHighlight(bool on)
{
    if (m_highlight == on)
        return;
    m_highlight = on;
    needUpdate();
}

} // namespace graph

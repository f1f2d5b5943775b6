#pragma once

#include "GraphDefs.h"

namespace graph {

// Base of everything that lives in the scene: the visible, dirty, attached
// and highlight flags and the hovered and picked status bits. Changes travel
// upward through two hooks, needUpdate (redraw) and needResave (the saved
// state changed); setters call them only when a value really changes.
class Object {
public:
    Object() = default;
    // A copy starts with fresh flags; assignment copies them.
    Object(const Object&) {}
    Object& operator=(const Object&) = default;
    virtual ~Object() = default;

    virtual bool isShown() const { return m_visible; }
    virtual void show();
    virtual void hide();
    virtual int status() const { return m_status; }
    virtual void resetStatus(int status);
    virtual void setStatus(RenderStatus bit);
    virtual void unsetStatus(RenderStatus bit);
    virtual bool isPicked() const { return (m_status & RS_PICKED) != 0; }
    virtual bool isHovered() const { return (m_status & RS_HOVERED) != 0; }
    virtual bool isDirty() const { return m_dirty; }
    virtual void clearDirtyFlag() { m_dirty = false; }
    virtual void setDirtyFlag();
    virtual bool isAttached() const { return m_attached; }
    virtual void setAttachFlag(bool attached);
    virtual void enableHighlight(bool on);
    virtual bool isHighlighted() const { return m_highlight; }
    virtual void needUpdate() {}
    virtual void needResave() {}

protected:
    bool m_visible = true;
    bool m_dirty = false;
    bool m_attached = false;
    bool m_highlight = true;
    int m_status = 0;
};

} // namespace graph

#pragma once

// The back end's task thread in small: a thread of its own with an OpenGL
// context that shares its objects with the test contexts (as the task thread
// shares the view's), so display lists made there draw on the GUI thread.

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QThread>

#include <functional>
#include <memory>

#include "GlTestContext.h"

namespace graphtest {

class GlTaskThread {
public:
    // Made on the GUI thread (the surface must be); `work` runs on the new
    // thread with the context current. `ready` tells whether it could start.
    explicit GlTaskThread(std::function<void()> work)
    {
        QOpenGLContext* shared = testkit::GlTestContext::processContext();
        if (!shared)
            return;
        m_surface = std::make_unique<QOffscreenSurface>();
        m_surface->setFormat(shared->format());
        m_surface->create();
        m_context = std::make_unique<QOpenGLContext>();
        m_context->setFormat(shared->format());
        m_context->setShareContext(shared);
        if (!m_surface->isValid() || !m_context->create())
            return;
        QThread* gui = QCoreApplication::instance()->thread();
        QOpenGLContext* context = m_context.get();
        QOffscreenSurface* surface = m_surface.get();
        m_thread.reset(QThread::create([this, context, surface, gui, work] {
            m_current = context->makeCurrent(surface);
            work();
            context->doneCurrent();
            context->moveToThread(gui);
        }));
        m_context->moveToThread(m_thread.get());
        m_thread->start();
    }
    ~GlTaskThread() { wait(); }
    GlTaskThread(const GlTaskThread&) = delete;
    GlTaskThread& operator=(const GlTaskThread&) = delete;

    bool ready() const { return m_thread != nullptr; }
    // Waits for the work to end; whether the context was current for it.
    bool wait()
    {
        if (m_thread)
            m_thread->wait();
        return m_current;
    }

private:
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
    std::unique_ptr<QThread> m_thread;
    bool m_current = false;
};

// Runs `work` on a task thread and waits for it; whether it ran with a context.
inline bool runOnTaskThread(std::function<void()> work)
{
    GlTaskThread thread(std::move(work));
    return thread.ready() && thread.wait();
}

} // namespace graphtest

#include <QGLWidget>
#include <QOpenGLContext>

#include <gtest/gtest.h>

#include "TaskMgr.h"
#include "TextMgr.h"

namespace {

// Checks, on the task thread, that a context is current there and knows a
// texture made in the 3D view's context.
class TextureProbe : public TaskBase {
public:
    GLuint texture = 0;
    bool current = false;
    bool known = false;
    QString description() override { return "probe"; }
    void run() override
    {
        current = QOpenGLContext::currentContext() != nullptr;
        known = current && glIsTexture(texture) == GL_TRUE;
    }
};

} // namespace

TEST(TaskMgrGl, TasksShareObjectsWithTheView)
{
    QGLWidget view;
    if (!view.isValid())
        GTEST_SKIP() << "no OpenGL context on this display";
    view.makeCurrent();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const unsigned char pixel[4] = {255, 0, 0, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glFinish();
    view.doneCurrent();

    TextMgr::text(TI_0_CELSIUS);
    TaskMgr* mgr = Singleton<TaskMgr>::instance();
    mgr->init(const_cast<QGLContext*>(view.context()));
    TextureProbe probe;
    probe.texture = texture;
    ASSERT_TRUE(mgr->doTask(&probe));
    ASSERT_TRUE(mgr->waitTask(20000));
    EXPECT_TRUE(probe.current);
    EXPECT_TRUE(probe.known);

    // Without a view context the thread still runs tasks, with no context current.
    Singleton<TaskMgr>::resetInstance();
    mgr = Singleton<TaskMgr>::instance();
    mgr->init(nullptr);
    TextureProbe bare;
    ASSERT_TRUE(mgr->doTask(&bare));
    ASSERT_TRUE(mgr->waitTask(20000));
    EXPECT_FALSE(bare.current);
}

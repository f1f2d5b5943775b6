#pragma once

// Helpers of the window tests on the display: waiting on the event loop,
// mouse clicks made once they can reach their widget, counting what a
// widget paints, a name typed into Qt's file dialog, a task of the test run
// on the real task thread, and the printer link set up against the
// simulated printer.

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGLWidget>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "ComMgr.h"
#include "ConfigMgr.h"
#include "GraphMgr.h"
#include "TaskMgr.h"

namespace wintest {

// A settings file of this program version in the test's home, written before
// any manager reads it: the main window's first show then asks nothing (a
// new or older settings file opens the machine type question, modally).
inline void storeCurrentSettings()
{
    const QString folder = apptest::testHome() + "/.Quendralix";
    QDir().mkpath(folder);
    QSettings file(folder + "/config", QSettings::IniFormat);
    file.setValue("version", ConfigMgr::kSettingsVersion);
    file.sync();
}

// Runs this thread's event loop until `done` holds or the time is up.
inline bool waitFor(const std::function<bool()>& done, int ms = 20000)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Delivers every event waiting now, the posted repaints included.
inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Ends a window test's main window the same way every time: the task thread
// idle, what the scene library keeps for the whole process emptied (the scene
// outlives the window), then the window. `beforeClear` runs once the thread is
// idle, for tests that also end the thread as the window's close does.
template <class Window, class Project, class Scene>
void dropWindow(std::unique_ptr<Window>& window, Project& project, Scene& scene,
                const std::function<void()>& beforeClear = {}, int waitMs = 20000)
{
    if (!window)
        return;
    TaskMgr* tasks = Singleton<TaskMgr>::instance();
    waitFor([&] { return !tasks->isRunning() || !tasks->isBusy(); }, waitMs);
    settle();
    window->view()->glWidget()->makeCurrent();
    if (GraphMgr* graph = Singleton<GraphMgr>::existing())
        QCoreApplication::removePostedEvents(graph);
    if (beforeClear)
        beforeClear();
    project.clearProject();
    Singleton<GraphMgr>::resetInstance();
    scene.destroy();
    window.reset();
}

// Counts the events of one type that a widget receives.
class EventCounter : public QObject {
public:
    EventCounter(QWidget* widget, QEvent::Type type) : m_type(type) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            ++count;
        return false;
    }

private:
    QEvent::Type m_type;
};

// What the GUI thread hears from the task thread, in order.
class TaskLog : public QObject {
public:
    QStringList events;
    explicit TaskLog(TaskMgr* mgr)
    {
        connect(mgr, &TaskMgr::taskStarted, this, [this](TaskBase*) { events << "started"; });
        connect(mgr, &TaskMgr::taskErrored, this, [this](TaskBase*, TaskError e) {
            events << QString("errored %1 %2").arg(e.code).arg(e.text);
        });
        connect(mgr, &TaskMgr::taskAborted, this, [this](TaskBase*) { events << "aborted"; });
        connect(mgr, &TaskMgr::taskFinished, this, [this](TaskBase*) { events << "finished"; });
        connect(mgr, &TaskMgr::taskStoped, this, [this](TaskBase*) { events << "stoped"; });
    }
    bool waitStopped(int times = 1, int ms = 30000)
    {
        return waitFor([&] { return events.count("stoped") >= times; }, ms);
    }
};

// A task of the test: runs the body it is given on the task thread.
class ScriptTask : public CommonTask {
public:
    explicit ScriptTask(TextId description) : CommonTask(description) {}
    std::function<void(ScriptTask&)> body;
    void run() override
    {
        if (body)
            body(*this);
    }
    using CommonTask::fail;
    using CommonTask::reportProgress;
};

// A task of the test that runs until the test lets it go, and at the latest
// when it goes, so a failed assertion does not leave the task thread held.
class HeldTask : public ScriptTask {
public:
    explicit HeldTask(TextId description) : ScriptTask(description)
    {
        body = [this](ScriptTask&) {
            m_inside = true;
            while (!m_released)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            m_inside = false;
        };
    }
    ~HeldTask() override
    {
        release();
        while (m_inside)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void release() { m_released = true; }

private:
    std::atomic<bool> m_released{false};
    std::atomic<bool> m_inside{false};
};

// Waits a healthy printer never reaches, shortened; no status polls; an
// upload acknowledgement may take 5 s, so that a slow printer is no failure.
inline ComMgr::Timing printerTiming()
{
    ComMgr::Timing t;
    t.connectMs = 2000;
    t.commandMs = 3000;
    t.queueWaitMs = 10;
    t.pauseMs = 50;
    t.pollMs = 1000000;
    t.reconnectMs = 1000;
    t.link.clear_ms = 20;
    t.link.handshake_ms = 1000;
    t.link.end_pause_ms = 0;
    t.link.send_wait_ms = 1000;
    t.link.ack_wait_ms = 5000;
    t.link.resend_pause_ms = 5;
    t.link.reconnect_pause_ms = 5;
    t.link.reconnect_timeout_ms = 300;
    t.link.progress_interval_ms = 20;
    return t;
}

// Whether a mouse click at `pos` (the centre when null) would reach the
// widget: its window is on the screen and the window system places and
// sizes it as the widget does. A window just shown is for a moment not on
// the screen yet, and may still take its first size (100 x 30) from the
// display: a click then lands beside the widget.
inline bool clickReaches(const QWidget* widget, QPoint pos = QPoint())
{
    if (!widget || !widget->isVisible())
        return false;
    const QWidget* top = widget->window();
    const QWindow* handle = top->windowHandle();
    if (!handle || !handle->isExposed() || handle->geometry() != top->geometry())
        return false;
    const QPoint at = widget->mapTo(top, pos.isNull() ? widget->rect().center() : pos);
    if (widget == top)
        return top->rect().contains(at);
    return top->childAt(at) == widget;
}

// A left click on the widget (at `pos`, the centre when null) through the
// window system, as a person clicks, once the click can reach it (at most
// `ms`); whether it was made.
inline bool clickWhenReachable(QWidget* widget, QPoint pos = QPoint(), int ms = 20000)
{
    QPointer<QWidget> w(widget);
    if (!waitFor([&] { return !w || clickReaches(w, pos); }, ms) || !w)
        return false;
    QWidget* top = w->window();
    const QPoint at = w->mapTo(top, pos.isNull() ? w->rect().center() : pos);
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

// The same click made later from the event loop, so that the dialogs it
// opens in turn can be answered as well (a dialog's answer must return first).
inline void clickLater(QAbstractButton* button)
{
    QPointer<QAbstractButton> b(button);
    QTimer::singleShot(0, [b] {
        if (b && !clickWhenReachable(b))
            ADD_FAILURE() << "the button \"" << b->text().toStdString() << "\" could not be clicked";
    });
}

// A click on the dialog's visible button with this text, once it can reach it.
inline apptest::ModalAction clickButtonWhenReachable(const QString& text)
{
    return [text](QWidget* dialog) {
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
            if (b->isVisible() && b->text() == text) {
                EXPECT_TRUE(clickWhenReachable(b)) << "the button \"" << text.toStdString() << "\" could not be clicked";
                return;
            }
        }
        ADD_FAILURE() << "no button \"" << text.toStdString() << "\" in " << dialog->metaObject()->className();
        dialog->close();
    };
}

// A name typed into Qt's own file dialog, accepted with its button.
inline apptest::ModalAction typeFileName(const QString& name)
{
    return [name](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        auto* box = dialog->findChild<QDialogButtonBox*>("buttonBox");
        if (!qobject_cast<QFileDialog*>(dialog) || !edit || !box) {
            ADD_FAILURE() << "not Qt's own file dialog";
            dialog->close();
            return;
        }
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, name);
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QPushButton* accept = box->button(QDialogButtonBox::Save);
        if (!accept)
            accept = box->button(QDialogButtonBox::Open);
        ASSERT_TRUE(accept && accept->isEnabled()) << qPrintable(edit->text());
        EXPECT_TRUE(clickWhenReachable(accept)) << "the file dialog's button could not be clicked";
    };
}

} // namespace wintest

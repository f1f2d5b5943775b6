#include "AppStartup.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <typeinfo>

#include "AppUtils.h"
#include "AppVersion.h"
#include "MsgDlg.h"
#include "PathMgr.h"
#include "TaskMgr.h"
#include "TextMgr.h"

void onShowMsg(QtMsgType, const QMessageLogContext&, const QString& message)
{
    // Mesa's linker says "No errors." on success, which Qt reports as a warning.
    static const QString kLinkOk = QStringLiteral("QGLShader::link: \"No errors.");
    if (message.startsWith(kLinkOk, Qt::CaseSensitive))
        return;
    // One call per line: the task and printer threads log here too.
    std::puts(message.toUtf8().constData());
}

void reopenPrintf()
{
    const QString path = Utils::joinPath(Singleton<PathMgr>::instance()->m_tempDir, "ui.log");
    // Every copy of the program writes this one file. In append mode each
    // line lands at the file's end, wherever another copy left it; at a
    // fixed offset, a copy would write past the end of a file that a later
    // copy emptied and leave a hole of zero bytes before its lines.
    if (!std::freopen(QFile::encodeName(path).constData(), "a", stdout))
        return;
    // The copies that run hold a shared lock on the log while they live: a
    // start empties it only when no other copy holds one, so a running
    // copy's lines (which Feedback sends) are never cut off.
    const int fd = fileno(stdout);
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::ftruncate(fd, 0) != 0)
        std::fprintf(stderr, "ui.log not emptied: %s\n", std::strerror(errno));
    ::flock(fd, LOCK_SH);
    // A line, with its end, goes out in one write: lines of several threads
    // and copies never split one another. A line reaches the file at once.
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOLBF, sizeof buffer);
    std::printf("Quendralix version %s\n", kAppVersion);
}

QString exceptionText(const std::exception* e)
{
    if (!e)
        return tryTs(TI_364_UNKNOWN_ERROR, "unknown error");
    // Exactly this type: a subclass carries its own text.
    if (typeid(*e) == typeid(std::bad_alloc))
        return tryTs(TI_344_OUT_OF_MEMORY, "out of memory");
    return QString::fromLatin1(e->what());
}

void onException(const std::exception* e)
{
    const QString text = exceptionText(e);
    std::printf("fatal error: %s\n", text.toUtf8().constData());
    try {
        MsgDlg::critical(nullptr, text);
    } catch (...) {
        // The box needs the text table; the line above is all that is left.
        std::fprintf(stderr, "fatal error: %s\n", text.toUtf8().constData());
    }
}

namespace {
std::atomic<bool> s_fatal{false};
}

void reportFatalException(const std::exception* e)
{
    if (s_fatal.exchange(true)) {
        std::printf("further error after a fatal one: %s\n", exceptionText(e).toUtf8().constData());
        return;
    }
    onException(e);
    QCoreApplication::exit(1);
}

bool fatalReported()
{
    return s_fatal.load();
}

const char kNoDisplayLine[] = "No display: set DISPLAY (or run under xvfb-run) to start build/bin/Quendralix";

bool hasDisplay(int argc, char** argv)
{
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(var);
        if (value && *value)
            return true;
    }
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}

void endTaskThread()
{
    if (TaskMgr* mgr = Singleton<TaskMgr>::existing())
        mgr->exit(ULONG_MAX);
}

void closeWhenModalsGone(QWidget* window, std::function<void(bool)> done)
{
    QPointer<QWidget> target(window);
    if (!target) {
        if (done)
            done(false);
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (modal != target) {
            modal->close();
            // Its event loop returns once this call has unwound.
            QTimer::singleShot(0, target, [target, done] { closeWhenModalsGone(target, done); });
            return;
        }
    }
    const bool closed = target->close();
    if (done)
        done(closed);
}

namespace {

std::atomic<bool> s_unattended{false};

// Closes the innermost modal dialog, then the next once its event loop has
// returned, until none is left but `keep`.
void closeModals(QPointer<QWidget> keep)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == keep)
        return;
    modal->close();
    QTimer::singleShot(0, qApp, [keep] { closeModals(keep); });
}

QString dialogName(const QWidget* w)
{
    return QString("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle());
}

} // namespace

bool closingUnattended()
{
    return s_unattended.load();
}

SignalClose::SignalClose(std::function<void()> ended) : m_ended(std::move(ended))
{
    if (!m_ended)
        m_ended = [] { QCoreApplication::exit(0); };
}

SignalClose::~SignalClose()
{
    s_unattended = false;
}

void SignalClose::setWindow(QWidget* window)
{
    m_window = window;
    if (m_early == 0)
        return;
    // Once the event loop runs, as a signal that comes then. The later ones
    // came while this close was asked for: it asks nothing (the save
    // question would otherwise wait, as the close waits in it).
    QTimer::singleShot(0, window, [this] {
        if (m_early > 1)
            goUnattended();
        if (!m_closing)
            startClose();
    });
}

void SignalClose::onSignal()
{
    if (!m_window) {
        // A dialog before the window (the OpenGL warning) would hold the
        // start-up; the window closes once it is there.
        ++m_early;
        std::printf("close signal before the window: closing it once made\n");
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        return;
    }
    if (m_closing) {
        std::printf("second close signal: closing without questions\n");
        goUnattended();
        return;
    }
    std::printf("close signal: closing the window\n");
    startClose();
}

void SignalClose::startClose()
{
    m_closing = true;
    qApp->installEventFilter(this);
    closeWhenModalsGone(m_window, [this](bool closed) {
        // Other windows (a dialog that opened late) must not hold the
        // program, nor any event loop left open.
        if (closed || !m_window || !m_window->isVisible()) {
            std::printf("closed on signal\n");
            m_ended();
            return;
        }
        // A person kept the window: this close is over.
        m_closing = false;
        qApp->removeEventFilter(this);
    });
}

void SignalClose::goUnattended()
{
    s_unattended = true;
    qApp->installEventFilter(this);
    closeModals(m_window);
}

bool SignalClose::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() && w != m_window && qobject_cast<QDialog*>(w)) {
            std::printf("the close waits on %s\n", dialogName(w).toUtf8().constData());
            if (s_unattended) {
                QPointer<QWidget> dialog(w);
                QTimer::singleShot(0, w, [dialog] {
                    if (dialog && dialog->isVisible())
                        dialog->close();
                });
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

namespace {

int s_pipe[2] = {-1, -1};
struct sigaction s_oldInt;
struct sigaction s_oldTerm;

void onSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    // Nothing else is safe in a signal handler; a full pipe already wakes the reader.
    [[maybe_unused]] const ssize_t n = ::write(s_pipe[1], &byte, 1);
    errno = saved;
}

} // namespace

SignalCloser::SignalCloser(std::function<void()> onSignalFn, QObject* parent)
    : QObject(parent), m_onSignal(std::move(onSignalFn))
{
    if (s_pipe[0] >= 0 || ::pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::printf("no close on signals: %s\n", s_pipe[0] >= 0 ? "already handled" : std::strerror(errno));
        if (s_pipe[0] < 0)
            s_pipe[0] = s_pipe[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { onReadable(); });
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &s_oldInt);
    sigaction(SIGTERM, &action, &s_oldTerm);
}

SignalCloser::~SignalCloser()
{
    if (!m_notifier)
        return;
    sigaction(SIGINT, &s_oldInt, nullptr);
    sigaction(SIGTERM, &s_oldTerm, nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    ::close(s_pipe[0]);
    ::close(s_pipe[1]);
    s_pipe[0] = s_pipe[1] = -1;
}

void SignalCloser::onReadable()
{
    // One byte per signal, one call per byte. Signals that came together (a
    // quick second Ctrl+C, or several before the event loop first ran) are
    // each heard: the pipe stays readable for the next one, also in the
    // event loop of a dialog the call waits in (the save question).
    char byte;
    if (::read(s_pipe[0], &byte, 1) == 1 && m_onSignal)
        m_onSignal();
}

#include "AppStartup.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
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
    if (!std::freopen(QFile::encodeName(path).constData(), "w", stdout))
        return;
    std::setvbuf(stdout, nullptr, _IONBF, 0);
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

void closeWhenModalsGone(QWidget* window)
{
    QPointer<QWidget> target(window);
    if (!target)
        return;
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (modal != target) {
            modal->close();
            // Its event loop returns once this call has unwound.
            QTimer::singleShot(0, target, [target] { closeWhenModalsGone(target); });
            return;
        }
    }
    target->close();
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
    char bytes[64];
    bool any = false;
    while (::read(s_pipe[0], bytes, sizeof bytes) > 0)
        any = true;
    if (any && m_onSignal)
        m_onSignal();
}

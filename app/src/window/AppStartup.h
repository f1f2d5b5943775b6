#pragma once

#include "UnattendedClose.h"

// The pieces of the program's start-up and end that main() strings together,
// kept out of main.cpp so that tests link them: the Qt message handler, the
// log file, the fatal-error box, the display check, the close on SIGINT and
// SIGTERM and the end of the task thread.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtGlobal>

#include <exception>
#include <functional>

class QSocketNotifier;
class QWidget;

// Writes every Qt message to standard output as one line in UTF-8, except the
// shader linker's "no errors" report, which says nothing.
void onShowMsg(QtMsgType type, const QMessageLogContext& context, const QString& message);

// Points standard output at "ui.log" in the private temporary folder, line by
// line in append mode, and writes the version line. The file starts empty
// unless another copy of the program is running and writing it; then this
// copy's lines follow its lines. When the file cannot be opened, standard
// output stays as it was.
void reopenPrintf();

// The text of the fatal-error box for a caught exception; null stands for an
// exception of a type not derived from std::exception.
QString exceptionText(const std::exception* e);
// Shows that text in the fatal-error box (no parent) and waits for the user.
void onException(const std::exception* e);

// An exception that escaped an event handler: the first one is shown in the
// box and ends every running event loop with code 1; later ones are only
// logged. Whether one came, so that main can stop before its event loop.
void reportFatalException(const std::exception* e);
bool fatalReported();

// The line said when the program cannot reach a display.
extern const char kNoDisplayLine[];
// Whether a display can be reached: DISPLAY, WAYLAND_DISPLAY or
// QT_QPA_PLATFORM set and not empty, or Qt's "-platform" option given.
bool hasDisplay(int argc, char** argv);

// Ends the task thread after the task it runs, waiting as long as that takes,
// so that no task is cut off by the end of the process. Nothing when it was
// never made.
void endTaskThread();

// Closes a window as its File menu's Quit does, once the modal dialogs over
// it are closed (each modal dialog has its own event loop, which would
// otherwise keep the process going). `done`, when given, hears whether the
// window closed (false: the close was refused, as by Cancel in the save
// question, or the window went first).
void closeWhenModalsGone(QWidget* window, std::function<void(bool closed)> done = {});


// What SIGINT and SIGTERM do to the program's window. The first closes it as
// File > Quit does, its questions included (one that comes before the window
// exists closes it once it is given). One that comes while that close is
// still under way, waiting on a person (the save question, or any dialog),
// makes the close unattended (closingUnattended) and closes the dialogs that
// wait. Once the window has closed, the event loops end with code 0. A close
// a person refused (Cancel) is over: the next signal starts a new one.
class SignalClose : public QObject {
public:
    // `ended` runs once the window has closed on signals; by default it ends
    // every event loop with code 0.
    explicit SignalClose(std::function<void()> ended = {});
    ~SignalClose() override;

    // The window, once made; a close asked for before starts now.
    void setWindow(QWidget* window);
    // One SIGINT or SIGTERM, on the GUI thread.
    void onSignal();

protected:
    // Logs each dialog that opens during the close; closes it when unattended.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startClose();
    void goUnattended();

    std::function<void()> m_ended;
    QPointer<QWidget> m_window;
    int m_early = 0; // signals that came before the window
    bool m_closing = false;
};

// SIGINT and SIGTERM (Ctrl+C in the terminal, a desktop logout) call the given
// function on the GUI thread, once for each signal, also while an earlier
// call waits in a dialog: the signal handler only writes a byte into a pipe,
// which a socket notifier reads. The previous handlers come back when
// the object goes. One object at a time.
class SignalCloser : public QObject {
public:
    explicit SignalCloser(std::function<void()> onSignal, QObject* parent = nullptr);
    ~SignalCloser() override;

    // Whether the handlers are in place (the pipe could be made).
    bool isActive() const { return m_notifier != nullptr; }

private:
    void onReadable();

    std::function<void()> m_onSignal;
    QSocketNotifier* m_notifier = nullptr;
};

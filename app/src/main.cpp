// Quendralix: prepares models for resin printers and sends them to a printer.

#include <QCoreApplication>

#include <cstdio>
#include <exception>

#include "AppResources.h"
#include "AppStartup.h"
#include "AppUtils.h"
#include "GraphTrace.h"
#include "Application.h"
#include "MainWindow.h"
#include "OglExceptDlg.h"
#include "TextMgr.h"
#include "TooltipEventFilter.h"

int main(int argc, char** argv)
{
    graph::trace("main");
    // Qt would abort with a long message; one line says what to do.
    if (!hasDisplay(argc, argv)) {
        std::fprintf(stderr, "%s\n", kNoDisplayLine);
        return 2;
    }
    qInstallMessageHandler(onShowMsg);
    Utils::selectGuiAttributes();
    AppResources::init(); // the style sheet's pictures
    graph::trace("picture bundle");
    Application app(argc, argv);
    graph::trace("application");
    app.installEventFilter(new TooltipEventFilter(&app)); // lives as long as the application

    int result = 0;
    MainWindow* window = nullptr;
    // Ctrl+C and a logout close the window as File > Quit does, from the
    // moment the application exists (one that comes before the window is
    // there closes it once it shows); a second one while that close waits
    // on a person ends the program without saving.
    SignalClose close;
    SignalCloser closer([&close] { close.onSignal(); });
    std::exception_ptr fatal;
    try {
        reopenPrintf();
        // The interface texts come first, before anything that shows them.
        Singleton<TextMgr>::instance();
        OglExceptDlg::warnWhenNeeded();
        graph::trace("OpenGL version check");
        window = new MainWindow;
        graph::trace("main window built");
        window->show();
        graph::trace("main window shown");
        window->loadArgFile();
        close.setWindow(window);
        // An exception in an event handler of the start-up is reported already.
        result = fatalReported() ? 1 : app.exec();
    } catch (...) {
        fatal = std::current_exception();
    }
    // No task may be cut off, nor lose its scene, when the process ends.
    endTaskThread();
    delete window;
    if (fatal) {
        try {
            std::rethrow_exception(fatal);
        } catch (const std::exception& e) {
            onException(&e);
        } catch (...) {
            onException(nullptr);
        }
        result = 1;
    }
    return result;
}

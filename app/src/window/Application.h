#pragma once

// The program's application object: applies the global style sheet, opens
// the documents the system hands over (the open-file event) through the file
// flows, and keeps exceptions from crossing Qt's event loop: the first one
// thrown by any event handler is shown in the fatal-error box and ends the
// event loop with code 1.

#include <QApplication>
#include <QString>

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    // The global style sheet, built before main runs.
    static QString styleSheet;

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;
};

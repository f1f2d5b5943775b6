#pragma once

// Answering modal dialogs as a user would. A test queues the answers before
// it opens the dialog (whose exec() blocks); while the dialog's event loop
// runs, the next queued answer waits for the next modal dialog to show, notes
// what it shows and then acts on it: a click on a button, a key, the file
// name typed into Qt's own file dialog. Answers are taken in order, each by a
// dialog other than the one answered before, or by that one once it was
// hidden and shown again (seen at its Hide event, not by polling). A dialog
// that comes back on top when a dialog it opened closes takes the next answer,
// unless its own answer asked to hold it (ModalRepeat::WhenShownAgain: for
// answers whose steps open further dialogs and go on afterwards).
// An answer may open the next modal dialog itself (a key whose signal shows
// another window): that one is answered by the next queued answer.
// Answers left over when a test ends are dropped.

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace apptest {

// What a modal dialog showed when its answer came.
struct ModalSeen {
    bool answered = false;
    QString className; // Qt's class name of the dialog
    QString title;
    QStringList labels;  // visible labels' texts, top to bottom
    QStringList buttons; // visible push buttons' texts, left to right
    QList<bool> enabled; // whether each of those buttons could be pressed
    QSize size;
};

using ModalAction = std::function<void(QWidget* dialog)>;

// When a dialog answered once takes a queued answer again.
enum class ModalRepeat {
    WhenOnTopAgain, // on top again after another dialog, or shown again
    WhenShownAgain, // only after it was hidden and shown again
};

// Queues `action` for the next modal dialog; the result fills in when it is answered.
std::shared_ptr<ModalSeen> answerModal(ModalAction action, ModalRepeat repeat = ModalRepeat::WhenOnTopAgain);

// Common answers.
ModalAction clickButton(const QString& text); // a mouse click on the visible button with this text
ModalAction pressKey(int key);                // a key typed into the dialog's focus widget
// Qt's own file dialog (tests run without a platform theme, so it is Qt's
// widget dialog): picks the filter (when given) with the keyboard, types the
// name over the proposed one and accepts with Enter.
ModalAction fileDialogAnswer(const QString& name, const QString& filter = QString());

// Queued answers not yet used.
int pendingModalAnswers();
// Drops every queued answer (the test main does after each test).
void clearModalAnswers();
// How often the queue looks for a new modal dialog (default 5 ms).
void setModalPollInterval(int ms);
// Once answers were queued, a modal dialog left without an answer for this
// long (default 10 s) fails the test and is rejected, so the test goes on.
void setModalTimeout(int ms);

} // namespace apptest

#define QTEST_QPA_MOUSE_HANDLING

#include "AppTestModal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <deque>
#include <vector>

#include <gtest/gtest.h>

namespace apptest {

namespace {

class ModalQueue : public QObject {
public:
    ModalQueue()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
    }

    void push(ModalAction action, std::shared_ptr<ModalSeen> seen, ModalRepeat repeat)
    {
        m_queue.push_back({std::move(action), std::move(seen), repeat});
        if (!m_timer.isActive())
            m_timer.start();
    }
    int pending() const { return int(m_queue.size()); }
    void clear()
    {
        m_queue.clear();
        for (const QPointer<QWidget>& w : m_held) {
            if (w)
                w->removeEventFilter(this);
        }
        if (m_last)
            m_last->removeEventFilter(this);
        m_held.clear();
        m_last.clear();
        m_waiting.invalidate();
        m_placing.invalidate();
    }
    void setInterval(int ms) { m_timer.setInterval(ms); }
    void setTimeout(int ms) { m_timeoutMs = ms; }

private:
    struct Entry {
        ModalAction action;
        std::shared_ptr<ModalSeen> seen;
        ModalRepeat repeat;
    };

    void poll()
    {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible()) {
            m_waiting.invalidate();
            return;
        }
        if (m_queue.empty() || answered(dialog)) {
            // A dialog nobody answers would block the test for good.
            if (!m_waiting.isValid()) {
                m_waiting.start();
            } else if (m_waiting.elapsed() > m_timeoutMs) {
                ADD_FAILURE() << "modal dialog \"" << dialog->windowTitle().toStdString()
                              << "\" left unanswered; closing it";
                m_waiting.invalidate();
                if (auto* d = qobject_cast<QDialog*>(dialog))
                    d->reject();
                else
                    dialog->close();
            }
            return;
        }
        m_waiting.invalidate();
        // A dialog shown a moment ago may not be on the screen yet, or still
        // have the display's first size for it: a click at a button's centre
        // would land outside. Answered once it stands where it shows (or
        // after the time-out, whatever it looks like then).
        if (!inPlace(dialog)) {
            if (!m_placing.isValid())
                m_placing.start();
            if (m_placing.elapsed() < m_timeoutMs)
                return;
        }
        m_placing.invalidate();
        Entry entry = std::move(m_queue.front());
        m_queue.pop_front();
        if (entry.repeat == ModalRepeat::WhenShownAgain)
            m_held.push_back(dialog);
        else if (m_last != dialog && !held(m_last))
            forget(m_last);
        m_last = dialog;
        dialog->installEventFilter(this);
        note(dialog, *entry.seen);
        // Qt does not fire a timer again while its slot runs: restarted, so
        // that a dialog the answer opens in turn (a click whose signal shows
        // the next window) is answered from that dialog's own event loop.
        m_timer.start();
        entry.action(dialog);
    }

    // Hidden, an answered dialog counts as new when it shows again. The
    // Hide event says so at once, however late the next poll comes (a dialog
    // closed and opened again in one go).
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            m_held.erase(std::remove_if(m_held.begin(), m_held.end(),
                                        [watched](const QPointer<QWidget>& w) { return w.data() == watched; }),
                         m_held.end());
            if (m_last.data() == watched)
                m_last.clear();
            watched->removeEventFilter(this);
        }
        return false;
    }

    static bool inPlace(QWidget* dialog)
    {
        const QWindow* window = dialog->windowHandle();
        return window && window->isExposed() && window->geometry() == dialog->geometry();
    }

    bool answered(QWidget* dialog) const { return dialog == m_last || held(dialog); }

    bool held(QWidget* dialog) const
    {
        return dialog && std::any_of(m_held.begin(), m_held.end(),
                                     [dialog](const QPointer<QWidget>& w) { return w.data() == dialog; });
    }

    void forget(QWidget* dialog)
    {
        if (dialog)
            dialog->removeEventFilter(this);
    }

    static void note(QWidget* dialog, ModalSeen& seen)
    {
        seen.answered = true;
        seen.className = dialog->metaObject()->className();
        seen.title = dialog->windowTitle();
        seen.size = dialog->size();
        QList<QLabel*> labels;
        for (QLabel* l : dialog->findChildren<QLabel*>()) {
            if (l->isVisible() && !l->text().isEmpty())
                labels << l;
        }
        std::stable_sort(labels.begin(), labels.end(), [dialog](QLabel* a, QLabel* b) {
            return a->mapTo(dialog, QPoint()).y() < b->mapTo(dialog, QPoint()).y();
        });
        for (QLabel* l : labels) seen.labels << l->text();
        QList<QPushButton*> buttons;
        for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
            if (b->isVisible())
                buttons << b;
        }
        std::stable_sort(buttons.begin(), buttons.end(), [dialog](QPushButton* a, QPushButton* b) {
            return a->mapTo(dialog, QPoint()).x() < b->mapTo(dialog, QPoint()).x();
        });
        for (QPushButton* b : buttons) {
            seen.buttons << b->text();
            seen.enabled << b->isEnabled();
        }
    }

    QTimer m_timer;
    std::deque<Entry> m_queue;
    QPointer<QWidget> m_last;              // answered last, not hidden since
    std::vector<QPointer<QWidget>> m_held; // answered to be left alone until hidden
    QElapsedTimer m_waiting; // since when a modal dialog waits with no answer for it
    QElapsedTimer m_placing; // since when the dialog to answer waits to be in place
    int m_timeoutMs = 10000;
};

ModalQueue& queue()
{
    static ModalQueue* q = new ModalQueue; // lives as long as the application
    return *q;
}

} // namespace

std::shared_ptr<ModalSeen> answerModal(ModalAction action, ModalRepeat repeat)
{
    auto seen = std::make_shared<ModalSeen>();
    queue().push(std::move(action), seen, repeat);
    return seen;
}

ModalAction clickButton(const QString& text)
{
    return [text](QWidget* dialog) {
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
            if (b->isVisible() && b->text() == text) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no button \"" << text.toStdString() << "\" in the dialog "
                      << dialog->metaObject()->className() << " \"" << dialog->windowTitle().toStdString()
                      << "\"; closing it";
        dialog->close();
    };
}

ModalAction pressKey(int key)
{
    return [key](QWidget* dialog) {
        QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(target, Qt::Key(key));
    };
}

ModalAction fileDialogAnswer(const QString& name, const QString& filter)
{
    return [name, filter](QWidget* dialog) {
        auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        if (!fileDialog || !edit || !types) {
            ADD_FAILURE() << "not Qt's own file dialog: " << dialog->metaObject()->className();
            dialog->close();
            return;
        }
        if (!filter.isEmpty()) {
            types->setFocus();
            QTest::keyClick(types, Qt::Key_Home);
            for (int i = 0; i < types->count() && types->currentText() != filter; ++i)
                QTest::keyClick(types, Qt::Key_Down);
            EXPECT_EQ(types->currentText(), filter);
        }
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

int pendingModalAnswers()
{
    return queue().pending();
}

void clearModalAnswers()
{
    queue().clear();
}

void setModalPollInterval(int ms)
{
    queue().setInterval(ms);
}

void setModalTimeout(int ms)
{
    queue().setTimeout(ms);
}

} // namespace apptest

// The test kit's answers to modal dialogs, where a dialog's answer opens the
// next dialog from inside its own handling.

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include "AppTestModal.h"

using apptest::answerModal;
using apptest::ModalRepeat;
using apptest::pressKey;

namespace {

// A key in the first dialog whose signal opens the second: the second is
// answered from its own event loop, which runs inside the first answer.
TEST(AppTestModal, AnAnswerMayOpenTheNextDialog)
{
    QDialog first;
    QDialog second;
    first.setWindowTitle("first");
    second.setWindowTitle("second");
    int secondResult = -1;
    QObject::connect(&first, &QDialog::finished, &second, [&] { secondResult = second.exec(); });
    auto a = answerModal(pressKey(Qt::Key_Escape));
    auto b = answerModal(pressKey(Qt::Key_Escape));
    EXPECT_EQ(first.exec(), QDialog::Rejected);
    EXPECT_TRUE(a->answered);
    EXPECT_EQ(a->title, "first");
    EXPECT_TRUE(b->answered);
    EXPECT_EQ(b->title, "second");
    EXPECT_EQ(secondResult, QDialog::Rejected);
    EXPECT_EQ(apptest::pendingModalAnswers(), 0);
}

// A dialog closed and opened again at once, before the queue looked again,
// is a new dialog for the next answer.
TEST(AppTestModal, ADialogShownAgainAtOnceTakesTheNextAnswer)
{
    for (ModalRepeat repeat : {ModalRepeat::WhenOnTopAgain, ModalRepeat::WhenShownAgain}) {
        SCOPED_TRACE(int(repeat));
        QDialog dialog;
        auto a = answerModal(pressKey(Qt::Key_Escape), repeat);
        auto b = answerModal(pressKey(Qt::Key_Escape), repeat);
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        EXPECT_TRUE(a->answered);
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        EXPECT_TRUE(b->answered);
        EXPECT_EQ(apptest::pendingModalAnswers(), 0);
        apptest::clearModalAnswers();
    }
}

// The first dialog's answer opens a second one over it and goes on once that
// closed. Back on top, the first takes the next answer unless its answer
// holds it until it is hidden.
TEST(AppTestModal, ADialogBackOnTopTakesTheNextAnswerUnlessHeld)
{
    for (ModalRepeat repeat : {ModalRepeat::WhenOnTopAgain, ModalRepeat::WhenShownAgain}) {
        SCOPED_TRACE(int(repeat));
        QDialog first;
        QDialog second;
        first.setWindowTitle("first");
        second.setWindowTitle("second");
        std::shared_ptr<apptest::ModalSeen> next;
        auto a = answerModal(
            [&](QWidget*) {
                QTimer::singleShot(0, &first, [&] {
                    second.exec();
                    // Long enough for many looks of the queue.
                    QElapsedTimer t;
                    t.start();
                    while (!next->answered && t.elapsed() < 300)
                        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                    first.accept();
                });
            },
            repeat);
        auto b = answerModal(pressKey(Qt::Key_Escape), repeat);
        next = answerModal([](QWidget*) {}, repeat);
        EXPECT_EQ(first.exec(), QDialog::Accepted);
        EXPECT_EQ(b->title, "second");
        EXPECT_EQ(next->answered, repeat == ModalRepeat::WhenOnTopAgain);
        if (next->answered) {
            EXPECT_EQ(next->title, "first");
        }
        apptest::clearModalAnswers();
    }
}

} // namespace

// The test kit's answers to modal dialogs, where a dialog's answer opens the
// next dialog from inside its own handling.

#include <QDialog>

#include <gtest/gtest.h>

#include "AppTestModal.h"

using apptest::answerModal;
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

} // namespace

// The status bar over a slice by the real slicing program, run on the task
// thread over the real scene. The slice is held at its first progress
// report above 0 %, so the question about aborting comes while it runs; it is answered
// by a click, as a user would.
#define QTEST_QPA_MOUSE_HANDLING

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "RunnerTestKit.h"
#include "StatusBar.h"
#include "TaskRunGlKit.h"
#include "TaskSlice.h"
#include "TextMgr.h"
#include "UiStateMgr.h"
#include "WindowTestKit.h"

namespace {

using apptest::answerModal;
using apptest::clickButton;

class StatusBarSliceGl : public tasktest::TaskRunGl {
protected:
    void SetUp() override
    {
        TaskRunGl::SetUp();
        bar = std::make_unique<StatusBar>(nullptr);
        bar->resize(900, 40);
        bar->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
        label = bar->findChild<QLabel*>();
        progress = bar->findChild<QProgressBar*>();
        abortBtn = bar->findChild<QPushButton*>();
        ASSERT_TRUE(label && progress && abortBtn);
        ASSERT_TRUE(gl->makeCurrent());
    }
    void TearDown() override
    {
        bar.reset();
        TaskRunGl::TearDown();
    }

    bool idle() const
    {
        return label->text() == Singleton<UiStateMgr>::instance()->getMachine()->name && label->font().bold() &&
               !progress->isVisible() && !abortBtn->isVisible();
    }

    std::unique_ptr<StatusBar> bar;
    QLabel* label = nullptr;
    QProgressBar* progress = nullptr;
    QPushButton* abortBtn = nullptr;
};

} // namespace

#ifdef ZQSLICER_DLP
// "Slicing model..." in plain text with the bar and Abort; Abort asks 313:
// "No" lets the slice finish and write its file, "Yes" aborts it (no file);
// then the bar is idle again, the machine's name in bold.
TEST_F(StatusBarSliceGl, SliceShowsItsProgressAndAbortAsksFirst)
{
    ASSERT_TRUE(addBox("cube", 0, 0));
    EXPECT_TRUE(idle());
    auto* task = make<TaskSlice>();
    const struct {
        const char* answer;
        bool finishes;
    } runs[] = {{"No", true}, {"Yes", false}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.answer);
        const QString out = tempPath(QString("%1.zlg").arg(run.answer));
        QImage none0, none1;
        task->setArgs(runnertest::requestIn(apptest::testTemp(), ZQSLICER_DLP), out, none0, none1);
        tasktest::ProgressGate gate(task, false, 1);
        // Every report shows at once: the text in the label, the value in the bar.
        int reports = 0, mismatches = 0;
        QObject context;
        QObject::connect(tasks, &TaskMgr::taskUpdated, &context, [&](TaskBase*, TaskStatus s) {
            ++reports;
            if (label->text() != s.text || !progress->isVisible() || progress->value() != s.progress)
                ++mismatches;
        });
        tasktest::Outcome* outcome = start(task);
        ASSERT_TRUE(outcome);
        ASSERT_TRUE(gate.waitInside());
        ASSERT_TRUE(wintest::waitFor([&] { return progress->isVisible() && abortBtn->isVisible(); }));
        EXPECT_TRUE(label->text().startsWith(TextMgr::text(TI_166_SLICING_MODEL))) << label->text().toStdString();
        EXPECT_FALSE(label->font().bold());
        if (run.finishes)
            apptest::saveScreen(bar.get(), "slicing");

        // The held slice goes on once the question is answered.
        auto asked = answerModal([&gate, answer = QString(run.answer)](QWidget* d) {
            clickButton(answer)(d);
            gate.release();
        });
        QTest::mouseClick(abortBtn, Qt::LeftButton);
        gate.release();
        ASSERT_TRUE(asked->answered);
        EXPECT_TRUE(asked->labels.contains(TextMgr::text(TI_313_SLICE_TASK_IS_IN)))
            << asked->labels.join(" | ").toStdString();
        ASSERT_TRUE(wintest::waitFor([&] { return outcome->stopped; }, 60000));
        EXPECT_EQ(outcome->finished, run.finishes);
        EXPECT_EQ(outcome->aborted, !run.finishes);
        EXPECT_TRUE(outcome->errors.empty());
        EXPECT_EQ(QFileInfo::exists(out), run.finishes);
        EXPECT_GT(reports, 1);
        EXPECT_EQ(mismatches, 0);
        EXPECT_TRUE(wintest::waitFor([&] { return idle(); })) << label->text().toStdString();
        ASSERT_TRUE(gl->makeCurrent());
    }
}
#endif

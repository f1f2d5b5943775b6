// The save dialog in a real folder, answered through Qt's own file dialog.
#define QTEST_QPA_MOUSE_HANDLING

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "FileSaveDlg.h"
#include "MainWndPtr.h"

using apptest::answerModal;
using apptest::clickButton;
using apptest::fileDialogAnswer;

namespace {

class FileSaveDlgTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_dir = apptest::testTemp() + "/models";
        ASSERT_TRUE(QDir().mkpath(m_dir));
        MainWndPtr::s_ptr = &m_main;
    }
    void TearDown() override { MainWndPtr::s_ptr = nullptr; }

    void touch(const QString& name)
    {
        QFile f(m_dir + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    QString m_dir;
    QWidget m_main;
};

} // namespace

// The filter's extension is appended to a typed name without one; a known
// extension of any filter, in any case, is kept as typed.
TEST_F(FileSaveDlgTest, CompletesTheNameWithTheSelectedFiltersExtension)
{
    struct Case {
        const char* typed;
        const char* filter; // the one picked, or "" for the first
        const char* file;
        bool appended;
    };
    const Case cases[] = {
        {"part", "", "part.stl", true},
        {"part", "*.obj *.3mf", "part.obj", true},
        {"PART.STL", "", "PART.STL", false},
        {"part.3MF", "", "part.3MF", false},
        {"part.v2", "", "part.v2.stl", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        FileSaveDlg dlg(nullptr, "Save", m_dir, "*.stl;;*.obj *.3mf");
        EXPECT_EQ(dlg.acceptMode(), QFileDialog::AcceptSave);
        answerModal(fileDialogAnswer(c.typed, c.filter));
        ASSERT_EQ(dlg.exec(), 1);
        bool appended = !c.appended;
        EXPECT_EQ(dlg.getSelectedFile(&appended), m_dir + "/" + c.file);
        EXPECT_EQ(appended, c.appended);
    }
}

// Only a completed name that exists gets our question; No makes the result 0.
TEST_F(FileSaveDlgTest, AsksBeforeOverwritingACompletedName)
{
    touch("part.stl");
    touch("PART.STL.bak");
    struct Case {
        const char* typed;
        const char* answer; // our question's answer, or "" when none may come
        int result;
    };
    const Case cases[] = {
        {"part", "No", 0},
        {"part", "Yes", 1},
        {"other", "", 1},
        {"PART.STL", "", 1}, // typed in full: Qt's own dialog would ask, and only when it exists
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + c.answer);
        FileSaveDlg dlg(nullptr, "Save", m_dir, "*.stl");
        answerModal(fileDialogAnswer(c.typed));
        QWidget* parent = nullptr;
        const bool asked = *c.answer != '\0';
        auto question = answerModal([&, c](QWidget* d) {
            parent = d->parentWidget();
            apptest::clickButton(asked ? c.answer : "No")(d);
        });
        EXPECT_EQ(dlg.exec(), c.result);
        EXPECT_EQ(question->answered, asked);
        if (asked) {
            EXPECT_EQ(question->title, "Information");
            EXPECT_EQ(question->buttons, (QStringList{"Yes", "No"}));
            EXPECT_EQ(question->labels.value(1),
                      QString("The file %1 already exists. Do you want to overwrite it?").arg(m_dir + "/part.stl"));
            EXPECT_EQ(parent, &m_main) << "over the main window";
        }
        apptest::clearModalAnswers();
    }
}

TEST_F(FileSaveDlgTest, CancelledDialogAsksNothing)
{
    touch("part.stl");
    FileSaveDlg dlg(nullptr, "Save", m_dir, "*.stl");
    answerModal(apptest::pressKey(Qt::Key_Escape));
    auto question = answerModal(clickButton("Yes"));
    EXPECT_EQ(dlg.exec(), 0);
    EXPECT_FALSE(question->answered);
}

// The question on leaving the support mode, over the real scene, the real
// task thread and the real save flow; the answers clicked as a user would.
#define QTEST_QPA_MOUSE_HANDLING

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QMainWindow>
#include <QTest>

#include "AppTestModal.h"
#include "ConfigMgr.h"
#include "GraphMgrTestKit.h"
#include "MainWndPtr.h"
#include "TaskMgr.h"
#include "TextMgr.h"
#include "UiStateDlg.h"
#include "UiStateMgr.h"
#include "WindowTestKit.h"

namespace {

using namespace facadetest;
using apptest::answerModal;
using apptest::clickButton;

// The name typed into Qt's own save dialog, accepted with its button.
apptest::ModalAction typeFileName(const QString& name)
{
    return [name](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        auto* box = dialog->findChild<QDialogButtonBox*>("buttonBox");
        ASSERT_TRUE(qobject_cast<QFileDialog*>(dialog) && edit && box) << "not Qt's own file dialog";
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, name);
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QPushButton* save = box->button(QDialogButtonBox::Save);
        ASSERT_TRUE(save && save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
    };
}

class UiStateDlgGl : public FacadeGl {
protected:
    void SetUp() override
    {
        FacadeGl::SetUp();
        TextMgr::text(TI_0_CELSIUS); // texts are built on the GUI thread, as at start
        tasks = Singleton<TaskMgr>::instance();
        tasks->init(nullptr);
        ui = Singleton<UiStateMgr>::instance();
        window.resize(800, 600);
        MainWndPtr::s_ptr = &window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(gl->makeCurrent());
    }
    void TearDown() override
    {
        MainWndPtr::s_ptr = nullptr;
        tasks->waitTask(30000);
        Singleton<TaskMgr>::resetInstance();
        FacadeGl::TearDown();
    }

    bool waitIdle()
    {
        const bool idle = wintest::waitFor([this] { return !tasks->isBusy(); });
        wintest::settle();
        gl->makeCurrent();
        return idle;
    }

    // Into the support mode (its preparation run), a support clicked under
    // the lifted box, and back to the model mode.
    bool enterSupportMode()
    {
        ui->setUiMode(UM_SUPPORT, nullptr);
        return waitIdle() && ui->getUiMode() == UM_SUPPORT;
    }
    bool addSupportUnder(const ModelPtr& box)
    {
        mgr->setBottomView();
        const QPoint under = at(Vector3(2, 3, box->aabb().min.z));
        support::SupportParam param;
        const bool added = mgr->addSupport(under.x(), under.y(), param, false);
        mgr->setHomeView();
        return added && mgr->getModelSupportCnt() > 0;
    }

    // Switches the mode; returns what the question (if any) showed, answered by `answer`.
    std::shared_ptr<apptest::ModalSeen> switchTo(UiMode mode, const QString& answer)
    {
        auto seen = answerModal(clickButton(answer));
        ui->setUiMode(mode, nullptr);
        wintest::settle();
        if (!seen->answered)
            apptest::clearModalAnswers();
        gl->makeCurrent();
        return seen;
    }

    TaskMgr* tasks = nullptr;
    UiStateMgr* ui = nullptr;
    QMainWindow window;
    UiStateDlg dlg;
};

} // namespace

// Only a change from the support mode to the model mode, with unsaved
// changes and supports in the scene, asks; "No" saves nothing and the mode
// stays the model mode.
TEST_F(UiStateDlgGl, AsksOnlyWhenLeavingSupportsWithChanges)
{
    const ModelPtr box = addBox("box", 0, 0, 20, 20, 10);
    ASSERT_TRUE(box);
    box->translate(Vector3(0, 0, 5), true);

    // Supports mode left without supports: nothing to save.
    ASSERT_TRUE(enterSupportMode());
    EXPECT_FALSE(switchTo(UM_EDIT_MODEL, TextMgr::text(TI_269_NO))->answered) << "no supports";

    ASSERT_TRUE(enterSupportMode());
    ASSERT_TRUE(addSupportUnder(box));
    // Other modes than the model mode ask nothing.
    EXPECT_FALSE(switchTo(UM_MAKE_HOLE, TextMgr::text(TI_269_NO))->answered) << "to the hole mode";
    EXPECT_FALSE(switchTo(UM_SUPPORT, TextMgr::text(TI_269_NO))->answered) << "into the support mode";
    ASSERT_TRUE(waitIdle());

    const auto asked = switchTo(UM_EDIT_MODEL, TextMgr::text(TI_269_NO));
    ASSERT_TRUE(asked->answered);
    EXPECT_TRUE(asked->labels.contains(TextMgr::text(TI_349_SAVE_SUPPORTS_TO_THIS)))
        << asked->labels.join(" | ").toStdString();
    EXPECT_EQ(ui->getUiMode(), UM_EDIT_MODEL) << "the answer changes no mode";
    EXPECT_TRUE(mgr->isDirty()) << "nothing saved";
    EXPECT_FALSE(tasks->isBusy());
}

// "Yes" saves the project through the usual flow: a new project asks for
// its name, and the file is written.
TEST_F(UiStateDlgGl, YesSavesTheProject)
{
    const ModelPtr box = addBox("box", 0, 0, 20, 20, 10);
    ASSERT_TRUE(box);
    box->translate(Vector3(0, 0, 5), true);
    ASSERT_TRUE(enterSupportMode());
    ASSERT_TRUE(addSupportUnder(box));

    ASSERT_FALSE(mgr->getProjExtList().isEmpty());
    const QString extension = mgr->getProjExtList().first().section('.', -1);
    const QString file = QDir(apptest::testTemp()).filePath("supported." + extension);
    const auto asked = answerModal(clickButton(TextMgr::text(TI_268_YES)));
    // The save dialog opens in the folder used last.
    Singleton<ConfigMgr>::instance()->m_loadFileDir = apptest::testTemp();
    const auto name = answerModal(typeFileName(QFileInfo(file).fileName()));
    ui->setUiMode(UM_EDIT_MODEL, nullptr);
    ASSERT_TRUE(asked->answered);
    EXPECT_TRUE(asked->labels.contains(TextMgr::text(TI_349_SAVE_SUPPORTS_TO_THIS)));
    EXPECT_TRUE(name->answered) << "a new project asks for its name";
    ASSERT_TRUE(waitIdle());
    EXPECT_GT(QFileInfo(file).size(), 0) << qPrintable(file);
    EXPECT_FALSE(mgr->isDirty());
}
